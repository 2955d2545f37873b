/*
 * Switches a picker between local stores and makers' databases, keeping the kind's qualified flag,
 * the shared scope and the scope combo in step. OpenPickerComboEntry follows the row chosen in the
 * combo. The reopening functions instead set the kind's flag and maker name first and let
 * OpenPickerDataBase open the store from them. Both ways begin by closing the local store shown,
 * which must happen while the flag still describes it.
 */
#include "frame/picker_scope_switch.h"

#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/project_folder.h"
#include "frame/library_state.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/scope_preparation.h"
#include "libs/datascope/scope_combo.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace pickora {
namespace {

// The three arrays run in parallel: index i stands for the same scope in each, and its combo value
// is positions[i + 1].
constexpr int kLocalScopeOrder[3] = {kScopeProject, kScopeWorkspace, kScopeCentral};
constexpr int kLocalFlagOrder[3] = {kAllowProject, kAllowWorkspace, kAllowCentral};
constexpr int kLocalSources[3] = {kTakeOverProject, kTakeOverWorkspace, kTakeOverCentral};

}  // namespace

// The qualified flag tells which sort of store is open, so call this before changing the flag. A
// maker's unit is left open here.
void CloseShownLocalStore(int qualifiedKind) {
  const QualifiedKindState* k = KindState(qualifiedKind);
  if (!k || k->qualified != 1) DataBaseUnitClose(Scope().unit);
}

void FillPickerScopeCombo(HWND dialog) {
  datascope::ScopeComboState& combo = datascope::ScopeCombo();
  // Masking off the mode bits lets the rest fit in a byte: flags 0x1A2 give 0x22, project and
  // manufacturers.
  combo.allowed = static_cast<uint8_t>(Scope().flags & (kAllowProject | kAllowWorkspace | kAllowCentral | kAllowManufacturers));
  combo.current = Scope().current;
  datascope::FillDataBaseScopeCombo(dialog);
}

int OpenPickerComboEntry(HWND dialog, const PickerStore& store) {
  const LRESULT row = SendDlgItemMessageA(dialog, datascope::kScopeCombo, CB_GETCURSEL, 0, 0);
  const LRESULT value = SendDlgItemMessageA(dialog, datascope::kScopeCombo, CB_GETITEMDATA, static_cast<WPARAM>(row), 0);
  const datascope::ScopeComboState& combo = datascope::ScopeCombo();
  QualifiedKindState* k = KindState(store.qualifiedKind);
  PickerScope& scope = Scope();
  // Local stores are opened on unit 12, so the one shown is closed first. A result of -1 therefore
  // comes with that store already closed.
  CloseShownLocalStore(store.qualifiedKind);
  for (int i = 0; i < 3; ++i) {
    if (value != combo.positions[i + 1] || !(scope.flags & kLocalFlagOrder[i])) continue;
    std::string folder = common::GetProjectAllFolder();
    const SystemStateBlock* system = Application() ? Application()->system_state : nullptr;
    if (i && system)
      folder = i == 1 ? std::string(system->data_folder, strnlen(system->data_folder, sizeof system->data_folder))
                      : std::string(system->centre_folder, strnlen(system->centre_folder, sizeof system->centre_folder));
    scope.unit = 12;
    if (OpenMasterDataFile(12, folder.c_str(), store.dataKind, store.baseName, store.signature, 0) < 0) return -1;
    // The flag and the current scope change only once the file is open; scope.unit is 12 even
    // after a failure.
    if (k) k->qualified = 0;
    scope.current = kLocalScopeOrder[i];
    scope.takeOver = kLocalSources[i];
    scope.folder = folder;
    // Nothing is put between folder and name, so the folder must end with its own separator.
    scope.stateFile = folder + store.baseName + ".Sta";
    return 0;
  }
  // Any value from firstManufacturer up counts as a maker's row, provided the caller allows
  // manufacturers.
  if (combo.firstManufacturer != datascope::kNotInCombo && value >= combo.firstManufacturer &&
      (scope.flags & kAllowManufacturers)) {
    int write = 0;
    if (datascope::SelectQualifiedManufacturerDataBase(dialog, datascope::SelectedManufacturerSlot(dialog), &write)) return -1;
    scope.unit = combo.chosenUnit;
    if (k) k->qualified = 1;
    scope.current = kScopeManufacturer;
    scope.takeOver = kTakeOverQualified;
    memset(scope.currentMaker, 0, sizeof scope.currentMaker);
    memcpy(scope.currentMaker, combo.chosenName, strnlen(combo.chosenName, 24));
    // Maker Abc and base name Base give Abc-Base.Sta, so each maker has a state file of its own.
    scope.stateFile = ManufacturersFolder() + scope.currentMaker + "-" + store.baseName + ".Sta";
    return 0;
  }
  StrovanBoxQuestion(dialog, Resources(), -1,
                     "Rendszer hiba: [1001]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis kiv\xe1laszt\xe1si hiba!", 16, 1);
  return -1;
}

bool ReopenPickerStore(HWND dialog, const PickerStore& store, bool qualified, const char* maker) {
  CloseShownLocalStore(store.qualifiedKind);
  QualifiedKindState* k = KindState(store.qualifiedKind);
  if (k) {
    k->qualified = qualified ? 1 : 0;
    memset(k->name, 0, sizeof k->name);
    // A name that fills the field is stored without a terminator, which is why OpenCallersStore
    // compares it with a length limit.
    if (qualified && maker) memcpy(k->name, maker, strnlen(maker, sizeof k->name));
  }
  if (OpenPickerDataBase(dialog, Scope().flags, store.qualifiedKind, store.dataKind, store.baseName, store.signature))
    return false;
  // Filled only after a successful open, so that the combo shows the scope then current.
  FillPickerScopeCombo(dialog);
  return true;
}

bool ReopenRememberedStore(HWND dialog, const PickerStore& store, bool startQualified) {
  const PickerScope& s = Scope();
  // If one of the three conditions fails, a local store is opened instead of the remembered
  // maker's.
  const bool qualified = startQualified && s.rememberedMaker[0] && (s.flags & kAllowManufacturers);
  if (ReopenPickerStore(dialog, store, qualified, s.rememberedMaker)) return true;
  EndDialog(dialog, 0);
  return false;
}

// Answers 0 when the caller's store is already shown, 1 after a switch, and -1 when reopening
// failed and the dialog was ended. An empty callerMaker asks for a local store, so it leads to a
// switch if a maker's database is shown.
int OpenCallersStore(HWND dialog, const PickerStore& store) {
  const QualifiedKindState* k = KindState(store.qualifiedKind);
  const char* callerMaker = Scope().callerMaker;
  const bool shownQualified = k && k->qualified == 1;
  const bool shown = callerMaker[0] ? shownQualified && (Scope().flags & kAllowManufacturers) &&
                                          strncmp(k->name, callerMaker, sizeof k->name) == 0
                                    : !shownQualified;
  if (shown) return 0;
  if (ReopenPickerStore(dialog, store, callerMaker[0] != 0, callerMaker)) return 1;
  EndDialog(dialog, 0);
  return -1;
}

}  // namespace pickora
