#include "terminals/strip_marks.h"

#include <string.h>

#include <string>
#include <vector>

#include "common/report/error_report.h"

namespace analyra {

namespace {

constexpr int kDrawnWithoutEndMark = 5;

// The message at the appearance on which the slot's bridge number of the side was read.
void AtBridge(int message, TerminalSlot slot, int side) {
  const int s = slot.BridgeAppearance(0, side);
  WriteErrorReportMessage(message, slot.BridgePage(0, side), slot.Column(0, s), slot.Row(0, s));
}

bool SameBridgeOnSide(TerminalSlot a, TerminalSlot b, int side) {
  return b.Present() && b.Bridge(0, side) == a.Bridge(0, side) && b.BridgePage(0, side) == a.BridgePage(0, side);
}

// The code for a slot drawn without its end mark is the ten-fold one.
int Code(TerminalSlot slot, int side, int code) { return slot.SideCode(0, side) == kDrawnWithoutEndMark ? code * 10 : code; }

}  // namespace

void MarkSideBridges(TerminalStripBuffer& strip, int side) {
  const int count = StripSlotCount(strip);
  for (int i = 0; i < count; ++i) {
    TerminalSlot slot(strip.terminals[i]);
    if (!slot.Present() || slot.Bridge(0, side) < 0) slot.SetSideCode(0, side, 0);
  }
  for (int i = 0; i < count; ++i) {
    TerminalSlot first(strip.terminals[i]);
    if (!first.Present() || first.Bridge(0, side) < 0) continue;
    first.SetSideCode(0, side, Code(first, side, 1));
    int last = -1;
    for (int j = i + 1; j < count; ++j) {
      if (SameBridgeOnSide(first, TerminalSlot(strip.terminals[j]), side)) last = j;
    }
    if (last < 0) {
      AtBridge(kMessageBridgeWithoutPartner, first, side);
      continue;
    }
    for (int j = i + 1; j < last; ++j) {
      TerminalSlot between(strip.terminals[j]);
      if (SameBridgeOnSide(first, between, side)) {
        between.SetSideCode(0, side, Code(between, side, 3));
        if (between.Kind() != first.Kind()) AtBridge(kMessageBridgeMemberOfOtherKind, between, side);
      } else if (between.Present() && between.Bridge(0, side) >= 0 &&
                 between.BridgePage(0, side) == first.BridgePage(0, side)) {
        AtBridge(kMessageCrossingBridge, between, side);
      } else {
        between.SetSideCode(0, side, 4);
      }
    }
    TerminalSlot end(strip.terminals[last]);
    if (end.Kind() != first.Kind()) AtBridge(kMessageBridgeMemberOfOtherKind, end, side);
    end.SetSideCode(0, side, Code(end, side, 2));
    i = last;
  }
}

void ReportMixedBridgeKinds(TerminalStripBuffer& strip) {
  const int count = StripSlotCount(strip);
  for (int side = 1; side <= 2; ++side) {
    for (int i = 0; i + 1 < count; ++i) {
      TerminalSlot a(strip.terminals[i]);
      TerminalSlot b(strip.terminals[i + 1]);
      if (!a.Present() || a.Bridge(0, side) < 0 || !SameBridgeOnSide(a, b, side) || a.Kind() == b.Kind()) continue;
      AtBridge(kMessageBridgedKindsDiffer, a, side);
      ++i;  // the pair is done
    }
  }
}

namespace {

constexpr uint8_t kSideBlockFree = 255;

bool SingleLevelOnBus(TerminalSlot slot) { return slot.Present() && slot.LevelCount() < 2 && slot.BusWire(0) >= 0; }

bool Linked(TerminalSlot from, const CurrentStrip& at, int to) {
  for (int k = 0; k < 4; ++k) {
    TerminalLinkBlock link(from.SideBlock(0, k));
    if (link.IsTerminal() && link.Place() == at.place && link.Strip() == at.strip && link.Slot() == to + 1) return true;
  }
  return false;
}

// The first free side block of the slot's level 0, null when none is.
uint8_t* FreeBlock(TerminalSlot slot) {
  for (int k = 0; k < 4; ++k) {
    if (slot.SideBlock(0, k)[0] == kSideBlockFree) return slot.SideBlock(0, k);
  }
  return nullptr;
}

// A terminal link to slot `to` of the strip: its place, first appearance, slot number, strip, the
// low byte of the strip's start number, its label mode, whether it has more than one level, and
// its label.
void WriteLink(uint8_t* block, TerminalSlot target, int to, const CurrentStrip& at) {
  memset(block, 0, 36);
  block[0] = kSideBlockTerminal;
  block[1] = static_cast<uint8_t>(at.place);
  const int16_t page = static_cast<int16_t>(target.Page(0, 0)), slot = static_cast<int16_t>(to + 1), none = -1;
  memcpy(block + 4, &page, 2);
  memcpy(block + 6, &slot, 2);
  memcpy(block + 8, &none, 2);
  block[10] = static_cast<uint8_t>(target.Column(0, 0));
  block[11] = static_cast<uint8_t>(target.Row(0, 0));
  block[12] = static_cast<uint8_t>(at.strip);
  block[13] = static_cast<uint8_t>(at.start & 0xff);
  block[14] = static_cast<uint8_t>(target.LabelMode());
  block[15] = target.LevelCount() > 1 ? 1 : 0;
  const std::string label = target.LabelText(0);
  memcpy(block + 27, label.c_str(), label.size());
}

void LinkTo(TerminalSlot from, TerminalSlot target, int to, const CurrentStrip& at) {
  if (uint8_t* block = FreeBlock(from)) {
    WriteLink(block, target, to, at);
  } else {
    WriteErrorReportMessage(kMessageNoFreeSideBlock, from.Page(0, 0), from.Column(0, 0), from.Row(0, 0));
  }
}

}  // namespace

void LinkSplitBusWireRuns(TerminalStripBuffer& strip, const CurrentStrip& at) {
  const int count = StripSlotCount(strip);
  // The last slot of the latest run of each bus wire seen so far, -1 none.
  std::vector<int> lastOfRun(kBusWiresInTable, -1);
  for (int i = 0; i < count; ++i) {
    TerminalSlot slot(strip.terminals[i]);
    if (!SingleLevelOnBus(slot) || slot.BusWire(0) >= kBusWiresInTable) continue;
    const int bus = slot.BusWire(0);
    const int previous = lastOfRun[static_cast<size_t>(bus)];
    lastOfRun[static_cast<size_t>(bus)] = i;
    if (previous < 0 || previous == i - 1) continue;  // the first run, or the run goes on
    TerminalSlot end(strip.terminals[previous]);
    if (!Linked(end, at, i)) LinkTo(end, slot, i, at);
    if (!Linked(slot, at, previous)) LinkTo(slot, end, previous, at);
  }
}

void TrimTerminalStrip(TerminalStripBuffer& strip) {
  int count = StripSlotCount(strip);
  while (count > 0 && !TerminalSlot(strip.terminals[count - 1]).Present()) --count;
  strip.header.count = static_cast<int16_t>(count);
}

}  // namespace analyra
