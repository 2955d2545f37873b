// The process-wide state of Tabulon: the unit table, the owner window of its message boxes and
// the error mapping callback. Units still open when the process ends are closed as
// DataBaseUnitClose closes them.
//
// Locking: the table's mutex guards only the slots and the list of shared files and is held
// briefly; each unit has a mutex of its own, held for the whole of a call on it, and the units
// open on one file share that file's mutex, held inside the unit's for the work on the file (a
// call on one unit may commit the batch of another unit on the same file). Mutexes are taken in
// that order only: unit, file, table.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include <sys/types.h>

#include "call.h"
#include "store.h"
#include "win32/base_types.h"

namespace tabulon {

struct UnitSlot;

// A unit held for one call: the store stays open and no other thread uses it meanwhile.
class HeldUnit {
 public:
  HeldUnit() = default;
  HeldUnit(HeldUnit&&) = default;
  HeldUnit& operator=(HeldUnit&&) = default;

  explicit operator bool() const { return store_ != nullptr; }
  Store* operator->() const { return store_; }
  Store& store() const { return *store_; }
  // The failure when no unit is held.
  int result() const { return result_; }

 private:
  friend HeldUnit HoldUnit(Call& call, int unit, bool report);
  std::shared_ptr<UnitSlot> slot_;
  std::unique_lock<std::mutex> lock_;
  std::unique_lock<std::mutex> fileLock_;
  Store* store_ = nullptr;
  int result_ = 0;
};

bool IsUnitNumber(int unit);

// What the units open on one file share (device and inode).
std::shared_ptr<SharedFile> SharedFileOf(dev_t device, ino_t inode);

// The open unit's store, with its file's mutex not held: for the test controls.
int UnitCommits(int unit);
// Every open unit ends its read snapshot.
void EndAllReads();

// The open unit, held; a unit number out of range or not open fails (reported when report).
HeldUnit HoldUnit(Call& call, int unit, bool report = true);

// Opens a store as the unit: fails loudly when the number is out of range or in use; else
// runs open with the slot reserved, so no other open takes the number meanwhile. The unit is
// open when open gives a store and a result of 0 or more.
int OpenUnit(Call& call, int unit, const std::string& path,
             const std::function<int(std::unique_ptr<Store>& store)>& open);

// Flushes and closes the unit and frees its number.
int CloseUnit(Call& call, int unit);
// Closes every open unit (the test reset); the first failure is the result.
int CloseAllUnits(Call& call);

// The lowest unit number from TABULON_FIRST_FREE_UNIT on that is not open, or -1.
int FirstFreeUnit();

void SetOwnerWindow(HWND owner);
HWND OwnerWindow();
void SetErrorMapping(TabulonErrorCallback callback);
TabulonErrorCallback ErrorMapping();

}  // namespace tabulon
