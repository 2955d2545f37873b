// The part redraw and renumbering after a device change (see device_part_bookkeeping.h).
#include "device_part_bookkeeping.h"

#include <string.h>

#include <algorithm>
#include <set>

#include <drawcore.h>

#include "common/base/memory_blocks.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_elements.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "records/plan_state_record.h"

namespace schemora {

namespace {

// The stored count is clamped to 0..DEVICE_SYMBOL_PARTS, so a negative count gives no iterations
// and a too large one cannot overrun the Area array in RewritePageCells.
int PartCount() { return std::min(std::max<int>(common::CurrentDevice().symbolPartCount, 0), DEVICE_SYMBOL_PARTS); }
bool HasPoints() { return common::CurrentDevice().terminalPointCount > 0; }

// Indexes are 0-based and ordinals 1-based: the part at index 2 is in order with placedIndex 3,
// while placedIndex 4 means its cells still carry 4 and must get 3. Unplaced parts do not count.
bool Renumbered(int index) {
  const DevicePartRecord& p = common::CurrentParts().parts[index];
  return p.state > 0 && p.placedIndex != index + 1;
}

// The cells of the page's renumbered parts: each part's rectangle found by its old ordinal first,
// then every rectangle rewritten. 1 when a rectangle is not found.
int RewritePageCells(int page, int device) {
  struct Area {
    int index, left, bottom, right, top;
  };
  // Finding and writing are separate passes because old and new ordinals can overlap. With old
  // ordinals 2 and 1 at indexes 0 and 1, writing 1 for the first part at once would leave both
  // rectangles carrying 1 before the second is looked up.
  Area areas[DEVICE_SYMBOL_PARTS];
  int n = 0;
  for (int i = 0; i < PartCount(); ++i) {
    const DevicePartRecord& p = common::CurrentParts().parts[i];
    if (!Renumbered(i) || p.pageNumber != page) continue;
    Area& a = areas[n];
    a.index = i;
    // A positive result means not found; leaving here, before the write pass, keeps this page's
    // cells and placedIndex values as they were.
    if (GetSymbolCellExtent(device, p.placedIndex, p.column, p.row, &a.left, &a.bottom, &a.right, &a.top) > 0) return 1;
    ++n;
  }
  for (int k = 0; k < n; ++k) {
    const Area& a = areas[k];
    SetRectCellsDevice(device, a.index + 1, a.left, a.bottom, a.right, a.top);
    // From here on Renumbered() is false for this part, so a later call passes over it.
    common::CurrentParts().parts[a.index].placedIndex = static_cast<uint8_t>(a.index + 1);
  }
  if (n) sheet::MarkLogicalPageChanged();
  return 0;
}

constexpr DWORD kGridTableBytes = 9462;
// Returned by reference so that allocating and freeing act on the one static pointer itself.
void*& GridTable() {
  static void* table = nullptr;
  return table;
}

}  // namespace

int InitDevicePartState() {
  DeviceDialogState& d = DeviceDialog();
  d.gridEntries = DEVICE_SYMBOL_PARTS;
  common::DeviceOptionSwitches& o = common::DeviceOptions();
  o.optionA = 1;
  o.optionB = o.optionC = o.optionD = 0;
  UnpackBoxDeviceOptionFlags();
  memset(&d.nameBlock, 0, sizeof d.nameBlock);
  // A table left from an earlier call is given back before the new one is allocated, so repeated
  // calls do not leak.
  ZarvoMemFree(&GridTable());
  return ZarvoMemLock(&GridTable(), kGridTableBytes) ? 0 : 1;
}

void FreeDevicePartState() { ZarvoMemFree(&GridTable()); }

// Marks are only set here, never cleared; the caller zeroes them first.
int FlagDevicePartsForRedraw() {
  DeviceDialogState& d = DeviceDialog();
  if (!d.structureChanged) return 1;
  const int page = common::CurrentPlanPage();
  for (int i = 0; i < PartCount(); ++i) {
    const DevicePartRecord& p = common::CurrentParts().parts[i];
    if (p.state <= 0) {
      WriteDevicePartSegment(d.device, i, kSymbolPart);
    } else {
      d.partMarks[i] = p.pageNumber == page ? kPartStoreAndRedraw : kPartStore;
    }
  }
  // Box parts have no count of their own here, so every slot is checked and its state decides.
  if (HasPoints())
    for (int i = 0; i < DEVICE_BOX_PARTS; ++i) {
      const DeviceBoxPart& b = common::CurrentBoxes().boxes[i];
      if (b.state > 0) d.boxMarks[i] = b.pageNumber == page ? kPartStoreAndRedraw : kPartStore;
    }
  return 0;
}

void SaveFlaggedDeviceParts() {
  DeviceDialogState& d = DeviceDialog();
  for (int i = 0; i < PartCount(); ++i)
    if (d.partMarks[i] >= kPartStore) StoreSymbolPartGraphic(d.device, i);
  if (HasPoints())
    for (int i = 0; i < DEVICE_BOX_PARTS; ++i)
      if (d.boxMarks[i] >= kPartStore) StoreBoxPartGraphic(d.device, i);
}

// The draw mask is not restored afterwards; it stays as the last call set it.
void RedrawFlaggedDeviceParts(int mask) {
  DeviceDialogState& d = DeviceDialog();
  set_draw_maszk(mask);
  for (int i = 0; i < PartCount(); ++i)
    if (d.partMarks[i] == kPartStoreAndRedraw) {
      const DevicePartRecord& p = common::CurrentParts().parts[i];
      RedrawCellSymbol(3, p.column, p.row);
    }
  if (HasPoints())
    for (int i = 0; i < DEVICE_BOX_PARTS; ++i)
      if (d.boxMarks[i] == kPartStoreAndRedraw) {
        const DeviceBoxPart& b = common::CurrentBoxes().boxes[i];
        RedrawCellSymbol(3, b.column, b.row);
      }
}

// The current page first; then each other page holding a renumbered part is loaded, rewritten and
// saved, the current page saved before the first switch and loaded again at the end (also when a
// part's cells are not found there).
int RewriteDevicePartCellsOnPages() {
  DeviceDialogState& d = DeviceDialog();
  if (!d.structureChanged) return 1;
  for (int i = 0; i < PartCount(); ++i)
    if (common::CurrentParts().parts[i].state <= 0) WriteDevicePartSegment(d.device, i, kSymbolPart);
  const int current = common::CurrentPlanPage();
  if (RewritePageCells(current, d.device)) return 1;
  // Collected before any page is switched, each page once: parts on pages 7, 5 and 5 give 5, 7.
  std::set<int> pages;
  for (int i = 0; i < PartCount(); ++i)
    if (Renumbered(i) && common::CurrentParts().parts[i].pageNumber != current)
      pages.insert(common::CurrentParts().parts[i].pageNumber);
  int result = 0;
  if (!pages.empty()) {
    // RewritePageCells has already updated placedIndex for this page, so cells lost in the switch
    // would not be rewritten by a later run.
    sheet::SaveLogicalPage(current);
    for (int page : pages) {
      sheet::LoadLogicalPage(page);
      if (RewritePageCells(page, d.device)) {
        // Leaving before the save keeps the failing page as stored. Pages already done stay saved;
        // parts on the remaining ones keep their old placedIndex and still count as renumbered.
        result = 1;
        break;
      }
      sheet::SaveLogicalPage(page);
    }
    if (PlanStateRecord* plan = PlanState()) plan->current_page = static_cast<int16_t>(current);
    sheet::LoadLogicalPage(current);
  }
  return result;
}

void RedrawChangedDeviceParts() {
  DeviceDialogState& d = DeviceDialog();
  // Marks from an earlier change would otherwise store and redraw parts again.
  memset(d.partMarks, 0, sizeof d.partMarks);
  memset(d.boxMarks, 0, sizeof d.boxMarks);
  if (FlagDevicePartsForRedraw()) return;
  // The erase has to come before the new drawings are stored, while the old picture can still be
  // drawn over.
  RedrawFlaggedDeviceParts(0);
  RewriteDevicePartCellsOnPages();
  SaveFlaggedDeviceParts();
  RedrawFlaggedDeviceParts(1);
}

}  // namespace schemora
