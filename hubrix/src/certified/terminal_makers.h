// The central library's own steps of the terminal-maker data: the readers of the terminal master
// records that the conversion takes the maker numbers from, and the last step of the terminal-strip
// list upgrade.
#pragma once

struct TerminalStripList;

namespace hubrix {

// Read one record into the cleared buffer: 0 when read; 1 for a unit of 8 or below, a record of 0
// or below, or a read error. Terminal type data (316 bytes, level 2, segment 3), accessory type
// data (183 bytes, level 2, segment 3), terminal data (427 bytes, level 3, segment 4), accessory
// data (415 bytes, level 3, segment 4).
int ReadTerminalMakerTypeData(int unit, int record, void* buffer);
int ReadTerminalMakerAccessoryTypeData(int unit, int record, void* buffer);
int ReadTerminalMakerTerminalData(int unit, int record, void* buffer);
int ReadTerminalMakerAccessoryData(int unit, int record, void* buffer);
// count x 22 bytes of segment 5 of level 3 into an 11264-byte buffer; count 0 or below reads
// nothing (0).
int ReadTerminalMakerCodeList(int unit, int record, int count, void* buffer);

// The last step when the terminal-strip list read is older than "V10.0": the makers of all its
// 30 entries from the terminal conversion, then the list stamped "V10.0". The list is not written.
void UpgradeTerminalMakersToV100(TerminalStripList* list);

}  // namespace hubrix
