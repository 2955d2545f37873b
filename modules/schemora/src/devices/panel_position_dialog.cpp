// The panel position dialog (see panel_position_dialog.h).
#include "panel_position_dialog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "frame/circuit_state.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

constexpr int kPanelCombo = 10207, kStartRadio = 500, kEndRadio = 501, kNumberRadio = 502, kPositionEdit = 503;
constexpr int kUpButton = 504, kDownButton = 505, kHelpButton = 2082, kAnchorControl = 1404;
constexpr int kRepeatTimer = 32000;
constexpr int kRangeMessage = 4671;
constexpr int kHelpTopic = 100;
constexpr int kPositionChars = 5;
constexpr uint8_t kSettingsChanged = 1;
const char kStartText[] = "eleje.......";
const char kEndText[] = "v\xe9ge........";

struct PanelDialog {
  int position = 0;
  int panel = 0;
  int offset = 0;
  int showing = 0;  // the dialog writes 503 itself: its change notification is not the user's
};
PanelDialog& P() {
  static PanelDialog state;
  return state;
}

void Show(HWND dialog) {
  PanelDialog& p = P();
  p.showing = 1;
  ShowPanelPositionChoice(dialog, p.position, p.offset);
  p.showing = 0;
}

void EnableArrows(HWND dialog, int position) {
  EnableWindow(GetDlgItem(dialog, kDownButton), position > 1 ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kUpButton), position < kPanelLastPosition ? TRUE : FALSE);
}

// The number in 503 less the offset; false when the text is no number.
bool TypedPosition(HWND dialog, int* position) {
  char text[16] = {};
  GetDlgItemTextA(dialog, kPositionEdit, text, sizeof text);
  char* end = nullptr;
  const long value = strtol(text, &end, 10);
  if (end == text || *end) return false;
  *position = static_cast<int>(value) - P().offset;
  return true;
}

void OpenHelp(HWND dialog) {
  char path[MAX_PATH] = {};
  SetSystemHelpName("Analyze", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kHelpTopic));
}

// The choice into the project settings, marked changed only when it differs from what they hold.
void Store() {
  const PanelDialog& p = P();
  ProjectSettingsRecord* s = Settings();
  if (!s) return;
  if (s->default_terminal_position == p.position && s->default_terminal_strip == p.panel) return;
  s->default_terminal_position = p.position;
  s->default_terminal_strip = static_cast<uint8_t>(p.panel);
  s->change_marker = kSettingsChanged;
}

void Init(HWND dialog, LPARAM offset) {
  PanelDialog& p = P();
  p = PanelDialog();
  p.offset = static_cast<int>(offset);
  PlaceDialogRightOfAnchor(dialog);
  SendDlgItemMessageA(dialog, kPanelCombo, CB_RESETCONTENT, 0, 0);
  for (int i = 1; i <= kPanelCount; ++i) {
    char text[32] = {};
    snprintf(text, sizeof text, "%-2i.%s", i, "l\xe9""c.......");
    SendDlgItemMessageA(dialog, kPanelCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  if (const ProjectSettingsRecord* s = Settings()) {
    p.position = s->default_terminal_position;
    p.panel = s->default_terminal_strip < kPanelCount ? s->default_terminal_strip : 0;
  }
  SendDlgItemMessageA(dialog, kPanelCombo, CB_SETCURSEL, static_cast<WPARAM>(p.panel), 0);
  SendDlgItemMessageA(dialog, kPositionEdit, EM_LIMITTEXT, kPositionChars, 0);
  Show(dialog);
}

void PositionTyped(HWND dialog) {
  PanelDialog& p = P();
  if (p.showing) return;
  char text[16] = {};
  GetDlgItemTextA(dialog, kPositionEdit, text, sizeof text);
  if ((p.position <= kPanelStart && strcmp(text, kStartText) == 0) ||
      (p.position >= kPanelEnd && strcmp(text, kEndText) == 0))
    return;
  int typed = 0;
  if (TypedPosition(dialog, &typed) && typed >= 1 && typed <= kPanelLastPosition) {
    p.position = typed;
    EnableArrows(dialog, typed);
  } else {
    MessageBeep(0);
  }
}

void PositionLeft(HWND dialog) {
  PanelDialog& p = P();
  int typed = 0;
  if (!TypedPosition(dialog, &typed) || (typed >= 1 && typed <= kPanelLastPosition)) return;
  char text[48] = {};
  snprintf(text, sizeof text, "%i -%i- %i", p.offset + 1, typed + p.offset, p.offset + kPanelLastPosition);
  StrovanBoxQuestion(dialog, Resources(), kRangeMessage, text, 16, 0);
  p.position = typed > kPanelLastPosition ? kPanelEnd : kPanelStart;
  Show(dialog);
}

void ShowNumber(HWND dialog) {
  PanelDialog& p = P();
  p.showing = 1;
  SetDlgItemInt(dialog, kPositionEdit, static_cast<UINT>(p.position + p.offset), TRUE);
  p.showing = 0;
}

void Command(HWND dialog, int id, int code) {
  PanelDialog& p = P();
  bool beep = false;
  switch (id) {
    case IDOK:
      Store();
      EndDialog(dialog, 1);
      return;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return;
    case kStartRadio:
      if (code == BN_CLICKED) p.position = kPanelStart;
      break;
    case kEndRadio:
      if (code == BN_CLICKED) p.position = kPanelEnd;
      break;
    case kNumberRadio:
      if (code != BN_CLICKED) return;
      if (p.position <= 0) p.position = 1;
      else if (p.position > kPanelLastPosition) p.position = kPanelLastPosition;
      break;
    case kPositionEdit:
      if (code == EN_CHANGE) PositionTyped(dialog);
      else if (code == EN_KILLFOCUS) PositionLeft(dialog);
      return;
    case kUpButton:
      if (code != BN_CLICKED) return;
      p.position = PanelPositionUp(p.position, &beep);
      break;
    case kDownButton:
      if (code != BN_CLICKED) return;
      p.position = PanelPositionDown(p.position, &beep);
      break;
    case kPanelCombo:
      if (code == CBN_SELCHANGE) {
        const int index = static_cast<int>(SendDlgItemMessageA(dialog, kPanelCombo, CB_GETCURSEL, 0, 0));
        if (index < 0 || index >= kPanelCount) MessageBeep(0);
        else p.panel = index;
      } else if (code == CBN_DBLCLK) {
        // A double click chooses as OK does: the choice is stored before the dialog ends.
        Store();
        EndDialog(dialog, 1);
      }
      return;
    case kHelpButton:
      OpenHelp(dialog);
      return;
    default:
      return;
  }
  if (beep) MessageBeep(0);
  Show(dialog);
  if ((id == kUpButton || id == kDownButton) && p.position >= 1 && p.position <= kPanelLastPosition) ShowNumber(dialog);
}

}  // namespace

void ShowPanelPositionChoice(HWND dialog, int position, int offset) {
  const int radio = position <= 0 ? kStartRadio : position >= kPanelLastPosition + 1 ? kEndRadio : kNumberRadio;
  CheckRadioButton(dialog, kStartRadio, kNumberRadio, radio);
  EnableWindow(GetDlgItem(dialog, kPositionEdit), radio == kNumberRadio ? TRUE : FALSE);
  if (radio == kStartRadio) {
    SetDlgItemTextA(dialog, kPositionEdit, kStartText);
  } else if (radio == kEndRadio) {
    SetDlgItemTextA(dialog, kPositionEdit, kEndText);
  } else {
    char text[16] = {};
    snprintf(text, sizeof text, "%i", position + offset);
    SetDlgItemTextA(dialog, kPositionEdit, text);
  }
  EnableArrows(dialog, position);
}

int PanelPositionUp(int position, bool* beep) {
  if (beep) *beep = false;
  if (position <= kPanelStart) return 1;
  if (position > kPanelEnd - 1) {
    if (beep) *beep = true;
    return kPanelEnd;
  }
  if (position < kPanelLastPosition) return position + 1;
  return kPanelEnd;
}

int PanelPositionDown(int position, bool* beep) {
  if (beep) *beep = false;
  if (position <= kPanelStart) {
    if (beep) *beep = true;
    return kPanelStart;
  }
  if (position > kPanelLastPosition) return kPanelLastPosition;
  if (position >= 2) return position - 1;
  return kPanelStart;
}

INT_PTR CALLBACK NewSzerelesSorkapocsKeszBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Init(dialog, lParam);
      return TRUE;
    case WM_COMMAND:
      Command(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (wParam == kUpButton) CheckIncrementButton(item, 1, dialog);
      else if (wParam == kDownButton) CheckIncrementButton(item, 2, dialog);
      else return FALSE;
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == kRepeatTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_HELP:
      OpenHelp(dialog);
      return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, kRepeatTimer);
      return FALSE;
    default:
      return FALSE;
  }
}

int ShowNewSzerelesSorkapocsKeszBox(HWND owner, int offset) {
  HWND anchor = owner ? GetDlgItem(owner, kAnchorControl) : nullptr;
  SetDialogAnchor(anchor ? anchor : owner);
  const INT_PTR result = DialogBoxParamA(Resources(), "NewSzerelesSorkapocsKeszBox", owner,
                                         NewSzerelesSorkapocsKeszBoxProc, static_cast<LPARAM>(offset));
  SetDialogAnchor(nullptr);
  return result == 1 ? 1 : 0;
}

}  // namespace schemora
