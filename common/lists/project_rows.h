// The list view of the projects of the projects folder, as the lists that choose a project show
// it: one row per ".All" folder whose store reads, the rows painted in their version's colours.
#pragma once

#include <windows.h>

#include <functional>

#include "common/project/project_list.h"

struct ListColumnSortState;
struct ListControlDesc;

namespace common {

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
