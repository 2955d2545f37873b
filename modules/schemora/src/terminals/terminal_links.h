// The links of a terminal when it or its links are deleted: the wire ends that meet a cell, the
// link removal state that the terminal links box ("TerminalAddDeleteBox") shows and changes, the
// removal of the chosen jumpers and rails from the cells and the sheet, the drawing of a link's
// polyline, and deleting a connection point with its two-cell partner.
//
// Jumper n of a page is the line record of graphic type 28000 + n, rail n the one of 30000 + n
// (layer 16); the cells of the linked terminals carry n in their LOG_Wire side fields.
#pragma once

namespace schemora {

constexpr int kJumperGraphicBase = 28000;
constexpr int kRailGraphicBase = 30000;
constexpr int kLinkLayer = 16;
constexpr int kMostLinks = 63;

// What meets a cell: the wire ends (grid direction flags of the cell and of the neighbours that
// point into it, then the drawn wire lines ending there), how many of the grid runs lead through a
// cable mark, the direction of the last end (0x8000 for drawn lines) and the drawn line ends.
void CountCellWireEnds(int column, int row, int* ends, int* tracedRuns, int* lastDirection, int* lineEnds);
// Follows the wire that leaves the cell in the direction: 2 with the last cable-mark cell it met,
// -1 when the run ends (or comes back to its start) without one.
int FollowWireRun(int column, int row, int direction, int* outColumn, int* outRow);

// The links box's state: the terminal (and its partner), the four links (first-side jumper,
// second-side jumper, first-side rail, second-side rail) with their line types, the other ends of
// the jumpers, the remove switches and the delete-the-terminal-too switch and decision.
enum LinkSlot { kJumperFirst = 0, kJumperSecond = 1, kRailFirst = 2, kRailSecond = 3 };
struct LinkRemovalState {
  int column = 0, row = 0;
  int hasPartner = 0, partnerColumn = 0, partnerRow = 0;
  int mayDeleteTerminal = 0;
  int numbers[4] = {};
  int graphicTypes[4] = {};
  int otherFound[2] = {};  // per jumper side: the other end was found
  int otherColumn[2] = {}, otherRow[2] = {};
  int remove[4] = {};
  int deleteTerminal = 0;  // the switch 32105
  int deleteDecision = 0;  // the switch while every existing link is to be removed
  int wireEnds[2] = {}, wireDirection[2] = {};  // the terminal's cells' single wire runs
};
LinkRemovalState& LinkRemoval();

// Asks which links of the terminal to remove (the links box) and removes them: 1 when the command
// is to stop (cancelled, or the terminal stays), 0 when the terminal is to be deleted too.
int AskRemoveTerminalLinks(int mayDeleteTerminal, int column, int row, int hasPartner, int partnerColumn,
                           int partnerRow);
// Draws the terminal's links and their other ends in the colour set by the caller.
void MarkTerminalLinks(int column, int row);
// Finds the line record of the graphic type and draws it; with the delete flag also erases it and
// marks it deleted as one undo step. 1 when found.
int DrawLinkLine(int graphicType, int deleteFlag);
// The first host line record of the graphic type drawn again with the host's line drawing in the
// mode: 1, or 0 when the sheet holds none.
int RedrawLineRecordOfType(int graphicType, int mode);
// The terminal's cells (and their single wire runs) drawn again, for the links box's highlight.
void RedrawLinkTerminal();

// Deletes the connection point at the cell with its two-cell partner, after the wire and link
// checks and the question (or the links box).
void DeleteConnectPointAtCell(int column, int row);

// The first other connection point (row by row) that carries the jumper number on the side;
// false when there is none.
bool FindOtherJumperEnd(int side, int number, int exceptColumn, int exceptRow, int* column, int* row);
// Every connection point that carries the rail number on the side, erased, cleared and drawn.
void ClearRailEverywhere(int side, int number);

}  // namespace schemora
