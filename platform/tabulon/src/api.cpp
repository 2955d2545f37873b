// The exported calls of Tabulon: each one names what it works on, holds the unit for the length
// of the call and lets the store do the work.

#include "tabulon.h"

#include "call.h"
#include "registry.h"
#include "store.h"

using tabulon::Access;
using tabulon::Call;
using tabulon::HeldUnit;
using tabulon::HoldUnit;
using tabulon::Store;
using tabulon::Target;

namespace {

// Runs a call's work on an open unit. A read that an armed test fault dooms fails before it
// reads; a doomed write fails where it would be done (Store::Change).
template <class Work>
int OnUnit(const char* name, Access access, Target target, Work&& work) {
  // The held unit is a local of the lambda, so it is let go before Run returns and before the Call
  // object ends.
  Call call(name, access, target);
  return call.Run([&] {
    HeldUnit unit = HoldUnit(call, target.unit);
    // A unit that cannot be held ends the call with the code the hold carries. The work never
    // runs, so output values keep what the wrapper set beforehand.
    if (!unit) return unit.result();
    if (access == Access::kRead) {
      // The injected fault is tested before BeginRead, so a doomed read does not even start a read
      // on the store. Writes and kNone calls skip this block and go straight to the work.
      if (call.doomed()) return call.FailInjected();
      int result = unit.store().BeginRead(call);
      if (result < 0) return result;
    }
    return work(call, unit.store());
  });
}

// Turns null into an empty string, because building a std::string from a null pointer is
// undefined.
std::string PathText(const char* path) { return path ? path : ""; }

}  // namespace

// ---- Life cycle, free units, owner window ----

int DataBaseStart(HWND owner, const char* languageCode, const char* folder) {
  (void)languageCode;
  (void)folder;
  Call call("DataBaseStart", Access::kNone, {});
  return call.Run([&] {
    // A null owner keeps the window set earlier, so a library without a window does not take away
    // another's. SetNewHwnd passes null on.
    if (owner) tabulon::SetOwnerWindow(owner);
    return 0;
  });
}

// Units belong to the libraries that opened them, whichever library stops.
int DataBaseStop(void) {
  // It changes nothing, yet still runs as a Call: it is not among the calls that leave a pending
  // DataBaseSetNoError code in place.
  Call call("DataBaseStop", Access::kNone, {});
  return call.Run([&] { return 0; });
}

int GetFirstFreeUnit(void) {
  Call call("GetFirstFreeUnit", Access::kNone, {});
  return call.Run([&] {
    int unit = tabulon::FirstFreeUnit();
    // The sign tells number and failure apart: unit 17 free gives 17, no unit free gives -17.
    if (unit < 0) return call.Fail(TABULON_ERROR_NO_FREE_UNIT, "units 17..127 are all open");
    return unit;
  });
}

void SetNewHwnd(HWND owner) { tabulon::SetOwnerWindow(owner); }

HWND GetDatabaseHwnd(void) { return tabulon::OwnerWindow(); }

// ---- Units ----

int DataBaseUnitOpen(int unit, const char* path, int mode) {
  // Does not go through OnUnit, which needs a unit that is already open; here the number must
  // still be free.
  Call call("DataBaseUnitOpen", Access::kNone, {unit});
  return call.Run([&] {
    // Null is tested before the first character is read, and a missing path fails before the unit
    // table is touched.
    if (!path || !*path) return call.Fail(TABULON_ERROR_PATH, "no path");
    // OpenUnit looks after the unit number, while the lambda supplies the store through the
    // unique_ptr. DataBaseUnitNewOpen shares this path and differs only in the lambda.
    return tabulon::OpenUnit(call, unit, path, [&](std::unique_ptr<Store>& store) {
      return Store::Open(call, path, mode != 0, store);
    });
  });
}

int DataBaseUnitNewOpen(int unit, const char* path, const short* levelSizes) {
  Call call("DataBaseUnitNewOpen", Access::kNone, {unit});
  return call.Run([&] {
    if (!path || !*path) return call.Fail(TABULON_ERROR_PATH, "no path");
    return tabulon::OpenUnit(call, unit, path, [&](std::unique_ptr<Store>& store) {
      // The sizes go on as a bare pointer with no count, so the caller's array must hold a 0 or
      // six values: {100, 50, 0} gives capacities to levels 0 and 1 only.
      return Store::Create(call, path, levelSizes, store);
    });
  });
}

int DataBaseUnitClose(int unit) {
  Call call("DataBaseUnitClose", Access::kNone, {unit});
  // Closing goes to the registry by number instead of through OnUnit, because it must free the
  // number as well as finish the store.
  return call.Run([&] { return tabulon::CloseUnit(call, unit); });
}

int DataBaseUnitCloseOpen(int unit) {
  // Marked as a write although it changes no element: the flush then counts for an armed write
  // fault, and OnUnit starts no read before it.
  return OnUnit("DataBaseUnitCloseOpen", Access::kWrite, {unit},
                [&](Call& call, Store& store) { return store.Flush(call); });
}

int DataBaseUnitHoldCommits(int unit, int hold) {
  // Holds nest: after the calls 1, 1, 0, 0 only the fourth one commits and flushes.
  return OnUnit("DataBaseUnitHoldCommits", Access::kWrite, {unit},
                [&](Call& call, Store& store) { return store.Hold(call, hold != 0); });
}

int IsDataBaseWrite(int unit) {
  // As a call that reports nothing, this query leaves a silenced code pending for the next real
  // call.
  Call call("IsDataBaseWrite", Access::kNone, {unit}, Call::kReportsNothing);
  return call.Run([&] {
    HeldUnit held = HoldUnit(call, unit, false);
    // The hold is tested first, so an empty one is never dereferenced. A closed unit and a
    // read-only one both give 0, so 0 does not tell whether the unit is open.
    return held && held->writable() ? 1 : 0;
  });
}

int SetDataBaseOnlyReadAble(int unit) {
  // With kNone no read is started, but the unit must still be open, otherwise the call fails in
  // OnUnit.
  return OnUnit("SetDataBaseOnlyReadAble", Access::kNone, {unit}, [&](Call&, Store& store) {
    store.RefuseWrites();
    return 0;
  });
}

// ---- Levels and free elements ----

int SetDataNewHiearc(int unit, int level, int capacity) {
  return OnUnit("SetDataNewHiearc", Access::kWrite, {unit, level},
                [&](Call& call, Store& store) { return store.SetLevel(call, level, capacity); });
}

int GetHiearcElems(int unit, int level, int* capacity) {
  // Nothing is preset here: if the unit is not open, the work is skipped and the caller's capacity
  // keeps its old value. Use it only after checking the result.
  return OnUnit("GetHiearcElems", Access::kRead, {unit, level},
                [&](Call& call, Store& store) { return store.GetLevel(call, level, capacity); });
}

int ReduceDataHiearc(int unit, int level, int maximum) {
  // The maximum is the last number kept: 10 deletes elements from 11 up, and 0 empties the level.
  return OnUnit("ReduceDataHiearc", Access::kWrite, {unit, level},
                [&](Call& call, Store& store) { return store.ReduceLevel(call, level, maximum); });
}

int DataBaseFirstEmpty(int unit, int level, int first, int* element) {
  // Set before OnUnit, so a closed unit or a failed read also leaves -1 and not an old element
  // number.
  if (element) *element = -1;
  // The starting number takes the element's place in the target, though it names where the search
  // begins and not an element that must exist.
  return OnUnit("DataBaseFirstEmpty", Access::kRead, {unit, level, first},
                [&](Call& call, Store& store) { return store.FirstEmpty(call, level, first, element); });
}

int DataBaseCheck(int unit, int level, int element) {
  return OnUnit("DataBaseCheck", Access::kRead, {unit, level, element},
                [&](Call& call, Store& store) { return store.Check(call, level, element); });
}

// ---- Named elements and store figures ----

int DataBaseNameRead(int unit, int level, int element, char* buffer, int size) {
  return OnUnit("DataBaseNameRead", Access::kRead, {unit, level, element}, [&](Call& call, Store& store) {
    return store.ReadName(call, level, element, buffer, size);
  });
}

int DataBaseNameWrite(int unit, int level, int element, const char* name) {
  return OnUnit("DataBaseNameWrite", Access::kWrite, {unit, level, element},
                [&](Call& call, Store& store) { return store.WriteName(call, level, element, name); });
}

int DataBaseDeleteElem(int unit, int level, int element) {
  return OnUnit("DataBaseDeleteElem", Access::kWrite, {unit, level, element},
                [&](Call& call, Store& store) { return store.DeleteElement(call, level, element); });
}

int DataBaseGetElemTime(int unit, int level, int element, SYSTEMTIME* created, SYSTEMTIME* modified) {
  return OnUnit("DataBaseGetElemTime", Access::kRead, {unit, level, element}, [&](Call& call, Store& store) {
    return store.ElementTimes(call, level, element, created, modified);
  });
}

int DataBaseGetTime(int unit, SYSTEMTIME* created, SYSTEMTIME* modified, SYSTEMTIME* compacted) {
  return OnUnit("DataBaseGetTime", Access::kRead, {unit}, [&](Call& call, Store& store) {
    return store.StoreTimes(call, created, modified, compacted);
  });
}

int DataBaseGetLostSpace(int unit, long* lostBytes, long* fileSize) {
  return OnUnit("DataBaseGetLostSpace", Access::kRead, {unit},
                [&](Call& call, Store& store) { return store.LostSpace(call, lostBytes, fileSize); });
}

// ---- Segments ----

int DataBaseGetSegmens(int unit, int level, int element, int* count, int* sizes, int room) {
  // Preset so that a loop up to the count does nothing when the call fails before reaching the
  // store.
  if (count) *count = 0;
  // The count may exceed the room: five segments with room 3 give count 5 but only three lengths,
  // so a loop over sizes must stop at the smaller number.
  return OnUnit("DataBaseGetSegmens", Access::kRead, {unit, level, element}, [&](Call& call, Store& store) {
    return store.GetSegments(call, level, element, count, sizes, room);
  });
}

int DataBaseSetSegmens(int unit, int level, int element, int count) {
  return OnUnit("DataBaseSetSegmens", Access::kWrite, {unit, level, element},
                [&](Call& call, Store& store) { return store.SetSegments(call, level, element, count); });
}

int DataBaseSegmensRead(int unit, int level, int element, int segment, void* buffer, int size,
                        int* length) {
  // Cleared first, so a caller that goes by the length alone takes no stale bytes after a failure.
  if (length) *length = 0;
  // A segment longer than the buffer is cut: 100 bytes read with size 40 give length 40.
  // DataBaseGetSegmens tells the full length.
  return OnUnit("DataBaseSegmensRead", Access::kRead, {unit, level, element, segment},
                [&](Call& call, Store& store) {
                  return store.ReadSegment(call, level, element, segment, buffer, size, length);
                });
}

int DataBaseSegmensWrite(int unit, int level, int element, int segment, const void* data, int length) {
  return OnUnit("DataBaseSegmensWrite", Access::kWrite, {unit, level, element, segment},
                [&](Call& call, Store& store) {
                  return store.WriteSegment(call, level, element, segment, data, length);
                });
}

// ---- Attribute records ----

int DataBaseJellemzoRead(int unit, int level, int element, void* buffer, int words) {
  // The size is in 16-bit words, not bytes: 64 words need a buffer of 128 bytes.
  return OnUnit("DataBaseJellemzoRead", Access::kRead, {unit, level, element}, [&](Call& call, Store& store) {
    return store.ReadAttributes(call, level, element, buffer, words);
  });
}

int DataBaseJellemzoWrite(int unit, int level, int element, const void* data, int words) {
  // Only the leading words are replaced: writing 3 words to a record of 10 keeps the other 7.
  return OnUnit("DataBaseJellemzoWrite", Access::kWrite, {unit, level, element},
                [&](Call& call, Store& store) {
                  return store.WriteAttributes(call, level, element, data, words);
                });
}

// ---- Compression and error control ----

int DataBaseCompress(int unit, int spareUnit, const char* targetPath, void* workBuffer, int workSize,
                     HWND progress) {
  (void)spareUnit;
  (void)workBuffer;
  (void)workSize;
  (void)progress;
  // Runs as a write, so it counts for an armed write fault. The unit stays open on its old file,
  // and the caller must close it before swapping in the copy.
  return OnUnit("DataBaseCompress", Access::kWrite, {unit}, [&](Call& call, Store& store) {
    if (!targetPath || !*targetPath) return call.Fail(TABULON_ERROR_PATH, "no target path");
    return store.CompactCopy(call, PathText(targetPath));
  });
}

// Makes no Call of its own, since the silence lasts for one call and would otherwise be used up
// here.
void DataBaseSetNoError(int code) { tabulon::SilenceNextCall(code); }

void DataBaseSetErrorMapping(TabulonErrorCallback callback) { tabulon::SetErrorMapping(callback); }
