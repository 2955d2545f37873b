// The field register of a facility and the field stores in its folder, as the project manager's
// opening brings them into step: the input holds the project store's field table and field
// descriptions, and for fields 1 to 3 the field store's signature and header and the header in the
// project store, each behind a 16-bit length (an empty signature: no store for that field). They
// are written into a fresh facility "Fuzz", which is opened with the register walk (as after a
// refresh when the input's first byte is odd) and closed with saving.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/base/module_state.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "facility_stores.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace {

using namespace fuzzfacility;

constexpr int kFields = 3;
constexpr int kParts = 2 + 3 * kFields;
const char kFolder[] = "ZarvoWin32/Projects/Fuzz.All";
const char kProjectSignature[] = "ProjectData for Brinvexo STROVAN V100L";

void AttachWithDescriptions() {
  fuzzfacility::Records& r = fuzzfacility::Attach();
  projexa::State() = projexa::ProjexaState();
  // The module's start locks the descriptions block; the walk runs only with it.
  projexa::State().descriptionsBlock = &r.block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tabulon::testing::Reset();
  DataBaseSetErrorMapping(Quiet);
  AttachWithDescriptions();
  const std::vector<std::string> p = Split(data, size, kParts);
  const short levels[] = {1, 8, 255, 0};
  if (!MakeStore(std::string(kFolder) + "/Fuzz.Let", levels, kProjectSignature)) return 0;
  DataBaseSetSegmens(kUnit, 1, 1, 8);
  Segment(1, 1, 3, p[0]);
  Segment(1, 1, 4, p[1]);
  for (int n = 1; n <= kFields; ++n) Segment(2, n, 1, p[2 + 3 * (n - 1) + 2]);
  DataBaseUnitClose(kUnit);
  const short fieldLevels[] = {16, 255, 256, 4090, 513, 0};
  for (int n = 1; n <= kFields; ++n) {
    const std::string& signature = p[2 + 3 * (n - 1)];
    const std::string store = std::string(kFolder) + "/MEZO_" + std::to_string(n) + "/Mezo.Dat";
    fuzz::RemoveFile(store);
    if (signature.empty() || !MakeStore(store, fieldLevels, signature)) continue;
    Segment(0, 1, 1, p[2 + 3 * (n - 1) + 1]);
    DataBaseUnitClose(kUnit);
  }
  projexa::State().listRefresh = size > 0 && (data[0] & 1);
  if (projexa::OpenCurrentProject(nullptr, 1) == 0) projexa::CloseCurrentProject(nullptr, 1);
  return 0;
}

namespace {

FieldHeaderRecord Header(int state, const char* id, const char* name) {
  FieldHeaderRecord h;
  memset(&h, 0, sizeof h);
  memcpy(h.version, "V7.00", 6);
  h.state = static_cast<uint8_t>(state);
  strcpy(h.id, id);
  strcpy(h.name, name);
  return h;
}

}  // namespace

void WriteSeeds(fuzz::Seeds& seeds) {
  ProjectFieldTable table;
  memset(&table, 0, sizeof table);
  memcpy(table.version, "V10.0", 6);
  ProjectFieldDescriptions d;
  memset(&d, 0, sizeof d);
  memcpy(d.version, "V8.40", 6);
  for (int n = 1; n <= 255; ++n) {
    snprintf(table.field_ids[n - 1], sizeof table.field_ids[0], "ME%03i", n == 255 ? 0 : n);
    table.field_numbers[n - 1] = 1;
  }
  d.field_state[0] = 2;
  strcpy(d.names[0], "Main field");
  d.field_state[1] = 2;
  strcpy(d.names[1], "Vanished");
  const std::string field = "FieldData for Brinvexo STROVAN V100L";
  // Field 1 in step, field 2 registered but without its store, field 3's store unregistered with
  // field 1's id.
  seeds.push_back({"register_and_folders.bin",
                   Pack({Bytes(table), Bytes(d), field, Bytes(Header(2, "ME001", "Main field")),
                         Bytes(Header(2, "ME001", "Main field")), "", "", Bytes(Header(2, "ME002", "Vanished")), field,
                         Bytes(Header(2, "ME001", "Found three")), ""})});
  // An older 82-byte header in a store the register does not know, and a foreign store.
  seeds.push_back({"older_and_foreign_stores.bin",
                   Pack({Bytes(table), Bytes(d), field, Bytes(Header(2, "ME001", "Main")).substr(0, 82), "",
                         "Something else", Bytes(Header(2, "ME002", "x")), "", field, "", ""})});
  seeds.push_back({"no_register.bin", Pack({"", "", field, "", "", field, "", "", field, "", ""})});
}
