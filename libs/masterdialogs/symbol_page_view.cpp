/*
 * Runs the modal page view in which the user picks a symbol from rows of drawn cards, by list,
 * group, name search or number. RunSymbolPageView loads the stored settings, prepares the list
 * description and opens the dialog; InitPageView then builds the controls and SetUpMode shows
 * those of the current mode. The choice lives in the shared Selection(), the window's own state in
 * Run() and the stored layout in PageView(). A change of mode, groups or search text first
 * rebuilds the shown symbols and then refills the lists from them. The filling flag keeps those
 * refills from being taken for user input.
 */
#include "libs/masterdialogs/symbol_page_view.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "libs/datascope/scope_combo.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/masterdialogs/cabinet_views_window.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_cards.h"
#include "libs/masterdialogs/symbol_select.h"
#include "records/ond.h"

namespace datora {

namespace {

// Ids are unique only within one dialog template: 32101 is the group box in the page view but the
// match check box in the options dialog, and 32103 is the search box in one and the dimensions
// check box in the other. The number edit and its two spin buttons serve both dialogs, as the
// symbol number here and as the row height there.
enum {
  kHeader = 1110, kScopeCombo = 1111, kScopeLabel = 4004, kModeBox = 32110, kListRadio = 32111, kGroupRadio = 32112,
  kSearchRadio = 32113, kNumberRadio = 32114, kGridView = 32115, kListFrame = 1652, kNameCombo = 31102,
  kNumberEdit = 1828, kNumberUp = 1849, kNumberDown = 1850, kNumberLabel = 32105, kHelp = 2082, kOptions = 32135,
  kMatchCheck = 32101, kShowCheck = 32102, kDimensionsCheck = 32103, kLifeWayCheck = 32104, kSearchBox = 32103, kSearchEdit = 20108,
  kMatchList = 32104, kResetLayout = 397, kResetLayoutText = 1536, kGroupBox = 32101, kGroupList = 32102,
  kShowGroups = 20001, kHideGroups = 20002, kInvertGroups = 20003, kShowText = 165, kHideText = 166, kInvertText = 167,
  kProperties = 4103,
};
// One slot per bit of the 64-bit mask of shown groups, so it cannot grow without a wider mask.
constexpr int kGroupSlots = 64;
constexpr int kHelpTopic = 117;
constexpr int kFirstTitle = 20780;

struct PageViewRun {
  HWND dialog = nullptr;
  HWND list = nullptr;
  // Filled by RunSymbolPageView before the dialog opens, because InitListControlColumns reads it
  // while WM_INITDIALOG runs.
  ListControlDesc desc = {};
  SymbolCardSettings cards;
  // True while the code itself changes a list or an edit. The notification handlers that test it
  // then do nothing, so a refill does not change the choice or start another refill.
  bool filling = false;
  // The window's rectangle as the template made it, taken before the stored place is applied. It
  // is the least size that is stored and the place the reset command returns to.
  RECT created = {0, 0, 0, 0};
  HBRUSH header = nullptr;
  HBITMAP setUpTool = nullptr;  // the options button's picture from the central library
  ToolTipSet tips = {};
  COLORREF headerColour = 0xD0D0D0;
  // The column widths the reset command puts back, kept apart from the description because the
  // user can drag the columns.
  int32_t defaultWidths[kListMaxColumns] = {};
};
PageViewRun& Run() {
  static PageViewRun run;
  return run;
}

// Builds the tail of a settings section name. Kind 2 with the picker gives "-C-S", kind 3 without
// it "-S", and a kind other than 2, 3 or 4 falls to "-P".
std::string KindSuffix(int kind, bool picker) {
  const char* suffix = kind == 2 ? "-C" : kind == 3 ? "-S" : kind == 4 ? "-D" : "-P";
  return std::string(suffix) + (picker ? "-S" : "");
}

// The mode word also carries the flag for symbols without group, so that flag is masked off before
// comparing. No choice, or a value that is none of the known modes, counts as list mode.
int ModeOf(const SymbolSelection& s) {
  const int32_t m = s.choice ? s.choice->mode & ~kModeUngroupedShown : kModeList;
  return m == kModeSearch || m == kModeNumber || m == kModeGroups ? m : kModeList;
}

// Finds a row by the symbol number kept in its lParam, since row positions differ from numbers as
// soon as the shown list is filtered. Gives -1 when the number is not shown.
int RowOfNumber(HWND list, int number) {
  LVFINDINFOA find = {};
  find.flags = LVFI_PARAM;
  find.lParam = number;
  return static_cast<int>(SendMessageA(list, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

// Moves the list's selection to the chosen symbol. If that symbol is not among the rows, the list
// is left as it is and the choice itself stays unchanged.
void SelectCurrentSymbolRow() {
  PageViewRun& r = Run();
  const SymbolSelection& s = Selection();
  if (!r.list || !s.choice) return;
  const int row = RowOfNumber(r.list, s.choice->number);
  if (row < 0) return;
  r.desc.current_item = row;
  // Without the flag the selection set here would come back as LVN_ITEMCHANGED and run
  // OnSymbolRowSelected as if the user had clicked, which can open the views window.
  r.filling = true;
  ListControlSetSingleSelection(r.list, &r.desc, row, 1);
  r.filling = false;
  SendMessageA(r.list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

// Refills the page list from the selection's shown symbols, so RebuildShownSymbols has to run
// first when the mode, the groups or the search text changed.
void FillSymbolPageList() {
  PageViewRun& r = Run();
  const SymbolSelection& s = Selection();
  if (!r.list) return;
  r.filling = true;
  SendMessageA(r.list, LVM_DELETEALLITEMS, 0, 0);
  r.desc.item_count = 0;
  r.desc.current_item = -1;
  for (const SymbolListItem& item : s.shown) {
    LVITEMA row = {};
    row.mask = LVIF_TEXT | LVIF_PARAM;
    row.iItem = r.desc.item_count;
    row.pszText = const_cast<char*>(item.name);
    row.lParam = item.number;
    SendMessageA(r.list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));
    ++r.desc.item_count;
  }
  if (s.shown.empty()) {
    // The empty list's placeholder row, not counted.
    LVITEMA row = {};
    row.mask = LVIF_TEXT | LVIF_PARAM;
    row.pszText = const_cast<char*>("Nincs megjelen\xedthet\xf5 szimb\xf3lum!");
    // This marker in place of a symbol number lets the WM_NOTIFY handler ignore a click on the
    // placeholder.
    row.lParam = kCardPlaceholderItem;
    SendMessageA(r.list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));
  }
  // Cleared before the call below, which sets and clears the same flag for its own step.
  r.filling = false;
  SelectCurrentSymbolRow();
}

// In number mode the rows read like "  12. Name", so that atoi on a row's text gives the number
// back when the user picks or types there. In list mode they hold the bare name, which is looked
// up by text.
void FillNameCombo(HWND dialog, bool numbers) {
  const SymbolSelection& s = Selection();
  HWND combo = GetDlgItem(dialog, kNameCombo);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  int current = -1;
  for (const SymbolListItem& item : s.shown) {
    char text[64];
    if (numbers) snprintf(text, sizeof text, "%4i. %s", item.number, item.name);
    else snprintf(text, sizeof text, "%s", item.name);
    // The index returned is where the combo put the row, and the number is attached to that row
    // rather than to a running count.
    const LRESULT at = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), item.number);
    if (s.choice && item.number == s.choice->number) current = static_cast<int>(at);
  }
  // With the chosen symbol not among the rows, current is still -1, which clears the combo's
  // selection.
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(current), 0);
}

// Shows the chosen number and sets which spin button can still step. A number of 0 shows "-" with
// Down disabled and Up enabled, so the first step up leads to 1.
void ShowNumber(HWND dialog) {
  const SymbolSelection& s = Selection();
  const int number = s.choice ? s.choice->number : 0;
  char text[16];
  if (number > 0) snprintf(text, sizeof text, "%i", number);
  else snprintf(text, sizeof text, "-");
  // Setting the text raises EN_CHANGE, which would otherwise be handled as a typed number.
  Run().filling = true;
  SetDlgItemTextA(dialog, kNumberEdit, text);
  Run().filling = false;
  EnableWindow(GetDlgItem(dialog, kNumberDown), number > 1);
  EnableWindow(GetDlgItem(dialog, kNumberUp), number < kMostCardSymbols);
}

// The match list of the name search: the names found, the current one selected.
void FillMatchList(HWND dialog) {
  Run().filling = true;
  FillSymbolSearchRows(dialog);
  Run().filling = false;
}

// Gives the text from the string table, or the built-in fallback when the resource is absent or
// empty.
std::string Text(int id, const char* fallback) {
  char text[200] = {0};
  if (LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text) <= 0) return fallback;
  return text;
}

// The group rows as the grid shows them, the current group index held to the rows there are.
void FillGroupList(HWND dialog) {
  SymbolSelection& s = Selection();
  if (!s.choice) return;
  SymbolChoiceState& c = *s.choice;
  // An index equal to the number of group rows is valid: it is the last row, which stands for the
  // symbols without group. With 5 groups, 0 to 5 are kept and 6 goes back to 0.
  if (c.group < 0 || c.group >= kGroupSlots || c.group > GroupRows(s)) c.group = 0;
  Run().filling = true;
  FillSymbolGroupRows(dialog);
  Run().filling = false;
}

void LayOut(HWND dialog);
void FillSymbolPageList();

// The common end of each group change. The shown symbols are rebuilt before the page list is
// filled from them. It uses the choice without testing it, so callers check it first.
void GroupsChanged(HWND dialog) {
  SymbolSelection& s = Selection();
  s.choice->changed = kChoiceChanged;
  RebuildShownSymbols();
  FillGroupList(dialog);
  FillSymbolPageList();
}

// The groups of the rows shown (how 1), hidden (0) or turned over (2); the last row stands for
// the symbols without group. Beeps while the groups are locked or when nothing changed.
void ChangeGroupRows(HWND dialog, const std::vector<int>& chosen, int how) {
  SymbolSelection& s = Selection();
  if (!s.choice) return;
  CloseViewsWindow();
  if (s.lockGroup >= 0) {
    MessageBeep(0);
    return;
  }
  SymbolChoiceState& c = *s.choice;
  const int rows = GroupRows(s);
  // The changes are gathered in copies of the mask and the mode word and stored at the end only if
  // something differs, so a call without effect does not mark the choice as changed.
  uint64_t mask = ShownGroups(c);
  int32_t mode = c.mode;
  for (size_t i = 0; i < chosen.size() && rows > 0; ++i) {
    const int row = chosen[i];
    if (row == rows) {
      const bool on = (mode & kModeUngroupedShown) != 0;
      if (how == 2 || (how == 1) != on) mode ^= kModeUngroupedShown;
    } else if (row >= 0 && row < rows) {
      // A bit is flipped when the row is to be turned over or its state differs from the one
      // wanted. With mask 0101 and rows 1 and 2 to be shown, row 1 is off and gets flipped while
      // row 2 is already on, giving 0111.
      const bool on = (mask >> row & 1) != 0;
      if (how == 2 || (how == 1) != on) mask ^= uint64_t{1} << row;
    }
  }
  if (mask == ShownGroups(c) && mode == c.mode) {
    MessageBeep(0);
    return;
  }
  SetShownGroups(c, mask);
  c.mode = mode;
  GroupsChanged(dialog);
}

// The selected rows' groups (Insert, Delete and the items of the group menu).
void ChangeSelectedGroups(HWND dialog, int how) {
  // Room for the 64 groups and the extra row of the symbols without group.
  int selected[kGroupSlots + 1];
  const LRESULT count =
      SendDlgItemMessageA(dialog, kGroupList, LB_GETSELITEMS, kGroupSlots + 1, reinterpret_cast<LPARAM>(selected));
  // LB_GETSELITEMS gives a negative value on error. Held to 0, that becomes an empty choice, which
  // changes nothing and ends in the beep.
  ChangeGroupRows(dialog, std::vector<int>(selected, selected + std::max<LRESULT>(0, count)), how);
}

// The group list's keys and icon column: Insert shows the selected groups, Delete hides them, and
// a press on a row's icon turns that row over.
WNDPROC& GroupListOriginal() {
  static WNDPROC original = nullptr;
  return original;
}

// Runs in front of the list box's own procedure. Insert and Delete are consumed here; other
// messages are passed on.
LRESULT CALLBACK PageGroupListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC original = GroupListOriginal();
  if (!original) return DefWindowProcA(list, message, wParam, lParam);
  HWND dialog = GetParent(list);
  if (message == WM_KEYDOWN && (wParam == VK_INSERT || wParam == VK_DELETE)) {
    ChangeSelectedGroups(dialog, wParam == VK_INSERT ? 1 : 0);
    return 0;
  }
  // The list box handles the press first, so selection and caret are already up to date when the
  // groups change and the list is refilled.
  const LRESULT result = CallWindowProcA(original, list, message, wParam, lParam);
  if (message == WM_LBUTTONDOWN) {
    const int x = static_cast<short>(LOWORD(lParam));
    // The low word of the result is the nearest row and the high word is nonzero when the point
    // lies outside the client area, so both parts are needed to know that a row was hit.
    const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, lParam);
    const int iconWidth = Selection().iconSize;
    if (x >= 0 && x < iconWidth && HIWORD(hit) == 0 &&
        SendMessageA(list, LB_GETITEMDATA, LOWORD(hit), 0) != static_cast<LRESULT>(-1))
      ChangeGroupRows(dialog, {static_cast<int>(LOWORD(hit))}, 2);
  }
  return result;
}

// A double click: only the row's group shown (the last row: only the symbols without group).
void ShowOnlyGroup(HWND dialog, int row) {
  SymbolSelection& s = Selection();
  if (!s.choice) return;
  if (s.lockGroup >= 0) {
    MessageBeep(0);
    return;
  }
  SymbolChoiceState& c = *s.choice;
  const int rows = GroupRows(s);
  if (rows == 0 || row < 0 || row > rows) return;
  c.mode &= ~kModeUngroupedShown;
  // The mask is replaced, not added to: row 2 gives mask 4, with the other groups and the symbols
  // without group hidden. The last row gives mask 0, and only the flag set below shows anything
  // then.
  SetShownGroups(c, row == rows ? 0 : uint64_t{1} << row);
  if (row == rows) c.mode |= kModeUngroupedShown;
  GroupsChanged(dialog);
}

// Opens the group menu at a screen position and applies the chosen item to the rows selected in
// the group list.
void ShowGroupMenu(HWND dialog, LPARAM at) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, kShowGroups, Text(kShowText, "Csoport megjelen\xedt\xe9s be\xe1ll\xedt\xe1sa....").c_str());
  AppendMenuA(menu, MF_STRING, kHideGroups, Text(kHideText, "Csoport megjelen\xedt\xe9s visszavon\xe1sa....").c_str());
  AppendMenuA(menu, MF_STRING, kInvertGroups, Text(kInvertText, "Csoport megjelen\xedt\xe9s megford\xedt\xe1sa....").c_str());
  // TPM_RETURNCMD makes the call return the chosen id instead of sending WM_COMMAND, with 0 when
  // the menu is dismissed. The casts to short keep the sign of coordinates on a monitor left of or
  // above the main one.
  const int choice = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at)), 0, dialog, nullptr);
  DestroyMenu(menu);
  if (choice == kShowGroups) ChangeSelectedGroups(dialog, 1);
  if (choice == kHideGroups) ChangeSelectedGroups(dialog, 0);
  if (choice == kInvertGroups) ChangeSelectedGroups(dialog, 2);
}

// The controls of the mode shown, the shown list rebuilt and the page list refilled.
void SetUpMode(HWND dialog) {
  // The steps below depend on their order: controls are shown or hidden, then placed, then the
  // shown symbols are rebuilt, and only then are the combo, the match list and the page list
  // filled from them.
  const int mode = ModeOf(Selection());
  const bool list = mode == kModeList, number = mode == kModeNumber, search = mode == kModeSearch;
  for (int id : {kNumberEdit, kNumberUp, kNumberDown, kNumberLabel}) ShowWindow(GetDlgItem(dialog, id), number ? SW_SHOW : SW_HIDE);
  ShowWindow(GetDlgItem(dialog, kNameCombo), list || number ? SW_SHOW : SW_HIDE);
  for (int id : {kSearchBox, kSearchEdit, kMatchList}) ShowWindow(GetDlgItem(dialog, id), search ? SW_SHOW : SW_HIDE);
  const bool groups = mode == kModeGroups;
  for (int id : {kGroupBox, kGroupList}) ShowWindow(GetDlgItem(dialog, id), groups ? SW_SHOW : SW_HIDE);
  LayOut(dialog);
  RebuildShownSymbols();
  if (groups) {
    Selection().groupModeEntered = true;
    FillGroupList(dialog);
  }
  if (list || number) FillNameCombo(dialog, number);
  if (search) {
    Run().filling = true;
    // The search text is kept in the selection, so it returns when the user comes back to search
    // mode. The flag around this line stops EN_CHANGE from starting a second rebuild.
    SetDlgItemTextA(dialog, kSearchEdit, Selection().search);
    Run().filling = false;
    FillMatchList(dialog);
  }
  if (number) ShowNumber(dialog);
  const int radio = mode == kModeGroups ? kGroupRadio : mode == kModeSearch ? kSearchRadio : number ? kNumberRadio : kListRadio;
  // Relies on the four mode buttons having consecutive ids, from kListRadio to kNumberRadio.
  CheckRadioButton(dialog, kListRadio, kNumberRadio, radio);
  FillSymbolPageList();
}

// The sizes the layout takes from the template, measured at the first layout of the module run
// while every control still stands where the template puts it.
struct PageLayoutMeasures {
  bool measured = false;
  int headerHeight = 0, labelWidth = 0, comboHeight = 0, modeBoxHeight = 0;
  int radioOffset = 0, radioWidth = 0, radioHeight = 0;
  int groupBoxHeight = 0, searchBoxHeight = 0, listOffset = 0, okWidth = 0, okHeight = 0;
};
PageLayoutMeasures g_measures;

// The control's place in the dialog's client coordinates, the system that MoveWindow expects for
// child windows. A control that does not exist gives an empty rectangle at 0, 0.
RECT ControlRect(HWND dialog, int id) {
  RECT r = {0, 0, 0, 0};
  if (HWND control = GetDlgItem(dialog, id)) {
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  }
  return r;
}

// Measures once and keeps the result for later dialogs too. It has to run before the first Place
// call, because afterwards the rectangles would show positions that LayOut has set.
void MeasurePageLayout(HWND dialog) {
  PageLayoutMeasures& m = g_measures;
  if (m.measured) return;
  const RECT header = ControlRect(dialog, kHeader), label = ControlRect(dialog, kScopeLabel);
  const RECT combo = ControlRect(dialog, kScopeCombo), box = ControlRect(dialog, kModeBox);
  const RECT radio = ControlRect(dialog, kListRadio), groups = ControlRect(dialog, kGroupBox);
  const RECT search = ControlRect(dialog, kSearchBox), frame = ControlRect(dialog, kListFrame);
  const RECT list = ControlRect(dialog, kPageList), ok = ControlRect(dialog, IDOK);
  m.headerHeight = header.bottom - header.top;
  m.labelWidth = label.right - label.left;
  m.comboHeight = combo.bottom - combo.top;
  m.modeBoxHeight = box.bottom - box.top;
  m.radioOffset = radio.top - box.top;
  m.radioWidth = radio.right - radio.left;
  m.radioHeight = radio.bottom - radio.top;
  m.groupBoxHeight = groups.bottom - groups.top;
  m.searchBoxHeight = search.bottom - search.top;
  m.listOffset = list.top - frame.top;
  m.okWidth = ok.right - ok.left;
  m.okHeight = ok.bottom - ok.top;
  m.measured = true;
}

// A width or height that a narrow window makes negative is held to 0, and an id without a control
// is passed over.
void Place(HWND dialog, int id, int x, int y, int width, int height) {
  if (HWND control = GetDlgItem(dialog, id)) MoveWindow(control, x, y, std::max(width, 0), std::max(height, 0), TRUE);
}

// The header over the top, the mode box below it, the list down to the bottom band of the mode
// and OK at the bottom right.
void LayOut(HWND dialog) {
  MeasurePageLayout(dialog);
  const PageLayoutMeasures& m = g_measures;
  RECT client;
  GetClientRect(dialog, &client);
  const int fx = GetSystemMetrics(SM_CXFRAME), fy = GetSystemMetrics(SM_CYFRAME);
  const int right = client.right - fx, bottom = client.bottom - fy, gap = 4;
  const int mode = ModeOf(Selection());
  // Header: the label stays, the combo and the square property button centred on its middle.
  Place(dialog, kHeader, fx, fy, right - fx, m.headerHeight);
  const int middle = fy + m.headerHeight / 2;
  const RECT label = ControlRect(dialog, kScopeLabel);
  // The property button is square, its side being the height of the combo; the combo fills what
  // remains between the label and that button.
  const int side = m.comboHeight, propertyLeft = right - side - gap;
  Place(dialog, kProperties, propertyLeft, middle - side / 2, side, side);
  Place(dialog, kScopeCombo, label.right + gap, middle - m.comboHeight / 2, propertyLeft - gap - label.right - gap, m.comboHeight);
  // Mode box: the four buttons at equal spacing and the square grid button at its right end.
  const int boxTop = fy + m.headerHeight + fy;
  Place(dialog, kModeBox, fx, boxTop, right - fx, m.modeBoxHeight);
  const RECT first = ControlRect(dialog, kListRadio);
  const int viewSide = m.okHeight, viewLeft = right - gap - viewSide;
  Place(dialog, kGridView, viewLeft, boxTop + m.modeBoxHeight - gap - viewSide, viewSide, viewSide);
  // The four mode buttons share the room left of the grid button, but a step is never less than a
  // button's template width. With first.left 12, viewLeft 380 and buttons 80 wide, the step is
  // (380 - 4 - 12) / 4 = 91, so they start at 12, 103, 194 and 285.
  const int step = std::max(m.radioWidth, (viewLeft - gap - static_cast<int>(first.left)) / 4);
  const int radioTop = boxTop + m.radioOffset;
  Place(dialog, kListRadio, first.left, radioTop, std::min(m.radioWidth, step - gap), m.radioHeight);
  const int radios[3] = {kGroupRadio, kSearchRadio, kNumberRadio};
  for (int i = 0; i < 3; ++i) Place(dialog, radios[i], first.left + (i + 1) * step, radioTop, std::min(m.radioWidth, step - gap), m.radioHeight);
  // OK at the bottom right; Cancel beside it in group mode, above it otherwise.
  const int okLeft = right - m.okWidth, okTop = bottom - m.okHeight;
  // Top of the button row directly over OK, used by Cancel outside group mode and by other buttons
  // that depend on the mode.
  const int rowAbove = okTop - gap - m.okHeight;
  Place(dialog, IDOK, okLeft, okTop, m.okWidth, m.okHeight);
  const bool groups = mode == kModeGroups, search = mode == kModeSearch;
  const int cancelLeft = groups ? okLeft - gap - m.okWidth : okLeft, cancelTop = groups ? okTop : rowAbove;
  Place(dialog, IDCANCEL, cancelLeft, cancelTop, m.okWidth, m.okHeight);
  // The upper edge of what the mode keeps at the bottom of the window; the list frame ends above
  // it. Each branch sets it to its own highest control, or leaves this value.
  int bandTop = rowAbove;
  if (groups) {
    // The group box stands over the whole button row. With bottom 400, buttons 24 high and a box
    // of 100, okTop is 376 and the band starts at 272.
    bandTop = okTop - gap - m.groupBoxHeight;
    Place(dialog, kGroupBox, fx, bandTop, okLeft - gap - fx, m.groupBoxHeight);
    Place(dialog, kGroupList, fx + gap, bandTop + 3 * gap, okLeft - 3 * gap - fx, m.groupBoxHeight - 4 * gap);
    Place(dialog, kHelp, fx, okTop, m.okWidth, m.okHeight);
    Place(dialog, kOptions, cancelLeft - gap - m.okWidth, okTop, m.okWidth, m.okHeight);
  } else if (search) {
    bandTop = bottom - m.searchBoxHeight;
    const int width = okLeft - gap - fx;
    Place(dialog, kSearchBox, fx, bandTop, width, m.searchBoxHeight);
    const RECT edit = ControlRect(dialog, kSearchEdit);
    const int editHeight = edit.bottom - edit.top;
    Place(dialog, kSearchEdit, fx + gap, bandTop + 3 * gap, width - 2 * gap, editHeight);
    const int matchTop = bandTop + 3 * gap + editHeight + gap;
    Place(dialog, kMatchList, fx + gap, matchTop, width - 2 * gap, bottom - gap - matchTop);
    Place(dialog, kOptions, okLeft, bandTop, m.okWidth, m.okHeight);
    Place(dialog, kHelp, okLeft, rowAbove - gap - m.okHeight, m.okWidth, m.okHeight);
    // Help, Cancel and OK are stacked at the right here, so the list has to end above the higher
    // of two things, the search box and the Help button.
    bandTop = std::min(bandTop, rowAbove - gap - m.okHeight);
  } else {
    const RECT combo = ControlRect(dialog, kNameCombo);
    Place(dialog, kNameCombo, fx, okTop, combo.right - combo.left, combo.bottom - combo.top);
    Place(dialog, kHelp, fx, rowAbove, m.okWidth, m.okHeight);
    if (mode == kModeNumber) {
      // Above Cancel: the label, the number edit with its two half-height spin buttons, the options.
      const RECT text = ControlRect(dialog, kNumberLabel), edit = ControlRect(dialog, kNumberEdit);
      const int editWidth = edit.right - edit.left, editHeight = edit.bottom - edit.top;
      const int numberTop = rowAbove - gap - m.okHeight, spinWidth = editHeight;
      const int editLeft = okLeft + m.okWidth - spinWidth - editWidth;
      Place(dialog, kNumberEdit, editLeft, numberTop, editWidth, editHeight);
      Place(dialog, kNumberUp, editLeft + editWidth, numberTop, spinWidth, editHeight / 2);
      // The lower button takes what the halving leaves over, so the pair is as high as the edit: a
      // height of 21 gives 10 and 11.
      Place(dialog, kNumberDown, editLeft + editWidth, numberTop + editHeight / 2, spinWidth, editHeight - editHeight / 2);
      Place(dialog, kNumberLabel, editLeft - gap - (text.right - text.left), numberTop + 2, text.right - text.left, text.bottom - text.top);
      Place(dialog, kOptions, okLeft - gap - m.okWidth, rowAbove, m.okWidth, m.okHeight);
      bandTop = numberTop;
    } else {
      Place(dialog, kOptions, okLeft - gap - m.okWidth, rowAbove, m.okWidth, m.okHeight);
    }
  }
  // The list frame between the mode box and the band, the page list inside it.
  const int frameTop = boxTop + m.modeBoxHeight + fy, frameBottom = std::max(frameTop + 20, bandTop - fy);
  // The frame is at least 20 pixels high however small the window gets, because frameBottom is
  // held to frameTop + 20.
  Place(dialog, kListFrame, fx, frameTop, right - fx, frameBottom - frameTop);
  Place(dialog, kPageList, fx + gap, frameTop + m.listOffset, right - fx - 2 * gap, frameBottom - frameTop - m.listOffset - gap);
  InvalidateRect(GetDlgItem(dialog, kScopeCombo), nullptr, TRUE);
}

// Takes over a row the user selected: stores number and name, marks the choice as changed and
// refreshes the number shown. For kind 5 it may go on to open the window with the symbol's views.
void OnSymbolRowSelected(HWND dialog, int number) {
  SymbolSelection& s = Selection();
  if (number < 1 || number > kMostCardSymbols) {
    MessageBeep(0);
    return;
  }
  if (!s.choice) return;
  // An open views window belongs to the symbol chosen before, so it is closed when the number
  // really changes.
  if (s.kind == 5 && number != s.choice->number) CloseViewsWindow();
  s.choice->number = number;
  for (const SymbolListItem& item : s.shown)
    if (item.number == number) memcpy(s.choice->name, item.name, sizeof s.choice->name);
  s.choice->changed = kChoiceChanged;
  if (ModeOf(s) == kModeNumber) ShowNumber(dialog);
  if (s.kind != 5) return;
  std::string error;
  const SymbolCard* card = SymbolCardOfItem(number, error);
  if (!card || card->viewCount < 1) return;
  PageViewRun& r = Run();
  const int row = RowOfNumber(r.list, number);
  // LVM_GETITEMRECT reads from the left field which rectangle is wanted and then overwrites all
  // four fields with the result.
  RECT rect = {LVIR_BOUNDS, 0, 0, 0};
  if (row < 0 || !SendMessageA(r.list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect))) return;
  POINT mouse;
  GetCursorPos(&mouse);
  ScreenToClient(r.list, &mouse);
  // Left edge of the fourth column in the list's client coordinates, taken from the row's own left
  // edge so that horizontal scrolling is included. With widths 120, 180, 160 and 24 and no
  // scrolling it is 460, and a mouse x from 461 to 483 counts as inside.
  const int three = rect.left + r.desc.current_widths[0] + r.desc.current_widths[1] + r.desc.current_widths[2];
  const bool inFourth = mouse.x > three && mouse.x < three + r.desc.current_widths[3];
  // Unless the selection asks for a view, the window opens only on a click in the fourth column; a
  // click elsewhere just selects the symbol.
  if (!s.viewChoice && !inFourth) return;
  POINT anchor = {rect.right, (rect.top + rect.bottom) / 2};
  ClientToScreen(r.list, &anchor);
  ShowElemToolWindow(dialog, number, anchor);
}

// Switches the mode unless it is already the one shown, which only beeps.
void ChangeMode(HWND dialog, int mode) {
  SymbolSelection& s = Selection();
  if (!s.choice) return;
  if (ModeOf(s) == mode) {
    MessageBeep(0);
    return;
  }
  CloseViewsWindow();
  // Only the mode part is replaced. The flag for symbols without group shares the word and has to
  // outlast the switch, or the group setting would be lost.
  s.choice->mode = (s.choice->mode & kModeUngroupedShown) | mode;
  s.choice->changed = kChoiceChanged;
  SetUpMode(dialog);
}

// The certified database's properties: only for the certified standard store or a manufacturer's.
void EnablePropertyButton(HWND dialog) {
  const int scope = Selection().currentScope;
  EnableWindow(GetDlgItem(dialog, kProperties), scope == 3 || scope == 4);
}

// Kinds 2 and 3 open the properties by the manufacturer index alone, kinds 4 and 5 also pass the
// name chosen in the scope combo. For other kinds nothing happens.
void ShowProperties(HWND dialog) {
  const SymbolSelection& s = Selection();
  const int index = GetFromModul_Manufacturer(s.kind);
  if (s.kind == 2 || s.kind == 3) {
    GetQualifiedSymbols_Property(dialog, index, kProperties);
  } else if (s.kind == 4 || s.kind == 5) {
    ManufacturerRef maker = {};
    const datascope::ScopeComboState& combo = datascope::ScopeCombo();
    // Copies no more than the smaller of the two fields holds; the rest of the name stays zero
    // from the initialisation above.
    memcpy(maker.name, combo.chosenName, std::min(sizeof maker.name, sizeof combo.chosenName));
    maker.version = -1;
    GetQualifiedDataBase_Property(dialog, maker, index, kProperties);
  }
}

// Prepares the window during WM_INITDIALOG. The scope combo is filled before its rows are counted,
// and the created rectangle is taken before the window moves to its stored place.
void InitPageView(HWND dialog) {
  PageViewRun& r = Run();
  SymbolSelection& s = Selection();
  r.dialog = dialog;
  SetNewHwnd(dialog);
  FillSelectionScopeCombo(dialog);
  // One database only: the combo is disabled and the band grey.
  const LRESULT scopes = SendDlgItemMessageA(dialog, kScopeCombo, CB_GETCOUNT, 0, 0);
  r.headerColour = scopes <= 1 ? 0xD0D0D0 : 0xE1E1D0;
  if (scopes <= 1) EnableWindow(GetDlgItem(dialog, kScopeCombo), FALSE);
  r.header = CreateSolidBrush(r.headerColour);
  EnablePropertyButton(dialog);
  memset(&r.tips, 0, sizeof r.tips);
  SetToolTipWindow(&r.tips, dialog, kProperties, 1673, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&r.tips, dialog, kGridView, 331, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&r.tips, dialog, kOptions, 1676, TOOLTIP_SOURCE_MODULE);
  const Ond* ond = common::Module().ond;
  // The bitmap is owned by this window and deleted in WM_DESTROY. When the central library is not
  // there the button simply keeps its template look.
  r.setUpTool = ond && ond->hubrix_resources ? LoadBitmapA(ond->hubrix_resources, "SetUpTool") : nullptr;
  if (r.setUpTool) {
    SetBmpBackColor(dialog, r.setUpTool);
    SendDlgItemMessageA(dialog, kOptions, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(r.setUpTool));
  }
  if (!s.caption.empty()) SetWindowTextA(dialog, s.caption.c_str());
  // Four digits at most, which matches the five-byte reads of this edit, terminator included.
  SendDlgItemMessageA(dialog, kNumberEdit, EM_LIMITTEXT, 4, 0);
  // A choice that carries no mode yet starts in list mode, with the flag for symbols without group
  // left as it is.
  if (s.choice && (s.choice->mode & ~kModeUngroupedShown) == 0) s.choice->mode |= kModeList;
  r.list = InitListControlColumns(dialog, Resources(), &r.desc, kUserListIni);
  // The group list gets PageGroupListProc in front of its own procedure, and the old one is kept
  // for the messages passed on.
  if (HWND groups = GetDlgItem(dialog, kGroupList))
    GroupListOriginal() =
        reinterpret_cast<WNDPROC>(SetWindowLongA(groups, GWL_WNDPROC, reinterpret_cast<LONG>(PageGroupListProc)));
  const PageViewSettings& p = PageView();
  r.cards.listId = kPageList;
  r.cards.rowHeight = p.rowHeight;
  r.cards.hideFrame = p.hideFrame;
  r.cards.hideOutline = p.hideOutline;
  r.cards.hideDimensions = p.hideDimensions;
  r.cards.view = common::CurrentFrameVariant();
  RECT outer;
  GetWindowRect(dialog, &outer);
  // Has to come before MoveWindow below, whose WM_SIZE compares the new size with this rectangle.
  r.created = outer;
  if (HMENU system = GetSystemMenu(dialog, FALSE)) {
    char text[100] = {0};
    if (VrSysString(kResetLayoutText, text, sizeof text) <= 0 || !text[0]) snprintf(text, sizeof text, "%s", "Alaphelyzet");
    AppendMenuA(system, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(system, MF_STRING, kResetLayout, text);
  }
  // Each of the four values falls back to the template on its own, so a stored position can go
  // with a template size and the reverse.
  const int left = p.left == kNotSet ? outer.left : p.left, top = p.top == kNotSet ? outer.top : p.top;
  const int width = p.width == kNotSet ? outer.right - outer.left : p.width;
  const int height = p.height == kNotSet ? outer.bottom - outer.top : p.height;
  MoveWindow(dialog, left, top, width, height, FALSE);
  // Called directly because MoveWindow sends WM_SIZE only when the size really changes, and with
  // nothing stored it stays the same.
  LayOut(dialog);
  SetUpMode(dialog);
}

// F1 and the help button: the page view's topic of the database help.
void ShowPageViewHelp(HWND dialog) { OpenDatabaseHelp(dialog, kHelpTopic); }

// The view options: the working copies the dialog edits.
struct ViewOptions {
  // Shown inverted: the check box is ticked while this is 0.
  int matchFlag = 0;
  int rowHeight = 10;
  bool show = true;            // circuit symbols: the frame; arrangement and cabinet symbols: the outline
  bool showDimensions = true;  // arrangement and cabinet symbols
  int lifeWay = 0;             // the selection library's cabinet box: 1 = no question about outdated symbols
};
// The options dialog edits this copy alone. RunSymbolViewOptions fills it beforehand and takes
// values from it only after OK.
ViewOptions g_options;

// Row heights run from 4 to 28, so Down stops at 4 and Up at 28.
void EnableRowHeightSpin(HWND dialog, int rowHeight) {
  EnableWindow(GetDlgItem(dialog, kNumberDown), rowHeight > 4);
  EnableWindow(GetDlgItem(dialog, kNumberUp), rowHeight < 28);
}

void ShowRowHeight(HWND dialog, int rowHeight) {
  char text[16];
  snprintf(text, sizeof text, "%i", rowHeight);
  // Setting the text raises EN_CHANGE, and its handler stores the value in the working copy. This
  // is how a step of the spin buttons reaches o.rowHeight.
  SetDlgItemTextA(dialog, kNumberEdit, text);
  EnableRowHeightSpin(dialog, rowHeight);
}

INT_PTR CALLBACK SymbolViewOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ViewOptions& o = g_options;
  switch (message) {
    case WM_INITDIALOG:
      CheckDlgButton(dialog, kMatchCheck, o.matchFlag ? BST_UNCHECKED : BST_CHECKED);
      CheckDlgButton(dialog, kShowCheck, o.show ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, kDimensionsCheck, o.showDimensions ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, kLifeWayCheck, o.lifeWay ? BST_CHECKED : BST_UNCHECKED);
      SendDlgItemMessageA(dialog, kNumberEdit, EM_LIMITTEXT, 4, 0);
      ShowRowHeight(dialog, o.rowHeight);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || (item->CtlID != kNumberUp && item->CtlID != kNumberDown)) return FALSE;
      DrawRepeatingSpinButton(dialog, item, kNumberUp);
      return TRUE;
    }
    case WM_TIMER:
    case WM_DESTROY: return RepeatingSpinMessage(dialog, message, wParam) ? TRUE : FALSE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      switch (id) {
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        // The working copy is turned over at each notification and the box is not read back, so
        // the two agree only because both start from the state set in WM_INITDIALOG.
        case kMatchCheck: o.matchFlag = !o.matchFlag; return TRUE;
        case kShowCheck: o.show = !o.show; return TRUE;
        case kDimensionsCheck: o.showDimensions = !o.showDimensions; return TRUE;
        case kLifeWayCheck: o.lifeWay = !o.lifeWay; return TRUE;
        case kNumberEdit: {
          char text[8] = {0};
          GetDlgItemTextA(dialog, kNumberEdit, text, 5);
          const int value = atoi(text);
          if (code == EN_CHANGE) {
            // Values outside the range are accepted while typing, since entering 20 passes through
            // 2. They are put right when the edit loses the focus, and the caller tests the range
            // again after OK.
            o.rowHeight = value;
            EnableRowHeightSpin(dialog, value);
          } else if (code == EN_KILLFOCUS && (value < 4 || value > 28)) {
            MessageBeep(0);
            ShowRowHeight(dialog, value < 4 ? 4 : 28);
          }
          return TRUE;
        }
        case kNumberUp:
        case kNumberDown: {
          // Owner-drawn, the buttons also tell of being pressed and let go: only a click steps.
          if (code != BN_CLICKED) return TRUE;
          const bool up = id == kNumberUp;
          if (up ? o.rowHeight > 27 : o.rowHeight <= 4) {
            MessageBeep(0);
            return TRUE;
          }
          // Only the text is changed here; the working copy follows through EN_CHANGE.
          ShowRowHeight(dialog, o.rowHeight + (up ? 1 : -1));
          return TRUE;
        }
      }
      return FALSE;
    }
    default: return FALSE;
  }
}

// Button 32135: the options of the kind's template; after OK the changed ones are stored and shown.
void RunSymbolViewOptions(HWND dialog) {
  SymbolSelection& s = Selection();
  PageViewSettings& p = PageView();
  PageViewRun& r = Run();
  // The box with the question about outdated symbols is used only if the caller gave a place to
  // keep the answer, so the pointer is read and written only under this flag.
  const bool cabinetBox = s.kind == 5 && s.cabinetLifeWay;
  const char* name = s.kind == 2                   ? "SymbolSelectSet_Circiut_Box"
                     : cabinetBox                  ? "SymbolSelectSet_Szekreny_Box"
                     : s.kind == 4 || s.kind == 5 ? "SymbolSelectSet_Elrendez_Box"
                                                   : "SymbolSelectSet_Box";
  // The state before the dialog, kept so that only options that really changed cause a rebuild, a
  // new row height or a redraw.
  ViewOptions before;
  before.lifeWay = cabinetBox ? *s.cabinetLifeWay : 0;
  before.matchFlag = s.matchFlag[s.kind % 6];
  before.rowHeight = p.rowHeight;
  // One check box serves two settings: the frame for kind 2 and the outline for the other kinds.
  // The settings say what is hidden and the dialog what is shown, hence the negation.
  before.show = s.kind == 2 ? !p.hideFrame : !p.hideOutline;
  before.showDimensions = !p.hideDimensions;
  g_options = before;
  // Cancel gives 0 and a dialog that could not be opened gives -1; in both cases nothing has been
  // copied yet and the settings stay as they were.
  if (DialogBoxParamA(Resources(), name, dialog, SymbolViewOptionsDlgProc, 0) != 1) return;
  const ViewOptions& o = g_options;
  if (cabinetBox && o.lifeWay != before.lifeWay) *s.cabinetLifeWay = o.lifeWay;
  if (o.matchFlag != before.matchFlag) {
    s.matchFlag[s.kind % 6] = o.matchFlag;
    SetUpMode(dialog);
  }
  // Pressing Enter can confirm the dialog while the edit still has the focus, so a typed value may
  // arrive uncorrected. One outside 4 to 28 is dropped and the old height stays.
  if (o.rowHeight != before.rowHeight && o.rowHeight >= 4 && o.rowHeight <= 28) {
    p.rowHeight = r.cards.rowHeight = o.rowHeight;
    // Laid out once two pixels wider and then at its width, the list measures its rows again.
    RECT outer;
    GetWindowRect(dialog, &outer);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    SetWindowPos(dialog, nullptr, 0, 0, width + 2, height, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowPos(dialog, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    FillSymbolPageList();
  }
  // These options change only how a card is painted, so the visible rows are redrawn without
  // filling the list again.
  if (o.show != before.show || o.showDimensions != before.showDimensions) {
    if (s.kind == 2) p.hideFrame = !o.show;
    else p.hideOutline = !o.show;
    p.hideDimensions = !o.showDimensions;
    r.cards.hideFrame = p.hideFrame;
    r.cards.hideOutline = p.hideOutline;
    r.cards.hideDimensions = p.hideDimensions;
    RedrawListVisibleItems(r.list);
  }
}

}  // namespace

// One set for the whole module that outlives the window. LoadSymbolPageViewSettings resets it,
// apart from the picker flag, before each run.
PageViewSettings& PageView() {
  static PageViewSettings settings;
  return settings;
}

// Builds the names under which the settings are stored. Kind 1 without the picker gives "Point.XF"
// and "HightF", kind 2 with it "Point-X" and "Hight-Y". Values already saved are found only under
// exactly these spellings.
PageViewKeys PageViewSettingKeys(int kind, bool picker) {
  const std::string frames = kind == 1 ? "F" : "";
  const std::string dot = picker ? "-" : ".", y = picker ? "-Y" : "";
  PageViewKeys k;
  k.left = "Point" + dot + "X" + frames;
  k.top = "Point" + dot + "Y" + frames;
  k.width = "Size" + dot + "X" + frames;
  k.height = "Size" + dot + "Y" + frames;
  k.rowHeight = "Hight" + y + frames;
  k.frame = "Frame" + y;
  k.sign = "Sign" + y;
  k.dimension = "Dimension" + y;
  return k;
}

// Names the section for the list's columns; kind 2 with the picker gives "SymbolSelected-C-S".
std::string PageListSection(int kind, bool picker) { return "SymbolSelected" + KindSuffix(kind, picker); }
std::string PageGroupSection(int kind, bool picker) { return "SzimbolGroup" + KindSuffix(kind, picker); }

namespace {
// The values as last read or written, so that a save writes only what changed.
PageViewSettings g_stored;
// Slot 0 is the frame, 1 the outline and 2 the dimensions. Loading and saving have to use the same
// slots.
int g_storedFlags[3] = {};
}  // namespace

// Starts from the defaults and then reads each value into both the live settings and the stored
// copy, so that a later save sees as changed only what the user changed.
void LoadSymbolPageViewSettings(HWND owner) {
  PageViewSettings& p = PageView();
  const int kind = Selection().kind;
  const PageViewKeys k = PageViewSettingKeys(kind, p.picker);
  const int maxX = GetSystemMetrics(SM_CXMAXTRACK), maxY = GetSystemMetrics(SM_CYMAXTRACK);
  PageViewSettings d;
  // The picker flag is not a stored value but decides which keys are read, so it has to survive
  // the reset to defaults.
  d.picker = p.picker;
  p = d;
  g_stored = d;
  LoadQualifiedDataBaseState_Property_Int(owner, kind, k.left.c_str(), &p.left, &g_stored.left, kNotSet, maxX);
  LoadQualifiedDataBaseState_Property_Int(owner, kind, k.top.c_str(), &p.top, &g_stored.top, kNotSet, maxY);
  LoadQualifiedDataBaseState_Property_Int(owner, kind, k.width.c_str(), &p.width, &g_stored.width, kNotSet, maxX);
  LoadQualifiedDataBaseState_Property_Int(owner, kind, k.height.c_str(), &p.height, &g_stored.height, kNotSet, maxY);
  // A negative width cannot be used and is taken as not set. Both copies get the same value, so
  // the correction alone does not count as a change when saving.
  if (p.width < 0) p.width = g_stored.width = kNotSet;
  if (p.height < 0) p.height = g_stored.height = kNotSet;
  LoadQualifiedDataBaseState_Property_Int(owner, kind, k.rowHeight.c_str(), &p.rowHeight, &g_stored.rowHeight, 4, 28);
  if (kind == 2) p.hideFrame = (g_storedFlags[0] = LoadQualifiedDataBaseState_Property_State(owner, kind, k.frame.c_str())) != 0;
  // Only kinds 4 and 5 have the outline and dimension settings, as only kind 2 has the frame. For
  // other kinds the defaults stay, and the save below skips the same keys.
  if (kind == 4 || kind == 5) {
    p.hideOutline = (g_storedFlags[1] = LoadQualifiedDataBaseState_Property_State(owner, kind, k.sign.c_str())) != 0;
    p.hideDimensions = (g_storedFlags[2] = LoadQualifiedDataBaseState_Property_State(owner, kind, k.dimension.c_str())) != 0;
  }
}

// Mirrors the load with the same kind, keys and flag slots. It has to run while the selection
// still has the kind that was loaded.
void SaveSymbolPageViewSettings(HWND owner) {
  const PageViewSettings& p = PageView();
  const int kind = Selection().kind;
  const PageViewKeys k = PageViewSettingKeys(kind, p.picker);
  SaveQualifiedDataBaseState_Property_Int(owner, kind, k.left.c_str(), &g_stored.left, p.left);
  SaveQualifiedDataBaseState_Property_Int(owner, kind, k.top.c_str(), &g_stored.top, p.top);
  SaveQualifiedDataBaseState_Property_Int(owner, kind, k.width.c_str(), &g_stored.width, p.width);
  SaveQualifiedDataBaseState_Property_Int(owner, kind, k.height.c_str(), &g_stored.height, p.height);
  SaveQualifiedDataBaseState_Property_Int(owner, kind, k.rowHeight.c_str(), &g_stored.rowHeight, p.rowHeight);
  if (kind == 2) SaveQualifiedDataBaseState_Property_State(owner, kind, k.frame.c_str(), &g_storedFlags[0], p.hideFrame);
  if (kind == 4 || kind == 5) {
    SaveQualifiedDataBaseState_Property_State(owner, kind, k.sign.c_str(), &g_storedFlags[1], p.hideOutline);
    SaveQualifiedDataBaseState_Property_State(owner, kind, k.dimension.c_str(), &g_storedFlags[2], p.hideDimensions);
  }
}

// Chooses a symbol by number if it is among those shown. Gives 0 with nothing changed when it is
// not, and 1 when it is chosen now or was already.
int SelectSymbolByNumber(HWND dialog, int number, bool combo) {
  SymbolSelection& s = Selection();
  if (!s.choice) return 0;
  const auto found = std::find_if(s.shown.begin(), s.shown.end(), [&](const SymbolListItem& i) { return i.number == number; });
  if (found == s.shown.end()) return 0;
  if (s.choice->number == number) return 1;
  s.choice->number = number;
  memcpy(s.choice->name, found->name, sizeof s.choice->name);
  s.choice->changed = kChoiceChanged;
  // Callers reacting to the name combo itself pass false, so that the combo is not changed while
  // the user works in it.
  if (combo && dialog) {
    HWND names = GetDlgItem(dialog, kNameCombo);
    const int rows = static_cast<int>(SendMessageA(names, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < rows; ++i)
      if (SendMessageA(names, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == number) SendMessageA(names, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
  }
  // The row is selected under the filling flag, so OnSymbolRowSelected does not run and no views
  // window opens from here.
  SelectCurrentSymbolRow();
  return 1;
}

// Chooses the first shown symbol with exactly this name; of several with the same name the
// earliest in the shown order wins. Text that is only part of a name gives 0 and leaves the choice
// alone, which is the usual case while typing.
int SelectSymbolByName(const char* name) {
  SymbolSelection& s = Selection();
  if (!s.choice || !name) return 0;
  for (const SymbolListItem& item : s.shown) {
    if (strncmp(item.name, name, sizeof item.name) != 0) continue;
    if (s.choice->number != item.number) {
      s.choice->number = item.number;
      memcpy(s.choice->name, item.name, sizeof s.choice->name);
      s.choice->changed = kChoiceChanged;
      SelectCurrentSymbolRow();
    }
    return 1;
  }
  return 0;
}

// The cards kept from the old database are dropped before SetUpMode fills the list again. With no
// window open only the cache is reset.
void RefreshSymbolPageView() {
  ResetSymbolCardCache(Selection().kind, Selection().unit);
  if (Run().dialog) SetUpMode(Run().dialog);
}

INT_PTR CALLBACK SymbolPageViewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  PageViewRun& r = Run();
  SymbolSelection& s = Selection();
  switch (message) {
    case WM_INITDIALOG:
      InitPageView(dialog);
      return TRUE;
    // Windows sends this for the owner-drawn list box and combo while the dialog is still being
    // created, before WM_INITDIALOG. The heights therefore come from the settings and the
    // selection, not from what InitPageView prepares.
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (item && item->CtlID == static_cast<UINT>(kPageList)) item->itemHeight = PageRowPixels(PageView().rowHeight);
      if (item && item->CtlID == static_cast<UINT>(kScopeCombo)) item->itemHeight = 20;
      if (item && item->CtlID == static_cast<UINT>(kGroupList)) item->itemHeight = s.iconSize > 0 ? s.iconSize : 16;
      if (item && item->CtlID == static_cast<UINT>(kMatchList)) item->itemHeight = 13;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == static_cast<UINT>(kPageList)) DrawSymbolCardRow(item, &r.desc, r.cards);
      // The group rows in group mode and the match rows in search mode, as the grid paints them.
      const int mode = ModeOf(s);
      if (item && ((item->CtlID == static_cast<UINT>(kGroupList) && mode == kModeGroups) ||
                   (item->CtlID == static_cast<UINT>(kMatchList) && mode == kModeSearch)))
        DrawSymbolListRow(dialog, item);
      if (item && (item->CtlID == kNumberUp || item->CtlID == kNumberDown)) DrawRepeatingSpinButton(dialog, item, kNumberUp);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kPageList)) return FALSE;
      // One click can raise several of these notifications. Only the change from not selected to
      // selected counts, so the row that loses the selection is ignored.
      if (n->code == LVN_ITEMCHANGED && !r.filling) {
        const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED) && change->iItem >= 0 &&
            change->lParam != kCardPlaceholderItem) {
          r.desc.current_item = change->iItem;
          OnSymbolRowSelected(dialog, static_cast<int>(change->lParam));
        }
      } else if (n->code == NM_DBLCLK) {
        // Posted rather than called, so that the list finishes handling the double click before
        // the dialog ends.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      }
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      switch (id) {
        case IDOK: {
          if (s.kind == 5) {
            CloseViewsWindow();
            RECT ok;
            GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
            // A nonzero answer means the choice of a view has taken over, and the dialog stays
            // open. The point given is the top right corner of the OK button.
            if (s.viewChoice && s.choice && ChooseCabinetView(dialog, s.choice->number, POINT{ok.right, ok.top})) return TRUE;
            if (s.confirmCabinet && s.choice) {
              const int answer = s.confirmCabinet(dialog, s.choice->number);
              // No returns to the list with the dialog still open, Cancel leaves the dialog
              // without a result, and any other answer accepts the symbol.
              if (answer == IDNO) return TRUE;
              if (answer == IDCANCEL) {
                EndDialog(dialog, 0);
                return TRUE;
              }
            }
          }
          // Set only when the dialog is accepted; -1 stands for an OK without a choice.
          s.result = s.choice ? s.choice->number : -1;
          EndDialog(dialog, 1);
          return TRUE;
        }
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kScopeCombo:
          if (code == CBN_SELCHANGE) {
            const LRESULT row = SendDlgItemMessageA(dialog, kScopeCombo, CB_GETCURSEL, 0, 0);
            const LRESULT data = row >= 0 ? SendDlgItemMessageA(dialog, kScopeCombo, CB_GETITEMDATA, static_cast<WPARAM>(row), 0) : -1;
            if (data != -1) {
              CloseViewsWindow();
              // The database is switched first because the refresh resets the card cache for the
              // selection's kind and unit, and the property button depends on the new scope.
              SwitchSymbolDatabase(dialog, static_cast<int>(data), 0);
              RefreshSymbolPageView();
              EnablePropertyButton(dialog);
            }
          }
          return TRUE;
        case kListRadio: ChangeMode(dialog, kModeList); return TRUE;
        case kGroupRadio: ChangeMode(dialog, kModeGroups); return TRUE;
        case kSearchRadio: ChangeMode(dialog, kModeSearch); return TRUE;
        case kNumberRadio: ChangeMode(dialog, kModeNumber); return TRUE;
        case kGridView:
          // Ends with 0 just as Cancel does; the cleared flag is what tells the two apart.
          s.viewFlag[s.kind % 6] = 0;
          EndDialog(dialog, 0);
          return TRUE;
        case kNumberEdit:
          if (code == EN_CHANGE && !r.filling && ModeOf(s) == kModeNumber) {
            char text[8] = {0};
            GetDlgItemTextA(dialog, kNumberEdit, text, 5);
            const int number = atoi(text);
            // Runs at each keystroke: typing 12 first tries symbol 1 and then symbol 12. A number
            // that is not shown leaves the choice as it was, and "-" reads as 0.
            if (s.choice && number != s.choice->number) SelectSymbolByNumber(dialog, number, true);
            // The buttons follow the number typed, not the one chosen, because they step from the
            // text in the edit.
            EnableWindow(GetDlgItem(dialog, kNumberDown), number > 1);
            EnableWindow(GetDlgItem(dialog, kNumberUp), number < kMostCardSymbols);
          }
          return TRUE;
        case kNumberUp:
        case kNumberDown: {
          if (code != BN_CLICKED) return TRUE;
          char text[8] = {0};
          GetDlgItemTextA(dialog, kNumberEdit, text, 5);
          const int number = atoi(text);
          const bool up = id == kNumberUp;
          if (up ? number >= kMostCardSymbols : number <= 1) {
            MessageBeep(0);
            return TRUE;
          }
          char next[16];
          snprintf(next, sizeof next, "%i", number + (up ? 1 : -1));
          // Only the text is written; the EN_CHANGE it raises selects the symbol and updates the
          // buttons. From 12 a step up writes 13, whether or not 13 is among the symbols shown.
          SetDlgItemTextA(dialog, kNumberEdit, next);
          return TRUE;
        }
        case kNameCombo: {
          if (code != CBN_SELCHANGE && code != CBN_EDITCHANGE) return TRUE;
          CloseViewsWindow();
          char text[64] = {0};
          HWND combo = GetDlgItem(dialog, kNameCombo);
          if (code == CBN_SELCHANGE) {
            const LRESULT row = SendMessageA(combo, CB_GETCURSEL, 0, 0);
            if (row < 0) return TRUE;
            // At CBN_SELCHANGE the combo's own text is still the old one, so the text is read from
            // the row. CB_GETLBTEXT takes no buffer size; the rows fit because FillNameCombo cuts
            // them to the same 64 bytes.
            SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
          } else {
            GetWindowTextA(combo, text, 36);
          }
          bool chosen = false;
          if (ModeOf(s) == kModeList) {
            chosen = SelectSymbolByName(text) != 0;
          } else {
            // atoi skips the leading blanks and stops at the dot, so "  12. Name" gives 12.
            const int number = atoi(text);
            chosen = s.choice && (number == s.choice->number || SelectSymbolByNumber(dialog, number, false) != 0);
          }
          if (chosen && ModeOf(s) == kModeNumber) ShowNumber(dialog);
          return TRUE;
        }
        case kHelp: ShowPageViewHelp(dialog); return TRUE;
        case kOptions: RunSymbolViewOptions(dialog); return TRUE;
        case kProperties: ShowProperties(dialog); return TRUE;
        case kSearchEdit:
          if (code == EN_CHANGE && !r.filling && ModeOf(s) == kModeSearch) {
            char text[40] = {0};
            GetDlgItemTextA(dialog, kSearchEdit, text, 36);
            // Setting the same text again also raises EN_CHANGE; the comparison saves a rebuild in
            // that case.
            if (strncmp(text, s.search, sizeof s.search) != 0) {
              memset(s.search, 0, sizeof s.search);
              // At most one byte less than the field is copied, so the zeroed buffer always keeps
              // its terminator.
              memcpy(s.search, text, std::min(strlen(text), sizeof s.search - 1));
              if (s.choice) s.choice->changed = kChoiceChanged;
              RebuildShownSymbols();
              FillMatchList(dialog);
              FillSymbolPageList();
            }
          }
          return TRUE;
        case kGroupList:
          if (r.filling || !s.choice) return TRUE;
          if (code == LBN_SELCHANGE) {
            // The group list allows several selected rows, so the caret tells which one the user
            // acted on last.
            const int row = static_cast<int>(SendDlgItemMessageA(dialog, kGroupList, LB_GETCARETINDEX, 0, 0));
            if (row < 0 || row > GroupRows(s)) {
              MessageBeep(0);
            } else if (row != s.choice->group) {
              // Only the current row is remembered; which groups are shown does not change with
              // the selection.
              s.choice->group = static_cast<int8_t>(row);
              s.choice->changed = kChoiceChanged;
            }
          } else if (code == LBN_DBLCLK) {
            ShowOnlyGroup(dialog, static_cast<int>(SendDlgItemMessageA(dialog, kGroupList, LB_GETCARETINDEX, 0, 0)));
          }
          return TRUE;
        case kShowGroups: ChangeSelectedGroups(dialog, 1); return TRUE;
        case kHideGroups: ChangeSelectedGroups(dialog, 0); return TRUE;
        case kInvertGroups: ChangeSelectedGroups(dialog, 2); return TRUE;
        case kMatchList:
          if (code == LBN_SELCHANGE && !r.filling) {
            const LRESULT row = SendDlgItemMessageA(dialog, kMatchList, LB_GETCURSEL, 0, 0);
            if (row >= 0) {
              const int number = static_cast<int>(SendDlgItemMessageA(dialog, kMatchList, LB_GETITEMDATA, static_cast<WPARAM>(row), 0));
              if (s.choice && number != s.choice->number) SelectSymbolByNumber(dialog, number, false);
            }
          }
          return TRUE;
      }
      return FALSE;
    }
    case WM_HELP:
      ShowPageViewHelp(dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&r.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&r.tips, dialog);
      return FALSE;
    case WM_TIMER:
      // The tooltips and the repeating spin buttons both work with timers of this window, and the
      // id decides which of them gets the message.
      if (wParam != TOOLTIP_TIMER) return RepeatingSpinMessage(dialog, message, wParam) ? TRUE : FALSE;
      CallTimerToolTipWindow(&r.tips, dialog);
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if ((id == kHeader || id == kScopeLabel) && r.header) {
        SetBkColor(reinterpret_cast<HDC>(wParam), r.headerColour);
        // Windows paints with the returned brush but does not own it, so it has to live until
        // WM_DESTROY. The text background set above has the same colour, so the label blends into
        // the band.
        return reinterpret_cast<INT_PTR>(r.header);
      }
      return FALSE;
    }
    case WM_CONTEXTMENU:
      if (reinterpret_cast<HWND>(wParam) == GetDlgItem(dialog, kGroupList) && ModeOf(s) == kModeGroups) {
        ShowGroupMenu(dialog, lParam);
        return TRUE;
      }
      return FALSE;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == kResetLayout || wParam == kResetLayout) {
        PageViewSettings& p = PageView();
        MoveWindow(dialog, r.created.left, r.created.top, r.created.right - r.created.left, r.created.bottom - r.created.top, TRUE);
        p.rowHeight = r.cards.rowHeight = 10;
        LayOut(dialog);
        // Has to follow MoveWindow, whose WM_MOVE and WM_SIZE write the new rectangle into these
        // same settings. Left as not set, the next opening takes place and size from the template.
        p.left = p.top = p.width = p.height = kNotSet;
        if (r.list) SetListControlColumnWidths(r.list, r.desc, r.defaultWidths);
        FillSymbolPageList();
        return TRUE;
      }
      return FALSE;
    case WM_MOVE: {
      RECT outer;
      GetWindowRect(dialog, &outer);
      // The place is recorded as the window moves, so it is already in the settings when they are
      // saved after the dialog has closed.
      PageView().left = outer.left;
      PageView().top = outer.top;
      return FALSE;
    }
    case WM_SIZE: {
      RECT outer;
      GetWindowRect(dialog, &outer);
      // Never smaller than the window was made.
      PageView().width = std::max(outer.right - outer.left, r.created.right - r.created.left);
      PageView().height = std::max(outer.bottom - outer.top, r.created.bottom - r.created.top);
      LayOut(dialog);
      return FALSE;
    }
    case WM_DESTROY:
      // The list is closed while the description is still valid, since both are handed over
      // together with the name of the settings file.
      if (r.list) CloseListControl(&r.list, &r.desc, kUserListIni);
      RepeatingSpinMessage(dialog, message, wParam);
      DestroyToolTipWindow(&r.tips, dialog);
      if (r.header) DeleteObject(r.header);
      r.header = nullptr;
      if (r.setUpTool) DeleteObject(r.setUpTool);
      r.setUpTool = nullptr;
      CloseViewsWindow();
      // From here on RefreshSymbolPageView finds no window and only resets the card cache.
      r.dialog = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

// Runs the page view to its end and gives 1 when a symbol was accepted, else 0. The chosen number
// is left in the selection.
int RunSymbolPageView(HWND owner) {
  SymbolSelection& s = Selection();
  PageViewRun& r = Run();
  // Comes first because the list section below depends on the picker flag and the row height is
  // needed while the dialog is being created.
  LoadSymbolPageViewSettings(owner);
  ResetSymbolCardCache(s.kind, s.unit);
  // The cards' default frame; the shared work records are given back as they were.
  const SymbolFrameRecord keptFrame = common::FrameWorkRecord();
  const ArrangementRecord keptArrangement = common::CurrentArrangement();
  // This builds the default frame in the shared work record, so the result is copied to the cards
  // and the caller's record put back at once.
  InitDefaultSymbolFrame();
  r.cards.defaultFrame = common::FrameWorkRecord();
  common::FrameWorkRecord() = keptFrame;
  memset(&r.desc, 0, sizeof r.desc);
  snprintf(r.desc.section, sizeof r.desc.section, "%s", PageListSection(s.kind, PageView().picker).c_str());
  // Kind 5 has a fourth column, the one whose click opens the views window in OnSymbolRowSelected.
  r.desc.column_count = s.kind == 5 ? 4 : 3;
  r.desc.first_title_id = kFirstTitle;
  r.desc.control_id = kPageList;
  r.desc.current_item = -1;
  const int32_t widths[4] = {120, 180, 160, 24};
  memcpy(r.desc.saved_widths, widths, sizeof widths);
  // Taken before the dialog opens, while the description still holds the starting widths and not
  // widths the user has set.
  memcpy(r.defaultWidths, r.desc.saved_widths, sizeof r.defaultWidths);
  const INT_PTR answer = DialogBoxParamA(Resources(), "SymbolSelectList_Box", owner, SymbolPageViewDlgProc, 0);
  // Runs after Cancel too, so place, size and view options are kept however the window was closed.
  SaveSymbolPageViewSettings(owner);
  ResetSymbolCardCache(s.kind, s.unit);
  // Given back a second time because work done while the dialog ran may have used the shared
  // records for other symbols.
  common::FrameWorkRecord() = keptFrame;
  common::CurrentArrangement() = keptArrangement;
  return answer == 1 ? 1 : 0;
}

}  // namespace datora
