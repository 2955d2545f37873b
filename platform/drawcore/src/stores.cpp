// The record stores: Drawcore's own sheet and paste stores, the stores callers install in their
// place, page memory blocks, and the undo buffers with their histories.

#include <stdlib.h>

#include <deque>
#include <map>

#include <standin/call_log.h>

#include "internal.h"

namespace drawcore {
namespace {

// Both sizes count the whole buffer with its prefix; SlotStore takes DC_STORE_PREFIX_BYTES off to
// get the room for records.
constexpr int32_t kOwnSheetBytes = 2048000;
constexpr int32_t kOwnPasteBytes = 524288;
// Opening a 21st step drops the oldest. CommandUndo only moves images from one deque to the other,
// so both together stay within this depth too.
constexpr size_t kUndoDepth = 20;

// Each entry is a full copy of a store's record bytes, with the newest at the back.
struct UndoHistory {
  std::deque<std::string> undo, redo;
};

// An empty slot means that Drawcore's own store applies; Slot fills it in on first use.
struct StoreState {
  DrawingStoreDescriptor own[2]{};    // Drawcore's paste (0) and sheet (1) stores
  std::vector<char> ownData[2];
  DrawingStoreDescriptor* slot[2]{};  // what is installed now
  int current = 1;
  DrawStoreHeader* currentRecord = nullptr;  // the variable the host record's +275 points to
  std::map<const void*, UndoHistory> undo;   // by undo buffer
  bool clipboard = false;
  bool spoilUndo = false;  // CreateUndoBuffer hands out unusable buffers
} g;

// The 16-byte block is only a key and a validity mark: the history itself lives in g.undo under
// the block's address. When calloc fails the store works without undo.
void* NewUndoBuffer() {
  int32_t* b = static_cast<int32_t*>(calloc(4, sizeof(int32_t)));
  if (!b) return nullptr;
  b[0] = DC_UNDO_BUFFER_VALID;
  g.undo[b];
  return b;
}

// A store's empty image: the prefix with a zero header.
void InitStore(DrawingStoreDescriptor& d, std::vector<char>& data, int32_t bytes, const char* name) {
  // The descriptor points into this vector, so the vector must not be resized while the descriptor
  // is in use.
  data.assign(bytes, 0);
  d.data = data.data();
  d.header = reinterpret_cast<DrawStoreHeader*>(d.data);
  d.bufferSize = d.fillLimit = bytes;
  d.undoBuffer = NewUndoBuffer();
  CopyText(d.name, sizeof d.name, name);
}

// The index must be 0 or 1. An own store that was replaced for a while comes back with its
// records, because it is initialised only when it has no data yet.
DrawingStoreDescriptor* Slot(int slot) {
  if (!g.slot[slot]) {
    DrawingStoreDescriptor& d = g.own[slot];
    if (!d.data) InitStore(d, g.ownData[slot], slot == 1 ? kOwnSheetBytes : kOwnPasteBytes, slot == 1 ? "Sheet" : "Paste");
    g.slot[slot] = &d;
  }
  return g.slot[slot];
}

// The smallest store accepted has room for the prefix and one record without payload.
bool Usable(const DrawingStoreDescriptor* d) {
  return d && d->data && d->header && d->bufferSize >= DC_STORE_PREFIX_BYTES + DC_RECORD_HEADER_BYTES;
}

UndoHistory* HistoryOf(const StoreRef& s) {
  // A copy of the field: the descriptor may lie unaligned inside a caller's packed record, and
  // find() takes its key by reference.
  void* const buffer = s.desc ? s.desc->undoBuffer : nullptr;
  if (!buffer) return nullptr;
  auto it = g.undo.find(buffer);
  // The map is searched before the buffer is read, so a pointer that NewUndoBuffer did not hand
  // out is never dereferenced here.
  if (it == g.undo.end() || *static_cast<int32_t*>(buffer) != DC_UNDO_BUFFER_VALID) return nullptr;
  return &it->second;
}

// Only the record bytes are kept, not the header, so Restore has to set the length and the cursor
// itself.
std::string Snapshot(const StoreRef& s) { return std::string(s.records(), s.used()); }

void Restore(const StoreRef& s, const std::string& image) {
  // The limits of a store can shrink after the snapshot; an image that no longer fits leaves the
  // records as they are.
  if ((int32_t)image.size() > s.capacity) return;
  memcpy(s.records(), image.data(), image.size());
  s.header->usedLength = (int32_t)image.size();
  s.header->walkCursor = 0;
  MarkChanged(s);
}

// Returns the descriptor replaced, so that a caller can put it back later; null means that nothing
// was installed.
DrawingStoreDescriptor* Install(int slot, DrawingStoreDescriptor* descriptor) {
  if (slot != 0 && slot != 1) return nullptr;
  if (descriptor && !Usable(descriptor)) return nullptr;
  DrawingStoreDescriptor* previous = Slot(slot);
  g.slot[slot] = descriptor;  // null: Drawcore's own store again
  SyncCurrentRecordPointer();
  return previous;
}

}  // namespace

StoreRef SlotStore(int slot) {
  StoreRef s;
  s.desc = Slot(slot == 0 ? 0 : 1);
  s.data = s.desc->data;
  s.header = s.desc->header;
  int32_t limit = s.desc->bufferSize;
  // The lower limit wins: a bufferSize of 2048000 with a fillLimit of 1000000 leaves 1000000 less
  // the prefix. A fillLimit of 0 or below sets no limit.
  if (s.desc->fillLimit > 0 && s.desc->fillLimit < limit) limit = s.desc->fillLimit;
  s.capacity = limit - DC_STORE_PREFIX_BYTES;
  if (s.capacity < 0) s.capacity = 0;
  return s;
}

StoreRef CurrentStore() { return SlotStore(g.current); }
int CurrentSlot() { return g.current; }

// Has to run after each change of the current slot or of an installed store, or the host keeps the
// header of the former one.
void SyncCurrentRecordPointer() {
  g.currentRecord = SlotStore(g.current).header;
  ApplDllVezMu* h = Host();
  if (!h) return;
  // A host without a variable of its own is given Drawcore's; otherwise the host's variable is
  // written through the pointer.
  if (!h->current_drawing_record) h->current_drawing_record = reinterpret_cast<void**>(&g.currentRecord);
  *h->current_drawing_record = g.currentRecord;
}

DrawRecordHeader* RecordAt(const StoreRef& s, int32_t offset) {
  const int32_t used = s.used();
  if (offset < 0 || offset + DC_RECORD_HEADER_BYTES > used) return nullptr;
  DrawRecordHeader* h = reinterpret_cast<DrawRecordHeader*>(s.records() + offset);
  // A length of at least one header also makes the walks that add h->length move on, so they end.
  if (h->length < DC_RECORD_HEADER_BYTES || offset + h->length > used) return nullptr;
  return h;
}

int32_t CurrentOffset(const StoreRef& s) {
  // The cursor holds the offset plus one, so 0 means no current record: 0 gives -1, which RecordAt
  // refuses.
  const int32_t c = s.header->walkCursor - 1;
  return RecordAt(s, c) ? c : -1;
}

// Adds one record at the end or nothing at all. A payload of 4 bytes with the 13-byte header makes
// a record of 17.
bool AppendRecord(const StoreRef& s, int type, int layer, int32_t graphicType, const void* payload, int bytes) {
  const int32_t total = DC_RECORD_HEADER_BYTES + bytes;
  const int32_t used = s.used();
  if (bytes < 0 || total > DC_MAX_RECORD_BYTES || used + total > s.capacity) return false;
  DrawRecordHeader h{};
  h.length = (int16_t)total;
  h.type = (uint8_t)type;
  h.layer = (uint8_t)layer;
  h.graphicType = graphicType;
  char* at = s.records() + used;
  memcpy(at, &h, sizeof h);
  if (bytes) memcpy(at + DC_RECORD_HEADER_BYTES, payload, bytes);
  s.header->usedLength = used + total;
  MarkChanged(s);
  return true;
}

void MarkChanged(const StoreRef& s) {
  if (s.header) s.header->changed = 1;
}

void EmptyStore(const StoreRef& s) {
  if (!s.valid()) return;
  s.header->usedLength = 0;
  s.header->walkCursor = 0;
  // Emptying counts as a change, which is why loading a sheet clears the flag again afterwards.
  MarkChanged(s);
}

// Closes the gaps in place. With records of 20 (deleted), 30 and 40 bytes, the second moves from
// 20 to 0, the third from 50 to 30, and 70 bytes stay in use.
void PackStore(const StoreRef& s) {
  int32_t out = 0;
  const int32_t used = s.used();
  int32_t off = 0;
  while (off < used) {
    DrawRecordHeader* h = RecordAt(s, off);
    if (!h) break;  // a damaged tail is dropped
    // Read before the move, since an overlapping memmove can overwrite the header h points to.
    const int32_t len = h->length;
    if (!(h->flags & DC_RECORD_DELETED)) {
      if (out != off) memmove(s.records() + out, s.records() + off, len);
      out += len;
    }
    off += len;
  }
  s.header->usedLength = out;
  // The old cursor may now point into the middle of a record.
  s.header->walkCursor = 0;
}

void ForgetUndo(const StoreRef& s) {
  if (UndoHistory* u = HistoryOf(s)) {
    u->undo.clear();
    u->redo.clear();
  }
}

void ResetStoresForTests() {
  // Drawcore's own stores' undo buffers are its own; a caller's go with the caller's stores.
  for (DrawingStoreDescriptor& d : g.own)
    if (d.undoBuffer && g.undo.count(d.undoBuffer)) free(d.undoBuffer);
  // Destroys the map and the own data, so the loop above, which reads both, has to come first.
  g = StoreState();
}

}  // namespace drawcore

using namespace drawcore;

// A value other than 0 or 1 changes no store and just asks for the current one, though the record
// indent is forgotten either way.
WIN32_API int DrawingDataAdress(int store) {
  const int previous = g.current;
  ForgetRecordIndent();
  if (store == 0 || store == 1) {
    g.current = store;
    SyncCurrentRecordPointer();
  }
  return previous;
}

WIN32_API DrawingStoreDescriptor* DrawingDataAdressExt(DrawingStoreDescriptor* descriptor, int store) {
  return Install(store, descriptor);
}

WIN32_API DrawingStoreDescriptor* PasteDataAdressExt(DrawingStoreDescriptor* descriptor, int install) {
  (void)install;
  return Install(0, descriptor);
}

WIN32_API char* GetPasteDataAdress(void) { return SlotStore(0).data; }

// Returns 0 on success and 1 on failure. The block owns its memory until UnLockPageMemoryAll, and
// is not installed here.
WIN32_API int LockPageMemoryAll(DrawingStoreDescriptor* block, const char* name, int pageNumber, int size, int flag) {
  (void)pageNumber;
  (void)flag;
  if (!block || size < DC_STORE_PREFIX_BYTES + DC_RECORD_HEADER_BYTES) return 1;
  char* data = static_cast<char*>(calloc(1, size));
  if (!data) return 1;
  memset(block, 0, sizeof *block);
  block->data = data;
  block->header = reinterpret_cast<DrawStoreHeader*>(data);
  block->undoBuffer = NewUndoBuffer();
  block->fillLimit = block->bufferSize = size;
  block->openFlag = 1;
  CopyText(block->name, sizeof block->name, name ? name : "");
  return 0;
}

WIN32_API void UnLockPageMemoryAll(DrawingStoreDescriptor* block) {
  if (!block || !block->data) return;
  // The block leaves its slots before its memory is freed, so that neither the slots nor the
  // host's record pointer keep its address.
  for (int slot = 0; slot < 2; ++slot)
    if (g.slot[slot] == block) Install(slot, nullptr);
  ReleaseUndoBuffer(block->undoBuffer);
  free(block->data);
  // The cleared data pointer makes a second call return at once.
  memset(block, 0, sizeof *block);
}

WIN32_API int LockDrawMemory(void) { return 0; }
WIN32_API int UnLockDrawMemory(void) { return 0; }

// The paste data stay in memory; the descriptor reports the spill file as the callers expect.
WIN32_API int CreateTmpFile(void) {
  DrawingStoreDescriptor* d = Slot(0);
  d->openFlag = 1;
  return 1;
}

WIN32_API int CloseTmpFile(void) {
  DrawingStoreDescriptor* d = Slot(0);
  d->openFlag = 0;
  d->fileHandle = nullptr;
  return 1;
}

WIN32_API int grafik_data_order(void) {
  // Offsets taken before this call no longer hold.
  PackStore(CurrentStore());
  return 1;
}

WIN32_API int IsDataInBaseClipboard(void) { return g.clipboard ? 1 : 0; }
WIN32_API void DrawcoreSetClipboardData(int present) { g.clipboard = present != 0; }

// ---- Undo ----

WIN32_API void* CreateUndoBuffer(void) {
  void* b = NewUndoBuffer();
  // The entry stays in the map, so ReleaseUndoBuffer can still free the buffer, but HistoryOf
  // finds no history for it.
  if (b && g.spoilUndo) static_cast<int32_t*>(b)[0] = 0;
  return b;
}

WIN32_API void DrawcoreSpoilUndoBuffers(int spoiled) { g.spoilUndo = spoiled != 0; }

WIN32_API int DrawcoreUndoBuffersHeld(void) { return static_cast<int>(g.undo.size()); }

WIN32_API void ReleaseUndoBuffer(void* buffer) {
  auto it = g.undo.find(buffer);
  if (it == g.undo.end()) return;
  g.undo.erase(it);
  static_cast<int32_t*>(buffer)[0] = 0;
  free(buffer);
}

// Must be called before the command changes the store, because the snapshot is the state an undo
// returns to.
WIN32_API void CommandTypeChange(void) {
  standin::RecordCall("CommandTypeChange");
  StoreRef s = CurrentStore();
  UndoHistory* u = HistoryOf(s);
  if (!u) return;
  u->undo.push_back(Snapshot(s));
  if (u->undo.size() > kUndoDepth) u->undo.pop_front();
  // After a new step the undone states no longer follow from the present one.
  u->redo.clear();
}

// The changes that follow belong to the step opened before.
WIN32_API void SetCommandTypeBefore(void) {}
// Closes the undo step; headless there is nothing to show, so the call is only recorded.
WIN32_API void set_command_arrow(void) { standin::RecordCall("set_command_arrow"); }

WIN32_API void all_command_arrow_clear(void) { ForgetUndo(CurrentStore()); }

// 2 means redo, other values undo. If a step was opened at state A and the store is now B, undo
// puts B on the redo side and restores A.
WIN32_API int CommandUndo(int which) {
  StoreRef s = CurrentStore();
  UndoHistory* u = HistoryOf(s);
  if (!u) return 0;
  std::deque<std::string>& from = which == 2 ? u->redo : u->undo;
  std::deque<std::string>& to = which == 2 ? u->undo : u->redo;
  if (from.empty()) return 0;
  // Saved before Restore overwrites the records.
  to.push_back(Snapshot(s));
  Restore(s, from.back());
  from.pop_back();
  return 1;
}

WIN32_API int Is_Undo_Command(int which) {
  UndoHistory* u = HistoryOf(CurrentStore());
  if (!u) return 0;
  return which == 2 ? !u->redo.empty() : !u->undo.empty();
}
