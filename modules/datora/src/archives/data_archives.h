// The master-data archives (main dialog buttons 1113 save and 1114 load): an outside packer named
// in "SaveModLog.Ini" of the user settings packs the scope's folder into an archive or unpacks one
// into it; the module builds the packer's command line from the user's choices and waits for it.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace datora {

constexpr int kArchiveSaveTemplate = 1535;
constexpr int kArchiveLoadTemplate = 1536;
constexpr int kCommandLineRoom = 255;

// What one command line is made of.
struct DataArchiveChoice {
  std::string installRoot;     // "C:\"
  std::string packerEntry;     // "label>command part" of the settings
  std::string archiveFolder;   // as chosen in the dialog
  std::string scopeFolder;     // the workspace or central folder
  std::string archiveName;     // the typed name (cut at its first ".")
  char currentDrive = 'C';     // for a scope folder without a drive
};

// The packer's command line: the installation root without its final backslash followed by the
// command part as written, then the archive folder without its final backslash, the scope folder
// without its drive, the drive with ":" and the archive name, each one argument (quoted where it
// holds a blank). False with the reason for a name holding a quote, a blank or a leading "-", a
// folder holding a quote, an entry without ">" or a line longer than 255 characters.
bool BuildDataArchiveCommand(const DataArchiveChoice& choice, std::string* line, std::string* refusal);

// The packer entries of the section ("DataSaveMod" or "DataLoadMod"): "Modul0", "Modul1", ...
// until one is missing, empty or starts with "*"; 72 characters each.
std::vector<std::string> ReadPackerEntries(const char* section);

// Button 1113 (template 1535, "DataSaveMod") or 1114 (template 1536, "DataLoadMod").
void RunDataArchive(HWND owner, int templateId, const char* section);

}  // namespace datora
