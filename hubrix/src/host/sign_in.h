// The start-up sign-in of the installation.
#pragma once

#include <windows.h>

namespace hubrix {

// Establishes who works in this run: the user's name, the staff names and the remembered
// password; shows the "UserProtect" dialog over `owner` unless the host settings say not to ask.
void UserSignIn(HWND owner);
// True once the sign-in has finished. It only says that the start-up sign-in is over: it grants
// no right, as the sign-in verifies nothing.
bool SignInFinished();
// The user's full name for an account name (26-byte buffer); 1 when the buffer now holds it.
int GetUserFullName(char* name);

}  // namespace hubrix
