// Place keys and area outlines of a sheet's cells.
#include "places/place_areas.h"

#include <vector>

namespace schemora {

namespace {

constexpr uint32_t kOutline = 1u << 1;
constexpr uint32_t kPlaceBits = 0xFFu << 2;
constexpr uint32_t kPanelBits = 0x3Fu << 10;

int At(int c, int r) { return r * kAreaColumns + c; }

}  // namespace

int HaloPlace(uint32_t halo, int placeCount) {
  const int place = static_cast<int>((halo & kPlaceBits) >> 2);
  return place == 0 || place > placeCount ? 1 : place;
}

int HaloPanel(uint32_t halo) { return static_cast<int>((halo & kPanelBits) >> 10); }

int HaloKey(uint32_t halo, int placeCount) { return HaloPlace(halo, placeCount) * 100 + HaloPanel(halo); }

void SetHaloPlace(uint32_t& halo, int defaultKey, int place, int panel, int mode) {
  if (mode < 0) return;
  halo &= ~(kPlaceBits | kPanelBits | kOutline);
  halo |= (static_cast<uint32_t>(place) & 0xFFu) << 2 | (static_cast<uint32_t>(panel) & 0x3Fu) << 10;
  if (mode == 1 && place * 100 + panel != defaultKey) halo |= kOutline;
}

void RefreshPlaceBordersInPlane(uint32_t* halo, int placeCount, bool edges) {
  if (!halo) return;
  const int defaultKey = HaloKey(halo[0], placeCount);
  const int defaultPlace = static_cast<int>((halo[0] & kPlaceBits) >> 2);
  const int defaultPanel = HaloPanel(halo[0]);
  std::vector<int> key(kAreaColumns * kAreaRows);
  for (int i = 0; i < kAreaColumns * kAreaRows; ++i) key[i] = HaloKey(halo[i], placeCount);
  auto revert = [&](int c, int r) { SetHaloPlace(halo[At(c, r)], defaultKey, defaultPlace, defaultPanel, 0); };

  // Slivers across a row: two equal keys, or one, between other keys.
  for (int r = 1; r <= kAreaRows - 2; ++r) {
    for (int c = 1; c <= kAreaColumns - 3; ++c) {
      const int k = key[At(c, r)];
      if (k != key[At(c - 1, r)] && k == key[At(c + 1, r)] && k != key[At(c + 2, r)]) {
        revert(c, r);
        revert(c + 1, r);
      } else if (k != key[At(c - 1, r)] && k != key[At(c + 1, r)]) {
        revert(c, r);
      }
    }
  }
  // And down a column.
  for (int c = 1; c <= kAreaColumns - 2; ++c) {
    for (int r = 1; r <= kAreaRows - 3; ++r) {
      const int k = key[At(c, r)];
      if (k != key[At(c, r - 1)] && k == key[At(c, r + 1)] && k != key[At(c, r + 2)]) {
        revert(c, r);
        revert(c, r + 1);
      } else if (k != key[At(c, r - 1)] && k != key[At(c, r + 1)]) {
        revert(c, r);
      }
    }
  }
  // Interior cells inside their own area lose the outline.
  for (int i = 0; i < kAreaColumns * kAreaRows; ++i) key[i] = HaloKey(halo[i], placeCount);
  for (int r = 1; r <= kAreaRows - 2; ++r)
    for (int c = 1; c <= kAreaColumns - 2; ++c) {
      uint32_t& h = halo[At(c, r)];
      if (!(h & kOutline)) continue;
      bool inside = true;
      for (int dr = -1; dr <= 1 && inside; ++dr)
        for (int dc = -1; dc <= 1 && inside; ++dc) inside = key[At(c + dc, r + dr)] == key[At(c, r)];
      if (inside) h &= ~kOutline;
    }
  if (!edges) return;
  for (int r = 0; r < kAreaRows; ++r)
    for (int c = 0; c < kAreaColumns; ++c) {
      if (r != 0 && r != kAreaRows - 1 && c != 0 && c != kAreaColumns - 1) continue;
      uint32_t& h = halo[At(c, r)];
      if (key[At(c, r)] != defaultKey && !(h & kOutline)) h |= kOutline;
    }
}

}  // namespace schemora
