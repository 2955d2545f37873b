// What the readers of a field's list units share: the ".Inf" record-database units that the plan
// analysis writes into the field folder (junction points, terminal connections, connection wires,
// device references, placed devices). Opening with a muted missing-file error, the signature,
// the in-place compaction that brings an old unit to the current level layout, the version tags
// of stored lists, the moves of record fields between layouts, and the list-use flag that tells
// the module whether the lists can be used.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <initializer_list>
#include <string>

#include <windows.h>

namespace common::fieldfiles {

// Unit numbers of the list units and the spare unit that compaction goes through.
constexpr int kConectPointUnit = 10;
constexpr int kSpareUnit = 11;
constexpr int kJunctionUnit = 12;
constexpr int kConectionUnit = 13;
constexpr int kAparatUnit = 14;
constexpr int kPlaceAparatUnit = 15;

// Levels of a list unit as the analysis creates them: level 0 with 256 elements, levels 1 to 4
// with 255 (ended by 0).
extern const short kListUnitLevels[];

// The field folder's file base + extension.
std::string FieldListPath(const char* base, const char* extension);

// Opens the field's "<base>.Inf" read-write on the unit, a missing file reported only by the
// result: Tabulon's result (-10 missing, 1 opened read-only).
int OpenListUnitFile(int unit, const char* base);
// Creates "<base>.Inf" with the list levels and signs it; true when done (the unit stays open).
bool CreateListUnitFile(int unit, const char* base, const char* signature);
// Closes the unit without a report when it is not open.
void CloseListUnit(int unit);

// The unit's signature (the name of level 0, element 1), "" when it cannot be read. Signatures
// are compared as whole texts, so the buffer is larger than any signature the readers know.
constexpr int kSignatureRoom = 64;
std::string ReadUnitSignature(int unit, int size);
// True when the unit takes writes and the module may write the field store.
bool ListUnitWritable(int unit);

// Gives the element at least `count` segments; false when it cannot get them.
bool EnsureSegments(int unit, int level, int element, int count);
// True when the element has the segment (an element that does not exist has none).
bool HasSegment(int unit, int level, int element, int segment);
// After a write to a list unit: the unit is flushed and the plan is marked changed.
void FinishListWrite(int unit);
// For a unit open on a work file that takes the place of its list only when its step ends (a
// stopped step drops it): from the hold on, a write to the unit marks the plan changed and leaves
// the flush to the release, which flushes once when anything was written since (with flush; a unit
// about to be closed or dropped is released without). Each flush makes the unit's file whole on
// disk, which a work file that is put in place or dropped as a whole does not need after every
// write. The list files' own open, creation and close of the unit end its hold.
void HoldListFlushes(int unit);
void ReleaseListFlushes(int unit, bool flush);

// Compacts the unit in place: a compact copy "<base>.Tmp" is made through the spare unit with a
// work block of workSize bytes, then the copy replaces "<base>.Inf" in one rename (the old file
// stays when anything before fails). With reopen the unit is opened again read-write; without it
// the unit is left closed. False when the unit could not be compacted (without reopen it is
// closed then too).
bool CompactListUnit(int unit, const char* base, int workSize, bool reopen);

// A list of a newer program: the user is told once, the unit refuses writes from now on and the
// field store is not written for the rest of the module's run.
void RefuseNewerList(int unit);

// The list-use flag: cleared when a list unit cannot be used, so that the module treats the
// lists as absent.
bool ListsUsable();
void SetListsUsable(bool usable);

// The module's message id in a stop box on the host main window (one button, no extra text).
void ShowListMessage(int id);

// A stored list's version tag against the versions the reader knows.
constexpr int kTagUntagged = -2;  // no version text: the oldest, untagged layout
constexpr int kTagRefused = -1;   // a version text the reader does not know (a newer program's)
// The index of the tag in the ladder, or one of the two values above.
int ClassifyTag(const void* tag, size_t width, std::initializer_list<const char*> ladder);

// One field of a record in an older layout and its place in the current one. A move is done
// only when the field lies whole inside both records.
struct FieldMove {
  int from;
  int to;
  int width;
};
void MoveFields(const uint8_t* old, int oldSize, uint8_t* current, int currentSize, const FieldMove* moves,
                size_t count);
// A signed byte widened to the int16 at `to`.
void WidenSignedByte(const uint8_t* old, int from, uint8_t* current, int to);

// The list element of the mounting place at a 1-based index (the identifier at the head of its
// record), -1 when there is no such place or it has no element.
int PlaceListElement(int placeIndex);
// The same for the module's current place.
int CurrentPlaceListElement();

// A zero-filled scratch block for a conversion, taken from global memory and given back when it
// goes out of scope; data() is null when there was no memory (the memory message was shown).
class Scratch {
 public:
  explicit Scratch(int size);
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  uint8_t* data() const { return data_; }

 private:
  void* block_ = nullptr;
  uint8_t* data_ = nullptr;
};

}  // namespace common::fieldfiles
