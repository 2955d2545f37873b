// The one-page print settings.
#include "entry/one_page_settings.h"

#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace printel {

namespace {

DrawingSettingsBlock* Record() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

// The section: the printer's device name.
const char* Section() { return pageoutput::Printer().name; }

}  // namespace

OnePrintValues RecordValues() {
  OnePrintValues v;
  const DrawingSettingsBlock* s = Record();
  // With no record the caller gets a default-built OnePrintValues, which can't be told apart from
  // values read from a record.
  if (!s) return v;
  // The record is packed: its fields are copied, never taken by pointer.
  v.copies = s->printCopies;
  v.paperX = s->paperOffsetX;
  v.paperY = s->paperOffsetY;
  v.rateX = s->paperRateX;
  v.rateY = s->paperRateY;
  v.blackText = s->printBlackText;
  return v;
}

void SetRecordValues(const OnePrintValues& v) {
  DrawingSettingsBlock* s = Record();
  if (!s) return;
  s->printCopies = v.copies;
  s->paperOffsetX = v.paperX;
  s->paperOffsetY = v.paperY;
  s->paperRateX = v.rateX;
  s->paperRateY = v.rateY;
  s->printBlackText = v.blackText;
}

void LoadOnePrintSettings() {
  PrintelState& state = State();
  // Leaving here keeps oneSettingsLoaded as it was, so a load that found no record does not by
  // itself open the way for SaveOnePrintSettings.
  if (!Record()) return;
  state.entryValues = RecordValues();
  OnePrintValues& w = state.workingValues;
  w = state.entryValues;
  // The second copy starts equal to the working values, so a key that is missing still leaves a
  // usable number for SetRecordValues below.
  OnePrintValues read = w;
  const char* section = Section();
  ReadUserIniInt(section, "One-PrintCopyNumber", &read.copies, &w.copies, kMinCopies, kMaxCopies);
  ReadUserIniInt(section, "One-Paper.X", &read.paperX, &w.paperX, kMinPaperOffset, kMaxPaperOffset);
  ReadUserIniInt(section, "One-Paper.Y", &read.paperY, &w.paperY, kMinPaperOffset, kMaxPaperOffset);
  ReadUserIniDouble(section, "One-PaperRate.X", &read.rateX, &w.rateX, kMinOneRate, kMaxOneRate);
  ReadUserIniDouble(section, "One-PaperRate.Y", &read.rateY, &w.rateY, kMinOneRate, kMaxOneRate);
  ReadUserIniInt(section, "One-PrintBlackText", &read.blackText, &w.blackText, 0, 1);
  SetRecordValues(read);
  state.oneSettingsLoaded = true;
}

void SaveOnePrintSettings() {
  PrintelState& state = State();
  if (!state.oneSettingsLoaded || !Record()) return;
  const OnePrintValues& e = state.entryValues;
  const OnePrintValues& w = state.workingValues;
  // The record goes back to its entry state, while the comparison below uses the two copies in
  // State(). With 1 copy on entry and 3 chosen, the record returns to 1 and "One-PrintCopyNumber"
  // gets 3.
  SetRecordValues(e);
  const char* section = Section();
  WriteUserIniInt(section, "One-PrintCopyNumber", e.copies, w.copies);
  WriteUserIniInt(section, "One-Paper.X", e.paperX, w.paperX);
  WriteUserIniInt(section, "One-Paper.Y", e.paperY, w.paperY);
  WriteUserIniDouble(section, "One-PaperRate.X", e.rateX, w.rateX);
  WriteUserIniDouble(section, "One-PaperRate.Y", e.rateY, w.rateY);
  WriteUserIniInt(section, "One-PrintBlackText", e.blackText, w.blackText);
}

}  // namespace printel
