// The carrying module's services of the page selection editors (see selection_host.h).
#include "selection_host.h"

#include <string.h>

#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace pageselection {
namespace {

PageSelectionHost& MutableSelectionHost() {
  static PageSelectionHost host;
  return host;
}

}  // namespace

void SetPageSelectionHost(const PageSelectionHost& host) { MutableSelectionHost() = host; }
const PageSelectionHost& SelectionHost() { return MutableSelectionHost(); }

int ShownField() { return SelectionHost().shownField ? *SelectionHost().shownField : 0; }
void* FieldDescriptions() { return SelectionHost().fieldDescriptions ? *SelectionHost().fieldDescriptions : nullptr; }
void OpenSelectionHelp(int topic) {
  if (SelectionHost().openHelpTopic) SelectionHost().openHelpTopic(topic);
}
INT_PTR ListSysCommandOrHelp(UINT message, WPARAM wParam, HWND list, const ListControlDesc& desc,
                             const int32_t* defaults, int helpTopic) {
  if (message == WM_HELP) {
    OpenSelectionHelp(helpTopic);
    return TRUE;
  }
  if (wParam != 1006) return FALSE;
  if (list) SetListControlColumnWidths(list, desc, defaults);
  return TRUE;
}
void CloseFieldStore() {
  if (SelectionHost().closeFieldStore) SelectionHost().closeFieldStore();
}


const char* CurrentProjectName() {
  static char name[33];
  memset(name, 0, sizeof name);
  const Ond* ond = TheOnd();
  if (ond && ond->system_state) memcpy(name, ond->system_state->project_name, 32);
  return name;
}

}  // namespace pageselection
