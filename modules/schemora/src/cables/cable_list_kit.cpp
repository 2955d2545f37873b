// The shared pieces of the cable dialogs' lists.
#include "cables/cable_list_kit.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>

#include "frame/circuit_state.h"

#include "common/lists/field_groups.h"
#include "common/lists/place_list.h"
#include "common/project/plan_data_segments.h"

namespace schemora {

// Sets up, fills and paints lists for the cable dialogs. FillCablePlaceLists leaves in the
// caller's vector the record position behind each list row, and CablePlaceOfListRow turns a row
// back into a place number through it, so the plan's place table must stay unchanged between the
// two calls. For owner-drawn rows DrawCableRowBackground comes first: it also sets the transparent
// mode and text colour with which the column texts are then drawn.
ListControlDesc MakeCableListDesc(const char* section, int control, int columns, int firstTitle,
                                  const int32_t* widths, const int32_t* aligns) {
  ListControlDesc d = common::fieldgroups::MakeFieldListDescriptor(section, columns, firstTitle, control, widths);
  for (int i = 0; aligns && i < columns && i < kListMaxColumns; ++i) d.alignments[i] = aligns[i];
  return d;
}

void FillCablePlaceLists(HWND first, ListControlDesc* firstDesc, int place, HWND second, ListControlDesc* secondDesc,
                         int otherPlace, std::vector<int>* indexes) {
  indexes->clear();
  const common::PlanDataState& plan = common::PlanData();
  int select = -1, other = -1;
  for (int p = 0; plan.places && p < plan.placeCount; ++p) {
    // Records numbered below 1 get no row, so rows and record positions can differ: places 5, 0, 7
    // give indexes {0, 2}, and row 1 leads through position 2 to place 7. A place that is not
    // found leaves its selection at -1.
    if (plan.places[p].place_number < 1) continue;
    if (plan.places[p].place_number == place) select = static_cast<int>(indexes->size());
    if (plan.places[p].place_number == otherPlace) other = static_cast<int>(indexes->size());
    indexes->push_back(p);
  }
  std::vector<int> ids(indexes->size());
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int>(i);
  const int n = static_cast<int>(ids.size());
  ListControlResetItemsSelectId(second, secondDesc, ids.data(), n, other);
  ListControlResetItemsSelectId(first, firstDesc, ids.data(), n, select);
}

int CablePlaceOfListRow(const std::vector<int>& indexes, LPARAM item) {
  if (item < 0 || item >= static_cast<LPARAM>(indexes.size())) {
    MessageBeep(0);
    return 0;
  }
  return common::PlanData().places[indexes[static_cast<size_t>(item)]].place_number;
}

const char* CableListOnceText(char* buffer, int chars, bool* loaded, int id, const char* fallback) {
  // The flag is set before the load, so a missing string is looked up once and the fallback serves
  // from then on; without a resource library the flag stays clear and a later call tries again.
  if (!*loaded && Resources()) {
    *loaded = true;
    char text[64] = {0};
    if (LoadStringA(Resources(), id, text, chars + 1) > 0) snprintf(buffer, static_cast<size_t>(chars) + 1, "%s", text);
  }
  return buffer[0] ? buffer : fallback;
}

void DrawCableRowBackground(const DRAWITEMSTRUCT* item, COLORREF background, COLORREF text) {
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, text);
}

void DrawCableColumnText(HDC dc, const char* text, RECT rect) {
  char buffer[260];
  snprintf(buffer, sizeof buffer, "%s", text);
  rect.left += 2;
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &rect,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void DrawUnusedCableNumberText(HDC dc, const RECT* cells, const int32_t* widths) {
  // Module string 3 would be the field type text of the framework's resources.
  static char unused[16] = {0};
  static bool loaded = false;
  RECT wide = cells[2];
  // The text spans several cells: widths 40, 60 and 100 for columns 1 to 3 give a rectangle 200
  // pixels wide.
  wide.right = wide.left + widths[1] + widths[2] + widths[3];
  DrawCableColumnText(dc, CableListOnceText(unused, 15, &loaded, 158, "Nem haszn\xe1lt..."), wide);
}

std::string CableListItemText(HWND list, int row, int column) {
  char text[260] = {0};
  if (list) ListView_GetItemText(list, row, column, text, sizeof text);
  return text;
}

}  // namespace schemora
