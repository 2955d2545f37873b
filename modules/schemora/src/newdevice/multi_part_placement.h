// Several chosen parts of the new-device dialog's device placed in one go: one after another,
// each with its own click and position box, until none is left and the dialog opens again.
#pragma once

namespace schemora {

// The chosen part of the lowest order leaves the choice and is placed next (the last one as a
// single part, which reopens the dialog); with none left the new-device command runs again.
void PlaceNextSelectedPart();

}  // namespace schemora
