#include "terminals/terminal_links.h"

#include <string.h>

#include <stdio.h>

#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "common/base/module_state.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "records/project_settings_record.h"
#include "terminals/terminal_labels.h"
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
    SaveTerminalStrip(linked.key.place, linked.key.strip, LoadedTerminalStrip().exact ? 1 : 0);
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

bool PlaceTaken(const MountingPlaceRecord& place) { return place.planned_flag != 0 && place.place_number > 0; }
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

// ---- Bus wires along the links ----

namespace {

// The strips a propagation reaches, each read once (its used slots only) and written back when it
// changed: the answers are those of the two buffers read and written at every change of strip.
struct StripKeyLess {
  bool operator()(const LoadedStripKey& a, const LoadedStripKey& b) const {
    return a.place != b.place ? a.place < b.place : a.strip < b.strip;
  }
};
struct HeldStrip {
  std::vector<TerminalConnectRecord> slots;
  bool modified = false;
};
using HeldStrips = std::map<LoadedStripKey, HeldStrip, StripKeyLess>;

struct TerminalRef {
  LoadedStripKey key;
  int slot = -1;
  bool operator==(const TerminalRef& o) const {
    return key.place == o.key.place && key.strip == o.key.strip && slot == o.slot;
  }
};

class BusWirePropagation {
 public:
  explicit BusWirePropagation(const BusWireLinkOptions& options) : options_(options) {}

  HeldStrip& Strip(const LoadedStripKey& key) {
    auto found = held_.find(key);
    if (found != held_.end()) return found->second;
    HeldStrip& held = held_[key];
    ThroughStripBuffer([&](TerminalStripBuffer& buffer) {
      LoadTerminalStrip(common::fieldfiles::kConectionUnit, key.place, key.strip);
      held.slots.assign(buffer.terminals, buffer.terminals + StripSlotCount(buffer));
    });
    return held;
  }
  TerminalSlot Slot(const TerminalRef& r) { return TerminalSlot(Strip(r.key).slots[static_cast<size_t>(r.slot)]); }

  // Every slot of the strip with a bus wire of its own followed along its links, then the carried
  // bus wires that meet a target text.
  void CheckStrip(const LoadedStripKey& key) {
    const int count = static_cast<int>(Strip(key).slots.size());
    for (int i = 0; i < count; ++i) {
      TerminalSlot slot = Slot({key, i});
      if (slot.BusWire(0) < 0 || slot.PassMark() != 255) continue;
      std::vector<TerminalRef> visited;
      Follow({key, i}, slot.BusWire(0), visited);
    }
    if (options_.reportTexts && common::PageRunMayGoOn()) ReportTargetTexts(key);
  }

  void WriteBack() {
    for (auto& entry : held_) {
      const auto& key = entry.first;
      auto& held = entry.second;
      if (!held.modified || held.slots.empty()) continue;
      ThroughStripBuffer([&](TerminalStripBuffer& buffer) {
        memset(&buffer, 0, UsedBytes(buffer));
        buffer.header.count = static_cast<int16_t>(held.slots.size());
        memcpy(buffer.header.version, "V10.0", 6);
        memcpy(buffer.terminals, held.slots.data(), held.slots.size() * sizeof(TerminalConnectRecord));
        SaveTerminalStrip(key.place, key.strip, LoadedTerminalStrip().exact ? 1 : 0);
      });
      held.modified = false;
    }
    held_.clear();
  }

  // Follows the links and the bridge chain of terminal c carrying bus wire `bus`.
  void Follow(const TerminalRef& c, int bus, std::vector<TerminalRef>& visited) {
    if (!common::PageRunMayGoOn()) return;
    for (int k = 0; k < 4; ++k) {
      TerminalLinkBlock link(Slot(c).SideBlock(0, k));
      if (!link.IsTerminal()) continue;
      TerminalRef target{{link.Place(), link.Strip()}, link.Slot() - 1};
      if (target.slot < 0 || target.slot >= static_cast<int>(Strip(target.key).slots.size())) continue;
      if (target == c || Visited(visited, target)) continue;
      const int targetAppearance = AppearanceAt(Slot(target), link.Page(), link.Column(), link.Row());
      if (targetAppearance < 0) continue;
      Propagate(c, bus, BackAppearance(c, target), target, targetAppearance, visited);
    }
    const int mark = Slot(c).ChainMark(0);
    const int count = static_cast<int>(Strip(c.key).slots.size());
    if (mark == 1 || mark == 2) {
      for (int j = c.slot + 1; j < count; ++j) {
        const TerminalRef next{c.key, j};
        const int m = Slot(next).ChainMark(0);
        if (m != 2 && m != 3) break;
        if (!Visited(visited, next)) Propagate(c, bus, 0, next, 0, visited);
      }
    }
    if (mark == 2 || mark == 3) {
      for (int j = c.slot - 1; j >= 0; --j) {
        const TerminalRef previous{c.key, j};
        const int m = Slot(previous).ChainMark(0);
        if (m != 2 && m != 1) break;
        if (!Visited(visited, previous)) Propagate(c, bus, 0, previous, 0, visited);
      }
    }
  }

 private:
  static bool Visited(const std::vector<TerminalRef>& visited, const TerminalRef& r) {
    for (const TerminalRef& v : visited) {
      if (v == r) return true;
    }
    return false;
  }
  // The level-0 appearance of the slot at (page, column, row), -1 when it has none there.
  static int AppearanceAt(TerminalSlot slot, int page, int column, int row) {
    for (int s = 0; s < kSlotAppearances; ++s) {
      if (slot.Page(0, s) == page && slot.Column(0, s) == column && slot.Row(0, s) == row) return s;
    }
    return -1;
  }
  // The appearance of c that the target's link back names, else 0.
  int BackAppearance(const TerminalRef& c, const TerminalRef& target) {
    for (int k = 0; k < 4; ++k) {
      TerminalLinkBlock back(Slot(target).SideBlock(0, k));
      if (!back.IsTerminal() || back.Place() != c.key.place || back.Strip() != c.key.strip) continue;
      const int s = AppearanceAt(Slot(c), back.Page(), back.Column(), back.Row());
      if (s >= 0) return s;
    }
    return 0;
  }

  void Propagate(const TerminalRef& c, int /*bus*/, int cAppearance, const TerminalRef& target, int targetAppearance,
                 std::vector<TerminalRef>& visited) {
    if (!common::PageRunMayGoOn()) return;
    const int g = Slot(c).BusWire(0);
    if (g < 0) return;
    TerminalSlot t = Slot(target);
    const int targetBus = t.BusWire(0);
    if (targetBus < 0) {
      if (g < 128 && options_.carry) {
        t.SetBusWire(0, g);
        t.SetPassMark(3);
        Strip(target.key).modified = true;
      }
      if (Visited(visited, target) || static_cast<int>(visited.size()) >= kMaxVisitedTerminals) return;
      visited.push_back(c);
      if (Slot(target).BusWire(0) == g && Slot(target).PassMark() == 3) Follow(target, g, visited);
      visited.pop_back();
      return;
    }
    if (targetBus == g || !options_.report) return;
    ReportDiffering(c, g, cAppearance, target, targetBus, targetAppearance);
  }

  // 672 once for a pair of terminals, whichever of the two the walk starts from.
  void ReportDiffering(const TerminalRef& c, int g, int cAppearance, const TerminalRef& target, int targetBus,
                       int targetAppearance) {
    auto pair = std::make_pair(Key(c), Key(target));
    if (pair.second < pair.first) std::swap(pair.first, pair.second);
    if (!reported_.insert(pair).second) return;
    WriteErrorReportMessage(kMessageLinkedBusWiresDiffer, -1, 0, 0);
    const std::string line = BusWireName(g) + " - " + BusWireName(targetBus);
    WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
    Locator("    Els\xf5  sorkapocshely........", c, cAppearance);
    Locator("K\xf6vetkez\xf5 sorkapocshely........", target, targetAppearance);
  }
  static long long Key(const TerminalRef& r) {
    return (static_cast<long long>(r.key.place) << 32) | (static_cast<long long>(r.key.strip) << 16) | r.slot;
  }
  static CurrentStrip StripAt(const LoadedStripKey& key) {
    const MountingPlaceRecord* place = common::PlaceAt(key.place);
    const bool inPlace = place && key.strip >= 1 && key.strip <= kMountingPlaceRails;
    return CurrentStrip{key.place, key.strip, inPlace ? place->strip_number_offsets[key.strip - 1] : 0,
                        place ? place->field_number : 0};
  }
  void Locator(const char* head, const TerminalRef& r, int appearance) {
    const CurrentStrip at = StripAt(r.key);
    TerminalSlot slot = Slot(r);
    char name[64] = {};
    MakePlacePanelName(0, r.key.place, 0, name);
    const int page = slot.Page(0, appearance);
    char text[320];
    snprintf(text, sizeof text, "%s: +%s-%s:%i -> %s", head, name, StripSign(at).c_str(),
             at.start + r.slot + 1, LinkPosition(at.field, page, slot.Column(0, appearance), slot.Row(0, appearance)).c_str());
    WriteErrorReportCellRef(text, 1, at.field, page, slot.Column(0, appearance), slot.Row(0, appearance));
  }

  void ReportTargetTexts(const LoadedStripKey& key) {
    const int count = static_cast<int>(Strip(key).slots.size());
    const CurrentStrip at = StripAt(key);
    for (int i = 0; i < count; ++i) {
      TerminalSlot slot = Slot({key, i});
      if (!slot.Present() || slot.BusWire(0) < 0 || slot.PassMark() != 3 || !slot.TargetText(0)[0]) continue;
      WriteErrorReportMessage(kMessageCarriedBusWireMeetsText, slot.Page(0, 0), slot.Column(0, 0), slot.Row(0, 0));
      for (int s = 1; s < kSlotAppearances; ++s) {
        if (slot.Page(0, s) < 1) continue;
        const std::string text = "       " + LinkPosition(at.field, slot.Page(0, s), slot.Column(0, s), slot.Row(0, s));
        WriteErrorReportCellRef(text.c_str(), 1, at.field, slot.Page(0, s), slot.Column(0, s), slot.Row(0, s));
      }
      WriteTerminalDesignationLine(slot, at, i);
      char line[320];
      snprintf(line, sizeof line, "    %s %s", LinkModuleString(491).c_str(), BusWireName(slot.BusWire(0)).c_str());
      WriteErrorReportLine(REPORT_CONTINUATION, line);
      char target[kSlotTargetRoom] = {};
      strncpy(target, slot.TargetText(0), kSlotTargetRoom - 1);
      snprintf(line, sizeof line, "    %s %s", LinkModuleString(492).c_str(), target);
      WriteErrorReportLine(REPORT_CONTINUATION, line);
    }
  }

  BusWireLinkOptions options_;
  HeldStrips held_;
  std::set<std::pair<long long, long long>> reported_;
};

}  // namespace

std::string BusWireName(int bus) {
  if (bus < 0 || bus >= kBusWires) return "";
  const char* name = common::PlanData().busWires.wire_names[bus];
  return std::string(name, strnlen(name, sizeof common::PlanData().busWires.wire_names[bus]));
}

void CheckLinkedBusWires(int place, int strip, const BusWireLinkOptions& options) {
  BusWirePropagation walk(options);
  walk.CheckStrip({place, strip});
  walk.WriteBack();
}

// Each strip is written back with one record-database call, a transaction of its own (the terminal
// connection list's writes are flushed after each). So an interrupted run leaves every strip whole,
// those written so far with their completed links and carried bus wires and the rest as stored:
// accepted, because a second run completes the same links again and carries nothing twice (a
// terminal that took a bus wire keeps it and its pass mark).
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
    // A rail above the place's stored strips holds no terminal and links nothing: it is not
    // loaded (the strip loaded before is written back at the next change, as it would be at its).
    const int stored = StoredTerminalStrips(i);
    for (int k = 1; k <= kMountingPlaceRails; ++k) {
      if (!common::PageRunMayGoOn()) {
        linked.buffer.reset();
        return;
      }
      if (!StripInUse(*place, k) || k > stored) continue;
      SwitchLoadedTerminalStrip(i, k);
      ResolveCrossStripLinks(i, k);
    }
    StepPageProgressBar(1);
  }
  SwitchLoadedTerminalStrip(-1, -1);
  ForgetLinkedStrip();
  linked.buffer.reset();

  // Pass 2: the bus wires along the links, with the strips it reaches held until its end.
  const ProjectSettingsRecord* s = common::Module().settings;
  if (!s || (!s->terminal_analysis_switch_2 && !s->terminal_analysis_switch_3)) return;
  BusWireLinkOptions options;
  options.report = s->terminal_analysis_switch_2 != 0;
  options.carry = s->terminal_analysis_switch_3 != 0;
  options.reportTexts = (s->terminal_strip_analysis_options & 1) != 0;
  BusWirePropagation walk(options);
  for (int i = 1; i <= places; ++i) {
    const MountingPlaceRecord* place = common::PlaceAt(i);
    if (!place || !PlaceTaken(*place)) continue;
    for (int k = 1; k <= kMountingPlaceRails && common::PageRunMayGoOn(); ++k) {
      if (StripInUse(*place, k)) walk.CheckStrip({i, k});
    }
    StepPageProgressBar(1);
  }
  walk.WriteBack();
}

}  // namespace analyra
