// Command 13756: the registry generation dialog "RajzGeneralBox" over the registry layout settings
// ([PlansLists] of the user's file with the facility's "UserSettings.ini" over it), the volume
// breaks of the facility's file, the last registry template ([PlansUserSet]) and the end sound
// ([Sounds] "Registry"). Every close writes the settings into both files.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

namespace planora {

// [PlansUserSet] and [Sounds] "Registry", read once per module load: the live values and their
// stored copies (what the files hold).
struct GenerationUserSettings {
  bool read = false;
  char templateName[256] = {0};        // "SablonName"
  char templatePath[256] = {0};        // "SablonPath"; empty: the installation's template folder
  char storedTemplateName[256] = {0};
  char storedTemplatePath[256] = {0};
  int32_t sound = 1;                   // play a sound at the end of a run
  int32_t storedSound = 1;
};
GenerationUserSettings& GenerationSettings();

void LoadGenerationUserSettings();
void SaveGenerationUserSettings();
// The template folder of [PlansUserSet]: "SablonPath", or the installation root +
// "ZarvoWin32\Template\" while it is empty.
std::string RegistryTemplateFolder();
// The facility's own settings file "<projects><facility>.All\UserSettings.ini" ("" without one).
std::string FacilitySettingsFile();

void RegistryGenerationDlg(HWND owner);
INT_PTR CALLBACK RajzGeneralDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace planora
