// The numbers of the potentials of main groups 1 and 2 from their sub-group ranges in the project
// database: a sub-group hands out IFIRST to IFIRST + IDELTA, a series of main group 1 puts its
// name in front ("K100"). A potential whose NUMBER is stored keeps its place; every other one of
// the range gets, in sign-list order, the lowest place no stored NUMBER holds and no earlier
// potential of the run took, and the signs of one net share one number.
//
// A call numbers one potential and every later one of its number space. The records of a number
// space are found through a list per main group, sub-group and series (built by
// NumberPotentials), in list order, and the prefix rule is applied within it.
#pragma once

#include "libs/potentials/potential_sign_record.h"

namespace analyra {

// Whether two potentials carry the same prefix (code bit 0 in front, bit 1 behind, bit 3 the own
// text, else the prefix field's name, a field outside 1..255 counting as the position field).
bool HaveSamePrefix(const potentials::PotencialSignRecord& a, const potentials::PotencialSignRecord& b);

// Numbers sign r (main group 1 or 2) and the later signs of its number space.
void NumberPotencialGroup(int r);
// NumberPotencialGroup for every sign of main group 1 or 2 with NUMBER 0 that is not numbered yet,
// in list order, stopping when the run stops.
void NumberPotentials();

}  // namespace analyra
