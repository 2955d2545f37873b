// The two reports of a type change: the check list "QuestionForDAllDeviceTypeModificBox" (which
// marked devices cannot be changed, or only by a frame-based match; information after a matching,
// question before the change) and the error list "QuestionForDeviceChangeBox" (every device with
// its run result; go on without the failed ones?). Both lists are worked out as lines first and
// then drawn by hand into frame 32102.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "typechange/type_change_data.h"

namespace schemora {

constexpr int kCheckListMaxLines = 40;
constexpr int kErrorListMaxLines = 60;

struct ReportLine {
  enum Kind { kHeading, kSubHeading, kEntry, kSeparator, kTooMany, kEllipsis };
  Kind kind;
  std::string text;    // the device name line, heading text or marker text
  std::string detail = "";  // an entry's description (check list) or result text (error list)
  COLORREF colour = RGB(0, 0, 0);
  COLORREF detailColour = RGB(0, 0, 0);
};

// "=field+place-designation" with the sub-device's separator and suffix ("[%i]" without one).
std::string FormatTypeChangeDeviceName(const TypeChangeListEntry& e);

// The sections of the check list over the marked entries in scope, as the session's flags allow.
std::vector<ReportLine> TypeChangeCheckLines(const TypeChangeSession& s);
// The entries of the error list: all of them up to 60, else only the failed ones, cut after 60.
std::vector<ReportLine> TypeChangeErrorLines(const TypeChangeSession& s);
// The text of a run result (the module string of the result above 1).
std::string TypeChangeResultText(int32_t result);

// The check list over `owner`: information form (one button) or question form (OK, No, Cancel);
// the button pressed (1, 7 or 2).
int ShowTypeChangeCheckList(HWND owner, bool question);
// After a run with failures: false to go on without the failed devices, true to refuse. Without a
// failed entry false at once. Shown over `owner` on the thread that calls it.
bool AskAfterTypeChangeErrors(HWND owner);

}  // namespace schemora
