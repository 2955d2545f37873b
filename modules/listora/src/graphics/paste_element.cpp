/*
 * Makes one placed element out of the drawing in the paste store. BuildPasteElement selects that
 * store, takes out the layer 2 records if asked, measures the rest through the points in the
 * host's settings block, fills the group head and has recordgroups build the group. The head is
 * reset before its fields are written, so nothing may be put into it earlier. Every exit selects
 * the sheet store again.
 */
#include "graphics/paste_element.h"

#include <string.h>

#include <drawcore.h>
#include <drawcore/host_blocks.h>

#include "base/listora_module.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"

namespace listora {

namespace {

constexpr int kElementPasteStore = 0;
constexpr int kElementSheetStore = 1;
constexpr double kElementArcStep = 1.0;  // degrees per segment of an arc or ellipse turned into points
constexpr double kNoElementBox = 1e10;

// Caller bytes of the element head.
constexpr int kHeadPlacementMode = 128;
constexpr int kHeadDroppedLayer2 = 132;
constexpr int kHeadSymbolNumber = 178;
constexpr int kHeadSymbolKind = 187;

// Starts inside out, so the first point sets all four sides: (10, 5) and then (30, -2) give 10,
// -2, 30, 5.
struct PasteElementBox {
  double minX = kNoElementBox, minY = kNoElementBox, maxX = -kNoElementBox, maxY = -kNoElementBox;
};

void DropPasteLayer2Records() {
  rewind_record();
  while (next_record(DC_WALK_GENERAL, 1) != 0)
    if (get_record_layer() == kSymbolOwnPartsLayer) set_record_sign(0, get_record_adress(DC_ADDRESS_CURRENT));
}

// A type added here must leave its points in the settings block, or be converted first as arcs and
// ellipses are.
bool WidensPasteElementBox(int type) {
  return type == DC_REC_LINE || type == DC_REC_FILLED || type == DC_REC_ARC || type == DC_REC_FILLED_ARC ||
         type == DC_REC_ELLIPSE || type == DC_REC_FILLED_ELLIPSE;
}

PasteElementBox MeasurePasteBox(const DrawingSettingsBlock& s) {
  PasteElementBox box;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    if (!WidensPasteElementBox(type) || !record_data_read(type)) continue;
    if (type == DC_REC_ARC || type == DC_REC_FILLED_ARC) MadeLineFromArc(kElementArcStep, 0, 0);
    if (type == DC_REC_ELLIPSE || type == DC_REC_FILLED_ELLIPSE) MadeLineFromEllipse(kElementArcStep, 0);
    // Read only now, because the conversions above replace an arc or ellipse by its polyline
    // points.
    int count = s.elementPointCount;
    if (count < 0) count = 0;
    if (count > DC_MAX_LINE_POINTS) count = DC_MAX_LINE_POINTS;
    for (int i = 0; i < count; ++i) {
      const DrawPoint& p = s.elementPoints[i];
      if (p.x < box.minX) box.minX = p.x;
      if (p.y < box.minY) box.minY = p.y;
      if (p.x > box.maxX) box.maxX = p.x;
      if (p.y > box.maxY) box.maxY = p.y;
    }
  }
  return box;
}

// Copied bytewise because offsets such as 178 and 187 are not multiples of four, where a direct
// int32_t store would be misaligned.
void PutPasteHeadInt(GroupHeadRecord* head, int offset, int32_t value) {
  memcpy(reinterpret_cast<uint8_t*>(head) + offset, &value, sizeof value);
}

}  // namespace

int BuildPasteElement(int mirrorFlags, bool dropLayer2) {
  (void)mirrorFlags;  // the list writers place their symbols unmirrored
  DrawingDataAdress(kElementPasteStore);
  GroupHeadRecord* head = recordgroups::GroupHead();
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  if (!head || !settings) {
    DrawingDataAdress(kElementSheetStore);
    return 0;
  }
  // Must come before the measuring, which walks the same records.
  if (dropLayer2) DropPasteLayer2Records();
  const PasteElementBox box = MeasurePasteBox(*settings);
  recordgroups::ResetGroupHead();
  const double corners[4] = {box.minX, box.minY, box.maxX, box.maxY};
  const double place[3] = {0, 0, 0};
  recordgroups::SetGroupGeometry(corners, place);
  PutPasteHeadInt(head, kHeadPlacementMode, 0);
  PutPasteHeadInt(head, kHeadDroppedLayer2, dropLayer2 ? 1 : 0);
  PutPasteHeadInt(head, kHeadSymbolNumber, -1);
  PutPasteHeadInt(head, kHeadSymbolKind, -1);
  const int result = recordgroups::BuildGroupFromPasteWith(0, recordgroups::GroupBuildSteps());
  DrawingDataAdress(kElementSheetStore);
  return result;
}

}  // namespace listora
