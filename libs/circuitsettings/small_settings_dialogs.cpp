// The device type change options, the symbol-or-box switch and the tooltip look: each dialog
// works on a copy and puts back what it was on Cancel.
#include "libs/circuitsettings/small_settings_dialogs.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/dialog_placement.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/circuitsettings/settings_controls.h"
#include "libs/circuitsettings/type_change_options.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace circuitsettings {

namespace {

// Runs three modal dialogs whose state lives outside their window procedures, in statics that
// outlast the window. The type change box toggles bits in a working mask and writes them to the
// user's ini file on OK. The symbol-or-box procedure edits only the working values;
// RunSymbolOrBoxDialog commits or drops them once the dialog has closed. The tooltip dialog
// differs in that each change takes effect at once through SetToolTipMod, so its OK merely closes
// and its Cancel applies the mode saved at opening.
constexpr int kHelpButton = 2082;
constexpr int kSpinTimer = 32000;

// ---- Device type change options ----

constexpr char kTypeChangeSection[] = "DeviceTypeChange";
// Ties a check box to its mask bit and its ini key. Painting, clicking and saving all loop over
// the table below, so a new option needs a row there and, if it depends on another option, a rule
// in DeviceTypeChangeFlagEnabled.
struct TypeChangeFlag {
  int control;
  int bit;
  const char* key;
};
constexpr TypeChangeFlag kTypeChangeFlags[] = {
    {32101, kMatchConnects, "Connects"},
    {32102, kMatchFrameId, "FrameID"},
    {32103, kMatchFrameSame, "FrameSame"},
    {32104, kMatchFrameReference, "FrameReference"},
};
constexpr int kTypeChangeHelp = 402;

int g_typeChangeWorking = -1;  // -1: not taken from the committed flags yet

// Loads the committed flags on first use and returns a reference, so the click handler can toggle
// bits in place.
int& TypeChangeWorking() {
  if (g_typeChangeWorking < 0) g_typeChangeWorking = LoadDeviceTypeChangeMode();
  return g_typeChangeWorking;
}

// Redoes the whole table after each click, because one bit can enable or disable the boxes of
// others. A disabled box keeps its bit and its check mark; only the enabled state follows the
// other flags.
void ShowTypeChangeFlags(HWND dialog) {
  const int flags = TypeChangeWorking();
  for (const TypeChangeFlag& f : kTypeChangeFlags) {
    CheckDlgButton(dialog, f.control, (flags & f.bit) ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(dialog, f.control), DeviceTypeChangeFlagEnabled(flags, f.bit) ? TRUE : FALSE);
  }
}

// ---- Symbols or boxes ----

constexpr int kProjectName = 32101, kHeaderText1 = 32102, kHeaderText2 = 32103;
struct SymbolOrBoxGroup {
  int check, symbol, box;
};
// Indexed by scope. CheckRadioButton gets symbol and box as the first and last id of a range, so
// the two must stay adjacent with no foreign control between them.
constexpr SymbolOrBoxGroup kGroups[2] = {{32104, 32105, 32106}, {32107, 32108, 32109}};
constexpr int kSymbolOrBoxHelp = 401;
// The switch bit is independent of the other two; a click on a radio button sets one of kSymbols
// and kBoxes and clears the other.
constexpr int kSwitchOn = 0x1, kSymbols = 0x2, kBoxes = 0x4;

// Scope 0 is the project's settings file (kept only at database version code 39); scope 1 the
// user's, the same setting the symbol-or-box question reads.
int ReadScope(int scope) { return ReadSymbolOrBoxChoice(scope); }
void WriteScope(int scope, int value) {
  if (scope == 0) WriteSymbolOrBoxSetting(nullptr, value);  // nothing outside version code 39
  else WriteSymbolOrBoxSetting(common::UserIniPath(), value);
}

void ShowSymbolOrBoxGroups(HWND dialog) {
  const SymbolOrBoxScopes& s = SymbolOrBoxSettings();
  for (int scope = 0; scope < 2; ++scope) {
    const SymbolOrBoxGroup& g = kGroups[scope];
    const int v = s.working[scope];
    CheckDlgButton(dialog, g.check, (v & kSwitchOn) ? BST_CHECKED : BST_UNCHECKED);
    // Boxes win if both bits are set, and symbols are shown if neither is: a value of 1 appears as
    // switched on with the symbol button chosen.
    CheckRadioButton(dialog, g.symbol, g.box, (v & kBoxes) ? g.box : g.symbol);
    const BOOL on = (v & kSwitchOn) ? TRUE : FALSE;
    EnableWindow(GetDlgItem(dialog, g.symbol), on);
    EnableWindow(GetDlgItem(dialog, g.box), on);
  }
}

// Expects the caller to have filled stored, current and working. The procedure ends with 6 or
// IDCANCEL, while a dialog that could not be created gives 0 or -1; those are handled like Cancel
// but passed on unchanged, so the caller can tell them apart.
int RunSymbolOrBoxDialog(HWND owner, bool bothScopes) {
  SymbolOrBoxScopes& s = SymbolOrBoxSettings();
  const INT_PTR result = DialogBoxParamA(common::Module().resources, "SetSymbolBoxPartUsedBox", owner, SymbolBoxPartUsedDlgProc, 0);
  if (result == IDCANCEL || result <= 0) {
    if (bothScopes) {
      s.current[0] = s.stored[0];
      s.current[1] = s.stored[1];
    } else {
      s.current[0] = s.stored[0];
    }
    return result <= 0 ? static_cast<int>(result) : IDCANCEL;
  }
  for (int scope = 0; scope < 2; ++scope) {
    s.current[scope] = s.working[scope];
    // A scope left as it was is not written. Otherwise stored follows the write, so the next
    // comparison starts from the new value.
    if (s.current[scope] == s.stored[scope]) continue;
    WriteScope(scope, s.current[scope]);
    s.stored[scope] = s.current[scope];
  }
  return static_cast<int>(result);
}

// ---- Tooltips ----

constexpr int kDelayEdit = 32101, kDelayMin = 32102, kDelayMax = 32103, kDelayUp = 32201, kDelayDown = 32301;
constexpr int kBackgroundSwatch = 32104, kBackgroundButton = 32105, kTextSwatch = 32106, kTextButton = 32107;
constexpr int kDefaultsButton = 32108;
constexpr int kToolTipHelp = 111;

// State of the tooltip dialog: working is the mode being edited and already applied, original the
// one Cancel returns to. There is one static instance, so two of these dialogs must not be open at
// the same time.
struct ToolTipDialog {
  ToolTipMode working{};
  ToolTipMode original{};
  ToolTipSet tips{};
};
ToolTipDialog& TT() {
  static ToolTipDialog d;
  return d;
}

void ShowDelay(HWND dialog) {
  char text[32];
  snprintf(text, sizeof text, "%i [msec]", static_cast<int>(TT().working.delay));
  SetDlgItemTextA(dialog, kDelayEdit, text);
}

// Common path for a typed delay and for the two limit buttons. A value out of range becomes the
// nearest limit with a beep, and the edit is rewritten from the result, so it shows what was
// really applied.
void ApplyDelay(HWND dialog, long delay) {
  bool outside = false;
  TT().working.delay = ClampToolTipDelay(delay, &outside);
  if (outside) MessageBeep(0);
  ShowDelay(dialog);
  SetToolTipMod(TT().working);
}

// Moves the delay by 5 and stops at the limits. The beep comes only when the delay already stands
// at the limit: from 3 below the maximum, a step up lands on the maximum silently.
void StepDelay(HWND dialog, int button) {
  ToolTipMode& m = TT().working;
  if (button == kDelayUp) {
    if (m.delay > kToolTipMaxDelay - 1) MessageBeep(0);
    m.delay = m.delay + 5 > kToolTipMaxDelay ? kToolTipMaxDelay : m.delay + 5;
  } else {
    if (m.delay <= kToolTipMinDelay) MessageBeep(0);
    m.delay = m.delay - 5 < kToolTipMinDelay ? kToolTipMinDelay : m.delay - 5;
  }
  ShowDelay(dialog);
  SetToolTipMod(m);
}

void ChooseToolTipColour(HWND dialog, bool background) {
  ToolTipMode& m = TT().working;
  // Points into the working mode, so the colour picked by SetColor lands there directly and only
  // has to be applied afterwards.
  COLORREF* colour = background ? &m.background : &m.text;
  const COLORREF other = background ? m.text : m.background;
  if (SetColor(dialog, colour, other) != 0) return;  // cancelled
  SetToolTipMod(m);
  // Invalidating the owner-drawn swatch brings a WM_DRAWITEM to the dialog, which paints it from
  // the working mode.
  InvalidateRect(GetDlgItem(dialog, background ? kBackgroundSwatch : kTextSwatch), nullptr, TRUE);
}

}  // namespace

// ---- Device type change options ----

int DeviceTypeChangeWorkingFlags() { return TypeChangeWorking(); }

// The frame options form a chain: with only kMatchFrameId set, the kMatchFrameSame box can be used
// but kMatchFrameReference stays disabled until both are set. Bits without a rule are always
// enabled.
bool DeviceTypeChangeFlagEnabled(int flags, int bit) {
  if (bit == kMatchFrameSame) return (flags & kMatchFrameId) != 0;
  if (bit == kMatchFrameReference) return (flags & (kMatchFrameId | kMatchFrameSame)) == (kMatchFrameId | kMatchFrameSame);
  return true;
}

// Does nothing if the working mask equals the committed one. Otherwise each bit goes out under its
// own key, and only then are the committed flags dropped and loaded again, so that the working
// mask restarts from the reloaded value.
void SaveDeviceTypeChangeMode() {
  int32_t working = TypeChangeWorking();
  if (working == LoadDeviceTypeChangeMode()) return;
  for (const TypeChangeFlag& f : kTypeChangeFlags)
    ExchangeUserIniFlag(kTypeChangeSection, f.key, '+', &working, 1, f.bit);
  ForgetDeviceTypeChangeMode();
  g_typeChangeWorking = LoadDeviceTypeChangeMode();
}

// Returns 1 after OK, 0 after Cancel and -1 if the dialog could not be created.
int ShowDeviceTypeChangeModeBox(HWND owner) {
  const INT_PTR result =
      DialogBoxParamA(common::Module().resources, "SetDeviceTypeChangeModeBox", owner, DeviceTypeChangeModeDlgProc, 0);
  // A cancelled dialog leaves nothing behind for a later OK to write.
  if (result != 1) g_typeChangeWorking = LoadDeviceTypeChangeMode();
  return static_cast<int>(result);
}

INT_PTR CALLBACK DeviceTypeChangeModeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialogRightOfAnchor(dialog);
      g_typeChangeWorking = LoadDeviceTypeChangeMode();
      ShowTypeChangeFlags(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // Enter and Escape pass this test as well, since the dialog manager sends IDOK and IDCANCEL
      // with a zero high word, which equals BN_CLICKED.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      for (const TypeChangeFlag& f : kTypeChangeFlags)
        if (id == f.control) {
          // The mask is the source of truth, not the check box: the bit is flipped and the boxes
          // are then set from it.
          TypeChangeWorking() ^= f.bit;
          ShowTypeChangeFlags(dialog);
          return TRUE;
        }
      if (id == IDOK) {
        SaveDeviceTypeChangeMode();
        EndDialog(dialog, 1);
      } else if (id == IDCANCEL) {
        EndDialog(dialog, 0);
      } else if (id == kHelpButton) {
        OpenSettingsHelp(dialog, kTypeChangeHelp);
      } else {
        return FALSE;
      }
      return TRUE;
    }
    case WM_HELP:
      OpenSettingsHelp(dialog, kTypeChangeHelp);
      return TRUE;
    default:
      return FALSE;
  }
}

// ---- Symbols or boxes ----

SymbolOrBoxScopes& SymbolOrBoxSettings() {
  // For each scope, stored is the value last read from or written to the settings, current the one
  // in force and working the one being edited. The instance lasts as long as the module, which the
  // second entry point relies on.
  static SymbolOrBoxScopes scopes;
  return scopes;
}

// Starts from the settings as they are now and drops any current value kept from an earlier run.
int ShowSymbolBoxPartUsedBox(HWND owner) {
  SymbolOrBoxScopes& s = SymbolOrBoxSettings();
  for (int scope = 0; scope < 2; ++scope) s.stored[scope] = s.current[scope] = s.working[scope] = ReadScope(scope);
  s.read = true;
  return RunSymbolOrBoxDialog(owner, true);
}

int ShowSymbolBoxPartUsedBoxCurrent(HWND owner) {
  SymbolOrBoxScopes& s = SymbolOrBoxSettings();
  // The stored values are what the files hold now: the symbol-or-box question writes the user's
  // answer into scope 1 meanwhile. The project's current value is kept for the module's run.
  for (int scope = 0; scope < 2; ++scope) s.stored[scope] = ReadScope(scope);
  // If the project's setting has changed since the last run, the dialog opens on the kept value,
  // and OK writes that value because it differs from stored.
  if (!s.read) s.current[0] = s.stored[0];
  s.current[1] = s.stored[1];
  s.read = true;
  s.working[0] = s.current[0];
  s.working[1] = s.current[1];
  return RunSymbolOrBoxDialog(owner, false);
}

INT_PTR CALLBACK SymbolBoxPartUsedDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  SymbolOrBoxScopes& s = SymbolOrBoxSettings();
  switch (message) {
    case WM_INITDIALOG: {
      PlaceDialogRightOfAnchor(dialog);
      const Ond* ond = common::Module().ond;
      // Without a system state the control keeps the text of the dialog template.
      if (ond && ond->system_state) SetDlgItemTextA(dialog, kProjectName, ond->system_state->project_name);
      const ProjectHeaderRecord& header = common::Stores().header;  // as ReadProjectHeader left it
      SetDlgItemTextA(dialog, kHeaderText1, header.name);
      SetDlgItemTextA(dialog, kHeaderText2, header.second_name);
      ShowSymbolOrBoxGroups(dialog);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      for (int scope = 0; scope < 2; ++scope) {
        const SymbolOrBoxGroup& g = kGroups[scope];
        // With v = 3 (on, symbols) a click on the box button gives (3 | 4) & ~2 = 5. Switching off
        // then gives 4, so the choice is remembered and comes back when the switch is set again.
        int& v = s.working[scope];
        if (id == g.check) v ^= kSwitchOn;
        else if (id == g.symbol) v = (v | kSymbols) & ~kBoxes;
        else if (id == g.box) v = (v | kBoxes) & ~kSymbols;
        else continue;
        ShowSymbolOrBoxGroups(dialog);
        return TRUE;
      }
      // Nothing is saved here; RunSymbolOrBoxDialog does that on seeing a positive result other
      // than IDCANCEL, so the OK code must never be 2.
      if (id == IDOK) EndDialog(dialog, 6);
      else if (id == IDCANCEL) EndDialog(dialog, IDCANCEL);
      else if (id == kHelpButton) OpenSettingsHelp(dialog, kSymbolOrBoxHelp);
      else return FALSE;
      return TRUE;
    }
    case WM_HELP:
      OpenSettingsHelp(dialog, kSymbolOrBoxHelp);
      return TRUE;
    default:
      return FALSE;
  }
}

// ---- Tooltips ----

int ClampToolTipDelay(long delay, bool* outside) {
  // The limits themselves count as inside. The caller may pass null for outside, and the narrowing
  // to int happens only once the delay is known to lie between the limits.
  bool out = delay < kToolTipMinDelay || delay > kToolTipMaxDelay;
  if (outside) *outside = out;
  if (delay < kToolTipMinDelay) return kToolTipMinDelay;
  if (delay > kToolTipMaxDelay) return kToolTipMaxDelay;
  return static_cast<int>(delay);
}

int ShowToolTipModeBox(HWND owner) {
  return static_cast<int>(DialogBoxParamA(common::Module().resources, "SetToolTipMode", owner, ToolTipModeDlgProc, 0));
}

INT_PTR CALLBACK ToolTipModeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ToolTipDialog& d = TT();
  switch (message) {
    case WM_INITDIALOG: {
      PlaceDialogRightOfAnchor(dialog);
      // Both copies are taken before anything can be changed, so original holds the mode in force
      // at opening.
      GetToolTipMod(&d.working);
      GetToolTipMod(&d.original);
      ShowDelay(dialog);
      // The static set may still hold what an earlier run left, so it is cleared before the
      // controls are added.
      memset(&d.tips, 0, sizeof d.tips);
      SetModulRc(common::Module().resources);
      // Pairs of control id and text number; a swatch and its button share one text, as 32104 and
      // 32105 do with 6059.
      static const int kTips[][2] = {{32101, 6058}, {32201, 6064}, {32301, 6065}, {32102, 6061},
                                     {32103, 6062}, {32104, 6059}, {32105, 6059}, {32106, 6060},
                                     {32107, 6060}, {32108, 6063}};
      for (const auto& t : kTips) SetToolTipWindow(&d.tips, dialog, t[0], t[1], TOOLTIP_SOURCE_MODULE);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // Owner-drawn buttons also tell of their highlighting; only a click counts.
      if (id != kDelayEdit && HIWORD(wParam) != BN_CLICKED) return FALSE;
      switch (id) {
        case kDelayEdit:
          // The text is read only when the focus leaves, because ApplyDelay rewrites the edit and
          // would disturb typing.
          if (HIWORD(wParam) == EN_KILLFOCUS) {
            char text[32] = {};
            GetDlgItemTextA(dialog, kDelayEdit, text, sizeof text);
            // The unit does not matter here: strtol stops at the first character that is no digit,
            // so "500 [msec]" reads as 500.
            ApplyDelay(dialog, strtol(text, nullptr, 10));
          }
          return TRUE;
        case kDelayMin:
          ApplyDelay(dialog, kToolTipMinDelay);
          return TRUE;
        case kDelayMax:
          ApplyDelay(dialog, kToolTipMaxDelay);
          return TRUE;
        case kDelayUp:
        case kDelayDown:
          StepDelay(dialog, id);
          return TRUE;
        case kBackgroundSwatch:
        case kBackgroundButton:
          ChooseToolTipColour(dialog, true);
          return TRUE;
        case kTextSwatch:
        case kTextButton:
          ChooseToolTipColour(dialog, false);
          return TRUE;
        case kDefaultsButton:
          // The defaults are applied immediately like any other change, and Cancel still returns
          // to the original mode.
          d.working = ToolTipMode{kToolTipDefaultBackground, kToolTipDefaultText, kToolTipDefaultDelay};
          SetToolTipMod(d.working);
          ShowDelay(dialog);
          InvalidateRect(GetDlgItem(dialog, kBackgroundSwatch), nullptr, TRUE);
          InvalidateRect(GetDlgItem(dialog, kTextSwatch), nullptr, TRUE);
          return TRUE;
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          SetToolTipMod(d.original);
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      // Swatches take their colour from the working mode, so a repaint always shows the latest
      // choice.
      if (item->CtlID == kBackgroundSwatch) circuitsettings::FillColourSwatch(dialog, kBackgroundSwatch, d.working.background, BLACK_PEN);
      else if (item->CtlID == kTextSwatch) circuitsettings::FillColourSwatch(dialog, kTextSwatch, d.working.text, BLACK_PEN);
      else if (item->CtlID == kDelayUp || item->CtlID == kDelayDown)
        CheckIncrementButton(item, item->CtlID == kDelayUp ? 1 : 2, dialog);
      else return FALSE;
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == kSpinTimer) {
        IncrementButtonTimer(1, dialog);
      } else if (wParam == TOOLTIP_TIMER) {
        CallTimerToolTipWindow(&d.tips, dialog);
      }
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&d.tips, dialog, wParam, lParam);
      // FALSE lets the default cursor and activation handling go on.
      return FALSE;
    case WM_HELP:
      OpenSettingsHelp(dialog, kToolTipHelp);
      return TRUE;
    case WM_DESTROY:
      // Cleanup sits here because the message comes however the dialog closes; killing a timer
      // that is not running does no harm.
      KillTimer(dialog, kSpinTimer);
      DestroyToolTipWindow(&d.tips, dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace circuitsettings
