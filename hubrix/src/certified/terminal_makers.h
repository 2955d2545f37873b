// The central library's own steps of the terminal-maker data: the reader of the accessory type
// record that the conversion takes the makers from (the other readers are exported), and the last
// step of the terminal-strip list upgrade.
#pragma once

struct TerminalStripList;

namespace hubrix {

// The accessory type record (183 bytes, level 2, segment 3) read as the exported readers of
// <hubrix/optical_terminals.h> read theirs: 0 when read, 1 otherwise.
int ReadTerminalMakerAccessoryTypeData(int unit, int record, void* buffer);

// The last step when the terminal-strip list read is older than "V10.0": the makers of all its
// 30 entries from the terminal conversion, then the list stamped "V10.0". The list is not written.
void UpgradeTerminalMakersToV100(TerminalStripList* list);

}  // namespace hubrix
