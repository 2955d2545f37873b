// The terminal-connection sub-dialog's rows (see terminal_connect_rows.h).
#include "elementtool/terminal_connect_rows.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "common/fieldfiles/list_files.h"
#include "common/pages/page_manager.h"
#include "elementtool/connect_point_lines.h"
#include "elementtool/terminal_connect_view.h"
#include "records/appl_dll_vez_mu.h"
#include "libs/sheet/sheet_host.h"
#include "records/project_settings_record.h"
#include "terminals/terminal_row_painting.h"

namespace schemora {

namespace {

// Produces the cells of the terminal-connection list from the strip that the terminal view holds.
// TerminalConnectRowText gives the text of one column, and DrawTerminalConnectionRow paints the
// row, asking it for each column except the picture and mark columns, which have their own
// painters. Both look the terminal up through TerminalViewRecord, so an index outside the loaded
// strip gives no text and only a filled background.
constexpr int kTerminalPictureColumn = 1, kTerminalMarksColumn = 2;

// Gives 'a' when there are no settings or the stored letter is zero.
char TerminalRowLevelLetter() {
  const ProjectSettingsRecord* settings = Settings();
  return settings && settings->level_first_letter ? settings->level_first_letter : 'a';
}

}  // namespace

// Column 8 has no case of its own and falls to the empty default, like the picture and mark
// columns.
std::string TerminalConnectRowText(int terminal, int column) {
  const TerminalConnectRecord* record = TerminalViewRecord(terminal);
  if (!record) return std::string();
  const int offset = common::Pages().pageOffset;
  switch (column) {
    case 0: {
      char number[16] = {};
      // Terminal index 4 with an offset of 10 shows as 15.
      snprintf(number, sizeof number, "%i", terminal + 1 + TerminalConnectSelected().offset);
      return number;
    }
    case 3: {
      char text[400] = {};
      COLORREF colour = 0;
      // Not used by name, but it must live until the text is built: while it exists, the shared
      // list buffers point to this view's strip and wires.
      TerminalViewAsListBuffers view;
      BuildTerminalTargetText(TerminalConnectSelected().strip, terminal, text, 0x0000FF, 0xFF8000, &colour, 0, 0);
      return text;
    }
    case 4: return TerminalLevelPositionText(*record, offset, TerminalRowLevelLetter());
    case 5: return TerminalFirstEndText(*record, offset, TerminalRowLevelLetter());
    case 6: {
      const size_t n = ConnectedTerminalSlots(*record).size();
      char count[16] = {};
      // Without connections the text stays empty rather than showing 0; three connections give
      // "3.".
      if (n > 0) snprintf(count, sizeof count, "%i.", static_cast<int>(n));
      return count;
    }
    case 7: {
      bool red = false;
      return TerminalConstructionText(*record, &red);
    }
    default: return std::string();
  }
}

void DrawTerminalConnectionRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc, HBITMAP pictures) {
  if (!item || !desc || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  const int terminal = static_cast<int>(item->itemID);
  const TerminalConnectRecord* record = TerminalViewRecord(terminal);
  HDC dc = item->hDC;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const ApplDllVezMu* host = Host();
  const COLORREF plain = host ? host->list_background_colour & 0xFFFFFF : GetSysColor(COLOR_WINDOW);
  // Selection wins over the mark of the current terminal.
  const COLORREF fill = selected ? 0x7F0000 : terminal == TerminalConnectSelected().terminal ? 0xC0C0C0 : plain;
  HBRUSH brush = CreateSolidBrush(fill);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  // The background is already painted, so a row without a terminal is blank instead of keeping old
  // pixels. A record also proves that the strip is not null, which the picture cell's dereference
  // below needs.
  if (!record) return;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected ? 0xFFFFFF : 0);
  int left = item->rcItem.left;
  const int columns = std::min<int>(desc->column_count, kTerminalConnectColumns);
  for (int c = 0; c < columns; ++c) {
    RECT cell{left, item->rcItem.top, left + std::max(0, desc->current_widths[c]), item->rcItem.bottom};
    // The edge moves on before the special columns skip the rest of the loop; otherwise the
    // columns after them would overlap.
    left = cell.right;
    if (c == kTerminalPictureColumn) {
      DrawTerminalPictureCell(dc, cell, pictures, *TerminalView().strip, terminal, false);
      continue;
    }
    if (c == kTerminalMarksColumn) {
      DrawConnectionMarks(dc, cell.right, cell, pictures, *record);
      continue;
    }
    std::string text = TerminalConnectRowText(terminal, c);
    if (text.empty()) continue;
    char buffer[400] = {};
    const int length = static_cast<int>(std::min(text.size(), sizeof buffer - 1));
    memcpy(buffer, text.data(), length);
    cell.left += 2;
    if (cell.right > cell.left)
      DrawTextEllipsis(dc, buffer, length, sizeof buffer, &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
  }
}

}  // namespace schemora
