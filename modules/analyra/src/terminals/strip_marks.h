// Marks of an arranged strip: the codes of the bridges drawn on sides 3 and 4 across several slots,
// bridged neighbours of different kinds, and the empty slots cut from the strip's end.
#pragma once

#include "terminals/terminal_slot.h"

namespace analyra {

constexpr int kMessageBridgeWithoutPartner = 627;
constexpr int kMessageCrossingBridge = 628;
constexpr int kMessageBridgedKindsDiffer = 648;
constexpr int kMessageBridgeMemberOfOtherKind = 649;

// The side-3 (side 3) or side-4 (side 4) codes: 1 at the first slot of a bridge, 3 at the slots
// between that carry its number, 4 at those it crosses, 2 at its last slot; 10, 30 and 20 for a
// bridge drawn without its end mark (code 5 after collection); 0 for the slots without one.
void MarkSideBridges(TerminalStripBuffer& strip, int side);
// 648 for adjacent slots bridged on side 1 (then side 2) on one page with different kinds.
void ReportMixedBridgeKinds(TerminalStripBuffer& strip);
// Cuts the empty slots from the end of the strip.
void TrimTerminalStrip(TerminalStripBuffer& strip);

}  // namespace analyra
