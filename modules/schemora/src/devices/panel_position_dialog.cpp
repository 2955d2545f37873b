// The panel position dialog (see panel_position_dialog.h).
#include "panel_position_dialog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/devices/device_model.h"
#include "common/project/plan_data_records.h"
#include "device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "libs/sheet/logical_page.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

constexpr int kPanelCombo = 10207, kStartRadio = 500, kEndRadio = 501, kNumberRadio = 502, kPositionEdit = 503;
constexpr int kUpButton = 504, kDownButton = 505, kHelpButton = 2082, kAnchorControl = 1404;
constexpr int kFirstNumber = 506, kNewStripDevice = 1404, kDeviceAnchor = 1503, kNewStripDeviceTip = 4670;
constexpr int kRepeatTimer = 32000;
constexpr int kRangeMessage = 4671;
constexpr int kHelpTopic = 100, kDeviceHelpTopic = 267;
constexpr int kPositionChars = 5;
constexpr uint8_t kSettingsChanged = 1;
const char kStartText[] = "eleje.......";
const char kEndText[] = "v\xe9ge........";

// The working values of one open dialog (the device's dialog opens the project's one from 1404,
// so each keeps its own, through the dialog's user slot).
struct PanelDialog {
  int position = 0;
  int panel = 0;
  int offset = 0;       // the strip's first terminal number: a position is shown with it added
  int showing = 0;      // the dialog writes 503 itself: its change notification is not the user's
  bool device = false;  // "SzerelesSorkapocsKeszBox": the device's position on a strip of its place
  bool fixedPanel = false;
  const MountingPlaceRecord* place = nullptr;
  ToolTipSet tips{};
};
PanelDialog& P(HWND dialog) {
  static PanelDialog none;
  PanelDialog* p = reinterpret_cast<PanelDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
  return p ? *p : none;
}

void Show(HWND dialog) {
  PanelDialog& p = P(dialog);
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
  *position = static_cast<int>(value) - P(dialog).offset;
  return true;
}

void OpenHelp(HWND dialog) {
  if (P(dialog).device) {
    OpenDeviceHelp(dialog, kDeviceHelpTopic);
    return;
  }
  char path[MAX_PATH] = {};
  SetSystemHelpName("Analyze", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kHelpTopic));
}

// The choice: the device's into the dialog state (stored with the device), the project's into the
// settings, marked changed only when it differs from what they hold.
void Store(HWND dialog) {
  const PanelDialog& p = P(dialog);
  if (p.device) {
    DeviceEntryState& d = DeviceDialog();
    d.panelPosition = p.position;
    d.panelNumber = p.panel + 1;
    return;
  }
  ProjectSettingsRecord* s = Settings();
  if (!s) return;
  if (s->default_terminal_position == p.position && s->default_terminal_strip == p.panel) return;
  s->default_terminal_position = p.position;
  s->default_terminal_strip = static_cast<uint8_t>(p.panel);
  s->change_marker = kSettingsChanged;
}

// The strip's first terminal number (the place's, 0 without one) and 506 with it.
void TakeStrip(HWND dialog) {
  PanelDialog& p = P(dialog);
  if (!p.device) return;
  p.offset = p.place ? p.place->strip_number_offsets[p.panel] : 0;
  char text[16] = {};
  snprintf(text, sizeof text, "%i.", p.offset + 1);
  SetDlgItemTextA(dialog, kFirstNumber, text);
}

// A combo row: "<n>.léc.......", then ":  <sign>" and " -<function text>" of the place's strip.
void StripRow(const MountingPlaceRecord* place, int i, char* out, size_t size) {
  int n = snprintf(out, size, "%-2i.%s", i + 1, "l\xe9""c.......");
  if (!place || n < 0 || static_cast<size_t>(n) >= size) return;
  char sign[sizeof place->rail_signs[0] + 1] = {};
  memcpy(sign, place->rail_signs[i], sizeof place->rail_signs[i]);
  n += snprintf(out + n, size - static_cast<size_t>(n), ":  %s", sign);
  char text[sizeof place->rail_descriptions[0] + 1] = {};
  memcpy(text, place->rail_descriptions[i], sizeof place->rail_descriptions[i]);
  if (text[0] && n >= 0 && static_cast<size_t>(n) < size) snprintf(out + n, size - static_cast<size_t>(n), " -%s", text);
}

void Init(HWND dialog, PanelDialog* state) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
  PanelDialog& p = *state;
  PlaceDialogRightOfAnchor(dialog);
  if (p.device) {
    const DeviceEntryState& d = DeviceDialog();
    const DeviceWorkRecord& w = common::CurrentDevice();
    p.place = sheet::PlaceRecordOfNumber(d.cellPlace > 0 ? d.cellPlace : w.placeNumber);
    p.position = d.panelPosition < 0 ? kPanelStart : d.panelPosition;
    p.panel = d.panelNumber - 1;
    p.fixedPanel = p.place && p.place->panel_kind != 0;
    if (p.fixedPanel) p.panel = (d.cellPanel > 0 ? d.cellPanel : w.panelNumber) - 1;
    if (p.panel < 0 || p.panel >= kPanelCount) p.panel = 0;
  } else if (const ProjectSettingsRecord* s = Settings()) {
    p.position = s->default_terminal_position;
    p.panel = s->default_terminal_strip < kPanelCount ? s->default_terminal_strip : 0;
  }
  SendDlgItemMessageA(dialog, kPanelCombo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < kPanelCount; ++i) {
    char text[96] = {};
    StripRow(p.device ? p.place : nullptr, i, text, sizeof text);
    SendDlgItemMessageA(dialog, kPanelCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(dialog, kPanelCombo, CB_SETCURSEL, static_cast<WPARAM>(p.panel), 0);
  if (p.fixedPanel) EnableWindow(GetDlgItem(dialog, kPanelCombo), FALSE);
  SendDlgItemMessageA(dialog, kPositionEdit, EM_LIMITTEXT, kPositionChars, 0);
  TakeStrip(dialog);
  Show(dialog);
  if (p.device) {
    SetModulRc(Resources());
    SetToolTipWindow(&p.tips, dialog, kNewStripDevice, kNewStripDeviceTip, TOOLTIP_SOURCE_MODULE);
  }
}

void PositionTyped(HWND dialog) {
  PanelDialog& p = P(dialog);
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

// The message names the range as shown (the first and last numbers with the offset) and the
// typed number as a position on the strip.
void PositionLeft(HWND dialog) {
  PanelDialog& p = P(dialog);
  int typed = 0;
  if (!TypedPosition(dialog, &typed) || (typed >= 1 && typed <= kPanelLastPosition)) return;
  char text[48] = {};
  snprintf(text, sizeof text, "%i -%i- %i", p.offset + 1, typed, p.offset + kPanelLastPosition);
  StrovanBoxQuestion(dialog, Resources(), kRangeMessage, text, 16, 0);
  p.position = typed > kPanelLastPosition ? kPanelEnd : kPanelStart;
  Show(dialog);
}

void ShowNumber(HWND dialog) {
  PanelDialog& p = P(dialog);
  p.showing = 1;
  SetDlgItemInt(dialog, kPositionEdit, static_cast<UINT>(p.position + p.offset), TRUE);
  p.showing = 0;
}

// 1404: the project's default position (and, unless the place keeps its panel, strip) after a
// confirmed new strip-terminal device dialog.
void NewStripDevice(HWND dialog) {
  PanelDialog& p = P(dialog);
  if (ShowNewSzerelesSorkapocsKeszBox(dialog, p.offset) <= 0) return;
  const ProjectSettingsRecord* s = Settings();
  if (!s) return;
  p.position = s->default_terminal_position;
  if (!p.fixedPanel && s->default_terminal_strip < kPanelCount) p.panel = s->default_terminal_strip;
  SendDlgItemMessageA(dialog, kPanelCombo, CB_SETCURSEL, static_cast<WPARAM>(p.panel), 0);
  TakeStrip(dialog);
}

void Command(HWND dialog, int id, int code) {
  PanelDialog& p = P(dialog);
  bool beep = false;
  switch (id) {
    case IDOK:
      Store(dialog);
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
        if (index < 0 || index >= kPanelCount) {
          MessageBeep(0);
          return;
        }
        if (index == p.panel) return;
        p.panel = index;
        TakeStrip(dialog);
        break;
      }
      if (code == CBN_DBLCLK) {
        // A double click chooses as OK does: the choice is stored before the dialog ends.
        Store(dialog);
        EndDialog(dialog, 1);
      }
      return;
    case kNewStripDevice:
      if (code != BN_CLICKED || !p.device) return;
      NewStripDevice(dialog);
      break;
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

INT_PTR PanelDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Init(dialog, reinterpret_cast<PanelDialog*>(lParam));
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
      else if (wParam == TOOLTIP_TIMER && P(dialog).device) CallTimerToolTipWindow(&P(dialog).tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      if (P(dialog).device) CallToolTipWindow(&P(dialog).tips, dialog, wParam, lParam);
      return FALSE;
    case WM_HELP:
      OpenHelp(dialog);
      return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, kRepeatTimer);
      if (P(dialog).device) DestroyToolTipWindow(&P(dialog).tips, dialog);
      SetWindowLongPtrA(dialog, DWLP_USER, 0);
      return FALSE;
    default:
      return FALSE;
  }
}

int RunPanelDialog(HWND owner, const char* name, DLGPROC proc, int anchorId, PanelDialog* state) {
  HWND anchor = owner ? GetDlgItem(owner, anchorId) : nullptr;
  SetDialogAnchor(anchor ? anchor : owner);
  const INT_PTR result = DialogBoxParamA(Resources(), name, owner, proc, reinterpret_cast<LPARAM>(state));
  SetDialogAnchor(nullptr);
  return result == 1 ? 1 : 0;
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
  return PanelDialogProc(dialog, message, wParam, lParam);
}

INT_PTR CALLBACK SzerelesSorkapocsKeszBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return PanelDialogProc(dialog, message, wParam, lParam);
}

int ShowNewSzerelesSorkapocsKeszBox(HWND owner, int offset) {
  PanelDialog state;
  state.offset = offset;
  return RunPanelDialog(owner, "NewSzerelesSorkapocsKeszBox", NewSzerelesSorkapocsKeszBoxProc, kAnchorControl, &state);
}

int ShowSzerelesSorkapocsKeszBox(HWND owner) {
  PanelDialog state;
  state.device = true;
  return RunPanelDialog(owner, "SzerelesSorkapocsKeszBox", SzerelesSorkapocsKeszBoxProc, kDeviceAnchor, &state);
}

}  // namespace schemora
