// The potential (net) of a cable core, found from the core's connection points on the circuit
// sheets in the project database's potential model (libs/potentials), and the display name of a
// potential. The GOST cable list marks every connected core with it.
#pragma once

#include <string>

#include "libs/potentials/potential_entities.h"

namespace chartix {

// The result texts of a lookup that found no name.
constexpr char kCorePotentialNotFound[] = "Not Found";
constexpr char kCorePotentialNoNet[] = "No Eq!";

// The display name of a potential: its prefix text (name flag 0x8) or the designation of its field
// (the current field when its field number is outside 1..255) joined by "-" before the name (flag
// 0x1) or after it (flag 0x2); with neither flag the name alone.
std::string ComposePotentialName(const potentials::Potencial& potencial);

// The potential of a core into *out; 1 when a potential name was produced, else 0 with "Not Found",
// "No Eq!" or "Eq=<net id>" in *out. With field, place and cable all 0 or more the cable (1-based)
// is loaded first from that field's cable file of the place, and the core is 1-based (0 or above
// the core count gives 0 at once); otherwise the loaded cable is used with a 0-based core. The
// queries run in `field` (outside 1..255: the current field). Point 1 of the core with a placed
// potential gives its name without any wire-point query; else the wire point at point 2, then at
// the third cell, gives the net, whose first potential is the result. With `report` the failures
// are report messages 901-904 at point 1; a failure of the database layer becomes a report line and
// never leaves the lookup.
int GetCableCorePotential(int field, int place, int cable, int core, std::string* out, bool report);

}  // namespace chartix
