// The multi-part placing picture (see multi_part_preview.h).
#include "multi_part_preview.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/drawing_records.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_picture.h"
#include "frame/circuit_state.h"
#include "multi_part_group.h"
#include "multi_part_selection.h"
#include "multi_part_settings.h"
#include "part_placement.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

constexpr int kStoreBytes = 512000;
constexpr double kSmallestHalf = 15, kEmptyHalf = 10;

// One result shared by the drawing, which fills it, and the view fitting, which reads the bounds
// from it.
PlacingPreviewResult& Result() {
  static PlacingPreviewResult result;
  return result;
}

// The preview's own drawing store, made on first use.
struct PreviewStore {
  DrawingStoreDescriptor store{};
  // Set only once the memory was obtained, so it also tells the painter and the release whether
  // there is a store to work on.
  bool locked = false;
};
PreviewStore& Own() {
  static PreviewStore s;
  return s;
}
DrawingStoreDescriptor* Store() {
  PreviewStore& s = Own();
  // A failed request leaves the flag false, so the next call tries again.
  if (!s.locked) s.locked = LockPageMemoryAll(&s.store, "MultiPartPreview", 0, kStoreBytes, 0) == 0;
  return s.locked ? &s.store : nullptr;
}

// The parts in their order of choosing.
std::vector<int> Chosen() {
  std::vector<int> parts;
  const int count = GetSelectedPartCount();
  for (int order = 1; order <= count; ++order) {
    const int part = FindPartBySelectionOrder(order);
    if (part >= 0 && part < DEVICE_SYMBOL_PARTS) parts.push_back(part);
  }
  return parts;
}

// The frame's two corners may stand in either order after a turn, so the lower and higher value of
// each axis are sorted out here.
PartExtent ExtentOf(const DevicePartRecord& p) {
  PartExtent e;
  e.minX = std::min(p.rect[0], p.rect[2]);
  e.maxX = std::max(p.rect[0], p.rect[2]);
  e.minY = std::min(p.rect[1], p.rect[3]);
  e.maxY = std::max(p.rect[1], p.rect[3]);
  return e;
}

// The shift stays in force for what is written afterwards, so each use is followed by ResetOrigin.
void SetOrigin(double x, double y) { SetTranszform(0, &x, &y, nullptr); }
void ResetOrigin() {
  const double zero = 0;
  SetTranszform(0, &zero, &zero, &zero);
}

// The frame around the row and the link line, as line records of the current store.
void WriteRowLines(int direction, const std::vector<GroupSlot>& slots) {
  const MultiPartSettings& s = MultiPartSetup();
  PlacingPreviewResult& out = Result();
  // Bit 1 asks for the frame and bit 2 for the link line, independently. One not asked for leaves
  // the zeros that DrawPlacingPreview put into the result.
  if (s.set & 1) {
    GroupFrameRectangle(direction, slots, out.frame);
    SetRectanglePolyline(&s.frameStyle, out.frame[0], out.frame[1], out.frame[2], out.frame[3]);
    StorePolylineInElementBuffer(s.frameStyle);
    record_write(DC_REC_LINE);
  }
  if (s.set & 2) {
    double sx = 0, sy = 0;
    GroupLinkLine(direction, slots, &sx, &sy, &out.linkLength);
    const double dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
    // The line is built from 0,0 and moved to its start by the origin set before the write. In
    // direction 2 with length 40 its second point is -40,0.
    AddPolylinePoint(&s.linkStyle, 0, 0);
    AddPolylinePoint(nullptr, out.linkLength * dx[direction], out.linkLength * dy[direction]);
    StorePolylineInElementBuffer(s.linkStyle);
    SetOrigin(sx, sy);
    record_write(DC_REC_LINE);
    ResetOrigin();
  }
}

}  // namespace

const PlacingPreviewResult& PlacingPreview() { return Result(); }

void StorePartSymbolData(DevicePartRecord& part, int rotation) {
  // Only the two low bits count, so 5 is taken as 1 and -1 as 3.
  const int r = rotation & 3;
  // Fills the shared frame record that is read next, so the load must come before any use of it.
  LoadSymbolFrame(common::kCircuitSymbolUnit, part.symbolNumber);
  const SymbolFrameRecord& f = common::FrameWorkRecord();
  part.rotation = static_cast<int16_t>(r);
  // Kept within 0 and the record's terminal capacity, so loops over the terminals stay inside the
  // array.
  part.terminalCount = static_cast<int16_t>(std::min(std::max<int>(f.connectPointCount, 0), DEVICE_PART_TERMINALS));
  CopyFrameGeometryForTurn(f, r, part);
  PackBoxDeviceOptionFlags();
  const common::DeviceOptionSwitches& o = common::DeviceOptions();
  part.optionA = o.optionA;
  part.optionB = o.optionB;
  part.optionE = o.optionE;
  part.textBlock = DeviceDialog().nameBlock;
}

void DrawPreviewPart(const DevicePartRecord& part, int index) {
  if (part.symbolNumber < 1) return;
  double x1 = -kSmallestHalf, y1 = -kSmallestHalf, x2 = kSmallestHalf, y2 = kSmallestHalf;
  // The part is built as its symbol stands and turned for its rotation, as the sheet shows it.
  const double angle = GetSymbolPartPreviewExtent(part, index, &x1, &y1, &x2, &y2);
  // Written before the rotation, so the label turns together with the symbol around the part's
  // origin.
  WritePartPlaceholderLabel(part);
  if (angle != 0) {
    const DrawPoint origin = {0, 0};
    PasteRotate(&origin, angle);
  }
}

// Composed in the preview's store, which stands in for the sheet store meanwhile: every part built
// in the paste store and placed at its origin on the multi layer, then the frame and the link line.
// The sheet store and everything of the host's state it changes are given back; the composed
// picture is left in the paste store as well, for the group rubber.
void DrawPlacingPreview(int direction, int fit) {
  PlacingPreviewResult& out = Result();
  const int r = direction & 3;
  DrawingStoreDescriptor* own = Store();
  // Without a store the function leaves before anything of the host is changed, and the result
  // keeps the values of the picture before.
  if (!own) return;
  out.minX = out.minY = out.maxX = out.maxY = 0;
  memset(out.frame, 0, sizeof out.frame);
  out.linkLength = 0;
  out.parts = 0;

  // Both calls return what was in force before: the number of the selected store and the sheet's
  // own descriptor. They are needed at the end to put the host back.
  const int selected = DrawingDataAdress(1);
  DrawingStoreDescriptor* sheet = DrawingDataAdressExt(own, 1);
  DrawingDataAdress(1);
  // The exchange above has to come first, because this empties whatever store stands in the
  // sheet's place.
  grafik_layers_clear();
  Sort_grafik_layers_clear();
  DrawingDataAdress(0);
  const int keptLayer = GetWriteLayer();
  const int layer = ResolveMultiLayer(0);
  SetWriteLayer(layer);
  ResetOrigin();
  set_draw_maszk(1);
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  const double scale[2] = {settings ? settings->scaleX : 1.0, settings ? settings->scaleY : 1.0};
  // The picture is composed at scale 1 and the user's scales come back at the end. Without a host
  // there is nothing to change.
  if (settings) settings->scaleX = settings->scaleY = 1.0;

  DeviceDialogState& d = DeviceDialog();
  const int parts = std::min<int>(std::max<int>(common::CurrentDevice().symbolPartCount, 0), DEVICE_SYMBOL_PARTS);
  if (GetSelectedPartCount() < 1 && d.partIndex >= 0 && d.partIndex < parts) {
    const DevicePartRecord& current = common::CurrentParts().parts[d.partIndex];
    // This changes the shared choice and not just the picture: the current part stays chosen with
    // order 1 after the drawing.
    if (current.state != 2 && current.symbolNumber > 0) SelectPartsWithKeys(false, false, d.partIndex);
  }
  const std::vector<int> chosen = Chosen();
  const MultiPartSettings& s = MultiPartSetup();
  const bool row = s.placeMode == 1;
  if (!chosen.empty()) {
    SetScreenDrawFlag(0);
    // The parts' label steps work with the dialog's name block in reach, so it is kept here and
    // put back after the loop.
    const DeviceTextBlock keptLabel = d.nameBlock;
    // The parts' records as the preview draws them: copies, the device's own stay as they are.
    std::vector<DevicePartRecord> drawn;
    for (int part : chosen) {
      DevicePartRecord p = common::CurrentParts().parts[part];
      StorePartSymbolData(p, r);
      p.pageNumber = p.column = p.row = 0;
      drawn.push_back(p);
    }
    // The copies lie in the same order as the chosen indexes, so a part's position in one list
    // finds its record in the other. It may be called only with a chosen part, as any other would
    // index past the end.
    auto recordOf = [&](int part) -> DevicePartRecord& {
      return drawn[static_cast<size_t>(std::find(chosen.begin(), chosen.end(), part) - chosen.begin())];
    };
    std::vector<GroupSlot> slots;
    if (row) {
      // The gap is the group raster times 5 drawing units, so a raster of 2 leaves 10 units
      // between neighbours.
      slots = LayOutGroupRow(chosen, r, 0, 0, GetGroupRaster() * 5.0, [&](int part) { return ExtentOf(recordOf(part)); });
    } else {
      // Here the slots carry only the part. Their x is found in the loop below, when each picture
      // has been built and can be measured.
      for (int part : chosen) {
        GroupSlot g;
        g.part = part;
        slots.push_back(g);
      }
    }
    double right = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
      GroupSlot& g = slots[i];
      DevicePartRecord& p = recordOf(g.part);
      if (row) ApplyGroupLabel(g.position, r, p);
      // The part is built in the paste store, which must be selected before the drawing and still
      // be selected when its edges are measured.
      DrawingDataAdress(0);
      DrawPreviewPart(p, g.part);
      if (!row) {
        // One after another: each part's drawn left edge at the right edge of the one before.
        DrawPoint low = {1, 1}, high = {-1, -1};
        if (!RajzHatarKeres(&low, &high, 0, 0)) low = high = DrawPoint{0, 0};
        // If the part before ended at 20 and this picture reaches from -6 to 8, its origin goes to
        // 26 and the next left edge to 34. The first part stays at 0.
        g.x = i == 0 ? 0 : right - low.x;
        right = g.x + high.x;
      }
      SetWriteLayer(layer);
      SetOrigin(g.x, g.y);
      PastePlaceDraw(1, 1, 1);
      ResetOrigin();
      // The arrangement's extent comes from the symbol frames, so a label reaching beyond its
      // frame does not widen it. The preview bounds further down are measured from the drawing
      // itself.
      const PartExtent e = ExtentOf(p);
      const double a1 = g.x + e.minX, a2 = g.x + e.maxX, b1 = g.y + e.minY, b2 = g.y + e.maxY;
      // The first part sets the extent outright. Starting from the zeros would draw the origin in,
      // so a part from 5 to 25 would give 0 to 25.
      if (i == 0) out.minX = a1, out.maxX = a2, out.minY = b1, out.maxY = b2;
      out.minX = std::min(out.minX, a1), out.maxX = std::max(out.maxX, a2);
      out.minY = std::min(out.minY, b1), out.maxY = std::max(out.maxY, b2);
    }
    out.parts = static_cast<int>(slots.size());
    d.nameBlock = keptLabel;
    SetScreenDrawFlag(1);
    // The loop left the paste store selected. The frame and link line belong to the composed
    // picture, so its store is selected before they are written.
    DrawingDataAdress(1);
    SetWriteLayer(layer);
    if (row) WriteRowLines(r, slots);
  }

  DrawingDataAdress(1);
  DrawPoint low = {1, 1}, high = {-1, -1};
  const bool any = out.parts > 0 && RajzHatarKeres(&low, &high, 0, 0);
  // Without fit the bounds of an earlier picture stay, and the view with them.
  if (fit) {
    if (!any) {
      const double b[4] = {-kEmptyHalf, -kEmptyHalf, kEmptyHalf, kEmptyHalf};
      // All four sides must lie inside the small square for it to be used. A picture from -8 to 12
      // gets -15..15, while one reaching 20 on any side takes its own edges.
      memcpy(out.bounds, b, sizeof b);
    } else if (low.x > -kSmallestHalf && low.y > -kSmallestHalf && high.x < kSmallestHalf && high.y < kSmallestHalf) {
      const double b[4] = {-kSmallestHalf, -kSmallestHalf, kSmallestHalf, kSmallestHalf};
      memcpy(out.bounds, b, sizeof b);
    } else {
      const double b[4] = {low.x, low.y, high.x, high.y};
      memcpy(out.bounds, b, sizeof b);
    }
  }
  // The whole picture also as the paste store's content.
  const DrawPoint corners[2] = {{low.x - 1, low.y - 1}, {high.x + 1, high.y + 1}};
  if (any) MadePaste(corners, 0, DC_WALK_ALL);
  else {
    DrawingDataAdress(0);
    // With nothing drawn the paste store is emptied, otherwise the group rubber would go on
    // showing its former content.
    grafik_layers_clear();
  }

  // The sheet's descriptor goes back before the origin, layer and scales, and the store that was
  // selected on entry comes last.
  DrawingDataAdressExt(sheet, 1);
  ResetOrigin();
  SetWriteLayer(keptLayer);
  if (settings) settings->scaleX = scale[0], settings->scaleY = scale[1];
  DrawingDataAdress(selected);
}

void FitPreviewView() {
  const double* b = Result().bounds;
  common::example::HostView view;
  if (common::example::GetHostView(&view)) {
    *view.worldMin = {b[0], b[1]};
    *view.worldMax = {b[2], b[3]};
  }
  // The example box keeps a view of its own, which is set even when there is no host view.
  memcpy(common::example::BoxExample().view, b, sizeof common::example::BoxExample().view);
}

void RefreshPlacingPreview(HWND dialog, int resetView) {
  (void)dialog;
  // The drawing must come first, since both the view fitting and the repaint use what it leaves.
  DrawPlacingPreview(0, 1);
  if (resetView) FitPreviewView();
  RedrawBoxExample(0);
}

// The composed store stands in for the sheet store while it is drawn into the view.
void PreviewWindowRedraw() {
  // The flag is asked directly and not through Store(), so a repaint before the first picture does
  // not request memory.
  DrawingStoreDescriptor* own = Own().locked ? &Own().store : nullptr;
  if (!own) return;
  const int selected = DrawingDataAdress(1);
  DrawingStoreDescriptor* sheet = DrawingDataAdressExt(own, 1);
  DrawingDataAdress(1);
  set_draw_maszk(1);
  aktual_layer_redraw(1);
  DrawingDataAdressExt(sheet, 1);
  DrawingDataAdress(selected);
}

void FreePlacingPreview() {
  PreviewStore& s = Own();
  if (s.locked) UnLockPageMemoryAll(&s.store);
  // Clearing the descriptor and the flag together makes a second call do nothing and lets the next
  // picture obtain a new store.
  s = PreviewStore{};
}

}  // namespace schemora
