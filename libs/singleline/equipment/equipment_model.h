// The dialog elements every single-line equipment dialog shares: the construction-state combo
// with the lists' short state texts, the typeless button and the two label-offset trackbars.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace linova {

// The shortened state texts of the equipment lists (empty for a new device and outside 0..4);
// Windows-1250. The combo shows the full texts of common::DeviceStateText.
const char* EquipmentStateListText(int state);
// Fills the state combo (control 10410) with the five states and selects the state (0 when outside
// 0..4).
void FillEquipmentStateCombo(HWND combo, int state);

// The first byte of the device record's own line attributes (DeviceWorkRecord::ownLineAttributes):
// own line attributes on, the symbol mirrored in X, in Y; the colour, 4 and 0 follow it.
constexpr uint8_t kOwnLineFlag = 1, kMirrorXFlag = 2, kMirrorYFlag = 4;

// Button 10205 for the current device: "Típus nélkül", or "Típus nélkül >>>" for a typeless device
// (type 0 or less); enabled only while the dialog part is, nothing is placed in parts and the
// identity is unlocked.
constexpr int kTypelessButtonId = 10205;
void UpdateTypelessButton(HWND dialog, bool partEnabled);

// The label offsets (mm, -15..15) on the two trackbars of range 0..30: X runs left to right
// (X + 15), Y top to bottom (15 - Y, the top position 0 stands for +15 mm); both clamped to 0..30.
int LabelOffsetTrackbarPosX(double x);
int LabelOffsetTrackbarPosY(double y);
double LabelOffsetFromTrackbarX(int position);
double LabelOffsetFromTrackbarY(int position);
// Moves the label sample (control 1616) into the frame 10304, inset by the dialog frame sizes and
// 26 and 38 pixels narrower and lower than the inset frame, and creates a horizontal trackbar
// (26 pixels high) under it and a vertical one (26 pixels wide) right of it, both of range 0..30
// and positioned from the offsets. Null handles when the dialog has no sample or frame.
constexpr int kLabelSampleControl = 1616;
constexpr int kLabelSampleFrame = 10304;
struct LabelOffsetTrackbars {
  HWND horizontal = nullptr;
  HWND vertical = nullptr;
};
LabelOffsetTrackbars CreateLabelOffsetTrackbars(HWND dialog, double x, double y);
// Sets both trackbars' positions silently from the offsets.
void SetLabelOffsetTrackbars(HWND horizontal, HWND vertical, double x, double y);

// The label sample (control 1616) shows the world window -15..15 mm in both axes: the pixel of a
// point (mm, y upwards) in the control's rectangle.
POINT LabelSamplePixel(const RECT& control, double x, double y);
// The sample: the two axes through the origin (from -18 to 21 mm), the guide lines of the label
// point (up from the bottom edge, across from the right edge) and, when the equipment has a
// symbol, the label text at the point, turned by `textAngle` degrees (the equipment's angle when
// the sample follows it, else 0).
void DrawLabelSample(const DRAWITEMSTRUCT* item, double x, double y, const char* label, double textAngle);

// A label offset typed into its edit (a number, optionally followed by the length unit): taken
// when it lies in -15..15; otherwise a beep and the offset stays as it was. True when taken.
bool TakeTypedLabelOffset(const char* text, double* offset);
// The offset's step buttons: +/- 0.5, a step beyond -15..15 beeps and changes nothing. True when
// the offset changed.
bool StepLabelOffset(double* offset, int direction);
// Whether the plus (direction > 0) or minus step button of an offset is enabled.
bool LabelOffsetStepAllowed(double offset, int direction);

}  // namespace linova
