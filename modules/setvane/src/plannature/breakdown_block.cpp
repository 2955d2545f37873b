// The breakdown and construction block settings "SetBreakDownBox" (see breakdown_block.h).
#include "plannature/breakdown_block.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include <drawcore.h>
#include <drawcore/host_blocks.h>

#include "common/base/dialog_placement.h"
#include "common/base/drawing_records.h"
#include "common/base/preview.h"
#include "core/sample_view.h"
#include "core/setvane_state.h"
#include "plannature/plan_nature.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "referredproject/referred_project.h"

namespace setvane {

namespace {

// Runs a modal dialog on a copy of one block of the plan nature working copy.
// EditBreakDownSettings puts the block into one static state object twice, as edited and as
// opened, and copies the edited one back only after OK. Command changes the edited block, then has
// the controls, the samples and the OK button follow from it. Value edits are the one place where
// text is parsed: typed text, spin steps and shown values all arrive as EN_CHANGE in TakeValue.
// Samples are only invalidated by a change; WM_DRAWITEM later draws them from the block.
constexpr int kName = 2002;
constexpr int kChooseProject = 1617;
constexpr int kFirstLineSwitch = 32102;
constexpr int kSecondLineSwitch = 32114;
constexpr int kFirstLineSample = 32202, kFirstLineButton = 32302;
constexpr int kSecondLineSample = 32214, kSecondLineButton = 32314;
constexpr int kFillSample = 32201, kFillButton = 32301;
constexpr int kSizeOff = 32105, kSizeOn = 32106, kSizeLabel = 32107, kSize = 32108;
constexpr int kSwitchA = 32109, kSwitchA2 = 32110, kSwitchB = 32111, kSwitchB2 = 32112, kSwitchC = 32115;
constexpr int kLargeSample = 1673, kBoxSample = 32130, kBarSample = 32120;
constexpr int kSpinTimer = 32000;
constexpr double kStep = 0.1;

// A value edit: its double in the block, its spin buttons and its limits.
struct ValueEdit {
  int control, up, down;
  // A pointer to member, so the tables hold no values: the double is looked up in the dialog's
  // block at each use.
  double PlanNatureMethod::*value;
  double min, max;
};
// The order counts: ShowBreakDownBlock shows entries 0 to 2 as plain distances, and ShowSize takes
// entry 3 as the size that can be switched off.
const ValueEdit kValues[] = {
    {32104, 32204, 32304, &PlanNatureMethod::wire_width, kDistanceMin, kDistanceMax},
    {32103, 32203, 32303, &PlanNatureMethod::element_width, kDistanceMin, kDistanceMax},
    {32113, 32213, 32313, &PlanNatureMethod::disposition_width, kDistanceMin, kDistanceMax},
    {kSize, 32208, 32308, &PlanNatureMethod::length, kSizeMin, kSizeMax},
};

// A marking switch and the one it allows (0 none).
struct MarkSwitch {
  int control;
  uint8_t PlanNatureMethod::*value;
  int dependent;
  uint8_t PlanNatureMethod::*dependentValue;
};
const MarkSwitch kMarks[] = {
    {kSwitchA, &PlanNatureMethod::rail, kSwitchA2, &PlanNatureMethod::rail_fitting},
    {kSwitchB, &PlanNatureMethod::short_cut, kSwitchB2, &PlanNatureMethod::short_cut_fitting},
};

// Returned by reference so that InitDialog can create the brush in it and WM_DESTROY can delete it
// and set it back to null for the next run.
HBRUSH& WhiteBrush() {
  static HBRUSH brush = nullptr;
  return brush;
}

// Without the record the project counts as not writable, which keeps OK grey.
bool ProjectWritable() {
  const Ond* ond = TheOnd();
  return ond && ond->project_writable;
}
void Enable(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }
void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }
// Only marks the controls for painting; the drawing itself comes with their WM_DRAWITEM.
void Redraw(HWND dialog, std::initializer_list<int> controls) {
  for (int id : controls) InvalidateRect(GetDlgItem(dialog, id), nullptr, TRUE);
}
// The four samples that show the fill or the distances. The two line samples are not among them,
// so whoever changes a line must redraw its sample as well.
void RedrawSamples(HWND dialog) { Redraw(dialog, {kFillSample, kLargeSample, kBoxSample, kBarSample}); }

// A reference into the working copy, used both to fetch the block and to store it. This dialog
// never changes nature_mode, so both uses meet the same block.
PlanNatureMethod& WorkingBlock() {
  PlanNatureState& work = PlanNatureDialog().work;
  return work.nature_mode == 1 ? work.removal : work.construction;
}

bool SizeShown(const PlanNatureMethod& b) { return b.change == 1; }

// Setting the text sends EN_CHANGE, so this comes back through TakeValue, which stops there when
// the text reads as the stored value.
void ShowValue(HWND dialog, const ValueEdit& v) {
  char text[32];
  snprintf(text, sizeof text, "%.2f [mm]", BreakDownDialog().block.*v.value);
  SetDlgItemTextA(dialog, v.control, text);
}

// A button is grey at its own limit: at 10.00 in a 0 to 10 edit up is off and down is on. With
// shown false both are off whatever the value.
void EnableSpins(HWND dialog, const ValueEdit& v, bool shown) {
  const double value = BreakDownDialog().block.*v.value;
  Enable(dialog, v.up, shown && value < v.max);
  Enable(dialog, v.down, shown && value > v.min);
}

void ShowSize(HWND dialog) {
  const PlanNatureMethod& b = BreakDownDialog().block;
  const ValueEdit& size = kValues[3];
  CheckRadioButton(dialog, kSizeOff, kSizeOn, SizeShown(b) ? kSizeOn : kSizeOff);
  Enable(dialog, kSizeLabel, SizeShown(b));
  Enable(dialog, kSize, SizeShown(b));
  // Emptying the edit does not lose the length: Command ignores the edit while the size is off,
  // and TakeValue skips empty text. Switching the size on again shows the former value.
  if (SizeShown(b)) ShowValue(dialog, size);
  else SetDlgItemTextA(dialog, kSize, "");
  EnableSpins(dialog, size, SizeShown(b));
}

void ShowLineSwitches(HWND dialog) {
  const PlanNatureMethod& b = BreakDownDialog().block;
  // The mode is a set of bits: 1 is the first line, 2 the second, so 3 shows both and 0 neither.
  const bool first = (b.mode & 1) != 0, second = (b.mode & 2) != 0;
  Check(dialog, kFirstLineSwitch, first);
  Enable(dialog, kFirstLineSample, first);
  Enable(dialog, kFirstLineButton, first);
  Check(dialog, kSecondLineSwitch, second);
  Enable(dialog, kSecondLineSample, second);
  Enable(dialog, kSecondLineButton, second);
}

void ShowMarks(HWND dialog) {
  const PlanNatureMethod& b = BreakDownDialog().block;
  for (const MarkSwitch& m : kMarks) {
    Check(dialog, m.control, b.*m.value != 0);
    Enable(dialog, m.dependent, b.*m.value != 0);
    // The dependent switch shows as off while its main switch is off, but its stored value stays.
    // With both at 1, clearing the main one unchecks and greys the other; setting it again brings
    // the check back.
    Check(dialog, m.dependent, b.*m.value != 0 && b.*m.dependentValue != 0);
  }
  Check(dialog, kSwitchC, b.same_device != 0);
}

void AfterChange(HWND dialog) { EnableBreakDownOk(dialog); }

void InitDialog(HWND dialog) {
  PlaceDialogRightOfAnchor(dialog);
  if (!WhiteBrush()) WhiteBrush() = CreateSolidBrush(RGB(255, 255, 255));
  SendDlgItemMessageA(dialog, kName, EM_LIMITTEXT, 32, 0);
  char caption[64] = {0};
  // At most 59 characters and the terminator are loaded, so the colon still fits into the 64
  // bytes.
  LoadStringA(Resources(), PlanNatureDialog().work.nature_mode == 1 ? 5005 : 5006, caption, 60);
  strcat(caption, ":");
  SetWindowTextA(dialog, caption);
  ShowBreakDownBlock(dialog);
  EnableBreakDownOk(dialog);
}

// EN_CHANGE of a value edit: a text beginning with a blank is ignored; another value is stored as
// typed (the limits apply when the edit is left).
void TakeValue(HWND dialog, const ValueEdit& v) {
  char text[30] = {0};
  GetDlgItemTextA(dialog, v.control, text, sizeof text);
  // The size edit is empty while the size is off, and a user may clear an edit before typing;
  // neither may turn into a stored 0.
  if (text[0] == ' ' || text[0] == 0) return;
  PlanNatureMethod& b = BreakDownDialog().block;
  // atof stops at the blank before the unit, so "2.50 [mm]" gives 2.5. Text that is no number
  // gives 0, which LimitValue raises to 10 in the size edit.
  const double value = atof(text);
  // Ends the echo of texts the dialog sets itself, which would otherwise redraw the samples for
  // nothing.
  if (value == b.*v.value) return;
  b.*v.value = value;
  EnableSpins(dialog, v, true);
  RedrawSamples(dialog);
  AfterChange(dialog);
}

// EN_KILLFOCUS: a value outside its range beeps and becomes the nearer limit.
void LimitValue(HWND dialog, const ValueEdit& v) {
  // Limits wait until the edit is left because typing passes through values out of range: 50 in
  // the size edit is first 5, which would jump to 10 at once if limited in TakeValue.
  PlanNatureMethod& b = BreakDownDialog().block;
  const double value = b.*v.value;
  if (value >= v.min && value <= v.max) return;
  MessageBeep(MB_OK);
  // Stored before it is shown, so the EN_CHANGE from ShowValue finds the same value and does
  // nothing. The spins, samples and OK are therefore refreshed here.
  b.*v.value = value < v.min ? v.min : v.max;
  ShowValue(dialog, v);
  EnableSpins(dialog, v, true);
  RedrawSamples(dialog);
  AfterChange(dialog);
}

// A spin press: at the limit only a beep; otherwise the stepped value, limited, into the edit,
// whose change notification stores it.
void Spin(HWND dialog, const ValueEdit& v, int direction) {
  const double value = BreakDownDialog().block.*v.value;
  if ((direction > 0 && value >= v.max) || (direction < 0 && value <= v.min)) {
    MessageBeep(MB_OK);
    return;
  }
  // From 9.95 a step up gives 10.05, which becomes 10.00 in a 0 to 10 edit.
  double stepped = value + direction * kStep;
  stepped = stepped < v.min ? v.min : stepped > v.max ? v.max : stepped;
  char text[32];
  // Going through text with two decimals also keeps rounding errors from adding up: three steps
  // from 0 store 0.30 as parsed, not the sum of three binary tenths.
  snprintf(text, sizeof text, "%.2f [mm]", stepped);
  SetDlgItemTextA(dialog, v.control, text);
}

void ToggleLine(HWND dialog, int bit) {
  PlanNatureMethod& b = BreakDownDialog().block;
  // Flips the one bit and leaves the other: mode 1 with bit 2 becomes 3, and with bit 1 becomes 0.
  // The line's own style stays in the block while it is off.
  b.mode = static_cast<uint8_t>(b.mode ^ bit);
  ShowLineSwitches(dialog);
  Redraw(dialog, {bit == 1 ? kFirstLineSample : kSecondLineSample});
  // The first line appears in the bar, large and box samples, the second only in the box sample.
  if (bit == 1) Redraw(dialog, {kBarSample, kLargeSample, kBoxSample});
  else Redraw(dialog, {kBoxSample});
  AfterChange(dialog);
}

// The host's line or fill chooser on a block attribute; the host's own attribute is kept the first
// time and put back when the dialog ends.
void ChooseLine(HWND dialog, LineStyleData& line, int sample) {
  BreakDownDialogState& s = BreakDownDialog();
  DrawingSettingsBlock* d = HostDrawing();
  // Messages still reach this dialog while the chooser runs, so a second chooser is refused until
  // the first has returned.
  if (!d || s.chooserOpen) return;
  s.chooserOpen = true;
  // Saved only before the first choice. By the second one the host's current style is already one
  // set here, and saving it would lose the host's own.
  if (!s.touchedLine) s.hostLine = d->currentLineStyle;
  s.touchedLine = true;
  // The host's current style carries the line both ways: the chooser starts from it and leaves its
  // result in it. After a cancel the block's line is unchanged, and EditBreakDownSettings still
  // restores the host.
  d->currentLineStyle = line;
  if (SetLineAttrib(dialog)) {
    line = d->currentLineStyle;
    Redraw(dialog, {sample});
    RedrawSamples(dialog);
    AfterChange(dialog);
  }
  s.chooserOpen = false;
}

void ChooseFill(HWND dialog) {
  BreakDownDialogState& s = BreakDownDialog();
  DrawingSettingsBlock* d = HostDrawing();
  if (!d || s.chooserOpen) return;
  s.chooserOpen = true;
  if (!s.touchedFill) s.hostFill = d->currentFillStyle;
  s.touchedFill = true;
  // Works as in ChooseLine, with the fill as the current style. The fill sample needs no redraw of
  // its own because RedrawSamples includes it.
  d->currentFillStyle = s.block.brush;
  if (SetFilling(dialog)) {
    s.block.brush = d->currentFillStyle;
    RedrawSamples(dialog);
    AfterChange(dialog);
  }
  s.chooserOpen = false;
}

INT_PTR Command(HWND dialog, int id, int code) {
  BreakDownDialogState& s = BreakDownDialog();
  PlanNatureMethod& b = s.block;
  for (const ValueEdit& v : kValues) {
    if (id == v.control) {
      // Swallows the notification that ShowSize causes when it empties the edit.
      if (v.control == kSize && !SizeShown(b)) return 1;
      if (code == EN_CHANGE) TakeValue(dialog, v);
      else if (code == EN_KILLFOCUS) LimitValue(dialog, v);
      return 1;
    }
    if (id == v.up || id == v.down) {
      Spin(dialog, v, id == v.up ? 1 : -1);
      return 1;
    }
  }
  for (const MarkSwitch& m : kMarks) {
    if (id == m.control) {
      // Switches flip the stored value and ShowMarks then sets the check from it, so the block
      // decides and not the state of the control. No sample reads the marks, so none is redrawn.
      b.*m.value = b.*m.value ? 0 : 1;
      ShowMarks(dialog);
      AfterChange(dialog);
      return 1;
    }
    if (id == m.dependent) {
      if (b.*m.value) b.*m.dependentValue = b.*m.dependentValue ? 0 : 1;
      ShowMarks(dialog);
      AfterChange(dialog);
      return 1;
    }
  }
  switch (id) {
    case kSwitchC:
      b.same_device = b.same_device ? 0 : 1;
      ShowMarks(dialog);
      AfterChange(dialog);
      return 1;
    case kFirstLineSwitch:
      ToggleLine(dialog, 1);
      return 1;
    case kSecondLineSwitch:
      ToggleLine(dialog, 2);
      return 1;
    case kSizeOff:
    case kSizeOn:
      // Set before ShowSize, which reads it, and before the edit's EN_CHANGE, which Command judges
      // by it.
      b.change = id == kSizeOn ? 1 : 0;
      ShowSize(dialog);
      AfterChange(dialog);
      return 1;
    case kFillSample:
    case kFillButton:
      ChooseFill(dialog);
      return 1;
    case kFirstLineSample:
    case kFirstLineButton:
      if (b.mode & 1) ChooseLine(dialog, b.line, kFirstLineSample);
      else MessageBeep(MB_OK);
      return 1;
    case kSecondLineSample:
    case kSecondLineButton:
      if (b.mode & 2) ChooseLine(dialog, b.cross_line, kSecondLineSample);
      else MessageBeep(MB_OK);
      return 1;
    case kChooseProject:
      SetDialogAnchor(GetDlgItem(dialog, kChooseProject));
      if (ChooseBreakDownProject(dialog, b.compare_project) == 1) {
        // Two zero bytes more than the 32 copied, so a name that fills its field still ends.
        char name[34] = {0};
        memcpy(name, b.compare_project, 32);
        SetDlgItemTextA(dialog, kName, name);
        AfterChange(dialog);
      }
      return 1;
    case IDOK:
      EndDialog(dialog, 1);
      return 1;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return 1;
    case 2082:
      OpenHelpAt(dialog, PlanNatureDialog().work.nature_mode == 1 ? 128 : 129);
      return 1;
    default:
      return 0;
  }
}

// ---- Samples ----

const ProjectSettingsRecord* Project() { return Settings(); }

FillStyleData BackgroundFill() {
  FillStyleData fill{};
  fill.brush.BrushStyle = 3;
  return fill;
}

// Background first, the block's fill second; in the other order the background would cover the
// fill. x and y are the corner with the smallest coordinates.
void FilledArea(const FillStyleData& fill, double x, double y, double width, double height) {
  SampleFilledRectangle(BackgroundFill(), x, y, width, height);
  SampleFilledRectangle(fill, x, y, width, height);
}

void Outline(const LineStyleData& line, double x, double y, double width, double height) {
  // The write call is given no points, so it depends on the polyline set just before it.
  SetRectanglePolyline(&line, x, y, width, height);
  WritePolylineRecordAt(0, 0);
}

// The sample is not started again while it is being drawn (the paint may come back here).
struct SampleGuard {
  // Shared by the four samples, so none starts inside another. Only the guard that entered counts
  // down again, also on an early return; a refused one leaves the depth at 1.
  bool entered;
  SampleGuard() : entered(BreakDownDialog().sampleDepth == 0) {
    if (entered) ++BreakDownDialog().sampleDepth;
  }
  ~SampleGuard() {
    if (entered) --BreakDownDialog().sampleDepth;
  }
};

}  // namespace

BreakDownDialogState& BreakDownDialog() {
  static BreakDownDialogState state;
  return state;
}

int EditBreakDownSettings(HWND owner) {
  BreakDownDialogState& s = BreakDownDialog();
  // Clears the touched marks and the sample depth of an earlier run before the block is copied in.
  s = BreakDownDialogState();
  s.block = WorkingBlock();
  s.opened = s.block;
  if (DrawingSettingsBlock* d = HostDrawing()) {
    s.hostLine = d->currentLineStyle;
    s.hostFill = d->currentFillStyle;
  }
  // The dialog gets no parameter and works on the static state, which must be filled by now. A
  // dialog that fails to open gives a result other than 1 and counts as cancelled.
  const int accepted = DialogBoxParamA(Resources(), "SetBreakDownBox", owner, SetBreakDownDlgProc, 0) == 1 ? 1 : 0;
  if (accepted) WorkingBlock() = s.block;
  if (DrawingSettingsBlock* d = HostDrawing()) {
    // Done after OK and after Cancel alike, and only for a style a chooser has replaced.
    if (s.touchedLine) d->currentLineStyle = s.hostLine;
    if (s.touchedFill) d->currentFillStyle = s.hostFill;
  }
  return accepted;
}

void ShowBreakDownBlock(HWND dialog) {
  const PlanNatureMethod& b = BreakDownDialog().block;
  char name[34] = {0};
  memcpy(name, b.compare_project, 32);
  SetDlgItemTextA(dialog, kName, name);
  ShowLineSwitches(dialog);
  for (int i = 0; i < 3; ++i) {
    ShowValue(dialog, kValues[i]);
    EnableSpins(dialog, kValues[i], true);
  }
  ShowSize(dialog);
  ShowMarks(dialog);
}

void EnableBreakDownOk(HWND dialog) {
  const BreakDownDialogState& s = BreakDownDialog();
  // Compares all bytes of the block, so changing 2.50 to 2.60 and back to 2.50 greys OK again.
  Enable(dialog, IDOK, ProjectWritable() && memcmp(&s.block, &s.opened, sizeof s.block) != 0);
}

void DrawBreakDownFillSample(HWND dialog, int control) {
  SampleGuard guard;
  if (!guard.entered) return;
  SampleView view(0, 0, 180, 12, dialog, control);
  // Reaches beyond the 180 by 12 view on all sides, so only the fill is seen and no edge. The
  // fifth point repeats the first to close the figure.
  const DrawPoint figure[5] = {{-20, -20}, {200, -20}, {200, 30}, {-20, 30}, {-20, -20}};
  const LineStyleData none{};
  SetLine(&none, 5, figure);
  SetBrush(&BreakDownDialog().block.brush);
  record_write(DC_REC_FILLED);
  ExamplePaint(dialog, control, 0);
}

void DrawFrameSampleLarge(HWND dialog, int control) {
  SampleGuard guard;
  const ProjectSettingsRecord* p = Project();
  if (!guard.entered || !p) return;
  const PlanNatureMethod& b = BreakDownDialog().block;
  const DataSystemStateRecord& g = PlanNatureDialog().graphics;
  SampleView view(-15, -23, 15, 23, dialog, control);
  // The bar is centred on y = 13 and its height comes from the project settings, so a height of 6
  // spans 10 to 16.
  const double barHeight = p->contents_row_height;
  const double frame = b.element_width, band = b.wire_width;
  if (b.mode & 1) {
    // The box and the bar framed at the second distance, joined by a band twice the first distance
    // wide.
    FilledArea(b.brush, -10 - frame, -17 - frame, 20 + 2 * frame, 15 + 2 * frame);
    FilledArea(b.brush, -8 - frame, 13 - barHeight / 2 - frame, 16 + 2 * frame, barHeight + 2 * frame);
    // Fills exactly the gap between the two framed areas. With frame 2, band 1 and bar height 6
    // the framed box ends at y = 0 and the framed bar begins at 8, so the band is 2 wide and 8
    // high.
    FilledArea(b.brush, -band, -2 + frame, 2 * band, 13 - barHeight / 2 - frame - (-2 + frame));
    // After all three fills, because the band's ends lie on these outlines and would be painted
    // over them.
    Outline(b.line, -10 - frame, -17 - frame, 20 + 2 * frame, 15 + 2 * frame);
    Outline(b.line, -8 - frame, 13 - barHeight / 2 - frame, 16 + 2 * frame, barHeight + 2 * frame);
  }
  Outline(p->box_frame_line_style, -10, -17, 20, 15);
  Outline(p->box_frame_line_style, -8, 13 - barHeight / 2, 16, barHeight);
  WriteCircleRecord(&p->box_frame_line_style, 0, -2, 0.75);
  WriteTextRecord(g.terminalNameStyle, 2, -4, 0, 0, ":Abc");
  WriteTextRecord(g.deviceSignStyle, 0, -10, 0, 0, "-SR1");
  ExamplePaint(dialog, control, 0);
}

void DrawFrameSampleBox(HWND dialog, int control) {
  SampleGuard guard;
  const ProjectSettingsRecord* p = Project();
  if (!guard.entered || !p) return;
  const PlanNatureMethod& b = BreakDownDialog().block;
  const DataSystemStateRecord& g = PlanNatureDialog().graphics;
  SampleView view(-15, -8, 15, 8, dialog, control);
  const double d = b.disposition_width;
  // Filled whatever the line switches say, unlike the large sample. With d = 1 the fill and the
  // first line span -9 to 9 by -5 to 5, and the second line, at twice the distance, -10 to 10 by
  // -6 to 6.
  FilledArea(b.brush, -8 - d, -4 - d, 16 + 2 * d, 8 + 2 * d);
  if (b.mode & 1) Outline(b.line, -8 - d, -4 - d, 16 + 2 * d, 8 + 2 * d);
  if (b.mode & 2) Outline(b.cross_line, -8 - 2 * d, -4 - 2 * d, 16 + 4 * d, 8 + 4 * d);
  Outline(p->box_frame_line_style, -8, -4, 16, 8);
  WriteTextRecord(g.deviceSignStyle, 0, 0, 0, 0, "-SR1");
  ExamplePaint(dialog, control, 0);
}

void DrawFrameSampleBar(HWND dialog, int control) {
  SampleGuard guard;
  const ProjectSettingsRecord* p = Project();
  if (!guard.entered || !p) return;
  const PlanNatureMethod& b = BreakDownDialog().block;
  SampleView view(-20, -5, 20, 5, dialog, control);
  // Uses none of the distances: the first line runs directly on the edge of the 30 by 5 bar.
  FilledArea(b.brush, -15, -2.5, 30, 5);
  if (b.mode & 1) Outline(b.line, -15, -2.5, 30, 5);
  WriteTextRecord(p->terminal_number_text_style, -13.5, 0, 0, 0, "12.");
  WriteTextRecord(p->terminal_number_text_style, 13.5, 0, 0, 0, ":168");
  WriteTextRecord(p->terminal_panel_text_style, 0, 0, 0, 0, "-SR1");
  ExamplePaint(dialog, control, 0);
}

}  // namespace setvane

INT_PTR CALLBACK SetBreakDownDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace setvane;
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return 0;
      const int id = static_cast<int>(item->CtlID);
      const PlanNatureMethod& b = BreakDownDialog().block;
      switch (id) {
        case kFillSample: DrawBreakDownFillSample(dialog, id); return 1;
        case kLargeSample: DrawFrameSampleLarge(dialog, id); return 1;
        case kBoxSample: DrawFrameSampleBox(dialog, id); return 1;
        case kBarSample: DrawFrameSampleBar(dialog, id); return 1;
        case kFirstLineSample:
          if (b.mode & 1) DrawLineSampleInDlgItem(dialog, id, &b.line);
          else ClearDlgItemBackground(dialog, id, 0);
          // A line that is switched off leaves its sample blank instead of showing the stored
          // style.
          return 1;
        case kSecondLineSample:
          if (b.mode & 2) DrawLineSampleInDlgItem(dialog, id, &b.cross_line);
          else ClearDlgItemBackground(dialog, id, 0);
          return 1;
        default:
          break;
      }
      // The spin buttons are owner-drawn too and are found through the value table; 1 stands for
      // up and 2 for down.
      for (const ValueEdit& v : kValues)
        if (id == v.up || id == v.down) {
          CheckIncrementButton(item, id == v.up ? 1 : 2, dialog);
          return 1;
        }
      return 0;
    }
    case WM_TIMER:
      if (wParam == kSpinTimer) IncrementButtonTimer(1, dialog);
      return 1;
    case WM_CTLCOLORSTATIC:
      // Windows also sends this message for read-only and disabled edits. The brush returned here
      // stays the dialog's own, so it must live as long as the dialog paints.
      if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, kName)) {
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
        return reinterpret_cast<INT_PTR>(WhiteBrush());
      }
      return 0;
    case WM_HELP:
      OpenHelpAt(dialog, PlanNatureDialog().work.nature_mode == 1 ? 128 : 129);
      return 1;
    case WM_DESTROY:
      // The timer and the brush end with the dialog; the null lets InitDialog create a new brush
      // next time.
      KillTimer(dialog, kSpinTimer);
      if (WhiteBrush()) DeleteObject(WhiteBrush());
      WhiteBrush() = nullptr;
      return 0;
    default:
      return 0;
  }
}
