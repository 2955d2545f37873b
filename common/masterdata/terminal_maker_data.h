// The records and list buffers of a terminal-maker database as the central library exports them
// (<hubrix/optical_terminals.h>): the one implementation behind those exports, which the central
// library's test double runs too.
#pragma once

#include <hubrix/optical_terminals.h>

namespace common {

// One record read into the cleared buffer of `size` bytes: 0 when read; 1 for a unit of 8 or below,
// an element below 1 or a read error (the buffer stays cleared).
int ReadTerminalMakerRecord(int unit, int level, int element, int segment, void* buffer, int size);
// The three records of the exports: the terminal type record (316 bytes, level 2, segment 3), a
// terminal code's item record (427 bytes, level 3, segment 4), an article's record (415 bytes,
// level 3, segment 4).
int ReadMakerTypeData(int unit, int element, void* buffer);
int ReadMakerTerminalData(int unit, int element, void* buffer);
int ReadMakerAccessoryData(int unit, int element, void* buffer);
// An article's assigned terminals into the 11264-byte buffer (cleared first): count x 22 bytes of
// segment 5, at most 512 entries; 0 for a count that is not positive.
int ReadTerminalMakerAssignedTerminals(int unit, int element, int count, void* buffer);
// The six buffers of the record (which starts zeroed): 1 when one cannot be allocated (then none
// is kept), else 0.
int AllocTerminalMakerListBuffers(TerminalMakerLists* lists);
void FreeTerminalMakerListBuffers(TerminalMakerLists* lists);

}  // namespace common
