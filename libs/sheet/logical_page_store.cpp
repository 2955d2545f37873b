// Saving and loading the logical page of a circuit page in the field store. Planes move as whole
// 16000-byte segments; what a failed call leaves behind is described at each step.
#include "libs/sheet/logical_page_store.h"

#include <string.h>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace sheet {
namespace {

constexpr int kCircuitPlanKind = 2;
constexpr int kFullSegments = kSegmentTerm;
constexpr int kPlaneSegments = kSegmentWire;

int FieldUnit() { return common::Stores().fieldUnit; }

using common::Host;
using common::TheOnd;

bool CircuitPageCurrent() {
  const PlanStateRecord* plan = common::Module().planState;
  return plan && plan->plan_kind == kCircuitPlanKind;
}

void SetPageState(int32_t state) {
  if (Host()) Host()->logical_page_state = state;
}

// The element's segment count. A page never saved has no element yet (Tabulon answers -13
// without a message): that is 0 segments, not a failure, or no new page could ever be stored.
int SegmentCount(int page, int* count) {
  int sizes[kFullSegments] = {0};
  *count = 0;
  int result = DataBaseGetSegmens(FieldUnit(), kLogicalPageLevel, page, count, sizes, kFullSegments);
  if (result == -TABULON_ERROR_NO_ELEMENT) {
    *count = 0;
    return 0;
  }
  return result;
}

bool WritePlane(int page, int segment, const uint32_t* plane) {
  return DataBaseSegmensWrite(FieldUnit(), kLogicalPageLevel, page, segment, plane, kPlaneBytes) >= 0;
}

bool ReadPlane(int page, int segment, uint32_t* plane) {
  int length = 0;
  int result = DataBaseSegmensRead(FieldUnit(), kLogicalPageLevel, page, segment, plane, kPlaneBytes, &length);
  return result >= 0 && length == kPlaneBytes;
}

// The page's failed load: empty planes, result 2.
int LoadFailed() {
  ClearLogicalPlanes();
  return kStoreFailed;
}

// The mounting place of cell (0, 0) becomes the page's current place.
void TakeCurrentPlace() {
  LoadedPage& c = Loaded();
  int panel = 0;
  c.currentPlaceNumber = GetCellPlaceNumber(0, 0, nullptr, &panel);
  c.currentPlacePanel = panel;
  const MountingPlaceRecord* place = PlaceRecordOfNumber(c.currentPlaceNumber);
  c.currentPlaceFieldIndex = place ? place->field_number - 1 : -1;
}

bool FieldStoreWritable() {
  const Ond* ond = TheOnd();
  return ond && ond->field_store_writable && IsDataBaseWrite(FieldUnit());
}

// A page of a newer program: it is shown, but nothing of this field may be written from now on.
void RefuseNewerPage() {
  NewVersionDetectedError(nullptr);
  SetDataBaseOnlyReadAble(FieldUnit());
  if (TheOnd()) TheOnd()->field_store_writable = 0;
  if (Host()) Host()->plan_writable = 0;
}

unsigned RunUpgrades(PageTag tag) {
  unsigned changed = 0;
  if (tag == PageTag::Untagged) changed |= UpgradeLogicalPageUntagged();
  if (tag == PageTag::Untagged || tag == PageTag::V800) changed |= UpgradeLogicalPageV800();
  if (tag != PageTag::V841) changed |= UpgradeLogicalPageV824();
  changed |= UpgradeLogicalPageV841();
  return changed;
}

bool HasCurrentTag(int page) {
  char name[kLogicalPageTagBuffer] = {0};
  return DataBaseNameRead(FieldUnit(), kLogicalPageLevel, page, name, sizeof name) >= 0 &&
         strcmp(name, kLogicalPageTag) == 0;
}

// Writes the planes an upgrade changed back, LOG_Wire first; false at the first failing write.
bool WriteBackUpgrade(int page, unsigned changed) {
  const LogicalGridPlanes& p = Planes();
  if ((changed & kChangedWire) && !WritePlane(page, kSegmentWire, p.wire)) return false;
  if ((changed & kChangedKieg) && !WritePlane(page, kSegmentKieg, p.kieg)) return false;
  if ((changed & kChangedLeir) && !WritePlane(page, kSegmentLeir, p.leir)) return false;
  if ((changed & kChangedHalo) && !WritePlane(page, kSegmentHalo, p.halo)) return false;
  return true;
}

}  // namespace

bool NeedsTermSegment() {
  const LogicalGridPlanes& p = Planes();
  for (int i = 0; i < kGridCells; ++i) {
    const uint32_t h = p.halo[i];
    const bool connectPoint = !(h & 1u) && (h & (1u << 16));
    // A terminal's text or number has a non-zero first byte. A potential id may be any non-zero
    // word (a multiple of 256 has a zero first byte and must be kept all the same).
    if (connectPoint && (p.term[i] & 0xFF)) return true;
    if ((p.kieg[i] & (1u << 5)) && p.term[i]) return true;
  }
  return false;
}

// Saves the current planes as the page's element: the segment count first (five while LOG_Term
// is needed, else four, a fifth cut off), then the planes one segment each, then the tag.
//
// Each record-database call is a transaction of its own; the store has none that spans them. So
// an interrupted save (a failed call, or the program stopped between two calls) leaves the
// element with the planes written so far in the new state and the others in the old, each plane
// whole (a segment is written whole or not at all). That is accepted: the page stays marked
// changed (the state is set unchanged only at the end), so the next save writes every plane again;
// and a page left mixed by a stop still loads as a page of the current layout, with some cells
// older than the rest. The one mixture that would do harm, new planes under an older tag (read as
// old and upgraded a second time), needs an element that still has an older tag when it is saved:
// a page whose upgrade could not be written back at its load. The tag is written last, and only
// then, so that a tag never claims planes that are not there.
int SaveLogicalPage(int page) {
  const ApplDllVezMu* host = Host();
  if (host && host->logical_page_state == kLogicalPageUnchanged) return kStoreDone;
  if (!CircuitPageCurrent() || !Planes().usable()) return kStoreFailed;
  const LogicalGridPlanes& p = Planes();
  const int n = NeedsTermSegment() ? kFullSegments : kPlaneSegments;
  int c = 0;
  if (SegmentCount(page, &c) < 0) return kStoreFailed;
  if (c < n && DataBaseSetSegmens(FieldUnit(), kLogicalPageLevel, page, n) < 0) return kStoreFailed;
  if (!WritePlane(page, kSegmentHalo, p.halo) || !WritePlane(page, kSegmentKieg, p.kieg) ||
      !WritePlane(page, kSegmentLeir, p.leir) || !WritePlane(page, kSegmentWire, p.wire))
    return kStoreFailed;
  if (n == kFullSegments) {
    if (!WritePlane(page, kSegmentTerm, p.term)) return kStoreFailed;
  } else if (c == kFullSegments && DataBaseSetSegmens(FieldUnit(), kLogicalPageLevel, page, kPlaneSegments) < 0) {
    return kStoreFailed;
  }
  // The planes just written are in the current layout, whatever tag the element held before: a
  // page upgraded in memory whose write-back failed would otherwise keep its old tag over new
  // planes and be upgraded a second time at its next load. (The name is read first: a write is a
  // transaction of its own, and most elements carry the tag already.)
  if (!HasCurrentTag(page) && DataBaseNameWrite(FieldUnit(), kLogicalPageLevel, page, kLogicalPageTag) < 0)
    return kStoreFailed;
  SetPageState(kLogicalPageUnchanged);
  if (TheOnd()) TheOnd()->plan_changed = 1;
  DataBaseUnitCloseOpen(FieldUnit());
  return kStoreDone;
}

int LoadLogicalPage(int page) {
  char name[kLogicalPageTagBuffer];
  strcpy(name, kLogicalPageTagV800);
  if (!CircuitPageCurrent() || !Planes().usable()) return LoadFailed();
  ClearLogicalPlanes();
  LogicalGridPlanes& p = Planes();
  if (!ReadPlane(page, kSegmentLeir, p.leir) || !ReadPlane(page, kSegmentHalo, p.halo) ||
      !ReadPlane(page, kSegmentKieg, p.kieg) || !ReadPlane(page, kSegmentWire, p.wire))
    return LoadFailed();
  TakeCurrentPlace();
  int count = 0;
  if (DataBaseGetSegmens(FieldUnit(), kLogicalPageLevel, page, &count, nullptr, 0) < 0) return LoadFailed();
  if (count == kFullSegments && !ReadPlane(page, kSegmentTerm, p.term)) return LoadFailed();
  if (DataBaseNameRead(FieldUnit(), kLogicalPageLevel, page, name, sizeof name) < 0) return LoadFailed();

  LoadedPage& circuit = Loaded();
  circuit.oldFormatPage = 0;
  const PageTag tag = ClassifyPageTag(name);
  if (tag == PageTag::Current) return kStoreDone;
  if (tag == PageTag::Newer) {
    RefuseNewerPage();
    return kStoreDone;
  }
  circuit.oldFormatPage = 1;
  const unsigned changed = RunUpgrades(tag);
  // A read-only store keeps the old page; the upgrade runs again at the next load.
  if (!FieldStoreWritable()) return kStoreDone;
  if (changed && !WriteBackUpgrade(page, changed)) {
    // Some planes may already be in the store in the new layout under the old tag: the page is
    // marked changed, so that the next save writes all planes with the current tag before that
    // mixture can be upgraded again.
    MarkLogicalPageChanged();
    return kStoreDone;
  }
  circuit.oldFormatPage = 0;
  if (DataBaseNameWrite(FieldUnit(), kLogicalPageLevel, page, kLogicalPageTag) < 0) MarkLogicalPageChanged();
  return kStoreDone;
}

void ClearLogicalPlanes() {
  LogicalGridPlanes& p = Planes();
  if (p.usable()) {
    const LoadedPage& c = Loaded();
    const uint32_t place = ((static_cast<uint32_t>(c.currentPlacePanel) & 0x3F) * 256 +
                            (static_cast<uint32_t>(c.currentPlaceNumber) & 0xFF)) * 4;
    for (int i = 0; i < kGridCells; ++i) p.halo[i] = place;
    memset(p.leir, 0, kPlaneBytes);
    memset(p.wire, 0, kPlaneBytes);
    memset(p.kieg, 0, kPlaneBytes);
    memset(p.term, 0, kPlaneBytes);
    const int placeSign = CellIndex(2, 2);
    p.halo[placeSign] |= 1u;
    p.leir[placeSign] |= 0x1FC;
  }
  SetPageState(kLogicalPageUnchanged);
}

}  // namespace sheet
