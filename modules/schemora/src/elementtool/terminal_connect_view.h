// What the terminal-connection sub-dialog holds while it is open: its own copies of the terminal
// strip and its wires (so that the strip other work has loaded stays as it was), the two list-file
// units it keeps open, and the connection of the shown terminal that is current.
#pragma once

#include <vector>

#include "common/fieldfiles/list_file_records.h"

namespace schemora {

// A connection slot: level and slot (0..3) of a terminal.
struct TerminalSlot {
  int level = 0, slot = 0;
  bool operator==(const TerminalSlot& o) const { return level == o.level && slot == o.slot; }
};

struct TerminalConnectView {
  TerminalStripBuffer* strip = nullptr;  // the terminal block
  TerminalWireBuffer* wires = nullptr;   // the wire block
  bool conectionOpen = false, conectPointOpen = false;
  TerminalSlot current;  // the connection of the shown terminal (TerminalConnectSelected)
  void (*release)() = nullptr;
};
TerminalConnectView& TerminalView();

// The blocks allocated and units 13 ("Conection", its opener's message shown) and 10
// ("ConectPoint") opened, in that order; false when any of them failed, with what was taken
// given back. `release` is what a later open of either unit by other work calls first.
bool HoldTerminalConnectResources(void (*release)());
// Frees the blocks and closes the units that are held; nothing when none is.
void ReleaseTerminalConnectResources();
// The strip's terminals and their wires into the view's blocks (the module's own buffers are
// used for the read and put back); the terminal count of the block.
int LoadTerminalConnectView(int place, int strip);
// The terminals in the block (0 without one).
int TerminalViewCount();
// The terminal of the block, or null.
const TerminalConnectRecord* TerminalViewRecord(int index);

// While one lives, the module's strip and wire buffers are the view's blocks (the list-file
// routines read and write those buffers); the module's own are put back at its end.
class TerminalViewAsListBuffers {
 public:
  TerminalViewAsListBuffers();
  ~TerminalViewAsListBuffers();
  TerminalViewAsListBuffers(const TerminalViewAsListBuffers&) = delete;
  TerminalViewAsListBuffers& operator=(const TerminalViewAsListBuffers&) = delete;

 private:
  TerminalStripBuffer* strip_;
  TerminalWireBuffer* wires_;
};

// The wire ends of a terminal with a page above 0, level by level and slot by slot (the levels of
// a terminal with two or more levels, else level 0 only).
std::vector<TerminalSlot> ConnectedTerminalSlots(const TerminalConnectRecord& record);
// True for a terminal of two or more levels.
bool IsMultiLevelTerminal(const TerminalConnectRecord& record);
// The current slot after context command `command` (3..19) for the terminal: a one-level
// terminal takes slot command - 3; a multi-level one the (command - 4)-th connected slot. False
// when the command names no slot.
bool TerminalSlotForCommand(const TerminalConnectRecord& record, int command, TerminalSlot* slot);
// The same-page flag of a connection: another connected slot of the terminal on the same page.
bool TerminalSlotSharesPage(const TerminalConnectRecord& record, const TerminalSlot& slot);

}  // namespace schemora
