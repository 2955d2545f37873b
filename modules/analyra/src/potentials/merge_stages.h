// The stages of the merge after the last page that build, number and name the nets: the nets
// spread over the connections (both phases), each sign's net number taken from its point, the
// potentials of main groups 1 and 2 numbered, every net named after its signs. The merge of the
// whole run calls them in this order between its own steps.
#pragma once

#include <stdint.h>

namespace analyra {

// The net field of every sign: its point's net index + 1, 0 when the sign has no point.
void SetSignNetNumbers();
// The stages in their order, each stopping when the run stops; the spreading steps of the walk.
int64_t RunNetStages();

}  // namespace analyra
