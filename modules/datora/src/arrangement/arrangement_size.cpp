/*
 * Runs the modal "ElrendezBox" dialog on a private copy of a record's three dimensions and its IP
 * code. EditArrangementDimensions fills the copy, the dialog procedure works on it, and only a
 * result of IDOK brings it back into the record. The copy sits in one static object shared by the
 * functions here, so only one such dialog can be open at a time. The dimensions live as text in
 * the edits until OK parses and checks them, whereas a new IP code enters the copy at once.
 */
#include "arrangement/arrangement_size.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_values.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"

namespace datora {

namespace {

// The edits from the depth to the width: 32101 the value at 24, 32102 at 20, 32103 at 16.
constexpr int kSizeEdits[3] = {32101, 32102, 32103};
// Index i means the same dialog row in the edit and button tables, but the record keeps the
// dimensions in the opposite order: row 0 (32101) shows dimensions[2] and row 2 (32103) shows
// dimensions[0]. A row that moves must move in all four tables.
constexpr int kDimensionOfEdit[3] = {2, 1, 0};
constexpr int kUpButtons[3] = {32201, 32202, 32203};
constexpr int kDownButtons[3] = {32301, 32302, 32303};
constexpr int kIpButton = 32105, kIpText = 32104, kPicture = 1670;
constexpr int kSizeHelpTopic = 110;

constexpr int kIpTip = 15020, kUpTip = 15021, kDownTip = 15022;

struct SizeDialog {
  float dimensions[3] = {0, 0, 0};
  int32_t ipCode = 0;
  bool editable = false;
  ToolTipSet tips = {};
};
// The object outlives the dialog and still holds the previous values, so the dimensions, the IP
// code and the editable flag must be set before each opening.
SizeDialog& Size() {
  static SizeDialog d;
  return d;
}

void ShowDimension(HWND dialog, int i) {
  char text[40];
  snprintf(text, sizeof text, "%.2f[mm]", Size().dimensions[kDimensionOfEdit[i]]);
  SetDlgItemTextA(dialog, kSizeEdits[i], text);
}

void ShowIp(HWND dialog) {
  char text[16] = {0};
  IPTextSet(Size().ipCode, text, sizeof text);
  SetDlgItemTextA(dialog, kIpText, text);
}

// atof stops at the first character that cannot belong to a number, so the unit needs no
// stripping: "12.50[mm]" reads as 12.5. Empty text gives 0, which the range check refuses.
double EditValue(HWND dialog, int edit) {
  char text[40] = {0};
  GetDlgItemTextA(dialog, edit, text, sizeof text);
  return atof(text);
}

// OK: every edit within range, else its message and the dialog stays open.
bool AcceptSizes(HWND dialog) {
  // The values are collected first and stored only after all three have passed, so a refusal at
  // the last edit leaves the copy's dimensions untouched.
  double values[3];
  for (int i = 0; i < 3; ++i) {
    values[i] = EditValue(dialog, kSizeEdits[i]);
    if (const int message = DimensionMessage(kSizeEdits[i], values[i])) {
      StrovanBoxQuestion(dialog, Resources(), message, DimensionRangeText(values[i]).c_str(), 16, 0);
      return false;
    }
  }
  for (int i = 0; i < 3; ++i) Size().dimensions[kDimensionOfEdit[i]] = static_cast<float>(values[i]);
  return true;
}

INT_PTR CALLBACK SizeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SizeDialog& d = Size();
  switch (message) {
    case WM_INITDIALOG: {
      for (int i = 0; i < 3; ++i) {
        // 29 characters fit the 40-byte buffer of EditValue, so typed text is not cut when read.
        SendDlgItemMessageA(dialog, kSizeEdits[i], EM_LIMITTEXT, 29, 0);
        ShowDimension(dialog, i);
        EnableWindow(GetDlgItem(dialog, kSizeEdits[i]), d.editable);
        EnableWindow(GetDlgItem(dialog, kUpButtons[i]), d.editable);
        EnableWindow(GetDlgItem(dialog, kDownButtons[i]), d.editable);
      }
      EnableWindow(GetDlgItem(dialog, IDOK), d.editable);
      EnableWindow(GetDlgItem(dialog, kIpButton), d.editable);
      if (HBITMAP picture = LoadBitmapA(Resources(), "SizeXYZ"))
        SendDlgItemMessageA(dialog, kPicture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
      ShowIp(dialog);
      // This step is not part of the dialog's own state; EditArrangementDimensions sets 0.5
      // without a unit again after the dialog has closed.
      SetSpinDoubleStep(5.0, "[mm]");
      d.tips = ToolTipSet{};
      SetToolTipWindow(&d.tips, dialog, kIpButton, kIpTip, TOOLTIP_SOURCE_MODULE);
      for (int i = 0; i < 3; ++i) {
        SetToolTipWindow(&d.tips, dialog, kUpButtons[i], kUpTip, TOOLTIP_SOURCE_MODULE);
        SetToolTipWindow(&d.tips, dialog, kDownButtons[i], kDownTip, TOOLTIP_SOURCE_MODULE);
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      for (int i = 0; item && i < 3; ++i)
        if (static_cast<int>(item->CtlID) == kUpButtons[i] || static_cast<int>(item->CtlID) == kDownButtons[i]) {
          // Both buttons of a pair pass the up button's id; the draw item carries the id of the
          // one to paint.
          DrawRepeatingSpinButton(dialog, item, kUpButtons[i]);
          return TRUE;
        }
      return FALSE;
    }
    case WM_SETCURSOR:
      CallToolTipWindow(&d.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_TIMER:
      // The tooltips and the repeating buttons share this message, so the timer id decides: any id
      // but the tooltip's goes to the repeating buttons.
      if (wParam != TOOLTIP_TIMER) return RepeatingSpinMessage(dialog, message, wParam) ? TRUE : FALSE;
      CallTimerToolTipWindow(&d.tips, dialog);
      return TRUE;
    case WM_DESTROY:
      RepeatingSpinMessage(dialog, message, wParam);
      DestroyToolTipWindow(&d.tips, dialog);
      return FALSE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      for (int i = 0; i < 3; ++i)
        if (id == kUpButtons[i] || id == kDownButtons[i]) {
          // Owner-drawn, the buttons also tell of being pressed and let go: only a click steps.
          if (HIWORD(wParam) != BN_CLICKED) return TRUE;
          // The step starts from the text as it stands, including what was just typed, and not
          // from the copy, which takes the dimensions only on OK.
          double value = EditValue(dialog, kSizeEdits[i]);
          SpinDlgItemDouble(dialog, kSizeEdits[i], id == kUpButtons[i] ? 1 : -1, kSmallestDimension, kLargestDimension, &value);
          return TRUE;
        }
      if (id == kIpButton) {
        // The code is edited on the dialog's copy: Cancel leaves the record's as it was.
        int code = d.ipCode;
        if (d.editable && IPSet(dialog, kIpText, &code) == 1 && code != d.ipCode) d.ipCode = code;
        ShowIp(dialog);
        return TRUE;
      }
      if (id == 2082) {
        dialogmodule::OpenModuleHelpTopic(kSizeHelpTopic);
        return TRUE;
      }
      if (id == IDOK) {
        if (d.editable && AcceptSizes(dialog)) EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    }
    case WM_HELP: dialogmodule::OpenModuleHelpTopic(kSizeHelpTopic); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

std::string DimensionRangeText(double value) {
  char text[96];
  snprintf(text, sizeof text, "Min:%.1f < %.2f < Max:%.1f", kSmallestDimension, value, kLargestDimension);
  return text;
}

// Both limits are allowed: 1 and 10000 pass, 0.99 and 10000.01 are refused.
int DimensionMessage(int edit, double value) {
  if (value >= kSmallestDimension && value <= kLargestDimension) return 0;
  return edit == 32101 ? 207 : edit == 32102 ? 818 : 817;
}

INT_PTR EditArrangementDimensions(HWND window, ArrangementRecord& record, bool editable, bool* changed) {
  if (changed) *changed = false;
  SizeDialog& d = Size();
  memcpy(d.dimensions, record.dimensions, sizeof d.dimensions);
  d.ipCode = record.ipCode;
  d.editable = editable;
  const INT_PTR result = DialogBoxParamA(Resources(), "ElrendezBox", window, SizeDlgProc, 0);
  // Done before the result is looked at, so the step is also set again after Cancel or when the
  // dialog could not be created.
  SetSpinDoubleStep(0.5, "");
  if (result != IDOK) return result;
  // The copy's dimensions have passed through text with two decimals. A stored 12.346 is shown as
  // "12.35", so OK stores 12.35 and reports a change even if nothing was typed.
  if (memcmp(record.dimensions, d.dimensions, sizeof d.dimensions) != 0 || record.ipCode != d.ipCode) {
    memcpy(record.dimensions, d.dimensions, sizeof d.dimensions);
    record.ipCode = d.ipCode;
    if (changed) *changed = true;
  }
  return result;
}

}  // namespace datora
