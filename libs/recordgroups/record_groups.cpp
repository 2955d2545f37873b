// Drawing-record groups on Drawcore's two stores: building one in the paste store, placing it,
// finding and reading it on the sheet, its attribute items, free attribute records and the
// remembered write layer.
#include "libs/recordgroups/record_groups.h"

#include <string.h>

#include <algorithm>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace recordgroups {
namespace {

// Builds, places, finds and reads drawing groups through Drawcore, with the one head buffer in the
// host's drawing settings as shared state. A build measures the paste store's members, writes a
// head carrying the length word, rewrites the members behind it while marking the old records
// deleted, adds a tail and has the store reordered. The item functions walk the packed items
// behind the head's fixed part, and a change keeps itemBytes, itemCount and length in step.
// Searches load heads into that same buffer, so a head under construction there is lost. Store
// walks run on the store selected last, and functions that select one leave it selected.
constexpr int kPasteStore = 0;
constexpr int kSheetStore = 1;

// Null without a host or its drawing settings. HeadBytes and GroupHead pass that null on, which is
// why their callers test for it first.
DrawingSettingsBlock* GroupSettings() {
  ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

uint8_t* HeadBytes() {
  DrawingSettingsBlock* s = GroupSettings();
  return s ? s->groupHead : nullptr;
}

// The used item area behind the fixed part, bounded by the buffer.
int UsedItemBytes(const GroupHeadRecord* head) {
  const int used = head->itemBytes;
  // itemBytes may come from a record read out of a drawing: a negative value counts as 0 and one
  // beyond the buffer is cut, so walks and moves stay inside it.
  return std::max(0, std::min(used, DC_GROUP_BUFFER_BYTES - DC_GROUP_HEAD_BYTES));
}

// Walks the items of the head in the buffer; `visit` (index, item start, item size) returns true to
// stop. Stops as well at an item whose size does not fit the used area.
template <typename Visit>
bool ForEachItem(Visit visit) {
  uint8_t* bytes = HeadBytes();
  if (!bytes) return false;
  const GroupHeadRecord* head = reinterpret_cast<const GroupHeadRecord*>(bytes);
  const int end = DC_GROUP_HEAD_BYTES + UsedItemBytes(head);
  int at = DC_GROUP_HEAD_BYTES;
  // The stored count and the used end both limit the walk. With fewer than 52 bytes left there is
  // no room for another item's size and name, so the walk ends there.
  for (int index = 0; index < head->itemCount && at + kItemFixedBytes <= end; ++index) {
    int16_t size = 0;
    // Items are packed without padding: behind an item of 53 bytes the next size word starts at an
    // odd offset, so it is copied out instead of read through a pointer.
    memcpy(&size, bytes + at, sizeof size);
    // A size below 52, zero included, would not step past the item's own fixed part. The false
    // returned here reads as "not found" to the callers.
    if (size < kItemFixedBytes || at + size > end) return false;
    if (visit(index, bytes + at, static_cast<int>(size))) return true;
    at += size;
  }
  return false;
}

bool SameItemName(const uint8_t* item, const char* name) {
  // One byte more than the field, zeroed, so a name filling all 50 bytes still ends in a zero.
  // Free attribute records share this layout, so FindAttributeRecord compares them here too.
  char stored[kGroupNameBytes + 1] = {0};
  memcpy(stored, item + 2, kGroupNameBytes);
  return strcmp(stored, name) == 0;
}

// The item of that name or index: its start and size; false when none.
bool ItemByName(const char* name, uint8_t** item, int* size) {
  if (!name) return false;
  // The first match wins. Without one, *item and *size keep what the caller put there.
  return ForEachItem([&](int, uint8_t* at, int bytes) {
    if (!SameItemName(at, name)) return false;
    *item = at;
    *size = bytes;
    return true;
  });
}

bool ItemByIndex(int index, uint8_t** item, int* size) {
  return ForEachItem([&](int i, uint8_t* at, int bytes) {
    // A negative index matches nothing, just like one past the last item, so both end as
    // kBadItemIndex in the callers.
    if (i != index) return false;
    *item = at;
    *size = bytes;
    return true;
  });
}

// Cuts the item out: the bytes behind it up to the used end move over it.
int RemoveItem(uint8_t* item, int size) {
  uint8_t* bytes = HeadBytes();
  GroupHeadRecord* head = GroupHead();
  // Taken before itemBytes changes, since the move and the clearing below both need the old end.
  const int end = DC_GROUP_HEAD_BYTES + UsedItemBytes(head);
  const int from = static_cast<int>(item - bytes);
  // With items of 53, 54 and 55 bytes, removing the second moves 162 - 53 - 54 = 55 bytes forward,
  // then clears the last 54, and itemBytes drops from 162 to 108. The ranges can overlap, hence
  // memmove. Pointers into items behind the removed one no longer fit afterwards.
  memmove(item, item + size, static_cast<size_t>(end - from - size));
  memset(bytes + end - size, 0, static_cast<size_t>(size));
  head->itemBytes = static_cast<int16_t>(head->itemBytes - size);
  head->length -= size;
  head->itemCount = static_cast<int16_t>(head->itemCount - 1);
  return head->itemCount;
}

int CopyItemData(const uint8_t* item, int size, void* buffer, int n) {
  if (n <= 0) return n;
  const int count = std::min(n, size - kItemFixedBytes);
  // A null buffer still yields the count that would have been copied.
  if (buffer && count > 0) memcpy(buffer, item + kItemFixedBytes, static_cast<size_t>(count));
  return count;
}

void CopyField(char* field, int width, const char* text) {
  // Clearing the whole field removes the rest of a longer old text, and copying at most width - 1
  // bytes keeps the last one zero: "123456789012" in a field of 9 becomes "12345678".
  memset(field, 0, static_cast<size_t>(width));
  if (text) memcpy(field, text, strnlen(text, static_cast<size_t>(width - 1)));
}

// The two records that enclose a group. A build drops the old ones and writes one new pair, so
// groups in the paste store do not nest.
bool Bracket(int type) { return type == DC_REC_GROUP_HEAD || type == DC_REC_GROUP_TAIL; }

// The head's record with its items, as Drawcore writes it.
int HeadRecordBytes() { return get_record_bytes(DC_REC_GROUP_HEAD); }

// The members of the paste store up to `end`: their count and their bytes.
void MeasureMembers(char* end, int* count, int* bytes) {
  *count = 0;
  *bytes = 0;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    if (get_record_adress(DC_ADDRESS_CURRENT) >= end) break;
    // Skipped before the read: loading an old head would overwrite the buffer that holds the new
    // one.
    if (Bracket(type)) continue;
    // Loaded before its size is taken, because get_record_bytes is given a type but no address.
    record_data_read(type);
    *bytes += get_record_bytes(type);
    ++*count;
  }
}

// Every record before `end` is written again behind the head (members, after the caller's step)
// and marked deleted (members and old brackets). A member keeps its layer and graphic type.
void MoveMembersBehindHead(char* end, const std::function<void(int)>& member) {
  // Layer, host layer and graphic type are noted first, as the loop sets the write layer and type
  // anew for each member, and put back after it.
  const int layer = GetWriteLayer();
  ApplDllVezMu* host = common::Module().host;
  const int16_t hostLayer = host && host->drawing_size ? host->drawing_size->currentLayer : 0;
  DrawingSettingsBlock* s = GroupSettings();
  const int32_t graphicType = s ? s->writeGraphicType : 0;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    char* at = get_record_adress(DC_ADDRESS_CURRENT);
    // The copies land behind `end` in the same store. Without this stop the walk would reach them
    // and copy them again.
    if (at >= end) break;
    if (!Bracket(type) && record_data_read(type)) {
      // Read while the walk still stands on the member, before the callback or the write can
      // change the current record.
      const int keptLayer = get_record_layer();
      const int keptType = GetGrafikType();
      // Runs before the layer and type are set, so a write layer or graphic type chosen by the
      // callback does not last; what it changes in the element buffer does.
      if (member) member(type);
      SetWriteLayer(keptLayer);
      SetWriteGrafikType(keptType);
      record_write(type);
    }
    set_record_sign(0, at);
    // Puts the position back on the old record, so next_record goes on from there and not from
    // wherever the write left it.
    set_record_adress(at);
  }
  SetWriteLayer(layer);
  if (host && host->drawing_size) host->drawing_size->currentLayer = hostLayer;
  SetWriteGrafikType(graphicType);
}

// The group built: head, members, tail, the store reordered. The length word of the plain build,
// or of the extent build. The host's answer to the length check switched on again; the reorder's
// result in *order.
int BuildGroup(int graphicType, bool extent, const GroupBuildSteps& steps, int* order) {
  GroupHeadRecord* head = GroupHead();
  if (!head) return 0;
  DrawingDataAdress(kPasteStore);
  // The boundary between old records and those of this build. It must be taken before the head is
  // written.
  char* end = get_record_adress(DC_ADDRESS_END);
  int count = 0, bytes = 0;
  // Measured ahead of the write, because the length word is part of the head that goes out first.
  MeasureMembers(end, &count, &bytes);
  // Example for the plain build: two members of 40 bytes each give 80 + 2 * 13 + the head record
  // with its items + 30. The extent build takes the item bytes plus 226 in place of the last two
  // terms.
  head->length = extent ? head->itemBytes + kExtentGroupOverhead + bytes + kRecordOverhead * count
                        : bytes + kRecordOverhead * count + HeadRecordBytes() + kGroupOverhead;
  head->length += steps.extraLength;
  if (graphicType != 0) SetWriteGrafikType(graphicType);
  record_write(DC_REC_GROUP_HEAD);
  // Only the head gets the type. MoveMembersBehindHead then notes this 0 as the current type and
  // restores it, so 0 is also what remains after the build.
  if (graphicType != 0) SetWriteGrafikType(0);
  // The length check stays off until the tail is written and the store reordered; the last line of
  // the function switches it on again.
  SetDbElemHosszEllFlag(0);
  MoveMembersBehindHead(end, steps.member);
  // Called after the members and before the tail, so what it writes lies inside the group. Those
  // records were not measured, and steps.extraLength is the way to count them in the length word.
  if (steps.beforeTail) steps.beforeTail();
  record_write(DC_REC_GROUP_TAIL);
  const int ordered = grafik_data_order();
  if (order) *order = ordered;
  return SetDbElemHosszEllFlag(1);
}

// Holds both scale factors at 1.0 for the life of the object and puts the old values back when the
// scope ends: 2.5 becomes 1.0 and then 2.5 again. Without drawing settings it does nothing.
class PasteScaleOne {
 public:
  PasteScaleOne() : s_(GroupSettings()) {
    if (!s_) return;
    x_ = s_->scaleX;
    y_ = s_->scaleY;
    s_->scaleX = 1.0;
    s_->scaleY = 1.0;
  }
  ~PasteScaleOne() {
    if (!s_) return;
    s_->scaleX = x_;
    s_->scaleY = y_;
  }

 private:
  DrawingSettingsBlock* s_;
  double x_ = 1.0, y_ = 1.0;
};

// The group at the origin, the transform at the head's insertion point and angle; the sheet's end
// address before the paste.
char* PrepareGroupAtOrigin() {
  GroupHeadRecord* head = GroupHead();
  if (!head) return nullptr;
  DrawPoint at{};
  double angle = 0;
  // Copied out before the fields are zeroed. The group is stored at the origin with angle 0 so
  // that position and turn come from the transform alone; left in the head, they would be applied
  // on top of it.
  memcpy(&at, &head->insertion, sizeof at);
  memcpy(&angle, &head->angle, sizeof angle);
  const DrawPoint origin{0, 0};
  const double none = 0;
  memcpy(&head->insertion, &origin, sizeof origin);
  memcpy(&head->angle, &none, sizeof none);
  BuildGroupFromPaste(0);
  // The transform takes the angle with the opposite sign: 0.5 in the head is passed as -0.5.
  const double turn = -angle;
  SetTranszform(0, &at.x, &at.y, &turn);
  // The build left the paste store selected. The sheet's end is read before anything is pasted, so
  // it is the address at which the placed group will begin.
  DrawingDataAdress(kSheetStore);
  return get_record_adress(DC_ADDRESS_END);
}

}  // namespace

GroupHeadRecord* GroupHead() { return reinterpret_cast<GroupHeadRecord*>(HeadBytes()); }

GroupSymbol GroupHeadSymbol() {
  GroupSymbol symbol;
  const uint8_t* bytes = HeadBytes();
  if (!bytes) return symbol;
  memcpy(&symbol.device, bytes + kSymbolHeadDevice, sizeof symbol.device);
  memcpy(&symbol.number, bytes + kSymbolHeadNumber, sizeof symbol.number);
  // The kind starts at byte 187, which is not a multiple of 4, so the values are copied bytewise.
  memcpy(&symbol.kind, bytes + kSymbolHeadKind, sizeof symbol.kind);
  return symbol;
}

int HostMaxElementBytes() { return DC_MAX_RECORD_BYTES - DC_RECORD_HEADER_BYTES; }

void ResetGroupHead() {
  uint8_t* bytes = HeadBytes();
  if (!bytes) return;
  memset(bytes, 0, static_cast<size_t>(std::min(HostMaxElementBytes(), static_cast<int>(DC_GROUP_BUFFER_BYTES))));
  // Item changes add to and subtract from this start value. A build computes the word afresh, so
  // it holds only until then.
  GroupHead()->length = HeadRecordBytes() + 4;
}

void SetGroupTexts(const char* name, const char* text2, const char* text3) {
  uint8_t* bytes = HeadBytes();
  if (!bytes) return;
  char* fields = reinterpret_cast<char*>(bytes) + offsetof(GroupHeadRecord, callerData);
  CopyField(fields, kGroupNameBytes, name);
  CopyField(fields + kGroupNameBytes, kGroupTextBytes, text2);
  CopyField(fields + kGroupNameBytes + kGroupTextBytes, kGroupTextBytes, text3);
}

void SetGroupGeometry(const double box[4], const double place[3]) {
  GroupHeadRecord* head = GroupHead();
  if (!head || !box || !place) return;
  const DrawPoint lo{box[0], box[1]}, hi{box[2], box[3]};
  const DrawPoint at{place[0], place[1]};
  // The corners run round the box from (x1, y1) by way of (x2, y1): box 0, 0, 10, 5 gives (0,0),
  // (10,0), (10,5), (0,5). The angle does not turn them.
  const DrawPoint corners[4] = {{box[0], box[1]}, {box[2], box[1]}, {box[2], box[3]}, {box[0], box[3]}};
  memcpy(&head->boxMin, &lo, sizeof lo);
  memcpy(&head->boxMax, &hi, sizeof hi);
  memcpy(&head->insertion, &at, sizeof at);
  memcpy(&head->angle, &place[2], sizeof(double));
  memcpy(head->corners, corners, sizeof corners);
}

int PutGroupItem(const char* name, const void* data, int size) {
  GroupHeadRecord* head = GroupHead();
  // Null data is accepted for size 0, which stores an item of name alone.
  if (!head || !name || size < 0 || (size > 0 && !data)) return kTooLargeForHost;
  uint8_t* old = nullptr;
  int oldSize = 0;
  const bool present = ItemByName(name, &old, &oldSize);
  // The bytes of an item about to be replaced are taken off, so a replacement is charged only for
  // the difference.
  const int needed = size + head->itemBytes - (present ? oldSize : 0) + 248;
  // The larger limit is tested first; the other way round, kTooLargeForHost would answer for these
  // sizes as well. With 55 item bytes present, a size of 32465 gives 32465 + 55 + 248 = 32768 and
  // is refused with -10.
  if (needed > DC_MAX_RECORD_BYTES) return kTooLargeForRecord;
  if (needed > HostMaxElementBytes()) return kTooLargeForHost;
  // Removed only after both limits have passed, so a refusal leaves the old item in place. The
  // removal shifts bytes, so `data` must not point into the head buffer when an item is replaced.
  if (present) RemoveItem(old, oldSize);
  uint8_t* bytes = HeadBytes();
  // Computed after the removal, so the new item lands behind the remaining ones and a replaced
  // item becomes the last.
  const int at = DC_GROUP_HEAD_BYTES + UsedItemBytes(head);
  const int16_t itemSize = static_cast<int16_t>(size + kItemFixedBytes);
  memcpy(bytes + at, &itemSize, sizeof itemSize);
  CopyField(reinterpret_cast<char*>(bytes) + at + 2, kGroupNameBytes, name);
  if (size > 0) memcpy(bytes + at + kItemFixedBytes, data, static_cast<size_t>(size));
  head->itemBytes = static_cast<int16_t>(head->itemBytes + itemSize);
  head->itemCount = static_cast<int16_t>(head->itemCount + 1);
  head->length += itemSize;
  return size;
}

void BuildGroupFromPaste(int graphicType) { BuildGroup(graphicType, false, GroupBuildSteps(), nullptr); }

int BuildGroupFromPasteWith(int graphicType, const GroupBuildSteps& steps) {
  return BuildGroup(graphicType, false, steps, nullptr);
}

int BuildGroupFromPasteExtent() {
  GroupHeadRecord* head = GroupHead();
  if (!head) return 0;
  DrawingDataAdress(kPasteStore);
  // RajzHatarKeres widens this starting box and does not shrink it: a line from (-300, 10) to (40,
  // 250) gives -300, -200, 200, 250.
  DrawPoint lo{-200, -200}, hi{200, 200};
  RajzHatarKeres(&lo, &hi, 0, 0);
  const double box[4] = {lo.x, lo.y, hi.x, hi.y};
  double place[3] = {0, 0, 0};
  // SetGroupGeometry writes position and angle along with the box, so the current ones are read
  // and handed back unchanged. This comes before the build, which writes the head out.
  memcpy(place, &head->insertion, 2 * sizeof(double));
  memcpy(place + 2, &head->angle, sizeof(double));
  SetGroupGeometry(box, place);
  int order = 0;
  BuildGroup(0, true, GroupBuildSteps(), &order);
  return order;
}

char* RemoveGroupBrackets() {
  DrawingDataAdress(kPasteStore);
  char* last = nullptr;
  rewind_record();
  for (int type = next_record(DC_WALK_GENERAL, 1); type != 0; type = next_record(DC_WALK_GENERAL, 1)) {
    // Noted for members as well as brackets, and still null at the end when the store is empty.
    last = get_record_adress(DC_ADDRESS_CURRENT);
    if (Bracket(type)) {
      set_record_sign(0, last);
      set_record_adress(last);
    }
  }
  return last;
}

char* PlaceGroupFromPaste(int layer) {
  // Putting this layer back sets the write layer too, so after a placement on a given layer both
  // equal the layer remembered before, even if the write layer had differed.
  const int kept = GetRememberedWriteLayer();
  if (layer != kKeepCurrentLayer) SetWriteLayerRemembered(layer);
  char* begin = nullptr;
  {
    const PasteScaleOne scale;
    begin = PrepareGroupAtOrigin();
    // PrepareGroupAtOrigin leaves the sheet selected, while the paste draws from the paste store.
    DrawingDataAdress(kPasteStore);
    PastePlaceOnScreenAndSheet(20, false);
    DrawingDataAdress(kSheetStore);
  }
  if (layer != kKeepCurrentLayer) SetWriteLayerRemembered(kept);
  return begin;
}

char* PlaceGroupFromPasteKeepLayer() {
  char* begin = PrepareGroupAtOrigin();
  DrawingDataAdress(kPasteStore);
  PastePlaceOnScreenAndSheet(1, true);
  // The sheet stays selected, so the returned address fits calls such as ReadGroupHeadAt.
  DrawingDataAdress(kSheetStore);
  return begin;
}

void PastePlaceOnScreenAndSheet(int colour, bool keepLayer) {
  set_draw_maszk(1);
  ScreenON();
  if (keepLayer)
    PastePlaceDraw_KeepLayer(1, colour, 1);
  else
    PastePlaceDraw(1, colour, 1);
  ScreenOFF();
  // The second pass runs with the screen off and a last argument of 0. The virtual screen is still
  // on when the function returns.
  VirtON();
  if (keepLayer)
    PastePlaceDraw_KeepLayer(1, colour, 0);
  else
    PastePlaceDraw(1, colour, 0);
}

char* FindGroupByName(const char* name, int flag) {
  const int walk = flag ? DC_WALK_GROUP_HEADS : DC_WALK_ALL;
  rewind_record();
  for (int type = next_record(walk, 1); type != 0; type = next_record(walk, 1)) {
    if (type != DC_REC_GROUP_HEAD) continue;
    char* at = get_record_adress(DC_ADDRESS_CURRENT);
    // Each head tested is loaded, so after a search without a hit the buffer holds the last head
    // looked at, not the one from before the call.
    record_data_read(type);
    if (!name) return at;
    const uint8_t* bytes = HeadBytes();
    char stored[kGroupNameBytes + 1] = {0};
    memcpy(stored, bytes + offsetof(GroupHeadRecord, callerData), kGroupNameBytes);
    if (strcmp(stored, name) == 0) return at;
  }
  return nullptr;
}

char* FindGroupByGraphicType(int graphicType) {
  rewind_record();
  for (int type = next_record(DC_WALK_GROUP_HEADS, 1); type != 0; type = next_record(DC_WALK_GROUP_HEADS, 1)) {
    // The type is asked of the record itself, so the head buffer changes only on a hit.
    if (GetGrafikType() != graphicType) continue;
    record_data_read(type);
    return get_record_adress(DC_ADDRESS_CURRENT);
  }
  return nullptr;
}

int ReadGroupHeadAt(char* address) {
  // The type is checked before the read, so the head in the buffer survives when the address holds
  // some other record.
  if (!address || !set_record_adress(address) || get_record_type() != DC_REC_GROUP_HEAD) return 0;
  return record_data_read(DC_REC_GROUP_HEAD) ? 1 : 0;
}

void GetGroupTexts(char* name, char* text2, char* text3) {
  const uint8_t* bytes = HeadBytes();
  if (!bytes) return;
  const uint8_t* fields = bytes + offsetof(GroupHeadRecord, callerData);
  if (name) memcpy(name, fields, kGroupNameBytes);
  if (text2) memcpy(text2, fields + kGroupNameBytes, kGroupTextBytes);
  if (text3) memcpy(text3, fields + kGroupNameBytes + kGroupTextBytes, kGroupTextBytes);
}

void GetGroupGeometry(double box[4], double place[3]) {
  const GroupHeadRecord* head = GroupHead();
  if (!head) return;
  if (box) {
    memcpy(box, &head->boxMin, 2 * sizeof(double));
    memcpy(box + 2, &head->boxMax, 2 * sizeof(double));
  }
  if (place) {
    memcpy(place, &head->insertion, 2 * sizeof(double));
    memcpy(place + 2, &head->angle, sizeof(double));
  }
}

void GetGroupCorners(double corners[8]) {
  const GroupHeadRecord* head = GroupHead();
  if (head && corners) memcpy(corners, head->corners, 8 * sizeof(double));
}

int DeleteGroupAt(char* address) {
  if (!address || !set_record_adress(address) || get_record_type() != DC_REC_GROUP_HEAD) return 0;
  // DbEDelFromDraw is given no address; the group is chosen by this call, which must come first.
  SetIndentJel(address);
  DbEDelFromDraw(DC_WALK_ALL);
  return 1;
}

int GetGroupItemCount() {
  const GroupHeadRecord* head = GroupHead();
  return head ? head->itemCount : 0;
}

int LocateGroupItem(const char* name, uint8_t** data) {
  uint8_t* item = nullptr;
  int size = 0;
  if (!ItemByName(name, &item, &size)) return kNoSuchItem;
  // Points into the head buffer, so it holds only until the next item change, reset or head read.
  if (data) *data = item + kItemFixedBytes;
  return size - kItemFixedBytes;
}

int LocateGroupItemAt(int index, uint8_t** data) {
  uint8_t* item = nullptr;
  int size = 0;
  if (!ItemByIndex(index, &item, &size)) return kBadItemIndex;
  if (data) *data = item + kItemFixedBytes;
  return size - kItemFixedBytes;
}

int GetGroupItemSize(const char* name) { return LocateGroupItem(name, nullptr); }
int GetGroupItemSizeAt(int index) { return LocateGroupItemAt(index, nullptr); }

int ReadGroupItem(const char* name, void* buffer, int n) {
  uint8_t* item = nullptr;
  int size = 0;
  if (!ItemByName(name, &item, &size)) return kNoSuchItem;
  return CopyItemData(item, size, buffer, n);
}

int ReadGroupItemAt(int index, void* buffer, int n) {
  uint8_t* item = nullptr;
  int size = 0;
  if (!ItemByIndex(index, &item, &size)) return kBadItemIndex;
  return CopyItemData(item, size, buffer, n);
}

int GetGroupItemName(int index, char* out) {
  uint8_t* item = nullptr;
  int size = 0;
  if (!ItemByIndex(index, &item, &size)) return kBadItemIndex;
  if (out) memcpy(out, item + 2, kGroupNameBytes);
  return 0;
}

int FindGroupItemIndex(const char* name) {
  int found = kNoSuchItem;
  if (!name) return found;
  // The index is a position, not a lasting key: deleting or replacing an item moves those behind
  // it down by one.
  ForEachItem([&](int index, uint8_t* at, int) {
    if (!SameItemName(at, name)) return false;
    found = index;
    return true;
  });
  return found;
}

int DeleteGroupItem(const char* name) {
  uint8_t* item = nullptr;
  int size = 0;
  if (!ItemByName(name, &item, &size)) return kNoSuchItem;
  // Removing the last remaining item returns 0, so only a negative result means failure.
  return RemoveItem(item, size);
}

int DeleteGroupItemAt(int index) {
  uint8_t* item = nullptr;
  int size = 0;
  if (!ItemByIndex(index, &item, &size)) return kBadItemIndex;
  return RemoveItem(item, size);
}

int WriteAttributeRecord(const char* name, const void* data, int size) {
  if (!name || size < 0 || (size > 0 && !data)) return kTooLargeForHost;
  const int needed = size + kItemFixedBytes;
  if (needed > DC_MAX_RECORD_BYTES) return kTooLargeForRecord;
  if (needed > HostMaxElementBytes()) return kTooLargeForHost;
  DrawingSettingsBlock* s = GroupSettings();
  // The order counts: the record memory is requested first and its pointer looked at afterwards.
  if (!s || JellRec_MemLefoglal() != 1 || !s->attributeRecord) return kTooLargeForHost;
  uint8_t* record = s->attributeRecord;
  const int16_t stored = static_cast<int16_t>(needed);
  // Same layout as a group item, size word included: "first" is stored with 57 and the call
  // returns 5.
  memcpy(record, &stored, sizeof stored);
  CopyField(reinterpret_cast<char*>(record) + 2, kGroupNameBytes, name);
  if (size > 0) memcpy(record + kItemFixedBytes, data, static_cast<size_t>(size));
  // A failed write, missing memory and a null name also give -11, so that result alone does not
  // prove the data too large.
  return record_write(DC_REC_ATTRIBUTE) ? size : kTooLargeForHost;
}

int FindAttributeRecord(char** address, const char* name, int stopAtGroupEnd, void* buffer, int n) {
  DrawingSettingsBlock* s = GroupSettings();
  if (!address || !name || !s) return kTooLargeForHost;
  char* after = *address;
  rewind_record();
  for (int type = next_record(DC_WALK_GENERAL, 1); type != 0; type = next_record(DC_WALK_GENERAL, 1)) {
    char* at = get_record_adress(DC_ADDRESS_CURRENT);
    // Tested before the tail, so tails at or before the starting address do not end the search,
    // even though each call walks from the store's beginning. Passing the address of the last hit
    // back in yields the next one.
    if (after && at <= after) continue;
    if (stopAtGroupEnd && type == DC_REC_GROUP_TAIL) break;
    if (type != DC_REC_ATTRIBUTE) continue;
    record_data_read(type);
    const uint8_t* record = s->attributeRecord;
    if (!record || !SameItemName(record, name)) continue;
    int16_t size = 0;
    memcpy(&size, record, sizeof size);
    *address = at;
    // A stored size below 52 is raised to 52 and so counts as no data. Only a hit moves *address;
    // a miss leaves it alone.
    return CopyItemData(record, std::max<int>(size, kItemFixedBytes), buffer, n);
  }
  return kTooLargeForHost;
}

void SetWriteLayerRemembered(int layer) {
  ApplDllVezMu* host = common::Module().host;
  // Only the low eight bits are remembered, 300 as 44, while SetWriteLayer receives the full
  // value.
  if (host && host->drawing_size) host->drawing_size->currentLayer = static_cast<int16_t>(layer & 0xFF);
  SetWriteLayer(layer);
}

int GetRememberedWriteLayer() {
  ApplDllVezMu* host = common::Module().host;
  return host && host->drawing_size ? (host->drawing_size->currentLayer & 0xFF) : 0;
}

}  // namespace recordgroups
