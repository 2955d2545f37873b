// The device-function text dialog of the mounting drawings (see device_function_fitting.h).
#include "mounting/device_function_fitting.h"

#include <stdio.h>
#include <stdlib.h>

#include <drawcore.h>

#include "common/base/dialog_placement.h"
#include "common/base/dialog_values.h"
#include "core/host_styles.h"
#include "core/setvane_state.h"
#include "mounting/mounting_draw_settings.h"
#include "records/project_settings_record.h"

namespace setvane {

namespace {

// Lets the user edit the device-function text in a working copy and stores it in the project
// settings record on OK. Opening the dialog fills the copy from the record; clicks and typing
// change the copy, and EnableDeviceFunctionFittingControls sets the controls from it. OK writes
// the parts that differ and marks the record as changed, which the mounting dialog needs to undo
// them on its own Cancel. Cancel here just leaves the copy, which the next opening overwrites.
constexpr int32_t kFunctionOn = 0x01, kPlacementB = 0x02, kPlacementC = 0x08, kAlignmentB = 0x10;
constexpr int kOnCheck = 32101, kStyleButton = 32102, kWidthEdit = 32107, kWidthUp = 32207, kWidthDown = 32307;
// The ids run A, C, B; they have to stay consecutive because CheckRadioButton clears the whole
// range from kPlacementA to kPlacementBRadio.
constexpr int kPlacementA = 32104, kPlacementCRadio = 32105, kPlacementBRadio = 32106;
constexpr int kAlignmentARadio = 32109, kAlignmentBRadio = 32110;
// The width edit and its two arrows are left out since they also depend on placement B.
constexpr int kSwitchedByOn[] = {32201, 32102, 32103, 32104, 32105, 32106, 32108, 32109, 32110};
constexpr int kWidthMin = 20, kWidthMax = 125;
constexpr char kWidthFormat[] = "%i [mm]";
constexpr int kHelpCommand = 2082, kHelpTopic = 134;

struct DeviceFunctionFitting {
  TextStyleData style{};
  int32_t flags = 0;
  int32_t width = kWidthMin;
};
DeviceFunctionFitting& FittingDialog() {
  static DeviceFunctionFitting state;
  return state;
}

void ShowWidth(HWND dialog) {
  char text[32];
  snprintf(text, sizeof text, kWidthFormat, FittingDialog().width);
  SetDlgItemTextA(dialog, kWidthEdit, text);
}

// The flags a placement or alignment radio leaves: (bits cleared, bits set).
struct FittingRadio {
  int control;
  int32_t clear, set;
};
// Example: flags 0x03 (on, placement B) and a click on C give (0x03 & ~0x02) | 0x08 = 0x09.
// Neither placement bit set means A.
constexpr FittingRadio kFittingRadios[] = {
    {kPlacementA, kPlacementB | kPlacementC, 0},
    {kPlacementCRadio, kPlacementB, kPlacementC},
    {kPlacementBRadio, kPlacementC, kPlacementB},
    {kAlignmentARadio, kAlignmentB, 0},
    {kAlignmentBRadio, 0, kAlignmentB},
};

bool OnFittingCommand(HWND dialog, int id, int code) {
  DeviceFunctionFitting& f = FittingDialog();
  const bool on = (f.flags & kFunctionOn) != 0;
  if (id == kWidthEdit) {
    if (!on) return true;
    if (code == EN_CHANGE) {
      char text[11] = {};
      GetDlgItemTextA(dialog, kWidthEdit, text, sizeof text);
      // strtol stops at the blank before the unit, so "45 [mm]" gives 45. Typing it digit by digit
      // passes through 4, held as 20, then 45; an empty edit counts as 0 and also gives 20.
      long v = strtol(text, nullptr, 10);
      if (v != f.width) {
        f.width = static_cast<int32_t>(v < kWidthMin ? kWidthMin : v > kWidthMax ? kWidthMax : v);
        EnableWindow(GetDlgItem(dialog, kWidthDown), f.width > kWidthMin ? TRUE : FALSE);
        EnableWindow(GetDlgItem(dialog, kWidthUp), f.width < kWidthMax ? TRUE : FALSE);
      }
    } else if (code == EN_KILLFOCUS) {
      // The bounded width is written back only when the focus leaves; doing it on EN_CHANGE would
      // replace digits still being typed. The EN_CHANGE this raises finds the same number and
      // changes nothing.
      ShowWidth(dialog);
    }
    return true;
  }
  if (code != BN_CLICKED) return false;
  for (const FittingRadio& r : kFittingRadios)
    if (id == r.control) {
      if (on) f.flags = (f.flags & ~r.clear) | r.set;
      EnableDeviceFunctionFittingControls(dialog);
      return true;
    }
  switch (id) {
    case kOnCheck:
      // Only the on bit flips, so placement and alignment survive switching off and on again.
      f.flags ^= kFunctionOn;
      EnableDeviceFunctionFittingControls(dialog);
      return true;
    case kStyleButton:
      if (on) ChooseStyleKeepingHostSlot(dialog, HostStyleKind::kText, &f.style);
      return true;
    case kWidthUp:
    case kWidthDown:
      if (on) {
        int w = f.width;
        SpinDlgItemIntFormat(dialog, kWidthEdit, id == kWidthUp ? 1 : -1, kWidthMin, kWidthMax, &w, kWidthFormat);
        f.width = w;
        EnableDeviceFunctionFittingControls(dialog);
      }
      return true;
    case IDOK: {
      ProjectSettingsRecord* r = Settings();
      if (r) {
        bool changed = false;
        if (r->device_function_text_flags != f.flags || r->device_function_text_width != f.width) {
          r->device_function_text_flags = f.flags;
          r->device_function_text_width = f.width;
          changed = true;
        }
        // The style is copied when this call returns 0, so 0 stands for a difference here,
        // whatever the name suggests.
        if (IsDifferenceInThis(&r->device_function_text_style, &f.style, sizeof f.style) == 0) {
          r->device_function_text_style = f.style;
          changed = true;
        }
        if (changed) MarkMountingRecordChanged();
      }
      EndDialog(dialog, 1);
      return true;
    }
    case IDCANCEL:
      EndDialog(dialog, 0);
      return true;
    case kHelpCommand:
      OpenHelpAt(dialog, kHelpTopic);
      return true;
    default:
      return false;
  }
}

}  // namespace

// Placement C is tested before B, so a word with both bits shows C, while the width still follows
// bit B. Example: flags 0x03 with width 125 leave the edit and the down arrow usable and the up
// arrow disabled.
void EnableDeviceFunctionFittingControls(HWND dialog) {
  const DeviceFunctionFitting& f = FittingDialog();
  const bool on = (f.flags & kFunctionOn) != 0;
  CheckDlgButton(dialog, kOnCheck, on ? BST_CHECKED : BST_UNCHECKED);
  for (int id : kSwitchedByOn) EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE);
  const bool width = on && (f.flags & kPlacementB);
  EnableWindow(GetDlgItem(dialog, kWidthEdit), width ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kWidthUp), width && f.width < kWidthMax ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kWidthDown), width && f.width > kWidthMin ? TRUE : FALSE);
  const int placement = (f.flags & kPlacementC) ? kPlacementCRadio : (f.flags & kPlacementB) ? kPlacementBRadio : kPlacementA;
  CheckRadioButton(dialog, kPlacementA, kPlacementBRadio, placement);
  CheckRadioButton(dialog, kAlignmentARadio, kAlignmentBRadio, (f.flags & kAlignmentB) ? kAlignmentBRadio : kAlignmentARadio);
}

int OpenDeviceFunctionFittingSettings(HWND dialog, int buttonId) {
  const HWND anchorBefore = GetDialogAnchor();
  // The anchor is shared between dialogs: it points at the button for this one and is put back
  // afterwards, so the caller's anchor is not lost.
  SetDialogAnchor(GetDlgItem(dialog, buttonId));
  const INT_PTR result = DialogBoxParamA(Resources(), "DeviceFunctionFittingSet", dialog, DeviceFunctionFittingDlgProc, 0);
  SetDialogAnchor(anchorBefore);
  return result == 1 ? 1 : 0;
}

INT_PTR CALLBACK DeviceFunctionFittingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR answer = 0;
  if (SpinDialogMessage(dialog, message, wParam, kHelpTopic, &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG: {
      PlaceDialogRightOfAnchor(dialog);
      DeviceFunctionFitting& f = FittingDialog();
      // Starting from a fresh copy keeps the values of an earlier opening out when there is no
      // record.
      f = DeviceFunctionFitting();
      if (const ProjectSettingsRecord* r = Settings()) {
        f.style = r->device_function_text_style;
        f.flags = r->device_function_text_flags;
        f.width = r->device_function_text_width;
      }
      SendDlgItemMessageA(dialog, kWidthEdit, EM_LIMITTEXT, 9, 0);
      EnableDeviceFunctionFittingControls(dialog);
      ShowWidth(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      return OnFittingCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || (item->CtlID != kWidthUp && item->CtlID != kWidthDown)) return FALSE;
      CheckIncrementButton(item, item->CtlID == kWidthUp ? 1 : 2, dialog);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace setvane
