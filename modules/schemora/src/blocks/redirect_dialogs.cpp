// The device and symbol redirection dialogs (see redirect_dialogs.h).
#include "redirect_dialogs.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "blocks/auto_redirect.h"
#include "blocks/block_data.h"
#include "blocks/device_symbol_redirect.h"
#include "blocks/redirect_boxes.h"
#include "blocks/redirect_catalog.h"
#include "blocks/redirect_row_previews.h"
#include "common/base/small_routines.h"
#include "common/lists/list_control.h"
#include "libs/devicedialogs/device_pickers.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "placement/circuit_symbol_pick.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace schemora {
namespace {

constexpr int kChoose = 1616, kUndo = 1615, kUndoAll = 1513, kHelp = 2082;
constexpr int kResetItem = 397, kResetText = 1536;
constexpr int kDevices = 0, kSymbols = 1;
constexpr int kRowLine = 14;
constexpr int kIconRoom = 18;
constexpr int kMakerDeviceKind = 5;   // the device kind of the certified-database table
constexpr int kPickedStoreUnit = 12;  // the store the device type picker leaves open

struct DialogKind {
  const char* templateName;
  const char* section;
  int columns;
  int firstTitle;
  int help;
  int group;        // placement group of the catalogue
  int redirectColumn;
  int rowHeight;
  int menuText;
  int drawings[2];  // the columns of the block's and the target's drawing
};
const DialogKind kKinds[2] = {
    {"DeviceBlockControlBox", "ListBlocksDevices", 8, 21170, 239, 1, 4, kDeviceRowHeight, 21105, {3, 7}},
    {"SymbolBlockControlBox", "ListBlocksSymbols", 7, 21180, 237, 0, 3, kSymbolRowHeight, 21104, {2, 6}},
};

// Every column 110 pixels wide as designed.
ListControlDesc MakeDesc(const DialogKind& k) {
  int32_t widths[kListMaxColumns];
  for (int32_t& width : widths) width = 110;
  return common::MakeListControlDesc(k.section, k.columns, k.firstTitle, kRedirectDialogList, widths);
}

struct DialogState {
  ListControlDesc desc;
  int32_t designedWidths[kListMaxColumns] = {};
  bool measured = false;
  RECT designed = {};
  HWND list = nullptr;
  bool open = false;
  // The icon strip "Select" (square icons side by side), and one paint of the selected row
  // skipped while the device type picker is open over the list.
  HBITMAP select = nullptr;
  bool skipSelectedPaint = false;
  // The layout's margins, measured on the template.
  int margin = 0, gap = 0;
  RECT listMargins = {};
};
DialogState& State(int k) {
  static DialogState states[2] = {{MakeDesc(kKinds[0])}, {MakeDesc(kKinds[1])}};
  return states[k];
}

std::string ModuleText(int id, const char* builtIn) {
  char text[160] = "";
  if (Resources() && LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text) > 0) return text;
  return builtIn;
}
std::string Shared(int id) {
  char text[160] = "";
  VrSysString(id, text, sizeof text);
  return text;
}

void Put(char* out, const std::string& text) {
  strncpy(out, text.c_str(), 511);
  out[511] = 0;
}

RECT ChildRect(HWND dialog, int id) {
  RECT r = {};
  HWND child = GetDlgItem(dialog, id);
  if (child && GetWindowRect(child, &r)) MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void MoveChild(HWND dialog, int id, int left, int top, const RECT& size) {
  if (HWND child = GetDlgItem(dialog, id))
    MoveWindow(child, left, top, size.right - size.left, size.bottom - size.top, TRUE);
}

int KindOf(HWND dialog) { return static_cast<int>(GetWindowLongPtrA(dialog, DWLP_USER)); }

void Measure(HWND dialog, DialogState& s) {
  RECT client, ok = ChildRect(dialog, IDOK), frame = ChildRect(dialog, kRedirectDialogFrame),
               list = ChildRect(dialog, kRedirectDialogList);
  GetClientRect(dialog, &client);
  s.margin = client.right - ok.right;
  s.gap = ok.top - frame.bottom;
  s.listMargins = {list.left - frame.left, list.top - frame.top, frame.right - list.right, frame.bottom - list.bottom};
}

void LayOut(HWND dialog, const DialogState& s) {
  RECT client;
  GetClientRect(dialog, &client);
  const RECT ok = ChildRect(dialog, IDOK), cancel = ChildRect(dialog, IDCANCEL), help = ChildRect(dialog, kHelp);
  const RECT undo = ChildRect(dialog, kUndo), choose = ChildRect(dialog, kChoose);
  const int h = ok.bottom - ok.top, top = client.bottom - s.margin - h;
  const int okLeft = client.right - s.margin - (ok.right - ok.left);
  MoveChild(dialog, IDOK, okLeft, top, ok);
  const int cancelLeft = okLeft - s.margin - (cancel.right - cancel.left);
  MoveChild(dialog, IDCANCEL, cancelLeft, top, cancel);
  MoveChild(dialog, kHelp, s.margin, top, help);
  const int middle = (s.margin + (help.right - help.left) + cancelLeft) / 2;
  MoveChild(dialog, kChoose, middle - s.margin / 2 - (choose.right - choose.left), top, choose);
  MoveChild(dialog, kUndo, middle + s.margin / 2, top, undo);
  const RECT frame = ChildRect(dialog, kRedirectDialogFrame);
  const int frameBottom = top - s.gap, frameRight = client.right - s.margin;
  if (frameBottom <= frame.top || frameRight <= frame.left) return;
  if (HWND f = GetDlgItem(dialog, kRedirectDialogFrame))
    MoveWindow(f, frame.left, frame.top, frameRight - frame.left, frameBottom - frame.top, TRUE);
  const RECT& m = s.listMargins;
  if (HWND l = GetDlgItem(dialog, kRedirectDialogList))
    MoveWindow(l, frame.left + m.left, frame.top + m.top, frameRight - frame.left - m.left - m.right,
               frameBottom - frame.top - m.top - m.bottom, TRUE);
  InvalidateRect(dialog, nullptr, TRUE);
}

int32_t* Placement(int kind) { return Catalog().placements[kKinds[kind].group]; }

int SelectedItem(int kind) {
  const DialogState& s = State(kind);
  if (!s.list) return -1;
  const int index = static_cast<int>(SendMessageA(s.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  if (index < 0) return -1;
  LVITEMA item = {};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  if (!SendMessageA(s.list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return -1;
  return item.lParam == kListPlaceholderItem ? -1 : static_cast<int>(item.lParam);
}

// Whether the pointer lies in the redirection column of the list.
bool PointerInRedirectionColumn(int kind) {
  const DialogState& s = State(kind);
  POINT p;
  if (!s.list || !GetCursorPos(&p)) return false;
  ScreenToClient(s.list, &p);
  int left = 0;
  for (int c = 0; c < kKinds[kind].columns; ++c) {
    const int w = static_cast<int>(SendMessageA(s.list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
    if (p.x >= left && p.x < left + w) return c == kKinds[kind].redirectColumn;
    left += w;
  }
  return false;
}

void UpdateButtons(HWND dialog, int kind) {
  const int item = SelectedItem(kind);
  bool manual = false, keeps = false;
  if (kind == kDevices) {
    const std::vector<BlockDeviceRow>& rows = Catalog().rows;
    manual = item >= 0 && item < static_cast<int>(rows.size()) && rows[item].manualType > 0;
    keeps = DeviceRowKeepsItself(item);
  } else {
    const BlockDataRecords& d = BlockData();
    manual = item >= 0 && d.symbols && d.symbols->entries[item].manualTarget > 0;
    keeps = SymbolEntryKeepsItself(item);
  }
  EnableWindow(GetDlgItem(dialog, kUndo), manual);
  EnableWindow(GetDlgItem(dialog, kChoose), !keeps);
}

void Refresh(HWND dialog, int kind) {
  RedrawListVisibleItems(State(kind).list);
  if (kind == kDevices) UpdateDeviceDialogOkButton(dialog);
  else UpdateSymbolDialogOkButton(dialog);
  UpdateButtons(dialog, kind);
}

// The device type picker worked on a certified maker's database: its numbers are not those of
// the master device database the rows refer to.
bool PickedFromCertifiedDatabase() {
  const Ond* ond = TheOnd();
  return ond && ond->qualified_databases && ond->qualified_databases->kinds[kMakerDeviceKind].qualified == 1;
}

// The pickers: the chosen target given to the row (1), or nothing (0).
int PickDeviceType(HWND dialog, int row) {
  std::vector<BlockDeviceRow>& rows = Catalog().rows;
  if (row < 0 || row >= static_cast<int>(rows.size())) return 0;
  int32_t type = rows[row].manualType, data = rows[row].manualData;
  State(kDevices).skipSelectedPaint = true;
  const int picked =
      CallPickoraSetKeszulekTipus(dialog, rows[row].letters, -1, &type, &data, nullptr, kDevicePickerScope, "");
  State(kDevices).skipSelectedPaint = false;
  DrawingDataAdress(1);
  if (!picked || type < 1 || PickedFromCertifiedDatabase()) return 0;
  DataBaseUnitClose(kPickedStoreUnit);
  return SetDeviceRowTarget(row, type, data);
}

int PickSymbol(HWND dialog, int entry) {
  if (!CallPickoraSetAramSzimbol(dialog)) return 0;
  return SetSymbolTarget(entry, CurrentCircuitSymbol().number);
}

void Command(HWND dialog, int kind, int id, bool doubleClick) {
  const int item = SelectedItem(kind);
  if (item < 0 && id != kUndoAll) return;
  int result = 0;
  if (kind == kDevices) {
    if (id == kUndoAll) {
      BeginWaitCursor();
      UndoAllDeviceRedirections();
      EndWaitCursor();
    } else if (id == kUndo) {
      UndoDeviceRowRedirection(item);
    } else {
      result = doubleClick ? DeviceRowDoubleClick(item, PointerInRedirectionColumn(kind)) : NewDeviceRowRedirection(item);
      if (result == 2) PickDeviceType(dialog, item);
    }
  } else {
    if (id == kUndoAll) {
      UndoAllSymbolRedirections();
    } else if (id == kUndo) {
      UndoSymbolRedirection(item);
    } else {
      result = doubleClick ? SymbolEntryDoubleClick(item, PointerInRedirectionColumn(kind)) : NewSymbolRedirection(item);
      if (result == 2) PickSymbol(dialog, item);
    }
  }
  Refresh(dialog, kind);
}

void ShowMenu(HWND dialog, int kind) {
  const int item = SelectedItem(kind);
  bool manual = false, any = false, keeps = false;
  if (kind == kDevices) {
    for (const BlockDeviceRow& r : Catalog().rows) any |= r.manualType > 0;
    manual = item >= 0 && item < static_cast<int>(Catalog().rows.size()) && Catalog().rows[item].manualType > 0;
    keeps = DeviceRowKeepsItself(item);
  } else if (const BlockSymbolTable* t = BlockData().symbols) {
    for (int k = 0; k < 2048; ++k) any |= t->entries[k].inUse && t->entries[k].manualTarget > 0;
    manual = item >= 0 && t->entries[item].manualTarget > 0;
    keeps = SymbolEntryKeepsItself(item);
  }
  const std::string entry = ModuleText(kKinds[kind].menuText, kind == kDevices
                                                                  ? "K\xe9sz\xfcl\xe9k t\xedpus \xe1tir\xe1ny\xedt\xe1sa......."
                                                                  : "Szimb\xf3lum \xe1tir\xe1ny\xedt\xe1sa.......");
  ShowRedirectPopupMenu(dialog, entry.c_str(), manual, any, keeps);
}

void Fill(int kind) {
  DialogState& s = State(kind);
  SendMessageA(s.list, LVM_DELETEALLITEMS, 0, 0);
  s.desc.item_count = 0;
  if (kind == kDevices) {
    for (size_t r = 0; r < Catalog().rows.size(); ++r) ListControlAppendItem(s.list, &s.desc, static_cast<LPARAM>(r));
  } else if (const BlockSymbolTable* t = BlockData().symbols) {
    for (int k = 0; k < kBlockSymbols; ++k)
      if (t->entries[k].inUse) ListControlAppendItem(s.list, &s.desc, k);
  }
  s.desc.current_item = s.desc.item_count > 0 ? 0 : -1;
  if (s.desc.item_count > 0) ListControlSetSingleSelection(s.list, &s.desc, 0, 1);
  ListControlShowSelected(s.list, &s.desc);
}

void Init(HWND dialog, int kind) {
  SetWindowLongPtrA(dialog, DWLP_USER, kind);
  DialogState& s = State(kind);
  if (!s.measured) {
    memcpy(s.designedWidths, s.desc.saved_widths, sizeof s.designedWidths);
    s.measured = true;
  }
  GetWindowRect(dialog, &s.designed);
  Measure(dialog, s);
  s.open = true;
  LoadBlockDialogPlacements();
  PlaceRedirectDialog(dialog, Placement(kind));
  if (HMENU menu = GetSystemMenu(dialog, FALSE)) {
    char text[64] = "";
    VrSysString(kResetText, text, sizeof text);
    InsertMenuA(menu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    InsertMenuA(menu, 0, MF_BYPOSITION | MF_STRING, kResetItem, text);
  }
  if (!s.select) s.select = LoadBitmapA(Resources(), "Select");
  s.list = InitListControlColumns(dialog, Resources(), &s.desc, kUserListIni);
  Fill(kind);
  Refresh(dialog, kind);
}

void Reset(HWND dialog, int kind) {
  DialogState& s = State(kind);
  int32_t* p = Placement(kind);
  const RECT& d = s.designed;
  const int designed[4] = {d.left, d.top, d.right - d.left, d.bottom - d.top};
  PlaceRedirectDialog(dialog, designed);
  for (int k = 0; k < 4; ++k) p[k] = kPlacementUnset;
  SetListControlColumnWidths(s.list, s.desc, s.designedWidths);
}

// The row's colours: background by its redirection state.
COLORREF DeviceRowColour(int row) {
  int flags = 0, kind = 0;
  if (!GetDeviceRowRedirectState(row, &flags, nullptr, nullptr, &kind, nullptr))
    return (kind & 0x80) ? RGB(226, 255, 226) : RGB(255, 64, 64);
  if (flags & 0x20) return RGB(216, 255, 216);
  if (flags & 0x10) return RGB(244, 244, 138);
  if (flags & 0x08) return RGB(232, 242, 140);
  return (kind & 0x80) ? RGB(226, 255, 226) : RGB(255, 64, 64);
}

COLORREF SymbolRowColour(int entry) {
  int flags = 0;
  GetEffectiveSymbolTarget(entry, nullptr, &flags, nullptr, nullptr);
  if (SymbolEntryKeepsItself(entry)) return RGB(226, 255, 226);
  if (flags & 8) return RGB(216, 255, 216);
  if (flags & 2) return RGB(255, 128, 64);
  if (flags & 4) return RGB(255, 128, 128);
  return RGB(255, 64, 64);
}

// Icon k of a strip of square icons side by side at (x, y).
void DrawStripIcon(HDC dc, HBITMAP strip, int k, int x, int y) {
  BITMAP b = {};
  if (!strip || !GetObjectA(strip, sizeof b, &b) || b.bmHeight <= 0 || (k + 1) * b.bmHeight > b.bmWidth) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, strip);
  BitBlt(dc, x, y, b.bmHeight, b.bmHeight, memory, k * b.bmHeight, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

// The background of a row's drawing cells: the drawing's own, lighter (darker in the low-colour
// mode) when the row is selected, grey when it has the focus only.
COLORREF DrawingCellColour(bool selected, bool focused) {
  if (selected) return IsWorkColorLow() ? RGB(0, 0, 40) : RGB(255, 255, 216);
  if (focused) return RGB(167, 167, 167);
  const ApplDllVezMu* host = Host();
  return host && host->drawing_settings ? static_cast<COLORREF>(host->drawing_settings->backgroundColour) & 0xFFFFFF
                                        : RGB(255, 255, 255);
}

void DrawRow(const DRAWITEMSTRUCT* item, int kind) {
  const DialogState& s = State(kind);
  HDC dc = item->hDC;
  const int data = static_cast<int>(item->itemData);
  RECT row = item->rcItem;
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  if (data == kListPlaceholderItem) {
    DrawListControlItem(item, s.list, const_cast<ListControlDesc*>(&s.desc), 1);
    return;
  }
  if (selected && s.skipSelectedPaint) {
    State(kind).skipSelectedPaint = false;
    return;
  }
  COLORREF back = kind == kDevices ? DeviceRowColour(data) : SymbolRowColour(data);
  COLORREF text = RGB(0, 0, 0);
  if (selected) back = RGB(0, 0, 127), text = RGB(255, 255, 255);
  else if (focused) back = RGB(167, 167, 167);
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  char columns[8][512] = {};
  RedirectRowIcons icons;
  if (kind == kDevices) DeviceRowTexts(data, columns, &icons);
  else SymbolRowTexts(data, columns, &icons);
  const COLORREF drawingBack = DrawingCellColour(selected, focused);
  int left = row.left;
  for (int c = 0; c < kKinds[kind].columns; ++c) {
    const int w = static_cast<int>(SendMessageA(s.list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
    if (c == kKinds[kind].drawings[0] || c == kKinds[kind].drawings[1]) {
      const RECT cell = {left + 1, row.top + 1, left + w - 1, row.bottom - 3};
      const bool target = c == kKinds[kind].drawings[1];
      if (kind == kDevices) DrawDeviceRowPreview(dc, cell, data, target, focused, drawingBack);
      else DrawSymbolRowPreview(dc, cell, data, target, focused, drawingBack);
      left += w;
      continue;
    }
    int y = row.top + 1, lineIndex = 0;
    for (char* line = columns[c]; line && *line; ++lineIndex) {
      char* end = strchr(line, '\n');
      const int n = end ? static_cast<int>(end - line) : static_cast<int>(strlen(line));
      RECT r = {left + 2, y, left + w - 2, y + kRowLine};
      if (c == kKinds[kind].redirectColumn) {
        for (const RedirectRowIcon& icon : {icons.automatic, icons.manual}) {
          if (icon.icon < 0 || icon.line != lineIndex) continue;
          DrawStripIcon(dc, s.select, icon.icon, left + 2, y);
          r.left += kIconRoom;
        }
      }
      char part[512];
      memcpy(part, line, static_cast<size_t>(n));
      part[n] = 0;
      DrawTextEllipsis(dc, part, n, sizeof part, &r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
      y += kRowLine;
      line = end ? end + 1 : nullptr;
    }
    left += w;
  }
  HBRUSH grey = CreateSolidBrush(RGB(164, 164, 164));
  RECT bottom = {row.left, row.bottom - 2, row.right, row.bottom};
  FillRect(dc, &bottom, grey);
  DeleteObject(grey);
}

INT_PTR Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, int kindAtInit) {
  const int kind = message == WM_INITDIALOG ? kindAtInit : KindOf(dialog);
  DialogState& s = State(kind);
  switch (message) {
    case WM_INITDIALOG: Init(dialog, kind); return TRUE;
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m) m->itemHeight = static_cast<UINT>(kKinds[kind].rowHeight);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kRedirectDialogList) return FALSE;
      DrawRow(item, kind);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kRedirectDialogList) return FALSE;
      auto onSelect = [](HWND d, LPARAM) { UpdateButtons(d, KindOf(d)); };
      auto onUndo = [](HWND d) { Command(d, KindOf(d), kUndo, false); };
      auto onNew = [](HWND d) { Command(d, KindOf(d), kChoose, false); };
      auto onDouble = [](HWND d) { Command(d, KindOf(d), kChoose, true); };
      auto onMenu = [](HWND d) { ShowMenu(d, KindOf(d)); };
      ListControlNotify(dialog, kRedirectDialogList, n, &s.desc, onSelect, onUndo, onNew, onDouble, onMenu, 0);
      return TRUE;
    }
    case WM_MOVE: {
      if (!s.open) return FALSE;
      RECT r;
      GetWindowRect(dialog, &r);
      Placement(kind)[0] = r.left;
      Placement(kind)[1] = r.top;
      return FALSE;
    }
    case WM_SIZE: {
      if (!s.open) return FALSE;
      RECT r;
      GetWindowRect(dialog, &r);
      const int w = r.right - r.left, h = r.bottom - r.top;
      const int dw = s.designed.right - s.designed.left, dh = s.designed.bottom - s.designed.top;
      Placement(kind)[2] = w > dw ? w : dw;
      Placement(kind)[3] = h > dh ? h : dh;
      LayOut(dialog, s);
      return FALSE;
    }
    case WM_GETMINMAXINFO: SetSizeableDlgMaxSize(reinterpret_cast<MINMAXINFO*>(lParam)); return FALSE;
    case WM_HELP:
      HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kKinds[kind].help));
      return TRUE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kResetItem) {
        Reset(dialog, kind);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          if (kind == kDevices) {
            TakeDeviceRedirections();
          } else {
            BeginWaitCursor();
            TakeSymbolRedirections();
            EndWaitCursor();
          }
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          if (kind == kDevices) {
            BeginWaitCursor();
            RestoreDeviceRedirections();
            EndWaitCursor();
          } else {
            RestoreSymbolRedirections();
          }
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        case kChoose:
        case kUndo:
        case kUndoAll: Command(dialog, kind, LOWORD(wParam), false); return TRUE;
        case kHelp:
          HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kKinds[kind].help));
          return TRUE;
        default: return FALSE;
      }
    case WM_DESTROY:
      s.open = false;
      if (s.select) DeleteObject(s.select);
      s.select = nullptr;
      CloseListControl(&s.list, &s.desc, kUserListIni);
      return FALSE;
    default: return FALSE;
  }
}

std::string Number(int n) {
  char text[16];
  snprintf(text, sizeof text, "%i.", n);
  return text;
}

// The nominal values of a text of up to three tab-separated values, each on its own line.
std::string Values(const char* text, size_t size) {
  std::string out, value;
  int lines = 0;
  for (size_t i = 0; i <= size && lines < 3; ++i) {
    const char c = i < size ? text[i] : 0;
    if (c == '\t' || c == 0) {
      out += (value.empty() || value[0] == '?') ? "" : value;
      out += "\n";
      value.clear();
      ++lines;
      if (c == 0) break;
    } else {
      value += c;
    }
  }
  while (lines++ < 3) out += "\n";
  return out;
}

std::string DeviceValues(const DeviceWorkRecord& w) {
  ManufacturerRef maker = {};
  memcpy(&maker, w.typeSource, sizeof maker);
  char makerText[128] = "";
  GetManufacturerNameText(maker, makerText, sizeof makerText);
  return std::string(makerText) + "\n" + std::string(w.typeName, strnlen(w.typeName, sizeof w.typeName)) + "\n" +
         Number(w.typeReference) + "\n" + Values(w.nominalText, strnlen(w.nominalText, sizeof w.nominalText)) +
         Number(w.nominalReference) + "\n" + Number(w.symbolPartCount) + "\n" + Number(w.terminalPointCount);
}

std::string DeviceLabels(bool withPlainType) {
  const std::string type = Shared(327), data = ModuleText(21107, "Adat...........");
  std::string out = "Adatb\xe1zis:\n";
  if (withPlainType) out += type + "\n";
  out += type + " [id]\n" + Shared(329) + " 1:\n 2:\n 3:\n" + data + ": [id]\n" + Shared(375) + ":\n" +
         ModuleText(21108, "Doboz...........") + ":";
  return out;
}

std::string FlagLines(int flags) {
  std::string t, a;
  auto join = [](std::string& s, const std::string& part) { s += (s.empty() ? "" : ", ") + part; };
  if (flags & 0x40) join(t, "[id]");
  if (flags & 0x20) join(t, Shared(334));
  if (flags & 0x10) join(t, ModuleText(21114, "N\xe9v szerint........"));
  if (flags & 4) join(a, "[id]");
  if (flags & 2) join(a, ModuleText(21107, "Adat..........."));
  return (t.empty() ? std::string("T: - ...") : "T: " + t) + "\n" + (a.empty() ? std::string("A:- ...") : "A: " + a);
}

}  // namespace

bool MoveToBlockDialogPlacement(HWND dialog, const int placement[4]) {
  int left = placement[0], top = placement[1];
  const int width = placement[2], height = placement[3];
  if (width == kPlacementUnset || height == kPlacementUnset || width <= 0 || height <= 0) return false;
  if (left == kPlacementUnset && top == kPlacementUnset) return false;
  RECT now;
  GetWindowRect(dialog, &now);
  if (left == kPlacementUnset) left = now.left;
  if (top == kPlacementUnset) top = now.top;
  MoveDialogBoxToPoint_EX(dialog, left, top, width, height);
  return true;
}

void PlaceRedirectDialog(HWND dialog, const int placement[4]) {
  if (MoveToBlockDialogPlacement(dialog, placement)) LayOut(dialog, State(KindOf(dialog)));
}

void UpdateDeviceDialogOkButton(HWND dialog) { EnableWindow(GetDlgItem(dialog, IDOK), DeviceRedirectionChanged()); }
void UpdateSymbolDialogOkButton(HWND dialog) { EnableWindow(GetDlgItem(dialog, IDOK), SymbolRedirectionChanged()); }

void DeviceRowTexts(int row, char columns[8][512], RedirectRowIcons* icons) {
  RedirectRowIcons none;
  if (!icons) icons = &none;
  *icons = RedirectRowIcons();
  for (int c = 0; c < 8; ++c) columns[c][0] = 0;
  const std::vector<BlockDeviceRow>& rows = Catalog().rows;
  const BlockDataRecords& d = BlockData();
  if (row < 0 || row >= static_cast<int>(rows.size()) || !d.devices) return;
  const BlockDeviceRow& r = rows[row];
  const BlockDeviceEntry* e = r.device >= 0 && r.device < kBlockDevices ? d.devices->entries[r.device] : nullptr;
  if (!e) return;
  std::string name(e->work[0].designation, strnlen(e->work[0].designation, sizeof e->work[0].designation));
  if (r.contained >= 0) name += ":" + std::to_string(r.contained + 1);
  Put(columns[0], name);
  Put(columns[1], DeviceLabels(true));
  Put(columns[2], DeviceValues(e->work[0]));
  std::string redirect;
  if (r.kind & 0x80) {
    redirect = "\xd6nmaga --->\n[\xd6nmaga]";
    icons->automatic = {4, 1};
  } else {
    int flags = 0;
    if (GetDeviceRowRedirectState(row, &flags, nullptr, nullptr, nullptr, nullptr))
      redirect = ModuleText(21106, "\xc1tir\xe1ny\xedt\xe1s --->........");
    redirect += "\n";
    // The automatic choice on line 1 with its icon, the user's below it.
    icons->automatic = {r.automaticType > 0 ? 4 : 5, 1};
    int next = 2;
    if (r.automaticFlags >= 8) {
      redirect += "[" + Shared(414) + "]\n" + FlagLines(r.automaticFlags) + "\n";
      next = 4;
    } else {
      redirect += "\n";
    }
    if (r.manualState) {
      icons->manual = {r.manualState == 5 ? 5 : r.manualState == 3 ? 2 : 3, next};
      const std::vector<RedirectTypeEntry>& types = Catalog().types;
      const bool known = r.manualType >= 1 && r.manualType <= static_cast<int>(types.size());
      char line[128];
      if (known)
        snprintf(line, sizeof line, "%s: %.37s [%i]", Shared(334).c_str(), types[r.manualType - 1].name, r.manualType);
      else
        snprintf(line, sizeof line, "%s: ??? [%i]", Shared(334).c_str(), r.manualType);
      redirect += "[" + ModuleText(21113, "K\xe9zi........") + "]\n" + line + "\n" + FlagLines(r.manualFlags);
    }
  }
  Put(columns[4], redirect);
  Put(columns[5], DeviceLabels(false));
  Put(columns[6], DeviceValues(e->work[1]));
}

void SymbolRowTexts(int entry, char columns[7][512], RedirectRowIcons* icons) {
  RedirectRowIcons none;
  if (!icons) icons = &none;
  *icons = RedirectRowIcons();
  for (int c = 0; c < 7; ++c) columns[c][0] = 0;
  const BlockDataRecords& d = BlockData();
  if (!d.symbols || entry < 0 || entry >= kBlockSymbols) return;
  const BlockSymbolEntry& e = d.symbols->entries[entry];
  const std::string labels = "Sz\xe1m:\nN\xe9v:\n" + ModuleText(21115, "Keret........") + "\n" +
                             ModuleText(21116, "Pont sz\xe1m........") + "\n" +
                             ModuleText(21102, "Csatlakoz\xf3 pont:................") + "\n" +
                             ModuleText(21103, "Fel\xfclet........");
  Put(columns[0], labels);
  Put(columns[4], labels);
  auto number = [](int k) {
    char text[16];
    if (k >= 2048) snprintf(text, sizeof text, "M:%i.", k - 2047);
    else snprintf(text, sizeof text, "%i.", k + 1);
    return std::string(text);
  };
  std::string rotations;
  for (int r = 0; r < 4; ++r)
    if (e.rotationUsed[r]) rotations += (rotations.empty() ? "" : ", ") + std::to_string(r * 90);
  Put(columns[1], number(entry) + "\n" + std::string(e.name, strnlen(e.name, sizeof e.name)) + "\n" +
                      std::string(e.frameName, strnlen(e.frameName, sizeof e.frameName)) + "\n" +
                      std::to_string(e.pointCount) + "\n" + (rotations.empty() ? "???" : rotations));
  int target = 0, flags = 0, manualState = 0;
  const bool redirected = GetEffectiveSymbolTarget(entry, &target, &flags, nullptr, &manualState);
  const std::vector<RedirectSymbolEntry>& list = Catalog().symbols;
  std::string redirect;
  if (SymbolEntryKeepsItself(entry)) {
    redirect = "\xd6nmaga --->\n[\xd6nmaga]";
    icons->automatic = {4, 1};
  } else {
    if (redirected) redirect = ModuleText(21106, "\xc1tir\xe1ny\xedt\xe1s --->........");
    redirect += "\n";
    icons->automatic = {e.automaticTarget > 0 ? 4 : 5, 1};
    std::string marks;
    if (e.automaticFlags & kFoundByName) marks = ModuleText(21114, "N\xe9v szerint........");
    if (e.automaticFlags & kFoundByNumber) marks += (marks.empty() ? "" : ", ") + std::string("[id]");
    redirect += e.automaticTarget > 0 ? "[" + Shared(414) + "] " + marks + "\n" : "\n";
    if (e.manualTarget > 0) {
      // In effect, usable but switched off, or unusable.
      icons->manual = {manualState == 7 ? 2 : manualState == 5 ? 3 : 5, 2};
      const int m = e.manualTarget;
      const bool known = m >= 1 && m <= static_cast<int>(list.size());
      char line[128];
      if (known)
        snprintf(line, sizeof line, "%s: %.36s [%i]", Shared(334).c_str(), list[m - 1].name, m);
      else
        snprintf(line, sizeof line, "%s: ??? [%i]", Shared(334).c_str(), m);
      redirect += "[" + ModuleText(21113, "K\xe9zi........") + "]\n" + line;
    }
  }
  Put(columns[3], redirect);
  if (redirected && target >= 1 && target <= static_cast<int>(list.size()))
    Put(columns[5], number(target - 1) + "\n" + std::string(list[target - 1].name, strnlen(list[target - 1].name, 36)));
  else
    Put(columns[5], "???");
}

INT_PTR CALLBACK DeviceRedirectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Proc(dialog, message, wParam, lParam, kDevices);
}
INT_PTR CALLBACK SymbolRedirectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Proc(dialog, message, wParam, lParam, kSymbols);
}

INT_PTR ShowDeviceRedirectBox(HWND owner) {
  if (!BeginDeviceRedirection()) return 0;
  const INT_PTR result = DialogBoxParamA(Resources(), kKinds[kDevices].templateName, owner, DeviceRedirectDlgProc, 0);
  return result == IDOK ? IDOK : IDCANCEL;
}

INT_PTR ShowSymbolRedirectBox(HWND owner) {
  if (!BeginSymbolRedirection()) return 0;
  const INT_PTR result = DialogBoxParamA(Resources(), kKinds[kSymbols].templateName, owner, SymbolRedirectDlgProc, 0);
  return result == IDOK ? IDOK : IDCANCEL;
}

}  // namespace schemora
