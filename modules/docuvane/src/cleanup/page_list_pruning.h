// The cleanup's pruning of page lists not in use (with the "NoPlan-Delete" setting): every list
// whose page files the inventory judged not in use is emptied in its store, and the technical
// plans not in use are dropped from their list. It writes into the project's stores.
#pragma once

namespace docuvane {

// Moves one entry of the loaded technical plan list to another position, the entries between
// shifted; 1 and no change when the two are equal or either is outside the list, else 0.
int MoveTechnicalPlanEntry(int from, int to);
// The data lists, then every planned field's lists and technical plans; a field store that does
// not open stops the run.
void ClearUnusedPageLists();

}  // namespace docuvane
