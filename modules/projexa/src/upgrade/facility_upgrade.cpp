// The facility upgrade (see facility_upgrade.h).
#include "upgrade/facility_upgrade.h"

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/project/project_store.h"
#include "common/base/module_state.h"
#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "newfacility/new_facility.h"
#include "panel/facility_panel.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "upgrade/terminal_accessories.h"

namespace projexa {

namespace {

constexpr int kStop = 16;
constexpr int kQuestion = 32;
constexpr int kOk = 0;
constexpr int kYesNo = 4;
constexpr int kYes = 6;
constexpr int kNotAFacility = 51;

const UpgradeStep kLadder[] = {
    {1, 0}, {2, 67}, {3, 68}, {4, 98}, {11, 99}, {15, 100}, {19, 101}, {23, 102}, {27, 104}, {31, 106},
};

}  // namespace

const UpgradeStep* UpgradeStepOf(int code) {
  for (const UpgradeStep& s : kLadder)
    if (s.code == code) return &s;
  return nullptr;
}

bool UpgradeWidensStore(const UpgradeStep& step) { return step.question >= 98 && step.code < 25; }

bool UpgradeConvertsFields(const UpgradeStep& step) { return step.question < 104; }

void UpgradeProjectData(HWND dialog) {
  const Ond* ond = TheOnd();
  // Opened for writing (an older store is, with editing off: Ond +194 is only set for the current one).
  if (!State().facility.open || !State().facility.writable || !ond) return;
  const int code = ond->project_version_code;
  const int versionClass = VersionClassOfLabel(VersionLabel(code));
  if (versionClass != 1 && versionClass != 4) return;
  const UpgradeStep* step = UpgradeStepOf(code);
  if (!step) {
    StrovanBoxQuestion(dialog, Resources(), kNotAFacility, CurrentProjectName(), kStop, kOk);
    return;
  }
  // The field conversion of the worker thread (23.105's RunProjectConversion) is not built yet:
  // such a facility is left as it is, before any question or change.
  if (UpgradeConvertsFields(*step)) {
    ReportNotBuilt(kUpgrade, "facility conversion");
    return;
  }
  if (step->question &&
      StrovanBoxQuestion(dialog, Resources(), step->question, CurrentProjectName(), kQuestion, kYesNo) != kYes)
    return;
  if (code >= 9 && code <= 33 && ConvertProjectTerminalAccessories() != 0) return;
  CloseCurrentField(dialog, 0);
  if (PlanStateRecord* plan = common::Module().planState) plan->plan_kind = 2;
  const int written = DataBaseNameWrite(common::Stores().projectUnit, 0, 1, kProjectSignature);
  if (written < 0) SystemLogMap("Facility upgrade: signature not written", CurrentProjectName());
  CloseCurrentProject(dialog, 0);
  ProjexaState& s = State();
  FillProjectList(GetDlgItem(dialog, kFacilityList), &s.projectList, &s.projectSort, 1);
}

}  // namespace projexa
