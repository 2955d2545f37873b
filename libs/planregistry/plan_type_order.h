// The order of the eight plan types in which a batch run outputs the selected pages of a field,
// and whether the layout and mounting pages of each mounting place go out together. Kept in
// [PlansLists] ("ElrendezSzerel", "PlanTypeSort1".."PlanTypeSort8") of the user's User.ini and of
// the project's "UserSettings.ini", which overrides it for that project.
//
//   type  0 registry (16)  1 circuit (1..4)  2 layout (10)  3 mounting (8)
//         4 single-line (6)  5 technical plans (12)  6 cable lists (18)  7 material lists (20)
#pragma once

#include <stdint.h>

namespace planregistry {

constexpr int kPlanTypeCount = 8;

struct PlanTypeOrder {
  int32_t ElrendezSzerel = 1;
  char names[kPlanTypeCount][21] = {};       // the name of type i (module strings 841 + i)
  int32_t types[kPlanTypeCount] = {0, 1, 2, 3, 4, 5, 6, 7};  // the type at position i
  int32_t selected = 0;                      // the selected position 0..7
};

PlanTypeOrder& PlanTypes();
// The default order (position i holds type i); the names and the switch stay.
void ResetPlanTypeOrder(PlanTypeOrder& order);

// "<projects folder><project>.All\UserSettings.ini" of the current project; empty without one.
void ProjectSettingsFilePath(char* out, int size);

// Once per load (unless `again`): the names, then the order from User.ini and then from the
// project's file. A stored type of 8 counts as missing (only 0..7 exist): the type read before stays.
void LoadPlanTypeOrder(bool again = false);
// Writes the keys whose value differs from `before` (the order as it was loaded) to User.ini, then
// to the project's file.
void SavePlanTypeOrder(const PlanTypeOrder& before);
// Moves the type at the selected position to `target`, which becomes the selected position; the
// types between shift by one. 0, or 1 when a position lies outside 0..7.
int MovePlanType(PlanTypeOrder& order, int target);

}  // namespace planregistry
