// The page selection file "Selected.Inf" of field 1: the input's first two bytes are the circuit
// plan's page count in the field store (any value, as a damaged store may hold it), the rest is the
// selection file. It is loaded and brought up to the page counts as a run loads it, each list is
// checked (a state outside 0..3, a selected count above the pages or not the count of the bits is a
// fault), one page is selected and the selection saved, and loaded again: the saved choice must
// come back as it was saved, unless the save reported that it failed.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <standin/ui_script.h>
#include <tabulon.h>
#include <windows.h>

#include "cable_project.h"
#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "fuzz_support.h"
#include "libs/pageselection/page_selections.h"
#include "records/plan_state_record.h"

namespace {

const char kRelative[] = "Projects/Proj.All/MEZO_1/Selected.Inf";
const char kStore[] = "C:\\Projects\\Proj.All\\MEZO_1\\Mezo.Dat";

// The project "Proj" of the cable targets with field 1 current (its two places have no list
// element, so take no part), its field store open as unit 1 and writable, and a plan state.
void Field() {
  static bool ready = [] {
    fuzzcables::Project& project = fuzzcables::CableProject();
    static PlanStateRecord plan{};
    project.ond->field_store_writable = 1;
    project.ond->project_settings = project.settings;
    project.ond->plan_state = &plan;
    common::Module().planState = &plan;
    const short levels[] = {256, 255, 255, 255, 513, 0};
    DeleteFileA(kStore);
    if (DataBaseUnitNewOpen(1, kStore, levels) < 0) abort();
    common::Stores().fieldUnit = 1;
    common::Stores().fieldOpen = true;
    return true;
  }();
  (void)ready;
}

void SetCircuitPages(int16_t count) {
  const int16_t counts[5] = {0, count, 0, 0, 0};
  DataBaseSegmensWrite(1, 0, 5, 2, counts, sizeof counts);
}

void Check(const pageoutput::PageSelectionRecord& r) {
  if (r.head.state > 3) abort();
  const int pages = r.head.pageCount < 0 ? 0 : (r.head.pageCount > 544 ? 544 : r.head.pageCount);
  int bits = 0;
  for (int i = 0; i < pages; ++i) bits += pageoutput::IsPageSelected(i, r);
  if (r.head.selectedCount != bits || r.head.selectedCount > pages) abort();
}

int CheckAll() {
  pageselection::PageSelections& s = pageselection::Selections();
  for (const auto& r : s.fieldLists) Check(r);
  for (const auto& r : s.kind12) Check(r);
  return s.fieldTotals[0].selectedTotal;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Field();
  const uint8_t* p = data;
  int16_t circuit = 0;
  if (!fuzz::Take(p, data + size, &circuit)) return 0;
  if (!fuzz::WriteFile(kRelative, p, static_cast<size_t>(data + size - p))) return 0;
  SetCircuitPages(circuit);
  pageselection::Selections() = pageselection::PageSelections();
  if (pageselection::LoadPageSelections(1) == 0) {
    CheckAll();
    pageoutput::SetPageSelected(0, true, *pageselection::SelectionOf(2, 0));
    const int written = pageselection::SavePageSelections();
    const int saved = pageselection::Selections().fieldTotals[0].selectedTotal;
    pageselection::Selections() = pageselection::PageSelections();
    const int again = pageselection::LoadPageSelections(1);
    const int now = CheckAll();
    // A store damaged where the save writes stops the save (a negative result) with part of it
    // written; a save that went through comes back whole.
    if (written >= 0 && (again != 0 || now != saved)) abort();
  }
  standin::ui::ClearEvents();
  return 0;
}

// Files as the module writes them (one list of some pages, an "all" list), and files with what
// older or damaged ones hold: the older name, a record of another size, a count above the record.
void WriteSeeds(fuzz::Seeds& seeds) {
  Field();
  auto save = [&](const char* name, int16_t circuit, auto&& choose) {
    fuzz::RemoveFile(kRelative);
    SetCircuitPages(circuit);
    pageselection::Selections() = pageselection::PageSelections();
    pageselection::LoadPageSelections(1);
    choose(*pageselection::SelectionOf(2, 0));
    pageselection::SavePageSelections();
    std::string bytes(reinterpret_cast<const char*>(&circuit), 2);
    seeds.push_back({name, bytes + fuzz::ReadFile(kRelative)});
  };
  save("some_pages.inf", 30, [](pageoutput::PageSelectionRecord& r) {
    pageoutput::SetPageSelected(2, true, r);
    pageoutput::SetPageSelected(29, true, r);
  });
  save("all_pages.inf", 5, [](pageoutput::PageSelectionRecord& r) {
    pageoutput::SetPageSelectionState(pageoutput::kSelectionAll, r);
  });

  auto raw = [&](const char* name, const char* element, int length, int32_t pageCount) {
    fuzz::RemoveFile(kRelative);
    const short levels[] = {1, 10, 10, 0};
    if (DataBaseUnitNewOpen(15, "C:\\Projects\\Proj.All\\MEZO_1\\Selected.Inf", levels) < 0) return;
    DataBaseNameWrite(15, 0, 1, element);
    pageoutput::PageSelectionRecord r{};
    r.head.pageCount = pageCount;
    r.head.state = 3;
    memset(r.bits, 0xff, sizeof r.bits);
    DataBaseSegmensWrite(15, 0, 1, 3, &r, length);
    DataBaseSegmensWrite(15, 2, 1, 1, &r, length);
    DataBaseUnitClose(15);
    const int16_t circuit = 12;
    seeds.push_back({name, std::string(reinterpret_cast<const char*>(&circuit), 2) + fuzz::ReadFile(kRelative)});
  };
  raw("older_name.inf", pageselection::kOldSelectionFileName, 78, 4);
  raw("short_record.inf", pageselection::kSelectionFileName, 40, 4);
  raw("count_above_record.inf", pageselection::kSelectionFileName, 78, 100000);
  raw("foreign_name.inf", "Field plans Selected for Brinvexo STROVAN V9.9", 78, 4);
}
