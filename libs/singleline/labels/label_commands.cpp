// The bus-wire label (13610) and the location label (13609): rows, dialog and placement.
#include "libs/singleline/labels/label_commands.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/base/dialog_values.h"
#include "common/base/module_state.h"
#include "common/pagetexts/contents_table.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/dialog_support.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace linova {
namespace {

constexpr int kBusWireLabelCommandId = 13610, kLocationLabelCommandId = 13609;
constexpr int kBusWireTitleText = 146, kLocationTitleText = 2;
constexpr int kBusWirePlacePrompt = 341, kLocationPlacePrompt = 340;
constexpr int kBusWireLabelHelp = 105, kLocationLabelHelp = 104;
constexpr int kAutoBlocksOn = 12009, kAutoBlocksOff = 12010, kBlockCountEdit = 12011;
constexpr int kBlockCountUp = 12012, kBlockCountDown = 12013;
constexpr int kAutoWidthsOn = 12014, kAutoWidthsOff = 12015;
constexpr int kTextWidthEdit = 12016, kTextWidthUp = 12017, kTextWidthDown = 12018;
constexpr int kNameWidthEdit = 12041, kNameWidthUp = 12042, kNameWidthDown = 12043;
constexpr int kFrameLineButton = 12019, kSeparatorLineButton = 12020;
constexpr int kTitleStyleButton = 12021, kNameStyleButton = 12022, kTextStyleButton = 12046;
constexpr int kHeaderEdit = 12024, kHeaderUp = 12025, kHeaderDown = 12026;
constexpr int kRowEdit = 12027, kRowUp = 12028, kRowDown = 12029;
constexpr int kAllEntriesCheck = 12044, kFieldNamesCheck = 12045;
constexpr int kLabelPreview = 1673, kLabelHelpButton = 2082;
constexpr UINT_PTR kLabelSpinTimer = 32000;
constexpr double kWidthStep = 5.0, kHeightStep = 0.5;
constexpr double kNoUpperBound = 1e9;

// The command's working copies while the dialog is open.
struct LabelCommandState {
  LabelKind kind = LabelKind::BusWires;
  LabelSettings settings;
  bool changed = false;
  bool previewPainted = false;
};
LabelCommandState& LabelWork() {
  static LabelCommandState state;
  return state;
}

SystemStateBlock* LabelStateBlock() {
  const Ond* ond = common::Module().ond;
  return ond ? ond->system_state : nullptr;
}

std::string LabelUnit() {
  const ApplDllVezMu* host = HostRecord();
  if (!host || !host->drawing_size) return std::string();
  return std::string(host->drawing_size->unitText, strnlen(host->drawing_size->unitText, sizeof host->drawing_size->unitText));
}

// "%6.2f" and the unit, the unit's own percent signs doubled for the formatting routines.
std::string LabelRealFormat() {
  std::string format = "%6.2f";
  for (char c : LabelUnit()) format += c == '%' ? std::string("%%") : std::string(1, c);
  return format;
}

void ShowLabelReal(HWND dialog, int control, double value) {
  char text[64];
  snprintf(text, sizeof text, LabelRealFormat().c_str(), value);
  SetDlgItemTextA(dialog, control, text);
}

void ShowLabelBlockCount(HWND dialog, int count) {
  char text[16];
  snprintf(text, sizeof text, "%3i", count);
  SetDlgItemTextA(dialog, kBlockCountEdit, text);
}

void EnableLabelControls(HWND dialog) {
  const LabelSettings& s = LabelWork().settings;
  for (int id : {kBlockCountEdit, kBlockCountUp, kBlockCountDown}) EnableWindow(GetDlgItem(dialog, id), !s.autoBlocks);
  for (int id : {kTextWidthEdit, kTextWidthUp, kTextWidthDown, kNameWidthEdit, kNameWidthUp, kNameWidthDown})
    EnableWindow(GetDlgItem(dialog, id), !s.autoWidths);
}

void FillLabelDialog(HWND dialog) {
  const LabelSettings& s = LabelWork().settings;
  ShowLabelBlockCount(dialog, s.blockCount);
  ShowLabelReal(dialog, kTextWidthEdit, s.textWidth);
  ShowLabelReal(dialog, kNameWidthEdit, s.nameWidth);
  ShowLabelReal(dialog, kHeaderEdit, s.headerHeight);
  ShowLabelReal(dialog, kRowEdit, s.rowHeight);
  CheckRadioButton(dialog, kAutoBlocksOn, kAutoBlocksOff, s.autoBlocks ? kAutoBlocksOn : kAutoBlocksOff);
  CheckRadioButton(dialog, kAutoWidthsOn, kAutoWidthsOff, s.autoWidths ? kAutoWidthsOn : kAutoWidthsOff);
  CheckDlgButton(dialog, kAllEntriesCheck, s.allEntries ? BST_CHECKED : BST_UNCHECKED);
  if (LabelWork().kind == LabelKind::Locations)
    CheckDlgButton(dialog, kFieldNamesCheck, s.fieldNames ? BST_CHECKED : BST_UNCHECKED);
  EnableLabelControls(dialog);
}

// The stored corner on the screen (an unknown place: the virtual screen's corner + 80).
void PlaceLabelDialog(HWND dialog) {
  const LabelSettings& s = LabelWork().settings;
  common::MoveDialogToStoredPlace(dialog, HostMainWindow(), s.dialogX, s.dialogY, 80, 80);
}

void RememberLabelDialogPlace(HWND dialog) {
  bool known = false;
  const POINT at = common::DialogPlaceInOwner(dialog, HostMainWindow(), &known);
  if (!known) return;
  LabelSettings& s = LabelWork().settings;
  s.dialogX = at.x;
  s.dialogY = at.y;
  // Kept with the working copies: OK writes it with the change mark, Cancel leaves the block.
  LabelWork().changed = true;
}

void PaintLabelPreview(HWND dialog) {
  LabelCommandState& w = LabelWork();
  LabelTable table = w.kind == LabelKind::BusWires ? BusWireLabelRows(w.settings) : LocationLabelRows(w.settings);
  DrawLabelTable(w.settings, table);
  BlokkExamplePaint(dialog, kLabelPreview, 1);
  w.previewPainted = true;
}

void LabelSettingsChanged(HWND dialog) {
  LabelWork().changed = true;
  if (LabelWork().previewPainted) InvalidateRect(GetDlgItem(dialog, kLabelPreview), nullptr, FALSE);
}

// A real field: below its bound it beeps and becomes the bound (shown again); no upper bound.
void TakeLabelReal(HWND dialog, WPARAM wParam, double least, double* value) {
  if (HIWORD(wParam) != EN_KILLFOCUS) return;
  const std::string format = LabelRealFormat();
  if (GetDlgItemDoubleClampedFormat(dialog, wParam, least, kNoUpperBound, value, format.c_str(), 0))
    LabelSettingsChanged(dialog);
}

void StepLabelReal(HWND dialog, int edit, double step, double least, double* value) {
  double next = *value + step;
  if (next < least) {
    next = least;
    MessageBeep(0);
  }
  *value = next;
  ShowLabelReal(dialog, edit, next);
  LabelSettingsChanged(dialog);
}

void StepLabelBlockCount(HWND dialog, int step) {
  int32_t& count = LabelWork().settings.blockCount;
  const int next = count + step;
  if (next < 1 || next > kLabelMaxBlocks) {
    MessageBeep(0);
    return;
  }
  count = next;
  ShowLabelBlockCount(dialog, count);
  LabelSettingsChanged(dialog);
}

// The typed block count: outside 1..5 it beeps and becomes the nearer bound.
void TakeLabelBlockCount(HWND dialog) {
  char text[32] = {0};
  GetDlgItemTextA(dialog, kBlockCountEdit, text, sizeof text);
  int count = atoi(text);
  if (count < 1 || count > kLabelMaxBlocks) {
    MessageBeep(0);
    count = std::min(kLabelMaxBlocks, std::max(1, count));
    ShowLabelBlockCount(dialog, count);
  }
  if (count != LabelWork().settings.blockCount) {
    LabelWork().settings.blockCount = count;
    LabelSettingsChanged(dialog);
  }
}

// A line style handed to the host's line dialog as the current style, taken back on its OK.
void EditLabelLine(HWND dialog, LineStyleData* style) {
  DrawingSettingsBlock* d = HostRecord() ? HostRecord()->drawing_settings : nullptr;
  if (!d) return;
  d->currentLineStyle = *style;
  if (SetLineAttrib(dialog)) *style = d->currentLineStyle;
  LabelSettingsChanged(dialog);
}

void EditLabelText(HWND dialog, TextStyleData* style, int position) {
  DrawingSettingsBlock* d = HostRecord() ? HostRecord()->drawing_settings : nullptr;
  if (!d) return;
  d->currentTextStyle = *style;
  if (SetTextAttrib(dialog)) {
    *style = d->currentTextStyle;
    style->TextPosition = position;
  }
  LabelSettingsChanged(dialog);
}

void OpenLabelHelp(HWND dialog) {
  char path[MAX_PATH] = {0};
  SetSystemHelpName("CoverPage", path, sizeof path);
  const int topic = LabelWork().kind == LabelKind::BusWires ? kBusWireLabelHelp : kLocationLabelHelp;
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

// Before OK ends the dialog the fields are taken as they stand (a field still holding the focus
// has not been checked yet).
void TakeAllLabelFields(HWND dialog) {
  LabelSettings& s = LabelWork().settings;
  TakeLabelBlockCount(dialog);
  TakeLabelReal(dialog, MAKEWPARAM(kTextWidthEdit, EN_KILLFOCUS), kLabelMinWidth, &s.textWidth);
  TakeLabelReal(dialog, MAKEWPARAM(kNameWidthEdit, EN_KILLFOCUS), kLabelMinWidth, &s.nameWidth);
  TakeLabelReal(dialog, MAKEWPARAM(kHeaderEdit, EN_KILLFOCUS), kLabelMinHeight, &s.headerHeight);
  TakeLabelReal(dialog, MAKEWPARAM(kRowEdit, EN_KILLFOCUS), kLabelMinHeight, &s.rowHeight);
}

void OnLabelCommand(HWND dialog, WPARAM wParam) {
  LabelSettings& s = LabelWork().settings;
  const int id = LOWORD(wParam);
  switch (id) {
    case IDOK:
      TakeAllLabelFields(dialog);
      EndDialog(dialog, 1);
      return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    case kLabelHelpButton: OpenLabelHelp(dialog); return;
    case kBlockCountEdit:
      if (HIWORD(wParam) == EN_KILLFOCUS) TakeLabelBlockCount(dialog);
      return;
    case kTextWidthEdit: TakeLabelReal(dialog, wParam, kLabelMinWidth, &s.textWidth); return;
    case kNameWidthEdit: TakeLabelReal(dialog, wParam, kLabelMinWidth, &s.nameWidth); return;
    case kHeaderEdit: TakeLabelReal(dialog, wParam, kLabelMinHeight, &s.headerHeight); return;
    case kRowEdit: TakeLabelReal(dialog, wParam, kLabelMinHeight, &s.rowHeight); return;
    case kBlockCountUp: StepLabelBlockCount(dialog, 1); return;
    case kBlockCountDown: StepLabelBlockCount(dialog, -1); return;
    case kTextWidthUp: StepLabelReal(dialog, kTextWidthEdit, kWidthStep, kLabelMinWidth, &s.textWidth); return;
    case kTextWidthDown: StepLabelReal(dialog, kTextWidthEdit, -kWidthStep, kLabelMinWidth, &s.textWidth); return;
    case kNameWidthUp: StepLabelReal(dialog, kNameWidthEdit, kWidthStep, kLabelMinWidth, &s.nameWidth); return;
    case kNameWidthDown: StepLabelReal(dialog, kNameWidthEdit, -kWidthStep, kLabelMinWidth, &s.nameWidth); return;
    case kHeaderUp: StepLabelReal(dialog, kHeaderEdit, kHeightStep, kLabelMinHeight, &s.headerHeight); return;
    case kHeaderDown: StepLabelReal(dialog, kHeaderEdit, -kHeightStep, kLabelMinHeight, &s.headerHeight); return;
    case kRowUp: StepLabelReal(dialog, kRowEdit, kHeightStep, kLabelMinHeight, &s.rowHeight); return;
    case kRowDown: StepLabelReal(dialog, kRowEdit, -kHeightStep, kLabelMinHeight, &s.rowHeight); return;
    case kAutoBlocksOn:
    case kAutoBlocksOff:
      s.autoBlocks = id == kAutoBlocksOn;
      EnableLabelControls(dialog);
      LabelSettingsChanged(dialog);
      return;
    case kAutoWidthsOn:
    case kAutoWidthsOff:
      s.autoWidths = id == kAutoWidthsOn;
      EnableLabelControls(dialog);
      LabelSettingsChanged(dialog);
      return;
    case kAllEntriesCheck:
      s.allEntries = IsDlgButtonChecked(dialog, kAllEntriesCheck) == BST_CHECKED;
      LabelSettingsChanged(dialog);
      return;
    case kFieldNamesCheck:
      if (LabelWork().kind != LabelKind::Locations) return;
      s.fieldNames = IsDlgButtonChecked(dialog, kFieldNamesCheck) == BST_CHECKED;
      LabelSettingsChanged(dialog);
      return;
    case kFrameLineButton: EditLabelLine(dialog, &s.frameLine); return;
    case kSeparatorLineButton: EditLabelLine(dialog, &s.separatorLine); return;
    case kTitleStyleButton: EditLabelText(dialog, &s.titleStyle, 4); return;
    case kNameStyleButton: EditLabelText(dialog, &s.nameStyle, 3); return;
    case kTextStyleButton: EditLabelText(dialog, &s.textStyle, 3); return;
    default: return;
  }
}

bool IsLabelSpinUp(int id) {
  return id == kBlockCountUp || id == kTextWidthUp || id == kHeaderUp || id == kRowUp || id == kNameWidthUp;
}
bool IsLabelSpinDown(int id) {
  return id == kBlockCountDown || id == kTextWidthDown || id == kHeaderDown || id == kRowDown || id == kNameWidthDown;
}

// The command itself, for both kinds: the settings and the title into the working copies, the
// dialog with the host's styles, scale and view put back afterwards, and after OK the placement.
void RunLabelCommand(LabelKind kind) {
  ApplDllVezMu* host = HostRecord();
  SystemStateBlock* block = LabelStateBlock();
  if (!host || !host->drawing_settings || !block) return;
  const bool buses = kind == LabelKind::BusWires;
  const int command = buses ? kBusWireLabelCommandId : kLocationLabelCommandId;
  PressedToolBar(command);
  DrawingSettingsBlock* d = host->drawing_settings;
  const double scaleX = d->scaleX, scaleY = d->scaleY;
  double view[4];
  memcpy(view, d->viewValues, sizeof view);
  d->scaleX = d->scaleY = 1.0;
  LabelCommandState& w = LabelWork();
  w = LabelCommandState();
  w.kind = kind;
  w.settings = ReadLabelSettings(kind, *block);
  const LineStyleData line = d->currentLineStyle;
  const TextStyleData text = d->currentTextStyle;

  const INT_PTR result = DialogBoxParamA(ModuleResources(), buses ? "KorvezetekBelyegBox" : "SzerBelyegBox", HostMainWindow(),
                                         LabelDlgProc, 0);

  d->currentLineStyle = line;
  d->currentTextStyle = text;
  memcpy(d->viewValues, view, sizeof view);
  d->scaleX = scaleX;
  d->scaleY = scaleY;
  if (result <= 0) {
    EnabledToolBarAll();
    return;
  }
  if (w.changed) WriteLabelSettings(kind, w.settings, block);
  // The paste store holds the label as the dialog drew it last; drawn once more as it stands.
  DrawLabelTable(w.settings, buses ? BusWireLabelRows(w.settings) : LocationLabelRows(w.settings));
  // The table goes onto the current layer.
  if (host->drawing_size) SetWriteLayer(host->drawing_size->currentLayer);
  ProcessClear();
  PressedToolBar(command);
  ProcessItem(Point, rubber_paste, buses ? kBusWirePlacePrompt : kLocationPlacePrompt, ModuleResources(), 0);
  ProcessItem(PasteAtPointStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
}

// The title: a plan text of the central library, at most 40 bytes.
std::string LabelTitle(int text) {
  char title[41] = {0};
  PlanString(text, title, sizeof title);
  return std::string(title, strnlen(title, sizeof title - 1));
}

std::string LabelFieldText(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

}  // namespace

LabelTable BusWireLabelRows(const LabelSettings& settings) {
  LabelTable table;
  table.kind = LabelKind::BusWires;
  table.title = LabelTitle(kBusWireTitleText);
  const common::PlanDataState& data = common::PlanData();
  const BusWireTable& t = data.busWires;
  const int ordered = BuildBusWireOrderTables();
  for (int position = 1; position <= ordered && position <= kBusWires; ++position) {
    const int wire = data.wireIndex[position];
    if (wire < 0 || wire >= kBusWires) continue;
    LabelRow row;
    row.name = LabelFieldText(t.wire_names[wire], sizeof t.wire_names[wire]);
    row.text = LabelFieldText(t.wire_descriptions[wire], sizeof t.wire_descriptions[wire]);
    if (!settings.allEntries && row.text.empty()) continue;
    table.rows.push_back(row);
  }
  return table;
}

LabelTable LocationLabelRows(const LabelSettings& settings) {
  LabelTable table;
  table.kind = LabelKind::Locations;
  table.title = LabelTitle(kLocationTitleText);
  const common::PlanDataState& data = common::PlanData();
  std::vector<const MountingPlaceRecord*> places;
  for (int i = 0; data.places && i < data.placeCount; ++i) {
    const MountingPlaceRecord& p = data.places[i];
    int32_t number = 0, inUse = 0;
    memcpy(&number, &p.place_number, sizeof number);
    memcpy(&inUse, &p.planned_flag, sizeof inUse);
    if (number <= 0) continue;
    if (!settings.allEntries && !inUse) continue;
    places.push_back(&p);
  }
  auto numberOf = [](const MountingPlaceRecord* p) {
    int32_t number = 0;
    memcpy(&number, &p->place_number, sizeof number);
    return number;
  };
  std::stable_sort(places.begin(), places.end(),
                   [&numberOf](const MountingPlaceRecord* a, const MountingPlaceRecord* b) { return numberOf(a) < numberOf(b); });
  const ProjectFieldTable& fields = common::Stores().fieldTable;
  for (const MountingPlaceRecord* p : places) {
    LabelRow row;
    int32_t inUse = 0;
    memcpy(&inUse, &p->planned_flag, sizeof inUse);
    row.unused = inUse == 0;
    char text[128] = {0};
    AppendFieldSign(text);
    const int field = p->field_number;
    if (field >= 1 && field <= 255) strncat(text, fields.field_ids[field - 1], 17);
    row.field = text;
    memset(text, 0, sizeof text);
    AppendPlaceSign(text);
    strncat(text, p->designation, strnlen(p->designation, sizeof p->designation));
    row.name = text;
    row.text = LabelFieldText(p->name, sizeof p->name);
    table.rows.push_back(row);
  }
  return table;
}

void BusWireLabelCommand() { RunLabelCommand(LabelKind::BusWires); }
void LocationLabelCommand() { RunLabelCommand(LabelKind::Locations); }

INT_PTR CALLBACK LabelDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      PlaceLabelDialog(dialog);
      FillLabelDialog(dialog);
      LabelWork().changed = false;
      return TRUE;
    case WM_COMMAND:
      OnLabelCommand(dialog, wParam);
      return TRUE;
    case WM_HELP:
      OpenLabelHelp(dialog);
      return TRUE;
    case WM_MOVE:
      RememberLabelDialogPlace(dialog);
      return FALSE;
    case WM_DRAWITEM:
    case WM_TIMER:
    case WM_DESTROY:
      return PreviewSpinMessage(dialog, message, wParam, lParam, {kLabelPreview, PaintLabelPreview, IsLabelSpinUp, IsLabelSpinDown, kLabelSpinTimer});
    default:
      return FALSE;
  }
}

}  // namespace linova
