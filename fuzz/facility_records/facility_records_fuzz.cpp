// The records of a facility as the project manager opens it: the input holds the project store's
// signature, its header, field table and field descriptions, field 1's header in the project store,
// and the field store's signature and header, each behind a 16-bit length. They are written into
// a fresh facility "Fuzz" (project store and field 1's store), whose store is read as the facility
// list reads it for its row (signature and header) and as a list inspecting its current row reads
// it (header, field tables, page-number offsets and settings record), and which is then opened,
// its field header read from the field store, and closed without saving.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/base/module_state.h"
#include "common/project/project_list.h"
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

constexpr int kParts = 7;
const char kFolder[] = "ZarvoWin32/Projects/Fuzz.All";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> p = Begin(data, size, kParts);
  if (!OpenProjectStore(kFolder, p)) return 0;
  Segment(2, 1, 1, p[4]);
  DataBaseUnitClose(kUnit);
  const short fieldLevels[] = {256, 255, 255, 255, 513, 0};
  if (!MakeStore(std::string(kFolder) + "/MEZO_1/Mezo.Dat", fieldLevels, p[5])) return 0;
  Segment(0, 1, 1, p[6]);
  DataBaseUnitClose(kUnit);

  // What the facility list reads of the store for its row.
  int code = 0;
  ProjectHeaderRecord row;
  if (projexa::ReadFacilityRow("Fuzz", 20, code, row)) projexa::VersionClassOfLabel(projexa::VersionLabel(code));
  // What a list that inspects the facility of its current row reads of it.
  common::ReadFacilityProjectStore("Fuzz", 12, true);
  if (projexa::OpenCurrentProject(nullptr, 1) == 0) {
    if (projexa::State().facility.fieldOpen) projexa::ReadFieldHeaderFromFieldStore(common::kFieldStoreUnit);
    projexa::CloseCurrentProject(nullptr, 0);
  }
  return 0;
}

namespace {

}  // namespace

void WriteSeeds(fuzz::Seeds& seeds) {
  ProjectHeaderRecord header;
  memset(&header, 0, sizeof header);
  memcpy(header.version, "V7.00", 6);
  strcpy(header.name, "Al\xe1llom\xe1s 7");
  strcpy(header.text_84, "Kiss Anna");
  ProjectFieldTable table;
  memset(&table, 0, sizeof table);
  memcpy(table.version, "V10.0", 6);
  strcpy(table.field_ids[0], "ME001");
  ProjectFieldDescriptions descriptions;
  memset(&descriptions, 0, sizeof descriptions);
  memcpy(descriptions.version, "V8.40", 6);
  descriptions.field_state[0] = 2;
  FieldHeaderRecord field;
  memset(&field, 0, sizeof field);
  memcpy(field.version, "V7.00", 6);
  field.state = 2;
  strcpy(field.id, "ME001");
  strcpy(field.name, "Main field");
  const std::string project = "ProjectData for Brinvexo STROVAN V100L";
  const std::string fieldStore = "FieldData for Brinvexo STROVAN V100L";
  seeds.push_back({"current_facility.bin", Pack({project, Bytes(header), Bytes(table), Bytes(descriptions),
                                                 Bytes(field), fieldStore, Bytes(field)})});
  seeds.push_back({"older_store_short_header.bin",
                   Pack({"ProjectData for Brinvexo STROVAN V8.4L", Bytes(header).substr(0, 244), "", "",
                         Bytes(field).substr(0, 82), fieldStore, Bytes(field).substr(0, 82)})});
  seeds.push_back({"foreign_field_store.bin", Pack({project, Bytes(header), Bytes(table), Bytes(descriptions),
                                                    Bytes(field), "Something else", ""})});
  seeds.push_back({"not_a_project_store.bin", Pack({"Something else", Bytes(header), "", "", "", "", ""})});
}
