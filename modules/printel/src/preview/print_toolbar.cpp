// The preview's toolbar strip.
#include "preview/print_toolbar.h"

#include <string.h>

#include <commctrl.h>
#include <drawcore.h>

#include "common/base/module_state.h"
#include "preview/print_preview.h"
#include "records/appl_dll_vez_mu.h"
#include "settings/print_dialog_state.h"

namespace printel {

namespace {

// Builds the strip below the preview and turns its buttons into changes of the preview's view,
// mode and working values. The toolbar control sits inside a window of its own, which as its
// parent receives the clicks and the requests for tool tips. A click runs through
// PrintToolCommand, which changes the shared dialog state, sets the buttons to match it and
// redraws the preview. The button states are thus derived from PrintDialog().set and not read from
// the control.
constexpr char kStripClass[] = "DlgToolBarPrint";
constexpr int kNoPicture = -1;
// The string shown for an id that is not in the table.
constexpr int kOtherTip = 3;
constexpr double kZoomStep = 1.5;

// One number serves twice, as the bitmap's resource id in CreatePrintToolbar and as the string's
// id in the tool tip handler, so both resources must exist under it.
struct Tool {
  int command;
  int picture;  // the bitmap and the tool tip's string
};
// The toolbar's entries in their order; a command of 0 is a gap.
constexpr Tool kTools[] = {{kFrameMode, 1001}, {kHostMode, 1002}, {0, kNoPicture},     {kOldSize, 1003},
                           {kWorkSize, 1004},  {0, kNoPicture},   {kFitView, 701},     {kZoomIn, 704},
                           {kZoomOut, 705},    {0, kNoPicture},   {kPanRight, 712},    {kPanLeft, 710},
                           {kPanDown, 715},    {kPanUp, 713}};

struct Strip {
  HWND window = nullptr;
  HWND toolbar = nullptr;
};
Strip& TheStrip() {
  static Strip strip;
  return strip;
}

ApplDllVezMu* Host() { return common::Module().host; }

int PictureOf(int command) {
  for (const Tool& t : kTools)
    if (t.command == command && command) return t.picture;
  return kNoPicture;
}

void CreatePrintToolbar(HWND strip) {
  RECT client{};
  GetClientRect(strip, &client);
  HWND toolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT, 0,
                                 0, client.right, kToolbarHeight, strip,
                                 reinterpret_cast<HMENU>(static_cast<intptr_t>(kToolbar)), common::Module().instance,
                                 nullptr);
  // Stored before the buttons are made, because ShowPrintToolStates at the end reaches the control
  // through TheStrip().
  TheStrip().toolbar = toolbar;
  if (!toolbar) return;
  // The control must know the size of TBBUTTON and of the pictures before any button or bitmap is
  // added.
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(16, 16));
  TBBUTTON buttons[sizeof kTools / sizeof kTools[0]];
  memset(buttons, 0, sizeof buttons);
  int i = 0;
  for (const Tool& t : kTools) {
    TBBUTTON& b = buttons[i++];
    if (!t.command) {
      b.fsStyle = TBSTYLE_SEP;
      continue;
    }
    TBADDBITMAP picture = {common::Module().resources, static_cast<UINT_PTR>(t.picture)};
    // TB_ADDBITMAP returns the index of the new picture in the control's list, and the button
    // refers to that index, not to the resource id.
    b.iBitmap = static_cast<int>(SendMessageA(toolbar, TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&picture)));
    b.idCommand = t.command;
    b.fsState = TBSTATE_ENABLED;
    b.fsStyle = t.command == kFrameMode || t.command == kHostMode || t.command == kOldSize || t.command == kWorkSize
                    ? TBSTYLE_CHECK
                    : TBSTYLE_BUTTON;
  }
  SendMessageA(toolbar, TB_ADDBUTTONSA, i, reinterpret_cast<LPARAM>(buttons));
  ShowPrintToolStates();
}

// The fields of the dialog shown again; the edit handlers keep still meanwhile.
void ShowFieldsAgain() {
  PrintDialogData& d = PrintDialog();
  const int kept = d.dragState;
  // Any value outside the drag states would do for the mouse code, but it must not be 0, which
  // means no drag and lets the edit handlers act on the text written here.
  d.dragState = 100;
  ShowPrintScaleFields(false);
  d.dragState = kept;
}

// Scales the view about its centre, a factor below 1 showing less and so enlarging. For a view 300
// wide from 0, zooming in by 1.5 turns the half width 150 into 100 and leaves 50 to 250.
void Zoom(double factor) {
  DrawingView& v = PrintDialog().shownView;
  const double cx = (v.xmin + v.xmax) / 2, cy = (v.ymin + v.ymax) / 2;
  const double hw = v.width() / 2 * factor, hh = v.height() / 2 * factor;
  v = DrawingView{cx - hw, cy - hh, cx + hw, cy + hh};
}

// One step is half the view: with dx 1 a view from 0 to 300 moves to 150 to 450, its size
// unchanged.
void Pan(double dx, double dy) {
  DrawingView& v = PrintDialog().shownView;
  const double x = v.width() / 2 * dx, y = v.height() / 2 * dy;
  v = DrawingView{v.xmin + x, v.ymin + y, v.xmax + x, v.ymax + y};
}

}  // namespace

// Does nothing while there is no toolbar, so it can be called before the strip is made or after it
// is gone.
void SetPrintToolPressed(int button, int flag) {
  if (HWND toolbar = TheStrip().toolbar) SendMessageA(toolbar, TB_CHECKBUTTON, button, MAKELPARAM(flag ? 1 : 0, 0));
}

void SetPrintToolEnabled(int button, int flag) {
  if (HWND toolbar = TheStrip().toolbar) SendMessageA(toolbar, TB_ENABLEBUTTON, button, MAKELPARAM(flag ? 1 : 0, 0));
}

// A check button toggles itself when clicked, so a second click on the current mode would release
// it; setting the states again after each command keeps one of the two modes pressed.
void ShowPrintToolStates() {
  const PagePrintSet& set = PrintDialog().set;
  SetPrintToolPressed(kFrameMode, set.setMod == 1);
  SetPrintToolPressed(kHostMode, set.setMod == 0);
  SetPrintToolPressed(kOldSize, set.oldSize);
  SetPrintToolPressed(kWorkSize, set.workSize);
  const ApplDllVezMu* host = Host();
  SetPrintToolEnabled(kHostMode, !(host && host->input_mode_flag));
}

void PrintToolCommand(int command) {
  PrintDialogData& d = PrintDialog();
  PagePrintSet& set = d.set;
  switch (command) {
    case kFrameMode:
    case kHostMode: set.setMod = command == kFrameMode ? 1 : 0; break;
    case kOldSize:
      // The old and work sizes switch each other off. Switching one on also resets the view and
      // the working values; switching it off leaves both as they are.
      set.oldSize = set.oldSize ? 0 : 1;
      if (set.oldSize) {
        set.workSize = 0;
        d.shownView = d.startSet.view;
        Working() = d.startValues;
        ShowFieldsAgain();
      }
      break;
    case kWorkSize:
      set.workSize = set.workSize ? 0 : 1;
      if (set.workSize) {
        set.oldSize = 0;
        d.shownView = d.startView;
        const DrawingSizeBlock* z = Host() ? Host()->drawing_size : nullptr;
        // Without the host's drawing size the start view is still shown, but the scales and
        // offsets stay unchanged.
        if (z)
          FitRatesToView(Working(), set.xyRate != 0, d.paperWidth, d.paperHeight, d.shownView,
                         z->drawingScale > 0 ? z->drawingScale : 1, z->originX, z->originY);
        ShowFieldsAgain();
      }
      break;
    case kZoomIn: Zoom(1 / kZoomStep); break;
    case kZoomOut: Zoom(kZoomStep); break;
    case kPanLeft: Pan(-1, 0); break;
    case kPanRight: Pan(1, 0); break;
    case kPanUp: Pan(0, 1); break;
    case kPanDown: Pan(0, -1); break;
    case kFitView: d.shownView = PreviewFitView(); break;
    default: return;
  }
  // The command has settled the view, and a view still due would overwrite it in the redraw.
  d.newViewDue = false;
  ShowPrintToolStates();
  RedrawPrintPreview(0);
}

// The strip starts where the preview window ends, as that one is made shorter by the same
// kToolbarHeight. The area is in the dialog's client coordinates.
bool CreatePrintToolbarWindow(HWND dialog, const RECT& area) {
  if (!RegisterPreviewClass(dialog, kStripClass, PrintToolbarWndProc, "Create ToolbarWindow")) return false;
  const HINSTANCE instance = common::Module().instance;
  HWND strip = CreateWindowExA(0, kStripClass, "", WS_CHILD | WS_VISIBLE, area.left, area.bottom - kToolbarHeight,
                               area.right - area.left, kToolbarHeight, dialog,
                               reinterpret_cast<HMENU>(static_cast<intptr_t>(kToolbarStrip)), instance, nullptr);
  if (!strip) {
    BaseMessageBox(dialog, "Create ToolbarWindow", "Dlg ERROR!!!", MB_OK);
    UnregisterClassA(kStripClass, instance);
    return false;
  }
  TheStrip().window = strip;
  CreatePrintToolbar(strip);
  return true;
}

void DestroyPrintToolbarWindow() {
  Strip& s = TheStrip();
  // Destroying the strip destroys the toolbar inside it, so both handles are cleared together.
  if (s.window) DestroyWindow(s.window);
  s = Strip();
  UnregisterClassA(kStripClass, common::Module().instance);
}

LRESULT CALLBACK PrintToolbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      PrintToolCommand(LOWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
      // Other notifications arrive here too, and only this code carries the larger structure that
      // lParam is cast to below.
      if (!header || header->code != TTN_GETDISPINFOA) return 0;
      NMTTDISPINFOA* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
      const int picture = PictureOf(static_cast<int>(header->idFrom));
      // Emptied first, so that a string that cannot be loaded leaves an empty tip.
      info->szText[0] = 0;
      LoadStringA(common::Module().resources, static_cast<UINT>(picture == kNoPicture ? kOtherTip : picture),
                  info->szText, sizeof info->szText);
      info->lpszText = info->szText;
      return 0;
    }
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace printel
