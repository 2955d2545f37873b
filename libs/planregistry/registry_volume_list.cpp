// The registry's volume-break list (see registry_volume_list.h).
#include "registry_volume_list.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "common/base/module_state.h"
#include "plans_lists_settings.h"
#include "records/ond.h"
#include "registry_collect.h"
#include "registry_html.h"
#include "registry_volumes.h"

namespace planregistry {

// Builds, draws and edits the rows of the volume-break list. The layout pass calls the
// VolumeListRows methods in list order, and each call appends one row whose code tells its sort.
// The list control receives just those codes, while the drawing looks up texts and cells in the
// row vector by item position, so control and vector must stay in step. ToggleVolumeBreakAtRow
// turns a row's code back into a change of the shared list behind VolumeBreaks(). After such a
// change the rows have to be laid out again, since volume title codes hold positions in that list.
std::vector<std::string> RegistryEntryCells(const RegistryEntry& e, int runningPage) {
  const PlansListsSettings& s = PlansLists();
  std::vector<std::string> cells(kVolumeListColumns);
  const bool perPage = IsPerPageRegistryKind(e.kind, e.field);
  // A plan that isn't listed page by page counts as being on its first page whatever its page
  // number; a plan listed by page does so up to page 1.
  const bool firstPage = !(perPage && e.pageNumber > 1);
  // With MindenValtozas off every row passes; with it on, change rows 0 and 1 pass and row 2
  // leaves the place cell empty.
  const bool firstChangeRow = !s.MindenValtozas || e.changeRow == 0 || e.changeRow == 1;
  // The length is bounded by the array size, so a text that fills its array without a closing zero
  // is still read within it.
  auto text = [](const char* t, size_t n) { return std::string(t, strnlen(t, n)); };
  if (firstPage && firstChangeRow && (e.kind == 2 || e.kind == 3)) cells[0] = "+" + text(e.placeSign, sizeof e.placeSign);
  // The place name, the title-block texts, the pages, scale and size as the HTML registry shows
  // them under the same headings (a blank cell there is an empty one here).
  static const RegistryHtmlOptions kTexts;
  // Columns 0, 8, 9, 10 and 14 are left out here because this function fills them itself.
  for (int column : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13}) {
    std::string cell = MakeRegistryCellText(s, e, column, kTexts);
    if (cell.find_first_not_of(' ') == std::string::npos) cell.clear();
    cells[column] = cell;
  }
  // Plain char may be signed, so a byte such as 200 would read as -56; the cast keeps it 200 and
  // the range test below turns it down. A mark of 0, an empty text, leaves date and description
  // empty too.
  const unsigned char mark = static_cast<unsigned char>(e.changeMark[0]);
  if (firstPage && mark >= 1 && mark <= 127) {
    cells[8] = text(e.changeMark, sizeof e.changeMark);
    cells[9] = text(e.changeDate, sizeof e.changeDate);
    cells[10] = text(e.changeDescription, sizeof e.changeDescription);
  }
  char running[32];
  snprintf(running, sizeof running, "%i.lap..", runningPage);
  cells[14] = running;
  return cells;
}

namespace {

// All three numbers must match, -1 included: a break on field 5 (5, -1, -1) is a different one
// from a break on kind 2 in that field (5, 2, -1).
bool IsVolumeBreak(const VolumeBreak& b, int field, int planType, int sequence) {
  return b.field == field && b.planType == planType && b.sequence == sequence;
}

// Sets the break, or takes it away when the list holds it already.
void ToggleVolumeBreak(int field, int planType, int sequence) {
  std::vector<VolumeBreak>& breaks = VolumeBreaks();
  const auto found = std::find_if(breaks.begin(), breaks.end(), [&](const VolumeBreak& b) {
    return IsVolumeBreak(b, field, planType, sequence);
  });
  if (found != breaks.end()) {
    breaks.erase(found);
    return;
  }
  VolumeBreak b;
  b.field = field;
  b.planType = planType;
  b.sequence = sequence;
  // New breaks go to the end, and FindVolumeBreak returns the first that applies, so the order of
  // adding counts until the list is saved and sorted by field.
  breaks.push_back(b);
}

}  // namespace

void VolumeListRows::TitleRow() {
  VolumeListRow row;
  row.code = kRegistryTitleRow;
  row.text = std::string(PlansLists().HeadLine, strnlen(PlansLists().HeadLine, sizeof PlansLists().HeadLine));
  rows.push_back(row);
}

void VolumeListRows::VolumeTitleRow(int code, const char* title) {
  VolumeListRow row;
  row.code = code;
  row.text = title ? title : "";
  rows.push_back(row);
}

void VolumeListRows::FieldRow(int field) {
  VolumeListRow row;
  // The negated field number is the row code, field 12 giving -12; the colours and
  // ToggleVolumeBreakAtRow rely on this.
  row.code = -field;
  row.field = field;
  row.text = fieldText ? fieldText(field) : std::to_string(field) + ".";
  rows.push_back(row);
}

void VolumeListRows::SectionHeaderRow(const char* text, int marker) {
  VolumeListRow row;
  row.code = kSectionHeaderRow - marker;
  // The sink call carries no field, so the header takes it from the row before it.
  // ToggleVolumeBreakAtRow refuses a header whose field is 0.
  row.field = rows.empty() ? 0 : rows.back().field;
  // The common header of layout and mounting plans stands for the kind of the entry after it.
  row.kind = marker == kFittingPlansMarker ? -1 : marker;
  row.text = text ? std::string(text, strnlen(text, 72)) : std::string();
  rows.push_back(row);
}

void VolumeListRows::EntryRow(int index, const RegistryEntry& entry, int runningPage) {
  // A header still without a kind takes the kind of the entry directly after it. This has to
  // happen before the entry is appended, because it looks at the last row; the two code limits
  // keep volume titles and field rows out.
  if (!rows.empty() && rows.back().code <= kSectionHeaderRow && rows.back().code > kFirstVolumeRow &&
      rows.back().kind < 0)
    rows.back().kind = entry.kind;
  VolumeListRow row;
  row.code = index;
  row.field = entry.field;
  row.kind = entry.kind;
  row.sortKey = entry.sortKey;
  row.cells = RegistryEntryCells(entry, runningPage);
  rows.push_back(row);
}

std::vector<VolumeListRow> LayOutVolumeList(const RegistryLayoutOptions& options) {
  VolumeListRows list;
  LayOutRegistryTo(list, options);
  const Ond* ond = common::Module().ond;
  // A run flag that is down after the pass means a cancelled run, whose partial rows are dropped.
  if (ond && !ond->OperationRunFlag) list.rows.clear();
  return list.rows;
}

void FillVolumeList(HWND list, ListControlDesc* desc, const std::vector<VolumeListRow>& rows) {
  if (!list || !desc) return;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  // Deleting the items by message bypasses the descriptor, so its count is reset here before the
  // rows are appended.
  desc->item_count = 0;
  for (const VolumeListRow& row : rows) ListControlAppendItem(list, desc, row.code);
  ListControlShowSelected(list, desc);
}

int RefreshVolumeList(HWND list, ListControlDesc* desc, int field, std::vector<VolumeListRow>& rows) {
  LoadRegistryTexts();
  CollectCurrentFieldRegistry(field, true);
  // This pass has no sink and serves to count the volumes; it comes before the row pass, whose
  // titles can show the count.
  const int volumes = LayOutRegistry(0, nullptr);
  rows = LayOutVolumeList();
  // After a cancelled run the control is left untouched, while the caller's rows are already
  // empty.
  if (!rows.empty()) FillVolumeList(list, desc, rows);
  return volumes;
}

VolumeRowColours VolumeListRowColours(int code, bool selected, bool focused) {
  // Selection is tested before focus, so a row that has both is drawn as selected.
  if (selected) return {code < 0 ? RGB(64, 64, 127) : RGB(0, 0, 127), RGB(255, 255, 255)};
  if (focused) return {RGB(127, 127, 127), RGB(0, 0, 0)};
  if (code == kPlaceholderRow) return {RGB(192, 192, 192), RGB(255, 0, 0)};
  // The limits run from the lowest codes upward. Volume title codes also lie below
  // kSectionHeaderRow, so testing that limit first would give them the section colours.
  if (code <= kFirstVolumeRow) return {RGB(255, 255, 184), RGB(202, 0, 0)};
  if (code <= kSectionHeaderRow) return {RGB(222, 244, 222), RGB(40, 128, 40)};
  if (code < 0) return {RGB(225, 225, 255), RGB(0, 0, 128)};
  return {GetSysColor(COLOR_WINDOW), RGB(0, 0, 0)};
}

void DrawVolumeListItem(const DRAWITEMSTRUCT* item, HWND /*list*/, ListControlDesc* desc,
                        const std::vector<VolumeListRow>& rows) {
  if (!item || !desc || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  // An item number past the rows, including -1 read as a large unsigned value, is drawn as the
  // placeholder, so the vector is never indexed out of range.
  const bool placeholder = item->itemID >= rows.size();
  const VolumeListRow none;
  const VolumeListRow& row = placeholder ? none : rows[item->itemID];
  const VolumeRowColours colours = VolumeListRowColours(row.code, (item->itemState & ODS_SELECTED) != 0,
                                                        (item->itemState & ODS_FOCUS) != 0);
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  HBRUSH background = CreateSolidBrush(colours.background);
  FillRect(dc, &r, background);
  DeleteObject(background);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.text);
  std::string text = row.text;
  // DT_NOPREFIX keeps an ampersand in a plan name as a character instead of an underline mark.
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  if (row.code < 0) {
    // The heading rows: a line along the top and the bottom, volume titles centred.
    HPEN pen = CreatePen(PS_SOLID, 1, colours.text);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, r.left, r.top, nullptr);
    LineTo(dc, r.right, r.top);
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    // The bottom edge of the rectangle lies just outside the row, hence the 1 taken off.
    LineTo(dc, r.right, r.bottom - 1);
    // The old pen goes back first, since a pen still selected into the device context must not be
    // deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
    if (row.code <= kFirstVolumeRow) format |= DT_CENTER;
    if (row.code == kFirstVolumeRow) text = "<---+  " + text + "  +--->";
    if (row.code == kPageLimitVolumeRow) text = "<---  " + text + "  --->";
  }
  auto draw = [dc](const std::string& t, RECT cell, UINT how) {
    // The drawing call gets a writable copy with four spare zero bytes after the text, and is told
    // both the text length and the buffer size.
    std::vector<char> buffer(t.begin(), t.end());
    buffer.resize(t.size() + 4, '\0');
    cell.left += 2;
    DrawTextEllipsis(dc, buffer.data(), static_cast<int>(t.size()), static_cast<int>(buffer.size()), &cell, how);
  };
  if (row.code < 0 || row.code == kPlaceholderRow || row.cells.empty()) {
    draw(text, r, format);
    return;
  }
  // An entry row: each column's text in its column, with the column's alignment.
  int left = r.left;
  for (int c = 0; c < desc->column_count && c < static_cast<int>(row.cells.size()); ++c) {
    RECT cell = r;
    cell.left = left;
    // Columns follow one another from the left edge: widths 40 and 60 put column 1 at 40 to 100.
    cell.right = left + desc->current_widths[c];
    left = cell.right;
    const int align = desc->alignments[c];
    draw(row.cells[static_cast<size_t>(c)], cell, format | (align == 1 ? DT_CENTER : (align == 2 ? DT_RIGHT : DT_LEFT)));
  }
}

bool ToggleVolumeBreakAtRow(const std::vector<VolumeListRow>& rows, size_t at) {
  if (at >= rows.size()) return false;
  const VolumeListRow& row = rows[at];
  if (row.code >= 0 && row.code != kPlaceholderRow) {
    // Sort keys outside 0..254 are refused: -1 would mean a break on the whole kind, and
    // LoadVolumeBreaks would not read a larger one back as a sequence.
    if (row.field < 1 || row.kind < 0 || row.sortKey < 0 || row.sortKey > kMaxBreakSequence) return false;
    ToggleVolumeBreak(row.field, row.kind, row.sortKey);
    return true;
  }
  if (row.code < 0 && row.code > kSectionHeaderRow) {
    ToggleVolumeBreak(-row.code, -1, -1);
    return true;
  }
  if (row.code <= kSectionHeaderRow && row.code > kFirstVolumeRow) {
    // A common header that no entry followed still has kind -1 and can't carry a break.
    if (row.field < 1 || row.kind < 0) return false;
    ToggleVolumeBreak(row.field, row.kind, -1);
    return true;
  }
  if (row.code <= kBreakVolumeRow && row.code > kRegistryTitleRow) {
    // The distance below kBreakVolumeRow is the break's position in the list: a code 3 lower
    // stands for break 3. The check after it covers a list that has become shorter since the rows
    // were laid out.
    const size_t index = static_cast<size_t>(kBreakVolumeRow - row.code);
    std::vector<VolumeBreak>& breaks = VolumeBreaks();
    if (index >= breaks.size()) return false;
    breaks.erase(breaks.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
  }
  return false;
}

}  // namespace planregistry
