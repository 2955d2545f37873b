// The assignment of an own frame or symbol to a certified one: the in-memory forms (a candidate or
// chosen assignment, and the copy of what is stored) and the 28-byte record kept as segment 4 of
// the frame element (level 2) or symbol element (level 1) of a master symbol store.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace datora {

// Assignment flags; neither 1 nor 2 means not assigned.
constexpr int32_t AssignAutomatic = 1;  // chosen by the matching
constexpr int32_t AssignManual = 2;     // chosen by the user
constexpr int32_t AssignRevoked = 4;    // an earlier stored assignment no longer holds

#pragma pack(push, 1)

// A possible (candidate) or chosen assignment.
struct SymbolMatch {
  int16_t number;  // certified frame or symbol element number, 0 = none
  int32_t index;   // its position in the certified frame or symbol list
  int32_t flags;   // 0 in every candidate
  int32_t score;   // bits 0-5: attribute identity of the drawings
  double ratio;    // graphic identity 0.0 .. 1.0, 0 for frames
};

// What segment 4 holds (offsets 6..11 of the stored record).
struct SymbolAssignment {
  int16_t number;
  int32_t flags;
};

// The stored record.
struct SymbolAssignmentRecord {
  char version[6];  // "V10.0" and its zero
  int16_t number;   // 6
  int32_t flags;    // 8
  uint8_t reserved_12[16];
};

#pragma pack(pop)

static_assert(sizeof(SymbolMatch) == 22 && offsetof(SymbolMatch, index) == 2 && offsetof(SymbolMatch, flags) == 6 &&
                  offsetof(SymbolMatch, score) == 10 && offsetof(SymbolMatch, ratio) == 14,
              "symbol match");
static_assert(sizeof(SymbolAssignment) == 6, "symbol assignment");
static_assert(sizeof(SymbolAssignmentRecord) == 28 && offsetof(SymbolAssignmentRecord, number) == 6 &&
                  offsetof(SymbolAssignmentRecord, flags) == 8,
              "symbol assignment record");

constexpr int kAssignmentSegment = 4;

// True when the flags say assigned (automatically or by hand).
inline bool IsAssigned(int32_t flags) { return (flags & (AssignAutomatic | AssignManual)) != 0; }

}  // namespace datora

// Clears the output and reads segment 4 of the element: a record that begins with "V10.0" gives
// its number and flags, any other (or none) {0, 0}. 1 for a unit or element below 1, a level
// other than 1 or 2, no output or a failed read; else 0.
int ReadSymbolAssignmentRecord(int unit, int level, int element, datora::SymbolAssignment* out);
// Gives the element at least 4 segments and writes the record with the number and flags as its
// segment 4. One record-database write: the segment is the old record or the new one. 1 for a bad
// argument or any failure, else 0.
int WriteSymbolAssignmentRecord(int unit, int level, int element, datora::SymbolAssignment assignment);
