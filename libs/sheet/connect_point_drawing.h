// The small, dense items of a circuit sheet: the markers of junction points, screw connection
// points and terminals, the symbol of a two-cell terminal, the number and panel texts of
// terminals with their level suffixes, and the links between the levels of a multi-level
// terminal. Everything is drawn through the drawing callbacks in the given mode.
#pragma once

#include "records/style_records.h"

namespace schemora {

// A filled circle, and a circle.
void DrawConnectPointMarker(int mode, const FillStyleData& fill, double x, double y, double radius);
void DrawConnectPointMarkerText(int mode, const LineStyleData& style, double x, double y, double radius);
// The marker of a type 0..6 at a point. The slot values choose the fill of a terminal: slot A
// wired with its flag clear (0) fill A, else slot C wired with its flag clear fill C, else the
// fixed fill {3, 0, 0, 0} (the third fill style for type 4). Other types draw nothing.
void DrawConnectPointByType(int mode, double x, double y, int type, int slotA, int slotC);
// The connection point of a cell: its marker, the symbol of a two-cell terminal (from the first
// cell when first is 1, from the second when 0), and its texts.
void DrawCellConnectPoint(int mode, int column, int row, int first);
// A marker of a given type at a cell for the previews of the wire and terminal commands (types
// above 1 through the strip's marker type, with the fixed fill), with the default terminal text
// and, with flag bit 0, the panel text (flag bit 1 vertical, bits 2-4 the placement).
void DrawConnectPointMarkAtCell(int mode, int column, int row, int type, int panelIndex, int flags, int textFlag);
// The symbol of a two-cell terminal of a strip entry, drawn from one of its cells.
void DrawTwoCellTerminalSymbol(int mode, double x, double y, int stripEntry, int sideBySide, int reversed, int first);

// What a terminal's texts are made of.
struct TerminalTextArgs {
  double x = 0, y = 0;
  int row = 0;
  int terminalNumber = 0;   // 0: none
  int shownNumber = 0;      // the number shown (own number, or the panel's base + the number)
  int placeIndex = 0;       // place - 1
  int panelIndex = 0;       // panel - 1
  int stub = -1;            // 2 when a wire is attached on the terminal's side
  int vertical = 0;
  int placement = 0;        // 0 automatic, 1, 2, 3
  const char* ownText = ""; // the terminal's own text (LOG_Term)
  int levelCount = 0;
  int level = 0;
};
void DrawTerminalNumberText(int mode, const TerminalTextArgs& t);
void DrawTerminalPanelText(int mode, const TerminalTextArgs& t);
// The number text a terminal shows (without drawing it).
void TerminalNumberText(const TerminalTextArgs& t, char* text, int size);

void RedrawCellAndPartner(int mode, int column, int row);

// Links between terminals of one number, panel and strip in the levels of a multi-level terminal.
void DrawTerminalLevelLinks(int mode);
void DrawTerminalLevelLink(int mode, int column1, int row1, int column2, int row2);
// 1 the tested cell is the start cell's partner level (the link is drawn), 0 the search goes on,
// -1 it stops.
int TestTerminalLinkCell(int mode, int column, int row, int testColumn, int testRow, int number, int panel,
                         int strip);

}  // namespace schemora
