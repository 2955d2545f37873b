// The collection of the registry entries of the current field, section by section in the order of
// the [PlansLists] plan type sections, with the attached document groups in front of them (after
// section 0 when that comes first) and after them; and the rule that keeps a collected list while
// the settings it was made with stay the same.
//
// The field's own plans (sections 0, 1, 4, 6 and 7) are collected here; the mounting place plans
// (sections 2 and 3) and the technical plans (section 5) come through collectors that a carrying
// module gives (SetPlaceSectionCollector), until then they add nothing.
#pragma once

#include <functional>

namespace planregistry {

// A section's collector: field number, the field where the run started.
using RegistrySectionCollector = std::function<void(int section, int field, bool homeField)>;
// The collector of sections 2, 3 and 5 (null: they add nothing).
void SetPlaceSectionCollector(RegistrySectionCollector collector);

// One entry of the section of the current field when it lists: section 0 (the registry pages) when
// it has pages or the field is the home field, section 1 (the circuit plan) when it has pages and
// more than one or a named title block, sections 4, 6 and 7 when they have pages.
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
