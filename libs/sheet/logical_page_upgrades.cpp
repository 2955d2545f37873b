// The in-place upgrades of logical pages stored by older versions. Bit n below is the bit of value
// 2^n of a cell's word; H, L, K and W are the cell's LOG_Halo, LOG_Leir, LOG_Kieg and LOG_Wire
// words. Each step reports the planes it changed, so that the store rewrites only those.
#include <ctype.h>
#include <string.h>

#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"

namespace sheet {
namespace {

constexpr uint32_t Bit(int n) { return 1u << n; }

// The element cells that are origins (H bits 0 and 17), with their 9-bit element code.
bool IsOrigin(uint32_t h) { return (h & Bit(0)) && (h & Bit(17)); }

// Parses "LogicalPage:V<major>.<two digits>"; false for any other form.
bool ParseTagVersion(const char* name, int* version) {
  static const char kPrefix[] = "LogicalPage:V";
  if (strncmp(name, kPrefix, sizeof kPrefix - 1) != 0) return false;
  const char* p = name + sizeof kPrefix - 1;
  int major = 0, digits = 0;
  for (; isdigit(static_cast<unsigned char>(*p)) && digits < 4; ++p, ++digits) major = major * 10 + (*p - '0');
  if (digits == 0 || *p != '.') return false;
  ++p;
  if (!isdigit(static_cast<unsigned char>(p[0])) || !isdigit(static_cast<unsigned char>(p[1])) || p[2] != 0)
    return false;
  *version = major * 100 + (p[0] - '0') * 10 + (p[1] - '0');
  return true;
}

}  // namespace

PageTag ClassifyPageTag(const char* name) {
  if (!name) return PageTag::Untagged;
  if (strcmp(name, kLogicalPageTag) == 0) return PageTag::Current;
  if (strcmp(name, kLogicalPageTagV841) == 0) return PageTag::V841;
  if (strcmp(name, kLogicalPageTagV824) == 0) return PageTag::V824;
  if (strcmp(name, kLogicalPageTagV800) == 0) return PageTag::V800;
  // "LogicalPage:V9.01" and any later version of the same form: written by a newer program, whose
  // layout this one cannot know. Taking such a page for the oldest layout would upgrade (and
  // write back) data that is not old.
  int version = 0;
  if (ParseTagVersion(name, &version) && version > 900) return PageTag::Newer;
  return PageTag::Untagged;
}

uint32_t RepackCellWireWord(uint32_t w) {
  if (w & Bit(31)) return w & ~Bit(31);
  // Four 7-bit slots at 0, 7, 14 and 21 move to 0, 7, 16 and 24; bits 28 to 30 are dropped.
  const uint32_t a = w & 0x7F, b = (w >> 7) & 0x7F, c = (w >> 14) & 0x7F, d = (w >> 21) & 0x7F;
  return a | (b << 7) | (c << 16) | (d << 24);
}

unsigned UpgradeLogicalPageUntagged() {
  LogicalGridPlanes& p = Planes();
  unsigned changed = 0;
  for (int i = 0; i < kGridCells; ++i) {
    if (!IsOrigin(p.halo[i]) || (p.leir[i] & 0x1FE) != 0xF8) continue;
    if (p.wire[i] & Bit(15)) {
      p.wire[i] &= ~Bit(15);
      changed |= kChangedWire;
    }
  }
  return changed;
}

unsigned UpgradeLogicalPageV800() {
  LogicalGridPlanes& p = Planes();
  unsigned changed = 0;
  for (int i = 0; i < kGridCells; ++i) {
    if (!IsOrigin(p.halo[i]) || (p.leir[i] & 0x1FE) != 0xF8) continue;
    // The 5-bit field at bits 4 to 8 moves down to bits 3 to 7.
    const uint32_t f = (p.wire[i] >> 4) & 0x1F;
    p.wire[i] &= ~(0x3Fu << 3);
    if (f) p.wire[i] |= f << 3;
    changed |= kChangedWire;
  }
  return changed;
}

unsigned UpgradeLogicalPageV824() {
  LogicalGridPlanes& p = Planes();
  unsigned changed = 0;
  for (int row = 0; row < kGridRows; ++row) {
    bool inRun = false;
    for (int column = 0; column < kGridColumns; ++column) {
      const int i = CellIndex(column, row);
      uint32_t& w = p.wire[i];
      uint32_t& k = p.kieg[i];
      if (IsOrigin(p.halo[i])) {
        const uint32_t code = p.leir[i] & 0x1FE;
        if (code == 0xF8 || code == 0xF6) {
          // The 10-bit field at bits 15 to 24 turns by one: old 16..24 become 15..23, old 15
          // becomes 24.
          const uint32_t field = (w >> 15) & 0x3FF;
          const uint32_t turned = (field >> 1) | ((field & 1) << 9);
          w = (w & ~(0x3FFu << 15)) | (turned << 15);
          k &= 0xFFu | Bit(29) | Bit(30);
          changed |= kChangedWire | kChangedKieg;
        } else if (code == 0xFA) {
          if (!(w & Bit(31))) k = (k & ~(Bit(29) | Bit(30))) | (w & (Bit(29) | Bit(30)));
          w = RepackCellWireWord(w);
          k &= ~Bit(31);
          changed |= kChangedWire | kChangedKieg;
        }
      }
      // A bus-wire run along the row: the cells where a run starts and the cell just after one
      // ends carry a cross reference whose slots are repacked.
      if ((k & Bit(1)) && !inRun) {
        inRun = true;
        if (k & Bit(4)) {
          w = RepackCellWireWord(w);
          changed |= kChangedWire;
        }
      } else if (!(k & Bit(1)) && inRun) {
        inRun = false;
        if (column > 0 && (p.kieg[i - 1] & Bit(4))) {
          w = RepackCellWireWord(w);
          changed |= kChangedWire;
        }
      }
    }
  }
  return changed;
}

unsigned UpgradeLogicalPageV841() {
  LogicalGridPlanes& p = Planes();
  unsigned changed = kChangedHalo;
  for (int i = 0; i < kGridCells; ++i) {
    uint32_t& h = p.halo[i];
    uint32_t& l = p.leir[i];
    uint32_t& k = p.kieg[i];
    h &= ~(Bit(15) | (0xFFFu << 20));
    if ((h & Bit(0)) && !(h & Bit(16))) {
      const uint32_t c = l & 0xFE;
      const bool origin = (h & Bit(17)) != 0;
      const bool widened = origin ? (c == 0xFA || c == 0xF8 || c == 0xF6) : (c == 0xFE || c == 0xFC);
      if (widened) {
        l |= Bit(8);
        changed |= kChangedLeir;
      }
    }
    if (h & Bit(0)) {
      l &= ~(0x7Fu << 24);
      changed |= kChangedLeir;
    } else if (h & Bit(16)) {
      k = (k & ~Bit(6)) | ((l & Bit(23)) ? Bit(6) : 0);
      l &= ~Bit(23);
      changed |= kChangedLeir | kChangedKieg;
    }
    k &= ~(Bit(5) | Bit(7));
  }
  return changed;
}

}  // namespace sheet
