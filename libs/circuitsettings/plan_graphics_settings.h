// The plan graphics settings "SetTervGrafBox", the line, text and fill styles the circuit sheets
// are drawn with, four drawing dimensions, the drawing mode and two sample fills, all in the project
// settings record. The dialog edits the live record; a cancelled dialog puts it back, and the
// host's styles borrowed for the choosers are put back.
#pragma once

#include <windows.h>

namespace circuitsettings {

// The four dimensions' range and spin step.
constexpr double kPlanDimensionMin = 0.1, kPlanDimensionMax = 3.0, kPlanDimensionStep = 0.005;

// A typed dimension clamped into its range.
double ClampPlanDimension(double value);
// One spin step from the value (direction 1 up, -1 down); the value itself when the step would
// pass the range.
double StepPlanDimension(double value, int direction);
// The option byte's old '-' becomes 1 (the record marked changed), and while its bit 1 is set the
// drawing mode is at most 1. True when the record changed.
bool NormalisePlanDrawingMode();

// Runs the dialog over the owner from the carrier's resource library: 1 after OK, 0 after Cancel.
int ShowTervGrafSettings(HWND owner);
INT_PTR CALLBACK TervGrafSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The four edits into the record (each clamped to 0.1..3.0, a value outside replaced in its edit by
// the nearest bound with a beep; stored, marking the record, where it differs).
void StoreTervGrafDimensions(HWND dialog);
void ShowTervGrafDimensions(HWND dialog);
// Paints sample fill A (control 32105) or B (32107) into its control.
void DrawFillSample(HWND dialog, int control);

}  // namespace circuitsettings
