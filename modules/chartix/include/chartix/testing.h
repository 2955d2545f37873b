// Control calls of the chart module for the tests and the stand-in host. None of this is called by
// the system.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// The last run as the module keeps it, until the sheet writers show it on the sheets: one line
// "active <0|1>", "errors <n>", "left-out <n>", then "row <n> <designation> place <p> type <t>" per
// device-table row in its order, written to "ZarvoWin32\Tmp\ChartixRun.txt" under the installation
// root. The error count of the last run, -1 while a run is active.
WIN32_API int ChartixRunState(void);
// The records of the sheet shown, one line each: "type graphic layer x,y ... [text]", written to
// the path; the number of records, -1 when the file cannot be written.
WIN32_API int ChartixPageRecords(const char* path);

WIN32_END_DECLS
