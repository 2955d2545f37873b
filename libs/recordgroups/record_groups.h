// Drawing-record groups: a head record (248) with its named attribute items, the member records
// and a tail record (249), built in the paste store from what was drawn there, placed on the
// sheet, found again by name and read back; free attribute records (247); the remembered write
// layer. A placed symbol, a single-line equipment, a table or a label is such a group, so that the
// host selects, moves and deletes it whole and the program reads back the data it was made from.
//
// The group head buffer of the host's drawing settings is the one current head: a caller builds
// one group at a time (ResetGroupHead, SetGroupTexts, PutGroupItem any number of times,
// SetGroupGeometry, BuildGroupFromPaste, then places it), and a read (FindGroupByName,
// ReadGroupHeadAt) overwrites it. The attribute items lie behind the head's fixed part in the same
// buffer, back to back: int16 size (data size + 52), 50-byte name, data.
#pragma once

#include <stdint.h>

#include <functional>

#include <drawcore.h>

namespace recordgroups {

// Results of the item and record writes.
constexpr int kTooLargeForRecord = -10;   // head and items (or the record) above 32767 bytes
constexpr int kTooLargeForHost = -11;     // above the host's largest element record
constexpr int kNoSuchItem = -1;
constexpr int kBadItemIndex = -2;
constexpr int kItemFixedBytes = 52;       // int16 size and the 50-byte name
constexpr int kGroupNameBytes = 50;       // name field: at most 49 characters
constexpr int kGroupTextBytes = 9;        // text 2 and text 3: at most 8 characters
// Overheads of the group length word: per member record, and for the tail with the head's share.
constexpr int kRecordOverhead = 13;
constexpr int kGroupOverhead = 30;
constexpr int kExtentGroupOverhead = 226;
constexpr int kKeepCurrentLayer = 255;

// A symbol group's head (a placed symbol, 200000, or a single-line equipment, 640000) carries its
// symbol in the caller bytes: int32 device number at 128, flags at 136..140, the symbol's name at
// 142 (36 bytes), int32 symbol number at 178 and int32 symbol kind at 187.
constexpr int kSymbolHeadDevice = 128;
constexpr int kSymbolHeadName = 142;
constexpr int kSymbolHeadNumber = 178;
constexpr int kSymbolHeadKind = 187;
struct GroupSymbol {
  int32_t device = 0;
  int32_t number = 0;
  int32_t kind = 0;
};
// The symbol of the current head (zeros without a head).
GroupSymbol GroupHeadSymbol();

// The current group head (null while the host has no drawing settings).
GroupHeadRecord* GroupHead();
// The host's largest element record (the head with its items may not exceed it).
int HostMaxElementBytes();

// ---- Building (paste store) ----
// Zeroes the head buffer over the host's largest element record; length word = head size + 4.
void ResetGroupHead();
// Name cut to 49 characters, the texts to 8; each field cleared first, a null leaves it empty.
void SetGroupTexts(const char* name, const char* text2, const char* text3);
// box: x1, y1, x2, y2; place: x, y, angle. Fills the box, insertion point, angle and corners.
void SetGroupGeometry(const double box[4], const double place[3]);
// Adds (or replaces, moving it last) the item; size, or -10 / -11 with the head unchanged.
int PutGroupItem(const char* name, const void* data, int size);
// Everything in the paste store becomes one group (older brackets dropped, never nested).
// graphicType 0 writes the head with the current write graphic type; another is used for the head
// and the write graphic type is 0 afterwards.
void BuildGroupFromPaste(int graphicType);
// The same build with the caller's steps: `member` sees every member read into the element buffer
// before it is written again behind the head (it may change it), `beforeTail` writes records that
// join the group behind the members; `extraLength` is added to the length word. The host's answer
// to the element length check switched on again.
struct GroupBuildSteps {
  std::function<void(int type)> member;
  std::function<void()> beforeTail;
  int extraLength = 0;
};
int BuildGroupFromPasteWith(int graphicType, const GroupBuildSteps& steps);
// As BuildGroupFromPaste (0), with the paste store's drawing extent as box and corners first; the
// store reorder's result.
int BuildGroupFromPasteExtent();
// Marks every head and tail of the paste store deleted; the last record address reached.
char* RemoveGroupBrackets();
// Builds the group at the origin and pastes it at the head's insertion point and angle onto the
// sheet (screen and, when the host asks for it, the virtual screen) on `layer` (255: the current
// write layer), the scale factors 1.0 meanwhile. The sheet's end address before the paste.
char* PlaceGroupFromPaste(int layer);
// The same, every record keeping its layer, the scale factors untouched.
char* PlaceGroupFromPasteKeepLayer();

// The paste store (selected, draw mask 1) through the current transform onto the screen and
// into the sheet (the host keeps its virtual screen on while a module draws, so it is drawn there
// too): on the write layer, or each record on its own layer.
void PastePlaceOnScreenAndSheet(int colour, bool keepLayer);

// ---- Reading (sheet) ----
// The first head (walk 252, or 253 when flag is non-zero) of exactly this name (null: any); its
// address with the head in the buffer, or null.
char* FindGroupByName(const char* name, int flag);
// The first head of the current store with this graphic type, read into the buffer; null when none.
char* FindGroupByGraphicType(int graphicType);
// 1 with the head read when the record at address is a head, else 0.
int ReadGroupHeadAt(char* address);
// Copy the fields out of the buffer (name 50 bytes, texts 9, box 4 doubles, place 3, corners 8);
// a null output is skipped.
void GetGroupTexts(char* name, char* text2, char* text3);
void GetGroupGeometry(double box[4], double place[3]);
void GetGroupCorners(double corners[8]);
// Deletes the group whose head is at address; 1, or 0 when no head is there.
int DeleteGroupAt(char* address);

// ---- Items of the head in the buffer ----
int GetGroupItemCount();
// The item's data and its data size; -1 unknown name, -2 index out of range.
int LocateGroupItem(const char* name, uint8_t** data);
int LocateGroupItemAt(int index, uint8_t** data);
int GetGroupItemSize(const char* name);
int GetGroupItemSizeAt(int index);
// Copies min(n, data size) bytes and returns that count (n <= 0 copies nothing and returns n).
int ReadGroupItem(const char* name, void* buffer, int n);
int ReadGroupItemAt(int index, void* buffer, int n);
// The item's name into out (50 bytes); 0, or -2.
int GetGroupItemName(int index, char* out);
int FindGroupItemIndex(const char* name);
// Removes the item; the new item count, or -1 / -2.
int DeleteGroupItem(const char* name);
int DeleteGroupItemAt(int index);

// ---- Free attribute records (247) ----
// Writes the record at the current write position; size, -10 or -11.
int WriteAttributeRecord(const char* name, const void* data, int size);
// The first 247 record of this name after *address (null: from the start) in the current store,
// up to a tail when stopAtGroupEnd; min(n, data size) bytes copied, *address set, the count;
// -11 when none.
int FindAttributeRecord(char** address, const char* name, int stopAtGroupEnd, void* buffer, int n);

// ---- Layers ----
void SetWriteLayerRemembered(int layer);
int GetRememberedWriteLayer();

}  // namespace recordgroups
