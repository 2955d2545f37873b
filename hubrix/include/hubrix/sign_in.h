// The user sign-in's services to the other libraries. The sign-in identifies the user for this
// run (name, staff names, remembered password); it verifies nothing and grants no right.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Remembers the password and the user name that the application record holds for the Windows
// user, both in the platform's per-user protected form. 1 when both were written and the user name
// has four or more characters, else 0. The password is then cleared from the record again.
WIN32_API int WritePassWordToRegistry(void);
// A reversible shift of each character (direction 1 forward, 255 back) over at most length bytes,
// stopping at the first NUL. The shift runs over the 255 non-zero byte values, so no character
// ever becomes NUL and the back shift always restores the whole text.
WIN32_API void ConvertString(char* text, int length, int direction);
// 1 when the text is the password entered at this run's sign-in (or remembered since), else 0.
// The password itself is not kept after the sign-in; only a keyed hash of it is.
WIN32_API int IsSignInPassword(const char* password);

WIN32_END_DECLS
