// The wire label distance dialogs (see wire_label_distances.h).
#include "mounting/wire_label_distances.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_values.h"
#include "common/base/drawing_records.h"
#include "common/base/preview.h"
#include "core/host_styles.h"
#include "core/sample_view.h"
#include "core/setvane_state.h"
#include "mounting/mounting_draw_settings.h"
#include "records/project_settings_record.h"

namespace setvane {

namespace {

// What differs between the three dialogs; the rest of the code is shared and asks for the kind
// only where behaviour differs.
struct WireDialogKind {
  const char* templateName;
  size_t firstDistance;  // three doubles from here
  double maximum;        // mm
  int help;
  const char* picture;   // of control 32108
  const char* distancePicture;  // of 32109..32111 (null: S1, S2, S3)
};
// Indexed by kind: 0 device wires, 1 terminal wires, 2 bus wires. The order must match the kind
// numbers tested throughout this code and passed by the three Edit functions at the end.
const WireDialogKind kWireDialogKinds[3] = {
    {"SetSzerAparatWire", offsetof(ProjectSettingsRecord, device_wire_distances), 35.0, 108, "MoutingWireSetDlg", nullptr},
    {"SetSzerTerminalWire", offsetof(ProjectSettingsRecord, terminal_wire_distances), 40.0, 110, "MoutingWireSetTerm",
     nullptr},
    {"SetSzerBusWire", offsetof(ProjectSettingsRecord, bus_wire_distances), 65.0, 109, "MoutingWireSetBus",
     "MoutingWireSetS4"},
};
// The record is a fixed byte layout, and these checks stop the build if a field moves. Each kind
// holds three adjacent doubles, 24 bytes: 4773 + 24 = 4797, and 4797 + 24 = 4821. The offsets are
// odd, so the doubles are not aligned.
static_assert(offsetof(ProjectSettingsRecord, device_wire_distances) == 4773);
static_assert(offsetof(ProjectSettingsRecord, terminal_wire_distances) == 4797);
static_assert(offsetof(ProjectSettingsRecord, bus_wire_distances) == 4821);
static_assert(offsetof(ProjectSettingsRecord, device_wire_symbol_switch) == 13877);
static_assert(offsetof(ProjectSettingsRecord, device_wire_distance_4) == 13881);
static_assert(offsetof(ProjectSettingsRecord, device_wire_symbol_1) == 13889);
static_assert(offsetof(ProjectSettingsRecord, device_wire_symbol_2) == 13925);

// The controls of distance i: slider, edit, up and down step buttons (the fourth: device wires).
struct WireDistanceControls {
  int slider, edit, up, down;
};
// The fourth row exists for device wires only; loops bounded by DistanceCount leave it out for the
// other kinds.
constexpr WireDistanceControls kWireDistanceControls[4] = {
    {32102, 32105, 32205, 32305}, {32103, 32106, 32206, 32306}, {32104, 32107, 32207, 32307}, {32116, 32114, 32214, 32314}};

constexpr int kWireSample = 32101, kKindPicture = 32108, kSymbolSwitch = 32112, kFourthPicture = 32115;
constexpr int kSymbol1Sample = 32217, kSymbol1Button = 32317, kSymbol2Sample = 32218, kSymbol2Button = 32318;
constexpr int kDistancePictures[3] = {32109, 32110, 32111};
constexpr const char* kDistancePictureNames[3] = {"MoutingWireSetS1", "MoutingWireSetS2", "MoutingWireSetS3"};
// Controls that follow the symbol switch: the fourth distance and both symbols. The switch itself,
// 32112, is not listed, so it can be turned on again.
constexpr int kSymbolSwitched[] = {32113, 32114, 32214, 32314, 32115, 32116, 32117, 32217, 32317, 32118, 32218, 32318};
constexpr int kStepTimer = 32000;
constexpr double kWireStep = 0.5;

// Working copy for one run of a dialog, shared by the handlers through WireDialog() and reset by
// EditWireSettings. The record changes only after OK.
struct WireDialogState {
  int kind = 0;
  double maximum = 35.0;
  // Slider positions, two per millimetre: 35 mm gives 70.
  int range = 70;
  int help = 108;
  // The first three serve every kind; the fourth is the position of symbol 1 on device wires.
  double values[4] = {0, 0, 0, 0};
  int32_t symbolSwitch = 0;
  SymbolStyleData symbols[2]{};
  // Kept so that a scroll message can be matched to its distance by window handle.
  HWND sliders[4] = {};
  ToolTipSet tips{};
};
WireDialogState& WireDialog() {
  static WireDialogState state;
  return state;
}

int DistanceCount() { return WireDialog().kind == 0 ? 4 : 3; }

double RecordDouble(size_t offset) {
  double v = 0;
  // Copied bytewise because the doubles sit at unaligned offsets. Without a record the result is
  // 0.
  if (uint8_t* r = MountingRecordBytes()) memcpy(&v, r + offset, sizeof v);
  return v;
}

size_t DistanceOffset(int kind, int i) {
  // The first three lie side by side, so distance 2 of the terminal wires is at 4797 + 16 = 4813.
  // The fourth is stored apart from them, next to the symbol switch.
  return i < 3 ? kWireDialogKinds[kind].firstDistance + sizeof(double) * i
               : offsetof(ProjectSettingsRecord, device_wire_distance_4);
}

void ShowDistance(HWND dialog, int i) {
  char text[32];
  snprintf(text, sizeof text, "%.2f", WireDialog().values[i]);
  SetDlgItemTextA(dialog, kWireDistanceControls[i].edit, text);
}

void EnableDistanceSteps(HWND dialog, int i) {
  const WireDialogState& s = WireDialog();
  EnableSpinButtonsByRange(dialog, kWireDistanceControls[i].up, kWireDistanceControls[i].down, 0, s.maximum, s.values[i]);
}

void SetPicture(HWND dialog, int control, const char* name) {
  // Without a bitmap the control keeps what the template gave it; MountingBitmap returns null
  // while the mounting dialog is not open.
  if (HBITMAP b = MountingBitmap(name))
    SendDlgItemMessageA(dialog, control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(b));
}

void InitWireDialog(HWND dialog) {
  WireDialogState& s = WireDialog();
  const WireDialogKind& k = kWireDialogKinds[s.kind];
  SetSpinDoubleStep(kWireStep, "");
  SetPicture(dialog, kKindPicture, k.picture);
  // Bus wires show the same picture for all three distances.
  for (int i = 0; i < 3; ++i) SetPicture(dialog, kDistancePictures[i], k.distancePicture ? k.distancePicture : kDistancePictureNames[i]);
  for (int i = 0; i < DistanceCount(); ++i) {
    const WireDistanceControls& c = kWireDistanceControls[i];
    // The handle is stored before the edit is filled, since the edit's EN_CHANGE handler works
    // with this slider.
    s.sliders[i] = GetDlgItem(dialog, c.slider);
    SendMessageA(s.sliders[i], TBM_SETRANGE, TRUE, MAKELPARAM(0, s.range));
    SendMessageA(s.sliders[i], TBM_SETTICFREQ, 5, 0);
    SetWireTrackbarPos(s.sliders[i], s.range, s.values[i], s.kind);
    SendDlgItemMessageA(dialog, c.edit, EM_LIMITTEXT, 7, 0);
    ShowDistance(dialog, i);
    EnableDistanceSteps(dialog, i);
  }
  // The symbol controls and tooltips set up below belong to device wires only, which is why the
  // message handler tests the kind before it uses the tooltips.
  if (s.kind != 0) return;
  SetPicture(dialog, kFourthPicture, "MoutingTermSetS5");
  EnableDeviceWireSymbolControls(dialog);
  memset(&s.tips, 0, sizeof s.tips);
  SetModulRc(Resources());
  SetToolTipWindow(&s.tips, dialog, kSymbolSwitch, 1904, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&s.tips, dialog, kSymbol1Sample, 1905, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&s.tips, dialog, kSymbol1Button, 1905, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&s.tips, dialog, kSymbol2Sample, 1906, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&s.tips, dialog, kSymbol2Button, 1906, TOOLTIP_SOURCE_MODULE);
}

void RepaintWireSample(HWND dialog) { InvalidateRect(GetDlgItem(dialog, kWireSample), nullptr, TRUE); }

void ChooseWireSymbol(HWND dialog, int symbol) {
  WireDialogState& s = WireDialog();
  if (!s.symbolSwitch) {
    MessageBeep(0);
    return;
  }
  if (!ChooseStyleKeepingHostSlot(dialog, HostStyleKind::kSymbol, &s.symbols[symbol])) return;
  MarkMountingHostSlotUsed(HostStyleKind::kSymbol);
  InvalidateRect(GetDlgItem(dialog, symbol == 0 ? kSymbol1Sample : kSymbol2Sample), nullptr, TRUE);
  // The large sample shows only symbol 1, so a new symbol 2 repaints just its own small sample.
  if (symbol == 0) RepaintWireSample(dialog);
}

bool OnWireCommand(HWND dialog, int id, int code) {
  WireDialogState& s = WireDialog();
  for (int i = 0; i < DistanceCount(); ++i) {
    const WireDistanceControls& c = kWireDistanceControls[i];
    if (id == c.edit) {
      if (code == EN_CHANGE) {
        double v = s.values[i];
        // A step direction of 0 takes the value from the text without stepping. v starts as the
        // current value, and nothing is updated if it comes back unchanged.
        SpinDlgItemDouble(dialog, c.edit, 0, 0, s.maximum, &v);
        if (v != s.values[i]) {
          s.values[i] = v;
          // Moving the slider by message sends no scroll notification, so this does not loop back
          // into the edit.
          SetWireTrackbarPos(s.sliders[i], s.range, v, s.kind);
          RepaintWireSample(dialog);
          EnableDistanceSteps(dialog, i);
        }
      } else if (code == EN_KILLFOCUS) {
        // The two-decimal form is restored on leaving the edit, not during typing, so "5" becomes
        // "5.00" only then.
        ShowDistance(dialog, i);
      }
      return true;
    }
    if ((id == c.up || id == c.down) && code == BN_CLICKED) {
      double v = s.values[i];
      // v is local here; the distance, slider and sample are updated by the EN_CHANGE branch above
      // when the edit's text changes.
      SpinDlgItemDouble(dialog, c.edit, id == c.up ? 1 : -1, 0, s.maximum, &v);
      EnableDistanceSteps(dialog, i);
      return true;
    }
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case kSymbolSwitch:
      if (s.kind != 0) return false;
      s.symbolSwitch = s.symbolSwitch ? 0 : 1;
      EnableDeviceWireSymbolControls(dialog);
      RepaintWireSample(dialog);
      return true;
    case kSymbol1Sample:
    case kSymbol1Button:
      if (s.kind == 0) ChooseWireSymbol(dialog, 0);
      return true;
    case kSymbol2Sample:
    case kSymbol2Button:
      if (s.kind == 0) ChooseWireSymbol(dialog, 1);
      return true;
    case IDOK:
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return true;
    default:
      return false;
  }
}

bool IsWireStepButton(int id, bool* up) {
  for (const WireDistanceControls& c : kWireDistanceControls)
    if (id == c.up || id == c.down) {
      *up = id == c.up;
      return true;
    }
  return false;
}

void DrawWireItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  const WireDialogState& s = WireDialog();
  const int id = static_cast<int>(item->CtlID);
  bool up = false;
  if (id == kWireSample) {
    RedrawWireSample(dialog, id);
  } else if (id == kSymbol1Sample || id == kSymbol2Sample) {
    // With the switch off the two symbol samples are blanked instead of showing a symbol that is
    // not in use.
    if (s.symbolSwitch) DrawSymbolSampleInDlgItem(dialog, id, &s.symbols[id == kSymbol1Sample ? 0 : 1]);
    else ClearDlgItemBackground(dialog, id, 0);
  } else if (IsWireStepButton(id, &up)) {
    CheckIncrementButton(item, up ? 1 : 2, dialog);
  }
}

// Fills the dialog's state from the record, runs the template, stores what changed on OK.
int EditWireSettings(HWND parent, int kind) {
  ProjectSettingsRecord* r = Settings();
  if (!r) return 0;
  WireDialogState& s = WireDialog();
  // The state is static, so values, symbols and slider handles of the previous run must go before
  // the new kind is filled in.
  s = WireDialogState();
  s.kind = kind;
  s.maximum = kWireDialogKinds[kind].maximum;
  s.range = static_cast<int>(2 * s.maximum);
  s.help = kWireDialogKinds[kind].help;
  for (int i = 0; i < DistanceCount(); ++i) s.values[i] = RecordDouble(DistanceOffset(kind, i));
  if (kind == 0) {
    s.symbolSwitch = r->device_wire_symbol_switch;
    s.symbols[0] = r->device_wire_symbol_1;
    s.symbols[1] = r->device_wire_symbol_2;
  }
  // Cancel and a dialog that could not be created end here with the record untouched, as the
  // handlers wrote only to the working state.
  if (DialogBoxParamA(Resources(), kWireDialogKinds[kind].templateName, parent, MountingWireDlgProc, 0) != 1) return 0;
  bool changed = false;
  for (int i = 0; i < DistanceCount(); ++i) {
    // Only distances that differ are written, so an OK without changes does not mark the record
    // changed. It still returns 1, unlike EditTerminalDrawStyle.
    if (s.values[i] == RecordDouble(DistanceOffset(kind, i))) continue;
    memcpy(MountingRecordBytes() + DistanceOffset(kind, i), &s.values[i], sizeof(double));
    changed = true;
  }
  if (kind == 0) {
    if (r->device_wire_symbol_switch != s.symbolSwitch) {
      r->device_wire_symbol_switch = s.symbolSwitch;
      changed = true;
    }
    // A symbol is replaced as a whole when its attributes differ from the stored one.
    SymbolStyleData* stored[2] = {&r->device_wire_symbol_1, &r->device_wire_symbol_2};
    for (int i = 0; i < 2; ++i)
      if (IsDiffrentSymbolAttrib(stored[i], &s.symbols[i])) {
        *stored[i] = s.symbols[i];
        changed = true;
      }
  }
  if (changed) MarkMountingRecordChanged();
  return 1;
}

// The sample's figure: a closed rectangle written as a filled figure and as a line.
void WireMark(double x1, double y1, double x2, double y2, int colour) {
  const LineStyleData zero{};
  FillStyleData fill{};
  fill.brush.BrushColor = colour;
  const DrawPoint outline[5] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
  SetLine(&zero, 5, outline);
  SetBrush(&fill);
  record_write(DC_REC_FILLED);
  // The points are set a second time because the outline is written as a record of its own after
  // the filled one.
  SetLine(&zero, 5, outline);
  record_write(DC_REC_LINE);
}

}  // namespace

// Bus wires run horizontally and count up with the distance; the other kinds run vertically and
// count down, so a larger distance gives a smaller position. 10 mm gives 20 for a bus wire, and 70
// - 20 = 50 for a device wire.
int WireTrackbarPosition(int range, double value, int kind) {
  const double p = kind == 2 ? 2 * value : range - 2 * value;
  if (p >= range) return range;
  if (p <= 0) return 0;
  // Rounds to the nearest position, with an exact half going down. For device wires 10.2 mm gives
  // 49.6 and position 50, while 10.25 mm gives 49.5 and position 49.
  return static_cast<int>(p + 0.45);
}

// The inverse of WireTrackbarPosition: device position 50 of 70 gives 20 / 2 = 10.0 mm. Positions
// outside the range are clamped first, so the result lies between 0 and the maximum.
double WireTrackbarValue(int range, int position, int kind) {
  int p = kind == 2 ? position : range - position;
  if (p < 0) p = 0;
  if (p > range) p = range;
  return p / 2.0;
}

void SetWireTrackbarPos(HWND slider, int range, double value, int kind) {
  if (slider) SendMessageA(slider, TBM_SETPOS, TRUE, WireTrackbarPosition(range, value, kind));
}

void OnWireTrackbarScroll(HWND dialog, HWND slider, int editId, int range, double* value, int kind) {
  if (!slider || !value) return;
  const double v = WireTrackbarValue(range, static_cast<int>(SendMessageA(slider, TBM_GETPOS, 0, 0)), kind);
  // Repeated messages at the same position change nothing and cause no repaint.
  if (v == *value) return;
  *value = v;
  char text[32];
  snprintf(text, sizeof text, "%.2f", v);
  // The value is stored before the text is set, so the EN_CHANGE this raises finds no difference
  // and does not move the slider during the drag. Half millimetres survive the two-decimal text
  // exactly.
  SetDlgItemTextA(dialog, editId, text);
  RepaintWireSample(dialog);
}

void EnableDeviceWireSymbolControls(HWND dialog) {
  const int32_t on = WireDialog().symbolSwitch;
  CheckDlgButton(dialog, kSymbolSwitch, on ? BST_CHECKED : BST_UNCHECKED);
  for (int id : kSymbolSwitched) EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE);
  // The fourth picture and slider are hidden as well as disabled, while the other switched
  // controls stay visible.
  for (int id : {kFourthPicture, kWireDistanceControls[3].slider}) ShowWindow(GetDlgItem(dialog, id), on ? SW_SHOW : SW_HIDE);
}

void RedrawWireSample(HWND dialog, int id) {
  if (id != kWireSample) return;
  DrawingSettingsBlock* d = HostDrawing();
  if (!d) return;
  const double scaleX = d->scaleX, scaleY = d->scaleY;
  // As in the terminal samples, the host's scales are 1 only while the sample is drawn and are
  // restored after the view has ended.
  d->scaleX = d->scaleY = 1.0;
  const WireDialogState& s = WireDialog();
  const double m = s.maximum;
  {
    // The view is the strip plus 2.5 mm at both ends, lying for bus wires and standing for the
    // others. A bus maximum of 65 shows x from -2.5 to 67.5 and y from -1 to 6; the other kinds
    // swap the axes.
    SampleView view(s.kind == 2 ? -2.5 : -1.0, s.kind == 2 ? -1.0 : -2.5, s.kind == 2 ? m + 2.5 : 6.0,
                    s.kind == 2 ? 6.0 : m + 2.5, dialog, id);
    DrawWireSample();
    BlokkExamplePaint(dialog, id, 0);
  }
  d->scaleX = scaleX;
  d->scaleY = scaleY;
}

void DrawWireSample() {
  const ProjectSettingsRecord* r = Settings();
  if (!r) return;
  const WireDialogState& s = WireDialog();
  const double m = s.maximum, v1 = s.values[0], v2 = s.values[1], v3 = s.values[2];
  DrawingDataAdress(0);
  Sort_grafik_layers_clear();
  const LineStyleData zero{};
  // The strip is 5 mm wide and as long as the maximum distance, with cross lines at both ends. It
  // uses the project's own line styles, and the designations below its text style.
  if (s.kind == 2) {
    const LineStyleData& line = r->mounting_extra_line_style;
    SampleLine(line, 0, 0, m, 0);
    SampleLine(line, 0, 5, m, 5);
    SampleLine(line, 0, -5, 0, 15);
    SampleLine(line, m, -5, m, 15);
  } else {
    const LineStyleData& line = r->mounting_line_styles[1];
    SampleLine(line, 0, -10, 0, m + 10);
    SampleLine(line, 5, -10, 5, m + 10);
    SampleLine(line, -5, 0, 15, 0);
    SampleLine(line, -5, m, 15, m);
  }
  // On device wires the third distance places a text; on the other kinds it places the filled
  // marks drawn further down.
  if (s.kind == 0) {
    TextStyleData size{};
    size.TextPosition = 4;
    size.TextMeret = 1;
    size.TextWidht = 1.75;
    size.TextHeigth = 6.0;
    WriteTextRecord(size, 2.5, v3, 0, 0, "1.5");
  }
  const TextStyleData& designation = r->mounting_text_styles[1];
  // Sample texts by kind: the first is placed at distance 1, the second at distance 2.
  static const char* const kTexts[3][2] = {{"-KM1", ":A2"}, {"-X12", ":254"}, {"-QS1L1", ":14"}};
  if (s.kind == 2) {
    WriteTextRecord(designation, v1, 2.5, 0, 0, kTexts[2][0]);
    WriteTextRecord(designation, v2, 2.5, 0, 0, kTexts[2][1]);
  } else {
    WriteTextRecord(designation, 2.5, v1, 90, 0, kTexts[s.kind][0]);
    WriteTextRecord(designation, 2.5, v2, 90, 0, kTexts[s.kind][1]);
  }
  if (s.kind == 1) {
    // Two marks, each 1.4 mm by 3.5 mm, side by side across the strip and centred on the third
    // distance along it.
    WireMark(0.75, v3 - 1.75, 2.15, v3 + 1.75, 4);
    WireMark(2.85, v3 - 1.75, 4.25, v3 + 1.75, 4);
  } else if (s.kind == 2) {
    // Three marks of the same size, 2.1 mm apart along the strip, with the middle one centred on
    // the third distance.
    WireMark(v3 - 2.8, 0.75, v3 - 1.4, 4.25, 6);
    WireMark(v3 - 0.7, 0.75, v3 + 0.7, 4.25, 6);
    WireMark(v3 + 1.4, 0.75, v3 + 2.8, 4.25, 6);
  }
  // A short tick beside the strip shows where each of the first three distances ends; the fourth
  // has none.
  for (int i = 0; i < 3; ++i) {
    if (s.kind == 2) SampleLine(zero, s.values[i], 0, s.values[i], -5);
    else SampleLine(zero, 5, s.values[i], 10, s.values[i]);
  }
  // Symbol 1 sits in the middle of the strip at the fourth distance, and only while the switch is
  // on. The three factors passed to SetTranszform are 1.
  if (s.kind == 0 && s.symbolSwitch) {
    const double one = 1.0;
    SetTranszform(0, &one, &one, &one);
    const DrawPoint at{2.5, s.values[3]};
    SetSymbol(&s.symbols[0], &at, 1.0);
    record_write(DC_REC_SYMBOL);
  }
  DrawingDataAdress(1);
}

INT_PTR CALLBACK MountingWireDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  WireDialogState& s = WireDialog();
  switch (message) {
    case WM_INITDIALOG:
      InitWireDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      return OnWireCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      const int code = LOWORD(wParam);
      // The thumb is followed while it is dragged. Moves by keyboard or by a click on the channel
      // arrive with other codes and are taken from the TB_ENDTRACK that closes them.
      if (code != TB_THUMBTRACK && code != TB_ENDTRACK) return FALSE;
      HWND slider = reinterpret_cast<HWND>(lParam);
      for (int i = 0; i < DistanceCount(); ++i)
        if (slider && slider == s.sliders[i]) {
          OnWireTrackbarScroll(dialog, slider, kWireDistanceControls[i].edit, s.range, &s.values[i], s.kind);
          EnableDistanceSteps(dialog, i);
        }
      return TRUE;
    }
    case WM_DRAWITEM:
      if (!lParam) return FALSE;
      DrawWireItem(dialog, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_TIMER:
      if (wParam == kStepTimer) IncrementButtonTimer(1, dialog);
      else if (wParam == TOOLTIP_TIMER && s.kind == 0) CallTimerToolTipWindow(&s.tips, dialog);
      return TRUE;
    case WM_MOUSEACTIVATE:
      if (s.kind == 0) CloseToolTipWindow(&s.tips, dialog);
      return FALSE;
    case WM_SETCURSOR:
      if (s.kind == 0) CallToolTipWindow(&s.tips, dialog, wParam, lParam);
      // FALSE leaves the cursor itself to the default handling.
      return FALSE;
    case WM_HELP:
      OpenHelpAt(dialog, s.help);
      return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, kStepTimer);
      DestroyToolTipWindow(&s.tips, dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

// These three differ only in the kind. Each returns 1 after OK, even with nothing changed, and 0
// on Cancel or without a project record.
int EditDeviceWireSettings(HWND parent) { return EditWireSettings(parent, 0); }
int EditTerminalWireSettings(HWND parent) { return EditWireSettings(parent, 1); }
int EditBusWireSettings(HWND parent) { return EditWireSettings(parent, 2); }

}  // namespace setvane
