// The arrangement of a collected strip: the slots are reordered so that the strip can be built as
// drawn. Terminals joined by bridges (equal bridge numbers on one page), terminals of one bus wire
// and terminals wired directly to each other come next to each other and are marked as chains, the
// kinds follow the order of the plan's terminal strip list, fixed and priority terminals keep their
// slots, and within these rules terminals follow their drawing position (page, row, column). Then
// the bridges of sides 3 and 4 are marked, the labels numbered and checked, the links inside the
// strip completed and the inconsistencies reported.
#pragma once

#include "terminals/terminal_slot.h"

namespace analyra {

constexpr int kMessageNoBridgePartner = 629;
constexpr int kMessagePriorityConflict = 630;
constexpr int kMessageNoFreeNeighbour = 631;
constexpr int kMessageArrangedStripFull = 632;

constexpr uint8_t kSlotPlaced = 2;
constexpr uint8_t kSlotUnplaced = 255;

// The position flags of the strip as collected, kept while it is arranged: only fixed and
// priority terminals stay locked for the later passes.
void SaveFixedFlags(const TerminalStripBuffer& strip);
// Arranges the strip of the place and strip `at` (the fixed flags saved before).
void ArrangeTerminalStrip(TerminalStripBuffer& strip, const CurrentStrip& at);

// Forgets the junction list of this run (opened on the first need of a run, loaded once per
// place) and closes it when this run opened it.
void ForgetArrangementJunctions();
// The junction list of the next place is loaded on its first need.
void ForgetPlaceJunctions();

// Shared operations of the passes.
// page × 10000 + row × 100 + column of level 0's first appearance.
int TerminalPositionKey(TerminalSlot slot);
// Exchanges two slots; -1 when either is locked (a == b succeeds).
int SwapTerminals(TerminalStripBuffer& strip, int a, int b);
// 2 when both slots have one level and side block `block` of slot b links to one of slot a's
// appearances in the current place (or names the junction point of a junction block of slot a).
int IsTerminalLinked(TerminalStripBuffer& strip, const CurrentStrip& at, int a, int b, int block);

}  // namespace analyra
