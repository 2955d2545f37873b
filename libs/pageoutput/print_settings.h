// The print settings of a printer: copies, paper offsets, paper rates, black printing and the
// equal-rates switch, kept in the host's drawing settings and per printer in a User.ini section
// named after the printer; and the rules of the print dialog's fields, which need no window.
#pragma once

#include <stdint.h>

struct DrawingSettingsBlock;

namespace pageoutput {

constexpr double kMinPaperRate = 0.001;  // the smallest rate the dialog takes, and the reader too
constexpr double kMaxPaperRate = 100;
constexpr double kPaperRateStep = 0.05;

struct PrintSettingValues {
  int32_t copies = 1;
  int32_t offsetX = 0, offsetY = 0;   // millimetres
  double rateX = 1, rateY = 1;
  int32_t blackText = 0;
  int32_t equalRates = 0;              // rate Y follows rate X
};

// The values of the drawing settings (the equal-rates switch is the module's, kept in the state).
PrintSettingValues ValuesOf(const DrawingSettingsBlock& settings, int32_t equalRates);
// The values copied into the drawing settings, copies at least 1.
void ApplyValues(const PrintSettingValues& values, DrawingSettingsBlock& settings);
// The seven keys read from the printer's section over the values: a missing key keeps the value,
// one out of its range is brought into it ("PrintCopyNumber" 1..100, "Paper.X"/"Paper.Y"
// -1000..1000, "PaperRate.X"/"PaperRate.Y" 0.001..100, the switches 0..1).
void ReadPrintSettings(const char* printer, PrintSettingValues& values);
// The keys whose value changed from the old to the new, written to the printer's section.
void WritePrintSettings(const char* printer, const PrintSettingValues& old, const PrintSettingValues& now);

// Copies typed: the leading number when it is 1 or more, else the current count.
int32_t TypedCopies(const char* text, int32_t current);
// A rate typed: the number when it is at least 0.001 (and at most 100), else the current rate.
double TypedRate(const char* text, double current);
// A rate stepped up or down by 0.05 in single precision; a decrease below 0.001 is refused.
double SteppedRate(double current, int direction);
// The leading number of a typed offset (0 for none).
int32_t TypedOffset(const char* text);
// Fit: rate X the paper's width over the drawing's; rate Y rate X with equal rates, else the
// paper's height over the drawing's. A drawing of no size leaves the rates.
void FitRates(PrintSettingValues& values, int paperWidth, int paperHeight, int drawingWidth, int drawingHeight);

}  // namespace pageoutput
