// The main apparatus tables' settings and placed tables (see aparat_table_state.h).
#include "libs/singleline/aparattable/aparat_table_state.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "libs/singleline/aparattable/aparat_module.h"
#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/pages/page_manager.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "libs/recordgroups/record_groups.h"

namespace linova {
namespace {

constexpr char kAparatSection[] = "AparatTable";
constexpr char kAparatModSection[] = "AparatTableMod";
constexpr int kAparatTitleText = 198;
constexpr int kAparatScanProgress = 1670, kAparatScanText = 1203;

struct AparatIntKey {
  const char* key;
  int32_t MainAparatTableState::*value;
  int32_t min, max;
};
const AparatIntKey kAparatInts[] = {
    {"AutColumnMod", &MainAparatTableState::autoColumns, 0, 1},
    {"ColumnNumber", &MainAparatTableState::columnCount, 0, 10},
    {"AutColumnWidht", &MainAparatTableState::autoWidths, 0, 1},
    {"PlaceNameIs", &MainAparatTableState::placeShown, 0, 1},
    {"PlaceSeparator", &MainAparatTableState::placeSeparator, 0, 1},
    {"FieldNameIs", &MainAparatTableState::fieldNameMode, 0, 2},
    {"FieldNameMod", &MainAparatTableState::fieldOwnLine, 0, 1},
    {"SignIs", &MainAparatTableState::signShown, 0, 1},
    {"SignSeparator", &MainAparatTableState::signSeparator, 0, 1},
    {"NameIs", &MainAparatTableState::nameShown, 0, 1},
    {"NameSeparator", &MainAparatTableState::nameSeparator, 0, 1},
    {"TypeIs", &MainAparatTableState::typeShown, 0, 1},
    {"TypeSeparator", &MainAparatTableState::typeSeparator, 0, 1},
    {"TextIs", &MainAparatTableState::textShown, 0, 1},
    {"TextSeparator", &MainAparatTableState::textSeparator, 0, 1},
    {"AttrIs", &MainAparatTableState::attributesShown, 0, 1},
    {"AttrSeparator", &MainAparatTableState::attributeEquals, 0, 1},
    {"DataIs", &MainAparatTableState::valuesShown, 0, 1},
    {"DataSeparator", &MainAparatTableState::valueSeparators, 0, 1},
    {"DataOneColumn", &MainAparatTableState::valuesOneColumn, 0, 1},
};
struct AparatDoubleKey {
  const char* key;
  double MainAparatTableState::*value;
};
const AparatDoubleKey kAparatDoubles[] = {
    {"HeaderHeight", &MainAparatTableState::headerHeight}, {"DataHeight", &MainAparatTableState::rowHeight},
    {"PlaceWidht", &MainAparatTableState::placeWidth},     {"SignWidht", &MainAparatTableState::signWidth},
    {"NameWidht", &MainAparatTableState::nameWidth},       {"TypeWidht", &MainAparatTableState::typeWidth},
    {"TextWidht", &MainAparatTableState::textWidth},       {"AttrWidht", &MainAparatTableState::attributeWidth},
    {"DataWidht", &MainAparatTableState::valueWidth},
};
struct AparatTextKey {
  const char* section;
  TextStyleData MainAparatTableState::*value;
};
const AparatTextKey kAparatTexts[] = {
    {"AparatTableHeaderText", &MainAparatTableState::headerText},
    {"AparatTableDataText", &MainAparatTableState::rowText},
    {"AparatTableNevleges", &MainAparatTableState::valueText},
};
struct AparatLineKey {
  const char* section;
  LineStyleData MainAparatTableState::*value;
};
const AparatLineKey kAparatLines[] = {
    {"AparatTableFrameLine", &MainAparatTableState::frameLine},
    {"AparatTableSeparatorLine", &MainAparatTableState::separatorLine},
};
struct AparatModKey {
  const char* key;
  int32_t AparatTableModSettings::*value;
  int32_t min, max;
};

TextStyleData AparatTextStyle(int colour, int bold, int position, double width, double height) {
  TextStyleData t{};
  t.TextColor = colour;
  t.TextBold = bold;
  t.TextPosition = position;
  t.TextMeret = 1;
  t.Atfordul = 1;
  t.TextWidht = width;
  t.TextHeigth = height;
  return t;
}

// "%i" of 0..25 exactly; -1 for anything else.
int AparatGroupIndexText(const char* text) {
  if (!text || !text[0]) return -1;
  char* end = nullptr;
  const long value = strtol(text, &end, 10);
  if (*end != 0 || end == text || value < 0 || value >= kAparatTableGroups) return -1;
  char again[16];
  snprintf(again, sizeof again, "%li", value);
  return strcmp(again, text) == 0 ? static_cast<int>(value) : -1;
}

// The group index of the head in the buffer when it is a table's, -1 otherwise.
int AparatTableGroupOfHead() {
  char name[recordgroups::kGroupNameBytes + 1] = {0}, text2[recordgroups::kGroupTextBytes + 1] = {0};
  recordgroups::GetGroupTexts(name, text2, nullptr);
  if (strcmp(name, kAparatTableGroupName) != 0) return -1;
  return AparatGroupIndexText(text2);
}

void AparatModKeys(AparatModKey (&keys)[5], int32_t lowX, int32_t highX, int32_t lowY, int32_t highY) {
  keys[0] = {"Point.X", &AparatTableModSettings::pointX, lowX, highX};
  keys[1] = {"Point.Y", &AparatTableModSettings::pointY, lowY, highY};
  keys[2] = {"PlaceMod", &AparatTableModSettings::placeMode, 0, 6};
  keys[3] = {"IsListNoText", &AparatTableModSettings::listNoText, 0, 1};
  keys[4] = {"IsListColor", &AparatTableModSettings::listColour, 0, 1};
}

// The dialog's position may lie from the virtual screen's corner to 50 pixels short of the largest
// window.
void AparatPointRange(int32_t* lowX, int32_t* highX, int32_t* lowY, int32_t* highY) {
  *lowX = GetSystemMetrics(SM_XVIRTUALSCREEN);
  *lowY = GetSystemMetrics(SM_YVIRTUALSCREEN);
  *highX = GetSystemMetrics(SM_CXMAXTRACK) - 50;
  *highY = GetSystemMetrics(SM_CYMAXTRACK) - 50;
  if (*highX < *lowX) *highX = *lowX;
  if (*highY < *lowY) *highY = *lowY;
}

}  // namespace

AparatTablesState& AparatTables() {
  static AparatTablesState state;
  return state;
}

MainAparatTableState DefaultAparatTableState() {
  MainAparatTableState s;
  memset(&s, 0, sizeof s);
  memcpy(s.version, kAparatTableVersion, sizeof kAparatTableVersion);
  s.ownSettings = 1;
  s.autoColumns = 1;
  s.columnCount = 1;
  s.autoWidths = 1;
  s.headerHeight = 5.0;
  s.rowHeight = 3.5;
  s.placeWidth = 30.0;
  s.signWidth = 20.0;
  s.nameWidth = 50.0;
  s.typeWidth = 50.0;
  s.textWidth = 60.0;
  s.attributeWidth = 20.0;
  s.valueWidth = 30.0;
  for (const AparatIntKey& k : kAparatInts) s.*k.value = 1;
  s.columnCount = 1;
  s.valueSeparators = 0;
  s.headerText = AparatTextStyle(2, 1, 4, 2.25, 6.0);
  s.rowText = AparatTextStyle(0, 0, 3, 1.5, 5.0);
  s.valueText = AparatTextStyle(7, 0, 3, 1.0, 4.0);
  s.frameLine = {0, 0, 4};
  s.separatorLine = {0, 7, 1};
  snprintf(s.title, sizeof s.title, "...");
  return s;
}

bool TakeAparatTableItem(const void* data, int size, MainAparatTableState* state) {
  if (!data || size != static_cast<int>(sizeof(MainAparatTableState)) ||
      memcmp(data, kAparatTableVersion, sizeof kAparatTableVersion) != 0)
    return false;
  memcpy(state, data, sizeof *state);
  // The title is a text of its own bytes: never read past them.
  state->title[sizeof state->title - 1] = 0;
  return true;
}

void ReadAparatTableSettings() {
  AparatTablesState& t = AparatTables();
  if (!t.settingsRead) {
    t.settingsRead = true;
    AparatTableModSettings& m = t.mod;
    m = AparatTableModSettings();
    AparatTableModSettings defaults = m;
    ReadUserIniDouble(kAparatModSection, "ValueDelta", &m.valueDelta, &defaults.valueDelta, 0.05, 100);
    int32_t lowX, highX, lowY, highY;
    AparatPointRange(&lowX, &highX, &lowY, &highY);
    AparatModKey keys[5];
    AparatModKeys(keys, lowX, highX, lowY, highY);
    for (const AparatModKey& k : keys) ReadUserIniInt(kAparatModSection, k.key, &(m.*k.value), &(defaults.*k.value), k.min, k.max);
    ReadColorSettings(kAparatModSection, "NoTextColor", &m.noTextColour, &defaults.noTextColour);
    t.modAsRead = m;

    MainAparatTableState& s = t.common;
    s = DefaultAparatTableState();
    char title[kAparatTitleBytes] = {0};
    if (PlanString(kAparatTitleText, title, sizeof title) > 0 && title[0]) snprintf(s.title, sizeof s.title, "%s", title);
    MainAparatTableState d = s;
    for (const AparatIntKey& k : kAparatInts) ReadUserIniInt(kAparatSection, k.key, &(s.*k.value), &(d.*k.value), k.min, k.max);
    for (const AparatDoubleKey& k : kAparatDoubles) ReadUserIniDouble(kAparatSection, k.key, &(s.*k.value), &(d.*k.value), 1, 200);
    for (const AparatTextKey& k : kAparatTexts) ReadTextStyleSettings(k.section, &(s.*k.value), &(d.*k.value));
    for (const AparatLineKey& k : kAparatLines) ReadLineStyleSettings(k.section, &(s.*k.value), &(d.*k.value));
    ReadUserIniString(kAparatSection, "HeadLine", s.title, d.title, sizeof s.title);
    s.title[sizeof s.title - 1] = 0;
    t.commonAsRead = s;
    memcpy(t.names[0], s.title, sizeof t.names[0]);
  }
  if (t.shownGroup < 0 || t.shownGroup >= kAparatTableGroups) t.shownGroup = 0;
  t.working = t.common;
  t.workingOwner = -1;
}

void WriteAparatTableSettings() {
  AparatTablesState& t = AparatTables();
  MainAparatTableState& o = t.commonAsRead;
  const MainAparatTableState& s = t.common;
  for (const AparatIntKey& k : kAparatInts) WriteUserIniInt(kAparatSection, k.key, o.*k.value, s.*k.value);
  for (const AparatDoubleKey& k : kAparatDoubles) WriteUserIniDouble(kAparatSection, k.key, o.*k.value, s.*k.value);
  for (const AparatTextKey& k : kAparatTexts) WriteTextStyleSettings(k.section, &(o.*k.value), &(s.*k.value));
  for (const AparatLineKey& k : kAparatLines) WriteLineStyleSettings(k.section, &(o.*k.value), &(s.*k.value));
  WriteUserIniString(kAparatSection, "HeadLine", o.title, s.title);
  o = s;
}

void WriteAparatTableModSettings() {
  AparatTablesState& t = AparatTables();
  int32_t lowX, highX, lowY, highY;
  AparatPointRange(&lowX, &highX, &lowY, &highY);
  AparatModKey keys[5];
  AparatModKeys(keys, lowX, highX, lowY, highY);
  for (const AparatModKey& k : keys) WriteUserIniInt(kAparatModSection, k.key, t.modAsRead.*k.value, t.mod.*k.value);
  WriteColorSettings(kAparatModSection, "NoTextColor", t.modAsRead.noTextColour, t.mod.noTextColour);
  t.modAsRead = t.mod;
}

void ForgetAparatTableSettings() {
  AparatTables() = AparatTablesState();
}

void ResetTableGroups() {
  AparatTablesState& t = AparatTables();
  memset(t.groups, 0, sizeof t.groups);
}

int ScanPlacedTablesOnSheet(int page) {
  AparatTablesState& t = AparatTables();
  int taken = 0;
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != DC_REC_END; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_GROUP_HEAD || !record_data_read(DC_REC_GROUP_HEAD)) continue;
    const int group = AparatTableGroupOfHead();
    if (group < 0) continue;
    MainAparatTableState state;
    uint8_t* item = nullptr;
    const int size = recordgroups::LocateGroupItem(kAparatTableItemName, &item);
    if (size < 0 || !TakeAparatTableItem(item, size, &state)) continue;
    TableGroupRecord& g = t.groups[group];
    g.state = state;
    g.page = static_cast<int16_t>(page);
    g.head = get_record_adress(DC_ADDRESS_CURRENT);
    double box[4] = {0, 0, 0, 0}, place[3] = {0, 0, 0};
    recordgroups::GetGroupGeometry(box, place);
    g.position[0] = place[0];
    g.position[1] = place[1];
    // The head's box is the table's extent where it stands: its width and height.
    g.size[0] = box[2] - box[0];
    g.size[1] = box[3] - box[1];
    g.ownSettings = state.ownSettings;
    g.ownPresent = 1;
    g.layer = static_cast<uint8_t>(get_record_layer());
    memcpy(t.names[group], state.title, sizeof t.names[group]);
    ++taken;
  }
  return taken;
}

std::string DescribeAparatTablesOnSheet() {
  std::string out;
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != DC_REC_END; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_GROUP_HEAD || !record_data_read(DC_REC_GROUP_HEAD)) continue;
    char name[recordgroups::kGroupNameBytes + 1] = {0}, text2[recordgroups::kGroupTextBytes + 1] = {0};
    recordgroups::GetGroupTexts(name, text2, nullptr);
    if (strcmp(name, kAparatTableGroupName) != 0) continue;
    uint8_t* item = nullptr;
    const int size = recordgroups::LocateGroupItem(kAparatTableItemName, &item);
    char version[8] = "-";
    int count = -1;
    if (item && size >= 8) {
      memcpy(version, item, 6);
      version[6] = 0;
      int16_t n = 0;
      memcpy(&n, item + offsetof(MainAparatTableState, countAtPlacement), sizeof n);
      count = n;
    }
    double box[4] = {0, 0, 0, 0}, place[3] = {0, 0, 0};
    recordgroups::GetGroupGeometry(box, place);
    char line[160];
    snprintf(line, sizeof line, "table %s item %i %s count %i at %g,%g\n", text2, size, version, count, place[0], place[1]);
    out += line;
  }
  return out;
}

int ScanPlacedTables(HWND dialog) {
  const int pages = common::Pages().pageCount;
  const int shown = common::CurrentPlanPage();
  BeginWaitCursor();
  char word[32] = "lapon keres.....";
  char loaded[32] = {0};
  if (LoadStringA(AparatResources(), kAparatScanText, loaded, 17) > 0) snprintf(word, sizeof word, "%s", loaded);
  auto progress = [dialog, &word](int page) {
    if (!dialog) return;
    char text[48];
    snprintf(text, sizeof text, "%3i. %s", page + common::Pages().pageOffset, word);
    SetDlgItemTextA(dialog, kAparatScanProgress, text);
  };
  int taken = 0;
  if (pages == 1 && shown == 1) {
    progress(1);
    taken = ScanPlacedTablesOnSheet(1);
  } else if (pages > 0) {
    SaveCurrentPlanPage(shown);
    for (int page = 1; page <= pages; ++page) {
      progress(page);
      common::LoadPlanPageForRun(page);
      taken += ScanPlacedTablesOnSheet(page);
    }
    LoadPlanPage(shown);
    // A head address is one of the load it was found in: only the shown page's, found again in
    // its load now, are kept.
    for (TableGroupRecord& g : AparatTables().groups) g.head = nullptr;
    if (shown >= 1 && shown <= pages) ScanPlacedTablesOnSheet(shown);
  }
  if (dialog) SetDlgItemTextA(dialog, kAparatScanProgress, "");
  EndWaitCursor();
  return taken;
}

void SelectTableGroup(int group) {
  AparatTablesState& t = AparatTables();
  if (group < 0 || group >= kAparatTableGroups) return;
  if (t.workingOwner < 0)
    t.common = t.working;
  else
    t.groups[t.workingOwner].state = t.working;
  TableGroupRecord& g = t.groups[group];
  if (g.ownSettings) {
    if (!g.ownPresent) {
      g.state = t.working;
      g.ownPresent = 1;
    }
    t.working = g.state;
    t.workingOwner = group;
  } else {
    t.working = t.common;
    t.workingOwner = -1;
  }
  memcpy(t.working.title, t.names[group], sizeof t.working.title);
  t.working.title[sizeof t.working.title - 1] = 0;
}

void WrapTableGroup(double width, double height, int group) {
  AparatTablesState& t = AparatTables();
  if (group < 0 || group >= kAparatTableGroups) return;
  t.working.ownSettings = t.groups[group].ownSettings;
  t.working.countAtPlacement = t.groups[group].deviceCount;
  DrawingDataAdress(0);
  recordgroups::ResetGroupHead();
  char index[8];
  snprintf(index, sizeof index, "%i", group);
  recordgroups::SetGroupTexts(kAparatTableGroupName, index, nullptr);
  recordgroups::PutGroupItem(kAparatTableItemName, &t.working, sizeof t.working);
  const double box[4] = {0, 0, width, height}, place[3] = {0, 0, 0};
  recordgroups::SetGroupGeometry(box, place);
  recordgroups::BuildGroupFromPaste(0);
  DrawingDataAdress(1);
}

bool DeleteTableGroup(int walkMode, bool redraw, int group) {
  if (group < 0 || group >= kAparatTableGroups) return false;
  TableGroupRecord& g = AparatTables().groups[group];
  DrawingDataAdress(1);
  rewind_record();
  char* head = nullptr;
  for (int type = next_record(walkMode, 1); type != DC_REC_END; type = next_record(walkMode, 1)) {
    if (type != DC_REC_GROUP_HEAD || !record_data_read(DC_REC_GROUP_HEAD)) continue;
    if (AparatTableGroupOfHead() == group) {
      head = get_record_adress(DC_ADDRESS_CURRENT);
      break;
    }
  }
  if (!head) return false;
  // The head and every record behind it up to and with the tail.
  for (int type = DC_REC_GROUP_HEAD; type != DC_REC_END;) {
    char* at = get_record_adress(DC_ADDRESS_CURRENT);
    if (redraw) {
      SetIndentJel(at);
      DeleteNextRecord();
    } else {
      set_record_sign(0, at);
      set_command_arrow();
    }
    if (type == DC_REC_GROUP_TAIL) break;
    set_record_adress(at);
    type = next_record(DC_WALK_GENERAL, 1);
  }
  g.page = 0;
  g.head = nullptr;
  return true;
}

void PasteTableGroupAt(double x, double y, bool visible, int layer) {
  DrawingSettingsBlock* s = Drawing();
  const double scaleX = s ? s->scaleX : 1.0, scaleY = s ? s->scaleY : 1.0;
  if (s) s->scaleX = s->scaleY = 1.0;
  DrawingDataAdress(0);
  set_draw_maszk(1);
  if (!visible) SetScreenDrawFlag(0);
  const double angle = 0;
  SetTranszform(0, &x, &y, &angle);
  const int keptLayer = recordgroups::GetRememberedWriteLayer();
  recordgroups::SetWriteLayerRemembered(layer);
  SetWriteLayer(layer);
  ScreenON();
  PastePlaceDraw(1, 1, 1);
  ScreenOFF();
  if (visible) {
    VirtON();
    PastePlaceDraw(1, 1, 0);
  } else {
    SetScreenDrawFlag(1);
  }
  SetTranszform(0, nullptr, nullptr, nullptr);
  recordgroups::SetWriteLayerRemembered(keptLayer);
  SetWriteLayer(keptLayer);
  DrawingDataAdress(1);
  if (s) {
    s->scaleX = scaleX;
    s->scaleY = scaleY;
  }
}

}  // namespace linova
