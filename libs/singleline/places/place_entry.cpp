// The location entry (see place_entry.h).
#include "libs/singleline/places/place_entry.h"

#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "libs/places/place_choice.h"
#include "libs/places/place_dialogs.h"
#include "libs/places/place_order.h"
#include "libs/singleline/places/place_delete_list.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace linova {

namespace {

// Runs the shared mounting-place dialogs on the plan data's place table and carries the current
// place and panel into them and back. The position travels in PlanData and the panel through the
// shared slot: SinglPlaceEntryCommand sets the slot before the dialog, and both entry points read
// it back afterwards. The place number is then taken again from the table, so that position,
// number and panel agree. The choice for the equipment dialogs also puts position and panel back
// when it is cancelled.
constexpr uint8_t kEntryFacilityField = 0, kEntryNoField = 255;

bool FieldHasNumberedPlace() {
  const common::PlanDataState& p = common::PlanData();
  for (int i = 0; p.places && i < p.placeCount; ++i)
    if (p.places[i].place_number > 0) return true;
  return false;
}

// Null for an empty table, so callers fall back to number 0 and panel kind 0. The pointer goes
// into the table and must be fetched again after a dialog that may change it.
const MountingPlaceRecord* EntryCurrentPlace() {
  const common::PlanDataState& p = common::PlanData();
  return p.placeCount > 0 ? common::PlaceAt(p.currentPlacePosition) : nullptr;
}

}  // namespace

bool PlaceEntryAtFacilityLevel() {
  // Missing settings count as the facility level, the same as field 0 or 255.
  const ProjectSettingsRecord* s = common::Module().settings;
  return !s || s->current_field == kEntryFacilityField || s->current_field == kEntryNoField;
}

int OpenSinglPlaceEntryDialog(HWND owner) {
  schemora::PlaceDialogOptions options;
  options.failedElementsCancel = true;
  if (PlaceEntryAtFacilityLevel()) {
    options.templateName = "SzerhelyMegadRootBox";
    options.extraButton = kPlaceDeleteListButton;
    options.extraTooltip = kPlaceDeleteListTooltip;
    // Places numbered 0 or below do not count: a table holding only those leaves the button
    // disabled.
    options.extraEnabled = FieldHasNumberedPlace();
    options.extraCommand = ShowPlaceDeleteList;
  }
  return schemora::RunMountingPlaceDialog(owner, options);
}

void SinglPlaceEntryCommand() {
  common::PlanDataState& p = common::PlanData();
  // Clamped before anything uses it, as the stored position may not fit the present placeCount.
  p.currentPlacePosition = schemora::ClampCurrentPlace(p.currentPlacePosition, p.placeCount);
  schemora::SetCurrentPlaceSlot(p.panelMode);
  BuildSzerhelyIndex();
  const ApplDllVezMu* host = common::Module().host;
  OpenSinglPlaceEntryDialog(host ? host->main_window : nullptr);
  // Looked up only now, because OK in the delete list can remove places and make the first one
  // current.
  const MountingPlaceRecord* place = EntryCurrentPlace();
  p.currentPlaceNumber = place ? place->place_number : 0;
  p.panelMode = schemora::CurrentPlaceSlot();
  BuildSzerhelyIndex();
  // With an empty table the plan state gets position 1 and the page panel worked out for kind 0.
  if (PlanStateRecord* state = common::Module().planState)
    schemora::WritePlanStatePlace(*state, p.placeCount > 0 ? p.currentPlacePosition : 1,
                                  schemora::PagePanelOfSlot(place ? place->panel_kind : 0, p.panelMode));
}

int ChooseSinglMountingPlace(HWND owner, schemora::PlaceAndPanel* chosen) {
  common::PlanDataState& p = common::PlanData();
  const int keptPosition = p.currentPlacePosition, keptSlot = p.panelMode;
  const MountingPlaceRecord* place = EntryCurrentPlace();
  schemora::PlaceAndPanel current{p.currentPlacePosition,
                                  schemora::PagePanelOfSlot(place ? place->panel_kind : 0, p.panelMode)};
  if (!schemora::ChooseMountingPlace(owner, current)) {
    p.currentPlacePosition = keptPosition;
    p.panelMode = keptSlot;
    // The shared slot is kept apart from panelMode, so it has to be put back as well.
    schemora::SetCurrentPlaceSlot(keptSlot);
    BuildSzerhelyIndex();
    return 0;
  }
  p.panelMode = schemora::CurrentPlaceSlot();
  place = EntryCurrentPlace();
  p.currentPlaceNumber = place ? place->place_number : 0;
  // The caller may pass null when only the module's own current place matters.
  if (chosen) *chosen = current;
  return 1;
}

}  // namespace linova
