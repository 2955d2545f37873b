// The search for page files in the fields of the comparison folder's facility of the same name
// (planlist/field_page_files.cpp), which the facility list and the facility panel call to mark
// the unfilled fields.
#pragma once

namespace projexa {

// 1 when a field folder of the facility of that name in the comparison folder holds page files;
// marks the fields found in planlist::PlanList().pageFiles. Every value changed for the search is
// put back.
int FindFieldPageFiles(const char* name, int stopAtFirst, int versionCode);

}  // namespace projexa
