// Unfurl, the outside reader of packed bitmaps: a packed file ("*.bm_") opened by its Windows
// path and read back as the bytes of the bitmap file it was packed from, in order. One stream is
// open at a time in the process.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Makes the reader ready (closes a stream left open).
WIN32_API void QmExpIni(void);
// Opens the packed file: 0, or -1 when it cannot be opened or is not a whole packed file.
WIN32_API int QmExpOpen(const char* windowsPath);
// Up to `count` of the next unpacked bytes into `buffer`; how many were read (0 at the end or
// without an open stream).
WIN32_API int QmExpRead(void* buffer, int count);
WIN32_API void QmExpClose(void);

WIN32_END_DECLS
