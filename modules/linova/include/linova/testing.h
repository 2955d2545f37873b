// Control calls of the single-line module for the tests and the stand-in host. None of this is
// called by the system.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// The records of the current page, one line each ("type graphic-type layer x,y ... [text]"), written
// to the file at path; the number of records, -1 when the file could not be written.
WIN32_API int LinovaPageRecords(const char* path);
// The main apparatus tables of the current page, one line each ("table <group> item <bytes>
// <version> count <count at placement> at x,y"), written to the file at path; the number of
// tables, -1 when the file could not be written.
WIN32_API int LinovaAparatTables(const char* path);

WIN32_END_DECLS
