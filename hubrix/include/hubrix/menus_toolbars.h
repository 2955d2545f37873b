// Menus and toolbars: the owner-drawn menu items and their records, the module menus and float
// (context) menus, the item enabling by the state of the page, and the toolbar calls the modules
// make through the central library.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#pragma pack(push, 1)
// The record behind every owner-drawn menu item (101 bytes): what the host needs to measure and
// draw the item. Texts are Windows-1250.
struct OwnerDrawMenuItem {
  int16_t command;        // command id; for a sub-menu item ~n, n its running number in its table
  uint8_t bitmapHeight;   // pixels
  uint8_t bitmapWidth;    // pixels
  int16_t textWidth;      // width of the item text in pixels
  int16_t shortcutWidth;  // width of the shortcut text in pixels + 2; 0 without shortcut
  char text[64];          // the menu text up to its first tab
  char shortcut[20];      // the menu text after its first tab
  HBITMAP bitmap;         // the command's toolbar bitmap, or none
  HMENU submenu;          // the sub-menu of a sub-menu item
  uint8_t reserved_100;   // 0 in new records; copied along with the record
};
#pragma pack(pop)
#ifdef __cplusplus
static_assert(sizeof(OwnerDrawMenuItem) == 101, "OwnerDrawMenuItem is 101 bytes");
static_assert(offsetof(OwnerDrawMenuItem, textWidth) == 4, "OwnerDrawMenuItem.textWidth");
static_assert(offsetof(OwnerDrawMenuItem, shortcutWidth) == 6, "OwnerDrawMenuItem.shortcutWidth");
static_assert(offsetof(OwnerDrawMenuItem, text) == 8, "OwnerDrawMenuItem.text");
static_assert(offsetof(OwnerDrawMenuItem, shortcut) == 72, "OwnerDrawMenuItem.shortcut");
static_assert(offsetof(OwnerDrawMenuItem, bitmap) == 92, "OwnerDrawMenuItem.bitmap");
static_assert(offsetof(OwnerDrawMenuItem, submenu) == 96, "OwnerDrawMenuItem.submenu");
#endif

WIN32_BEGIN_DECLS

// ---- Owner-drawn menus ----
// Builds the item records of module menu `index` (0..12) from the menu on its first call in the
// process, or points the menu's items at the records built then (in the same walk order), and
// makes it the current module menu. A wrong index shows "System Menü error!".
WIN32_API void MadeSTROVANOwnerDrawMenu(HMENU menu, int index);
// Converts the items of the menu's sub-menus (all but the last) to owner-drawn items from the
// records of the central library's own main menu.
WIN32_API void MadeSecondOwnerDrawMenu(HMENU menu);
// Frees the records of every module menu; no module menu is current afterwards.
WIN32_API void CloseSTROVANOwnerDrawMenu(void);

// ---- Module menus ----
// Appends the item of a command of the current module menu (greyed when enabled is 0),
// owner-drawn while the host draws menus from the records, else as text. 1 when appended; 0 when
// no module menu is current or the command has no record.
WIN32_API int AddSTROVANMenu(HMENU menu, int command, int enabled);
// The same with the source command's record appended under the new command id.
WIN32_API int AddSTROVANMenuChanged(HMENU menu, int sourceCommand, int newCommand, int enabled);
// Copies the record of a command of the current module menu; 1 when found.
WIN32_API int GetSTROVANMenuItembyId(int command, OwnerDrawMenuItem* record);
// Chooses and installs the main menu for a module page (command 1001) or the module's other
// windows, with the module items of the menus enabled as the flag says. Returns 0.
WIN32_API int CheckSTROVANMenu(int command, int flag, int graphicTools);
// Enables the items of a popup of the module's menu bar as it opens. 1 when nothing was done
// (the same popup again, or a popup it does not know), else 0.
WIN32_API int CheckMenuItems(HMENU bar, HMENU previousPopup, HMENU popup, int position);
// Greys the page commands of a module menu by the page state: page p of n, at most pageLimit
// pages; pageActive says whether the page may be changed. The page-bar flags follow. Returns 0.
WIN32_API int CheckRootModulMenu(HMENU menu, int pageActive, int page, int pageCount, int pageLimit);
// Enables the plan-marker items 31724..31736 by the current marker and the page's marks.
WIN32_API int CheckMarkeredModulMenu(HMENU menu);
// 1 when the current page has unsaved changes, else 0.
WIN32_API int IsPageChange(void);
// Fills the module's float menu while no command runs. Returns 0.
WIN32_API int StrovanModulFloatMemu(HMENU menu);

// ---- Toolbars ----
// 1 disables, 0 enables the root toolbar buttons 1003, 1005, 1006, 13008-13010 and the module
// buttons; 1002 and 1004 stay disabled.
WIN32_API void CheckModulRootBars(int flag);
// Disables every module toolbar button.
WIN32_API void DisabledAllNonFunkcionTool(void);
// Disables (1) or enables (0) one toolbar button of the running module.
WIN32_API void DisabledSTROVANToolBar(int button, int disabled);
// Which page buttons of the main toolbar are enabled; kept as the page-bar flags.
WIN32_API void SetMainSTROVANPageBars(int newPageEnabled, int previousEnabled, int nextEnabled);
// Stores the value and returns it.
WIN32_API int SetModulEXTENDBarEnabled(int value);
// A module page's toolbar (module flag 1) or the root toolbar (0) replaces the current set.
// Returns 0.
WIN32_API int ChangeSTROVANToolBar(int moduleFlag, int toolbar);
// Hides the shown module toolbars of a group.
WIN32_API int CloseAllBarsGroupModul(int group);
// The toolbar library's own calls, re-exported under their names for the modules.
WIN32_API int AddSTROVANToolBar(int toolbar);
WIN32_API int CheckSTROVANToolBar(int button, int state);
WIN32_API int EnabledSTROVANToolBar(int button);
WIN32_API int PressedSTROVANToolBar(int button);

WIN32_END_DECLS
