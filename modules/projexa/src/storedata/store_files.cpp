// The facility's stores of the data dialog, and the widening of the project store's field level
// (see store_files.h and store_data.h).
#include "storedata/store_files.h"

#include <tabulon.h>

#include "common/base/small_routines.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "common/project/store_compression.h"
#include "records/ond.h"
#include "storedata/store_data.h"

namespace projexa {

namespace {

constexpr int kProjectLevel = 2;
constexpr int kProjectLevelCapacity = 255;

}  // namespace

bool FindStore(int kind, StoreOfKind& out) {
  const common::ProjectStoreState& s = common::Stores();
  const Ond* ond = TheOnd();
  if (kind == kProjectStoreKind) {
    if (!State().facility.open || !HasProjectName()) return false;
    char name[33];
    SetText(name, CurrentProjectName());
    MakeProjectAllFilePath(name, ".Let", out.path);
    MakeProjectAllFilePath(name, ".Tmp", out.work);
    out.unit = s.projectUnit;
    out.text = 23;
    out.writable = ond && ond->project_writable;
    return true;
  }
  if (kind != kFieldStoreKind || !State().facility.fieldOpen) return false;
  MakeFieldFilePath("Mezo", ".Dat", out.path);
  MakeFieldFilePath("Mezo", ".Tmp", out.work);
  out.unit = s.fieldUnit;
  out.text = 24;
  out.writable = ond && ond->field_store_writable;
  return true;
}

double LostShare(long lost, long size) {
  if (lost <= 0 || size <= 0) return 0.0;
  return static_cast<double>(lost) * 100.0 / static_cast<double>(size);
}

int RebuildProjectStoreHierarchy(HWND) {
  StoreOfKind store;
  if (!FindStore(kProjectStoreKind, store)) return 1;
  if (SetDataNewHiearc(store.unit, kProjectLevel, kProjectLevelCapacity) < 0) return 1;
  BeginWaitCursor();
  const bool done = common::CompressStoreInPlace(store.unit, store.path, store.work, nullptr);
  EndWaitCursor();
  return done ? 0 : 1;
}

}  // namespace projexa
