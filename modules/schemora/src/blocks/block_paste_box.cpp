// The block insert settings box (see block_paste_box.h).
#include "block_paste_box.h"

#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "blocks/block_file.h"
#include "blocks/block_files.h"
#include "blocks/block_device_insertion.h"
#include "blocks/block_later_parts.h"
#include "blocks/block_rotation.h"
#include "blocks/redirect_boxes.h"
#include "blocks/redirect_dialogs.h"
#include "blocks/block_state.h"
#include "blocks/logical_clipboard.h"
#include "blocks/redirect_catalog.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "libs/drawmodule/icon_buttons.h"
#include "newdevice/part_placement.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {
namespace {

constexpr int kPreview = 21005, kStatusIcon = 10501;
constexpr int kPositionOption = 21001, kDeviceDataOption = 21008, kFunctionOption = 32101, kPartNameOption = 32102;
constexpr int kLeftColumn = 1702, kFrame = 1670, kHelp = 2082;
constexpr int kResetItem = 397, kResetText = 1536;
constexpr int kMsgSymbolsWithoutFit = 21112;
constexpr int kHelpContext = 245;
constexpr int kGroupP = 2;  // the insert settings box's placement group

// What the box keeps while it is open: its designed rectangle and the margins of its layout.
struct PasteBox {
  // Taken in Init before the kept placement is applied, so ResetPlacement can return to the
  // template's own rectangle.
  RECT designed = {};
  int margin = 0, gap = 0;         // OK to the client's edges; the frame to the buttons
  RECT previewMargins = {};        // the drawing inside the frame
  // Set once the margins are measured and cleared on WM_DESTROY. Until then size and move messages
  // neither store a placement nor lay out with margins of zero.
  bool laidOut = false;
};
PasteBox& Box() {
  static PasteBox box;
  return box;
}

// The control's rectangle in the box's client coordinates. It stays all zero when the control is
// missing, and MoveChild skips such a control as well.
RECT ChildRect(HWND box, int id) {
  RECT r = {};
  HWND child = GetDlgItem(box, id);
  if (child && GetWindowRect(child, &r)) MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void MoveChild(HWND box, int id, int left, int top, int width, int height) {
  if (HWND child = GetDlgItem(box, id)) MoveWindow(child, left, top, width, height, TRUE);
}

// Runs while the box still has its template size, because the distances found here are the fixed
// ones LayOut keeps at every later size. With a client width of 600 and OK ending at 590, the
// margin is 10.
void MeasureLayout(HWND box) {
  PasteBox& p = Box();
  RECT client, ok = ChildRect(box, IDOK), frame = ChildRect(box, kFrame), preview = ChildRect(box, kPreview);
  GetClientRect(box, &client);
  p.margin = client.right - ok.right;
  p.gap = ok.top - frame.bottom;
  p.previewMargins = {preview.left - frame.left, preview.top - frame.top, frame.right - preview.right,
                      frame.bottom - preview.bottom};
  p.laidOut = true;
}

// OK and Cancel follow the bottom right corner, Help the bottom edge beside the left column, and
// the frame takes the space left above them. Button sizes are read from the controls and never
// scaled, so repeated layouts do not drift.
void LayOut(HWND box) {
  const PasteBox& p = Box();
  if (!p.laidOut) return;
  RECT client, ok = ChildRect(box, IDOK), cancel = ChildRect(box, IDCANCEL), help = ChildRect(box, kHelp);
  RECT column = ChildRect(box, kLeftColumn), frame = ChildRect(box, kFrame);
  GetClientRect(box, &client);
  const int w = ok.right - ok.left, h = ok.bottom - ok.top;
  const int top = client.bottom - p.margin - h;
  const int okLeft = client.right - p.margin - w;
  MoveChild(box, IDOK, okLeft, top, w, h);
  const int cw = cancel.right - cancel.left;
  MoveChild(box, IDCANCEL, okLeft - p.margin - cw, top, cw, cancel.bottom - cancel.top);
  MoveChild(box, kHelp, column.right + p.margin, top, help.right - help.left, help.bottom - help.top);
  const int frameLeft = column.right + p.margin, frameTop = frame.top;
  const int frameRight = client.right - p.margin, frameBottom = top - p.gap;
  // In a box too small for a frame the buttons have already moved, but the frame and the drawing
  // keep their last rectangles.
  if (frameRight <= frameLeft || frameBottom <= frameTop) return;
  MoveChild(box, kFrame, frameLeft, frameTop, frameRight - frameLeft, frameBottom - frameTop);
  const RECT& m = p.previewMargins;
  MoveChild(box, kPreview, frameLeft + m.left, frameTop + m.top, frameRight - frameLeft - m.left - m.right,
            frameBottom - frameTop - m.top - m.bottom);
  InvalidateRect(box, nullptr, TRUE);
}

// The box's rectangle into group "P".
void KeepPlacement(HWND box) {
  RECT r;
  if (!GetWindowRect(box, &r)) return;
  // Stored as left, top, width, height, the order in which PlaceBlockPasteBox takes a placement.
  int32_t* g = Catalog().placements[kGroupP];
  g[0] = r.left;
  g[1] = r.top;
  g[2] = r.right - r.left;
  g[3] = r.bottom - r.top;
}

void Check(HWND box, int id, int on) { CheckDlgButton(box, id, on ? BST_CHECKED : BST_UNCHECKED); }

// The setting is the master and the check box follows it: a nonzero option becomes 0, and 0
// becomes 1.
void Toggle(HWND box, int* option, int id) {
  *option = *option ? 0 : 1;
  Check(box, id, *option);
}

void RedrawPreview(HWND box) { InvalidateRect(GetDlgItem(box, kPreview), nullptr, TRUE); }

// The block read again with the switches now set, and drawn.
void ReadBlockAgain(HWND box) {
  // The reading comes first, because the size, the symbol status and the drawing shown after it
  // all come from the block just read.
  ReadPastedBlockAgain(box);
  ShowBlockSizeAndButtons(box, 1);
  ShowBlockSymbolStatus(box);
  RedrawPreview(box);
}

void Init(HWND box) {
  BlockState& b = Blocks();
  PasteBox& p = Box();
  // The designed rectangle and the margins have to be taken before PlaceBlockPasteBox changes the
  // size of the box.
  GetWindowRect(box, &p.designed);
  MeasureLayout(box);
  LoadBlockDialogPlacements();
  PlaceBlockPasteBox(box, Catalog().placements[kGroupP]);
  // With FALSE the call gives this window its own copy of the system menu, so the reset item
  // appears in this box alone.
  if (HMENU menu = GetSystemMenu(box, FALSE)) {
    char text[64] = "";
    VrSysString(kResetText, text, sizeof text);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kResetItem, text);
  }
  SetNewHwnd(box);
  drawmodule::CreateIconButtonRow(box, kPositionOption);
  drawmodule::DrawIconButtonRow(box, b.settings.rotate);
  Check(box, kPositionOption, b.settings.assistant);
  Check(box, kDeviceDataOption, b.settings.identified);
  Check(box, kFunctionOption, b.settings.function);
  Check(box, kPartNameOption, b.settings.partName);
  ShowBlockSymbolStatus(box);
  ShowBlockSizeAndButtons(box, 1);
}

void ResetPlacement(HWND box) {
  const RECT& d = Box().designed;
  MoveWindow(box, d.left, d.top, d.right - d.left, d.bottom - d.top, TRUE);
  LayOut(box);
  int32_t* g = Catalog().placements[kGroupP];
  // Marked unset only after the move: MoveWindow sends WM_MOVE and WM_SIZE, whose handler stores
  // the designed rectangle in this same group and would overwrite the unset marks.
  for (int k = 0; k < 4; ++k) g[k] = kPlacementUnset;
}

BOOL Command(HWND box, int id) {
  BlockState& b = Blocks();
  switch (id) {
    case IDOK:
      // Called without a window just for its answer. An answer other than Yes leaves the box open,
      // so the user can still choose other targets.
      if (ShowBlockSymbolStatus(nullptr) != 0 &&
          StrovanBoxQuestion(box, Resources(), kMsgSymbolsWithoutFit, "", 16, 4) != IDYES)
        return TRUE;
      EndDialog(box, IDOK);
      return TRUE;
    case IDCANCEL: EndDialog(box, IDCANCEL); return TRUE;
    case kHelp: HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, kHelpContext); return TRUE;
    case 1106:
      if (ShowDeviceRedirectBox(box) == IDOK) RedrawPreview(box);
      return TRUE;
    case 10323:
      if (ShowSymbolRedirectBox(box) == IDOK) {
        RedrawPreview(box);
        ShowBlockSymbolStatus(box);
      }
      return TRUE;
    case 10034: ShowBusWireRedirectBox(box); return TRUE;
    case 10014: ShowPlaceRedirectBox(box); return TRUE;
    case 10041: ShowTerminalBlockControlBox(box); return TRUE;
    case 10550: ShowWireBlockControlBox(box); return TRUE;
    case 1656: DialogBoxParamA(BlockHostResources(), "BlokkRetegParosit", box, BlkRtgParositDlg, 0); return TRUE;
    case kPositionOption: Toggle(box, &b.settings.assistant, kPositionOption); return TRUE;
    case kDeviceDataOption:
      Toggle(box, &b.settings.identified, kDeviceDataOption);
      // This switch needs only the device data built anew, while the function and part name
      // switches below have the whole block read again.
      RebuildBlockDeviceData(0);
      RedrawPreview(box);
      ShowBlockSizeAndButtons(box, 1);
      return TRUE;
    case kFunctionOption:
      Toggle(box, &b.settings.function, kFunctionOption);
      ReadBlockAgain(box);
      return TRUE;
    case kPartNameOption:
      Toggle(box, &b.settings.partName, kPartNameOption);
      ReadBlockAgain(box);
      return TRUE;
    default: break;
  }
  if (id >= 20010 && id <= 20013) {
    // The buttons 20010 to 20013 stand for rotations 0 to 3. Nothing is redrawn when the choice is
    // not taken.
    if (ChooseBlockRotation(id - 20010)) {
      drawmodule::DrawIconButtonRow(box, b.settings.rotate);
      RedrawPreview(box);
    }
    return TRUE;
  }
  return FALSE;
}

}  // namespace

void PlaceBlockPasteBox(HWND box, const int placement[4]) {
  if (MoveToBlockDialogPlacement(box, placement)) LayOut(box);
}

INT_PTR CALLBACK BlockPasteDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: Init(box); return TRUE;
    case WM_DRAWITEM:
      // wParam is the control's id. An owner-drawn item other than the drawing and the status icon
      // is taken for a rotation button, and the whole row is drawn for it.
      if (wParam == kPreview) DrawBlockPreview(box, kPreview);
      else if (wParam == kStatusIcon) ShowBlockSymbolStatus(box);
      else drawmodule::DrawIconButtonRow(box, Blocks().settings.rotate);
      return TRUE;
    case WM_MOVE:
    case WM_SIZE:
      if (Box().laidOut) {
        KeepPlacement(box);
        if (message == WM_SIZE) LayOut(box);
      }
      return FALSE;
    case WM_GETMINMAXINFO: SetSizeableDlgMaxSize(reinterpret_cast<MINMAXINFO*>(lParam)); return FALSE;
    case WM_HELP: HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, kHelpContext); return TRUE;
    case WM_SYSCOMMAND:
      // Other system commands return FALSE, so the dialog manager still carries out moving, sizing
      // and closing.
      if (LOWORD(wParam) == kResetItem) {
        ResetPlacement(box);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND: return Command(box, LOWORD(wParam));
    // Box() is static and outlives the window, so the next opening must measure again before its
    // messages count.
    case WM_DESTROY: Box().laidOut = false; return FALSE;
    default: return FALSE;
  }
}

// Runs the box modally and keeps the host's view values around it. Drawing in the box works on the
// same host settings as the sheet, so they are saved first, the scale is held at 1.0 while the box
// is open, and all of them are put back before the sheet is shown again.
int ShowBlockPasteBox() {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  double view[4] = {}, units = 0, magnification = 0, scale[2] = {};
  if (s) {
    memcpy(view, s->viewValues, sizeof view);
    units = s->unitsPerPixel;
    magnification = s->magnification;
    scale[0] = s->scaleX;
    scale[1] = s->scaleY;
    s->scaleX = s->scaleY = 1.0;
  }
  INT_PTR result;
  {
    // The box's drawing and status read the block's planes.
    PlanesOn on(Blocks().blockPlanes);
    result = DialogBoxParamA(Resources(), "BlokkSetPasteBox", MainWindow(), BlockPasteDlgProc, 0);
  }
  if (s) {
    memcpy(s->viewValues, view, sizeof view);
    s->unitsPerPixel = units;
    s->magnification = magnification;
    s->scaleX = scale[0];
    s->scaleY = scale[1];
  }
  // Init made the box the drawing window. The main window takes that role back, and ViewSet
  // follows once the saved view values are in place.
  SetNewHwnd(MainWindow());
  ViewSet();
  // DialogBoxParamA gives -1 when the box cannot be opened, and that counts as Cancel here too.
  return result == IDOK ? IDOK : IDCANCEL;
}

}  // namespace schemora
