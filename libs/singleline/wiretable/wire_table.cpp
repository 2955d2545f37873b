// The single-line wire table (see wire_table.h).
#include "libs/singleline/wiretable/wire_table.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/base/dialog_values.h"
#include "common/base/drawing_records.h"
#include "common/base/memory_blocks.h"
#include "common/base/user_ini.h"
#include "common/pagetexts/contents_table.h"
#include "common/titleblock/dialog_support.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "libs/sheet/plan_wire_table.h"
#include "records/appl_dll_vez_mu.h"

// The single-line module holds the plan's wire types only while the wire table's dialog is open, in
// the command's own work block; it keeps no table of its own.
uint8_t* sheet::PlanWireTableModuleBuffer() { return nullptr; }

namespace linova {
namespace {

// Loads the plan's wire types into a temporary block, lets the user set up the table in a modal
// dialog with a live preview, and hands the drawn table to a point input that pastes it. The
// settings live in WireTableWork(): the dialog edits `current`, while `asRead` is the base that
// the ini writer compares with. DrawWireTable serves both the preview and the final table and
// reads the wire types, so PlaceWireTableCommand calls it before the block is freed. The spin step
// and unit text are kept apart in their own statics while the dialog runs. The ini file is written
// only after OK.
constexpr int kWireTableCommandId = 10554;
constexpr int kWireTableTitleText = 186;
constexpr int kWireTablePrompt = 22122;
constexpr int kWireTableHelpTopic = 200;
constexpr char kWireSection[] = "SinglWireTable";
constexpr char kHeadTextSection[] = "SinglWireTableHeadTxt", kRowTextSection[] = "SinglWireTableDataTxt";
constexpr char kFrameLineSection[] = "SinglWireTableFrLine", kRowLineSection[] = "SinglWireTableDtLine";
constexpr int kWireAutoOn = 12014, kWireAutoOff = 12015;
constexpr int kWireNameEdit = 12041, kWireNameUp = 12042, kWireNameDown = 12043;
constexpr int kWireSampleEdit = 12016, kWireSampleUp = 12017, kWireSampleDown = 12018;
constexpr int kWireHeaderEdit = 12024, kWireHeaderUp = 12025, kWireHeaderDown = 12026;
constexpr int kWireRowEdit = 12027, kWireRowUp = 12028, kWireRowDown = 12029;
constexpr int kWireFrameButton = 12019, kWireRowLineButton = 12020;
constexpr int kWireHeadTextButton = 12021, kWireRowTextButton = 12022;
constexpr int kWireDefaults = 1122, kWirePreview = 1673, kWireHelpButton = 2082;
constexpr UINT_PTR kWireSpinTimer = 32000;
// Limits for the four number fields, used alike for typing, spinning and reading the ini file.
constexpr double kWireLeast = 1.0, kWireMost = 200.0;
constexpr double kNoRowsNameWidth = 3.0, kNameMargin = 3.0, kNameX = 1.5, kSampleInset = 5.0;

// The dialog's number fields: the edit, its spin buttons, its field in the settings, its length.
struct WireNumberField {
  int edit, up, down;
  // A pointer to member lets one set of handlers serve all four fields: `s.*f.value` is the
  // setting that belongs to the row.
  double WireTableSettings::*value;
  int limit;
};
const WireNumberField kWireNumbers[] = {
    {kWireNameEdit, kWireNameUp, kWireNameDown, &WireTableSettings::nameWidth, 7},
    {kWireSampleEdit, kWireSampleUp, kWireSampleDown, &WireTableSettings::sampleWidth, 8},
    {kWireHeaderEdit, kWireHeaderUp, kWireHeaderDown, &WireTableSettings::headerHeight, 7},
    {kWireRowEdit, kWireRowUp, kWireRowDown, &WireTableSettings::rowHeight, 7},
};

TextStyleData WireTextStyle(int colour, int bold, int alignment, double width, double height) {
  TextStyleData t;
  // Clears the members that are not assigned below, so no stray values reach the text record or
  // the ini file.
  memset(&t, 0, sizeof t);
  t.TextColor = colour;
  t.TextBold = bold;
  t.TextPosition = alignment;
  t.TextMeret = 1;
  t.Atfordul = 1;
  t.TextWidht = width;
  t.TextHeigth = height;
  return t;
}

// Filled by PlaceWireTableCommand before the dialog opens and cleared after it closes; the number
// fields append it to their values.
std::string& WireUnit() {
  static std::string unit;
  return unit;
}

// A working copy of the step: loaded from the settings before the dialog, set anew by the defaults
// button and written back to the settings only after OK.
double& WireSpinStep() {
  static double step = 0.5;
  return step;
}

void ShowWireNumber(HWND dialog, int edit, double value) {
  char text[64];
  snprintf(text, sizeof text, "%.2f%s", value, WireUnit().c_str());
  SetDlgItemTextA(dialog, edit, text);
}

void RepaintWirePreview(HWND dialog) { InvalidateRect(GetDlgItem(dialog, kWirePreview), nullptr, FALSE); }

void EnableWireFixedWidth(HWND dialog) {
  // The name width can be edited only while the automatic width is off, since DrawWireTable
  // ignores it otherwise.
  const bool fixed = WireTableWork().current.autoWidth == 0;
  for (int id : {kWireNameEdit, kWireNameUp, kWireNameDown}) EnableWindow(GetDlgItem(dialog, id), fixed);
}

void FillWireDialog(HWND dialog) {
  const WireTableSettings& s = WireTableWork().current;
  CheckRadioButton(dialog, kWireAutoOn, kWireAutoOff, s.autoWidth ? kWireAutoOn : kWireAutoOff);
  for (const WireNumberField& f : kWireNumbers) {
    SendDlgItemMessageA(dialog, f.edit, EM_LIMITTEXT, f.limit, 0);
    // Setting the text of a single-line edit raises EN_CHANGE, so this comes back through
    // OnWireNumberEdit; a value that reads back equal stops there.
    ShowWireNumber(dialog, f.edit, s.*f.value);
    EnableSpinButtonsByRange(dialog, f.up, f.down, kWireLeast, kWireMost, s.*f.value);
  }
  EnableWireFixedWidth(dialog);
}

// Typing: the value clamped to 1..200 is stored when it differs, the preview follows. Leaving
// the field shows the stored value again.
void OnWireNumberEdit(HWND dialog, const WireNumberField& f, int code) {
  WireTableSettings& s = WireTableWork().current;
  // Returns before the text is parsed, so leaving the field reformats it and changes no setting.
  if (code == EN_KILLFOCUS) {
    ShowWireNumber(dialog, f.edit, s.*f.value);
    return;
  }
  if (code != EN_CHANGE) return;
  double value = s.*f.value;
  SpinDlgItemDouble(dialog, f.edit, 0, kWireLeast, kWireMost, &value);
  // Ends the handling for text that means the stored value, such as "50" for 50.00, and saves a
  // repaint.
  if (value == s.*f.value) return;
  s.*f.value = value;
  RepaintWirePreview(dialog);
  EnableSpinButtonsByRange(dialog, f.up, f.down, kWireLeast, kWireMost, value);
}

void OnWireNumberSpin(HWND dialog, const WireNumberField& f, int direction) {
  WireTableSettings& s = WireTableWork().current;
  double value = s.*f.value + direction * WireSpinStep();
  // A step past the limit lands on it: 199.8 plus 0.5 gives 200, and 1.2 less 0.5 gives 1.
  value = std::min(kWireMost, std::max(kWireLeast, value));
  s.*f.value = value;
  ShowWireNumber(dialog, f.edit, value);
  EnableSpinButtonsByRange(dialog, f.up, f.down, kWireLeast, kWireMost, value);
  RepaintWirePreview(dialog);
}

void EditWireLine(HWND dialog, LineStyleData* style) {
  DrawingSettingsBlock* d = HostRecord() ? HostRecord()->drawing_settings : nullptr;
  if (!d) return;
  // The host's current style is the exchange place for SetLineAttrib. It is not put back here;
  // PlaceWireTableCommand restores it once the dialog has closed.
  d->currentLineStyle = *style;
  if (SetLineAttrib(dialog)) {
    *style = d->currentLineStyle;
    RepaintWirePreview(dialog);
  }
}

void EditWireText(HWND dialog, TextStyleData* style, int alignment) {
  DrawingSettingsBlock* d = HostRecord() ? HostRecord()->drawing_settings : nullptr;
  if (!d) return;
  d->currentTextStyle = *style;
  if (SetTextAttrib(dialog)) {
    *style = d->currentTextStyle;
    // The text dialog may hand back another position, but the table needs its own: 4 for the
    // header, 3 for the rows.
    style->TextPosition = alignment;
    RepaintWirePreview(dialog);
  }
}

void OpenWireHelp(HWND dialog) {
  char path[MAX_PATH] = {0};
  SetSystemHelpName("CoverPage", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kWireTableHelpTopic));
}

void OnWireCommand(HWND dialog, WPARAM wParam) {
  WireTableSettings& s = WireTableWork().current;
  const int id = LOWORD(wParam);
  // Number fields are matched first by edit and spin ids, which leaves only buttons for the
  // switch.
  for (const WireNumberField& f : kWireNumbers) {
    if (id == f.edit) return OnWireNumberEdit(dialog, f, HIWORD(wParam));
    if (id == f.up) return OnWireNumberSpin(dialog, f, 1);
    if (id == f.down) return OnWireNumberSpin(dialog, f, -1);
  }
  switch (id) {
    // PlaceWireTableCommand goes on for results above 0, so OK ends with 1 and Cancel with 0.
    case IDOK: EndDialog(dialog, 1); return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    case kWireHelpButton: OpenWireHelp(dialog); return;
    case kWireAutoOn:
    case kWireAutoOff:
      s.autoWidth = id == kWireAutoOn;
      EnableWireFixedWidth(dialog);
      RepaintWirePreview(dialog);
      return;
    case kWireFrameButton: EditWireLine(dialog, &s.frameLine); return;
    case kWireRowLineButton: EditWireLine(dialog, &s.rowLine); return;
    case kWireHeadTextButton: EditWireText(dialog, &s.headerText, 4); return;
    case kWireRowTextButton: EditWireText(dialog, &s.rowText, 3); return;
    case kWireDefaults:
      // Replaces the whole record, including the step and the stored dialog place, so the working
      // step has to be taken over and all fields filled again.
      s = DefaultWireTableSettings();
      WireSpinStep() = s.step;
      FillWireDialog(dialog);
      RepaintWirePreview(dialog);
      return;
    default: return;
  }
}

// The preview at unit scale, the paste store painted into the control.
void PaintWirePreview(HWND dialog) {
  DrawingSettingsBlock* d = HostRecord() ? HostRecord()->drawing_settings : nullptr;
  if (!d) return;
  // The table is drawn with both factors at 1.0, and the host's values go back after painting.
  // Each paint draws the table anew from the current settings, so handlers only need to invalidate
  // the control.
  const double scaleX = d->scaleX, scaleY = d->scaleY;
  d->scaleX = d->scaleY = 1.0;
  DrawWireTable();
  BlokkExamplePaint(dialog, kWirePreview, 1);
  d->scaleX = scaleX;
  d->scaleY = scaleY;
}

bool IsWireSpinUp(int id) { return id == kWireNameUp || id == kWireSampleUp || id == kWireHeaderUp || id == kWireRowUp; }
bool IsWireSpinDown(int id) {
  return id == kWireNameDown || id == kWireSampleDown || id == kWireHeaderDown || id == kWireRowDown;
}

// Two points make one polyline record; the style goes with the first point and the second passes
// null.
void WireLine(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  AddPolylinePoint(&style, x1, y1);
  AddPolylinePoint(nullptr, x2, y2);
  WritePolylineRecordAt(0, 0);
}

}  // namespace

WireTableSettings DefaultWireTableSettings() {
  WireTableSettings s;
  // Zeroes the whole record first, so members without an assignment below have a defined value.
  memset(&s, 0, sizeof s);
  s.dialogX = 76;
  s.dialogY = 82;
  s.autoWidth = 1;
  s.nameWidth = 50.0;
  s.sampleWidth = 80.0;
  s.headerHeight = 5.0;
  s.rowHeight = 5.0;
  s.headerText = WireTextStyle(0, 1, 4, 2.25, 6.0);
  s.rowText = WireTextStyle(2, 0, 3, 1.5, 5.0);
  s.frameLine = LineStyleData{0, 0, 4};
  s.rowLine = LineStyleData{0, 7, 1};
  s.step = 0.5;
  return s;
}

WireTableState& WireTableWork() {
  static WireTableState state;
  return state;
}

void ReadWireTableSettings() {
  WireTableState& w = WireTableWork();
  // The ini file is read once; later runs of the command keep the values in memory, with the
  // changes made in the dialog.
  if (w.read) return;
  w.read = true;
  char title[17] = {0};
  // An empty or unavailable text leaves the title that is already in the state.
  if (PlanString(kWireTableTitleText, title, sizeof title) > 0 && title[0]) memcpy(w.title, title, sizeof w.title);
  w.title[sizeof w.title - 1] = 0;
  WireTableSettings d = DefaultWireTableSettings();
  WireTableSettings& s = w.current;
  // Starts from the defaults; each read below also gets the matching default next to its permitted
  // range.
  s = d;
  ReadUserIniInt(kWireSection, "WireDlgX", &s.dialogX, &d.dialogX, 0, 4048);
  ReadUserIniInt(kWireSection, "WireDlgY", &s.dialogY, &d.dialogY, 0, 4048);
  ReadUserIniInt(kWireSection, "AutColumnWidht", &s.autoWidth, &d.autoWidth, 0, 1);
  ReadUserIniDouble(kWireSection, "WireNameWidht", &s.nameWidth, &d.nameWidth, kWireLeast, kWireMost);
  ReadUserIniDouble(kWireSection, "WireSignWidht", &s.sampleWidth, &d.sampleWidth, kWireLeast, kWireMost);
  ReadUserIniDouble(kWireSection, "HeaderHeight", &s.headerHeight, &d.headerHeight, kWireLeast, kWireMost);
  ReadUserIniDouble(kWireSection, "DataHeight", &s.rowHeight, &d.rowHeight, kWireLeast, kWireMost);
  ReadTextStyleSettings(kHeadTextSection, &s.headerText, &d.headerText);
  ReadTextStyleSettings(kRowTextSection, &s.rowText, &d.rowText);
  ReadLineStyleSettings(kFrameLineSection, &s.frameLine, &d.frameLine);
  ReadLineStyleSettings(kRowLineSection, &s.rowLine, &d.rowLine);
  ReadUserIniDouble(kWireSection, "ValueDelta", &s.step, &d.step, 0.1, 5.0);
  // The snapshot is taken after all reads, so WriteWireTableSettings compares with what was really
  // in force at the start.
  w.asRead = s;
}

void WriteWireTableSettings() {
  WireTableState& w = WireTableWork();
  const WireTableSettings& o = w.asRead;
  const WireTableSettings& s = w.current;
  WriteUserIniInt(kWireSection, "WireDlgX", o.dialogX, s.dialogX);
  WriteUserIniInt(kWireSection, "WireDlgY", o.dialogY, s.dialogY);
  WriteUserIniInt(kWireSection, "AutColumnWidht", o.autoWidth, s.autoWidth);
  WriteUserIniDouble(kWireSection, "WireNameWidht", o.nameWidth, s.nameWidth);
  WriteUserIniDouble(kWireSection, "WireSignWidht", o.sampleWidth, s.sampleWidth);
  WriteUserIniDouble(kWireSection, "HeaderHeight", o.headerHeight, s.headerHeight);
  WriteUserIniDouble(kWireSection, "DataHeight", o.rowHeight, s.rowHeight);
  WriteTextStyleSettings(kHeadTextSection, &o.headerText, &s.headerText);
  WriteTextStyleSettings(kRowTextSection, &o.rowText, &s.rowText);
  WriteLineStyleSettings(kFrameLineSection, &o.frameLine, &s.frameLine);
  WriteLineStyleSettings(kRowLineSection, &o.rowLine, &s.rowLine);
  WriteUserIniDouble(kWireSection, "ValueDelta", o.step, s.step);
  // Moves the base forward after writing; the next write then compares with the values handed over
  // here and not with those first read.
  w.asRead = s;
}

// The rows are the plan's wire types by type number from 1 upwards; the header row above them.
WireTableGeometry DrawWireTable() {
  WireTableGeometry g;
  WireTableState& w = WireTableWork();
  WireTableSettings& s = w.current;
  // The positions are forced on each draw, since styles read from the ini file may carry others
  // and the coordinates below count on these two.
  s.headerText.TextPosition = 4;
  s.rowText.TextPosition = 3;
  sheet::IndexPlanWireTypes();
  const sheet::PlanWireTypes& types = sheet::WireTypes();
  std::vector<const sheet::WireTypeRecord*> rows;
  // Type numbers run from 1 up to and including the maximum. A negative index marks an unused
  // number and leaves no gap: types 1, 4 and 7 give three rows in that order.
  for (int n = 1; n <= sheet::kMaxWireTypes; ++n)
    if (types.index[n] >= 0)
      if (const sheet::WireTypeRecord* r = sheet::WireTypeAt(types.index[n])) rows.push_back(r);
  const int n = static_cast<int>(rows.size());
  const double c = s.rowHeight, d = s.headerHeight;
  double a = s.nameWidth;
  if (s.autoWidth) {
    double widest = 0;
    for (const sheet::WireTypeRecord* r : rows) {
      // strnlen bounds the read, as a name that fills its array has no terminating null.
      const std::string name(r->name, strnlen(r->name, sizeof r->name));
      // Measured in the row text style, so a change of that style also changes the automatic
      // column width.
      if (!name.empty()) widest = std::max(widest, TxtBefHosszUserKiszamol(name.c_str(), &s.rowText));
    }
    // A widest name of 22 gives a column of 25; with no rows there is nothing to measure and the
    // fixed 3.0 is taken.
    a = n ? widest + kNameMargin : kNoRowsNameWidth;
  }
  // A name column of 25 and a sample column of 80 give a width of 105; four rows of 5 under a
  // header of 5 give a height of 25.
  const double W = a + s.sampleWidth, H = n * c + d;
  g.nameWidth = a;
  g.width = W;
  g.height = H;
  g.rows = n;

  DrawingDataAdress(0);
  // Emptied before drawing because every preview paint runs this again and would otherwise add to
  // the table drawn before.
  grafik_layers_clear();
  Sort_grafik_layers_clear();
  // The upper left corner is the origin and the table grows downwards, so all y values below it
  // are negative.
  SetRectanglePolyline(&s.frameLine, 0, 0, W, -H);
  WritePolylineRecordAt(0, 0);
  WireLine(s.frameLine, 0, -d, W, -d);
  // The column line starts under the header, which leaves the title one undivided cell across both
  // columns.
  WireLine(s.rowLine, a, -d, a, -d - n * c);
  // Only lines between rows are drawn: the header line stands above the first row and the frame
  // closes the last, so three rows need two.
  for (int k = 1; k < n; ++k) WireLine(s.rowLine, 0, -d - k * c, W, -d - k * c);
  WriteTextRecord(s.headerText, W / 2, -d / 2, 0, 0, w.title);
  for (int i = 0; i < n; ++i) {
    // The middle of the row: with header and rows of 5 the first lies at -7.5 and the second at
    // -12.5.
    const double y = -d - c / 2 - i * c;
    const std::string name(rows[i]->name, strnlen(rows[i]->name, sizeof rows[i]->name));
    WriteTextRecord(s.rowText, kNameX, y, 0, 0, name.c_str());
    LineStyleData own;
    memcpy(&own, &rows[i]->line_style, sizeof own);
    // Drawn in the wire type's own style, 5 units in from both sides of the column: with a name
    // column of 25 and a sample width of 80 it runs from 30 to 100.
    WireLine(own, a + kSampleInset, y, a + s.sampleWidth - kSampleInset, y);
  }
  DrawingDataAdress(1);
  return g;
}

void PlaceWireTableCommand() {
  ApplDllVezMu* host = HostRecord();
  if (!host || !host->drawing_settings) return;
  DrawingSettingsBlock* d = host->drawing_settings;
  PressedToolBar(kWireTableCommandId);
  uint8_t* block = nullptr;
  INT_PTR result = 0;
  // When the block can't be had, result stays 0 and the command ends below without opening the
  // dialog.
  if (common::MemLock(&block, sheet::kPlanWireTableBytes)) {
    sheet::PlanWireTypes& types = sheet::WireTypes();
    uint8_t* const previous = types.buffer;
    // The shared wire types use this block for the length of the dialog. The load and the index
    // follow in this order, because the index is built from the loaded records.
    types.buffer = block;
    sheet::LoadPlanWireTable();
    sheet::IndexPlanWireTypes();
    ReadWireTableSettings();
    WireSpinStep() = WireTableWork().current.step;
    WireUnit() = host->drawing_size ? std::string(host->drawing_size->unitText,
                                                  strnlen(host->drawing_size->unitText, sizeof host->drawing_size->unitText))
                                    : std::string();
    // The line and text buttons write into the host's current styles, so both are kept here and
    // put back after OK and Cancel alike.
    const LineStyleData line = d->currentLineStyle;
    const TextStyleData text = d->currentTextStyle;
    result = DialogBoxParamA(ModuleResources(), "VezetekBelyegBox", HostMainWindow(), WireTableDlgProc, 0);
    d->currentLineStyle = line;
    d->currentTextStyle = text;
    WireUnit().clear();
    // The paste store holds the table as the preview showed it last; drawn once more at unit
    // scale while the wire types are at hand, for a dialog whose preview was never painted.
    if (result > 0) {
      const double scaleX = d->scaleX, scaleY = d->scaleY;
      d->scaleX = d->scaleY = 1.0;
      DrawWireTable();
      d->scaleX = scaleX;
      d->scaleY = scaleY;
    }
    // The former buffer goes back before the block is freed, so the shared wire types don't keep a
    // pointer to released memory.
    types.buffer = previous;
    common::MemFree(&block);
  }
  EnabledToolBarAll();
  // Cancel, a dialog that failed to open and a missing block all end here, before the ini file or
  // the write layer is touched.
  if (result <= 0) return;
  // Has to come before the write, which takes the step from the settings and not from the working
  // copy.
  WireTableWork().current.step = WireSpinStep();
  WriteWireTableSettings();
  // The table goes onto the current layer.
  if (host->drawing_size) SetWriteLayer(host->drawing_size->currentLayer);
  ProcessClear();
  PressedToolBar(kWireTableCommandId);
  // Two steps are queued: the first takes the point with the table as rubber, the second pastes at
  // that point. The table was drawn earlier, so neither needs the freed wire types.
  ProcessItem(Point, rubber_paste, kWireTablePrompt, ModuleResources(), 0);
  ProcessItem(PasteAtPointStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
}

INT_PTR CALLBACK WireTableDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const WireTableSettings& s = WireTableWork().current;
      common::MoveDialogToStoredPlace(dialog, HostMainWindow(), s.dialogX, s.dialogY, 76, 82);
      FillWireDialog(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      OnWireCommand(dialog, wParam);
      return TRUE;
    case WM_HELP:
      OpenWireHelp(dialog);
      return TRUE;
    case WM_MOVE: {
      bool known = false;
      const POINT at = common::DialogPlaceInOwner(dialog, HostMainWindow(), &known);
      // The place is stored only when it could be determined; otherwise the last known one stays
      // for the next opening.
      if (known) {
        WireTableWork().current.dialogX = at.x;
        WireTableWork().current.dialogY = at.y;
      }
      return FALSE;
    }
    case WM_DRAWITEM:
    case WM_TIMER:
    case WM_DESTROY:
      // Painting, timer and cleanup go through one shared helper, which gets the paint function,
      // the tests for the up and down buttons and the timer id.
      return PreviewSpinMessage(dialog, message, wParam, lParam, {kWirePreview, PaintWirePreview, IsWireSpinUp, IsWireSpinDown, kWireSpinTimer});
    default:
      return FALSE;
  }
}

}  // namespace linova
