// The terminal-connection sub-dialog's resources (see terminal_connect_view.h).
#include "elementtool/terminal_connect_view.h"

#include <algorithm>
#include <utility>

#include <tabulon.h>

#include <schemora/testing.h>

#include "common/base/memory_blocks.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "terminals/strip_work.h"

namespace schemora {

namespace {

// Holds the strip and wire buffers and the two database units that the terminal-connection
// sub-dialog needs, and answers questions about the loaded terminals. HoldTerminalConnectResources
// must succeed before LoadTerminalConnectView can load anything. Loading lends the view's buffers
// to the shared list state through TerminalViewAsListBuffers, so the common strip functions fill
// them. The slot functions then work on single records, and ReleaseTerminalConnectResources gives
// everything back.
constexpr int kTerminalSlots = 4;

// A terminal with fewer than two levels counts as one, and the upper limit is
// kTerminalConnections.
int TerminalLevels(const TerminalConnectRecord& r) {
  return IsMultiLevelTerminal(r) ? std::min(termrec::LevelCount(r), kTerminalConnections) : 1;
}

}  // namespace

// Saves the shared pointers while installing the view's. The destructor puts them back on every
// way out of the scope, so nested uses unwind in the right order.
TerminalViewAsListBuffers::TerminalViewAsListBuffers() {
  common::ListFilesState& f = common::ListFiles();
  strip_ = std::exchange(f.strip, TerminalView().strip);
  wires_ = std::exchange(f.wires, TerminalView().wires);
}
TerminalViewAsListBuffers::~TerminalViewAsListBuffers() {
  common::ListFilesState& f = common::ListFiles();
  f.strip = strip_;
  f.wires = wires_;
}

TerminalConnectView& TerminalView() {
  static TerminalConnectView view;
  return view;
}

bool HoldTerminalConnectResources(void (*release)()) {
  TerminalConnectView& v = TerminalView();
  // An earlier hold is dropped first, so holding twice does not keep two sets of resources.
  ReleaseTerminalConnectResources();
  bool held = common::MemLock(&v.strip, sizeof(TerminalStripBuffer)) != nullptr &&
              common::MemLock(&v.wires, sizeof(TerminalWireBuffer)) != nullptr;
  // Each step runs only if the ones before it succeeded, and -1 is the result that counts as open.
  // The flags record which units were really opened, so the release after a failure closes just
  // those.
  if (held) held = v.conectionOpen = OpenConectionFile(1, 1) == -1;
  if (held) held = v.conectPointOpen = OpenConectPointFile() == -1;
  if (!held) {
    ReleaseTerminalConnectResources();
    return false;
  }
  // Stored only after full success; the release function needs the same callback to end the hold.
  v.release = release;
  common::HoldListUnits(release);
  v.current = TerminalSlot();
  return true;
}

// Each resource is tested on its own, so this also cleans up a hold that stopped halfway. The
// callback is cleared only after it has been used to end the list hold.
void ReleaseTerminalConnectResources() {
  TerminalConnectView& v = TerminalView();
  if (v.strip) common::MemFree(&v.strip);
  if (v.wires) common::MemFree(&v.wires);
  if (v.conectionOpen) DataBaseUnitClose(common::fieldfiles::kConectionUnit);
  if (v.conectPointOpen) DataBaseUnitClose(common::fieldfiles::kConectPointUnit);
  v.conectionOpen = v.conectPointOpen = false;
  common::EndListUnitHold(v.release);
  v.release = nullptr;
}

int LoadTerminalConnectView(int place, int strip) {
  TerminalConnectView& v = TerminalView();
  if (!v.strip || !v.wires || !v.conectionOpen || !v.conectPointOpen) return 0;
  // Has to cover all the load calls below, since they work on the shared buffers.
  TerminalViewAsListBuffers swap;
  LoadTerminalStrip(common::fieldfiles::kConectionUnit, place, strip);
  // The strip comes first because its header supplies the count; an empty strip skips settings,
  // wires and link flags.
  if (TerminalViewCount() > 0) {
    LoadPlaceTerminalStripSettings(place);
    LoadTerminalStripWires(common::fieldfiles::kConectPointUnit, place, strip, 1);
    MarkTerminalLinkFlags();
  }
  return TerminalViewCount();
}

int TerminalViewCount() {
  const TerminalStripBuffer* s = TerminalView().strip;
  // The stored count is limited to the array size, which keeps every index that TerminalViewRecord
  // accepts inside the block.
  return s ? std::clamp<int>(s->header.count, 0, kStripTerminals) : 0;
}

const TerminalConnectRecord* TerminalViewRecord(int index) {
  return index >= 0 && index < TerminalViewCount() ? &TerminalView().strip->terminals[index] : nullptr;
}

bool IsMultiLevelTerminal(const TerminalConnectRecord& record) { return termrec::LevelCount(record) >= 2; }

// Slots are listed level by level, and only an end page above 0 counts. Ends at (0, 1), (1, 0) and
// (1, 3) come out in that order, which the command numbers rely on.
std::vector<TerminalSlot> ConnectedTerminalSlots(const TerminalConnectRecord& record) {
  std::vector<TerminalSlot> slots;
  for (int l = 0; l < TerminalLevels(record); ++l)
    for (int k = 0; k < kTerminalSlots; ++k)
      if (termrec::EndPage(record, l, k) > 0) slots.push_back({l, k});
  return slots;
}

bool TerminalSlotForCommand(const TerminalConnectRecord& record, int command, TerminalSlot* slot) {
  if (!slot) return false;
  // With one level, commands 3 to 6 mean slots 0 to 3, connected or not, and the caller's level is
  // left as it was.
  if (!IsMultiLevelTerminal(record)) {
    if (command - 3 < 0 || command - 3 >= kTerminalSlots) return false;
    slot->slot = command - 3;
    return true;
  }
  const std::vector<TerminalSlot> slots = ConnectedTerminalSlots(record);
  // With several levels, command 4 is the first connected slot. For the three ends (0, 1), (1, 0)
  // and (1, 3), command 5 gives (1, 0) and command 7 is refused.
  const int n = command - 4;
  if (n < 0 || n >= static_cast<int>(slots.size())) return false;
  *slot = slots[n];
  return true;
}

// With end pages 7, 0, 7 and 9 on one level, slots 0 and 2 share a page, slot 3 does not, and slot
// 1 fails at once because it has no page.
bool TerminalSlotSharesPage(const TerminalConnectRecord& record, const TerminalSlot& slot) {
  const int page = termrec::EndPage(record, slot.level, slot.slot);
  if (page <= 0) return false;
  for (const TerminalSlot& other : ConnectedTerminalSlots(record))
    if (!(other == slot) && termrec::EndPage(record, other.level, other.slot) == page &&
        (other.level == slot.level || IsMultiLevelTerminal(record)))
      return true;
  return false;
}

}  // namespace schemora

// One remaining buffer or open unit is enough for 1, so an incomplete release shows up too.
int SchemoraTerminalViewHeld(void) {
  const schemora::TerminalConnectView& v = schemora::TerminalView();
  return v.strip || v.wires || v.conectionOpen || v.conectPointOpen ? 1 : 0;
}
