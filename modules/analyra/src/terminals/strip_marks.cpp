#include "terminals/strip_marks.h"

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

void TrimTerminalStrip(TerminalStripBuffer& strip) {
  int count = StripSlotCount(strip);
  while (count > 0 && !TerminalSlot(strip.terminals[count - 1]).Present()) --count;
  strip.header.count = static_cast<int16_t>(count);
}

}  // namespace analyra
