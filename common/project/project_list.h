// The projects of the projects folder as the lists that choose one show them: the facility name of
// a ".All" folder, what a row reads of its project store (version code and header, the store
// opened read-only and closed again), the version label, colour class and upgrade note of a store's
// version code, and a row's colours.
#pragma once

#include <windows.h>

#include "common/project/project_records.h"


namespace common {

// Version label of a store's version code (0..39; others: not recognised, "Vx.xz").
const char* VersionLabel(int code);
// Class of a label by its first match among the 40 labels: 0 not recognised, 1 older store,
// 2 current, 3 other store kind, 4 to be converted.
int VersionClassOfLabel(const char* label);
// What becomes of a store of that version: "!" not recognised, "-->V10.1" an older store that is
// converted (and the current code 35 and the code-1 store), "V10.1" the current store, "-" other
// store kinds.
const char* VersionUpgradeNote(int code);
// True for the facility name rule of the projects folder: no leading "." and a plain name of the
// path layer (not empty, no separator, no drive, no wildcard or control character).
bool IsPlainFacilityName(const char* name);
// The facility name of a ".All" folder: up to its first "." after the first character, at most
// 32 characters; empty for a name that begins with ".".
void FacilityNameOfFolder(const char* folder, char (&name)[33]);
// What a list reads of one facility: its project store opened read-only as the unit, its version
// code and header, the store closed again; false when the store does not open.
bool ReadFacilityRow(const char* name, int unit, int& code, ProjectHeaderRecord& header);
// A facility's project store opened read-only as the unit and read into the module's project data:
// its version code into the Ond and, for a store of this system (code above 0), its header, field
// table, field texts (and page-number offsets when asked) and settings record; the store closed
// again. -1 when it does not open, else the version code.
int ReadFacilityProjectStore(const char* name, int unit, bool pageOffsets);

// What decides a row's colours: its version class and state.
struct RowLook {
  int versionClass;
  bool selected, focused, placeholder, difference;
};
void RowColours(const RowLook& look, COLORREF& back, COLORREF& fore);

}  // namespace common
