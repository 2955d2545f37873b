// Marks of an arranged strip: the codes of the bridges drawn on sides 3 and 4 across several slots,
// bridged neighbours of different kinds, the links between split runs of a bus wire, and the empty
// slots cut from the strip's end.
#pragma once

#include "terminals/terminal_slot.h"

namespace analyra {

constexpr int kMessageBridgeWithoutPartner = 627;
constexpr int kMessageCrossingBridge = 628;
constexpr int kMessageBridgedKindsDiffer = 648;
constexpr int kMessageBridgeMemberOfOtherKind = 649;
constexpr int kMessageNoFreeSideBlock = 633;

// The side-3 (side 3) or side-4 (side 4) codes: 1 at the first slot of a bridge, 3 at the slots
// between that carry its number, 4 at those it crosses, 2 at its last slot; 10, 30 and 20 for a
// bridge drawn without its end mark (code 5 after collection); 0 for the slots without one.
void MarkSideBridges(TerminalStripBuffer& strip, int side);
// 648 for adjacent slots bridged on side 1 (then side 2) on one page with different kinds.
void ReportMixedBridgeKinds(TerminalStripBuffer& strip);
// The runs of one bus wire that other slots separate: the last slot of a run and the first of the
// next get terminal links to each other (633 for a slot without a free side block).
void LinkSplitBusWireRuns(TerminalStripBuffer& strip, const CurrentStrip& at);
// Cuts the empty slots from the end of the strip.
void TrimTerminalStrip(TerminalStripBuffer& strip);

}  // namespace analyra
