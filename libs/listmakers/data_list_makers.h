// The manufacturer choice of the data lists. In the certified scope (3) the lists use one maker's
// certified database of each of the six maker kinds (kinds 3 to 8 of the central library); the
// chosen maker and the kind whose database must open are kept in User.ini [ManufacturerList]
// ("Name", 24 bytes; "SetType" 0..6) and written at exit only when they changed. Every maker
// function does nothing (or draws the empty logo) outside scope 3, which the carrier keeps in
// datascope::Scope().
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include <hubrix/qualified.h>

namespace listmakers {

constexpr int kMakerKinds = 6;          // kind indexes 1..6: central kinds 3..8
constexpr int kOpenUnit = 17;           // a unit of 17 or more is an open database
constexpr int kMakerNameBytes = 24;
constexpr int kSortSlots = 48;

struct DataListMakerState {
  ManufacturerRef maker = {};            // the chosen maker; an empty name: none
  int kindIndex = 0;                      // the kind whose database had to open, 0 none
  int units[kMakerKinds + 1] = {1};       // per kind index the unit; entry 0 = 1 without a maker
  char savedName[kMakerNameBytes + 1] = {0};  // as last read or written
  int32_t savedKind = 0;
  int listKind = 0;                       // the kind the maker list shows
  HWND anchor = nullptr;                  // the button the maker list opens beside
};
DataListMakerState& DataListMakers();

// The central kind of a kind index 1..6.
inline int KindOfIndex(int index) { return index + 2; }
// True in the certified scope.
bool ManufacturerScope();

// The slots of the kind's certified databases in the central table (group = kind - 3) sorted by
// name, digit runs compared as numbers.
std::vector<int> CollectManufacturerNames(int group);

}  // namespace listmakers

// Reads (1) or writes (0) User.ini [ManufacturerList]: reading fills name and kind (clamped to
// 0..6); writing stores each only when it differs from what was last read or written.
void ExchangeDataListManufacturerSettings(int read);
// The selection cleared, the settings read and the databases opened; the saved copy then holds
// what stands.
void LoadDataListManufacturer(void);
void SaveDataListManufacturer(void);
// Opens the chosen maker's database of the chosen kind first; when it opened, those of the other
// five kinds. Otherwise no maker: entry 0 = 1, kind 0, the name empty.
void OpenDataListManufacturerDataBases(void);
// "SetDataListManufacturerTypeBox": the dialog's result; 0 after Cancel, the selection restored.
int RunSetDataListManufacturerTypeBox(HWND owner);
INT_PTR CALLBACK SetDataListManufacturerTypeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void UpdateManufacturerTypeControls(HWND dialog);
void ChooseManufacturerForKind(HWND dialog, int index, HWND button);
void RedrawDataListManufacturerLogos(HWND dialog);
void DrawDataListManufacturerLogo(HWND dialog, int index, int button);
void ShowManufacturerKindProperty(HWND dialog, int index);
void ShowDataListManufacturerProperty(HWND dialog);
// "SelectManufacturerDlgBox": the makers of the list kind, sorted.
INT_PTR CALLBACK ManufactureDataList(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void FillManufactureDataList(HWND dialog, HWND list);
void DrawManufacturerListItem(const DRAWITEMSTRUCT* item);
void OnManufacturerListSelect(HWND dialog, int row);
void DrawSelectedManufacturerLogo(HWND dialog);
// The data scope in the controls 4101 to 4105 of a list dialog.
void ShowDataScopeText(HWND dialog);
// The edit permission of the current scope ("DataHandle" Work, Center, Project; 1 in scope 3),
// kept in datascope::Scope().current and shown in check box 10002 of the dialog (none: not shown).
int ShowScopeEditPermission_Listora(HWND dialog);
// The list stamp files "AdatLista_1.Emb", "AdatLista_2.Emb" and "Cegjel.Dat" copied from the
// centre folder into the list folder, and its subfolder "List" made, when the folder has no
// "AdatLista_1.Emb".
void InitDataListStampFiles(const char* listFolder);
