// The projects of the projects folder as the lists that choose one show them: the facility name of
// a ".All" folder, what a row reads of its project store (version code and header, the store
// opened read-only and closed again), the version label, colour class and upgrade note of a store's
// version code, and a row's colours.
#pragma once

#include <windows.h>

#include <functional>

#include "common/project/project_records.h"

struct ListColumnSortState;
struct ListControlDesc;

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

// What decides a row's colours: its version class and state.
struct RowLook {
  int versionClass;
  bool selected, focused, placeholder, difference;
};
void RowColours(const RowLook& look, COLORREF& back, COLORREF& fore);

// How a list fills its project rows.
struct ProjectListFill {
  const char* projectsFolder = "";  // with its final separator
  int unit = 20;                     // the unit each store is read as
  const char* current = "";          // the name whose row becomes the current one (none: "")
  const char* noText = "";           // what an empty third header text shows
  const char* placeholder = "";      // the empty list's one row
  // A folder whose store read with that code; false leaves it out (none: every store is listed).
  std::function<bool(const char* name, int code)> accept;
  // A folder whose store does not open (none: nothing).
  std::function<void(const char* name)> unreadable;
  // After a row is added (none: nothing): the caller's own cells.
  std::function<void(HWND list, int row, const char* name, int code)> decorate;
};
// Refills the list with one row per ".All" folder with a plain facility name whose store reads: the
// name, the header's two names, its third text, the version label. The empty list gets its
// placeholder row (and is disabled); otherwise the current row is selected and focused (its
// selection reaches the dialog's notification) and the stored sort applied when sort is given.
// The current row, or -1.
int FillProjectListRows(HWND list, ListControlDesc* desc, ListColumnSortState* sort, const ProjectListFill& fill);
void SetProjectListCell(HWND list, int row, int column, const char* text);
// Paints one row of a project list: the colours of its version class (the label in column 4) and
// state, the placeholder row across the whole row, else each column in its width; `cell` (may be
// empty) may paint a column itself (true) or change its text before it is drawn.
void DrawProjectListRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, bool difference,
                        const std::function<bool(HDC dc, RECT* cell, int column, char* text, int size)>& cell);

}  // namespace common
