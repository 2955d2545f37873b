// The project manager's module-wide state: the texts its start loads, the facility list
// descriptor, what the main dialog holds, and the state of the open facility.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <hubrix/list_sorting.h>
#include <hubrix/tooltips.h>

#include "common/lists/list_control.h"
#include "common/project/project_records.h"
#include "libs/dialogmodule/dialog_module.h"

struct ApplDllVezMu;
struct Ond;
struct ProjectSettingsRecord;
struct SystemStateBlock;

namespace projexa {

// The module's version text (About box, module records).
constexpr char kModuleVersion[] = "V10.1.230316";

constexpr uint8_t kTableUnchanged = 255;
constexpr uint8_t kTableChanged = 1;

// The fixed text buffers of the module start (shared and own texts, with their built-in defaults).
struct ModuleTexts {
  char field[16] = "Mez\xf5:....";                  // shared 106
  char none[16] = "Nincs.....";                      // shared 121, the short placeholder
  char unnamed[24] = "Nincs elnevezve.....";         // shared 122
  char noType[24] = "T\xedpus n\xe9lk\xfcl.....";   // shared 139
  char fieldWord[16] = "mez\xf5.....";               // shared 147
  char panel[16] = "Paneles..";                      // shared 148
  char smallPanel[16] = "Kispaneles....";            // plan text 124
  char kinds[3][16] = {"Szabad", "Nyilv\xe1ntartott", "Tervezett"};  // own 25, 26, 27: field kinds 0..2
  char planned[13] = "Tervezett...";                 // own 27
};

// The facility that is open in the main dialog.
struct OpenFacility {
  bool open = false;        // the project store is open
  bool writable = false;    // it opened for writing (result 0)
  bool fieldOpen = false;   // the current field's store is open
  bool fieldWritable = false;
  bool firstOpened = false; // a facility was opened since the module started
  uint8_t descriptionsChange = kTableUnchanged;  // 1: the field descriptions must be written
  bool fieldTableChanged = false;
  int versionClass = 0;     // class of the store's version label
};

struct ProjexaState {
  ModuleTexts texts;
  // The facility and field current when the module started, compared at its exit.
  char startName[33] = {0};
  int startField = 0;
  bool startFieldRecorded = false;
  // The 27036-byte block of the field descriptions (locked at start, freed at exit).
  void* descriptionsBlock = nullptr;
  // The facility list "SetProjectList" and its sort state.
  ListControlDesc projectList;
  ListColumnSortState projectSort;
  int32_t projectDefaultWidths[kListMaxColumns] = {0};
  bool projectWidthsCopied = false;
  // The planning-time list "UserList".
  ListControlDesc timeList;
  int32_t timeDefaultWidths[kListMaxColumns] = {0};
  bool timeWidthsCopied = false;
  // The main dialog.
  HWND dialog = nullptr;
  ToolTipSet tips;
  HBITMAP workspaceBitmap = nullptr;
  bool listRefresh = false;     // set while RefreshProjectList refills the list
  bool personsChanged = false;  // set by the persons dialog
  OpenFacility facility;
  // The field list "SetFieldList" of "TarsMezoDialogBox" and the state of its dialogs.
  ListControlDesc fieldList;
  int32_t fieldDefaultWidths[kListMaxColumns] = {0};
  bool fieldWidthsCopied = false;
  // The field store stays open behind the cleared open flag while the field list runs.
  bool fieldStoreHidden = false;
  bool fillingFieldControls = false;  // set while the field controls are refilled
  int chosenField = 0;                // the number chosen in "UjMezoDialogBox"
  // The new facility: the name typed in "LetesitmenyNameBox" and the name handed to the creation.
  char nameText[17] = {0};
  char newName[33] = {0};
  // The facility delete moves into the recycle bin (on at every module start, toggled in its
  // dialog, stored nowhere).
  bool recycleBin = true;
  // The archive commands' part mode (radio button 12001 none, 12002 the current field, 12003 the
  // whole facility) and the file pattern of the last archive dialog.
  int archivePartMode = 12002;
  char archivePattern[8] = "*.*";
  ProjexaState();
};

ProjexaState& State();

// The shared records, through the module framework's kept pointers (null before the entry).
ApplDllVezMu* Host();
Ond* TheOnd();
ProjectSettingsRecord* Settings();
SystemStateBlock* SystemState();
HWND MainWindow();
HINSTANCE Resources();
int CurrentField();
void SetCurrentField(int field);
// The current project name (at most 32 characters) and whether one is set: a name that does not
// begin with "." (the placeholder) and is a plain name of the path layer (no separator, no drive),
// since it becomes part of the facility's paths.
const char* CurrentProjectName();
bool HasProjectName();

// Bounded copy into a fixed text slot (always zero-terminated, the rest zero-filled).
template <size_t N>
void SetText(char (&slot)[N], const char* text) {
  size_t i = 0;
  for (; text && text[i] && i + 1 < N; ++i) slot[i] = text[i];
  for (; i < N; ++i) slot[i] = 0;
}

}  // namespace projexa
