// Messages, shared strings, dates, text comparisons and the system log.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Modal message box "StrovanBox": the text of stringId (from instance) is a format for text; a
// stringId below 1 shows text itself. icon: 16 stop, 32 question, 64 hand. buttons: 0 OK, 1 OK and
// Cancel, 3 yes, No and Cancel, 4 yes and No. Result: 0 without a parent, 1 OK, 2 Cancel, 6 yes,
// 7 No.
WIN32_API int StrovanBoxQuestion(HWND parent, HINSTANCE instance, int stringId, const char* text, int icon,
                                 int buttons);
// The central library's string id into buffer (at most size - 1 characters); 0 and the buffer
// unchanged while its resource library is not loaded or the id is missing.
WIN32_API int VrSysString(int id, char* buffer, int size);
// The same for the plan-text library.
WIN32_API int PlanString(int id, char* buffer, int size);
// Writes a date (flags 4), with minutes (8) or with seconds and milliseconds (0x10); flag 1
// chooses which language flag decides day-first order. Returns the characters written.
WIN32_API int DateString(char* buffer, SYSTEMTIME time, int flags);
// 0 when part occurs in text, 1 otherwise.
WIN32_API int IsTextInText(const char* text, const char* part, int exact);
// 1 when the texts are equal, 0 otherwise.
WIN32_API int IsTextIndentical(const char* a, const char* b, int exact);
// 1 when an element with these flags is shown as a difference under the page display flags.
WIN32_API int IsDiffrent(int elementFlags);
// Appends an entry to the installation's system log; -1 when the log cannot be opened.
WIN32_API int SystemLogMap(const char* message, const char* data);
// Tells the user once per run that data of a newer version was found (message 1512).
WIN32_API int NewVersionDetectedError(HWND parent);
// Adds item 1006 and a separator at the top of a dialog's system menu.
WIN32_API int SetDlgSysMenu(HWND dialog);
// The colour dialog: 0 and the colour stored, 1 when cancelled.
WIN32_API int SetColor(HWND owner, COLORREF* colour, COLORREF companion);
// Clears size bytes of buffer and writes the name of the current sheet size.
WIN32_API void WriteDrawigSizeText(char* buffer, int size);
// Writes an empty layer-order record through the host's drawing-record buffer.
WIN32_API void Sort_grafik_layers_clear(void);
// The number within its database: numbers above 2048 lose 2048.
WIN32_API int SymbolNumber_From_SymbolNumber(int symbolNumber);

WIN32_END_DECLS
