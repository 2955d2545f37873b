#include "registry.h"

#include <pthread.h>

#include <array>
#include <atomic>
#include <map>

namespace tabulon {

// A unit number's slot: the store while open. The path is set before the slot is published
// and never changes, so it may be read under the table's mutex alone.
struct UnitSlot {
  std::mutex mutex;
  std::unique_ptr<Store> store;
  std::string path;
};

namespace {

struct UnitTable {
  std::mutex mutex;
  // Before the slots, so that it is still there while the slots' stores close at process end.
  std::map<std::pair<dev_t, ino_t>, std::weak_ptr<SharedFile>> files;
  std::array<std::shared_ptr<UnitSlot>, TABULON_UNITS> slots;
};

UnitTable& Table() {
  static UnitTable table;
  return table;
}

std::shared_ptr<UnitSlot> FindSlot(int unit) {
  UnitTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  return table.slots[unit];
}

void Unpublish(int unit, const std::shared_ptr<UnitSlot>& slot) {
  UnitTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  if (table.slots[unit] == slot) table.slots[unit].reset();
}

std::string UnitText(int unit) { return "unit " + std::to_string(unit); }

std::atomic<HWND> g_owner{nullptr};
std::atomic<TabulonErrorCallback> g_mapping{nullptr};

}  // namespace

bool IsUnitNumber(int unit) { return unit >= 0 && unit < TABULON_UNITS; }

std::shared_ptr<SharedFile> SharedFileOf(dev_t device, ino_t inode) {
  UnitTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  std::weak_ptr<SharedFile>& entry = table.files[{device, inode}];
  std::shared_ptr<SharedFile> file = entry.lock();
  if (!file) {
    // Files no unit holds any more go, so that the list stays as long as the open files.
    for (auto it = table.files.begin(); it != table.files.end();)
      it = it->second.expired() && &it->second != &entry ? table.files.erase(it) : std::next(it);
    file = std::make_shared<SharedFile>();
    entry = file;
  }
  return file;
}

int UnitCommits(int unit) {
  if (!IsUnitNumber(unit)) return 0;
  std::shared_ptr<UnitSlot> slot = FindSlot(unit);
  if (!slot) return 0;
  std::lock_guard<std::mutex> held(slot->mutex);
  if (!slot->store) return 0;
  std::lock_guard<std::mutex> file(slot->store->file().mutex);
  return slot->store->commits();
}

void EndAllReads() {
  for (int unit = 0; unit < TABULON_UNITS; ++unit) {
    std::shared_ptr<UnitSlot> slot = FindSlot(unit);
    if (!slot) continue;
    std::lock_guard<std::mutex> held(slot->mutex);
    if (!slot->store) continue;
    std::lock_guard<std::mutex> file(slot->store->file().mutex);
    slot->store->EndReads();
  }
}

namespace {

// A forked child gets a copy of every unit but none of the file locks behind them: a read
// transaction carried over keeps a lock in the parent that the child's writes to the file wait
// for until their busy time runs out, and a write transaction carried over is committed by
// whichever process comes first, while the other loses its writes. So every unit settles
// before the process forks, and both go on with no transaction open.
void SettleAllUnits() {
  for (int unit = 0; unit < TABULON_UNITS; ++unit) {
    std::shared_ptr<UnitSlot> slot = FindSlot(unit);
    if (!slot) continue;
    std::lock_guard<std::mutex> held(slot->mutex);
    if (!slot->store) continue;
    std::lock_guard<std::mutex> file(slot->store->file().mutex);
    slot->store->Settle();
  }
}

const int g_settledAtFork = pthread_atfork(SettleAllUnits, nullptr, nullptr);

}  // namespace

HeldUnit HoldUnit(Call& call, int unit, bool report) {
  HeldUnit held;
  auto fail = [&](int code, const std::string& reason) {
    held.result_ = report ? call.Fail(code, reason) : Call::Quiet(code);
    return std::move(held);
  };
  if (!IsUnitNumber(unit))
    return fail(TABULON_ERROR_UNIT_NUMBER, "there is no unit " + std::to_string(unit) + " (0..127)");
  std::shared_ptr<UnitSlot> slot = FindSlot(unit);
  if (!slot) return fail(TABULON_ERROR_NOT_OPEN, UnitText(unit) + " is not open");
  std::unique_lock<std::mutex> lock(slot->mutex);
  // An open that failed, or a close that came first, leaves the slot without a store.
  if (!slot->store) return fail(TABULON_ERROR_NOT_OPEN, UnitText(unit) + " is not open");
  held.store_ = slot->store.get();
  held.lock_ = std::move(lock);
  held.fileLock_ = std::unique_lock<std::mutex>(held.store_->file().mutex);
  held.slot_ = std::move(slot);
  return held;
}

int OpenUnit(Call& call, int unit, const std::string& path,
             const std::function<int(std::unique_ptr<Store>& store)>& open) {
  if (!IsUnitNumber(unit))
    return call.Fail(TABULON_ERROR_UNIT_NUMBER, "there is no unit " + std::to_string(unit) + " (0..127)");
  auto slot = std::make_shared<UnitSlot>();
  slot->path = path;
  // The new slot is held before it is published: calls on the number wait for the open.
  std::unique_lock<std::mutex> held(slot->mutex);
  {
    UnitTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    if (table.slots[unit])
      return call.Fail(TABULON_ERROR_UNIT_IN_USE,
                       UnitText(unit) + " is open already, with " + table.slots[unit]->path);
    table.slots[unit] = slot;
  }
  int result;
  try {
    result = open(slot->store);
  } catch (...) {
    slot->store.reset();
    Unpublish(unit, slot);
    throw;
  }
  if (result < 0 || !slot->store) {
    slot->store.reset();
    Unpublish(unit, slot);
  }
  return result;
}

int CloseUnit(Call& call, int unit) {
  if (!IsUnitNumber(unit))
    return call.Fail(TABULON_ERROR_UNIT_NUMBER, "there is no unit " + std::to_string(unit) + " (0..127)");
  std::shared_ptr<UnitSlot> slot = FindSlot(unit);
  if (!slot) return call.Fail(TABULON_ERROR_NOT_OPEN, UnitText(unit) + " is not open");
  std::lock_guard<std::mutex> held(slot->mutex);
  if (!slot->store) return call.Fail(TABULON_ERROR_NOT_OPEN, UnitText(unit) + " is not open");
  Unpublish(unit, slot);
  // The number is free from here on, whatever the close of the file says.
  int result = slot->store->Close(call);
  slot->store.reset();
  return result;
}

int CloseAllUnits(Call& call) {
  int first = 0;
  for (int unit = 0; unit < TABULON_UNITS; ++unit) {
    std::shared_ptr<UnitSlot> slot = FindSlot(unit);
    if (!slot) continue;
    std::lock_guard<std::mutex> held(slot->mutex);
    Unpublish(unit, slot);
    if (!slot->store) continue;
    int result = slot->store->Close(call);
    slot->store.reset();
    if (result < 0 && first == 0) first = result;
  }
  return first;
}

int FirstFreeUnit() {
  UnitTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  for (int unit = TABULON_FIRST_FREE_UNIT; unit < TABULON_UNITS; ++unit)
    if (!table.slots[unit]) return unit;
  return -1;
}

void SetOwnerWindow(HWND owner) { g_owner = owner; }
HWND OwnerWindow() { return g_owner; }
void SetErrorMapping(TabulonErrorCallback callback) { g_mapping = callback; }
TabulonErrorCallback ErrorMapping() { return g_mapping; }

}  // namespace tabulon
