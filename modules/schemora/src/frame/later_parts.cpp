// The services of the circuit module's later parts, as they are while those parts are missing
// (see later_parts.h).
#include "later_parts.h"

namespace schemora {

void LoadBoxPictureSettings() {}
void StoreBoxPictureSettings() {}

}  // namespace schemora
