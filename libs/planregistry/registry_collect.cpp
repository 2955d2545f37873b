// Collecting the registry entries of a field.
#include "registry_collect.h"

#include <string.h>

#include <utility>
#include <vector>

#include <drawcore/host_blocks.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/titleblock/stamp_data.h"
#include "plans_lists_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "registry_entries.h"

namespace planregistry {

namespace {

constexpr int kRegistryGostStandard = 0x10000;  // the host's system flag of the GOST drawing standard
constexpr int kRegistryScaleColumn = 12, kRegistrySheetSizeColumn = 13;
constexpr int kRegistryCommonPlansField = 255;

struct RegistryCollectionMemory {
  bool current = false;
  bool changed = false;
  PlanTypeSection sections[kPlanTypes];
  int32_t elrendezSzerel = 0;
  int32_t leptekLapMeret = 0;
  bool loadedPages = false;
};

RegistryCollectionMemory& CollectionMemory() {
  static RegistryCollectionMemory memory;
  return memory;
}

RegistrySelectionSource& SelectionSourceOfRegistry() {
  static RegistrySelectionSource source;
  return source;
}

bool RegistrySelectionMode() {
  const ProjectSettingsRecord* settings = common::Module().settings;
  return settings && (settings->registry_flags & 1) != 0 && SelectionSourceOfRegistry();
}

// The selection values of a plan's entry: all chosen - every page, the flag set; some - the
// chosen pages among the plan's, the flag the first page's; none - 0, the flag clear; a list
// without a record of its own - 1 and the flag set. The total is the page count.
void FillRegistrySelection(RegistryEntrySource& source, int planKind, int index) {
  source.totalPages = source.pageCount;
  if (!RegistrySelectionMode()) {
    source.selectedPages = source.pageCount;
    source.selected = 1;
    return;
  }
  const RegistryPageChoice choice = SelectionSourceOfRegistry()(planKind, index);
  switch (choice.state) {
    case 3:
      source.selectedPages = source.pageCount;
      source.selected = 1;
      break;
    case 2: {
      int chosen = 0;
      for (int page = 1; page <= source.pageCount; ++page) chosen += choice.chosen && choice.chosen(page) ? 1 : 0;
      source.selectedPages = chosen;
      source.selected = choice.chosen && choice.chosen(1) ? 1 : 0;
      break;
    }
    case 1:
      source.selectedPages = 0;
      source.selected = 0;
      break;
    default:
      source.selectedPages = 1;
      source.selected = 1;
      break;
  }
}

// The circuit plan's selection values in selection mode: the four page groups of the field's page
// counts (list kinds 1 to 4), each with its own selection record, summed; the flag is that of the
// first group that has pages. The kind-2 group is the current list again afterwards.
void SumCircuitGroupSelection(RegistryEntrySource& circuit) {
  if (!RegistrySelectionMode()) return;
  int selected = 0, total = 0, flag = -1;
  for (int kind = 1; kind <= 4; ++kind) {
    SetPageListKind1To4(kind);
    LoadPlanPageCounts();
    RegistryEntrySource group;
    group.pageCount = common::Pages().pageCount;
    FillRegistrySelection(group, kind, 0);
    if (group.pageCount <= 0) continue;
    selected += group.selectedPages;
    total += group.totalPages;
    if (flag < 0) flag = group.selected;
  }
  circuit.selectedPages = selected;
  circuit.totalPages = total;
  circuit.selected = flag < 0 ? 0 : flag;
  SetPageListKind1To4(2);
  LoadPlanStampData();
  LoadPlanPageCounts();
}

// A later page's row of a per-page plan: with some pages chosen and the first among them, the
// page's own choice; otherwise the plan's flag.
int RegistryPageSelected(const RegistryEntrySource& source, int planKind, int index, int page) {
  if (!RegistrySelectionMode() || !source.selected) return source.selected;
  const RegistryPageChoice choice = SelectionSourceOfRegistry()(planKind, index);
  if (choice.state != 2 || !choice.chosen) return source.selected;
  return choice.chosen(page) ? 1 : 0;
}

bool RegistryCollectionStopped() {
  const Ond* ond = common::Module().ond;
  return ond && !ond->OperationRunFlag;
}

// Pages are loaded for their texts only while the scale or the sheet size column is shown.
bool RegistryLoadsPages() {
  const PlansListsSettings& s = PlansLists();
  return s.columns[kRegistryScaleColumn].ColumnIs != 0 || s.columns[kRegistrySheetSizeColumn].ColumnIs != 0;
}

bool RegistryGostStandard() {
  const ApplDllVezMu* host = common::Module().host;
  return host && (host->system_flags & kRegistryGostStandard) != 0;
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

template <size_t N>
void CopyCollectedText(char (&out)[N], const char* text, size_t width) {
  const size_t n = strnlen(text, width < N ? width : N - 1);
  memcpy(out, text, n);
  out[n] = 0;
}

// The page texts of the page just loaded: the scale of the host's drawing-size block and the sheet
// size text.
struct RegistryPageTexts {
  char scale[9] = {0};
  char size[14] = {0};
};
RegistryPageTexts LoadRegistryPage(int page) {
  common::LoadPlanPageForRun(page);
  RegistryPageTexts t;
  const ApplDllVezMu* host = common::Module().host;
  if (host && host->drawing_size) CopyCollectedText(t.scale, host->drawing_size->scaleText, sizeof t.scale);
  WriteDrawigSizeText(t.size, sizeof t.size);
  t.size[sizeof t.size - 1] = 0;
  return t;
}

// The rows of the current title block, with the place and the page texts filled into each.
void AddCollectedRows(const RegistryEntrySource& source, const MountingPlaceRecord* place, const char* scale,
                      const char* size) {
  std::vector<RegistryEntry>& entries = RegistryEntries();
  const size_t from = entries.size();
  AddRegistryEntryRows(source);
  for (size_t i = from; i < entries.size(); ++i) {
    RegistryEntry& e = entries[i];
    if (place) {
      e.placeField = place->field_number;
      CopyCollectedText(e.placeSign, place->designation, sizeof place->designation);
      CopyCollectedText(e.placeDescription, place->name, sizeof place->name);
    }
    if (scale) CopyCollectedText(e.scale, scale, sizeof e.scale);
    if (size) CopyCollectedText(e.sheetSize, size, sizeof e.sheetSize);
  }
}

// The entries of a plan listed page by page where the settings ask (sections 2, 5 and the
// single-line plan of the common plans): page 1 loaded for its texts and its entry; with
// LeptekLapMeret every further page loaded and listed as its own row.
void AddPagedRegistryEntries(RegistryEntrySource source, const MountingPlaceRecord* place, bool takeSize, int planKind,
                             int index) {
  const bool load = RegistryLoadsPages();
  if (!load) {
    AddCollectedRows(source, place, nullptr, nullptr);
    return;
  }
  RegistryPageTexts page = LoadRegistryPage(1);
  source.pageNumber = 1;
  AddCollectedRows(source, place, page.scale, takeSize ? page.size : nullptr);
  if (!PlansLists().LeptekLapMeret) return;
  const int planSelected = source.selected;
  for (int n = 2; n <= source.pageCount && !RegistryCollectionStopped(); ++n) {
    page = LoadRegistryPage(n);
    source.pageNumber = n;
    source.selected = planSelected;
    source.selected = RegistryPageSelected(source, planKind, index, n);
    AddCollectedRows(source, place, page.scale, takeSize ? page.size : nullptr);
  }
}

RegistryEntrySource RegistrySectionSource(int kind, int field, const char* title, int pages, int sortKey = 0) {
  RegistryEntrySource source;
  source.field = field;
  source.kind = kind;
  source.title = title;
  source.pageCount = pages;
  source.sortKey = sortKey;
  return source;
}

// Whether the circuit plan's list just loaded is listed: pages, and more than one or a named
// title block.
bool RegistryCircuitListListed(int pages) {
  return pages > 0 && (pages > 1 || strcmp(common::PlanStamp().drawing_number, "?") != 0);
}

// The layout (kind 10, section 2) or mounting (kind 8, section 3) plan of the place at `position`.
void AddPlaceSectionEntry(int section, int field, int position, int order) {
  MountingPlaceRecord* place = common::PlaceAt(position);
  common::SelectPlacePageList(section == 2 ? 10 : 8, position, place);
  LoadPlanStampData();
  LoadPlanPageCounts();
  const int pages = common::Pages().pageCount;
  if (pages <= 0) return;
  const int planKind = section == 2 ? 10 : 8;
  RegistryEntrySource source = RegistrySectionSource(section, field, PlansLists().planTypes[section].PlanTypeName, pages, order);
  FillRegistrySelection(source, planKind, position - 1);
  if (section == 2) AddPagedRegistryEntries(source, place, false, planKind, position - 1);
  else AddCollectedRows(source, place, nullptr, nullptr);
}

// Sections 2 and 3 place by place in place-number order, the places in use only. With
// ElrendezSzerel and both sections on, the first of them in the order lists each place's other
// plan right after its own, and the later one adds nothing.
void CollectPlaceSection(int section, int field, bool otherFollows) {
  const common::PlanDataState& places = common::PlanData();
  int order = 0;
  for (int number = 1; number <= 255 && !RegistryCollectionStopped(); ++number) {
    const int position = places.placeIndex[number];
    const MountingPlaceRecord* place = common::PlaceAt(position);
    if (!place || place->place_number <= 0 || place->list_element == 0) continue;
    ++order;
    AddPlaceSectionEntry(section, field, position, order);
    if (otherFollows) AddPlaceSectionEntry(section == 2 ? 3 : 2, field, position, order);
  }
}

// Section 5: every technical plan of the field's loaded list with pages, in list order.
void CollectTechnicalSection(int field) {
  const common::TechnicalPlanState& plans = common::TechnicalPlans();
  if (!plans.open) return;
  const int count = plans.count < 0 ? 0 : (plans.count > common::kMaxTechnicalPlans ? common::kMaxTechnicalPlans : plans.count);
  for (int p = 0; p < count && !RegistryCollectionStopped(); ++p) {
    SetPageListKind12(plans.plans[p]);
    LoadPlanStampData();
    LoadPlanPageCounts();
    const int pages = common::Pages().pageCount;
    if (pages <= 0) continue;
    RegistryEntrySource source = RegistrySectionSource(5, field, PlansLists().planTypes[5].PlanTypeName, pages, p + 1);
    FillRegistrySelection(source, 12, p);
    AddPagedRegistryEntries(source, nullptr, true, 12, p);
  }
}

}  // namespace

void SetRegistrySelectionSource(RegistrySelectionSource source) { SelectionSourceOfRegistry() = std::move(source); }

void CollectFieldSection(int section, int field, bool homeField) {
  SelectFieldSectionSource(section);
  LoadPlanStampData();
  LoadPlanPageCounts();
  const int pages = common::Pages().pageCount;
  const char* title = PlansLists().planTypes[section].PlanTypeName;
  if (section == 1) {
    // The chart kinds carry the circuit plan's selection values.
    RegistryEntrySource circuit = RegistrySectionSource(1, field, title, pages);
    FillRegistrySelection(circuit, 2, 0);
    SumCircuitGroupSelection(circuit);
    if (RegistryCircuitListListed(pages)) AddCollectedRows(circuit, nullptr, nullptr, nullptr);
    // Under GOST the two chart kinds follow as entries of their own under the circuit plan's name.
    if (!RegistryGostStandard()) return;
    for (int chart = 0; chart < 2 && !RegistryCollectionStopped(); ++chart) {
      SetPageListKind1To4(3 + chart);
      LoadPlanStampData();
      LoadPlanPageCounts();
      const int chartPages = common::Pages().pageCount;
      RegistryEntrySource chartSource = RegistrySectionSource(kGostChartKinds[chart], field, title, chartPages);
      chartSource.selectedPages = circuit.selectedPages;
      chartSource.totalPages = circuit.totalPages;
      chartSource.selected = circuit.selected;
      if (RegistryCircuitListListed(chartPages)) AddCollectedRows(chartSource, nullptr, nullptr, nullptr);
    }
    return;
  }
  bool listed = pages > 0;
  if (section == 0) listed = listed || homeField;
  if (!listed) return;
  static const int kSectionPlanKinds[kPlanTypes] = {16, 2, 10, 8, 6, 12, 18, 20};
  RegistryEntrySource source = RegistrySectionSource(section, field, title, pages);
  FillRegistrySelection(source, kSectionPlanKinds[section], 0);
  if (section == 4 && field == kRegistryCommonPlansField) AddPagedRegistryEntries(source, nullptr, true, 6, 0);
  else AddCollectedRows(source, nullptr, nullptr, nullptr);
}

void CollectRegistrySections(int field, bool homeField) {
  const PlansListsSettings& s = PlansLists();
  LoadSzerhelyRecords();
  BuildSzerhelyIndex();
  const int first = s.planTypes[0].PlanTypeSort;
  const bool registryPagesFirst = first == 0 && s.planTypes[0].PlanTypeIs;
  if (!registryPagesFirst) CollectAttachedDocuments(0, field);
  const bool together = s.ElrendezSzerel && s.planTypes[2].PlanTypeIs && s.planTypes[3].PlanTypeIs;
  bool placesDone = false;
  for (int slot = 0; slot < kPlanTypes && !RegistryCollectionStopped(); ++slot) {
    const int section = s.planTypes[slot].PlanTypeSort;
    if (section >= 0 && section < kPlanTypes && s.planTypes[section].PlanTypeIs) {
      if (section == 2 || section == 3) {
        if (!together) CollectPlaceSection(section, field, false);
        else if (!placesDone) CollectPlaceSection(section, field, true);
        placesDone = true;
      } else if (section == 5) {
        CollectTechnicalSection(field);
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
  const bool loads = RegistryLoadsPages();
  return m.current && !m.changed && m.elrendezSzerel == s.ElrendezSzerel &&
         (m.leptekLapMeret == s.LeptekLapMeret || !loads) && (m.loadedPages || !loads) &&
         memcmp(m.sections, s.planTypes, sizeof m.sections) == 0;
}

void RememberRegistrySettings() {
  RegistryCollectionMemory& m = CollectionMemory();
  const PlansListsSettings& s = PlansLists();
  memcpy(m.sections, s.planTypes, sizeof m.sections);
  m.elrendezSzerel = s.ElrendezSzerel;
  m.leptekLapMeret = s.LeptekLapMeret;
  m.loadedPages = RegistryLoadsPages();
  m.current = true;
  m.changed = false;
}

void MarkRegistryChanged() { CollectionMemory().changed = true; }

}  // namespace planregistry
