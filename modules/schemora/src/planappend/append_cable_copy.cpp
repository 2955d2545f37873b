/*
 * Carries the cables marked on copied pages into the open field's cable files. CollectPageCable
 * reads each marked cable from the source into cableCopies, and BuildTargetCableList lists the
 * cables already there. BuildCableSetList merges both into cableSets with new fields, numbers,
 * places and break letters; CheckCableNumberChange records a number wish in cableCopies and has
 * the set rebuilt. ApplyCableRedirects then rewrites the marks of a page and, through
 * WriteAppendCableCore, creates the cables and registers their cores. The lists live in
 * PlanAppend(), while table and record go through the one buffer of common::CableFile(), so
 * loading another field or record replaces what was there. The last cable reaches the file when
 * FlushAppendCableCore runs.
 */
#include "planappend/append_cable_copy.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <hubrix/messages.h>

#include "cables/cable_state.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_settings.h"
#include "planappend/append_source.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemora {

namespace {

// The search for a free letter stops here; an entry whose letter is already higher keeps it
// unexamined.
constexpr int kHighestChosenLetter = 61;

}  // namespace

// Direction does not matter: a cable from place 3 panel 1 to place 7 panel 2 matches one from 7/2
// to 3/1. Each place is compared together with its own panel, so 3/2 to 7/1 does not match.
bool AppendSameEnds(const AppendCableEntry& a, const AppendCableEntry& b) {
  const bool straight = a.startPlace == b.startPlace && a.startPanel == b.startPanel && a.endPlace == b.endPlace &&
                        a.endPanel == b.endPanel;
  const bool crossed = a.startPlace == b.endPlace && a.startPanel == b.endPanel && a.endPlace == b.startPlace &&
                       a.endPanel == b.startPanel;
  return straight || crossed;
}

namespace {

bool AppendEntryCopied(const AppendCableEntry& e) { return (e.flags & kCableCopied) != 0; }

}  // namespace

// Gives the place number a source place has after the copy, 0 when it has none or is out of range.
// Within the same source a redirect wins over the automatic target, and without either the place
// keeps its number. With a different source the merged table is asked first, and an unmapped place
// gives 0, because its old number would mean another place here.
int MapAppendPlaceNumber(int place) {
  const PlanAppendState& s = PlanAppend();
  if (place < 1 || place > kAppendPlaces) return 0;
  const int redirect = s.placeRedirect[place - 1], automatic = s.placeAutoTarget[place - 1];
  if (!AppendSourceDiffers()) return redirect ? redirect : automatic ? automatic : place;
  for (int i = 0; s.mergedPlaces && i < s.mergedPlaceCount; ++i) {
    // Byte 0 is the kind of the entry and the source's place number follows in bytes 1 to 4. That
    // number is unaligned, hence the memcpy instead of a pointer cast.
    const uint8_t* mark = s.mergedPlaces[i].carried_v900;
    int32_t from = 0;
    memcpy(&from, mark + 1, sizeof from);
    // The answer is the position in the merged table counted from 1, not the place_number stored
    // in the record.
    if (mark[0] == 2 && from == place) return i + 1;
  }
  return redirect ? redirect : automatic;
}

// Finds the index where a cable of `field` (counted from 0) is to be inserted and the number it
// gets, creating the field's header if needed. The list is kept as runs, each a header followed by
// its cables in increasing number, with headers in increasing field. -1 means append at the end,
// or that there is no list or no room, so the caller must check the capacity itself afterwards.
int FindCableSlot(int wished, int* number, int field) {
  AppendCableList& list = PlanAppend().cableSets;
  *number = wished;
  if (!list.entries) return -1;
  int header = -1, insertAt = list.count;
  for (int k = 0; k < list.count; ++k) {
    const AppendCableEntry& e = list.entries[k];
    if (e.kind != kAppendCableFieldHeader) continue;
    if (e.field == field) {
      header = k;
      break;
    }
    // The first header of a higher field is where a new header belongs; insertAt still equal to
    // the count means none has been met.
    if (e.field > field && insertAt == list.count) insertAt = k;
  }
  if (header < 0) {
    if (list.count + 1 >= list.capacity) return -1;  // no room: the caller refuses the entry
    memmove(&list.entries[insertAt + 1], &list.entries[insertAt],
            (list.count - insertAt) * sizeof(AppendCableEntry));
    memset(&list.entries[insertAt], 0, sizeof(AppendCableEntry));
    list.entries[insertAt].kind = kAppendCableFieldHeader;
    list.entries[insertAt].field = static_cast<uint8_t>(field);
    ++list.count;
    header = insertAt;
  }
  int end = header + 1;
  while (end < list.count && list.entries[end].kind != kAppendCableFieldHeader) ++end;
  // The wished number is kept when free. Otherwise the lowest free one is taken: with 1, 2 and 4
  // in the run and 2 wished, w goes 1, 2, 3 and stops at 4, so the cable becomes 3 and is put
  // before 4. Nothing here limits w to kCableEntries; AddCopiedCableToSet flags a higher number.
  int w = wished;
  bool taken = false;
  for (int k = header + 1; k < end; ++k)
    if (list.entries[k].kind == kAppendCable && list.entries[k].number == w) taken = true;
  if (taken) {
    // The run is in increasing number: each number not above w pushes it up to the lowest free.
    w = 1;
    for (int k = header + 1; k < end; ++k)
      if (list.entries[k].kind == kAppendCable && list.entries[k].number <= w) ++w;
  }
  *number = w;
  for (int k = header + 1; k < end; ++k)
    if (list.entries[k].kind == kAppendCable && list.entries[k].number > w) return k;
  // A run that ends the list is reported as -1, since there is no following entry to insert
  // before.
  return end >= list.count ? -1 : end;
}

// Proposes the break letter of entry i among cables with the same ends. A broken cable keeps its
// own letter if nobody counted holds it; otherwise the lowest free one is given. With 1 and 2
// held, a broken cable with 2 gets 3, while one with 5 keeps 5. When letters 1 to 61 are all held
// the result is kAllBreakLettersHeld. `holder` receives the entry that holds the cable's own
// letter, and stays -1 when that letter is kept or free.
int ChooseCableBreakLetter(int i, int mode, int* holder) {
  if (holder) *holder = -1;
  const AppendCableList& list = PlanAppend().cableSets;
  if (!list.entries || i < 0 || i >= list.count) return kNoBreakLetter;
  const AppendCableEntry& cable = list.entries[i];
  if (cable.breakLetter > kHighestChosenLetter) return cable.breakLetter;
  int heldBy[kAllBreakLettersHeld + 1];  // the first entry that holds the letter, -1 none
  for (int& h : heldBy) h = -1;
  for (int k = 0; k < list.count; ++k) {
    if (k == i) continue;
    const AppendCableEntry& other = list.entries[k];
    const int letter = other.breakLetter;
    if (letter < 1 || letter > kAllBreakLettersHeld) continue;
    const bool group = other.kind == kAppendCable && other.field == cable.field && AppendSameEnds(other, cable);
    bool counts = false;
    if (group && !AppendEntryCopied(other)) counts = true;  // the target's cables
    // A copied cable with a letter chosen by the user counts in every mode, so that others give
    // way to it.
    if (group && AppendEntryCopied(other) && (other.flags & kCableBreakKept) && other.breakMark) counts = true;
    // Unbroken cables are lettered in list order, so the entries before i already have their final
    // letters. This test ignores the field, unlike the group test.
    if (mode == kBreakUnbroken && k < i && AppendSameEnds(other, cable)) counts = true;
    // Broken copies count wherever they stand in the list. Of two that both carry letter 2, the
    // first finds it held and moves to a free letter, after which the second finds 2 free and
    // keeps it.
    if (mode == kBreakBroken && group && AppendEntryCopied(other) && other.breakMark) counts = true;
    if (counts && heldBy[letter] < 0) heldBy[letter] = k;
  }
  if (mode != kBreakUnbroken && cable.breakMark) {
    if (cable.breakLetter == 0) return kNoBreakLetter;
    if (heldBy[cable.breakLetter] < 0) return cable.breakLetter;
  }
  int letter = kAllBreakLettersHeld;
  for (int l = 1; l <= kHighestChosenLetter; ++l)
    if (heldBy[l] < 0) {
      letter = l;
      break;
    }
  if (holder && cable.breakLetter >= 1 && cable.breakLetter <= kAllBreakLettersHeld) *holder = heldBy[cable.breakLetter];
  return letter;
}

// ---- The cable lists ----

namespace {

constexpr int kAppendCableFields = 254;

int AppendTargetField() { return common::Module().settings ? common::Module().settings->current_field : 0; }

// The source made current for reading its cable files: its names and its places; the module's
// loaded cable file put back at the end.
class AppendSourceCables {
 public:
  // The loaded cable file is copied before anything is read, because the source's tables and
  // records go into the same buffer. A missing source place table gives a count of 0, so the
  // target's count is not applied to it.
  AppendSourceCables() : saved_(new common::CableFileState(common::CableFile())) {
    const PlanAppendState& s = PlanAppend();
    common::PlanDataState& plan = common::PlanData();
    places_ = plan.places;
    placeCount_ = plan.placeCount;
    plan.places = s.sourcePlaces;
    plan.placeCount = s.sourcePlaces ? s.sourcePlaceCount : 0;
  }
  // Runs on every way out of the scope, early returns included. The places and the cable file are
  // put back first; names_ is declared first and therefore destroyed last.
  ~AppendSourceCables() {
    common::PlanData().places = places_;
    common::PlanData().placeCount = placeCount_;
    common::CableFile() = *saved_;
  }
  AppendSourceCables(const AppendSourceCables&) = delete;
  AppendSourceCables& operator=(const AppendSourceCables&) = delete;

 private:
  AppendSourceNames names_;
  std::unique_ptr<common::CableFileState> saved_;
  MountingPlaceRecord* places_ = nullptr;
  int placeCount_ = 0;
};

// A table entry counts as a cable when both of its ends have a place; a zeroed entry is a free
// number.
bool AppendCableExists(const CableTableEntry& e) { return e.start_place > 0 && e.end_place > 0; }

// An entry of kind 1 for the loaded cable `index` of field f: its ends as the current places
// order them, its marks from the table and its record with the cores.
void FillAppendCableEntry(AppendCableEntry& e, int field, int index) {
  // The record is taken from the shared buffer, so ReadCableRecord must have succeeded for this
  // same index just before. The entry's field counts from 0 and its number from 1: index 4 of
  // field 3 becomes field 2, number 5.
  const CableTableEntry& t = common::CableFile().table.entries[index];
  memset(&e, 0, sizeof e);
  e.kind = kAppendCable;
  e.field = static_cast<uint8_t>(field - 1);
  e.number = static_cast<int16_t>(index + 1);
  int startPlace = 0, startPanel = 0, endPlace = 0, endPanel = 0;
  // Keeps whether the ends were exchanged for the ordering, so that CreateAppendCable can write
  // them back in the cable's own direction.
  e.endsSwapped = static_cast<uint8_t>(GetCableEndPlaces(index, &startPlace, &startPanel, &endPlace, &endPanel));
  e.startPlace = startPlace;
  e.startPanel = startPanel;
  e.endPlace = endPlace;
  e.endPanel = endPanel;
  e.fixedMark = t.r_mark;
  e.breakLetter = static_cast<uint8_t>(t.sequence);
  e.breakMark = static_cast<uint8_t>(t.manual_sequence);
  memcpy(e.cableRecord, &common::CableFile().record, sizeof e.cableRecord);
}

// Remembers each unreadable cable once while there is room. The count goes on rising when the
// array is full, so whoever reads the array must limit the index to kAppendUnreadableCables.
void NoteUnreadableCable(int field, int number) {
  PlanAppendState& s = PlanAppend();
  for (int i = 0; i < s.unreadableCableCount && i < kAppendUnreadableCables; ++i)
    if (s.unreadableCables[i].field == field && s.unreadableCables[i].number == number) return;
  if (s.unreadableCableCount < kAppendUnreadableCables)
    s.unreadableCables[s.unreadableCableCount] = {static_cast<uint8_t>(field), static_cast<int16_t>(number)};
  ++s.unreadableCableCount;
}

// The field of a cable mark's words (LOG_Wire bits 25-31, LOG_Kieg bit 31 the eighth); a stored 0
// is the field the page was made in, the source's.
int AppendMarkField(uint32_t wire, uint32_t kieg) {
  // Field 200 is stored as 72 in the wire word with bit 31 of the kieg word set, since 72 + 128 =
  // 200.
  const int field = static_cast<int>(((wire >> 25) & 0x7F) | ((kieg >> 31) << 7));
  return field ? field : PlanAppend().sourceField;
}

// The fields with places in the open field as the copy will have them (the merged place table
// while one is built, else the open field's places): 2, else 0xFF; index 1..254.
struct AppendFieldMarks {
  uint8_t marks[256];
};

// Index 0 keeps 0xFF, which lets ApplyCableRedirects look up an invalid field there and find it
// without places. The index counts fields from 1, so an entry's field needs 1 added.
AppendFieldMarks FieldsWithAppendPlaces() {
  AppendFieldMarks f;
  memset(f.marks, 0xFF, sizeof f.marks);
  const PlanAppendState& s = PlanAppend();
  const common::PlanDataState& plan = common::PlanData();
  const MountingPlaceRecord* places = s.mergedPlaces ? s.mergedPlaces : plan.places;
  const int count = s.mergedPlaces ? s.mergedPlaceCount : plan.placeCount;
  for (int i = 0; places && i < count; ++i)
    if (places[i].place_number >= 1 && places[i].field_number >= 1 && places[i].field_number <= kAppendCableFields)
      f.marks[places[i].field_number] = 2;
  return f;
}

}  // namespace

bool AppendCableCopied(const AppendCableEntry& e) { return e.kind == kAppendCable && (e.flags & kCableCopied); }

// Adds the cable marked in a cell to cableCopies, once per field and number, so it can be called
// for every cell of a page. Cells whose number or field is out of range are passed over.
void CollectPageCable(int column, int row) {
  PlanAppendState& s = PlanAppend();
  const uint32_t wire = WireOf(column, row);
  const int n = sheet::GetCableNumberBits(wire);
  const int f = AppendMarkField(wire, KiegOf(column, row));
  if (n < 1 || n > kCableEntries || f < 1 || f > kAppendCableFields || !s.cableCopies.entries) return;
  for (int i = 0; i < s.cableCopies.count; ++i) {
    const AppendCableEntry& e = s.cableCopies.entries[i];
    if (e.kind == kAppendCable && e.field == f - 1 && e.number == n) return;
  }
  AppendCableEntry read;
  {
    // The source is current just inside this block. The entry is read into a local, so that the
    // target's places and cable file are back before the list is grown and filled.
    AppendSourceCables source;
    common::CableFileState& file = common::CableFile();
    LoadPlaceCableTable(f);
    if (!file.tableLoaded || !AppendCableExists(file.table.entries[n - 1]) || ReadCableRecord(n - 1, 2) != 2) {
      NoteUnreadableCable(f, n);
      return;
    }
    FillAppendCableEntry(read, f, n - 1);
  }
  if (s.cableCopies.count + 2 >= s.cableCopies.capacity &&
      !ResizeAppendCableList(&PlanAppendState::cableCopies, s.cableCopies.capacity + kCableCopyListStep))
    return;
  AppendCableEntry* entry = AddCableCopyEntry();
  if (entry) *entry = read;
}

// Lists the readable cables of the open field's places and returns the existing list if there is
// one, so it must be freed before changed files show up. Null means no cable or no memory. The
// shared cable file is left on the last field loaded.
AppendCableEntry* BuildTargetCableList() {
  PlanAppendState& s = PlanAppend();
  if (s.targetCables.entries) return s.targetCables.entries;
  if (!ResizeAppendCableList(&PlanAppendState::targetCables, kCableCopyListStep)) return nullptr;
  AppendCableList& list = s.targetCables;
  // Taken from the open field's own places even when a merged table exists, unlike
  // FieldsWithAppendPlaces: places that come with the copy have no cables here yet.
  const AppendFieldMarks fields = [] {
    AppendFieldMarks own;
    memset(own.marks, 0xFF, sizeof own.marks);
    const common::PlanDataState& plan = common::PlanData();
    for (int i = 0; plan.places && i < plan.placeCount; ++i)
      if (plan.places[i].place_number >= 1 && plan.places[i].field_number >= 1 &&
          plan.places[i].field_number <= kAppendCableFields)
        own.marks[plan.places[i].field_number] = 2;
    return own;
  }();
  common::CableFileState& file = common::CableFile();
  for (int f = 1; f <= kAppendCableFields; ++f) {
    if (fields.marks[f] != 2) continue;
    LoadPlaceCableTable(f);
    if (!file.tableLoaded) continue;
    bool first = true;
    for (int i = 0; i < kCableEntries; ++i) {
      if (!AppendCableExists(file.table.entries[i]) || ReadCableRecord(i, 2) != 2) continue;
      // Keeps room for two entries, since the first cable of a field also brings its header.
      if (list.count + 2 >= list.capacity &&
          !ResizeAppendCableList(&PlanAppendState::targetCables, list.capacity + kCableCopyListStep))
        break;
      // The header is written with the first readable cable, so a field without cables leaves no
      // empty run.
      if (first) {
        AppendCableEntry& header = list.entries[list.count++];
        memset(&header, 0, sizeof header);
        header.kind = kAppendCableFieldHeader;
        header.field = static_cast<uint8_t>(f - 1);
        first = false;
      }
      FillAppendCableEntry(list.entries[list.count++], f, i);
    }
  }
  if (list.count == 0) {
    FreeTargetCableList();
    return nullptr;
  }
  ResizeAppendCableList(&PlanAppendState::targetCables, list.count);  // on failure only larger
  return s.targetCables.entries;
}

// Makes an empty set with room for the target's entries, all copies and a header per field with
// places. With 10 target entries, 3 copies and 2 such fields the capacity is 14 + 3 + 2 + 2 = 21.
// The target list is counted only if it has been built before.
AppendCableEntry* AllocCableSetList() {
  FreeCableSetList();
  const PlanAppendState& s = PlanAppend();
  const AppendFieldMarks fields = FieldsWithAppendPlaces();
  int withPlaces = 0;
  for (int f = 1; f <= kAppendCableFields; ++f) withPlaces += fields.marks[f] == 2;
  const int capacity = (s.targetCables.entries ? s.targetCables.count + 4 : 4) + s.cableCopies.count + withPlaces + 2;
  if (!ResizeAppendCableList(&PlanAppendState::cableSets, capacity)) return nullptr;
  return PlanAppend().cableSets.entries;
}

// Puts copy k into the set under its new field and number. In cableCopies the new... members hold
// the user's wishes, 0 meaning none and newField counting from 1. In the set the same members hold
// the cable's old values, with newField counting from 0, and FindCopiedCable searches by them.
void AddCopiedCableToSet(int k) {
  PlanAppendState& s = PlanAppend();
  const PlanAppendSettings& options = AppendSettings().values;
  if (!s.cableCopies.entries || k < 0 || k >= s.cableCopies.count || !s.cableSets.entries) return;
  const AppendCableEntry& copy = s.cableCopies.entries[k];
  const int target = AppendTargetField();
  const AppendFieldMarks fields = FieldsWithAppendPlaces();
  int field;
  // A field chosen by the user goes first. Cables of the source's own field move to the open
  // field, those of another field stay if that field has places in the copy, and the rest go to
  // the open field.
  if (copy.newField) field = copy.newField - 1;
  else if (copy.field + 1 == s.sourceField && s.sourceField != target) field = target - 1;
  else if (fields.marks[copy.field + 1] == 2) field = copy.field;
  else field = target - 1;
  const bool userNumber = copy.newNumber > 0 && !options.cableClearFixing;
  int number = 0;
  const int slot = FindCableSlot(userNumber ? copy.newNumber : copy.number, &number, field);
  AppendCableList& list = s.cableSets;
  // Checked after FindCableSlot, which may have used up an entry for a new header.
  if (list.count + 1 >= list.capacity) return;  // the full list drops the cable
  AppendCableEntry e = copy;
  e.newField = copy.field;
  e.newNumber = copy.number;
  e.newBreakLetter = copy.breakLetter;
  e.newBreakMark = copy.breakMark;
  if (copy.newBreakLetter && !options.cableClearBreak) {
    e.breakLetter = e.breakMark = copy.newBreakLetter;
    e.flags |= kCableBreakKept;
  }
  e.field = static_cast<uint8_t>(field);
  e.flags |= kCableCopied;
  if (copy.newField) e.flags |= kCableFieldUserChosen;
  e.number = static_cast<int16_t>(number);
  // Such a cable stays in the set to be shown with its flag, but WriteAppendCableCore writes no
  // record for it and its marks lose their number.
  if (number > kCableEntries) e.flags |= kCableNumberAbove1022;
  if (userNumber) {
    e.flags |= kCableNumberUserFixed;
    if (number != copy.newNumber) e.flags |= kCableNumberNotAsAsked;
    e.fixedMark = 1;
  }
  // Leads back to the copy, which is where CheckCableNumberChange must store a wish for it to
  // survive a rebuild of the set.
  e.copyIndex = k;
  const int at = slot < 0 ? list.count : slot;
  memmove(&list.entries[at + 1], &list.entries[at], (list.count - at) * sizeof(AppendCableEntry));
  list.entries[at] = e;
  ++list.count;
}

namespace {

// The automatic name of a renumbered cable: its display number as "%4i" with leading blanks as
// '0', characters 2 to 4 put behind the first five characters of the name (blanks where empty).
void RenumberAppendCableName(AppendCableEntry& e) {
  auto* record = reinterpret_cast<CableRecord*>(e.cableRecord);
  char number[16];
  // A display number of 23 is printed as "  23", becomes "0023", and "023" goes into characters 6
  // to 8 of the name.
  snprintf(number, sizeof number, "%4i", FirstCableNumber(e.field + 1) + e.number - 1);
  for (int i = 0; i < 3 && number[i] == ' '; ++i) number[i] = '0';
  // A zero byte within the first five characters would end the name before the digits, so those
  // become blanks.
  for (int i = 0; i < 5; ++i)
    if (record->field_id[i] == 0) record->field_id[i] = ' ';
  memcpy(record->field_id + 5, number + 1, 3);
}

// The panel of a mapped cable end: 0 when the place has no panels in the copy's places.
int AppendEndPanel(int place, int panel) {
  // Takes the place already mapped, as it is used as an index into the copy's places.
  const PlanAppendState& s = PlanAppend();
  const common::PlanDataState& plan = common::PlanData();
  const MountingPlaceRecord* places = s.mergedPlaces ? s.mergedPlaces : plan.places;
  const int count = s.mergedPlaces ? s.mergedPlaceCount : plan.placeCount;
  if (place < 1 || place > count || !places || places[place - 1].panel_kind == 0) return 0;
  return panel;
}

}  // namespace

// Fills the allocated set in a fixed order: target cables, copies with their numbers, cleared
// marks and mapped ends, and finally break letters. The letters must come last because they depend
// on cables having equal ends, which holds only once the copied ends use the target's place
// numbers.
void BuildCableSetList() {
  PlanAppendState& s = PlanAppend();
  const PlanAppendSettings& options = AppendSettings().values;
  AppendCableList& list = s.cableSets;
  if (!list.entries) return;
  list.count = 0;
  for (int i = 0; s.targetCables.entries && i < s.targetCables.count && list.count + 1 < list.capacity; ++i) {
    AppendCableEntry& e = list.entries[list.count++];
    e = s.targetCables.entries[i];
    if (e.kind != kAppendCable) continue;
    // A target cable keeps its place in the file, so its old and new values are equal.
    e.newField = e.field;
    e.newNumber = e.number;
    e.newBreakLetter = e.breakLetter;
    e.newBreakMark = e.breakMark;
  }
  // Runs while the set holds just the target's cables, so the flag marks those that also appear
  // among the copies, not the copies themselves.
  if (!AppendSourceDiffers())
    for (int i = 0; i < list.count; ++i)
      for (int k = 0; s.cableCopies.entries && k < s.cableCopies.count; ++k)
        if (list.entries[i].kind == kAppendCable && list.entries[i].field == s.cableCopies.entries[k].field &&
            list.entries[i].number == s.cableCopies.entries[k].number)
          list.entries[i].flags |= kCableNumberInTarget;
  if (s.cableCopies.entries) {
    const AppendCableEntry* copies = s.cableCopies.entries;
    // With the fixing cleared there are no privileged numbers and the copies go in as collected.
    // Otherwise the earlier pass gets the number: if the user wants 5 for A while B is fixed at 5
    // in an otherwise empty field, A gets 5 and B finds it taken and becomes 1.
    if (options.cableClearFixing) {
      for (int k = 0; k < s.cableCopies.count; ++k) AddCopiedCableToSet(k);
    } else {
      // Numbers the user fixed first, then the cables fixed in the source, then the others.
      for (int pass = 0; pass < 3; ++pass)
        for (int k = 0; k < s.cableCopies.count; ++k) {
          const bool user = copies[k].newNumber > 0, fixed = copies[k].fixedMark != 0;
          if ((pass == 0 && user) || (pass == 1 && !user && fixed) || (pass == 2 && !user && !fixed))
            AddCopiedCableToSet(k);
        }
    }
  }
  for (int i = 0; i < list.count; ++i) {
    AppendCableEntry& e = list.entries[i];
    if (!AppendCableCopied(e)) continue;
    if (options.cableClearFixing) e.fixedMark = 0;
    if (options.cableClearBreak && e.breakMark) {
      e.flags |= kCableBreakRemoved;
      e.breakMark = 0;
    }
    // newNumber is the number in the source here, so this is true for a cable that was really
    // renumbered. Names without the '*' mark are left as they are.
    if (e.number != e.newNumber && reinterpret_cast<const CableRecord*>(e.cableRecord)->mark == '*') {
      RenumberAppendCableName(e);
      e.flags |= kCableNameRenumbered;
    }
    // Each place is mapped before its panel, since AppendEndPanel needs the new number.
    e.startPlace = MapAppendPlaceNumber(e.startPlace);
    e.startPanel = AppendEndPanel(e.startPlace, e.startPanel);
    e.endPlace = MapAppendPlaceNumber(e.endPlace);
    e.endPanel = AppendEndPanel(e.endPlace, e.endPanel);
  }
  // Broken cables get their letters first; the unbroken ones in the next loop then avoid the
  // letters the user chose for them.
  if (!options.cableClearBreak)
    for (int i = 0; i < list.count; ++i) {
      AppendCableEntry& e = list.entries[i];
      if (!AppendCableCopied(e) || !e.breakMark) continue;
      const int letter = ChooseCableBreakLetter(i, kBreakBroken, nullptr);
      if ((e.flags & kCableBreakKept) && letter != e.breakLetter) e.flags |= kCableBreakLetterChanged;
      e.breakLetter = static_cast<uint8_t>(letter);
    }
  for (int i = 0; i < list.count; ++i) {
    AppendCableEntry& e = list.entries[i];
    if (AppendCableCopied(e) && !e.breakMark)
      e.breakLetter = static_cast<uint8_t>(ChooseCableBreakLetter(i, kBreakUnbroken, nullptr));
  }
}

// ---- The number choice ----

namespace {

constexpr int kNumberTakenText = 4936;
constexpr int kNumberSwapText = 4937;
constexpr int kCopiedCableText = 254;
constexpr int kTargetCableText = 140;
constexpr int kCableWordText = 179;
constexpr int kBoxStop = 16;
constexpr int kBoxOkCancel = 1, kBoxYesNoCancel = 3;
constexpr int kBoxCancel = 2, kBoxYes = 6;

}  // namespace

// Gives an empty string when the resource does not exist, as the buffer starts zeroed; a text
// longer than 511 characters is cut.
std::string AppendModuleText(int id) {
  char text[512] = {};
  LoadStringA(Resources(), id, text, sizeof text);
  return text;
}

namespace {

std::string AppendCentralText(int id) {
  char text[256] = {};
  VrSysString(id, text, sizeof text);
  return text;
}

}  // namespace

// Builds the texts of both ends. In filter modes 1 and 2 a cable that ends at the filter place is
// turned, so that this place stands at the start.
void AppendCableTargetTexts(const AppendCableEntry& e, int filterMode, int filterPlace, std::string* startText,
                            std::string* endText) {
  const auto* record = reinterpret_cast<const CableRecord*>(e.cableRecord);
  int startPlace = e.startPlace, startPanel = e.startPanel, endPlace = e.endPlace, endPanel = e.endPanel;
  if ((filterMode == 1 || filterMode == 2) && endPlace == filterPlace) {
    std::swap(startPlace, endPlace);
    std::swap(startPanel, endPanel);
  }
  common::PlanDataState& plan = common::PlanData();
  const PlanAppendState& s = PlanAppend();
  MountingPlaceRecord* places = plan.places;
  const int count = plan.placeCount;
  // The set's ends are numbers in the merged table, while the text builders are not handed a
  // table. The merged places are therefore made current for the two calls and must be put back
  // before leaving.
  if (s.mergedPlaces) {
    plan.places = s.mergedPlaces;
    plan.placeCount = s.mergedPlaceCount;
  }
  char start[256] = {}, end[256] = {};
  BuildCableStartTargetText(record, 1, AppendTargetField(), startPlace, startPanel, 0, start);
  BuildCableEndTargetText(record, 1, AppendTargetField(), endPlace, endPanel, 0, end);
  plan.places = places;
  plan.placeCount = count;
  *startText = start;
  *endText = end;
}


std::string DescribeAppendCable(const AppendCableEntry& e, int filterMode, int filterPlace) {
  const auto* record = reinterpret_cast<const CableRecord*>(e.cableRecord);
  std::string text = AppendCentralText(AppendCableCopied(e) ? kCopiedCableText : kTargetCableText) + " " +
                     AppendModuleText(kCableWordText) + " :";
  char part[160];
  // The number shown counts on from the field's first one: if that is 101, cable 5 is shown as
  // 105.
  snprintf(part, sizeof part, "%i. ", FirstCableNumber(e.field + 1) + e.number - 1);
  text += part;
  // The name fills a fixed field that may lack a closing zero, hence the bounded length.
  text.append(record->field_id, strnlen(record->field_id, sizeof record->field_id));
  char letter[8] = {};
  NumberToLetterCode(e.breakLetter - 1, 1, letter, sizeof letter);
  text += std::string(" (") + letter + " )";
  std::string start, end;
  AppendCableTargetTexts(e, filterMode, filterPlace, &start, &end);
  return text + start + " ->" + end;
}

// Frees the old set and builds a new one from the target list and the copies. Pointers, references
// and indexes into the old set are void afterwards; wishes survive because they are kept in
// cableCopies.
void RebuildAppendCableSet() {
  if (AllocCableSetList()) BuildCableSetList();
}

// Gives the copied cable at `current` the number picked in `row`, and returns 0 when the pick is
// accepted, 1 when refused or cancelled. Rows below the list count are entries of the set, and
// rows from kFreeNumberRows on are free numbers: kFreeNumberRows + 6 means number 7.
int CheckCableNumberChange(HWND owner, int current, int row, int filterMode, int filterPlace) {
  PlanAppendState& s = PlanAppend();
  AppendCableList& list = s.cableSets;
  if (!list.entries || current < 0 || current >= list.count || !AppendCableCopied(list.entries[current]) ||
      !s.cableCopies.entries)
    return 1;
  const int currentCopy = list.entries[current].copyIndex;
  if (currentCopy < 0 || currentCopy >= s.cableCopies.count) return 1;
  // Refers to cableCopies, not to the set, so it stays valid across the rebuild.
  AppendCableEntry& wish = s.cableCopies.entries[currentCopy];
  if (row >= kFreeNumberRows && row < kFreeNumberRows + kCableEntries) {
    wish.newNumber = static_cast<int16_t>(row - kFreeNumberRows + 1);
    RebuildAppendCableSet();
    return 0;
  }
  if (row < 0 || row >= list.count || list.entries[row].kind != kAppendCable) {
    MessageBeep(0);
    return 1;
  }
  // Refers into the set, which the rebuild frees, so it must not be read after
  // RebuildAppendCableSet.
  const AppendCableEntry& other = list.entries[row];
  if (row == current && wish.newNumber == other.number) return 0;
  const bool otherFixed = AppendCableCopied(other) && (other.flags & kCableNumberUserFixed) && row != current;
  // A copied cable without a number fixed by the user gives way without a question: the rebuild
  // places the user's wish first and the other cable looks for a free number.
  if (AppendCableCopied(other) && !otherFixed) {
    wish.newNumber = other.number;
    RebuildAppendCableSet();
    return 0;
  }
  std::string text = AppendModuleText(kNumberTakenText) + "\n" + DescribeAppendCable(other, filterMode, filterPlace);
  if (otherFixed) text += "\n" + AppendModuleText(kNumberSwapText);
  const int answer = StrovanBoxQuestion(owner, Resources(), -1, text.c_str(), kBoxStop,
                                        otherFixed ? kBoxYesNoCancel : kBoxOkCancel);
  if (answer == kBoxCancel) return 1;
  // Yes hands the number over. The wish is read from the other copy before that one is cleared,
  // and the other cable is then numbered like one without a wish.
  if (otherFixed && answer == kBoxYes && other.copyIndex >= 0 && other.copyIndex < s.cableCopies.count) {
    AppendCableEntry& taken = s.cableCopies.entries[other.copyIndex];
    wish.newNumber = taken.newNumber;
    taken.newNumber = 0;
    RebuildAppendCableSet();
  }
  return 0;
}

// ---- The cable marks of a copied page ----

namespace {

constexpr uint32_t kAppendCableMarkCode = 504;
// In the wire word the letter takes bits 3 to 8, the low part of the core bits 9 to 14 and the low
// part of the field bits 25 to 31. The kieg word holds the high bit of the core in bit 16 and that
// of the field in bit 31.
constexpr uint32_t kMarkFixed = 1u << 0, kMarkBroken = 1u << 1, kMarkCore = 1u << 2;
constexpr uint32_t kMarkLetter = 0x3Fu << 3;
constexpr uint32_t kMarkCoreLow = 0x3Fu << 9;
constexpr uint32_t kMarkFieldLow = 0x7Fu << 25;
constexpr uint32_t kMarkKiegCoreHigh = 1u << 16, kMarkKiegFieldHigh = 1u << 31;
// Kieg bits 8 to 15 and 17 to 28, which a mark without a carried cable loses when its field has no
// places in the copy.
constexpr uint32_t kKiegMarkKept = (0xFFu << 8) | (0xFFFu << 17);

bool AppendRunning() {
  const Ond* ond = TheOnd();
  return ond && ond->OperationRunFlag;
}

// Both occupied bits must be set, and the code is compared in its place in the word, without
// shifting it down.
bool IsAppendCableMark(int c, int r) {
  const uint32_t occupied = 1u | (1u << 17);
  return (HaloOf(c, r) & occupied) == occupied && (LeirOf(c, r) & 0x1FEu) == kAppendCableMarkCode;
}

// The reverse of AppendMarkField: the low seven bits go to the wire word and the eighth to the
// kieg word, leaving the other bits alone.
void SetAppendMarkField(uint32_t* wire, uint32_t* kieg, int field) {
  *wire = (*wire & ~kMarkFieldLow) | ((static_cast<uint32_t>(field) & 0x7F) << 25);
  *kieg = (*kieg & ~kMarkKiegFieldHigh) | ((field & 0x80) ? kMarkKiegFieldHigh : 0);
}

}  // namespace

// Rewrites the cable marks of the current page to the fields, numbers and letters of the set,
// which must be complete by now. It stops between cells when the run ends. The last cable stays
// open in the writer, so that several pages can share it, and a flush has to follow the last page.
void ApplyCableRedirects(int pageBase) {
  const PlanAppendState& s = PlanAppend();
  const PlanAppendSettings& options = AppendSettings().values;
  const AppendFieldMarks fields = FieldsWithAppendPlaces();
  const int target = AppendTargetField();
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!AppendRunning()) return;
      if (RemoveAppendDeviceCableMark(c, r) || !IsAppendCableMark(c, r)) continue;
      uint32_t wire = WireOf(c, r), kieg = KiegOf(c, r);
      // Kept from before the core is taken off, so that this change alone also counts as a change
      // of the cell.
      const uint32_t wireBefore = wire, kiegBefore = kieg;
      const int f = AppendMarkField(wire, kieg);
      const int n = sheet::GetCableNumberBits(wire);
      int newField = 0, newNumber = 0, letter = 0, fixed = 0, tableLetter = 0;
      // "KabelEr" takes the core off the mark before anything is registered: the new record's
      // cores then hold only their names.
      if ((wire & kMarkCore) && options.cableClearCores) {
        // Must be stored in the cell at once, since WriteAppendCableCore reads the core from the
        // cell and not from these local words.
        wire &= ~(kMarkCore | kMarkCoreLow);
        kieg &= ~kMarkKiegCoreHigh;
        sheet::SetCellWord(sheet::Plane::Wire, c, r, wire);
        sheet::SetCellWord(sheet::Plane::Kieg, c, r, kieg);
      }
      if (n >= 1 && n <= kCableEntries) {
        const int coreFlag = (wire & kMarkCore) && !options.cableClearCores ? 1 : 0;
        WriteAppendCableCore(f, n, c, r, coreFlag, &newField, &newNumber, &letter, pageBase, &fixed, &tableLetter);
      }
      // newField stays 0 when the set has no copied cable for the mark or its number is above the
      // limit.
      if (newField > 0) {
        SetAppendMarkField(&wire, &kieg, newField);
        sheet::SetCableNumberBits(&wire, newNumber);
        wire = (wire & ~kMarkLetter) | ((static_cast<uint32_t>(letter) & 0x3F) << 3);
        if ((wire & kMarkFixed) && options.cableClearFixing) wire &= ~kMarkFixed;
        if (wire & kMarkBroken) {
          if (options.cableClearBreak) wire &= ~kMarkBroken;
        } else if (tableLetter && !options.cableClearBreak) {
          wire &= ~kMarkLetter;
        }
        if ((wire & kMarkCore) && options.cableClearCores) wire &= ~kMarkCore;
      } else {
        // No cable (or one the copy does not carry): a mark of the open field without number.
        const bool placed = fields.marks[f > 0 && f <= kAppendCableFields ? f : 0] == 2;
        if (!placed || f == s.sourceField) {
          SetAppendMarkField(&wire, &kieg, target);
          if (!placed) kieg &= ~kKiegMarkKept;
        }
        sheet::SetCableNumberBits(&wire, 0);
        if (options.cableClearFixing) wire &= ~kMarkFixed;
        if (!(wire & kMarkBroken)) wire &= ~kMarkLetter;
        else if (options.cableClearBreak) wire &= ~kMarkBroken;
        if (!(wire & kMarkCore)) {
          wire &= ~kMarkCoreLow;
          kieg &= ~kMarkKiegCoreHigh;
        } else if (options.cableClearCores) {
          wire &= ~(kMarkCore | kMarkCoreLow);
          kieg &= ~kMarkKiegCoreHigh;
        }
      }
      if (wire != wireBefore || kieg != kiegBefore) {
        sheet::SetCellWord(sheet::Plane::Wire, c, r, wire);
        sheet::SetCellWord(sheet::Plane::Kieg, c, r, kieg);
        if (ApplDllVezMu* host = common::Module().host) host->logical_page_state = 2;
      }
    }
}

// ---- The cable records of the open field ----

namespace {

// The cable file and record WriteAppendCableCore keeps open between calls.
struct AppendCableWriter {
  int field = -1;   // 1-based, -1 none
  int number = -1;  // 1..1022, -1 none
  // Makes the flush save the table; set after each record written and each cable created.
  bool tableChanged = false;
  // Stays set until the next flush and keeps further cores of this field from being registered;
  // the flush then skips both the table and the commit.
  bool failed = false;
  // Collects the writes of one field; dropped without Commit when something failed.
  std::unique_ptr<common::CableFileWrites> batch;
};

// One writer for the whole module: its open field and record outlive the call, so they must be
// flushed before other code uses the shared cable file.
AppendCableWriter& CableWriter() {
  static AppendCableWriter writer;
  return writer;
}

const char kTypelessCableType[] = "Nincs tipusa";
const char kTypelessCableConstruction[] = "Nincs...  ";
constexpr int kTypeTextOffset = 822, kTypeTextBytes = 25, kConstructionTextBytes = 28;
constexpr int kMakerOffset = 789;

// A record of another facility typed from its master data without a maker: typeless here.
void MakeAppendCableTypeless(CableRecord& record) {
  auto* bytes = reinterpret_cast<uint8_t*>(&record);
  if (!PlanAppend().otherFacility || record.type_index <= 0 || bytes[kMakerOffset] != 0) return;
  record.type_index = -1;
  record.construction_index = -1;
  // The construction text follows the type text directly, at 822 + 25 = 847. Both are zeroed
  // first, since the copies below leave out the closing zero.
  memset(bytes + kTypeTextOffset, 0, kTypeTextBytes + kConstructionTextBytes);
  memcpy(bytes + kTypeTextOffset, kTypelessCableType, sizeof kTypelessCableType - 1);
  memcpy(bytes + kTypeTextOffset + kTypeTextBytes, kTypelessCableConstruction, sizeof kTypelessCableConstruction - 1);
}

// Writes the open record and closes it, and does nothing when none is open. It has to run before
// another record is loaded or created, because both use the same buffer.
bool WriteOpenAppendCable() {
  AppendCableWriter& w = CableWriter();
  if (w.number < 1) return true;
  MakeAppendCableTypeless(common::CableFile().record.record);
  const bool ok = WriteCableRecord(w.number - 1, 2) == 2;
  w.number = -1;
  if (!ok) w.failed = true;
  // A record that moved changed its table entry.
  w.tableChanged = true;
  return ok;
}

// Searches by the cable's identity in the source, which the set keeps in newField and newNumber: a
// mark of field 3, number 5 finds the entry with newField 2 and newNumber 5.
const AppendCableEntry* FindCopiedCable(int field, int number) {
  const AppendCableList& list = PlanAppend().cableSets;
  for (int i = 0; list.entries && i < list.count; ++i) {
    const AppendCableEntry& e = list.entries[i];
    if (AppendCableCopied(e) && e.newField == field - 1 && e.newNumber == number) return &e;
  }
  return nullptr;
}

// The cable `number` of the open file made from the set entry: the cores with their names only,
// the table entry with the ends in the cable's own orientation and its marks.
void CreateAppendCable(const AppendCableEntry& e, int number) {
  common::CableFileState& file = common::CableFile();
  memcpy(&file.record, e.cableRecord, sizeof file.record);
  // What the source registered about its cores, such as page and cell of their marks, does not
  // apply here. The marks that are copied register themselves again one by one.
  for (CableCoreRecord& core : file.record.cores) {
    char name[sizeof core.name];
    memcpy(name, core.name, sizeof name);
    memset(&core, 0, sizeof core);
    memcpy(core.name, name, sizeof name);
  }
  CableTableEntry& t = file.table.entries[number - 1];
  memset(&t, 0, sizeof t);
  // Undoes the ordering of the set: a cable stored from 7 to 3 but listed as 3 to 7 is written
  // from 7 to 3 again.
  const bool swapped = e.endsSwapped != 0;
  t.start_place = static_cast<int16_t>(swapped ? e.endPlace : e.startPlace);
  t.start_position = static_cast<int16_t>(swapped ? e.endPanel : e.startPanel);
  t.end_place = static_cast<int16_t>(swapped ? e.startPlace : e.endPlace);
  t.end_position = static_cast<int16_t>(swapped ? e.startPanel : e.endPanel);
  t.r_mark = e.fixedMark;
  t.sequence = e.breakLetter;
  // A broken cable that could not keep the letter the user chose gets the new letter in `sequence`
  // but no manual one.
  const bool broken = e.breakMark && !(e.flags & kCableBreakLetterChanged);
  t.manual_sequence = broken ? e.breakLetter : 0;
  CableWriter().tableChanged = true;
}

}  // namespace

// Finishes the open field in the order record, table, commit, as writing the record can change its
// table entry. A failure leaves the batch uncommitted. The writer is empty afterwards in either
// case, and with no field open the result is true.
bool FlushAppendCableCore() {
  AppendCableWriter& w = CableWriter();
  if (w.field < 1) return true;
  WriteOpenAppendCable();
  bool ok = !w.failed;
  if (ok && w.tableChanged) ok = SavePlaceCableTable() == 2;
  if (ok && w.batch) ok = w.batch->Commit();
  w.batch.reset();
  w.field = w.number = -1;
  w.tableChanged = w.failed = false;
  return ok;
}

// Finds the new field, number and letter of a source cable and registers the cell as the mark of
// its core. Marks of the same cable share the open record, which is written when another cable
// follows or at the flush. A field or number of -1 just flushes; zeros in the outputs mean that
// the copy carries no such cable.
void WriteAppendCableCore(int field, int number, int column, int row, int coreFlag, int* newField, int* newNumber,
                          int* breakLetter, int pageBase, int* fixedMark, int* tableBreakLetter) {
  *newField = *newNumber = *breakLetter = *fixedMark = *tableBreakLetter = 0;
  if (field == -1 || number == -1) {
    FlushAppendCableCore();
    return;
  }
  const AppendCableEntry* e = FindCopiedCable(field, number);
  if (!e || e->number < 1 || e->number > kCableEntries) return;
  AppendCableWriter& w = CableWriter();
  *newField = e->field + 1;
  *newNumber = e->number;
  *breakLetter = e->breakLetter;
  common::CableFileState& file = common::CableFile();
  // Another field replaces the table in the shared buffer, so the previous field has to be
  // finished first.
  if (*newField != w.field) {
    FlushAppendCableCore();
    w.batch.reset(new common::CableFileWrites(*newField));
    LoadPlaceCableTable(*newField);
    w.field = *newField;
    if (!w.batch->ok() || !file.tableLoaded) w.failed = true;
  }
  if (w.failed) return;
  if (*newNumber != w.number) {
    WriteOpenAppendCable();
    // A cable already created for an earlier mark is read back, so that the cores registered then
    // are kept; otherwise it is made from the set.
    if (!AppendCableExists(file.table.entries[*newNumber - 1]) || ReadCableRecord(*newNumber - 1, 2) != 2)
      CreateAppendCable(*e, *newNumber);
    w.number = *newNumber;
  }
  const CableTableEntry& t = file.table.entries[*newNumber - 1];
  *fixedMark = t.r_mark;
  *tableBreakLetter = t.sequence;
  // A mark without a valid core still creates the cable, but registers nothing in it.
  const int core = sheet::GetCellCableCore(column, row);
  if (core < 1 || core > kCableCores) return;
  CableCoreRecord& registered = file.record.cores[core - 1];
  registered.used = 2;
  registered.placed = static_cast<int8_t>(coreFlag);
  registered.mark_page = static_cast<int16_t>(pageBase + 1);
  registered.mark_column = static_cast<uint8_t>(column);
  registered.mark_row = static_cast<uint8_t>(row);
}

}  // namespace schemora
