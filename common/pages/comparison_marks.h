// The comparison-copy marks of the current plan's pages and the mark column of page lists: which
// pages have a copy in the comparison folder, the difference text of such a page, and the names of
// the plan markers that have marks on a page.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// With the difference display on (IsDiffrent(4)): for every page 1..count of the current plan one
// byte at 285 + page - 1 of the designation work block, 1 when the comparison folder (the 64-byte
// text at the block's start) holds the page's file with the prefix "E-" in the same project and
// field folders, else 0. Otherwise nothing.
void MarkPagesWithComparisonCopy(void);
// Draws the first 10-pixel picture of the "PageChanged" mark bitmap at the rectangle's left and
// then the shared text 278 ("-Eltérés van!.....") beside it, shortened to fit.
void DrawDifferenceMarkText(HDC dc, const RECT* rect);
// Draws the second picture of the mark bitmap and the names of the markers the page's marker mask
// selects, each in quotes and separated by ", " (marker 0 by bits 0x1 and 0x4, marker 1 by 0x2 and
// 0x8, the others in list order by the central library's marker walk); a marker without a name is
// "Egyedi". With the list flag the names stand in " [" ... "]". A text over 185 characters ends
// with ", ...".
void DrawMarkerColumnText(HDC dc, const RECT* rect, int markerMask, int listFlag);

WIN32_END_DECLS

#include <string>

namespace common {
// The comparison folder: the 64-byte text at the start of the designation work block ("" without
// the block).
std::string ComparisonFolder();
// The text DrawMarkerColumnText draws for a marker mask.
void BuildMarkerColumnText(int markerMask, int listFlag, char* out, int size);
}  // namespace common
