// The lists and handlers the element tool's sub-dialogs share: the core list of a cable, the
// selection that decides whether the locate button may be used, the double-click confirmation and
// the locate button itself.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

// Kinds of a sub-dialog selection.
constexpr int kPickCableCore = 1, kPickFieldCableCore = 2, kPickSymbolPart = 4, kPickPoint = 8;
// The item data of a core list row: the current core; a core that reaches a page.
constexpr uint32_t kCoreRowCurrent = 0x80000, kCoreRowPlaced = 0x1000;

// The selected item of the open sub-dialog (-1 none) and its kind bits.
struct SubDialogSelection {
  int item = -1;
  int kinds = 0;
};
SubDialogSelection& SubDialogSelected();

// The offset of the text a text sub-dialog shows from its cell's point (the terminal text or the
// connection name the attribute lines read last).
struct SubDialogTextOffset {
  double x = 0, y = 0;
};
SubDialogTextOffset& TextOffsetShown();
// The two rows of the text's offset: host text 3213 with " X:" or " Y:" and the offset in the
// drawing's length unit.
void FillTextGeometryList(HWND list, ListControlDesc& desc);

// True when the project shows core names (any of the core-display bits 0x3004).
bool CoreNamesShown();
// One row per core of the module's cable record: number, name (when shown), state letter and
// reserve mark, page and grid cell; the current core's row selected and shown.
void FillCableCoreList(HWND list, ListControlDesc& desc);
// The selection handler of the sub-dialog lists (the button is the dialog's control 1).
void SelectSubDialogItem(HWND dialog, HWND list, const ListControlDesc& desc);
// The double click: a beep without a selection, else IDOK posted to the dialog.
void ConfirmSubDialogItem(HWND dialog);
// The string id of the locate button's caption for the element kind; 0 for a kind without one.
int SubDialogOkCaptionId(int kind);
// Grows the dialog by one caption height and adds the locate button (id 1) at its lower right.
void CreateSubDialogOkButton(HWND dialog, int enable);

}  // namespace schemora
