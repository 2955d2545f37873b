// The symbol part replacement (see part_replace.h).
#include "part_replace.h"

#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "devices/device_modify_dialog.h"
#include "devices/device_part_bookkeeping.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "new_device_grid.h"
#include "symbol_part_grid.h"

namespace schemora {

namespace {

// Lets the user hand the placement of one symbol part to another part of the same device, then
// records the exchange in the device data and the sheet cells. ReplaceDeviceSymbolPart reads the
// device, fills the shared dialog state, rates the parts and runs the dialog; the swap follows
// only once the dialog has closed. The steps share the choice through ReplacementChoice and the
// ratings through PartListMarks. The replaced part's index and the ratings must therefore be set
// before the coloured list is built, and the choice is still readable after the dialog is gone.
constexpr int kHelpContext = 182;
constexpr int kLastPlainSymbol = 2048;
constexpr int kChosenText = 1656, kReplacedText = 1108;

int Unit() { return common::Stores().fieldUnit; }

// Clamps the stored count to 0..DEVICE_SYMBOL_PARTS, so the loops and index checks built on it
// stay in that range whatever the device record holds.
int PartCount() { return std::min(std::max<int>(common::CurrentDevice().symbolPartCount, 0), DEVICE_SYMBOL_PARTS); }

// A plain symbol's group code of the level (its certified equivalent for level 1), read once per
// module load; a certified symbol is its own code. -1 when it cannot be read.
int GroupCode(int symbol, int level) {
  // Level 1 codes share one number range with the certified symbols: a plain symbol linked to 5
  // gets 5 + 2048 = 2053, which equals the code of certified symbol 2053 itself. Level 2 codes
  // carry no offset, and a certified symbol has none (0).
  if (symbol > kLastPlainSymbol) return level == 1 ? symbol : 0;
  if (symbol < 1) return 0;
  static int16_t codes[2][kLastPlainSymbol] = {};
  static bool read[2][kLastPlainSymbol] = {};
  const int l = level == 1 ? 0 : 1;
  if (!read[l][symbol - 1]) {
    int32_t linked = 0;
    int16_t value = 0;
    // A failed read leaves the flag unset, so the next call tries again instead of keeping a wrong
    // code. The callers compare codes only when they are above 0, so neither -1 nor 0 makes two
    // symbols match.
    if (ReadSymbolValuePair(common::kCircuitSymbolUnit, level, symbol, &linked, &value) != 0) return -1;
    read[l][symbol - 1] = true;
    codes[l][symbol - 1] = static_cast<int16_t>(linked > 0 ? linked + (level == 1 ? kLastPlainSymbol : 0) : 0);
  }
  return codes[l][symbol - 1];
}

int FrameNumberOf(int symbol) {
  int frame = -1;
  if (GetSymbolFrameNumber(common::kCircuitSymbolUnit, symbol, &frame) != 0) return -1;
  return frame;
}

// False covers a symbol without a usable frame number as well as a failed read; the record counts
// only when the result is true.
bool ReadFrameOf(int symbol, SymbolFrameRecord* record) {
  const int frame = FrameNumberOf(symbol);
  if (frame < 1) return false;
  return ReadSymbolFrameRecord(common::kCircuitSymbolUnit, frame, record) > 0;
}

// What belongs to a position on the sheet rather than to the part. Symbol number, free text and
// frame geometry are left out: they stay with the part or are worked out again for the new cell.
struct Placement {
  int16_t state, page, column, row, place, rotation;
  uint8_t panel, optionA, optionB, placedIndex;
  DeviceTextBlock label;
};
Placement PlacementOf(const DevicePartRecord& p) {
  return Placement{p.state, p.pageNumber, p.column, p.row, p.placeNumber, p.rotation,
                   p.panelNumber, p.optionA, p.optionB, p.placedIndex, p.textBlock};
}
void Take(DevicePartRecord& p, const Placement& from) {
  p.state = from.state;
  p.pageNumber = from.page;
  p.column = from.column;
  p.row = from.row;
  p.placeNumber = from.place;
  p.panelNumber = from.panel;
  p.rotation = from.rotation;
  p.optionA = from.optionA;
  p.optionB = from.optionB;
  p.placedIndex = from.placedIndex;
  p.textBlock = from.label;
}

// The draw mask is global drawing state, so it is put back to 1 after each symbol; left at 0, it
// would still apply to later drawing. Mask 0 takes the symbol off the screen, 1 shows it.
void Redraw(int mask, int column, int row) {
  set_draw_maszk(mask);
  RedrawCellSymbol(3, column, row);
  set_draw_maszk(1);
}

}  // namespace

// Returned by reference because the rating, the dialog procedure and the swap's caller all read or
// write this one value. It is not cleared when the dialog ends, which is how the caller learns the
// choice.
int& ReplacementChoice() {
  static int chosen = -1;
  return chosen;
}

// Works in two passes: equal symbols first, then, if frameId is non-zero and some part with a
// symbol did not match, the costlier frame comparisons. It reads the symbol from DeviceDialog, so
// that must be filled beforehand.
int ComputeReplacementCompatibility(int frameId) {
  DeviceDialogState& d = DeviceDialog();
  SymbolPartListMarks& marks = PartListMarks();
  const DevicePartRecord* parts = common::CurrentParts().parts;
  const int count = PartCount();
  // 255 is the starting mark of each part and also the final one for parts without a symbol, since
  // both passes skip them.
  memset(marks.compatibility, 255, sizeof marks.compatibility);
  ReplacementChoice() = -1;
  const int n = d.symbol;
  // Using the level 1 code lets a plain symbol match its certified equivalent in either direction,
  // even though their symbol numbers differ.
  const int reference = n > kLastPlainSymbol ? n : GroupCode(n, 1);
  bool allSame = true;
  for (int i = 0; i < count; ++i) {
    const int c = parts[i].symbolNumber;
    if (c < 1) continue;
    if (c == n) {
      marks.compatibility[i] = 1;
    } else {
      const int code = GroupCode(c, 1);
      if (reference > 0 && code > 0 && code == reference) marks.compatibility[i] = 1;
    }
    if (marks.compatibility[i] != 1) allSame = false;
  }
  if (frameId && !allSame) {
    const int frame = FrameNumberOf(n);
    SymbolFrameRecord own{};
    const bool haveOwn = ReadFrameOf(n, &own);
    const int second = n >= 1 && n <= kLastPlainSymbol ? GroupCode(n, 2) : 0;
    for (int i = 0; i < count; ++i) {
      const int c = parts[i].symbolNumber;
      if (c < 1 || marks.compatibility[i] == 1) continue;
      // The tests run from the closest match to the loosest, and the first that holds decides.
      // Mark 4 is therefore tried only when neither the frame number nor the level 2 code agrees,
      // and only if the own frame could be read.
      if (frame > 0 && FrameNumberOf(c) == frame) {
        marks.compatibility[i] = 2;
      } else if (second > 0 && c <= kLastPlainSymbol && GroupCode(c, 2) == second) {
        marks.compatibility[i] = 2;
      } else if (haveOwn) {
        SymbolFrameRecord other{};
        if (ReadFrameOf(c, &other) && CompareDeviceSymbolLayouts(own, other) > 131071) marks.compatibility[i] = 4;
      }
    }
  }
  // Placed parts are passed over for the default choice, but the user can still pick one, and then
  // the two parts trade places. The scan stops at the first hit: with parts 0 placed, 1 free with
  // another symbol and 2 free without a symbol, it chooses 2.
  for (int i = 0; i < count && ReplacementChoice() < 0; ++i)
    if (parts[i].state != 2 && (parts[i].symbolNumber == n || parts[i].symbolNumber < 1)) ReplacementChoice() = i;
  BuildReplacementPartList(ReplacementChoice());
  return ReplacementChoice();
}

void BuildReplacementPartList(int chosen) {
  const DevicePartRecord* parts = common::CurrentParts().parts;
  // Refills ids and captions first, then overwrites the colours set there with the match colours.
  // The ids must exist before selectedId is taken from them.
  const int count = FillSymbolPartEntries(false);
  DeviceGridEntryList& e = DeviceGridEntries();
  const SymbolPartListMarks& marks = PartListMarks();
  for (int i = 0; i < count; ++i) {
    const bool placed = parts[i].state == 2;
    // Placed parts get the darker shade of each pair, so the user sees which choice would move a
    // symbol already on the sheet. The red default stays for symbols that did not match.
    COLORREF colour = placed ? RGB(255, 84, 84) : RGB(255, 128, 128);
    if (parts[i].symbolNumber < 1) {
      e.values[i] = kGridColourNone;
      continue;
    }
    switch (marks.compatibility[i]) {
      case 1: colour = placed ? RGB(156, 255, 156) : RGB(186, 255, 186); break;
      case 2: colour = placed ? RGB(155, 255, 55) : RGB(185, 255, 85); break;
      case 4: colour = placed ? RGB(200, 255, 174) : RGB(230, 255, 204); break;
      default: break;
    }
    e.values[i] = static_cast<int32_t>(colour);
  }
  // Comes after the loop so that the replaced part's own colour wins over its match colour; its
  // symbol equals itself and it would otherwise look like a good choice.
  if (marks.replacedPart >= 0 && marks.replacedPart < count) e.values[marks.replacedPart] = static_cast<int32_t>(RGB(255, 192, 92));
  DeviceGridState& g = DevicePartGrid();
  // The grid selects by entry id, not by part index; part 3 with a symbol has id 5.
  g.selectedId = chosen >= 0 && chosen < count ? e.entries[chosen].id : -1;
}

void ShowReplacementPartText(HWND dialog) {
  const int chosen = ReplacementChoice();
  std::string text = "- !!!";
  bool ok = false;
  if (chosen >= 0 && chosen < PartCount()) {
    text = SymbolPartCaption(chosen);
    ok = true;
    // The replaced part can be clicked like the others, but OK is disabled for it, since a part
    // can't swap with itself.
    if (chosen == PartListMarks().replacedPart) {
      text += " - !!!";
      ok = false;
    }
  }
  SetDlgItemTextA(dialog, kChosenText, text.c_str());
  EnableWindow(GetDlgItem(dialog, IDOK), ok ? TRUE : FALSE);
}

int ConfirmSymbolReplacement(HWND owner, int chosen) {
  const DeviceDialogState& d = DeviceDialog();
  if (chosen < 0 || chosen >= DEVICE_SYMBOL_PARTS) return 0;
  const int symbol = common::CurrentParts().parts[chosen].symbolNumber;
  // No question is needed for a part without a symbol or with the very same symbol number; the
  // dialog procedure treats this 0 as consent.
  if (symbol < 1 || symbol == d.symbol) return 0;
  std::string text = "A kijel\xf6lt szimb\xf3lum NEM azonos a cser\xe9lend\xf5 szimb\xf3lummal!";
  const int compatibility = PartListMarks().compatibility[chosen];
  if (compatibility == 2 || compatibility == 4) {
    text += "\n\n";
    text += compatibility == 2 ? "De a szimb\xf3lumok keretei azonosak!"
                               : "De a keretek fel\xfclete, \xe9s a csatlakoz\xf3 pontjaik helye azonosak!";
    text += "\n\nEzzel az elt\xe9r\xe9ssel is elv\xe9gzed a cser\xe9t? [Igen]";
    text += "\nM\xe1sik szimb\xf3lum v\xe1laszt\xe1sa: [Nem]";
    text += "\nKil\xe9p\xe9s a funkci\xf3" "b\xf3l: [M\xe9gsem]\n";
    const int answer = StrovanBoxQuestion(owner, Resources(), 0, text.c_str(), 16, 3);
    // The two questions give Yes and No different meanings, so the answers are mapped to one set
    // of codes. Here No means pick another symbol and becomes 4, while Yes stays 6 and lets the
    // swap go on.
    return answer == IDNO ? 4 : answer;
  }
  text += "\n\nM\xe1sik szimb\xf3lum v\xe1laszt\xe1sa: [Igen]";
  text += "\n\xdaj k\xe9sz\xfcl\xe9k v\xe1laszt\xe1sa: [Nem]";
  text += "\nKil\xe9p\xe9s a funkci\xf3" "b\xf3l: [M\xe9gsem]\n";
  const int answer = StrovanBoxQuestion(owner, Resources(), 0, text.c_str(), 16, 3);
  // Here Yes means pick another symbol and No means another device. No answer to this question
  // leads to the swap.
  return answer == IDYES ? 4 : answer;
}

int SwapDeviceSymbolParts(int replaced, int chosen) {
  DeviceDialogState& d = DeviceDialog();
  const int count = PartCount();
  if (replaced < 0 || replaced >= count || chosen < 0 || chosen >= count || replaced == chosen) return 0;
  DevicePartTable& table = common::CurrentParts();
  DevicePartRecord& r = table.parts[replaced];
  DevicePartRecord& c = table.parts[chosen];
  const int device = d.device;
  const int current = common::CurrentPlanPage();
  // Both placements are copied before either record changes; the first Take overwrites the chosen
  // part's position, which is needed later for the replaced one.
  const Placement was = PlacementOf(r), other = PlacementOf(c);
  const bool chosenPlaced = other.state == 2;
  const bool chosenHere = chosenPlaced && other.page == current;
  // The two symbols leave the screen.
  Redraw(0, was.column, was.row);
  if (chosenHere) Redraw(0, other.column, other.row);
  // The chosen part takes the replaced one's place, with the frame geometry of the cell's turn.
  Take(c, was);
  c.state = 2;
  c.placedIndex = was.placedIndex;
  // LoadSymbolFrame fills the shared frame work record that the next call reads, so the two must
  // stay together. The same pair runs again below for the replaced part's own symbol.
  LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
  CopyFrameGeometryForTurn(common::FrameWorkRecord(), CellRotation(was.column, was.row), c);
  // On a device without a type the chosen part takes over the replaced symbol and a caption made
  // for it. With a type, the part keeps its own symbol number.
  if (common::CurrentDevice().typeReference < 1 && c.symbolNumber != d.symbol) {
    c.symbolNumber = d.symbol;
    TypelessPartCaption(d.symbolName, chosen, common::FrameWorkRecord().connectPointCount, c.freeText);
  }
  StoreSymbolPartGraphic(device, chosen);
  // The chosen part's own cells step aside first, so that no cell carries one part twice.
  if (chosenHere) SetSymbolCellsDevice(other.column, other.row, device, chosen + 1, device, kSwapPartNumber, 0);
  // Example on one page with replaced 0 and chosen 2: cells carrying 3 first become 249, then the
  // cells with 1 become 3, and finally 249 becomes 1.
  SetSymbolCellsDevice(was.column, was.row, device, replaced + 1, device, chosen + 1, 0);
  Take(r, other);
  // A chosen part that was not on the sheet has no place to give, so the replaced part becomes
  // unplaced: its position is cleared and there are no cells to rewrite.
  if (!chosenPlaced) {
    r.state = 0;
    r.pageNumber = r.column = r.row = 0;
    r.placedIndex = 0;
    WriteDevicePartSegment(device, replaced, kSymbolPart);
  } else {
    int turn = 0;
    if (chosenHere) {
      SetSymbolCellsDevice(other.column, other.row, device, kSwapPartNumber, device, replaced + 1, 0);
      turn = CellRotation(other.column, other.row);
    } else {
      // The current page already holds changed cells, so it is saved before the other page is
      // loaded over it. The rotation is read while that other page is loaded, and the current page
      // comes back before anything is redrawn.
      sheet::SaveLogicalPage(current);
      sheet::LoadLogicalPage(other.page);
      SetSymbolCellsDevice(other.column, other.row, device, chosen + 1, device, replaced + 1, 0);
      turn = CellRotation(other.column, other.row);
      sheet::SaveLogicalPage(other.page);
      sheet::LoadLogicalPage(current);
    }
    LoadSymbolFrame(common::kCircuitSymbolUnit, r.symbolNumber);
    CopyFrameGeometryForTurn(common::FrameWorkRecord(), turn, r);
    StoreSymbolPartGraphic(device, replaced);
  }
  // Written once, after both part records have their final state.
  WriteDeviceWorkRecord(Unit(), device, 1, 1, 0);
  Redraw(1, was.column, was.row);
  if (chosenHere) Redraw(1, other.column, other.row);
  return 1;
}

INT_PTR CALLBACK SymbolPartReplaceDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      POINT cursor{};
      GetCursorPos(&cursor);
      DialogBoxPontMelleIgazit(dialog, &cursor, 64, 64);
      CreateNewDeviceGrid(dialog);
      const int replaced = PartListMarks().replacedPart;
      SetDlgItemTextA(dialog, kReplacedText, SymbolPartCaption(replaced).c_str());
      const int chosen = ReplacementChoice();
      // With no default choice the grid opens at the first part, while the list keeps no selection
      // and OK stays disabled.
      InitDeviceSymbolGrid(chosen >= 0 ? chosen : 0);
      BuildReplacementPartList(chosen);
      FillDeviceSymbolGrid(dialog);
      UpdateDeviceSymbolGridScrollPos();
      ShowReplacementPartText(dialog);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK) {
        const int chosen = ReplacementChoice();
        if (chosen < 0) {
          EndDialog(dialog, 0);
          return TRUE;
        }
        const int answer = ConfirmSymbolReplacement(dialog, chosen);
        if (answer == 4) return TRUE;
        // Three ways out: 0 ends the function, IDCANCEL asks the caller for another device, and
        // IDOK swaps. Both 0 (no question) and 6 (Yes) arrive at IDOK; 4 has already returned
        // above and keeps the dialog open.
        EndDialog(dialog, answer == 2 ? 0 : answer == IDNO ? IDCANCEL : IDOK);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      if (id == 2082) {
        OpenDeviceHelp(dialog, kHelpContext);
        return TRUE;
      }
      int part = -1;
      if (id == kDeviceGridCombo && HIWORD(wParam) == CBN_SELCHANGE) {
        const int line = static_cast<int>(SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_GETCURSEL, 0, 0));
        part = line >= 0 ? static_cast<int>(SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_GETITEMDATA, line, 0)) : -1;
        // If the item data is no valid part index, the line number serves instead. With no line
        // selected both are -1, and the range check below drops the command.
        if (part < 0 || part >= PartCount()) part = line;
      } else if (id >= kDeviceGridFirstId && id < kDeviceGridFirstId + kDeviceGridShownCells) {
        const DeviceGridCell& cell = DevicePartGrid().cells[id - kDeviceGridFirstId];
        if (!cell.filled || cell.record < 0) {
          MessageBeep(0);
          return TRUE;
        }
        part = cell.record;
      } else {
        return FALSE;
      }
      if (part < 0 || part >= PartCount()) return TRUE;
      // The choice is stored before the refresh, because ShowReplacementPartText reads it from
      // there to set the text and the OK button.
      ReplacementChoice() = part;
      BuildReplacementPartList(part);
      FillDeviceSymbolGrid(dialog);
      ShowReplacementPartText(dialog);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const int id = static_cast<int>(wParam);
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (id == kDeviceGridCombo) {
        DrawDeviceSymbolListItem(item, kListReplacement);
        return TRUE;
      }
      return OnNewDeviceGridDrawItem(dialog, id, item, false) ? TRUE : FALSE;
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpContext);
      return TRUE;
    default:
      return FALSE;
  }
}

int ReplaceDeviceSymbolPart(int column, int row, int device, int part) {
  DeviceDialogState& d = DeviceDialog();
  const int replaced = part - 1;
  if (device < 1 || replaced < 0 || replaced >= DEVICE_SYMBOL_PARTS) return 0;
  d.device = device;
  if (ReadDeviceWorkRecord(Unit(), device, 1, 0) < 0) return 0;
  const DeviceWorkRecord& w = common::CurrentDevice();
  // Checked only now because PartCount reads the device record that was loaded just above.
  if (replaced >= PartCount()) return 0;
  d.partIndex = replaced;
  d.entry.selectedPart = replaced;
  d.gridEntries = PartCount();
  d.cellPlace = w.placeNumber;
  d.cellPanel = w.panelNumber;
  d.symbol = common::CurrentParts().parts[replaced].symbolNumber;
  d.typeNumber = w.typeReference;
  LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
  memset(d.symbolName, 0, sizeof d.symbolName);
  if (d.symbol > 0) {
    const int unit = UnitNumber_From_SymbolNumber(common::kCircuitSymbolUnit, d.symbol, 0);
    if (DataBaseNameRead(unit, 1, SymbolNumber_From_SymbolNumber(d.symbol), d.symbolName, sizeof d.symbolName - 1) < 0)
      d.symbolName[0] = 0;
  }
  if (!d.symbolName[0]) strcpy(d.symbolName, "?");
  SetHighLight();
  RedrawCellSymbol(3, column, row);
  SetDrawLight();
  if (InitDevicePartState()) return 0;
  // The frame comparison is asked for in the type change settings ("+" when the key is missing).
  static int32_t mode = -1;
  // The setting is kept in a static, so the user's ini is consulted on the first replacement and
  // not on each one.
  if (mode < 0) {
    mode = 0;
    ExchangeUserIniFlag("DeviceTypeChange", "FrameID", '+', &mode, 0, 2);
  }
  // Must precede the rating, which builds the list and colours the replaced part by this index. It
  // goes back to -1 after the dialog, so later lists don't mark a part.
  PartListMarks().replacedPart = replaced;
  ComputeReplacementCompatibility(mode & 2);
  const INT_PTR result = DialogBoxParamA(Resources(), "SzimbolReszCsereBox", MainWindow(), SymbolPartReplaceDlg, 0);
  DrawingDataAdress(1);
  FreeDevicePartState();
  Redraw(1, column, row);
  const int chosen = ReplacementChoice();
  PartListMarks().replacedPart = -1;
  if (result == 0) return 0;
  if (result == IDCANCEL) return 2;
  if (chosen >= 0 && chosen != replaced) SwapDeviceSymbolParts(replaced, chosen);
  return static_cast<int>(result);
}

}  // namespace schemora
