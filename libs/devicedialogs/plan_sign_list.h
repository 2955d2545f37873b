// The designation list of the open field (command 22029, "TervListaModBox"): the designation
// codes and the devices of the current code, sorted or reordered, a code renamed with every
// designation that uses it, and every code list rebuilt from the device records. The modules that
// carry it differ in the rows of the device list, the circuit module's two ordering buttons and
// the code change, which the single-line module does over the circuit symbol database.
#pragma once

#include <windows.h>

namespace schemora {

struct PlanSignListState {
  char remembered[4] = "?";  // the code current at the last OK, shared with the device dialogs
  int tableChanged = 0;
  int listChanged = 0;
};
PlanSignListState& PlanSignList();

// CompareTextNumeric over the first `length` characters (1 a first, -1 b first, 2 equal).
int ComparePlanSignSortKeys(const char* a, const char* b, int length);
// The codes sorted (digit runs as numbers); the current code stays current. A beep for fewer
// than two codes.
void SortPlanSignCodes(HWND owner, int refresh);
// The current code's devices sorted by designation; the first device becomes current.
void SortDeviceItemsByName(HWND owner, int refresh);
// The current device item moved to the item of list row `row`, which becomes current.
void MoveCurrentDeviceItem(HWND owner, int row);
// The drop of a dragged device on a row of the list: a beep for a row without an item.
void DropDeviceItemInPlanSignList(HWND owner, int row);
// A row of the list chosen: its item becomes the current one (a beep for a row without one).
void SelectDeviceItemInPlanSignList(HWND owner, int row);
// The current code renamed: its devices' designations take the new code in place of the part
// they share with the old one; records, group items and the table entry rewritten.
void RenamePlanSignCode(HWND owner, const char* code);
// The rename dialog "TervModositBox": 1 when the code was renamed and everything stored.
int ShowTervModositBox(HWND owner, int helpTopic);
// Every code list rebuilt from the records of devices 1..4090.
void RebuildPlanSignLists(HWND owner);
void EnablePlanSignListButtons(HWND owner);
// The current code's devices shown in the dialog's list 10408.
void ShowPlanSignDevices(HWND owner);
// The code list 10402 and the device list 10408 shown again with the current code selected.
void RefreshPlanSignDialog(HWND owner);
// Reordering the codes ("TervListaRendezBox") and the devices ("SorszamListaRendezBox") by hand.
void ShowTervListaRendezBox(HWND owner);
void ShowSorszamListaRendezBox(HWND owner);
// A module's build of the dialog; each carrying module defines CarrierPlanSignListBuild().
struct PlanSignListBuild {
  // The list view 10408 filled with the current code's devices (DeviceDialog().deviceList).
  void (*fillDeviceList)(HWND dialog) = nullptr;
  int listColumns = 12;
  // 1828 and 1850, the ordering of the designations (null: the build has no such button).
  void (*orderDesignations)(HWND dialog) = nullptr;
  void (*orderAllDesignations)(HWND dialog) = nullptr;
  // The code change of "TervModositBox" (null: RenamePlanSignCode); 0 when it changed nothing.
  int (*changeCode)(HWND owner, const char* code) = nullptr;
  const char* helpFile = "Logical";
  int helpTopic = 160;
};
const PlanSignListBuild& CarrierPlanSignListBuild();
// The dialog procedure of "TervListaModBox" over the carrying module's build.
INT_PTR CALLBACK TervListaModDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Command 22029: 1 after OK.
int ShowTervListaModBox();

}  // namespace schemora
