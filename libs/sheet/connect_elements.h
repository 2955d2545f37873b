// The one-cell elements that tie a sheet to others: page and field connections with their target
// texts and arrows, bus-wire labels, and the cross-reference texts at the ends of bus-wire runs.
#pragma once

namespace schemora {

// DrawCellPageReference: which end of the run, and the run's direction.
constexpr int kReferenceStart = 0;
constexpr int kReferenceEnd = 2;
constexpr int kReferenceHorizontal = 2;
constexpr int kReferenceVertical = 1;

// A page or field connection (part 253) whose origin is the cell: its text and its arrow.
void DrawCellConnectElement(int mode, int rowTimes80, int column, int row);
void DrawConnectElementSymbol(int mode, int rowTimes80, int column, int row);
// The figure of a connection element (its text and arrow) at a drawing point, from its flags,
// rotation and target: what the cell's element draws, anywhere (the name preview of a connection).
void DrawConnectElementFigure(int mode, double x, double y, int fieldConnection, int texts, int rotation,
                              int targetField, int page, int column, int row);
// The window client position of a drawing point in the current view.
void DrawingPointToClientPoint(double x, double y, int* clientX, int* clientY);
// The text of a connection cell into text (at least 32 bytes): "??/??" for a page connection
// without a target page, the cross reference of the target otherwise; "%i. mező.." for a field
// connection to a field, nothing for a named one or one without a target field.
void ConnectElementText(int column, int row, char* text);
// A bus-wire label (part 255): the bus wire's name in the label style and its group's colour.
void DrawCellBusWireName(int mode, int column, int rowTimes80, int row);
// The reference text at one end of a bus-wire run (only on a cell with a reference target and no
// connection point, while references are shown).
void DrawCellPageReference(int mode, int column, int row, int end, int direction);

}  // namespace schemora
