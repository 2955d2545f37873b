// The facility list: one row per ".All" folder of the projects folder whose project store opens,
// with its title lines, owner and version label, and its owner-drawn rows.
#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/list_sorting.h>
#include <hubrix/messages.h>
#include <standin/path_map.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "common/lists/project_rows.h"
#include "common/pages/comparison_marks.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "facility/open_facility.h"
#include "core/field_page_search.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "core/projexa_state.h"

namespace projexa {

namespace {

// Passed to IsDiffrent when the rows are filled and again when they are drawn, so the marker is
// written and recognised under the same condition.
constexpr int kComparisonDisplay = 4;
constexpr int kListUnit = 20;
// Put into column 3 in place of an owner and compared there when the row is drawn. The text is a
// signal between the two functions and is never shown as it stands while the comparison display is
// on.
const char kDifferenceMarker[] = "\x0b\x0c\x0d";

}  // namespace

int FillProjectList(HWND list, ListControlDesc* desc, ListColumnSortState* sort, int select) {
  const SystemStateBlock* system = SystemState();
  char folder[65] = {0};
  // At most 64 bytes go into 65 zeroed ones, so the folder is terminated even when the record's
  // field is full.
  if (system) memcpy(folder, system->projects_folder, strnlen(system->projects_folder, 64));
  char placeholder[64] = "";
  if (Resources()) LoadStringA(Resources(), 14901, placeholder, sizeof placeholder);
  common::ProjectListFill fill;
  fill.projectsFolder = folder;
  fill.unit = kListUnit;
  fill.current = select ? CurrentProjectName() : "";
  fill.noText = State().texts.none;
  fill.placeholder = placeholder;
  // A facility with pages of its comparison copy shows the difference marker as its owner.
  fill.decorate = [](HWND rows, int row, const char* name, int code) {
    // The display is tested first, so the search for page files is skipped for each row while it
    // is off.
    if (IsDiffrent(kComparisonDisplay) && FindFieldPageFiles(name, 1, code))
      common::SetProjectListCell(rows, row, 3, kDifferenceMarker);
  };
  return common::FillProjectListRows(list, desc, sort, fill);
}

// Gives the selected row, not a row looked up by the facility's name; -1 without an open facility
// or without a selection.
int OpenFacilityRow(HWND list) {
  if (!list || !State().facility.open) return -1;
  return ListView_GetNextItem(list, -1, LVNI_SELECTED);
}

void DrawProjectListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc) {
  if (!item || !desc) return;
  const int row = static_cast<int>(item->itemID);
  char owner[64] = "";
  ListView_GetItemText(list, row, 3, owner, sizeof owner);
  // The row carries no flag of its own: the owner text read back from the list decides.
  const bool difference = IsDiffrent(kComparisonDisplay) && strcmp(owner, kDifferenceMarker) == 0;
  char name[64] = "";
  ListView_GetItemText(list, row, 0, name, sizeof name);
  const bool isCurrent = strcmp(name, CurrentProjectName()) == 0;
  const Ond* ond = TheOnd();
  // The callback returns true only for the cell it has painted itself.
  common::DrawProjectListRow(item, list, desc, difference, [&](HDC dc, RECT* cell, int column, char* text, int size) {
    if (column == 3 && difference) {
      DrawDifferenceMarkText(dc, cell);
      return true;
    }
    // The current facility's version names its single-line edition.
    if (column == 4 && isCurrent && ond && ond->project_version_code > 24) {
      // The third argument is the room left beside the terminator, so a long label is cut: with
      // size 64 and 60 characters in text, 3 more are appended.
      if (ond->single_line_project_kind == 1) strncat(text, " Corvel/Taldor", size - strlen(text) - 1);
      if (ond->single_line_project_kind == 2) strncat(text, " Quarn Brasko", size - strlen(text) - 1);
    }
    return false;
  });
}

}  // namespace projexa
