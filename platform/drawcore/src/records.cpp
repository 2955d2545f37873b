// The record walk, reading and writing records through the element buffer, the delete mark,
// layers, the record search under the current point and the store's extents.

#include <math.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "internal.h"

namespace drawcore {
namespace {

// The walk guard. Drawcore keeps one walk position per store and one element buffer, so two
// threads may never walk at once. A thread holds the walk from its first walk call until its walk
// ends (next_record answers 0) or the thread ends; a walk call of another thread meanwhile is an
// overlap, recorded once per thread and hold.
struct WalkGuard {
  std::mutex lock;
  bool held = false;
  std::thread::id owner;
  DWORD ownerId = 0;
  std::set<std::thread::id> intruders;
  std::vector<std::string> overlaps;
};
WalkGuard& Guard() {
  static WalkGuard guard;
  return guard;
}

void ReleaseWalk() {
  WalkGuard& g = Guard();
  std::lock_guard<std::mutex> hold(g.lock);
  if (g.held && g.owner == std::this_thread::get_id()) {
    g.held = false;
    g.intruders.clear();
  }
}

// Gives the walk back when its thread ends in the middle of one.
struct WalkingThread {
  bool walked = false;
  ~WalkingThread() {
    if (walked) ReleaseWalk();
  }
};
thread_local WalkingThread t_walking;

// A walk call: the walk taken when it is free (take), an overlap recorded when another thread
// holds it.
void WalkCall(bool take, const char* call) {
  WalkGuard& g = Guard();
  const std::thread::id self = std::this_thread::get_id();
  std::lock_guard<std::mutex> hold(g.lock);
  if (g.held && g.owner != self) {
    if (g.intruders.insert(self).second)
      g.overlaps.push_back(std::string(call) + " of thread " + std::to_string(GetCurrentThreadId()) +
                           " while thread " + std::to_string(g.ownerId) + " walks");
    return;
  }
  if (take && !g.held) {
    g.held = true;
    g.owner = self;
    g.ownerId = GetCurrentThreadId();
    t_walking.walked = true;
  }
}

int g_writeLayer = 0;
int32_t g_readGraphicType = 0;  // graphic type of the record read last (SetWriteLayer_KeepGType)
bool g_userBreak = false;

bool Passes(int filter, const DrawRecordHeader* h) {
  switch (filter) {
    case DC_WALK_BACKGROUND:
      return LayerState(h->layer) == 2;
    case DC_WALK_OTHER_LAYERS:
      return LayerState(h->layer) != 2;
    case DC_WALK_GROUP_HEADS:
      return h->type == DC_REC_GROUP_HEAD;
    case DC_WALK_GENERAL:
      return true;
    default:  // DC_WALK_ALL and anything else
      return h->type != DC_REC_ATTRIBUTE;
  }
}

// Offset of the record at an address of the current store, -1 when it is none.
int32_t OffsetOf(const StoreRef& s, const char* address) {
  if (!s.valid() || !address) return -1;
  const intptr_t off = address - s.records();
  if (off < 0 || off > s.used()) return -1;
  return (int32_t)off;
}

DrawRecordHeader* Current(const StoreRef& s) {
  const int32_t off = CurrentOffset(s);
  return off < 0 ? nullptr : RecordAt(s, off);
}

void Mark(const StoreRef& s, DrawRecordHeader* h) {
  h->flags |= DC_RECORD_DELETED;
  MarkChanged(s);
}

// The in-place rewrite: SetIndentJel names a record; when DeleteNextRecord then deletes that very
// record, the next record_write takes its place (the records behind it move by the difference in
// length) instead of going to the end. Any other walk step forgets it.
struct IndentMark {
  int slot = -1;
  int32_t offset = -1;
  bool deleted = false;
};
IndentMark g_indent;
void ForgetIndent() { ForgetRecordIndent(); }


bool ReplaceRecord(const StoreRef& s, int32_t off, int type, int layer, int32_t graphicType,
                   const std::vector<uint8_t>& payload) {
  DrawRecordHeader* old = RecordAt(s, off);
  const int32_t total = DC_RECORD_HEADER_BYTES + (int32_t)payload.size();
  if (!old || !(old->flags & DC_RECORD_DELETED) || total > DC_MAX_RECORD_BYTES) return false;
  const int32_t used = s.used(), oldLength = old->length;
  if (used - oldLength + total > s.capacity) return false;
  char* at = s.records() + off;
  memmove(at + total, at + oldLength, (size_t)(used - off - oldLength));
  DrawRecordHeader h{};
  h.length = (int16_t)total;
  h.type = (uint8_t)type;
  h.layer = (uint8_t)layer;
  h.graphicType = graphicType;
  memcpy(at, &h, sizeof h);
  if (!payload.empty()) memcpy(at + DC_RECORD_HEADER_BYTES, payload.data(), payload.size());
  s.header->usedLength = used - oldLength + total;
  s.header->walkCursor = off + 1;
  MarkChanged(s);
  return true;
}

// The records next_record yielded since the last reset.
int& RecordsWalked() {
  static int walked = 0;
  return walked;
}

}  // namespace

void ForgetRecordIndent() { g_indent = IndentMark(); }

int WriteLayer() { return g_writeLayer; }

int LayerState(int layer) {
  if (layer < 1 || layer > 254) return 1;
  return Sizes().layerStates[layer - 1];
}

void ResetRecordsForTests() {
  {
    WalkGuard& g = Guard();
    std::lock_guard<std::mutex> hold(g.lock);
    g.held = false;
    g.intruders.clear();
    g.overlaps.clear();
  }
  g_writeLayer = 0;
  g_readGraphicType = 0;
  g_userBreak = false;
  RecordsWalked() = 0;
}

std::vector<std::string> WalkOverlaps() {
  WalkGuard& g = Guard();
  std::lock_guard<std::mutex> hold(g.lock);
  return g.overlaps;
}

}  // namespace drawcore

using namespace drawcore;

WIN32_API int DrawcoreRecordsWalked(void) { return RecordsWalked(); }

WIN32_API void rewind_record(void) {
  drawcore::WalkCall(true, "rewind_record");
  ForgetIndent();
  StoreRef s = CurrentStore();
  if (s.valid()) s.header->walkCursor = 0;
}

WIN32_API int next_record(int filter, int advance) {
  (void)advance;
  drawcore::WalkCall(true, "next_record");
  ForgetIndent();
  StoreRef s = CurrentStore();
  if (!s.valid()) {
    drawcore::ReleaseWalk();
    return 0;
  }
  const int32_t used = s.used();
  int32_t off = 0;
  if (s.header->walkCursor > 0) {
    const int32_t cur = s.header->walkCursor - 1;
    DrawRecordHeader* h = RecordAt(s, cur);
    off = h ? cur + h->length : used;
  }
  while (off < used) {
    DrawRecordHeader* h = RecordAt(s, off);
    if (!h) break;  // a damaged record ends the walk
    if (!(h->flags & DC_RECORD_DELETED) && Passes(filter, h)) {
      s.header->walkCursor = off + 1;
      ++RecordsWalked();
      return h->type;
    }
    off += h->length;
  }
  s.header->walkCursor = used + 1;
  drawcore::ReleaseWalk();
  return 0;
}

WIN32_API int record_data_read(int type) {
  (void)type;  // the record's own type decides its layout
  drawcore::WalkCall(false, "record_data_read");
  StoreRef s = CurrentStore();
  DrawRecordHeader* h = s.valid() ? Current(s) : nullptr;
  if (!h) return 0;
  // A damaged record is not read: the element buffer keeps what it held.
  Element e = ElementOfRecord(h);
  if (e.damaged) return 0;
  ElementToBuffer(e);
  g_readGraphicType = h->graphicType;
  return 1;
}

WIN32_API int record_write(int type) {
  StoreRef s = CurrentStore();
  if (!s.valid()) return 0;
  Element e = ElementFromBuffer(type);
  bool ok = false;
  std::vector<uint8_t> payload = EncodePayload(e, ok);
  if (!ok) return 0;
  if (g_indent.deleted && g_indent.slot == CurrentSlot()) {
    const int32_t off = g_indent.offset;
    ForgetIndent();
    return ReplaceRecord(s, off, type, g_writeLayer, Settings().writeGraphicType, payload) ? 1 : 0;
  }
  return AppendRecord(s, type, g_writeLayer, Settings().writeGraphicType, payload.data(), (int)payload.size()) ? 1 : 0;
}

WIN32_API char* get_record_adress(int which) {
  StoreRef s = CurrentStore();
  if (!s.valid()) return nullptr;
  if (which == DC_ADDRESS_END) return s.records() + s.used();
  const int32_t off = CurrentOffset(s);
  return off < 0 ? nullptr : s.records() + off;
}

WIN32_API int set_record_adress(char* address) {
  StoreRef s = CurrentStore();
  const int32_t off = OffsetOf(s, address);
  if (off != g_indent.offset || CurrentSlot() != g_indent.slot) ForgetIndent();
  if (off < 0) return 0;
  if (off == s.used()) {
    s.header->walkCursor = off + 1;  // the end: the walk is over
    return 1;
  }
  if (!RecordAt(s, off)) return 0;
  s.header->walkCursor = off + 1;
  return 1;
}

WIN32_API int SetIndentJel(char* record) {
  ForgetIndent();
  if (!set_record_adress(record)) return 0;
  StoreRef s = CurrentStore();
  g_indent.slot = CurrentSlot();
  g_indent.offset = CurrentOffset(s);
  return 1;
}

WIN32_API int set_record_sign(int sign, char* address) {
  (void)sign;  // 0, the delete mark, is the only mark the callers set
  StoreRef s = CurrentStore();
  const int32_t off = OffsetOf(s, address);
  DrawRecordHeader* h = off < 0 ? nullptr : RecordAt(s, off);
  if (!h) return 0;
  Mark(s, h);
  return 1;
}

WIN32_API int get_record_type(void) {
  StoreRef s = CurrentStore();
  DrawRecordHeader* h = s.valid() ? Current(s) : nullptr;
  return h ? h->type : 0;
}

// A group head counts its attribute items.
WIN32_API int get_record_bytes(int type) {
  bool ok = false;
  std::vector<uint8_t> payload = EncodePayload(ElementFromBuffer(type), ok);
  return ok ? (int)payload.size() : 0;
}

WIN32_API int get_record_layer(void) {
  StoreRef s = CurrentStore();
  DrawRecordHeader* h = s.valid() ? Current(s) : nullptr;
  return h ? h->layer : 0;
}

WIN32_API int GetGrafikType(void) {
  StoreRef s = CurrentStore();
  DrawRecordHeader* h = s.valid() ? Current(s) : nullptr;
  return h ? h->graphicType : 0;
}

WIN32_API void SetWriteGrafikType(int code) { Settings().writeGraphicType = code; }

WIN32_API int DeleteNextRecord(void) {
  StoreRef s = CurrentStore();
  DrawRecordHeader* h = s.valid() ? Current(s) : nullptr;
  if (!h) return 0;
  if (g_indent.offset >= 0 && g_indent.slot == CurrentSlot() && CurrentOffset(s) == g_indent.offset)
    g_indent.deleted = true;
  Mark(s, h);
  return 1;
}

// A group head takes its members and its tail with it; nested groups count.
WIN32_API int DbEDelFromDraw(int filter) {
  (void)filter;
  StoreRef s = CurrentStore();
  DrawRecordHeader* h = s.valid() ? Current(s) : nullptr;
  if (!h) return 0;
  if (h->type != DC_REC_GROUP_HEAD) {
    Mark(s, h);
    return 1;
  }
  int depth = 0;
  int32_t off = CurrentOffset(s);
  while (DrawRecordHeader* r = RecordAt(s, off)) {
    if (r->type == DC_REC_GROUP_HEAD) ++depth;
    if (r->type == DC_REC_GROUP_TAIL) --depth;
    Mark(s, r);
    off += r->length;
    if (depth == 0) break;
  }
  return 1;
}

WIN32_API int CheckMouseState(void) { return g_userBreak ? 1 : 0; }
WIN32_API void DrawcoreSetUserBreak(int pending) { g_userBreak = pending != 0; }

WIN32_API int SetDbElemHosszEllFlag(int on) {
  (void)on;
  return 1;
}

WIN32_API int JellRec_MemLefoglal(void) { return AttributeBuffer() ? 1 : 0; }

// Attribute items follow the fixed part of the group head: int16 size (name and data included),
// 50-byte name, data.
WIN32_API int JellOlvAdat_Nev(const char* name, char* buffer, int size) {
  if (!name || !buffer || size <= 0) return 0;
  buffer[0] = 0;
  const uint8_t* head = GroupBuffer();
  const GroupHeadRecord* g = reinterpret_cast<const GroupHeadRecord*>(head);
  int end = DC_GROUP_HEAD_BYTES + (g->itemBytes > 0 ? g->itemBytes : 0);
  if (end > DC_GROUP_BUFFER_BYTES) end = DC_GROUP_BUFFER_BYTES;
  int at = DC_GROUP_HEAD_BYTES;
  while (at + 52 <= end) {
    int16_t itemSize = 0;
    memcpy(&itemSize, head + at, 2);
    if (itemSize < 52 || at + itemSize > end) break;
    char itemName[51] = {0};
    memcpy(itemName, head + at + 2, 50);
    if (strcmp(itemName, name) == 0) {
      int n = itemSize - 52;
      if (n > size - 1) n = size - 1;
      memcpy(buffer, head + at + 52, n);
      buffer[n] = 0;
      return n;
    }
    at += itemSize;
  }
  return 0;
}

WIN32_API int RajzHatarKeres(DrawPoint* lowest, DrawPoint* highest, int reserved1, int reserved2) {
  (void)reserved1;
  (void)reserved2;
  if (!lowest || !highest) return 0;
  bool any = false;
  DrawPoint lo{}, hi{};
  ForEachRecord(CurrentStore(), [&](int32_t, DrawRecordHeader* h, const uint8_t*, int) {
    DrawPoint a, b;
    if (IsDrawable(h->type) && ElementBounds(ElementOfRecord(h), a, b)) {
      if (!any) {
        lo = a;
        hi = b;
      } else {
        lo = {fmin(lo.x, a.x), fmin(lo.y, a.y)};
        hi = {fmax(hi.x, b.x), fmax(hi.y, b.y)};
      }
      any = true;
    }
    return true;
  });
  if (!any) return 0;
  if (lowest->x <= highest->x && lowest->y <= highest->y) {
    lo = {fmin(lo.x, lowest->x), fmin(lo.y, lowest->y)};
    hi = {fmax(hi.x, highest->x), fmax(hi.y, highest->y)};
  }
  *lowest = lo;
  *highest = hi;
  return 1;
}

// The record nearest to the current point within the search distance; later records win ties
// (they lie on top). A search for a group head (an element) finds the outermost group whose member
// lies nearest, as the host finds an element by any of its lines.
static int SearchAtCurrentPoint(int type) {
  constexpr double kSearchDistance = 1.0;
  StoreRef s = CurrentStore();
  const DrawPoint p = Settings().currentPoint;
  int32_t best = -1;
  double bestDistance = kSearchDistance;
  std::vector<int32_t> openGroups;
  ForEachRecord(s, [&](int32_t off, DrawRecordHeader* h, const uint8_t*, int) {
    if (h->type == DC_REC_GROUP_HEAD) {
      openGroups.push_back(off);
      return true;
    }
    if (h->type == DC_REC_GROUP_TAIL) {
      if (!openGroups.empty()) openGroups.pop_back();
      return true;
    }
    const bool element = type == DC_REC_GROUP_HEAD && !openGroups.empty() && IsDrawable(h->type);
    if ((type == 0 && IsDrawable(h->type)) || h->type == type || element) {
      const double d = ElementDistance(ElementOfRecord(h), p);
      if (d <= bestDistance) {
        bestDistance = d;
        best = element ? openGroups.front() : off;
      }
    }
    return true;
  });
  if (best < 0) return 0;
  s.header->walkCursor = best + 1;
  record_data_read(0);
  return RecordAt(s, best)->type;
}

WIN32_API int IdSearchExistItem(void) { return SearchAtCurrentPoint(0); }
WIN32_API int SearchExistItem(int type) { return SearchAtCurrentPoint(type); }

WIN32_API int AskPoint(const DrawPoint* point) {
  if (!point) return 0;
  const DrawingSettingsBlock& s = Settings();
  if (s.inputPointCount < 1) return 0;
  const DrawPoint a = s.inputPoints[0], b = s.currentPoint;
  return point->x >= fmin(a.x, b.x) && point->x <= fmax(a.x, b.x) && point->y >= fmin(a.y, b.y) &&
         point->y <= fmax(a.y, b.y);
}

// ---- Layers ----

WIN32_API void SetWriteLayer(int layer) {
  if (layer < 0 || layer > 255) return;
  g_writeLayer = layer;
  Sizes().currentLayer = (int16_t)layer;
}

WIN32_API void SetWriteLayer_KeepGType(int layer) {
  SetWriteLayer(layer);
  Settings().writeGraphicType = g_readGraphicType;
}

WIN32_API int GetWriteLayer(void) { return g_writeLayer; }

WIN32_API int grafik_layer_clear(int layer, int flag) {
  (void)flag;
  StoreRef s = CurrentStore();
  int n = 0;
  ForEachRecord(s, [&](int32_t, DrawRecordHeader* h, const uint8_t*, int) {
    if (h->layer == layer) {
      h->flags |= DC_RECORD_DELETED;
      ++n;
    }
    return true;
  });
  if (n) MarkChanged(s);
  return n;
}

WIN32_API int grafik_layers_clear(void) {
  EmptyStore(CurrentStore());
  return 1;
}

WIN32_API int all_grafik_layers_clear(void) {
  EmptyStore(SlotStore(1));
  EmptyStore(SlotStore(0));
  return 1;
}

// The records of the current store drawn into the view as they are, over what the view shows (an
// example popup draws its texts first and the symbol's drawing after them).
WIN32_API void aktual_layer_redraw(int flag) {
  (void)flag;
  for (DisplayItem& d : StoreDisplayItems(CurrentStore(), false)) AddDisplayItem(std::move(d));
}
