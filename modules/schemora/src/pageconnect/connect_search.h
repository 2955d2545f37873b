// Connection search and assignment: the field's page connection file worked on through the
// connection list instead of on the sheet. Command 27101 finds an element and shows it on its
// page; 27104 links two elements of the field chosen from two lists; 27105 links an element of
// the field with one of another field, chosen from that field's list.
#pragma once

#include <windows.h>

namespace schemora {

constexpr int kSearchCommand = 27101, kAssignPageCommand = 27104, kAssignFieldCommand = 27105;

void StartConnectionSearch();
INT_PTR CALLBACK ConnectionSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Shows the partner selection on its page, framed and marked; an invalid selection is cleared
// with a beep.
void GoToSelectedConnection();

void StartConnectionAssign(int command);
INT_PTR CALLBACK ConnectionAssignDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PartnerListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FieldAssignDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The first list's OK for 27104 and 27105; 1 when the pair was linked (or the field list opened).
int AssignPageConnectPair(HWND dialog);
int AssignFieldConnectPair(HWND dialog);
// Button 22023 of "LapMezoListaRendelBox": the partner chosen in the other field; 1 when linked.
int AssignFieldPartner(HWND dialog);

// The search dialog's remembered place (read once per module run) and its first place.
struct SearchPlacement {
  bool read = false;
  int x = -16384, y = -16384;
  int storedX = -16384, storedY = -16384;
  bool firstKept = false;
  int firstX = 0, firstY = 0;
};
SearchPlacement& SearchPlace();

}  // namespace schemora
