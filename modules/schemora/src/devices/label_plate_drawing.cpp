#include "devices/label_plate_drawing.h"

#include <stdio.h>
#include <string.h>

#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/project/designation_tools.h"
#include "devices/device_work_state.h"

namespace schemora {

void BuildLabelPlateText(LabelPlateRecord r, char text[260]) {
  text[0] = 0;
  const DeviceDialogState& d = DeviceDialog();
  if (r.options & kLabelDeviceName) {
    snprintf(text, 260, "%.*s", 30, d.name);
  } else if (r.options & kLabelDesignation) {
    const DeviceWorkRecord& w = common::CurrentDevice();
    const int place = w.placeNumber >= 1 ? w.placeNumber - 1 : 0;
    if (r.options & kLabelWithField) AppendFieldDesignation(text, place, 1);
    if (r.options & kLabelWithPlace) AppendPlaceDesignation(text, place, w.panelNumber, 1);
    AppendDeviceSign(text);
    const size_t n = strlen(text);
    snprintf(text + n, 260 - n, "%.*s", 16, d.designation);
  } else if (r.options & kLabelFreeText) {
    snprintf(text, 260, "%.*s", 30, r.freeText);
  }
  if (!text[0]) snprintf(text, 260, "???");
}

}  // namespace schemora
