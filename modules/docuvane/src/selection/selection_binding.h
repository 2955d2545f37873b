// The documentation module's services for the page selection editors of libs/pageselection/.
#pragma once

namespace docuvane {

// Hands the editors the shown field, the field descriptions, the plan numbering, the help topics
// and the field store's close (at every module start).
void BindPageSelectionEditors();

}  // namespace docuvane
