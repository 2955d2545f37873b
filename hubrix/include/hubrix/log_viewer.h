// The log viewer's services to the modules.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// An empty name gives 0 in closeRequest and 1; otherwise posts 2050 to the host frame so that the
// viewer opens the file, sets closeRequest to 1 and returns 1.
WIN32_API int OpenLogFile(const char* fileName, int* closeRequest);
// Command 2050 (posted by OpenLogFile, handed back by the host): opens or reloads the viewer and
// returns 1; any other id gives 0.
WIN32_API int LogViewerMessage(int command);
// Removes every mark, redraws the viewer's rows and closes the marks' tip.
WIN32_API void LogViewerClearDrawLogElem(void);
// Draws the marks whose lines lie on that page (field, sub-index, page) into dc.
WIN32_API void LogViewerDrawLogElem(HDC dc, int field, int sub, int page);
// 1 with the selected line's page (plan kind, field, sub-index, page) and point when it has a
// position, else 0 and the outputs untouched.
WIN32_API int LogViewerGetPosition(int* kind, int* field, int* sub, int* page, double* x, double* y);
// The mark operation of the letter ('-', 'A' to 'J') for the caller's current page; 1 when the
// selected line's point lies outside the visible drawing area (the caller refits the view).
WIN32_API int ViewerAddSerchElem(int letter, int kind, int field, int sub, int page);
// 1 when the tip with the messages of the marks under the cursor is shown (sub-index and page of
// the caller's page), else 0.
WIN32_API int LogViewerErrorToolTip(int sub, int page);

WIN32_END_DECLS
