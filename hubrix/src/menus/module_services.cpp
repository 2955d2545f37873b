// Services of the central library that every module's entry layer calls when it closes: the root
// toolbar buttons and the module toolbar buttons.
#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <knobset.h>
#include <windows.h>

void CheckModulRootBars(int flag) {
  EnableIcon(flag);
  static const int kButtons[] = {1003, 1005, 1006, 13008, 13009, 13010};
  for (int button : kButtons) DisabledEXTERN_STROVANToolBar(button, flag);
  DisabledToolBar(-1, flag);
  DisabledToolBar(1002, 1);
  DisabledToolBar(1004, 1);
}

void DisabledAllNonFunkcionTool(void) { DisabledAllModulToolBar(); }
