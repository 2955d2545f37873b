// The stamp field code table.
#include "common/titleblock/stamp_fields.h"

namespace common {
namespace {

struct StampFieldCodes {
  int code[kStampFieldCount];
  StampFieldCodes() {
    // The single fields 0..41: facility names, field group, field names and identifier, the
    // facility's five staff names, the field's staff, job, order and stamp captions, then the page's
    // own texts.
    static const int kSingle[kStampFirstChangeIndex] = {
        0,  1,  103, 104, 2,  3,  4,  5,  6,  7,  8,  9,  55, 56, 57, 58, 59, 60, 61, 62, 63,
        64, 65, 66,  67,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 68, 69, 70, 71};
    for (int i = 0; i < kStampFirstChangeIndex; ++i) code[i] = kSingle[i];
    for (int r = 0; r < kStampChangeRows; ++r) {
      int* row = code + kStampFirstChangeIndex + kStampChangeColumns * r;
      row[0] = 23 + 4 * r;  // change mark
      row[1] = 24 + 4 * r;  // change date
      row[2] = 25 + 4 * r;  // designer
      row[3] = 72 + 2 * r;  // department head
      row[4] = 73 + 2 * r;  // checker
      row[5] = 26 + 4 * r;  // change content
    }
    for (int k = 0; k < kStampChangeColumns; ++k) code[kStampLatestChangeIndex + k] = 88 + k;
    for (int i = kStampRelatedPlanIndex; i < kStampFieldCount; ++i) code[i] = 94 + (i - kStampRelatedPlanIndex);
  }
};

const StampFieldCodes& Codes() {
  static const StampFieldCodes codes;
  return codes;
}

}  // namespace

int StampFieldCode(int index) {
  return index >= 0 && index < kStampFieldCount ? Codes().code[index] : -1;
}

int StampFieldIndexOfCode(int code) {
  for (int i = 0; i < kStampFieldCount; ++i)
    if (Codes().code[i] == code) return i;
  return -1;
}

bool IsStampFieldGraphicType(int graphicType) {
  return graphicType >= kStampFieldGraphicBase && graphicType <= kStampFieldLastGraphicType;
}

}  // namespace common
