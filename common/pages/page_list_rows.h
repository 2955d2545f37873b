// The rows of the page lists: each row a page of the current plan, drawn with the colours of its
// state (current page, the new page after the last, pages with plan marks or a difference mark),
// its number with the state text and its title line.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/lists/list_control.h"

// The caller's own part of a row: the device context, the row rectangle and the row (page - 1).
typedef void (*PageListRowCallback)(HDC dc, const RECT* row, int rowIndex);

WIN32_BEGIN_DECLS

// WM_DRAWITEM of the descriptor's list view (other controls are ignored).
void DrawPageListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc, PageListRowCallback callback, int withMarks);

WIN32_END_DECLS

namespace common {

struct PageRowState {
  bool selected = false;
  bool focused = false;
  bool placeholder = false;  // the "no pages" row
  bool beyondCount = false;  // the new page after the last
  bool current = false;
  bool difference = false;   // a difference mark (only with the difference display)
  bool marksInUse = false;
  uint32_t marks = 0;        // the page's mark word
};

struct PageRowColours {
  COLORREF background;
  COLORREF text;
  bool windowColour;  // the background is the system's window colour
};

PageRowColours PageListRowColours(const PageRowState& state);
// Page `page`'s line of the page-title text loaded in the application record, up to its line
// break (at most 255 characters; empty for none).
std::string TitleLine(int page);

}  // namespace common
