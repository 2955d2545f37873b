// The fields of the open facility: the field list dialog with the new-field dialog, the store of
// a field created, and the walk that brings the field register into step with the field folders.
#pragma once

#include <windows.h>

namespace projexa {

constexpr int kNewField = 2026;
constexpr int kCreateFieldStore = 2030;
constexpr int kDeleteField = 2031;
constexpr int kFreeFieldList = 2025;

constexpr char kFieldStoreSignature[] = "FieldData for Brinvexo STROVAN V100L";

// Command 2026 of the main dialog: "TarsMezoDialogBox"; afterwards field 1 is current with its
// store open.
void ShowFieldList(HWND dialog);
INT_PTR CALLBACK FieldListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The row activation of the field list: the field of item data index + 1 becomes current.
void SelectFieldListRow(HWND dialog, LPARAM index);
// "UjMezoDialogBox": the chosen free field is registered (state 1) with its header.
void NewFieldFromList(HWND dialog);
// The current field's store: 1 opened, 0 created (it was missing), -1 it exists but does not open
// (message 82) or cannot be created. The panel's header edits are stored first.
int OpenCurrentFieldStore(HWND dialog);
// The store "Mezo.Dat" of the current field made in its folder: 0 done (the store open), -1 not
// made (also when a file of that name exists: an existing store is never replaced).
int CreateFieldStore(HWND owner);
// Command 2030: the current field gets its own store (kind and state 2, id and names kept). In
// the field list (inFieldList) the dialog's hidden store is closed first and the new one after.
void CreateStoreOfCurrentField(HWND dialog, bool inFieldList);

// The register walk of an opening facility, keeping the current field.
void SyncFieldRegisterKeepField(HWND owner);
void SyncFieldRegister(HWND owner);
// "*" appended to the id (at most 16 characters) while another slot of the field table holds it;
// 1 when anything was appended.
int MakeFieldIdUnique(char* id, int ownSlot);

}  // namespace projexa

WIN32_API INT_PTR CALLBACK UjMezoDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
