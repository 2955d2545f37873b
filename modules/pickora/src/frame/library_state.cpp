#include "frame/library_state.h"

#include <hubrix/host_entry.h>
#include <hubrix/qualified.h>

#include "common/base/module_state.h"
#include "frame/picker_kinds.h"
#include "records/appl_dll_vez_mu.h"

namespace pickora {

LibraryState& Library() {
  static LibraryState state;
  return state;
}

ApplDllVezMu* Host() { return common::Module().host; }
Ond* Application() { return common::Module().ond; }
HINSTANCE Resources() { return common::Module().resources; }
HWND MainWindow() { return Host() ? Host()->main_window : nullptr; }

void FreeResourceLibrary() {
  HINSTANCE& resources = common::Module().resources;
  if (resources) FreeLibrary(resources);
  resources = nullptr;
}

void ShowSelectionAbout(HWND owner) { BoxAbout(owner, Resources(), 1, "V10.1.231123"); }

int ManufacturerKindOf(int masterDataKind) { return GetFromModul_Manufacturer(masterDataKind); }

}  // namespace pickora
