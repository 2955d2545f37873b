/*
 * Describes POT_WIRE to the base entity: the constructor sets table and flags, the two list
 * builders add the point columns. A further column needs an entry at the same place in both lists.
 */
#include "wire_entity.h"

namespace analyra {

Wire::Wire() : firstPointColumn("FIRST_POINT_ID"), endPointColumn("END_POINT_ID") {
  entityKind = potentials::kDerivedEntity;
  minimumVersion = 2;
  table = "POT_WIRE";
  columnFlags[potentials::kFlagName] = columnFlags[potentials::kFlagState] = true;
}

std::string Wire::BuildKindColumnList() const { return firstPointColumn + "," + endPointColumn; }

std::string Wire::BuildKindValueList(potentials::SqlValues* values) const {
  std::string s = values->Int(firstPointId);  // one statement each: the values go in column order
  s += values->Int(endPointId);
  return s;
}

}  // namespace analyra
