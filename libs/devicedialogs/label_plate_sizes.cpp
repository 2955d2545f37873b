/*
 * Applies the limits of the plate sizes at three moments: when a value is left in a field, when a
 * button steps it and when the buttons are enabled. All three take the height rule from RuleBound,
 * which works from the whole record, so a change to one size moves the limits of others. The
 * record is only read here; storing an accepted value is left to the caller.
 */
#include "libs/devicedialogs/label_plate_sizes.h"

#include <stdio.h>
#include <initializer_list>
#include <string.h>

namespace schemora {

namespace {

// The rows stand in the order of the LabelPlateSize enum, whose values index this table; a new
// size goes into both at the same place.
const LabelPlateSizeField kFields[kLabelPlateSizes] = {
    {32108, 32208, 32308, &LabelPlateRecord::width},      {32110, 32210, 32310, &LabelPlateRecord::height},
    {32114, 32214, 32314, &LabelPlateRecord::frameDistance}, {32116, 32216, 32316, &LabelPlateRecord::frameWidth},
    {32120, 32220, 32320, &LabelPlateRecord::charWidth1}, {32122, 32222, 32322, &LabelPlateRecord::textHeight1},
    {34107, 34207, 34307, &LabelPlateRecord::charWidth2}, {34109, 34209, 34309, &LabelPlateRecord::textHeight2},
};

constexpr double kMax = 1000.0;

bool PlateOn(const LabelPlateRecord& r) { return (r.plateFlags & 1) != 0; }
bool FrameOn(const LabelPlateRecord& r) { return (r.options & kLabelFrame) != 0; }
bool SecondOn(const LabelPlateRecord& r) { return PlateOn(r) && r.secondText[0] != 0; }

// The smallest value of a field and the largest the height rule leaves it (kMax when it has no
// part in the rule).
double Smallest(int field) {
  switch (field) {
    case kPlateWidth:
    case kPlateHeight:
      return 5.0;
    case kFrameDistance:
      return 0.0;
    case kFrameWidth:
      return 0.1;
    default:
      return 1.0;
  }
}

// What the rule leaves a field with the others as they are: for the height its lower bound,
// for the others their upper bound.
double RuleBound(const LabelPlateRecord& r, int field) {
  // With height 30, frame distance 2, frame width 1 and text heights 10 and 5, f is 6: the height
  // may not go below 21, the distance not above (30 - 2 - 10 - 5) / 2 = 6.5, the first text height
  // not above 19.
  const double f = LabelPlateFrameBand(r), t2 = LabelPlateSecondHeight(r);
  switch (field) {
    case kPlateHeight:
      return f + r.textHeight1 + t2;
    case kFrameDistance:
      return (r.height - 2 * r.frameWidth - r.textHeight1 - t2) / 2;
    case kFrameWidth:
      return (r.height - 2 * r.frameDistance - r.textHeight1 - t2) / 2;
    case kTextHeight1:
      return r.height - f - t2;
    case kTextHeight2:
      return r.height - f - r.textHeight1;
    default:
      return kMax;
  }
}

}  // namespace

const LabelPlateSizeField& LabelPlateSizeOf(int field) { return kFields[field]; }

int LabelPlateSizeOfControl(int id) {
  for (int i = 0; i < kLabelPlateSizes; ++i)
    if (kFields[i].edit == id || kFields[i].up == id || kFields[i].down == id) return i;
  return -1;
}

double LabelPlateFrameBand(const LabelPlateRecord& r) {
  return FrameOn(r) ? 2 * r.frameDistance + 2 * r.frameWidth : 0.0;
}
double LabelPlateSecondHeight(const LabelPlateRecord& r) { return r.secondText[0] ? r.textHeight2 : 0.0; }

// The bound of a field does not depend on that field's own value in the record, so r may still
// hold the old value while the new one is checked.
double CorrectLabelPlateSize(const LabelPlateRecord& r, int field, double value, bool* corrected) {
  double v = value;
  const double bound = RuleBound(r, field);
  if (v < Smallest(field)) {
    v = Smallest(field);
  } else if (field == kPlateHeight) {
    if (v < bound) v = bound;
    else if (v > kMax) v = kMax;
  } else if (field == kPlateWidth || field == kCharWidth1 || field == kCharWidth2) {
    if (v > kMax) v = kMax;
  } else if (v > kMax || v > bound) {
    // With the bound of 6.5 a distance of 8 becomes 6.5 and *corrected is set.
    v = bound;
  }
  if (corrected) *corrected = v != value;
  return v;
}

bool StepLabelPlateSize(const LabelPlateRecord& r, int field, bool up, double* stepped) {
  const double v = r.*kFields[field].value + (up ? 1.0 : -1.0);
  if (v < Smallest(field) || v >= kMax + 1.0) return false;
  // Without this exception the widths would meet the kMax that RuleBound gives them, and a step
  // from 999.6 to 1000.6 would be refused.
  const bool ruled = field != kPlateWidth && field != kCharWidth1 && field != kCharWidth2;
  const double bound = RuleBound(r, field);
  if (ruled && (field == kPlateHeight ? v < bound : v > bound)) return false;
  if (stepped) *stepped = v;
  return true;
}

// A button is enabled while the value has not reached its limit, which does not promise a full
// step: at 18.5 with a bound of 19 the up button is on, yet StepLabelPlateSize refuses 19.5.
bool LabelPlateSpinEnabled(const LabelPlateRecord& r, int field, bool up) {
  if (!PlateOn(r)) return false;
  const double v = r.*kFields[field].value;
  const double bound = RuleBound(r, field);
  switch (field) {
    case kPlateWidth:
    case kCharWidth1:
      return up ? v < kMax : v > Smallest(field);
    case kPlateHeight:
      return up ? v < kMax : v > 5.0 && v > bound;
    case kFrameDistance:
    case kFrameWidth:
      return FrameOn(r) && (up ? v < kMax && v < bound : v > Smallest(field));
    case kTextHeight1:
      return up ? v < kMax && v < bound : v > 1.0;
    case kCharWidth2:
      return SecondOn(r) && (up ? v < kMax : v > 1.0);
    case kTextHeight2:
      return SecondOn(r) && (up ? v < kMax && v < bound : v > 1.0);
  }
  return false;
}

void EnableLabelPlateSpinButtons(HWND dialog, LabelPlateRecord r) {
  for (int i = 0; i < kLabelPlateSizes; ++i)
    for (bool up : {true, false})
      if (HWND c = GetDlgItem(dialog, up ? kFields[i].up : kFields[i].down))
        EnableWindow(c, LabelPlateSpinEnabled(r, i, up) ? TRUE : FALSE);
}

void SetDlgItemNumber(HWND dialog, int id, double value, const char* format, const char* unit) {
  char text[260];
  const int n = snprintf(text, sizeof text, format, value);
  // snprintf returns the length it wanted, so a cut text gives n >= sizeof text; the unit is then
  // left out, as text + n would lie outside the buffer.
  if (unit && *unit && n >= 0 && n < static_cast<int>(sizeof text)) snprintf(text + n, sizeof text - n, "%s", unit);
  SetDlgItemTextA(dialog, id, text);
}

}  // namespace schemora
