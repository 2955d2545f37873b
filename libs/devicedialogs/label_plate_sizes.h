// The eight size fields of the label plate dialog: their limits, the height rule that keeps the
// texts inside the plate (plate height >= frame band + first line + second line), the correction
// of a value left in a field, the steps of the up and down buttons and which buttons are enabled.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

enum LabelPlateSize {
  kPlateWidth, kPlateHeight, kFrameDistance, kFrameWidth, kCharWidth1, kTextHeight1, kCharWidth2, kTextHeight2,
  kLabelPlateSizes
};
struct LabelPlateSizeField {
  int edit, up, down;
  double LabelPlateRecord::*value;
};
const LabelPlateSizeField& LabelPlateSizeOf(int field);
// The field of an edit or button id, -1 for another control.
int LabelPlateSizeOfControl(int id);

// The frame band (2 x distance + 2 x width with the frame on, else 0) and the second line's height
// (0 without a second text).
double LabelPlateFrameBand(const LabelPlateRecord& r);
double LabelPlateSecondHeight(const LabelPlateRecord& r);

// The value left in a field, checked in the field's order: the corrected value, *corrected set
// when it had to change.
double CorrectLabelPlateSize(const LabelPlateRecord& r, int field, double value, bool* corrected);
// A step of 1.0 up or down: false when the stepped value would leave the limits or break the
// height rule (an up step must stay below 1001); else *stepped is the new value.
bool StepLabelPlateSize(const LabelPlateRecord& r, int field, bool up, double* stepped);
// Whether a field's up or down button is enabled.
bool LabelPlateSpinEnabled(const LabelPlateRecord& r, int field, bool up);
void EnableLabelPlateSpinButtons(HWND dialog, LabelPlateRecord r);
// The value with the format and the unit right behind it ("%.1f", "mm" gives "100.0mm").
void SetDlgItemNumber(HWND dialog, int id, double value, const char* format, const char* unit);

}  // namespace schemora
