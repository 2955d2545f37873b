// The device qualification command of the device editor: the list dialog "DeviceToQulifiedBox"
// with one row per device type (its names, its symbol structure now and after the replacement,
// coloured by its state), the list built by a worker behind "ThreadDeviceBox" at the list's first
// draw, the question "DeviceToQulifiedQuestionDlgBox" and the replacement run behind
// "ThreadDeviceExecuteBox".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "qualification/device_qualification.h"

namespace datora {

// The command over the device editor's window: a beep in the certified scope; the own circuit
// and the certified circuit symbol stores opened, the list dialog run and on OK the replacement;
// the settings written back and the caches emptied. The list dialog's result, 0 when it did not
// open.
int DeviceQualificationCommand(HWND window);
// The two progress dialogs with their workers; the switches stored back.
void BuildDeviceTypeListInThread(HWND window);
void RunDeviceQualificationInThread(HWND window);

INT_PTR CALLBACK DeviceQualificationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DeviceQualificationQuestionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// OK of the list: with edit permission, some type replaceable now or, in the project scope, some
// replaced type with circuit symbols (a repeat in the facility).
bool DeviceQualificationOkAllowed(const DeviceQualificationState& q, bool editPermission, bool projectScope);
// The question's case, the repeat count set: 0 the replaceable types are replaced, 1 a repeat
// in the facility, 2 nothing to ask (the list closes as cancelled).
int DeviceQuestionCase(DeviceQualificationState& q, bool projectScope);
// 1 run, 7 back to the list, 2 give up.
int AskDeviceQualificationQuestion(HWND dialog);
// The question's text lines in order (the last one is the question itself).
std::vector<std::string> DeviceQuestionLines(const DeviceQualificationState& q, bool projectScope);

// The list's rows of the filter and the box switch, the current type selected; the counts.
void FillDeviceQualificationList(HWND dialog);
void UpdateDeviceQualificationCounts(HWND dialog);
void EnableDeviceQualificationOk(HWND dialog);

// The row texts of a candidate: column 1 (names, designation code, defined attribute names) and
// column 2 (type name and counts).
std::vector<std::string> DeviceNameLines(const DeviceTypeCandidate& c);
std::vector<std::string> DeviceTypeLines(const DeviceTypeCandidate& c);
// The background colour of an unselected valid row of the state.
COLORREF DeviceRowColour(int state);
// The paste fill colour of a structure cell: selected row or not, the new-structure cell or the
// current one; 0xFFFFFFFF for none.
COLORREF StructureFillColour(int state, bool selected, bool newCell);

// The symbols of a structure cell from x in a window `available` units wide: each shown drawing
// (own, or in the new cell its certified one) measured in the module's work store and widened by
// 0.5 on both sides, framed when it is certified or assigned; the first that does not fit (with
// 2 units for the "more" marker) ends the cell.
struct StructurePlace {
  int entry = 0;  // position in the candidate's symbols
  const SymbolDrawingEntry* drawing = nullptr;
  bool certified = false, framed = false;
  double x = 0, low = 0, width = 0;  // place in the cell, the drawing's left edge, its width
};
struct StructurePlan {
  std::vector<StructurePlace> places;
  bool more = false;
  double end = 0;  // x after the symbols (and the marker)
};
StructurePlan PlanTypeStructure(const DeviceTypeCandidate& c, bool newCell, double x, double available);
// The text cut to a drawn width below `width`: its last three characters become "..." (".." for
// two), then the character before the dots goes at each step; nothing for a width of 1 or less.
std::string ShortenTextToWidth(const std::string& text, double width, const std::function<double(const std::string&)>& measure);

}  // namespace datora
