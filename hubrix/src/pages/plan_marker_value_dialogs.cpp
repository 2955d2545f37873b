// The two small dialogs of the marking commands: "Markered_Set_Radius" asks the corner radius of
// the rounded marks (or hands over to the host's distance measurement), "Markered_TextBox" (its
// "Translate" form while the host's translation is on) asks the text of a text mark. Both keep
// their places and histories in "Marker.ini".
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <htmlhelp.h>
#include <windows.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "core/core.h"
#include "plan_marker_commands.h"
#include "plan_markers.h"
#include "records/appl_dll_vez_mu.h"
#include "records/system_state_block.h"
#include "records/ond.h"

namespace hubrix {
namespace {

// Runs two modal dialogs, one for a radius and one for a text, and carries their results into the
// live marker settings. Each keeps its working state in a function-local static that outlives the
// window. The radius dialog edits its own copy of the value and stores it on OK only. The text
// dialog swaps the marker's text style into the host's settings while it is open and puts the
// earlier style back on OK or Cancel. Positions are stored as the windows move, so they survive a
// cancel.
constexpr double kMinRadius = 0.5;
constexpr double kMaxRadius = 420.0;
constexpr double kRadiusStep = 0.5;
constexpr double kDefaultRadius = 10.0;
constexpr int kRadiusCombo = 32001, kUp = 32002, kDown = 32003, kMeasure = 32004, kMeasureBuffer = 32019;
constexpr int kHistoryAdd = 2071, kHistoryRemove = 2072, kHelp = 2082;
constexpr UINT_PTR kIncrementTimer = 32000;
constexpr char kMarkerIni[] = "Marker.ini";
constexpr int kTextCombo = 305, kTextStyle = 2100, kKeyboard = 16103, kTranslate = 16104, kTranslateSwitch = 16102;
constexpr int kTextBytes = 128;

// Working state of the radius dialog. The value may lie outside the range while the user types; it
// is clamped when the combo loses focus, on a step and on OK. The measured flag is set before the
// dialog opens and read at its start.
struct RadiusDialog {
  double value = kDefaultRadius;
  bool measured = false;
};
RadiusDialog& Radius() {
  static RadiusDialog dialog;
  return dialog;
}

void OpenHelp(HWND dialog, int topic) {
  char name[MAX_PATH] = {0};
  SetSystemHelpName("Register", name, sizeof name);
  HtmlHelpA(dialog, name, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

}  // namespace

// --- Radius ----------------------------------------------------------------------------------

// The value clamped to the dialog's range; *clamped tells whether it had to be.
double ClampRadius(double value, bool* clamped) {
  // 0.2 gives 0.5 and 500 gives 420, both with *clamped true; 12.5 comes back unchanged with
  // false. Callers that do not beep may pass null.
  const double result = value < kMinRadius ? kMinRadius : value > kMaxRadius ? kMaxRadius : value;
  if (clamped) *clamped = result != value;
  return result;
}

// The leading number of a combo text; false for a text that starts with a blank or has none.
bool RadiusOfText(const char* text, double* value) {
  if (!text || !text[0] || text[0] == ' ') return false;
  char* end = nullptr;
  // strtod stops at the first character that is not part of the number, so the dialog's own "12.50
  // [mm]" reads back as 12.5. When nothing is converted, end equals text and *value is left
  // untouched.
  const double v = strtod(text, &end);
  if (end == text) return false;
  *value = v;
  return true;
}

namespace {

void ShowRadius(HWND dialog) {
  char text[40];
  snprintf(text, sizeof text, "%.2f [mm]", Radius().value);
  SetDlgItemTextA(dialog, kRadiusCombo, text);
  EnableWindow(GetDlgItem(dialog, kDown), Radius().value > kMinRadius);
  EnableWindow(GetDlgItem(dialog, kUp), Radius().value < kMaxRadius);
}

void TakeRadiusText(HWND dialog) {
  char text[32] = {0};
  GetDlgItemTextA(dialog, kRadiusCombo, text, sizeof text);
  double v = 0;
  // No clamping here: a user typing 0.8 passes through 0, which would turn into 0.50 under the
  // cursor. A text without a number leaves the last value in place.
  if (RadiusOfText(text, &v) && v != Radius().value) Radius().value = v;
}

void LeaveRadiusCombo(HWND dialog) {
  bool clamped = false;
  // Writing the value back also replaces unreadable text with the last number accepted; a clamped
  // value beeps so that the change is noticed.
  Radius().value = ClampRadius(Radius().value, &clamped);
  if (clamped) MessageBeep(0);
  ShowRadius(dialog);
}

void StepRadius(HWND dialog, double step) {
  RadiusDialog& r = Radius();
  if ((step < 0 && r.value <= kMinRadius) || (step > 0 && r.value >= kMaxRadius)) {
    MessageBeep(0);
    return;
  }
  // The last step may be shorter than the others: 419.8 plus 0.5 is 420.3 and becomes 420. Steps
  // start from the present value and do not snap to multiples of 0.5.
  r.value = ClampRadius(r.value + step, nullptr);
  ShowRadius(dialog);
}

void RememberPlace(HWND dialog, int32_t* x, int32_t* y) {
  int left = 0, top = 0;
  GetWindowTopLeft(dialog, &left, &top);
  *x = left;
  *y = top;
}

INT_PTR CALLBACK RadiusDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  MarkerSettings& s = LiveMarkerSettings();
  RadiusDialog& r = Radius();
  switch (message) {
    case WM_INITDIALOG: {
      MoveDialogToSavedPoint(dialog, s.radiusX, s.radiusY);
      SendDlgItemMessageA(dialog, kRadiusCombo, CB_LIMITTEXT, 29, 0);
      double start = s.radius;
      // After a measurement the buffer's value takes precedence; if the query returns zero, the
      // saved radius remains the start. Either one is clamped without a beep.
      if (r.measured) {
        double measured = start;
        if (MeresBufferLekerdezes(dialog, 1, &measured, kMeasureBuffer)) start = measured;
      }
      r.value = ClampRadius(start, nullptr);
      LoadComboHistory(dialog, kRadiusCombo, "Radian", kMarkerIni);
      ShowRadius(dialog);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      switch (id) {
        case kRadiusCombo:
          if (code == CBN_EDITCHANGE || code == CBN_SELCHANGE) TakeRadiusText(dialog);
          if (code == CBN_KILLFOCUS) LeaveRadiusCombo(dialog);
          return TRUE;
        case kUp: StepRadius(dialog, kRadiusStep); return TRUE;
        case kDown: StepRadius(dialog, -kRadiusStep); return TRUE;
        case kMeasure: EndDialog(dialog, 2); return TRUE;
        case kMeasureBuffer: {
          double measured = r.value;
          if (MeresBufferLekerdezes(dialog, 1, &measured, kMeasureBuffer)) {
            bool clamped = false;
            r.value = ClampRadius(measured, &clamped);
            if (clamped) MessageBeep(0);
            ShowRadius(dialog);
          }
          return TRUE;
        }
        case kHistoryAdd: {
          TakeRadiusText(dialog);
          int changed = 0;
          AddComboTextToHistory(dialog, kRadiusCombo, "Radian", kMarkerIni, 30, &changed);
          return TRUE;
        }
        case kHistoryRemove: {
          int changed = 0;
          DeleteComboTextFromHistory(dialog, kRadiusCombo, "Radian", kMarkerIni, 30, &changed);
          r.value = kDefaultRadius;
          ShowRadius(dialog);
          return TRUE;
        }
        case IDOK:
          // Enter can trigger OK while the combo still has the focus, so no CBN_KILLFOCUS has
          // clamped the value yet; without this call an out-of-range radius could be stored.
          LeaveRadiusCombo(dialog);
          s.radius = r.value;
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kHelp: OpenHelp(dialog, 105); return TRUE;
        default: return FALSE;
      }
    }
    case WM_TIMER:
      if (wParam == kIncrementTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_MOVE: RememberPlace(dialog, &s.radiusX, &s.radiusY); return FALSE;
    case WM_DESTROY: KillTimer(dialog, kIncrementTimer); return FALSE;
    default: return FALSE;
  }
}

// --- Text ------------------------------------------------------------------------------------

struct TextDialog {
  // Owned here: created by MakeComboFont, deleted on the next font change or when the dialog is
  // destroyed.
  HFONT font = nullptr;
  // The host's text style from before the dialog opened, put back on OK and Cancel.
  TextStyleData kept{};
};
TextDialog& Text() {
  static TextDialog dialog;
  return dialog;
}

// The font-table code byte of the text font: it names the text history's section.
std::string TextHistorySection() {
  const ApplDllVezMu* host = Host();
  const DrawingSettingsBlock* s = DrawingSettings();
  int code = 0;
  if (host && host->drawing_size && s) {
    const int font = s->currentTextStyle.TextMeret;
    // The cast to an unsigned byte keeps codes above 127 positive: a byte of 0xEE gives
    // "Marker-238", not "Marker--18". With no host, no font table or a font index outside 0 to 7
    // the section is "Marker-0".
    if (font >= 0 && font < 8) code = static_cast<uint8_t>(host->drawing_size->fonts[font][41]);
  }
  char section[24];
  snprintf(section, sizeof section, "Marker-%i", code);
  return section;
}

bool TranslationOn() {
  const ApplDllVezMu* host = Host();
  if (!host || !host->display_translation_settings) return false;
  int32_t on = 0;
  memcpy(&on, host->display_translation_settings, sizeof on);
  return on != 0;
}

void MakeComboFont(HWND dialog) {
  TextDialog& t = Text();
  if (t.font) DeleteObject(t.font);
  const ApplDllVezMu* host = Host();
  const DrawingSettingsBlock* s = DrawingSettings();
  const int font = s ? s->currentTextStyle.TextMeret : 0;
  std::string face;
  if (host && host->drawing_size && font >= 0 && font < 8)
    face.assign(host->drawing_size->fonts[font], strnlen(host->drawing_size->fonts[font], 41));
  // The face is compared as a whole name, taken from at most 41 bytes, since byte 41 of the same
  // entry holds the code used for the history section.
  const int kind = face == "Wingdings" || face == "Webdings" ? 14 : 6;
  t.font = CreateHfontForDlgBoxControl(kind, 16, 300, font);
  if (t.font) SendDlgItemMessageA(dialog, kTextCombo, WM_SETFONT, reinterpret_cast<WPARAM>(t.font), TRUE);
}

// The place kept as client coordinates of the host main window, at least 80 pixels inside the
// virtual screen.
POINT TextDialogPlace() {
  const MarkerSettings& s = LiveMarkerSettings();
  POINT p{s.textX, s.textY};
  if (const ApplDllVezMu* host = Host()) ClientToScreen(host->main_window, &p);
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  // With a virtual screen starting at -1920, an x of -2500 becomes -1840. An x beyond the maximum
  // track width also returns to the left side, and y is handled the same way from the top.
  if (p.x > GetSystemMetrics(SM_CXMAXTRACK) || p.x < left) p.x = left + 80;
  if (p.y > GetSystemMetrics(SM_CYMAXTRACK) || p.y < top) p.y = top + 80;
  return p;
}

INT_PTR CALLBACK TextDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  MarkerSettings& s = LiveMarkerSettings();
  TextDialog& t = Text();
  DrawingSettingsBlock* d = DrawingSettings();
  switch (message) {
    case WM_INITDIALOG: {
      RECT r{};
      GetWindowRect(dialog, &r);
      POINT at = TextDialogPlace();
      const SIZE size{r.right - r.left, r.bottom - r.top};
      MoveDialogBoxToPoint(&at, &size);
      SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      SendDlgItemMessageA(dialog, kTextCombo, CB_LIMITTEXT, kTextBytes - 1, 0);
      LoadComboHistory(dialog, kTextCombo, TextHistorySection().c_str(), kMarkerIni);
      SetDlgItemTextA(dialog, kTextCombo, s.text);
      MakeComboFont(dialog);
      if (d) {
        // The host's style must be saved before it is overwritten; from here until OK or Cancel
        // the host's settings hold the marker's style.
        t.kept = d->currentTextStyle;
        d->currentTextStyle = s.textStyle;
      }
      CheckDlgButton(dialog, kTranslateSwitch, TranslationOn() ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case kTextStyle:
          if (d) {
            const int font = d->currentTextStyle.TextMeret;
            // The combo's display font and its history section both depend on the font, so other
            // style changes need no refresh. The typed text is fetched first and set again after
            // the list is reloaded, so that it is not lost.
            if (SetTextAttrib(dialog) && d->currentTextStyle.TextMeret != font) {
              char typed[kTextBytes] = {0};
              GetDlgItemTextA(dialog, kTextCombo, typed, sizeof typed);
              MakeComboFont(dialog);
              LoadComboHistory(dialog, kTextCombo, TextHistorySection().c_str(), kMarkerIni);
              SetDlgItemTextA(dialog, kTextCombo, typed);
            }
          }
          return TRUE;
        case kHistoryAdd: {
          int changed = 0;
          AddComboTextToHistory(dialog, kTextCombo, TextHistorySection().c_str(), kMarkerIni, kTextBytes, &changed);
          return TRUE;
        }
        case kHistoryRemove: {
          int changed = 0;
          DeleteComboTextFromHistory(dialog, kTextCombo, TextHistorySection().c_str(), kMarkerIni, kTextBytes, &changed);
          return TRUE;
        }
        case kKeyboard: UsedVirtualKeyBord(dialog, 0, kKeyboard, kTextCombo, 0); return TRUE;
        case kTranslate: {
          char text[kTextBytes] = {0};
          GetDlgItemTextA(dialog, kTextCombo, text, sizeof text);
          if (TranslationTable(dialog, text, sizeof text)) SetDlgItemTextA(dialog, kTextCombo, text);
          return TRUE;
        }
        case IDOK:
          if (d) {
            // The edited style has to be taken over before the host's own style is restored at the
            // end of this block.
            if (IsDiffrentTextAttrib(&d->currentTextStyle, &s.textStyle)) s.textStyle = d->currentTextStyle;
            char text[kTextBytes] = {0};
            GetDlgItemTextA(dialog, kTextCombo, text, sizeof text);
            // Clearing the field first and copying at most its size minus one leaves a terminating
            // zero, on which the strlen calls below depend.
            memset(s.text, 0, sizeof s.text);
            memcpy(s.text, text, strnlen(text, sizeof s.text - 1));
            memset(d->elementText, 0, sizeof d->elementText);
            memcpy(d->elementText, s.text, strlen(s.text));
            d->elementTextLength = static_cast<int32_t>(strlen(s.text));
            d->currentTextStyle = t.kept;
          }
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          if (d) d->currentTextStyle = t.kept;
          EndDialog(dialog, 0);
          return TRUE;
        case kHelp: OpenHelp(dialog, 106); return TRUE;
        default: return FALSE;
      }
    }
    case WM_MOVE: {
      RECT r{};
      GetWindowRect(dialog, &r);
      POINT p{r.left, r.top};
      if (const ApplDllVezMu* host = Host()) ScreenToClient(host->main_window, &p);
      s.textX = p.x;
      s.textY = p.y;
      if (TheOnd().system_state) reinterpret_cast<uint8_t*>(TheOnd().system_state)[0] = 1;
      return FALSE;
    }
    case WM_DESTROY:
      if (t.font) DeleteObject(t.font);
      t.font = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

// The measured flag is set before the dialog is created, because WM_INITDIALOG is handled inside
// DialogBoxParamA. The result is 1 for OK, 2 when a measurement was asked for and 0 for Cancel;
// the -1 of a dialog that could not be created also becomes 0.
int ShowMarkerRadiusBox(HWND owner, bool measured) {
  Radius().measured = measured;
  const INT_PTR result = DialogBoxParamA(Resources(), "Markered_Set_Radius", owner, RadiusDlgProc, 0);
  return result < 0 ? 0 : static_cast<int>(result);
}

int ShowMarkerTextBox(HWND owner) {
  // Both templates share one dialog procedure. A failed creation returns -1 and is reported as 0,
  // like Cancel.
  const char* name = TranslationOn() ? "Markered_TextBoxTranslate" : "Markered_TextBox";
  const INT_PTR result = DialogBoxParamA(Resources(), name, owner, TextDlgProc, 0);
  return result == 1 ? 1 : 0;
}

}  // namespace hubrix
