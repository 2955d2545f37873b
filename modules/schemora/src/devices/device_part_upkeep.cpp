// The placed parts' upkeep (see device_part_upkeep.h).
#include "device_part_upkeep.h"

#include <string.h>

#include <algorithm>
#include <set>

#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "libs/devicedialogs/sub_device_structure.h"
#include "common/base/module_state.h"

namespace schemora {

namespace {

// Takes a device's placed parts off the plan and keeps the device number and part ordinal written
// in symbol cells equal to the part records. The functions work on the current device's records
// and on whichever logical page is loaded. Both renumbering functions fix the starting page first
// and reach other pages through PageWalk, saving each visited page themselves and calling Finish
// last. ShiftDevicePartCell moves one anchor mark on the loaded page and asks for a redraw.
constexpr uint32_t kAnchorMark = 0x20000;  // bit 17 of the symbol plane at a symbol's anchor cell
constexpr int kRedrawPending = 2;

// Both ends are included, so a stored count of -1 becomes 0 and one above the limit becomes the
// limit, which still suits loops that run while i < count.
int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

void SetRedrawWord() {
  if (ApplDllVezMu* host = common::Module().host) host->logical_page_state = kRedrawPending;
}

// Loads another page, works on it and saves it; the current page is saved once before the first
// switch and loaded back at the end by the caller.
struct PageWalk {
  // Must hold the number of the loaded page before the first Visit, because that page is saved
  // under this number.
  int start = 0;
  bool left = false;
  void Visit(int page) {
    // Only the first switch saves the starting page. On later visits another page is loaded, and
    // the caller has already saved it.
    if (!left) sheet::SaveLogicalPage(start);
    left = true;
    sheet::LoadLogicalPage(page);
  }
  void Finish() {
    // When no other page was visited the starting page is still loaded, with its changes in memory
    // and not saved here.
    if (!left) return;
    if (PlanStateRecord* plan = PlanState()) plan->current_page = static_cast<int16_t>(start);
    sheet::LoadLogicalPage(start);
  }
};

}  // namespace

void UnplaceBaseDeviceParts(int device) {
  DeviceWorkRecord& w = common::CurrentDevice();
  const int unit = common::Stores().fieldUnit;
  // The base device's range ends where the first sub-device's parts begin. With subFirstPart 3 and
  // 8 parts, indexes 0 to 2 are handled; with subFirstPart 0, all 8 are. The points follow the
  // same rule.
  const int baseParts = Clamp(w.subFirstPart > 0 ? w.subFirstPart : w.symbolPartCount, DEVICE_SYMBOL_PARTS);
  const int basePoints = Clamp(w.subFirstPoint > 0 ? w.subFirstPoint : w.terminalPointCount, DEVICE_TERMINAL_POINTS);
  int partsChanged = 0, boxesChanged = 0;
  for (int i = 0; i < baseParts; ++i) {
    DevicePartRecord& p = common::CurrentParts().parts[i];
    if (p.state != 2) continue;
    // With a type reference only the placement is zeroed, so the part can be placed again with its
    // symbol and connections. Without one the whole record goes.
    if (w.typeReference > 0) {
      p.state = 0;
      p.placeNumber = 0;
      p.panelNumber = 0;
      p.pageNumber = 0;
      p.column = 0;
      p.row = 0;
    } else {
      memset(&p, 0, sizeof p);
    }
    partsChanged = 1;
    WriteDevicePartSegment(device, i, kSymbolPart);
  }
  for (int j = 0; j < basePoints; ++j) {
    DeviceTerminalPoint& t = common::CurrentBoxes().points[j];
    // ownerBox counts from 1, and 0 means the point belongs to no box.
    const int b = t.ownerBox;
    if (b <= 0) continue;
    // Several points may name the same box. The first one zeroes it, state included, so the later
    // ones skip the second write and only drop their own link.
    if (b <= DEVICE_BOX_PARTS && common::CurrentBoxes().boxes[b - 1].state == 2) {
      memset(&common::CurrentBoxes().boxes[b - 1], 0, sizeof(DeviceBoxPart));
      WriteDevicePartSegment(device, b - 1, kBoxPart);
    }
    t.ownerBox = 0, t.side = 0, t.position = 0;
    boxesChanged = 1;
  }
  // Asked only after the parts and boxes are cleared, since the answer decides between writing the
  // device back and deleting it.
  if (IsDeviceInUse()) {
    const int moved = UpdateDevicePlaceFromParts(device);
    if (moved || partsChanged || boxesChanged) WriteDeviceWorkRecord(unit, device, moved, partsChanged, boxesChanged);
  } else {
    // Three characters and a terminator, copied out before the element is deleted, because the
    // group call afterwards still needs the code.
    char code[4] = {};
    memcpy(code, w.designationCode, sizeof code - 1);
    DataBaseDeleteElem(unit, DEVICE_LEVEL, device);
    RemoveDeviceFromDesignationGroup(code, device);
  }
}

// Parts with a wrong ordinal on the current page are fixed in place; a page of another part is
// visited only when one of its parts has a wrong ordinal, and every such part of it is fixed there.
void RenumberDevicePartOrdinals(int device) {
  DevicePartRecord* parts = common::CurrentParts().parts;
  const int count = Clamp(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS);
  auto wrong = [&](int i) { return parts[i].state == 2 && parts[i].placedIndex != i + 1; };
  auto fix = [&](int i) {
    DevicePartRecord& p = parts[i];
    // The cells are found by the old ordinal, so placedIndex may change only after this call. The
    // part's page must be the loaded one.
    SetSymbolCellsDevice(p.column, p.row, device, p.placedIndex, device, i + 1, 0);
    p.placedIndex = static_cast<uint8_t>(i + 1);
  };
  PageWalk walk;
  walk.start = common::CurrentPlanPage();
  for (int i = 0; i < count; ++i)
    if (wrong(i) && parts[i].pageNumber == walk.start) fix(i);
  for (int i = 0; i < count; ++i) {
    // Tested again on each step, so parts fixed during an earlier visit are passed over and no
    // page is loaded twice. If parts 0 and 2 are on page 5 and part 1 on page 7, page 5 is visited
    // once for both, then page 7.
    if (!wrong(i)) continue;
    const int page = parts[i].pageNumber;
    walk.Visit(page);
    for (int k = i; k < count; ++k)
      if (wrong(k) && parts[k].pageNumber == page) fix(k);
    sheet::SaveLogicalPage(page);
  }
  walk.Finish();
}

void RenumberMovedDeviceParts(int sourceDevice, int firstIndex) {
  MoveSource* source = CurrentMoveSource();
  const int device = DeviceDialog().device;
  DevicePartRecord* parts = common::CurrentParts().parts;
  DeviceBoxPart* boxes = common::CurrentBoxes().boxes;
  const int count = Clamp(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS);
  const int first = Clamp(firstIndex, DEVICE_SYMBOL_PARTS);
  auto partDue = [&](int i) { return parts[i].state == 2 && parts[i].placedIndex != i + 1; };
  // newNumber doubles as the done mark for a box. Without a move source there are no old box
  // numbers, so no box is ever due.
  auto boxDue = [&](int n) { return boxes[n].state == 2 && source && source->boxes.boxes[n].newNumber != n + 1; };
  // One page's parts and boxes rewritten from the source device's numbers to the current ones.
  auto fixPage = [&](int page) {
    for (int i = first; i < count; ++i) {
      if (!partDue(i) || parts[i].pageNumber != page) continue;
      // The ordinal still standing in the cells comes from the move source's copy when there is
      // one, otherwise from the part itself.
      const int old = source ? source->parts.parts[i].previousIndex : parts[i].placedIndex;
      SetSymbolCellsDevice(parts[i].column, parts[i].row, sourceDevice, old, device, i + 1, 0);
      parts[i].placedIndex = static_cast<uint8_t>(i + 1);
    }
    for (int n = 0; n < DEVICE_BOX_PARTS; ++n) {
      if (!boxDue(n) || boxes[n].pageNumber != page) continue;
      SetSymbolCellsDevice(boxes[n].column, boxes[n].row, sourceDevice, source->boxes.boxes[n].oldNumber, device, n + 1,
                           1);
      source->boxes.boxes[n].newNumber = n + 1;
    }
  };
  PageWalk walk;
  walk.start = common::CurrentPlanPage();
  fixPage(walk.start);
  // Filled after the starting page is fixed, so it holds just the pages with parts or boxes still
  // due, each once however many they hold.
  std::set<int> pages;
  for (int i = first; i < count; ++i)
    if (partDue(i)) pages.insert(parts[i].pageNumber);
  for (int n = 0; n < DEVICE_BOX_PARTS; ++n)
    if (boxDue(n)) pages.insert(boxes[n].pageNumber);
  for (int page : pages) {
    walk.Visit(page);
    fixPage(page);
    sheet::SaveLogicalPage(page);
  }
  walk.Finish();
  // The notes are cleared only after the last page, because partDue's old ordinals and boxDue both
  // depend on them during the walk.
  if (source) {
    for (DevicePartRecord& p : source->parts.parts) p.previousIndex = 0;
    for (DeviceBoxPart& b : source->boxes.boxes) b.newNumber = 0;
  }
}

void ShiftDevicePartCell(int index) {
  if (index < 0 || index >= DEVICE_SYMBOL_PARTS) return;
  DevicePartRecord& p = common::CurrentParts().parts[index];
  const int shift = p.value_2517;
  if (shift <= 15) return;
  // The mark is taken from the old cell before the position changes; afterwards that cell could no
  // longer be found from the record.
  sheet::SetCellBits(sheet::Plane::Halo, p.column, p.row, kAnchorMark, 0);
  SetRedrawWord();
  // The step by the pending shift, turned with the part: (column, row) changes per turn 0..3.
  struct Step {
    int dc, dr;
  };
  // Rows are the kind of shift, columns the turn. A shift of 0x20 at turn 1 reads {0, 1}: the
  // column stays and the row grows by one.
  static const Step kSteps[4][4] = {
      {{1, 0}, {0, -1}, {-1, 0}, {0, 1}},   // 0x10
      {{-1, 0}, {0, 1}, {1, 0}, {0, -1}},   // 0x20
      {{0, 1}, {1, 0}, {0, -1}, {-1, 0}},   // 0x40
      {{0, -1}, {-1, 0}, {0, 1}, {1, 0}},   // any other
  };
  const int kind = shift == 0x10 ? 0 : shift == 0x20 ? 1 : shift == 0x40 ? 2 : 3;
  const int turn = p.rotation >= 0 && p.rotation <= 2 ? p.rotation : 3;
  const Step s = kSteps[kind][turn];
  const int column = p.column + s.dc, row = p.row + s.dr;
  // A step off the grid is not taken, and the mark then goes back to the cell it came from.
  if (sheet::OnGrid(column, row)) {
    p.column = static_cast<int16_t>(column);
    p.row = static_cast<int16_t>(row);
  }
  sheet::SetCellBits(sheet::Plane::Halo, p.column, p.row, kAnchorMark, kAnchorMark);
  SetRedrawWord();
  // Cleared even when the step was refused, so a second call does nothing.
  p.value_2517 = 0;
}

}  // namespace schemora
