// The settings the central library keeps in User.ini: the tooltip switch and look, the grid of
// each drawing module, the context texts with their text styles, the single-line set texts and the
// module colours. Each value has a stored copy: what the file held, so that only what changed is
// written back.
#pragma once

namespace hubrix {

// At installation: every value from User.ini (missing keys keep the defaults).
void ReadStoredSettings();
// At shut-down: the values that differ from their stored copies.
void WriteStoredSettings();

}  // namespace hubrix
