// Failure injection for tests: the memory functions of the stand-in (GlobalAlloc, LocalAlloc,
// HeapAlloc and their ReAlloc forms) count every allocation and can be told to fail one.
#pragma once

#include "win32/base_types.h"

namespace standin {

// Allocations made since the process started (or since ResetAllocationFaults).
ZARVO_EXPORT unsigned AllocationCount();
// Makes the n-th allocation from now fail (1 = the next one) with ERROR_NOT_ENOUGH_MEMORY;
// later ones succeed again. 0 cancels.
ZARVO_EXPORT void FailNthAllocation(unsigned n);
// Sets the count to 0 and cancels a pending failure.
ZARVO_EXPORT void ResetAllocationFaults();

}  // namespace standin
