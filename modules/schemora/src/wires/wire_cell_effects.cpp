// What a wire segment does to the cells it passes: the special elements lying on the wire (cable
// marks, page and field connections, bus-wire labels), the bus-wire references at the ends of bus
// runs, potential signs, and the direction flags with the bus-wire bookkeeping.
#include "wires/wire_engine.h"

#include "wires/sheet_drawers.h"
#include "wires/wire_cells.h"
#include "wires/wire_services.h"

namespace schemora {

using namespace sheet;

namespace {

bool IsCableMark(int part) { return part == kPartDeviceCableMark || part == kPartCableMark; }

void RememberCableMark(int c, int r) {
  CableMarkMemory& m = RememberedCableMark();
  const uint32_t w = WireOf(c, r);
  m.valid = 1;
  m.flags = static_cast<int>(w & 7);
  m.letterIndex = static_cast<int>((w >> 3) & 0x3F);
  m.cable = GetCableNumberBits(w);
  m.core = GetCellCableCore(c, r);
  m.field = static_cast<int>((w >> 25) & 0x7F) | ((KiegOf(c, r) & (1u << 31)) ? 128 : 0);
  m.rotation = static_cast<int>((HaloOf(c, r) >> 18) & 3);
}

void ClearElementCell(int c, int r) {
  SetCellBits(Plane::Halo, c, r, kHaloElementBits, 0);
  SetCellBits(Plane::Leir, c, r, kLeirElementBits, 0);
}

void PotentialSignOnCell(int mode, int c, int r) {
  if (!WirePotentialsActive() || !(KiegOf(c, r) & kKiegPotentialSign)) return;
  if (mode > 0) WireDrawPotentialSign(mode, c, r, 0);
  if (!PotencialDeleteSuspend()) WireDeleteCellPotencial(c, r);
}

// The bus-wire references at a bus cell: its own target (the start of a run) and the target of
// the cell after it along the bus (the end of a run).
void BusReferences(int mode, int c, int r, int enterFlag, int direction) {
  const uint32_t kieg = KiegOf(c, r);
  if (!(kieg & kKiegBusWire)) return;
  if (IsElementCell(c, r) && CellPart(c, r) != kPartBusWireLabel) return;
  const bool vertical = (kieg & kKiegBusVertical) != 0;
  const int along = vertical ? kReferenceVerticalRun : kReferenceHorizontalRun;
  if (WireOf(c, r) && !IsConnectPoint(c, r)) {
    if (mode > 0) WireDrawPageReference(mode, c, r, kReferenceStartEnd, along);
    if (enterFlag > 0) SetCellWord(Plane::Wire, c, r, 0);
  }
  if (direction != (vertical ? kWireDown : kWireRight)) return;
  const int nc = vertical ? c : c + 1, nr = vertical ? r + 1 : r;
  if (!OnGrid(nc, nr) || IsElementCell(nc, nr) || IsConnectPoint(nc, nr) || (KiegOf(nc, nr) & kKiegBusWire) ||
      !WireOf(nc, nr))
    return;
  if (mode > 0) WireDrawPageReference(mode, nc, nr, kReferenceLastEnd, along);
  if (enterFlag > 0) SetCellWord(Plane::Wire, nc, nr, 0);
}

// Takes a horizontal bus coming in from the left (or a vertical one coming down from above) off
// the neighbour, with a bus-wire label lying there.
void DropIncomingBus(int c, int r, uint32_t directionBit, uint32_t busBits) {
  if (!OnGrid(c, r)) return;
  const uint32_t kieg = KiegOf(c, r);
  const bool vertical = (kieg & kKiegBusVertical) != 0;
  const bool wanted = directionBit == kWireDown ? vertical : !vertical;
  if (!(kieg & directionBit) || !(kieg & kKiegBusWire) || !wanted) return;
  SetCellBits(Plane::Kieg, c, r, directionBit | kKiegBusNumber | busBits, 0);
  if (IsSpecialElement(c, r, kPartBusWireLabel)) ClearElementCell(c, r);
}

}  // namespace

bool IsNamedConnection(int c, int r) { return (KiegOf(c, r) & kKiegNamedConnection) != 0; }

void RedrawWireElement(int mode, int c, int r) {
  const int part = CellPart(c, r);
  if (part == kPartBusWireLabel) {
    WireDrawBusWireName(mode, c, r);
    return;
  }
  WireDrawCellElement(mode, c, r);
  if (part == kPartPageConnection && IsNamedConnection(c, r))
    WireCommandServices().drawCellConnectTexts(c, r, kConnectTextsDraw, mode);
}

void ClearConnectionCell(int mode, int c, int r, uint32_t haloBits) {
  if (IsNamedConnection(c, r)) {
    WireCommandServices().drawCellConnectTexts(c, r, kConnectTextsErase, mode);
    WireCommandServices().findConnectTextRecordAtCell(c, r, 0, 1);
  }
  SetCellWord(Plane::Wire, c, r, 0);
  SetCellBits(Plane::Kieg, c, r, kKiegConnectionBits, 0);
  SetCellBits(Plane::Halo, c, r, haloBits, 0);
  SetCellBits(Plane::Leir, c, r, kLeirElementBits, 0);
}

void UpdateCellOnWireSegment(int mode, int row, int column, int enterFlag, int direction) {
  const int c = column, r = row;
  if (!OnGrid(c, r)) return;
  if (IsElementCell(c, r) && !IsConnectPoint(c, r)) {
    const int part = CellPart(c, r);
    const bool connection = part == kPartPageConnection;
    if (mode > 0 && (IsCableMark(part) || part == kPartBusWireLabel || (connection && enterFlag != 2)))
      RedrawWireElement(mode, c, r);
    if (enterFlag > 0) {
      if (IsCableMark(part)) {
        if (part == kPartCableMark) RememberCableMark(c, r);
        SetCellWord(Plane::Wire, c, r, 0);
        SetCellBits(Plane::Kieg, c, r, kKiegCableMarkBits, 0);
      }
      if ((CellDevice(c, r) == 0 || part > 248) && !(connection && enterFlag == 2)) {
        if (connection)
          ClearConnectionCell(mode, c, r, kHaloElementBits);
        else
          ClearElementCell(c, r);
      }
    }
  }
  if (enterFlag > 0) {
    PotentialSignOnCell(mode, c, r);
    MarkLogicalPageChanged();
  }
  // A connection on the cell the segment leads into.
  const int nc = direction == kWireRight ? c + 1 : c, nr = direction == kWireDown ? r + 1 : r;
  if ((direction == kWireRight || direction == kWireDown) && enterFlag != 2 &&
      IsSpecialElement(nc, nr, kPartPageConnection)) {
    if (mode > 0) RedrawWireElement(mode, nc, nr);
    if (enterFlag > 0) ClearConnectionCell(mode, nc, nr, kHaloElementBits);
  }
  BusReferences(mode, c, r, enterFlag, direction);
}

void SetCellWireDirection(int row, int column, int busFlag, int direction, int busNumberPlus1, int addFlag) {
  int c = column, r = row, d = direction;
  // A reverse direction is the flag of the cell the segment reaches.
  if (d < 0) StepCellInWireDirection(&c, &r, d), d = -d;
  MarkLogicalPageChanged();
  if (!OnGrid(c, r) || !IsWireDirection(d)) return;
  const uint32_t bit = static_cast<uint32_t>(d);
  const uint32_t kieg = KiegOf(c, r);
  const bool busHere = (kieg & kKiegBusWire) != 0, vertical = (kieg & kKiegBusVertical) != 0;
  if (addFlag < 1) {
    SetCellBits(Plane::Kieg, c, r, bit, 0);
    if (addFlag != 0) return;
    // A bus going on through the cell the other way keeps its number.
    if (d == kWireRight && !(busHere && (kieg & kWireDown) && vertical))
      SetCellBits(Plane::Kieg, c, r, kKiegBusNumber | kKiegBusWire, 0);
    else if (d == kWireDown && !(busHere && (kieg & kWireRight) && !vertical))
      SetCellBits(Plane::Kieg, c, r, kKiegBusNumber | kKiegBusWire | kKiegBusVertical, 0);
    return;
  }
  SetCellBits(Plane::Kieg, c, r, bit, bit);
  const uint32_t number = (static_cast<uint32_t>(busNumberPlus1) & 0xFF) << 8;
  if (busFlag == static_cast<int>(kKiegBusWire)) {
    if (d == kWireDown) {
      // The cell turns into a vertical bus cell: a horizontal bus through it ends here.
      if (busHere && !vertical) SetCellBits(Plane::Kieg, c, r, kWireRight, 0);
      SetCellBits(Plane::Kieg, c, r, kKiegBusWire | kKiegBusVertical | kKiegBusNumber,
                  kKiegBusWire | kKiegBusVertical | number);
      DropIncomingBus(c - 1, r, kWireRight, kKiegBusWire);
    } else {
      if (busHere && vertical) SetCellBits(Plane::Kieg, c, r, kWireDown, 0);
      SetCellBits(Plane::Kieg, c, r, kKiegBusWire | kKiegBusVertical | kKiegBusNumber, kKiegBusWire | number);
      DropIncomingBus(c, r - 1, kWireDown, kKiegBusWire | kKiegBusVertical);
    }
    return;
  }
  // A plain wire over a bus cell takes the bus off the cell in its direction.
  if (d == kWireRight && busHere && !vertical)
    SetCellBits(Plane::Kieg, c, r, kKiegBusNumber | kKiegBusWire, 0);
  else if (d != kWireRight && busHere && vertical && (KiegOf(c, r) & kWireDown))
    SetCellBits(Plane::Kieg, c, r, kKiegBusNumber | kKiegBusWire | kKiegBusVertical, 0);
}

}  // namespace schemora
