// Single segments of master-data elements as every module that edits or picks master data reads
// and writes them: the level-4 segment count, a symbol's drawing segment, the extended record of
// an element, a library symbol's drawing by its number (own or certified), and the folder and
// placeholder texts of the project's own data.
#pragma once

#include <stdint.h>

namespace datascope {

// A drawing record as a segment holds it: the 13-byte prefix whose second int32 counts the bytes
// of drawing records behind it, then the records; at most 128000 bytes in all.
constexpr int kDrawingRecordBytes = 128000;
constexpr int kDrawingPrefixBytes = 13;
// The extended record of an element (segment 10), tagged "V10.0" at its start.
constexpr int kElementV10Bytes = 52163;
constexpr int kElementV10Segment = 10;
// Library symbol numbers up to this are the own circuit symbol store's (unit 4); above, the
// number less this names a symbol of the certified circuit symbol database.
constexpr int kOwnSymbolNumbers = 2048;
constexpr int kOwnSymbolUnit = 4;
constexpr int kFirstCertifiedUnit = 17, kLastCertifiedUnit = 127;

// Gives the level-4 element `count` segments when it has fewer: the read's negative result when
// the element cannot be read, the read's result when it has enough already, else 0 when set and
// 1 when the setting failed.
int EnsureLevel4Segments(int unit, int element, int count);

// Reads the drawing segment into the record (kDrawingRecordBytes of room) after the host's
// layer order was cleared, and sets the record's length to the bytes read less the prefix (0 when
// no more than the prefix came, whatever the stored prefix claims). Nothing is read for an element below 1 (result 0) and a segment
// larger than the record is refused whole (-1, the record as it was); else the read's result.
int ReadSymbolGraphicSegment(int unit, int level, int element, int segment, void* record);
// Writes the record (its length + the prefix) as the segment: the write's result; 0 for an
// element below 1, -1 for a record whose length does not fit kDrawingRecordBytes.
int WriteSymbolGraphicSegment(int unit, int level, int element, int segment, const void* record);

// Reads segment 10 of the element into the kElementV10Bytes buffer, which is all zeros unless
// the element was read (element 1 or above) and its record starts with "V10.0". The read's
// result (0 for an element below 1).
int ReadElementV10Record(int unit, int level, int element, void* buffer);

// Reads a library symbol's drawing (segment 1 of its level-1 element) into the buffer: numbers
// 1..2048 from the own store on unit 4, higher ones (less 2048) from the certified circuit symbol
// database, whose unit must lie in 17..127, else the system log gets the unit fault and nothing is
// read (-1). The read's result otherwise; -1 for a number below 1.
int LoadSymbolDrawing(int symbol, void* buffer);

// The project's own master-data folder (projects folder, project name, ".All", "\") cut to the
// buffer: 1 when no project is open (an empty name or one starting with "."), else 0.
int GetProjectAllFolder(char* buffer, int size);
// "<Létesítmény>" cut to the buffer: the database name shown for the project's own data.
void SetFacilityPlaceholder(char* buffer, int size);

}  // namespace datascope
