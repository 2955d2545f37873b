// The plan graphics settings: every style control names its kind and its place in the settings
// record, so one chooser routine serves the 31 styles and the two sample fills.
#include "libs/circuitsettings/plan_graphics_settings.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/module_state.h"
#include "common/project/project_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "libs/circuitsettings/circuit_settings_carrier.h"
#include "libs/circuitsettings/settings_controls.h"

namespace circuitsettings {

namespace {

// Edits the live settings record: table rows pair a control with a byte offset, and a style
// travels from the record into the host's current style slot, through a chooser, and back when
// accepted. The dimensions differ, staying in their edit texts until OK or the save button stores
// them. ShowTervGrafSettings copies the record and the host styles before the modal dialog and
// undoes from those copies afterwards, guided by the change marker and by the borrowed slots noted
// in one static run state. The dialog procedure routes commands, owner drawing and timers to the
// helpers.
enum class TervGrafStyleKind { Line, Text, Fill };
struct TervGrafStyle {
  int control;
  TervGrafStyleKind kind;
  size_t offset;  // in the settings record
};
constexpr TervGrafStyleKind kGrafLine = TervGrafStyleKind::Line, kGrafText = TervGrafStyleKind::Text, kGrafFill = TervGrafStyleKind::Fill;
// The kind decides how many bytes are copied at the offset, so a row with the wrong kind would
// overwrite the neighbouring fields or leave part of the style behind.
constexpr TervGrafStyle kTervGrafStyles[] = {
    {15301, kGrafLine, 318},  {15302, kGrafText, 330},   {15303, kGrafLine, 446},   {15304, kGrafLine, 458},   {15305, kGrafLine, 470},
    {15306, kGrafText, 482},  {15307, kGrafLine, 550},   {15308, kGrafText, 582},   {15309, kGrafText, 634},   {15310, kGrafLine, 562},
    {15311, kGrafText, 686},  {15312, kGrafText, 738},   {15313, kGrafText, 881},   {15314, kGrafText, 829},   {15315, kGrafLine, 986},
    {15316, kGrafLine, 1030}, {15317, kGrafLine, 1118},  {15318, kGrafLine, 1106},  {15319, kGrafFill, 1042},  {15320, kGrafFill, 1058},
    {15321, kGrafFill, 1074}, {15322, kGrafFill, 1090},  {15335, kGrafLine, 1130},  {15336, kGrafText, 1142},  {15337, kGrafLine, 1218},
    {15338, kGrafText, 4845}, {15339, kGrafLine, 6256},  {15340, kGrafLine, 6244},  {15341, kGrafFill, 6268},  {32106, kGrafFill, 3778},
    {32108, kGrafFill, 3794},
};
// These six checks stop the build when one of the named fields moves away from the number in the
// table. The other rows are bare offsets and must be compared by hand whenever the record's layout
// changes.
static_assert(offsetof(ProjectSettingsRecord, place_border_line_style) == 318);
static_assert(offsetof(ProjectSettingsRecord, wire_line_style) == 446);
static_assert(offsetof(ProjectSettingsRecord, marker_fill_style_a) == 3778);
static_assert(offsetof(ProjectSettingsRecord, marker_fill_style_b) == 3794);
static_assert(offsetof(ProjectSettingsRecord, box_point_text_style) == 4845);
static_assert(offsetof(ProjectSettingsRecord, fill_style_c) == 6268);

constexpr int kTervGrafSampleA = 32105, kTervGrafSampleB = 32107;

// The edit shows the value, up and down are its spin buttons, and the offset is where the double
// lies in the settings record.
struct TervGrafDimension {
  int edit, up, down;
  size_t offset;
};
constexpr TervGrafDimension kTervGrafDimensions[] = {
    {15323, 15324, 15325, offsetof(ProjectSettingsRecord, connection_mark_radius)},
    {15326, 15327, 15328, offsetof(ProjectSettingsRecord, junction_radius)},
    {15329, 15330, 15331, offsetof(ProjectSettingsRecord, screw_radius)},
    {15332, 15333, 15334, offsetof(ProjectSettingsRecord, second_size)},
};
static_assert(offsetof(ProjectSettingsRecord, connection_mark_radius) == 998);
static_assert(offsetof(ProjectSettingsRecord, second_size) == 1022);

// The four mode buttons are numbered in a row, so the button's number less 32101 is the stored
// mode: 32103 stands for 2.
constexpr int kTervGrafFirstMode = 32101, kTervGrafLastMode = 32104;
constexpr int kTervGrafDefaults = 1120, kTervGrafSaveDefaults = 1121, kTervGrafLoadDefaults = 1122;
constexpr int kTervGrafHelpTopic = 102;
constexpr int kTervGrafSpinTimer = 32000;
constexpr uint8_t kTervGrafOnlyTwoModes = 0x2;  // option byte bit 1: only modes 0 and 1

// The same size serves both directions of the copy between the record and the host's slot.
size_t TervGrafStyleSize(TervGrafStyleKind kind) {
  return kind == kGrafLine ? sizeof(LineStyleData) : kind == kGrafText ? sizeof(TextStyleData) : sizeof(FillStyleData);
}

// With no settings record the result is null, so callers test common::Settings() before they add
// an offset.
uint8_t* TervGrafRecordBytes() { return reinterpret_cast<uint8_t*>(common::Settings()); }

// ShowTervGrafSettings restores a cancelled record only if this marker is set, so a change to the
// record that is not marked would survive Cancel.
void MarkTervGrafChanged() {
  if (ProjectSettingsRecord* r = common::Settings()) r->change_marker = 1;
}

// The copy through memcpy is needed because the dimensions start at offsets such as 998, which is
// no multiple of 8, and a double read through a cast pointer could be misaligned.
double GetTervGrafDimension(const TervGrafDimension& d) {
  double v = 0;
  memcpy(&v, TervGrafRecordBytes() + d.offset, sizeof v);
  return v;
}

// Writes without marking the record; the caller has to mark it.
void PutTervGrafDimension(const TervGrafDimension& d, double v) { memcpy(TervGrafRecordBytes() + d.offset, &v, sizeof v); }

struct TervGrafRunState {
  // Indexed by the numeric value of TervGrafStyleKind, so the order of that enumeration must stay
  // line, text, fill.
  bool used[3] = {false, false, false};  // host line, text, fill slots borrowed
  bool choosing = false;                 // a chooser is open
  ToolTipSet tips{};
};
// One instance is shared by the dialog procedure, the chooser routine and ShowTervGrafSettings,
// which resets it before each run.
TervGrafRunState& TervGrafRun() {
  static TervGrafRunState run;
  return run;
}

// Null while there is no host; callers then give up before touching a style.
DrawingSettingsBlock* TervGrafHostStyles() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

// The choosers are given only the dialog window, so the style to edit has to lie in the matching
// current slot before the call and is read from there after it.
uint8_t* TervGrafHostSlot(DrawingSettingsBlock* s, TervGrafStyleKind kind) {
  if (kind == kGrafLine) return reinterpret_cast<uint8_t*>(&s->currentLineStyle);
  if (kind == kGrafText) return reinterpret_cast<uint8_t*>(&s->currentTextStyle);
  return reinterpret_cast<uint8_t*>(&s->currentFillStyle);
}

void ChooseTervGrafStyle(HWND dialog, const TervGrafStyle& style) {
  TervGrafRunState& g = TervGrafRun();
  DrawingSettingsBlock* host = TervGrafHostStyles();
  // A click that arrives while a chooser is open would otherwise load another style into a slot
  // still in use.
  if (!host || !common::Settings() || g.choosing) return;
  g.choosing = true;
  // Keeps the button drawn as pressed while its chooser is open; the matching call with FALSE
  // releases it.
  SendDlgItemMessageA(dialog, style.control, BM_SETSTATE, TRUE, 0);
  const size_t size = TervGrafStyleSize(style.kind);
  uint8_t* slot = TervGrafHostSlot(host, style.kind);
  memcpy(slot, TervGrafRecordBytes() + style.offset, size);
  const int accepted = style.kind == kGrafLine ? SetLineAttrib(dialog) : style.kind == kGrafText ? SetTextAttrib(dialog) : SetFilling(dialog);
  // After a cancelled chooser the record keeps its bytes, and whatever the slot holds is replaced
  // when the dialog has ended.
  if (accepted) {
    memcpy(TervGrafRecordBytes() + style.offset, slot, size);
    MarkTervGrafChanged();
  }
  // The slot was borrowed whether or not the chooser was accepted.
  g.used[static_cast<int>(style.kind)] = true;
  SendDlgItemMessageA(dialog, style.control, BM_SETSTATE, FALSE, 0);
  g.choosing = false;
  // Two of the fills have a sample beside their button: 32106 is shown in 32105, and 32108 in
  // 32107.
  if (accepted && style.control == 32106) InvalidateRect(GetDlgItem(dialog, kTervGrafSampleA), nullptr, TRUE);
  if (accepted && style.control == 32108) InvalidateRect(GetDlgItem(dialog, kTervGrafSampleB), nullptr, TRUE);
}

void ShowTervGrafMode(HWND dialog) {
  const ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  // The option bit leaves modes 0 and 1, so the buttons of modes 2 and 3, 32103 and 32104, are
  // disabled.
  const bool two = (r->cross_reference_mode & kTervGrafOnlyTwoModes) != 0;
  EnableWindow(GetDlgItem(dialog, 32103), two ? FALSE : TRUE);
  EnableWindow(GetDlgItem(dialog, 32104), two ? FALSE : TRUE);
  int mode = r->cross_reference_format;
  // An out-of-range value is shown as mode 0 but not written back: a stored 7 checks 32101 instead
  // of addressing a control outside the group.
  if (mode < 0 || mode > 3) mode = 0;
  CheckRadioButton(dialog, kTervGrafFirstMode, kTervGrafLastMode, kTervGrafFirstMode + mode);
}

void ChooseTervGrafMode(HWND dialog, int button) {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  const int mode = button - kTervGrafFirstMode;
  if (mode >= 2 && (r->cross_reference_mode & kTervGrafOnlyTwoModes)) {
    MessageBeep(0);
  } else if (r->cross_reference_format != mode) {
    r->cross_reference_format = mode;
    MarkTervGrafChanged();
  }
  // Runs after a refused choice too, so the radio buttons return to the mode the record holds.
  ShowTervGrafMode(dialog);
}

// Only the text in the edit changes here; the record receives the value when
// StoreTervGrafDimensions runs. From "1.000000" one step up writes "1.005000".
void SpinTervGrafDimension(HWND dialog, const TervGrafDimension& d, int direction) {
  char text[16] = {};
  GetDlgItemTextA(dialog, d.edit, text, sizeof text);
  // The text is clamped before the step. With "9" typed, the step starts at 3.0: down gives 2.995,
  // while up finds no room and leaves the text as it is.
  const double now = ClampPlanDimension(ParseSettingsNumber(text));
  const double next = StepPlanDimension(now, direction);
  if (next == now) return;
  snprintf(text, sizeof text, "%f", next);
  SetDlgItemTextA(dialog, d.edit, text);
}

void RepaintTervGrafSamples(HWND dialog) {
  InvalidateRect(GetDlgItem(dialog, kTervGrafSampleA), nullptr, TRUE);
  InvalidateRect(GetDlgItem(dialog, kTervGrafSampleB), nullptr, TRUE);
}

void EnableTervGrafProjectButtons(HWND dialog) {
  const Ond* ond = common::Module().ond;
  // A missing Ond counts as a project that may not be written, which disables OK and the two
  // buttons that overwrite the record.
  const BOOL allowed = ond && ond->project_writable ? TRUE : FALSE;
  EnableWindow(GetDlgItem(dialog, IDOK), allowed);
  EnableWindow(GetDlgItem(dialog, kTervGrafLoadDefaults), allowed);
  EnableWindow(GetDlgItem(dialog, kTervGrafDefaults), allowed);
}

void LoadTervGrafUserDefaults(HWND dialog) {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  // Loading replaces the record, its current field included, so the field in use is kept here and
  // put back afterwards.
  const uint8_t field = r->current_field;
  if (LoadUserProjectSettingsCopy() != 1) return;  // missing or refused: the record as it was
  r->cable_type_check_state = 0;
  r->current_field = field;
  MarkTervGrafChanged();
  // Comes before the controls are refreshed, because the loaded copy may hold a mode that its own
  // option byte forbids.
  NormalisePlanDrawingMode();
  ShowTervGrafDimensions(dialog);
  ShowTervGrafMode(dialog);
  RepaintTervGrafSamples(dialog);
}

// Returns true when the control belongs to a branch here. Style and spin buttons claim their other
// notifications as well but act only on a click.
bool OnTervGrafCommand(HWND dialog, int id, int code) {
  for (const TervGrafStyle& s : kTervGrafStyles)
    if (id == s.control) {
      if (code == BN_CLICKED) ChooseTervGrafStyle(dialog, s);
      return true;
    }
  for (const TervGrafDimension& d : kTervGrafDimensions)
    if (id == d.up || id == d.down) {
      if (code == BN_CLICKED) SpinTervGrafDimension(dialog, d, id == d.up ? 1 : -1);
      return true;
    }
  // Notifications from the dimension edits end here: their texts are read only when a value is
  // spun or stored.
  if (code != BN_CLICKED) return false;
  if (id >= kTervGrafFirstMode && id <= kTervGrafLastMode) {
    ChooseTervGrafMode(dialog, id);
    return true;
  }
  switch (id) {
    case IDOK:
      // The edits vanish with the dialog, so they are stored first. A value out of range is
      // corrected with a beep and the dialog still closes.
      StoreTervGrafDimensions(dialog);
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      // Nothing is undone here; the result 0 makes ShowTervGrafSettings put the record back.
      EndDialog(dialog, 0);
      return true;
    case kTervGrafDefaults:
      SetTervGrafDefaults();
      MarkTervGrafChanged();
      ShowTervGrafDimensions(dialog);
      NormalisePlanDrawingMode();
      ShowTervGrafMode(dialog);
      RepaintTervGrafSamples(dialog);
      return true;
    case kTervGrafSaveDefaults:
      // The typed dimensions go into the record first so that the saved copy contains them. A
      // later Cancel takes them out of the record again but does not touch the saved copy.
      StoreTervGrafDimensions(dialog);
      if (!SaveUserProjectSettingsCopy()) MessageBeep(0);
      return true;
    case kTervGrafLoadDefaults:
      LoadTervGrafUserDefaults(dialog);
      return true;
    default:
      return false;
  }
}

}  // namespace

double ClampPlanDimension(double value) {
  // Written as a negated comparison because a NaN fails every comparison and so lands on the
  // minimum. 0.05 becomes 0.1, 7 becomes 3.0, and 2.5 passes unchanged.
  if (!(value >= kPlanDimensionMin)) return kPlanDimensionMin;  // also a text that is no number
  if (value > kPlanDimensionMax) return kPlanDimensionMax;
  return value;
}

double StepPlanDimension(double value, int direction) {
  // The last values a step may start from, written out: 3.0 - 0.005 computed lies a little above
  // 2.995 as typed, and 0.1 + 0.005 a little above 0.105.
  constexpr double kLastUp = 2.995, kFirstDown = 0.105;
  // From 2.995 a step up reaches 3.0, while 2.996 stays; from 0.105 a step down reaches 0.1, while
  // 0.104 stays. A direction of 0 counts as down.
  if (direction > 0) return value > kLastUp ? value : value + kPlanDimensionStep;
  return value < kFirstDown ? value : value - kPlanDimensionStep;
}

bool NormalisePlanDrawingMode() {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return false;
  bool changed = false;
  // The character '-' is 45, in which bit 1 is clear, and so it is in the 1 that replaces it; a
  // converted record therefore does not run into the mode limit below.
  if (r->cross_reference_mode == '-') {
    r->cross_reference_mode = 1;
    changed = true;
  }
  // With the bit set, a stored mode of 3 becomes 1, the highest the dialog still offers.
  if ((r->cross_reference_mode & kTervGrafOnlyTwoModes) && r->cross_reference_format > 1) {
    r->cross_reference_format = 1;
    changed = true;
  }
  if (changed) MarkTervGrafChanged();
  return changed;
}

void StoreTervGrafDimensions(HWND dialog) {
  if (!common::Settings()) return;
  for (const TervGrafDimension& d : kTervGrafDimensions) {
    char text[16] = {};
    // The count of 11 is the ten characters the edits accept plus the terminating null.
    GetDlgItemTextA(dialog, d.edit, text, 11);
    const double typed = ParseSettingsNumber(text);
    const double v = ClampPlanDimension(typed);
    if (v != typed) {
      // A value outside the range is replaced by the nearest bound, with a beep.
      MessageBeep(0);
      snprintf(text, sizeof text, "%f", v);
      SetDlgItemTextA(dialog, d.edit, text);
    }
    // The comparison is exact, and an equal value leaves the marker alone, so an OK without edits
    // need not count as a change.
    if (v == GetTervGrafDimension(d)) continue;
    PutTervGrafDimension(d, v);
    MarkTervGrafChanged();
  }
}

// Values are shown as they are stored, even outside the range; clamping waits until they are
// stored again.
void ShowTervGrafDimensions(HWND dialog) {
  if (!common::Settings()) return;
  for (const TervGrafDimension& d : kTervGrafDimensions) {
    char text[32];
    snprintf(text, sizeof text, "%f", GetTervGrafDimension(d));
    SetDlgItemTextA(dialog, d.edit, text);
  }
}

// Redirects the drawing store, the view window and the view rectangle to the sample, paints one
// filled outline, and puts everything back. An early return placed between the swap and the
// restore would leave the host drawing into the sample's store.
void DrawFillSample(HWND dialog, int control) {
  const ProjectSettingsRecord* r = common::Settings();
  DrawingSettingsBlock* s = TervGrafHostStyles();
  if (!r || !s) return;
  // The figure goes into a small store of its own put in the paste store's place, which the
  // example painter draws from, so that what the paste store holds is not touched.
  DrawingStoreDescriptor sample{};
  // A result other than 0 is a failure, and since nothing has been redirected yet, returning here
  // needs no restoring.
  if (LockPageMemoryAll(&sample, "FillSample", 0, 4096, 0) != 0) return;
  // The call hands back the paste store used until now, and the next one the drawing store number;
  // both are needed at the end.
  DrawingStoreDescriptor* paste = PasteDataAdressExt(&sample, 1);
  const int store = DrawingDataAdress(0);
  Sort_grafik_layers_clear();
  const DrawPoint viewMin = s->viewWindowMin, viewMax = s->viewWindowMax;
  int32_t viewRect[4];
  memcpy(viewRect, s->viewRect, sizeof viewRect);
  // The scale values are saved too, because they are put back directly and not through another
  // ViewSet.
  const double unitsPerPixel = s->unitsPerPixel, magnification = s->magnification;
  s->viewWindowMin = DrawPoint{0, 0};
  s->viewWindowMax = DrawPoint{180, 10};
  // The view maps the sample's window onto the control's own client area, not the sheet's.
  RECT client{};
  if (HWND item = GetDlgItem(dialog, control); item && GetClientRect(item, &client) && client.right > 0) {
    s->viewRect[0] = 0;
    s->viewRect[1] = 0;
    s->viewRect[2] = client.right;
    s->viewRect[3] = client.bottom;
  }
  // Has to follow the new window and rectangle, from which the view is set up.
  ViewSet();
  // The outline reaches past the window of 0..180 by 0..10 on all four sides, so its edges fall
  // outside and the control shows fill only.
  const DrawPoint outline[5] = {{-20, -20}, {200, -20}, {200, 24}, {-20, 24}, {-20, -20}};
  SetLine(&s->currentLineStyle, 5, outline);
  SetBrush(control == kTervGrafSampleA ? &r->marker_fill_style_a : &r->marker_fill_style_b);
  record_write(DC_REC_FILLED);
  ExamplePaint(dialog, control, 0);
  s->viewWindowMin = viewMin;
  s->viewWindowMax = viewMax;
  memcpy(s->viewRect, viewRect, sizeof viewRect);
  s->unitsPerPixel = unitsPerPixel;
  s->magnification = magnification;
  DrawingDataAdress(store);
  // The paste store must be back in place before the sample's memory is unlocked, or it would
  // still refer to a descriptor that ends with this function.
  PasteDataAdressExt(paste, 1);
  UnLockPageMemoryAll(&sample);
}

int ShowTervGrafSettings(HWND owner) {
  ProjectSettingsRecord* r = common::Settings();
  DrawingSettingsBlock* host = TervGrafHostStyles();
  if (!r || !host) return 0;
  const ProjectSettingsRecord before = *r;
  const LineStyleData line = host->currentLineStyle;
  const TextStyleData text = host->currentTextStyle;
  const FillStyleData fill = host->currentFillStyle;
  TervGrafRunState& g = TervGrafRun();
  g = TervGrafRunState();
  const INT_PTR result = DialogBoxParamA(common::Module().resources, "SetTervGrafBox", owner, TervGrafSettingsDlgProc, 0);
  // Only slots that a chooser borrowed are put back; the others keep whatever the host has in
  // them.
  if (g.used[0]) host->currentLineStyle = line;
  if (g.used[1]) host->currentTextStyle = text;
  if (g.used[2]) host->currentFillStyle = fill;
  // A dialog that could not be opened returns -1 and is treated like Cancel. The assignment
  // restores the marker as well, to its value before the dialog.
  if (result != 1 && r->change_marker) *r = before;
  return result == 1 ? 1 : 0;
}

INT_PTR CALLBACK TervGrafSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  TervGrafRunState& g = TervGrafRun();
  switch (message) {
    case WM_INITDIALOG:
      CentreOverHostWhereTheCarrierDoes(dialog);
      for (const TervGrafDimension& d : kTervGrafDimensions) SendDlgItemMessageA(dialog, d.edit, EM_LIMITTEXT, 10, 0);
      ShowTervGrafDimensions(dialog);
      EnableTervGrafProjectButtons(dialog);
      // May already change and mark the record at opening; Cancel undoes that like any other
      // change. It has to precede ShowTervGrafMode so that the buttons show the corrected mode.
      NormalisePlanDrawingMode();
      ShowTervGrafMode(dialog);
      memset(&g.tips, 0, sizeof g.tips);
      // Names the resources first, since the tips registered below take the module as their
      // source. A sample and its chooser button share one tip number.
      SetModulRc(common::Module().resources);
      SetToolTipWindow(&g.tips, dialog, 32105, 6056, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&g.tips, dialog, 32106, 6056, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&g.tips, dialog, 32107, 6057, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&g.tips, dialog, 32108, 6057, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    case WM_COMMAND:
      return OnTervGrafCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id == kTervGrafSampleA || id == kTervGrafSampleB) {
        // Changes of focus or selection alone need no painting of the sample.
        if (item->itemAction == ODA_DRAWENTIRE) DrawFillSample(dialog, id);
        return TRUE;
      }
      for (const TervGrafDimension& d : kTervGrafDimensions)
        if (id == d.up || id == d.down) {
          CheckIncrementButton(item, id == d.up ? 1 : 2, dialog);
          return TRUE;
        }
      return FALSE;
    }
    case WM_TIMER:
      // Two timers arrive at this dialog, told apart by their number: the spin buttons' and the
      // tooltips'.
      if (wParam == kTervGrafSpinTimer) IncrementButtonTimer(1, dialog);
      else if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&g.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&g.tips, dialog, wParam, lParam);
      // FALSE lets the normal cursor and activation handling go on after the tooltip has seen the
      // message.
      return FALSE;
    case WM_HELP:
      OpenSettingsHelp(dialog, kTervGrafHelpTopic);
      return TRUE;
    case WM_DESTROY:
      // The spin timer may still be running when the dialog closes.
      KillTimer(dialog, kTervGrafSpinTimer);
      DestroyToolTipWindow(&g.tips, dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace circuitsettings
