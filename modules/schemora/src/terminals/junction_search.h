// The junction point and chaining search (command 16002): the junction points of the current
// mounting place from the junction list the analysis writes, or a potential and one of its links,
// chosen in "AtkotesKeresBox" on one of its two tab pages and shown on its page framed with a
// highlight marker; and the page switch and cell frames that the terminal searches share.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/fieldfiles/junction_list_records.h"
#include "common/lists/list_control.h"

namespace schemora {

// The positions of the ends of the chosen potential's links: one row per link (at most 2049),
// byte 0 the kind of end A found (0 none) and its page, column and row; byte 7 the kind of end B
// found and four positions of end B.
#pragma pack(push, 1)
struct ChainEndPosition {
  uint8_t endAKind;
  int16_t endA[3];
  uint8_t endBKind;
  int16_t endB[4][3];
};
#pragma pack(pop)
static_assert(sizeof(ChainEndPosition) == 32, "a positions row");
constexpr int kChainEndRows = 2049;
struct ChainEndPositions {
  ChainEndPosition rows[kChainEndRows];
};
static_assert(sizeof(ChainEndPositions) == 65568, "the positions table");

// The search state: the chosen junction point, potential, link and end-B position (-1 none), the
// end flag (2: show end B), the place searched, its potential marker word (2: the place has
// potentials and chaining) and the tab page last used.
struct JunctionSearchState {
  int point = -1, potential = -1, link = -1, endPosition = -1, endFlag = -1;
  int place = 1, potentialMarker = 0, tab = 0;
  HWND dialog = nullptr, page = nullptr;
  HBITMAP sorLec = nullptr, atkotes = nullptr;  // the rows' pictures while the command runs
};
JunctionSearchState& JunctionSearch();
// Clears the four choices and the end flag.
void ResetJunctionSearchChoices();

// The positions table of the running search (null outside command 16002).
ChainEndPositions* ChainPositions();

void JunctionSearchCommand();
// Page 0 the junction point page, 1 the chaining page, created in the tab control; null otherwise.
HWND CreateJumperChainListDlg(HWND tabControl, int page);
// Makes the page current when it is not (the current one stored first): 1 when it is current.
int SwitchToPlanPage(int page);
// Frames the junction point of the loaded list at the index on its page (marker kind 4).
void ShowJunctionPoint(int index);
// Shows end A of the chosen potential's link, or end B when the end flag is 2 and an end-B
// position is chosen.
void ShowChainLink(int index);
// Frames the cell and its pair partner on the page (marker kind 5); with the same-terminal flag
// also every other cell of the page holding the same terminal (number, place and strip).
void ShowConnectCell(int page, int column, int row, int sameTerminal);

// The text of a junction point list row's column (1..6; column 0 is a picture).
void JunctionPointColumnText(int index, int column, char* out, int size);
// The potential of the loaded list whose junction-point range holds the index (-1 none).
int PotentialOfJunctionPoint(int index);

// The chaining page: the chosen potential's links read and their positions found; a link chosen.
void ChoosePotential(int potential);
void BuildChainEndPositions();
// Forgets which strip and cable table the positions table loaded last.
void ResetChainStripCache();
// The link at the index of the loaded chaining, copied out of its record (false: no such link).
bool ChainLinkAt(int index, JunctionChainLink* out);
int ChainLinkCount();
// The text of a link row's column (0..6; column 3 is a picture).
void ChainLinkColumnText(int index, int column, char* out, int size);

// The dialog's column descriptors: the junction points, the potentials and the links.
ListControlDesc& JunctionPointDesc();
ListControlDesc& PotentialDesc();
ListControlDesc& ChainLinkDesc();

// The chaining page's dialog procedure (junction_chaining.cpp).
INT_PTR CALLBACK ChainingPageDlg(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Enables OK and show (10414) of the search dialog.
void EnableJunctionSearchOk(bool enabled);
// The slice of the bitmap from x, width wide, drawn at the cell's left edge.
void DrawBitmapSlice(HDC dc, const RECT& cell, HBITMAP bitmap, int x, int width);
// A text shortened with "..." into the cell, in the colour.
void DrawCellText(HDC dc, RECT cell, const char* text, COLORREF colour);
// The text of a resource string (module or system), or the fallback when it is empty.
std::string SearchText(int id, bool system, const char* fallback);

}  // namespace schemora
