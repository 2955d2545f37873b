/*
 * Loads one material's property record into a static record and shows it in a modal dialog. The
 * record is filled before the dialog starts and read again at WM_INITDIALOG, so nothing travels
 * through the dialog parameter. Its kind decides which control group is visible and whether the
 * bytes from offset 14 on are read as lengths, core counts or a connector code.
 */
#include "frame/material_property_box.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/optical_terminals.h>

#include "common/base/dialog_placement.h"
#include "common/masterdata/element_records.h"
#include "frame/library_state.h"

namespace pickora {
namespace {

constexpr int kHelpTopic = 131;
constexpr int kHelpCommand = 2082;

// Loading and display share this one record; a new load replaces what it held.
MaterialPropertyRecord& ShownRecord() {
  static MaterialPropertyRecord record;
  return record;
}

// The controls of each kind's group; every group not of the record's kind is hidden.
struct PropertyGroup {
  int kind;
  // Unused places are zero and the fill loop skips them.
  int controls[11];
};
const PropertyGroup kGroups[] = {
    {3, {32110, 32111, 32112, 32113, 32114, 32211, 32212, 32213, 32214, 32115, 32215}},
    {1, {32120, 32121, 32122, 32221, 32222}},
    {2, {32125, 32126, 32127, 32226, 32227}},
    {4, {32130, 32131, 32132, 2102, 2103, 2101}},
};

void SetText(HWND dialog, int id, const char* format, double value) {
  char text[64];
  snprintf(text, sizeof text, format, value);
  SetDlgItemTextA(dialog, id, text);
}

void SetCount(HWND dialog, int id, int value) {
  char text[32];
  snprintf(text, sizeof text, "%i [\xe9r]", value);
  SetDlgItemTextA(dialog, id, text);
}

void ShowHelp(HWND dialog) {
  HtmlHelpA(dialog, Library().helpName, HH_HELP_CONTEXT, kHelpTopic);
}

}  // namespace

// Bytes 22 to 29 cover the last four of jackCode and the four of reserved_26, so no single member
// can name this double.
double MaterialLengthB(const MaterialPropertyRecord& record) {
  double value = 0;
  memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + 22, sizeof value);
  return value;
}

void FillPropertySetBox(HWND dialog, const MaterialPropertyRecord& r) {
  const int kind = r.kind;
  // The radios run from 32101 for kind 0 to 32105 for kind 4. Kind 2 checks 32103; a kind such as
  // 7 falls back to 32101, and every group stays hidden.
  CheckRadioButton(dialog, 32101, 32105, 32101 + (kind >= 0 && kind <= 4 ? kind : 0));
  for (const PropertyGroup& g : kGroups)
    for (int id : g.controls)
      if (id) ShowWindow(GetDlgItem(dialog, id), g.kind == kind ? SW_SHOW : SW_HIDE);
  ShowWindow(GetDlgItem(dialog, 32315), kind == 3 ? SW_SHOW : SW_HIDE);
  if (kind == 3) {
    double a = 0, c = 0, d = 0;
    // The record is packed, so these doubles lie at offsets 14, 30 and 38, off their natural
    // alignment, and are copied out before use.
    memcpy(&a, &r.lengthA, sizeof a);
    memcpy(&c, &r.lengthC, sizeof c);
    memcpy(&d, &r.lengthD, sizeof d);
    SetText(dialog, 32211, "%.2f [mm]", a);
    SetText(dialog, 32212, "%.2f [mm]", c);
    SetText(dialog, 32213, "%.2f [mm]", MaterialLengthB(r));
    SetText(dialog, 32214, "%.2f [mm]", d);
    int32_t ip = 0;
    memcpy(&ip, &r.ipCode, sizeof ip);
    char text[260] = {0};
    IPTextSet(ip, text, sizeof text);
    SetDlgItemTextA(dialog, 32215, text);
  } else if (kind == 1 || kind == 2) {
    int32_t counts[2];
    memcpy(counts, r.coreCounts, sizeof counts);
    SetCount(dialog, kind == 1 ? 32221 : 32226, counts[0]);
    SetCount(dialog, kind == 1 ? 32222 : 32227, counts[1]);
  } else if (kind == 4) {
    OpticalJackDescription jack;
    memcpy(&jack, r.jackCode, sizeof jack);
    char type[256] = {0}, nature[256] = {0};
    GetOpticalJackTypeText(jack, type, sizeof type, nature, sizeof nature);
    SetDlgItemTextA(dialog, 2102, type);
    SetDlgItemTextA(dialog, 2103, nature);
  }
}

void ShowMaterialPropertySetBox(HWND owner, int unit, int material, int anchorId) {
  MaterialPropertyRecord& r = ShownRecord();
  memset(&r, 0, sizeof r);
  if (LoadMaterialProperies(unit, material, &r) != 0) return;
  // The anchor must be set before the modal call, since the box is placed inside it at
  // WM_INITDIALOG.
  SetDialogAnchor(GetDlgItem(owner, anchorId));
  DialogBoxParamA(Resources(), "ProperiesSetBox", owner, PropertySetBoxProc, 0);
}

INT_PTR CALLBACK PropertySetBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialogRightOfAnchor(dialog);
      FillPropertySetBox(dialog, ShownRecord());
      return TRUE;
    case WM_HELP:
      ShowHelp(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kHelpCommand: ShowHelp(dialog); return TRUE;
        default: return FALSE;
      }
    default:
      return FALSE;
  }
}

}  // namespace pickora
