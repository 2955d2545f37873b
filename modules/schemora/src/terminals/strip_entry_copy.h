// Terminal strip entries taken over from another strip list (a block's, a source field's): the
// free entry of a list and the copy of one entry with all its per-entry data.
#pragma once

#include "common/project/plan_data_records.h"

namespace schemora {

// The first entry whose order byte is below 1 (-1 when all 30 are used), and the highest order
// byte of the list in *highest.
int FindFreeStripEntry(const TerminalStripList& list, int* highest);
// Entry `from` of `source` into entry `to` of `list`: kind, name and part code (cleared first),
// type ids, maker reference, the two text styles, the optical jack code and the level data. The
// order byte is left to the caller.
void CopyStripEntry(TerminalStripList& list, int to, const TerminalStripList& source, int from);

}  // namespace schemora
