// The walks over a page's drawing stores that put a page together: the title block (its stamp
// texts filled in, moved for an enlarged page format), the compared page of the difference
// display, the page's records layer by layer (fills first for printers that would cover earlier
// lines), and the records of a symbol or a store walked for the sheet drawing. Every walk gives
// back the store, the drawing-size block with its origin and scale, the view window and the
// colours as it found them, also when it stops early.
#pragma once

#include <stdint.h>

#include <drawcore.h>

namespace pageoutput {

// Takes the type of the record in the element buffer (5 for a substituted stamp text); it must
// not advance the walk.
using RecordOutputCallback = void (*)(int type);

// The compared page of the difference display: its store (none until a compared page is loaded)
// and the 32 colours kept while the overlay draws in the marking colours of the difference
// settings; the host's page-state flags 0x08, 0x10 and 0x20 choose the colours and the walk.
struct ComparedPage {
  DrawingStoreDescriptor* store = nullptr;
  int32_t savedColours[32] = {0};
};
ComparedPage& Compared();

// A pattern fill: a record of type 6, 7 or 22 whose fill kind in the element buffer is 2.
bool IsPatternFill(int type);
// Which pass of the fills-first walk draws a pattern fill of graphic type g: the fill pass, the
// main pass, or both.
bool PatternFillInFillPass(int graphicType);
bool PatternFillInMainPass(int graphicType);

void OutputEmblemRecords(int separateFormat, DrawingSizeBlock* emblem, DrawingSizeBlock* page,
                         RecordOutputCallback output);
void OutputLayeredRecords();
void OutputLayeredRecordsFillsFirst();
void OutputDifferenceOverlay();
// The device output of one record by its type.
void OutputRecord(int type);
// The store-walk hook of the sheet drawing: every record of the filter of the current store.
void OutputStoreRecords(int mode, int ignored, int filter);
// Takes the element buffer's figure of that type (line, filled polygon, arc, filled arc, text,
// ellipse) through Drawcore's transformation into sheet coordinates; false for other types.
bool TransformFigure(int type);
// A record inside a symbol: taken through Drawcore's transformation first.
void OutputTransformedRecord(int type);

// The device output of a bitmap (type 8); until the packed bitmaps print it draws nothing.
void OutputBitmap();

}  // namespace pageoutput
