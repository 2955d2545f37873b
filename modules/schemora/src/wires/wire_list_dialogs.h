// The wire list dialogs: "AramWireListBox" (command 10550, and button 32107 of the wire settings
// dialog), where the plan's wire types are named, given a short name and a mark kind, their line,
// symbol and text styles chosen in the host's style dialogs, copied, deleted, moved by dragging
// and exported to or imported from wire template files; "AramWireListSortBox" to reorder them and
// "DirectionSortABCBox" to sort them by name. One list descriptor, "SetWireList", serves every
// list of the wire types (also the wire settings dialog's). A list item k stands for the type
// numbered k + 1.
#pragma once

#include <windows.h>

#include <hubrix/tooltips.h>

#include "common/lists/list_control.h"

namespace schemora {

constexpr int kWireListCommand = 10550;
constexpr int kWireTypeList = 32100;

// The list descriptor of every wire type list, and its layout as the first dialog found it.
ListControlDesc& WireListDesc();
void RememberWireListDefaultLayout();
void RestoreWireListDefaultLayout(HWND list);

// Command 10550 (and the wire settings dialog's button): the dialog's result (1 OK, 0 cancel;
// 0 also when it could not open). OK writes a changed table and runs a requested page rewrite;
// Cancel after edits reads the table again from the field store.
int ShowWireListDialog(HWND owner);
void WireListCommand();

// The list of the types in number order, the row of the record position selected.
void FillWireTypeList(HWND list, ListControlDesc* desc, int position);
void DrawWireTypeListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc);
// The mark kind combo and the edit fields, enabled only with the editing flag.
void ResetWireListEditFields(HWND dialog);
// A click on the current row edits the column under the pointer: the name, the short name and the
// mark kind in place, the styles through their buttons.
void WireListClick(HWND dialog);
// The in-place edit of a column of the current row (0 name, 3 short name, 5 mark kind, the others
// post their style button). Left with Enter, Down or Up it is pending: the row the key selects
// goes on being edited in the same column (`WireListSelect`).
void EditWireListColumn(HWND dialog, int column);
// A row selected: it becomes the current type (an item past the types beeps).
void WireListSelect(HWND dialog, int item);
void CopyCurrentWireType(HWND dialog, int placeAfter);
void DeleteCurrentWireType(HWND dialog);
// The end of a row drag in the wire list: on a row the current type moves there, outside the
// list (row -1) it is deleted.
void DropWireTypeAt(HWND dialog, int row);
void ShowWireSortDialog(HWND owner);
// The sort direction of "DirectionSortABCBox" (32101 ascending, 32102 descending) for the run.
int& WireSortDirection();

// The texts of the three mark kinds (0 none, 1 symbol, 2 short name), loaded once.
void LoadWireMarkKindTexts();
const char* WireMarkKindText(int kind);
// The current type's fields and samples (edit flag: the wire list, else the settings dialog).
void ShowWireTypeFields(HWND dialog, int editFlag);
// The samples of the current type in items 32102 (line), 32103 (symbol), 32105 (text).
void PaintWireTypeSamples(HWND dialog);
// WM_DRAWITEM of those three sample items.
void DrawWireTypeSampleItem(const DRAWITEMSTRUCT* item);
// The owner drawing every wire type dialog shares: the rows' height (WM_MEASUREITEM) and the
// drawing of the list's rows and the samples (WM_DRAWITEM). True when the message was one of them.
bool WireTypeOwnerDraw(UINT message, LPARAM lParam);
// The other messages a dialog with a wire type list and tooltips shares: the default layout
// (system command 1006), the help topic, the tooltips and, at WM_DESTROY, the list's layout kept.
// The dialog procedure's answer (FALSE for a message not among them).
INT_PTR WireListDialogMessage(HWND dialog, HWND& list, ToolTipSet& tips, int helpTopic,
                              UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace schemora
