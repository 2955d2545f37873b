// The project user settings file and the central library's read-only open of a field's data file.
#pragma once

#include <windows.h>

namespace hubrix {

// The path of "UserSettings.xml": the project's copy in its ".All" folder (1; empty while the
// current project name is no plain name) or the user's default in "ZarvoWin32\UserSettings\" (0).
void BuildUserSettingsXmlPath(int where, char* buffer, int size);
// Opens the current field's "Mezo.Dat" read-only as the field unit: 0 when its signature is one
// of the field data ladder, else 1 (with message 51 when asked).
int OpenFieldDataFileForRead(HWND owner, int showError);

}  // namespace hubrix
