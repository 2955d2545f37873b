// The stamp field code table.
#include "common/titleblock/stamp_fields.h"

namespace common {
namespace {

// Every code 0..104 belongs to exactly one field.
constexpr bool StampFieldCodesArePermutation() {
  bool seen[kStampFieldCount] = {};
  for (int i = 0; i < kStampFieldCount; ++i) {
    const int code = kStampFieldCodes.code[i];
    // In-range codes without a repeat in 105 places must cover 0..104, so a missing code needs no
    // test of its own.
    if (code < 0 || code >= kStampFieldCount || seen[code]) return false;
    seen[code] = true;
  }
  return true;
}
static_assert(StampFieldCodesArePermutation(), "the stamp field codes are a permutation of 0..104");
static_assert(kSfSheetSize == 41 && kStampFirstChangeIndex == 42, "the single fields are indexes 0..41");

}  // namespace

// Searches the table, which is ordered by list index and not by code: code 103 is found at index
// 2.
int StampFieldIndexOfCode(int code) {
  for (int i = 0; i < kStampFieldCount; ++i)
    if (kStampFieldCodes.code[i] == code) return i;
  return -1;
}

bool IsStampFieldGraphicType(int graphicType) {
  return graphicType >= kStampFieldGraphicBase && graphicType <= kStampFieldLastGraphicType;
}

}  // namespace common
