// The place dialogs on the loaded page's current place and panel (see place_page_choice.h).
#include "places/place_page_choice.h"

#include <hubrix/messages.h>

#include "common/project/plan_data_segments.h"
#include "libs/places/place_dialogs.h"
#include "libs/places/place_order.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "records/plan_state_record.h"

namespace schemora {

namespace {

constexpr int kNoPlaceToChooseMessage = 58;

// The page's current place and panel become the dialogs' current place and slot.
void TakePagePlaceIntoDialogs() {
  common::PlanDataState& p = common::PlanData();
  const sheet::LoadedPage& page = sheet::Loaded();
  p.currentPlacePosition = ClampCurrentPlace(page.currentPlaceNumber, p.placeCount);
  const MountingPlaceRecord* place = p.placeCount > 0 ? common::PlaceAt(p.currentPlacePosition) : nullptr;
  SetCurrentPlaceSlot(SlotOfPagePanel(place ? place->panel_kind : 0, page.currentPlacePanel));
  BuildSzerhelyIndex();
}

void WritePagePlaceToPlanState() {
  const sheet::LoadedPage& page = sheet::Loaded();
  if (PlanStateRecord* state = PlanState()) WritePlanStatePlace(*state, page.currentPlaceNumber, page.currentPlacePanel);
}

}  // namespace

void MountingPlaceCommand() {
  common::PlanDataState& p = common::PlanData();
  sheet::LoadedPage& page = sheet::Loaded();
  TakePagePlaceIntoDialogs();
  RunMountingPlaceDialog(MainWindow());
  page.currentPlaceNumber = p.placeCount > 0 ? p.currentPlacePosition : 1;
  const MountingPlaceRecord* place = p.placeCount > 0 ? common::PlaceAt(p.currentPlacePosition) : nullptr;
  page.currentPlacePanel = PagePanelOfSlot(place ? place->panel_kind : 0, CurrentPlaceSlot());
  WritePagePlaceToPlanState();
}

int ChooseMountingPlace(HWND owner) {
  common::PlanDataState& p = common::PlanData();
  sheet::LoadedPage& page = sheet::Loaded();
  TakePagePlaceIntoDialogs();
  const INT_PTR result = RunPlaceChoiceDialog(owner);
  if (result != 1) return 0;
  const MountingPlaceRecord* place = p.placeCount > 0 ? common::PlaceAt(p.currentPlacePosition) : nullptr;
  if (p.placeCount < 1 || p.currentPlacePosition < 1 || p.currentPlacePosition > 255 || !place) {
    StrovanBoxQuestion(owner, Resources(), kNoPlaceToChooseMessage, "", 16, 0);
    return 0;
  }
  page.currentPlaceNumber = p.currentPlacePosition;
  page.currentPlacePanel = PagePanelOfSlot(place->panel_kind, CurrentPlaceSlot());
  WritePagePlaceToPlanState();
  return static_cast<int>(result);
}

}  // namespace schemora
