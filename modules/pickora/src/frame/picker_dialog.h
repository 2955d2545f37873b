// What every picker dialog does alike around its own controls: it becomes Tabulon's message
// window, gives its resource library to the central library for its tooltips (4103 and 32135),
// paints itself and the statics 1110 and 4004 grey while a maker's database is shown and light
// blue otherwise, carries the settings bitmap on 32135, opens the shown maker database's
// properties on 4103 (enabled only then) and the About box on 21006.
#pragma once

#include <hubrix/tooltips.h>

#include <windows.h>

namespace pickora {

constexpr COLORREF kQualifiedScopeColour = RGB(208, 208, 208);
constexpr COLORREF kLocalScopeColour = RGB(208, 225, 225);
constexpr int kAboutCommand = 21006;
constexpr int kSettingsButton = 32135;

// One per open dialog: its tooltips, background brush and settings bitmap.
struct PickerDialogLook {
  ToolTipSet tips = {};
  HBRUSH brush = nullptr;
  COLORREF colour = kLocalScopeColour;
  HBITMAP settings = nullptr;
  int qualifiedKind = 0;  // the kind whose maker database 4103 shows
  int listKind = 0;       // the property view's list kind
  bool listFace = false;  // a list face: 4103 is its own (the chosen row's maker), item 1006 on its system menu
};

// Tabulon's message window before the dialog, to be given back when it has ended.
struct TabulonWindowKeeper {
  HWND previous;
  TabulonWindowKeeper();
  ~TabulonWindowKeeper();
};

// WM_INITDIALOG: Tabulon's window, the tooltips, the settings bitmap and the colour of the
// scope shown (the kind's Qualified flag).
void InitPickerDialog(HWND dialog, PickerDialogLook& look, int qualifiedKind, int listKind);
// The same for a list face: its 4103 left to it, item 1006 (the default column widths) added to
// its system menu.
void InitListFaceDialog(HWND dialog, PickerDialogLook& look, int qualifiedKind);
// After a scope switch: the colour again and 4103's enabling.
void UpdatePickerDialogScope(HWND dialog, PickerDialogLook& look);
// The messages every picker dialog answers alike; true when the message is done with (*result
// its answer). WM_DESTROY frees what InitPickerDialog took and leaves the message to the dialog.
bool PickerDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, PickerDialogLook& look,
                         INT_PTR* result);

// The version check of a tree face: its hidden trigger is drawn when the dialog first shows; that
// first drawing starts the timer, whose tick hides the trigger and checks the plan versions of the
// shown store.
constexpr int kVersionTrigger = 4001;
constexpr UINT_PTR kVersionTimer = 4002;
// WM_DRAWITEM of what a tree face's frame draws: the scope combo's items, and the version trigger
// (its first drawing starts the timer and sets versionChecked). False for every other control.
bool DrawTreeFaceFrameItem(const DRAWITEMSTRUCT* item, bool& versionChecked);
// The plan versions of the shown store checked (CheckQualifiedPlanVersions on its unit).
void CheckShownPlanVersions(HWND dialog);

// The routes of a tree face's own messages.
struct TreeFaceRoutes {
  void (*init)(HWND dialog);
  INT_PTR (*command)(HWND dialog, int id, int code);
  void (*drawItem)(const DRAWITEMSTRUCT* item);
};
// The dialog procedure of a tree face: the messages every picker dialog answers alike, then
// WM_INITDIALOG, WM_COMMAND and WM_DRAWITEM to the routes, the version timer's tick (the timer
// killed, the trigger hidden and disabled, the plan versions checked) and WM_MEASUREITEM (the scope
// combo's items 20 high, every other 13).
INT_PTR TreeFaceDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, PickerDialogLook& look,
                              const TreeFaceRoutes& routes);

}  // namespace pickora
