#include "libs/pageselection/page_selections.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_records.h"
#include "common/project/store_compression.h"
#include "libs/pageselection/selection_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace pageselection {

const char kSelectionFileName[] = "Field plans Selected for Brinvexo STROVAN V8.4";
const char kOldSelectionFileName[] = "Field plans Selected for Brinvexo STROVAN V6.0";
const int kSelectionFieldKinds[kSelectionFieldLists] = {1, 2, 3, 4, 6, 16, 18, 20};

namespace {

using pageoutput::PageSelectionRecord;
using pageoutput::PageSelectionTotals;

constexpr int kNameBytes = 47;
constexpr int kSelectionErrorClass = 10;

int FieldListIndex(int kind) {
  for (int i = 0; i < kSelectionFieldLists; ++i)
    if (kSelectionFieldKinds[i] == kind) return i;
  return -1;
}

int CurrentField() { return Settings() ? Settings()->current_field : 0; }

bool FieldWritable() { return TheOnd() && TheOnd()->field_store_writable != 0; }

PageSelectionTotals& LoadedTotals() {
  PageSelections& s = Selections();
  if (s.fieldSlot < 0 || s.fieldSlot >= kSelectionFields) s.fieldSlot = 0;
  return s.fieldTotals[s.fieldSlot];
}

// A stored record is taken only whole: any other length leaves it cleared.
void ReadRecord(int level, int element, int segment, PageSelectionRecord& record, const char* path) {
  PageSelectionRecord stored;
  int length = 0;
  if (DataBaseSegmensRead(kSelectionUnit, level, element, segment, &stored, sizeof stored, &length) < 0) return;
  if (length == 0) return;
  if (length != static_cast<int>(sizeof stored)) {
    SystemLogMap("File refused (a page selection of another size); that list is left unselected", path);
    return;
  }
  record = stored;
  record.head.changed = 0;
}

void Apply(PageSelectionRecord& r) {
  pageoutput::SetPageSelectionState(r.head.state, r);
  pageoutput::RecountPageSelection(r);
}

// The current list's page count, after its selector.
int CountOfCurrentList() {
  LoadPlanPageCounts();
  return common::Pages().pageCount;
}

int FindTechnicalPosition(int plan) {
  const common::TechnicalPlanState& t = common::TechnicalPlans();
  int found = -1;
  for (int i = 0; i < t.count && i < kSelectionTechnicalPlans; ++i)
    if (t.plans[i] == plan) found = i;  // the last match wins
  return found;
}

int TechnicalCount() {
  int count = common::TechnicalPlans().count;
  return count < 0 ? 0 : (count > kSelectionTechnicalPlans ? kSelectionTechnicalPlans : count);
}

int PlaceSlots() {
  int count = common::PlanData().placeCount;
  return count < 0 ? 0 : (count > kSelectionPlaces ? kSelectionPlaces : count);
}

// Level 0 element 1 named in the current layout; false closes nothing.
bool WriteCurrentName() { return DataBaseNameWrite(kSelectionUnit, 0, 1, kSelectionFileName) >= 0; }

bool AnyChanged() {
  PageSelections& s = Selections();
  for (const PageSelectionRecord& r : s.fieldLists)
    if (r.head.changed) return true;
  for (int p = 0; p < s.technicalCount; ++p)
    if (s.kind12[p].head.changed) return true;
  for (int slot = 0; slot < PlaceSlots(); ++slot)
    if (PlaceInUse(slot) && (s.kind10[slot].head.changed || s.kind8[slot].head.changed)) return true;
  return false;
}

// At least `count` segments on the element, then the segment written (the changed mark stored as 1).
int WriteRecord(int level, int element, int segment, const PageSelectionRecord& record, int count) {
  int have = 0;
  DataBaseGetSegmens(kSelectionUnit, level, element, &have, nullptr, 0);
  if (have < count) {
    int result = DataBaseSetSegmens(kSelectionUnit, level, element, count);
    if (result < 0) return result;
  }
  PageSelectionRecord stored = record;
  stored.head.changed = 1;
  return DataBaseSegmensWrite(kSelectionUnit, level, element, segment, &stored, sizeof stored);
}

}  // namespace

PageSelections& Selections() {
  static PageSelections selections;
  return selections;
}

PageSelectionRecord* SelectionOf(int kind, int index) {
  PageSelections& s = Selections();
  if (kind == 10 || kind == 8) {
    if (index < 0 || index >= kSelectionPlaces) return nullptr;
    return kind == 10 ? &s.kind10[index] : &s.kind8[index];
  }
  if (kind == 12) return index >= 0 && index < kSelectionTechnicalPlans ? &s.kind12[index] : nullptr;
  const int i = FieldListIndex(kind);
  return i >= 0 ? &s.fieldLists[i] : nullptr;
}

bool PlaceInUse(int slot) {
  if (slot < 0 || slot >= PlaceSlots()) return false;
  const MountingPlaceRecord* place = common::PlaceAt(slot + 1);
  return place && place->place_number > 0 && place->list_element > 0;
}

void MakePageSelectionFilePath(char* out, size_t size, const char* extension) {
  if (!out || size == 0) return;
  if (FieldWritable()) {
    char path[MAX_PATH];
    MakeFieldFilePath("Selected", extension, path);
    snprintf(out, size, "%s", path);
    return;
  }
  const std::string folder = common::HostInstallRoot() + "ZarvoWin32\\Tmp\\" + CurrentProjectName() + ".All";
  common::CreateFolderChain(folder.c_str());
  char number[16];
  snprintf(number, sizeof number, "%3i", CurrentField());
  for (int i = 0; i < 2 && number[i]; ++i)
    if (number[i] == ' ') number[i] = '_';
  snprintf(out, size, "%s\\Selected%s%s", folder.c_str(), number, extension ? extension : "");
}

int OpenPageSelectionFile(int create) {
  PageSelections& s = Selections();
  s.fileOpen = false;
  s.fileMissing = true;
  char path[MAX_PATH];
  MakePageSelectionFilePath(path, sizeof path, ".Inf");
  DataBaseSetNoError(kSelectionErrorClass);
  const int opened = DataBaseUnitOpen(kSelectionUnit, path, 1);
  if (opened >= 0) {
    char name[kNameBytes] = {0};
    if (DataBaseNameRead(kSelectionUnit, 0, 1, name, sizeof name) < 0) {
      SystemLogMap("File refused (no name); no pages selected", path);
      DataBaseUnitClose(kSelectionUnit);
      return 1;
    }
    if (strcmp(name, kOldSelectionFileName) == 0) {
      // Upgraded where the file may be written; else it is read as it is.
      UpgradePageSelectionFile();
      name[0] = 0;
      if (DataBaseNameRead(kSelectionUnit, 0, 1, name, sizeof name) < 0) {
        DataBaseUnitClose(kSelectionUnit);
        return 1;
      }
      if (strcmp(name, kOldSelectionFileName) == 0) strcpy(name, kSelectionFileName);
    }
    if (strcmp(name, kSelectionFileName) != 0) {
      SystemLogMap("File refused (another name); no pages selected", path);
      DataBaseUnitClose(kSelectionUnit);
      return 1;
    }
    s.fileOpen = true;
    s.fileMissing = false;
    return 0;
  }
  // A file that is there but does not open (damaged, or not a store) is an error; it stays as it is
  // (the missing flag makes the next save delete it and write the choice anew).
  if (opened != -TABULON_ERROR_MISSING_FILE && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) {
    SystemLogMap("File refused (not a selection store); no pages selected", path);
    return 1;
  }
  if (!create) return 0;
  const short levels[] = {1, kSelectionPlaces, kSelectionTechnicalPlans, 0};
  if (DataBaseUnitNewOpen(kSelectionUnit, path, levels) < 0) return 1;
  if (!WriteCurrentName()) {
    DataBaseUnitClose(kSelectionUnit);
    return 1;
  }
  s.fileOpen = true;
  return 0;
}

void UpgradePageSelectionFile() {
  if (!FieldWritable() || !IsDataBaseWrite(kSelectionUnit)) return;
  BeginWaitCursor();
  char store[MAX_PATH], work[MAX_PATH];
  MakePageSelectionFilePath(store, sizeof store, ".Inf");
  MakePageSelectionFilePath(work, sizeof work, ".Tmp");
  if (SetDataNewHiearc(kSelectionUnit, 1, kSelectionPlaces) >= 0 &&
      SetDataNewHiearc(kSelectionUnit, 2, kSelectionTechnicalPlans) >= 0 &&
      common::CompressStoreInPlace(kSelectionUnit, store, work, nullptr)) {
    WriteCurrentName();
  }
  EndWaitCursor();
}

void ClearPageSelections() {
  PageSelections& s = Selections();
  for (PageSelectionRecord& r : s.fieldLists) r = PageSelectionRecord{};
  for (PageSelectionRecord& r : s.kind10) r = PageSelectionRecord{};
  for (PageSelectionRecord& r : s.kind8) r = PageSelectionRecord{};
  for (PageSelectionRecord& r : s.kind12) r = PageSelectionRecord{};
  s.circuitTotals = PageSelectionTotals{};
  s.technicalTotals = PageSelectionTotals{};
  s.fieldSlot = CurrentField() - 1;
  LoadedTotals() = PageSelectionTotals{};
}

// Each list's stored record, then its page count as the plan has it now: an "all" list takes in new
// pages, a shrunk list counts only what is left. Mode 1 then applies every state again.
int LoadPageSelections(int mode) {
  PageSelections& s = Selections();
  ClearPageSelections();
  if (OpenPageSelectionFile(0) != 0) return 1;
  SetPageListKind12(1);
  LoadTechnicalPlanList(0);
  s.technicalCount = TechnicalCount();
  char path[MAX_PATH];
  MakePageSelectionFilePath(path, sizeof path, ".Inf");
  if (s.fileOpen) {
    PageSelectionTotals totals{};
    int length = 0;
    if (DataBaseSegmensRead(kSelectionUnit, 0, 1, 1, &totals, sizeof totals, &length) >= 0 &&
        length == static_cast<int>(sizeof totals))
      LoadedTotals() = totals;
    for (int i = 0; i < kSelectionFieldLists; ++i) ReadRecord(0, 1, i + 2, s.fieldLists[i], path);
    for (int p = 0; p < s.technicalCount; ++p) ReadRecord(2, p + 1, 1, s.kind12[p], path);
    for (int slot = 0; slot < PlaceSlots(); ++slot) {
      if (!PlaceInUse(slot)) continue;
      ReadRecord(1, slot + 1, 1, s.kind10[slot], path);
      ReadRecord(1, slot + 1, 2, s.kind8[slot], path);
    }
  }

  for (int kind = 1; kind <= 4; ++kind) {
    SetPageListKind1To4(kind);
    LoadPlanPageCounts();
    pageoutput::SetSelectionPageCount(s.fieldLists[kind - 1], common::Pages().counts[kind - 1]);
  }
  SetPageListKind6();
  pageoutput::SetSelectionPageCount(*SelectionOf(6, 0), CountOfCurrentList());
  const PlanStateRecord* plan = PlanState();
  const int technicalPlan = plan ? plan->technical_plan_number : 0;
  s.currentTechnical = 0;
  for (int p = 0; p < s.technicalCount; ++p) {
    const int number = common::TechnicalPlans().plans[p];
    if (number == technicalPlan) s.currentTechnical = p;
    SetPageListKind12(number);
    pageoutput::SetSelectionPageCount(s.kind12[p], CountOfCurrentList());
  }
  for (int slot = 0; slot < PlaceSlots(); ++slot) {
    if (!PlaceInUse(slot)) continue;
    SetPageListKind10_Docuvane(slot + 1);
    pageoutput::SetSelectionPageCount(s.kind10[slot], CountOfCurrentList());
    SetPageListKind8_Docuvane(slot + 1);
    pageoutput::SetSelectionPageCount(s.kind8[slot], CountOfCurrentList());
  }
  SetPageListKind16();
  pageoutput::SetSelectionPageCount(*SelectionOf(16, 0), CountOfCurrentList());
  SetPageListKind18();
  pageoutput::SetSelectionPageCount(*SelectionOf(18, 0), CountOfCurrentList());
  SetPageListKind20();
  pageoutput::SetSelectionPageCount(*SelectionOf(20, 0), CountOfCurrentList());

  if (mode == 1) {
    for (PageSelectionRecord& r : s.fieldLists) Apply(r);
    for (int p = 0; p < s.technicalCount; ++p) Apply(s.kind12[p]);
    for (int slot = 0; slot < PlaceSlots(); ++slot) {
      if (!PlaceInUse(slot)) continue;
      Apply(s.kind10[slot]);
      Apply(s.kind8[slot]);
    }
  }
  SumFieldSelection();
  if (s.fileOpen) DataBaseUnitClose(kSelectionUnit);
  s.fileOpen = false;
  return 0;
}

// Each record database call is a transaction of its own, and the unit commits on its close. An
// interrupted save leaves the file as the last commit had it (the records of the earlier save),
// or, after the first step deleted it, no file: no page selected, which the next save writes anew
// (the missing flag stays set until a file opens).
int SavePageSelections() {
  PageSelections& s = Selections();
  char path[MAX_PATH];
  MakePageSelectionFilePath(path, sizeof path, ".Inf");
  SumFieldSelection();
  const int selected = LoadedTotals().selectedTotal;
  if (s.fileMissing || selected <= 0) DeleteFileA(path);
  if (!AnyChanged() || selected <= 0) return 0;
  if (OpenPageSelectionFile(1) != 0 || !s.fileOpen) return -1;
  int result = 0;
  int have = 0;
  DataBaseGetSegmens(kSelectionUnit, 0, 1, &have, nullptr, 0);
  if (have < 1 + kSelectionFieldLists) result = DataBaseSetSegmens(kSelectionUnit, 0, 1, 1 + kSelectionFieldLists);
  if (result >= 0) result = DataBaseSegmensWrite(kSelectionUnit, 0, 1, 1, &LoadedTotals(), sizeof(PageSelectionTotals));
  for (int i = 0; i < kSelectionFieldLists && result >= 0; ++i)
    if (s.fieldLists[i].head.changed) result = WriteRecord(0, 1, i + 2, s.fieldLists[i], 1 + kSelectionFieldLists);
  for (int p = 0; p < s.technicalCount && result >= 0; ++p)
    if (s.kind12[p].head.changed) result = WriteRecord(2, p + 1, 1, s.kind12[p], 1);
  for (int slot = 0; slot < PlaceSlots() && result >= 0; ++slot) {
    if (!PlaceInUse(slot)) continue;
    if (s.kind10[slot].head.changed) result = WriteRecord(1, slot + 1, 1, s.kind10[slot], 2);
    if (result >= 0 && s.kind8[slot].head.changed) result = WriteRecord(1, slot + 1, 2, s.kind8[slot], 2);
  }
  const int closed = DataBaseUnitClose(kSelectionUnit);
  s.fileOpen = false;
  return result < 0 ? result : closed;
}

void SumCircuitSelection() {
  PageSelections& s = Selections();
  if (s.rootMode) return;
  s.circuitTotals = PageSelectionTotals{};
  for (int i = 0; i < 4; ++i) pageoutput::AddToTotals(s.circuitTotals, s.fieldLists[i].head);
  pageoutput::FinishTotals(s.circuitTotals);
}

void SumTechnicalPlanSelection() {
  PageSelections& s = Selections();
  s.technicalTotals = PageSelectionTotals{};
  for (int p = 0; p < s.technicalCount; ++p) pageoutput::AddToTotals(s.technicalTotals, s.kind12[p].head);
  pageoutput::FinishTotals(s.technicalTotals);
}

void SumFieldSelection() {
  PageSelections& s = Selections();
  SumCircuitSelection();
  SumTechnicalPlanSelection();
  PageSelectionTotals totals{};
  pageoutput::AddToTotals(totals, s.circuitTotals);
  for (int i = 4; i < kSelectionFieldLists; ++i) pageoutput::AddToTotals(totals, s.fieldLists[i].head);
  pageoutput::AddToTotals(totals, s.technicalTotals);
  for (int slot = 0; slot < PlaceSlots(); ++slot) {
    if (!PlaceInUse(slot)) continue;
    pageoutput::AddToTotals(totals, s.kind10[slot].head);
    pageoutput::AddToTotals(totals, s.kind8[slot].head);
  }
  pageoutput::FinishTotals(totals);
  LoadedTotals() = totals;
}

void SelectCurrentPageOnly() {
  PageSelections& s = Selections();
  ClearPageSelections();
  const PlanStateRecord* plan = PlanState();
  if (!plan) return;
  const int kind = plan->plan_kind;
  const int page = plan->current_page;
  if (page < 1 || page > common::kMaxPlanPages) return;
  PageSelectionRecord* record = nullptr;
  if (kind == 10 || kind == 8) {
    const int place = plan->place_number;
    if (place >= 1 && place <= PlaceSlots()) record = SelectionOf(kind, place - 1);
  } else if (kind == 12) {
    const int number = plan->technical_plan_number;
    if (number >= 1 && number <= kSelectionTechnicalPlans) {
      s.technicalCount = TechnicalCount();
      const int position = FindTechnicalPosition(number);
      s.currentTechnical = position < 0 ? 0 : position;
      record = SelectionOf(12, s.currentTechnical);
    }
  } else {
    record = SelectionOf(kind, 0);
  }
  if (!record) return;
  pageoutput::SetSelectionPageCount(*record, page);
  pageoutput::SetPageSelected(page - 1, true, *record);
  SumFieldSelection();
}

int SetPageListKind10_Docuvane(int place) { return common::SelectPlacePageList(10, place, common::PlaceAt(place)); }
int SetPageListKind8_Docuvane(int place) { return common::SelectPlacePageList(8, place, common::PlaceAt(place)); }

}  // namespace pageselection
