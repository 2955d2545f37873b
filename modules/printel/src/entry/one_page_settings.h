// The one-page print settings: six values of the host's drawing settings that a single-page print
// may set per printer, in User.ini in the section named after the printer's device name.
#pragma once

#include "core/printel_state.h"

namespace printel {

// Ranges of the keys.
constexpr int kMinCopies = 1, kMaxCopies = 100;
constexpr int kMinPaperOffset = -1000, kMaxPaperOffset = 1000;
// The scales: the range the print settings dialog and the frame drag take.
constexpr double kMinOneRate = 0.001, kMaxOneRate = 100;

// The six values of the drawing settings, and the values put into them.
OnePrintValues RecordValues();
void SetRecordValues(const OnePrintValues& values);

// Once the printer is known: the record's values become the entry copy and the working values;
// then each key of the printer's section (a missing one or "*" keeps the working value, one out of
// range is clamped) is read into the record and into the working values.
void LoadOnePrintSettings();
// The entry values put back into the record; each working value that differs from it written to
// the printer's section (every value in write-all mode): integers "%i", doubles "%f". Nothing
// while the settings were not loaded in this call.
void SaveOnePrintSettings();

}  // namespace printel
