// The write halves of the typed master-data segment readers: each writes one shared
// work record of those readers back into its segment of an open, writable unit. "flush" asks for
// the unit's writes to be committed (DataBaseUnitCloseOpen) after the write.
#pragma once

#include <stdint.h>

#include <windows.h>

WIN32_BEGIN_DECLS

// Level 3, element = device type, segment 3: the box connection point list of
// ReadDeviceBoxConnectPoints with the tag "V10.0" stamped in, bytes 8 and 81 of every item cleared
// first, 8 + 123 x count bytes. Nothing for a device type below 1. The Tabulon result (0 when
// nothing was written).
int WriteDeviceBoxConnectPoints(int unit, int deviceType, int flush);
// Segments 4 and 5: the symbol and single-line connection point lists of the shared buffer with
// the tag "V9.00" stamped in at byte 4, 10 + 346 x count bytes.
int WriteDeviceSymbolConnectPoints(int unit, int deviceType, int flush);
int WriteDeviceSingleLineConnectPoints(int unit, int deviceType, int flush);
// The 2-byte value into the segment; nothing for an element below 1.
int WriteSegmentShortValue(int unit, int level, int element, int segment, int16_t value);
// Level 3, segment 8 of the device type (1: the device has the terminal-strip property); nothing
// for a device type below 1. Read by GetDeviceTerminalProperty.
int SetDeviceTerminalProperty(int unit, int deviceType, int16_t value);

// Level 2, segment 3 of the terminal type: the 316-byte terminal type data of ReadTerminalTypeData.
// -1 for a type below 1, else the Tabulon result.
int WriteTerminalTypeData(int unit, int terminalType);
// The 4210-byte arrangement record of ReadArrangementRecord into the segment; nothing (0) for an
// element below 1.
int WriteArrangementRecord(int unit, int level, int element, int segment);
// Level 2, segment 3: "Attribute_V10.0" with its terminator, then the three attribute texts of
// ReadAttributeTexts at bytes 16, 37 and 58 (at most 21 characters each), 79 bytes. -1 for an
// element below 1, else the Tabulon result.
int WriteAttributeTexts(int unit, int element);
// Level 2, segment 4: the 4-byte short code of the module's code buffer (ReadNameShortCode). -1
// for an element below 1, else the Tabulon result.
int WriteNameShortCode(int unit, int element);
// The loaded name-code index (LoadNameCodeIndex) back to level 0, element 1: segment 2 the 16-bit
// count, segment 3 the entries, 6 x count bytes. The first negative Tabulon result, else that of
// the second write.
int WriteNameCodeIndex(int unit);
// The device name's entry of the name-code index set to the code (at most three characters):
// the index loaded, the entry found by its element number or appended (while the index holds
// fewer than 256 entries), the code put in, the index written and freed. The load's error when the
// index cannot be read, else the write's result.
int SetNameCodeIndexEntry(int unit, int element, const char* code);
// Segment 2 of the element: the shared number list (the box designation list), 2 + 4 x count bytes
// (the count cut to 0..12). Nothing (0) for an element below 1, else the Tabulon result.
int WriteElementIntList(int unit, int level, int element);
// Level 0, segment 3 of the symbol kind's list element (2 for frames, kind 1, else 1): the group
// table of ReadSymbolGroupTable up to its last used entry (36 bytes each). 1 when the element
// cannot be given its third segment, else the Tabulon result.
int WriteSymbolGroupTable(int unit, int kind);

// Level 2, element = cable type, segment 1: the CableTypeRecord of ReadCableTypeRecord with
// "V10.0" stamped in, 184 + 32 x the core count (the 16-bit value at byte 51, cut to 0..126), less
// 32 bytes for each trailing core whose 32 bytes are all zero. -1 for a cable type below 1, else
// the Tabulon result.
int WriteCableTypeRecord(int unit, int cableType);
// The frame number's low 16 bits as the one-word attribute value of level 1, element = symbol
// number; nothing (0) when the frame number is not positive or the symbol number below 1.
int WriteSymbolFrameNumber(int unit, int symbolNumber, int frameNumber);

// Level 0, segment 4 of the kind's list element: the group link of each symbol of the loaded
// symbol list (the first 8 of the 10 bytes ReadSymbolGroupLink reads) at the symbol's position,
// 8 x symbol count bytes. 1 when the element cannot be given its fourth segment, else the Tabulon
// result.
int WriteSymbolGroupLinks(int unit, int kind);
// The loaded symbol list (LoadSymbolList) back: its count as the list element's one-word
// attribute value, 38 x count bytes to segment 1, for kinds other than 1 the group links; the
// unit flushed when asked, unless the links failed. The attribute write's error, else the list
// write's result; -1, with nothing written, for a count without the list's memory.
int WriteSymbolGroupList(int unit, int kind, int flush);

// Gives the element at least count segments (the element made when missing): 0 done, 1 failed.
int EnsureElementSegments(int unit, int level, int element, int count);
// The 39-byte device type options record into the segment with "V10.0" stamped in front, the
// element given the segment first when it has fewer. 0 for an element below 1, -1 when the
// segment cannot be made, else the Tabulon result. Read by ReadDeviceTypeOptions.
int WriteDeviceTypeOptions(int unit, int level, int element, int segment, const void* record39);

WIN32_END_DECLS
