// A terminal point of a placed box replaced by another point of its device, chosen in
// "DobozKapocsCsereBox": the chosen point takes the place, the old one takes the chosen point's
// former place (or none), and the graphics of both box parts are stored again.
#pragma once

#include <windows.h>

namespace schemora {

// 0 when the border cell holds no terminal point of the part (message 121); else 1, whether or
// not a point was exchanged. The caller restarts its command on 1 and ends it on 0.
int ReplaceBoxTerminalAtCell(int column, int row, int originColumn, int originRow, int device, int part);

// The dialog for the point being replaced: the chosen point's index, or -1 when cancelled.
int ShowBoxTerminalReplaceDialog(int replaced);
// Control 1656 for the list's selection: the first selected point other than the replaced one
// (OK enabled), the replaced one alone (" - !!!") or none ("??? - !!!"), OK disabled.
void ShowReplaceCandidate(HWND dialog);

}  // namespace schemora

extern "C" INT_PTR CALLBACK BoxTerminalReplaceDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
