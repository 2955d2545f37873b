/*
 * Carries the behaviour the construction-state dialogs share: changing pending states, drawing the
 * state cells and colour buttons, handling common commands and messages, and placing the window. A
 * dialog describes its rows through a CostRowsView, keeps its window data in a CostDialogWindow
 * and passes its commands, notifications and messages on to the handlers here. Row operations
 * change only the pending byte, then redraw the item and work out the buttons again. Switches and
 * colours go directly into the settings held by CostCodes. RunCostDialog surrounds the modal run,
 * since the icon bitmap must exist before the list is measured and until the last painting.
 */
#include "state_dialog_frame.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "change_summary.h"
#include "common/lists/list_control.h"
#include "frame/circuit_state.h"
#include "terminals/strip_lists.h"

namespace schemora {

// True only when the byte really changed, which callers use to decide on a redraw. With pending 1
// and chosen 3 the first call stores 3 and returns true; a second returns false.
bool SetPendingState(const CostRowStates& row, int chosen) {
  if (row.status != kCostLoaded || !row.pending || !IsConstructionState(chosen) || *row.pending == chosen)
    return false;
  *row.pending = static_cast<uint8_t>(chosen);
  return true;
}

bool ResetPendingState(const CostRowStates& row) {
  if (row.status != kCostLoaded || !row.pending || *row.pending == row.current) return false;
  *row.pending = row.current;
  return true;
}

COLORREF CostRowBackground(const CostCodeSettings& s, int current) {
  // The range test must come first, because the state indexes both the paint and the colour array.
  if (IsConstructionState(current) && s.paint[current]) return static_cast<COLORREF>(s.colour[current]);
  return GetSysColor(COLOR_WINDOW);
}

namespace {

void DrawIconSlice(HDC dc, HBITMAP icons, int iconHeight, int x, int top, int state, bool selected) {
  if (!icons) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, icons);
  // SRCAND mixes the icon with the row colour beneath it, so white pixels take on that colour; a
  // selected row gets the icon's pixels unchanged.
  BitBlt(dc, x, top, kCostIconWidth, iconHeight, source, ConstructionStateIconX(state), 0,
         selected ? SRCCOPY : SRCAND);
  // The bitmap must leave the memory DC before the DC is deleted, as it is shared by later
  // drawings and deleted elsewhere.
  SelectObject(source, old);
  DeleteDC(source);
}

void CellText(HDC dc, RECT cell, const char* text) {
  char buffer[128];
  // The copy cuts text at 127 characters; DrawTextEllipsis then works on this buffer, with its
  // capacity, and not on the caller's string.
  snprintf(buffer, sizeof buffer, "%s", text);
  cell.left += 2;
  if (cell.right > cell.left)
    DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell,
                     DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

// The first column shows the current state, the second the pending one only if it differs. Current
// 1 with pending 3 gives the word for 1, then the icon and word for 3; with pending 1 the second
// cell stays empty.
void DrawCostStateCells(HDC dc, HBITMAP icons, int iconHeight, RECT col0, RECT col1, int current, int pending,
                        bool selected, bool deviceList, COLORREF text) {
  SetTextColor(dc, text);
  if (current != kStateNew) {
    // A state outside the table is shown by its icon slice in place of a word.
    if (!IsConstructionState(current)) DrawIconSlice(dc, icons, iconHeight, col0.left, col0.top, current, selected);
    else CellText(dc, col0, ConstructionStateWord(current, deviceList));
  }
  if (pending == current) return;
  DrawIconSlice(dc, icons, iconHeight, col1.left, col1.top, pending, selected);
  RECT word = col1;
  word.left += 20;
  CellText(dc, word, ConstructionStateWord(pending, deviceList));
}

// The controls depend on each other in a chain: the paint switch is enabled only for a shown
// state, the colour button only for one both shown and painted.
void ShowCostStateSwitches(HWND dialog, const CostCodeSettings& s) {
  for (int i = 0; i < kConstructionStates; ++i) {
    const ConstructionStateInfo& k = kConstructionStateTable[i];
    CheckDlgButton(dialog, k.showControl, s.show[i] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, k.paintControl, s.paint[i] ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(dialog, k.paintControl), s.show[i] != 0);
    EnableWindow(GetDlgItem(dialog, k.colourControl), s.show[i] && s.paint[i]);
    InvalidateRect(GetDlgItem(dialog, k.colourControl), nullptr, FALSE);
  }
}

void FillCostStateChoice(HWND dialog, int chosen) {
  HWND box = GetDlgItem(dialog, 10410);
  SendMessageA(box, CB_RESETCONTENT, 0, 0);
  // Entries are added in state order because the selected index is used directly as the state
  // number.
  for (int i = 0; i < kConstructionStates; ++i)
    SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ConstructionStateChoice(i)));
  SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

int CostSwitchState(int controlId, int base) {
  // The control numbers have a gap: with base 32100, controls 32101, 32102, 32103, 32120 and 32121
  // stand for states 0 to 4.
  const int offsets[kConstructionStates] = {1, 2, 3, 20, 21};
  for (int i = 0; i < kConstructionStates; ++i)
    if (controlId == base + offsets[i]) return i;
  return -1;
}

// A light grey swatch with a black border: raised with its shadows, pressed with a grey inner frame,
// disabled with the grey frame alone.
void DrawCostColourButton(const DRAWITEMSTRUCT* item, COLORREF colour, bool pressed) {
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  pressed = pressed || (item->itemState & ODS_SELECTED);
  HBRUSH grey = CreateSolidBrush(0xC0C0C0);
  FillRect(dc, &r, grey);
  DeleteObject(grey);
  HBRUSH black = CreateSolidBrush(0x000000);
  FrameRect(dc, &r, black);
  DeleteObject(black);
  RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  HBRUSH shadow = CreateSolidBrush(0x808080);
  // For a button of 40 by 20 at the origin, inner runs from 1,1 to 39,19 and the swatch from 3,3
  // to 37,17. Pressing moves its left and top edges to 4, so the swatch seems to sink.
  RECT fill{inner.left + 2, inner.top + 2, inner.right - 2, inner.bottom - 2};
  if (disabled) {
    FrameRect(dc, &inner, shadow);
  } else if (pressed) {
    FrameRect(dc, &inner, shadow);
    fill.left += 1;
    fill.top += 1;
  } else {
    RECT bottom{inner.left, inner.bottom - 1, inner.right, inner.bottom}, right{inner.right - 1, inner.top, inner.right, inner.bottom};
    FillRect(dc, &bottom, shadow);
    FillRect(dc, &right, shadow);
    HBRUSH light = CreateSolidBrush(0xDCDCDC);
    // The light edges stop one pixel short of the far corners, which keep the shadow colour.
    RECT top{inner.left, inner.top, inner.right - 1, inner.top + 1}, left{inner.left, inner.top, inner.left + 1, inner.bottom - 1};
    FillRect(dc, &top, light);
    FillRect(dc, &left, light);
    DeleteObject(light);
  }
  DeleteObject(shadow);
  HBRUSH swatch = CreateSolidBrush(colour);
  FillRect(dc, &fill, swatch);
  DeleteObject(swatch);
}

std::string CostCentralText(int id, const char* fallback) {
  char text[256] = {0};
  // The buffer starts empty, so a lookup that writes nothing leads to the fallback.
  VrSysString(id, text, sizeof text);
  return text[0] ? text : fallback;
}

std::string CostApplyStatus(int written, int failed, const std::string& firstFailure) {
  char text[320];
  // The literal is split after \xf3 because the following d is a hex digit and would be read as
  // part of the escape.
  const std::string done = CostText(629, "M\xf3" "dos\xedtva:");
  if (failed == 0) {
    snprintf(text, sizeof text, "%s %i", done.c_str(), written);
    return text;
  }
  const std::string format = CostText(650, "%i nem \xedrhat\xf3, az els\xf5: %s");
  // The pattern comes from a text resource, so it is used only if it holds both placeholders. With
  // the plain pattern, 12 written, 2 failed and first failure "K1" give the label followed by "12
  // 2 K1".
  const char* pattern = strstr(format.c_str(), "%i") && strstr(format.c_str(), "%s") ? format.c_str() : "%i %s";
  char failure[200];
  snprintf(failure, sizeof failure, pattern, failed, firstFailure.c_str());
  snprintf(text, sizeof text, "%s %i  %s", done.c_str(), written, failure);
  return text;
}

namespace {

int SelectedChoice(HWND dialog) { return static_cast<int>(SendDlgItemMessageA(dialog, 10410, CB_GETCURSEL, 0, 0)); }

void ChooseColour(HWND dialog, CostDialogWindow& w, int state) {
  // The flag blocks a second chooser while one is open; the button is invalidated after each
  // change of the flag so that its painting can follow.
  if (w.colourOpen) return;
  w.colourOpen = true;
  HWND button = GetDlgItem(dialog, kConstructionStateTable[state].colourControl);
  InvalidateRect(button, nullptr, FALSE);
  COLORREF colour = static_cast<COLORREF>(CostCodes().now.colour[state]);
  if (SetColor(dialog, &colour, 0)) {
    // The setting changes only when the chooser reports success. The mask keeps the value within
    // the 0 to 0xFFFFFF range that loading accepts.
    CostCodes().now.colour[state] = static_cast<int32_t>(colour & 0xFFFFFF);
    if (w.list) InvalidateRect(w.list, nullptr, FALSE);
  }
  w.colourOpen = false;
  InvalidateRect(button, nullptr, FALSE);
}

}  // namespace

// Turns a list item's data into a row index. Without an itemIndex mapping the data is the index
// itself, so the -1 of an unreadable item comes back as -1, meaning no row.
int CostRowOfItem(const CostRowsView& v, LPARAM item) {
  const LPARAM index = v.itemIndex ? v.itemIndex(item) : item;
  return index >= 0 && index < v.count() ? static_cast<int>(index) : -1;
}

void UpdateCostButtons(HWND dialog, const CostDialogWindow& w, const CostRowsView& v) {
  const int chosen = SelectedChoice(dialog);
  bool setAll = false, changed = false, setSelected = false;
  for (int i = 0; i < v.count(); ++i) {
    const CostRowStates r = v.row(i);
    if (r.status != kCostLoaded || !v.listed(i)) continue;
    setAll = setAll || *r.pending != chosen;
    // A marked row counts as changed even when its pending state equals the current one.
    changed = changed || *r.pending != r.current || r.marked;
  }
  if (w.list)
    for (int i = ListView_GetNextItem(w.list, -1, LVNI_SELECTED); i >= 0; i = ListView_GetNextItem(w.list, i, LVNI_SELECTED)) {
      // The loop runs over list positions, which need not match row indices, so each one is
      // translated through its item data.
      const int index = CostRowOfItem(v, CostListItemData(w.list, i));
      if (index < 0) continue;
      const CostRowStates r = v.row(index);
      setSelected = setSelected || (r.status == kCostLoaded && *r.pending != chosen);
    }
  EnableWindow(GetDlgItem(dialog, 2061), setAll);
  EnableWindow(GetDlgItem(dialog, 2063), changed);
  EnableWindow(GetDlgItem(dialog, 1), changed);
  EnableWindow(GetDlgItem(dialog, 1828), setSelected);
}

// Sets the chosen state, or with set false puts back the current one. It walks the list's items
// and not the rows of the view, so rows that are not in the list stay untouched.
void OperateCostRows(HWND dialog, const CostDialogWindow& w, const CostRowsView& v, bool set, bool selectedOnly) {
  const int chosen = SelectedChoice(dialog);
  // Only setting needs a valid choice; a reset works without one.
  if (set && !IsConstructionState(chosen)) {
    MessageBeep(MB_OK);
    return;
  }
  if (!w.list) return;
  const int count = ListView_GetItemCount(w.list);
  for (int i = 0; i < count; ++i) {
    if (selectedOnly && !(ListView_GetItemState(w.list, i, LVIS_SELECTED) & LVIS_SELECTED)) continue;
    const int index = CostRowOfItem(v, CostListItemData(w.list, i));
    if (index < 0) continue;
    const CostRowStates r = v.row(index);
    if (set ? SetPendingState(r, chosen) : ResetPendingState(r)) RedrawCostListItem(w.list, i);
  }
  // Called once after the loop, because each call walks all rows again.
  UpdateCostButtons(dialog, w, v);
}

bool CostCommonCommand(HWND dialog, int id, int code, CostDialogWindow& w, const CostRowsView& v,
                       void (*refill)(HWND)) {
  CostCodeSettings& c = CostCodes().now;
  switch (id) {
    case 2061: OperateCostRows(dialog, w, v, true, false); return true;
    case 2063: OperateCostRows(dialog, w, v, false, false); return true;
    case 1828: OperateCostRows(dialog, w, v, true, true); return true;
    case 2082: OpenLogicalHelp(dialog, w.helpTopic); return true;
    case 10410:
      if (code == CBN_SELCHANGE) {
        const int chosen = SelectedChoice(dialog);
        if (IsConstructionState(chosen)) c.chosen = chosen;
        else MessageBeep(MB_OK);
        UpdateCostButtons(dialog, w, v);
      }
      return true;
    default: break;
  }
  // The base tells the kind of switch: 32100 show, 32200 paint, 32300 colour. Control 32220 thus
  // toggles painting for state 3.
  if (int state = CostSwitchState(id, 32100); state >= 0) {
    c.show[state] = !c.show[state];
    ShowCostStateSwitches(dialog, c);
    // Showing or hiding a state changes which rows belong in the list, so it is refilled; a paint
    // switch needs only a repaint.
    refill(dialog);
    return true;
  }
  if (int state = CostSwitchState(id, 32200); state >= 0) {
    c.paint[state] = !c.paint[state];
    ShowCostStateSwitches(dialog, c);
    if (w.list) InvalidateRect(w.list, nullptr, FALSE);
    return true;
  }
  if (int state = CostSwitchState(id, 32300); state >= 0) {
    ChooseColour(dialog, w, state);
    return true;
  }
  return false;
}

bool CostListNotify(HWND dialog, const NMHDR* h, CostDialogWindow& w, const CostRowsView& v) {
  if (h->idFrom != 1651) return false;
  if (h->code == LVN_ITEMCHANGED) {
    const NMLISTVIEW* l = reinterpret_cast<const NMLISTVIEW*>(h);
    // The list also reports other item changes; the exclusive or lets through only those where the
    // selected or focused bit flipped.
    if ((l->uChanged & LVIF_STATE) && ((l->uNewState ^ l->uOldState) & (LVIS_SELECTED | LVIS_FOCUSED)))
      UpdateCostButtons(dialog, w, v);
  } else if (h->code == NM_DBLCLK) {
    OperateCostRows(dialog, w, v, true, true);
  } else if (h->code == LVN_KEYDOWN) {
    const NMLVKEYDOWN* k = reinterpret_cast<const NMLVKEYDOWN*>(h);
    if (k->wVKey == VK_DELETE) OperateCostRows(dialog, w, v, false, true);
    else if (k->wVKey == VK_INSERT) OperateCostRows(dialog, w, v, true, true);
  }
  return true;
}

INT_PTR CostCommonMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, CostDialogWindow& w) {
  switch (message) {
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // The list asks for this while it is being created, before WM_INITDIALOG, so RunCostDialog
      // has to read the icon height before it opens the dialog.
      if (m->CtlID == 1651) m->itemHeight = static_cast<UINT>(std::max(16, w.iconHeight));
      return TRUE;
    }
    case WM_HELP: OpenLogicalHelp(dialog, w.helpTopic); return TRUE;
    case WM_SETCURSOR: CallToolTipWindow(&w.tips, dialog, wParam, lParam); return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&w.tips, dialog);
      return FALSE;
    case WM_MOVE:
    case WM_SIZE:
      // Until placed is set, moves and sizes made during start-up are ignored; otherwise they
      // would overwrite the remembered placement.
      if (w.placed) TrackCostDialogPlace(dialog, message, CostCodes().now.places[w.kind]);
      return FALSE;
    case WM_SYSCOMMAND: {
      // 397 is the item InsertCostDefaultSizeItem adds. FALSE for the others leaves closing,
      // moving and the like to the default handling.
      if (wParam != 397) return FALSE;
      // The order must match the descriptors and the default widths, which are paired with the
      // lists by index.
      HWND lists[3] = {w.list, GetDlgItem(dialog, 10402), GetDlgItem(dialog, 10201)};
      RestoreCostDialogDefaults(dialog, w.defaults, lists, w.descs);
      return TRUE;
    }
    default: return FALSE;
  }
}

// Has to run while the child windows still exist, since two of the lists are looked up by control
// number.
void CloseCostDialogWindow(HWND dialog, CostDialogWindow& w) {
  DestroyToolTipWindow(&w.tips, dialog);
  CloseListControl(&w.list, w.descs[0], "ZarvoWin32\\UserSettings\\UserList.ini");
  HWND first = GetDlgItem(dialog, 10402), second = GetDlgItem(dialog, 10201);
  CloseListControl(&first, w.descs[1], "ZarvoWin32\\UserSettings\\UserList.ini");
  CloseListControl(&second, w.descs[2], "ZarvoWin32\\UserSettings\\UserList.ini");
}

bool ConfirmCostApply(HWND dialog, const CostChangeCounters& counters, int titleId, int helpTopic) {
  const int answer = AskCostChange(dialog, counters, titleId, helpTopic);
  // Answer 2 closes the dialog without applying; any answer other than 1 or 2 leaves it open. The
  // caller may write only on true.
  if (answer == 2) EndDialog(dialog, 1);
  return answer == 1;
}

void InitCostTooltips(HWND dialog, CostDialogWindow& w) {
  SetModulRc(Resources());
  for (int id : {32301, 32302, 32303, 32320}) SetToolTipWindow(&w.tips, dialog, id, 23122, TOOLTIP_SOURCE_MODULE);
}

void RunCostDialog(int command, const char* templateName, DLGPROC procedure, CostDialogWindow& w) {
  PressedToolBar(command);
  w.placed = false;
  w.icons = LoadBitmapA(Resources(), "SorLec");
  BITMAP info{};
  // If the bitmap cannot be loaded, the previous height stays and DrawIconSlice draws nothing.
  if (w.icons && GetObjectA(w.icons, sizeof info, &info)) w.iconHeight = info.bmHeight;
  DialogBoxParamA(Resources(), templateName, MainWindow(), procedure, 0);
  // Freed only after the modal call returns, as list painting uses it until then.
  if (w.icons) DeleteObject(w.icons);
  w.icons = nullptr;
  EnabledToolBarAll();
}

void SetCostStatus(HWND dialog, const char* text) {
  if (dialog) SetDlgItemTextA(dialog, 1670, text);
}

LPARAM CostListItemData(HWND list, int item) {
  LVITEMA it{};
  it.mask = LVIF_PARAM;
  it.iItem = item;
  return list && ListView_GetItem(list, &it) ? it.lParam : -1;
}

void RedrawCostListItem(HWND list, int item) {
  RECT r{};
  if (ListView_GetItemRect(list, item, &r, LVIR_BOUNDS)) InvalidateRect(list, &r, FALSE);
}

void InsertCostDefaultSizeItem(HWND dialog) {
  HMENU system = GetSystemMenu(dialog, FALSE);
  if (!system) return;
  char text[64] = "Alap\xe9rtelmezett m\xe9ret";
  VrSysString(1536, text, sizeof text);
  // Both inserts go to position 0, so the separator added first ends up below the text and above
  // the standard items.
  InsertMenuA(system, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
  InsertMenuA(system, 0, MF_BYPOSITION | MF_STRING, 397, text);
}

// Either message records the whole window rectangle, so that a dialog that was only moved keeps
// the size it was moved with.
bool TrackCostDialogPlace(HWND dialog, UINT message, CostDialogPlace& place) {
  if (message != WM_MOVE && message != WM_SIZE) return false;
  RECT r{};
  GetWindowRect(dialog, &r);
  place = {r.left, r.top, r.right - r.left, r.bottom - r.top};
  // A mere move leaves the client area as it was, so only a size change needs a new layout.
  if (message == WM_SIZE) LayoutCostCodeControls(dialog);
  return true;
}

void TakeCostDialogDefaults(HWND dialog, CostDialogDefaults& d, const int32_t* const widths[3]) {
  // Only the first call counts. It must come before a remembered placement is applied, or that
  // would be taken for the default. Each widths pointer must cover a full row of d.widths.
  if (d.taken) return;
  GetWindowRect(dialog, &d.window);
  for (int i = 0; i < 3; ++i) memcpy(d.widths[i], widths[i], sizeof d.widths[i]);
  d.taken = true;
}

void RestoreCostDialogDefaults(HWND dialog, const CostDialogDefaults& d, HWND lists[3], ListControlDesc* descs[3]) {
  if (!d.taken) return;
  // A move that changes the window raises WM_MOVE or WM_SIZE, through which CostCommonMessage
  // records the restored placement.
  MoveWindow(dialog, d.window.left, d.window.top, d.window.right - d.window.left, d.window.bottom - d.window.top, TRUE);
  for (int i = 0; i < 3; ++i)
    if (lists[i]) SetListControlColumnWidths(lists[i], *descs[i], d.widths[i]);
}

namespace {

RECT ChildRect(HWND dialog, int id) {
  RECT r{};
  HWND child = GetDlgItem(dialog, id);
  if (!child) return r;
  GetWindowRect(child, &r);
  // Converts both corners from screen to client coordinates, which MoveWindow expects for a child.
  // A missing control yields an empty rectangle.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void Place(HWND dialog, int id, int x, int y, int w, int h) {
  if (HWND child = GetDlgItem(dialog, id)) MoveWindow(child, x, y, std::max(0, w), std::max(0, h), TRUE);
}

}  // namespace

void LayoutCostCodeControls(HWND dialog) {
  RECT client{};
  GetClientRect(dialog, &client);
  // All rectangles are read before anything is moved, because the old distances between controls
  // are used below to place them.
  const RECT ok = ChildRect(dialog, 1), cancel = ChildRect(dialog, 2), help = ChildRect(dialog, 2082);
  const RECT status = ChildRect(dialog, 1670), box1 = ChildRect(dialog, 10405), list1 = ChildRect(dialog, 10402);
  const RECT box2 = ChildRect(dialog, 10207), list2 = ChildRect(dialog, 10201), frame = ChildRect(dialog, 1652);
  const RECT main = ChildRect(dialog, 1651);
  // The help button's left edge serves as the margin everywhere. With margin 7, a client area of
  // 600 by 400 and buttons of 75 by 23, y is 370, OK starts at 518 and Cancel at 436.
  const int margin = std::max<int>(0, help.left), okW = ok.right - ok.left, cancelW = cancel.right - cancel.left;
  const int buttonH = ok.bottom - ok.top, y = client.bottom - margin - buttonH;
  Place(dialog, 1, client.right - margin - okW, y, okW, buttonH);
  Place(dialog, 2, client.right - 2 * margin - okW - cancelW, y, cancelW, buttonH);
  Place(dialog, 2082, margin, y, help.right - help.left, buttonH);
  // The status line fills the space from one margin after the help button up to Cancel. With
  // help.right 82 it starts at 89 and is 347 wide, ending at 436.
  Place(dialog, 1670, help.right + margin, y + (buttonH - (status.bottom - status.top)) / 2,
        client.right - 3 * margin - okW - cancelW - help.right, status.bottom - status.top);
  Place(dialog, 10207, box2.left, box2.top, client.right - margin - box2.left, box2.bottom - box2.top);
  Place(dialog, 10201, list2.left, list2.top, client.right - margin - (box2.right - list2.right) - list2.left,
        list2.bottom - list2.top);
  (void)box1;
  (void)list1;
  const int frameBottom = y - margin;
  // The frame stretches to the right margin and to one margin above the buttons; the main list
  // keeps its old distances from the frame's right and bottom edges.
  Place(dialog, 1652, frame.left, frame.top, client.right - margin - frame.left, frameBottom - frame.top);
  Place(dialog, 1651, main.left, main.top, client.right - margin - (frame.right - main.right) - main.left,
        frameBottom - (frame.bottom - main.bottom) - main.top);
}

void LayoutCostCodeDialog(HWND dialog, const CostDialogPlace& p) {
  // One unset value is enough to keep the template's placement.
  if (p.pointX == kCostUnset || p.pointY == kCostUnset || p.sizeX == kCostUnset || p.sizeY == kCostUnset) return;
  const int maxX = GetSystemMetrics(SM_CXMAXTRACK), maxY = GetSystemMetrics(SM_CYMAXTRACK);
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  // Pulls the window back inside the far edge, then lets the near edge win if it is too large.
  // With left 0, maxX 1940, point 1500 and width 640, x becomes 1300.
  POINT at{std::max(left, std::min<int>(p.pointX, maxX - p.sizeX)), std::max(top, std::min<int>(p.pointY, maxY - p.sizeY))};
  const SIZE size{p.sizeX, p.sizeY};
  MoveDialogBoxToPoint(&at, &size);
  MoveWindow(dialog, at.x, at.y, p.sizeX, p.sizeY, TRUE);
  // Called directly because CostCommonMessage skips the layout on WM_SIZE while placed is false.
  LayoutCostCodeControls(dialog);
}

}  // namespace schemora
