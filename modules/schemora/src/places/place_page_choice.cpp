// The place dialogs on the loaded page's current place and panel (see place_page_choice.h).
#include "places/place_page_choice.h"

#include <hubrix/messages.h>

#include "common/project/plan_data_segments.h"
#include "libs/places/place_choice.h"
#include "libs/places/place_dialogs.h"
#include "libs/places/place_order.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "records/plan_state_record.h"

namespace schemora {

namespace {

// The page's current place and panel become the dialogs' current place and slot.
void TakePagePlaceIntoDialogs() {
  // Run before the dialog opens, so that it starts on the page's place.
  const sheet::LoadedPage& page = sheet::Loaded();
  TakePlaceIntoDialogs(PlaceAndPanel{page.currentPlaceNumber, page.currentPlacePanel});
}

void WritePagePlaceToPlanState() {
  const sheet::LoadedPage& page = sheet::Loaded();
  if (PlanStateRecord* state = PlanState()) WritePlanStatePlace(*state, page.currentPlaceNumber, page.currentPlacePanel);
}

}  // namespace

// The dialog can change the place table itself, so count and position are read only after it
// returns. With an empty table the page falls back to place 1 and panel kind 0.
void MountingPlaceCommand() {
  common::PlanDataState& p = common::PlanData();
  sheet::LoadedPage& page = sheet::Loaded();
  TakePagePlaceIntoDialogs();
  RunMountingPlaceDialog(MainWindow());
  page.currentPlaceNumber = p.placeCount > 0 ? p.currentPlacePosition : 1;
  const MountingPlaceRecord* place = p.placeCount > 0 ? common::PlaceAt(p.currentPlacePosition) : nullptr;
  // The dialogs count slots, the page stores a panel number; the conversion depends on the place's
  // panel kind.
  page.currentPlacePanel = PagePanelOfSlot(place ? place->panel_kind : 0, CurrentPlaceSlot());
  WritePagePlaceToPlanState();
}

int ChooseMountingPlace(HWND owner) {
  sheet::LoadedPage& page = sheet::Loaded();
  // The choice works on a copy, so a cancelled dialog leaves the page's place and panel as they
  // were. Unlike the command, this does not write the plan state.
  PlaceAndPanel current{page.currentPlaceNumber, page.currentPlacePanel};
  if (!schemora::ChooseMountingPlace(owner, current)) return 0;
  page.currentPlaceNumber = current.place;
  page.currentPlacePanel = current.panel;
  return 1;
}

}  // namespace schemora
