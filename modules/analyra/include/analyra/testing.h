// Control calls of the plan analysis module for the tests and the stand-in host. None of this is
// called by the system.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Opens the plan data of the current field as the analysis does, loads the circuit pages first to
// last in turn, walks each (the connection walk passes) and writes the run's lists to the text
// file at the Windows path: the two counts ("PotentialPointList n", "PotentialConnectionList n"),
// then one line per point "index field page x y [bus-wire name]" and one per connection "index
// kind first end". 0 written; 1 when the plan data could not be opened, the pages are out of
// range, a list could not grow (nothing is written then) or the file could not be written.
WIN32_API int AnalyraPotentialPass(int firstPage, int lastPage, const char* path);

WIN32_END_DECLS
