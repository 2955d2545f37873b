// The potential model the module works on: the entities, loaders and sign record carried from
// libs/potentials/, named in the module as its own.
#pragma once

#include "libs/potentials/potential_entities.h"
#include "libs/potentials/potential_sign_record.h"

namespace schemora {
using namespace potentials;
}  // namespace schemora
