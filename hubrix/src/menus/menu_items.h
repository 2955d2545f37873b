// What the owner-drawn menus, the module menus, the float menus and the toolbar code share: the
// record tables and their lookups, appending items to a menu, the repeat item, the page-bar flags
// and the state words of the host record they read.
#pragma once

#include <hubrix/menus_toolbars.h>
#include <windows.h>

namespace hubrix {

constexpr int kModuleMenuCount = 13;
constexpr int kRepeatCommand = 1015;

// ---- Record tables (owner_draw_menus.cpp) ----
// The host-level table from the menu "ZarvoStrovan" (installation); its item 1642 is deleted
// afterwards. An allocation failure shows its message and leaves the table empty.
void BuildHostLevelItems(HMENU zarvoStrovan);
// Deletes the records' bitmaps and frees the table; nothing when there is none.
void FreeHostLevelItems();
// The first record of a command in the host-level table, or among the current module menu's
// records; null when there is none.
OwnerDrawMenuItem* FindHostLevelItem(int command);
OwnerDrawMenuItem* FindModuleItem(int command);
// The host-level table and its count (the repeat item keeps a slot in it).
OwnerDrawMenuItem* HostLevelItems(int* count);
// The module menu that last built or re-applied its records, -1 = none.
int CurrentModuleMenuIndex();
// Width of a text in the host's menu font on the main window.
int MenuTextWidth(const char* text);

// ---- The host record's state words ----
// The plan may be written (host +9126): page commands are enabled only then.
bool PlanActive();
// The host draws menus from the records (bit 0x4 of host +8890).
bool OwnerDrawMode();
// Context-menu condition bits of the running command (host +8898).
int32_t MenuStateBits();
// A field of the project is current (project settings byte 13 is 1..254).
bool FieldIsCurrent();
// The running module's query callback (host +8958) answers 1 to request 13.
bool ModuleQueryAnswers13();

// ---- Appending (module_menus.cpp) ----
// Appends the record's item under `command`: owner-drawn pointing at the record, or as a text item
// with the record's text; greyed unless enabled.
void AppendRecordItem(HMENU menu, int command, OwnerDrawMenuItem* record, bool enabled, bool ownerDraw);
// A separator: in owner-draw mode an owner-drawn item with command 0 and an all-zero record.
void AppendSeparator(HMENU menu);
// Deletes item 1015 from the menu and appends the repeat item of the last command.
void AppendRepeatItem(HMENU menu, bool ownerDraw);
void EnableItem(HMENU menu, int command, bool enabled);
// The repeat item's slot of the host-level table while it holds another command's record (whose
// bitmap belongs to that record), with the bitmap of the slot's own record; null otherwise.
const OwnerDrawMenuItem* BorrowedRepeatSlot(HBITMAP* ownBitmap);

// ---- Page-bar flags (module_menus.cpp): 1 = greyed ----
struct PageBarFlags {
  int newPage = 0;
  int previous = 0;
  int next = 0;
};
PageBarFlags& PageBars();
// The page-bar callback the host calls (host +8902).
void PageBarCallback(int32_t flag);

// ---- Float menus (float_menus.cpp) ----
// The builders the host calls with the context menu (+8950 while no command runs, +8954 while one
// runs): the root versions without a module, the module versions while one is loaded.
void InstallRootFloatMenus();
void InstallModuleFloatMenus();

// ---- Plan markers (plan_marker_items.cpp) ----
// The current marker (signed byte 6 of the plan-marker set), -1 when there is no set.
int CurrentMarker();
// The stored page marks of the current page, 0 when there is none.
uint32_t CurrentPageMarks();
// Whether marker c (0..29) has marks in the page mask.
bool MarkerHasMarks(int marker, uint32_t mask);
// The page mask of the current sheet, from the graphic codes of its records.
uint32_t SheetMarkerMask();
// Whether a plan-marker menu item (31724..31736) is enabled by the current marker and the marks of
// the current page: the list and refresh items while the page is active, the marker items while a
// marker is current, the delete items while the page has marks (of the current marker).
bool MarkerItemEnabled(int command);

}  // namespace hubrix
