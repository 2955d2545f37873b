// The two dialogs that edit the plan's title-block data: the stamp dialog "PecsetDialogBox" (the
// plan's header texts and its change list) and the individual names dialog
// "EgyediPecsetDialogBox" opened from it. Both work on a copy of the record; the stamp dialog
// stores and saves it only when the user confirmed a change.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"
#include "common/titleblock/stamp_data.h"

WIN32_BEGIN_DECLS

// Runs "PecsetDialogBox" on a copy of the record; when it ends with OK and something changed the
// copy becomes the record and is saved, and with redrawFlag the title-block texts are bound again
// and the window redrawn. The dialog's result.
INT_PTR ShowPecsetDialogBox(HWND owner, int redrawFlag);
INT_PTR CALLBACK PecsetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Ends with 1 (OK) or 0 (Cancel).
INT_PTR CALLBACK EgyediPecsetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

void AddPlanChangeEntry(HWND dialog);
// With ask the user confirms first (message 260 with the entry's mark).
void DeletePlanChangeEntry(HWND dialog, int ask);
void StoreChangeEntryEdits(HWND dialog);
void ShowSelectedChangeEntry(HWND dialog, int index);
void FillChangeList(HWND list, ListControlDesc* desc, int select);
void ChangeListSelectionChanged(HWND dialog, LPARAM itemData);
void EditChangeListCell(HWND dialog);
void DeleteChangeEntryKey(HWND dialog);
void UpdateStampNamesOkButton(HWND dialog, StampNamesBlock working, StampNamesBlock opened);

WIN32_END_DECLS

namespace common {

// The control ids of the stamp dialog.
enum StampDialogControl {
  kStampDrawingNumber = 12001,  // 12001..12006: the six header texts
  kStampPlanName = 12004,       // 12004..12006 are combo boxes with histories
  kStampMark = 12010,           // 12010..12015: the selected entry's mark, date, designer,
  kStampContent = 12015,        // department head, controller and content (a combo box)
  kStampChangeList = 12016,
  kStampAdd = 12017,
  kStampDelete = 12018,
  kStampToday = 32101,
  kStampNameSource = 32110,     // 32110..32112: where a new entry's names come from
  kStampOwnNames = 32120,       // the plan's own names in use
  kStampNamesDialog = 32121,
};

// The names dialog's controls.
enum StampNamesControl {
  kNamesDesigner = 2051,
  kNamesBoss = 2052,
  kNamesFirstDesigner = 2053,
  kNamesController = 2054,
  kNamesEditor = 2055,
  kNamesFurther = 32105,     // 32105..32108
  kNamesFacility = 32120,    // flags bit 1
  kNamesField = 32121,       // flags bit 2
};

// What the stamp dialogs keep while one is open.
struct StampDialogState {
  PlanStampData working;        // the copy the dialog edits
  bool changed = false;
  int selected = -1;            // the selected change entry, -1 none
  HWND list = nullptr;
  StampNamesBlock namesOpened;  // the names dialog: the block as opened and its working copy
  StampNamesBlock namesWorking;
  int lastEditKey = 0;          // continuation key of the last in-place edit
  int lastEditColumn = -1;
  bool filling = false;         // the list is being rebuilt: its selection changes are not the user's
};
StampDialogState& StampDialog();
// The change list's descriptor "SetPlanDataList".
ListControlDesc& ChangeListDesc();

// Where a new change entry takes its department head and controller: 0 the staff names of the
// application record, 1 the facility header, 2 the field header. Kept in the project settings.
int ChangeNameSource();
void SetChangeNameSource(int source);

// Appends a change entry to a record: the next mark, today's date, the signed-in user as
// designer, the department head and controller by the change-name source, "?" as content. The new
// entry's index, or -1 when the record holds 32 entries.
int AppendChangeEntry(PlanStampData& record);
// Removes entry index (0-based): the entries behind it move up and everything from the new count
// on is cleared. False for an index outside the entries.
bool RemoveChangeEntry(PlanStampData& record, int index);
// The names dialog's prefill of an empty block from the application record.
void PrefillStampNames(StampNamesBlock& block);
// The names dialog's OK: without a replacement bit the names are cleared (the four further texts
// stay), else bit 0 is set.
void ConfirmStampNames(StampNamesBlock& block);

}  // namespace common
