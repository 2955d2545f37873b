// The "CableWireSort" settings and the sign dialogs of the cable mark (see cable_sign_settings.h).
#include "cables/cable_sign_settings.h"

#include <initializer_list>

#include <htmlhelp.h>

#include "cables/cable_sign_preview.h"
#include "cables/cable_state.h"
#include "common/base/user_ini.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"

namespace schemora {
namespace {

// Runs two modal dialogs for cable signs and keeps the user ini values behind one of them. The
// settings dialog edits a draft and commits it on OK, while the direction dialog writes each click
// straight into the shared CableWork() state and has its preview repainted. The ini values are
// read once, on first need, and live in one static object together with the values last stored.
constexpr char kSection[] = "CableWireSort";
constexpr int kShowPages = 1810, kHelpButton = 2082;
constexpr int kSettingsHelp = 269, kDirectionHelp = 106;

// The settings dialog's draft. It is static and outlives the dialog, so WM_INITDIALOG refills it
// each time and a cancelled edit leaves no trace.
struct SignSettingsWork {
  int mode = 0;
  int32_t showPages = 1;
};
SignSettingsWork& Work() {
  static SignSettingsWork w;
  return w;
}

void Help(HWND dialog, int topic) { HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, topic); }

}  // namespace

CableWireSortSettings& CableWireSort() {
  static CableWireSortSettings s;
  return s;
}

void LoadCableWireSortSettings() {
  CableWireSortSettings& s = CableWireSort();
  // Later calls keep the values in memory, so a change made since the first read is not
  // overwritten from the ini file.
  if (s.read) return;
  s.read = true;
  // The left and top of the virtual screen are negative when a monitor stands left of or above the
  // primary one, so 0 would not do as the lower limit.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int wide = GetSystemMetrics(SM_CXMAXTRACK), high = GetSystemMetrics(SM_CYMAXTRACK);
  int32_t graphics = 1, x = -16384, y = -16384;
  ReadUserIniInt(kSection, "Graphics", &s.Graphics, &graphics, 0, 1);
  ReadUserIniInt(kSection, "Point_X", &s.PointX, &x, left, wide);
  ReadUserIniInt(kSection, "Point_Y", &s.PointY, &y, top, high);
  // The stored copies record what the ini file is taken to hold; saving passes them along with the
  // current values and then brings them level.
  s.storedGraphics = s.Graphics;
  s.storedPointX = s.PointX;
  s.storedPointY = s.PointY;
}

void SaveCableWireSortSettings() {
  CableWireSortSettings& s = CableWireSort();
  WriteUserIniInt(kSection, "Graphics", s.storedGraphics, s.Graphics);
  WriteUserIniInt(kSection, "Point_X", s.storedPointX, s.PointX);
  WriteUserIniInt(kSection, "Point_Y", s.storedPointY, s.PointY);
  s.storedGraphics = s.Graphics;
  s.storedPointX = s.PointX;
  s.storedPointY = s.PointY;
}

void ShowSignDirectionRadios(HWND dialog) {
  const int direction = CableWork().SignDirection;
  // Direction 2, like any value other than 0 and 1, selects 32103, the first button of the group.
  CheckRadioButton(dialog, 32103, 32105, direction == 0 ? 32104 : direction == 1 ? 32105 : 32103);
}

void ShowCoreSignModeRadios(HWND dialog, int mode) {
  CheckRadioButton(dialog, 32101, 32103, mode == 1 ? 32102 : mode == 2 ? 32103 : 32101);
  // These two controls apply to mode 2 only and are greyed otherwise; an id the dialog lacks is
  // skipped.
  for (int id : {32104, kShowPages})
    if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, mode == 2 ? TRUE : FALSE);
}

INT_PTR CALLBACK SignSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  SignSettingsWork& w = Work();
  switch (message) {
    case WM_INITDIALOG:
      w.mode = CableWork().CoreSignMode;
      LoadCableWireSortSettings();
      w.showPages = CableWireSort().Graphics;
      ShowCoreSignModeRadios(dialog, w.mode);
      CheckDlgButton(dialog, kShowPages, w.showPages ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case 32101:
        case 32102:
        case 32103:
          // The button ids run in mode order, so 32102 gives mode 1. ShowCoreSignModeRadios maps
          // the same way back, and both must change together.
          w.mode = LOWORD(wParam) - 32101;
          ShowCoreSignModeRadios(dialog, w.mode);
          return TRUE;
        case kShowPages:
          w.showPages = !w.showPages;
          CheckDlgButton(dialog, kShowPages, w.showPages ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case IDOK: {
          CableEditState& e = CableWork();
          if (w.mode != e.CoreSignMode) {
            // Must come before the assignment below, because the call is given the old mode as
            // well as the new one.
            WriteUserIniInt(kSection, "CoreSign", e.CoreSignMode, w.mode);
            e.CoreSignMode = w.mode;
          }
          if (w.showPages != CableWireSort().Graphics) {
            CableWireSort().Graphics = w.showPages;
            // Saves the whole section, so Point_X and Point_Y go along with the changed Graphics
            // value.
            SaveCableWireSortSettings();
          }
          EndDialog(dialog, 1);
          return TRUE;
        }
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kHelpButton: Help(dialog, kSettingsHelp); return TRUE;
        default: return FALSE;
      }
    case WM_HELP: Help(dialog, kSettingsHelp); return TRUE;
    default: return FALSE;
  }
}

INT_PTR CALLBACK SignDirectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CableEditState& e = CableWork();
  switch (message) {
    case WM_INITDIALOG: ShowSignDirectionRadios(dialog); return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case 32103:
        case 32104:
        case 32105:
          // A click takes effect at once, also when the dialog is cancelled afterwards.
          e.SignDirection = static_cast<uint8_t>(LOWORD(wParam) == 32104 ? 0 : LOWORD(wParam) == 32105 ? 1 : 2);
          // Reads the direction back from CableWork(), so it has to follow the assignment.
          ShowSignDirectionRadios(dialog);
          // Invalidating the owner-drawn control brings a WM_DRAWITEM, whose handler below draws
          // the preview with the new direction.
          if (HWND preview = GetDlgItem(dialog, 1616)) InvalidateRect(preview, nullptr, TRUE);
          return TRUE;
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != 1616) return FALSE;
      DrawSignDirectionPreview(dialog, 1616);
      return TRUE;
    }
    case WM_HELP: Help(dialog, kDirectionHelp); return TRUE;
    default: return FALSE;
  }
}

int ShowSignSettingsDialog(HWND owner) {
  // Gives 1 for OK, 0 for Cancel and -1 when the dialog could not be created, so a plain non-zero
  // test would take that failure for OK.
  return static_cast<int>(DialogBoxParamA(Resources(), "KabelSignSetBox", owner, SignSettingsDlgProc, 0));
}

int ShowSignDirectionDialog(HWND owner) {
  // A result of 0 does not mean the direction is unchanged, since clicks made before Cancel stay
  // in CableWork(); a caller that needs the old value must keep it beforehand.
  return static_cast<int>(DialogBoxParamA(Resources(), "KabelSignDirBox", owner, SignDirectionDlgProc, 0));
}

}  // namespace schemora
