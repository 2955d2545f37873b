// The table POT_WIRE of the project database as the analysis writes it: one row per connection of
// a run, between two rows of POT_WIRE_POINT, named by its kind.
#pragma once

#include <stdint.h>

#include <string>

#include "libs/potentials/potential_entities.h"

namespace analyra {

class Wire final : public potentials::BxEntity {
 public:
  Wire();
  // "FIRST_POINT_ID,END_POINT_ID".
  std::string BuildKindColumnList() const override;
  // "?,?," with the two point ids bound in order.
  std::string BuildKindValueList(potentials::SqlValues* values) const override;
  // The UPDATE of a wire is the base's: no column of its own.

  int32_t firstPointId = 0;
  int32_t endPointId = 0;
  // The class's own column names.
  std::string firstPointColumn;
  std::string endPointColumn;
};

}  // namespace analyra
