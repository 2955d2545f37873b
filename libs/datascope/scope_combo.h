// The database scope combo (control 1111) of the dialogs that show master data: which scopes a
// dialog offers (all databases, project, workspace, central, certified, the certified
// manufacturer databases of the current kind), the chosen one, its owner drawing, the switch to a
// chosen manufacturer database, the save and restore around nested dialogs and the property
// button 4103. Each library that carries this keeps its own state.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

namespace datascope {

// Allowed-scope flags, also the values of the current scope.
enum ScopeFlag : uint8_t {
  kAllDatabases = 1, kProjectData = 2, kWorkspaceData = 4, kCentralData = 8, kCertifiedData = 16,
  kManufacturerData = 32, kOnlySelectedManufacturer = 64, kWithoutDefaultManufacturer = 128
};
constexpr int kScopeCombo = 1111;
constexpr int kPropertyButton = 4103;
constexpr int kNotInCombo = 255;
constexpr int kManufacturerSlots = 48;

struct ScopeComboState {
  uint8_t allowed = 0;
  int current = kProjectData;
  int index = 0;                 // 0 project, 1 workspace, 2 central, 4 manufacturer database, -1 none
  int positions[5] = {kNotInCombo, kNotInCombo, kNotInCombo, kNotInCombo, kNotInCombo};
  int firstManufacturer = kNotInCombo;
  int selectedValue = 0;
  int group = 0;                 // certified manufacturer index of the current kind
  char chosenName[25] = {0};     // the chosen manufacturer database
  int chosenUnit = 0;
  std::string stateFile;         // manufacturers folder + name + "-" + kind word + ".Sta"
  int hostEditState = 0;         // saved with the state: the host's edit-state word
  int groupSelected = 0, groupSlot = -1;  // saved for kinds 4 and 5
  char groupName[25] = {0};
  // The used slots of the group sorted by name.
  std::vector<std::pair<std::string, int>> names;
};
ScopeComboState& ScopeCombo();

// The allowed flags, current scope and index from a scope byte (0 workspace, 1 central,
// 3 manufacturer, any other project); the byte.
int InitDataBaseScopeFromState(int scopeByte);
// Fills combo 1111 of the dialog and selects the current scope: 1 when it has at most one entry
// (it is then disabled), else 0.
int FillDataBaseScopeCombo(HWND dialog);
// WM_DRAWITEM of combo 1111 (other controls are left alone).
void DrawDataBaseScopeItem(const DRAWITEMSTRUCT* item);
// The scope state saved (1) and cleared, or put back (0).
void SaveOrRestoreScopeState(int save);
// Reopens the manufacturer database of the slot for the current kind: 0 done, 1 failed (after
// its message); the write access asked and granted in *write.
int SelectQualifiedManufacturerDataBase(HWND owner, int slot, int* write);
// The properties of the group's selected manufacturer database, or a beep.
void ShowQualifiedDataBaseProperty(HWND owner, int group, int listKind);
// Button 4103 enabled only while the current scope is the manufacturer databases.
void EnableQualifiedPropertyButton(HWND dialog);
// The position (from 1) of a manufacturer database name in the sorted name list, 0 when absent.
int FindManufacturerNameIndex(const char* name);
// Fills the sorted name list of the group's used slots; *count their number.
void CollectQualifiedDataBaseNames(int group, int* count);
// The entry of the combo's selected row: its slot for a manufacturer entry, -1 for a fixed one.
int SelectedManufacturerSlot(HWND dialog);
// The names of the kinds' state files ("Elrendez" ... "Anyagok"), "" for other kinds.
const char* ScopeKindWord(int kind);

}  // namespace datascope
