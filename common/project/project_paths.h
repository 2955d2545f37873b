// Folder and file names of a project: the project's ".All" folder under the projects folder of
// the system state block, the field folders "MEZO" + number, the files in them, the page files and
// the settings files. Output buffers hold MAX_PATH characters unless a size is given.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Projects folder + name + ".All" + "\" + name + extension.
void MakeProjectAllFilePath(const char* projectName, const char* extension, char* out);
// "MEZO" + the current field number ("%2i", a leading blank as "_"), with a backslash before
// and/or after as asked.
void GetFieldFolderName(char* out, int leadingBackslash, int trailingBackslash);
// Plan kind 14 (database lists): the module's data folder + "List"; otherwise the projects folder
// + project name + ".All" + "\" + the field folder name.
void GetFieldFolderPath(char* out);
// Field folder + "\" + name + extension (none when null).
void MakeFieldFilePath(const char* name, const char* extension, char* out);
// Mode 2 with a field above 0: that field's folder + "\"; else the module's data folder.
void MakeEmblemFolderPath(int mode, int field, char* out);
// folder = field folder + "\" (or the module's own folder of the plan kind, below); name = the page file prefix of the current plan kind (kinds 8 and
// 10 add the place number and "_", kinds 12 and 14 the technical plan number and "_"), the page
// number and ".Grf".
void MakePlanPageFileName(int page, char* folderOut, char* nameOut);
// With the flag: installation root + "ZarvoWin32\UserSettings\"; without: the module's data
// folder; then "UserSettings.ini", cut to size.
void BuildUserSettingsIniPath(char* out, int size, int userFolder);

WIN32_END_DECLS

namespace common {

// The folder (ending in a separator) of the page files of a plan kind that a module keeps outside
// the field folder; null or an empty answer: the field folder. One per library, null by default.
using PlanPageFolderFunction = const char* (*)(int kind);
void SetPlanPageFolder(PlanPageFolderFunction folder);

}  // namespace common

namespace common {
// The module's data folder: "ZarvoWin32\Data\" until the module start opens a project.
const char* DataFolder();
void SetDataFolder(const char* folder);
// Back to "ZarvoWin32\Data\", as a freshly loaded library has it.
void ResetDataFolder();
// The page file prefix of a plan kind 1..20 ("" for others).
const char* PlanPagePrefix(int planKind);
// The temporary copy of the current field's plan state, used while the field store is read-only:
// installation root + "ZarvoWin32\Tmp\" + project + ".All\MEZOnn.Sta". The folder is returned in
// folderOut when given.
void FieldPlanStateTempPath(char* out, char* folderOut);
// Creates a folder with every missing folder above it.
void CreateFolderChain(const char* folder);
}  // namespace common
