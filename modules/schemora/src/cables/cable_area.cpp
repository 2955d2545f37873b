// Cable marks in an area (see cable_area.h).
#include "cables/cable_area.h"

#include <stdint.h>
#include <string.h>

#include <utility>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/tooltips.h>

#include "blocks/block_commands.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "common/base/small_routines.h"
#include "common/lists/field_groups.h"
#include "common/project/designation_tools.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "grid/grid_point_input.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"

namespace schemora {
namespace {

constexpr int kCommand = 13033;
constexpr int kFirstCornerPrompt = 369, kSecondCornerPrompt = 400, kCommandMessage = 114;
constexpr int kSequenceCombo = 22021, kSequenceSwitch = 22022, kFieldSwitch = 22023, kChooseField = 1616;
constexpr int kHelpTopic = 185, kFieldTip = 4630;
constexpr int kSequenceItems = 64;

// Kept outside the dialog procedure because the tooltip calls of separate messages work on the
// same set.
ToolTipSet& Tips() {
  static ToolTipSet tips;
  return tips;
}

HINSTANCE HostResources() {
  ApplDllVezMu* host = Host();
  return host ? host->resource_instance : nullptr;
}

// Calls visit(column, row) for every plain cable mark of the rectangle.
template <typename Visit>
int ForEachMarkIn(int c1, int r1, int c2, int r2, Visit visit) {
  // Expects ordered corners, as a reversed pair visits nothing. Cells off the grid are skipped
  // before they are looked up, and the count lets the caller tell an area without marks.
  int found = 0;
  for (int row = r1; row <= r2; ++row)
    for (int column = c1; column <= c2; ++column)
      if (column >= 0 && column < 80 && row >= 0 && row < 50 && IsPlainCableMarkCell(column, row)) {
        ++found;
        visit(column, row);
      }
  return found;
}

void DrawMark(int column, int row) { DrawCellCableMark(3, row * 80, column, row, 1); }

// After a change: the page changed, an unfixed cable number and an unfixed core number cleared.
void ClearUnfixedNumbers(uint32_t& wire, uint32_t& kieg) {
  sheet::MarkLogicalPageChanged();
  if (!(wire & 1u)) wire &= ~(0x3FFu << 15);
  // The core number is split: six bits at 9 to 14 of the wire word and one more at bit 16 of the
  // other. Both parts are cleared together, or a stray high bit would remain.
  if (!(wire & 4u)) {
    wire &= ~(0x3Fu << 9);
    kieg &= ~(1u << 16);
  }
}

// Changes one mark by the two area switches: drawn under mask 0 with its old data, altered, then
// drawn again. The references point into the sheet's planes, so each assignment changes the page
// at once.
void ChangeMark(int column, int row) {
  const CableAreaState& a = CableArea();
  const CableEditState& w = CableWork();
  const LogicalGridPlanes& g = sheet::Planes();
  const int i = sheet::CellIndex(column, row);
  uint32_t& wire = g.wire[i];
  uint32_t& kieg = g.kieg[i];
  set_draw_maszk(0);
  DrawMark(column, row);
  if (a.SetSequenceInArea) {
    // Bit 1 says that there is a sequence number and bits 3 to 8 hold it. Number 5 sets 2 + 40 =
    // 42; number 0 leaves both parts cleared.
    wire &= ~(2u | (0x3Fu << 3));
    if (w.SequenceNumber > 0) wire |= 2u | (static_cast<uint32_t>(w.SequenceNumber & 0x3F) << 3);
    ClearUnfixedNumbers(wire, kieg);
  }
  if (a.SetFieldInArea) {
    wire &= ~(0x7Fu << 25);
    kieg &= ~(1u << 31);
    // The field number has eight bits, but only seven fit at the top of the wire word, so the
    // highest goes to bit 31 of the other. Field 200 sets that bit and stores 72 in the wire word.
    const uint32_t field = static_cast<uint32_t>(w.CableField) & 0xFFu;
    if (field & 0x80u) kieg |= 1u << 31;
    wire |= (field & 0x7Fu) << 25;
    ClearUnfixedNumbers(wire, kieg);
  }
  set_draw_maszk(1);
  DrawMark(column, row);
}

void OpenHelp(HWND dialog) { HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic); }

}  // namespace

CableAreaState& CableArea() {
  static CableAreaState state;
  return state;
}

void GridRectangleRubber(int flags) {
  // The block area's rubber band is this rectangle.
  BlockAreaRubber(flags);
}

// Queues the whole command at once: the first corner, then the second with the rectangle as rubber
// band, which leads to CableAreaStep.
void StartCableAreaCommand() {
  ProcessClear();
  StartGridPointInput(nullptr, kFirstCornerPrompt, Resources(), 0, 0);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  // The second corner is the step's own point: the rubber band runs from the first one.
  ProcessItem(CableAreaStep, GridRectangleRubber, kSecondCornerPrompt, Resources(), 0);
  PressedToolBar(kCommand);
  CommandProcessing();
}

void CableAreaStep() {
  DrawPoint second{};
  const int input = GetPoint(&second);
  ProcessClear();
  MessageLine(kCommandMessage, HostResources());
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  // The first corner is read back from the host's list of points, so at least two must be there.
  if (input != DC_INPUT_POINT || !s || s->inputPointCount < 2) {
    EnabledToolBarAll();
    return;
  }
  PressedToolBar(kCommand);
  DrawPoint first{};
  // The last entry is the second corner, so the first one is the entry before it: index 0 when two
  // points are stored.
  memcpy(&first, &s->inputPoints[s->inputPointCount - 2], sizeof first);
  int c1, r1, c2, r2;
  PointToPageGridCell(first.x, first.y, &c1, &r1);
  PointToPageGridCell(second.x, second.y, &c2, &r2);
  // Each axis is ordered by itself, so any two opposite corners will do: column 9, row 2 and
  // column 4, row 7 become 4, 2 to 9, 7.
  if (c1 > c2) std::swap(c1, c2);
  if (r1 > r2) std::swap(r1, r2);
  if (ModifyCableMarksInArea(c1, r1, c2, r2)) StartCableAreaCommand();
  else EnabledToolBarAll();
}

// Returns 0 only when the dialog does not end with OK, which ends the command. An area without
// marks or a dialog with both switches off returns 1, so the caller asks for another area.
int ModifyCableMarksInArea(int c1, int r1, int c2, int r2) {
  const LogicalGridPlanes& g = sheet::Planes();
  if (!g.wire || !g.kieg) return 1;
  SetHighLight();
  // One pass both highlights the marks and counts them.
  const int found = ForEachMarkIn(c1, r1, c2, r2, DrawMark);
  SetDrawLight();
  if (!found) {
    MessageBeep(0);
    return 1;
  }
  CableAreaState& a = CableArea();
  CableEditState& w = CableWork();
  // Starts with the field last confirmed here, or else with the current place's field, whose index
  // counts from 0 while field numbers count from 1.
  w.CableField = a.LastAreaField > 0 ? a.LastAreaField : sheet::Loaded().currentPlaceFieldIndex + 1;
  const INT_PTR result = DialogBoxParamA(Resources(), "KabelTerModBox", MainWindow(), CableAreaDlgProc, 0);
  // Draws the marks in normal light before the result is looked at, so the highlight goes away
  // after Cancel too.
  ForEachMarkIn(c1, r1, c2, r2, DrawMark);
  if (result != 1) return 0;
  a.LastAreaField = w.CableField;
  if (!a.SetSequenceInArea && !a.SetFieldInArea) return 1;
  ForEachMarkIn(c1, r1, c2, r2, ChangeMark);
  return 1;
}

void FillAreaSequenceCombo(HWND dialog) {
  HWND combo = GetDlgItem(dialog, kSequenceCombo);
  if (combo) {
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("---"));
    // With "---" as item 0 and 63 codes after it, an item's index is the sequence number itself:
    // number 1 shows the code of 0. The selection below and the CBN_SELCHANGE case rely on this,
    // so an added or moved item would shift the numbers.
    for (int n = 0; n <= 62; ++n) {
      char code[8] = {0};
      NumberToLetterCode(n, n < 62 ? 1 : 0, code, sizeof code);
      SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(code));
    }
    SendMessageA(combo, CB_SETCURSEL, CableWork().SequenceNumber, 0);
  }
  ShowCableFieldName(dialog);
  CheckDlgButton(dialog, kSequenceSwitch, CableArea().SetSequenceInArea ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kFieldSwitch, CableArea().SetFieldInArea ? BST_CHECKED : BST_UNCHECKED);
}

// The controls write straight into the shared area and edit states. OK and Cancel differ only in
// the result, by which ModifyCableMarksInArea decides whether to change the marks.
INT_PTR CALLBACK CableAreaDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CableAreaState& a = CableArea();
  CableEditState& w = CableWork();
  switch (message) {
    case WM_INITDIALOG: {
      POINT at{};
      GetCursorPos(&at);
      DialogBoxPontMelleIgazit(dialog, &at, 64, 64);
      FillAreaSequenceCombo(dialog);
      // The set outlives the dialog, so what an earlier one left in it is cleared before the
      // tooltip is registered.
      memset(&Tips(), 0, sizeof Tips());
      if (GetDlgItem(dialog, kChooseField)) SetToolTipWindow(&Tips(), dialog, kChooseField, kFieldTip, 0);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kChooseField: {
          const int field = SelectFieldDialog(dialog, 0, 0, w.CableField);
          // Without a chosen field nothing changes. Otherwise the field switch is turned on as
          // well, and refilling the dialog shows the name and the checked box.
          if (field > 0) {
            w.CableField = field;
            a.SetFieldInArea = 1;
            FillAreaSequenceCombo(dialog);
          }
          return TRUE;
        }
        case kSequenceCombo:
          if (HIWORD(wParam) == CBN_SELCHANGE) {
            const int item = static_cast<int>(SendDlgItemMessageA(dialog, kSequenceCombo, CB_GETCURSEL, 0, 0));
            // The combo box answers -1 when nothing is selected, which must not be stored as a
            // number.
            if (item >= 0 && item < kSequenceItems) {
              w.SequenceNumber = item;
              a.SetSequenceInArea = 1;
              CheckDlgButton(dialog, kSequenceSwitch, BST_CHECKED);
            } else {
              MessageBeep(0);
            }
          }
          return TRUE;
        // Flips the stored flag without reading the box, so the two must agree beforehand.
        // FillAreaSequenceCombo sets the box from the flag, and choosing a sequence number sets
        // both.
        case kSequenceSwitch: a.SetSequenceInArea = !a.SetSequenceInArea; return TRUE;
        case kFieldSwitch: a.SetFieldInArea = !a.SetFieldInArea; return TRUE;
        default: return FALSE;
      }
    case WM_HELP: OpenHelp(dialog); return TRUE;
    // FALSE lets the dialog's default handling of the message go on after the tooltip call.
    case WM_SETCURSOR: CallToolTipWindow(&Tips(), dialog, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&Tips(), dialog); return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&Tips(), dialog);
      return TRUE;
    case WM_DESTROY: DestroyToolTipWindow(&Tips(), dialog); return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
