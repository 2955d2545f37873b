// The link words, levels and conflict marks of the loaded strip, derived from its wire items.
// Terminal k pairs with wire item k; "item byte n" is byte n of the item's first sub-item. Only
// used terminals with at most one connection take part.
#include <string.h>

#include <algorithm>

#include "common/fieldfiles/list_files.h"

namespace common {
namespace {

bool TakesPart(const TerminalConnectRecord& t) { return t.kind > 0 && t.connections <= 1; }

uint8_t Low(uint8_t b) { return b & 0x0f; }
uint8_t High(uint8_t b) { return (b >> 4) & 0x0f; }
void SetLow(uint8_t& b, int v) { b = static_cast<uint8_t>((b & 0xf0) | (v & 0x0f)); }
void SetHigh(uint8_t& b, int v) { b = static_cast<uint8_t>((b & 0x0f) | ((v & 0x0f) << 4)); }

// The effective kind of a terminal from its first connection's kind and its two link words: a
// linked run turns the kinds at its ends into each other's (1 <-> 0, 2 <-> 3, 2 -> 1 ...); 0 or
// less: the terminal has no kind level.
int EffectiveKind(const TerminalConnectRecord& t) {
  int kind = t.entries[0].kind;
  if (kind <= 0) return 0;
  const int w = static_cast<uint16_t>(t.entries[0].link_words[0]) | static_cast<uint16_t>(t.entries[0].link_words[1]);
  auto apply = [&kind](int pattern, int both, int run, int end) {
    if (pattern == both) {
      if (kind == 1) kind = 0;
      else if (kind == 2) kind = 3;
    } else if (pattern == run) {
      kind = 0;
    } else if (pattern == end) {
      if (kind == 2) kind = 1;
      else if (kind == 3) kind = 0;
    }
  };
  if (w & 0x01) apply(w & 0x07, 3, 7, 5);
  if (kind > 0 && (w & 0x08)) apply(w & 0x38, 0x18, 0x38, 0x28);
  return kind;
}

// The level of one side from the connection's wire state; without a wire the stored nibble
// (below 5) stays, larger values become 0.
int SideLevel(uint8_t wireState, int withBit, int withoutBit, uint8_t stored) {
  if (wireState) return (wireState & 0x08) ? withBit : withoutBit;
  return stored < 5 ? stored : 0;
}

}  // namespace
}  // namespace common

void MarkTerminalLinkFlags(void) {
  using namespace common;
  TerminalStripBuffer& strip = StripBuffer();
  TerminalWireBuffer& wires = WireBuffer();
  const int n = std::min({static_cast<int>(strip.header.count), static_cast<int>(wires.header.count), kStripTerminals,
                          kStripWireItems});
  if (n < 1) return;
  TerminalConnectRecord* t = strip.terminals;
  TerminalWireItem* items = wires.items;

  // 1. Clear the link words.
  for (int k = 0; k < n; ++k)
    if (TakesPart(t[k])) t[k].entries[0].link_words[0] = t[k].entries[0].link_words[1] = 0;

  // 2. Link words from the linked items.
  for (int k = 0; k < n; ++k) {
    if (!TakesPart(t[k])) continue;
    TerminalWireSubItem& item = items[k].sub[0];
    if (!(item.flags & 0x10)) {
      item.flags &= 0x8f;
      continue;
    }
    const int kind = t[k].entries[0].kind;
    if (kind != 1 && kind != 2) continue;
    const bool last = k + 1 >= n;
    const int which = (item.flags & 0x20) ? 1 : 0;
    int word = static_cast<uint16_t>(t[k].entries[0].link_words[which]);
    int next = last ? 0 : static_cast<uint16_t>(t[k + 1].entries[0].link_words[which]);
    if (which == 1) {
      word |= (item.links & 0x1f) << 8;
      if (item.links & 0x20) word |= 0x40;
      if (item.links & 0x40) next |= 0x80;
    } else {
      if (item.links & 0x20) word |= 0x100, next |= 0x400;
      if (item.links & 0x40) word |= 0x200, next |= 0x800;
    }
    word |= (item.flags & 0x40) ? 24 : 3;
    next |= (item.flags & 0x40) ? 40 : 5;
    t[k].entries[0].link_words[which] = static_cast<int16_t>(word);
    if (!last) t[k + 1].entries[0].link_words[which] = static_cast<int16_t>(next);
  }

  for (int k = 0; k < n; ++k) {
    if (!TakesPart(t[k])) continue;
    const TerminalConnection& entry = t[k].entries[0];
    TerminalWireSubItem& item = items[k].sub[0];
    // 3. Start and end levels. A side code other than 1 and 10 (but set) gets level 0.
    if (entry.start_side > 0) {
      int level = 0;
      if (entry.start_side == 1 || entry.start_side == 10) level = SideLevel(entry.wire_state, 3, 4, Low(item.levels));
      SetLow(item.levels, level);
    }
    if (entry.end_side > 0) {
      int level = 0;
      if (entry.end_side == 1 || entry.end_side == 10) level = SideLevel(entry.wire_state, 4, 3, High(item.levels));
      SetHigh(item.levels, level);
    }
    // 4. Kind level: the low nibble of item byte 1, limited to 4, for every terminal with an
    // effective kind (the kinds above 1 are treated as kind 1).
    if (EffectiveKind(t[k]) > 0) SetLow(item.flags, std::min<int>(Low(item.flags), 4));
  }

  // 5. Neighbours that continue the same start (or end) group share its level.
  for (int k = 0; k + 1 < n; ++k) {
    if (!TakesPart(t[k]) || !TakesPart(t[k + 1])) continue;
    const TerminalConnection& a = t[k].entries[0];
    const TerminalConnection& b = t[k + 1].entries[0];
    TerminalWireSubItem& first = items[k].sub[0];
    TerminalWireSubItem& second = items[k + 1].sub[0];
    if (a.start_code > 0 && a.start_code == b.start_code && a.start_group == b.start_group) {
      int level = SideLevel(a.wire_state, 0, 2, Low(first.style));
      SetLow(first.style, level);
      SetLow(second.style, level);
    }
    if (a.end_code > 0 && a.end_code == b.end_code && a.end_group == b.end_group) {
      int level = SideLevel(a.wire_state, 2, 0, High(first.style));
      SetHigh(first.style, level);
      SetHigh(second.style, level);
    }
  }

  for (int k = 0; k < n; ++k) {
    if (!TakesPart(t[k])) continue;
    TerminalConnection& entry = t[k].entries[0];
    const TerminalWireSubItem& item = items[k].sub[0];
    // 6. The style bytes the drawing reads from the record.
    entry.wire_style[0] = item.levels;
    entry.wire_style[1] = item.style;
    entry.wire_style[2] = item.byte_3;
    entry.wire_style[3] = item.flags;
    entry.conflict = 0;
    // 7. A level value that two of the terminal's five levels share marks a conflict.
    int levels[5];
    int used = 0;
    if (entry.start_code > 0) levels[used++] = Low(item.style);
    if (entry.end_code > 0) levels[used++] = High(item.style);
    if (entry.start_side != 0) levels[used++] = Low(item.levels);
    if (entry.end_side != 0) levels[used++] = High(item.levels);
    if (EffectiveKind(t[k]) > 0) levels[used++] = std::min<int>(Low(item.flags), 4);
    static const uint8_t kBit[5] = {0x01, 0x04, 0x10, 0x02, 0x08};
    for (int value = 0; value <= 4; ++value) {
      int times = 0;
      for (int i = 0; i < used; ++i) times += levels[i] == value;
      if (times > 1) entry.conflict |= kBit[value];
    }
  }
}
