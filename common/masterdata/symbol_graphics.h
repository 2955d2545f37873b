// Symbols of the symbol stores: a symbol's drawing (segment 1 of the symbol element), its
// designation record (segment 2), its certified link (segment 4) and its frame (the first
// attribute value names a level-2 frame element whose segment 1 is the frame record); comparing
// two frame records; and the arrangement graphic of device types, nominal values and arrangement
// symbols, read into the module's current arrangement record and drawn through Drawcore.
//
// Symbol numbers 1..2048 are symbols of the caller's unit; a number n above 2048 is symbol
// n - 2048 of the certified circuit-symbol store that the central library keeps open.
#pragma once

#include <stdint.h>

#include <functional>

#include <windows.h>

#include "common/masterdata/symbol_records.h"
#include "records/style_records.h"

// Bits of CompareDeviceSymbolLayouts.
#define FRAME_POINT_COUNT_DIFFERS 0x4000
#define FRAME_POINTS_MISSING 0xc000
#define FRAME_POINTS_OTHER_ORDER 0x2c000
#define FRAME_POINTS_SAME_ORDER 0x3c000
#define FRAME_POINT_NAMES_EQUAL 0x1000
#define FRAME_DEVICE_SIGNS_EQUAL 0x800
#define FRAME_PAGE_REFERENCES_EQUAL 0x400
#define FRAME_FREE_TEXTS_EQUAL 0x200

// Arrangement references.
#define ARRANGEMENT_NOMINAL_OWN 10000
#define ARRANGEMENT_TYPE_OWN 5000

WIN32_BEGIN_DECLS

// The symbol's drawing as stored (at most 128000 bytes); the byte count, 0 when there is none.
int LoadSymbolGraphics(int unit, int symbolNumber, void* buffer);
// 0 with the frame number (-1: no frame); 1 when a certified number cannot be resolved.
int GetSymbolFrameNumber(int unit, int symbolNumber, int* frameNumber);
// Reads frame `frameNumber` (segment 1 of level 2, at most 1642 bytes) into the record: a shorter
// record gets the default frame's tail, then the placements are normalised and the frame snapped
// to the 5-unit grid. A number below 1 leaves the record untouched. The bytes read.
int ReadSymbolFrameRecord(int unit, int frameNumber, SymbolFrameRecord* record);
// The module's frame work record becomes the symbol's frame, or the default frame when it has none;
// 1 when the frame number of a certified symbol cannot be resolved, else 0.
int LoadSymbolFrame(int unit, int symbolNumber);
// The 50-byte designation record (segment 2), zero-filled first; the Tabulon result, -1 when
// nothing could be read.
int ReadSymbolDesignation(int unit, int level, int element, void* record50);
// The linked number and the int16 of the certified link record (level 1 or 2); 1 for bad
// arguments or a failed read, else 0 (values 0 unless the record is tagged "V10.0").
int ReadSymbolValuePair(int unit, int level, int element, int32_t* linkedSymbol, int16_t* value);
// The layout comparison bit mask (floats compared after truncation to integers).
int CompareDeviceSymbolLayouts(SymbolFrameRecord a, SymbolFrameRecord b);
// 1 when the two placements differ.
int IsTextGeometryDifferent(const TextPlacement* a, const TextPlacement* b);

// The current arrangement record from the segment (zeroed, size code preset); the second form
// also brings the host's view and drawing extents in line with it and keeps it as the last read.
void ReadArrangementRecord(int unit, int level, int element, int segment);
void ReadArrangementRecordSyncView(int unit, int level, int element, int segment);
// The host's view and drawing extents brought in line with the current record (a record without
// extents of its own takes the host's view), which is kept as the last read.
void SyncViewWithArrangement();
// The arrangement reference of a device type with an optional nominal value (10000 the nominal's
// own graphic, 5000 the type's own, 5001..7048 an arrangement symbol, 1..2048 an arrangement
// symbol of the type, -1 none), also given in *reference.
int ReadDeviceArrangementRef(int unit, int deviceType, int nominalElement, int16_t* reference);
// The nominal's own reference: 10000, 10001..12048 (symbols), 5001..7048, or -1.
int ReadNominalArrangementRef(int unit, int nominalElement);
// Draws the current arrangement record into the current Drawcore drawing; the symbol count.
int ElrendezesFeluletRajz(void);

WIN32_END_DECLS

namespace common {

// The module-wide records of this area. The frame work record is the one the frame defaults and
// the frame preview of the drawing-record writers work on.
SymbolFrameRecord& FrameWorkRecord();
ArrangementRecord& CurrentArrangement();
ArrangementRecord& LastReadArrangement();
// The text style the arrangement drawing fills.
TextStyleData& ArrangementTextStyle();
// The transform the arrangement symbols are placed with.
struct SharedTransformValues {
  double x = 0;
  double y = 0;
  double angle = 0;
};
SharedTransformValues& SharedTransform();
// The pieces of an arrangement record's drawing, each put into the element buffer and handed to
// `piece` with its record type: the outline (DC_REC_LINE, with the arrangement brush set; none
// without outline points), the name caption (DC_REC_TEXT, in the module's arrangement text style)
// and one arrangement symbol at each mounting point (DC_REC_SYMBOL). The number of mounting points.
int ForEachArrangementPiece(const ArrangementRecord& record, const std::function<void(int type)>& piece);

// The unit of the open certified circuit-symbol store (17..127), else -1.
int CertifiedSymbolUnit();

// Certified links of the module's own symbols: one entry per symbol 1..2048 with the linked
// certified symbol number (2048 taken off) once the symbol was visited.
struct CertifiedSymbolLink {
  int16_t linked = 0;
  bool visited = false;
};
// True when the certified store is open and the two frames compare as 0x20000 or more. A caller
// that links only symbols of matching frames checks this before LinkCertifiedSymbol.
bool CertifiedFramesMatch(const SymbolFrameRecord& own, const SymbolFrameRecord& certified);
// The linked certified number of an own symbol (1..2048) of level 1 or 2, read from its certified
// link record on the first visit and kept; 0 when it has none.
int LinkCertifiedSymbol(int unit, int level, int symbolNumber);
// The entry of a symbol 1..2048 (an empty entry for other numbers).
const CertifiedSymbolLink& CertifiedLinkOf(int symbolNumber);
void ClearCertifiedSymbolLinks();

}  // namespace common
