// Compressing an open record-database store and putting the compact copy in place of the store,
// for every library that offers the compression of its stores (the project manager's project and
// field stores and lists, the master-database module's master stores).
#pragma once

#include <windows.h>

#include <functional>

namespace common {

// The record database's spare unit and the work buffer it is handed for a compression.
constexpr int kCompressSpareUnit = 11;
constexpr int kCompressWorkBytes = 2097152;

// The open unit's store (at `store`) is compressed into `work` (any old work file removed first);
// then the unit is closed and the copy put over the store in one rename (flushed, write-through),
// and the store is opened again for writing in the same unit. With `keep`, a copy of the old store
// is made there before the rename and dropped once the new store is open; should the new store not
// open, the old one is put back from it and opened. A failure at any step leaves the old store
// whole and open in its unit (opened again when it had been closed) and the work file removed; it
// is reported to the system log with the step. True when the compressed store is in place and open.
bool CompressStoreInPlace(int unit, const char* store, const char* work, HWND progress, const char* keep = nullptr);

// The open of the compressed store (DataBaseUnitOpen); tests point it at a failing one.
std::function<int(int unit, const char* path, int mode)>& CompressReopen();

}  // namespace common
