// The devices of a placed block taken into the plan (see block_device_insertion.h).
#include "block_device_insertion.h"

#include <string.h>

#include <memory>
#include <vector>

#include <tabulon.h>

#include "blocks/auto_redirect.h"
#include "blocks/block_data.h"
#include "blocks/block_device_types.h"
#include "blocks/block_devices.h"
#include "blocks/block_later_parts.h"
#include "blocks/block_placement.h"
#include "blocks/block_state.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"

namespace schemora {
namespace {

// Turns the devices stored with a block into devices of the plan once the block's cells are on the
// page. Each entry first gets a new device element; the walk over the placed cells then turns
// every anchor back to its place in the stored block, finds its device and part through the raster
// table and notes the page position in the entry. Only after that are designations given, records
// written and graphics stored. The lookups and the insertion share the block data tables, the turn
// of the block planes and the current device records, which InsertBlockDevices restores and
// FindBlockDevicePart leaves changed.
constexpr int kDeviceElementSegments = 499;
constexpr int kLastDeviceElement = 4090;

// The plan's current device records, kept while the block's devices pass through them.
class KeptDevice {
 public:
  KeptDevice() {
    // The three records are large, so the copy lives on the heap. A failed allocation is swallowed
    // here and shows as ok() being false, which the caller has to test before it changes the
    // current device.
    try {
      kept_.reset(new Records{common::CurrentDevice(), common::CurrentParts(), common::CurrentBoxes()});
    } catch (...) {
    }
  }
  ~KeptDevice() {
    if (!kept_) return;
    common::CurrentDevice() = kept_->work;
    common::CurrentParts() = kept_->parts;
    common::CurrentBoxes() = kept_->boxes;
  }
  bool ok() const { return kept_ != nullptr; }
  KeptDevice(const KeptDevice&) = delete;
  KeptDevice& operator=(const KeptDevice&) = delete;

 private:
  struct Records {
    DeviceWorkRecord work;
    DevicePartTable parts;
    DeviceBoxTable boxes;
  };
  std::unique_ptr<Records> kept_;
};

// Gives the position in the table, not the device number: with devices 12 and 40 in the table, 40
// gives 1. A missing table or an unknown number gives -1.
int DevicePosition(int number) {
  const BlockDataRecords& d = BlockData();
  for (int i = 0; d.devices && i < d.devices->count && i < kBlockDevices; ++i)
    if (d.devices->entries[i] && d.devices->entries[i]->device == number) return i;
  return -1;
}

// The kind of a block anchor cell of part 0: 1 for a box part (an untyped box in the stored
// block), 0 for a symbol part (the part's symbol); -1 for neither.
int AnchorKind(int column, int row) {
  // In a stored block a box carries no number and a symbol carries one, so exactly one of the two
  // must hold. A cell with both is refused just like a cell with neither.
  const bool box = (LeirOf(column, row) & kLeirBox) != 0, numbered = CellDevice(column, row) != 0;
  return box && !numbered ? 1 : !box && numbered ? 0 : -1;
}

}  // namespace

int NewDeviceElement() {
  const int unit = common::Stores().fieldUnit;
  int element = 0;
  // A failed search and a number outside 1..4090 both end as 0, so callers have a single value to
  // test.
  if (DataBaseFirstEmpty(unit, DEVICE_LEVEL, 1, &element) < 0 || element < 1 || element > kLastDeviceElement) return 0;
  if (DataBaseSetSegmens(unit, DEVICE_LEVEL, element, kDeviceElementSegments) < 0) return 0;
  return element;
}

void UnturnBlockCell(int turn, int lastColumn, int lastRow, int* column, int* row) {
  // The turned planes' last row is the unturned last column after a quarter turn (X), their last
  // column the unturned last row (Y); a half turn keeps both.
  const int c = *column, r = *row, X = lastRow, Y = lastColumn;
  // In a block of 10 columns and 4 rows a quarter turn gives planes with last column 3 and last
  // row 9, so X is 9 and Y is 3. Turned cell (3, 2) then comes from column 9 - 2 = 7, row 3. Turn
  // 0 changes nothing.
  if (turn == 1) *column = X - r, *row = c;
  else if (turn == 2) *column = Y - c, *row = X - r;
  else if (turn == 3) *column = r, *row = Y - c;
}

int FindBlockDeviceAnchor(int column, int row, int kind, int* device, int* partIndex) {
  const BlockDataRecords& d = BlockData();
  if (!d.raster || !d.devices) return 0;
  for (int k = 0; k < d.raster->count && k < kBlockRasterPoints; ++k) {
    const BlockRasterPoint& p = d.raster->points[k];
    // The box flag is brought to 0 or 1 to compare with the kind, so a box and a symbol anchored
    // at the same cell stay apart. The first point that matches decides; the search does not go on
    // past it.
    if (p.column != column || p.row != row || (p.box ? 1 : 0) != kind) continue;
    const int limit = kind ? DEVICE_BOX_PARTS : DEVICE_SYMBOL_PARTS;
    // Plain symbols stand in the raster with part 0 and end here as not found. The two outputs are
    // set only when 1 is returned.
    if (p.part < 1 || p.part > limit) return 0;
    const int position = DevicePosition(p.number);
    if (position < 0) return 0;
    *device = position;
    *partIndex = p.part - 1;
    return 1;
  }
  return 0;
}

// The result is handed over in the plan's current device records, which are overwritten and not
// restored; a caller that still needs them must keep a copy. When 0 is returned they are as
// before.
int FindBlockDevicePart(int column, int row, int kind, int* partIndex, int rotation) {
  const BlockState& b = Blocks();
  if (!b.settings.identified || BlockDeviceRecordCount() <= 0) return 0;
  UnturnBlockCell(b.planesTurn, b.lastColumn, b.lastRow, &column, &row);
  int device = -1, part = -1;
  if (!FindBlockDeviceAnchor(column, row, kind, &device, &part)) return 0;
  const BlockDeviceEntry& e = *BlockData().devices->entries[device];
  common::CurrentDevice() = e.work[1];
  if (kind) {
    common::CurrentBoxes() = e.boxes;
  } else {
    // The frame is applied to the entry before its part table is copied, so that the copy has the
    // geometry for this rotation. Only the copy gets the rotation itself, reduced to 0..3.
    ApplyFrameToPart(device, part, rotation);
    common::CurrentParts() = e.parts[1];
    common::CurrentParts().parts[part].rotation = static_cast<int16_t>(rotation & 3);
  }
  *partIndex = part;
  return 1;
}

// Expects the block's cells to be on the current page already and topRow to be the smaller row
// number. Nothing is changed when there are no devices or no raster points, or when the current
// device cannot be kept.
void InsertBlockDevices(int firstColumn, int bottomRow, int lastColumn, int topRow) {
  BlockDataRecords& d = BlockData();
  const BlockState& b = Blocks();
  if (!d.devices || d.devices->count <= 0 || !d.raster) return;
  KeptDevice kept;
  if (!kept.ok()) return;
  const int count = d.devices->count < kBlockDevices ? d.devices->count : kBlockDevices;
  // Every device of the block becomes a new device of the plan; its parts and boxes are placed
  // only where the block put them on this page.
  std::vector<bool> placed(static_cast<size_t>(count), false);
  for (int i = 0; i < count; ++i) {
    BlockDeviceEntry& e = *d.devices->entries[i];
    // An entry that gets no element holds 0 here, and both later passes skip it: its cells stay as
    // they are and no record is written.
    e.element = NewDeviceElement();
    e.numbered &= ~1;
    if (e.element > 0) SetDeviceNumberTaken(e.element, 1);
    for (DevicePartRecord& p : e.parts[1].parts) {
      // Parts with a symbol start as unplaced and reach state 2 only when the walk below finds
      // their cell. Parts without a symbol keep the state they had.
      p.state = p.symbolNumber > 0 ? 0 : p.state;
      p.placedIndex = 0;
      p.pageNumber = p.column = p.row = 0;
    }
    for (DeviceBoxPart& box : e.boxes.boxes) box.state = 0, box.pageNumber = box.column = box.row = 0;
  }
  const int page = common::CurrentPlanPage();
  for (int r = topRow; r <= bottomRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      if (!sheet::OnGrid(c, r) || (HaloOf(c, r) & (kHaloElement | kHaloOrigin)) != (kHaloElement | kHaloOrigin) ||
          CellPart(c, r) != 0)
        continue;
      const int kind = AnchorKind(c, r);
      if (kind < 0) continue;
      // The raster points hold cells of the unturned block counted from 0, so the rectangle's
      // corner is subtracted first and the turn undone second. With the corner at (20, 5), page
      // cell (23, 7) is block cell (3, 2) before the turn is undone.
      int bc = c - firstColumn, br = r - topRow, device = -1, part = -1;
      UnturnBlockCell(b.planesTurn, b.lastColumn, b.lastRow, &bc, &br);
      if (!FindBlockDeviceAnchor(bc, br, kind, &device, &part)) continue;
      BlockDeviceEntry& e = *d.devices->entries[device];
      if (e.element <= 0) continue;
      int border = 0, panel = 0;
      const int place = sheet::GetCellPlaceNumber(r * kGridColumns, c, &border, &panel);
      if (kind) {
        DeviceBoxPart& box = e.boxes.boxes[part];
        box.state = 2;
        box.placeNumber = static_cast<int16_t>(place);
        box.panelNumber = static_cast<uint8_t>(panel);
        box.pageNumber = static_cast<int16_t>(page);
        box.column = static_cast<int16_t>(c);
        box.row = static_cast<int16_t>(r);
      } else {
        // The rotation is read from the cell on the page, so it already includes the turn of the
        // block.
        const int rotation = CellRotation(c, r);
        ApplyFrameToPart(device, part, rotation);
        DevicePartRecord& p = e.parts[1].parts[part];
        p.state = 2;
        p.placedIndex = static_cast<uint8_t>(part + 1);
        p.rotation = static_cast<int16_t>(rotation);
        p.placeNumber = static_cast<int16_t>(place);
        p.panelNumber = static_cast<uint8_t>(panel);
        p.pageNumber = static_cast<int16_t>(page);
        p.column = static_cast<int16_t>(c);
        p.row = static_cast<int16_t>(r);
      }
      // Both work records get the place, as read and as redirected. The walk goes row by row from
      // the top, so the topmost anchor counts, the leftmost one within a row, and later anchors do
      // not move the device.
      if (!placed[static_cast<size_t>(device)]) {
        // The device stands where its first part does.
        for (DeviceWorkRecord& w : e.work) {
          w.placeNumber = static_cast<int16_t>(place);
          w.panelNumber = static_cast<int16_t>(panel);
        }
        placed[static_cast<size_t>(device)] = true;
      }
      SetSymbolCellsDevice(c, r, CellDevice(c, r), 0, e.element, part + 1, kind);
    }
  // Designations of the plan, written into its code groups for the new devices.
  NumberBlockDevices(1);
  const int unit = common::Stores().fieldUnit;
  for (int i = 0; i < count; ++i) {
    BlockDeviceEntry& e = *d.devices->entries[i];
    if (e.element <= 0) continue;
    common::CurrentDevice() = e.work[1];
    common::CurrentParts() = e.parts[1];
    common::CurrentBoxes() = e.boxes;
    // The record written is the redirected one, but its designation comes from the record as read.
    // NumberBlockDevices therefore has to run before this loop.
    memcpy(common::CurrentDevice().designation, e.work[0].designation, sizeof e.work[0].designation);
    memcpy(common::CurrentDevice().designationCode, e.work[0].designationCode, sizeof e.work[0].designationCode);
    WriteDeviceWorkRecord(unit, e.element, 1, 1, 1);
    const DeviceWorkRecord& w = common::CurrentDevice();
    // State 2 now marks what the walk placed on this page, and only those parts get a graphic.
    // Symbol parts are bounded by the device's count, boxes by the whole table.
    for (int j = 0; j < w.symbolPartCount && j < DEVICE_SYMBOL_PARTS; ++j)
      if (common::CurrentParts().parts[j].state == 2) StoreSymbolPartGraphic(e.element, j);
    for (int j = 0; j < DEVICE_BOX_PARTS; ++j)
      if (common::CurrentBoxes().boxes[j].state == 2) StoreBoxPartGraphic(e.element, j);
  }
  // A turned block's boxes: their anchors, sizes and terminal points follow the turn.
  if (b.planesTurn) {
    // One byte per grid cell, handed to every call and tested before each one. As anchors move
    // with the turn, the walk could meet a box again at its new anchor, and the map keeps it from
    // being turned twice.
    std::vector<uint8_t> done(kGridCells, 0);
    for (int r = topRow; r <= bottomRow; ++r)
      for (int c = firstColumn; c <= lastColumn; ++c)
        if (sheet::OnGrid(c, r) && !done[sheet::CellIndex(c, r)] &&
            (HaloOf(c, r) & (kHaloElement | kHaloOrigin)) == (kHaloElement | kHaloOrigin) && (LeirOf(c, r) & kLeirBox) &&
            CellDevice(c, r) > 0)
          RotateBoxTerminalPoints(c, r, done.data());
  }
}

void RebuildBlockDeviceData(int taken) {
  BlockDataRecords& d = BlockData();
  if (!Blocks().settings.identified || !d.devices || d.devices->count <= 0) return;
  if (taken) {
    // The devices the placement made are the plan's now: a next placement makes new ones.
    for (int i = 0; i < d.devices->count && i < kBlockDevices; ++i) {
      // Only the element and the numbering bit are reset. The page positions of the last placement
      // stay in the entry until InsertBlockDevices clears them.
      d.devices->entries[i]->element = 0;
      d.devices->entries[i]->numbered &= ~1;
    }
    return;
  }
  ResolveBlockDeviceTypes();
  NumberBlockDevices(0);
}

}  // namespace schemora
