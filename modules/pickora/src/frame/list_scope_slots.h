// What the list faces of the material and cable pickers share about their scope slots: the
// labels and folders of the local stores, the slot of a combo position, a local store opened on
// its scope's unit or a free one, the scope of a chosen combo entry, and the message of a fill
// that cannot start.
#pragma once

#include <string>

#include <windows.h>

namespace pickora {

extern const char kLocalSlotLabels[3][24];  // project, workspace, central
extern const int kLocalSlotScopes[3];
extern const int kLocalSlotFlags[3];

// The folder of the project (0), workspace (1) or central (2) store.
std::string LocalScopeFolder(int index);
// The slot of a combo position (the positions after the all-databases entry, from 0), -1 for none.
int SlotOfComboPosition(int position);
// The combo position of a local store, as the combo was filled.
int LocalComboPosition(int index);
// The local store's unit: the scope's own, else a free unit with the store opened on it (its unit
// and level remembered for the scope). -1 when it does not open.
int OpenLocalListStore(int index, int dataKind, const char* baseName, const char* signature);
// The units the list opened for the local scopes closed.
void CloseListScopeUnits();
// The scope of combo 1111's chosen entry: all databases or a local one (its take-over source in
// the scope state, the kind's Qualified flag cleared). 0 after the system error box for any other
// entry: the dialog then ends.
int ChosenListScope(HWND dialog, int qualifiedKind);
// Message 50 of the resource library: the list fill could not start.
void ShowListFillFailure(HWND dialog);

}  // namespace pickora
