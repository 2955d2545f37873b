// Which database a picker shows first and its opening: the caller's maker preset from where its
// current item came from, the take-over ladder, the certified maker databases of the kind or the
// project, workspace and central master databases, and the picker's position file.
#pragma once

#include <string>

#include <windows.h>

namespace pickora {

struct PickerScope {
  int flags = 0;            // the caller's scope flags as changed here
  int current = 0;          // the scope shown: 0 none yet, 1, 2, 4, 8, 32
  int takeOver = -1;        // the take-over source of the shown database
  int unit = 12;
  int conversionLevel = 0;
  std::string folder;       // of the shown local database
  std::string stateFile;    // the picker's position file
  char callerMaker[25] = {0};
  char rememberedMaker[25] = {0};
  int rememberedQualified = -1;
  int preset = 0;
  char currentMaker[25] = {0};
  int scopeUnits[3] = {-1, -1, -1};   // list views: project, workspace, central
  int scopeLevels[3] = {0, 0, 0};
};
PickerScope& Scope();

// The manufacturers folder of the system state block.
std::string ManufacturersFolder();

// The maker part of a caller's source text: the text is cut in place before the first " -[V" and
// before the first "<"; null counts as empty.
void CutCallerSourceText(char* text);

void PresetPickerManufacturer(int scopeFlags, char* callerSource, int qualifiedKind, int currentIndex);

// 0 with the database open and the scope state set, 1 after the message of what is missing.
int OpenPickerDataBase(HWND owner, int scopeFlags, int qualifiedKind, int dataKind, const char* baseName,
                       const char* signature);

// The list views' per-scope units after the opening; all databases at once become offered.
void RecordListScopeUnits(int qualifiedKind);

}  // namespace pickora
