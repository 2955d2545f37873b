// The plan wire table reader: the input is segment 3 of element 3 (level 0) of a field store, as
// the record database hands it to the circuit module. It is written to a field store, loaded as
// the module loads it at its start and on a field change, indexed, saved and loaded again.
//
// Input: the segment's bytes (a table is the tag "V100", an int16 count and 177-byte records;
// anything else is what a damaged or foreign store gives).
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "wires/plan_wire_table.h"

namespace {

constexpr int kUnit = 1;

// The circuit module's state with a field store open and the table's buffer.
void Field() {
  static bool ready = [] {
    fuzz::MakeFolder("ZarvoWin32");
    static std::vector<uint8_t> ondBytes(sizeof(Ond), 0);
    static std::vector<uint8_t> settings(sizeof(ProjectSettingsRecord), 0);
    static std::vector<uint8_t> buffer(schemora::kPlanWireTableBytes, 0);
    const short levels[] = {256, 255, 255, 255, 1024, 0};
    DataBaseUnitNewOpen(kUnit, "C:\\Mezo.Dat", levels);
    common::ModuleState& m = common::Module();
    m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    m.ond = reinterpret_cast<Ond*>(ondBytes.data());
    m.settings = reinterpret_cast<ProjectSettingsRecord*>(settings.data());
    common::Stores().fieldUnit = kUnit;
    schemora::WireTypes().buffer = buffer.data();
    return true;
  }();
  (void)ready;
}

void Store(const void* data, size_t size) {
  DataBaseSetSegmens(kUnit, 0, 3, 3);
  DataBaseSegmensWrite(kUnit, 0, 3, 3, data, static_cast<int>(size));
}

std::string Stored() {
  std::vector<char> bytes(schemora::kPlanWireTableBytes + 1024);
  int length = 0;
  DataBaseSegmensRead(kUnit, 0, 3, 3, bytes.data(), static_cast<int>(bytes.size()), &length);
  return std::string(bytes.data(), static_cast<size_t>(length > 0 ? length : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Field();
  if (size > static_cast<size_t>(schemora::kPlanWireTableBytes) + 1024) return 0;
  Store(data, size);
  schemora::WireTypes().current = static_cast<int>(size % 130);
  schemora::LoadPlanWireTable();
  schemora::IndexPlanWireTypes();
  schemora::TakeBaseWireLineStyle();
  schemora::WireTypes().changed = 1;
  schemora::SavePlanWireTable();
  schemora::LoadPlanWireTable();
  schemora::IndexPlanWireTypes();
  return 0;
}

// Tables as SavePlanWireTable writes them: the default table of a new field, and one of three
// types.
void WriteSeeds(fuzz::Seeds& seeds) {
  Field();
  Store("", 0);
  schemora::LoadPlanWireTable();
  schemora::WireTypes().changed = 1;
  schemora::SavePlanWireTable();
  seeds.push_back({"default_table.bin", Stored()});
  for (int p = 1; p < 3; ++p) {
    schemora::InitWireTypeRecord(p);
    schemora::WireTypeAt(p)->mark_kind = static_cast<uint8_t>(p);
  }
  schemora::PlanWireTable()->count = 3;
  schemora::WireTypes().changed = 1;
  schemora::SavePlanWireTable();
  seeds.push_back({"three_types.bin", Stored()});
}
