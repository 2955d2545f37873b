// What the potential operations read of the module's state: whether the project uses the
// potential model, and the current field and page that new rows are placed on.
#pragma once

namespace schemora {

// True while the project's mode test with 0 answers non-zero.
bool PotencialModelInUse();
// The field number of the project settings (0 without them).
int CurrentFieldNumber();
// The page number of the plan state (0 without it).
int CurrentPageNumber();

}  // namespace schemora
