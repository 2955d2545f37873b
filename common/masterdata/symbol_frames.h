// The symbol frame record's defaults and normalisation, the preview drawing of a frame variant,
// and the two rubber-band callbacks of the command chain (line input and paste placing).
//
// A frame describes a symbol in four variants (0..3): a rectangle, the device-sign, page-reference
// and free-text placements and up to 16 connection points, each with its name placement. The text
// size codes of the defaults come from the text styles of the data-system state record.
#pragma once

#include <functional>

#include <windows.h>

#include "common/masterdata/symbol_records.h"

WIN32_BEGIN_DECLS

// The module's frame work record: zeroed and filled with the default frame.
void InitDefaultSymbolFrame(void);
// The 16 frame coordinates snapped to the 5-unit grid: a value less than 0.48 short of the next
// multiple of 5 away from zero goes to it, any other to the multiple toward zero.
void SnapSymbolFramePointsToGrid(SymbolFrameRecord* record);
// The free-text placements from the frame: 4 right of variants 0 and 2, 4 below variants 1 and 3.
void SetSymbolTextPositionsFromFrame(SymbolFrameRecord* record);
// The page-reference placements, only when the first one is unset (x and y 0): 1.5 right of
// variants 0 and 2, 1.5 below variants 1 and 3.
void SetDefaultSymbolTextPositions(SymbolFrameRecord* record);
// Draws the current variant of the frame work record: the filled rectangle, the sample texts and
// the connection points with their names.
void KeretRajz(void);
// Rubber band of line input: the line from the last point to the pointer, with its length in the
// tool text.
void LineRubber(int flags);
// Rubber band of paste placing: the paste store drawn highlighted at the pointer.
void PasteRubber(int flags);

WIN32_END_DECLS

namespace common {

// Fills a record with the default frame (every byte not named by the defaults zero).
void FillDefaultSymbolFrame(SymbolFrameRecord* record);
// The frame variant that KeretRajz draws (0..3).
int& CurrentFrameVariant();
// The pieces of a frame's variant (0..3; another counts as 0) as KeretRajz draws them, each put
// into the element buffer and handed to `piece` with its record type: the outline (DC_REC_LINE,
// with the frame brush set; `margin` beyond the lower and upper edges), the device sign, the page
// reference ("%s24%s" of its two sample parts) and the free text, then per connection point its
// name ":%i" with the terminal suffix (DC_REC_TEXT) and its circle of radius 0.75 (DC_REC_ARC).
void ForEachSymbolFramePiece(const SymbolFrameRecord& record, int view, double margin,
                             const std::function<void(int type)>& piece);

}  // namespace common
