// Field groups: a facility's fields (254 and the entry of its common plans) may be put into up to
// 64 groups, each with a sign and a name, and the user may restrict work to one group (the
// selected group of the project settings: 0 all, 1..64 a group, 65 the fields without a group).
// Here live the ordering rules of groups and of the fields inside a group, the walks over the
// fields of a selection, the rows of field and group lists with their owner drawing, the
// modeless field-groups dialog "FieldGroupDlg", the field marks of the documentation field
// choices, and the modal field selection dialog "MezoKijelolBox".
//
// Rows of field lists carry as item data the field index (0..253, 254 the common plans), 255 +
// slot for a group header and 319 for the header of the fields without a group. Rows of the
// field-groups dialog carry 0 (all groups), the display position 1..64 of a group, or 65.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include "common/lists/list_control.h"

namespace common::fieldgroups {

constexpr int kFields = 255;
constexpr int kCommonPlans = 254;       // index of the common-plans entry
constexpr int kGroupSlots = 64;
constexpr int kAllGroups = 0;
constexpr int kNoGroup = 65;            // the fields without a group
constexpr int kHeaderBase = 255;        // item data of a group header: 255 + slot
constexpr int kNoGroupHeader = 319;     // item data of the header of the fields without a group
constexpr int kPlannedField = 2;        // the field type that takes part in walks and marks
constexpr int kMaxFieldNumber = 8975;   // field numbers shown to the user run from 1 to this

#pragma pack(push, 1)
// One group slot of the project's field table (83 bytes from byte 6895 of the table).
struct FieldGroupSlot {
  int16_t order;   // display order 1..64; 0 or less: the slot is not in use
  char sign[17];
  char name[64];
};
#pragma pack(pop)
static_assert(sizeof(FieldGroupSlot) == 83);

// Byte places in the field table (ProjectFieldTable, 12337 bytes).
constexpr size_t kGroupSlotsOffset = 6895;
constexpr size_t kRememberedFieldsOffset = 12207;   // 64 x int16, group g at [g - 1]
constexpr size_t kRememberedUngroupedOffset = 12335;

// The six pictures of the group rows: 0/1 the all row, 2/3 a group row, 4/5 the no-groups and
// fields-without-group rows (normal, selected).
struct FieldGroupBitmaps {
  HBITMAP bitmaps[6] = {};
  SIZE sizes[6] = {};
};

// The library's working tables, rebuilt before each use.
struct FieldGroupState {
  int groupAt[kGroupSlots + 1];   // display position 1..64 -> slot, -1 none
  int groupCount = 0;
  int fieldOrder[kFields + 1];    // position 1..count -> field index
  int fieldOrderCount = 0;
  int32_t marks[kFields] = {};    // 1 = marked
  int markCursor = 0;             // index + 1 of the mark cursor row
  int marksState = 0;             // 0 marks follow the group, 1 changed by hand, 2 all marked
  FieldGroupState();
};
FieldGroupState& Groups();

// The records this works on, from the library's project store copies and the settings record.
FieldGroupSlot* GroupSlot(int slot);          // slot 0..63, else null
int16_t* RememberedField(int group);          // group 1..64 or 65, else null
int FieldType(int index);                     // 0 none, 1, 2; 0 outside 0..254
int FieldGroupOf(int index);                  // 1..64, 0 or less none
int SelectedGroup();                          // the settings' selected group (0 without settings)
void SetSelectedGroup(int group);
// True when an existing field (type not 0, the common plans included when asked) has no group.
bool HasUngroupedFields(bool withCommon);
// Field sign + field id, or the sign + "ME??" for an index outside 0..254.
void FieldDesignation(int index, char* out, int size);
// The text of a field type (module strings 3, 4, 5 for types 0, 1, 2; at most 16 characters).
void FieldTypeText(int type, char* out, int size);

// A walk's callback: the field index; non-zero stops the walk.
typedef int (*FieldCallback)(int fieldIndex);
// A group walk's callback: the group slot (64 for the fields without a group).
typedef int (*GroupCallback)(int slot);
// Called when the user picks a row of the field-groups dialog (dialog, item data).
typedef void (*FieldGroupChosenCallback)(HWND dialog, LPARAM itemData);
// Draws further cells of a field row (dc, the next cell's rectangle, field index, mark).
typedef void (*FieldCellCallback)(HDC dc, RECT* cell, int fieldIndex, int mark);

}  // namespace common::fieldgroups

WIN32_BEGIN_DECLS

// ---- Order and walks ----

// Recomputes the display order of the groups and their count; listed slots end up numbered 1 to
// count without repeats (a duplicate number goes behind the last, holes close up).
void RebuildFieldGroupOrder(void);
// The number of existing fields of the group, their indexes in order in the field order table;
// orders that are not exactly 1 to count are renumbered.
int BuildFieldGroupOrder(int group);
// Every existing field after `afterField` in the group whose order equals `order` gets order + 1.
void ShiftFieldOrderDuplicates(int afterField, int group, int order);
// Calls the callback for the type 2 fields of a group (0 all, 65 no group, 1..64 in their order,
// whose field order must have been built). 1 when a callback returned non-zero or the shared run
// flag was cleared, else 0.
int ForEachFieldInGroup(common::fieldgroups::FieldCallback callback, int group, int skipCommon);
// The walk over the selected group (every group in order and then the fields without a group
// when none is selected; all fields when the project has no groups). 1 when stopped.
int ForEachSelectedField(common::fieldgroups::FieldCallback callback, int skipCommon);
// Group callback and field walk for each group of the selection (all groups with allGroups).
int ForEachFieldGroup(common::fieldgroups::GroupCallback groupCallback,
                      common::fieldgroups::FieldCallback fieldCallback, int skipCommon, int allGroups);
// 0 when the group holds a type 2 field, else 1.
int IsFieldGroupEmpty(int group, int skipCommon);
// Marked type 2 fields of the selected group (or of all fields) among the first 255 - skip indexes.
int CountMarkedFieldsInGroup(int skipCount);
// The remembered current field (index + 1) of the selected group while it still belongs to it,
// else the group's first field, then remembered (0 when empty); without a selected group the
// default.
int GetCurrentFieldOfGroup(int defaultField);

// ---- List filling ----

void AddFieldGroupHeaderRow(HWND list, ListControlDesc* desc, int slot);
void AddFieldGroupFieldRows(HWND list, ListControlDesc* desc, int showCommon, int currentField, int group);
void FillFieldGroupList(HWND list, ListControlDesc* desc, int showCommon, int currentField);
void FillFieldGroupDialogList(HWND list, ListControlDesc* desc);

// ---- Drawing ----

void DrawFieldListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc, int showExtra, int marksFlag,
                       const int32_t* marks, common::fieldgroups::FieldCellCallback cellCallback);
void DrawFieldGroupItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc,
                        const common::fieldgroups::FieldGroupBitmaps* bitmaps);
// The mark picture of the documentation field lists (bitmap 1 unmarked, 3 marked) beside the cell.
void DrawFieldMarkBitmap(HDC dc, RECT* row, int mark);
void LoadFieldGroupBitmaps(common::fieldgroups::FieldGroupBitmaps* set);
void DeleteFieldGroupBitmaps(common::fieldgroups::FieldGroupBitmaps* set);

// ---- Field-groups dialog ----

void ShowFieldGroupDialog(HWND owner, common::fieldgroups::FieldGroupChosenCallback chosen);
void CloseFieldGroupDialog(void);
void PlaceFieldGroupDialog(HWND window, int controlId, HWND dialog);
void OnFieldGroupChosen(HWND dialog, LPARAM itemData);

// ---- Field marks ----

void SetCurrentMarkRow(HWND ignored, LPARAM row);
void ToggleCurrentFieldMark(void);
void ClearNonFieldMarks(void);
void CheckAllFieldsMarked(void);
void FieldMarkCommand(HWND ignored, int command);

// ---- Field selection dialog ----

// The chosen field (1..255) or -1 when cancelled; renumbered fields are stored on OK.
int SelectFieldDialog(HWND owner, int mode, int editAllowed, int initialField);
// Whether F1 in the field selection opens its help topic (248): on unless the module turns it off
// at its start (the single-line module's field selection has no help).
void SetFieldSelectionHelp(bool on);
bool FieldSelectionHelpShown();
int ShowSelectedFieldData(HWND dialog);
void OnFieldListRowSelected(HWND dialog, LPARAM itemData);
void OnFieldListDoubleClick(HWND dialog);

WIN32_END_DECLS

namespace common::fieldgroups {

// A descriptor of a field or group list (columns from 0 with the given default widths).
ListControlDesc MakeFieldListDescriptor(const char* section, int columns, int firstTitleId, int controlId,
                                        const int32_t* widths);

// The default column widths of a dialog's list, copied aside once per process before its first
// column set-up; system-menu item 1006 puts them back.
struct ListDefaultWidths {
  int32_t widths[kListMaxColumns] = {};
  bool kept = false;
  // At WM_INITDIALOG: keeps the defaults (once) and adds item 1006 to the system menu.
  void Keep(HWND dialog, const ListControlDesc& desc);
  // WM_SYSCOMMAND: true when it was item 1006 and the widths were put back.
  bool OnSysCommand(WPARAM command, HWND list, const ListControlDesc& desc) const;
};

// The dialog procedure of "MezoKijelolBox" (the library exports it as MezoKijelolDlg).
INT_PTR CALLBACK FieldSelectionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The field-groups dialog window while it is open, else null.
HWND FieldGroupDialogWindow();

// The working copy of the field selection dialog.
struct FieldSelection {
  int32_t numbers[kFields] = {};   // field numbers as the user edits them
  bool numbersChanged = false;
  int mode = 0;                    // 1: only the fields of the plan's mounting places
  bool editAllowed = false;
  int selected = 0;                // the selected field (1..255)
  bool onlyMarked = false;         // list the marked fields only (mode 1)
  int continuationKey = 0;         // how the field-number editor was left
  char editText[8] = {};           // the field-number cell while it is edited
};
FieldSelection& Selection();

// Checks the number typed in edit 15050 for the selected field. Either form takes a valid number
// into the working copy (0); the committing form refuses an invalid number with message 195, puts
// the previous number back and gives 1.
int ValidateFieldNumberEdit(HWND dialog, int commit);
// The texts of a field row below a field list: 2021 "%2i." of the row, 2022 and 2023 the field's
// name and description, 2032 its designation, 2024 its type; "?", the central library's "none"
// text, the sign with "ME??" and no type for an index that names no field.
void ShowFieldRowTexts(HWND dialog, int index);
// True when the mouse cursor lies in the cell of `column` in row `item` of the list.
bool CursorInListCell(HWND list, int item, int column);
// The field selection list: the project's fields limited to the selected group, in mode 1 only
// the marked ones, the selected field current.
void FillFieldListView(HWND list, ListControlDesc* desc);

}  // namespace common::fieldgroups
