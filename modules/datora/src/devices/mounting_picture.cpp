/*
 * Builds a device type's mounting picture in the sheet store and writes it to the device store.
 * Data goes from the connect point structure and the symbol frames into a MountingWork table; a
 * layout turns that into shifts, point positions and a cell count, and the writers then add the
 * records. Each symbol drawing passes through the paste store, first to be measured and later to
 * be placed. The sheet store, the current drawing selection and the connect point buffers are
 * shared state, so the order of the steps matters: extents before layout, layout before drawing,
 * and the box table before the single-line symbols.
 */
#include "devices/mounting_picture.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/base/small_routines.h"
#include "devices/device_tree.h"
#include "libs/datascope/data_scope.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "shell/master_stores.h"

namespace datora {

namespace {

constexpr int kTypeLevel = 3;
constexpr int kPictureSegment = 7;
// Free bytes the sheet store must still have before another part of the plain row is begun; kRoom
// is the same limit for the other rows and the box table. What comes after the limit is left out
// of the picture.
constexpr int kPlainRowRoom = 6000;
constexpr int kRoom = 4000;
constexpr double kRowY = 17;
constexpr double kWiredRowY = 17.5;
constexpr int kLoopGuard = 100000;  // a frame read from a damaged store may lie anywhere
constexpr char kPrepareLog[] = "\xc1ramutas szerel\xe9si k\xe9p \xe9p\xedt\xe9s: [1002]";
constexpr char kUnitFault[] = "'Min\xf5s\xedtett' szimb\xf3lum adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!";

double Lo(const MountingPart& p) { return std::min(p.left, p.right); }
double Hi(const MountingPart& p) { return std::max(p.left, p.right); }

// Keeps a point count within the 16 slots of the points and marker arrays, and a negative one at
// 0.
int Points(const MountingPart& p) { return std::max(0, std::min<int>(p.pointCount, 16)); }

// Parts from index 250 on get no position. The value is limited to the int16 range before the
// cast, so 40000 is stored as 32767.
void SetPosition(DeviceConnectPointList& list, size_t part, int point, double value) {
  if (part >= 250) return;
  list.items[part].points[point].position = static_cast<int16_t>(std::max(-32768.0, std::min(32767.0, value)));
}

// The frame edges brought round the pictures: the first frame reaches the first picture's left
// end, a pointless certified spacer snaps to the 5 mm grid, each frame's right edge takes what the
// previous picture stands out beyond it, and the last frame reaches the last picture's right end.
void FitFramesToPictures(MountingWork& w) {
  const size_t n = w.parts.size();
  for (size_t j = 0; j < n; ++j) {
    MountingPart& p = w.parts[j];
    // Steps of 5 keep the frame on its own grid, so it may pass the picture: a left edge of -12
    // with a picture from -20 goes to -17 and then -22.
    if (j == 0)
      for (int g = 0; g < kLoopGuard && p.left > w.minX[0]; ++g) p.left -= 5;
    if (j + 1 < n && Points(p) == 0 && p.symbol >= 2048) {
      w.minX[j] = 0;
      w.maxX[j] = trunc(w.maxX[j] / 5) * 5;
      p.right = static_cast<float>(w.maxX[j]);
      // What the spacer lost by snapping is made up in the next part, which moves right by 5 but
      // not past 0: an extent starting at -7 becomes -2, one at -3 becomes 0.
      if (w.minX[j + 1] < 0) w.minX[j + 1] = std::min(w.minX[j + 1] + 5, 0.0);
      if (w.parts[j + 1].left < 0) w.parts[j + 1].left = std::min(w.parts[j + 1].left + 5.0f, 0.0f);
    }
    if (j > 0) {
      MountingPart& prev = w.parts[j - 1];
      // Compares how far the previous picture stands out of its frame with the free space before
      // this one. With 3 standing out and 1 free, the previous right edge moves by 2. The parts
      // must be taken in order, as the spacer step has already changed this part's extents.
      for (int g = 0; g < kLoopGuard && (w.maxX[j - 1] - prev.right) - (w.minX[j] - p.left) > 0.01; ++g)
        prev.right += 1;
    }
    if (j + 1 == n)
      for (int g = 0; g < kLoopGuard && p.right < w.maxX[j]; ++g) p.right += 1;
  }
}

// Cells of a row length, kept inside what the int16 width field holds (a damaged frame may give
// any length).
constexpr double kCellsMost = 30000;
// Rounds up, with at least 3 cells: 15 gives 3, 17 gives 4 and 20 gives 4.
int CellsOf(double x) {
  if (!(x >= 15)) x = 15;  // NaN too
  const double m = std::min(x, 5 * kCellsMost);
  int cells = static_cast<int>(trunc(m / 5));
  if (m > cells * 5) ++cells;
  return cells;
}
// Always one cell more than the full ones, unlike CellsOf: 0 gives 1, 17 gives 4 and 20 gives 5.
int PlainCellsOf(double x) {
  if (!(x >= 0)) x = 0;  // NaN too
  return static_cast<int>(trunc(std::min(x, 5 * kCellsMost) / 5)) + 1;
}

}  // namespace

// Discards all earlier contents. The marker of point k of part j is at j * 16 + k, so the vector
// has 16 entries per part however many points the part has.
void MountingWork::Resize(size_t n) {
  parts.assign(n, MountingPart());
  minX.assign(n, 0);
  maxX.assign(n, 0);
  shift.assign(n, 0);
  rightEdge.assign(n, 0);
  marker.assign(n * 16, -1);
  topCount.assign(n, 0);
  bottomCount.assign(n, 0);
  wired = false;
}

void PrepareMountingParts(DeviceConnectPointList& list, MountingWork& work,
                          int (*frameOf)(int symbol, SymbolFrameRecord* frame)) {
  const int count = std::max(0, std::min<int>(list.count, DEVICE_CONNECT_POINTS_MAX));
  work.Resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    DeviceConnectPoint& item = list.items[i];
    MountingPart& p = work.parts[static_cast<size_t>(i)];
    p.symbol = item.symbol_number;
    // Repeated for every part, so that a symbol whose frame cannot be read gets the default frame
    // and not that of the part before it. A null frameOf leaves all parts on the default.
    InitDefaultSymbolFrame();
    SymbolFrameRecord frame = common::FrameWorkRecord();
    if (frameOf && frameOf(item.symbol_number, &frame) < 0) {
      work.Resize(static_cast<size_t>(i));
      return;
    }
    p.pointCount = static_cast<int16_t>(std::max(0, std::min<int>(frame.connectPointCount, 16)));
    item.pointCount = p.pointCount;
    p.left = frame.frame.left[0];
    p.bottom = frame.frame.lower[0];
    p.right = frame.frame.right[0];
    p.top = frame.frame.upper[0];
    p.caption1 = frame.deviceSign[0];
    for (int k = 0; k < 16; ++k) {
      // Names are taken for all 16 slots, but coordinates and captions only for the points the
      // frame has. The byte set to zero below limits a name to 8 characters.
      memcpy(p.points[k].name, item.points[k].name, sizeof p.points[k].name);
      p.points[k].name[8] = 0;
      if (k >= p.pointCount) continue;
      p.points[k].x = frame.connectPoints[k].position[0][0];
      p.points[k].y = frame.connectPoints[k].position[0][1];
      p.points[k].caption = frame.connectPoints[k].name[0];
    }
    p.caption3 = frame.freeText[0];
    memcpy(p.text, item.text, sizeof p.text);
    p.text[31] = 0;
  }
}

// Puts the parts edge to edge from x = 0. The shift is what has to be added to a part's own
// coordinates: a first part from -15 to 15 gets shift 15 and right edge 30. The extents must be
// filled before the call, since the frames are fitted to them first.
int LayoutMountingRow(MountingWork& w, DeviceConnectPointList& list) {
  FitFramesToPictures(w);
  double x = 0;
  for (size_t j = 0; j < w.parts.size(); ++j) {
    const MountingPart& p = w.parts[j];
    const double lo = Lo(p), hi = Hi(p);
    double width = hi - lo;
    // A part without points whose frame ends at 0 is given one more cell of width.
    if (Points(p) == 0 && hi == 0) width += 5;
    width = std::max(width, 5.0 * Points(p));
    // Points are numbered off in 5 mm steps from the part's left edge, whatever their place in the
    // symbol: a part starting at 30 with three points gets 35, 40 and 45. The minimum width above
    // keeps them inside the part.
    for (int k = 0; k < Points(p); ++k) SetPosition(list, j, k, trunc(x) + 5 * (k + 1));
    w.shift[j] = x - lo;
    x += width;
    w.rightEdge[j] = x;
  }
  const int cells = PlainCellsOf(x);
  list.second = static_cast<int16_t>(cells + 2);
  w.wired = false;
  return cells;
}

int LayoutMountingRowWithWires(MountingWork& w, DeviceConnectPointList& list) {
  FitFramesToPictures(w);
  const size_t n = w.parts.size();
  for (size_t j = 0; j < n; ++j) {
    const MountingPart& p = w.parts[j];
    w.topCount[j] = w.bottomCount[j] = 0;
    for (int k = 0; k < 16; ++k) {
      double& m = w.marker[j * 16 + k];
      m = -1;
      if (k >= Points(p)) continue;
      // The edge is found by exact comparison with the frame, so a point even slightly off both
      // edges keeps -1. When both edges have the same height, the top one wins.
      if (p.points[k].y == p.top) {
        m = kTopEdgeMarker;
        ++w.topCount[j];
      } else if (p.points[k].y == p.bottom) {
        m = kBottomEdgeMarker;
        ++w.bottomCount[j];
      }
    }
  }
  // The simple layout: every part a single wire through, both its points at its centre.
  bool simple = true;
  double x = 0;
  for (size_t j = 0; j < n && simple; ++j) {
    const MountingPart& p = w.parts[j];
    // Slot 1 of a one-point part is -1, so such a part passes if its point is on an edge. Two
    // points on the same edge, or a single point on neither, have equal markers and end the simple
    // layout.
    if (Points(p) == 0 || Points(p) > 2 || w.marker[j * 16] == w.marker[j * 16 + 1]) {
      simple = false;
      break;
    }
    double width = Hi(p) - Lo(p);
    // A lone part is laid out at least 15 mm wide (a wider one keeps its own width, so that the box
    // table after it does not run into its picture).
    if (n == 1 && x < 15) width = std::max(width, 15.0);
    // A part 20 wide that starts at 30 has its points at 40.
    for (int k = 0; k < Points(p); ++k) SetPosition(list, j, k, trunc(x + width / 2));
    w.shift[j] = x - Lo(p);
    x += width;
    w.rightEdge[j] = x;
  }
  if (simple) {
    const int cells = CellsOf(x);
    list.second = static_cast<int16_t>(cells);
    w.wired = false;
    return cells;
  }
  // Points 10 mm apart on their edge, in the order of their own x from -15 to 15.
  x = 0;
  // Starts again from x = 0 and rewrites the shift and right edge of every part, including those
  // the abandoned simple pass had already set.
  for (size_t j = 0; j < n; ++j) {
    const MountingPart& p = w.parts[j];
    const double lo = Lo(p), hi = Hi(p);
    double width = hi - lo;
    if (Points(p) == 0 && hi == 0) width += 5;
    // Each edge needs 10 mm per point, so four points on top widen a 30 mm part to 40.
    width = std::max({width, 10.0 * w.topCount[j], 10.0 * w.bottomCount[j]});
    double top = 5, bottom = 5;
    for (int s = -15; s <= 15; s += 5)
      for (int k = 0; k < Points(p); ++k) {
        // Only points within 0.1 of a 5 mm step between -15 and 15 are placed; another point gets
        // no position from this pass.
        if (fabs(p.points[k].x - s) >= 0.1) continue;
        double& counter = w.marker[j * 16 + k] == kTopEdgeMarker ? top : bottom;
        SetPosition(list, j, k, trunc(counter + x));
        // Top and bottom count separately from 5 mm inside the part: for a part starting at 30,
        // two top points get 35 and 45, and a bottom point gets 35 as well.
        counter += 10;
      }
    w.shift[j] = x - lo;
    x += width;
    w.rightEdge[j] = x;
  }
  const int cells = CellsOf(x);
  list.second = static_cast<int16_t>(cells);
  w.wired = true;
  return cells;
}

// ---- The build ----

namespace {

bool CertifiedScope() { return Scope() == datascope::kScopeQualified; }

// Gives -1 when the certified store list is absent or the slot's unit lies outside 17 to 127; the
// callers take that as a store that is not open.
int CertifiedUnit(int kind) {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->qualified_databases) return -1;
  const int unit = ond->qualified_databases->slots[kind].unit;
  return unit >= 17 && unit <= 127 ? unit : -1;
}

// The store and number a structure's symbol is read from: unit `own` for 1..2048, the certified
// store of the kind for the numbers above (logged when its unit is not open). False: nothing to read.
bool ResolveSymbol(int own, int kind, int* unit, int* number) {
  // Symbol 2050, for example, is read as number 2 of the certified store. After a false result the
  // outputs must not be used, as they may already be changed.
  if (*number < 1) return false;
  if (*number <= 2048) {
    *unit = own;
    return true;
  }
  *unit = CertifiedUnit(kind);
  *number -= 2048;
  if (*unit < 0) {
    SystemLogMap(kPrepareLog, kUnitFault);
    return false;
  }
  return true;
}

// Fails only for a certified symbol whose store is not open, which stops PrepareMountingParts.
// Where no frame is found the result is still 0 and the default frame passed in stays untouched.
int ReadPartFrame(int symbol, SymbolFrameRecord* frame) {
  int unit = 4, number = symbol;
  if (symbol > 2048 && CertifiedUnit(0) < 0) {
    SystemLogMap(kPrepareLog, kUnitFault);
    return -1;
  }
  if (!ResolveSymbol(4, 0, &unit, &number)) return 0;
  int frameNumber = -1;
  if (GetSymbolFrameNumber(unit, number, &frameNumber) != 0 || frameNumber < 1) return 0;
  ReadSymbolFrameRecord(unit, frameNumber, frame);
  return 0;
}

// A structure symbol's drawing into the paste store (empty when it cannot be read).
void LoadPartDrawing(int kind, int own, int symbol) {
  int unit = own, number = symbol;
  // A unit of -1 makes the load below leave an empty drawing, so the previous part's drawing is
  // not placed again.
  if (!ResolveSymbol(own, kind, &unit, &number)) unit = -1;
  LoadSymbolDrawingToPaste(unit, number);
}

// The x extents of the paste store's drawing (defaults when it has none).
void PasteExtents(double* minX, double* maxX, double* minY = nullptr, double* maxY = nullptr) {
  // The paste store is selected just for the measuring. The earlier selection has to be restored,
  // because the records written later go to the selected store.
  const int previous = DrawingDataAdress(0);
  DrawPoint lo = {-15, -15}, hi = {15, 15};
  if (RajzHatarKeres(&lo, &hi, 0, 0) <= 0) {
    lo = {-15, -15};
    hi = {15, 15};
  }
  DrawingDataAdress(previous);
  *minX = lo.x;
  *maxX = hi.x;
  if (minY) *minY = lo.y;
  if (maxY) *maxY = hi.y;
}

// Bytes still free for records, without the prefix. It is 0 when there is no store, which stops
// every drawing loop before its first item.
int Room() {
  const SymbolDrawBuffers& b = DrawBuffers();
  if (!b.data) return 0;
  return kSymbolStoreBytes - DC_STORE_PREFIX_BYTES - b.state.usedLength;
}

// One text record: an empty text, or one longer than the limit, is not written.
void WriteText(const TextStyleData& base, double x, double y, double angle, int position, const char* text,
               size_t limit) {
  const size_t chars = strnlen(text, 128);
  // A text that is too long is left out entirely, not cut to the limit.
  if (chars == 0 || chars > limit) return;
  // Works on a copy, since the base is usually a style shared by the whole data system.
  TextStyleData style = base;
  style.TextDirection = angle;
  style.TextPosition = position;
  const DrawPoint at = {x, y};
  SetText(&style, static_cast<int>(std::min<size_t>(chars, 127)), &at, text);
  record_write(DC_REC_TEXT);
}

void WriteLine(double x1, double y1, double x2, double y2) {
  const DrawPoint points[2] = {{x1, y1}, {x2, y2}};
  SetLine(&common::DataSystemState().frameLine, 2, points);
  record_write(DC_REC_LINE);
}

void PlacePaste(double x, double y) {
  const double angle = 0;
  SetTranszform(0, &x, &y, &angle);
  PastePlaceDraw(1, 2, 1);
  // The shift is global drawing state; it is taken off again so that the texts and lines that
  // follow, which carry their own offsets, are not moved twice.
  SetTranszform(0, nullptr, nullptr, nullptr);
}

void WritePartTexts(const MountingPart& p, double dx, double dy, bool onlyMarked, const MountingWork& w, size_t j) {
  const DataSystemStateRecord& s = common::DataSystemState();
  for (int k = 0; k < Points(p); ++k) {
    // The wired row names only the points lying on the top or bottom edge.
    if (onlyMarked && w.marker[j * 16 + k] < 0) continue;
    const MountingPoint& pt = p.points[k];
    WriteText(s.terminalNameStyle, pt.caption.x + dx, pt.caption.y + dy, pt.caption.angle, pt.caption.sizeCode,
              pt.name, 9);
  }
  WriteText(s.deviceSignStyle, p.caption3.x + dx, p.caption3.y + dy, p.caption3.angle, p.caption3.sizeCode, p.text,
            31);
}

void WriteMountingRow(const MountingWork& w) {
  for (size_t j = 0; j < w.parts.size() && Room() >= kPlainRowRoom; ++j) {
    LoadPartDrawing(0, 4, w.parts[j].symbol);
    PlacePaste(w.shift[j], kRowY);
    WritePartTexts(w.parts[j], w.shift[j], kRowY, false, w, j);
  }
}

// Needs the positions that LayoutMountingRowWithWires has just put into the list. The width comes
// as a separate argument because list.second may already hold -1.
void WriteMountingRowWithWires(const MountingWork& w, const DeviceConnectPointList& list, int cells) {
  const size_t n = w.parts.size();
  for (size_t j = 0; j < n && Room() >= kRoom; ++j) {
    LoadPartDrawing(0, 4, w.parts[j].symbol);
    PlacePaste(w.shift[j], kWiredRowY);
    WritePartTexts(w.parts[j], w.shift[j], kWiredRowY, true, w, j);
    if (w.wired) {
      for (int k = 0; k < Points(w.parts[j]); ++k) {
        const double m = w.marker[j * 16 + k];
        if (m < 0) continue;
        const double p = list.items[j].points[k].position;
        const bool top = m == kTopEdgeMarker;
        // Lines stand 5 mm either side of the point, which fits the 10 mm spacing: position 35
        // gives lines at 30 and 40. Top points have them from 70 up to 155, the others from 5 down
        // to -80.
        for (double x : {p - 5, p + 5}) {
          WriteLine(x, top ? 70 : 0, x, top ? 75 : 5);
          if (top) WriteLine(x, 75, x, 155);
          else WriteLine(x, 0, x, -80);
        }
      }
    } else if (j + 1 < n) {
      const double r = w.rightEdge[j];
      WriteLine(r, 0, r, 5);
      WriteLine(r, 70, r, 75);
      WriteLine(r, 0, r, -80);
      WriteLine(r, 75, r, 155);
    }
  }
  // The wired layout's picture width is its cells; the width field of an over-wide list is -1.
  const double end = 5.0 * cells;
  for (double y : {5.0, 70.0, 30.0}) WriteLine(0, y, end, y);
  WriteLine(5, 30, 5, 70);
  WriteLine(10, 30, 10, 70);
  // CellsOf gives at least 3 cells, so the lines at 5 and 10 always fit. The others are drawn only
  // if the picture reaches beyond them: 4 cells end at 20 and get the line at 15 but not the one
  // at 20.
  if (cells > 3) WriteLine(15, 30, 15, 70);
  if (cells > 4) WriteLine(20, 30, 20, 70);
  if (cells >= 6) WriteLine(25, 30, 25, 70);
}

// The last point repeats the first to close the outline, which is written as a line and then
// filled. The 11 in the array, the loop and SetLine must agree with the table.
void WriteConnectorArrow(double x, double y) {
  static const DrawPoint kArrow[] = {{-0.8, -0.8}, {0.8, -0.8}, {0.8, -3},  {1.8, 0},    {0.8, 3},     {0.8, 0.8},
                                     {-0.8, 0.8},  {-0.8, 3},   {-1.8, 0},  {-0.8, -3},  {-0.8, -0.8}};
  DrawPoint points[11];
  for (int i = 0; i < 11; ++i) points[i] = {kArrow[i].x + x, kArrow[i].y + y};
  SetLine(&common::DataSystemState().frameLine, 11, points);
  record_write(DC_REC_LINE);
  SetBrush(&common::DataSystemState().frameBrush);
  record_write(DC_REC_FILLED);
}

// Also loads the shared box point buffer, which DrawMountingBoxAndSingleLine looks at afterwards.
// Without box points nothing is drawn.
void WriteDeviceBoxTable(int unit, int deviceType, double x, bool hasSymbols) {
  ReadDeviceBoxConnectPoints(unit, deviceType);
  const BoxConnectPointList& box = common::BoxConnectPoints();
  const int count = std::max(0, std::min<int>(box.count, BOX_CONNECT_POINTS_MAX));
  if (count == 0) return;
  if (hasSymbols) {
    uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {0};
    ReadDeviceTypeOptions(unit, kTypeLevel, deviceType, 12, options);
    if (options[6] & 1) {
      // The arrow reaches 3 up and down from y = 17, so the vertical line leaves a gap between 14
      // and 20. The table then starts 4 mm further right; a row longer than 130 gets a second
      // arrow at its left end.
      WriteConnectorArrow(x, kRowY);
      if (x > 130) WriteConnectorArrow(-3.5, kRowY);
      WriteLine(x, 20, x, 40);
      WriteLine(x, 14, x, 0);
      x += 4;
    }
  }
  // Columns are 4 mm wide with the text in the middle: for x = 100 the border is at 98, the first
  // text at 100, its right line at 102 and the next text at 104.
  WriteLine(x - 2, 0, x - 2, 40);
  TextStyleData nameStyle = common::DataSystemState().terminalNameStyle;
  TextStyleData description = nameStyle;
  description.TextHeigth = 2.5;
  description.TextWidht = 2.0;
  for (int j = 0; j < count && Room() >= kRoom; ++j) {
    const BoxConnectPoint& point = box.items[j];
    char name[10] = {0};
    // The zeroed buffer is one byte longer than the copy, so a name that fills its field still
    // ends in a terminator. The same goes for the description.
    memcpy(name, point.name, 9);
    const double at = x + 4.0 * j;
    WriteText(nameStyle, at, 9, 90, 5, name, 9);
    char text[74] = {0};
    memcpy(text, point.text, 73);
    if (text[0] != '?') WriteText(description, at, 10, 90, 3, text, 73);
    WriteLine(at + 2, 0, at + 2, 40);
  }
}

void WriteSingleLineSymbolRow(const DeviceConnectPointList& list) {
  const int count = std::max(0, std::min<int>(list.count, DEVICE_CONNECT_POINTS_MAX));
  double x = 0;
  for (int i = 0; i < count && Room() >= kRoom; ++i) {
    LoadPartDrawing(1, 5, list.items[i].symbol_number);
    double lo = -15, hi = 15;
    PasteExtents(&lo, &hi);
    // Moves the drawing so that its measured left end lies at x. With 1 mm between neighbours, a
    // symbol from -15 to 15 puts the next one at 31.
    PlacePaste(x - lo, kRowY);
    x += hi - lo + 1;
  }
}

}  // namespace

// Leaves the paste store with a valid header in every case, so that it can be measured and placed
// afterwards. The header is rebuilt from the length read: 513 bytes with a 13-byte prefix give a
// used length of 500, and a length no greater than the prefix gives 0.
void LoadSymbolDrawingToPaste(int unit, int number) {
  char* paste = GetPasteDataAdress();
  if (!paste) return;
  int length = 0;
  if (unit < 0 || number < 1 || DataBaseSegmensRead(unit, 1, number, 1, paste, kSymbolStoreBytes, &length) < 0)
    length = 0;
  DrawStoreHeader header = {};
  header.usedLength = length > DC_STORE_PREFIX_BYTES ? length - DC_STORE_PREFIX_BYTES : 0;
  memcpy(paste, &header, sizeof header);
  memset(paste + sizeof header, 0, DC_STORE_PREFIX_BYTES - sizeof header);
}

int StoreDeviceMountingPicture(int unit, int deviceType) {
  const SymbolDrawBuffers& b = DrawBuffers();
  if (deviceType < 1 || !b.data) return 0;
  return DataBaseSegmensWrite(unit, kTypeLevel, deviceType, kPictureSegment, b.data,
                              b.state.usedLength + DC_STORE_PREFIX_BYTES);
}

namespace {

bool StoreFileExists(int kind) {
  const StoreKind* store = FindStoreKind(kind);
  if (!store) return false;
  // The parts are joined without a separator, so scopeFolder has to end with its own.
  const std::string path = std::string(State().scopeFolder) + store->baseName + ".Msf";
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool OpenOwnSymbolStore(int kind) {
  const StoreKind* store = FindStoreKind(kind);
  return store && OpenMasterDataFile(store->unit, State().scopeFolder, kind, store->baseName, store->signature, 0) >= 0;
}

}  // namespace

int OpenMountingSymbolStores(HWND window, MountingStores* stores) {
  *stores = MountingStores();
  int result = OpenQualifiedDataBase_Symbol(window, 0);
  if (result < 0) return result;
  // Both certified stores are opened in every scope, because a scope's own structures may also use
  // symbol numbers above 2048.
  if ((result = OpenQualifiedDataBase_Symbol(window, 1)) < 0) return result;
  stores->own = !CertifiedScope();
  if (!stores->own) {
    stores->singleLine = true;
    return 0;
  }
  // Opening a store sets the data version level, which is the device store's.
  const int level = common::MasterData().versionLevel;
  if (!OpenOwnSymbolStore(2)) {
    common::MasterData().versionLevel = level;
    // Cleared so that a later close does not touch a unit that was not opened here.
    stores->own = false;
    return -1;
  }
  // A scope without a single-line store yet (none of its symbols made) has no single-line
  // symbols to draw: the picture is made without them. A store that is there but does not open
  // leaves nothing to draw with.
  const bool missing = !StoreFileExists(3);
  stores->singleOpen = !missing && OpenOwnSymbolStore(3);
  stores->singleLine = stores->singleOpen;
  // A single-line store that is there but fails to open still gives the result 0; the caller has
  // to look at drawable before drawing.
  stores->drawable = missing || stores->singleOpen;
  common::MasterData().versionLevel = level;
  return 0;
}

// Closes only the units the flags name, not the certified stores. The reset at the end makes a
// second call do nothing.
void CloseMountingSymbolStores(MountingStores* stores) {
  if (stores->singleOpen) CloseDataBaseUnitQuiet(FindStoreKind(3)->unit);
  if (stores->own) CloseDataBaseUnitQuiet(FindStoreKind(2)->unit);
  *stores = MountingStores();
}

MountingRow DrawMountingSymbolRow(int unit, int deviceType, bool wired) {
  MountingRow row;
  // Every picture starts on an empty sheet store (one refresh draws many types in a row).
  DrawingDataAdress(1);
  grafik_layers_clear();
  Sort_grafik_layers_clear();
  ReadDeviceSymbolConnectPoints(unit, deviceType);
  DeviceConnectPointList& list = common::DeviceConnectPoints();
  row.hasSymbols = list.count > 0;
  // Cells and boxStart stay 0 here, so the box table of a type without symbols starts at the left
  // end.
  if (!row.hasSymbols) return row;
  MountingWork work;
  PrepareMountingParts(list, work, ReadPartFrame);
  // The layouts fit the frames to these extents, so all parts must be measured before the layout
  // runs. The drawings are loaded a second time when the row is written.
  for (size_t j = 0; j < work.parts.size(); ++j) {
    LoadPartDrawing(0, 4, work.parts[j].symbol);
    PasteExtents(&work.minX[j], &work.maxX[j]);
  }
  row.cells = wired ? LayoutMountingRowWithWires(work, list) : LayoutMountingRow(work, list);
  // For 12 cells the box table starts at 60 after a plain row and at 62.5 after a wired one.
  row.boxStart = wired ? row.cells * 5 + 2.5 : row.cells * 5;
  // A picture wider than the sheet's 72 cells is marked in the structure before it is drawn.
  if (row.cells > kMountingCellsMax) list.second = -1;
  if (wired) WriteMountingRowWithWires(work, list, row.cells);
  else WriteMountingRow(work);
  return row;
}

void DrawMountingBoxAndSingleLine(int unit, int deviceType, const MountingRow& row, bool singleLine) {
  WriteDeviceBoxTable(unit, deviceType, row.boxStart, row.hasSymbols);
  // Relies on the box table call above having loaded the box points of this type. The read below
  // reuses the shared connect point buffer and is reached only when there are no circuit symbols
  // in it to keep.
  if (row.hasSymbols || common::BoxConnectPoints().count > 0 || !singleLine) return;
  ReadDeviceSingleLineConnectPoints(unit, deviceType);
  if (common::DeviceConnectPoints().count > 0) WriteSingleLineSymbolRow(common::DeviceConnectPoints());
}

int BuildDeviceMountingPicture(HWND window, bool wired) {
  MountingStores stores;
  const int opened = OpenMountingSymbolStores(window, &stores);
  // A negative result returns before the wait cursor is begun, so begin and end stay paired.
  if (opened < 0) return opened;
  const int unit = DeviceTree().unit;
  const int deviceType = CurrentDeviceElement(kDeviceTypes);
  BeginWaitCursor();
  if (stores.drawable) {
    const MountingRow row = DrawMountingSymbolRow(unit, deviceType, wired);
    // The structure is written back only when there are symbols, as only then has the layout set
    // its positions and width.
    if (row.hasSymbols && deviceType >= 1) {
      WriteDeviceSymbolConnectPoints(unit, deviceType, 1);
      StampMasterDataSignature(window, unit, 5, common::kDeviceSignature);
    }
    DrawMountingBoxAndSingleLine(unit, deviceType, row, stores.singleLine);
  }
  CloseMountingSymbolStores(&stores);
  // The picture is already complete in the sheet store in memory, so the symbol stores can be
  // closed before it is written.
  StoreDeviceMountingPicture(unit, deviceType);
  EndWaitCursor();
  return 0;
}

}  // namespace datora
