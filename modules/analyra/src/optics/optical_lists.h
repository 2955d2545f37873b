// The lists of the optical connection step: the cables met, their cores at the cable marks, the
// page-connection runs, the optical devices and their ports, and the terminals of optical strips.
// They are filled page by page, joined and traced after the last page, and emptied before and
// after each run. Positions are grid positions (field 0-based, page, column, row); an element is
// free while bit 0 of its marks is clear. The positions of cores, links, ports and terminal slots
// are indexed, so that "the first free element at P" is answered in list order without a scan.
#pragma once

#include <stdint.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "common/fieldfiles/cable_records.h"
#include "hubrix/optical_terminals.h"
#include "potentials/connection_walk.h"
#include "potentials/growable_list.h"

namespace analyra {

struct OpticalPosition {
  int field = 0, page = 0, column = 0, row = 0;
  bool operator==(const OpticalPosition& o) const {
    return field == o.field && page == o.page && column == o.column && row == o.row;
  }
  bool operator<(const OpticalPosition& o) const {
    return std::tie(field, page, column, row) < std::tie(o.field, o.page, o.column, o.row);
  }
};

// The first three (fibre) or two (jack) 16-bit values of the codes decide.
bool SameOpticalFiber(const OpticalFiberDescription& a, const OpticalFiberDescription& b);
bool SameOpticalJack(const OpticalJackDescription& a, const OpticalJackDescription& b);
bool HasOpticalFiber(const OpticalFiberDescription& f);
bool HasOpticalJack(const OpticalJackDescription& j);

struct OpticalCable {
  int currentField = 0, cableField = -1, number = 0;
  uint8_t endPlacesFound = 0;
  char startTarget[69] = {};
  char endTarget[69] = {};
  // What the step takes of the cable's record.
  char name[31] = {};
  bool optical = false;
  OpticalFiberDescription fibre = {};
  OpticalJackDescription jacks[2] = {};  // [1] the start end, [0] the far end
};

struct OpticalCore {
  int marks = 0;
  int cable = 0;  // entry of the cable list
  int core = 0;   // 0-based
  uint8_t startOpen = 0, endOpen = 0;
  OpticalPosition mark, start, end;
  OpticalPosition recorded;  // the mark's position as the cable's core record holds it
};

struct OpticalLink {
  int marks = 0;
  OpticalPosition start, end;
};

struct OpticalDevice {
  int field = 0, number = 0;
  char place[40] = {};  // place designation
  char name[40] = {}, type[40] = {}, data[72] = {};
};

// The sides are those of connection_walk.h (PartSide).
constexpr int kSideMask = 512 | 1024 | 2048 | 4096;
enum OpticalPortMark { kPortClosing = 3, kPortPassed = 5, kPortPartner = 9 };

struct OpticalPort {
  int marks = 0;  // side and the chain bits
  int device = 0, part = 0, terminal = 0;
  char name[9] = {};
  OpticalPosition position;
  uint8_t rxTx = 0;  // 1 receive, 2 transmit, 0 unknown
  OpticalFiberDescription fibre = {};
  OpticalJackDescription jack = {};
  int Side() const { return marks & kSideMask; }
  bool Free() const { return (marks & 1) == 0; }
};

enum OpticalSlotKind { kSingleCell = 1, kPairFirst = 2, kPairSecond = 3 };
struct OpticalSlot {
  int sideA = 0, sideB = 0, kind = 0;
  OpticalPosition position;
};

struct OpticalTerminal {
  int slotMarks[4] = {};  // bit 0 arrived, bit 1 left
  int field = 0, place = 0, panel = 0, number = 0, subIndex = 0;
  int stripEntry = 0;
  OpticalJackDescription jack = {};
  char text[59] = {};
  int slotCount = 0;
  OpticalSlot slots[4];
};

struct OpticalLists {
  GrowableList<OpticalCable> cables;
  GrowableList<OpticalCore> cores;
  GrowableList<OpticalLink> links;
  GrowableList<OpticalDevice> devices;
  GrowableList<OpticalPort> ports;
  GrowableList<OpticalTerminal> terminals;
  bool failed = false;  // a list could not grow: the run ends
  // The positions of the elements, in list order (built for the linking and the tracing).
  std::map<OpticalPosition, std::vector<int>> linksAt, coresAt, portsAt;
  std::map<OpticalPosition, std::vector<std::pair<int, int>>> slotsAt;  // terminal, slot
  // The step's trace switch: the trace lines of the chains (the elements met are drawn
  // highlighted by the analysis display switch, AnalysisDisplaySwitch).
  bool trace = false;
  int messageNumber = 16000;
};
OpticalLists& Optical();

// The elements at a position in list order, as the linking and the tracing look them up (null
// when none is there): from the indexes, unless a test has put scans of the lists in their place
// to compare the two (OpticalLookupsInPlaceOfIndexes).
struct OpticalLookups {
  const std::vector<int>* (*links)(const OpticalPosition& p) = nullptr;
  const std::vector<int>* (*cores)(const OpticalPosition& p) = nullptr;
  const std::vector<int>* (*ports)(const OpticalPosition& p) = nullptr;
  const std::vector<std::pair<int, int>>* (*slots)(const OpticalPosition& p) = nullptr;  // terminal, slot
};
OpticalLookups& OpticalLookupsInPlaceOfIndexes();
const std::vector<int>* OpticalLinksAt(const OpticalPosition& p);
const std::vector<int>* OpticalCoresAt(const OpticalPosition& p);
const std::vector<int>* OpticalPortsAt(const OpticalPosition& p);
const std::vector<std::pair<int, int>>* OpticalSlotsAt(const OpticalPosition& p);

// Every list emptied (storage kept).
void ClearOpticalLists();
// The link index from the links' positions.
void IndexOpticalLinks();
// The core, port and slot indexes from the elements' positions.
void IndexOpticalElements();

// Appends to a list of the run; a list that cannot grow (the block's allocation shows "Memory
// Allocation Error:1") marks the run failed and stays as it was.
template <class T>
bool AppendOptical(GrowableList<T>& list, const T& item) {
  if (Optical().failed) return false;
  if (list.Append(item)) return true;
  Optical().failed = true;
  return false;
}

}  // namespace analyra
