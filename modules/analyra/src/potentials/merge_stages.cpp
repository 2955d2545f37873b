/*
 * Converts each sign's equalId from a point index into a net number as soon as the nets exist,
 * because numbering and naming run after it.
 */
#include "merge_stages.h"

#include "potentials/connection_walk.h"
#include "potentials/net_building.h"
#include "potentials/net_naming.h"
#include "potentials/potential_lists.h"
#include "potentials/potential_numbering.h"

namespace analyra {

void SetSignNetNumbers() {
  PotentialRunLists& l = RunLists();
  for (int s = 0; s < l.signs.Count() && WalkGoesOn(); ++s) {
    // Until this line equalId is a point index, so running the loop twice would misread net
    // numbers as points.
    const int point = l.signs[s].equalId;
    l.signs[s].equalId = point >= 0 && point < l.points.Count() ? l.points[point].net + 1 : 0;
  }
}

int64_t RunNetStages() {
  const int64_t steps = BuildEqualNets();
  if (WalkGoesOn()) SetSignNetNumbers();
  if (WalkGoesOn()) NumberPotentials();
  if (WalkGoesOn()) NameEqualNets();
  return steps;
}

}  // namespace analyra
