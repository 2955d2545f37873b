// Control calls of the documentation module for the tests and the stand-in host. None of this is
// called by the system; the host's script calls them with int arguments for an int result.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Makes page `page` of plan kind `kind` the current page of the current field (for the layout pages
// of kind 10 and 8, of mounting place `place`) and prints it as a document of one page on the
// module's printer: 1 when the page was printed, 0 without a printer, a page or when the document
// could not start.
WIN32_API int DocuvanePrintPlanPage(int kind, int page, int place);

WIN32_END_DECLS
