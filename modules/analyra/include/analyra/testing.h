// Control calls of the plan analysis module for the tests and the stand-in host. None of this is
// called by the system.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Opens the plan data and the project database of the current field as the analysis does, loads
// the circuit pages first to last in turn, walks each (the connection walk passes and the sign
// pass), then builds, numbers and names the nets, and writes the run's lists to the text file at
// the Windows path: the counts ("PotentialPointList n", "PotentialConnectionList n"), one line per
// point "index field page x y [bus-wire name]" and one per connection "index kind first end";
// then the counts "EqualNetList n", "PotentialSignList n", one line per net "index name signs
// state" and one per sign "index potential-id net text flags". The analysis report goes to the
// current field's folder under the settings' report name ("PotentialAnalysis" when it has none),
// a new file. 0 written; 1 when the plan data or the database could not be opened, the pages are
// out of range, a list could not grow (nothing is written then) or the file could not be written.
WIN32_API int AnalyraPotentialRun(int firstPage, int lastPage, const char* path);
// The optical step (step 13) over the circuit pages first to last of the current field, with the
// trace switch when the switches hold "trace" and the display switch when they hold "display";
// the analysis report goes to the current field's folder as "OpticalAnalysis", a new file. 0 run through; 1 when the plan data could not
// be opened, the pages are out of range or a list could not grow.
WIN32_API int AnalyraOpticalRun(int firstPage, int lastPage, const char* switches);

WIN32_END_DECLS
