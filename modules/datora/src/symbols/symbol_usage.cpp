#include "symbols/symbol_usage.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <utility>

#include <commctrl.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/picture_grid.h"
#include "libs/datascope/data_scope.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_choice.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "symbols/current_symbol.h"
#include "symbols/symbol_editor_state.h"
#include "symbols/symbol_list_ops.h"

namespace datora {

namespace {

constexpr int kDeviceUnit = 2;
constexpr int kCertifiedDevices = 5;
constexpr int kCertifiedOffset = 2048;
constexpr int kLowestMakerUnit = 17, kHighestMakerUnit = 127;
constexpr int kTabs = 1799, kUserList = 31102, kTypeList = 1705, kStatus = 1704, kTypeCaption = 1668;
constexpr int kDefaultColumns = 1006;
constexpr int kColumnTitles = 1826;  // the five columns' titles, from this string on
constexpr UINT_PTR kGridPaintTimer = 1;
constexpr UINT kGridPaintDelay = 10;
constexpr double kExampleReach = 15.0;
constexpr int kFrameTitle = 1821, kSymbolTitle = 1822, kFrameTab = 1800, kTypeTab = 1801;
constexpr int kNoFrameUsers = 1820, kNoTypeUsers = 1823, kTypeCaptionText = 1824, kNotSearchedText = 1825;
constexpr int kFrameHelp = 112, kSymbolHelp = 111;
constexpr int kFrameChoiceCaption = 104;
constexpr COLORREF kUsedColour = RGB(200, 0, 0), kFreeColour = RGB(0, 160, 0), kStatusBack = RGB(234, 234, 234);

// The tagged child lists of the device tree: the list's level, item size, buffer size and tag.
struct ChildList {
  int itemBytes, bufferBytes;
  const char* tag;
  int tagBytes;
  size_t nameBytes;  // behind the element number
};
const ChildList kNames = {39, 5046, "NameList_V10.0", 15, 37};
const ChildList kTypes = {43, 5562, "TypeList_V10.0", 15, 37};
const ChildList kNominals = {69, 8919, "NominalList_V10.0", 18, 63};

struct Child {
  int element;
  std::string name;
};

std::vector<Child> Children(int unit, int level, int element, const ChildList& kind) {
  std::vector<char> buffer(static_cast<size_t>(kind.bufferBytes));
  int count = 0;
  std::vector<Child> out;
  if (DataNameListBE_Version(unit, level, kind.bufferBytes, kind.itemBytes, 128, buffer.data(), element, &count, kind.tag,
                             kind.tagBytes) < 0)
    return out;
  for (int i = 0; i < count; ++i) {
    const char* item = buffer.data() + kind.tagBytes + static_cast<size_t>(i) * static_cast<size_t>(kind.itemBytes);
    int16_t number = 0;
    memcpy(&number, item, sizeof number);
    if (number > 0) out.push_back({number, std::string(item + 2, strnlen(item + 2, kind.nameBytes))});
  }
  return out;
}

std::string ScopeLabel(int scope) {
  const ModuleTexts& t = State().texts;
  const int index = scope == datascope::kScopeProject ? kNameProject : scope == datascope::kScopeWorkspace ? kNameWorkSpace : kNameCentral;
  return std::string(t.scopes[index], strnlen(t.scopes[index], sizeof t.scopes[index]));
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// One "Keszulek" store of a folder: a missing file has no device types; a file that does not open
// with the device signature is not searched.
void SearchFolder(int kind, const std::string& folder, const std::string& label, UsageRows& out) {
  SearchedStore store{label, false};
  if (!FileExists(folder + "Keszulek.Msf")) {
    store.searched = true;
  } else if (OpenMasterDataFile(kDeviceUnit, folder.c_str(), MASTERDATA_DEVICES, "Keszulek", common::kDeviceSignature, 0) >= 0) {
    SearchDeviceStore(kDeviceUnit, kind, label, out.rows);
    CloseDataBaseUnitQuiet(kDeviceUnit);
    store.searched = true;
  }
  out.stores.push_back(store);
}

// A device store the central library opens (a manufacturer's): searched with the maker's name
// when it opens, else listed as not searched.
void SearchMakerStore(int kind, const std::string& maker, UsageRows& out) {
  SearchedStore store{maker, false};
  const int unit = maker.empty() ? -1 : OpenQualifiedDataBase_Manufacturer(nullptr, kCertifiedDevices, maker.c_str(), 0);
  if (unit >= kLowestMakerUnit && unit <= kHighestMakerUnit) {
    SearchDeviceStore(unit, kind, maker, out.rows);
    store.searched = true;
  }
  out.stores.push_back(store);
}

// The device databases of the certified-database table that exist, in slot order.
std::vector<std::string> CertifiedDeviceMakers() {
  std::vector<std::string> makers;
  const Ond* ond = Application();
  if (!ond || !ond->qualified_databases || !DetectionQualifiedDataBaseType_Manufacturer(nullptr, kCertifiedDevices))
    return makers;
  for (int slot = 0; slot < QUALIFIED_MAKER_SLOTS; ++slot) {
    const QualifiedDataBaseSlot& entry =
        ond->qualified_databases->slots[QUALIFIED_SYMBOL_KINDS + (kCertifiedDevices - 3) * QUALIFIED_MAKER_SLOTS + slot];
    if (entry.used && entry.name[0]) makers.emplace_back(entry.name, strnlen(entry.name, sizeof entry.name));
  }
  return makers;
}

bool Certified() {
  const SymbolEditorState& e = Editor();
  return e.kind >= 1 && e.kind <= 3 && (e.scopeFlags & kScopeFlagQualified) != 0;
}

// ---- The dialog ----

struct UsageDialog {
  int mode = 0;              // 1: before a deletion
  int kind = 0;
  int current = 0;
  std::vector<SymbolListItem> frameUsers;
  std::vector<int> frameUserNumbers;
  bool gathered = false;
  UsageRows rows;
  int matches = 0;
  HWND page = nullptr;
  HWND typeList = nullptr;   // the type page's list while it is open
  int listedRows = 0;        // the rows inserted into it
  int lastListedRow = -1;
  std::string title;
};
UsageDialog* g_dialog = nullptr;

std::string ItemName(const SymbolListItem& item) { return std::string(item.name, strnlen(item.name, sizeof item.name)); }

void SetStatus(HWND page, int id, const std::string& text) { SetDlgItemTextA(page, id, text.c_str()); }

void UpdateOk(HWND dialog) {
  const UsageDialog& d = *g_dialog;
  HWND ok = GetDlgItem(dialog, IDOK);
  ShowWindow(ok, d.mode ? SW_SHOW : SW_HIDE);
  // The frame's users are its circuit symbols; a symbol's users are device types, whose search
  // must have reached every store.
  const bool refused = d.kind == 1 ? !d.frameUsers.empty() : d.gathered && (d.matches > 0 || !d.rows.Complete());
  EnableWindow(ok, d.mode && !refused);
}

void GatherOnce() {
  UsageDialog& d = *g_dialog;
  if (d.gathered) return;
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  d.rows = GatherTypeUserRows();
  d.matches = 0;
  for (const TypeUserRow& row : d.rows.rows)
    if (RowUsesSymbol(row, d.kind, d.current, d.frameUserNumbers, Certified())) ++d.matches;
  d.gathered = true;
  SetCursor(old);
}

INT_PTR StatusColour(WPARAM wParam, LPARAM lParam, bool used) {
  if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != kStatus) return FALSE;
  static HBRUSH back = CreateSolidBrush(kStatusBack);
  HDC dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, used ? kUsedColour : kFreeColour);
  SetBkColor(dc, kStatusBack);
  return reinterpret_cast<INT_PTR>(back);
}

// ---- Page A: the circuit symbols that use the frame, as example cells ----

// While the page is open the editor shows circuit symbols as examples (kind 11, level 1): the
// cells draw each user's drawing inside the frame being deleted.
struct ExamplePage {
  std::vector<SymbolGridEntry> entries;
  char tips[common::kGridCellCount][sizeof(SymbolGridEntry::name) + 1] = {};
  ToolTipSet tooltips = {};
  SymbolFrameRecord frame = {};
  DrawPoint viewMin = {0, 0}, viewMax = {0, 0};
  int kind = 0, level = 0;
};
ExamplePage& Examples() {
  static ExamplePage page;
  return page;
}

void PrepareUserCell(int number) { PaintSymbolExample(number, GetPasteDataAdress()); }

// A cell: the user's drawing in the paste store and the frame around it, fitted into the cell.
void DrawUserCell(HDC dc, const RECT* rect, int) {
  int32_t savedRect[4] = {0};
  double savedWindow[4] = {0};
  int32_t mode = 0;
  SetPreviewViewOnDc(dc, RGB(255, 255, 255), rect, -kExampleReach, -kExampleReach, kExampleReach, kExampleReach, savedRect,
                     savedWindow, nullptr, &mode);
  PasteRedraw(1, 2, DC_WALK_ALL);
  const SymbolFrameRecord kept = common::FrameWorkRecord();
  common::FrameWorkRecord() = Examples().frame;
  KeretRajz();
  common::FrameWorkRecord() = kept;
  RestorePreviewView(savedRect, savedWindow, 0, mode);
}

// Each cell's tip names the symbol it shows.
void UpdateCellTips() {
  ExamplePage& x = Examples();
  const common::SymbolGridState& g = common::SymbolGrid();
  for (int n = 0; n < common::kGridCellCount; ++n) {
    const int index = g.first + n;
    memset(x.tips[n], 0, sizeof x.tips[n]);
    if (index < g.count) memcpy(x.tips[n], g.entries[index].name, sizeof g.entries[index].name);
  }
}

void OpenExamplePage(HWND page) {
  UsageDialog& d = *g_dialog;
  ExamplePage& x = Examples();
  SymbolEditorState& e = Editor();
  x.kind = e.kind;
  x.level = e.level;
  x.frame = common::FrameWorkRecord();
  if (const ApplDllVezMu* host = Host())
    if (host->drawing_settings) {
      x.viewMin = host->drawing_settings->viewWindowMin;
      x.viewMax = host->drawing_settings->viewWindowMax;
    }
  DrawingDataAdress(0);
  SetTranszform(0, nullptr, nullptr, nullptr);
  e.kind = kExampleKind;
  e.level = 1;
  x.entries.clear();
  HWND list = GetDlgItem(page, kUserList);
  for (const SymbolListItem& u : d.frameUsers) {
    SymbolGridEntry entry = {};
    entry.id = u.number;
    memcpy(entry.name, u.name, sizeof entry.name);
    x.entries.push_back(entry);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ItemName(u).c_str()));
  }
  RECT corner = {0, 0, 0, 0};
  if (HWND placeholder = GetDlgItem(page, common::kGridPlaceholder)) {
    GetWindowRect(placeholder, &corner);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&corner), 2);
    ShowWindow(placeholder, SW_HIDE);
  }
  RECT cells[common::kGridCellCount];
  CreateSymbolGridCellsAt(page, POINT{corner.left, corner.top}, cells);
  for (int n = 0; n < common::kGridCellCount; ++n) common::SymbolGrid().cells[n].rect = cells[n];
  InitSymbolGrid(page, x.entries.data(), static_cast<int>(x.entries.size()), x.entries.empty() ? -1 : x.entries[0].id,
                 kExampleKind, PrepareUserCell, DrawUserCell);
  if (!x.entries.empty()) SendMessageA(list, LB_SETCURSEL, 0, 0);
  memset(&x.tooltips, 0, sizeof x.tooltips);
  UpdateCellTips();
  for (int n = 0; n < common::kGridCellCount; ++n) {
    SetToolTipWindow(&x.tooltips, page, common::kGridFirstButton + n, 0, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindowTextId(&x.tooltips, GetDlgItem(page, common::kGridFirstButton + n), x.tips[n]);
  }
  // The cells are painted once the page shows.
  SetTimer(page, kGridPaintTimer, kGridPaintDelay, nullptr);
}

void CloseExamplePage(HWND page) {
  ExamplePage& x = Examples();
  SymbolEditorState& e = Editor();
  KillTimer(page, kGridPaintTimer);
  DestroyToolTipWindow(&x.tooltips, page);
  InitSymbolGrid(nullptr, nullptr, 0, -1, 0, nullptr, nullptr);
  common::FrameWorkRecord() = x.frame;
  e.kind = x.kind;
  e.level = x.level;
  DrawingDataAdress(1);
  if (ApplDllVezMu* host = Host())
    if (host->drawing_settings) {
      host->drawing_settings->viewWindowMin = x.viewMin;
      host->drawing_settings->viewWindowMax = x.viewMax;
    }
  ViewSet();
}

INT_PTR CALLBACK FrameUsersPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  UsageDialog& d = *g_dialog;
  switch (message) {
    case WM_INITDIALOG: {
      OpenExamplePage(page);
      char count[16];
      snprintf(count, sizeof count, "(%i)", static_cast<int>(d.frameUsers.size()));
      SetStatus(page, kStatus, d.frameUsers.empty() ? SymbolModuleText(kNoFrameUsers, "") : count);
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == kGridPaintTimer) {
        KillTimer(page, kGridPaintTimer);
        RepaintSymbolGrid(page);
        return TRUE;
      }
      if (wParam == TOOLTIP_TIMER) {
        CallTimerToolTipWindow(&Examples().tooltips, page);
        return TRUE;
      }
      return FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const int id = item ? static_cast<int>(item->CtlID) : 0;
      if (id < common::kGridFirstButton || id >= common::kGridFirstButton + common::kGridCellCount) return FALSE;
      HandleSymbolGridButton(page, id, item, LB_SELECTSTRING);
      return TRUE;
    }
    case WM_SETCURSOR:
      ShowSymbolGridHoverName(GetDlgCtrlID(reinterpret_cast<HWND>(wParam)), page);
      CallToolTipWindow(&Examples().tooltips, page, wParam, lParam);
      return FALSE;
    case WM_VSCROLL:
      OnSymbolGridScroll(LOWORD(wParam), page);
      UpdateCellTips();
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == kUserList && HIWORD(wParam) == LBN_SELCHANGE) {
        // The chosen user is shown among the cells.
        const LRESULT row = SendDlgItemMessageA(page, kUserList, LB_GETCURSEL, 0, 0);
        if (row >= 0 && static_cast<size_t>(row) < d.frameUsers.size()) {
          SelectSymbolGridEntryByName(d.frameUsers[static_cast<size_t>(row)].name, page);
          UpdateCellTips();
        }
        return TRUE;
      }
      return FALSE;
    case WM_CTLCOLORSTATIC:
      return StatusColour(wParam, lParam, !d.frameUsers.empty());
    case WM_DESTROY:
      CloseExamplePage(page);
      return FALSE;
    default:
      return FALSE;
  }
}

// ---- Page B: the device types that use the frame or symbol ----

ListControlDesc& TypeListDesc() {
  static ListControlDesc desc = {"KeretTypeList", 0, 5, 0, -1, kColumnTitles, kTypeList, {0, 0, 0, 0, 0},
                                 {90, 100, 100, 110, 110}, {90, 100, 100, 110, 110}};
  return desc;
}
constexpr int32_t kDefaultTypeWidths[kListMaxColumns] = {90, 100, 100, 110, 110};

void InsertTypeRow(HWND list, const std::vector<std::string>& cells) {
  UsageDialog& d = *g_dialog;
  LVITEMA item = {};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  item.lParam = d.listedRows;
  item.pszText = const_cast<char*>(cells[0].c_str());
  const int at = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  for (int c = 1; c < static_cast<int>(cells.size()); ++c) {
    LVITEMA sub = {};
    sub.iSubItem = c;
    sub.pszText = const_cast<char*>(cells[static_cast<size_t>(c)].c_str());
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&sub));
  }
  ++d.listedRows;
  d.lastListedRow = at;
  TypeListDesc().item_count = d.listedRows;
}

INT_PTR CALLBACK TypeUsersPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  UsageDialog& d = *g_dialog;
  switch (message) {
    case WM_INITDIALOG:
      if (d.kind != 1) SetStatus(page, kTypeCaption, SymbolModuleText(kTypeCaptionText, ""));
      else if (d.frameUsers.empty()) SetStatus(page, kStatus, SymbolModuleText(kNoTypeUsers, ""));
      d.typeList = InitListControlColumns(page, Resources(), &TypeListDesc(), kUserListIni);
      if (!d.typeList) d.typeList = GetDlgItem(page, kTypeList);
      d.listedRows = 0;
      d.lastListedRow = -1;
      return TRUE;
    case WM_PAINT:
      // The list is built on the first paint.
      if (!d.gathered) {
        GatherOnce();
        for (const TypeUserRow& row : d.rows.rows) AddTypeRowIfUser(row);
        const std::string notSearched = SymbolModuleText(kNotSearchedText, "");
        for (const SearchedStore& s : d.rows.stores)
          if (!s.searched) InsertTypeRow(d.typeList, {s.label, notSearched, "", "", ""});
        char count[16];
        snprintf(count, sizeof count, "(%i)", d.matches);
        if (!d.rows.Complete()) SetStatus(page, kStatus, notSearched);
        else SetStatus(page, kStatus, d.matches == 0 ? SymbolModuleText(kNoTypeUsers, "") : count);
        UpdateOk(GetParent(page));
      }
      return FALSE;
    case WM_CTLCOLORSTATIC:
      return StatusColour(wParam, lParam, d.matches > 0 || !d.rows.Complete());
    case WM_DESTROY:
      if (d.typeList == GetDlgItem(page, kTypeList)) CloseListControl(&d.typeList, &TypeListDesc(), kUserListIni);
      d.typeList = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

void ShowPage(HWND dialog) {
  UsageDialog& d = *g_dialog;
  if (d.page) DestroyWindow(d.page);
  const int tab = static_cast<int>(SendDlgItemMessageA(dialog, kTabs, TCM_GETCURSEL, 0, 0));
  const bool users = d.kind == 1 && tab == 0;
  d.page = CreateDialogParamA(Resources(), users ? "IsAppendElemBox_A" : "IsAppendElemBox_B", dialog,
                              users ? FrameUsersPageProc : TypeUsersPageProc, 0);
  if (d.page) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, kTabs), &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    SendDlgItemMessageA(dialog, kTabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    SetWindowPos(d.page, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW);
    UpdateWindow(d.page);
  }
}

void AddTab(HWND dialog, int index, int text) {
  std::string label = SymbolModuleText(text, "");
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>(label.c_str());
  SendDlgItemMessageA(dialog, kTabs, TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

INT_PTR CALLBACK UsageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  UsageDialog& d = *g_dialog;
  switch (message) {
    case WM_INITDIALOG:
      SetWindowTextA(dialog, d.title.c_str());
      SetDlgSysMenu(dialog);
      if (d.kind == 1) AddTab(dialog, 0, kFrameTab);
      AddTab(dialog, d.kind == 1 ? 1 : 0, kTypeTab);
      SendDlgItemMessageA(dialog, kTabs, TCM_SETCURSEL, 0, 0);
      UpdateOk(dialog);
      ShowPage(dialog);
      return TRUE;
    case WM_NOTIFY:
      if (reinterpret_cast<NMHDR*>(lParam)->idFrom == kTabs && reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE)
        ShowPage(dialog);
      return TRUE;
    case WM_SYSCOMMAND:
      // The types page's columns back to their default widths.
      if ((wParam & 0xFFF0) == (kDefaultColumns & 0xFFF0) || wParam == kDefaultColumns) {
        if (d.typeList) SetListControlColumnWidths(d.typeList, TypeListDesc(), kDefaultTypeWidths);
        return TRUE;
      }
      return FALSE;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(d.kind == 1 ? kFrameHelp : kSymbolHelp);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          if (!IsWindowEnabled(GetDlgItem(dialog, IDOK)) || !d.mode) return TRUE;
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      if (d.page) DestroyWindow(d.page);
      d.page = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR RunUsageDialog(HWND owner, UsageDialog& d) {
  UsageDialog* before = g_dialog;
  g_dialog = &d;
  for (const SymbolListItem& u : d.frameUsers) d.frameUserNumbers.push_back(u.number);
  const INT_PTR result = DialogBoxParamA(Resources(), "IsAppendElemBox", owner, UsageDlgProc, 0);
  g_dialog = before;
  return result;
}

// An element as the titles name it: its name and number.
std::string Described(const char* name, int number) {
  char text[200];
  snprintf(text, sizeof text, "%s (%i)", std::string(name, strnlen(name, 36)).c_str(), number);
  return text;
}

}  // namespace

void AddTypeRowIfUser(const TypeUserRow& row) {
  UsageDialog* d = g_dialog;
  if (!d || !d->typeList || !RowUsesSymbol(row, d->kind, d->current, d->frameUserNumbers, Certified())) return;
  InsertTypeRow(d->typeList, {row.label, row.group, row.subgroup, row.name, row.type});
}

void PaintSymbolExample(int element, char* buffer) {
  const SymbolEditorState& e = Editor();
  Sort_grafik_layers_clear();
  if (e.kind == 1 || e.kind == 2) InitDefaultSymbolFrame();
  if (element < 1) return;
  if (e.kind == 1) {
    ReadSymbolFrameRecord(e.unit, element, &common::FrameWorkRecord());
    return;
  }
  if (!buffer) return;
  int length = 0;
  if (DataBaseSegmensRead(e.unit, e.level, element, 1, buffer, SYMBOL_GRAPHICS_BYTES, &length) < 0) length = 0;
  DrawStoreHeader header = {};
  header.usedLength = length > DC_STORE_PREFIX_BYTES ? length - DC_STORE_PREFIX_BYTES : 0;
  memcpy(buffer, &header, sizeof header);
  memset(buffer + sizeof header, 0, DC_STORE_PREFIX_BYTES - sizeof header);
  if (e.kind == 4 || e.kind == 5) ReadArrangementRecordSyncView(e.unit, e.level, element, 2);
}

bool ReadFrameName(int frame, char* name) {
  if (!name) return false;
  memset(name, 0, kFrameNameBytes);
  if (frame < 1) return false;
  return DataBaseNameRead(Editor().unit, 2, frame, name, kFrameNameBytes) >= 0;
}

bool UsageRows::Complete() const {
  return std::all_of(stores.begin(), stores.end(), [](const SearchedStore& s) { return s.searched; });
}

void SearchDeviceStore(int unit, int kind, const std::string& label, std::vector<TypeUserRow>& rows) {
  // Every element of the tree is one parent's child: an element that a list names again (a
  // damaged store) is not walked twice (by its level and number), so that the search stays one
  // read of each list.
  std::set<std::pair<int, int>> walked = {{0, 1}};  // the store's own head element
  const auto once = [&walked](int level, int element) { return walked.insert({level, element}).second; };
  for (const Child& group : Children(unit, 0, 1, kNames))
    for (const Child& subgroup : once(0, group.element) ? Children(unit, 0, group.element, kNames) : std::vector<Child>())
      for (const Child& name : once(1, subgroup.element) ? Children(unit, 1, subgroup.element, kNames) : std::vector<Child>())
        for (const Child& type : once(2, name.element) ? Children(unit, 2, name.element, kTypes) : std::vector<Child>()) {
          if (!once(3, type.element)) continue;
          TypeUserRow row;
          row.label = label;
          row.group = group.name;
          row.subgroup = subgroup.name;
          row.name = name.name;
          row.type = type.name;
          row.typeElement = type.element;
          if (kind == 1 || kind == 2 || kind == 3) {
            if (kind == 3) ReadDeviceSingleLineConnectPoints(unit, type.element);
            else ReadDeviceSymbolConnectPoints(unit, type.element);
            const DeviceConnectPointList& points = common::DeviceConnectPoints();
            const int n = std::min<int>(points.count, DEVICE_CONNECT_POINTS_MAX);
            for (int i = 0; i < n; ++i) row.symbols.push_back(points.items[i].symbol_number);
          } else if (kind == 4) {
            int16_t reference = -1;
            ReadDeviceArrangementRef(unit, type.element, 0, &reference);
            row.arrangement = reference;
          }
          rows.push_back(row);
          if (kind != 4) continue;
          for (const Child& nominal : Children(unit, 3, type.element, kNominals)) {
            if (!once(4, nominal.element)) continue;
            const int reference = ReadNominalArrangementRef(unit, nominal.element);
            if (reference < 5001 || reference > 7048) continue;
            TypeUserRow own = row;
            own.arrangement = reference - ARRANGEMENT_TYPE_OWN;
            const size_t cut = nominal.name.find_first_of(" \t");
            own.type = "+ ---> " + nominal.name.substr(0, cut);
            rows.push_back(own);
          }
        }
}

UsageRows GatherTypeUserRows() {
  const SymbolEditorState& e = Editor();
  UsageRows out;
  if (e.scope != datascope::kScopeQualified) {
    SearchFolder(e.kind, e.folder, ScopeLabel(e.scope), out);
    return out;
  }
  if (e.kind == 4) {
    // The current maker's device database.
    SearchMakerStore(e.kind, std::string(e.maker, strnlen(e.maker, sizeof e.maker)), out);
    return out;
  }
  const datascope::ScopeState& s = datascope::Scope();
  if (s.centerInUse) SearchFolder(e.kind, ScopeFolder(datascope::kScopeCentral), ScopeLabel(datascope::kScopeCentral), out);
  if (s.workInUse) SearchFolder(e.kind, ScopeFolder(datascope::kScopeWorkspace), ScopeLabel(datascope::kScopeWorkspace), out);
  if (ProjectOpen()) SearchFolder(e.kind, ScopeFolder(datascope::kScopeProject), ScopeLabel(datascope::kScopeProject), out);
  // The makers' device databases refer to the certified symbols too.
  for (const std::string& maker : CertifiedDeviceMakers()) SearchMakerStore(e.kind, maker, out);
  return out;
}

bool RowUsesSymbol(const TypeUserRow& row, int kind, int current, const std::vector<int>& frameUsers, bool certified) {
  const int offset = certified ? kCertifiedOffset : 0;
  auto holds = [&](int number) {
    return std::find(row.symbols.begin(), row.symbols.end(), number + offset) != row.symbols.end();
  };
  switch (kind) {
    case 1: return std::any_of(frameUsers.begin(), frameUsers.end(), holds);
    case 2:
    case 3: return holds(current);
    case 4: return row.arrangement == current;
    default: return false;
  }
}

int AskFrameDeletion(HWND owner, int mode) {
  SymbolEditorState& e = Editor();
  if (LoadSymbolList(e.unit, 2) < 0) return 1;
  UsageDialog d;
  d.mode = mode;
  d.kind = 1;
  d.current = e.choice.number;
  const common::MasterDataState& md = common::MasterData();
  for (int i = 0; i < md.symbolCount; ++i) {
    int frame = -1;
    if (GetSymbolFrameNumber(e.unit, md.symbolList[i].number, &frame) == 0 && frame == d.current)
      d.frameUsers.push_back(md.symbolList[i]);
  }
  FreeSymbolList();
  d.title = SymbolModuleText(kFrameTitle, "") + " " + Described(e.choice.name, e.choice.number);
  const INT_PTR result = RunUsageDialog(owner, d);
  return result == IDOK && d.frameUsers.empty() ? 0 : 1;
}

int AskSymbolDeletion(HWND owner, int mode) {
  SymbolEditorState& e = Editor();
  UsageDialog d;
  d.mode = mode;
  d.kind = e.kind;
  d.current = e.choice.number;
  d.title = SymbolModuleText(kSymbolTitle, "") + " " + Described(e.choice.name, e.choice.number);
  if (e.kind == 2 && e.frameNumber > 0) d.title += " / " + Described(e.frameName, e.frameNumber);
  const INT_PTR result = RunUsageDialog(owner, d);
  if (!d.gathered) return 1;
  return result == IDOK && d.matches == 0 && d.rows.Complete() ? 0 : 1;
}

std::string FrameChoiceStatePath() { return InstallFolder() + "Strovan\\Keretek.Sta"; }

bool ChooseSymbolFrame(HWND window) {
  SymbolEditorState& e = Editor();
  const int kind = e.kind, level = e.level;
  struct Back {
    SymbolEditorState& e;
    int kind, level;
    ~Back() {
      e.kind = kind;
      e.level = level;
    }
  } back{e, kind, level};
  e.kind = 1;
  e.level = 2;
  if (LoadSymbolList(e.unit, 1) < 0) return false;
  const SymbolChoiceState symbol = e.choice;
  e.choice = ResetChoiceState();
  const std::string path = FrameChoiceStatePath();
  LoadChoiceState(path, e.choice);
  const int remembered = e.choice.number;
  const SymbolFrameRecord frame = common::FrameWorkRecord();
  const int chosen = ChooseSymbolInEditor(window, kFrameChoiceCaption);
  common::FrameWorkRecord() = frame;
  FreeSymbolList();
  if (chosen < 1) {
    e.choice = symbol;
  } else {
    if (chosen != remembered) {
      e.choice.number = static_cast<int16_t>(chosen);
      e.choice.changed = kChoiceChanged;
      SaveChoiceState(path, e.choice);
    }
    e.choice = symbol;
    e.frameNumber = chosen;
    ReadSymbolFrameRecord(e.unit, chosen, &common::FrameWorkRecord());
    static_assert(sizeof e.frameName == kFrameNameBytes, "the frame name");
    ReadFrameName(chosen, e.frameName);
    e.SymbolDataChanged = true;
    e.SymbolGraphicsChanged = true;
    EnabledToolBarAll();
  }
  e.kind = kind;
  e.level = level;
  if (e.window) InvalidateRect(e.window, nullptr, TRUE);
  ShowSymbolEditorTitle();
  UpdateSymbolEditorToolbar();
  return chosen >= 1;
}

}  // namespace datora
