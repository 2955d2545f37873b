// Compressing an open record-database store into its work file and putting the copy in place of
// the store.
#pragma once

#include <windows.h>

namespace projexa {

// The work buffer the record database is handed for a compression.
constexpr int kCompressBuffer = 2097152;
// The mode of a store compression (the record database's own).
constexpr int kCompressMode = 11;

// The open unit's store (at `store`) is compressed into `work` (any old work file removed first);
// then the unit is closed and the copy put over the store in one rename (flushed, write-through),
// and the store is opened again for writing in the same unit. A failure at any step leaves the
// old store whole and open in its unit (reopened when it had been closed) and the work file
// removed; it is reported to the system log with the step. True when the compressed store is in
// place and open.
bool CompressStoreInPlace(int unit, const char* store, const char* work, HWND progress);

}  // namespace projexa
