// Failure injection for tests: the memory functions of the stand-in (GlobalAlloc, LocalAlloc,
// HeapAlloc and their ReAlloc forms) count every allocation and can be told to fail one; the file
// functions ReadFile, WriteFile, FlushFileBuffers and MoveFileExA count their calls, each function
// on its own, and can be told to fail one of them.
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

enum class FileCall { Read, Write, Flush, Move };
// Calls of that function since the process started (or since ResetFileFaults).
ZARVO_EXPORT unsigned FileCallCount(FileCall call);
// Makes the n-th call of that function from now fail (1 = the next one); later ones succeed
// again, and 0 cancels. The failed call does nothing and reports its error: ReadFile
// ERROR_READ_FAULT, WriteFile and FlushFileBuffers ERROR_WRITE_FAULT, MoveFileExA
// ERROR_ACCESS_DENIED (no byte read or written, nothing moved).
ZARVO_EXPORT void FailNthFileCall(FileCall call, unsigned n);
// Sets every count to 0 and cancels the pending failures.
ZARVO_EXPORT void ResetFileFaults();

// The spooler's calls of a print job: StartDoc, StartPage, EndPage, each counted on its own.
enum class PrintCall { StartDoc, StartPage, EndPage };
// Makes the n-th call of that function from now (1 = the next one) answer the spooler code
// (SP_ERROR -1 to SP_OUTOFMEMORY -5; StartDoc refuses with any code); later ones succeed again,
// and 0 cancels. The failed call does nothing else: a refused StartDoc starts no document, a
// failed StartPage opens no page, a failed EndPage drops the page it would have ended.
ZARVO_EXPORT void FailPrintJob(PrintCall call, unsigned n, int code);
// Cancels the pending failures and sets the counts to 0.
ZARVO_EXPORT void ResetPrintFaults();

}  // namespace standin
