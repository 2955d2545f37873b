// Section [PlansLists], the plan type order and the batch DXF names of [DXF_Files]: the input is two files, the user's "User.ini"
// before the first form feed and the project's "UserSettings.ini" after it, read as the runs read
// them (the defaults, the user's file, then the project's over it). Whatever the files hold, every
// number lies in its key's range, every text ends inside its field, the plan type order names only
// the types 0..7, and the order written and read again comes back as it was; either file read as a
// registry template, and the format exported whole and read back, keeps every value in range.
#include <string.h>

#include <string>

#include "fuzz_support.h"
#include "settings_project.h"
#include "batch/dxf_batch_names.h"
#include "libs/planregistry/plan_type_order.h"
#include "libs/planregistry/plans_lists_settings.h"

namespace {

constexpr const char* kUserIni = "ZarvoWin32/UserSettings/User.ini";
constexpr const char* kProjectIni = "Projects/Proj.All/UserSettings.ini";

void Ready() { fuzz::SettingsProject(); }

void Range(double v, double min, double max) {
  if (!(v >= min && v <= max)) __builtin_trap();
}
void Ends(const char* text, size_t size) {
  if (!memchr(text, 0, size)) __builtin_trap();
}

void Check(const planregistry::PlansListsSettings& s) {
  Range(s.ValueDelta, 0.05, 100);
  Range(s.MaxVolumePages, 50, 5000);
  Range(s.StartPage, 1, 100);
  for (int32_t flag : {s.PageScape, s.PageStep, s.ElrendezSzerel, s.TervtipusKulon, s.AutomatikBreak,
                       s.NexVolumeNewPage, s.MindenMezoUjLap})
    Range(flag, 0, 1);
  for (const planregistry::RegistryColumn& c : s.columns) {
    Range(c.ColumnSort, 0, 15);
    Range(c.ColumnSize, 0, 200);
    Ends(c.ColumnName, sizeof c.ColumnName);
  }
  for (int p = 0; p <= 16; ++p) {
    const int shown = planregistry::ShownRegistryColumn(s, p);
    if (shown < -1 || shown > 14) __builtin_trap();
  }
  for (const planregistry::PlanTypeSection& t : s.planTypes) {
    Range(t.PlanTypeSort, 0, 8);
    Ends(t.PlanTypeName, sizeof t.PlanTypeName);
  }
  for (const char* text : {s.HeadLine, s.FittingPlans, s.BreakPreText, s.BreakPostText}) Ends(text, 72);
  Ends(s.BreakSeparator, sizeof s.BreakSeparator);
  Ends(s.ErrFileName, sizeof s.ErrFileName);
}

void CheckOrder(const planregistry::PlanTypeOrder& order) {
  Range(order.ElrendezSzerel, 0, 1);
  for (int32_t type : order.types) Range(type, 0, 7);
}

void CheckDxf(const docuvane::DxfBatchSettings& s) {
  Range(s.bProjetName, 0, 1);
  for (int32_t mode : {s.bFieldMod, s.bPlanMod, s.bPlaceMod}) Range(mode, 0, 2);
  Ends(s.sDXFPath, sizeof s.sDXFPath);
  Ends(s.sDXFField, sizeof s.sDXFField);
  for (const char* plan : s.sDXFPlan) Ends(plan, 17);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ready();
  if (!fuzz::WriteFilePair(kUserIni, kProjectIni, data, size)) return 0;
  planregistry::ForgetPlansListsSettings();
  planregistry::LoadPlansListsForProject(true);
  Check(planregistry::PlansLists());
  Check(planregistry::StoredPlansLists());
  // Either file read as a registry template over the live settings, then the format exported whole
  // and imported again.
  planregistry::ImportPlansListsSettings("C:\\ZarvoWin32\\UserSettings\\User.ini");
  Check(planregistry::PlansLists());
  if (!planregistry::SavePlansListsWhole("C:\\ZarvoWin32\\Registry.Terv")) __builtin_trap();
  planregistry::ImportPlansListsSettings("C:\\ZarvoWin32\\Registry.Terv");
  Check(planregistry::PlansLists());
  docuvane::DxfNames() = docuvane::DxfBatchNames();
  docuvane::LoadDxfBatchSettings();
  CheckDxf(docuvane::DxfNames().settings);
  // A name made of what the file holds stays inside the folder it names.
  docuvane::DxfPageNaming page;
  page.planKind = 8;
  const docuvane::DxfBatchNames& names = docuvane::DxfNames();
  const std::string path = docuvane::BatchDxfPath(names.settings, names, page);
  if (!path.empty() && !docuvane::IsInsideFolder(names.settings.sDXFPath, path)) __builtin_trap();
  planregistry::LoadPlanTypeOrder(true);
  CheckOrder(planregistry::PlanTypes());
  // A moved type and the switch flipped, saved as the sort dialog saves them, read back the same.
  const planregistry::PlanTypeOrder before = planregistry::PlanTypes();
  planregistry::PlanTypes().selected = 0;
  planregistry::MovePlanType(planregistry::PlanTypes(), 7);
  planregistry::PlanTypes().ElrendezSzerel = planregistry::PlanTypes().ElrendezSzerel ? 0 : 1;
  const planregistry::PlanTypeOrder after = planregistry::PlanTypes();
  planregistry::SavePlanTypeOrder(before);
  planregistry::LoadPlanTypeOrder(true);
  if (memcmp(after.types, planregistry::PlanTypes().types, sizeof after.types) != 0 ||
      after.ElrendezSzerel != planregistry::PlanTypes().ElrendezSzerel)
    __builtin_trap();
  return 0;
}

// The files as the order's writer leaves them (the default order, and one with the mounting pages
// first in the project), the second with registry keys beside the order.
void WriteSeeds(fuzz::Seeds& seeds) {
  Ready();
  for (int moved = 0; moved <= 1; ++moved) {
    fuzz::RemoveFile(kUserIni);
    fuzz::RemoveFile(kProjectIni);
    planregistry::LoadPlanTypeOrder(true);
    if (moved) {
      planregistry::PlanTypes().selected = 3;
      planregistry::MovePlanType(planregistry::PlanTypes(), 0);
      planregistry::PlanTypes().ElrendezSzerel = 0;
    }
    planregistry::PlanTypeOrder none;  // no key holds -1: every key is written
    none.ElrendezSzerel = -1;
    for (int32_t& type : none.types) type = -1;
    planregistry::SavePlanTypeOrder(none);
    std::string user = fuzz::ReadFile(kUserIni);
    if (moved) user += "[DXF_Files]\r\nsDXFPath=C:\\Out\\\r\nbPlanMod=2\r\nsDXFPlan4=..\\..\\x\r\n[PlansLists]\r\n";
    if (moved) user += "HeadLine=Dokument\xe1" "ci\xf3\r\nColumnSort1=3\r\nColumnSort2=3\r\nMaxVolumePages=9000\r\n";
    seeds.push_back({moved ? "mounting_first.ini" : "default_order.ini", user + "\f" + fuzz::ReadFile(kProjectIni)});
  }
}
