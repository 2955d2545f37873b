// The cable tables: the pass over the cable files and the rows of one cable.
#include "cabletable/cable_tables.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/records.h>
#include <drawcore/texts.h>
#include <drawcore/view.h>
#include <hubrix/messages.h>

#include "base/chartix_state.h"
#include "common/base/drawing_records.h"
#include "common/fieldfiles/cable_file.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "devicetable/device_table_entries.h"
#include "devicetable/device_table_sheets.h"
#include "frame/module_frame.h"
#include "cabletable/gost_cable_list.h"
#include "gost/gost_layout.h"
#include "libs/chartsettings/table_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace chartix {
namespace {

// Writes the cable tables row by row from the cable files of the place letters in use.
// BuildCableTables starts a fresh CableTablePass and reads one cable record at a time;
// AdvanceCableTableLine then makes room, going to a new sheet when needed, and WriteCableRow
// writes the record. That record lives in the shared common::CableFile(), so it has to stay the
// one just read until its row is done. The GOST list uses the same pass with its own advance and
// row writer. A stopped run or c.full ends the pass early.
constexpr int kCableTableLayer = 3;
constexpr int kPlaceLetters = 254;
constexpr int kEndsResolved = 1;
constexpr int kUnresolvedEndsMessage = 805;
constexpr int kEndWithoutTarget = 806;
constexpr int kEndWithMixedTargets = 807;

bool CableRunStopped() { return !common::PageRunMayGoOn(); }

// The record fields are of fixed width and may be filled to the end without a terminating zero, so
// the search for one stops at the width.
std::string CableFixedText(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// An empty text writes no record. Position -1 keeps the style's own text position; any other value
// is set in a copy, so the project settings stay as they are.
void CableTableText(const TextStyleData& style, double x, double y, const std::string& text, int position = -1) {
  if (text.empty()) return;
  TextStyleData s = style;
  if (position >= 0) s.TextPosition = position;
  SetWriteLayer(kCableTableLayer);
  if (WriteTextRecord(s, x, y, 0, 0, text.c_str()) && common::PageRunLiveRedraw()) TextDraw(1);
}

void CableTableLine(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  AddPolylinePoint(&style, x1, y1);
  AddPolylinePoint(nullptr, x2, y2);
  WriteTableLine();
}

std::string CableNumberText(int n) {
  char text[16];
  snprintf(text, sizeof text, "%i", n);
  return text;
}

// The construction-state row of a cable: its mark bits, style, fill and text.
struct CableStateMark {
  // Bits of cable_state_mark_flags. The pointers lead into the settings record, so a mark is valid
  // only as long as that record.
  int textBit, fillBit, shownBit;
  const TextStyleData* style;
  const FillStyleData* fill;
  const char* text;
};
bool CableStateMarkOf(const ProjectSettingsRecord& s, int state, CableStateMark* m) {
  const CableStateMark kMarks[] = {
      {0x1, 0x2, 0, &s.cable_new_mark_text_style, &s.cable_new_mark_fill, s.cable_new_mark_text},
      {0x4, 0x8, 0x200, &s.cable_existing_mark_text_style, &s.cable_existing_mark_fill, s.cable_existing_mark_text},
      {0x10, 0x20, 0x400, &s.cable_reused_mark_text_style, &s.cable_reused_mark_fill, s.cable_reused_mark_text},
      {0x40, 0x80, 0x800, &s.cable_demolish_mark_text_style, &s.cable_demolish_mark_fill, s.cable_demolish_mark_text},
      {0x1000, 0x2000, 0x4000, &s.cable_replace_mark_text_style, &s.cable_replace_mark_fill, s.cable_replace_mark_text},
  };
  // The state is the index into the table above; outside 0 to 4 the mark is left unset and must
  // not be used.
  if (state < 0 || state > 4) return false;
  *m = kMarks[state];
  return true;
}

// The field's cable-number offset of the place letter's cable file.
int CableNumberOffset(int letter) {
  // Letters count from 1 and the table from 0; a letter outside 1 to 254 reads nothing and gives
  // no offset.
  if (letter < 1 || letter > kPlaceLetters) return 0;
  int32_t offset = 0;
  memcpy(&offset, &common::Stores().fieldTable.field_numbers[letter - 1], sizeof offset);
  return offset;
}

// Row geometry of the row in hand.
struct CableRowGeometry {
  double yb, yc, yu, yl;
};
// Heights grow upwards: row 0 has its lower edge one row height under the table top, row 1 two.
// The upper and lower text lines lie 3 above and 3 below the middle line.
CableRowGeometry CableRowAt(int row) {
  CableRowGeometry g;
  g.yb = kCableTableTop - (kCableRowHeight * row + kCableRowHeight);
  g.yc = g.yb + 6;
  g.yu = g.yc + 3;
  g.yl = g.yc - 3;
  return g;
}

// The target texts of both ends; the lower of the two target states.
struct CableEnds {
  std::string start, end;
  int startState = kEndsResolved, endState = kEndsResolved;
  int swapped = 0;
};
CableEnds BuildCableEnds(int i, int letter, int withPage) {
  CableEnds e;
  int sp = 0, spos = 0, ep = 0, epos = 0;
  e.swapped = GetCableEndPlaces(i, &sp, &spos, &ep, &epos);
  char text[256] = {};
  const CableRecord* record = &common::CableFile().record.record;
  e.startState = BuildCableStartTargetText(record, withPage, letter, sp, spos, e.swapped, text);
  e.start = text;
  // Cleared so that nothing of the start text can be left in the end text.
  memset(text, 0, sizeof text);
  e.endState = BuildCableEndTargetText(record, withPage, letter, ep, epos, e.swapped, text);
  e.end = text;
  return e;
}

// The field label of the module texts (shared string 106).
std::string CableFieldLabel() {
  char label[16] = {};
  VrSysString(106, label, sizeof label);
  return label;
}

// "<field label>=<field designation>:" of the current field, appended to the sheet's page title.
void AppendCableSheetFieldTitle() {
  const ProjectSettingsRecord* s = Settings();
  const int field = s ? s->current_field : 0;
  std::string name;
  if (field >= 1 && field <= kPlaceLetters)
    name = CableFixedText(common::Stores().fieldTable.field_ids[field - 1], sizeof common::Stores().fieldTable.field_ids[0]);
  AppendPageTitleText((CableFieldLabel() + "=" + name + ":").c_str());
}

std::string CableProgressLine(int letter, int n, const std::string& start, const std::string& end,
                              const std::string& letters) {
  // The ends are passed in rather than taken from the record, because the error report gives them
  // in another order. A line over 511 characters is cut.
  const CableRecord& r = common::CableFile().record.record;
  char line[512];
  snprintf(line, sizeof line, "%s%i. :%i. [%s] %s%s - %s%s /%s.", CableFieldLabel().c_str(), letter, n,
           CableFixedText(r.field_id, sizeof r.field_id).c_str(), ResourceText(153, "Kezdet: ").c_str(), start.c_str(),
           ResourceText(154, "V\xe9g: ").c_str(), end.c_str(), letters.c_str());
  return line;
}

// Marks the place letters whose cable files the pass reads: the fields the mounting places carry.
void MarkCablePassLetters(uint8_t used[kPlaceLetters + 1]) {
  // 0xFF means the letter is not in use, and the pass skips such letters. The index is the letter
  // itself, so entry 0 stays unused; places that share a field mark the same entry.
  memset(used, 0xFF, kPlaceLetters + 1);
  const common::PlanDataState& plan = common::PlanData();
  for (int p = 0; plan.places && p < plan.placeCount; ++p) {
    const int letter = plan.places[p].field_number;
    if (plan.places[p].place_number >= 1 && letter >= 1 && letter <= kPlaceLetters) used[letter] = 1;
  }
}

}  // namespace

// Gives 2 when a new sheet was begun and -1 otherwise. A failed sheet or column change is also -1,
// so the caller has to look at c.full and not at the result.
int AdvanceGostCableLine() {
  CableTablePass& c = CableTables();
  // The flow points at the pass's own fields, so the GOST sheet calls work directly on its page,
  // row and flags.
  const GostPageFlow flow{&c.page, &c.sheets, &c.full, &c.row, &c.saveFailed};
  if (c.row == -1) {
    if (!GostFirstSheet(flow)) return -1;
    AppendCableSheetFieldTitle();
    return 2;
  }
  // A row that no longer fits under the limit goes to the next table column.
  if (c.row + GostCableRowUnits() <= c.rowsPerTable) return -1;
  // Remembered because a column break can stay on the same sheet or open the next one; only the
  // page number tells which.
  const int page = c.page;
  if (!GostColumnBreak(flow)) return -1;
  AppendCableSheetFieldTitle();
  return c.page != page ? 2 : -1;
}

CableTablePass& CableTables() {
  static CableTablePass pass;
  return pass;
}

int CableRowsPerTable() {
  double strip = 0, titleBlock = 0;
  if (!CustomSheetFormat(&strip, &titleBlock)) return kCableRowsPerTable;
  const double h = titleBlock - 24;
  // The part of the title block above 24 is rounded up to whole rows: 2.5 row heights cost three
  // rows. A block lower than 24 gives rows back, and there only whole ones count.
  int n = static_cast<int>(h / kCableRowHeight);
  if (h > kCableRowHeight * n) ++n;
  return kCableRowsPerTable - n;
}

int CableStateShown(int state) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || !s->cable_state_marking) return 1;
  CableStateMark m;
  // State 0 has no shown bit, so the flag test below would leave its cables out; it is let through
  // here, as are unknown states.
  if (state < 1 || !CableStateMarkOf(*s, state, &m)) return 1;
  return (s->cable_state_mark_flags & m.shownBit) ? 1 : 0;
}

void WriteCableStateFill(int state, double x, double top, double width, double height) {
  const ProjectSettingsRecord* s = Settings();
  CableStateMark mark = {};
  if (!s || !s->cable_state_marking || !CableStateMarkOf(*s, state, &mark) || !(s->cable_state_mark_flags & mark.fillBit))
    return;
  DrawingSettingsBlock* d = Host() ? Host()->drawing_settings : nullptr;
  if (!d) return;
  SetRectanglePolyline(&s->cable_table_grid_line_style, x, top, width, height);
  // The outline has to be in the element buffer and the fill style in the drawing settings before
  // record_write, which is told only the kind of record.
  StorePolylineInElementBuffer(s->cable_table_grid_line_style);
  d->elementFillStyle = *mark.fill;
  SetWriteLayer(kCableTableLayer);
  record_write(DC_REC_FILLED);
  if (common::PageRunLiveRedraw()) FillLineDraw(1);
}

int AdvanceCableTableLine() {
  CableTablePass& c = CableTables();
  if (c.gost) return AdvanceGostCableLine();
  // Row -1 means that no sheet is open yet, so the first call goes on to load one.
  if (c.row != -1 && c.row + 1 < c.rowsPerTable) {
    ++c.row;
    return -1;
  }
  // The page after the limit is the page manager's scratch page: no sheet goes there.
  if (c.page >= common::PlanPageLimit()) {
    // The last sheet stays loaded and not yet stored; BuildCableTables saves it at its end.
    c.full = true;
    return -1;
  }
  // The sheet in hand is stored before the next one replaces it; page 0 means there is none. When
  // storing fails, full ends the pass and saveFailed keeps the end of the pass from trying again.
  if (c.page > 0 && SavePlanPageWithProgress(c.page, 1) == common::kPlanPageNotStored) {
    c.full = c.saveFailed = true;
    return -1;
  }
  ++c.page;
  ++c.sheets;
  LoadPlanPageWithProgress(c.page);
  // The new sheet's first row is already the row to write, so it is not counted up again.
  c.row = 0;
  WriteSheetFieldTexts();
  AppendCableSheetFieldTitle();
  return 2;
}

// Needs record i in the cable buffer and c.row already moved to a free row. It can move c.row on
// itself when the cores need more rows.
void WriteCableRow(int i) {
  CableTablePass& c = CableTables();
  const ProjectSettingsRecord* s = Settings();
  if (!s) return;
  const CableRecordBuffer& buffer = common::CableFile().record;
  const CableRecord& r = buffer.record;
  const int letter = c.place + 1;
  CableRowGeometry g = CableRowAt(c.row);
  const double w2 = 0;  // the grid line is drawn on the row's edge

  // Entry 4 of a file with offset 100 is shown as cable 104.
  const int n = i + CableNumberOffset(letter);
  AppendPageTitleText((CableNumberText(n) + ".").c_str());

  CableEnds ends = BuildCableEnds(i, letter, 0);
  char letters[8] = {};
  const int sequence = common::CableFile().table.entries[i].sequence;
  // Sequences count from 1 and the letter code from 0; below 1 the cable gets no letters.
  if (sequence >= 1) NumberToLetterCode(sequence - 1, 0, letters, sizeof letters);
  SetProgressItemText(CableProgressLine(letter, n, ends.start, ends.end, letters).c_str());
  if (ends.startState != kEndsResolved || ends.endState != kEndsResolved) {
    // The texts are built a second time with withPage set, and the row on the sheet shows these as
    // well.
    ends = BuildCableEnds(i, letter, 1);
    // Written before the lines for the ends, which are attached to the last message as its
    // continuation.
    WriteErrorReportMessage(kUnresolvedEndsMessage, -1, -1, -1);
    // When swapped is set the two texts trade places for the report only; the row below uses them
    // as built.
    const std::string& startText = ends.swapped ? ends.end : ends.start;
    const std::string& endText = ends.swapped ? ends.start : ends.end;
    for (int side = 0; side < 2; ++side) {
      const int state = side == 0 ? ends.startState : ends.endState;
      if (state == kEndsResolved) continue;
      const std::string line = ResourceText(state == 0 ? kEndWithoutTarget : kEndWithMixedTargets, "") +
                               CableProgressLine(letter, n, side == 0 ? startText : endText,
                                                 side == 0 ? endText : startText, letters);
      WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line.c_str());
    }
  }

  if (c.gost) {
    WriteGostCableRow(n, ends.start, ends.end);
    return;
  }

  const int cores = r.core_count;
  CableStateMark mark = {};
  const bool marked = s->cable_state_marking && CableStateMarkOf(*s, r.zero_78, &mark);
  // The number of rows the cores take: one core more than a full row gives 2, and anything over
  // two full rows gives 3.
  const int k = cores <= kCableCoresPerRow ? 1 : cores <= 2 * kCableCoresPerRow ? 2 : 3;
  // Starts at the row's upper edge and has a negative height, so the fill reaches down over all k
  // rows.
  WriteCableStateFill(r.zero_78, c.x0, g.yb + kCableRowHeight - w2 + 0.05, c.width, -(k * kCableRowHeight - 2 * w2) - 0.12);

  const TextStyleData& coreStyle = s->cable_table_core_text_style;
  double textColumn = c.x0 + 1;
  // The custom format has no number column, so the designation moves to the left edge.
  if (!c.custom) {
    CableTableText(s->cable_table_number_text_style, c.x0 + 1, g.yc, CableNumberText(n));
    textColumn = c.x0 + 13;
  }
  CableTableText(s->cable_table_designation_text_style, textColumn, g.yc, CableFixedText(r.field_id, sizeof r.field_id));
  // Counted from the table's left edge, the places stand at 24.5 in the custom format and at 39
  // otherwise.
  const double placesX = textColumn + (c.custom ? 23.5 : 26);
  CableTableText(s->cable_table_place_text_style, placesX, g.yu, ends.start);
  CableTableText(s->cable_table_place_text_style, placesX, g.yl, ends.end);
  CableTableText(coreStyle, placesX + 25, g.yc, letters, 4);

  // The right part stands on the cable's first row, also when its continuation rows go on to the
  // next sheet.
  const double right = c.x0 + (c.custom ? 342.5 : 357);
  if (marked && (s->cable_state_mark_flags & mark.textBit))
    CableTableText(*mark.style, right, g.yc, CableFixedText(mark.text, 31));
  CableTableText(s->cable_table_comment_text_style, right, g.yu, CableFixedText(r.cable_name, 31));
  const std::string type = CableFixedText(r.type_name, sizeof r.type_name);
  const std::string second = CableFixedText(r.construction_name, sizeof r.construction_name);
  const chartsettings::CableTableSettings& t = chartsettings::EditedCableTableSettings();
  const int set = t.valid ? t.set_all : t.set;
  const double size = t.valid ? t.size_all : t.size;
  const std::string separator = t.valid ? CableFixedText(t.separator_all, sizeof t.separator_all)
                                        : CableFixedText(t.separator, sizeof t.separator);
  const TextStyleData& typeStyle = s->cable_table_type_text_style;
  // Set 2 joins type and construction into one text with the separator. Set 1 puts the second text
  // 50 further right with text position 5, and any other value puts it at the distance given by
  // size.
  if (set == 2) {
    CableTableText(typeStyle, right, g.yl, type + separator + second);
  } else {
    CableTableText(typeStyle, right, g.yl, type);
    if (set == 1) CableTableText(typeStyle, right + 50, g.yl, second, 5);
    else CableTableText(typeStyle, right + size, g.yl, second);
  }

  const double xc0 = c.x0 + (c.custom ? 50.5 : 64.8);
  const int firstPageCount = common::Pages().counts[0];
  double x = xc0;
  // The second bound caps a core count larger than kCableCores.
  for (int j = 0; j < cores && j < kCableCores; ++j) {
    if (CableRunStopped()) return;
    // The first row was made ready by the caller, hence j > 0. The advance may change the sheet,
    // so the row's heights are worked out again and x goes back to the first core.
    if (j > 0 && j % kCableCoresPerRow == 0) {
      AdvanceCableTableLine();
      if (c.full) return;
      g = CableRowAt(c.row);
      x = xc0;
      // The number of cores already written: a row that begins with j = 20 would show (+20).
      CableTableText(coreStyle, xc0 - 1, g.yu - 1.5, "(+" + CableNumberText(j) + ")");
      char more[64] = {};
      VrSysString(247, more, sizeof more);
      CableTableText(coreStyle, xc0 - 1, g.yl + 1.5, more);
    }
    x += kCableCoreStep;
    const CableCoreRecord& core = buffer.cores[j];
    // Read as a signed byte, so values from 0x80 up count as negative and the core as free.
    const bool connected = static_cast<int8_t>(core.used) > 0;
    CableTableLine(connected ? s->cable_table_connected_core_line_style : s->cable_table_free_core_line_style, x - 3,
                   g.yc, x + 3, g.yc);
    if (connected) {
      // The mark's page is shown with the count of the first entry added: page 3 with a count of
      // 10 reads 13.
      CableTableText(coreStyle, x, g.yu, CableNumberText(core.mark_page + firstPageCount));
      CableTableText(coreStyle, x, g.yl, CableNumberText(ColumnZone(core.mark_column)));
    }
  }
  // g now belongs to the last row written, so the line closes the cable as a whole and its rows
  // have none between them.
  CableTableLine(s->cable_table_grid_line_style, c.x0, g.yb, c.x0 + c.width, g.yb);

}

int BuildCableTables() {
  chartsettings::ResetCableTableSettingsLoaded(0);
  chartsettings::LoadCableTableSettings(1);
  CableTablePass& c = CableTables();
  // A fresh pass clears what the last run left in the shared one, so it must come before any field
  // is set.
  c = CableTablePass();
  double strip = 0, titleBlock = 0;
  c.custom = CustomSheetFormat(&strip, &titleBlock);
  c.rowsPerTable = CableRowsPerTable();
  if (c.custom) {
    const DrawingSettingsBlock* d = Host() ? Host()->drawing_settings : nullptr;
    c.x0 = (d ? d->frameMinX : 0) + 5 + strip;
    // The table's right edge is fixed at 402: a frame starting at 0 with a strip of 10 gives x0 =
    // 15 and a width of 387.
    c.width = 402 - c.x0;
  }
  if (GostStandard()) {
    // The cable list: its columns from the first cable sheet's title block, the rows counted in
    // units of 2 mm under its head.
    c.gost = true;
    if (PlanState() && PlanState()->plan_kind != 4) SelectChartTableKind(4);
    // Loaded only to take the columns from it; c.page stays 0, so the first advance still begins
    // the list.
    LoadPlanPageWithProgress(1);
    PrepareGostColumns(kGostCableKind);
    c.rowsPerTable = GostUnitLimit();
    Gost().column = -1;
  }
  SetProgressMessageText(ResourceText(152, "K\xe1" "bel t\xe1" "bl\xe1zatok").c_str());
  uint8_t used[kPlaceLetters + 1];
  MarkCablePassLetters(used);
  for (int letter = 1; letter <= kPlaceLetters && !CableRunStopped() && !c.full; ++letter) {
    if (used[letter] == 0xFF || LoadPlaceCableTable(letter) == -1) continue;
    // Kept from 0, while the row writer adds 1 to get the letter back.
    c.place = letter - 1;
    for (int i = 0; i < kCableEntries && !CableRunStopped() && !c.full; ++i) {
      // Entries without a readable cable record are passed over, so gaps in the file take no row.
      if (ReadCableRecord(i, 2) != 2) continue;
      const CableRecord& r = common::CableFile().record.record;
      if (!CableStateShown(r.zero_78)) {
        // Left out by the state switches: said in the report, so that no cable goes unseen.
        char line[160];
        snprintf(line, sizeof line, "%s %s (%i)", ResourceText(kCableLeftOutMessage, "").c_str(),
                 CableFixedText(r.field_id, sizeof r.field_id).c_str(), r.zero_78);
        WriteErrorReportLine(kCableLeftOutMessage, line);
        ++c.leftOut;
        continue;
      }
      if (c.gost) LookUpCoreMarks();
      AdvanceCableTableLine();
      // Without a new row the old one is still set, and writing now would put this cable over the
      // one before.
      if (c.full || CableRunStopped()) break;
      WriteCableRow(i);
    }
    // The next place starts a new table; the GOST list's rows follow on.
    if (c.row >= 0 && !c.gost) c.row = c.rowsPerTable;
  }
  // Sheets are otherwise stored only when the next one is begun, so the last is still open here,
  // also after a stopped run.
  if (c.page > 0 && !c.saveFailed) SavePlanPageWithProgress(c.page, 1);
  return c.sheets;
}

}  // namespace chartix
