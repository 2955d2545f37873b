// The construction-state mark dialogs of the device and cable tables.
#include "libs/chartsettings/state_mark_settings.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/geometry.h>
#include <drawcore/records.h>
#include <drawcore/texts.h>
#include <drawcore/view.h>
#include <hubrix/messages.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/project/project_settings.h"
#include "libs/chartsettings/table_graphic_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace chartsettings {
namespace {

// Runs the device and the cable dialog with the same code, a MarkLayout telling where each table's
// marks lie in the settings record. Styles, fills and texts are edited straight in the record,
// while the on/off flags stay in MarkDialogState until IDOK packs them into the flag word.
// OpenStateMarkSettings therefore backs up the marks first and puts them back unless the dialog
// ended with OK. Each paint of the sample also stores its pixel scale, which PickMarkSample needs
// to turn a click into the id of a style or fill button, posted as if that button had been
// pressed.
constexpr int kMarkRows = 5;
// Bit numbers by row, not masks. Rows 0 to 3 hold text and fill in neighbouring bits, 2 x row and
// 2 x row + 1, but row 4 sits apart at 12 and 13, so the tables cannot be replaced by that
// formula.
constexpr int kMarkTextBits[kMarkRows] = {0, 2, 4, 6, 12};
constexpr int kMarkFillBits[kMarkRows] = {1, 3, 5, 7, 13};
// Row 0 has no such bit; its -1 must never reach a shift, so users of this table test the row
// first.
constexpr int kMarkShownBits[kMarkRows] = {-1, 9, 10, 11, 14};
constexpr int kMarkSample = 32101;
// Row 2, for example, has the ids 32112 to 32116. The dialog resources must keep this step of
// five, as the helpers below compute every id from it.
constexpr int kMarkFirstControl = 32102;  // + 5 x row: fill box, fill button, text box, style button, edit
constexpr int kMarkFirstShownBox = 32202;  // + 5 x row (cables; row 0 has no command)
constexpr int kMarkHelpButton = 2082;
// Without the terminator: a text slot in the record is 31 bytes, as the offsets 5253, 5284 and
// 5315 show.
constexpr int kMarkTextChars = 30;
constexpr int kSampleExplanationString = 12019;
constexpr double kSampleLeft = -2, kSampleRight = 122, kSampleBottom = -22, kSampleTop = 32;

int FillBox(int row) { return kMarkFirstControl + 5 * row; }
int FillButton(int row) { return kMarkFirstControl + 5 * row + 1; }
int TextBox(int row) { return kMarkFirstControl + 5 * row + 2; }
int StyleButton(int row) { return kMarkFirstControl + 5 * row + 3; }
int TextEdit(int row) { return kMarkFirstControl + 5 * row + 4; }
int ShownBox(int row) { return kMarkFirstShownBox + 5 * row; }

// Where a table's marks lie in the project settings record.
struct MarkLayout {
  // Byte offsets from the start of the record. The flag word can lie at an odd address, so it is
  // read and written with memcpy.
  size_t word;
  size_t style[kMarkRows];
  size_t fill[kMarkRows];
  size_t text[kMarkRows];
  int32_t position;  // the text position the marks are written with
  const char* dialogName;
  int helpContext;
};
const MarkLayout kDeviceMarks = {5045,
                                 {5049, 5117, 5185, 6284, 13679},
                                 {5101, 5169, 5237, 6336, 13731},
                                 {5253, 5284, 5315, 6352, 13747},
                                 5,
                                 "SetNewAparatMod",
                                 113};
const MarkLayout kCableMarks = {5350,
                                {5354, 5422, 5490, 6383, 13778},
                                {5406, 5474, 5542, 6435, 13830},
                                {5558, 5589, 5620, 6451, 13846},
                                3,
                                "SetNewKabelMod",
                                114};
// Four offsets are checked against the record; the others are plain numbers that the compiler
// cannot verify. When the record changes, recompute them: within a group a text style takes 52
// bytes, a fill 16 and a text 31, so 5049 + 52 = 5101 and 5101 + 16 = 5117.
static_assert(offsetof(ProjectSettingsRecord, device_state_mark_flags) == 5045);
static_assert(offsetof(ProjectSettingsRecord, device_replace_mark_text) == 13747);
static_assert(offsetof(ProjectSettingsRecord, cable_state_mark_flags) == 5350);
static_assert(offsetof(ProjectSettingsRecord, cable_new_mark_text) == 5558);

const MarkLayout& Layout(MarkTable table) { return table == MarkTable::Devices ? kDeviceMarks : kCableMarks; }

// Needs a settings record, because the row helpers add offsets to the result without a test.
// OpenStateMarkSettings makes sure of one before it starts the dialog.
uint8_t* MarkRecordBytes() { return reinterpret_cast<uint8_t*>(common::Settings()); }
TextStyleData* RowStyle(const MarkLayout& l, int row) {
  return reinterpret_cast<TextStyleData*>(MarkRecordBytes() + l.style[row]);
}
FillStyleData* RowFill(const MarkLayout& l, int row) {
  return reinterpret_cast<FillStyleData*>(MarkRecordBytes() + l.fill[row]);
}
char* RowText(const MarkLayout& l, int row) { return reinterpret_cast<char*>(MarkRecordBytes() + l.text[row]); }

// Raised at the edit itself, not at OK; Cancel puts the earlier marker value back.
void MarkMarksChanged() {
  if (ProjectSettingsRecord* r = common::Settings()) r->change_marker = 1;
}

// The open dialog's state.
struct MarkDialogState {
  // Must be set before the dialog is created, since WM_INITDIALOG already picks its layout by it.
  MarkTable table = MarkTable::Devices;
  StateMarkFlags flags;
  // True while a style dialog is open from here, so that a second one cannot start over the same
  // host style.
  bool busy = false;
  // Tell OpenStateMarkSettings which of the host's current styles were replaced and have to be put
  // back.
  bool usedText = false, usedFill = false;
  // The sample's millimetres per pixel and its lower left corner, from the last paint.
  double fx = 0, fy = 0, x0 = kSampleLeft, y0 = kSampleBottom;
  int clientHeight = 0;
};
MarkDialogState& MarkDialog() {
  static MarkDialogState state;
  return state;
}

// Works for the device table too, where SplitStateMarkWord sets every row as shown.
bool RowShown(const StateMarkFlags& f, int row) { return row == 0 || f.shown[row]; }

// A hidden cable row is greyed as a whole. In a shown row the two boxes stay usable, while the
// buttons and the edit follow their own flag.
void EnableMarkRow(HWND dialog, int row) {
  const MarkDialogState& m = MarkDialog();
  const bool shown = m.table == MarkTable::Devices || RowShown(m.flags, row);
  EnableWindow(GetDlgItem(dialog, FillBox(row)), shown ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, TextBox(row)), shown ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, FillButton(row)), shown && m.flags.fill[row] ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, StyleButton(row)), shown && m.flags.text[row] ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, TextEdit(row)), shown && m.flags.text[row] ? TRUE : FALSE);
}

void ShowMarkRow(HWND dialog, int row) {
  const MarkDialogState& m = MarkDialog();
  CheckDlgButton(dialog, FillBox(row), m.flags.fill[row] ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, TextBox(row), m.flags.text[row] ? BST_CHECKED : BST_UNCHECKED);
  if (m.table == MarkTable::Cables && row > 0)
    CheckDlgButton(dialog, ShownBox(row), m.flags.shown[row] ? BST_CHECKED : BST_UNCHECKED);
  EnableMarkRow(dialog, row);
}

// Only asks for a repaint; the drawing happens later, when WM_DRAWITEM reaches DrawMarkSample.
void RepaintMarkSample(HWND dialog) { InvalidateRect(GetDlgItem(dialog, kMarkSample), nullptr, TRUE); }

// The host's current fill or text style serves as the exchange slot: the row's style goes in, the
// host dialog edits it, and an accepted result goes straight to the record. The host's own style
// is put back when the whole mark dialog closes.
void ChooseMarkStyle(HWND dialog, int row, bool fill) {
  MarkDialogState& m = MarkDialog();
  const ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  if (!s || m.busy) return;
  m.busy = true;
  const int button = fill ? FillButton(row) : StyleButton(row);
  // Keeps the button looking pressed while its dialog is open, also when the command came from a
  // click in the sample.
  SendDlgItemMessageA(dialog, button, BM_SETSTATE, TRUE, 0);
  const MarkLayout& l = Layout(m.table);
  if (fill) {
    s->currentFillStyle = *RowFill(l, row);
    if (SetFilling(dialog)) {
      *RowFill(l, row) = s->currentFillStyle;
      m.usedFill = true;
      MarkMarksChanged();
    }
  } else {
    s->currentTextStyle = *RowStyle(l, row);
    if (SetTextAttrib(dialog)) {
      *RowStyle(l, row) = s->currentTextStyle;
      // Overrides a position chosen in the style dialog, since drawing and hit test both expect
      // the table's fixed one.
      RowStyle(l, row)->TextPosition = l.position;
      m.usedText = true;
      MarkMarksChanged();
    }
  }
  SendDlgItemMessageA(dialog, button, BM_SETSTATE, FALSE, 0);
  RepaintMarkSample(dialog);
  m.busy = false;
}

void OnMarkTextChanged(HWND dialog, int row) {
  char text[kMarkTextChars + 1] = {0};
  GetDlgItemTextA(dialog, TextEdit(row), text, sizeof text);
  char* slot = RowText(Layout(MarkDialog().table), row);
  // Clearing the whole slot first leaves no tail of a longer old text, and the copy of at most 30
  // characters leaves the last byte as terminator.
  memset(slot, 0, kMarkTextChars + 1);
  memcpy(slot, text, strnlen(text, kMarkTextChars));
  MarkMarksChanged();
  RepaintMarkSample(dialog);
}

// The sample's explanation text: string 12019 of the module's resource library, loaded the first
// time a sample is painted (at most 17 characters).
const char* SampleExplanation() {
  static char text[18] = {0};
  static bool loaded = false;
  if (!loaded) {
    char buffer[64] = {0};
    LoadStringA(common::Module().resources, kSampleExplanationString, buffer, sizeof buffer);
    memcpy(text, buffer, strnlen(buffer, sizeof text - 1));
    // Set even when the string was not found, so a missing one gives an empty text and is not
    // looked up again.
    loaded = true;
  }
  return text;
}

// The device sample's right-hand columns: per row a 6 mm line picture at 82, 92, 102 and 112 in the
// two picture styles by turns, and a pair of numbers (above and below the centre line) at some of
// 85, 95, 105 and 115, as a contact's terminals stand there.
void DeviceSampleRow(const ProjectSettingsRecord& r, int row, double c) {
  const double pictures[] = {82, 92, 102, 112};
  for (int k = 0; k < 4; ++k) {
    const LineStyleData& style = k % 2 == 0 ? r.device_table_line_style_1 : r.device_table_line_style_2;
    // The first point brings the line style; the second passes null and continues the same line
    // until the record is written.
    AddPolylinePoint(&style, pictures[k], c);
    AddPolylinePoint(nullptr, pictures[k] + 6, c);
    WritePolylineRecordAt(0, 0);
  }
  const TextStyleData& small = r.device_table_text_styles[7];
  char text[8];
  for (int k = 0; k < 4; ++k) {
    // Row 0 leaves out the third pair, row 1 the second, row 2 the first and the fourth; then the
    // pattern repeats.
    if ((k + row) % 3 == 2) continue;  // not every column holds a pair
    const double x = 85 + 10 * k;
    // Odd rows count two higher: the first column reads 11 over 12 in row 0 and 13 over 14 in row
    // 1.
    snprintf(text, sizeof text, "%i", 10 * (k + 1) + 1 + row % 2 * 2);
    WriteTextRecord(small, x, c + 2.5, 0, 0, text);
    snprintf(text, sizeof text, "%i", 10 * (k + 1) + 2 + row % 2 * 2);
    WriteTextRecord(small, x, c - 2.5, 0, 0, text);
  }
}

// The cable sample's row: number, designation, both places, the core letter, the explanation, type
// and construction, and three 4 mm core lines with their small numbers.
void CableSampleRow(const ProjectSettingsRecord& r, int row, double c) {
  char text[16];
  snprintf(text, sizeof text, "%i", 101 + row);
  WriteTextRecord(r.cable_table_number_text_style, 1, c, 0, 0, text);
  snprintf(text, sizeof text, "-W%i", 1 + row);
  WriteTextRecord(r.cable_table_designation_text_style, 8, c, 0, 0, text);
  snprintf(text, sizeof text, "+A%i", 1 + row);
  WriteTextRecord(r.cable_table_place_text_style, 30, c + 2.33, 0, 0, text);
  snprintf(text, sizeof text, "+B%i", 1 + row);
  WriteTextRecord(r.cable_table_place_text_style, 30, c - 2.33, 0, 0, text);
  WriteTextRecord(r.cable_table_core_text_style, 49, c, 0, 0, "L");
  WriteTextRecord(r.cable_table_comment_text_style, 77, c + 3.33, 0, 0, SampleExplanation());
  WriteTextRecord(r.cable_table_type_text_style, 77, c - 3.33, 0, 0, "NYY-J");
  WriteTextRecord(r.cable_table_type_text_style, 104, c - 3.33, 0, 0, "3x2.5");
  const double cores[] = {60.5, 65.5, 70.5};
  // Each number stands 2.25 mm right of its line, at 62.75, 67.75 and 72.75, near the middle of
  // the 5 mm columns from 60 to 75.
  for (int k = 0; k < 3; ++k) {
    AddPolylinePoint(&r.cable_table_connected_core_line_style, cores[k], c - 2);
    AddPolylinePoint(nullptr, cores[k], c + 2);
    WritePolylineRecordAt(0, 0);
    snprintf(text, sizeof text, "%i", k + 1);
    WriteTextRecord(r.cable_table_small_number_text_style, cores[k] + 2.25, c, 0, 0, text);
  }
}

// The sample table: the rows' fills, a small table in the table styles, the rows' mark texts. The
// example store is emptied first: each paint draws the sample anew (a row hidden since the last
// paint is gone from it).
void DrawMarkSample(HWND dialog) {
  MarkDialogState& m = MarkDialog();
  const ProjectSettingsRecord* r = common::Settings();
  const ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  if (!r || !s) return;
  const MarkLayout& l = Layout(m.table);
  const bool devices = m.table == MarkTable::Devices;
  const double scaleX = s->scaleX, scaleY = s->scaleY;
  // With a scale of 1 the coordinates below are plain millimetres.
  s->scaleX = s->scaleY = 1;
  // Selects the example store and keeps the previous one for the end. This has to come before the
  // clearing calls, which would otherwise work on whatever store was selected.
  const int store = DrawingDataAdress(0);
  grafik_layers_clear();
  Sort_grafik_layers_clear();
  SetTranszform(0, nullptr, nullptr, nullptr);
  const DrawPoint viewMin = s->viewWindowMin, viewMax = s->viewWindowMax;
  s->viewWindowMin = DrawPoint{kSampleLeft, kSampleBottom};
  s->viewWindowMax = DrawPoint{kSampleRight, kSampleTop};
  const LineStyleData grid = devices ? r->device_table_grid_line_style : r->cable_table_grid_line_style;
  // Fills come first so that grid and texts lie over them. Row 0 covers y 20 to 30, row 4 covers
  // -20 to -10.
  for (int row = 0; row < kMarkRows; ++row) {
    if (!m.flags.fill[row] || !RowShown(m.flags, row)) continue;
    SetRectanglePolyline(&grid, 0, 20 - 10 * row, 120, 10);
    StorePolylineInElementBuffer(grid);
    // Has to be set before record_write, which writes the rectangle just stored as a filled
    // element.
    s->elementFillStyle = *RowFill(l, row);
    record_write(DC_REC_FILLED);
  }
  auto line = [&grid](double x1, double y1, double x2, double y2) {
    AddPolylinePoint(&grid, x1, y1);
    AddPolylinePoint(nullptr, x2, y2);
    WritePolylineRecordAt(0, 0);
  };
  // The device table gets only its outer lines here, at -20 and 30, because its row lines start at
  // x 80 and follow below. The cable table gets all six across the full width.
  for (double y = -20; y <= 30; y += devices ? 50 : 10) line(0, y, 120, y);
  const double deviceColumns[] = {0, 60, 75, 80, 90, 100, 110, 120};
  const double cableColumns[] = {0, 7, 29, 46, 52, 60, 65, 70, 75, 120};
  if (devices) {
    for (double x : deviceColumns) line(x, -20, x, 30);
    for (double y = -10; y <= 20; y += 10) line(80, y, 120, y);
  } else {
    for (double x : cableColumns) line(x, -20, x, 30);
  }
  // A hidden row leaves its band empty and the others keep their places, so the hit test can use
  // the same centres: 25, 15, 5, -5 and -15.
  for (int row = 0; row < kMarkRows; ++row) {
    if (!RowShown(m.flags, row)) continue;
    const double c = 25 - 10 * row;
    if (devices) {
      WriteTextRecord(r->device_table_explanation_text_style, 2, c + 2.5, 0, 0, SampleExplanation());
      char text[16];
      snprintf(text, sizeof text, "-KS %i", row + 1);
      WriteTextRecord(r->device_table_text_styles[3], 62, c, 0, 0, text);
      DeviceSampleRow(*r, row, c);
    } else {
      CableSampleRow(*r, row, c);
    }
    if (m.flags.text[row]) {
      // The length limit copes with a slot that has no terminator; the string adds one for the
      // call.
      const std::string mark(RowText(l, row), strnlen(RowText(l, row), kMarkTextChars));
      WriteTextRecord(*RowStyle(l, row), devices ? 58 : 77, c, 0, 0, mark.c_str());
    }
  }
  ExamplePaint(dialog, kMarkSample, 0);
  // The sample's window over the control's client area: the transform the hit test takes back.
  RECT client = {};
  // The window is 124 by 54 mm, so a client area of 620 by 270 pixels gives 0.2 mm per pixel both
  // ways. An empty area keeps the scale of the last paint.
  if (GetClientRect(GetDlgItem(dialog, kMarkSample), &client) && client.right > 0 && client.bottom > 0) {
    m.fx = (kSampleRight - kSampleLeft) / client.right;
    m.fy = (kSampleTop - kSampleBottom) / client.bottom;
    m.clientHeight = client.bottom;
  }
  s->viewWindowMin = viewMin;
  s->viewWindowMax = viewMax;
  DrawingDataAdress(store);
  s->scaleX = scaleX;
  s->scaleY = scaleY;
}

// A button click carries no position, so the cursor is asked for it.
void PickMarkSample(HWND dialog) {
  const MarkDialogState& m = MarkDialog();
  POINT p = {};
  GetCursorPos(&p);
  ScreenToClient(GetDlgItem(dialog, kMarkSample), &p);
  // Pixels count downwards and millimetres upwards, hence the flip. At 0.2 mm per pixel and a
  // height of 270, pixel (310, 135) gives x = 62 - 2 = 60 and y = 134 x 0.2 - 22 = 4.8, which lies
  // in row 2.
  const double x = p.x * m.fx + m.x0, y = (m.clientHeight - p.y - 1) * m.fy + m.y0;
  const int id = PickStateMarkElement(m.table, m.flags, x, y);
  // The zero high word equals BN_CLICKED, so OnMarkCommand treats this like a press of the button
  // itself. Posting lets the current click finish before a style dialog opens.
  if (id) PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(id), 0);
  else MessageBeep(0);
}

bool OnMarkCommand(HWND dialog, int id, int code) {
  MarkDialogState& m = MarkDialog();
  for (int row = 0; row < kMarkRows; ++row) {
    if (id == TextEdit(row)) {
      if (code == EN_CHANGE) OnMarkTextChanged(dialog, row);
      return true;
    }
    // Goes on rather than returning, because the id may still be the edit of a later row.
    if (code != BN_CLICKED) continue;
    if (id == FillBox(row) || id == TextBox(row)) {
      ToggleStateMarkElement(m.flags, row, id == FillBox(row));
      MarkMarksChanged();
      ShowMarkRow(dialog, row);
      // Switching off the last element can turn one on in row 0, so that row is shown again as
      // well.
      ShowMarkRow(dialog, 0);
      RepaintMarkSample(dialog);
      return true;
    }
    if (id == FillButton(row) || id == StyleButton(row)) {
      ChooseMarkStyle(dialog, row, id == FillButton(row));
      return true;
    }
    if (m.table == MarkTable::Cables && row > 0 && id == ShownBox(row)) {
      m.flags.shown[row] = !m.flags.shown[row];
      MarkMarksChanged();
      ShowMarkRow(dialog, row);
      RepaintMarkSample(dialog);
      return true;
    }
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case kMarkSample: PickMarkSample(dialog); return true;
    case kMarkHelpButton: OpenChartSettingsHelp(dialog, Layout(m.table).helpContext); return true;
    // Only the flag word is still to be written; styles, fills and texts have been in the record
    // since they were edited.
    case IDOK: {
      ProjectSettingsRecord* r = common::Settings();
      if (r) {
        const int32_t word = JoinStateMarkWord(m.flags, m.table);
        memcpy(MarkRecordBytes() + Layout(m.table).word, &word, sizeof word);
      }
      EndDialog(dialog, 1);
      return true;
    }
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
  }
}

INT_PTR CALLBACK StateMarkDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  MarkDialogState& m = MarkDialog();
  switch (message) {
    case WM_INITDIALOG: {
      int32_t word = 0;
      memcpy(&word, MarkRecordBytes() + Layout(m.table).word, sizeof word);
      m.flags = SplitStateMarkWord(word, m.table);
      bool any = false;
      for (int row = 0; row < kMarkRows; ++row) any = any || m.flags.text[row] || m.flags.fill[row];
      // The same rule as in ToggleStateMarkElement: a table with no mark at all starts with the
      // row 0 text on.
      if (!any) m.flags.text[0] = true;
      for (int row = 0; row < kMarkRows; ++row) {
        SendDlgItemMessageA(dialog, TextEdit(row), EM_LIMITTEXT, kMarkTextChars, 0);
        const char* text = RowText(Layout(m.table), row);
        const std::string shown(text, strnlen(text, kMarkTextChars));
        SetDlgItemTextA(dialog, TextEdit(row), shown.c_str());
        ShowMarkRow(dialog, row);
      }
      return TRUE;
    }
    case WM_COMMAND:
      return OnMarkCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != kMarkSample) return FALSE;
      DrawMarkSample(dialog);
      return TRUE;
    }
    case WM_HELP: OpenChartSettingsHelp(dialog, Layout(m.table).helpContext); return TRUE;
    default: return FALSE;
  }
}

// The record's marks of a table as they were when the dialog opened.
struct MarkBackup {
  TextStyleData styles[kMarkRows];
  FillStyleData fills[kMarkRows];
  char texts[kMarkRows][kMarkTextChars + 1];
  int32_t word = 0;
  uint8_t changeMark = 0;
};

int OpenStateMarkSettings(HWND parent, MarkTable table) {
  ProjectSettingsRecord* r = common::Settings();
  const ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  if (!r || !s) return 0;
  const MarkLayout& l = Layout(table);
  MarkBackup backup;
  for (int row = 0; row < kMarkRows; ++row) {
    backup.styles[row] = *RowStyle(l, row);
    backup.fills[row] = *RowFill(l, row);
    memcpy(backup.texts[row], RowText(l, row), kMarkTextChars + 1);
    // Done after the backup, so Cancel also brings back the position the style had before.
    RowStyle(l, row)->TextPosition = l.position;
  }
  memcpy(&backup.word, MarkRecordBytes() + l.word, sizeof backup.word);
  backup.changeMark = r->change_marker;
  const TextStyleData hostText = s->currentTextStyle;
  const FillStyleData hostFill = s->currentFillStyle;
  MarkDialogState& m = MarkDialog();
  // The state outlives the dialog, so each opening starts from a fresh one; the table has to be
  // set after this reset.
  m = MarkDialogState();
  m.table = table;
  const INT_PTR result = DialogBoxParamA(common::Module().resources, l.dialogName, parent, StateMarkDlgProc, 0);
  if (m.usedText) s->currentTextStyle = hostText;
  if (m.usedFill) s->currentFillStyle = hostFill;
  // Anything but 1, a dialog that could not be created included, goes on to the restore below.
  if (result == 1) return 1;
  for (int row = 0; row < kMarkRows; ++row) {
    *RowStyle(l, row) = backup.styles[row];
    *RowFill(l, row) = backup.fills[row];
    memcpy(RowText(l, row), backup.texts[row], kMarkTextChars + 1);
  }
  memcpy(MarkRecordBytes() + l.word, &backup.word, sizeof backup.word);
  // Comes back with the rest, so a cancelled dialog leaves no sign of a change.
  r->change_marker = backup.changeMark;
  return 0;
}

}  // namespace

// Word 518 is 512 + 4 + 2: bit 1 gives the row 0 fill, bit 2 the row 1 text and bit 9 shows row 1.
// For cables rows 2 to 4 are then hidden; for devices all rows count as shown.
StateMarkFlags SplitStateMarkWord(int32_t word, MarkTable table) {
  StateMarkFlags f;
  for (int row = 0; row < kMarkRows; ++row) {
    f.text[row] = (word >> kMarkTextBits[row]) & 1;
    f.fill[row] = (word >> kMarkFillBits[row]) & 1;
    // The row 0 test must stay in front, as it keeps the -1 entry out of the shift.
    f.shown[row] = row == 0 || table == MarkTable::Devices || ((word >> kMarkShownBits[row]) & 1);
  }
  return f;
}

// Builds the word from zero. Row 0 text and row 4 fill of a device table give 1 + 8192 = 8193; for
// cables each shown row after row 0 adds its own bit.
int32_t JoinStateMarkWord(const StateMarkFlags& flags, MarkTable table) {
  int32_t word = 0;
  for (int row = 0; row < kMarkRows; ++row) {
    if (flags.text[row]) word |= 1 << kMarkTextBits[row];
    if (flags.fill[row]) word |= 1 << kMarkFillBits[row];
    if (table == MarkTable::Cables && row > 0 && flags.shown[row]) word |= 1 << kMarkShownBits[row];
  }
  return word;
}

// A row outside 0 to 4 changes nothing. The search for a remaining element ignores the shown
// flags, so a mark in a hidden cable row also counts as one left on.
void ToggleStateMarkElement(StateMarkFlags& flags, int row, bool fill) {
  if (row < 0 || row >= kMarkRows) return;
  bool& flag = fill ? flags.fill[row] : flags.text[row];
  flag = !flag;
  for (int r = 0; r < kMarkRows; ++r)
    if (flags.text[r] || flags.fill[r]) return;
  if (row == 0 && !fill) flags.fill[0] = true;
  else flags.text[0] = true;
}

// Reads text and style from the settings record, so one must exist. Texts are tried before fills
// because they lie on top: a click on a mark text opens its style even when the row is filled.
int PickStateMarkElement(MarkTable table, const StateMarkFlags& flags, double x, double y) {
  if (x < 0 || x > 120 || y < -20 || y > 30) return 0;
  const MarkLayout& l = Layout(table);
  const bool devices = table == MarkTable::Devices;
  for (int row = 0; row < kMarkRows; ++row) {
    if (!flags.text[row] || !RowShown(flags, row)) continue;
    const TextStyleData* style = RowStyle(l, row);
    const double w = TxtBefHosszUserKiszamol(RowText(l, row), style), h = style->TextHeigth;
    const double c = 25 - 10 * row;
    // Device marks end at x 60 and reach left by their length; cable marks start at 77 and reach
    // right.
    const bool across = devices ? (60 - w < x && x < 60) : (77 < x && x < 77 + w);
    // The band is a little taller than the text: height 2.5 in row 1, with centre 15, accepts y
    // between 13.5 and 16.5.
    if (across && c - 0.6 * h < y && y < c + 0.6 * h) return StyleButton(row);
  }
  for (int row = 0; row < kMarkRows; ++row) {
    if (!flags.fill[row] || !RowShown(flags, row)) continue;
    const double bottom = 20 - 10 * row, top = bottom + 10;
    // The check at the top already limits y to 30, so row 0 needs only its lower edge and includes
    // the table's top border. A point exactly on a line between two rows belongs to neither.
    const bool inside = row == 0 ? y > bottom : (bottom < y && y < top);
    if (inside) return FillButton(row);
  }
  return 0;
}

int OpenDeviceMarkSettings(HWND parent) { return OpenStateMarkSettings(parent, MarkTable::Devices); }
int OpenCableMarkSettings(HWND parent) { return OpenStateMarkSettings(parent, MarkTable::Cables); }

}  // namespace chartsettings
