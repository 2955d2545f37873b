// The rows of the cable edit dialog's cable list: seventeen columns of a cable, each cell whose
// part of the cable differs from the cable file filled with a change colour and ticked in its
// corner; the field header rows and the rows not loaded; and the popup with every field of the
// cable that opens when the mouse rests on a row (see cable_edit_list.h).
#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>

#include "cables/cable_data_dialog.h"
#include "cables/cable_edit_list.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_panels.h"
#include "cables/cable_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/lists/list_control.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

constexpr int kColumns = 17;
constexpr UINT_PTR kPopupTimer = 64400;
constexpr uint32_t kPopupMark = 1u << 31;
constexpr uint32_t kChangeBits = ~kPopupMark;
constexpr LPARAM kPlaceholder = 32000;
constexpr int kPatchBitmap = 607;

struct RowTexts {
  bool loaded = false;
  char empty[260] = "Nincs elem a list\xe1" "ban";
  char notLoaded[45] = "Az adatok nincsenek bet\xf6ltve!!! (ESC!!!)....";
  char header[73] = "  --->  A(z) =%s [%i.] mez\xf5h\xf6z rendelt k\xe1" "belek adatai k\xf6vetkeznek!!!....";
};
RowTexts& Texts() {
  static RowTexts texts;
  if (!texts.loaded) {
    texts.loaded = true;
    char loaded[260] = {0};
    if (VrSysString(142, loaded, sizeof texts.empty) > 0) snprintf(texts.empty, sizeof texts.empty, "%s", loaded);
    if (VrSysString(251, loaded, sizeof texts.notLoaded) > 0)
      snprintf(texts.notLoaded, sizeof texts.notLoaded, "%s", loaded);
    if (VrSysString(253, loaded, sizeof texts.header) > 0) snprintf(texts.header, sizeof texts.header, "%s", loaded);
  }
  return texts;
}

struct PopupState {
  HWND window = nullptr;
  int listRow = -1, tableRow = -1;
  POINT rest{0, 0};  // where the mouse last rested (screen)
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
};
PopupState& P() {
  static PopupState state;
  return state;
}

struct Look {
  COLORREF background, text;
};

Look RowLook(LPARAM data, const CableEditEntry* e, bool selected, bool focused, bool current) {
  const bool mark = e && (e->ModFlags & kPopupMark);
  const bool changed = e && (e->ModFlags & kChangeBits);
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0), red = RGB(255, 0, 0);
  if (selected && e && e->RowKind == kRowFieldHeader) return {RGB(44, 52, 56), white};
  if (selected && current) return {mark ? RGB(0, 86, 14) : RGB(0, 0, 86), white};
  if (selected && mark) return {RGB(0, 127, 60), white};
  if (selected) return {RGB(0, 0, 127), white};
  if (focused) return {mark ? RGB(164, 164, 164) : RGB(127, 127, 127), black};
  if (data == kPlaceholder || !e || e->RowKind == kRowEmpty) return {RGB(192, 192, 192), red};
  if (e->RowKind == kRowFieldHeader) return {RGB(198, 204, 254), red};
  if (changed) return {mark ? RGB(255, 200, 200) : RGB(255, 230, 230), black};
  if (mark) return {RGB(180, 250, 180), black};
  return {GetSysColor(COLOR_WINDOW), black};
}

void DrawCell(HDC dc, const char* text, RECT cell, UINT align) {
  char buffer[260];
  snprintf(buffer, sizeof buffer, "%s", text);
  RECT r = cell;
  r.left += 2;
  r.right -= 2;
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  if (align == 1) format |= DT_CENTER;
  else if (align == 2) format |= DT_RIGHT;
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &r, format);
}

}  // namespace

std::string CableFibreText(const CableTypeData& typeData) {
  return FibreTexts(typeData, 0) + " | " + FibreTexts(typeData, 1) + " | " + FibreTexts(typeData, 2);
}

std::string CableJackText(const CableRecord& r, int group) {
  OpticalJackDescription jack{};
  memcpy(&jack, r.end_points + group * 274, sizeof jack);
  char type[64] = {}, nature[64] = {};
  GetOpticalJackTypeText(jack, type, sizeof type, nature, sizeof nature);
  return std::string(type) + "/" + nature;
}

HWND CableRowPopupWindow() { return P().window; }
int CableRowPopupRow() { return P().window ? P().tableRow : -1; }

void DrawChangedCellFrame(HDC dc, const RECT* cell, HBRUSH brush, unsigned bits, int row) {
  CableEditTable& t = EditTable();
  if (!cell || row < 0 || row >= t.count || !(t.Row(row).ModFlags & bits & kChangeBits)) return;
  if (brush) FillRect(dc, cell, brush);
  MoveToEx(dc, cell->left, cell->top + 1, nullptr);
  LineTo(dc, cell->left + 3, cell->top + 1);
  MoveToEx(dc, cell->left + 1, cell->top, nullptr);
  LineTo(dc, cell->left + 1, cell->top + 3);
}

void DrawCableEditRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc) {
  if (!item || !desc || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  RowTexts& texts = Texts();
  CableEditTable& t = EditTable();
  const LPARAM data = static_cast<LPARAM>(item->itemData);
  const int row = static_cast<int>(data);
  CableEditEntry* e = data != kPlaceholder && row >= 0 && row < t.count ? &t.Row(row) : nullptr;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  const Look look = RowLook(data, e, selected, focused, row == t.current);
  HDC dc = item->hDC;
  HBRUSH background = CreateSolidBrush(look.background);
  FillRect(dc, &item->rcItem, background);
  DeleteObject(background);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look.text);
  if (!e) {
    DrawCell(dc, texts.empty, item->rcItem, 0);
    return;
  }
  if (e->RowKind == kRowEmpty) {
    DrawCell(dc, texts.notLoaded, item->rcItem, 0);
    return;
  }
  if (e->RowKind == kRowFieldHeader) {
    char id[18] = {0}, text[160] = {0};
    CopyText(id, sizeof id, common::Stores().fieldTable.field_ids[e->FieldIndex], 17);
    snprintf(text, sizeof text, texts.header, id, e->FieldIndex + 1);
    DrawCell(dc, text, item->rcItem, 0);
    return;
  }
  if (e->RowKind != kRowCable) return;
  HBRUSH change = nullptr;
  HPEN pen = nullptr, oldPen = nullptr;
  const bool mark = (e->ModFlags & kPopupMark) != 0;
  if (e->ModFlags & kChangeBits) {
    change = CreateSolidBrush(selected ? (mark ? RGB(0, 54, 24) : RGB(22, 22, 152))
                                       : (mark ? RGB(255, 160, 160) : RGB(255, 200, 200)));
    pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    oldPen = static_cast<HPEN>(SelectObject(dc, pen));
  }
  const CableRecord& r = e->WorkImage.record;
  const CableRecord& s = e->StoredImage.record;
  // The displayed ends: with a place scope the end at place 1 comes first.
  const bool exchanged = DisplayEndsExchanged(*e);
  const int swap = (e->EndsSwapped != 0) != exchanged ? 1 : 0;
  const int startPlace = exchanged ? e->EndPlace : e->StartPlace, startPanel = exchanged ? e->EndPanel : e->StartPanel;
  const int endPlace = exchanged ? e->StartPlace : e->EndPlace, endPanel = exchanged ? e->StartPanel : e->EndPanel;
  const bool optical = (r.flags & 1) != 0, patch = (r.flags & 2) != 0;
  RECT cell = item->rcItem;
  int left = item->rcItem.left;
  for (int c = 0; c < kColumns && c < desc->column_count; ++c) {
    cell.left = left;
    left += desc->current_widths[c];
    cell.right = left;
    char text[260] = {0};
    unsigned bits = 0;
    UINT align = 0;
    switch (c) {
      case 0: snprintf(text, sizeof text, "%i.", e->CableIndex + FirstCableNumber(e->FieldIndex + 1)); break;
      case 1: snprintf(text, sizeof text, "%s", e->RMark ? "R" : ""); break;
      case 2:
        CopyText(text, sizeof text, r.field_id, sizeof r.field_id);
        bits = 0x3;
        break;
      case 3:
        BuildCableStartTargetText(&r, 1, CurrentField(), startPlace, startPanel, swap, text);
        bits = swap ? 1u << 3 : 1u << 2;
        break;
      case 4:
        BuildCableEndTargetText(&r, 1, CurrentField(), endPlace, endPanel, swap, text);
        bits = swap ? 1u << 2 : 1u << 3;
        break;
      case 5:
        if (e->Sequence >= 1) NumberToLetterCode(e->Sequence - 1, e->ManualSequence ? 1 : 0, text, sizeof text);
        break;
      case 6:
        GetManufacturerNameText(r.manufacturer, r.type_index, text, sizeof text);
        bits = 1u << 30;
        break;
      case 7:
        CopyText(text, sizeof text, r.type_name, sizeof r.type_name);
        bits = 1u << 4;
        break;
      case 8:
        CopyText(text, sizeof text, r.construction_name, sizeof r.construction_name);
        bits = (1u << 5) | (1u << 6);
        break;
      case 9:
        CopyText(text, sizeof text, r.cable_name, sizeof r.cable_name);
        bits = 1u << 7;
        break;
      case 10: {
        static const int kStateTexts[5] = {0, 140, 141, 255, 519};
        if (r.zero_78 >= 1 && r.zero_78 <= 4) snprintf(text, sizeof text, "%s", ModuleText(kStateTexts[r.zero_78]));
        bits = 1u << 8;
        break;
      }
      case 11:
        if (r.length_flags & 1) snprintf(text, sizeof text, "*%8.2f m", r.computed_length);
        else snprintf(text, sizeof text, "%8.2f m", CableLength(r));
        bits = 1u << 9;
        align = 2;
        break;
      case 12:
        snprintf(text, sizeof text, "%i.%s", r.core_setting, kCoreWord);
        bits = 1u << 10;
        align = 1;
        break;
      case 13:
        if (optical) snprintf(text, sizeof text, "%s", CableFibreText(r.type_data).c_str());
        bits = (1u << 13) | (1u << 14) | (1u << 15);
        // An optical bit lost in the working image: the emptied cells are still marked.
        if ((s.flags & 1) && !optical) bits |= 1u << 12;
        break;
      case 14:
        if (patch) {
          const int first = swap ? 1 : 0;
          snprintf(text, sizeof text, "%s | %s", CableJackText(r, first).c_str(), CableJackText(r, 1 - first).c_str());
        }
        bits = (1u << 16) | (0x3Fu << 18) | (0x1Fu << 25);
        if ((s.flags & 1) && !optical) bits |= 1u << 12;
        align = 1;
        break;
      case 15:
        bits = 1u << 17;
        if ((s.flags & 1) && !optical) bits |= 1u << 12;
        if ((s.flags & 2) && !patch) bits |= 1u << 16;
        break;
      case 16:
        bits = 1u << 11;
        align = 1;
        break;
      default: break;
    }
    DrawChangedCellFrame(dc, &cell, change, bits, row);
    if (c == 15) {
      if (r.flags & 8) {
        RECT box = cell;
        box.left = cell.left + (cell.right - cell.left - 14) / 2;
        box.right = box.left + 14;
        DrawTextPozitionBMP(dc, &box, kPatchBitmap, 14, 1);
      }
      continue;
    }
    if (c == 16) {
      if (e->ModFlags & (1u << 11)) {
        SetTextColor(dc, RGB(255, 0, 0));
        DrawCell(dc, " * !!!", cell, align);
        SetTextColor(dc, look.text);
      }
      continue;
    }
    DrawCell(dc, text, cell, align);
  }
  if (pen) {
    SelectObject(dc, oldPen);
    DeleteObject(pen);
  }
  if (change) DeleteObject(change);
}

void RestartListToolTipTimer(LPARAM lParam, HWND dialog) {
  const ApplDllVezMu* host = Host();
  if (!host || !(host->host_flags & 0xC0)) return;
  POINT at{0, 0};
  if (LOWORD(lParam) == HTCLIENT && HIWORD(lParam) == WM_MOUSEMOVE) GetCursorPos(&at);
  PopupState& p = P();
  if (at.x == p.rest.x && at.y == p.rest.y) return;
  p.rest = at;
  HideListToolTip(dialog);
  SetTimer(dialog, kPopupTimer, static_cast<UINT>(host->tooltip_delay), nullptr);
}

void HideListToolTip(HWND dialog) {
  KillTimer(dialog, kPopupTimer);
  PopupState& p = P();
  if (!p.window) return;
  DestroyWindow(p.window);
  p.window = nullptr;
  if (dialog) SetFocus(dialog);
}

void EndListToolTip(HWND dialog) {
  HideListToolTip(dialog);
  P().rest = POINT{0, 0};
}

void ShowCableRowPopup(HWND dialog) {
  PopupState& p = P();
  HWND list = CableListWindow();
  POINT at{};
  GetCursorPos(&at);
  if (!list || at.x != p.rest.x || at.y != p.rest.y) return;
  POINT inList = at;
  ScreenToClient(list, &inList);
  RECT client{};
  GetClientRect(list, &client);
  if (!PtInRect(&client, inList)) return;
  const int top = ListView_GetTopIndex(list);
  const int last = top + ListView_GetCountPerPage(list) - 1;
  for (int item = top; item <= last && item < ListView_GetItemCount(list); ++item) {
    RECT r{};
    if (!ListView_GetItemRect(list, item, &r, LVIR_BOUNDS)) continue;
      if (inList.x <= r.left || inList.x >= r.right || inList.y <= r.top || inList.y >= r.bottom) continue;
    LVITEMA it{};
    it.mask = LVIF_PARAM;
    it.iItem = item;
    if (!ListView_GetItem(list, &it)) return;
    p.listRow = item;
    p.tableRow = static_cast<int>(it.lParam);
    CableEditTable& t = EditTable();
    if (p.tableRow < 0 || p.tableRow >= t.count || t.Row(p.tableRow).RowKind != kRowCable) return;
    KillTimer(dialog, kPopupTimer);
    if (p.window) DestroyWindow(p.window);
    p.window = CreateDialogParamA(Resources(), "EmptyDlg", dialog, CableRowPopupDlgProc, 0);
    return;
  }
}

INT_PTR CALLBACK CableRowPopupDlgProc(HWND popup, UINT message, WPARAM wParam, LPARAM) {
  PopupState& p = P();
  CableEditTable& t = EditTable();
  CableEditEntry* e = p.tableRow >= 0 && p.tableRow < t.count ? &t.Row(p.tableRow) : nullptr;
  switch (message) {
    case WM_INITDIALOG: {
      if (!p.window) p.window = popup;
      if (e) e->ModFlags |= kPopupMark;
      RedrawCableListItem(p.listRow);
      const ApplDllVezMu* host = Host();
      p.brush = CreateSolidBrush(host ? host->list_background_colour : GetSysColor(COLOR_WINDOW));
      SetWindowTextA(popup, "K\xe1" "bel:");
      p.font = CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
      DrawCableRowPopup(popup, p.font, 0);
      HWND owner = GetParent(popup);
      RECT area{};
      GetWindowRect(owner ? owner : popup, &area);
      area.bottom -= 2 * GetSystemMetrics(SM_CYCAPTION);
      DlgWindowSizeMove(popup, 4 - 2 * GetSystemMetrics(SM_CXBORDER),
                        4 - 2 * GetSystemMetrics(SM_CYBORDER) - GetSystemMetrics(SM_CYDLGFRAME), &p.rest, &area);
      ShowWindow(popup, SW_SHOW);
      return TRUE;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(popup, &ps);
      EndPaint(popup, &ps);
      DrawCableRowPopup(popup, p.font, 1);
      return TRUE;
    }
    case WM_SIZE: PostMessageA(popup, WM_PAINT, 0, 0); return TRUE;
    case WM_CTLCOLORDLG: {
      const ApplDllVezMu* host = Host();
      SetBkColor(reinterpret_cast<HDC>(wParam), host ? host->list_background_colour : GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<INT_PTR>(p.brush);
    }
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE || wParam == VK_END || wParam == VK_F1 || wParam == VK_F2) DestroyWindow(popup);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == 1 || LOWORD(wParam) == 2) DestroyWindow(popup);
      return TRUE;
    case WM_DESTROY:
      if (e) e->ModFlags &= ~kPopupMark;
      RedrawCableListItem(p.listRow);
      if (p.font) DeleteObject(p.font);
      if (p.brush) DeleteObject(p.brush);
      p.font = nullptr;
      p.brush = nullptr;
      if (p.window == popup) p.window = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
