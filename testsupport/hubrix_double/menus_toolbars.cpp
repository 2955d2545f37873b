// The recording double of the exports of <hubrix/menus_toolbars.h>.
#include <string.h>

#include <hubrix/menus_toolbars.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

// Menu and toolbar calls leave a record of their arguments and change no real menu or bar. Menu
// handles go into the record as numbers through Ptr, so a test can compare which menu was passed.
// Some calls answer with a result the test can set by name, while others return a fixed 0 or their
// own argument, which no named result can change.
void CheckModulRootBars(int flag) { Record("CheckModulRootBars", {flag}); }

void DisabledAllNonFunkcionTool(void) { Record("DisabledAllNonFunkcionTool"); }

void DisabledSTROVANToolBar(int button, int disabled) { Record("DisabledSTROVANToolBar", {button, disabled}); }

void SetMainSTROVANPageBars(int newPageEnabled, int previousEnabled, int nextEnabled) {
  Record("SetMainSTROVANPageBars", {newPageEnabled, previousEnabled, nextEnabled});
}

// The answer is the value passed in, not a canned result, so a caller that stores the return value
// sees its own setting come back.
int SetModulEXTENDBarEnabled(int value) {
  Record("SetModulEXTENDBarEnabled", {value});
  return value;
}

void MadeSTROVANOwnerDrawMenu(HMENU menu, int index) { Record("MadeSTROVANOwnerDrawMenu", {Ptr(menu), index}); }

void MadeSecondOwnerDrawMenu(HMENU menu) { Record("MadeSecondOwnerDrawMenu", {Ptr(menu)}); }

void CloseSTROVANOwnerDrawMenu(void) { Record("CloseSTROVANOwnerDrawMenu"); }

// Nothing is appended to the menu, so a later count of its items is unchanged by this call; the
// answer is 0 unless the test sets one.
int AddSTROVANMenu(HMENU menu, int command, int enabled) {
  Record("AddSTROVANMenu", {Ptr(menu), command, enabled});
  return static_cast<int>(Result("AddSTROVANMenu"));
}

int AddSTROVANMenuChanged(HMENU menu, int sourceCommand, int newCommand, int enabled) {
  Record("AddSTROVANMenuChanged", {Ptr(menu), sourceCommand, newCommand, enabled});
  return static_cast<int>(Result("AddSTROVANMenuChanged"));
}

int GetSTROVANMenuItembyId(int command, OwnerDrawMenuItem* record) {
  Record("GetSTROVANMenuItembyId", {command});
  // The record is zeroed whatever the result is, so a test that sets a nonzero result still hands
  // the caller an all-zero item.
  if (record) memset(record, 0, sizeof *record);
  return static_cast<int>(Result("GetSTROVANMenuItembyId"));
}

// The return is a fixed 0, and setting a result under this name has no effect here.
int CheckSTROVANMenu(int command, int flag, int graphicTools) {
  Record("CheckSTROVANMenu", {command, flag, graphicTools});
  return 0;
}

int CheckMenuItems(HMENU bar, HMENU previousPopup, HMENU popup, int position) {
  Record("CheckMenuItems", {Ptr(bar), Ptr(previousPopup), Ptr(popup), position});
  // Falls back to 1, unlike the other canned results in these menu calls, which fall back to 0.
  return static_cast<int>(Result("CheckMenuItems", 1));
}

int CheckRootModulMenu(HMENU menu, int pageActive, int page, int pageCount, int pageLimit) {
  Record("CheckRootModulMenu", {Ptr(menu), pageActive, page, pageCount, pageLimit});
  return 0;
}

int CheckMarkeredModulMenu(HMENU menu) {
  Record("CheckMarkeredModulMenu", {Ptr(menu)});
  return 0;
}

int IsPageChange(void) {
  Record("IsPageChange");
  return static_cast<int>(Result("IsPageChange"));
}

int StrovanModulFloatMemu(HMENU menu) {
  Record("StrovanModulFloatMemu", {Ptr(menu)});
  return 0;
}

int ChangeSTROVANToolBar(int moduleFlag, int toolbar) {
  Record("ChangeSTROVANToolBar", {moduleFlag, toolbar});
  return 0;
}

int CloseAllBarsGroupModul(int group) {
  Record("CloseAllBarsGroupModul", {group});
  return static_cast<int>(Result("CloseAllBarsGroupModul"));
}

int AddSTROVANToolBar(int toolbar) {
  Record("AddSTROVANToolBar", {toolbar});
  return static_cast<int>(Result("AddSTROVANToolBar"));
}

int CheckSTROVANToolBar(int button, int state) {
  Record("CheckSTROVANToolBar", {button, state});
  return static_cast<int>(Result("CheckSTROVANToolBar"));
}

int EnabledSTROVANToolBar(int button) {
  Record("EnabledSTROVANToolBar", {button});
  return static_cast<int>(Result("EnabledSTROVANToolBar"));
}

int PressedSTROVANToolBar(int button) {
  Record("PressedSTROVANToolBar", {button});
  return static_cast<int>(Result("PressedSTROVANToolBar"));
}
