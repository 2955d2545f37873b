// The place choice of the commands (see place_choice.h).
#include "libs/places/place_choice.h"

#include <hubrix/messages.h>

#include "common/project/plan_data_segments.h"
#include "libs/places/place_dialogs.h"
#include "libs/places/place_order.h"
#include "libs/sheet/sheet_host.h"
#include "records/plan_state_record.h"

namespace schemora {

namespace {

// Carries a caller's place and panel into the state shared by the place dialogs, runs the choice
// dialog on it and copies the result back on success. On cancel the caller's struct is unchanged,
// while the shared position and slot stay where the dialog left them.
constexpr int kNoPlaceToChooseMessage = 58;

}  // namespace

void TakePlaceIntoDialogs(const PlaceAndPanel& place) {
  common::PlanDataState& p = common::PlanData();
  // Clamped first, because the panel kind that turns the panel into a slot is read from the place
  // at this position.
  p.currentPlacePosition = ClampCurrentPlace(place.place, p.placeCount);
  const MountingPlaceRecord* shown = p.placeCount > 0 ? common::PlaceAt(p.currentPlacePosition) : nullptr;
  SetCurrentPlaceSlot(SlotOfPagePanel(shown ? shown->panel_kind : 0, place.panel));
  BuildSzerhelyIndex();
}

int ChooseMountingPlace(HWND owner, PlaceAndPanel& current) {
  common::PlanDataState& p = common::PlanData();
  TakePlaceIntoDialogs(current);
  const INT_PTR result = RunPlaceChoiceDialog(owner);
  if (result != 1) return 0;
  const MountingPlaceRecord* place = p.placeCount > 0 ? common::PlaceAt(p.currentPlacePosition) : nullptr;
  if (p.placeCount < 1 || p.currentPlacePosition < 1 || p.currentPlacePosition > 255 || !place) {
    StrovanBoxQuestion(owner, Resources(), kNoPlaceToChooseMessage, "", 16, 0);
    return 0;
  }
  current.place = p.currentPlacePosition;
  // The inverse of the conversion done when the dialog was loaded.
  current.panel = PagePanelOfSlot(place->panel_kind, CurrentPlaceSlot());
  if (PlanStateRecord* state = PlanState()) WritePlanStatePlace(*state, current.place, current.panel);
  return 1;
}

}  // namespace schemora
