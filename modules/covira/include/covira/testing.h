// Control calls of the cover-page module for the tests and the stand-in host. None of this is
// called by the system.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// The page-number offset of field 1..255 as the next module start reads it from the current
// project's store (L1 E1 S5; 1 where the store holds none); while the module runs, the one its start
// read. -1 for another field number or when the project store cannot be opened.
WIN32_API int CoviraFieldPageOffset(int field);
// The records of the current cover page, one line each as the single-line module's
// LinovaPageRecords writes them, to the file at path; their number, -1 when it could not be written.
WIN32_API int CoviraPageRecords(const char* path);

WIN32_END_DECLS
