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
#include "storedata/store_data.h"
#include "upgrade/conversion.h"
#include "upgrade/terminal_accessories.h"

namespace projexa {

namespace {

// Takes an open, writable older facility up to the current store version. The version code picks a
// rung of a fixed ladder, and the rung's two numbers decide which steps run: terminal accessories,
// widening of the field level, conversion of the fields. The signature is written after them, so a
// step that fails leaves the store under its old one. At the end the project is closed and the
// list refilled.
constexpr int kStop = 16;
constexpr int kQuestion = 32;
constexpr int kOk = 0;
constexpr int kYesNo = 4;
constexpr int kYes = 6;
constexpr int kNotAFacility = 51;
constexpr int kCommonPlansField = 255;
constexpr int kOldCommonPlansElement = 128;
constexpr int kHeaderSegments = 5;

// Code 2 converts fields without widening; 11 runs the accessories, the widening and the field
// conversion; 27 runs the accessories and then goes straight to the signature.
const UpgradeStep kLadder[] = {
    {1, 0}, {2, 67}, {3, 68}, {4, 98}, {11, 99}, {15, 100}, {19, 101}, {23, 102}, {27, 104}, {31, 106},
};

// The field level widened to 255 elements and the common plans moved from element 128 to 255:
// false when the store could not be widened or the new element not be made (the upgrade then
// ends without a new signature).
bool WidenAndMoveCommonPlans(HWND dialog) {
  if (RebuildProjectStoreHierarchy(dialog) != 0) return false;
  common::ProjectStoreState& stores = common::Stores();
  // With no state for field 255 there is nothing to move, and the widening alone counts as
  // success.
  if (stores.descriptions.field_state[kCommonPlansField - 1] == 0) return true;
  SetCurrentField(kCommonPlansField);
  ReadCurrentFieldHeader(stores.projectUnit);
  if (stores.fieldHeader.state == 0) return true;
  Ond* ond = TheOnd();
  if (ond) {
    ond->project_version_code = kCurrentStoreCode;
    ond->project_writable = 1;
  }
  // Element 255 must have its five segments before the header is written into it; element 128 is
  // deleted last.
  if (DataBaseSetSegmens(stores.projectUnit, 2, kCommonPlansField, kHeaderSegments) < 0) return false;
  WriteFieldHeaderToProject(stores.projectUnit);
  DataBaseDeleteElem(stores.projectUnit, 2, kOldCommonPlansElement);
  return true;
}

}  // namespace

const UpgradeStep* UpgradeStepOf(int code) {
  for (const UpgradeStep& s : kLadder)
    if (s.code == code) return &s;
  return nullptr;
}

// True for codes 4, 11, 15, 19 and 23: the question bound shuts out 1 to 3, the code bound 27 and
// 31.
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
  if (step->question &&
      StrovanBoxQuestion(dialog, Resources(), step->question, CurrentProjectName(), kQuestion, kYesNo) != kYes)
    return;
  // Runs before anything in the project store is changed, so a return here leaves that store as it
  // was.
  if (code >= 9 && code <= 33 && ConvertProjectTerminalAccessories() != 0) return;
  CloseCurrentField(dialog, 0);
  if (PlanStateRecord* plan = common::Module().planState) plan->plan_kind = 2;
  bool signature = true;
  if (UpgradeWidensStore(*step)) signature = WidenAndMoveCommonPlans(dialog);
  // Stays 1 for a rung without field conversion, which therefore gets the full signature; a
  // conversion returning 0 gets the interrupted one.
  int converted = 1;
  if (signature && UpgradeConvertsFields(*step)) converted = RunProjectConversion(dialog, code);
  if (signature) {
    const char* name = converted ? kProjectSignature : kInterruptedSignature;
    if (DataBaseNameWrite(common::Stores().projectUnit, 0, 1, name) < 0)
      SystemLogMap("Facility upgrade: signature not written", CurrentProjectName());
  }
  // Reached with or without a new signature.
  CloseCurrentProject(dialog, 0);
  ProjexaState& s = State();
  FillProjectList(GetDlgItem(dialog, kFacilityList), &s.projectList, &s.projectSort, 1);
}

}  // namespace projexa
