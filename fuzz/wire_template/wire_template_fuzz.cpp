// Wire template files (".Wls"): the input is the file a user picks in the wire list dialog's
// import, read into a plan wire table of three types as the dialog reads it (the header checked,
// types of the same name replaced, the others added into free slots up to the full table), then
// indexed and exported again.
//
// Input: the file's bytes (a template is the 53-byte header and 177-byte wire type records).
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "wires/plan_wire_table.h"
#include "wires/wire_templates.h"

namespace {

const char kRelative[] = "Tpl/Fuzz.Wls";

void Module() {
  static bool ready = [] {
    fuzz::MakeFolder("Tpl");
    static std::vector<uint8_t> ondBytes(sizeof(Ond), 0);
    static std::vector<uint8_t> settings(sizeof(ProjectSettingsRecord), 0);
    static std::vector<uint8_t> buffer(schemora::kPlanWireTableBytes, 0);
    common::ModuleState& m = common::Module();
    m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    m.ond = reinterpret_cast<Ond*>(ondBytes.data());
    m.settings = reinterpret_cast<ProjectSettingsRecord*>(settings.data());
    schemora::WireTypes().buffer = buffer.data();
    return true;
  }();
  (void)ready;
}

// The plan's table before every input: the base wire and two more types.
void ThreeTypes() {
  schemora::ResetPlanWireTable();
  for (int p = 1; p < 3; ++p) {
    schemora::InitWireTypeRecord(p);
    snprintf(schemora::WireTypeAt(p)->name, 33, "Type %i", p);
  }
  schemora::SetWireTableCount(3);
  schemora::WireTypes().current = 0;
  schemora::IndexPlanWireTypes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  ThreeTypes();
  schemora::ImportWireTemplateFile(nullptr, "C:\\Tpl\\Fuzz.Wls");
  if (schemora::WireTableCount() > schemora::kMaxWireTypes) abort();
  const std::string again = schemora::WireTemplateBytes();
  if (again.size() < static_cast<size_t>(schemora::kWireTemplateHeaderBytes)) abort();
  return 0;
}

// Templates as the export writes them: the default type alone, and three types with their
// mark kinds, one of them of a name the plan has.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  schemora::ResetPlanWireTable();
  schemora::IndexPlanWireTypes();
  seeds.push_back({"default_type.Wls", schemora::WireTemplateBytes()});
  ThreeTypes();
  for (int p = 0; p < 3; ++p) schemora::WireTypeAt(p)->mark_kind = static_cast<uint8_t>(p);
  snprintf(schemora::WireTypeAt(2)->name, 33, "Cu 2.5mm2");
  seeds.push_back({"three_types.Wls", schemora::WireTemplateBytes()});
}
