// The load and store dialogs of the box terminal-point templates: the standard file dialogs with
// this module's templates "BoxDeviceConnectsFromLibraryBox" and "BoxDeviceConnectsToLibraryBox"
// (the description field 1617 and the device summary), the template library's folder and file in
// the host settings ([DeviceConnectsLibrary] "Path", "File") and the point count option
// ([MadeBoxDataDlg] "SablonNumber" in User.ini).
#pragma once

#include <string>

#include <windows.h>

namespace datora {

struct BoxTemplateSettings {
  bool read = false;
  std::string path = ".";       // "." or empty: the installation's "ZarvoWin32\Template\DeviceConnects\"
  std::string file = "Box.Csv";
  int takeCount = 0;            // "SablonNumber": 1 loading also takes the template's count
};
BoxTemplateSettings& BoxTemplateLibrary();
// The folder the path names, with its final backslash (the default one created when missing).
std::string BoxTemplateFolder();

// The chosen template into the working box points (names and explanations): 1 when one was
// taken, else 0.
int LoadBoxTemplate(HWND owner);
// The working box points stored as a template.
void SaveBoxTemplate(HWND owner);

}  // namespace datora
