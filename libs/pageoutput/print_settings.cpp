// The print settings of a printer and the print dialog's field rules.
#include "libs/pageoutput/print_settings.h"

#include <stdlib.h>

#include <drawcore.h>

#include "common/base/user_ini.h"

namespace pageoutput {

// Moves the print settings between the drawing settings, the printer's User.ini section and the
// dialog's fields. ValuesOf and ApplyValues are the two directions to and from the host, except
// that the equal-rates switch comes from the caller and is not written back. The Typed functions
// and SteppedRate turn a rejected entry into the current value, so the dialog can store their
// result directly.
PrintSettingValues ValuesOf(const DrawingSettingsBlock& s, int32_t equalRates) {
  PrintSettingValues v;
  v.copies = s.printCopies;
  v.offsetX = s.paperOffsetX;
  v.offsetY = s.paperOffsetY;
  v.rateX = s.paperRateX;
  v.rateY = s.paperRateY;
  v.blackText = s.printBlackText;
  v.equalRates = equalRates;
  return v;
}

void ApplyValues(const PrintSettingValues& v, DrawingSettingsBlock& s) {
  s.printCopies = v.copies < 1 ? 1 : v.copies;
  s.paperOffsetX = v.offsetX;
  s.paperOffsetY = v.offsetY;
  s.paperRateX = v.rateX;
  s.paperRateY = v.rateY;
  s.printBlackText = v.blackText;
}

void ReadPrintSettings(const char* printer, PrintSettingValues& v) {
  // The defaults are a copy of the values at entry, because the reads below write into v itself.
  PrintSettingValues d = v;
  ReadUserIniInt(printer, "PrintCopyNumber", &v.copies, &d.copies, 1, 100);
  ReadUserIniInt(printer, "Paper.X", &v.offsetX, &d.offsetX, -1000, 1000);
  ReadUserIniInt(printer, "Paper.Y", &v.offsetY, &d.offsetY, -1000, 1000);
  ReadUserIniDouble(printer, "PaperRate.X", &v.rateX, &d.rateX, kMinPaperRate, kMaxPaperRate);
  ReadUserIniDouble(printer, "PaperRate.Y", &v.rateY, &d.rateY, kMinPaperRate, kMaxPaperRate);
  ReadUserIniInt(printer, "PrintBlackText", &v.blackText, &d.blackText, 0, 1);
  ReadUserIniInt(printer, "PrintEqualYX", &v.equalRates, &d.equalRates, 0, 1);
}

void WritePrintSettings(const char* printer, const PrintSettingValues& o, const PrintSettingValues& n) {
  WriteUserIniInt(printer, "PrintCopyNumber", o.copies, n.copies);
  WriteUserIniInt(printer, "Paper.X", o.offsetX, n.offsetX);
  WriteUserIniInt(printer, "Paper.Y", o.offsetY, n.offsetY);
  WriteUserIniDouble(printer, "PaperRate.X", o.rateX, n.rateX);
  WriteUserIniDouble(printer, "PaperRate.Y", o.rateY, n.rateY);
  WriteUserIniInt(printer, "PrintBlackText", o.blackText, n.blackText);
  WriteUserIniInt(printer, "PrintEqualYX", o.equalRates, n.equalRates);
}

int32_t TypedCopies(const char* text, int32_t current) {
  const long typed = text ? strtol(text, nullptr, 10) : 0;
  // strtol stops at the first character that is no digit: "3x" gives 3, while "0", "abc" and
  // 100001 keep the current count.
  return typed >= 1 && typed <= 100000 ? static_cast<int32_t>(typed) : current;
}

double TypedRate(const char* text, double current) {
  if (!text) return current;
  char* end = nullptr;
  const double typed = strtod(text, &end);
  // The negated comparison also refuses a NaN, which strtod accepts as text; end == text means no
  // number was found.
  if (end == text || !(typed >= kMinPaperRate) || typed > kMaxPaperRate) return current;
  return typed;
}

double SteppedRate(double current, int direction) {
  const float step = static_cast<float>(kPaperRateStep);
  const float next = direction > 0 ? static_cast<float>(current) + step : static_cast<float>(current) - step;
  // From 0.05 a step down would give 0, so 0.05 stays.
  if (direction < 0 && next < kMinPaperRate) return current;
  return next;
}

int32_t TypedOffset(const char* text) { return text ? static_cast<int32_t>(strtol(text, nullptr, 10)) : 0; }

void FitRates(PrintSettingValues& v, int paperWidth, int paperHeight, int drawingWidth, int drawingHeight) {
  if (drawingWidth <= 0) return;
  // The cast keeps the fraction: paper 210 over drawing 420 gives 0.5, where integer division
  // would give 0.
  v.rateX = static_cast<double>(paperWidth) / drawingWidth;
  if (v.equalRates) v.rateY = v.rateX;
  else if (drawingHeight > 0) v.rateY = static_cast<double>(paperHeight) / drawingHeight;
}

}  // namespace pageoutput
