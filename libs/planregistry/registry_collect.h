// The collection of the registry entries of the current field, section by section in the order of
// the [PlansLists] plan type sections, with the attached document groups in front of them (after
// section 0 when that comes first) and after them; and the rule that keeps a collected list while
// the settings it was made with stay the same.
//
// Sections: 0 the registry pages, 1 the circuit plan (and under GOST its two chart kinds, entry
// kinds 11 and 12), 2 and 3 the layout and mounting plans of each mounting place in use, 4 the
// single-line plan, 5 each technical plan of the field's loaded list (the caller opens the
// technical plan store), 6 the cable plans, 7 the material lists. Layout and technical plans, and
// the single-line plan of the common plans, load their first page for its scale (and sheet size)
// while the scale or size column is shown, and with LeptekLapMeret list every page as its own row.
#pragma once

#include <functional>

namespace planregistry {

// What the carrying module knows of a page list's selection, for the selection mode (bit 0 of the
// project settings' registry flags): the list's state (0 no pages, 1 none, 2 some, 3 all chosen)
// and whether page n (1-based) is chosen.
struct RegistryPageChoice {
  int state = 3;
  std::function<bool(int page)> chosen;
};
// The selection of a page list: plan kind (16, 2, 3, 4, 10, 8, 6, 12, 18, 20) and its index (the
// mounting place's position - 1 for kinds 10 and 8, the technical plan's list position for 12).
using RegistrySelectionSource = std::function<RegistryPageChoice(int planKind, int index)>;
// Without a source (or outside the selection mode) every entry counts as chosen.
void SetRegistrySelectionSource(RegistrySelectionSource source);

// The entries of one of the field's own sections (0, 1, 4, 6, 7) when it lists: section 0 (the
// registry pages) when it has pages or the field is the home field, section 1 (the circuit plan)
// when it has pages and more than one or a named title block, sections 4, 6 and 7 when they have
// pages.
void CollectFieldSection(int section, int field, bool homeField);
// The sections and document groups of the current field appended to the entry list.
void CollectRegistrySections(int field, bool homeField);

// The entry list of the current field made anew unless the kept one is current (marked current
// again when the run was not cancelled).
void CollectCurrentFieldRegistry(int field, bool homeField);

// Whether the kept list was made with the settings as they are now; Remember marks it current.
bool RegistryListCurrent();
void RememberRegistrySettings();
// The registry dialog's change mark (field mode, page selection, data changed): the next collection
// starts anew.
void MarkRegistryChanged();

}  // namespace planregistry
