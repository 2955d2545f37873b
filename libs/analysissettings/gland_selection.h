// The gland selection of the mounting-place cables: which glands the automatic choice may take
// (the protection class a place must reach, one certified database or the project's, a gland group,
// sub-group and material), kept in section "PlaceCables" of the user's settings INI and of the
// project's "UserSettings.ini" (the project's values over the user's), and the dialog
// "SetTomszelenceModBox" that edits it.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include <hubrix/qualified.h>

namespace analysissettings {

#pragma pack(push, 1)
// The selection settings (151 bytes).
struct PlaceCableSelectSettings {
  int32_t dataBaseSet;       // "Select.DataBaseSet": glands from one named certified database only
  ManufacturerRef maker;     // its name ("Select.DataName") and version ("Select.Version")
  int32_t groupId;           // "Select.GroupId" 1..64
  int32_t subGroupId;        // "Select.SubGroupId" 1..2048
  int32_t materialId;        // "Select.MaterialId" 1..8192
  int32_t groupSet;          // "Select.GroupSet"
  int32_t subGroupSet;       // "Select.SubGroupSet"
  char groupName[41];        // "Select.GroupName"
  char subGroupName[41];     // "Select.SubGroupName"
  int32_t projectDataSet;    // "Select.ProjectDataSet": glands from the master material database
  int32_t ipCompare;         // "Select.IPCompare": the gland's class must equal the place's
  int32_t ipComparePlus;     // "Select.IPComparePlus": try higher classes when none fits
};
// The selection record of a mounting place (173 bytes, segment 13 of the place's element).
struct PlaceCableSelectRecord {
  char tag[6];               // "V10.0"
  int32_t glandsWanted;      // the place's protection class reaches the required one
  uint8_t reserved_10[8];
  int32_t useOwnSettings;    // the place's own settings below, else the general ones
  PlaceCableSelectSettings settings;
};
#pragma pack(pop)
static_assert(sizeof(PlaceCableSelectSettings) == 151, "selection settings");
static_assert(offsetof(PlaceCableSelectSettings, maker) == 4, "data name");
static_assert(offsetof(PlaceCableSelectSettings, maker) + offsetof(ManufacturerRef, version) == 28, "version");
static_assert(offsetof(PlaceCableSelectSettings, groupId) == 37, "group id");
static_assert(offsetof(PlaceCableSelectSettings, groupSet) == 49, "group set");
static_assert(offsetof(PlaceCableSelectSettings, groupName) == 57, "group name");
static_assert(offsetof(PlaceCableSelectSettings, subGroupName) == 98, "sub-group name");
static_assert(offsetof(PlaceCableSelectSettings, projectDataSet) == 139, "project data");
static_assert(offsetof(PlaceCableSelectSettings, ipComparePlus) == 147, "compare plus");
static_assert(sizeof(PlaceCableSelectRecord) == 173, "selection record");
static_assert(offsetof(PlaceCableSelectRecord, useOwnSettings) == 18, "own settings");
static_assert(offsetof(PlaceCableSelectRecord, settings) == 22, "settings");

constexpr char kPlaceCablesSection[] = "PlaceCables";

// The module's gland selection: the general record with the copy it was last read or written as,
// and the required protection class (byte 0 the first digit + 1, byte 1 the second + 1; 0 not
// given) with its copy.
struct GlandSelectionState {
  bool loaded = false;            // read once per loading of the module
  bool ipLoaded = false;
  PlaceCableSelectRecord current = {};
  PlaceCableSelectRecord old = {};
  PlaceCableSelectRecord committed = {};  // what the dialog's Cancel goes back to
  uint8_t ip[24] = {5, 2};                // IP41
  uint8_t oldIp[24] = {5, 2};
};
GlandSelectionState& GlandSelection();

// Zeroes the whole record, sets "Select.IPCompare" and "Select.IPComparePlus", and sets the
// glands-wanted flag when the place's class reaches the required one: that comparison's result.
int InitPlaceCableSelectRecord(PlaceCableSelectRecord* record, int placeClass = 0);
// The thirteen "Select." keys from the settings file selected now into the current and the old
// copy (a missing key or "*" keeps the value there; numbers clamped to their ranges).
void ReadPlaceCableSelectSettings();
// "Ip.Solid" (0..7) and "Ip.Liquid" (0..10), the first time only.
void ReadPlaceCableIpSettings();
// The thirteen keys into the settings file selected now, each only when it changed (every one
// while the file's write-all mode is on); the old copy follows.
void SavePlaceCablesSelection();
// Every key of the selection into the user's settings INI (the user's defaults, 4006).
void SavePlaceCablesSelectionAll();
// "Ip.Solid" and "Ip.Liquid" when changed; the old copy follows.
void SavePlaceCableIpSettings();
// The required class as the protection-code functions take it.
int RequiredPlaceClass();

// The project's "UserSettings.ini" (empty without a project).
void ProjectUserSettingsPath(char* out, int size);
// The general selection read once: its defaults, the user's INI, then the project's file.
void LoadGlandSelection();

// The controls of "SetTomszelenceModBox" from the settings (enabling, checks, texts).
void FillPlaceCableSelectControls(HWND dialog, const PlaceCableSelectSettings& settings);
// The gland group, sub-group and material chosen in the selection library; with checkKind a
// material without the gland property is refused with a question (any answer but No picks again,
// the library freed first). 0 when a material was stored in the settings, 1 otherwise.
int ChoosePlaceCableMaterial(HWND dialog, PlaceCableSelectSettings* settings, int checkKind);

// Runs "SetTomszelenceModBox" on a working copy of the committed selection (read once per
// loading of the module): 1 after OK, 0 after Cancel.
int TomszelenceModDlg(HWND parent);
INT_PTR CALLBACK GlandSelectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace analysissettings
