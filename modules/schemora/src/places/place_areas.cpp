// Place keys and area outlines of a sheet's cells.
#include "places/place_areas.h"

#include <vector>

namespace schemora {

namespace {

// These masks cut up one 32-bit halo word. A word 0x80C holds place 3 (0xC >> 2) and panel 2
// (0x800 >> 10), so its key is 302.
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

// The panel field is six bits wide and so at most 63, which keeps it below the factor 100: two
// different place and panel pairs cannot give the same key.
int HaloKey(uint32_t halo, int placeCount) { return HaloPlace(halo, placeCount) * 100 + HaloPanel(halo); }

// The old outline is cleared in modes 0, 1 and 2 alike, so a caller that wants to keep it must
// save the flag first, as Edge does. Bits outside place, panel and outline are left as they were.
void SetHaloPlace(uint32_t& halo, int defaultKey, int place, int panel, int mode) {
  if (mode < 0) return;
  halo &= ~(kPlaceBits | kPanelBits | kOutline);
  halo |= (static_cast<uint32_t>(place) & 0xFFu) << 2 | (static_cast<uint32_t>(panel) & 0x3Fu) << 10;
  if (mode == 1 && place * 100 + panel != defaultKey) halo |= kOutline;
}

void RefreshPlaceBordersInPlane(uint32_t* halo, int placeCount, bool edges) {
  if (!halo) return;
  const int defaultKey = HaloKey(halo[0], placeCount);
  // Taken raw, not through HaloPlace, so that reverted cells get the same place bits as cell (0,
  // 0).
  const int defaultPlace = static_cast<int>((halo[0] & kPlaceBits) >> 2);
  const int defaultPanel = HaloPanel(halo[0]);
  // Both sliver passes judge by this snapshot and not by the plane, so a cell reverted early does
  // not change the verdict on its neighbours or on the other direction.
  std::vector<int> key(kAreaColumns * kAreaRows);
  for (int i = 0; i < kAreaColumns * kAreaRows; ++i) key[i] = HaloKey(halo[i], placeCount);
  auto revert = [&](int c, int r) { SetHaloPlace(halo[At(c, r)], defaultKey, defaultPlace, defaultPanel, 0); };

  // Slivers across a row: two equal keys, or one, between other keys.
  for (int r = 1; r <= kAreaRows - 2; ++r) {
    // The test looks two cells ahead, so c stops at kAreaColumns - 3.
    for (int c = 1; c <= kAreaColumns - 3; ++c) {
      const int k = key[At(c, r)];
      // With keys 100, 201, 201, 100 the first 201 meets this test and both cells go back to the
      // default. With three 201 in a row neither test holds, so an area must be at least three
      // cells wide and high to last here.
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
  // The keys were read again after the reverts, so this pass sees the final areas. It only takes
  // outlines away, and the sheet's border cells are left out because they lack some of the eight
  // neighbours.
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
      // Only the outermost rows and columns go on from here; an area that runs to the sheet's edge
      // is closed there.
      if (r != 0 && r != kAreaRows - 1 && c != 0 && c != kAreaColumns - 1) continue;
      uint32_t& h = halo[At(c, r)];
      if (key[At(c, r)] != defaultKey && !(h & kOutline)) h |= kOutline;
    }
}

PlaceRectangle OrderPlaceRectangle(int column0, int row0, int column1, int row1) {
  PlaceRectangle a;
  a.c = column0 < column1 ? column0 : column1;
  a.n = column0 < column1 ? column1 : column0;
  a.d = row0 < row1 ? row0 : row1;
  a.e = row0 < row1 ? row1 : row0;
  if (a.c < 0) a.c = 0;
  if (a.d < 0) a.d = 0;
  if (a.n > kAreaColumns - 1) a.n = kAreaColumns - 1;
  if (a.e > kAreaRows - 1) a.e = kAreaRows - 1;
  // The whole column 0 is given up, not just the one cell: corners (5, 7) and (0, 0) give columns
  // 1..5 and rows 0..7.
  if (a.c == 0 && a.d == 0) a.c = 1;
  // Cell (0, 0) picked twice leaves n = 0 below c = 1, and the rectangle becomes cell (1, 0).
  if (a.n < a.c) a.n = a.c;
  return a;
}

namespace {

// Works directly on the plane, so Key() reflects what earlier steps have already written. Callers
// therefore read a cell's old key before they overwrite it.
struct RectangleWriter {
  uint32_t* halo;
  int placeCount, place, panel, mode;
  int key, defaultKey, defaultPlace, defaultPanel;

  static bool OnSheet(int c, int r) { return c >= 0 && c < kAreaColumns && r >= 0 && r < kAreaRows; }
  uint32_t& Cell(int c, int r) { return halo[At(c, r)]; }
  int Key(int c, int r) { return HaloKey(Cell(c, r), placeCount); }
  bool Other(int c, int r) { return OnSheet(c, r) && Key(c, r) != defaultKey && Key(c, r) != key; }

  // X at (c, r) trimmed with reference key R; (dc, dr) points outwards.
  void Trim(int c, int r, int R, int dc, int dr, bool nextWithoutOutline) {
    if (!OnSheet(c, r) || Key(c, r) != R) return;
    uint32_t& x = Cell(c, r);
    // A cell without an outline lay inside its area; the rectangle now cuts that area here, so the
    // cell becomes its new edge.
    if (!(x & kOutline)) {
      x |= kOutline;
      return;
    }
    const int nc = c + dc, nr = r + dr;
    // An outlined cell stays when its area goes on outwards. Otherwise it would be a strip one
    // cell thick between the rectangle and another area, and it goes back to the page default.
    if (!OnSheet(nc, nr) || Key(nc, nr) == R) return;
    if (nextWithoutOutline && (Cell(nc, nr) & kOutline)) return;
    SetHaloPlace(x, defaultKey, defaultPlace, defaultPanel, 0);
  }
  // A corner's neighbour of another place trims the two cells given, with its key as reference.
  void TrimCorner(int c, int r, int c1, int r1, int dc1, int dr1, int c2, int r2, int dc2, int dr2) {
    if (mode != 1 || !Other(c, r)) return;
    // R is kept from before the trimming, because one of the two trimmed cells can be (c, r)
    // itself.
    const int R = Key(c, r);
    Trim(c1, r1, R, dc1, dr1, false);
    Trim(c2, r2, R, dc2, dr2, false);
  }
  // An edge cell; (oc, or_) the cell just outside it, (dc, dr) outwards.
  void Edge(int c, int r, int oc, int orow, int dc, int dr, bool sideEdge) {
    uint32_t& h = Cell(c, r);
    const int k = Key(c, r);
    // A default cell joins the area as its edge. A cell that already has the key keeps its flag,
    // so a rectangle laid over an existing area of the same place draws no new line through it. In
    // mode 2 a cell of another place falls through all branches untouched.
    if (k == defaultKey) {
      SetHaloPlace(h, defaultKey, place, panel, 0);
      h |= kOutline;
    } else if (k == key) {
      const uint32_t flag = h & kOutline;
      SetHaloPlace(h, defaultKey, place, panel, 0);
      h |= flag;
    } else if (mode == 1) {
      SetHaloPlace(h, defaultKey, place, panel, 0);
      h |= kOutline;
      // k is the key the cell had before it was overwritten, so only the area that lost this cell
      // is trimmed outside.
      Trim(oc, orow, k, dc, dr, sideEdge);
    }
  }
};

}  // namespace

void WritePlaceRectangle(uint32_t* halo, int placeCount, int place, int panel, int mode, const PlaceRectangle& a) {
  if (!halo) return;
  RectangleWriter w{halo, placeCount, place, panel, mode, place * 100 + panel, HaloKey(halo[0], placeCount),
                    static_cast<int>((halo[0] & kPlaceBits) >> 2), HaloPanel(halo[0])};
  const int c = a.c, d = a.d, n = a.n, e = a.e;
  // Has to come before the edge loops: it reads the old key of corner (c, d), which the last loop
  // overwrites. The walk runs down the left side, along the bottom, up the right side and back
  // along the top.
  w.TrimCorner(c, d, c - 1, d, -1, 0, c - 1, d - 1, -1, 0);
  for (int r = d + 1; r <= e; ++r) w.Edge(c, r, c - 1, r, -1, 0, true);
  w.TrimCorner(c, e + 1, c - 1, e + 1, -1, 0, c, e + 1, 0, 1);
  for (int col = c + 1; col <= n; ++col) w.Edge(col, e, col, e + 1, 0, 1, false);
  w.TrimCorner(n, e + 1, n + 1, e + 1, 1, 0, n + 1, e, 1, 0);
  for (int r = e - 1; r >= d; --r) w.Edge(n, r, n + 1, r, 1, 0, true);
  w.TrimCorner(n, d - 1, n + 1, d - 1, 1, 0, n, d - 1, 0, -1);
  for (int col = n - 1; col >= c; --col) w.Edge(col, d, col, d - 1, 0, -1, false);

  for (int r = d + 1; r <= e - 1; ++r)
    for (int col = c + 1; col <= n - 1; ++col) {
      uint32_t& h = halo[At(col, r)];
      const int k = w.Key(col, r);
      if (mode == 1) {
        SetHaloPlace(h, w.defaultKey, place, panel, 0);
        continue;
      }
      if (k != w.defaultKey && k != w.key) continue;
      // Mode 2 leaves islands of other places standing, so a cell that touches one, even
      // diagonally, needs an outline against it. The neighbours stay within the rectangle, because
      // this loop keeps one cell away from its edges.
      bool foreign = false;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          const int nk = w.Key(col + dc, r + dr);
          if (nk != w.key && nk != w.defaultKey) foreign = true;
        }
      SetHaloPlace(h, w.defaultKey, place, panel, 0);
      if (foreign) h |= kOutline;
    }
  RefreshPlaceBordersInPlane(halo, placeCount, true);
}

namespace {

constexpr uint32_t kOccupied = 1u << 0;
constexpr uint32_t kRotation = 3u << 18;
constexpr uint32_t kPartBits = 0x1FEu;
constexpr uint32_t kMarkCode = 0x1FCu;  // cell code 508

}  // namespace

bool IsPlaceIdentifierMark(uint32_t leir) { return (leir & kPartBits) == kMarkCode; }

// Does not test whether the cell is free: an element's part code and rotation would be
// overwritten, so the caller checks first.
void SetPlaceIdentifierMarkBits(uint32_t& halo, uint32_t& leir) {
  halo = (halo & ~kRotation) | kOccupied;
  leir = (leir & ~kPartBits) | kMarkCode;
}

void ClearPlaceIdentifierMarkBits(uint32_t& halo, uint32_t& leir) {
  halo &= ~kOccupied;
  leir &= ~kPartBits;
}

void TurnPlaceIdentifierMark(uint32_t& halo) {
  const uint32_t rotation = (halo & kRotation) == 0 ? 1u << 18 : 0u;
  halo = (halo & ~kRotation) | rotation;
}

}  // namespace schemora
