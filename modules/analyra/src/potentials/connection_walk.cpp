// The connection walk passes (see connection_walk.h).
#include "connection_walk.h"

#include <math.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/optical_terminals.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/wire_line_records.h"
#include "libs/sheet/wire_trace.h"
#include "potentials/potential_signs_pass.h"
#include "potentials/wire_runs.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace analyra {
namespace {

using sheet::CellWord;
using sheet::Plane;

constexpr uint32_t kHaloElement = 1u << 0;
constexpr uint32_t kHaloConnectPoint = 1u << 16;
constexpr uint32_t kHaloOrigin = 1u << 17;
constexpr uint32_t kKiegBusWire = 1u << 4;
constexpr uint32_t kKiegNoTarget = 1u << 29;
constexpr uint32_t kKiegFieldHigh = 1u << 31;
constexpr uint32_t kLeirCellCode = 0x1FE;
constexpr uint32_t kCodePageConnection = 506;
constexpr uint32_t kLeirBoxDevice = 1u << 22;
// A rail line's graphic type carries its rail number: 30000 is rail 0 and 30064 is rail 64.
constexpr int kFirstRailGraphicType = 30000;
constexpr int kLastRailGraphicType = 30064;
constexpr int kAllRecords = 252;
constexpr int kClassifyOnly = 0x8000;
constexpr double kLineEndNear = 1.25;  // times the connection-point size
constexpr double kOnCellPoint = 0.1;
constexpr double kOnEdge = 1.0;
constexpr int kHighlight = 1;
// The direction order of the runs: own segments first.
constexpr int kRunDirections[8] = {1, 2, 4, 8, -1, -2, -4, -8};

// May be null, so users test it before reading a field.
const ProjectSettingsRecord* Settings() { return common::Module().settings; }

DrawingSettingsBlock* ElementBuffer() { return sheet::RecordElementBuffer(); }

// The current record's points (after record_data_read), at most the buffer's.
using sheet::RecordPoint;
using sheet::RecordPointCount;

void CellOfPoint(double x, double y, int* column, int* row) { PointToPageGridCell(x, y, column, row); }

// Both points must be in the point list before the connection can refer to them by index. A
// negative index ends the step without a connection, though the first point may already have been
// added.
void Connect(const char* kind, const PotentialPoint& a, const PotentialPoint& b) {
  const int first = AddPotentialPoint(a);
  if (first < 0) return;
  const int end = AddPotentialPoint(b);
  if (end < 0) return;
  AddPotentialConnection(kind, first, end);
}

void ConnectCells(const char* kind, int c1, int r1, int c2, int r2, bool withNames) {
  Connect(kind, CellPotentialPoint(c1, r1, withNames), CellPotentialPoint(c2, r2, withNames));
}

// A wire line's end counts at a cell within 1.25 connection-point sizes of the cell's point that
// a wire ends at: a connection point or a page or field connection element.
bool LineEndCell(const DrawPoint& p, int* column, int* row) {
  CellOfPoint(p.x, p.y, column, row);
  double x, y;
  PageGridCellToPoint(*column, *row, &x, &y);
  const ProjectSettingsRecord* s = Settings();
  // The limit is tested for x and y separately, so it is a square and not a circle: a mark radius
  // of 2 accepts up to 2.5 each way. Without settings the limit is 0 and only an exact hit counts.
  const double near = kLineEndNear * (s ? s->connection_mark_radius : 0.0);
  if (!(fabs(p.x - x) <= near && fabs(p.y - y) <= near)) return false;
  const int k = sheet::ClassifyWireStep(*column, *row, kClassifyOnly);
  return k == sheet::kTraceConnectPoint || k == sheet::kTraceBranch;
}

// Rejects kSideNone, the value of a point that lies on no edge.
bool IsSide(int side) { return side == kSideTop || side == kSideBottom || side == kSideLeft || side == kSideRight; }

}  // namespace

// The drawing functions are optional; each pass tests its pointer before calling it, so the walk
// also runs with none set.
PassDrawings& Drawings() {
  static PassDrawings drawings;
  return drawings;
}

// Controls only the highlighting. The passes collect the same connections whether it is on or off.
bool& AnalysisDisplaySwitch() {
  static bool on = false;
  return on;
}

// False when the operation was stopped, when a run list could not get memory, or when there is no
// Ond record at all. The long passes ask this for each record or direction, so they end early and
// keep what they have collected.
bool WalkGoesOn() {
  const Ond* ond = common::Module().ond;
  return ond && ond->OperationRunFlag != 0 && !RunLists().allocationFailed;
}

namespace {

// True means that the cell carries a bus wire, not that a name was found: with an index outside 0
// to 254 it still returns true with an empty name. The buffer must hold 12 bytes.
bool BusWireNameOfCell(int column, int row, char* name) {
  name[0] = 0;
  const uint32_t kieg = CellWord(Plane::Kieg, column, row);
  if (!(kieg & kKiegBusWire)) return false;
  const int index = sheet::GetCellBusWireIndex(kieg);
  if (index >= 0 && index <= 254) {
    const char* stored = common::PlanData().busWires.wire_names[index];
    // The stored name is a fixed field of 11 bytes that may have no terminator, hence the zero set
    // behind it.
    memcpy(name, stored, 11);
    name[11] = 0;
    name[strnlen(name, 11)] = 0;
  }
  return true;
}

}  // namespace

bool GetCellBusWireName(double x, double y, char* name) {
  int column, row;
  CellOfPoint(x, y, &column, &row);
  return BusWireNameOfCell(column, row, name);
}

// Describes a cell of the page that is loaded now: field and page come from the settings and the
// plan state, or are 0 without them. For a point on another page the caller must overwrite both,
// as CollectArrowConnection does.
PotentialPoint CellPotentialPoint(int column, int row, bool withBusWireName) {
  PotentialPoint p;
  memset(&p, 0, sizeof p);
  // Has to come after the memset, which would set it to 0.
  p.net = -1;
  const ProjectSettingsRecord* s = Settings();
  const PlanStateRecord* plan = common::Module().planState;
  p.field = s ? s->current_field : 0;
  p.page = plan ? plan->current_page : 0;
  double x, y;
  PageGridCellToPoint(column, row, &x, &y);
  // Copied as bytes, so it works whatever alignment the coordinates have inside the record.
  memcpy(&p.x, &x, sizeof x);
  memcpy(&p.y, &y, sizeof y);
  if (withBusWireName) {
    // A cell of the grid is the cell of its own point (x = 5 column and y = 5 (49 - row) are
    // exact, and so is their way back); another is taken by its point, as the grid clamps it.
    char name[12];
    if (sheet::OnGrid(column, row)) BusWireNameOfCell(column, row, name);
    else GetCellBusWireName(x, y, name);
    memcpy(p.busWireName, name, sizeof p.busWireName);
    p.busWireName[sizeof p.busWireName - 1] = 0;
  }
  return p;
}

// Links the two ends of every drawn wire line that has a valid cell at both its first and its last
// point; the vertices between them do not matter. In the callback, true ends the walk and false
// goes on to the next record.
void CollectWireConnections() {
  sheet::WalkWireLineRecords([] {
    if (!WalkGoesOn()) return true;
    DrawingSettingsBlock* d = ElementBuffer();
    const int n = RecordPointCount(d);
    if (n < 2) return false;
    int c1, r1, c2, r2;
    if (!LineEndCell(RecordPoint(d, 0), &c1, &r1) || !LineEndCell(RecordPoint(d, n - 1), &c2, &r2)) return false;
    if (AnalysisDisplaySwitch()) LineDraw(kHighlight);
    ConnectCells(kConnectionWire, c1, r1, c2, r2, true);
    return false;
  });
}

// Traces a run from the connection point in each of the eight directions and links the cells of
// its first and last trace points. A direction without a run, or with fewer than two points, is
// passed over.
void CollectRunConnections(int column, int row) {
  for (int direction : kRunDirections) {
    if (!WalkGoesOn()) return;
    // Declared inside the loop so that a cable mark met in one direction cannot turn the run of
    // the next direction into a core.
    bool cableMark = false;
    if (!TraceWireRun(column, row, direction, &cableMark)) continue;
    const TracePointBuffer& t = TracePoints();
    if (t.count < 2) continue;
    if (AnalysisDisplaySwitch() && Settings()) {
      // The first point is passed with the line style, the following ones with null, and the
      // finished polyline must be in the element buffer before LineDraw can show it.
      AddPolylinePoint(&Settings()->wire_line_style, t.points[0].x, t.points[0].y);
      for (int i = 1; i < t.count; ++i) AddPolylinePoint(nullptr, t.points[i].x, t.points[i].y);
      StorePolylineInElementBuffer(Settings()->wire_line_style);
      LineDraw(kHighlight);
    }
    int c1, r1, c2, r2;
    CellOfPoint(t.points[0].x, t.points[0].y, &c1, &r1);
    CellOfPoint(t.points[t.count - 1].x, t.points[t.count - 1].y, &c2, &r2);
    // A run that passed a cable mark is a core of a cable; all others are base connections.
    ConnectCells(cableMark ? kConnectionCore : kConnectionBase, c1, r1, c2, r2, true);
  }
}

// The target of a page or field connection: field = LOG_Wire bits 0-6 with LOG_Kieg bit 31 as
// bit 7, page bits 7-15, column bits 16-23, row bits 24-31.
void CollectArrowConnection(int column, int row) {
  const uint32_t kieg = CellWord(Plane::Kieg, column, row);
  if (kieg & kKiegNoTarget) return;
  const uint32_t wire = CellWord(Plane::Wire, column, row);
  const int field = static_cast<int>((wire & 0x7F) | ((kieg & kKiegFieldHigh) ? 0x80 : 0));
  const int page = static_cast<int>((wire >> 7) & 0x1FF);
  const int targetColumn = static_cast<int>((wire >> 16) & 0xFF);
  const int targetRow = static_cast<int>((wire >> 24) & 0xFF);
  // A zero field or page means that no target has been entered, even when the no-target bit is
  // clear.
  if (field == 0 || page == 0) return;
  if (AnalysisDisplaySwitch() && Drawings().connectElement) Drawings().connectElement(kHighlight, column, row);
  // Built without a bus wire name, because the grid in memory belongs to the current page and the
  // name read there would not be the target's. Field and page are then replaced by those of the
  // target.
  PotentialPoint target = CellPotentialPoint(targetColumn, targetRow, false);
  target.field = field;
  target.page = page;
  Connect(kConnectionArrow, CellPotentialPoint(column, row, false), target);
}

// Links a cell with the other cell of its pair. AnalyzePagePotentials calls it for the second cell
// only, so a pair is not linked once from each side.
void CollectTerminalConnection(int column, int row) {
  int partnerColumn, partnerRow;
  if (!sheet::GetCellPairPartner(column, row, &partnerColumn, &partnerRow)) return;
  if (AnalysisDisplaySwitch() && Drawings().connectPoint) Drawings().connectPoint(kHighlight, column, row);
  ConnectCells(kConnectionTerminal, column, row, partnerColumn, partnerRow, true);
}

void CollectRailConnections() {
  rewind_record();
  // Goes through the drawing's records until next_record gives 0. The graphic type is tested
  // before the data is read, so other lines are skipped early.
  for (int type = next_record(kAllRecords, 1); type; type = next_record(kAllRecords, 1)) {
    if (!WalkGoesOn()) return;
    if (type != DC_REC_LINE) continue;
    const int graphic = GetGrafikType();
    if (graphic < kFirstRailGraphicType || graphic > kLastRailGraphicType) continue;
    // Fills the element buffer from which CollectRailLineConnections takes its points, so it must
    // succeed first.
    if (!record_data_read(DC_REC_LINE)) continue;
    if (AnalysisDisplaySwitch()) LineDraw(kHighlight);
    CollectRailLineConnections(graphic - kFirstRailGraphicType);
  }
}

// A vertex takes the cell it falls into when one of its coordinates lies within 0.1 of the cell's
// point; the cell must be a terminal end carrying the rail's number in one of its two slots.
void CollectRailLineConnections(int rail) {
  const DrawingSettingsBlock* d = ElementBuffer();
  const int n = RecordPointCount(d);
  bool remembered = false;
  int lastColumn = 0, lastRow = 0;
  for (int i = 0; i < n; ++i) {
    const DrawPoint p = RecordPoint(d, i);
    if (i > 0) {
      const DrawPoint q = RecordPoint(d, i - 1);
      // A vertex that repeats the one before it is dropped; otherwise the rail would link a
      // terminal with itself.
      if (fabs(p.x - q.x) < kOnCellPoint && fabs(p.y - q.y) < kOnCellPoint) continue;
    }
    int column, row;
    CellOfPoint(p.x, p.y, &column, &row);
    double x, y;
    PageGridCellToPoint(column, row, &x, &y);
    // Skipped only when both coordinates are off. A vertex 0.05 away in x and 2 away in y still
    // counts, one that is 0.5 away in both does not.
    if (fabs(p.x - x) > kOnCellPoint && fabs(p.y - y) > kOnCellPoint) continue;
    if (!sheet::IsConnectPointCell(column, row)) continue;
    // The rail number alone is not enough: the flag bit that belongs to the slot must be clear
    // too.
    const bool slotA = sheet::GetCellWireNumberA(column, row) == rail && !sheet::GetCellKiegBit6(column, row);
    const bool slotC = sheet::GetCellWireNumberC(column, row) == rail && !sheet::GetCellLeirBit28(column, row);
    if (!slotA && !slotC) continue;
    // Links each accepted vertex with the last accepted one. Terminals A, B and C give A-B and
    // B-C; if the vertex at B does not qualify, the chain is not broken and A-C results.
    if (remembered) ConnectCells(kConnectionRail, lastColumn, lastRow, column, row, false);
    remembered = true;
    lastColumn = column;
    lastRow = row;
  }
}

void CollectOpticalPartConnections(int part, int rowTimes80, int column, int row) {
  (void)rowTimes80;
  if (AnalysisDisplaySwitch() && Drawings().cellSymbol) Drawings().cellSymbol(column, row);
  const uint32_t leir = CellWord(Plane::Leir, column, row);
  // The device number is in LOG_Leir bits 9-20, and bit 22 tells whether the part is a box or a
  // symbol. That bit decides both which form of the device record is read and which gather
  // function follows.
  const int device = static_cast<int>((leir >> 9) & 0xFFF);
  const bool box = (leir & kLeirBoxDevice) != 0;
  // Must come before the gathering, which works on the module's current parts or boxes and not on
  // a passed record. A failed read leaves the part without connections.
  if (ReadDeviceWorkRecord(common::kFieldStoreUnit, device, box ? 0 : 1, box ? 1 : 0) < 0) return;
  LinkOppositeSidePoints(box ? GatherBoxPartSidePoints(part, column, row) : GatherPartSidePoints(part, column, row));
}

// A connection point's side against the part's symbol frame (left, bottom, right, top): with the
// orientation value 0 or 2 the bottom and top edges are tried first, else the left and right.
int PartTerminalSide(const DevicePartRecord& r, int terminal, double* x, double* y) {
  int16_t rotation;
  memcpy(&rotation, &r.rotation, sizeof rotation);
  float rect[4];
  memcpy(rect, r.rect, sizeof rect);
  const double left = rect[0], bottom = rect[1], right = rect[2], top = rect[3];
  float fx, fy;
  memcpy(&fx, &r.terminals[terminal].x, sizeof fx);
  memcpy(&fy, &r.terminals[terminal].y, sizeof fy);
  *x = fx;
  *y = fy;
  // Sides count within 1.0 of the edge. On a frame so flat that both edges are near, bottom is
  // taken before top, and likewise left before right.
  const int horizontal = fabs(*y - bottom) < kOnEdge ? kSideBottom : fabs(*y - top) < kOnEdge ? kSideTop : kSideNone;
  const int vertical = fabs(*x - left) < kOnEdge ? kSideLeft : fabs(*x - right) < kOnEdge ? kSideRight : kSideNone;
  const bool edgesFirst = rotation == 0 || rotation == 2;
  // Matters at corners. With the frame 0, 0, 20, 10 a point at 0.5, 9.5 is near both left and top:
  // rotation 0 gives top, rotation 1 gives left. The tests rely on kSideNone being 0.
  return edgesFirst ? (horizontal ? horizontal : vertical) : (vertical ? vertical : horizontal);
}

// Limits the stored count to the size of the terminal array, so a damaged or negative count cannot
// lead the loops outside it.
int PartTerminalCount(const DevicePartRecord& r) {
  int16_t count;
  memcpy(&count, &r.terminalCount, sizeof count);
  if (count < 0) count = 0;
  if (count > DEVICE_PART_TERMINALS) count = DEVICE_PART_TERMINALS;
  return count;
}

// Collects the terminals of a symbol part as cells with a side. Parts count from 1, and a number
// outside the table gives an empty list.
std::vector<SidePoint> GatherPartSidePoints(int part, int column, int row) {
  std::vector<SidePoint> out;
  if (part < 1 || part > DEVICE_SYMBOL_PARTS) return out;
  const DevicePartRecord& r = common::CurrentParts().parts[part - 1];
  const int count = PartTerminalCount(r);
  double cx, cy;
  PageGridCellToPoint(column, row, &cx, &cy);
  for (int i = 0; i < count; ++i) {
    TerminalOpticalFibre fibre;
    TerminalOpticalJack jack;
    memcpy(&fibre, &r.descriptions[i].fibre, sizeof fibre);
    memcpy(&jack, &r.descriptions[i].jack, sizeof jack);
    // Only terminals with an optical jack and without an optical fibre are taken; the others take
    // no part in links through the device.
    if (!IsOpticalJack(jack.jackCode) || IsOpticalFiber(fibre.fibreCode, fibre.wave)) continue;
    double x, y;
    SidePoint s;
    s.side = PartTerminalSide(r, i, &x, &y);
    // Terminal coordinates are relative to the part's origin, so the origin cell's point is added
    // before the cell is looked up.
    CellOfPoint(cx + x, cy + y, &s.column, &s.row);
    out.push_back(s);
  }
  return out;
}

// The two side marks are tested before the position, so a point with x offset 32000 and position
// 12 is on the right and not on top. For the right side the mark is replaced by the width: with
// width 40, x becomes 40.
int BoxTerminalPointSide(const DeviceTerminalPoint& p, int width, double* x, double* y) {
  int16_t sideValue, position;
  memcpy(&sideValue, &p.side, sizeof sideValue);
  memcpy(&position, &p.position, sizeof position);
  *x = sideValue;
  *y = position;
  if (sideValue == 32000) {
    *x = width;
    return kSideRight;
  }
  if (sideValue == -1) return kSideLeft;
  return position > 0 ? kSideTop : kSideBottom;
}

// A box's terminal points: x offset 32000 is the part's right edge (its width), -1 its left edge;
// on the horizontal sides the y offset tells top (above 0) from bottom.
std::vector<SidePoint> GatherBoxPartSidePoints(int part, int column, int row) {
  std::vector<SidePoint> out;
  if (part < 1 || part > DEVICE_BOX_PARTS) return out;
  const DeviceBoxTable& t = common::CurrentBoxes();
  int16_t width;
  memcpy(&width, &t.boxes[part - 1].width, sizeof width);
  double cx, cy;
  PageGridCellToPoint(column, row, &cx, &cy);
  // All boxes of the device share one table of points, so the whole table is searched and the
  // points of other boxes are passed over by their owner number.
  for (int i = 0; i < DEVICE_TERMINAL_POINTS; ++i) {
    const DeviceTerminalPoint& p = t.points[i];
    int16_t owner;
    memcpy(&owner, &p.ownerBox, sizeof owner);
    if (owner != part) continue;
    TerminalOpticalFibre fibre;
    TerminalOpticalJack jack;
    memcpy(&fibre, &p.fibre, sizeof fibre);
    memcpy(&jack, &p.jack, sizeof jack);
    if (!IsOpticalJack(jack.jackCode) || IsOpticalFiber(fibre.fibreCode, fibre.wave)) continue;
    double x, y;
    SidePoint s;
    s.side = BoxTerminalPointSide(p, width, &x, &y);
    CellOfPoint(cx + x, cy + y, &s.column, &s.row);
    out.push_back(s);
  }
  return out;
}

// Compares each pair once and links points that face each other: top with bottom in one column, or
// left with right in one row. A top point in column 10 is linked with a bottom point in column 10
// but not with one in column 11. A point may get several links.
void LinkOppositeSidePoints(const std::vector<SidePoint>& points) {
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j) {
      const SidePoint& a = points[i];
      const SidePoint& b = points[j];
      if (!IsSide(a.side) || !IsSide(b.side)) continue;
      const bool topBottom = ((a.side == kSideTop && b.side == kSideBottom) || (a.side == kSideBottom && b.side == kSideTop)) &&
                             a.column == b.column;
      const bool leftRight = ((a.side == kSideLeft && b.side == kSideRight) || (a.side == kSideRight && b.side == kSideLeft)) &&
                             a.row == b.row;
      if (topBottom || leftRight) ConnectCells(kConnectionOptical, a.column, a.row, b.column, b.row, false);
    }
}

namespace {

// Both bits are needed: an element may cover several cells, and the passes must handle it once, at
// its origin.
bool IsSymbolOrigin(uint32_t halo) { return (halo & (kHaloElement | kHaloOrigin)) == (kHaloElement | kHaloOrigin); }

// Takes the same bits 1-8 as the cell code, but shifted down. A page connection, code 506,
// therefore reads here as 253.
int PartOfCell(int column, int row) { return static_cast<int>((CellWord(Plane::Leir, column, row) >> 1) & 0xFF); }

}  // namespace

// Runs all passes over the loaded page. Signs are collected after the connection passes, and the
// page's point index is cleared last, once nothing on this page adds points any more.
void AnalyzePagePotentials() {
  if (WalkGoesOn()) CollectWireConnections();
  VisitPageCells([](int column, int row) { return (CellWord(Plane::Halo, column, row) & kHaloConnectPoint) != 0; },
                 CollectRunConnections);
  VisitPageCells(
      [](int column, int row) {
        // Compared unshifted, in contrast to the part number in the optical pass below.
        return IsSymbolOrigin(CellWord(Plane::Halo, column, row)) &&
               (CellWord(Plane::Leir, column, row) & kLeirCellCode) == kCodePageConnection;
      },
      CollectArrowConnection);
  VisitPageCells(
      [](int column, int row) {
        const uint32_t halo = CellWord(Plane::Halo, column, row);
        return (halo & kHaloConnectPoint) && !(halo & kHaloElement) && sheet::IsCellPairSecond(column, row) &&
               sheet::GetCellWireBit30(column, row);
      },
      CollectTerminalConnection);
  if (WalkGoesOn()) CollectRailConnections();
  VisitPageCells(
      [](int column, int row) {
        // The upper limit of 248 keeps special cell codes out, among them the page connections
        // with 253.
        const int part = PartOfCell(column, row);
        return IsSymbolOrigin(CellWord(Plane::Halo, column, row)) && part >= 1 && part <= 248;
      },
      [](int column, int row) { CollectOpticalPartConnections(PartOfCell(column, row), row * kGridColumns, column, row); });
  CollectPageSigns();
  ClearPagePointIndex();
}

bool& DeviceReadsNarrowed() {
  static bool narrowed = true;
  return narrowed;
}

}  // namespace analyra
