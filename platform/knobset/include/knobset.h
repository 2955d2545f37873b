// Knobset, the outside toolbar library. The central library is its only caller; the modules
// reach four of its calls through the central library's re-exports.
//
// Toolbars and their buttons are described by the layout file "ZarvoWin32\Strovan\Knobset.Tbl"
// (read by LoadAllToolBars). There are three kinds of toolbar:
// - the main toolbar (the module buttons 32100..32120), shown by CreateStrovanMainToolbar;
// - the root toolbar, in the layout of the mode chosen by SetStrovanROOT_Toolbar (0: a field
//   is current, 1: none is), shown by CreateStrovanROOT_Toolbar while no module page is open;
// - module toolbars, known by their toolbar id and belonging to a group, shown by
//   CreateStrovanToolbar (the module page's own toolbar) and AddSTROVANToolBar (further ones).
// The root toolbar and the module toolbars form the current set below the main toolbar, which
// ClearStrovanToolbar closes as a whole.
//
// Showing a toolbar builds its buttons afresh from the layout: enabled, not pressed, not
// checked. A toolbar id that the layout does not describe (or any toolbar when the layout file
// is missing) is shown empty. Button calls take a command id and act on every toolbar whose
// layout holds a button of that command.
//
// Results: IsBaseToolBarMenu answers with a bitmap id, which the caller uses. The other calls
// return 1 when they changed something and 0 when there was nothing to do; the caller relies on
// none of them.
#pragma once

#include "win32/base_types.h"

struct ApplDllVezMu;  // the host's system-data record (records/appl_dll_vez_mu.h)

// Modes of SetStrovanMainBar: the button state given to the main toolbar's project-bound
// module buttons (32102..32114, 32119, 32120).
#define KNOBSET_MAIN_BAR_ENABLED 4   // a project is current: the buttons are enabled
#define KNOBSET_MAIN_BAR_GREYED 16   // no project: the buttons are greyed

WIN32_BEGIN_DECLS

// Starts the library: keeps the host record (its main window becomes the parent of the toolbar
// windows), the path of the tooltip log INI and the name of the toolbar resource library,
// which it loads. A second call replaces all three.
WIN32_API int ToolBarsMain(ApplDllVezMu* hostRecord, const char* toolTipLogIni, const char* resourceLibrary);

// Reads the toolbar layouts from "ZarvoWin32\Strovan\Knobset.Tbl". Returns the number of
// toolbars the file describes; 0 when it is missing (every toolbar then comes up empty).
WIN32_API int LoadAllToolBars(void);

// Shows the main toolbar.
WIN32_API int CreateStrovanMainToolbar(void);
// Hides the main toolbar.
WIN32_API int ClearStrovanMainToolbar(void);
// Sets the state of the main toolbar's project-bound module buttons (4 or 16, above).
WIN32_API int SetStrovanMainBar(int mode);

// Chooses the layout of the root toolbar for its next CreateStrovanROOT_Toolbar: 0 while a field
// is current, 1 while none is.
WIN32_API int SetStrovanROOT_Toolbar(int mode);
// Shows the root toolbar in the chosen layout.
WIN32_API int CreateStrovanROOT_Toolbar(void);

// Shows a module page's toolbar.
WIN32_API int CreateStrovanToolbar(int toolbar);
// Shows one more module toolbar beside the ones shown.
WIN32_API int AddSTROVANToolBar(int toolbar);
// Hides the current set: the root toolbar and every module toolbar.
WIN32_API int ClearStrovanToolbar(void);
// Hides the shown module toolbars of one group.
WIN32_API int CloseAllToolBarsGroup(int group);
// Hides every toolbar (shut-down).
WIN32_API int CloseAllToolBars(void);

// Greys every button of every module toolbar.
WIN32_API int DisabledAllModulToolBar(void);
// Greys (disabled != 0) or enables (0) the buttons of one command.
WIN32_API int DisabledEXTERN_STROVANToolBar(int button, int disabled);
// Enables the buttons of one command and releases them when they were pressed.
WIN32_API int EnabledSTROVANToolBar(int button);
// Presses the buttons of one command (the running command's); any other pressed button is
// released, so one command's buttons at most are pressed.
WIN32_API int PressedSTROVANToolBar(int button);
// Sets the check state of the buttons of one command (state != 0: checked).
WIN32_API int CheckSTROVANToolBar(int button, int state);

// Keeps the graphic-tools value of the module that installed its menu.
WIN32_API int SetBaseGrafikTools(int value);
// Keeps the state of the layer sub-window (0: closed).
WIN32_API int LayerSubWindow(int state);

// The bitmap of a command's toolbar button, for the owner-drawn menus: returns its bitmap id
// (0 when no toolbar holds a button of that command) and stores in *instance the toolbar
// resource library that holds it (NULL when that library is not loaded, or for no button).
WIN32_API int IsBaseToolBarMenu(int command, HINSTANCE* instance);

WIN32_END_DECLS
