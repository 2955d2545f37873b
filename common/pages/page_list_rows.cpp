// The rows of the page lists (page selection and page move): the colours by page state and marks,
// the page number with its state text, the page's title line and the caller's own part of the row.
#include "common/pages/page_list_rows.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/pages/comparison_marks.h"
#include "common/pages/page_manager.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace common {
namespace {

constexpr UINT kPlaceholderItem = 32000;
constexpr int kMarksInUse = 0x10000;
constexpr size_t kDifferenceMarks = 285;

void DrawColumn(HDC dc, std::string text, int left, int width, const RECT& row) {
  if (width <= 0) return;
  RECT r = {left + 2, row.top, left + width - 2, row.bottom};
  char buffer[512];
  snprintf(buffer, sizeof buffer, "%s", text.c_str());
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

std::string TitleLine(int page) {
  const Ond* ond = Module().ond;
  if (!ond || page < 1 || page > kMaxPlanPages) return std::string();
  int start = ond->page_title_line_starts[page - 1];
  int length = ond->page_title_length;
  if (start < 0 || start >= length || length > static_cast<int>(sizeof ond->page_titles)) return std::string();
  std::string line;
  for (int i = start; i < length && ond->page_titles[i] != '\n' && line.size() < 255; ++i) line += ond->page_titles[i];
  return line;
}

PageRowColours PageListRowColours(const PageRowState& s) {
  auto rgb = [](int r, int g, int b) { return static_cast<COLORREF>(RGB(r, g, b)); };
  const COLORREF black = rgb(0, 0, 0);
  if (s.selected) return {rgb(0, 0, 127), rgb(255, 255, 255), false};
  if (s.focused) return {rgb(127, 127, 127), black, false};
  if (s.placeholder) return {rgb(192, 192, 192), rgb(255, 0, 0), false};
  if (s.beyondCount) return {rgb(214, 255, 214), black, false};
  const uint32_t m = s.marks;
  if (s.current) {
    if (s.difference) return {rgb(255, 0, 0), black, false};
    if (!s.marksInUse) return {rgb(255, 214, 214), black, false};
    if (m & 5) return {rgb(255, 164, 164), black, false};
    if (m & 10) return {rgb(164, 255, 164), black, false};
    if (m < 16) return {rgb(255, 214, 214), black, false};
    return {rgb(255, 255, 94), black, false};
  }
  if (s.difference) return {rgb(255, 180, 180), black, false};
  if (!s.marksInUse) return {0, black, true};
  if (m & 5) return {rgb(255, 220, 220), black, false};
  if (m & 10) return {rgb(220, 255, 220), black, false};
  if (m < 16) return {0, black, true};
  return {rgb(255, 255, 168), black, false};
}

}  // namespace common

void DrawPageListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc, PageListRowCallback callback, int withMarks) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc->control_id) return;
  const ApplDllVezMu* host = common::Module().host;
  const Ond* ond = common::Module().ond;
  const common::PageStateTexts& t = common::PageStates();
  const common::PageNumbering& n = common::Pages();
  const int row = static_cast<int>(item->itemID);
  const int page = row + 1;
  common::PageRowState s;
  s.selected = (item->itemState & ODS_SELECTED) != 0;
  s.focused = !s.selected && (item->itemState & ODS_FOCUS) != 0;
  s.placeholder = item->itemID == common::kPlaceholderItem;
  s.beyondCount = !s.placeholder && row >= n.pageCount;
  s.current = page == common::CurrentPlanPage();
  s.marksInUse = host && (host->page_state_flags & common::kMarksInUse);
  s.marks = ond && page >= 1 && page <= common::kMaxPlanPages ? static_cast<uint32_t>(ond->page_marks[row]) : 0;
  if (withMarks && ond && ond->designation_work_block && row >= 0 && row < common::kMaxPlanPages && IsDiffrent(4))
    s.difference = static_cast<const uint8_t*>(ond->designation_work_block)[common::kDifferenceMarks + row] != 0;
  const common::PageRowColours c = common::PageListRowColours(s);
  HDC dc = item->hDC;
  RECT rect = item->rcItem;
  HBRUSH brush = CreateSolidBrush(c.windowColour ? GetSysColor(COLOR_WINDOW) : c.background);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
  SetTextColor(dc, c.text);
  SetBkMode(dc, TRANSPARENT);
  if (s.placeholder) {
    common::DrawColumn(dc, t.none, rect.left, rect.right - rect.left, rect);
    return;
  }
  ReadListColumnWidths(item, desc);
  char head[32];
  snprintf(head, sizeof head, "%3i. ", page + n.pageOffset);
  const char* state = s.beyondCount ? t.newPage : (s.current ? t.activePage : t.page);
  int left = rect.left;
  common::DrawColumn(dc, std::string(head) + state, left, desc->current_widths[0], rect);
  left += desc->current_widths[0];
  common::DrawColumn(dc, common::TitleLine(page), left, desc->column_count > 1 ? desc->current_widths[1] : 0, rect);
  // The mark column: the page's difference from its comparison copy, or the markers marked on it.
  if (withMarks && desc->column_count > 2) {
    left += desc->current_widths[1];
    RECT column = {left + 2, rect.top, left + desc->current_widths[2] - 2, rect.bottom};
    if (column.right > column.left) {
      if (s.difference)
        DrawDifferenceMarkText(dc, &column);
      else if (s.marksInUse && s.marks != 0)
        DrawMarkerColumnText(dc, &column, static_cast<int>(s.marks), 0);
    }
  }
  if (callback) callback(dc, &rect, row);
}
