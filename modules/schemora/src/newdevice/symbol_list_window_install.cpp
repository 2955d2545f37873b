// The device dialogs reach the symbol list window through the services registered here.
#include "devices/terminal_list_window.h"
#include "frame/feature_steps.h"
#include "symbol_list_window.h"

namespace schemora {

void InstallSymbolListWindow() {
  SymbolListWindowServices& s = SymbolListServices();
  s.toggle = ToggleSymbolListWindow;
  s.window = SymbolListWindow;
  s.close = CloseSzimbolListaBox;
  s.refresh = RefreshSymbolListWindow;
}

}  // namespace schemora
