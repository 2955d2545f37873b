// The drawn wire lines of the loaded page (see wire_lines.h).
#include "connect/wire_lines.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "connect/page_link.h"
#include "connect/wire_end.h"
#include "libs/sheet/wire_line_records.h"
#include "potentials/connection_walk.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace analyra {
namespace {

constexpr int kAllRecords = 252;
constexpr double kLineEndNear = 1.25;  // times the connection-point size
constexpr double kSamePoint = 0.5;
constexpr int kMessageOverlap = 788;
constexpr int kHighlight = 1;
// The escape is a single byte and ends at the k, which is no hex digit.
const char kWireCaption[] = "Vezet\xe9k";

// Becomes 0 when a scan from the start of the sheet meets no wire line; lookups then return at
// once until ResetPageWireLineFlag sets it again for another page.
int& PageFlag() {
  static int flag = 1;
  return flag;
}

// The graphic type is asked of the current record, so this has to be called while the walk still
// stands on the record in question.
bool IsWireLine(int recordType) {
  if (recordType != DC_REC_LINE) return false;
  const int graphic = GetGrafikType();
  return graphic >= sheet::kFirstWireGraphicType && graphic <= sheet::kLastWireGraphicType;
}

// The limit applies to x and y separately and is inclusive. With a limit of 0, as when no settings
// are loaded, only the exact point matches.
bool Near(const DrawPoint& p, double x, double y, double limit) { return fabs(p.x - x) <= limit && fabs(p.y - y) <= limit; }

double Distance(const DrawPoint& a, const DrawPoint& b) { return hypot(a.x - b.x, a.y - b.y); }

// The walk of the sheet's records that was going on: made current again when a lookup is done.
struct WalkPosition {
  // Taken after the switch to the sheet's data and restored before switching back, so that the
  // address is used with the store it came from.
  char* address = get_record_adress(DC_ADDRESS_CURRENT);
  void Restore() const {
    if (address) set_record_adress(address);
    else rewind_record();
  }
};

// The points are copied out because the next record read overwrites the element buffer they are
// in.
std::vector<DrawPoint> LinePoints() {
  const DrawingSettingsBlock* d = sheet::RecordElementBuffer();
  std::vector<DrawPoint> points;
  const int n = sheet::RecordPointCount(d);
  for (int i = 0; i < n; ++i) points.push_back(sheet::RecordPoint(d, i));
  return points;
}

std::string TypeName(int type) {
  const std::string name = LinkWireTypeName(type);
  return name.empty() ? "???" : name;
}

void TypeLines(int type1, int type2) {
  WriteErrorReportLine(REPORT_CONTINUATION, (std::string(" -") + kWireCaption + ": " + TypeName(type1)).c_str());
  if (type2 != type1)
    WriteErrorReportLine(REPORT_CONTINUATION, (std::string(" -") + kWireCaption + ": " + TypeName(type2)).c_str());
}

void CoordinateLine(const char* lead, int page, const DrawPoint& p) {
  char x[40] = {}, y[40] = {};
  qm_sprintf(x, "X=%10.2f - ", p.x);
  qm_sprintf(y, "Y=%10.2f", p.y);
  const ProjectSettingsRecord* s = common::Module().settings;
  WriteErrorReportPointRef((std::string(lead) + x + y).c_str(), 1, s ? s->current_field : 0, 0, page, p.x, p.y);
}

void ReportAt(int page, const DrawPoint& p) {
  int column = 0, row = 0;
  PointToPageGridCell(p.x, p.y, &column, &row);
  WriteErrorReportMessage(kMessageOverlap, page, column, row);
}

// The wire lines of the sheet store in record order, as the walk of a lookup meets them.
struct IndexedWireLine {
  char* address;
  bool read;         // record_data_read took it (a damaged record is not read)
  int pointCount;
  DrawPoint first, last;
};

struct WireLineIndexState {
  // Number of WireLineIndexScope objects alive; the index is used while it is above zero and
  // emptied when it returns to zero.
  int scopes = 0;
  bool built = false;
  char* end = nullptr;  // the store's end when indexed: it moves when a record is added
  std::vector<IndexedWireLine> lines;
};

WireLineIndexState& PageWireLineIndex() {
  static WireLineIndexState index;
  return index;
}

// The index of the current store, made anew when the store's end moved. The walk reads every wire
// line into the element buffer; the buffer is given back as it was.
const WireLineIndexState& IndexedWireLines(DrawingSettingsBlock* buffer) {
  WireLineIndexState& index = PageWireLineIndex();
  char* end = get_record_adress(DC_ADDRESS_END);
  if (index.built && index.end == end) return index;
  // Callers may be in the middle of a walk whose line is still in the element buffer, so it is
  // saved before the indexing reads overwrite it.
  const DrawingSettingsBlock kept = *buffer;
  index.lines.clear();
  rewind_record();
  for (int kind = next_record(kAllRecords, 1); kind; kind = next_record(kAllRecords, 1)) {
    if (!IsWireLine(kind)) continue;
    // A damaged line is entered too, with read false: it still counts as a wire line met, as it
    // does in the plain walk, though it cannot match a cell.
    IndexedWireLine line{get_record_adress(DC_ADDRESS_CURRENT), false, 0, {}, {}};
    if (record_data_read(DC_REC_LINE)) {
      line.read = true;
      line.pointCount = sheet::RecordPointCount(buffer);
      if (line.pointCount >= 1) {
        line.first = sheet::RecordPoint(buffer, 0);
        line.last = sheet::RecordPoint(buffer, line.pointCount - 1);
      }
    }
    index.lines.push_back(line);
  }
  *buffer = kept;
  index.end = end;
  index.built = true;
  return index;
}

// FindNextWireLineAtCell through the index: -1 when the scan's position is not one the index knows
// (the walk decides then).
int FindIndexedWireLineAtCell(WireLineScan* scan, double x, double y, double limit, int* farColumn, int* farRow,
                              int* type) {
  DrawingSettingsBlock* buffer = sheet::RecordElementBuffer();
  if (!buffer) return -1;
  const WireLineIndexState& index = IndexedWireLines(buffer);
  size_t from = 0;
  if (scan->started && scan->address) {
    // The end address marks a scan that has already run out; starting behind the last entry makes
    // it answer 0 again.
    if (scan->address == index.end) {
      from = index.lines.size();
    } else {
      // The binary search relies on the entries lying in ascending address order, the order in
      // which the walk met them. The position found is the line returned last, so the search
      // resumes one behind it.
      auto at = std::lower_bound(index.lines.begin(), index.lines.end(), scan->address,
                                 [](const IndexedWireLine& line, const char* address) { return line.address < address; });
      // Returned before the scan is changed, so the plain walk can take over from the same
      // position.
      if (at == index.lines.end() || at->address != scan->address) return -1;
      from = static_cast<size_t>(at - index.lines.begin()) + 1;
    }
  }
  const bool startsHere = !scan->started;
  scan->started = 1;
  // As the walk: every line met is read into the element buffer, so the one found or the last one
  // read is read again.
  const IndexedWireLine* lastRead = nullptr;
  for (size_t i = from; i < index.lines.size(); ++i) {
    const IndexedWireLine& line = index.lines[i];
    if (!line.read) continue;
    lastRead = &line;
    if (line.pointCount < 2) continue;
    // The first point is tried first. If both ends lie near the cell, the last point is given as
    // the far end.
    const bool atFirst = Near(line.first, x, y, limit);
    if (!atFirst && !Near(line.last, x, y, limit)) continue;
    // Reading the line again makes it the current record, which GetGrafikType below depends on,
    // and leaves its data in the element buffer as the plain walk would.
    set_record_adress(line.address);
    record_data_read(DC_REC_LINE);
    const DrawPoint far = atFirst ? line.last : line.first;
    PointToPageGridCell(far.x, far.y, farColumn, farRow);
    *type = GetGrafikType() - sheet::kFirstWireGraphicType;
    scan->address = line.address;
    return 1;
  }
  if (lastRead) {
    set_record_adress(lastRead->address);
    record_data_read(DC_REC_LINE);
  }
  // Only a scan that began at the first record can tell that the page has no wire line; a
  // continued one may simply have passed them all.
  if (startsHere) PageFlag() = from < index.lines.size() ? 1 : 0;
  scan->address = index.end;
  return 0;
}

}  // namespace

bool& WireLinesIndexed() {
  static bool indexed = true;
  return indexed;
}

// The scope remembers whether it was counted, so switching WireLinesIndexed during its life does
// not unbalance the count in the destructor.
WireLineIndexScope::WireLineIndexScope() : counted_(WireLinesIndexed()) {
  if (counted_) ++PageWireLineIndex().scopes;
}

WireLineIndexScope::~WireLineIndexScope() {
  WireLineIndexState& index = PageWireLineIndex();
  // Scopes may be nested: only the end of the last counted one drops the index.
  if (!counted_ || --index.scopes > 0) return;
  index.built = false;
  index.end = nullptr;
  index.lines.clear();
}

void ResetPageWireLineFlag() {
  PageFlag() = 1;
  PageWireLineIndex().built = false;  // another page: its store may end where the last one did
}
int PageWireLineFlag() { return PageFlag(); }

int FindNextWireLineAtCell(WireLineScan* scan, int column, int row, int* farColumn, int* farRow, int* type) {
  if (PageFlag() == 0) return 0;
  double x, y;
  PageGridCellToPoint(column, row, &x, &y);
  const int previous = DrawingDataAdress(1);
  const WalkPosition outer;
  const ProjectSettingsRecord* s = common::Module().settings;
  const double limit = kLineEndNear * (s ? s->connection_mark_radius : 0.0);
  // With the display on the index is passed over, because the plain walk also highlights each line
  // it finds. A result of -1 from the index falls through to the walk as well.
  if (PageWireLineIndex().scopes > 0 && !AnalysisDisplaySwitch()) {
    const int found = FindIndexedWireLineAtCell(scan, x, y, limit, farColumn, farRow, type);
    if (found >= 0) {
      outer.Restore();
      DrawingDataAdress(previous);
      return found;
    }
  }
  const bool startsHere = !scan->started;
  // The walk stands on the line returned last, and next_record then moves past it, so repeated
  // calls with one scan give the lines at the cell one after another.
  if (scan->started && scan->address) {
    set_record_adress(scan->address);
  } else {
    rewind_record();
    scan->started = 1;
  }
  bool met = false;
  for (int kind = next_record(kAllRecords, 1); kind; kind = next_record(kAllRecords, 1)) {
    if (!IsWireLine(kind)) continue;
    // Set before the record is read, so that a page with only damaged wire lines is not flagged as
    // having none.
    met = true;
    const int graphic = GetGrafikType();
    if (!record_data_read(DC_REC_LINE)) continue;
    const DrawingSettingsBlock* d = sheet::RecordElementBuffer();
    const int n = sheet::RecordPointCount(d);
    if (n < 2) continue;
    const DrawPoint first = sheet::RecordPoint(d, 0), last = sheet::RecordPoint(d, n - 1);
    const bool atFirst = Near(first, x, y, limit);
    if (!atFirst && !Near(last, x, y, limit)) continue;
    if (AnalysisDisplaySwitch()) LineDraw(kHighlight);
    const DrawPoint far = atFirst ? last : first;
    PointToPageGridCell(far.x, far.y, farColumn, farRow);
    *type = graphic - sheet::kFirstWireGraphicType;
    // The address must be taken before the outer walk is restored, which changes the current
    // record.
    scan->address = get_record_adress(DC_ADDRESS_CURRENT);
    outer.Restore();
    DrawingDataAdress(previous);
    return 1;
  }
  if (startsHere) PageFlag() = met ? 1 : 0;
  scan->address = get_record_adress(DC_ADDRESS_END);
  outer.Restore();
  DrawingDataAdress(previous);
  return 0;
}

int FollowNextWireLineAtCell(WireLineScan* scan, int column, int row, int* a, int* b, char* name, char* text, int page,
                             int* c, int* type) {
  if (PageFlag() == 0) return -1;
  *a = *b = *c = -1;
  memset(name, 0, kWireEndNameBytes);
  memset(text, 0, kWireEndTextBytes);
  *type = 0;
  WireEndResultValues& w = WireEndResult();
  w.linkValue = 0;
  w.connectionIndex = w.partIndex = w.deviceNumber = w.junctionBusWire = -1;
  int farColumn = 0, farRow = 0;
  // The answer -1 stands both for no further line and for a line whose far end is nothing that can
  // be classified.
  if (!FindNextWireLineAtCell(scan, column, row, &farColumn, &farRow, type)) return -1;
  // Page connections are asked for first, since ClassifyWireEndCell has no case for them. The
  // line's type goes along, where ResolveWireEnd passes 0 for grid wire.
  if (IsPageConnectOriginCell(farColumn, farRow))
    return ResolvePageLink(farColumn, farRow, a, b, name, text, page, c, *type);
  return ClassifyWireEndCell(kWireEndNone, farColumn, farRow, farColumn, farRow, a, b, name, text, page, c);
}

void CheckOverlappingWireLines(int page) {
  const int previous = DrawingDataAdress(1);
  rewind_record();
  // The inner walk starts behind the outer line, so each pair is compared once. WalkGoesOn is
  // asked once per outer line; an inner walk that has begun runs to its end.
  for (int kind = next_record(kAllRecords, 1); kind && WalkGoesOn(); kind = next_record(kAllRecords, 1)) {
    if (!IsWireLine(kind) || !record_data_read(DC_REC_LINE)) continue;
    const std::vector<DrawPoint> l1 = LinePoints();
    if (l1.size() < 2) continue;
    // Read before the inner walk moves the current record away from this line.
    const int type1 = GetGrafikType() - sheet::kFirstWireGraphicType;
    if (AnalysisDisplaySwitch()) LineDraw(kHighlight);
    char* at = get_record_adress(DC_ADDRESS_CURRENT);
    for (int later = next_record(kAllRecords, 1); later; later = next_record(kAllRecords, 1)) {
      if (!IsWireLine(later) || !record_data_read(DC_REC_LINE)) continue;
      const std::vector<DrawPoint> l2 = LinePoints();
      const int type2 = GetGrafikType() - sheet::kFirstWireGraphicType;
      if (l1.size() == 2 && l2.size() == 2) {
        // Two single segments overlap when their ends coincide in either order, so (0,0)-(10,0)
        // and (10,0)-(0,0) are reported as well.
        const bool same = Distance(l1[0], l2[0]) < kSamePoint && Distance(l1[1], l2[1]) < kSamePoint;
        const bool crossed = Distance(l1[0], l2[1]) < kSamePoint && Distance(l1[1], l2[0]) < kSamePoint;
        if (same || crossed) {
          ReportAt(page, l1[0]);
          TypeLines(type1, type2);
          CoordinateLine("           1: ", page, l1[0]);
          CoordinateLine("           2: ", page, l1[1]);
        }
      }
      bool reported = false;
      // Bends of the later line are compared with the points of the earlier one except its last.
      // Both ends of the later line are left out, so a line of two points adds nothing here, and
      // one of three points only its middle one.
      for (size_t i = 0; i + 1 < l1.size(); ++i)
        for (size_t j = 1; j + 1 < l2.size(); ++j) {
          if (Distance(l1[i], l2[j]) >= kSamePoint) continue;
          // The message and the types are written once for a pair; each further common point adds
          // only its coordinate line, numbered from 1 along the first line.
          if (!reported) {
            ReportAt(page, l1[i]);
            TypeLines(type1, type2);
            reported = true;
          }
          char lead[24];
          snprintf(lead, sizeof lead, "         %3i: ", static_cast<int>(i) + 1);
          CoordinateLine(lead, page, l1[i]);
        }
    }
    // Puts the outer walk back on its own line; without it the next step would start from where
    // the inner walk ran out.
    set_record_adress(at);
  }
  DrawingDataAdress(previous);
}

}  // namespace analyra
