// Push buttons above a report list as its column headers: measured once from the dialog, then
// moved over the columns whenever the list scrolls sideways or a column changes its width.
#include <string.h>

#include "common/base/module_state.h"
#include "common/lists/list_editors.h"
#include "common/lists/list_internal.h"
#include "records/appl_dll_vez_mu.h"

namespace {

// Takes the buttons of columns firstColumn .. count - 1 (ids from firstButtonId on) and measures
// the row they form from the first to the last, relative to the dialog's window origin.
void MeasureButtons(HWND dialog, const ListControlDesc* desc, HWND* handles, int firstButtonId,
                    ListHeaderButtons* layout, int firstColumn, bool recordOwnWidths) {
  memset(layout, 0, sizeof *layout);
  if (firstColumn < 0) firstColumn = 0;
  int columns = common::lists::ColumnsOf(desc);
  RECT frame, first = {0, 0, 0, 0}, last = {0, 0, 0, 0};
  if (!GetWindowRect(dialog, &frame)) return;
  bool found = false;
  for (int i = firstColumn; i < columns; ++i) {
    HWND button = GetDlgItem(dialog, firstButtonId + i - firstColumn);
    layout->buttons[i] = button;
    if (handles) handles[i] = button;
    RECT rect;
    if (!button || !GetWindowRect(button, &rect)) continue;
    if (!found) first = rect;
    found = true;
    last = rect;
    if (recordOwnWidths) layout->widths[i] = rect.right - rect.left;
  }
  if (!found) return;
  layout->height = first.bottom - first.top;
  layout->total_width = last.right - first.left;
  layout->x_offset = first.left - frame.left;
  layout->y_offset = first.top - frame.top;
}

// Left edge of the current row's label rectangle (the first visible row's while none is current).
bool RowOrigin(HWND list, const ListControlDesc* desc, int* origin) {
  RECT label;
  int row = desc->current_item >= 0 ? desc->current_item : ListView_GetTopIndex(list);
  if (!ListView_GetItemRect(list, row, &label, LVIR_LABEL)) return false;
  *origin = label.left;
  return true;
}

int MoveButtons(HWND list, ListControlDesc* desc, ListHeaderButtons* layout, HWND* handles, int firstColumn) {
  if (!list || !desc || !layout) return 0;
  if (firstColumn < 0) firstColumn = 0;
  int columns = common::lists::ColumnsOf(desc);
  int origin = layout->origin;
  RowOrigin(list, desc, &origin);
  int widths[kListMaxColumns] = {0};
  bool changed = origin != layout->origin;
  for (int i = firstColumn; i < columns; ++i) {
    widths[i] = ListView_GetColumnWidth(list, i);
    if (widths[i] != layout->widths[i]) changed = true;
  }
  if (!changed) return 0;
  layout->origin = origin;
  for (int i = firstColumn; i < columns; ++i) layout->widths[i] = widths[i];

  HWND* buttons = handles ? handles : layout->buttons;
  for (int i = firstColumn; i < columns; ++i)
    if (buttons[i]) ShowWindow(buttons[i], SW_HIDE);
  // A column scrolled partly out on the left starts at the first button's place with what is
  // left of it; nothing reaches past the row's right end.
  int placed[kListMaxColumns] = {0};
  int running = layout->x_offset + origin;
  int rightEnd = layout->x_offset + layout->total_width;
  for (int i = firstColumn; i < columns; ++i) {
    int left = running, width = widths[i];
    if (left < layout->x_offset) {
      width -= layout->x_offset - left;
      left = layout->x_offset;
    }
    if (left + width > rightEnd) width = rightEnd - left;
    if (width < 0) width = 0;
    if (buttons[i]) MoveWindow(buttons[i], left, layout->y_offset, width, layout->height, TRUE);
    placed[i] = width;
    running += widths[i];
  }
  for (int i = firstColumn; i < columns; ++i)
    if (buttons[i] && placed[i] > 1) ShowWindow(buttons[i], SW_SHOW);
  return 1;
}

}  // namespace

void MeasureListHeaderButtons(HWND dialog, ListControlDesc* desc, ListHeaderButtons* layout, int firstButtonId,
                              int frameFlag) {
  if (!desc || !layout) return;
  MeasureButtons(dialog, desc, nullptr, firstButtonId, layout, 0, false);
  if (!frameFlag) return;
  const ApplDllVezMu* host = common::Module().host;
  layout->x_offset += 2 * GetSystemMetrics(SM_CXDLGFRAME) - (host ? host->width_correction : 0);
  layout->y_offset += 3 * GetSystemMetrics(SM_CYDLGFRAME) - (host ? host->height_correction : 0);
}

int MoveListHeaderButtons(HWND list, ListControlDesc* desc, ListHeaderButtons* layout) {
  return MoveButtons(list, desc, layout, nullptr, 0);
}

void MeasureListHeaderButtonsFrom(HWND dialog, ListControlDesc* desc, HWND* handles, int firstButtonId,
                                  ListHeaderButtons* layout, int firstColumn) {
  if (!desc || !layout) return;
  MeasureButtons(dialog, desc, handles, firstButtonId, layout, firstColumn, true);
}

int MoveListHeaderButtonsFrom(HWND list, ListControlDesc* desc, ListHeaderButtons* layout, HWND* handles,
                              int firstColumn) {
  return MoveButtons(list, desc, layout, handles, firstColumn);
}
