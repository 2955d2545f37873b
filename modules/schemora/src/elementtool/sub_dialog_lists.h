// The lists and handlers the element tool's sub-dialogs share: the core list of a cable, the
// selection that decides whether the locate button may be used, the double-click confirmation and
// the locate button itself.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/lists/list_control.h"
#include "records/style_records.h"

namespace schemora {

// Kinds of a sub-dialog selection.
constexpr int kPickCableCore = 1, kPickFieldCableCore = 2, kPickSymbolPart = 4, kPickPoint = 8;
// The item data of a core list row: the current core; a core that reaches a page.
constexpr uint32_t kCoreRowCurrent = 0x80000, kCoreRowPlaced = 0x1000;
// The item data of a box point row: a point of the current part; a point without a part.
constexpr uint32_t kBoxRowCurrentPart = 0x80000, kBoxRowWithoutPart = 0x40000;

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
// The texts the text sub-dialogs show, as the attribute lines read them: the terminal text or the
// connection name (0), a page connection's first and second connection text (1, 2); each with
// its style and its offset from the cell's point.
enum ShownTextSlot { kShownNameText = 0, kShownFirstConnectText = 1, kShownSecondConnectText = 2 };
struct SubDialogText {
  bool found = false;
  std::string text;
  TextStyleData style{};
  double x = 0, y = 0;
};
SubDialogText& ShownText(int slot);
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
// The rows of the box terminal point list: every point of a device typed from a master database,
// else up to the last point that belongs to a part.
int BoxElementListRows();
// One row per box terminal point of the current device: name (with its sub-device prefix), its two
// texts, and for a point of a part the part, its page and the point's grid cell; while the device
// has optical points their fibre, port class and connector. The current point's row selected.
void FillBoxElementList(HWND list, ListControlDesc& desc);
// The locate command whose menu record heads the context menu of the element kind; 0 for none.
int SubDialogLocateCommand(int kind);
// The connected points of the selected terminal after the locate item (none unless it has two
// or more): their command, position text and whether it is the point being shown (grayed).
struct PartnerMenuItem {
  int id;
  std::string text;
  bool shown;
};
std::vector<PartnerMenuItem> ConnectionPartnerItems();
// The right click of the locating sub-dialogs: the locate item (id 1, grayed without a
// selection) and the connected points of the selected terminal; the command goes to the dialog.
void ShowConnectionPartnerMenu(HWND dialog);
// Entry `index` of the potential query's result becomes the jump target when the list has rows
// and the entry a page above 0: 1; else the target is field -1, page -1, point (0, 0): 0.
int SelectPotentialOccurrence(int index, const ListControlDesc& desc);
// Grows the dialog by one caption height and adds the locate button (id 1) at its lower right.
void CreateSubDialogOkButton(HWND dialog, int enable);

}  // namespace schemora
