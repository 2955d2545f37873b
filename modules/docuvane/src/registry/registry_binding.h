// The documentation module's services for the registry engine's plan registry dialog: its current
// field and worker, the page selections of a field and their editor, and the plan numbering.
#pragma once

namespace docuvane {

constexpr int kPlanRegistryButton = 29001;  // of the main dialog

// Hands the module's services to the registry dialog; a step of the module start.
void BindPlanRegistryDialog();

}  // namespace docuvane
