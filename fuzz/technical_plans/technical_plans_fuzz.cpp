// Technical plan stores ("Muszaki.Dat" of a field): the input is the store of field 1, opened as
// the page tree and the modules open it (read-only, then writable, which upgrades the older
// layout), its plan list read, and the first plans' page counts, stamp data and page titles
// loaded through the page source it sets.
#include <string.h>

#include <string>
#include <vector>

#include <hubrix_double.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/designation_tools.h"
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
#include <drawcore/testing.h>

namespace {

constexpr const char* kStore = "ZarvoWin32/Projects/Proj.All/MEZO_1/Muszaki.Dat";
constexpr int kPlansRead = 4;

void Quiet(int, const char*) {}

void Fresh() { fuzzplans::FreshPlanRecords(); }

void ReadPlans() {
  LoadTechnicalPlanList(0);
  const common::TechnicalPlanState& t = common::TechnicalPlans();
  for (int i = 0; i < t.count && i < kPlansRead; ++i) {
    SetPageListKind12(t.plans[i]);
    LoadPlanPageCounts();
    LoadPlanStampData();
    LoadPlanMarkerText();
  }
}

void Open(int mode) {
  common::TechnicalPlans() = common::TechnicalPlanState();
  if (OpenTechnicalPlanDataBase(nullptr, 0, mode) == 0) ReadPlans();
  DataBaseUnitClose(common::kTechnicalPlanUnit);
}

void Forget(const std::string& file) {
  for (const char* end : {"", "-wal", "-shm", "-journal"}) fuzz::RemoveFile(file + end);
  fuzz::RemoveFile("ZarvoWin32/Projects/Proj.All/MEZO_1/Muszaki.Tmp");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tabulon::testing::Reset();
  DataBaseSetErrorMapping(Quiet);
  Forget(kStore);
  if (!fuzz::WriteFile(kStore, data, size)) return 0;
  Fresh();
  Open(0);
  Fresh();
  Open(1);
  common::Module() = common::ModuleState();
  return 0;
}

// Stores as the system makes them: a new store with plan 1, one with three plans and their page
// counts, and one of the older layout with two plans.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("ZarvoWin32/Projects/Proj.All/MEZO_1");
  tabulon::testing::Reset();
  DataBaseSetErrorMapping(Quiet);
  auto make = [&](const char* name, auto fill) {
    Forget(kStore);
    Fresh();
    common::TechnicalPlans() = common::TechnicalPlanState();
    fill();
    DataBaseUnitClose(common::kTechnicalPlanUnit);
    seeds.push_back({name, fuzz::ReadFile(kStore)});
  };
  make("new_store.dat", [] {
    OpenTechnicalPlanDataBase(nullptr, 1, 1);
    LoadTechnicalPlanList(1);
    SaveTechnicalPlanList();
  });
  make("three_plans.dat", [] {
    OpenTechnicalPlanDataBase(nullptr, 1, 1);
    common::TechnicalPlanState& t = common::TechnicalPlans();
    t.count = 3;
    for (int i = 0; i < 3; ++i) {
      t.plans[i] = static_cast<int16_t>(i + 1);
      SetPageListKind12(i + 1);
      common::Pages().pageCount = i + 2;
      SavePlanPageCounts();
      SavePlanStampData();
    }
    SaveTechnicalPlanList();
  });
  make("older_layout.dat", [] {
    const short levels[] = {1, 16, 0};
    DataBaseUnitNewOpen(common::kTechnicalPlanUnit, "C:\\ZarvoWin32\\Projects\\Proj.All\\MEZO_1\\Muszaki.Dat", levels);
    DataBaseNameWrite(common::kTechnicalPlanUnit, 0, 1, common::kOldTechnicalPlanSignature);
    int16_t count = 2, plans[2] = {3, 7};
    DataBaseJellemzoWrite(common::kTechnicalPlanUnit, 0, 1, &count, 1);
    DataBaseSegmensWrite(common::kTechnicalPlanUnit, 0, 1, 1, plans, sizeof plans);
  });
}
