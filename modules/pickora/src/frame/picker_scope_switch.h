// The scope combo of a picker's tree face: filled with the scopes the caller allows, another
// database opened from it (a local one as unit 12, a maker's through the certified table), and
// the database of the remembered position or of the caller's item opened again. One store kind
// per call: its certified-database kind, data kind, base name and signature.
#pragma once

#include <windows.h>

namespace pickora {

struct PickerStore {
  int qualifiedKind;
  int dataKind;
  const char* baseName;
  const char* signature;
};

// The shown local store closed (a maker's database stays with the central library).
void CloseShownLocalStore(int qualifiedKind);
// Combo 1111 with the scopes the caller allows, the shown one chosen.
void FillPickerScopeCombo(HWND dialog);
// The combo's chosen entry opened: 0 shown (the scope state updated), -1 the dialog ends (a
// store that does not open, or an entry that fits no allowed scope after its system error box).
int OpenPickerComboEntry(HWND dialog, const PickerStore& store);
// The database of a maker (qualified) or the local preference opened again with the combo
// refilled: false when it cannot be.
bool ReopenPickerStore(HWND dialog, const PickerStore& store, bool qualified, const char* maker);
// The store of the remembered position opened again: the remembered maker's database when the
// picker starts qualified and manufacturers are allowed, else the local preference. False when it
// cannot be: the dialog has ended.
bool ReopenRememberedStore(HWND dialog, const PickerStore& store, bool startQualified);
// The store of the caller's item shown: the caller's maker's database (manufacturers allowed) or,
// without a maker, the local one. 0 when it is the one shown already, 1 when it was opened, -1 when
// it cannot be: the dialog has ended.
int OpenCallersStore(HWND dialog, const PickerStore& store);

}  // namespace pickora
