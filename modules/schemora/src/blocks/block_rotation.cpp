// Block rotation and preview (see block_rotation.h).
#include "block_rotation.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include <drawcore.h>

#include "blocks/block_area.h"
#include "blocks/block_commands.h"
#include "blocks/block_later_parts.h"
#include "blocks/block_placement.h"
#include "blocks/block_state.h"
#include "common/base/memory_blocks.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/sheet_drawing.h"
#include "records/appl_dll_vez_mu.h"
#include "frame/circuit_state.h"

namespace schemora {
namespace {

constexpr uint32_t kLeirPlacement = 7u << 25;  // bits 25-27
constexpr uint32_t kKiegDirections = 0xFu, kKiegBusBits = kKiegBusWire | kKiegBusVertical | 0xFF00u;

int TurnedColumn(int turn, int k, int i, int C, int R) { return turn == 1 ? i : turn == 2 ? C - k : R - i; }
int TurnedRow(int turn, int k, int i, int C, int R) { return turn == 1 ? C - k : turn == 2 ? R - i : k; }

int ReadPlacement(uint32_t leir) {
  if (leir & (1u << 27)) return 3;
  if (leir & (1u << 26)) return 1;
  if (leir & (1u << 25)) return 2;
  return 0;
}

uint32_t PlacementBits(int p) {
  switch (p) {
    case 1: return (1u << 25) | (1u << 26);
    case 2: return 1u << 25;
    case 3: return (1u << 25) | (1u << 27);
    default: return 0;
  }
}

// A connection point's vertical flag and text placement after the turn.
void TurnConnectPoint(int turn, uint32_t* leir) {
  bool vertical = (*leir & kLeirVertical) != 0;
  int p = ReadPlacement(*leir);
  if (turn == 1) {
    if (vertical) p = p == 1 ? 3 : 1;
    vertical = !vertical;
  } else if (turn == 3) {
    if (!vertical) p = p == 3 ? 1 : 3;
    vertical = !vertical;
  } else if (turn == 2) {
    if (p == 1) p = 3;
    else if (p == 3) p = 1;
  }
  *leir = (*leir & ~(kLeirVertical | kLeirPlacement)) | (vertical ? kLeirVertical : 0) | PlacementBits(p);
}

// An element's rotation after the turn: the one-cell marks (cable marks, place signs) only know
// lying and standing.
uint32_t TurnElement(int turn, uint32_t halo, uint32_t leir) {
  const int part = static_cast<int>((leir >> 1) & 0xFF);
  int rotation = static_cast<int>((halo >> 18) & 3);
  if (part == sheet::kPartCableMark || part == sheet::kPartDeviceCableMark || part == sheet::kPartPlaceSign) {
    if ((turn == 1 || turn == 3) && rotation < 2) rotation = 1 - rotation;
  } else {
    rotation = (rotation + turn) % 4;
  }
  return (halo & ~(3u << 18)) | (static_cast<uint32_t>(rotation) << 18);
}

// Whether a record's element (read into the element buffer) lies inside the rectangle.
bool ElementInside(int type, const DrawingSettingsBlock& s, double lx, double ly, double hx, double hy) {
  auto in = [&](const DrawPoint& p) { return p.x >= lx && p.x <= hx && p.y >= ly && p.y <= hy; };
  switch (type) {
    case DC_REC_LINE:
    case DC_REC_FILLED: {
      const int n = std::min(s.elementPointCount, static_cast<int32_t>(DC_MAX_LINE_POINTS));
      if (n < 1) return false;
      for (int i = 0; i < n; ++i)
        if (!in(s.elementPoints[i])) return false;
      return true;
    }
    case DC_REC_TEXT: return in(s.elementTextPoint);
    case DC_REC_SYMBOL:
    case DC_REC_POINT: return in(s.elementSymbolPoint);
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC: return in(s.elementArc[0]);
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE: return in(s.elementEllipseCentre);
    default: return false;
  }
}

// The preview's drawers: every figure the sheet drawers make is taken through the preview's
// transform and written into the sheet store, which is the placement store while the preview is
// drawn.
// The preview's origin: the transform of the grid drawing, put back after each symbol.
DrawPoint& PreviewOrigin() {
  static DrawPoint origin{};
  return origin;
}

void WritePreviewRecord(void (*transform)(), int type) {
  const int previous = DrawingDataAdress(1);
  transform();
  record_write(type);
  DrawingDataAdress(previous);
}
// Texts and symbols are placed as the block's records are: moved by the transform's shift (the
// grid's, which turns nothing) into the sheet store (the placement store); the transform and the
// store in use are put back.
void PlacePreviewRecord(void (*place)(double dx, double dy)) {
  const int previous = DrawingDataAdress(1);
  double x = 0, y = 0, angle = 0;
  if (ApplDllVezMu* host = Host())
    if (host->drawing_settings) {
      x = host->drawing_settings->transform[0][0];
      y = host->drawing_settings->transform[0][1];
      angle = host->drawing_settings->transform[0][2];
    }
  place(x, y);
  SetTranszform(0, &x, &y, &angle);
  DrawingDataAdress(previous);
}
void PreviewLine(int) { WritePreviewRecord(LineTranszformacio, DC_REC_LINE); }
void PreviewText(int) { PlacePreviewRecord(PlaceBlockTextRecord); }
void PreviewArc(int) { WritePreviewRecord(ArcTranszformacio, DC_REC_ARC); }
void PreviewFillLine(int) { WritePreviewRecord(LineTranszformacio, DC_REC_FILLED); }
void PreviewFillArc(int) { WritePreviewRecord(ArcTranszformacio, DC_REC_FILLED_ARC); }
void PreviewSymbol(int) { PlacePreviewRecord(PlaceBlockSymbolRecord); }
void PreviewEllipse(int) { WritePreviewRecord(EllipseTranszformacio, DC_REC_ELLIPSE); }
void PreviewFillEllipse(int) { WritePreviewRecord(EllipseTranszformacio, DC_REC_FILLED_ELLIPSE); }

}  // namespace

int BlockRotationFits(int rotation, int lastColumn, int) {
  if (rotation == 1 || rotation == 3) return lastColumn <= kGridRows - 1 ? 1 : 0;
  return 1;
}

// The host names the turns' angles clockwise (turn 1 at 270 degrees); Drawcore's transform counts
// counter-clockwise, so the quarter turns take the other angle, which keeps the drawing on the
// cells the turn moves the block's cells to.
void BlockTurnTransform(int rotation, int C, int R, double* x, double* y, double* angle) {
  *x = *y = *angle = 0;
  if (rotation == 1) {
    *x = R * 5.0;
    *angle = 90;
  } else if (rotation == 2) {
    *x = C * 5.0;
    *y = R * 5.0;
    *angle = 180;
  } else if (rotation == 3) {
    *y = C * 5.0;
    *angle = 270;
  }
}

void SaveBlockPlanesToRotationSet() { CopyPlaneSet(sheet::Planes(), Blocks().rotationPlanes); }
void RestoreBlockPlanesFromRotationSet() { CopyPlaneSet(Blocks().rotationPlanes, sheet::Planes()); }

void RotateBlockPlanes(int lastColumn, int lastRow) { TurnBlockPlanes(Blocks().settings.rotate, lastColumn, lastRow); }

void TurnBlockPlanes(int turn, int C, int R) {
  const PlaneSet& from = Blocks().rotationPlanes;
  LogicalGridPlanes to = sheet::Planes();
  if (turn < 1 || turn > 3 || !from.present() || !to.usable()) return;
  uint32_t* t[5] = {to.halo, to.leir, to.wire, to.kieg, to.term};
  for (uint32_t* p : t) memset(p, 0, kPlaneBytes);
  for (int i = 0; i <= R; ++i)
    for (int k = 0; k <= C; ++k) {
      const int nc = TurnedColumn(turn, k, i, C, R), nr = TurnedRow(turn, k, i, C, R);
      if (!sheet::OnGrid(nc, nr) || !sheet::OnGrid(k, i)) continue;
      const int src = sheet::CellIndex(k, i), dst = sheet::CellIndex(nc, nr);
      for (int p = 0; p < 5; ++p) t[p][dst] = from.plane[p][src];
      uint32_t& halo = t[0][dst];
      if (halo & kHaloElement) halo = TurnElement(turn, halo, t[1][dst]);
      else if (halo & kHaloConnectPoint) TurnConnectPoint(turn, &t[1][dst]);
    }
  BlockState& b = Blocks();
  b.lastColumn = turn == 2 ? C : R;
  b.lastRow = turn == 2 ? R : C;
  RemapBlockWireDirections(turn);
  sheet::MarkLogicalPageChanged();
}

int RemapBlockWireDirections(int turn) {
  LogicalGridPlanes g = sheet::Planes();
  if (!g.usable()) return 0;
  uint32_t* work = nullptr;
  if (!common::MemLock(&work, kPlaneBytes)) return 0;
  const BlockState& b = Blocks();
  const int lastColumn = b.lastColumn, lastRow = b.lastRow;
  for (int i = 0; i < kGridCells; ++i) work[i] = g.kieg[i] & ~(kKiegDirections | kKiegBusBits);
  // Each segment is stored at its left or upper end, as the grid keeps them.
  struct Target {
    int dc, dr, flag;
  };
  auto turned = [turn](int flag) -> Target {
    switch (flag) {
      case 1: return turn == 1 ? Target{0, 0, 2} : turn == 2 ? Target{0, -1, 1} : Target{-1, 0, 2};
      case 2: return turn == 1 ? Target{0, -1, 1} : turn == 2 ? Target{-1, 0, 2} : Target{0, 0, 1};
      case 4: return turn == 1 ? Target{0, 0, 8} : turn == 2 ? Target{-1, -1, 4} : Target{-1, 1, 8};
      default: return turn == 1 ? Target{-1, -1, 4} : turn == 2 ? Target{-1, 1, 8} : Target{0, 0, 4};
    }
  };
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastColumn; ++c) {
      const uint32_t old = g.kieg[sheet::CellIndex(c, r)];
      for (int flag : {1, 2, 4, 8}) {
        if (!(old & static_cast<uint32_t>(flag))) continue;
        const Target t = turned(flag);
        const int tc = c + t.dc, tr = r + t.dr;
        if (tr < 0 || tc < 0 || tr > lastRow || !sheet::OnGrid(tc, tr)) continue;
        uint32_t& w = work[sheet::CellIndex(tc, tr)];
        w |= static_cast<uint32_t>(t.flag);
        if ((old & kKiegBusWire) && (flag == 1 || flag == 2))
          w |= kKiegBusWire | (old & 0xFF00u) | (t.flag == 1 ? kKiegBusVertical : 0);
      }
    }
  memcpy(g.kieg, work, kPlaneBytes);
  common::MemFree(&work);
  return 1;
}

void DrawBlockPreview(int areaFlag) {
  BlockState& b = Blocks();
  if (!b.placementArea.present() || !b.blockPlanes.present()) return;
  const int keptColumn = b.lastColumn, keptRow = b.lastRow;
  const int turn = areaFlag ? 0 : b.settings.rotate;
  const bool turning = turn >= 1 && turn <= 3 && BlockRotationFits(turn, keptColumn, keptRow);
  double x = 0, y = 0, angle = 0;
  if (turning) BlockTurnTransform(turn, keptColumn, keptRow, &x, &y, &angle);
  const bool rotationSet = turning && AllocateBlockRotationPlanes();

  // The block's own drawing through the turn into the placement store, screen output off.
  ScreenOFF();
  InstallBlockStore(&b.placementArea, 1);
  DrawingDataAdress(1);
  EmptyBlockStore(b.placementArea);
  InstallBlockStore(&b.blockArea, 0);
  double ox = x, oy = y;
  if (areaFlag) {
    ox += b.selection.firstColumn * 5.0;
    oy += (kGridRows - 1 - b.selection.lastRowOnSheet) * 5.0;
  }
  SetTranszform(0, &ox, &oy, &angle);
  PastePlaceDraw(1, 2, 1);
  // The cell drawers read symbol graphics through the paste store: Drawcore's own again, so that
  // the block's drawing is never overwritten.
  InstallBlockStore(nullptr, 0);

  // The grid content of the block planes, turned, written as records by the preview drawers.
  {
    PlanesOn on(b.blockPlanes);
    if (rotationSet) {
      SaveBlockPlanesToRotationSet();
      TurnBlockPlanes(turn, keptColumn, keptRow);
      b.planesTurn = turn;
    }
    b.placedLastColumn = b.lastColumn;
    b.placedLastRow = b.lastRow;
    // The block planes hold the block at (0, 0): their rows 0..R lie at the top of the sheet; the
    // preview's origin is their bottom-left cell.
    double px = areaFlag ? b.selection.firstColumn * 5.0 : 0.0;
    double py = -(kGridRows - 1 - b.lastRow) * 5.0 + (areaFlag ? (kGridRows - 1 - b.selection.lastRowOnSheet) * 5.0 : 0);
    const double zero = 0;
    PreviewOrigin() = DrawPoint{px, py};
    SetTranszform(0, &px, &py, &zero);
    DrawingCallbacks& cb = Callbacks();
    const DrawingCallbacks saved = cb;
    cb = DrawingCallbacks{PreviewLine, PreviewText, PreviewArc, PreviewFillLine, PreviewFillArc, PreviewPasteRedraw,
                          PreviewSymbol, PreviewEllipse, PreviewFillEllipse};
    DrawPlaceAreaBorders(3, 0);
    BlockPreview() = BlockPreviewHook{1, BlockSymbolDrawCallback};
    DrawAllCellSymbols(3);
    BlockPreview().running = 0;
    DrawSheetWires(3);
    cb = saved;
    ResetDrawingCallbacks(9);
    if (rotationSet) RestoreBlockPlanesFromRotationSet();
    b.planesTurn = 0;
  }
  const double zero = 0;
  SetTranszform(0, &zero, &zero, &zero);
  InstallBlockStore(nullptr, 0);
  InstallBlockStore(nullptr, 1);
  DrawingDataAdress(1);
  ScreenON();
  b.lastColumn = keptColumn;
  b.lastRow = keptRow;
  if (rotationSet) FreeRotatedPlanes();
}

void CopyStoreRecords(const char* fromData, char* toData, int toBytes) {
  if (!fromData || !toData) return;
  const DrawStoreHeader* from = reinterpret_cast<const DrawStoreHeader*>(fromData);
  DrawStoreHeader* to = reinterpret_cast<DrawStoreHeader*>(toData);
  const int32_t used = from->usedLength;
  if (used < 0 || used > toBytes - DC_STORE_PREFIX_BYTES) return;
  memcpy(toData + DC_STORE_PREFIX_BYTES, fromData + DC_STORE_PREFIX_BYTES, static_cast<size_t>(used));
  to->usedLength = used;
  to->walkCursor = 0;
  to->changed = 1;
}

int DeleteSheetRecordsInRect(double x1, double y1, double x2, double y2) {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  if (!s) return 0;
  const double lx = std::min(x1, x2), hx = std::max(x1, x2), ly = std::min(y1, y2), hy = std::max(y1, y2);
  const int previous = DrawingDataAdress(1);
  std::vector<char*> inside;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (!record_data_read(type)) continue;
    if (ElementInside(type, *s, lx, ly, hx, hy)) inside.push_back(get_record_adress(DC_ADDRESS_CURRENT));
  }
  for (char* a : inside) set_record_sign(0, a);
  DrawingDataAdress(previous);
  return static_cast<int>(inside.size());
}

void TakeSelectionIntoBlock() {
  BlockState& b = Blocks();
  const BlockSelection& s = b.selection;
  if (!b.selectionPlanes.present() || !b.blockPlanes.present()) return;
  for (int r = 0; r <= s.lastRow; ++r)
    for (int c = 0; c <= s.lastColumn; ++c) {
      const int i = sheet::CellIndex(c, r);
      for (int p = 0; p < 5; ++p) b.blockPlanes.plane[p][i] = b.selectionPlanes.plane[p][i];
    }
  {
    PlanesOn on(b.blockPlanes);
    CutBorderWires(0, 0, s.lastColumn, s.lastRow, 0);
  }
  const BlockDrawingArea& from = b.selectionAreas[b.mode == kBlockStretch ? 1 : 0];
  if (from.present() && b.blockArea.present())
    CopyStoreRecords(from.data, b.blockArea.data, static_cast<int>(kBlockDrawingBytes));
  InstallBlockStore(&b.blockArea, 1);
  DropGeneratedTexts();
  InstallBlockStore(nullptr, 1);
  DrawingDataAdress(1);
}

void CutBlockArea(int unplace, int draw) {
  const BlockSelection& s = Blocks().selection;
  const int left = s.firstColumn, top = s.firstRow, right = s.lastColumnOnSheet, bottom = s.lastRowOnSheet;
  if (left < 0 || top < 0 || !sheet::Planes().usable()) return;
  if (draw) {
    // The area erased on the screen: its elements and the runs that cross its edges.
    set_draw_maszk(0);
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c)
        if ((HaloOf(c, r) & kHaloElement) && (HaloOf(c, r) & kHaloOrigin)) RedrawCellSymbol(3, c, r);
    set_draw_maszk(1);
  }
  RedrawAreaBorderWires(0, draw ? 3 : -1, left, top, right, bottom, 0);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) {
      const uint32_t halo = HaloOf(c, r);
      const int part = CellPart(c, r), device = CellDevice(c, r);
      if (unplace && (halo & kHaloElement) && (halo & kHaloOrigin) && part >= 1 && part <= 248 && device > 0)
        UnplaceDeviceSymbolPart(device, part, (LeirOf(c, r) & kLeirBox) ? 1 : 0);
      sheet::SetCellBits(sheet::Plane::Halo, c, r, 0x7F0001u, 0);
      for (sheet::Plane p : {sheet::Plane::Kieg, sheet::Plane::Wire, sheet::Plane::Leir, sheet::Plane::Term})
        sheet::SetCellWord(p, c, r, 0);
    }
  sheet::MarkLogicalPageChanged();
  DrawingDataAdress(1);
  CommandTypeChange();
  // The area's drawing goes with its cells (half a cell round the cells' points).
  DeleteSheetRecordsInRect(left * 5.0 - 2.5, (kGridRows - 1 - bottom) * 5.0 - 2.5, right * 5.0 + 2.5,
                           (kGridRows - 1 - top) * 5.0 + 2.5);
}

void PreviewPasteRedraw(int mode, int colour, int) {
  // A symbol's graphic (read into the paste store) goes into the preview through the transform
  // the drawer set for it.
  DrawingDataAdress(0);
  PastePlaceDraw(mode, colour, 1);
  const double zero = 0;
  SetTranszform(0, &PreviewOrigin().x, &PreviewOrigin().y, &zero);
  DrawingDataAdress(1);
}

void BlockFrameRubberRedraw() {
  ApplDllVezMu* host = Host();
  if (!host) return;
  HostHookCallback self = host->rubber_redraw_callback;
  host->rubber_redraw_callback = nullptr;
  const BlockState& b = Blocks();
  DrawBlockTargetFrame(b.rubberX, b.rubberY);
  host->rubber_redraw_callback = self;
}

bool ChooseBlockRotation(int rotation) {
  BlockState& b = Blocks();
  if (!BlockRotationFits(rotation, b.lastColumn, b.lastRow)) {
    MessageBeep(0);
    return false;
  }
  b.settings.rotate = rotation;
  return true;
}

}  // namespace schemora
