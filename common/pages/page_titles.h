// Page titles and page marks. Every page of a plan has a one-line title made of its context texts
// (the text records of graphic type 10001), and, while page marks are in use, a mark word with a
// bit per plan marker found on the page. Both live in the application record (the page-title
// buffer and the mark block) and are stored next to the page counts: the title length in segment
// 5, the title text in segment 6 and the mark block ("V9.10" and the mark words) in segment 14.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/pages/marker_codes.h"
#include "common/titleblock/stamp_fields.h"
#include "records/style_records.h"

WIN32_BEGIN_DECLS

// Rebuilds the titles and marks from all pages of the plan and stores them; with fill also lists
// them in list box 1652 of the window (and shows the progress in its item 12005).
void CollectAllPageTitles(HWND window, int fill);
// Writes the title length and text, rebuilds the line index and stores the marks.
void SavePageTitleTexts(void);
// Writes the mark block while page marks are in use.
void SavePageMarks(void);
// Empties the title text, the pending title and the mark words.
void ClearPageTitleTexts(void);
// The title of a generated page: parts are gathered into a first part and a continuation of at
// most 127 characters each.
void AppendPageTitleText(const char* part);
// Finds the title slot (the text of the contents-caption stamp field, graphic type 660016) in the
// title block; 1 when found.
int FindPageTitleSlot(void);
// Appends the pending first part and a line break to the title text and clears the pending title.
void FlushPendingPageTitle(void);

WIN32_END_DECLS

namespace common {

constexpr int kContextTextType = 10001;
constexpr int kPageTitleBytes = 262144;
constexpr int kPageTitleLine = 128;
constexpr int kTitleSlotGraphicType = kStampFieldGraphicBase + StampFieldCode(kSfContentsCaption);
static_assert(kTitleSlotGraphicType == 660016);

// Appends one context text to a title line as the title rules say: two blanks and a slash between
// texts, the line kept within 128 characters, a cut text ended with "...".
void AppendContextTextToLine(std::string& line, const std::string& text);

// The pending title of a generated page and the title slot found in its title block.
struct PendingPageTitle {
  char first[kPageTitleLine] = {0};
  char continuation[kPageTitleLine] = {0};
  bool overflow = false;
  TextStyleData style{};
  double x = 0;
  double y = 0;
  bool found = false;
};
PendingPageTitle& PendingTitle();

}  // namespace common
