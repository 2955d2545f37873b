// The part structure boxes of a typeless device (see typeless_structure_boxes.h).
#include "typeless_structure_boxes.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include <commctrl.h>
#include <drawcore.h>

#include "common/base/dialog_placement.h"
#include "common/devices/device_model.h"
#include "common/lists/list_editors.h"
#include "devices/box_structure_dialog.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_list_rows.h"
#include "devices/part_picture.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"

namespace schemora {
namespace {

// Runs the two structure boxes of a typeless device as direct edits of shared working tables, with
// heap copies written back when a box ends with 0 or less. The list callbacks go through
// ChooseConnectionLine, which turns the cursor position into the selected connection kept in
// SymbolPartRows(), and then set the buttons from the part's symbol and placement. The in-place
// name edit and ShowPartConnectionNames read that shared selection together with the current row
// of the list descriptor. After a change to a part its row is redrawn and OK follows
// SymbolPartsChanged().
constexpr int kList = 1663;
constexpr int kCaption = 32102, kConnectionName = 32104;
constexpr int kConnectionsButton = 1516, kSymbolChoice = 10323, kSymbolRemove = 1513;
// The connection dialog of one part.
constexpr int kNext = 1115, kPrevious = 1116, kFirstConnectionEdit = 32000, kPartCaption = 1617, kSymbol = 1668;
constexpr int kPreviewControl = 1670;
constexpr int kNameColumn = 3;
// Eight characters and the terminating zero; kNameField - 1 is passed wherever a text length is
// meant.
constexpr size_t kNameField = 9;

// A stored count that is negative or larger than the table is clamped here and in Connections, so
// loops up to the result stay inside the arrays.
int PointCount() { return std::max(0, std::min<int>(common::CurrentDevice().terminalPointCount, DEVICE_TERMINAL_POINTS)); }
int Connections(const DevicePartRecord& p) { return std::max(0, std::min<int>(p.terminalCount, DEVICE_PART_TERMINALS)); }
bool Placed(const DevicePartRecord& p) { return p.state == 2; }

// Reads at most size bytes, so a field filled to its last byte without a terminator does not run
// on into its neighbour.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The list's current row when it is one of its parts, else -1.
int CurrentPart() {
  const ListControlDesc& desc = NoTypeSymbolListDesc();
  // The row indexes OldTypePartTable(), so the list's count is capped at the table size before the
  // row is compared with it.
  const int count = std::min(desc.item_count, DEVICE_SYMBOL_PARTS);
  return desc.current_item >= 0 && desc.current_item < count ? desc.current_item : -1;
}

// The line under the cursor in the current row becomes the selected connection (the last one below
// the last line) and its texts are shown; a part without connections empties and disables them.
// The part, or -1 for no valid row.
int ChooseConnectionLine(HWND dialog) {
  const int row = CurrentPart();
  HWND list = GetDlgItem(dialog, kList);
  const int connections = row >= 0 ? Connections(OldTypePartTable()[row]) : 0;
  const bool any = connections > 0;
  EnableWindow(GetDlgItem(dialog, kCaption), any);
  EnableWindow(GetDlgItem(dialog, kConnectionName), any);
  if (!any) {
    // Back to the first line, so that no line of the previously chosen row stays selected.
    SymbolPartRows().selectedConnection = 0;
    SetDlgItemTextA(dialog, kCaption, "");
    SetDlgItemTextA(dialog, kConnectionName, "");
    return row;
  }
  const DevicePartRecord& part = OldTypePartTable()[row];
  const int line = std::min(PartRowLineAtCursor(list, row), connections - 1);
  SymbolPartRows().selectedConnection = line;
  SetDlgItemTextA(dialog, kCaption, Bounded(part.freeText, sizeof part.freeText - 1).c_str());
  // The edit stores what it shows, so it shows the stored name without the sub-device prefix.
  SetDlgItemTextA(dialog, kConnectionName, Bounded(part.terminals[line].name, kNameField - 1).c_str());
  return row;
}

void EnablePartButtons(HWND dialog, int row) {
  bool connections = false, symbolChoice = false, removal = false;
  if (row >= 0) {
    const DevicePartRecord& part = OldTypePartTable()[row];
    const bool symbol = part.symbolNumber > 0;
    // A part without a symbol can only be given one. An unplaced part with a symbol allows choice
    // and removal, and a placed one allows neither; the connections button needs a symbol that has
    // connections.
    connections = symbol && Connections(part) > 0;
    symbolChoice = !symbol || !Placed(part);
    removal = symbol && !Placed(part);
  }
  EnableWindow(GetDlgItem(dialog, kConnectionsButton), connections);
  EnableWindow(GetDlgItem(dialog, kSymbolChoice), symbolChoice);
  EnableWindow(GetDlgItem(dialog, kSymbolRemove), removal);
}

void RedrawPartRow(HWND dialog, int row) {
  if (HWND list = GetDlgItem(dialog, kList)) ListView_RedrawItems(list, row, row);
}

void EnableOkByParts(HWND dialog) { EnableWindow(GetDlgItem(dialog, IDOK), SymbolPartsChanged() != 0); }

}  // namespace

ListControlDesc& NoTypeSymbolListDesc() {
  static const int32_t kWidths[7] = {100, 110, 80, 60, 160, 14, 14};
  // One descriptor serves all openings of the box, so its current row would carry over;
  // ShowSzimbolFelepitBox sets it anew before each run.
  static ListControlDesc desc = SevenColumnListDesc("NoTypeSymbolList", 24640, kList, kWidths);
  return desc;
}

SymbolStructureBoxRun& SymbolStructureBoxRunner() {
  static SymbolStructureBoxRun run = nullptr;
  return run;
}

int ShowDobozFelepitBox(HWND owner) {
  std::unique_ptr<DeviceTerminalPoint[]> backup(new (std::nothrow) DeviceTerminalPoint[DEVICE_TERMINAL_POINTS]);
  // A failed allocation leaves before the working points can be edited, with the same 0 as a
  // cancelled box.
  if (!backup) return 0;
  DeviceTerminalPoint* work = UntypedTerminalTable();
  memcpy(backup.get(), work, DEVICE_TERMINAL_POINTS * sizeof *work);
  ListControlDesc& desc = NoTypeBoxListDesc();
  desc.current_item = 0;
  const DeviceDialogState& d = DeviceDialog();
  // ownerBox counts from 1 and partIndex from 0: for partIndex 2 the first point with ownerBox 3
  // is selected. Without a match the first point stays selected.
  if (d.partKind == kBoxPart && d.partIndex >= 0)
    for (int i = 0; i < PointCount(); ++i)
      if (work[i].ownerBox == d.partIndex + 1) {
        desc.current_item = i;
        break;
      }
  SetDialogAnchor(owner ? GetDlgItem(owner, 1663) : nullptr);
  const INT_PTR result = DialogBoxParamA(Resources(), "DobozFelepitBox", owner, DobozFelepitBoxProc, 0);
  // DialogBoxParamA gives -1 when the dialog cannot be created, so negative results are restored
  // like Cancel and returned as 0.
  if (result <= 0) memcpy(work, backup.get(), DEVICE_TERMINAL_POINTS * sizeof *work);
  return result > 0 ? static_cast<int>(result) : 0;
}

int ShowSzimbolFelepitBox(HWND owner) {
  const SymbolStructureBoxRun run = SymbolStructureBoxRunner();
  if (!run) return 0;
  // The box edits the working parts; the device's own parts are only lent to its check on OK. Both
  // are put back on Cancel.
  std::unique_ptr<DevicePartRecord[]> work(new (std::nothrow) DevicePartRecord[DEVICE_SYMBOL_PARTS]);
  std::unique_ptr<DevicePartRecord[]> device(new (std::nothrow) DevicePartRecord[DEVICE_SYMBOL_PARTS]);
  if (!work || !device) return 0;
  DevicePartTable& parts = common::CurrentParts();
  // Both tables are copied with the size of the device's part array, so the working table must be
  // laid out the same way with DEVICE_SYMBOL_PARTS records.
  memcpy(work.get(), OldTypePartTable(), sizeof parts.parts);
  memcpy(device.get(), parts.parts, sizeof parts.parts);
  const DeviceDialogState& d = DeviceDialog();
  // While a box part is worked on, partIndex does not stand for a row of this list, so the first
  // row is taken; a negative index also becomes 0.
  NoTypeSymbolListDesc().current_item = d.partKind == kBoxPart ? 0 : std::max(0, d.partIndex);
  SymbolPartRows().selectedConnection = 0;
  SetDialogAnchor(owner ? GetDlgItem(owner, 1662) : nullptr);
  const INT_PTR result = run(owner);
  if (result <= 0) {
    memcpy(OldTypePartTable(), work.get(), sizeof parts.parts);
    memcpy(parts.parts, device.get(), sizeof parts.parts);
  }
  return result > 0 ? static_cast<int>(result) : 0;
}

void NoTypeSymbolListSelect(HWND dialog) {
  const int row = ChooseConnectionLine(dialog);
  EnablePartButtons(dialog, row);
}

void NoTypeSymbolListDoubleClick(HWND dialog) {
  const int row = ChooseConnectionLine(dialog);
  EnablePartButtons(dialog, row);
  if (row < 0) return;
  DevicePartRecord& part = OldTypePartTable()[row];
  HWND list = GetDlgItem(dialog, kList);
  // The row, selected line and buttons are already updated by now, so a double click outside the
  // name column still acts as a selection.
  if (!list || Connections(part) < 1 || ListHitAtCursor(list).iSubItem != kNameColumn) return;
  const int line = SymbolPartRows().selectedConnection;
  // The zeroed ninth byte terminates the copy even when the stored name uses all eight characters.
  char name[kNameField] = {};
  memcpy(name, part.terminals[line].name, kNameField - 1);
  ListControlLineEdit(dialog, list, &NoTypeSymbolListDesc(), kNameColumn, name, kNameField - 1, kConnectionName, line,
                      1, nullptr);
  if (strncmp(name, part.terminals[line].name, kNameField - 1) != 0) {
    // The whole field is cleared first, so that replacing ABCDEF by XY leaves none of the old
    // characters behind.
    memset(part.terminals[line].name, 0, kNameField);
    memcpy(part.terminals[line].name, name, strnlen(name, kNameField - 1));
  }
  RedrawPartRow(dialog, row);
  EnableOkByParts(dialog);
}

void ShowPartConnectionNames(HWND dialog) {
  const ListControlDesc& desc = NoTypeSymbolListDesc();
  const int index = desc.current_item, count = desc.item_count;
  // Based on the position in the list: in the first of 3 rows Next is enabled and Previous
  // disabled. An empty list with current row -1 disables both, since -1 is not below -1.
  EnableWindow(GetDlgItem(dialog, kNext), index < count - 1);
  EnableWindow(GetDlgItem(dialog, kPrevious), index > 0);
  const int row = CurrentPart();
  const DevicePartRecord* part = row >= 0 ? &OldTypePartTable()[row] : nullptr;
  const int connections = part ? Connections(*part) : 0;
  // Goes through all the edits and not just the used ones, because stepping to a part with fewer
  // connections must clear what the last part left there.
  for (int k = 0; k < DEVICE_PART_TERMINALS; ++k) {
    const bool used = k < connections;
    SetDlgItemTextA(dialog, kFirstConnectionEdit + k, used ? Bounded(part->terminals[k].name, kNameField - 1).c_str() : "");
    EnableWindow(GetDlgItem(dialog, kFirstConnectionEdit + k), used);
  }
  SetDlgItemTextA(dialog, kPartCaption, part ? Bounded(part->freeText, sizeof part->freeText - 1).c_str() : "");
  std::string symbol = "Nincs megadva!";
  if (part && part->symbolNumber > 0) {
    // Numbers above 2048 are shown without that offset, 2050 as 2, while the name is looked up by
    // the full number.
    const int number = part->symbolNumber > 2048 ? part->symbolNumber - 2048 : part->symbolNumber;
    char text[64] = "";
    snprintf(text, sizeof text, "%s (%i)", SymbolPartSymbolName(part->symbolNumber).c_str(), number);
    symbol = text;
  }
  SetDlgItemTextA(dialog, kSymbol, symbol.c_str());
  EnableWindow(GetDlgItem(dialog, kPartCaption), part && part->symbolNumber > 0);
  if (connections < 1) return;
  const int line = std::max(0, std::min(SymbolPartRows().selectedConnection, connections - 1));
  HWND edit = GetDlgItem(dialog, kFirstConnectionEdit + line);
  SetFocus(edit);
  // Selects the whole text, so that typing replaces the name.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, EM_SCROLLCARET, 0, 0);
}

void RemoveUnplacedPartSymbol(HWND dialog) {
  const int row = CurrentPart();
  if (row < 0) return;
  DevicePartRecord& part = OldTypePartTable()[row];
  if (Placed(part)) {
    MessageBeep(0);
    return;
  }
  part.symbolNumber = 0;
  // The connection names stay in the record; the zero count is what makes Connections() treat them
  // as absent.
  part.terminalCount = 0;
  RedrawPartRow(dialog, row);
  EnableWindow(GetDlgItem(dialog, kSymbolRemove), FALSE);
  EnableWindow(GetDlgItem(dialog, kConnectionsButton), FALSE);
  EnableOkByParts(dialog);
}

void PaintSymbolPartPreviewControl(HWND dialog) {
  // Counts a paint in progress, so a call that arrives while the drawing below is running returns
  // without painting.
  static int busy = 0;
  if (busy > 0) return;
  ++busy;
  const int row = CurrentPart();
  HWND control = GetDlgItem(dialog, kPreviewControl);
  if (row >= 0 && control) {
    if (HDC dc = GetDC(control)) {
      RECT client{};
      GetClientRect(control, &client);
      // Store 0 is selected just for this drawing and store 1 right after it; an early return
      // between the two calls would leave the wrong store selected for later code.
      DrawingDataAdress(0);
      DrawSymbolPartPreview(dc, HostSheetBackground(), client, OldTypePartTable()[row], row);
      DrawingDataAdress(1);
      ReleaseDC(control, dc);
    }
  }
  --busy;
}

}  // namespace schemora
