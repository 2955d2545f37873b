// Several chosen parts of the new-device dialog's device placed in one go: one after another,
// each with its own click and position box, until none is left and the dialog opens again.
#pragma once

namespace schemora {

// The chosen part of the lowest order leaves the choice and is placed next (the last one as a
// single part, which reopens the dialog); with none left the new-device command runs again.
void PlaceNextSelectedPart();

// The device dialogs' working state (the placement turn among it), the part choice and the
// multi-part settings as a fresh load of the module has them, for the module's start: a module
// library that stayed loaded since its last close (another holder kept it) would otherwise start
// with the turn and choice its last placement left, and lay out a row the other way round.
void StartDevicePlacementState();

}  // namespace schemora
