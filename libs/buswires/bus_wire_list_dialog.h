// The bus-wire list dialog "KorvezetekListaBox" (command 10034, and button 1616 of the selection
// dialog) with its name dialog "KorvezetekNevBox" and sort dialog "KorvezetekRendezBox": bus
// wires created, inserted, renamed, described, deleted and reordered in the table in memory; the
// opener keeps a full copy of the table and the selection and puts it back on Cancel.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS
WIN32_API INT_PTR CALLBACK KorvezetekListaDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API INT_PTR CALLBACK KorvezetekNevDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API INT_PTR CALLBACK KorvezetekRendezDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_END_DECLS

namespace buswires {

// Command 10034: the list dialog for the host's main window on the caller's current bus wire
// (*chosen); OK saves a changed table and leaves the dialog's current bus wire in *chosen.
void BusWireListCommand(int* chosen);
// Button 1616 of the selection dialog: the list dialog over it, the selection dialog refreshed
// after OK.
void ShowKorvezetekListaBox(HWND selectionDialog);
void ShowKorvezetekRendezBox(HWND listDialog);
void AddNewBusWire(HWND listDialog);
void InsertNewBusWire(HWND listDialog);
void ModifyCurrentBusWire(HWND listDialog);
void DeleteCurrentBusWire(HWND listDialog, int ask);
// Takes over the name and description typed for the current bus wire: 1 when the name was
// refused (the row shows the stored name again), else 0.
int ApplyBusWireEdits(HWND listDialog);
// Message 56 for an empty name, 62 for one used by another bus wire (of slots 0..127; in modify
// mode the current bus wire's own name is no clash): 1 refused, 0 accepted.
int CheckBusWireName(HWND owner, const char* name);
void ShowBusWireMenu(HWND listDialog);
// The list dialog's group display and both lists shown anew (after the groups dialog and after a
// stamp was read).
void RefreshBusWireListDialog(HWND listDialog);

// The name dialog's buffers and modify mode.
struct BusWireNameEdit {
  char name[11] = {};
  char description[33] = {};
  int modify = 0;
  int namesChanged = 0, descriptionsChanged = 0;  // the dialog changed a history
};
BusWireNameEdit& BusWireNameBuffers();

}  // namespace buswires
