#include "terminals/terminal_links.h"

#include <string.h>

#include <memory>
#include <new>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "terminals/terminal_lists.h"
#include "terminals/terminal_slot.h"

namespace analyra {

namespace {

// The second strip buffer: the strip a link of the current strip points into, with its key and
// whether it changed since it was read.
struct LinkedStrip {
  std::unique_ptr<TerminalStripBuffer> buffer;
  LoadedStripKey key;
  bool modified = false;
};
LinkedStrip& Linked() {
  static LinkedStrip linked;
  return linked;
}

// The module's strip buffer holds the current strip; the other strip goes through it, the bytes
// of the current one kept aside meanwhile. Only the header and the used slots are copied.
size_t UsedBytes(const TerminalStripBuffer& strip) {
  return sizeof(TerminalStripHeader) + sizeof(TerminalConnectRecord) * static_cast<size_t>(StripSlotCount(strip));
}
void CopyStrip(TerminalStripBuffer& to, const TerminalStripBuffer& from) {
  const size_t used = UsedBytes(from), old = UsedBytes(to);
  memcpy(&to, &from, used);
  if (old > used) memset(reinterpret_cast<uint8_t*>(&to) + used, 0, old - used);
}
template <class Work>
void ThroughStripBuffer(Work work) {
  TerminalStripBuffer& current = common::StripBuffer();
  std::unique_ptr<TerminalStripBuffer> aside(new (std::nothrow) TerminalStripBuffer);
  if (!aside) return;
  memset(aside.get(), 0, sizeof(TerminalStripBuffer));
  CopyStrip(*aside, current);
  work(current);
  CopyStrip(current, *aside);
}

void WriteBackLinked() {
  LinkedStrip& linked = Linked();
  if (!linked.buffer || !linked.modified || linked.key.place < 1) return;
  ThroughStripBuffer([&](TerminalStripBuffer& current) {
    CopyStrip(current, *linked.buffer);
    SaveTerminalStrip(linked.key.place, linked.key.strip, 0);
  });
  linked.modified = false;
}

// The strip (place, strip) for reading: the current strip itself, or the second buffer loaded.
TerminalStripBuffer* StripOf(int place, int strip, const LoadedStripKey& current) {
  if (place == current.place && strip == current.strip) return &common::StripBuffer();
  LinkedStrip& linked = Linked();
  if (!linked.buffer) return nullptr;
  if (linked.key.place == place && linked.key.strip == strip) return linked.buffer.get();
  WriteBackLinked();
  ThroughStripBuffer([&](TerminalStripBuffer& buffer) {
    LoadTerminalStrip(common::fieldfiles::kConectionUnit, place, strip);
    CopyStrip(*linked.buffer, buffer);
  });
  linked.key = LoadedStripKey{place, strip};
  return linked.buffer.get();
}

bool AppearsAt(TerminalSlot slot, int page, int column, int row) {
  for (int e = 0; e < slot.LevelCount(); ++e) {
    for (int s = 0; s < kSlotAppearances; ++s) {
      if (slot.Page(e, s) == page && slot.Column(e, s) == column && slot.Row(e, s) == row) return true;
    }
  }
  return false;
}

bool PlaceTaken(const MountingPlaceRecord& place) { return place.protection_flag != 0 && place.place_number > 0; }
bool StripInUse(const MountingPlaceRecord& place, int strip) {
  return place.panel_kind == 0 || place.panel_names[strip - 1][0] != '.';
}

}  // namespace

void ForgetLinkedStrip() {
  WriteBackLinked();
  Linked().key = LoadedStripKey{};
}

void ResolveCrossStripLinks(int place, int strip) {
  const LoadedStripKey current{place, strip};
  TerminalStripBuffer& own = common::StripBuffer();
  const int count = StripSlotCount(own);
  for (int i = 0; i < count; ++i) {
    TerminalSlot slot(own.terminals[i]);
    for (int k = 0; k < 4; ++k) {
      TerminalLinkBlock link(slot.SideBlock(0, k));
      if (!link.IsTerminal() || (link.Place() == place && link.Strip() == strip)) continue;
      TerminalStripBuffer* other = StripOf(link.Place(), link.Strip(), current);
      if (!other) return;
      const int otherCount = StripSlotCount(*other);
      int j = 0;
      while (j < otherCount && !AppearsAt(TerminalSlot(other->terminals[j]), link.Page(), link.Column(), link.Row())) ++j;
      if (j == otherCount) continue;
      // The target's link back: a terminal link into this strip at one of the slot's appearances.
      TerminalSlot target(other->terminals[j]);
      for (int m = 0; m < 4; ++m) {
        TerminalLinkBlock back(target.SideBlock(0, m));
        if (!back.IsTerminal() || back.Place() != place || back.Strip() != strip) continue;
        if (!AppearsAt(slot, back.Page(), back.Column(), back.Row())) continue;
        link.SetSlot(j + 1);
        break;
      }
    }
  }
}

void FinishTerminalLinks() {
  LinkedStrip& linked = Linked();
  linked.buffer.reset(new (std::nothrow) TerminalStripBuffer);
  if (!linked.buffer) return;
  memset(linked.buffer.get(), 0, sizeof(TerminalStripBuffer));
  linked.key = LoadedStripKey{};
  linked.modified = false;
  const int places = common::PlanData().placeCount;
  for (int i = 1; i <= places; ++i) {
    const MountingPlaceRecord* place = common::PlaceAt(i);
    if (!place || !PlaceTaken(*place)) continue;
    for (int k = 1; k <= kMountingPlaceRails; ++k) {
      if (!common::PageRunMayGoOn()) {
        linked.buffer.reset();
        return;
      }
      if (!StripInUse(*place, k)) continue;
      SwitchLoadedTerminalStrip(i, k);
      ResolveCrossStripLinks(i, k);
    }
    StepPageProgressBar(1);
  }
  SwitchLoadedTerminalStrip(-1, -1);
  ForgetLinkedStrip();
  linked.buffer.reset();
}

}  // namespace analyra
