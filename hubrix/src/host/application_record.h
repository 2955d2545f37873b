// The application record Ond and the blocks it points to.
#pragma once

namespace hubrix {

// Builds the record once during the installation: zero-filled, version and size, the pointers to
// the central library's blocks, the system state with its folders, the shared texts, the toolbar
// layouts and the plan-text library.
void BuildApplicationRecord();
// Zero-fills the designation work block at the start of a run of work and sets its start values.
void ResetDesignationWorkBlock();
// The shared text table: 256 texts of the string table in fixed slots (exposed for the tests of
// its layout through the record).
void LoadCommonTextTable();

}  // namespace hubrix
