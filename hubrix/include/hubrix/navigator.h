// The designation navigator link: the checks and sends that the log viewer and the circuit module
// use before they move to another page or hand on a designation.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// 1 when navigation is not possible now (message 802 shown), else 0; empties the host's
// designation window when it holds elements.
WIN32_API int NAVIGATOR_Funkcion_Check(void);
// Copies the designation text (at most 259 characters) into the navigator buffer and, when it is
// not empty, posts WM_COMMAND 2049 with it to the host frame; the post's result.
WIN32_API int SendNavigatorMessage(const char* text);

WIN32_END_DECLS
