// The choice of several parts to place (see multi_part_selection.h).
#include "multi_part_selection.h"

#include <string.h>

#include "common/devices/device_model.h"
#include "libs/devicedialogs/device_work_state.h"
#include "symbol_part_grid.h"

namespace schemora {

namespace {

// The orders are kept with the part list's marks, one number per part, with 0 for a part not
// chosen.
int* Orders() { return PartListMarks().selectionOrder; }

// Does not check the index, so callers must pass one inside the array.
bool Choosable(int part) {
  const DevicePartRecord& p = common::CurrentParts().parts[part];
  return p.state == 0 && p.symbolNumber > 0;
}

// The numbers given while choosing may leave gaps (a part chosen again gets a new number): each
// becomes its rank among the chosen ones.
void CloseUp() {
  int* n = Orders();
  // The ranks are gathered in a separate array because each one is counted from the old numbers.
  // 2, 0, 5, 3 becomes 1, 0, 3, 2.
  int ranked[DEVICE_SYMBOL_PARTS] = {};
  for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i) {
    if (n[i] <= 0) continue;
    int rank = 0;
    for (int j = 0; j < DEVICE_SYMBOL_PARTS; ++j)
      if (n[j] > 0 && n[j] <= n[i]) ++rank;
    ranked[i] = rank;
  }
  memcpy(n, ranked, sizeof ranked);
  DeviceDialog().entry.selectedCount = GetSelectedPartCount();
}

}  // namespace

void ClearPartSelection() {
  memset(Orders(), 0, sizeof PartListMarks().selectionOrder);
  DeviceDialog().entry.selectedCount = 0;
}

// The highest order equals the count only because CloseUp leaves the numbers without gaps.
int GetSelectedPartCount() {
  int highest = 0;
  for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i)
    if (Orders()[i] > highest) highest = Orders()[i];
  return highest;
}

int GetSelectionOrder(int part) {
  if (part < 0 || part >= DEVICE_SYMBOL_PARTS) return 0;
  return Orders()[part] > 0 ? Orders()[part] : 0;
}

int FindPartBySelectionOrder(int order) {
  if (order <= 0) return -1;
  for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i)
    if (Orders()[i] == order) return i;
  return -1;
}

void RemovePartFromSelection(int part) {
  if (part < 0 || part >= DEVICE_SYMBOL_PARTS) return;
  Orders()[part] = 0;
  CloseUp();
}

void SelectPartsWithKeys(bool shift, bool control, int part) {
  if (part < 0 || part >= DEVICE_SYMBOL_PARTS) return;
  int* n = Orders();
  if (shift) {
    int next = GetSelectedPartCount();
    int from = DeviceDialog().partIndex;
    // Without a valid current part the range shrinks to the clicked part alone.
    if (from < 0 || from >= DEVICE_SYMBOL_PARTS) from = part;
    const int step = part >= from ? 1 : -1;
    // The loop has no end condition because it may run either way. It stops after the clicked part
    // has been handled.
    for (int i = from;; i += step) {
      if (Choosable(i)) n[i] = ++next;
      if (i == part) break;
    }
  } else if (control) {
    if (!Choosable(part)) return;
    // A part already chosen moves to the end: with A 1 and B 2, choosing A again gives it 3, and
    // closing up leaves B 1 and A 2.
    n[part] = GetSelectedPartCount() + 1;
  } else {
    ClearPartSelection();
    n[part] = 1;
  }
  CloseUp();
}

}  // namespace schemora
