// The placement of several chosen parts (see multi_part_placement.h).
#include "multi_part_placement.h"

#include "common/devices/device_model.h"
#include "frame/feature_steps.h"
#include "libs/devicedialogs/device_work_state.h"
#include "multi_part_selection.h"
#include "multi_part_settings.h"
#include "new_device_dialog.h"
#include "part_placement.h"

namespace schemora {

void PlaceNextSelectedPart() {
  DeviceDialogState& d = DeviceDialog();
  if (d.partIndex < 0 || d.partIndex >= DEVICE_SYMBOL_PARTS) {
    SetNextPartSequence(nullptr);
    return;
  }
  const int count = GetSelectedPartCount();
  int next = -1;
  for (int order = 1; order <= count && next < 0; ++order) {
    const int part = FindPartBySelectionOrder(order);
    // A part placed meanwhile (by hand, or by an earlier step) no longer counts.
    if (part >= 0 && common::CurrentParts().parts[part].state != 0) {
      // The removal closes up the remaining orders, so the count and the order reached here no
      // longer hold and the search starts afresh. One choice goes with each such call, so the
      // calls come to an end.
      RemovePartFromSelection(part);
      return PlaceNextSelectedPart();
    }
    next = part;
  }
  // Nothing left, or the part just handled coming up again, ends the run.
  if (next < 0 || next == d.partIndex) {
    SetNextPartSequence(nullptr);
    NewDeviceCommand();
    return;
  }
  RemovePartFromSelection(next);
  d.partIndex = next;
  d.entry.selectedPart = next;
  d.symbol = common::CurrentParts().parts[next].symbolNumber;
  // The count was taken before the removal: with 3 chosen, 2 remain and this function is called on
  // for them, while with 1 the sequence is cleared before the last part is placed.
  SetNextPartSequence(count > 1 ? PlaceNextSelectedPart : nullptr);
  PreparePartRubberImage();
  StartDevicePartPlacement(1);
}

void StartDevicePlacementState() {
  ResetDeviceDialogState();
  ClearPartSelection();
  ForgetMultiPartSettings();
}

}  // namespace schemora
