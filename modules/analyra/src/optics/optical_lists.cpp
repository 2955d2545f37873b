/*
 * Keeps the one shared set of optical lists and answers which links, cores, ports or terminal
 * slots lie at a grid position. The lists are filled first; IndexOpticalLinks and
 * IndexOpticalElements then build maps from position to list entries, and the lookups read these
 * maps unless a replacement function is set. The maps hold entry numbers, so they must be built
 * again after an append or a changed position.
 */
#include "optics/optical_lists.h"

#include <string.h>

namespace analyra {

namespace {

// Half 0 is the low 16 bits, half 1 the high ones: 0x00030001 gives 1 and 3. The shift is done
// unsigned so that a negative value brings in no sign bits.
uint16_t OpticalHalf(int32_t value, int half) {
  return static_cast<uint16_t>((static_cast<uint32_t>(value) >> (16 * half)) & 0xFFFF);
}

template <class Index>
const typename Index::mapped_type* OpticalIndexed(const Index& index, const OpticalPosition& p) {
  // Unlike operator[], find adds no empty entry for a position that holds nothing.
  auto at = index.find(p);
  return at == index.end() ? nullptr : &at->second;
}

}  // namespace

OpticalLookups& OpticalLookupsInPlaceOfIndexes() {
  static OpticalLookups lookups;
  return lookups;
}

const std::vector<int>* OpticalLinksAt(const OpticalPosition& p) {
  const OpticalLookups& l = OpticalLookupsInPlaceOfIndexes();
  return l.links ? l.links(p) : OpticalIndexed(Optical().linksAt, p);
}
const std::vector<int>* OpticalCoresAt(const OpticalPosition& p) {
  const OpticalLookups& l = OpticalLookupsInPlaceOfIndexes();
  return l.cores ? l.cores(p) : OpticalIndexed(Optical().coresAt, p);
}
const std::vector<int>* OpticalPortsAt(const OpticalPosition& p) {
  const OpticalLookups& l = OpticalLookupsInPlaceOfIndexes();
  return l.ports ? l.ports(p) : OpticalIndexed(Optical().portsAt, p);
}
const std::vector<std::pair<int, int>>* OpticalSlotsAt(const OpticalPosition& p) {
  const OpticalLookups& l = OpticalLookupsInPlaceOfIndexes();
  return l.slots ? l.slots(p) : OpticalIndexed(Optical().slotsAt, p);
}

bool SameOpticalFiber(const OpticalFiberDescription& a, const OpticalFiberDescription& b) {
  // The high half of wave takes no part: 0x00010007 and 7 count as the same.
  return OpticalHalf(a.fibre_code, 0) == OpticalHalf(b.fibre_code, 0) &&
         OpticalHalf(a.fibre_code, 1) == OpticalHalf(b.fibre_code, 1) && OpticalHalf(a.wave, 0) == OpticalHalf(b.wave, 0);
}

bool SameOpticalJack(const OpticalJackDescription& a, const OpticalJackDescription& b) {
  return a.jack_code == b.jack_code;
}

// A zero code is never set; the optical data decide for the others.
bool HasOpticalFiber(const OpticalFiberDescription& f) {
  return f.fibre_code != 0 && IsOpticalFiber(f.fibre_code, f.wave) != 0;
}
bool HasOpticalJack(const OpticalJackDescription& j) { return j.jack_code != 0 && IsOpticalJack(j.jack_code) != 0; }

OpticalLists& Optical() {
  static OpticalLists lists;
  return lists;
}

// The trace switch and messageNumber keep their values; resetting failed lets AppendOptical take
// items again.
void ClearOpticalLists() {
  OpticalLists& o = Optical();
  o.cables.Clear();
  o.cores.Clear();
  o.links.Clear();
  o.devices.Clear();
  o.ports.Clear();
  o.terminals.Clear();
  o.linksAt.clear();
  o.coresAt.clear();
  o.portsAt.clear();
  o.slotsAt.clear();
  o.failed = false;
}

void IndexOpticalLinks() {
  OpticalLists& o = Optical();
  o.linksAt.clear();
  for (int i = 0; i < o.links.Count(); ++i) {
    o.linksAt[o.links[i].start].push_back(i);
    // A link that starts and ends in one cell is entered once, or a lookup would list it twice.
    if (!(o.links[i].end == o.links[i].start)) o.linksAt[o.links[i].end].push_back(i);
  }
}

void IndexOpticalElements() {
  OpticalLists& o = Optical();
  o.coresAt.clear();
  o.portsAt.clear();
  o.slotsAt.clear();
  for (int i = 0; i < o.cores.Count(); ++i) {
    o.coresAt[o.cores[i].start].push_back(i);
    if (!(o.cores[i].end == o.cores[i].start)) o.coresAt[o.cores[i].end].push_back(i);
  }
  for (int i = 0; i < o.ports.Count(); ++i) o.portsAt[o.ports[i].position].push_back(i);
  // Pairs are added by terminal, then slot, which keeps list order within a position.
  for (int t = 0; t < o.terminals.Count(); ++t)
    for (int s = 0; s < o.terminals[t].slotCount; ++s) o.slotsAt[o.terminals[t].slots[s].position].emplace_back(t, s);
}

}  // namespace analyra
