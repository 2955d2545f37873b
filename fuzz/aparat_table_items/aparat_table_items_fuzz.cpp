// A single-line sheet file (any bytes behind the page signature) with main apparatus table groups:
// loaded as a page, scanned for placed tables as the table command scans every page, and each
// table found taken into the working settings as the dialog selects its group. Only a whole item
// of version "V7.20" is ever taken; nothing is read past an item, and a taken title ends within
// its 72 bytes.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "libs/singleline/aparattable/aparat_table_state.h"
#include "libs/recordgroups/record_groups.h"
#include "facility_stores.h"
#include "fuzz_support.h"
#include "sheet_checksum.h"

namespace {

const char kPageSignature[] = "Brinvexo STROVAN Grafikai Tervlap: V 8.00.----";
const char kFolder[] = "C:\\ZarvoWin32\\Mezo";

using fuzz::Expect;

// A table of the group with one line, wrapped and pasted on the sheet, its item as given.
void PlaceSeedTable(int group, int itemBytes, const char* version) {
  DrawingDataAdress(0);
  grafik_layers_clear();
  const LineStyleData style{0, 1, 1};
  const DrawPoint points[2] = {{0, 0}, {60, -30}};
  SetLine(&style, 2, points);
  record_write(DC_REC_LINE);
  linova::AparatTablesState& t = linova::AparatTables();
  memcpy(t.working.version, version, 6);
  if (itemBytes == static_cast<int>(sizeof t.working)) {
    linova::WrapTableGroup(60, -30, group);
  } else {
    // A damaged item: the same group with fewer bytes.
    recordgroups::ResetGroupHead();
    char index[8];
    snprintf(index, sizeof index, "%i", group);
    recordgroups::SetGroupTexts(linova::kAparatTableGroupName, index, nullptr);
    recordgroups::PutGroupItem(linova::kAparatTableItemName, &t.working, itemBytes);
    const double box[4] = {0, 0, 60, -30}, place[3] = {0, 0, 0};
    recordgroups::SetGroupGeometry(box, place);
    recordgroups::BuildGroupFromPaste(0);
  }
  linova::PasteTableGroupAt(100 + 70 * group, 150, false, 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfacility::Attach();
  std::string file(reinterpret_cast<const char*>(data), size), signature = kPageSignature;
  fuzz::MatchSheetChecksum(file, signature);
  if (!fuzz::WriteFile("ZarvoWin32/Mezo/fuzz.Grf", file)) return 0;
  static DrawingSizeBlock pageSettings;
  DrawingDataAdress(1);
  grafik_layers_clear();
  LoadStrovanTervlap(0, signature.c_str(), kFolder, "fuzz.Grf", &pageSettings, sizeof pageSettings);

  linova::ForgetAparatTableSettings();
  linova::ReadAparatTableSettings();
  linova::ResetTableGroups();
  const int taken = linova::ScanPlacedTablesOnSheet(1);
  Expect(taken >= 0);
  linova::AparatTablesState& t = linova::AparatTables();
  for (int group = 0; group < linova::kAparatTableGroups; ++group) {
    const linova::TableGroupRecord& g = t.groups[group];
    if (g.page == 0) continue;
    Expect(memcmp(g.state.version, "V7.20", 6) == 0);
    Expect(memchr(t.names[group], 0, sizeof t.names[group]) != nullptr);
    linova::SelectTableGroup(group);
    Expect(memchr(t.working.title, 0, sizeof t.working.title) != nullptr);
  }
  drawcore::ClearDisplayList();
  return 0;
}

// Pages as the module writes them: a table of group A, tables of groups C and Z, and a page whose
// table item is one byte short and one of the older version.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzzfacility::Attach();
  fuzz::MakeFolder("ZarvoWin32/Mezo");
  linova::ForgetAparatTableSettings();
  linova::ReadAparatTableSettings();
  linova::ResetTableGroups();
  const int whole = static_cast<int>(sizeof(linova::MainAparatTableState));
  struct Seed {
    const char* name;
    struct Table {
      int group, bytes;
      const char* version;
    } tables[2];
    int count;
  };
  const Seed pages[] = {
      {"table_a.grf", {{0, whole, "V7.20"}}, 1},
      {"tables_c_and_z.grf", {{2, whole, "V7.20"}, {25, whole, "V7.20"}}, 2},
      {"short_and_older_items.grf", {{1, whole - 1, "V7.20"}, {4, whole, "V7.10"}}, 2},
  };
  for (const Seed& page : pages) {
    DrawingDataAdress(1);
    grafik_layers_clear();
    for (int i = 0; i < page.count; ++i) PlaceSeedTable(page.tables[i].group, page.tables[i].bytes, page.tables[i].version);
    DrawingDataAdress(1);
    SaveStrovanTervlap(kPageSignature, kFolder, "seed.Grf", nullptr);
    seeds.push_back({page.name, fuzz::ReadFile("ZarvoWin32/Mezo/seed.Grf")});
  }
  drawcore::ClearDisplayList();
}
