// The nominal data view "NominalDataWiewBox": a read-only list of a device type's nominal entries,
// their up to three nominal values under the value names, and which arrangement picture applies to
// each (the entry's own, a symbol given to the entry, the type's symbol or picture, or none). The
// device editor of the master-database module and the arrangement view of the selection library's
// device pickers open it, each over its own choice. The rows are worked out window-free; the
// dialog only shows them.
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
std::vector<NominalViewRow> BuildNominalViewRows(const char* const valueNames[3], const NominalEntry* entries,
                                                 int count, int currentNominal, int typeReference,
                                                 const std::string& typeSymbolName,
                                                 const std::function<int(int element)>& referenceOf,
                                                 const std::function<std::string(int symbol)>& symbolName);
// The column title of a value name: the name, "-" for a free one.
std::string NominalColumnTitle(const char* valueName);

// The choice the view shows: the open device store, the device type and its current nominal entry
// (element numbers, -1 none), the type's value names (kDeviceLabelBytes each), its nominal list,
// and the name of an arrangement symbol as the caller's scope reads it (the local arrangement store
// or the maker's).
struct NominalViewSource {
  int unit = -1;
  int deviceType = -1;
  int currentNominal = -1;
  const char* valueNames[3] = {"", "", ""};
  const NominalEntry* entries = nullptr;
  int count = 0;
  std::function<std::string(int symbol)> symbolName;
};

// Fills the list from the choice; nothing without a list window.
void FillNominalDataList(HWND list, const NominalViewSource& source);
// The view run modally over the owner from the carrying library's resources (help: the database
// help's topic 108).
void ShowNominalDataView(HWND owner, const NominalViewSource& source);

}  // namespace datora
