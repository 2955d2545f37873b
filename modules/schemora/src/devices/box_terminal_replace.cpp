// Replacing a terminal point of a placed box (see box_terminal_replace.h).
#include "box_terminal_replace.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "box_device_geometry.h"
#include "box_terminal_list.h"
#include "box_terminal_sequence.h"
#include "common/devices/device_model.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "device_modify_dialog.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_work_state.h"
#include "terminal_list_window.h"
#include "devices/terminal_lookups.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/symbol_cells.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "records/plan_state_record.h"

namespace schemora {

using namespace sheet;

namespace {

// Exchanges a placed terminal point with another point of the current device, chosen in a modal
// dialog. ReplaceBoxTerminalAtCell finds the point at the cell, highlights it and opens the
// dialog. The dialog procedure and its helpers share one static state with the replaced point, the
// chosen one and the list, so one such dialog can run at a time. The answer comes back as a point
// index, or -1. The two points then trade owner, side and position, the record is written, and the
// graphics of the box parts concerned are stored and drawn again.
constexpr int kMsgNoTerminalPoint = 121;
constexpr int kReplacedText = 1108, kCandidateText = 1656;
constexpr int kMakerButton = 4103, kMakerLogo = 4104, kHelpButton = 2082, kDefaultWidthsItem = 1006;
constexpr int kHelpTopic = 183;
constexpr size_t kExtraChars = 256;

// Both points are indexes into the device's point table, -1 for none. The candidate is filled in
// by Confirm alone, so it stays -1 when the dialog is cancelled.
struct ReplaceDialog {
  int replaced = -1;
  int candidate = -1;
  HWND list = nullptr;
};
ReplaceDialog& D() {
  static ReplaceDialog d;
  return d;
}
ToolTipSet& Tips() {
  static ToolTipSet tips{};
  return tips;
}

// The stored count is held within 0 and DEVICE_TERMINAL_POINTS, so it can bound indexes into the
// point table: a count of -3 gives 0.
int PointCount() {
  const int n = common::CurrentDevice().terminalPointCount;
  return n < 0 ? 0 : n > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : n;
}

// The terminal sign, the point's name, "   -", its description and " |" with its extra text when
// there is one.
void PointText(int index, char* out, size_t size) {
  const DeviceTerminalPoint& p = common::CurrentBoxes().points[index];
  char sign[16] = {}, name[sizeof p.name + 1] = {}, description[sizeof p.description + 1] = {};
  char extra[kExtraChars + 1] = {};
  // The record's texts may fill their arrays without a closing zero, so they are copied by strnlen
  // into zeroed buffers. With sign ":", name "3", description "L1" and extra text "PE" the result
  // is ":3   -L1 |PE"; without the extra text it ends after "L1".
  AppendTerminalSign(sign);
  memcpy(name, p.name, strnlen(p.name, sizeof p.name));
  memcpy(description, p.description, strnlen(p.description, sizeof p.description));
  memcpy(extra, p.secondText, strnlen(p.secondText, sizeof p.secondText));
  if (extra[0])
    snprintf(out, size, "%s%s   -%s |%s", sign, name, description, extra);
  else
    snprintf(out, size, "%s%s   -%s", sign, name, description);
}

// The selected rows' first point other than the replaced one; -1 none. `replacedSelected` tells
// whether the replaced point is among them.
int FirstCandidate(HWND list, bool* replacedSelected) {
  *replacedSelected = false;
  // The walk stops at the first usable row, so replacedSelected is complete only when the result
  // is -1. With point 4 replaced and selected rows carrying 4, 7 and 9, it returns 7 with the flag
  // set; in the order 7, 4, 9 it returns 7 with the flag still false. ShowReplaceCandidate reads
  // the flag just in the -1 case.
  for (int at = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)); at >= 0;
       at = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, at, LVNI_SELECTED))) {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = at;
    if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) continue;
    // The point is known by the row's lParam, not by its row number; a row whose value is no valid
    // point index is passed over.
    const int index = static_cast<int>(item.lParam);
    if (index < 0 || index >= PointCount()) continue;
    if (index == D().replaced) {
      *replacedSelected = true;
      continue;
    }
    return index;
  }
  return -1;
}

// The list needs its columns before it is filled, and the candidate text comes after the filling
// because it is read from the list's selection. That last call also sets the first state of the OK
// button.
void InitDialog(HWND dialog) {
  ReplaceDialog& d = D();
  SetDlgSysMenu(dialog);
  POINT at{};
  GetCursorPos(&at);
  DialogBoxPontMelleIgazit(dialog, &at, 32, 32);
  d.list = InitListControlColumns(dialog, Resources(), &BoxTerminalListDesc(kChangeBoxConnectList), kUserListIni);
  ShowDeviceDesignationTexts(dialog);
  SetNominalDataLabels(dialog, common::CurrentDevice().attributeTexts, 1628, 1629, 1630);
  ShowNominalDataValues(dialog, DeviceDialog().nominalText);
  FillBoxTerminalList(nullptr, GetDlgItem(dialog, kBoxTerminalListControl), &BoxTerminalListDesc(kChangeBoxConnectList), -1);
  char text[400] = {};
  PointText(d.replaced, text, sizeof text);
  SetDlgItemTextA(dialog, kReplacedText, text);
  ShowReplaceCandidate(dialog);
  // The tooltip set is static and may still hold values from an earlier showing, so it is zeroed
  // before tools are added.
  memset(&Tips(), 0, sizeof Tips());
  if (GetDlgItem(dialog, 2072)) SetToolTipWindow(&Tips(), dialog, 2072, 15002, TOOLTIP_SOURCE_HUBRIX);
  if (GetDlgItem(dialog, kMakerButton)) SetToolTipWindow(&Tips(), dialog, kMakerButton, 1673, TOOLTIP_SOURCE_HUBRIX);
}

// A double click comes here without passing the OK button, so the selection is tested again.
// Without a candidate it beeps and the dialog stays open.
void Confirm(HWND dialog) {
  bool replacedSelected = false;
  const int candidate = FirstCandidate(GetDlgItem(dialog, kBoxTerminalListControl), &replacedSelected);
  if (candidate < 0) {
    MessageBeep(0);
    return;
  }
  D().candidate = candidate;
  EndDialog(dialog, IDOK);
}

// The box part's rectangle as the command state, for drawing its marks.
void TakeBoxPart(int part, int originColumn, int originRow) {
  BoxCommandState& s = BoxCommand();
  const DeviceBoxPart& box = common::CurrentBoxes().boxes[part - 1];
  s.part = part;
  s.originColumn = originColumn;
  s.originRow = originRow;
  CellToPoint(originColumn, originRow, &s.x1, &s.y1);
  s.width = box.width;
  s.x2 = s.x1 + box.width;
  s.y2 = s.y1 + BoxPartHeight(box);
}

// The box part's graphic stored again; erased and drawn again when it lies on the current page.
void StoreAndRedrawPart(int device, int part, bool onPage, int column, int row) {
  if (onPage) {
    SetDrawMask(kMaskErase);
    RedrawCellSymbol(1, column, row);
  }
  StoreBoxPartGraphic(device, part - 1);
  if (onPage) {
    SetDrawMask(kMaskDraw);
    RedrawCellSymbol(1, column, row);
  }
}

}  // namespace

void ShowReplaceCandidate(HWND dialog) {
  bool replacedSelected = false;
  const int candidate = FirstCandidate(GetDlgItem(dialog, kBoxTerminalListControl), &replacedSelected);
  char text[420] = {};
  if (candidate >= 0) {
    PointText(candidate, text, sizeof text);
  } else if (replacedSelected) {
    // Eight bytes are held back for the suffix, which takes seven with its closing zero: at most
    // 411 characters of point text plus 6 still fit in 420.
    PointText(D().replaced, text, sizeof text - 8);
    strcat(text, " - !!!");
  } else {
    strcpy(text, "??? - !!!");
  }
  SetDlgItemTextA(dialog, kCandidateText, text);
  EnableWindow(GetDlgItem(dialog, IDOK), candidate >= 0);
}

// The whole state is reset first, so no candidate of an earlier showing can be returned.
// Cancelling or a dialog that fails to open gives -1.
int ShowBoxTerminalReplaceDialog(int replaced) {
  D() = ReplaceDialog{};
  D().replaced = replaced;
  const INT_PTR result = DialogBoxParamA(Resources(), "DobozKapocsCsereBox", MainWindow(), BoxTerminalReplaceDlgProc, 0);
  return result == IDOK ? D().candidate : -1;
}

// Returns 0 only when no terminal point is found at the cell; a cancelled dialog returns 1, as an
// exchange does, so the result does not tell whether anything changed.
int ReplaceBoxTerminalAtCell(int column, int row, int originColumn, int originRow, int device, int part) {
  if (device > 0) ReadDeviceWorkRecord(common::kFieldStoreUnit, device, 0, 1);
  // The part is checked before the search because TakeBoxPart then indexes boxes[part - 1] with
  // it.
  const int v = part >= 1 && part <= DEVICE_BOX_PARTS ? FindBoxTerminalAtCell(part, originColumn, originRow, column, row) : -1;
  if (v < 0) {
    ShowSystemMessageOrBeep(kMsgNoTerminalPoint);
    return 0;
  }
  TakeBoxPart(part, originColumn, originRow);
  const BoxCommandState& s = BoxCommand();
  SetHighLight();
  DrawBoxTerminalMark(s.x1, s.y1, v, 1);
  SetDrawLight();
  const int u = ShowBoxTerminalReplaceDialog(v);
  // The highlighted mark is drawn normally again before the answer is looked at, so cancelling
  // leaves no highlight behind.
  SetDrawMask(kMaskDraw);
  DrawBoxTerminalMark(s.x1, s.y1, v, 1);
  if (u < 0 || u == v || u >= PointCount()) return 1;
  DeviceTerminalPoint* points = common::CurrentBoxes().points;
  // A copy, not a reference: u's fields are overwritten before v takes over their former values.
  const DeviceTerminalPoint formerU = points[u];
  // An owner of 0 or the marking -2 counts as unplaced. If v sits at box 1, side 2, position 3 and
  // u is unplaced, u gets 1/2/3 and v gets 0/0/0; if u was at 2/1/5, v gets 2/1/5. Names and
  // descriptions stay with their points.
  const bool uPlaced = formerU.ownerBox > 0;
  points[u].ownerBox = points[v].ownerBox;
  points[u].side = points[v].side;
  points[u].position = points[v].position;
  points[v].ownerBox = uPlaced ? formerU.ownerBox : 0;
  points[v].side = uPlaced ? formerU.side : 0;
  points[v].position = uPlaced ? formerU.position : 0;
  WriteDeviceWorkRecord(common::kFieldStoreUnit, device, 1, 0, 1);
  const PlanStateRecord* plan = PlanState();
  const int page = plan ? plan->current_page : 0;
  const int w = formerU.ownerBox;
  // A second part needs work only when u came from a different one; within the same part the call
  // below covers both points. The upper bound protects the index into boxes.
  if (uPlaced && w != part && w <= DEVICE_BOX_PARTS) {
    const DeviceBoxPart& other = common::CurrentBoxes().boxes[w - 1];
    StoreAndRedrawPart(device, w, other.pageNumber == page, other.column, other.row);
  }
  // This part was picked at a cell of the current page, so it is redrawn without a page test.
  StoreAndRedrawPart(device, part, true, originColumn, originRow);
  return 1;
}

}  // namespace schemora

using namespace schemora;

extern "C" INT_PTR CALLBACK BoxTerminalReplaceDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ListControlDesc& desc = BoxTerminalListDesc(kChangeBoxConnectList);
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kBoxTerminalListControl)) return FALSE;
      // Selection changes are answered here rather than by BoxTerminalListNotify: the choice is
      // just the selection, and this code marks no point -2.
      if (n->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(n);
        // Item changes other than state, such as a text being set, do not affect the candidate.
        if (!(v->uChanged & LVIF_STATE)) return TRUE;
        if (v->iItem >= PointCount()) MessageBeep(0);
        ShowReplaceCandidate(dialog);
      } else if (n->code == NM_DBLCLK) {
        Confirm(dialog);
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kBoxTerminalListControl) {
        DrawBoxTerminalListItem(item, GetDlgItem(dialog, kBoxTerminalListControl), &desc, D().replaced);
        return TRUE;
      }
      if (static_cast<int>(item->CtlID) == kMakerLogo) {
        DrawDeviceDialogMakerLogo(dialog);
        return TRUE;
      }
      return FALSE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kDefaultWidthsItem) {
        SetListControlColumnWidths(GetDlgItem(dialog, kBoxTerminalListControl), desc,
                                   BoxTerminalListDefaultWidths(kChangeBoxConnectList));
        return TRUE;
      }
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&Tips(), dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&Tips(), dialog, wParam, lParam);
      // FALSE lets the dialog's normal cursor handling go on after the tooltip code has seen the
      // message.
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&Tips(), dialog);
      // The handle is set by InitDialog, so the list is closed only if its setup returned one.
      if (D().list) CloseListControl(&D().list, &desc, kUserListIni);
      return FALSE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kMakerButton:
          ShowDeviceDialogMakerProperties(dialog);
          return TRUE;
        case kHelpButton:
          OpenDeviceHelp(dialog, kHelpTopic);
          return TRUE;
        case IDOK:
          Confirm(dialog);
          return TRUE;
        case IDCANCEL:
          // A result other than IDOK makes ShowBoxTerminalReplaceDialog return -1, and the points
          // stay as they are.
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}
