// The wire list dialogs (see wire_list_dialogs.h).
#include "wires/wire_list_dialogs.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/module_state.h"
#include "common/base/preview.h"
#include "common/lists/list_editors.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "wires/page_wire_check.h"
#include "wires/plan_wire_table.h"
#include "wires/wire_templates.h"
#include "wires/wire_type_edits.h"

namespace schemora {
namespace {

constexpr int kNameEdit = 32101, kLineButton = 32102, kSymbolButton = 32103, kShortNameEdit = 32104,
              kTextButton = 32105, kMarkKindCombo = 32106, kExportButton = 32107, kImportButton = 32108;
constexpr int kCopyButton = 1614, kDeleteButton = 1615, kHelpButton = 2082, kSortButton = 10215;
constexpr int kHelpTopic = 400;
constexpr int kDefaultLayoutCommand = 1006;
constexpr int kColumns = 6, kFirstColumnTitle = 22130;
constexpr int kBaseSuffixString = 22112;
constexpr int kSymbolKindString = 234, kShortNameKindString = 22110, kNoneKindString = 22111;
constexpr int kExportTip = 22201, kImportTip = 22202;
constexpr COLORREF kSelectedBack = 0x7F0000, kFocusBack = 0x7F7F7F;
enum Column { kNameColumn, kLineColumn, kSymbolColumn, kShortNameColumn, kTextColumn, kMarkKindColumn };

struct WireListDialogState {
  HWND list = nullptr;
  ToolTipSet tips{};
  // The host's styles as the dialog found them, and which of them a style dialog used.
  LineStyleData hostLine{};
  TextStyleData hostText{};
  SymbolStyleData hostSymbol{};
  bool lineUsed = false, textUsed = false, symbolUsed = false;
  bool filling = false;  // the fields are being filled: their change notices are not edits
  // An in-place edit left with Enter, Down or Up: the key, and the column that goes on being edited
  // on the row it selected (-1 none).
  int editKey = 0, editColumn = -1;
};
WireListDialogState& D() {
  static WireListDialogState state;
  return state;
}

struct SortDialogState {
  HWND list = nullptr;
};
SortDialogState& SortD() {
  static SortDialogState state;
  return state;
}

struct MarkKindTexts {
  bool loaded = false;
  char names[3][13] = {"Egyiksem...", "Szimbol...", "R\xf6vidn\xe9v..."};
  char baseSuffix[13] = " -> Alap...";
};
MarkKindTexts& Kinds() {
  static MarkKindTexts texts;
  return texts;
}

const int32_t kDefaultWidths[kColumns] = {150, 60, 40, 60, 60, 70};
int32_t g_defaultLayout[kColumns] = {0};
bool g_defaultKept = false;

Ond* App() { return common::Module().ond; }
// The table may be edited while the field store it is written to may be written.
bool Editing() {
  const Ond* ond = App();
  return ond && ond->field_store_writable != 0;
}
DrawingSettingsBlock* HostSettings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

WireTypeRecord* Current() {
  const PlanWireTypes& t = WireTypes();
  if (t.current < 0 || t.current >= WireTableCount()) return nullptr;
  return WireTypeAt(t.current);
}

void RedrawCurrentRow(HWND dialog) {
  (void)dialog;
  if (D().list) InvalidateRect(D().list, nullptr, FALSE);
}

void Changed(HWND dialog) {
  WireTypes().changed = 1;
  RedrawCurrentRow(dialog);
}

// The name or short name field into the current type when it differs.
void TakeTextField(HWND dialog, int id) {
  if (D().filling) return;
  WireTypeRecord* r = Current();
  if (!r) return;
  char text[64] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  char* field = id == kNameEdit ? r->name : r->short_name;
  const size_t room = id == kNameEdit ? sizeof r->name : sizeof r->short_name;
  text[room - 1] = 0;
  if (strncmp(field, text, room) == 0) return;
  memset(field, 0, room);
  memcpy(field, text, strlen(text));
  Changed(dialog);
}

// A style of the current type edited in the host's style dialog through its current slot.
template <typename Style>
void EditStyle(HWND dialog, Style* typeStyle, Style* hostSlot, int (*chooser)(HWND), bool* used) {
  if (!typeStyle || !hostSlot) return;
  memcpy(hostSlot, typeStyle, sizeof(Style));
  *used = true;
  if (!chooser(dialog)) return;
  memcpy(typeStyle, hostSlot, sizeof(Style));
  Changed(dialog);
  ShowWireTypeFields(dialog, 1);
}

void SetMarkKind(HWND dialog, int kind) {
  WireTypeRecord* r = Current();
  if (!r) return;
  if (kind < 0 || kind > 2) {
    MessageBeep(0);
    return;
  }
  if (r->mark_kind == kind) return;
  r->mark_kind = static_cast<uint8_t>(kind);
  Changed(dialog);
  ShowWireTypeFields(dialog, 1);
}

// The column under the pointer in the current row, from the column widths.
int ColumnAtPointer(HWND list) {
  POINT at{0, 0};
  GetCursorPos(&at);
  ScreenToClient(list, &at);
  const ListControlDesc& desc = WireListDesc();
  int left = 0;
  for (int c = 0; c < kColumns; ++c) {
    const int width = desc.current_widths[c] > 0 ? desc.current_widths[c] : desc.saved_widths[c];
    if (at.x < left + width) return c;
    left += width;
  }
  return kColumns - 1;
}

void Refill(HWND dialog) {
  FillWireTypeList(D().list, &WireListDesc(), WireTypes().current);
  ResetWireListEditFields(dialog);
  ShowWireTypeFields(dialog, 1);
}

void InitWireListDialog(HWND dialog) {
  WireListDialogState& d = D();
  RememberWireListDefaultLayout();
  SetDlgSysMenu(dialog);
  LoadWireMarkKindTexts();
  ResetWireListEditFields(dialog);
  IndexPlanWireTypes();
  d.list = InitListControlColumns(dialog, Resources(), &WireListDesc(), kUserListIni);
  FillWireTypeList(d.list, &WireListDesc(), WireTypes().current);
  ShowWireTypeFields(dialog, 1);
  d.editKey = 0;
  d.editColumn = -1;
  memset(&d.tips, 0, sizeof d.tips);
  SetToolTipWindow(&d.tips, dialog, kExportButton, kExportTip, 0);
  SetToolTipWindow(&d.tips, dialog, kImportButton, kImportTip, 0);
}

bool DragAllowed() {
  const ApplDllVezMu* host = Host();
  return WireTypes().count > 1 && host && host->plan_writable != 0;
}

void OnSelect(HWND dialog, LPARAM item) { WireListSelect(dialog, static_cast<int>(item)); }
void OnDelete(HWND dialog) { DeleteCurrentWireType(dialog); }
void OnInsert(HWND dialog) { CopyCurrentWireType(dialog, 1); }

}  // namespace

void DrawWireTypeSampleItem(const DRAWITEMSTRUCT* item) {
  const WireTypeRecord* r = Current();
  if (!item || !r) return;
  RECT rect = item->rcItem;
  switch (static_cast<int>(item->CtlID)) {
    case kLineButton: {
      LineStyleData line;
      memcpy(&line, &r->line_style, sizeof line);
      DrawLineSample(item->hDC, &rect, &line, 1);
      break;
    }
    case kSymbolButton: {
      SymbolStyleData symbol;
      memcpy(&symbol, &r->mark_symbol_style, sizeof symbol);
      DrawSymbolSample(item->hDC, &rect, &symbol, 1);
      break;
    }
    case kTextButton: {
      TextStyleData text;
      memcpy(&text, &r->mark_text_style, sizeof text);
      DrawTextSample(item->hDC, &rect, &text, r->short_name, 1);
      break;
    }
    default:
      break;
  }
}

INT_PTR WireListDialogMessage(HWND dialog, HWND& list, ToolTipSet& tips, int helpTopic,
                              UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != kDefaultLayoutCommand) return FALSE;
      RestoreWireListDefaultLayout(list);
      return TRUE;
    case WM_HELP:
      HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(helpTopic));
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&tips, dialog, wParam, lParam);
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&tips, dialog);
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&tips, dialog);
      CloseListControl(&list, &WireListDesc(), kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

bool WireTypeOwnerDraw(UINT message, LPARAM lParam) {
  if (message == WM_MEASUREITEM) {
    if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) m->itemHeight = 16 + 2;
    return true;
  }
  if (message != WM_DRAWITEM) return false;
  const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  if (!item) return false;
  if (static_cast<int>(item->CtlID) == kWireTypeList) DrawWireTypeListItem(item, &WireListDesc());
  else DrawWireTypeSampleItem(item);
  return true;
}

namespace {

INT_PTR CALLBACK WireListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  WireListDialogState& d = D();
  switch (message) {
    case WM_INITDIALOG:
      InitWireListDialog(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kWireTypeList) return FALSE;
      if (n->code == NM_CLICK) {
        WireListClick(dialog);
        return TRUE;
      }
      ListControlNotify(dialog, kWireTypeList, n, &WireListDesc(), OnSelect, OnDelete, OnInsert, nullptr, nullptr,
                        DragAllowed() ? 1 : 0);
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) {
        const WireTypeRecord* r = Current();
        ListControlDragMove(wParam, lParam, r && r->base_flag == 1 ? 1 : 0);
      }
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (IsListControlDragActive()) DropWireTypeAt(dialog, ListControlDragEnd());
      return FALSE;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      return WireTypeOwnerDraw(message, lParam) ? TRUE : FALSE;
    case WM_PAINT:
      PaintWireTypeSamples(dialog);
      return FALSE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      DrawingSettingsBlock* host = HostSettings();
      WireTypeRecord* r = Current();
      switch (id) {
        case IDOK:
          if (WireTypes().changed) {
            const int answer = AskApplyChangedWireStyles(dialog);
            if (answer == IDCANCEL) return TRUE;
            if (answer == IDYES) WireTypes().rewriteRequest = 1;
          }
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kCopyButton:
          CopyCurrentWireType(dialog, 0);
          return TRUE;
        case kDeleteButton:
          DeleteCurrentWireType(dialog);
          return TRUE;
        case kHelpButton:
          HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic);
          return TRUE;
        case kSortButton:
          ShowWireSortDialog(dialog);
          return TRUE;
        case kNameEdit:
        case kShortNameEdit:
          if (code == EN_CHANGE) TakeTextField(dialog, id);
          return TRUE;
        case kLineButton:
          if (r && host) EditStyle(dialog, &r->line_style, &host->currentLineStyle, SetLineAttrib, &d.lineUsed);
          return TRUE;
        case kSymbolButton:
          if (r && host)
            EditStyle(dialog, &r->mark_symbol_style, &host->currentSymbolStyle, SetAttribSimbol, &d.symbolUsed);
          return TRUE;
        case kTextButton:
          if (r && host) EditStyle(dialog, &r->mark_text_style, &host->currentTextStyle, SetTextAttrib, &d.textUsed);
          return TRUE;
        case kMarkKindCombo:
          if (code == CBN_SELCHANGE && !d.filling)
            SetMarkKind(dialog, static_cast<int>(SendDlgItemMessageA(dialog, kMarkKindCombo, CB_GETCURSEL, 0, 0)));
          return TRUE;
        case kExportButton:
          SaveWireTemplate(dialog);
          return TRUE;
        case kImportButton:
          if (LoadWireTemplate(dialog) == 0) Refill(dialog);
          return TRUE;
        default:
          return FALSE;
      }
    }
    default:
      return WireListDialogMessage(dialog, d.list, d.tips, kHelpTopic, message, wParam, lParam);
  }
}

// "AramWireListSortBox": a row picked or a drag dropped on a row moves the current type there.
void SortMove(HWND dialog, int row) {
  (void)dialog;
  if (MoveWireTypeToListPos(row) == 0) FillWireTypeList(SortD().list, &WireListDesc(), WireTypes().current);
}
void OnSortSelect(HWND dialog, LPARAM item) { SortMove(dialog, static_cast<int>(item)); }

INT_PTR CALLBACK SortDirectionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM);

INT_PTR CALLBACK WireSortDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SortDialogState& s = SortD();
  switch (message) {
    case WM_INITDIALOG:
      SetDlgSysMenu(dialog);
      s.list = InitListControlColumns(dialog, Resources(), &WireListDesc(), kUserListIni);
      FillWireTypeList(s.list, &WireListDesc(), WireTypes().current);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kWireTypeList) return FALSE;
      ListControlNotifySimple(dialog, kWireTypeList, n, &WireListDesc(), OnSortSelect, 0);
      return TRUE;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (IsListControlDragActive()) {
        const int row = ListControlDragEnd();
        if (row >= 0) SortMove(dialog, row);
      }
      return FALSE;
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      return WireTypeOwnerDraw(message, lParam) ? TRUE : FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kSortButton:
          if (DialogBoxParamA(Resources(), "DirectionSortABCBox", dialog, SortDirectionDialogProc, 0) == 1)
            FillWireTypeList(s.list, &WireListDesc(), WireTypes().current);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      CloseListControl(&s.list, &WireListDesc(), kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

// "DirectionSortABCBox": the remembered direction; OK remembers the one chosen and sorts.
INT_PTR CALLBACK SortDirectionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CheckRadioButton(dialog, kSortAscending, kSortDescending, WireSortDirection());
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kSortAscending:
        case kSortDescending:
          CheckRadioButton(dialog, kSortAscending, kSortDescending, LOWORD(wParam));
          return TRUE;
        case IDOK:
          WireSortDirection() =
              IsDlgButtonChecked(dialog, kSortDescending) == BST_CHECKED ? kSortDescending : kSortAscending;
          SortWireTypesByName(WireSortDirection());
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

}  // namespace

ListControlDesc& WireListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d;
    memset(&d, 0, sizeof d);
    strncpy(d.section, "SetWireList", sizeof d.section - 1);
    d.column_count = kColumns;
    d.first_title_id = kFirstColumnTitle;
    d.control_id = kWireTypeList;
    d.current_item = -1;
    for (int i = 0; i < kColumns; ++i) d.saved_widths[i] = d.current_widths[i] = kDefaultWidths[i];
    return d;
  }();
  return desc;
}

void RememberWireListDefaultLayout() {
  if (g_defaultKept) return;
  g_defaultKept = true;
  memcpy(g_defaultLayout, WireListDesc().saved_widths, sizeof g_defaultLayout);
}

void RestoreWireListDefaultLayout(HWND list) {
  RememberWireListDefaultLayout();
  SetListControlColumnWidths(list, WireListDesc(), g_defaultLayout);
}

int& WireSortDirection() {
  static int direction = kSortAscending;
  return direction;
}

void LoadWireMarkKindTexts() {
  MarkKindTexts& k = Kinds();
  if (k.loaded) return;
  k.loaded = true;
  VrSysString(kSymbolKindString, k.names[1], 12);
  char text[13] = {};
  if (LoadStringA(Resources(), kShortNameKindString, text, sizeof text) > 0) strcpy(k.names[2], text);
  if (LoadStringA(Resources(), kNoneKindString, text, sizeof text) > 0) strcpy(k.names[0], text);
  if (LoadStringA(Resources(), kBaseSuffixString, text, sizeof text) > 0) strcpy(k.baseSuffix, text);
}

const char* WireMarkKindText(int kind) { return kind >= 0 && kind <= 2 ? Kinds().names[kind] : ""; }

void ShowWireTypeFields(HWND dialog, int editFlag) {
  const PlanWireTypes& t = WireTypes();
  const WireTypeRecord* r = Current();
  WireListDialogState& d = D();
  d.filling = true;
  if (editFlag) {
    EnableWindow(GetDlgItem(dialog, kCopyButton), Editing() && t.count < kMaxWireTypes);
    EnableWindow(GetDlgItem(dialog, kSortButton), t.count > 1);
    EnableWindow(GetDlgItem(dialog, kDeleteButton), t.count > 1 && r && r->base_flag != 1);
  }
  if (r) {
    char name[33] = {}, shortName[9] = {};
    memcpy(name, r->name, 32);
    memcpy(shortName, r->short_name, 8);
    SetDlgItemTextA(dialog, kNameEdit, name);
    SetDlgItemTextA(dialog, kShortNameEdit, shortName);
    if (editFlag) SendDlgItemMessageA(dialog, kMarkKindCombo, CB_SETCURSEL, r->mark_kind <= 2 ? r->mark_kind : 0, 0);
    else SetDlgItemTextA(dialog, kMarkKindCombo, WireMarkKindText(r->mark_kind));
  }
  d.filling = false;
  PaintWireTypeSamples(dialog);
}

void PaintWireTypeSamples(HWND dialog) {
  for (int id : {kLineButton, kSymbolButton, kTextButton})
    if (HWND item = GetDlgItem(dialog, id)) InvalidateRect(item, nullptr, FALSE);
}

void FillWireTypeList(HWND list, ListControlDesc* desc, int position) {
  if (!desc) return;
  const PlanWireTypes& t = WireTypes();
  int wanted = position < 0 ? 0 : position;
  if (wanted > WireTableCount() - 1) wanted = WireTableCount() - 1;
  int current = 0;
  for (int k = 0; k < t.count; ++k)
    if (t.index[k + 1] == wanted) current = k;
  if (!list) {
    desc->item_count = t.count;
    desc->current_item = t.count > 0 ? current : -1;
    return;
  }
  ListControlResetItems(list, desc, t.count, t.count > 0 ? current : -1);
  ListControlShowSelected(list, desc);
}

void DrawWireTypeListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc) {
  if (!item || !desc || item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem)) return;
  const PlanWireTypes& t = WireTypes();
  const int row = static_cast<int>(item->itemData);
  if (row < 0 || row >= t.count) return;
  const WireTypeRecord* r = WireTypeAt(t.index[row + 1]);
  if (!r) return;
  ReadListColumnWidths(item, desc);
  HDC dc = item->hDC;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const COLORREF back = selected ? kSelectedBack
                                 : ((item->itemState & ODS_FOCUS) ? kFocusBack : GetSysColor(COLOR_WINDOW));
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  RECT cell = item->rcItem;
  for (int c = 0; c < kColumns && c < desc->column_count; ++c) {
    cell.right = cell.left + desc->current_widths[c];
    RECT inner = cell;
    InflateRect(&inner, -2, -1);
    std::string text;
    switch (c) {
      case kNameColumn:
        text.assign(r->name, strnlen(r->name, 32));
        if (r->base_flag == 1) text += Kinds().baseSuffix;
        else if (t.usage && t.usage[t.index[row + 1]].state > 1) text += " *";
        break;
      case kLineColumn: {
        LineStyleData line;
        memcpy(&line, &r->line_style, sizeof line);
        DrawLineSample(dc, &inner, &line, 1);
        break;
      }
      case kSymbolColumn: {
        SymbolStyleData symbol;
        memcpy(&symbol, &r->mark_symbol_style, sizeof symbol);
        DrawSymbolSample(dc, &inner, &symbol, 1);
        break;
      }
      case kShortNameColumn:
        text.assign(r->short_name, strnlen(r->short_name, 8));
        break;
      case kTextColumn: {
        TextStyleData style;
        memcpy(&style, &r->mark_text_style, sizeof style);
        char shortName[9] = {};
        memcpy(shortName, r->short_name, 8);
        DrawTextSample(dc, &inner, &style, shortName, 1);
        break;
      }
      case kMarkKindColumn:
        if (r->mark_kind == 1 || r->mark_kind == 2) text = WireMarkKindText(r->mark_kind);
        break;
      default:
        break;
    }
    if (!text.empty()) {
      std::string shown = text;
      DrawTextEllipsis(dc, &shown[0], static_cast<int>(shown.size()), static_cast<int>(shown.size()) + 1, &inner,
                       DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    cell.left = cell.right;
  }
}

void ResetWireListEditFields(HWND dialog) {
  WireListDialogState& d = D();
  d.filling = true;
  HWND combo = GetDlgItem(dialog, kMarkKindCombo);
  if (combo) {
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int k = 0; k < 3; ++k) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WireMarkKindText(k)));
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
  }
  const BOOL on = Editing() ? TRUE : FALSE;
  for (int id : {static_cast<int>(IDOK), kMarkKindCombo, kNameEdit, kShortNameEdit})
    EnableWindow(GetDlgItem(dialog, id), on);
  SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, 32, 0);
  SendDlgItemMessageA(dialog, kShortNameEdit, EM_LIMITTEXT, 8, 0);
  d.filling = false;
}

void WireListClick(HWND dialog) {
  HWND list = D().list;
  if (!Current() || !list) {
    MessageBeep(0);
    return;
  }
  EditWireListColumn(dialog, ColumnAtPointer(list));
}

void EditWireListColumn(HWND dialog, int column) {
  WireListDialogState& d = D();
  WireTypeRecord* r = Current();
  HWND list = d.list;
  d.editKey = 0;
  d.editColumn = -1;
  if (!r || !list) return;
  int continuation = 0;
  switch (column) {
    case kNameColumn: {
      char buffer[33] = {};
      memcpy(buffer, r->name, 32);
      ListControlTextEdit(dialog, list, &WireListDesc(), kNameColumn, buffer, 32, kNameEdit, &continuation, 1, nullptr);
      break;
    }
    case kLineColumn:
      PostMessageA(dialog, WM_COMMAND, kLineButton, 0);
      break;
    case kSymbolColumn:
      PostMessageA(dialog, WM_COMMAND, kSymbolButton, 0);
      break;
    case kShortNameColumn: {
      char buffer[9] = {};
      memcpy(buffer, r->short_name, 8);
      ListControlTextEdit(dialog, list, &WireListDesc(), kShortNameColumn, buffer, 8, kShortNameEdit, &continuation,
                          1, nullptr);
      break;
    }
    case kTextColumn:
      PostMessageA(dialog, WM_COMMAND, kTextButton, 0);
      break;
    default: {
      const int chosen = ListControlComboEdit(dialog, list, &WireListDesc(), kMarkKindColumn, r->mark_kind,
                                              WireMarkKindText(0), WireMarkKindText(1), WireMarkKindText(2), nullptr,
                                              nullptr, &continuation) & 0xFF;
      if (chosen != 255) SetMarkKind(dialog, chosen);
      break;
    }
  }
  d.editKey = continuation;
  d.editColumn = continuation ? column : -1;
}

void WireListSelect(HWND dialog, int item) {
  PlanWireTypes& t = WireTypes();
  if (item < 0 || item >= t.count) {
    MessageBeep(0);
    return;
  }
  t.current = t.index[item + 1];
  ShowWireTypeFields(dialog, 1);
  // An in-place edit left with Enter, Down or Up goes on in the same column of the new row.
  WireListDialogState& d = D();
  if (d.editKey && d.editColumn >= 0 && Editing()) {
    const int key = d.editKey;
    d.editKey = 0;
    ListControlKeyScroll(d.list, WireListDesc().current_item, key);
    EditWireListColumn(dialog, d.editColumn);
  }
}

void CopyCurrentWireType(HWND dialog, int placeAfter) {
  if (!CopyCurrentWireTypeInTable(placeAfter != 0)) return;
  Refill(dialog);
}

void DeleteCurrentWireType(HWND dialog) {
  if (!DeleteCurrentWireTypeInTable(dialog)) return;
  Refill(dialog);
}

void DropWireTypeAt(HWND dialog, int row) {
  const WireTypeRecord* r = Current();
  if (!r) return;
  if (row < 0) {
    DeleteCurrentWireType(dialog);
    return;
  }
  if (r->base_flag == 1) return;
  if (MoveWireTypeToListPos(row) == 0) Refill(dialog);
}

void ShowWireSortDialog(HWND owner) {
  PlanWireTypes& t = WireTypes();
  uint8_t numbers[kMaxWireTypes] = {};
  for (int p = 0; p < kMaxWireTypes; ++p) numbers[p] = WireTypeAt(p) ? WireTypeAt(p)->number : 0;
  const int changedBefore = t.changed;
  t.changed = 0;
  const INT_PTR answer = DialogBoxParamA(Resources(), "AramWireListSortBox", owner, WireSortDialogProc, 0);
  const bool sorted = t.changed != 0;
  if (answer == 1) {
    if (sorted) IndexPlanWireTypes();
  } else if (sorted) {
    for (int p = 0; p < kMaxWireTypes; ++p)
      if (WireTypeAt(p)) WireTypeAt(p)->number = numbers[p];
    IndexPlanWireTypes();
  }
  t.changed = changedBefore || (answer == 1 && sorted) ? 1 : 0;
  FillWireTypeList(D().list, &WireListDesc(), t.current);
}

int ShowWireListDialog(HWND owner) {
  PlanWireTypes& t = WireTypes();
  const bool own = t.usage == nullptr;
  if (AllocWireTypeUsage() != 0) return 0;
  CollectWireTypeUsage();
  WireListDialogState& d = D();
  t.rewriteRequest = 0;
  d.lineUsed = d.textUsed = d.symbolUsed = false;
  DrawingSettingsBlock* host = HostSettings();
  if (host) {
    d.hostLine = host->currentLineStyle;
    d.hostText = host->currentTextStyle;
    d.hostSymbol = host->currentSymbolStyle;
  }
  if (const Ond* ond = App()) SetListDragCursors(ond->cursor_sort, ond->cursor_not, ond->cursor_delete);
  const INT_PTR answer = DialogBoxParamA(Resources(), "AramWireListBox", owner, WireListDialogProc, 0);
  if (host) {
    if (d.lineUsed) host->currentLineStyle = d.hostLine;
    if (d.textUsed) host->currentTextStyle = d.hostText;
    if (d.symbolUsed) host->currentSymbolStyle = d.hostSymbol;
  }
  if (answer == 1) {
    if (t.rewriteRequest) RunPageWireCheck();
    if (t.changed) {
      SavePlanWireTable();
      StoreBaseWireLineStyle();
    }
  } else if (t.changed) {
    LoadPlanWireTable();
    IndexPlanWireTypes();
  }
  t.rewriteRequest = 0;
  if (own) FreeWireTypeUsage();
  return answer == 1 ? 1 : 0;
}

void WireListCommand() {
  TakeBaseWireLineStyle();
  ShowWireListDialog(MainWindow());
}

}  // namespace schemora
