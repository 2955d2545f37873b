// The terminal data search on the current sheet (commands 22101-22106 and 26014): which terminal
// properties the sheet has, and the matching terminal cells framed with highlight markers.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

// The search kinds: 2 type, 3 strip, 4 numbered, 5 fixed, 6 jumper at either side, 7 rail at
// either side, 8 / 9 jumper / rail at the first side, 10 / 11 at the second side.
enum TerminalSearchKind {
  kSearchType = 2, kSearchStrip, kSearchNumbered, kSearchFixed, kSearchJumper, kSearchRail,
  kSearchFirstJumper, kSearchFirstRail, kSearchSecondJumper, kSearchSecondRail
};

// What ScanSheetTerminals found.
struct TerminalScan {
  int typeFound[32] = {};
  int stripFound[63] = {};
  int numbered = 0, fixed = 0;
  int firstJumper = 0, firstRail = 0, secondJumper = 0, secondRail = 0;
  int chosenType = -1, chosenTypeFound = 0;
  int chosenStrip = -1, chosenStripFound = 0;
  int resultKind = -1;
};
TerminalScan& SheetScan();

void TerminalDataSearchCommand(int command);
void ScanSheetTerminals();
// 1 when the cell is a terminal (drawing kind 2 or more) that matches the kind.
int TerminalCellMatches(int kind, int type, int strip, int column, int row);
void HighlightTerminalCells(int kind, int type, int strip);
// Draws the first line record of the graphic type in the mode: 1 when there was one.
int DrawLinkLineOfType(int graphicType, int mode);

// The search dialog of the template with its help topic: 1 after OK with a result kind in the
// scan, else 0 (the scan is the caller's).
INT_PTR ShowTerminalSearchDialog(HWND parent, const char* name, int helpTopic);
// Scans the sheet and shows "SorkapAdatKeresesBox": its result.
int OpenTerminalDataSearch(HWND parent);

// "TerminalTypeInPages": the terminals of the chosen type counted page by page, a page chosen
// and its terminals of the type highlighted. 1 after OK.
int ShowTerminalTypeInPages(HWND dialog);
// A page's count as its row shows it: "(n)", "(>252)" for a count that reached 253, "" for 0.
void TypePageCountText(int count, char* out, int size);
// The terminals of the type (strip-list entry) on the loaded sheet, at most the limit.
int CountTypeOnSheet(int type, int limit);
// The counts of every page of the plan (at most 253 each) into counts[0..511]; the current page
// saved first and loaded again at the end. progress, when set, is told each page.
void CountTypeOnPages(int type, uint8_t counts[512], void (*progress)(int page));

}  // namespace schemora
