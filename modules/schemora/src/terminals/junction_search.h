// The junction point search (command 16002): the junction points of the current mounting place
// from the junction list the analysis writes, one chosen in "AtkotesKeresBox" and shown on its
// page framed with a highlight marker; and the page switch and cell frames that the terminal
// searches share.
#pragma once

#include <stdint.h>

#include <windows.h>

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

// The search state: the chosen junction point, potential, link and end-B position (-1 none).
struct JunctionSearchState {
  int point = -1, potential = -1, link = -1, endPosition = -1, endFlag = -1;
};
JunctionSearchState& JunctionSearch();

void JunctionSearchCommand();
// Makes the page current when it is not (the current one stored first): 1 when it is current.
int SwitchToPlanPage(int page);
// Frames the junction point of the loaded list at the index on its page (marker kind 4).
void ShowJunctionPoint(int index);
// Frames the cell and its pair partner on the page (marker kind 5); with the same-terminal flag
// also every other cell of the page holding the same terminal (number, place and strip).
void ShowConnectCell(int page, int column, int row, int sameTerminal);

}  // namespace schemora
