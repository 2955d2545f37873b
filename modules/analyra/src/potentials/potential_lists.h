// The lists of one potential analysis run: the points where wires meet (`PotentialPointList`),
// the connections between two points (`PotentialConnectionList`), the points made on the page
// being walked (`PointPositionIndex`), the nets (`EqualNetList`) and the potential signs found
// (`PotentialSignList`). An index is the 0-based position in its list; it never changes during a
// run. The connection walk adds to the first three only through AddPotentialPoint and
// AddPotentialConnection, which never add a duplicate.
//
// Two points are the same point when their field and page are equal and their x and their y each
// differ by less than 0.1; two connections are the same when they join the same two points, in
// either order. The finders answer the first such entry in list order, as a scan from the start
// would; they look through a hash of the points by (field, page, x and y rounded to a 0.2 grid)
// and of the connections by their unordered pair, so that a run costs near-linear time.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include "libs/potentials/potential_sign_record.h"
#include "potentials/growable_list.h"

namespace analyra {

#pragma pack(push, 1)
// An entry of PotentialPointList (elsewhere called WirePointEntry of the WirePointList).
struct PotentialPoint {
  int32_t net;         // index into EqualNetList; -1 while the point has no net
  char busWireName[11];  // the bus wire of the point's cell, zero-terminated; empty for none
  int32_t field;       // 1-based field number
  int32_t page;
  double x;            // the cell point: column x 5
  double y;            // (49 - row) x 5
};
// An entry of PointPositionIndex (elsewhere WirePointIndexEntry of the WirePointIndex).
struct PointPositionEntry {
  int32_t point;  // index into PotentialPointList
  double x;
  double y;
};
// An entry of PotentialConnectionList (elsewhere WireEntry of the WireList).
struct PotentialConnection {
  char kind[12];  // "WIRE", "CORE", "BASE", "ARROW", "TERMINAL", "RAIL" or "OPTICAL", zero-filled
  int32_t first;  // point indexes
  int32_t end;
};
// An entry of EqualNetList (elsewhere the EqualPotencialList); a net's number is its index + 1.
struct EqualNetRecord {
  char name[65];      // empty for a net that no bus wire named
  int32_t signCount;  // the potential signs on the net
  int32_t nameState;  // 3 the net kept its name, 0 the merge made one up
};
#pragma pack(pop)
static_assert(sizeof(PotentialPoint) == 39);
static_assert(offsetof(PotentialPoint, busWireName) == 4);
static_assert(offsetof(PotentialPoint, field) == 15);
static_assert(offsetof(PotentialPoint, page) == 19);
static_assert(offsetof(PotentialPoint, x) == 23);
static_assert(offsetof(PotentialPoint, y) == 31);
static_assert(sizeof(PointPositionEntry) == 20);
static_assert(offsetof(PointPositionEntry, x) == 4);
static_assert(offsetof(PointPositionEntry, y) == 12);
static_assert(sizeof(PotentialConnection) == 20);
static_assert(offsetof(PotentialConnection, first) == 12);
static_assert(offsetof(PotentialConnection, end) == 16);
static_assert(sizeof(EqualNetRecord) == 73);
static_assert(offsetof(EqualNetRecord, signCount) == 65);
static_assert(offsetof(EqualNetRecord, nameState) == 69);

// The connection kinds, as the passes name them.
extern const char kConnectionWire[];
extern const char kConnectionCore[];
extern const char kConnectionBase[];
extern const char kConnectionArrow[];
extern const char kConnectionTerminal[];
extern const char kConnectionRail[];
extern const char kConnectionOptical[];

// A hash of list positions by a 32-bit key: a head per bucket and a chain through the entries,
// newest first, every block a growable one. A chain also holds other keys of the same bucket; the
// caller tests each entry it is given.
class PositionHash {
 public:
  // The newest position entered under the key, -1 for none; Next gives the one before it.
  int First(uint32_t key) const;
  int Next(int position, uint32_t key) const;
  // Room for one more entry; false when a block could not grow (the hash unchanged).
  bool ReserveOneMore();
  // Enters the next position (the number of entries so far) under the key; after ReserveOneMore
  // it cannot fail.
  void Add(uint32_t key);
  void Clear();

 private:
  int Bucket(uint32_t key) const { return static_cast<int>(key & static_cast<uint32_t>(heads_.Count() - 1)); }
  GrowableList<int32_t> heads_;
  GrowableList<int32_t> next_;
  GrowableList<uint32_t> keys_;
};

// How a run finds a point or a connection already in its lists when it adds one. The run's own
// finders look through the hashes; another pair must give the same first match in list order (a
// benchmark's reference scans the lists from their start, as the lists are defined).
struct PotentialFinders {
  int (*point)(const PotentialPoint& point) = nullptr;  // nullptr: FindPotentialPoint
  int (*connection)(int first, int end) = nullptr;     // nullptr: FindPotentialConnection
};

struct PotentialRunLists {
  GrowableList<PotentialPoint> points;                  // PotentialPointList (elsewhere WirePointList)
  GrowableList<PotentialConnection> connections;        // PotentialConnectionList (elsewhere WireList)
  GrowableList<PointPositionEntry> pagePoints;          // PointPositionIndex (elsewhere WirePointIndex)
  GrowableList<EqualNetRecord> nets;                    // EqualNetList (elsewhere EqualPotencialList)
  GrowableList<potentials::PotencialSignRecord> signs;  // PotentialSignList (elsewhere PotencialWorkList)
  PositionHash pointHash;
  PositionHash connectionHash;
  // Set when a list could not grow: the run stops, the lists keep what they held.
  bool allocationFailed = false;
  PotentialFinders finders;
};

// The lists of the module's run (in the module's state).
PotentialRunLists& RunLists();

// Empties the point, connection and net lists (the start of a run).
void ClearListsAtRunStart();
// Empties the point, connection, net and sign lists, the page index and the hashes (the end of a
// run, also a cancelled or failed one).
void ClearListsAtRunEnd();
// Empties PointPositionIndex (the end of every page).
void ClearPagePointIndex();

// The same-point rule.
bool IsSamePotentialPoint(const PotentialPoint& a, const PotentialPoint& b);

// The index of the first point of PotentialPointList that is the same point, -1 when none
// (elsewhere FindWirePointNear).
int FindPotentialPoint(const PotentialPoint& point);
// The index of the first connection joining the two points in either order, -1 when none
// (elsewhere FindWire).
int FindPotentialConnection(int first, int end);
// The point index of the first PointPositionIndex entry whose x and y each lie within 0.1 of the
// given ones, -1 when none; field and page are not compared (elsewhere FindPagePointAt).
int FindPointAtPosition(double x, double y);

// The index of the same point, or the point appended (with net -1) and entered in
// PointPositionIndex; -1 when a list could not grow (elsewhere AddWirePoint).
int AddPotentialPoint(PotentialPoint point);
// Appends a connection of the kind (at most 11 characters, zero-filled to 12) unless the two
// points are joined already; false only when a list could not grow (elsewhere AddWire).
bool AddPotentialConnection(const char* kind, int first, int end);

// The printed values of the analysis' statement texts: "%d," and a double as a default-formatted
// stream writes it (six significant digits), then ",".
std::string SqlIntValueText(int32_t n);
std::string SqlRealValueText(double v);

}  // namespace analyra
