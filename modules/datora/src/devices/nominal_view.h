// The nominal data view "NominalDataWiewBox": a read-only list of the current device type's
// nominal entries, their up to three nominal values under the value names, and which arrangement
// picture applies to each (the entry's own, a symbol given to the entry, the type's symbol or
// picture, or none). The rows are worked out window-free; the dialog only shows them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "libs/masterdialogs/device_records.h"

namespace datora {

constexpr char kNoArrangementStoreName[] = "Nincs elnevezve...";

struct NominalViewRow {
  std::string columns[4];
  bool current = false;
};

// The rows: a value in column j only when value name j is used (not empty, not "?" first); the
// fourth column from the entry's arrangement reference, else from the type's (`typeReference`,
// named `typeSymbolName`). `referenceOf` reads an entry's reference, `symbolName` an arrangement
// symbol's name.
std::vector<NominalViewRow> BuildNominalViewRows(const char (*valueNames)[kDeviceLabelBytes], const NominalEntry* entries,
                                                 int count, int currentNominal, int typeReference,
                                                 const std::string& typeSymbolName,
                                                 const std::function<int(int element)>& referenceOf,
                                                 const std::function<std::string(int symbol)>& symbolName);
// The column title of a value name: the name, "-" for a free one.
std::string NominalColumnTitle(const char* valueName);

// The unit of the open manufacturer's arrangement symbol store (17..127), below 17 when none is
// open; the device editor sets it when it opens one.
int& MakerArrangementUnit();

// Fills the list from the device editor's state; nothing without a list window.
void FillNominalDataList(HWND list);
INT_PTR CALLBACK NominalDataViewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The view run modally over the owner.
void ShowNominalDataView(HWND owner);

}  // namespace datora
