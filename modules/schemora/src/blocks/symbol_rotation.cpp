// The symbol half turn, command 13042 (see symbol_rotation.h).
#include "symbol_rotation.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>

#include "blocks/block_state.h"
#include "common/devices/device_model.h"
#include "common/devices/part_placement.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "grid/cell_pick.h"
#include "libs/sheet/symbol_cells.h"

namespace schemora {
namespace {

constexpr int kPrompt = 428, kHelpContext = 184;
constexpr int kKeepTurn = 3;
constexpr uint32_t kElementHalo = 0x1F0001u;  // element, connection point, origin, rotation, bit 20

// The element's cells of the rectangle, mirrored through its centre with the new rotation.
void MirrorElementCells(int l, int b, int r, int t, int device, int part, int rotation) {
  struct Cell {
    uint32_t halo, leir;
  };
  std::vector<Cell> kept;
  for (int row = t; row <= b; ++row)
    for (int c = l; c <= r; ++c) kept.push_back({HaloOf(c, row), LeirOf(c, row)});
  const int width = r - l + 1;
  for (int row = t; row <= b; ++row)
    for (int c = l; c <= r; ++c) {
      const Cell& from = kept[static_cast<size_t>((t + b - row - t) * width + (l + r - c - l))];
      const bool mine = (from.halo & kHaloElement) && ((from.leir >> 9) & 0xFFF) == static_cast<uint32_t>(device) &&
                        static_cast<int>((from.leir >> 1) & 0xFF) == part;
      uint32_t halo = HaloOf(c, row) & ~kElementHalo, leir = 0;
      if (mine) {
        halo |= (from.halo & kElementHalo & ~(3u << 18)) | (static_cast<uint32_t>(rotation) << 18);
        leir = from.leir;
      }
      sheet::SetCellWord(sheet::Plane::Halo, c, row, halo);
      sheet::SetCellWord(sheet::Plane::Leir, c, row, leir);
    }
}

void RedrawElement(int column, int row, int mask) {
  set_draw_maszk(mask);
  RedrawCellSymbol(3, column, row);
  set_draw_maszk(1);
}

}  // namespace

SymbolRotationState& SymbolRotation() {
  static SymbolRotationState state;
  return state;
}

void StartSymbolRotation() { StartCellPick(kSymbolRotationCommand, kPrompt, SymbolRotationStep); }

void SymbolRotationStep() {
  int column, row;
  if (!ReadPickedCell(kSymbolRotationCommand, &column, &row)) return;
  int oc, orow, box, device, part;
  if (FindSymbolCellArea(column, row, &oc, &orow, &box, &device, &part, 0) != 0 || device < 1 ||
      CellPart(column, row) != part) {
    MessageBeep(0);
    StartSymbolRotation();
    return;
  }
  if (TurnElementHalf(oc, orow, device, part) == 0) {
    EnabledToolBarAll();
    return;
  }
  StartSymbolRotation();
}

int CountBorderWireRuns(int left, int bottom, int right, int top, int pen, int highlight) {
  if (highlight) SetHighLight();
  int count = 0;
  auto cell = [&](int c, int r) {
    if (!sheet::OnGrid(c, r) || (HaloOf(c, r) & kHaloConnectPoint)) return;
    if (RedrawCellWireRuns(0, pen, c, r)) ++count;
  };
  for (int c = left; c <= right; ++c) {
    cell(c, top);
    if (bottom != top) cell(c, bottom);
  }
  for (int r = top + 1; r < bottom; ++r) {
    cell(left, r);
    if (right != left) cell(right, r);
  }
  if (highlight) SetDrawLight();
  return count;
}

int TurnElementHalf(int column, int row, int device, int part) {
  const bool deviceRecord = part > 0 && ReadDeviceWorkRecord(common::kFieldStoreUnit, device, 1, 0) >= 0;
  const int oldRotation = CellRotation(column, row);
  const int rotation = (oldRotation + 2) % 4;
  int l, b, r, t;
  if (GetSymbolCellExtent(device, part, column, row, &l, &b, &r, &t) != 0) return 0;
  RedrawElement(column, row, 0);
  const int newColumn = l + r - column, newRow = t + b - row;
  MirrorElementCells(l, b, r, t, device, part, rotation);
  {
    // The part is recorded with its symbol's frame; the frame work record is kept for its user.
    SymbolFrameRecord& work = common::FrameWorkRecord();
    const SymbolFrameRecord saved = work;
    const int symbol = part > 0 ? (deviceRecord ? common::CurrentParts().parts[part - 1].symbolNumber : 0) : device;
    if (symbol > 0) LoadSymbolFrame(common::kCircuitSymbolUnit, symbol);
    SetDevicePartPlacement(newColumn, newRow, part > 0 ? part - 1 : 0, rotation);
    work = saved;
  }

  SymbolRotationState& s = SymbolRotation();
  s.affectedRuns = CountBorderWireRuns(l, b, r, t, 3, 1);
  SetHighLight();
  RedrawElement(newColumn, newRow, 2);
  SetDrawLight();
  const INT_PTR answer = DialogBoxParamA(Resources(), "SzimbolForg", MainWindow(), SymbolRotationBoxProc, 0);
  if (s.resultCode == kKeepTurn) {
    if (deviceRecord) {
      StoreSymbolPartGraphic(device, part);
      WriteDeviceWorkRecord(common::kFieldStoreUnit, device, 1, 1, 0);
    }
    CountBorderWireRuns(l, b, r, t, s.keepFlag, 0);
    RedrawElement(newColumn, newRow, 1);
  } else {
    // The turn is taken back: the element's cells and its part record as they were.
    RedrawElement(newColumn, newRow, 0);
    MirrorElementCells(l, b, r, t, device, part, oldRotation);
    if (deviceRecord) ReadDeviceWorkRecord(common::kFieldStoreUnit, device, 1, 0);
    RedrawElement(column, row, 1);
  }
  sheet::MarkLogicalPageChanged();
  return static_cast<int>(answer);
}

INT_PTR CALLBACK SymbolRotationBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  SymbolRotationState& s = SymbolRotation();
  switch (message) {
    case WM_INITDIALOG: {
      const bool affected = s.affectedRuns > 0;
      s.icon = affected ? "IconStop" : "IconQuest";
      ShowWindow(GetDlgItem(dialog, 1106), SW_HIDE);
      ShowWindow(GetDlgItem(dialog, 10323), SW_HIDE);
      ShowWindow(GetDlgItem(dialog, 353), affected ? SW_SHOW : SW_HIDE);
      s.checkShown = affected;
      CheckDlgButton(dialog, 353, s.keepFlag ? BST_CHECKED : BST_UNCHECKED);
      s.cursorButton = affected ? 7 : IDOK;
      RECT rc{};
      HWND button = GetDlgItem(dialog, s.cursorButton);
      if (button && GetWindowRect(button, &rc)) SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
      SetFocus(button);
      s.resultCode = -1;
      return FALSE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          s.resultCode = kKeepTurn;
          EndDialog(dialog, 1);
          return TRUE;
        case 7: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case 353:
          s.keepFlag = !s.keepFlag;
          CheckDlgButton(dialog, 353, s.keepFlag ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        default: return FALSE;
      }
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpContext); return TRUE;
    default: return FALSE;
  }
}

}  // namespace schemora
