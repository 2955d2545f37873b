// The symbol and box structure check of a device type, run when either structure editor is
// confirmed: every connection point name of the circuit symbols and of the box must be distinct,
// except that a type whose symbol points and box points are the same set of names (a double
// device) may be marked so that the plans use only one of its structures (bit 0 of the 39-byte
// options record, segment 12 of the type).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "common/masterdata/connect_points.h"

namespace datora {

constexpr int kTypeOptionsSegment = 12;
constexpr int kTypeOptionsFlagByte = 6;   // after "V10.0" and its zero
constexpr int kStructureErrorLinesShown = 17;
constexpr int kStructureErrorLinesMarked = 33;

// Results of CheckDeviceStructure.
enum StructureAnswer { kStructureSave = 1, kStructureStay = 2, kStructureMarkedDouble = 6, kStructureLeave = 7 };

// 1 when the symbols' points and the box points are the same set of distinct names.
bool IsDoubleStructure(const DeviceConnectPointList& symbols, const BoxConnectPointList& box);
// Every pair of equal point names in both directions, each as one line ("[i][j] :A1 <---> :A1 [m]");
// with stopAtFirst it returns at the first pair without calling back. True when a pair exists.
bool ListDuplicatePoints(const DeviceConnectPointList& symbols, const BoxConnectPointList& box, bool stopAtFirst,
                         const std::function<void(const std::string&)>& line);
// The rows the error dialog draws of the duplicate lines: the first 17, then one row of "..."
// followed by a ", ..." for each line beyond the 17th up to the 33rd.
std::vector<std::string> StructureErrorRows(const std::vector<std::string>& lines);

// The check of the current device type: box 1 from the box editor (the box list in memory is the
// edited one, the symbols are read), 0 from the symbol structure editor (the reverse). A
// StructureAnswer.
int CheckDeviceStructure(HWND dialog, int box);

INT_PTR CALLBACK StructureErrorDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Lays out (paint false) or paints the error dialog's text in its area; the height used.
int DrawStructureErrors(HWND dialog, HFONT font, bool paint);
// The question dialog's text area (32102) set to the height, help (2082), OK, 7 and Cancel moved
// below it and the dialog fitted around them and centred on the host's main window. With the
// extra row the dialog grows by one button height and control 1810 stands in that row above OK.
void FitQuestionDialog(HWND dialog, int height, bool extraRow = false);

}  // namespace datora
