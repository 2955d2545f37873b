// Menus and toolbars of the running module.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// 1 disables, 0 enables the root toolbar buttons 1003, 1005, 1006, 13008-13010 and the module
// buttons; 1002 and 1004 stay disabled.
WIN32_API void CheckModulRootBars(int flag);
// Disables every module toolbar button.
WIN32_API void DisabledAllNonFunkcionTool(void);
// Disables (1) or enables (0) one toolbar button of the running module.
WIN32_API void DisabledSTROVANToolBar(int button, int disabled);
// Which page buttons of the main toolbar are enabled.
WIN32_API void SetMainSTROVANPageBars(int newPageEnabled, int previousEnabled, int nextEnabled);
// Names the running module's resource library as the source of tooltip texts.
WIN32_API void SetModulRc(HINSTANCE instance);

WIN32_END_DECLS
