// The main apparatus tables' settings and the tables placed on the field's single-line pages. A
// table's settings (`MainAparatTableState`, 448 bytes, "V7.20") are the common ones of User.ini
// [AparatTable] with its five style sections, or a group's own; a placed table is one group
// "MainAparatTable" whose text 2 is the group index 0..25 and whose item "MainAparatTableState"
// carries the settings it was made with, so that every run finds it again on its page. The
// module's settings of the command are those of [AparatTableMod].
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include <string>

#include "records/style_records.h"

namespace linova {

constexpr int kAparatTableGroups = 26;
constexpr int kAparatTitleBytes = 72;
constexpr char kAparatTableVersion[] = "V7.20";
constexpr char kAparatTableGroupName[] = "MainAparatTable";
constexpr char kAparatTableItemName[] = "MainAparatTableState";

#pragma pack(push, 1)
struct MainAparatTableState {
  char version[6];            // "V7.20"
  int16_t countAtPlacement;   // the group's devices when the table was placed
  int32_t ownSettings;        // the group's own-settings flag then
  int32_t autoColumns;        // "AutColumnMod" 0..1: column blocks from the sheet height
  int32_t columnCount;        // "ColumnNumber" 0..10 (used as 1..10)
  int32_t autoWidths;         // "AutColumnWidht" 0..1: widths measured from the texts
  double headerHeight;        // "HeaderHeight" 1..200
  double rowHeight;           // "DataHeight"
  double placeWidth;          // "PlaceWidht"
  double signWidth;           // "SignWidht"
  double nameWidth;           // "NameWidht"
  double typeWidth;           // "TypeWidht"
  double textWidth;           // "TextWidht"
  double attributeWidth;      // "AttrWidht"
  double valueWidth;          // "DataWidht"
  int32_t placeShown;         // "PlaceNameIs"
  int32_t placeSeparator;     // "PlaceSeparator"
  int32_t fieldNameMode;      // "FieldNameIs" 0 always, 1 other fields only, 2 never
  int32_t fieldOwnLine;       // "FieldNameMod"
  int32_t signShown;          // "SignIs" (kept; the column is always drawn)
  int32_t signSeparator;      // "SignSeparator"
  int32_t nameShown;          // "NameIs"
  int32_t nameSeparator;      // "NameSeparator"
  int32_t typeShown;          // "TypeIs" (kept; the column is always drawn)
  int32_t typeSeparator;      // "TypeSeparator"
  int32_t textShown;          // "TextIs"
  int32_t textSeparator;      // "TextSeparator"
  int32_t attributesShown;    // "AttrIs"
  int32_t attributeEquals;    // "AttrSeparator": "=" after each attribute text
  int32_t valuesShown;        // "DataIs"
  int32_t valueSeparators;    // "DataSeparator"
  int32_t valuesOneColumn;    // "DataOneColumn": the three values stacked, rows three times as high
  TextStyleData headerText;   // [AparatTableHeaderText]
  TextStyleData rowText;      // [AparatTableDataText]
  TextStyleData valueText;    // [AparatTableNevleges]
  LineStyleData frameLine;    // [AparatTableFrameLine]
  LineStyleData separatorLine;  // [AparatTableSeparatorLine]
  char title[kAparatTitleBytes];  // "HeadLine"; a group's name for a group
  uint8_t reserved_416[32];
};
#pragma pack(pop)
static_assert(sizeof(MainAparatTableState) == 448, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, countAtPlacement) == 6, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, ownSettings) == 8, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, headerHeight) == 24, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, valueWidth) == 88, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, placeShown) == 96, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, fieldNameMode) == 104, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, valuesOneColumn) == 160, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, headerText) == 164, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, rowText) == 216, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, valueText) == 268, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, frameLine) == 320, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, separatorLine) == 332, "main apparatus table state layout");
static_assert(offsetof(MainAparatTableState, title) == 344, "main apparatus table state layout");

// One table group (A = 0 .. Z = 25) during a run of the command.
#pragma pack(push, 1)
struct TableGroupRecord {
  int32_t ownSettings;       // 1: the group's own state below, 0: the common settings
  int32_t ownPresent;        // 1 once the own state was filled
  int16_t deviceCount;
  int16_t page;              // the page of the group's placed table, 0 none
  char* head;                // the placed table's head on that page, null not yet found
  uint8_t layer;
  double position[2];        // its insertion point
  double size[2];            // the width and height of its extent box
  MainAparatTableState state;
};
#pragma pack(pop)
static_assert(sizeof(TableGroupRecord) * kAparatTableGroups == 12922 || sizeof(char*) != 4, "table group records");

// [AparatTableMod].
struct AparatTableModSettings {
  int32_t pointX = 76;
  int32_t pointY = 82;
  int32_t placeMode = 0;     // 0..6
  int32_t listNoText = 0;
  int32_t listColour = 1;
  COLORREF noTextColour = RGB(255, 220, 166);
  double valueDelta = 0.5;   // 0.05..100, read and never written
};

struct AparatTablesState {
  bool settingsRead = false;
  MainAparatTableState common{};        // [AparatTable]
  MainAparatTableState commonAsRead{};  // for the write of the changed keys
  MainAparatTableState working{};       // the settings being edited and drawn
  int workingOwner = -1;                // the group whose own settings are in the working block, -1 common
  AparatTableModSettings mod;
  AparatTableModSettings modAsRead;
  TableGroupRecord groups[kAparatTableGroups]{};
  char names[kAparatTableGroups][kAparatTitleBytes]{};
  int shownGroup = 0;
};
AparatTablesState& AparatTables();

// The built-in settings (the title "..." until the plan text 198 replaces it).
MainAparatTableState DefaultAparatTableState();
// A stored item taken as a table's settings: exactly 448 bytes beginning with "V7.20".
bool TakeAparatTableItem(const void* data, int size, MainAparatTableState* state);

// The first run after the module was loaded reads [AparatTableMod] and [AparatTable] with its
// style sections into the common settings (group A's name their title); every run then starts
// with the shown group current and the working block from the common settings.
void ReadAparatTableSettings();
// The changed keys of [AparatTable], its style sections and the title "HeadLine".
void WriteAparatTableSettings();
// The changed keys of [AparatTableMod] but "ValueDelta".
void WriteAparatTableModSettings();
// The module was unloaded: the settings are read again by the next run.
void ForgetAparatTableSettings();

// The groups' records cleared (no table found yet, common settings).
void ResetTableGroups();
// The placed tables of the current sheet (as page `page`) into the groups' records: every group
// head "MainAparatTable" whose text 2 is 0..25 and whose item "MainAparatTableState" is whole
// (448 bytes, "V7.20"); anything else is ignored. The count taken.
int ScanPlacedTablesOnSheet(int page);
// The placed tables of every page of the field; the page shown before is shown again (a single
// page that is the current one is scanned where it stands). Control 1670 of the dialog shows the
// page being scanned.
int ScanPlacedTables(HWND dialog);
// The working block stored back where it came from, then the group's own settings (made from the
// working block the first time) or the common ones taken into it, with the group's name as title.
void SelectTableGroup(int group);
// The paste store's drawing made one group "MainAparatTable" of the group with the working block
// as its item (its own-settings flag and device count stored first), box (0, 0) - (width, height).
void WrapTableGroup(double width, double height, int group);
// The group's placed table taken off the current sheet (its head up to its tail): with redraw each
// record is deleted on the screen too, else only marked. The group's page and head cleared. False
// when the sheet holds no table of the group.
bool DeleteTableGroup(int walkMode, bool redraw, int group);
// The tables of the current sheet, one line each: "table <text 2> item <bytes> <version> count
// <count at placement> at <x>,<y>" (every group head "MainAparatTable", whole item or not; the
// version and count only from an item of at least 8 bytes). For the tests and the stand-in host.
std::string DescribeAparatTablesOnSheet();
// The paste store's group placed at the point on the layer, drawn on the screen when visible, the
// scale factors 1.0 meanwhile.
void PasteTableGroupAt(double x, double y, bool visible, int layer);

}  // namespace linova
