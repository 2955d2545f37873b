// Elements of the sheet from their origin cells.
#include "libs/sheet/cell_elements.h"

#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/cell_bits.h"
#include "common/devices/device_model.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/project/project_store.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/symbol_cells.h"

namespace schemora {

using namespace sheet;

namespace {

// Turns element cells of the grid into drawing calls. DrawAllCellSymbols and RedrawCellSymbol both
// end in DrawCellElement, which decodes the cell's part number and then pastes a stored graphic,
// draws a box frame or passes the cell to the cable mark and connection drawers. A stored graphic
// goes through one shared buffer that ReadCellSymbolGraphic fills just before PasteByMode runs, so
// nothing may reuse the buffer between the two. The drawing transform is shared as well: it is set
// before the paste and cleared after it.
constexpr int kLastSymbolPart = 248;
constexpr int kDeviceLevel = 3;
constexpr int kFirstPartSegment = 3;
constexpr int kBoxSegmentShift = 248;
constexpr int kOldBoxSegmentShift = 48;
constexpr int kCircuitSymbolKind = 0;
constexpr int kFirstFramedRow = 3;
constexpr double kNotch = 5.0;
const FillStyleData kConnectFill = {{3, 0, 0}, 0};

// The paste's colour argument by the drawing record's state.
int PasteColour(int device) {
  // A missing host or drawing record counts as state 0, which falls to the default branch and
  // passes the device number itself on.
  const ApplDllVezMu* host = Host();
  const int state = host && host->drawing_settings ? host->drawing_settings->elementState : 0;
  switch (state) {
    case 13: return 1;
    case 16: return 0;
    case 6: return 2;
    default: return device;
  }
}

// Mode 0 passes a fixed 1 and so ignores the element state, while modes 1 to 3 take the argument
// from PasteColour. Any other mode draws nothing.
void PasteByMode(int mode, int device) {
  const DrawingCallbacks& cb = Callbacks();
  switch (mode) {
    case 0: cb.pasteRedraw(0, 1, 254); break;
    case 1:
      ScreenON();
      cb.pasteRedraw(1, PasteColour(device), 254);
      ScreenOFF();
      break;
    case 2:
      VirtON();
      cb.pasteRedraw(2, PasteColour(device), 254);
      break;
    case 3: cb.pasteRedraw(3, PasteColour(device), 254); break;
    default: break;
  }
}

// The buffer's records become the paste store's: its state takes the used length read.
void TakeBufferImage(char* data, DrawStoreHeader* header, int bytes) {
  DrawStoreHeader state = {};
  // The length read includes the prefix: with 13 prefix bytes, 1013 bytes read leave 1000 bytes of
  // records. A read no longer than the prefix, or a failed one passed in as 0, gives an empty
  // store instead of a negative length.
  state.usedLength = bytes > DC_STORE_PREFIX_BYTES ? bytes - DC_STORE_PREFIX_BYTES : 0;
  state.changed = 1;
  // The prefix that came with the image is overwritten, so its stored state does not survive. A
  // header kept outside the buffer gets the same state; one that is the start of the buffer
  // already has it.
  memcpy(data, &state, sizeof state);
  memset(data + sizeof state, 0, DC_STORE_PREFIX_BYTES - sizeof state);
  if (header && header != reinterpret_cast<DrawStoreHeader*>(data)) *header = state;
}

// The point (ax, ay) lies on the frame, and the side along the frame stays open. For (50, 20) on
// the lower edge with the way in (0, 5), the line runs (45, 20), (45, 25), (55, 25), (55, 20).
void Notch(int mode, const LineStyleData& style, double ax, double ay, double dx, double dy) {
  // Three sides of a 10 by 5 square: across (dx, dy) is the way into the box.
  const bool vertical = dx == 0;
  const double points[4][2] = {
      {ax - (vertical ? kNotch : 0), ay - (vertical ? 0 : kNotch)},
      {ax - (vertical ? kNotch : 0) + dx, ay - (vertical ? 0 : kNotch) + dy},
      {ax + (vertical ? kNotch : 0) + dx, ay + (vertical ? 0 : kNotch) + dy},
      {ax + (vertical ? kNotch : 0), ay + (vertical ? 0 : kNotch)},
  };
  DrawStyledPolyline(mode, &style, points, 4);
}

}  // namespace

SymbolBufferState& SymbolBuffer() {
  static SymbolBufferState state;
  return state;
}

BlockPreviewHook& BlockPreview() {
  static BlockPreviewHook hook;
  return hook;
}

void DrawAllCellSymbols(int mode) {
  if (!Planes().usable()) return;
  // DrawCellElement repeats this origin test, so a part with an anchoring rule of its own has to
  // be let through in both places.
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c)
      if ((HaloOf(c, r) & (kHaloElement | kHaloOrigin)) == (kHaloElement | kHaloOrigin) ||
          ((HaloOf(c, r) & kHaloElement) && CellPart(c, r) == kPartBusWireLabel))
        DrawCellElement(mode, r * kGridColumns, c, r);
}

void RedrawCellSymbol(int mode, int column, int row) {
  if (!OnGrid(column, row)) return;
  // The grid test stands before the switch, so an early return cannot leave the paste store
  // selected.
  DrawingDataAdress(0);
  DrawCellElement(mode, row * kGridColumns, column, row);
  DrawingDataAdress(1);
}

int ReadCellSymbolGraphic(int deviceOrSymbol, int part, int box) {
  SymbolBufferState& buffer = SymbolBuffer();
  char* data = buffer.data ? buffer.data : GetPasteDataAdress();
  DrawStoreHeader* header = buffer.data ? buffer.header : reinterpret_cast<DrawStoreHeader*>(data);
  if (!data) return -1;
  Sort_grafik_layers_clear();
  int unit, level, element, segment;
  if (part > 0) {
    unit = common::Stores().fieldUnit;
    level = kDeviceLevel;
    element = deviceOrSymbol;
    // Part 2 of a device is segment 5; as a box part it is 5 + 248 = 253, or 5 + 48 = 53 while an
    // older page is loaded.
    segment = part + kFirstPartSegment;
    if (box) segment += Loaded().oldFormatPage ? kOldBoxSegmentShift : kBoxSegmentShift;
  } else {
    // This return comes before the read, so the buffer still holds whatever image it had.
    if (deviceOrSymbol < 1) return 1;
    unit = UnitNumber_From_SymbolNumber(common::kCircuitSymbolUnit, deviceOrSymbol, kCircuitSymbolKind);
    level = common::MasterData().symbolLevel;
    element = SymbolNumber_From_SymbolNumber(deviceOrSymbol);
    segment = 1;
  }
  int length = 0;
  const int result = DataBaseSegmensRead(unit, level, element, segment, data, kSymbolBufferBytes, &length);
  // A failed read also goes through here with length 0. The buffer then counts as empty, and the
  // graphic of the element read before cannot appear in place of this one.
  TakeBufferImage(data, header, result < 0 ? 0 : length);
  return result;
}

void DrawSymbolConnectPoints(int mode, int symbol, int rotation, double x, double y) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || !DisplaySwitches().connectionPointsShown) return;
  // The frame is read through a work record shared with other code, so its contents are copied
  // first and put back on both ways out, after a failed load too.
  SymbolFrameRecord& work = common::FrameWorkRecord();
  const SymbolFrameRecord saved = work;
  if (LoadSymbolFrame(common::kCircuitSymbolUnit, symbol) != 0) {
    work = saved;
    return;
  }
  const int v = rotation & 3;
  // The count comes from stored data and is held within the size of connectPoints before it bounds
  // the loop.
  const int n = work.connectPointCount < 0 ? 0 : (work.connectPointCount > FRAME_CONNECT_POINTS ? FRAME_CONNECT_POINTS
                                                                                                 : work.connectPointCount);
  const double r = s->connection_mark_radius;
  for (int i = 0; i < n; ++i) {
    // The record holds a position for each of the four rotations, so the offset is added as it
    // stands, with no turning here.
    const double px = x + work.connectPoints[i].position[v][0], py = y + work.connectPoints[i].position[v][1];
    DrawFilledCircle(mode, kConnectFill, px, py, r);
    DrawCircle(mode, s->terminal_outline_line_style, px, py, r);
  }
  work = saved;
}

void DrawBoxDeviceFrame(int mode, int column, int row) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || !OnGrid(column, row) || row < kFirstFramedRow) return;
  int left = column, bottom = row, right = column, top = row;
  if (GetSymbolCellExtent(0, 0, column, row, &left, &bottom, &right, &top) != 0) return;
  // Rows count downwards while y grows upwards, so the top edge has the smaller row. A box from
  // row 20 up to row 17 is 3 cells high, and yt lies 3 pitches above y.
  const int w = right - column, h = row - top;
  if (w < 1 || h < 1) return;
  const double x = CellX(column), y = CellY(row), xr = x + kCellPitch * w, yt = y + kCellPitch * h;
  const double frame[5][2] = {{x, y}, {x, yt}, {xr, yt}, {xr, y}, {x, y}};
  DrawStyledPolyline(mode, &s->box_frame_line_style, frame, 5);
  const LineStyleData& outline = s->terminal_outline_line_style;
  for (int c = column; c <= right; ++c) {
    // The way into the box points up from the lower edge and down from the upper one, hence the
    // opposite signs; the left and right edges below follow the same rule.
    if (HaloOf(c, row) & kHaloConnectPoint) Notch(mode, outline, CellX(c), y, 0, kNotch);
    if (HaloOf(c, top) & kHaloConnectPoint) Notch(mode, outline, CellX(c), yt, 0, -kNotch);
  }
  for (int r = top; r <= row; ++r) {
    if (HaloOf(column, r) & kHaloConnectPoint) Notch(mode, outline, x, CellY(r), kNotch, 0);
    if (HaloOf(right, r) & kHaloConnectPoint) Notch(mode, outline, xr, CellY(r), -kNotch, 0);
  }
}

void DrawCellElement(int mode, int rowTimes80, int column, int row) {
  if (!OnGrid(column, row)) return;
  const uint32_t halo = HaloOf(column, row);
  const int part = CellPart(column, row);
  int device = CellDevice(column, row);
  // A bus-wire label is anchored by the element bit alone (it has no origin of its own).
  if (!(halo & kHaloElement) || (!(halo & kHaloOrigin) && part != kPartBusWireLabel)) return;
  const int rotation = CellRotation(column, row);
  const double x = CellX(column), y = CellY(row);
  if (part <= kLastSymbolPart) {
    BlockPreviewHook& preview = BlockPreview();
    // The hook may change device even when it returns 0, and the code below then draws the changed
    // number.
    if (part == 0 && preview.running && preview.drawCell && preview.drawCell(mode, column, row, &device)) return;
    const bool box = (LeirOf(column, row) & kLeirBox) != 0;
    // Part 0 with a device number is a library symbol, and a part above 0 belongs to a device.
    // With both 0 there is no stored graphic, and the frame is drawn from the cells.
    if (device != 0 || part != 0) {
      const double angle = rotation * -90.0;
      SetTranszform(0, &x, &y, &angle);
      if (ReadCellSymbolGraphic(device, part, box) >= 0) PasteByMode(mode, device);
      // The transform is cleared whether or not the read succeeded. It must be gone before the
      // connection points are drawn, because their positions are already turned and moved.
      SetTranszform(0, nullptr, nullptr, nullptr);
      if (part == 0 && !box) DrawSymbolConnectPoints(mode, device, rotation, x, y);
    } else {
      DrawBoxDeviceFrame(mode, column, row);
    }
    return;
  }
  switch (part) {
    case kPartDeviceCableMark: DrawCellCableMark(mode, rowTimes80, column, row, 0); break;
    case kPartCableMark: DrawCellCableMark(mode, rowTimes80, column, row, 1); break;
    case kPartPageConnection: DrawCellConnectElement(mode, rowTimes80, column, row); break;
    // A label is a cell of the grid like the others: a repaint shows it again.
    case kPartBusWireLabel: DrawCellBusWireName(mode, column, rowTimes80, row); break;
    default: break;  // place signs are drawn by the place and wire passes
  }
}

}  // namespace schemora
