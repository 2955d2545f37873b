// The device function table settings dialog.
#include "libs/chartsettings/function_table_settings.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/dialog_placement.h"
#include "common/base/dialog_values.h"
#include "common/base/module_state.h"
#include "common/project/project_settings.h"
#include "libs/chartsettings/table_graphic_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace chartsettings {
namespace {

// Runs a modal dialog over one static FunctionTableCopy. WM_INITDIALOG fills the copy from the
// project settings record, the command handlers change the copy and bring the controls in line
// with it, and IDOK compares the copy with the record before writing back. Cancel just ends the
// dialog, since the handlers leave the record alone until then. The width passes both ways between
// copy and edit field, so the copy has to be set before its text is shown; otherwise the edit's
// change notification would take that text for new input.
constexpr int kFunctionOnBox = 32101, kFunctionStyleButton = 32102, kFunctionAutoWidth = 32104,
              kFunctionFixedWidth = 32105, kFunctionTwoLines = 32107, kFunctionWidthEdit = 32106,
              kFunctionWidthUp = 32206, kFunctionWidthDown = 32306, kFunctionGroupLabel = 32201,
              kFunctionGroupFrame = 32103, kFunctionHelpButton = 2082;
constexpr int kFunctionHelpContext = 133;
constexpr int kFunctionSpinTimer = 32000;
// The number has to come first: atoi reads "40 [mm]" as 40 and stops at the blank.
constexpr char kFunctionWidthFormat[] = "%i [mm]";

bool FunctionTableOn() { return (FunctionTableSettingsCopy().flags & kFunctionTableOn) != 0; }

void ShowFunctionWidth(HWND dialog) {
  char text[32];
  snprintf(text, sizeof text, kFunctionWidthFormat, FunctionTableSettingsCopy().width);
  SetDlgItemTextA(dialog, kFunctionWidthEdit, text);
}

// Each arrow goes grey at its own limit: at width 80 only down can work, at 20 only up. Both are
// grey while the table is off or the width is automatic.
void EnableFunctionWidthSpins(HWND dialog) {
  const FunctionTableCopy& c = FunctionTableSettingsCopy();
  const bool fixed = FunctionTableOn() && (c.flags & kFunctionTableFixedWidth) != 0;
  EnableWindow(GetDlgItem(dialog, kFunctionWidthUp), fixed && c.width < kFunctionTableMaxWidth ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kFunctionWidthDown), fixed && c.width > kFunctionTableMinWidth ? TRUE : FALSE);
}

// Follows each keystroke but corrects only the copy, never the text, so the user can finish
// typing. With "5" in the field the copy holds 20 while the field still shows 5.
void OnFunctionWidthChanged(HWND dialog) {
  char text[16] = {0};
  GetDlgItemTextA(dialog, kFunctionWidthEdit, text, sizeof text);
  int typed = atoi(text);
  FunctionTableCopy& c = FunctionTableSettingsCopy();
  // Also ends the notification caused by ShowFunctionWidth, whose text already agrees with the
  // copy.
  if (typed == c.width) return;
  if (typed > kFunctionTableMaxWidth) typed = kFunctionTableMaxWidth;
  if (typed < kFunctionTableMinWidth) typed = kFunctionTableMinWidth;
  c.width = typed;
  EnableFunctionWidthSpins(dialog);
}

// An in-range number is already in the copy through OnFunctionWidthChanged, so only the range is
// checked here. The text is then rewritten from the copy, which corrects a 5 to "20 [mm]" and puts
// back a deleted unit.
void OnFunctionWidthLeft(HWND dialog) {
  char text[16] = {0};
  GetDlgItemTextA(dialog, kFunctionWidthEdit, text, sizeof text);
  const int typed = atoi(text);
  FunctionTableCopy& c = FunctionTableSettingsCopy();
  if (typed < kFunctionTableMinWidth || typed > kFunctionTableMaxWidth) {
    MessageBeep(0);
    c.width = typed < kFunctionTableMinWidth ? kFunctionTableMinWidth : kFunctionTableMaxWidth;
  }
  ShowFunctionWidth(dialog);
  EnableFunctionWidthSpins(dialog);
}

// SetTextAttrib edits the host's current text style, so the copy's style is lent to that slot for
// the call. Once it is accepted, the result goes to the copy and the host's own style returns to
// the slot.
void ChooseFunctionStyle(HWND dialog) {
  const ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  if (!s) return;
  const TextStyleData saved = s->currentTextStyle;
  s->currentTextStyle = FunctionTableSettingsCopy().style;
  if (SetTextAttrib(dialog)) {
    FunctionTableSettingsCopy().style = s->currentTextStyle;
    s->currentTextStyle = saved;
  }
}

// Flags and width are compared one by one, so that an unchanged value does not raise the change
// marker.
void WriteFunctionTableBack() {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  const FunctionTableCopy& c = FunctionTableSettingsCopy();
  if (r->device_function_table_flags != c.flags) {
    r->device_function_table_flags = c.flags;
    r->change_marker = 1;
  }
  if (r->device_function_table_width != c.width) {
    r->device_function_table_width = c.width;
    r->change_marker = 1;
  }
  if (IsDifferenceInThis(&r->device_function_table_text_style, &c.style, sizeof c.style) == 0) {
    r->device_function_table_text_style = c.style;
    r->change_marker = 1;
  }
}

void OpenFunctionTableHelp(HWND dialog) { OpenChartSettingsHelp(dialog, kFunctionHelpContext); }

// Returns whether the command was handled. Cases that leave the switch by break have changed a
// flag and need the full refresh below; the others return directly.
bool OnFunctionTableCommand(HWND dialog, int id, int code) {
  FunctionTableCopy& c = FunctionTableSettingsCopy();
  // Edit notifications carry codes other than BN_CLICKED, so they must be dealt with before the
  // check below.
  if (id == kFunctionWidthEdit) {
    if (!FunctionTableOn()) return true;
    if (code == EN_CHANGE) OnFunctionWidthChanged(dialog);
    else if (code == EN_KILLFOCUS) OnFunctionWidthLeft(dialog);
    return true;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    // Turning the table off keeps the other flags: 0x3 becomes 0x2, and the next click brings the
    // fixed width back. The cases below ignore clicks while the table is off.
    case kFunctionOnBox: c.flags ^= kFunctionTableOn; break;
    case kFunctionAutoWidth:
      if (FunctionTableOn()) c.flags &= ~kFunctionTableFixedWidth;
      break;
    case kFunctionFixedWidth:
      if (FunctionTableOn()) c.flags |= kFunctionTableFixedWidth;
      break;
    case kFunctionTwoLines:
      if (FunctionTableOn()) c.flags ^= kFunctionTableTwoLines;
      break;
    case kFunctionStyleButton:
      if (FunctionTableOn()) ChooseFunctionStyle(dialog);
      return true;
    case kFunctionWidthUp:
    case kFunctionWidthDown: {
      if (!FunctionTableOn()) return true;
      int width = c.width;
      SpinDlgItemIntFormat(dialog, kFunctionWidthEdit, id == kFunctionWidthUp ? 1 : -1, kFunctionTableMinWidth,
                           kFunctionTableMaxWidth, &width, kFunctionWidthFormat);
      c.width = width;
      EnableFunctionWidthSpins(dialog);
      return true;
    }
    case kFunctionHelpButton: OpenFunctionTableHelp(dialog); return true;
    case IDOK:
      // Typed widths are already clamped in the copy, so Enter pressed with "5" still in the field
      // stores 20.
      WriteFunctionTableBack();
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
  }
  RefreshDeviceFunctionTableControls(dialog);
  return true;
}

}  // namespace

// One instance lives as long as the program and keeps its values between openings, so
// WM_INITDIALOG has to reset it.
FunctionTableCopy& FunctionTableSettingsCopy() {
  static FunctionTableCopy copy;
  return copy;
}

void RefreshDeviceFunctionTableControls(HWND dialog) {
  const FunctionTableCopy& c = FunctionTableSettingsCopy();
  const BOOL on = FunctionTableOn() ? TRUE : FALSE;
  CheckDlgButton(dialog, kFunctionOnBox, on ? BST_CHECKED : BST_UNCHECKED);
  for (int id : {kFunctionGroupLabel, kFunctionStyleButton, kFunctionGroupFrame, kFunctionAutoWidth,
                 kFunctionFixedWidth, kFunctionTwoLines})
    EnableWindow(GetDlgItem(dialog, id), on);
  CheckDlgButton(dialog, kFunctionTwoLines, (c.flags & kFunctionTableTwoLines) ? BST_CHECKED : BST_UNCHECKED);
  const bool fixed = (c.flags & kFunctionTableFixedWidth) != 0;
  // Clears every button in the id range before checking one, so the ids of the two radio buttons
  // must stay adjacent.
  CheckRadioButton(dialog, kFunctionAutoWidth, kFunctionFixedWidth, fixed ? kFunctionFixedWidth : kFunctionAutoWidth);
  EnableWindow(GetDlgItem(dialog, kFunctionWidthEdit), fixed && on ? TRUE : FALSE);
  EnableFunctionWidthSpins(dialog);
}

// The anchor must be set before the dialog starts, because WM_INITDIALOG places the window by it.
// A dialog that cannot be created gives a result other than 1 and so counts as Cancel.
int OpenDeviceFunctionTableSettings(HWND parent, int button) {
  SetDialogAnchor(parent ? GetDlgItem(parent, button) : nullptr);
  const INT_PTR result = DialogBoxParamA(common::Module().resources, "DeviceFunctionTableSet", parent,
                                         DeviceFunctionTableDlgProc, 0);
  SetDialogAnchor(nullptr);
  return result == 1 ? 1 : 0;
}

INT_PTR CALLBACK DeviceFunctionTableDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      PlaceDialogRightOfAnchor(dialog);
      FunctionTableCopy& c = FunctionTableSettingsCopy();
      // Drops what the last opening left. Without a settings record the dialog then shows the
      // defaults, off and 40 mm.
      c = FunctionTableCopy();
      if (const ProjectSettingsRecord* r = common::Settings()) {
        c.style = r->device_function_table_text_style;
        c.flags = r->device_function_table_flags;
        c.width = r->device_function_table_width;
      }
      // Nine characters leave room for "80 [mm]" and fit the 16-byte buffers that read the field.
      SendDlgItemMessageA(dialog, kFunctionWidthEdit, EM_LIMITTEXT, 9, 0);
      ShowFunctionWidth(dialog);
      RefreshDeviceFunctionTableControls(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      return OnFunctionTableCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM:
    case WM_TIMER:
    case WM_DESTROY:
      return SpinButtonMessage(dialog, message, wParam, lParam, kFunctionWidthUp, kFunctionWidthDown,
                               kFunctionSpinTimer);
    case WM_HELP:
      OpenFunctionTableHelp(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace chartsettings
