// The data archives of a data scope (buttons 1113 save and 1114 load of the master-database module
// and of the stamp editor): an outside packer named in "SaveModLog.Ini" of the user settings packs
// the scope's folder into an archive or unpacks one into it; the carrier's command line is built
// from the user's choices and the packer awaited. The templates 1535/1536 and the messages are in
// res/DataArchives.rc, which the carrier's resource library takes in.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

namespace archives {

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

// The file-type filter of the archive dialog: the "Filter" entries "Modul0", "Modul1", ... of the
// settings joined (at most 299 bytes of them), every "@" a zero, as the dialog takes it (300 bytes).
std::string ReadArchiveFilterList();

// What the carrier tells of its data scope.
struct DataArchiveScope {
  int scope = 0;                  // the current data scope: the project scope has no archives
  bool editable = false;          // the scope may be edited: a load is refused without it
  uint8_t* packerIndex = nullptr; // byte 3 of the data-scope choice "Tabulon.Sta"
  uint8_t* changed = nullptr;     // its changed marker, set when the packer index changes
  std::string scopeFolder;        // the scope's data folder, packed or unpacked
  int archiveFormat = 0;          // the system state block's packer: 0 ".arj", 1 ".zip", 2 ".rar"
  const char* helpPath = nullptr; // the carrier's help file (topics 201 save, 202 load)
};

// Message 211 of the carrier's resources: the project scope has no archives; message 212: a load
// into a scope that may not be edited.
constexpr int kArchiveProjectScopeMessage = 211;
constexpr int kArchiveReadOnlyScopeMessage = 212;

// Button 1113 (template 1535, "DataSaveMod") or 1114 (template 1536, "DataLoadMod").
void RunDataArchive(HWND owner, int templateId, const char* section, const DataArchiveScope& scope);

}  // namespace archives
