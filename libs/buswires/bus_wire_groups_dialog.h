// The bus-wire groups dialog "BusWireGroupsBox" (button 32114 of the list dialog) with the group
// name dialog "NewBusWireGroupBox", the group sort dialog "SortBusWireGroupDlg" and the two uses
// of "AssignBusWireToGroupDlg" (bus wires without group taken into the group; the group's bus
// wires sorted). Everything changes the table in memory at once; the opener puts its copy back on
// Cancel.
#pragma once

#include <windows.h>

#include "records/style_records.h"

namespace buswires {

void ShowBusWireGroupsBox(HWND listDialog);
INT_PTR CALLBACK BusWireGroupsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ShowCurrentBusWireGroup(HWND groupsDialog);
void EnableBusWireGroupsOk(HWND groupsDialog);
// mode 0 a new group, -1 the current group modified; non-zero after OK with the group stored.
int EditBusWireGroup(HWND groupsDialog, int anchor, int mode);
INT_PTR CALLBACK NewBusWireGroupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void EnableBusWireGroupOk(HWND dialog);
// 1 refused (an empty name, or one of another used group, after the message), 0 accepted.
int CheckBusWireGroupName(HWND owner, const char* name, int modify);
void AskDeleteCurrentBusWireGroup(HWND groupsDialog, int ask);
void DeleteCurrentBusWireGroup(HWND groupsDialog);
void InsertBusWireGroup(HWND groupsDialog);
void ShowSortBusWireGroupDlg(HWND groupsDialog, int anchor);
INT_PTR CALLBACK SortBusWireGroupsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ShowBusWireGroupMenu(HWND groupsDialog);
// The group list, the bus-wire list and the group display shown anew (after a template was read).
void RefreshBusWireGroupsDialog(HWND groupsDialog);

// The bus wires of the current group.
// mode -2 appends (32121), any other value inserts before the group's current bus wire (32127,
// the Insert key).
void ShowAssignBusWireToGroupDlg(HWND groupsDialog, int mode);
INT_PTR CALLBACK BusWireToGroupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
int AssignSelectedBusWiresToGroup(HWND list);
void ShowSortGroupBusWiresDlg(HWND groupsDialog);
INT_PTR CALLBACK SortGroupBusWiresDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void RemoveBusWiresFromGroup(HWND groupsDialog);
void MoveSelectedBusWiresInGroup(HWND groupsDialog, int target);
void MoveSelectedBusWiresToPosition(HWND sortDialog, int target);
void ShowGroupBusWireMenu(HWND groupsDialog);
void EnableGroupBusWireButtons(HWND groupsDialog);

// The buffers of "NewBusWireGroupBox".
struct BusWireGroupEdit {
  char name[33] = {};
  int flags = 0;
  LineStyleData style{};
  int modify = 0;
  char openedName[33] = {};
  int openedFlags = 0;
  LineStyleData openedStyle{};
  LineStyleData hostStyle{};  // the host's current line style, given back on closing
  int historyChanged = 0;
};
BusWireGroupEdit& BusWireGroupBuffers();

}  // namespace buswires
