/*
 * Shows the front view and the named views of a cabinet symbol as rows of an owner-drawn list,
 * each with its data and a picture, and records the row the user picks. ShowElemToolWindow opens
 * it modeless and ChooseCabinetView modal; both fill the one state object behind ViewsWindow
 * before creating the dialog, because the dialog procedure and the painting take their data from
 * there. Accept stores the choice as row plus one, so 0 means that nothing was chosen, and Finish
 * ends the window in the way its mode needs. Since the state is shared, only one such window can
 * be served at a time.
 */
#include "libs/masterdialogs/cabinet_views_window.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/picture_grid.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "libs/masterdialogs/symbol_record_drawing.h"
#include "libs/masterdialogs/symbol_select.h"
#include "records/appl_dll_vez_mu.h"

namespace datora {

namespace {

constexpr int kViewsList = 14010, kHiddenItem = 14011;
constexpr int kRowHeight = 225, kLineStep = 14;
constexpr int kResetColumns = 1006;
constexpr double kPictureScale = 0.1;
constexpr double kPictureMargin = 15.0;

// The one description is shared by creation, painting, sizing and closing, so column widths
// changed in one step are seen by the next.
ListControlDesc& ViewsDesc() {
  static ListControlDesc desc = {"WiewsTools", 0, 2, 0, 0, 20790, kViewsList, {0, 0}, {220, 300}, {220, 300}};
  return desc;
}
// Holds the built-in column widths, copied once before the user's saved widths are loaded over
// them; the column reset takes them from here.
int32_t g_defaultWidths[kListMaxColumns] = {};
bool g_defaultsKept = false;

// The front view is there even when the symbol has no named views, so the list has at least one
// row. With 12 views it has 13.
int RowCount(const CabinetViewsWindow& w) { return 1 + std::clamp(static_cast<int>(w.views.viewCount), 0, kMostNamedViews); }

// Row 0 is the front view, so row n belongs to views[n - 1]. The row has to be below RowCount.
const ArrangementRecord& RowRecord(const CabinetViewsWindow& w, int row) {
  return row <= 0 ? w.front : w.views.views[row - 1].record;
}

// Takes a format with exactly one floating-point value; a result over 127 characters is cut.
std::string Printf(const char* format, double value) {
  char text[128];
  snprintf(text, sizeof text, format, value);
  return text;
}

// The symbol's records for the window: the front view's arrangement record, the view list and the
// cost number; the shared work record is given back as it was.
void ReadSymbol(CabinetViewsWindow& w, int unit, int number) {
  w.unit = unit;
  w.number = number;
  // ReadArrangementRecord delivers into the shared work record, so its content is copied aside,
  // the front view is taken out and the copy is put back.
  const ArrangementRecord kept = common::CurrentArrangement();
  ReadArrangementRecord(unit, 1, number, 2);
  w.front = common::CurrentArrangement();
  common::CurrentArrangement() = kept;
  ReadCabinetViewList(unit, 1, number, w.views);
  memset(w.costNumber, 0, sizeof w.costNumber);
  // One byte fewer than the field is copied, so the zero set by the memset above remains as the
  // end of the text.
  if (ReadCostNumber(unit, 1, number) >= 0) memcpy(w.costNumber, common::MasterDataCode(), sizeof w.costNumber - 1);
}

// The row's picture: the view's mounting surface and drawing (or its plate plan) at the host's
// scale 0.1, fitted into the cell: the surface and the drawing with 15 units around them, the plan
// as large as it is drawn.
void DrawCabinetViewPicture(HDC dc, const RECT& cell, int row) {
  CabinetViewsWindow& w = ViewsWindow();
  ApplDllVezMu* host = Host();
  DrawingSizeBlock* size = host ? host->drawing_size : nullptr;
  const double keptScale = size ? size->drawingScale : 1.0;
  // The scale belongs to the host and affects its other drawing too. It is changed only for this
  // picture and put back on the last line, so no return may be added in between.
  if (size) size->drawingScale = kPictureScale;
  // Row 2 carries the plan when plateView is 3. The front view never does.
  const bool plan = row >= 1 && w.views.plateView == row + 1;
  const ArrangementRecord& record = RowRecord(w, row);
  double box[4] = {0, 0, 100, 100};
  if (plan) {
    const PlateCutOutRecord plate = DrawPlateCutOutPlan(record, w.views);
    // When the drawn plan yields no extents, the plate's own width and depth serve as the frame.
    if (!StoreRecordExtents(box)) {
      box[2] = plate.width;
      box[3] = plate.depth;
    }
  } else {
    DrawingDataAdress(0);
    Sort_grafik_layers_clear();
    // The mounting surface is drawn into the store only to be measured. The symbol's drawing is
    // then read over it, which is why the surface has to be drawn again on the screen further
    // down.
    WriteArrangementRecordDrawing(record);
    double surface[4];
    const bool hasSurface = StoreRecordExtents(surface);
    char* paste = GetPasteDataAdress();
    int length = 0;
    // The front view's drawing is segment 1, and row 3 reads segment 13. A failed read sets the
    // length to 0, which leaves an empty store instead of the surface measured before.
    if (paste && DataBaseSegmensRead(w.unit, 1, w.number, row == 0 ? 1 : kViewListSegment + row, paste, kSymbolStoreBytes,
                                     &length) < 0)
      length = 0;
    if (paste) {
      // The header that came with the segment is replaced, with the used length counted from the
      // bytes really read less the store prefix. A segment no longer than the prefix counts as
      // empty.
      DrawStoreHeader header = {};
      header.usedLength = length > DC_STORE_PREFIX_BYTES ? length - DC_STORE_PREFIX_BYTES : 0;
      memcpy(paste, &header, sizeof header);
    }
    double graphic[4];
    const bool hasGraphic = StoreRecordExtents(graphic);
    if (hasSurface || hasGraphic) {
      // The frame is the union of both extents, or the one that exists. With neither, the preset 0
      // to 100 square stays, and the margin widens it to -15 to 115.
      memcpy(box, hasSurface ? surface : graphic, sizeof box);
      if (hasSurface && hasGraphic) {
        box[0] = std::min(box[0], graphic[0]);
        box[1] = std::min(box[1], graphic[1]);
        box[2] = std::max(box[2], graphic[2]);
        box[3] = std::max(box[3], graphic[3]);
      }
    }
    box[0] -= kPictureMargin;
    box[1] -= kPictureMargin;
    box[2] += kPictureMargin;
    box[3] += kPictureMargin;
  }
  int32_t savedRect[4], mode = 0;
  double savedWindow[4];
  SetPreviewViewOnDc(dc, RGB(255, 255, 255), &cell, box[0], box[1], box[2], box[3], savedRect, savedWindow, nullptr, &mode);
  set_draw_maszk(1);
  SetTranszform(0, nullptr, nullptr, nullptr);
  // The surface goes straight to the screen first, then PasteRedraw adds what the store holds: the
  // symbol's drawing or the plan.
  DrawArrangementRecordOnScreen(record);
  PasteRedraw(1, 2, 254);
  // The preview settings saved by SetPreviewViewOnDc are put back before store 1 is selected
  // again, so later drawing does not continue in the cell's window or in the paste store.
  RestorePreviewView(savedRect, savedWindow, 0, mode);
  DrawingDataAdress(1);
  if (size) size->drawingScale = keptScale;
}

void DrawCabinetViewRow(const DRAWITEMSTRUCT* item) {
  CabinetViewsWindow& w = ViewsWindow();
  const int row = static_cast<int>(item->itemID);
  // An owner-drawn control can ask for item -1, and the list may still paint after its data
  // changed; neither may reach the view array.
  if (row < 0 || row >= RowCount(w)) return;
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  // Painting also records the selected row, in addition to the change notification, so Accept
  // finds the row shown as selected.
  if (selected) w.selectedRow = row;
  const bool plan = row >= 1 && w.views.plateView == row + 1;
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  HBRUSH brush = CreateSolidBrush(CabinetViewRowColour(selected, focused, plan));
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  ListControlDesc& desc = ViewsDesc();
  // The current widths are read before use, so the line between text and picture follows the
  // columns; a width of zero or less falls back to 220.
  ReadListColumnWidths(item, &desc);
  const int textWidth = desc.current_widths[0] > 0 ? desc.current_widths[0] : 220;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  int y = r.top + 4;
  for (const std::string& line : CabinetViewRowLines(w, row)) {
    RECT at = {r.left + 4, y, r.left + textWidth - 4, y + kLineStep};
    // A tab splits a line into a left-aligned part and a right-aligned part in the same rectangle.
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      DrawTextA(dc, line.c_str(), -1, &at, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    } else {
      DrawTextA(dc, line.substr(0, tab).c_str(), -1, &at, DT_LEFT | DT_SINGLELINE);
      DrawTextA(dc, line.substr(tab + 1).c_str(), -1, &at, DT_RIGHT | DT_SINGLELINE);
    }
    y += kLineStep;
  }
  // The picture takes the rest of the row to the right of the text. When the text column fills the
  // row, nothing is drawn, as the rectangle would have no width.
  RECT picture = {r.left + textWidth, r.top + 2, r.right - 2, r.bottom - 4};
  if (picture.right > picture.left) DrawCabinetViewPicture(dc, picture, row);
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(0xA4, 0xA4, 0xA4));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, r.left, r.bottom - 1, nullptr);
  LineTo(dc, r.right, r.bottom - 1);
  // The old pen goes back first, because a pen still selected into a device context cannot be
  // deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

// The window around the list: as wide as its columns, as many rows high as fit into the work area.
void FitViewWindowToList(HWND dialog) {
  CabinetViewsWindow& w = ViewsWindow();
  const ListControlDesc& desc = ViewsDesc();
  int width = 0;
  for (int i = 0; i < desc.column_count; ++i) width += desc.saved_widths[i] > 0 ? desc.saved_widths[i] : 0;
  width += 2 * GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXVSCROLL);
  RECT work = {0, 0, 1024, 768};
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  if (GetMonitorInfoA(MonitorFromWindow(w.selection ? w.selection : dialog, MONITOR_DEFAULTTONEAREST), &monitor))
    work = monitor.rcWork;
  // A work area 1040 high gives (1040 - 80) / 225, cut to 4 rows. A very low screen still gets one
  // row, and the list scrolls to the others.
  const int fit = std::max(1, static_cast<int>((work.bottom - work.top - 80) / kRowHeight));
  const int rows = std::min(RowCount(w), fit);
  const int height = rows * kRowHeight + 24;
  if (w.list) MoveWindow(w.list, 0, 0, width, height, TRUE);
  if (HWND hidden = GetDlgItem(dialog, kHiddenItem)) ShowWindow(hidden, SW_HIDE);
  SetWindowPos(dialog, nullptr, 0, 0, width + 2 * GetSystemMetrics(SM_CXFRAME),
               height + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME), SWP_NOMOVE | SWP_NOZORDER);
}

// Needs the size set by FitViewWindowToList: the buttons are placed just below the present client
// area, and the window is then made 28 higher to uncover them. The cancel button exists only in
// the modal form.
void AddViewWindowButtons(HWND dialog) {
  CabinetViewsWindow& w = ViewsWindow();
  RECT client = {0, 0, 0, 0};
  GetClientRect(dialog, &client);
  const int bw = 70, bh = 22;
  CreateWindowExA(0, "BUTTON", "Rendben", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, client.right - bw - 4, client.bottom + 2, bw, bh,
                  dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), Resources(), nullptr);
  if (w.modal)
    CreateWindowExA(0, "BUTTON", "Eldob", WS_CHILD | WS_VISIBLE, client.right - 2 * bw - 8, client.bottom + 2, bw, bh, dialog,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDCANCEL)), Resources(), nullptr);
  RECT outer = {0, 0, 0, 0};
  GetWindowRect(dialog, &outer);
  SetWindowPos(dialog, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + bh + 6, SWP_NOMOVE | SWP_NOZORDER);
}

// The list control is closed while its window still exists. A modal dialog has to end through
// EndDialog, which also passes the result on, and a modeless one through DestroyWindow. WM_DESTROY
// closes the list only if its handle is still set.
void Finish(HWND dialog, int result) {
  CabinetViewsWindow& w = ViewsWindow();
  CloseListControl(&w.list, &ViewsDesc(), kUserListIni);
  if (w.modal) {
    EndDialog(dialog, result);
  } else {
    DestroyWindow(dialog);
  }
}

void Accept(HWND dialog) {
  CabinetViewsWindow& w = ViewsWindow();
  // The front view becomes 1 and the first named view 2, the same numbering that plateView uses.
  w.chosen = w.selectedRow + 1;
  // The mode and the selection window are taken before Finish, since DestroyWindow runs the
  // WM_DESTROY handling before it returns.
  const bool modal = w.modal;
  HWND selection = w.selection;
  Finish(dialog, 1);
  // The modeless window hands the choice to the selection, which closes with the view chosen.
  if (!modal && selection) PostMessageA(selection, WM_COMMAND, IDOK, 0);
}

}  // namespace

CabinetViewsWindow& ViewsWindow() {
  static CabinetViewsWindow w;
  return w;
}

// The order of the tests is the priority: selected beats focused, and focused beats the plan's
// colour. The values are COLORREFs with blue in the high byte, so 0x7F0000 is a dark blue.
COLORREF CabinetViewRowColour(bool selected, bool focused, bool planView) {
  if (selected) return 0x7F0000;
  if (focused) return 0xA7A7A7;
  if (planView) return 0xD0F0D0;
  return RGB(255, 255, 255);
}

// The front view gives its sizes, IP code and cost number. A named view gives its name and, when
// it carries the plan, the plan's margins. Each line takes kLineStep of the row, so a new line has
// to fit into kRowHeight.
std::vector<std::string> CabinetViewRowLines(const CabinetViewsWindow& w, int row) {
  std::vector<std::string> lines;
  if (row <= 0) {
    const ArrangementRecord& r = w.front;
    lines.push_back("El\xf5l n\xe9zet");
    lines.push_back(Printf("'X' m\xe9ret= %7.2f [mm]", r.dimensions[0]));
    lines.push_back(Printf("'Y' m\xe9ret= %7.2f [mm]", r.dimensions[1]));
    lines.push_back(Printf("'Z' m\xe9ret= %7.2f [mm]", r.dimensions[2]));
    char ip[16] = {0};
    IPTextSet(r.ipCode, ip, sizeof ip);
    // The literal is split after \xe9 because a hex escape takes in every hex digit that follows;
    // the "de" of the next letters would otherwise become part of the character.
    lines.push_back(std::string("IP v\xe9" "detts\xe9g: ") + ip);
    char code[40];
    snprintf(code, sizeof code, "Anyagsz\xe1m: %s", w.costNumber);
    lines.push_back(code);
    return lines;
  }
  const CabinetViewEntry& entry = w.views.views[row - 1];
  // The length is bounded by the field, so a name without a closing zero cannot run into the
  // record behind it.
  lines.push_back(std::string(entry.name, strnlen(entry.name, sizeof entry.name)));
  if (w.views.plateView == row + 1) {
    lines.push_back("Lemez kiv\xe1g\xe1sterv	ezen a n\xe9zeten!");
    // The margins are shown as left, right, back, front but stored in another order. The indexes
    // 3, 2, 0, 1 match the left, right, top and bottom margins in PlateRecordOf.
    lines.push_back(Printf("Bal t\xe1vols\xe1g= %.2f [mm]", w.views.margins[3]));
    lines.push_back(Printf("Jobb t\xe1vols\xe1g= %.2f [mm]", w.views.margins[2]));
    lines.push_back(Printf("H\xe1tul t\xe1vols\xe1g= %.2f [mm]", w.views.margins[0]));
    lines.push_back(Printf("El\xf5l t\xe1vols\xe1g= %.2f [mm]", w.views.margins[1]));
  }
  return lines;
}

// Serves both modes. It takes its state from ViewsWindow and not from the creation parameter, so
// the caller has to fill that state first.
INT_PTR CALLBACK ElemToolDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CabinetViewsWindow& w = ViewsWindow();
  switch (message) {
    case WM_INITDIALOG: {
      w.window = dialog;
      SetDlgSysMenu(dialog);
      SetWindowTextA(dialog, "Szekr\xe9ny n\xe9zetek k\xe9pei:");
      w.list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_OWNERDRAWFIXED |
                                                       LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                               0, 0, 520, kRowHeight, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kViewsList)),
                               Resources(), nullptr);
      ListControlDesc& desc = ViewsDesc();
      // Copied on the first opening only, and before InitListControlColumns, since on later
      // openings the description may already hold the user's widths.
      if (!g_defaultsKept) {
        memcpy(g_defaultWidths, desc.saved_widths, sizeof g_defaultWidths);
        g_defaultsKept = true;
      }
      InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
      const ApplDllVezMu* host = Host();
      if (host && host->drawing_settings && w.list)
        ListView_SetBkColor(w.list, static_cast<COLORREF>(host->drawing_settings->displayColours[6]));
      ListControlResetItems(w.list, &desc, RowCount(w), 0);
      // The order matters: the fit sets the size, the buttons enlarge the window, and only then is
      // the outer size measured for placing it at the anchor.
      FitViewWindowToList(dialog);
      AddViewWindowButtons(dialog);
      RECT outer = {0, 0, 0, 0};
      GetWindowRect(dialog, &outer);
      DialogBoxPontMelleIgazit(dialog, &w.anchor, outer.right - outer.left, outer.bottom - outer.top);
      ShowWindow(dialog, SW_SHOW);
      return TRUE;
    }
    // An owner-drawn list view asks for its row height while it is being created, when w.list is
    // not set yet, so the control is recognised by its id.
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (item && item->CtlID == static_cast<UINT>(kViewsList)) item->itemHeight = kRowHeight;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == static_cast<UINT>(kViewsList)) DrawCabinetViewRow(item);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && n->idFrom == static_cast<UINT_PTR>(kViewsList)) {
        if (n->code == LVN_ITEMCHANGED) {
          const int at = static_cast<int>(SendMessageA(w.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
          // Moving the selection can report a moment with nothing selected; the last valid row is
          // then kept.
          if (at >= 0) w.selectedRow = at;
        } else if (n->code == NM_DBLCLK) {
          // Posted and not called directly, so the list is not destroyed inside its own
          // notification.
          PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        }
      }
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: Accept(dialog); return TRUE;
        case IDCANCEL: Finish(dialog, 0); return TRUE;
      }
      return FALSE;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE || wParam == VK_END || wParam == VK_F1 || wParam == VK_F2) Finish(dialog, 0);
      return TRUE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kResetColumns) {
        // Goes back to the built-in widths kept at the first opening, not to those last saved by
        // the user.
        SetListControlColumnWidths(w.list, ViewsDesc(), g_defaultWidths);
        return TRUE;
      }
      return FALSE;
    case WM_SETCURSOR:
      // The modeless window goes when the mouse leaves it.
      if (!w.modal) {
        POINT at;
        GetCursorPos(&at);
        RECT r;
        GetWindowRect(dialog, &r);
        if (!PtInRect(&r, at)) Finish(dialog, 0);
      }
      return FALSE;
    case WM_DESTROY:
      // Covers a window destroyed without Finish, as CloseViewsWindow does, so the list control is
      // still closed properly.
      if (w.list) CloseListControl(&w.list, &ViewsDesc(), kUserListIni);
      // ShowElemToolWindow refuses to open while this handle is set, so clearing it allows the
      // next window.
      w.window = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

// Does nothing while a window is open or for a number below 1. The whole state is set before the
// dialog is created, because WM_INITDIALOG runs inside CreateDialogParamA and already needs the
// mode, the anchor and the row count.
void ShowElemToolWindow(HWND selection, int number, POINT anchor) {
  CabinetViewsWindow& w = ViewsWindow();
  if (w.window || number < 1) return;
  w.chosen = 0;
  w.selectedRow = 0;
  w.selection = selection;
  w.modal = false;
  w.anchor = anchor;
  ReadSymbol(w, Selection().unit, number);
  const ApplDllVezMu* host = Host();
  HINSTANCE hostResources = host ? host->resource_instance : nullptr;
  CreateDialogParamA(hostResources, "ElemToolDlg", selection, ElemToolDlgProc, 0);
}

// Returns 1 only when the dialog was shown and ended without a choice. A choice made, a symbol
// without named views and a view already chosen all give 0, and the chosen view is then found in
// the shared state.
int ChooseCabinetView(HWND selection, int number, POINT anchor) {
  CabinetViewsWindow& w = ViewsWindow();
  if (number < 1) return 0;
  CabinetViewList views;
  // Read into a local list, so that a symbol without named views leaves the shared state and an
  // open window untouched.
  if (!ReadCabinetViewList(Selection().unit, 1, number, views) || views.viewCount < 1) return 0;
  // A view already chosen for this same symbol, for example in the modeless window, stands, and
  // the user is not asked twice.
  if (w.chosen > 0 && w.number == number) return 0;
  // The modeless window uses the same state, so it has to be gone before the fields are set for
  // the modal one.
  CloseViewsWindow();
  w.chosen = 0;
  w.selectedRow = 0;
  w.selection = selection;
  w.modal = true;
  w.anchor = anchor;
  ReadSymbol(w, Selection().unit, number);
  const ApplDllVezMu* host = Host();
  HINSTANCE hostResources = host ? host->resource_instance : nullptr;
  DialogBoxParamA(hostResources, "ElemToolDlg", selection, ElemToolDlgProc, 0);
  w.modal = false;
  return w.chosen == 0 ? 1 : 0;
}

void CloseViewsWindow() {
  CabinetViewsWindow& w = ViewsWindow();
  // Only a modeless window is destroyed here; a modal one has to end through EndDialog.
  if (w.window && !w.modal) DestroyWindow(w.window);
  w.window = nullptr;
}

}  // namespace datora
