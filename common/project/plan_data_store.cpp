// The plan data state of the library and the segment access that the plan data loaders and
// savers share.
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/base/version_text.h"
#include "common/project/plan_data_internal.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace common {

// The loaders and savers of the plan data segments work on one shared state, built here with every
// index slot at -1 (none) and the tables zeroed. A load goes through ReadSegment and hands stores
// of a newer layout to RefuseNewerVersion; a save goes through WriteSegment, then FinishWrite once
// the write succeeded. The lookups by position and number return pointers into the shared place
// block, so they hold only as long as that block does.
PlanDataState::PlanDataState() {
  for (int& slot : placeIndex) slot = -1;
  for (int& slot : groupIndex) slot = -1;
  for (int& slot : wireIndex) slot = -1;
  for (int& slot : stripIndex) slot = -1;
  memset(&busWires, 0, sizeof busWires);
  memset(&strips, 0, sizeof strips);
  memset(functionNames, 0, sizeof functionNames);
  memset(&numbers, 0, sizeof numbers);
}

// The state is built on the first call and lives until the program ends; every caller gets the
// same object.
PlanDataState& PlanData() {
  static PlanDataState state;
  return state;
}

void SetDefaultPlaceName(const char* name) {
  char* slot = PlanData().defaultPlaceName;
  memset(slot, 0, sizeof PlanData().defaultPlaceName);
  if (name) strncpy(slot, name, sizeof PlanData().defaultPlaceName - 1);
}

MountingPlaceRecord* PlaceAt(int position) {
  PlanDataState& s = PlanData();
  if (!s.places || position < 1 || position > s.placeCount) return nullptr;
  return &s.places[position - 1];
}

// An unused number maps to -1, which PlaceAt turns into null by its range check.
MountingPlaceRecord* PlaceOfNumber(int number) {
  if (number < 1 || number > 255) return nullptr;
  return PlaceAt(PlanData().placeIndex[number]);
}

namespace plan_data {

// A missing Ond record counts as read-only, so WriteSegment refuses before it touches the store.
bool FieldStoreWritable() {
  const Ond* ond = Module().ond;
  return Stores().fieldOpen && ond && ond->field_store_writable;
}

// Gives the length the store reported, or -1 when the store is closed or the read fails. The
// device-number loader accepts just its full 518 bytes.
int ReadSegment(int element, int segment, void* buffer, int size) {
  if (!Stores().fieldOpen) return -1;
  int length = 0;
  if (DataBaseSegmensRead(Stores().fieldUnit, 0, element, segment, buffer, size, &length) < 0) return -1;
  return length;
}

int WriteSegment(int element, int segment, const void* data, int size) {
  if (!FieldStoreWritable()) return -TABULON_ERROR_READ_ONLY;
  const int unit = Stores().fieldUnit;
  int count = 0;
  // An element without enough segments gets them first, as every writer of the store does.
  if (DataBaseGetSegmens(unit, 0, element, &count, nullptr, 0) < 0 || count < segment) {
    int result = DataBaseSetSegmens(unit, 0, element, segment);
    if (result < 0) return result;
  }
  return DataBaseSegmensWrite(unit, 0, element, segment, data, size);
}

void FinishWrite() {
  DataBaseUnitCloseOpen(Stores().fieldUnit);
  if (Ond* ond = Module().ond) ond->plan_changed = 1;
}

void ShowPlanDataError(int id) {
  char text[256] = {0};
  VrSysString(id, text, sizeof text);
  const ApplDllVezMu* host = Module().host;
  BaseMessageBox(host ? host->main_window : nullptr, text, "Brinvexo STROVAN system ERROR!", MB_ICONSTOP);
}

// The smallest of the three limits wins: an 11-byte part code slot with maxChars 20 and a 21-byte
// target copies at most 11 characters. The target is zeroed first, so a null source leaves it
// empty.
void CopySlotText(char* target, size_t targetSize, const char* source, size_t sourceSize, size_t maxChars) {
  if (!target || targetSize == 0) return;
  memset(target, 0, targetSize);
  if (!source) return;
  // CopyStringLimited reads at most size - 1 bytes of the source: never past its slot.
  size_t chars = std::min(std::min(maxChars, sourceSize), targetSize - 1);
  CopyStringLimited(target, source, static_cast<int>(chars + 1));
}

// Orders of 0 or less are unordered and skipped. With duplicates ruled out, a highest order above
// the count means a gap: 1, 3 gives 3 > 2, true; 2, 0, 1 gives 2 > 2, false.
bool OrdersInconsistent(const std::vector<int>& orders) {
  std::vector<int> used;
  int highest = 0;
  for (int o : orders) {
    if (o <= 0) continue;
    if (std::find(used.begin(), used.end(), o) != used.end()) return true;
    used.push_back(o);
    highest = std::max(highest, o);
  }
  return highest > static_cast<int>(used.size());
}

void RefuseNewerData() {
  NewVersionDetectedError(nullptr);
  MakeFieldStoreReadOnly();
}

// True only for a newer version, after the message and the switch to read-only; an older or equal
// one gives false, leaving the caller to go on.
bool RefuseNewerVersion(const char* version, const char* current) {
  if (CompareVersionText(version, 6, current) != VersionOrder::Newer) return false;
  RefuseNewerData();
  return true;
}

}  // namespace plan_data
}  // namespace common
