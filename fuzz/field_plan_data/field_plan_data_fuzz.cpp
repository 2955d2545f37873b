// The plan data of a field store ("Mezo.Dat"): the input is the store of field 1, opened as a
// drawing module opens it (read-only, then writable), and for each plan of the field kept in level 0
// (the cover pages, circuit pages, the pages of kinds 3 and 4 in element 5, the single-line pages
// in element 6, the further kinds in elements 7 to 9) the page counts, the stamp data, the page
// titles and the page marks are read through the page source the plan's selector sets. A loaded
// title text must stay inside its buffer and end in its terminating zero.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <hubrix_double.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/page_titles.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "fuzz_support.h"
#include "plan_records.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "tabulon.h"
#include "tabulon_testing.h"

namespace {

constexpr const char* kStore = "ZarvoWin32/Projects/Proj.All/MEZO_1/Mezo.Dat";
constexpr const char* kStorePath = "C:\\ZarvoWin32\\Projects\\Proj.All\\MEZO_1\\Mezo.Dat";
constexpr int kMarksInUse = 0x10000;

void QuietFieldErrors(int, const char*) {}

// The plan records with the field store writable and the page marks in use.
void FreshFieldRecords() {
  fuzzplans::PlanRecords& r = fuzzplans::FreshPlanRecords();
  reinterpret_cast<Ond*>(r.ond.data())->field_store_writable = 1;
  common::Module().host->page_state_flags |= kMarksInUse;
}

Ond& TheOnd() { return *common::Module().ond; }

// The selectors of the plans of level 0 of a field store.
void SelectFuzzCoverPages() { SetPageListKind1To4(1); }
void SelectFuzzCircuitPages() { SetPageListKind1To4(2); }
void SelectFuzzKind3Pages() { SetPageListKind1To4(3); }
void SelectFuzzKind4Pages() { SetPageListKind1To4(4); }
void (*const kFieldPlans[])() = {SelectFuzzCoverPages, SelectFuzzCircuitPages, SelectFuzzKind3Pages, SelectFuzzKind4Pages,
                                 SetPageListKind6,  SetPageListKind16,  SetPageListKind18, SetPageListKind20};

void ReadFieldPlans() {
  for (void (*select)() : kFieldPlans) {
    select();
    LoadPlanPageCounts();
    LoadPlanStampData();
    LoadPlanMarkerText();
    const Ond& ond = TheOnd();
    if (ond.page_title_length < 0 || ond.page_title_length >= static_cast<int>(sizeof ond.page_titles) ||
        ond.page_titles[ond.page_title_length] != 0)
      abort();
  }
}

void OpenFuzzFieldStore(int mode) {
  common::ProjectStoreState& stores = common::Stores();
  stores.fieldUnit = common::kFieldStoreUnit;
  stores.fieldOpen = DataBaseUnitOpen(stores.fieldUnit, kStorePath, mode) >= 0;
  if (stores.fieldOpen) ReadFieldPlans();
  DataBaseUnitClose(stores.fieldUnit);
  stores.fieldOpen = false;
}

void ForgetFieldStore() {
  for (const char* end : {"", "-wal", "-shm", "-journal"}) fuzz::RemoveFile(std::string(kStore) + end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tabulon::testing::Reset();
  DataBaseSetErrorMapping(QuietFieldErrors);
  ForgetFieldStore();
  if (!fuzz::WriteFile(kStore, data, size)) return 0;
  FreshFieldRecords();
  OpenFuzzFieldStore(0);
  FreshFieldRecords();
  OpenFuzzFieldStore(1);
  common::Module() = common::ModuleState();
  return 0;
}

namespace {

// One plan's data as the modules store it: the page count of its slot, the stamp data with the
// plan's name, the titles (one line per page) and the marks of the pages given.
void StoreFieldPlan(void (*select)(), int pages, const char* name, const char* titles,
                    const std::vector<int>& markedPages) {
  select();
  common::Pages().pageCount = pages;
  SavePlanPageCounts();
  PlanStampData& stamp = common::PlanStamp();
  memset(&stamp, 0, sizeof stamp);
  strncpy(stamp.plan_name, name, sizeof stamp.plan_name - 1);
  SavePlanStampData();
  Ond& ond = TheOnd();
  memset(ond.page_titles, 0, sizeof ond.page_titles);
  memset(ond.page_marks, 0, sizeof ond.page_marks);
  strncpy(ond.page_titles, titles, sizeof ond.page_titles - 1);
  for (int page : markedPages) ond.page_marks[page - 1] = 4;
  SavePageTitleTexts();
}

}  // namespace

// Field stores as the modules write them: two cover pages with their titles and a mark beside one
// circuit page in element 5, the same with the single-line pages in element 6, and a store of the
// older signature with the cover pages alone.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("ZarvoWin32/Projects/Proj.All/MEZO_1");
  tabulon::testing::Reset();
  DataBaseSetErrorMapping(QuietFieldErrors);
  auto make = [&](const char* name, const char* signature, auto fill) {
    ForgetFieldStore();
    FreshFieldRecords();
    const short levels[] = {256, 255, 255, 255, 513, 0};
    common::ProjectStoreState& stores = common::Stores();
    stores.fieldUnit = common::kFieldStoreUnit;
    if (DataBaseUnitNewOpen(stores.fieldUnit, kStorePath, levels) < 0) return;
    DataBaseNameWrite(stores.fieldUnit, 0, 1, signature);
    DataBaseSetSegmens(stores.fieldUnit, 0, 5, 14);
    DataBaseSetSegmens(stores.fieldUnit, 0, 6, 5);
    stores.fieldOpen = true;
    fill();
    DataBaseUnitClose(stores.fieldUnit);
    stores.fieldOpen = false;
    common::Module() = common::ModuleState();
    seeds.push_back({name, fuzz::ReadFile(kStore)});
  };
  const char kCurrent[] = "FieldData for Brinvexo STROVAN V100L";
  make("cover_and_circuit_pages.dat", kCurrent, [] {
    StoreFieldPlan(SelectFuzzCircuitPages, 1, "Circuit", "Feeders\n", {1});
    StoreFieldPlan(SelectFuzzCoverPages, 2, "Cover pages", "Title page\nContents\n", {2});
  });
  make("cover_and_single_line_pages.dat", kCurrent, [] {
    StoreFieldPlan(SelectFuzzCoverPages, 2, "Cover pages", "Title page\nContents\n", {1, 2});
    StoreFieldPlan(SetPageListKind6, 3, "Single line", "Busbar\n\nFeeders\n", {3});
  });
  make("older_store_cover_pages.dat", "FieldData for Brinvexo STROVAN V9.1L", [] {
    StoreFieldPlan(SelectFuzzCoverPages, 1, "Cover pages", "Title page\n", {});
  });
}
