// The commit of the cable move table into the cable files: leaving cables are written into their
// target fields' files, the field's own table gets its new positions and letters, and the cable
// marks of the field follow on the pages.
//
// A cable whose target file cannot take it (a foreign file, or no free entry) stays in its field
// at its own index: its wishes are taken back before the own table is rewritten, so that it
// neither lands on another cable's entry nor gives its marks the other field, and the user is
// told which cables stayed.
#include <stdio.h>
#include <string.h>

#include <string>

#include "cables/cable_move_marks.h"
#include "cables/cable_move_table.h"
#include "cables/cable_state.h"
#include "common/base/small_routines.h"
#include "common/fieldfiles/cable_file.h"
#include "frame/circuit_state.h"

namespace schemora {

namespace {

constexpr int kSkippedMessage = 417;

struct SkippedCables {
  int count = 0;
  int cables[kMoveCables];
};
SkippedCables& Skipped() {
  static SkippedCables s;
  return s;
}

// The target entry's letters in use: the Sequence values of the other cables of the loaded table
// between the same two places as entry j.
void MarkUsedLetters(int j, bool used[64]) {
  memset(used, 0, 64);
  const CableTableEntry& e = CableEntry(j);
  for (int m = 0; m < kCableEntries; ++m) {
    if (m == j) continue;
    const CableTableEntry& o = CableEntry(m);
    if (o.record_offset == 0) continue;
    if (SameCableEnds(o, e) && o.sequence >= 1 && o.sequence <= 62) used[o.sequence] = true;
  }
}

// What travels with a cable from one entry to another (the record offset is the caller's).
void CopyCarried(CableTableEntry& to, const CableTableEntry& from) {
  to.start_place = from.start_place;
  to.end_place = from.end_place;
  to.start_position = from.start_position;
  to.end_position = from.end_position;
  to.value_22 = from.value_22;
  to.manual_sequence = from.manual_sequence;
  to.sequence = from.sequence;
  to.byte_12 = from.byte_12;
  to.byte_13 = from.byte_13;
  to.r_mark = 1;
}

// Writes cable k (index k - 1 of `own`, the run copy of the field's table) into the target
// field's cable file; false leaves it where it is.
bool MoveCableOut(int k, PlaceCableTable& own) {
  CableMoveTable& t = MoveTable();
  const int field = CableWork().CableField;
  const int target = t.MoveField[k];
  if (target < 1 || target > 254 || target == field) return false;
  if (LoadPlaceCableTable(field) == -1 || ReadCableRecord(k - 1, 2) != 2) return false;
  if (LoadPlaceCableTable(target) == -1 && !CableTableUsable()) return false;
  if (!CableTableUsable()) return false;
  int j = t.MovePosition[k] - 1;
  if (j < 0 || j >= kCableEntries || CableEntry(j).record_offset != 0) {
    j = -1;
    for (int m = 0; m < kCableEntries && j < 0; ++m)
      if (CableEntry(m).record_offset == 0) j = m;
    if (j < 0) return false;
  }
  CableTableEntry& entry = CableEntry(j);
  CopyCarried(entry, own.entries[k - 1]);
  entry.record_offset = 0;
  bool used[64];
  MarkUsedLetters(j, used);
  const int wished = t.MoveSequence[k];
  int letter = 0;
  if (wished != t.LoadedSequence[k] && wished >= 1 && wished <= 62 && !used[wished]) letter = wished;
  for (int s = 1; s <= 62 && !letter; ++s)
    if (!used[s]) letter = s;
  if (letter) entry.manual_sequence = entry.sequence = static_cast<int16_t>(letter);
  // The record is appended to the target file (the entry has no offset yet) and the target table
  // saved before the cable leaves the own table: a stop in between leaves it in both files.
  if (WriteCableRecord(j, 2) != 2 || SavePlaceCableTable() != 2) return false;
  t.MoveSequence[k] = static_cast<uint8_t>(entry.manual_sequence);
  t.MovePosition[k] = static_cast<int16_t>(j + 1);
  CableTableEntry& left = own.entries[k - 1];
  left.record_offset = 0;
  left.start_place = left.end_place = left.start_position = left.end_position = 0;
  left.byte_12 = left.byte_13 = 0;
  left.r_mark = 0;
  left.manual_sequence = left.sequence = 0;
  left.value_22 = 0;
  return true;
}

void ReportSkippedCables(HWND dialog) {
  const SkippedCables& s = Skipped();
  if (!s.count) return;
  std::string cables;
  const int base = CableWork().CableNumberBase;
  for (int i = 0; i < s.count; ++i) cables += (i ? ", " : " ") + std::to_string(base + s.cables[i]) + ".";
  // The message's "%s" takes the cable numbers (put in as text, the message is no format).
  char message[512] = {0};
  if (LoadStringA(Resources(), kSkippedMessage, message, sizeof message) <= 0)
    snprintf(message, sizeof message, "%s", "A hely\xfck\xf6n maradt k\xe1" "belek:%s");
  std::string text = message;
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, cables);
  else text += cables;
  MessageBoxA(dialog, text.c_str(), "K\xe1" "bel \xe1thelyez\xe9s", MB_OK | MB_ICONWARNING);
}

}  // namespace

int SkippedCableMoves(int* out, int max) {
  const SkippedCables& s = Skipped();
  for (int i = 0; i < s.count && i < max; ++i) out[i] = s.cables[i];
  return s.count;
}

void CommitCableMoves(HWND dialog) {
  CableMoveTable& t = MoveTable();
  Skipped().count = 0;
  if (!t.MoveConfirmed) return;
  const int field = CableWork().CableField;
  if (EnsureCableFile(field) == -1 && !CableTableUsable()) return;
  BeginWaitCursor();
  // Two staying cables at one position would leave one of them without an entry.
  RunCableMoveConflictPasses();
  static PlaceCableTable own;
  own = common::CableFile().table;
  bool moved = false;
  for (int k = 1; k <= kMoveCables; ++k) {
    if (own.entries[k - 1].record_offset == 0 || MoveCableStays(k)) continue;
    if (MoveCableOut(k, own)) {
      moved = true;
      continue;
    }
    t.MoveField[k] = static_cast<uint8_t>(field);
    t.MovePosition[k] = static_cast<int16_t>(k);
    t.MoveSequence[k] = t.LoadedSequence[k];
    SkippedCables& s = Skipped();
    s.cables[s.count++] = k;
  }
  if (Skipped().count) RunCableMoveConflictPasses();
  if (LoadPlaceCableTable(field) == -1 && !CableTableUsable()) {
    EndWaitCursor();
    ReportSkippedCables(dialog);
    return;
  }
  PlaceCableTable& loaded = common::CableFile().table;
  memcpy(loaded.entries, own.entries, sizeof own.entries);
  for (int k = 1; k <= kMoveCables; ++k) {
    if (own.entries[k - 1].record_offset == 0 || t.MoveSequence[k] == t.LoadedSequence[k]) continue;
    loaded.entries[k - 1].manual_sequence = loaded.entries[k - 1].sequence = t.MoveSequence[k];
    own.entries[k - 1].manual_sequence = own.entries[k - 1].sequence = t.MoveSequence[k];
  }
  for (int k = 1; k <= kMoveCables; ++k)
    if (own.entries[k - 1].record_offset != 0 && t.MovePosition[k] != k) memset(&loaded.entries[k - 1], 0, sizeof(CableTableEntry));
  for (int k = 1; k <= kMoveCables; ++k) {
    const int p = t.MovePosition[k];
    if (own.entries[k - 1].record_offset == 0 || p == k || p < 1 || p > kMoveCables) continue;
    CableTableEntry& to = loaded.entries[p - 1];
    CopyCarried(to, own.entries[k - 1]);
    to.record_offset = own.entries[k - 1].record_offset;
  }
  SavePlaceCableTable();
  if (moved) ConvertAllCableFiles();
  EnsureCableFile(field);
  RewriteMovedCableMarks(dialog);
  EndWaitCursor();
  ReportSkippedCables(dialog);
}

}  // namespace schemora
