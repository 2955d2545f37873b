// What each terminal of an arranged strip shows: its own label or a number (label mode and shown
// number of the slot), the check that labels are unique and ascending, the labels of further
// levels, the bridged groups drawn in both directions, and the terminal designation line of the
// reports.
#pragma once

#include <string>

#include "terminals/terminal_slot.h"

namespace analyra {

// Messages of this part (written without a position; their lines carry the locators).
constexpr int kMessageEqualLabels = 727;
constexpr int kMessageLabelsNotAscending = 728;
constexpr int kMessageNumberMeetsFixed = 729;
constexpr int kMessageMixedDirections = 735;

// The number of a label: the first of the texts starting at characters 0..3 that reads as a
// positive decimal number ("X12" gives 12); 0 when none does.
int TerminalLabelNumber(const char* label);

// Label modes, duplicate labels (727) and, with numbering on, the shown numbers (728, 729). With
// `all` 0 fixed terminals keep their slot number. A generated number is shown from the slot's
// number field (mode 16); its text goes into the label field only when it fits its 4 characters.
void CheckTerminalLabels(TerminalStripBuffer& strip, const CurrentStrip& at, bool numbering, int all);
// The labels of the further levels of multi-level terminals.
void FillLevelLabels(TerminalStripBuffer& strip, int start);
int IsBridgedToNext(TerminalStripBuffer& strip, int slot, int marks);
int IsBridgedToPrevious(TerminalStripBuffer& strip, int slot, int marks);
// Reports (message `message`) every bridged group that mixes basic and reversed two-cell terminals,
// one line per two-cell member.
void CheckBridgedGroupDirections(TerminalStripBuffer& strip, const CurrentStrip& at, int message, int marks);

// "Sorkapocsléc: ..." and the strip's designation: field, place with its sign, device sign, strip sign.
std::string StripDesignationLine(const CurrentStrip& at);
// The strip's sign from its place's record ("" outside the table).
std::string StripSign(const CurrentStrip& at);
// The designation of the terminal in slot `index` as a continuation line of the report.
void WriteTerminalDesignationLine(TerminalSlot slot, const CurrentStrip& at, int index);

}  // namespace analyra
