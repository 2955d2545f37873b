// The carrying module's records and hooks (see dialog_host.h).
#include "libs/devicedialogs/dialog_host.h"

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

// Passes the dialogs' requests on to the carrying module: the accessors read the module state, and
// the other functions call a hook if it is set and otherwise return a fixed answer or do nothing.
// The hook table is fetched anew on each call, so nothing is cached here.
HINSTANCE DialogResources() { return common::Module().resources; }
ApplDllVezMu* DialogHost() { return common::Module().host; }
// Without a host record the window is null, so callers can run before one is set.
HWND DialogMainWindow() { return DialogHost() ? DialogHost()->main_window : nullptr; }
Ond* DialogOnd() { return common::Module().ond; }
PlanStateRecord* DialogPlanState() { return common::Module().planState; }

void OpenDeviceDialogHelp(HWND dialog, int topic) {
  if (CarrierDeviceDialogHooks().openHelp) CarrierDeviceDialogHooks().openHelp(dialog, topic);
}

void RedrawDeviceDialogParts() {
  if (CarrierDeviceDialogHooks().redrawChangedParts) CarrierDeviceDialogHooks().redrawChangedParts();
}

// Without a hook the answer is 6, symbol parts, so the caller never sees a cancel.
int ChooseSymbolOrBoxParts(HWND owner) {
  return CarrierDeviceDialogHooks().chooseSymbolOrBox ? CarrierDeviceDialogHooks().chooseSymbolOrBox(owner) : 6;
}

void NoteNewDeviceType(int type, const char* name, const char* nominalText, const char labels[3][21]) {
  if (CarrierDeviceDialogHooks().noteNewType) CarrierDeviceDialogHooks().noteNewType(type, name, nominalText, labels);
}

// Returning 0 without a hook lets the type change go ahead unmatched.
int MatchPartsToNewDeviceType(HWND dialog) {
  return CarrierDeviceDialogHooks().matchPartsToNewType ? CarrierDeviceDialogHooks().matchPartsToNewType(dialog) : 0;
}

int ShowTypelessSymbolStructure(HWND owner) {
  return CarrierDeviceDialogHooks().showSymbolStructure ? CarrierDeviceDialogHooks().showSymbolStructure(owner) : 0;
}

int ShowTypelessBoxStructure(HWND owner) {
  return CarrierDeviceDialogHooks().showBoxStructure ? CarrierDeviceDialogHooks().showBoxStructure(owner) : 0;
}

void RefreshTypelessPartLists(bool parts, bool points) {
  if (CarrierDeviceDialogHooks().refreshPartLists) CarrierDeviceDialogHooks().refreshPartLists(parts, points);
}

}  // namespace schemora
