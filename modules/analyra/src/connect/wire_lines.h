// The drawn wire lines of the loaded page (the host's line records of graphic types 800000 +
// type, type 0..127) as the analysis follows them: the lookup of the next line that starts or ends
// at a cell, the wire end behind it, and the page's check for lines that lie on each other. A page
// flag remembers that a page holds no wire line at all, so that its cells skip the scan.
#pragma once

namespace analyra {

// Where a lookup at a cell stopped, to go on with the next line: started by the first lookup.
struct WireLineScan {
  int started = 0;
  char* address = nullptr;
};

// The page may hold wire lines (after each page load); the index of the page before is forgotten.
void ResetPageWireLineFlag();
// The page flag: 1 while the page may hold wire lines.
int PageWireLineFlag();
// 1 with the grid cell of the far end of the next wire line that starts or ends at the cell and
// the line's type; 0 when there is none, or the page holds none. The walk of the sheet's records
// that a caller had going is as it was afterwards.
int FindNextWireLineAtCell(WireLineScan* scan, int column, int row, int* farColumn, int* farRow, int* type);
// -1 when no further wire line touches the cell, else what lies at the line's far end (the result
// codes and outputs of ResolveWireEnd; a page connection there is followed with the line's type).
int FollowNextWireLineAtCell(WireLineScan* scan, int column, int row, int* a, int* b, char* name, char* text, int page,
                             int* c, int* type);
// While a page's step only reads the page's drawing (no record written, moved or marked deleted),
// the wire lines it looks up come from an index of the page's wire lines, made at the first lookup,
// in place of a walk over all the page's records at every lookup: what a lookup answers, and what
// it leaves in the element buffer, are those of the walk. A store that grew or moved meanwhile, and
// a page loaded since (ResetPageWireLineFlag), are indexed anew. Outside a scope, and while the run
// shows its pages, every lookup walks the records.
class WireLineIndexScope {
 public:
  WireLineIndexScope();
  ~WireLineIndexScope();
  WireLineIndexScope(const WireLineIndexScope&) = delete;
  WireLineIndexScope& operator=(const WireLineIndexScope&) = delete;

 private:
  bool counted_;
};
// Whether a WireLineIndexScope indexes (true), or every lookup walks the records all the same
// (false: the literal form, for the comparison of both).
bool& WireLinesIndexed();

// Message 788 for two lines with the same two end points (once), and for a point of a line lying
// on an inner point of a later line, with a coordinate line for each such point.
void CheckOverlappingWireLines(int page);

}  // namespace analyra
