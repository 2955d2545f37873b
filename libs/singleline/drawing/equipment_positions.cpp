// The device records of the equipment groups on the current page.
#include "libs/singleline/drawing/equipment_positions.h"

#include <string.h>

#include <vector>

#include <drawcore.h>

#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/recordgroups/record_groups.h"

namespace linova {
namespace {

struct PlacedEquipment {
  int device = 0;
  DrawPoint at{0, 0};
  double angle = 0;
};

// The equipment groups of the sheet, read before any record is written (a record read fills the
// same buffers).
std::vector<PlacedEquipment> EquipmentOnSheet() {
  std::vector<PlacedEquipment> out;
  DrawingSettingsBlock* s = Drawing();
  if (!s || !s->groupHead) return out;
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_GROUP_HEADS, 1); type != 0; type = next_record(DC_WALK_GROUP_HEADS, 1)) {
    if (GetGrafikType() != kEquipmentGraphicType || !record_data_read(type)) continue;
    GroupHeadRecord g;
    memcpy(&g, s->groupHead, sizeof g);
    PlacedEquipment e;
    e.device = recordgroups::GroupHeadSymbol().device;
    memcpy(&e.at, &g.insertion, sizeof e.at);
    memcpy(&e.angle, &g.angle, sizeof e.angle);
    if (e.device > 0) out.push_back(e);
  }
  return out;
}

// Every equipment's device record given its group's point and angle and the page (the single-line
// placement: page at 45, X, Y and angle at 47, 55, 63); with `changedOnly` a record that holds
// them already is not written. The number of records written.
int WriteEquipmentPlacements(int page, bool changedOnly) {
  const int unit = common::Stores().fieldUnit;
  int written = 0;
  for (const PlacedEquipment& e : EquipmentOnSheet()) {
    if (ReadDeviceWorkRecord(unit, e.device, 0, 0) < 0) continue;
    DeviceWorkRecord& w = common::CurrentDevice();
    if (changedOnly && w.equipmentPage == page && w.equipmentPlacement[0] == e.at.x &&
        w.equipmentPlacement[1] == e.at.y && w.equipmentPlacement[2] == e.angle)
      continue;
    w.equipmentPage = static_cast<int16_t>(page);
    w.equipmentPlacement[0] = e.at.x;
    w.equipmentPlacement[1] = e.at.y;
    w.equipmentPlacement[2] = e.angle;
    if (WriteDeviceWorkRecord(unit, e.device, 1, 0, 0) >= 0) ++written;
  }
  return written;
}

}  // namespace

int UpdateMovedEquipmentPositions() { return WriteEquipmentPlacements(common::CurrentPlanPage(), true); }

int SetPageOfPlacedEquipment(int page) { return WriteEquipmentPlacements(page, false); }

int UnplaceEquipmentOfPage() {
  int unplaced = 0;
  for (const PlacedEquipment& e : EquipmentOnSheet())
    if (schemora::UnplaceDeviceSymbolPart(e.device, -1, -1) == 0) ++unplaced;
  return unplaced;
}

}  // namespace linova
