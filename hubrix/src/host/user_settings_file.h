// The project user settings file.
#pragma once

#include <windows.h>

namespace hubrix {

// The path of "UserSettings.xml": the project's copy in its ".All" folder (1; empty while the
// current project name is no plain name) or the user's default in "ZarvoWin32\UserSettings\" (0).
void BuildUserSettingsXmlPath(int where, char* buffer, int size);

}  // namespace hubrix
