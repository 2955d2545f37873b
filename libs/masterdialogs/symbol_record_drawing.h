// A symbol frame or an arrangement record handed over by value, drawn on the screen or written as
// drawing records into the current Drawcore store. The data cards use them for their pictures
// (the records to measure the picture, the screen twins to paint it); so can every other symbol
// picture that must not touch the module's frame or arrangement work record.
#pragma once

#include <windows.h>

#include "common/masterdata/symbol_records.h"

namespace datora {

// The frame colours of a picture: the frame line and its fill, light or for the host's dark
// colour scheme (0xBBGGRR).
struct SymbolFrameColours {
  COLORREF line, fill;
};
SymbolFrameColours SymbolFrameScreenColours(bool darkScheme);

// The frame's variant view (0..3) as the frame preview draws it, in the frame colours of the
// host's colour scheme; the frame work record and the frame styles are put back afterwards.
void DrawSymbolFrameOnScreen(SymbolFrameRecord record, int view);
// The same frame as records of the current store with the write layer cleared: the outline one
// millimetre beyond the frame's lower and upper edges (line record), the three captions and the
// connection points' names (text records) and circles (arc records). The write layer comes back.
void WriteSymbolFrameRecords(SymbolFrameRecord record, int view);
// The arrangement record's outline filled with the arrangement brush, its name caption and a
// symbol at each mounting point, unturned.
void DrawArrangementRecordOnScreen(ArrangementRecord record);
// The same as records on layer 1 (each keeping its graphic type), without the fill: the outline
// (line record), the caption (text record) and the mounting points (symbol records). The write
// layer comes back.
void WriteArrangementRecordDrawing(ArrangementRecord record);

// The extents of the current store's records as (left, bottom, right, top); false without records
// (the box is left as it was).
bool StoreRecordExtents(double box[4]);

}  // namespace datora
