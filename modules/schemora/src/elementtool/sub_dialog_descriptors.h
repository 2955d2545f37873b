// The list descriptors of the element tool's sub-dialogs: section in "UserList.ini", columns,
// first title string, control id, alignments and built-in widths, one static record each for the
// module's life (the list layer keeps the stored widths in it).
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

enum class SubDialogList {
  kTextStyle,        // "AttributsToolsT"
  kTextGeometry,     // "GeometriaToolsT"
  kPlacePanels,      // "AttributsToolsTerm"
  kBoxPoints,        // "AttributsToolsDoboz", 7 columns or 15 with optical data
  kSymbolParts,      // "AttributsToolsSzimb", 5 columns or 13 with optical data
  kCableCores,       // "AttributsToolsEr"
  kCableCoresNamed,  // "AttributsToolsErC"
  kTerminalLinks,    // "AttributsTerminal"
  kPotentials,       // "PotencialS2" of the sub-dialog (control 14001)
  kCount,
};

ListControlDesc& SubDialogDescriptor(SubDialogList which);
// True when the list's column titles are the host's strings, else the module's.
bool SubDialogTitlesFromHost(SubDialogList which);
// The column count of the box and symbol-part lists with and without optical data.
constexpr int kBoxPointColumns = 7, kBoxPointOpticalColumns = 15;
constexpr int kSymbolPartColumns = 5, kSymbolPartOpticalColumns = 13;

// Back to the built-in records, as a fresh load of the module has them.
void ResetSubDialogDescriptors();

}  // namespace schemora
