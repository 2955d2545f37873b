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

enum class StyleKind { Line, Text, Fill };
struct StyleControl {
  int control;
  StyleKind kind;
  size_t offset;  // in the settings record
};
constexpr StyleKind L = StyleKind::Line, T = StyleKind::Text, F = StyleKind::Fill;
constexpr StyleControl kStyles[] = {
    {15301, L, 318},  {15302, T, 330},   {15303, L, 446},   {15304, L, 458},   {15305, L, 470},
    {15306, T, 482},  {15307, L, 550},   {15308, T, 582},   {15309, T, 634},   {15310, L, 562},
    {15311, T, 686},  {15312, T, 738},   {15313, T, 881},   {15314, T, 829},   {15315, L, 986},
    {15316, L, 1030}, {15317, L, 1118},  {15318, L, 1106},  {15319, F, 1042},  {15320, F, 1058},
    {15321, F, 1074}, {15322, F, 1090},  {15335, L, 1130},  {15336, T, 1142},  {15337, L, 1218},
    {15338, T, 4845}, {15339, L, 6256},  {15340, L, 6244},  {15341, F, 6268},  {32106, F, 3778},
    {32108, F, 3794},
};
static_assert(offsetof(ProjectSettingsRecord, place_border_line_style) == 318);
static_assert(offsetof(ProjectSettingsRecord, wire_line_style) == 446);
static_assert(offsetof(ProjectSettingsRecord, marker_fill_style_a) == 3778);
static_assert(offsetof(ProjectSettingsRecord, marker_fill_style_b) == 3794);
static_assert(offsetof(ProjectSettingsRecord, box_point_text_style) == 4845);
static_assert(offsetof(ProjectSettingsRecord, fill_style_c) == 6268);

constexpr int kSampleA = 32105, kSampleB = 32107;

struct Dimension {
  int edit, up, down;
  size_t offset;
};
constexpr Dimension kDimensions[] = {
    {15323, 15324, 15325, offsetof(ProjectSettingsRecord, connection_mark_radius)},
    {15326, 15327, 15328, offsetof(ProjectSettingsRecord, junction_radius)},
    {15329, 15330, 15331, offsetof(ProjectSettingsRecord, screw_radius)},
    {15332, 15333, 15334, offsetof(ProjectSettingsRecord, second_size)},
};
static_assert(offsetof(ProjectSettingsRecord, connection_mark_radius) == 998);
static_assert(offsetof(ProjectSettingsRecord, second_size) == 1022);

constexpr int kFirstMode = 32101, kLastMode = 32104;
constexpr int kDefaults = 1120, kSaveDefaults = 1121, kLoadDefaults = 1122;
constexpr int kHelpTopic = 102;
constexpr int kSpinTimer = 32000;
constexpr uint8_t kOnlyTwoModes = 0x2;  // option byte bit 1: only modes 0 and 1

size_t StyleSize(StyleKind kind) {
  return kind == L ? sizeof(LineStyleData) : kind == T ? sizeof(TextStyleData) : sizeof(FillStyleData);
}

uint8_t* RecordBytes() { return reinterpret_cast<uint8_t*>(common::Settings()); }

void MarkChanged() {
  if (ProjectSettingsRecord* r = common::Settings()) r->change_marker = 1;
}

double GetDimension(const Dimension& d) {
  double v = 0;
  memcpy(&v, RecordBytes() + d.offset, sizeof v);
  return v;
}

void PutDimension(const Dimension& d, double v) { memcpy(RecordBytes() + d.offset, &v, sizeof v); }

struct GraphicsRun {
  bool used[3] = {false, false, false};  // host line, text, fill slots borrowed
  bool choosing = false;                 // a chooser is open
  ToolTipSet tips{};
};
GraphicsRun& G() {
  static GraphicsRun run;
  return run;
}

DrawingSettingsBlock* HostStyles() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

uint8_t* HostSlot(DrawingSettingsBlock* s, StyleKind kind) {
  if (kind == L) return reinterpret_cast<uint8_t*>(&s->currentLineStyle);
  if (kind == T) return reinterpret_cast<uint8_t*>(&s->currentTextStyle);
  return reinterpret_cast<uint8_t*>(&s->currentFillStyle);
}

void ChooseStyle(HWND dialog, const StyleControl& style) {
  GraphicsRun& g = G();
  DrawingSettingsBlock* host = HostStyles();
  if (!host || !common::Settings() || g.choosing) return;
  g.choosing = true;
  SendDlgItemMessageA(dialog, style.control, BM_SETSTATE, TRUE, 0);
  const size_t size = StyleSize(style.kind);
  uint8_t* slot = HostSlot(host, style.kind);
  memcpy(slot, RecordBytes() + style.offset, size);
  const int accepted = style.kind == L ? SetLineAttrib(dialog) : style.kind == T ? SetTextAttrib(dialog) : SetFilling(dialog);
  if (accepted) {
    memcpy(RecordBytes() + style.offset, slot, size);
    MarkChanged();
  }
  // The slot was borrowed whether or not the chooser was accepted.
  g.used[static_cast<int>(style.kind)] = true;
  SendDlgItemMessageA(dialog, style.control, BM_SETSTATE, FALSE, 0);
  g.choosing = false;
  if (accepted && style.control == 32106) InvalidateRect(GetDlgItem(dialog, kSampleA), nullptr, TRUE);
  if (accepted && style.control == 32108) InvalidateRect(GetDlgItem(dialog, kSampleB), nullptr, TRUE);
}

void ShowMode(HWND dialog) {
  const ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  const bool two = (r->cross_reference_mode & kOnlyTwoModes) != 0;
  EnableWindow(GetDlgItem(dialog, 32103), two ? FALSE : TRUE);
  EnableWindow(GetDlgItem(dialog, 32104), two ? FALSE : TRUE);
  int mode = r->cross_reference_format;
  if (mode < 0 || mode > 3) mode = 0;
  CheckRadioButton(dialog, kFirstMode, kLastMode, kFirstMode + mode);
}

void ChooseMode(HWND dialog, int button) {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  const int mode = button - kFirstMode;
  if (mode >= 2 && (r->cross_reference_mode & kOnlyTwoModes)) {
    MessageBeep(0);
  } else if (r->cross_reference_format != mode) {
    r->cross_reference_format = mode;
    MarkChanged();
  }
  ShowMode(dialog);
}

void Spin(HWND dialog, const Dimension& d, int direction) {
  char text[16] = {};
  GetDlgItemTextA(dialog, d.edit, text, sizeof text);
  const double now = ClampPlanDimension(ParseSettingsNumber(text));
  const double next = StepPlanDimension(now, direction);
  if (next == now) return;
  snprintf(text, sizeof text, "%f", next);
  SetDlgItemTextA(dialog, d.edit, text);
}

void RepaintSamples(HWND dialog) {
  InvalidateRect(GetDlgItem(dialog, kSampleA), nullptr, TRUE);
  InvalidateRect(GetDlgItem(dialog, kSampleB), nullptr, TRUE);
}

void EnableProjectButtons(HWND dialog) {
  const Ond* ond = common::Module().ond;
  const BOOL allowed = ond && ond->project_writable ? TRUE : FALSE;
  EnableWindow(GetDlgItem(dialog, IDOK), allowed);
  EnableWindow(GetDlgItem(dialog, kLoadDefaults), allowed);
  EnableWindow(GetDlgItem(dialog, kDefaults), allowed);
}

void LoadUserDefaults(HWND dialog) {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  const uint8_t field = r->current_field;
  if (LoadUserProjectSettingsCopy() != 1) return;  // missing or refused: the record as it was
  r->cable_type_check_state = 0;
  r->current_field = field;
  MarkChanged();
  NormalisePlanDrawingMode();
  ShowTervGrafDimensions(dialog);
  ShowMode(dialog);
  RepaintSamples(dialog);
}

bool OnCommand(HWND dialog, int id, int code) {
  for (const StyleControl& s : kStyles)
    if (id == s.control) {
      if (code == BN_CLICKED) ChooseStyle(dialog, s);
      return true;
    }
  for (const Dimension& d : kDimensions)
    if (id == d.up || id == d.down) {
      if (code == BN_CLICKED) Spin(dialog, d, id == d.up ? 1 : -1);
      return true;
    }
  if (code != BN_CLICKED) return false;
  if (id >= kFirstMode && id <= kLastMode) {
    ChooseMode(dialog, id);
    return true;
  }
  switch (id) {
    case IDOK:
      StoreTervGrafDimensions(dialog);
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return true;
    case kDefaults:
      SetTervGrafDefaults();
      MarkChanged();
      ShowTervGrafDimensions(dialog);
      NormalisePlanDrawingMode();
      ShowMode(dialog);
      RepaintSamples(dialog);
      return true;
    case kSaveDefaults:
      StoreTervGrafDimensions(dialog);
      if (!SaveUserProjectSettingsCopy()) MessageBeep(0);
      return true;
    case kLoadDefaults:
      LoadUserDefaults(dialog);
      return true;
    default:
      return false;
  }
}

}  // namespace

double ClampPlanDimension(double value) {
  if (!(value >= kPlanDimensionMin)) return kPlanDimensionMin;  // also a text that is no number
  if (value > kPlanDimensionMax) return kPlanDimensionMax;
  return value;
}

double StepPlanDimension(double value, int direction) {
  // The last values a step may start from, written out: 3.0 - 0.005 computed lies a little above
  // 2.995 as typed, and 0.1 + 0.005 a little above 0.105.
  constexpr double kLastUp = 2.995, kFirstDown = 0.105;
  if (direction > 0) return value > kLastUp ? value : value + kPlanDimensionStep;
  return value < kFirstDown ? value : value - kPlanDimensionStep;
}

bool NormalisePlanDrawingMode() {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return false;
  bool changed = false;
  if (r->cross_reference_mode == '-') {
    r->cross_reference_mode = 1;
    changed = true;
  }
  if ((r->cross_reference_mode & kOnlyTwoModes) && r->cross_reference_format > 1) {
    r->cross_reference_format = 1;
    changed = true;
  }
  if (changed) MarkChanged();
  return changed;
}

void StoreTervGrafDimensions(HWND dialog) {
  if (!common::Settings()) return;
  for (const Dimension& d : kDimensions) {
    char text[16] = {};
    GetDlgItemTextA(dialog, d.edit, text, 11);
    const double v = ClampPlanDimension(ParseSettingsNumber(text));
    if (v == GetDimension(d)) continue;
    PutDimension(d, v);
    MarkChanged();
  }
}

void ShowTervGrafDimensions(HWND dialog) {
  if (!common::Settings()) return;
  for (const Dimension& d : kDimensions) {
    char text[32];
    snprintf(text, sizeof text, "%f", GetDimension(d));
    SetDlgItemTextA(dialog, d.edit, text);
  }
}

void DrawFillSample(HWND dialog, int control) {
  const ProjectSettingsRecord* r = common::Settings();
  DrawingSettingsBlock* s = HostStyles();
  if (!r || !s) return;
  // The figure goes into a small store of its own put in the paste store's place, which the
  // example painter draws from, so that what the paste store holds is not touched.
  DrawingStoreDescriptor sample{};
  if (LockPageMemoryAll(&sample, "FillSample", 0, 4096, 0) != 0) return;
  DrawingStoreDescriptor* paste = PasteDataAdressExt(&sample, 1);
  const int store = DrawingDataAdress(0);
  Sort_grafik_layers_clear();
  const DrawPoint viewMin = s->viewWindowMin, viewMax = s->viewWindowMax;
  int32_t viewRect[4];
  memcpy(viewRect, s->viewRect, sizeof viewRect);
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
  ViewSet();
  const DrawPoint outline[5] = {{-20, -20}, {200, -20}, {200, 24}, {-20, 24}, {-20, -20}};
  SetLine(&s->currentLineStyle, 5, outline);
  SetBrush(control == kSampleA ? &r->marker_fill_style_a : &r->marker_fill_style_b);
  record_write(DC_REC_FILLED);
  ExamplePaint(dialog, control, 0);
  s->viewWindowMin = viewMin;
  s->viewWindowMax = viewMax;
  memcpy(s->viewRect, viewRect, sizeof viewRect);
  s->unitsPerPixel = unitsPerPixel;
  s->magnification = magnification;
  DrawingDataAdress(store);
  PasteDataAdressExt(paste, 1);
  UnLockPageMemoryAll(&sample);
}

int ShowTervGrafSettings(HWND owner) {
  ProjectSettingsRecord* r = common::Settings();
  DrawingSettingsBlock* host = HostStyles();
  if (!r || !host) return 0;
  const ProjectSettingsRecord before = *r;
  const LineStyleData line = host->currentLineStyle;
  const TextStyleData text = host->currentTextStyle;
  const FillStyleData fill = host->currentFillStyle;
  GraphicsRun& g = G();
  g = GraphicsRun();
  const INT_PTR result = DialogBoxParamA(common::Module().resources, "SetTervGrafBox", owner, TervGrafSettingsDlgProc, 0);
  if (g.used[0]) host->currentLineStyle = line;
  if (g.used[1]) host->currentTextStyle = text;
  if (g.used[2]) host->currentFillStyle = fill;
  if (result != 1 && r->change_marker) *r = before;
  return result == 1 ? 1 : 0;
}

INT_PTR CALLBACK TervGrafSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  GraphicsRun& g = G();
  switch (message) {
    case WM_INITDIALOG:
      CentreOverHostWhereTheCarrierDoes(dialog);
      for (const Dimension& d : kDimensions) SendDlgItemMessageA(dialog, d.edit, EM_LIMITTEXT, 10, 0);
      ShowTervGrafDimensions(dialog);
      EnableProjectButtons(dialog);
      NormalisePlanDrawingMode();
      ShowMode(dialog);
      memset(&g.tips, 0, sizeof g.tips);
      SetModulRc(common::Module().resources);
      SetToolTipWindow(&g.tips, dialog, 32105, 6056, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&g.tips, dialog, 32106, 6056, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&g.tips, dialog, 32107, 6057, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&g.tips, dialog, 32108, 6057, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id == kSampleA || id == kSampleB) {
        if (item->itemAction == ODA_DRAWENTIRE) DrawFillSample(dialog, id);
        return TRUE;
      }
      for (const Dimension& d : kDimensions)
        if (id == d.up || id == d.down) {
          CheckIncrementButton(item, id == d.up ? 1 : 2, dialog);
          return TRUE;
        }
      return FALSE;
    }
    case WM_TIMER:
      if (wParam == kSpinTimer) IncrementButtonTimer(1, dialog);
      else if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&g.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&g.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_HELP:
      OpenSettingsHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, kSpinTimer);
      DestroyToolTipWindow(&g.tips, dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace circuitsettings
