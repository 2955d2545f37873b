// The terminals of the terminal state dialog as the apply works on them, and the apply itself: the
// construction-state marks of the changed terminals' cells rewritten page by page, then the new
// states written into the terminals' strips.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/fieldfiles/list_file_records.h"
#include "coststates/change_summary.h"
#include "coststates/state_codes.h"
#include "terminals/strip_work.h"

namespace schemora {

constexpr int kTerminalPlaceSlots = 255;  // mounting places 1..255
constexpr int kStripCopyExtra = 12;       // a strip copy is count * 1162 + 12 bytes

// The repaint mark of a terminal: its cells are rewritten at the next apply even when its state
// did not change. The state itself is the record's construction state byte.
namespace termrec {
inline bool RepaintMark(const TerminalConnectRecord& r) { return (Bytes(r)[10] & 1) != 0; }
inline void SetRepaintMark(TerminalConnectRecord& r, bool on) {
  Bytes(r)[10] = static_cast<uint8_t>(on ? Bytes(r)[10] | 1 : Bytes(r)[10] & ~1);
}
inline void SetConstructionState(TerminalConnectRecord& r, int state) { Bytes(r)[7] = static_cast<uint8_t>(state); }
}  // namespace termrec

// One strip of a place as loaded: the copy of its stored bytes and the new state of each terminal.
struct StripCostData {
  std::vector<uint8_t> copy;      // empty: the strip is not loaded
  std::vector<uint8_t> newState;  // one per terminal
  int terminals = 0, changed = 0;  // real terminals, and changed ones among the accepted (last counting)
  bool loaded() const { return !copy.empty(); }
  int count() const { return static_cast<int>(newState.size()); }
  TerminalStripHeader& header() { return *reinterpret_cast<TerminalStripHeader*>(copy.data()); }
  TerminalConnectRecord& terminal(int i) {
    return reinterpret_cast<TerminalConnectRecord*>(copy.data() + sizeof(TerminalStripHeader))[i];
  }
  // Takes `count` records behind the header; every new state starts as the stored one.
  void Load(const TerminalStripHeader& h, const TerminalConnectRecord* records, int count);
};

struct PlaceTerminalSlot {
  int placeNumber = 0;  // 0: the slot is not in use
  int terminals = 0, changed = 0;  // over its loaded strips (last counting)
  int currentStrip = 0;            // the strip of scope 2 while the place is current
  StripCostData strips[kPlaceStrips];
};
// Slot placeIndex takes place number placeIndex + 1 with a copy of each of its strips that holds
// terminals, read from the field's connection unit 13 (an unreadable or empty strip stays not
// loaded) with its wires from unit 10 and its link flags recomputed as the strip lists show them;
// the first loaded strip becomes the place's current one. The number of strips loaded.
int LoadTerminalCostPlace(PlaceTerminalSlot& slot, int placeIndex);

struct TerminalCostData {
  std::vector<PlaceTerminalSlot> slots = std::vector<PlaceTerminalSlot>(kTerminalPlaceSlots);  // by place index
  int currentPlace = 0;  // place index of scopes 1 and 2
  int currentStrip = 0;  // strip index of scope 2
  int changedCount = 0;  // of the last counting
};
TerminalCostData& TerminalCostTerminals();

// Whether the dialog lists the terminal (place index, strip index, terminal index): within the
// terminal scope (1 the current place, 2 its current strip) of a loaded strip; an inactive
// position only with TerminalNo; a repaint-marked terminal always, else when its current state
// is shown.
bool TerminalCostFilter(int placeIndex, int strip, int terminal);

// A list item's id: bit 0 set, place index in bits 2-9, terminal index in bits 15-24, strip index
// in bits 25-30.
uint32_t TerminalItemId(int placeIndex, int strip, int terminal);
void SplitTerminalItemId(uint32_t id, int* placeIndex, int* strip, int* terminal);

// Whether the accepted terminal needs its cells rewritten: its new state differs from its stored
// state or it carries the repaint mark.
bool TerminalNeedsRepaint(TerminalCostData& data, int placeIndex, int strip, int terminal);

// The counting after every change of the list: every real terminal (kind above 0) of every
// loaded strip into the total and its place's and strip's counts; the current state of each
// accepted one; an accepted one whose new state differs or that carries the repaint mark as
// changed, with its new state. The changed count is kept for the apply.
CostChangeCounters CountTerminalCostStates(TerminalCostData& data);
// The status line summary of the counting: the total and the listed states, then the changed
// terminals and their new states; empty without real terminals.
std::string TerminalCostStatusText(const CostChangeCounters& c);

// The cell callback of the sheet pass: 1 when it rewrote the cell's state mark.
int UpdateTerminalCellMark(int column, int row, int rowTimes80);

// The apply after the change summary was confirmed. The pages of every reference entry of each
// changed or repaint-marked accepted terminal are marked; those terminals' strips are stored with
// the repaint mark set, the marked pages rewritten, and then each changed strip is written with the
// new states and without repaint marks. ESC in the sheet pass (or a process killed in it) writes no
// state: the terminals still carry their repaint marks, so that the next apply repaints them.
// Returns the cells rewritten.
int ApplyTerminalCostCodes(HWND dialog);

}  // namespace schemora
