// The terminal template libraries: the open and save dialogs of the box terminal and the function
// description templates, extended by a template of the module's resources that shows the device's
// counts, the template's content text, the comparison with the device and a tabbed preview.
//
// The folders and files are kept in the host's settings INI ([DeviceConnectsLibrary] and
// [DeviceFunctionsLibrary] "Path" and "File", the function library also "EmptyFunctionRead" and
// "EmptyFunctionWrite"), read once at the first use while the module is loaded and written only
// after a confirmed dialog. "Path" "." (or empty) is "ZarvoWin32\Template\DeviceConnects\" (or
// "DeviceFunctions\") under the installation folder, created when taken.
#pragma once

#include <windows.h>

#include "devices/templates/terminal_templates.h"

namespace schemora {

// The four library operations; the targets are the calling dialog's working copies (null members:
// the current device's own tables). Load: box 1 when a name or explanation was replaced; functions
// bit 0 a symbol terminal's description changed, bit 1 a box point's. Save and Cancel give 0.
int LoadBoxTerminalsFromLibrary(HWND owner, const TemplateTargets& targets = TemplateTargets());
void SaveBoxTerminalsToLibrary(HWND owner, const TemplateTargets& targets = TemplateTargets());
int LoadDeviceFunctionsFromLibrary(HWND owner, const TemplateTargets& targets = TemplateTargets());
void SaveDeviceFunctionsToLibrary(HWND owner, const TemplateTargets& targets = TemplateTargets());

// The library settings as they stand in memory, and the run's mode (0 load, 1 save).
struct TemplateLibraryState {
  bool boxRead = false;
  bool functionsRead = false;
  int save = 0;
  TemplateKind kind = TemplateKind::kBox;
  int page = 0;             // the last chosen preview page, shared by both kinds
  int symbolLines = 8;      // the line count of a symbol parts row
  HWND pageWindow = nullptr;
  HBRUSH brush = nullptr;
};
TemplateLibraryState& TemplateLibrary();
// Reads the kind's settings into its set when not read yet (the default folder taken and created).
void ReadTemplateLibrarySettings(TemplateKind kind);
// The dialog title: the kind's title text, " " (load) or " -" (save), folder and file.
std::string TemplateDialogTitle(TemplateKind kind, int save);

UINT_PTR CALLBACK BoxTemplateOpenHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
UINT_PTR CALLBACK BoxTemplateSaveHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
UINT_PTR CALLBACK FunctionTemplateOpenHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
UINT_PTR CALLBACK FunctionTemplateSaveHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace schemora
