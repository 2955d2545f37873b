// The check before a plan append copies: what the copy would add to the open field (places,
// devices, bus wires and their groups, strips, wire types, cables, pages), which of the open
// field's limits that passes, and the confirmation box "QuestionForKabelErBox" with its report.
// A passed limit, a device that cannot be copied or a facility symbol keeps OK disabled.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <string>
#include <vector>

namespace schemora {

// The limits of the open field the copy is checked against.
constexpr int kAppendPlaceLimit = 127;     // place records the field store takes
constexpr int kAppendDeviceLimit = 4090;
constexpr int kAppendBusWireLimit = 254;
constexpr int kAppendGroupLimit = 32;      // reached already at 32
constexpr int kAppendStripLimit = 30;
constexpr int kAppendWireTypeLimit = 128;

struct AppendCheckCounters {
  int32_t placesListed = 0, newPlaces = 0, targetPlaces = 0;
  int32_t devicesUsed = 0, targetDevices = 0, typelessDevices = 0, devicesNotCopyable = 0;
  int32_t unidentifiedSymbols = 0, facilitySymbols = 0;
  int32_t busWireGroups = 0, newBusWireGroups = 0, targetGroups = 0;
  int32_t busWiresListed = 0, newBusWires = 0, targetBusWires = 0;
  int32_t stripsListed = 0, newStrips = 0, typelessStrips = 0, targetStrips = 0;
  int32_t wireTypesListed = 0, newWireTypes = 0, targetWireTypes = 0;
  int32_t targetCables = 0, copiedCables = 0, numbersAbove1022 = 0, lettersChanged = 0, userNumbersNotKept = 0;
  int32_t typelessCables = 0;
  int32_t selectedPages = 0, targetPages = 0;
  // The limits passed, and their number.
  bool placeLimit = false, deviceLimit = false, busWireLimit = false, groupLimit = false, stripLimit = false,
       wireTypeLimit = false, pageLimit = false;
  int32_t limitsExceeded = 0;
};
AppendCheckCounters& AppendCheck();

// The limit flags and their number from the counts. The limits of the items the copy makes are
// checked only when the source differs; devices and pages always.
void SetAppendLimits(AppendCheckCounters& c, bool sourceDiffers, int pageLimit);
// True when the report keeps OK disabled: a limit passed, a device that cannot be copied or a
// symbol of the facility's own symbol database.
bool AppendCopyRefused(const AppendCheckCounters& c);

// Fills AppendCheck() from the state, the page scan and the open field (wait cursor around it).
void CountAppendLimits();

// One line of the report: the label, its value ("%i." at the right) when it has one, its colour,
// and whether it is written in the report's semibold font.
struct AppendReportLine {
  std::string label;
  bool hasValue = false;
  int value = 0;
  COLORREF colour = 0;
  bool bold = false;
};
// The counted lines of the report in their order (those whose condition holds), then the closing
// lines in red (the reasons OK is disabled).
std::vector<AppendReportLine> AppendReportLines(const AppendCheckCounters& c, bool otherFacility);
// The title line of the box: text 228 filled with the source field's number (1 when none), its
// name and its first description line.
std::string AppendQuestionTitle(int field, const char* name, const char* line);

// Draws the report into control 32102 (paint 1) or only measures it (0): the height used.
int DrawAppendReport(HWND dialog, HFONT font, int paint);
INT_PTR CALLBACK AppendQuestionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The merged place table built in check mode, the cable lists made, the counts taken and the box
// run: 1 OK, 2 Cancel, 7 No.
int PrepareAppendCopy(HWND owner);

}  // namespace schemora
