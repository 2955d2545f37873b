// Collecting the registry entries of a field.
#include "registry_collect.h"

#include <string.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/titleblock/stamp_data.h"
#include "plans_lists_settings.h"
#include "records/ond.h"
#include "registry_entries.h"

namespace planregistry {

namespace {

struct RegistryCollectionMemory {
  bool current = false;
  bool changed = false;
  PlanTypeSection sections[kPlanTypes];
  int32_t elrendezSzerel = 0;
  int32_t leptekLapMeret = 0;
  RegistrySectionCollector placeSections;
};

RegistryCollectionMemory& CollectionMemory() {
  static RegistryCollectionMemory memory;
  return memory;
}

void SelectFieldSectionSource(int section) {
  switch (section) {
    case 0: SetPageListKind16(); break;
    case 1: SetPageListKind1To4(2); break;
    case 4: SetPageListKind6(); break;
    case 6: SetPageListKind18(); break;
    default: SetPageListKind20(); break;
  }
}

}  // namespace

void SetPlaceSectionCollector(RegistrySectionCollector collector) {
  CollectionMemory().placeSections = std::move(collector);
}

void CollectFieldSection(int section, int field, bool homeField) {
  SelectFieldSectionSource(section);
  LoadPlanStampData();
  LoadPlanPageCounts();
  const int pages = common::Pages().pageCount;
  bool listed = pages > 0;
  if (section == 0) listed = listed || homeField;
  if (section == 1) listed = listed && (pages > 1 || strcmp(common::PlanStamp().drawing_number, "?") != 0);
  if (!listed) return;
  RegistryEntrySource source;
  source.field = field;
  source.kind = section;
  source.title = PlansLists().planTypes[section].PlanTypeName;
  source.pageCount = pages;
  AddRegistryEntryRows(source);
}

void CollectRegistrySections(int field, bool homeField) {
  const PlansListsSettings& s = PlansLists();
  const int first = s.planTypes[0].PlanTypeSort;
  const bool registryPagesFirst = first == 0 && s.planTypes[0].PlanTypeIs;
  if (!registryPagesFirst) CollectAttachedDocuments(0, field);
  for (int slot = 0; slot < kPlanTypes; ++slot) {
    const int section = s.planTypes[slot].PlanTypeSort;
    if (section >= 0 && section < kPlanTypes && s.planTypes[section].PlanTypeIs) {
      if (section == 2 || section == 3 || section == 5) {
        if (CollectionMemory().placeSections) CollectionMemory().placeSections(section, field, homeField);
      } else {
        CollectFieldSection(section, field, homeField);
      }
    }
    if (slot == 0 && registryPagesFirst) CollectAttachedDocuments(0, field);
  }
  CollectAttachedDocuments(1, field);
}

void CollectCurrentFieldRegistry(int field, bool homeField) {
  if (RegistryListCurrent()) return;
  ResetHighlightMarkerList();
  CollectRegistrySections(field, homeField);
  const Ond* ond = common::Module().ond;
  if (!ond || ond->OperationRunFlag) RememberRegistrySettings();
}

bool RegistryListCurrent() {
  const RegistryCollectionMemory& m = CollectionMemory();
  const PlansListsSettings& s = PlansLists();
  return m.current && !m.changed && m.elrendezSzerel == s.ElrendezSzerel && m.leptekLapMeret == s.LeptekLapMeret &&
         memcmp(m.sections, s.planTypes, sizeof m.sections) == 0;
}

void RememberRegistrySettings() {
  RegistryCollectionMemory& m = CollectionMemory();
  const PlansListsSettings& s = PlansLists();
  memcpy(m.sections, s.planTypes, sizeof m.sections);
  m.elrendezSzerel = s.ElrendezSzerel;
  m.leptekLapMeret = s.LeptekLapMeret;
  m.current = true;
  m.changed = false;
}

void MarkRegistryChanged() { CollectionMemory().changed = true; }

}  // namespace planregistry
