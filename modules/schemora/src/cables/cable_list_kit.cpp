// The shared pieces of the cable dialogs' lists.
#include "cables/cable_list_kit.h"

#include "common/lists/field_groups.h"
#include "common/lists/place_list.h"
#include "common/project/plan_data_segments.h"

namespace schemora {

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

}  // namespace schemora
