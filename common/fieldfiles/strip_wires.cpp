// The connection-wire items of a strip (unit 10, level 1, element = place, segment = strip) and
// what the terminal-strip code shows from the loaded strip: the target texts of the terminals and
// the link words, levels and conflict marks derived from the wire items.
#include <string.h>

#include <algorithm>
#include <string>

#include <tabulon.h>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/plan_data_segments.h"

namespace common {
namespace {

using namespace fieldfiles;

constexpr int kWireHeader = static_cast<int>(sizeof(TerminalWireHeader));
constexpr int kWireBufferSize = static_cast<int>(sizeof(TerminalWireBuffer));

void StampEmptyWires(TerminalWireBuffer& wires) {
  memset(&wires, 0, sizeof wires);
  memcpy(wires.header.version, "V9.00", 6);
}

void DefaultOrder(TerminalWireSubItem& sub) {
  for (int k = 0; k < 4; ++k) sub.order[k] = static_cast<uint8_t>(k);
}

// A sub-item with the strip's wire style bytes 0 to 3 from the strip settings and the default
// order.
void SubItemFromSettings(TerminalWireSubItem& sub, int strip) {
  const TerminalStripSettings& s = ListFiles().settings;
  const int i = std::clamp(strip - 1, 0, kStripSettingsStrips - 1);
  memset(&sub, 0, sizeof sub);
  sub.style = s.wire_style[0][i];
  sub.flags = s.wire_style[1][i];
  sub.levels = s.wire_style[2][i];
  sub.byte_3 = s.wire_style[3][i];
  DefaultOrder(sub);
}

void ItemFromSettings(TerminalWireItem& item, int strip) {
  for (TerminalWireSubItem& sub : item.sub) SubItemFromSettings(sub, strip);
}

// The level byte of the 8-byte items: from 100 up the end level 5, from 10 to 99 the end level 1.
uint8_t ConvertOldLevelByte(uint8_t value) {
  if (value >= 100) return static_cast<uint8_t>((value - 100) | 0x50);
  if (value >= 10) return static_cast<uint8_t>((value - 10) | 0x10);
  return value;
}

// Converts the wire items of an older stored list (the buffer holds what was read, `length`
// bytes) into the current layout.
void ConvertOldWires(TerminalWireBuffer& wires, int length, bool fromV800, int strip) {
  Scratch old(length);
  if (!old.data()) {
    StampEmptyWires(wires);
    return;
  }
  memcpy(old.data(), &wires, static_cast<size_t>(length));
  int16_t stored = 0;
  memcpy(&stored, old.data(), sizeof stored);
  // "V8.00": the tagged header and one 9-byte sub-item per terminal; older: a bare count and
  // 8-byte items.
  const int at = fromV800 ? kWireHeader : 2;
  const int size = fromV800 ? 9 : 8;
  int count = std::min<int>(stored, fromV800 ? kStripWireItems : 512);
  count = std::max(0, std::min(count, (length - at) / size));
  StampEmptyWires(wires);
  for (int i = 0; i < count; ++i) {
    TerminalWireItem& item = wires.items[i];
    ItemFromSettings(item, strip);
    memcpy(&item.sub[0], old.data() + at + i * size, static_cast<size_t>(size));
    if (!fromV800) item.sub[0].style = ConvertOldLevelByte(item.sub[0].style);
  }
  wires.header.count = static_cast<int16_t>(count);
}

}  // namespace
}  // namespace common

using namespace common::fieldfiles;

void LoadTerminalStripWires(int unit, int place, int strip, int rebuild) {
  common::ListFilesState& s = common::ListFiles();
  TerminalWireBuffer& wires = common::WireBuffer();
  common::StampEmptyWires(wires);
  memset(s.wiresHandEntered, 0, sizeof s.wiresHandEntered);
  if (place < 1 || strip < 1) return;
  int element = PlaceListElement(place);
  if (element < 1) return;
  if (DataBaseJellemzoRead(unit, 1, element, s.wiresHandEntered, 1) < 0) memset(s.wiresHandEntered, 0, 2);
  int length = 0;
  if (DataBaseSegmensRead(unit, 1, element, strip, &wires, common::kWireBufferSize, &length) < 0 || length < 2) {
    common::StampEmptyWires(wires);
  } else {
    int tag = ClassifyTag(wires.header.version, sizeof wires.header.version, {"V9.00", "V8.00"});
    if (tag == kTagRefused) {
      RefuseNewerList(unit);
      common::StampEmptyWires(wires);
      return;
    }
    if (tag == 0) {
      int count = std::clamp<int>(wires.header.count, 0, kStripWireItems);
      count = std::min(count, std::max(0, (length - common::kWireHeader) / static_cast<int>(sizeof(TerminalWireItem))));
      wires.header.count = static_cast<int16_t>(count);
      memset(&wires.items[count], 0, sizeof(TerminalWireItem) * static_cast<size_t>(kStripWireItems - count));
    } else {
      common::ConvertOldWires(wires, length, tag == 1, strip);
    }
  }

  const TerminalStripBuffer& terminals = common::StripBuffer();
  const int terminalCount = std::clamp<int>(terminals.header.count, 0, kStripTerminals);
  if (rebuild) {
    // Items the analysis did not keep by hand are built anew from the strip settings.
    int count = s.wiresHandEntered[0] ? wires.header.count : 0;
    const int target = std::min(terminalCount, kStripWireItems);
    for (int i = count; i < target; ++i) common::ItemFromSettings(wires.items[i], strip);
    wires.header.count = static_cast<int16_t>(target);
  }
  // A drawn wire of a connection puts its sub-item back to the plain style and the default order.
  const int items = std::min<int>(wires.header.count, terminalCount);
  for (int i = 0; i < items; ++i) {
    const TerminalConnectRecord& terminal = terminals.terminals[i];
    if (terminal.kind <= 0) continue;
    for (int k = 0; k < kTerminalConnections; ++k) {
      const TerminalConnection& entry = terminal.entries[k];
      if (entry.wire_number <= 0 || !entry.wire_state) continue;
      TerminalWireSubItem& sub = wires.items[i].sub[k];
      common::DefaultOrder(sub);
      sub.style = 32;
      sub.levels = 52;
    }
  }
}

void SaveTerminalStripWires(int place, int strip) {
  TerminalWireBuffer& wires = common::WireBuffer();
  int element = PlaceListElement(place);
  if (element < 1 || strip < 1) return;
  int count = std::clamp<int>(wires.header.count, 0, kStripWireItems);
  if (count > 0) {
    if (!EnsureSegments(kConectPointUnit, 1, element, strip)) return;
    memcpy(wires.header.version, "V9.00", 6);
    if (DataBaseSegmensWrite(kConectPointUnit, 1, element, strip, &wires, count * 36 + 8) >= 0)
      FinishListWrite(kConectPointUnit);
  } else if (HasSegment(kConectPointUnit, 1, element, strip)) {
    if (DataBaseSegmensWrite(kConectPointUnit, 1, element, strip, nullptr, 0) >= 0)
      FinishListWrite(kConectPointUnit);
  }
}

void DeletePlaceStripWires(int place) {
  int element = PlaceListElement(place);
  if (element < 1) return;
  if (DataBaseDeleteElem(kConectPointUnit, 1, element) >= 0) FinishListWrite(kConectPointUnit);
}

// ---- target texts ----

int BuildTerminalTargetText(int /*strip*/, int terminal, char* text, COLORREF busColour, COLORREF textColour,
                            COLORREF* colour, int sideFlag, int appendFlag) {
  if (!text) return 0;
  const TerminalStripBuffer& strip = common::StripBuffer();
  if (terminal < 0 || terminal >= std::min<int>(strip.header.count, kStripTerminals)) return 0;
  const TerminalConnectRecord& record = strip.terminals[terminal];
  const int connections = std::min<int>(record.connections, kTerminalConnections);
  if (connections <= 1) return 0;
  // The caller's text holds at least 256 bytes; the joined text stays within them.
  constexpr size_t kTextRoom = 255;
  std::string out = appendFlag ? std::string(text, strnlen(text, kTextRoom)) : std::string();
  const BusWireTable& busWires = common::PlanData().busWires;
  bool busAdded = false;
  bool freeAdded = false;
  for (int k = appendFlag ? 1 : 0; k < connections; ++k) {
    const TerminalConnection& entry = record.entries[k];
    std::string part;
    if (entry.bus_wire >= 0) {
      if (entry.bus_wire < kBusWires)
        part.assign(busWires.wire_names[entry.bus_wire], strnlen(busWires.wire_names[entry.bus_wire], 11));
      busAdded = true;
    } else {
      part.assign(entry.target_text, strnlen(entry.target_text, sizeof entry.target_text));
      if (part.empty()) continue;
      freeAdded = true;
    }
    if (!out.empty()) out += ",";
    out += part;
  }
  out.resize(std::min(out.size(), kTextRoom));
  memcpy(text, out.c_str(), out.size() + 1);
  if (appendFlag) {
    const bool mixed = sideFlag == 0 ? busAdded : freeAdded;
    if (mixed && colour) *colour = common::kMixedTargetColour;
    return mixed ? 1 : 0;
  }
  if (colour) {
    if (!busAdded) *colour = textColour;
    else if (freeAdded) *colour = common::kMixedTargetColour;
    else *colour = busColour;
  }
  return busAdded || freeAdded ? 1 : 0;
}
