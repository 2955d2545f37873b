// What the potential commands call of the searches, which stand above them (declared here instead
// of included, as the frame does for its features).
#pragma once

namespace schemora {

// Page p of field f made current, the field opened first when it is another one: 1, or 0 when
// the field cannot be opened (the old field open again).
int OpenFieldPage(int field, int page);

}  // namespace schemora
