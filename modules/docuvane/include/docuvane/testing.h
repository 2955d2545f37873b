// Control calls of the documentation module for the tests and the stand-in host. None of this is
// called by the system; the host's script calls them with int arguments for an int result.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Prints the current page of the current field as a document of one page on the module's printer,
// as the print run does for the scope of the current page: 1 when the page was printed, 0 without
// a printer, a page or when the document could not start.
WIN32_API int DocuvanePrintCurrentPage(void);

// Writes the current page (page 1 of the circuit plan while none is current) as a DXF file of
// release 12 or 14 to "ZarvoWin32\Tmp\Page-<n>.Dxf", as the DXF run does for one page: 1 when
// the file is complete, 0 when it was not written (an older file of that name is kept).
WIN32_API int DocuvaneWriteCurrentPageDxf(int release);

WIN32_END_DECLS
