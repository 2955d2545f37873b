// The designation signs dialog "SetAlfaBox" (see designation_signs.h).
#include "signs/designation_signs.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <hubrix/messages.h>

#include "common/base/dialog_placement.h"
#include "common/base/drawing_records.h"
#include "common/project/project_settings.h"
#include "core/settings_project.h"
#include "core/setvane_state.h"
#include "core/user_default.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace setvane {

namespace {

// Edits the sign, cross-reference and offset-line fields of the open project's settings record in
// place: a handler writes a control's new value straight into the record and sets its change
// marker, so nothing is gathered at OK. RunSignsDialog therefore copies the record first and puts
// the copy back unless the dialog ends with 1. FillControls carries the record into the controls,
// and Command carries user input the other way. The offset-line sample is drawn from the record
// too, so a change to the distance, the line style or the offset switch invalidates the sample
// control.
constexpr int kHelpTopic = 103;
constexpr int kModeOne = 32101;
constexpr int kModeTwo = 32102;
constexpr int kSuffixSwitch = 32103;
constexpr int kFirstSuffix = 32104;
constexpr int kSecondSuffix = 32105;
constexpr int kOffsetSwitch = 32106;
constexpr int kLineButton = 32107;
constexpr int kDistance = 32108;
constexpr int kSample = 32109;
constexpr int kSubDeviceSeparator = 32110;
constexpr int kGroupSign = 32111;
constexpr int kDistanceUp = 32208;
constexpr int kDistanceDown = 32308;
constexpr double kDistanceStep = 0.05;

// The one-character sign edits whose emptied text keeps the sign.
struct SignEdit {
  int control;
  // A pointer to member lets one table row serve for showing, reading and storing a sign:
  // p->*e.sign is that character in whatever record p points to.
  char ProjectSettingsRecord::*sign;
};
const SignEdit kSigns[] = {
    {6001, &ProjectSettingsRecord::field_sign},    {6002, &ProjectSettingsRecord::place_sign},
    {6003, &ProjectSettingsRecord::device_sign},   {6004, &ProjectSettingsRecord::terminal_sign},
    {6005, &ProjectSettingsRecord::separator_sign}, {kGroupSign, &ProjectSettingsRecord::field_group_sign},
};
// The optional signs, an emptied edit storing none.
const SignEdit kOptionalSigns[] = {
    {kFirstSuffix, &ProjectSettingsRecord::level_separator},
    {kSecondSuffix, &ProjectSettingsRecord::level_first_letter},
    {kSubDeviceSeparator, &ProjectSettingsRecord::sub_device_terminal_separator},
};

struct SignsDialogState {
  bool filling = false;     // the controls are being filled: their notifications change nothing
  bool chooserOpen = false;  // the line chooser runs
};
// One state shared by all handlers. It outlives the dialog, so InitDialog resets it at each start.
SignsDialogState& Dialog() {
  static SignsDialogState state;
  return state;
}

// The marker is itself a field of the record, so the copy put back after a cancel also returns the
// marker to its earlier value.
void MarkChanged() {
  if (ProjectSettingsRecord* p = Settings()) p->change_marker = 1;
}
bool Writable() {
  const Ond* ond = TheOnd();
  return ond && ond->project_writable;
}
void Enable(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }

// A sign of 0 makes the text empty, which is how an optional sign that is not set is shown.
void SetSignText(HWND dialog, int control, char sign) {
  char text[2] = {sign, 0};
  SetDlgItemTextA(dialog, control, text);
}

void ShowDistance(HWND dialog, double distance) {
  char text[16];
  snprintf(text, sizeof text, "%-.2f", distance);
  SetDlgItemTextA(dialog, kDistance, text);
}

// The controls that follow the switches and the distance.
void EnableDependent(HWND dialog) {
  const ProjectSettingsRecord* p = Settings();
  // In a project that cannot be written nothing is switched here; otherwise a later call would
  // enable again what InitDialog disabled.
  if (!p || !Writable()) return;
  Enable(dialog, kFirstSuffix, p->level_suffix_switch != 0);
  Enable(dialog, kSecondSuffix, p->level_suffix_switch != 0);
  const bool offset = p->offset_line_switch != 0;
  for (int id : {kLineButton, kDistance, kSample}) Enable(dialog, id, offset);
  // Each spin button is off at its own end of the range: at 1.00 only down works, at 0.00 only up.
  Enable(dialog, kDistanceUp, offset && p->offset_line_distance < 1.0);
  Enable(dialog, kDistanceDown, offset && p->offset_line_distance > 0.0);
}

void ShowMode(HWND dialog) {
  const ProjectSettingsRecord* p = Settings();
  // Bit 2 alone decides; a record with neither mode bit set is shown as mode one.
  const bool two = p && (p->cross_reference_mode & 2) != 0;
  CheckRadioButton(dialog, kModeOne, kModeTwo, two ? kModeTwo : kModeOne);
}

void FillControls(HWND dialog) {
  ProjectSettingsRecord* p = Settings();
  if (!p) return;
  // Setting an edit's text sends EN_CHANGE to the dialog at once, while this function is still
  // running; TakeSign returns early as long as the flag is set.
  Dialog().filling = true;
  for (const SignEdit& e : kSigns) SetSignText(dialog, e.control, p->*e.sign);
  for (const SignEdit& e : kOptionalSigns) SetSignText(dialog, e.control, p->*e.sign);
  ShowMode(dialog);
  CheckDlgButton(dialog, kSuffixSwitch, p->level_suffix_switch ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kOffsetSwitch, p->offset_line_switch ? BST_CHECKED : BST_UNCHECKED);
  ShowDistance(dialog, p->offset_line_distance);
  EnableDependent(dialog);
  Dialog().filling = false;
  InvalidateRect(GetDlgItem(dialog, kSample), nullptr, TRUE);
}

void InitDialog(HWND dialog) {
  Dialog() = SignsDialogState();
  PlaceDialogRightOfAnchor(dialog);
  for (const SignEdit& e : kSigns) SendDlgItemMessageA(dialog, e.control, EM_LIMITTEXT, 1, 0);
  for (const SignEdit& e : kOptionalSigns) SendDlgItemMessageA(dialog, e.control, EM_LIMITTEXT, 1, 0);
  SendDlgItemMessageA(dialog, kDistance, EM_LIMITTEXT, 6, 0);
  ProjectSettingsRecord* p = Settings();
  // A grid mode stored as "-" is mode 1.
  if (p && p->cross_reference_mode == '-') {
    // The character '-' is 45, whose bit 2 is clear and bit 1 set, so it already reads as mode
    // one. Storing a plain 1 also drops its higher bits, which ChooseMode would carry along.
    p->cross_reference_mode = 1;
    MarkChanged();
  }
  FillControls(dialog);
  if (!Writable()) {
    // Button 1121, which stores the user default, and Cancel are not in this list and stay usable
    // in a read-only project.
    for (int id : {IDOK, 1120, 1122, kModeOne, kModeTwo, kSuffixSwitch, kOffsetSwitch, kGroupSign, kFirstSuffix,
                   kSecondSuffix, kSubDeviceSeparator, kLineButton, kDistance, kDistanceUp, kDistanceDown})
      Enable(dialog, id, false);
    for (const SignEdit& e : kSigns) Enable(dialog, e.control, false);
  }
}

char EditSign(HWND dialog, int control) {
  // Only the first character counts; an empty edit gives 0.
  char text[4] = {0};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text[0];
}

void TakeSign(HWND dialog, const SignEdit& e, bool optional) {
  ProjectSettingsRecord* p = Settings();
  if (!p || Dialog().filling) return;
  const char sign = EditSign(dialog, e.control);
  if (!optional && sign == 0) return;  // an emptied edit keeps its sign
  // Command passes on notifications that are not text changes as well, so an equal sign must not
  // mark the record changed.
  if (p->*e.sign == sign) return;
  p->*e.sign = sign;
  MarkChanged();
}

void ChooseMode(HWND dialog, int mode) {
  ProjectSettingsRecord* p = Settings();
  if (!p) return;
  const uint8_t bit = mode == 2 ? 2 : 1;
  if (p->cross_reference_mode & bit) return;
  // Only the two mode bits are exchanged, the higher bits stay: 5 (binary 101) switched to mode
  // two becomes 4 | 2 = 6.
  p->cross_reference_mode = static_cast<uint8_t>((p->cross_reference_mode & ~3) | bit);
  // Mode two is kept together with a format of at most 1, so a higher one is lowered in the same
  // step.
  if (mode == 2 && p->cross_reference_format > 1) p->cross_reference_format = 1;
  MarkChanged();
  ShowMode(dialog);
}

// Typed and stepped distances both end here, already limited. The text is written again, so a
// typed 3 turns into 1.00 on screen, and the spin buttons follow the new value.
void StoreDistance(HWND dialog, double value) {
  ProjectSettingsRecord* p = Settings();
  if (!p) return;
  p->offset_line_distance = value;
  MarkChanged();
  ShowDistance(dialog, value);
  EnableDependent(dialog);
  InvalidateRect(GetDlgItem(dialog, kSample), nullptr, TRUE);
}

void TakeDistance(HWND dialog) {
  ProjectSettingsRecord* p = Settings();
  if (!p) return;
  char text[8] = {0};
  // The size includes the closing zero, so at most four characters are read: 0.125 is taken as
  // 0.12. Text that is not a number counts as 0.
  GetDlgItemTextA(dialog, kDistance, text, 5);
  const double typed = atof(text);
  // Leaving the edit without a change stores nothing. A stepped value is a whole number divided by
  // 100, the same double that atof gives for its text, so it compares equal here.
  if (typed == p->offset_line_distance) return;
  bool beyond = false;
  const double value = LimitOffsetDistance(typed, &beyond);
  if (beyond) MessageBeep(MB_OK);
  StoreDistance(dialog, value);
}

// The step starts from the text in the edit, not from the record. 0.98 up gives 1.03, which is
// limited to 1.00 with a beep.
void Spin(HWND dialog, int direction) {
  const ProjectSettingsRecord* p = Settings();
  if (!p) return;
  char text[16] = {0};
  GetDlgItemTextA(dialog, kDistance, text, sizeof text);
  // The steps are counted in hundredths, as the value is shown, so that 0.95 up reaches 1 exactly.
  const double stepped = floor((atof(text) + direction * kDistanceStep) * 100.0 + 0.5) / 100.0;
  bool beyond = false;
  const double value = LimitOffsetDistance(stepped, &beyond);
  if (beyond) MessageBeep(MB_OK);
  StoreDistance(dialog, value);
}

// The offset line's attribute through the host's line chooser. The host's own line slot is put
// back afterwards, whether the chooser was accepted or not.
void ChooseLine(HWND dialog, int button) {
  ProjectSettingsRecord* p = Settings();
  const ApplDllVezMu* host = Host();
  // The chooser runs while this dialog still exists, so the flag keeps a second click from
  // starting another one, which would take the lent project style for the host's own.
  if (!p || !host || !host->drawing_settings || Dialog().chooserOpen) return;
  SendDlgItemMessageA(dialog, button, BM_SETSTATE, 1, 0);
  Dialog().chooserOpen = true;
  DrawingSettingsBlock* d = host->drawing_settings;
  const LineStyleData hostOwn = d->currentLineStyle;
  // The chooser is given no style as an argument; it works on the host's current line style, so
  // the project's style is lent to that slot and read back from it on acceptance.
  d->currentLineStyle = p->offset_line_style;
  if (SetLineAttrib(dialog)) {
    p->offset_line_style = d->currentLineStyle;
    MarkChanged();
    InvalidateRect(GetDlgItem(dialog, kSample), nullptr, TRUE);
  }
  d->currentLineStyle = hostOwn;
  Dialog().chooserOpen = false;
  SendDlgItemMessageA(dialog, button, BM_SETSTATE, 0, 0);
}

void Accept(HWND dialog) {
  ProjectSettingsRecord* p = Settings();
  if (p) {
    // A suffix switch that is on with both suffix signs empty is turned off on acceptance.
    if (p->level_separator == 0 && p->level_first_letter == 0 && p->level_suffix_switch) {
      p->level_suffix_switch = 0;
      MarkChanged();
    }
    // StoreDistance only receives limited values, but a distance that came with the record and was
    // never edited has not been checked yet.
    bool beyond = false;
    const double limited = LimitOffsetDistance(p->offset_line_distance, &beyond);
    if (beyond) {
      MessageBeep(MB_OK);
      p->offset_line_distance = limited;
      MarkChanged();
    }
  }
  EndDialog(dialog, 1);
}

// Returns 1 for an id it handles and 0 for others. The two sign tables are searched first, so
// their controls need no case in the switch.
INT_PTR Command(HWND dialog, int id, int code) {
  for (const SignEdit& e : kSigns)
    if (id == e.control) {
      TakeSign(dialog, e, false);
      return 1;
    }
  for (const SignEdit& e : kOptionalSigns)
    if (id == e.control) {
      if (id == kSubDeviceSeparator || code == EN_CHANGE) TakeSign(dialog, e, true);
      return 1;
    }
  ProjectSettingsRecord* p = Settings();
  switch (id) {
    case kModeOne:
    case kModeTwo:
      ChooseMode(dialog, id == kModeTwo ? 2 : 1);
      return 1;
    case kSuffixSwitch:
    case kOffsetSwitch:
      if (p) {
        // The reference points into the record, so the toggle starts from the stored value and not
        // from the check box, which is then set to match. A nonzero value other than 1 also turns
        // to 0.
        uint8_t& sw = id == kSuffixSwitch ? p->level_suffix_switch : p->offset_line_switch;
        sw = sw ? 0 : 1;
        MarkChanged();
        CheckDlgButton(dialog, id, sw ? BST_CHECKED : BST_UNCHECKED);
        EnableDependent(dialog);
        if (id == kOffsetSwitch) InvalidateRect(GetDlgItem(dialog, kSample), nullptr, TRUE);
      }
      return 1;
    case kDistance:
      // The distance is taken when the edit loses the focus; taken at each keystroke, a half-typed
      // number would be rewritten with two decimals under the user's hands.
      if (code == EN_KILLFOCUS) TakeDistance(dialog);
      return 1;
    case kDistanceUp:
    case kDistanceDown:
      Spin(dialog, id == kDistanceUp ? 1 : -1);
      return 1;
    case kLineButton:
    case kSample:
      ChooseLine(dialog, id);
      return 1;
    case 1120:
      SetDesignationSignDefaults();
      MarkChanged();
      FillControls(dialog);
      return 1;
    case 1121:
      StoreUserDefaultSettings();
      return 1;
    case 1122:
      LoadUserDefaultSettings();
      FillControls(dialog);
      return 1;
    case IDOK:
      Accept(dialog);
      return 1;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return 1;
    default:
      return 0;
  }
}

// A cancelled dialog leaves the record as it was before: the host keeps the record loaded from
// one module to the next, so what stayed in it would reach the project with the next save.
int RunSignsDialog(HWND owner) {
  ProjectSettingsRecord* p = Settings();
  if (!p) return 0;
  const ProjectSettingsRecord before = *p;
  // Only 1 counts as accepted, so a dialog that could not be created (-1) is treated like a
  // cancelled one.
  const int accepted = DialogBoxParamA(Resources(), "SetAlfaBox", owner, SetAlfaDlgProc, 0) == 1 ? 1 : 0;
  if (!accepted) *p = before;
  return accepted;
}

}  // namespace

// The limits themselves are inside: 1.0 passes unchanged, 1.03 gives 1.0 with beyond set, and
// -0.03 gives 0.0 with beyond set. beyond may be null.
double LimitOffsetDistance(double value, bool* beyond) {
  const bool out = value < 0.0 || value > 1.0;
  if (beyond) *beyond = out;
  return value < 0.0 ? 0.0 : value > 1.0 ? 1.0 : value;
}

void OpenDesignationSignsSettings(HWND owner) { RunProjectSettingsDialog(owner, RunSignsDialog); }

void DrawOffsetLineSample(HWND dialog, int control) {
  const ProjectSettingsRecord* p = Settings();
  const ApplDllVezMu* host = Host();
  if (!p || !host || !host->drawing_settings) return;
  DrawingSettingsBlock* d = host->drawing_settings;
  // The sample goes to the paste store with a view of its own; the sheet store, view and scales
  // are put back afterwards.
  const DrawPoint viewMin = d->viewWindowMin, viewMax = d->viewWindowMax;
  const double scaleX = d->scaleX, scaleY = d->scaleY;
  const int previous = DrawingDataAdress(0);
  grafik_layers_clear();
  // The lines run from -5 to 5 and lie at most 1 from the middle, so this window leaves a margin
  // of 1.2 at the sides, where the end circles need room, and 0.2 above and below.
  d->viewWindowMin = {-6.2, -1.2};
  d->viewWindowMax = {6.2, 1.2};
  d->scaleX = d->scaleY = 1.0;
  const double distance = p->offset_line_distance;
  const DrawPoint upper[2] = {{-5, distance}, {5, distance}};
  SetLine(&p->offset_line_style, 2, upper);
  record_write(DC_REC_LINE);
  // Up to 0.05 a single line is drawn, at the height of the distance; from the next step, 0.10,
  // there are two, at 0.10 and -0.10.
  if (distance > 0.05) {
    const DrawPoint lower[2] = {{-5, -distance}, {5, -distance}};
    SetLine(&p->offset_line_style, 2, lower);
    record_write(DC_REC_LINE);
  }
  for (double x : {-5.0, 5.0}) WriteCircleRecord(&p->terminal_outline_line_style, x, 0, p->connection_mark_radius);
  BlokkExamplePaint(dialog, control, 1);
  // The sample's records are cleared before the previous store is selected again; after the switch
  // this call would empty that store instead.
  grafik_layers_clear();
  d->viewWindowMin = viewMin;
  d->viewWindowMax = viewMax;
  d->scaleX = scaleX;
  d->scaleY = scaleY;
  DrawingDataAdress(previous);
}

namespace {

// The items the dialog draws: its sample and its spin buttons.
bool DrawAlfaItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  if (item->CtlID == static_cast<UINT>(kSample)) {
    DrawOffsetLineSample(dialog, kSample);
    return true;
  }
  if (item->CtlID == static_cast<UINT>(kDistanceUp) || item->CtlID == static_cast<UINT>(kDistanceDown)) {
    CheckIncrementButton(item, item->CtlID == static_cast<UINT>(kDistanceUp) ? 1 : 2, dialog);
    return true;
  }
  return false;
}

}  // namespace

}  // namespace setvane

INT_PTR CALLBACK SetAlfaDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace setvane;
  // The shared procedure gets this dialog's handlers and help topic. A new control needs its case
  // in Command, and one the dialog draws itself also needs a branch in DrawAlfaItem.
  return SpinDialogProc(dialog, message, wParam, lParam, {InitDialog, Command, DrawAlfaItem, kHelpTopic});
}
