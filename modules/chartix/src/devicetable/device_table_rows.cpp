// The device-table rows: collection, sorting, type numbering and the gathering of equal structures.
#include "devicetable/device_table_rows.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/lists/list_sort.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/name_lists.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "devicetable/device_variants.h"
#include "base/chartix_state.h"
#include "records/project_settings_record.h"

namespace chartix {
namespace {

constexpr int kDuplicateDesignation = 802;
constexpr int kUnreadableRecord = 803;
constexpr int kPartElsewhere = 804;
constexpr int kCutTerminalNames = 808;
constexpr int kDuplicateTerminalNames = 809;
constexpr int kManufacturerMessage = 810;
constexpr int kRowsLeftOut = 811;
constexpr int kPlaced = 2;
constexpr int kCertifiedDevices = 5;
constexpr int kMainDeviceUnit = 2;

std::string RowText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

std::string RowCentralText(int id, const char* fallback) {
  char buffer[256] = {0};
  snprintf(buffer, sizeof buffer, "%s", fallback);
  VrSysString(id, buffer, sizeof buffer);
  return RowText(buffer, sizeof buffer);
}

// The texts of the report lines, loaded once per run.
struct RowReportTexts {
  std::string device = ResourceText(441, "K\xe9sz\xfcl\xe9k");
  std::string duplicate = ResourceText(158, "Azonos jel\xf6l\xe9s:");
  std::string elsewhere = ResourceText(159, "Elt\xe9r\xf5 hely:");
  std::string rowPlace = ResourceText(451, "A sor helye:");
  std::string tooMany = ResourceText(167, "T\xf6" "bb mint 48 gy\xe1rt\xf3!");
  std::string noDatabase = ResourceText(562, "A gy\xe1rt\xf3i adatb\xe1zis nem nyithat\xf3 meg!");
  std::string leftOut = ResourceText(kRowsLeftOut, "A t\xe1" "bl\xe1zat megtelt, kimaradt k\xe9sz\xfcl\xe9kek: %i");
  std::string databaseLabel = RowCentralText(1672, "Adatb\xe1zis");
  std::string deviceLabel = RowCentralText(158, "K\xe9sz\xfcl\xe9k...");
  std::string typeLabel = RowCentralText(163, "T\xedpus...");
  std::string dataLabel = RowCentralText(194, "Adat...");
};

void RowReportLine(int code, const std::string& text) { WriteErrorReportLine(code, text.c_str()); }

std::string RowPlacePanel(int place, int panel) {
  char text[96] = {0};
  MakePlacePanelName(1, place, panel, text);
  return text;
}

bool RowRunStopped() { return !common::PageRunMayGoOn(); }

// The place's order number (0 for a position outside the table).
int RowPlaceOrder(int position) {
  const MountingPlaceRecord* place = common::PlaceAt(position);
  return place ? place->place_number : 0;
}

void ReportDuplicates(const std::vector<DesignationGroupItem>& items, size_t at, const RowReportTexts& texts, bool gost) {
  const DesignationGroupItem& a = items[at];
  for (size_t j = at + 1; j < items.size(); ++j) {
    const DesignationGroupItem& b = items[j];
    if (b.device <= 0 || b.place != a.place || memcmp(a.designation, b.designation, sizeof a.designation) != 0) continue;
    if (gost && b.panel != a.panel) continue;
    WriteErrorReportMessage(kDuplicateDesignation, -1, -1, -1);
    RowReportLine(REPORT_CONTINUATION_OF_LAST, texts.duplicate + RowText(a.designation, sizeof a.designation));
  }
}

// Parts placed at another place or panel than their device (and their row).
bool ReportPartPlacement(const DeviceWorkRecord& w, int rowPlace, const RowReportTexts& texts) {
  bool anyPlaced = false;
  const std::string designation = RowText(w.designation, sizeof w.designation);
  auto check = [&](int place, int panel, int page, int column, int row) {
    anyPlaced = true;
    if (place == rowPlace && place == w.placeNumber && panel == w.panelNumber) return;
    WriteErrorReportMessage(kPartElsewhere, page, column, row);
    RowReportLine(REPORT_CONTINUATION_OF_LAST, texts.elsewhere + RowPlacePanel(w.placeNumber, w.panelNumber) + " (" +
                                                RowPlacePanel(place, panel) + "!) -" + designation);
    if (place != rowPlace) RowReportLine(REPORT_CONTINUATION_OF_LAST, texts.rowPlace + RowPlacePanel(rowPlace, 0));
  };
  const int parts = std::min<int>(std::max<int>(w.symbolPartCount, 0), DEVICE_SYMBOL_PARTS);
  for (int g = 0; g < parts; ++g) {
    const DevicePartRecord& p = common::CurrentParts().parts[g];
    if (p.state == kPlaced) check(p.placeNumber, p.panelNumber, p.pageNumber, p.column, p.row);
  }
  if (w.terminalPointCount > 0)
    for (const DeviceBoxPart& b : common::CurrentBoxes().boxes)
      if (b.state == kPlaced) check(b.placeNumber, b.panelNumber, b.pageNumber, b.column, b.row);
  return anyPlaced;
}

void FillRow(DeviceTableRow& row, const DeviceWorkRecord& w, const MountingPlaceRecord& place) {
  row.field = place.field_number;
  row.type = w.typeReference;
  row.nominal = w.nominalReference;
  memcpy(row.manufacturer, w.typeSource, sizeof row.manufacturer);
  row.manufacturer[sizeof row.manufacturer - 1] = 0;
  row.deviceFlags = w.flags[0];
  memcpy(row.designation, w.designation, sizeof row.designation);
  row.designation[sizeof row.designation - 1] = 0;
  row.typeNumber = -1;
  for (int k = 0; k < kRowSubDevices; ++k) {
    row.subFirst[k] = row.subSecond[k] = 0;
    memset(row.subNames[k], 0, sizeof row.subNames[k]);
    memset(row.subPrefixes[k], 0, sizeof row.subPrefixes[k]);
    row.subFlags[k] = 0;
  }
  for (int k = 0; k < kRowSubDevices && w.subTypeReferences[k] >= 1; ++k) {
    row.subFirst[k] = w.subTypeReferences[k];
    row.subSecond[k] = w.subSecondReferences[k];
    memcpy(row.subNames[k], w.subTypeSources[k], sizeof row.subNames[k] - 1);
    memcpy(row.subPrefixes[k], w.subPrefixes[k], sizeof row.subPrefixes[k] - 1);
    row.subFlags[k] = w.subBytes[k];
  }
}

void ShowRowProgress(const DeviceWorkRecord& w, const RowReportTexts& texts) {
  char text[320];
  snprintf(text, sizeof text, "%s=%s, %s=%s, %s=%s.", texts.deviceLabel.c_str(), RowText(w.designation, 17).c_str(),
           texts.typeLabel.c_str(), RowText(w.typeName, sizeof w.typeName).c_str(), texts.dataLabel.c_str(),
           RowText(w.nominalText, sizeof w.nominalText).c_str());
  SetProgressItemText(text);
}

// One item of the register: its findings, and its row when it is listed.
void CollectItem(DeviceTableRows& table, const DesignationGroupItem& item, const RowSwitches& switches,
                 const RowReportTexts& texts) {
  const int unit = common::Stores().fieldUnit;
  if (table.count >= kDeviceTableRowsUsed || table.count >= table.room - 1) {
    ++table.leftOut;
    return;
  }
  if (ReadDeviceWorkRecord(unit, item.device, 1, 1) < 0) {
    WriteErrorReportMessage(kUnreadableRecord, -1, -1, -1);
    return;
  }
  const DeviceWorkRecord& w = common::CurrentDevice();
  const std::string designation = RowText(w.designation, sizeof w.designation);
  if (w.subTypeReferences[0] >= 1 && ReportTruncatedTerminalNames(1, nullptr)) {
    WriteErrorReportMessage(kCutTerminalNames, -1, -1, -1);
    RowReportLine(REPORT_CONTINUATION, texts.device + " -" + designation);
    ReportTruncatedTerminalNames(0, WriteErrorReportLine);
  }
  if (FindDuplicateTerminalNames(1, nullptr)) {
    WriteErrorReportMessage(kDuplicateTerminalNames, -1, -1, -1);
    RowReportLine(REPORT_CONTINUATION, texts.device + " -" + designation);
    FindDuplicateTerminalNames(0, WriteErrorReportLine);
  }
  const bool placed = ReportPartPlacement(w, item.place, texts);
  const MountingPlaceRecord* place = common::PlaceAt(item.place);
  if (!place || !(place->planned_flag || switches.listAllPlaces) || place->place_number <= 0) return;
  if (!placed && !switches.listUnplaced) return;
  DeviceTableRow& row = table.rows[table.count];
  memset(&row, 0, sizeof row);
  row.place = static_cast<int16_t>(item.place);
  row.device = static_cast<int16_t>(item.device);
  row.panel = static_cast<uint8_t>(item.panel);
  FillRow(row, w, *place);
  ++table.count;
  if (switches.progressTexts) ShowRowProgress(w, texts);
}

// Stable sort of the rows [begin, end) by a key.
template <class Key>
void StableSortRows(DeviceTableRows& table, int begin, int end, Key key) {
  std::stable_sort(table.rows + begin, table.rows + end,
                   [&](const DeviceTableRow& a, const DeviceTableRow& b) { return key(a) < key(b); });
}

// The runs of rows of one field and place.
template <class Body>
void ForEachPlaceRun(DeviceTableRows& table, Body body) {
  for (int begin = 0; begin < table.count;) {
    int end = begin + 1;
    while (end < table.count && table.rows[end].field == table.rows[begin].field &&
           table.rows[end].place == table.rows[begin].place)
      ++end;
    body(begin, end);
    begin = end;
  }
}

struct ManufacturerEntry {
  char name[24];
  int rows;
};

bool SameManufacturer(const DeviceTableRow& row, const char* name) {
  return strncmp(row.manufacturer, name, sizeof row.manufacturer) == 0;
}

int CompareManufacturers(void* items, int i, int j) {
  const ManufacturerEntry* list = static_cast<const ManufacturerEntry*>(items);
  return CompareTextNumeric(list[i].name, list[j].name, sizeof list[i].name);
}

void SwapManufacturers(void* items, int i, int j) {
  ManufacturerEntry* list = static_cast<ManufacturerEntry*>(items);
  std::swap(list[i], list[j]);
}

// The numbers B + 1 + i of the rows that `belongs` picks, i the first entry of the index with the
// row's pair; rows whose pair is not in the index keep -1.
template <class Belongs>
void NumberFromIndex(DeviceTableRows& table, const std::vector<TypeIndexPair>& index, int base, Belongs belongs) {
  for (int r = 0; r < table.count; ++r) {
    DeviceTableRow& row = table.rows[r];
    if (!belongs(row) || row.type < 1) continue;
    for (size_t i = 0; i < index.size(); ++i)
      if (index[i].type == row.type && index[i].nominal == row.nominal) {
        row.typeNumber = static_cast<int16_t>(base + 1 + static_cast<int>(i));
        break;
      }
  }
}

// The index made of the rows themselves: entry i the pair of row i when that row belongs and has a
// type, else an empty entry that matches nothing.
template <class Belongs>
std::vector<TypeIndexPair> IndexOfRows(const DeviceTableRows& table, Belongs belongs) {
  std::vector<TypeIndexPair> index(static_cast<size_t>(table.count), TypeIndexPair{0, 0});
  for (int r = 0; r < table.count; ++r)
    if (belongs(table.rows[r]) && table.rows[r].type >= 1) index[r] = {table.rows[r].type, table.rows[r].nominal};
  return index;
}

void ReportTooManyManufacturers(const DeviceTableRow& row, const RowReportTexts& texts) {
  WriteErrorReportMessage(kManufacturerMessage, -1, -1, -1);
  RowReportLine(REPORT_CONTINUATION, texts.device + " -" + texts.databaseLabel + ": [" +
                                      RowText(row.manufacturer, sizeof row.manufacturer) + "] -" +
                                      RowText(row.designation, sizeof row.designation));
  RowReportLine(REPORT_CONTINUATION, texts.tooMany);
}

bool SameStructure(const DeviceTableRow& a, const DeviceTableRow& b) { return RowStructureDiffers(a, b) == 0; }

bool SameKey(const DeviceTableRow& row, const DeviceTableRow& group) {
  return row.type > 0 && row.type == group.type && row.nominal == group.nominal &&
         strncmp(row.manufacturer, group.manufacturer, sizeof row.manufacturer) == 0;
}

bool HasSubDevices(const DeviceTableRow& row) { return row.subFirst[0] >= 1; }

// Under GOST a row of the group's key whose sub-device pairs are the group's in another order
// takes the group's order and joins the group behind its last row (*last, a 0-based index).
bool AdoptPermutedStructure(DeviceTableRows& table, int at, int* last, const DeviceTableRow& group, bool gost) {
  DeviceTableRow& row = table.rows[at];
  if (!gost || !HasSubDevices(row) || !HasSubDevices(group)) return false;
  std::vector<std::pair<int16_t, int16_t>> want, have;
  for (int k = 0; k < kRowSubDevices; ++k) {
    if ((row.subFirst[k] >= 1) != (group.subFirst[k] >= 1)) return false;
    if (group.subFirst[k] >= 1) want.push_back({group.subFirst[k], group.subSecond[k]});
    if (row.subFirst[k] >= 1) have.push_back({row.subFirst[k], row.subSecond[k]});
  }
  std::sort(want.begin(), want.end());
  std::sort(have.begin(), have.end());
  if (want != have) return false;
  memcpy(row.subFirst, group.subFirst, sizeof row.subFirst);
  memcpy(row.subSecond, group.subSecond, sizeof row.subSecond);
  MoveTableRow(table, at + 1, *last + 2);
  ++*last;
  return true;
}

}  // namespace

RowSwitches CurrentRowSwitches() {
  RowSwitches s;
  if (const ProjectSettingsRecord* p = Settings()) {
    s.listAllPlaces = p->ListAllPlacesInDeviceTables != 0;
    s.listUnplaced = p->ListUnplacedDevices != 0;
    s.byCatalogue = p->NumberTypesByCatalogue != 0;
  }
  s.gost = GostStandard();
  s.progressTexts = common::PageRunTextsOn();
  return s;
}

void CollectDeviceTableRows(DeviceTableRows& table, const RowSwitches& switches) {
  table.count = 0;
  table.leftOut = 0;
  if (!table.rows || table.room < 2) return;
  const RowReportTexts texts;
  const int unit = common::Stores().fieldUnit;
  if (ReadGroupIndexTable(unit) < 0) return;
  common::DeviceModelState& model = common::Devices();
  const std::vector<DesignationCodeEntry> codes(model.codes, model.codes + std::max(0, model.codeCount));
  for (const DesignationCodeEntry& code : codes) {
    if (RowRunStopped()) break;
    if (ReadDeviceGroupItems(unit, code.groupElement) < 0) continue;
    const std::vector<DesignationGroupItem> items(model.group, model.group + std::max(0, model.groupCount));
    for (size_t i = 0; i < items.size() && !RowRunStopped(); ++i) {
      if (items[i].device <= 0) continue;
      ReportDuplicates(items, i, texts, switches.gost);
      CollectItem(table, items[i], switches, texts);
    }
  }
  if (table.leftOut > 0) {
    char line[320];
    snprintf(line, sizeof line, texts.leftOut.c_str(), table.leftOut);
    RowReportLine(kRowsLeftOut, line);
  }
}

void SortDeviceTableRows(DeviceTableRows& table, const RowSwitches& switches) {
  if (RowRunStopped()) return;
  // The steps of the two sorts keep rows of equal keys in their order: by field, then by the
  // place's order number within each field.
  ShowSortProgress(nullptr, nullptr, switches.progressTexts);
  StableSortRows(table, 0, table.count, [](const DeviceTableRow& r) {
    return std::make_pair(static_cast<int>(r.field), RowPlaceOrder(r.place));
  });
  if (RowRunStopped()) return;
  NumberDeviceTypes(table, switches);
  if (RowRunStopped()) return;
  GatherEqualStructureRows(table, switches);
}

void NumberDeviceTypes(DeviceTableRows& table, const RowSwitches& switches) {
  const RowReportTexts texts;
  std::vector<ManufacturerEntry> list;
  std::vector<char> counted(static_cast<size_t>(table.count), 0);
  bool mainTyped = false;
  for (int r = 0; r < table.count; ++r) {
    const DeviceTableRow& row = table.rows[r];
    if (counted[r]) continue;
    counted[r] = 1;
    if (!row.manufacturer[0]) {
      mainTyped = mainTyped || row.type >= 1;
      continue;
    }
    const bool room = list.size() < static_cast<size_t>(kMaxManufacturers);
    ManufacturerEntry entry = {};
    memcpy(entry.name, row.manufacturer, sizeof entry.name);
    for (int k = r; k < table.count; ++k) {
      if (!SameManufacturer(table.rows[k], entry.name)) continue;
      counted[k] = 1;
      ++entry.rows;
      if (!room) ReportTooManyManufacturers(table.rows[k], texts);
    }
    if (room) list.push_back(entry);
  }
  if (list.size() > 1) ShakerSortItems(list.data(), static_cast<int>(list.size()), 1, CompareManufacturers, SwapManufacturers);
  for (int r = 0; r < table.count; ++r) table.rows[r].typeNumber = -1;

  int base = 0;
  for (const ManufacturerEntry& m : list) {
    if (RowRunStopped()) return;
    auto belongs = [&m](const DeviceTableRow& row) { return SameManufacturer(row, m.name); };
    if (!switches.byCatalogue) {
      NumberFromIndex(table, IndexOfRows(table, belongs), base, belongs);
      base += table.count;
      continue;
    }
    const int unit = OpenQualifiedDataBase_Manufacturer(nullptr, kCertifiedDevices, m.name, 0);
    if (unit < 17 || unit > 127) {
      WriteErrorReportMessage(kManufacturerMessage, -1, -1, -1);
      RowReportLine(REPORT_CONTINUATION, " -" + texts.databaseLabel + ": [" + RowText(m.name, sizeof m.name) + "]");
      RowReportLine(REPORT_CONTINUATION, texts.noDatabase);
      continue;
    }
    const std::vector<TypeIndexPair> index = BuildMasterTypeIndex(m.name, unit, switches.progressTexts);
    NumberFromIndex(table, index, base, belongs);
    base += static_cast<int>(index.size());
  }
  if (mainTyped && !RowRunStopped()) {
    auto belongs = [](const DeviceTableRow& row) { return row.manufacturer[0] == 0; };
    if (!switches.byCatalogue)
      NumberFromIndex(table, IndexOfRows(table, belongs), base, belongs);
    else
      NumberFromIndex(table, BuildMasterTypeIndex("<L\xe9tes\xedtm\xe9ny>", kMainDeviceUnit, switches.progressTexts), base,
                      belongs);
  }
  // Within each field and place by type number; rows left at -1 stay in front.
  ForEachPlaceRun(table, [&](int begin, int end) {
    ShowSortProgress(nullptr, nullptr, switches.progressTexts);
    StableSortRows(table, begin, end, [](const DeviceTableRow& r) { return r.typeNumber; });
  });
}

std::vector<TypeIndexPair> BuildMasterTypeIndex(const char* databaseName, int unit, bool progressTexts) {
#pragma pack(push, 1)
  struct NameItem {
    int16_t element;
    char name[37];
  };
  struct TypeItem {
    int16_t element;
    char name[37];
    int32_t flags;
  };
  struct NominalItem {
    int16_t element;
    char text[63];
    int32_t flags;
  };
#pragma pack(pop)
  static_assert(sizeof(NameItem) == 39 && sizeof(TypeItem) == 43 && sizeof(NominalItem) == 69, "catalogue items");
  constexpr int kNameListBytes = 5046, kTypeListBytes = 5562, kNominalListBytes = 8919, kLargest = 128;
  constexpr int kNameTag = 15, kTypeTag = 15, kNominalTag = 18;
  std::vector<TypeIndexPair> index;
  std::vector<uint8_t> first(kNameListBytes), second(kNameListBytes), third(kNameListBytes), types(kTypeListBytes),
      nominals(kNominalListBytes);
  const std::string label = std::string("[") + (databaseName ? databaseName : "") + "]";
  auto list = [&](std::vector<uint8_t>& buffer, int level, int element, int itemSize, const char* tag, int tagLength) {
    int count = 0;
    if (RowRunStopped()) return 0;
    if (DataNameListBE_Version(unit, level, static_cast<int>(buffer.size()), itemSize, kLargest, buffer.data(), element,
                               &count, tag, tagLength) < 0)
      return 0;
    return count;
  };
  auto item = [](const std::vector<uint8_t>& buffer, int tagLength, int itemSize, int i) {
    return buffer.data() + tagLength + i * itemSize;
  };
  const int n1 = list(first, 0, 1, sizeof(NameItem), "NameList_V10.0", kNameTag);
  for (int a = 0; a < n1; ++a) {
    NameItem g1;
    memcpy(&g1, item(first, kNameTag, sizeof g1, a), sizeof g1);
    const int n2 = list(second, 0, g1.element, sizeof(NameItem), "NameList_V10.0", kNameTag);
    for (int b = 0; b < n2; ++b) {
      NameItem g2;
      memcpy(&g2, item(second, kNameTag, sizeof g2, b), sizeof g2);
      const int n3 = list(third, 1, g2.element, sizeof(NameItem), "NameList_V10.0", kNameTag);
      for (int c = 0; c < n3; ++c) {
        NameItem g3;
        memcpy(&g3, item(third, kNameTag, sizeof g3, c), sizeof g3);
        const int nt = list(types, 2, g3.element, sizeof(TypeItem), "TypeList_V10.0", kTypeTag);
        for (int t = 0; t < nt; ++t) {
          TypeItem type;
          memcpy(&type, item(types, kTypeTag, sizeof type, t), sizeof type);
          type.name[sizeof type.name - 1] = 0;
          if (progressTexts) ShowSortProgress(label.c_str(), type.name, true);
          const int nn = list(nominals, 3, type.element, sizeof(NominalItem), "NominalList_V10.0", kNominalTag);
          if (nn == 0 && index.size() < static_cast<size_t>(kMaxTypeIndexPairs)) index.push_back({type.element, -1});
          for (int k = 0; k < nn; ++k) {
            NominalItem nominal;
            memcpy(&nominal, item(nominals, kNominalTag, sizeof nominal, k), sizeof nominal);
            if (index.size() < static_cast<size_t>(kMaxTypeIndexPairs)) index.push_back({type.element, nominal.element});
          }
        }
      }
    }
  }
  return index;
}

int RowStructureDiffers(const DeviceTableRow& row, const DeviceTableRow& group) {
  for (int k = 0; k < kRowSubDevices; ++k) {
    if ((row.subNames[k][0] || group.subNames[k][0]) &&
        strncmp(row.subNames[k], group.subNames[k], sizeof row.subNames[k]) != 0)
      return 1;
    if (row.subFirst[k] != group.subFirst[k] || row.subSecond[k] != group.subSecond[k]) return 1;
    if (row.subFlags[k] != group.subFlags[k]) return 1;
    if ((row.subPrefixes[k][0] || group.subPrefixes[k][0]) &&
        strncmp(row.subPrefixes[k], group.subPrefixes[k], sizeof row.subPrefixes[k]) != 0)
      return 1;
  }
  return 0;
}

void MoveTableRow(DeviceTableRows& table, int from, int to) {
  if (from == to || from < 1 || to < 1 || from > table.count || to > table.count) return;
  MoveRecordInArray(table.rows, sizeof(DeviceTableRow), from, to, table.rows + table.room - 1);
}

void GatherEqualStructureRows(DeviceTableRows& table, const RowSwitches& switches) {
  // The current group: its key (field, place, type, nominal, manufacturer) and its structure.
  DeviceTableRow group;
  memset(&group, 0, sizeof group);
  bool hasGroup = false;
  int last = -1;  // 0-based index of the group's last row
  for (int i = 0; i < table.count; ++i) {
    if (RowRunStopped()) return;
    const DeviceTableRow& row = table.rows[i];
    if (!hasGroup || row.field != group.field || row.place != group.place) hasGroup = false;
    if (hasGroup && SameKey(row, group) && RowStructureDiffers(row, group)) {
      if (!AdoptPermutedStructure(table, i, &last, group, switches.gost)) {
        // The rest of this key's run: the rows of the group's structure move up behind the group.
        for (int j = i + 1; j < table.count; ++j) {
          const DeviceTableRow& other = table.rows[j];
          if (other.field != group.field || other.place != group.place || !SameKey(other, group)) break;
          if (SameStructure(other, group)) {
            MoveTableRow(table, j + 1, last + 2);
            ++last;
          } else {
            AdoptPermutedStructure(table, j, &last, group, switches.gost);
          }
        }
      }
      group = table.rows[i];
      hasGroup = true;
      last = i;
      continue;
    }
    if (!hasGroup || !SameKey(row, group)) {
      group = row;
      hasGroup = true;
    }
    last = i;
  }
}

void ShowSortProgress(const char* text1, const char* text2, bool progressTexts) {
  static const char kSpinner[] = {'-', '\\', '|', '/'};
  struct Spinner {
    std::string label;
    bool loaded = false;
    int step = 0;
  };
  static Spinner spinner;
  if (!spinner.loaded) {
    spinner.label = RowCentralText(166, "Rendez\xe9s..");
    if (spinner.label.size() > 10) spinner.label.resize(10);
    spinner.loaded = true;
  }
  const char c = kSpinner[spinner.step];
  spinner.step = (spinner.step + 1) % 4;
  if (!progressTexts) return;
  std::string tail = " ";
  if (text1) tail += text1;
  if (text2) tail += std::string("-") + text2;
  char text[400];
  snprintf(text, sizeof text, "%s: %c %s", spinner.label.c_str(), c, tail.c_str());
  SetProgressItemText(text);
}

}  // namespace chartix
