// Texts beside grid cells: host text records that belong to an element of the grid without being
// stored in it, found again by their graphic type and their distance from the cell's point. The
// two connection texts of a page or field connection element (types 20002 and 20003, or 20001 of
// the older layout for either, on layer 17, LOG_Kieg bit 30 of the cell telling they are there),
// the connection name text (20004), and the texts of terminals (any type the caller names).
#pragma once

#include "libs/pageconnect/connect_texts.h"
#include "records/style_records.h"

namespace schemora {

using pageconnect::kConnectNameBytes;
using pageconnect::kConnectNameText;
using pageconnect::kConnectTextBytes;
using pageconnect::kConnectTextFirst;
using pageconnect::kConnectTextOld;
using pageconnect::kConnectTextSecond;
constexpr int kConnectTextLayer = 17;

// Set while the logical blocks redraw inserted elements: the find and the rewrite do nothing.
int& ConnectTextsSuppressed();

// The name text (20004) nearest to the cell point within 4.75 in x and y; read again with the
// read flag (and erased first with the delete flag), deleted with the delete flag. Null for none.
char* FindConnectTextRecordAtCell(int column, int row, int readFlag, int deleteFlag);
// The name text's text (64 bytes), its offset from the cell point, layer and style; drawn with the
// draw flag (highlighted first with the highlight flag). Null for none (the layer is then the
// project's default).
char* ReadConnectTextAtCell(int column, int row, char* text, double* dx, double* dy, int* layer, TextStyleData* style,
                            int drawFlag, int highlightFlag, int drawMode);
// The two connection texts of the cell (buffers of 128 bytes). Write flag 0 finds them (drawn with
// the draw flag, or with the delete flag erased and deleted); write flag 1 after a find rewrites
// them from the buffers (both empty: the records go and LOG_Kieg bit 30 is cleared); write and
// delete flags together draw the found records normally again.
void DrawCellConnectTexts(int column, int row, char* text1, char* text2, int writeFlag, int deleteFlag, int drawFlag,
                          int highlightFlag, int drawMode);
// A connection text as a preview draws it: the text, its point's offset from the cell point and
// its style (empty text: none).
struct PlacedConnectText {
  char text[kConnectTextBytes] = {};
  double dx = 0, dy = 0;
  TextStyleData style{};
};
// The cell's two connection texts (first, second) with their offsets; the find that a later
// rewrite of DrawCellConnectTexts goes on is left as it was. How many were found.
int ReadCellConnectTextPlacements(int column, int row, PlacedConnectText placed[2]);
// The text record of the graphic type nearest the cell point within 2.5: its text (at most
// length - 1 characters, always terminated), offset, layer and style, with the project's
// designation defaults when none is found. Null for none.
char* ReadCellTextRecord(int column, int row, char* text, int graphicType, int length, int highlightFlag, double* dx,
                         double* dy, int* layer, TextStyleData* style, int drawMode);

// Every text record of the graphic type within 2.5 of the cell's point in x and y erased and
// marked deleted (one undo step); then, for a text that is not empty, the text written at the
// point plus the offset on the layer with the style (graphic type and write layer put back to 0
// and the host's current layer). The number of records deleted.
int WriteTerminalTextRecord(int column, int row, const char* text, int graphicType, double dx, double dy, int layer,
                            const TextStyleData* style);
// Draws again in the mode every text record of the graphic type within 2.5 of the cell's point in
// x and y: how many.
int RedrawCellTextRecords(int column, int row, int graphicType, int mode);

}  // namespace schemora
