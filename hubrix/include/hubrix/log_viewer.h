// The log viewer's services to the modules.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// An empty name gives 0 in closeRequest and 1; otherwise posts 2050 to the host frame so that the
// viewer opens the file, sets closeRequest to 1 and returns 1.
WIN32_API int OpenLogFile(const char* fileName, int* closeRequest);
WIN32_API void LogViewerClearDrawLogElem(void);
WIN32_API void LogViewerDrawLogElem(HDC dc, int key1, int key2, int key3);
WIN32_API int LogViewerGetPosition(int* kind, int key1, int key2, int key3, double* x, double* y);
WIN32_API int ViewerAddSerchElem(int letter, int key1, int key2, int key3, int key4);

WIN32_END_DECLS
