// The project folder cleanup's settings in the user's "User.ini" (section "ProjectClear": the view,
// the kinds deleted automatically, the recycle bin and the dialog's placement): the input is the
// whole file, read as the dialog's opening reads it, written back as a confirmed cleanup writes it
// and read once more. Whatever the file holds, the word has only its twelve bits and one view, a
// placement is none or within its bounds, and a word read back and written again stays; from an
// empty file the read gives what was written. The same file's section "ExternalList" (the external
// plan list's window and split) is read as that dialog reads it: the split lies in 10000..90000,
// a size is unset or at least 100, and what the dialog writes back is read back.
#include <string.h>

#include <drawcore/testing.h>

#include "cleanup/clear_dialog.h"
#include "cleanup/project_files.h"
#include "common/base/module_state.h"
#include "external/external_list.h"
#include "libs/planlist/field_plan_list.h"
#include "fuzz_support.h"
#include "test_host.h"
#include "records/appl_dll_vez_mu.h"

namespace {

constexpr const char* kRelative = "ZarvoWin32/UserSettings/User.ini";

void Module() {
  fuzz::UseTestHostRecord("ZarvoWin32/UserSettings");
}

void Check(int32_t word, const docuvane::ProjectClearPlacement& p) {
  if (word & ~0xFFF) __builtin_trap();
  const int32_t view = word & docuvane::kViewBits;
  if (view != docuvane::kViewAll && view != docuvane::kViewUnclassified && view != docuvane::kViewDeleted) __builtin_trap();
  for (int32_t size : {p.width, p.height})
    if (size != -16384 && size < 100) __builtin_trap();
}

void CheckExternalList(const planlist::FieldPlanListSettings& s) {
  if (s.split < 10000 || s.split > 90000) __builtin_trap();
  for (int32_t size : {s.width, s.height})
    if (size != -16384 && size < 100) __builtin_trap();
}

// The external plan list's section read as its dialog reads it, a moved split and size written
// back as the dialog's close writes them, and read again.
void ExternalListRoundTrip() {
  planlist::FieldPlanListState& list = planlist::PlanList();
  list.profile = docuvane::ExternalListProfile();
  list.settingsLoaded = false;
  planlist::LoadFieldPlanListSettings();
  CheckExternalList(list.settings);
  const int32_t split = list.settings.split == 90000 ? 10000 : list.settings.split + 1;
  list.settings.split = split;
  list.settings.width = 640;
  planlist::SaveFieldPlanListSettings();
  list.settingsLoaded = false;
  planlist::LoadFieldPlanListSettings();
  CheckExternalList(list.settings);
  if (list.settings.split != split || list.settings.width != 640) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  const int32_t word = docuvane::LoadProjectClearSettings();
  const docuvane::ProjectClearPlacement placement = docuvane::LoadProjectClearPlacement();
  Check(word, placement);
  // The user flips two options and confirms.
  const int32_t written = word ^ (docuvane::kDeleteRemade | 0x100);
  docuvane::SaveProjectClearSettings(written);
  docuvane::ProjectClearPlacement moved = placement;
  moved.width = placement.width == -16384 ? 500 : placement.width;
  docuvane::SaveProjectClearPlacement(moved);
  // A key that holds neither sign keeps what it holds, so the word read back may differ from the
  // one written there; read back and written again, it stays.
  const int32_t back = docuvane::LoadProjectClearSettings();
  const docuvane::ProjectClearPlacement again = docuvane::LoadProjectClearPlacement();
  Check(back, again);
  if (again.width != moved.width) __builtin_trap();
  docuvane::SaveProjectClearSettings(back);
  if (docuvane::LoadProjectClearSettings() != back) __builtin_trap();
  if (size == 0 && back != written) __builtin_trap();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  ExternalListRoundTrip();
  return 0;
}

// Sections as the dialog writes them (the defaults, every option flipped, a placement), and one
// with both spellings of the .Dbf key, starred and out-of-range placements.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  fuzz::RemoveFile(kRelative);
  docuvane::SaveProjectClearSettings(docuvane::kDefaultClearSettings);
  seeds.push_back({"defaults.ini", fuzz::ReadFile(kRelative)});
  docuvane::SaveProjectClearSettings(docuvane::kViewDeleted | 0x7F8);
  docuvane::ProjectClearPlacement p;
  p.left = 40;
  p.top = 30;
  p.width = 700;
  p.height = 500;
  docuvane::SaveProjectClearPlacement(p);
  seeds.push_back({"flipped_and_placed.ini", fuzz::ReadFile(kRelative)});
  seeds.push_back({"odd_keys.ini",
                   "[ProjectClear]\r\nAllWiew=+\r\nNoPlanPartsWiew=+\r\nDbf-Delete=-\r\nDBF-Delete=+\r\nPoint.X=*\r\n"
                   "Size.X=5\r\nSize.Y=999999\r\nPoint.Y=-70000\r\n"});
  // The external plan list's section as its dialog writes it, and one out of every range.
  fuzz::RemoveFile(kRelative);
  planlist::FieldPlanListState& list = planlist::PlanList();
  list.profile = docuvane::ExternalListProfile();
  list.settingsLoaded = false;
  planlist::LoadFieldPlanListSettings();
  list.settings = {40, 30, 700, 500, 35000};
  planlist::SaveFieldPlanListSettings();
  seeds.push_back({"external_list.ini", fuzz::ReadFile(kRelative)});
  seeds.push_back({"external_list_odd.ini",
                   "[ExternalList]\r\nPoint.X=-99999\r\nPoint.Y=*\r\nSize.X=5\r\nSize.Y=999999\r\nSize=5\r\n"});
}
