#include "symbols/symbol_usage.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>

#include <hubrix/qualified.h>
#include <drawcore.h>
#include <tabulon.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/datascope/data_scope.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_choice.h"
#include "shell/datora_state.h"
#include "symbols/current_symbol.h"
#include "symbols/symbol_editor_state.h"
#include "symbols/symbol_list_ops.h"

namespace datora {

namespace {

constexpr int kDeviceUnit = 2;
constexpr int kCertifiedDevices = 5;
constexpr int kCertifiedOffset = 2048;
constexpr int kTabs = 1799, kUserList = 31102, kTypeList = 1705, kStatus = 1704, kTypeCaption = 1668;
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
  bool gathered = false;
  UsageRows rows;
  int matches = 0;
  HWND page = nullptr;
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
  std::vector<int> users;
  for (const SymbolListItem& u : d.frameUsers) users.push_back(u.number);
  d.matches = 0;
  for (const TypeUserRow& row : d.rows.rows)
    if (RowUsesSymbol(row, d.kind, d.current, users, Certified())) ++d.matches;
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

INT_PTR CALLBACK FrameUsersPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  UsageDialog& d = *g_dialog;
  switch (message) {
    case WM_INITDIALOG: {
      HWND list = GetDlgItem(page, kUserList);
      for (const SymbolListItem& u : d.frameUsers) {
        char row[80];
        snprintf(row, sizeof row, "%s (%i)", ItemName(u).c_str(), u.number);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
      }
      char count[16];
      snprintf(count, sizeof count, "(%i)", static_cast<int>(d.frameUsers.size()));
      SetStatus(page, kStatus, d.frameUsers.empty() ? SymbolModuleText(kNoFrameUsers, "") : count);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
      return StatusColour(wParam, lParam, !d.frameUsers.empty());
    default:
      return FALSE;
  }
}

void AddTypeColumns(HWND list) {
  const char* titles[5] = {"", "", "", "", ""};
  const int widths[5] = {80, 90, 90, 90, 90};
  for (int c = 0; c < 5; ++c) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<char*>(titles[c]);
    column.cx = widths[c];
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
  }
}

void AddTypeRow(HWND list, const std::vector<std::string>& cells) {
  LVITEMA item = {};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  item.lParam = item.iItem;
  item.pszText = const_cast<char*>(cells[0].c_str());
  const int at = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  for (int c = 1; c < static_cast<int>(cells.size()); ++c) {
    LVITEMA sub = {};
    sub.iSubItem = c;
    sub.pszText = const_cast<char*>(cells[static_cast<size_t>(c)].c_str());
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&sub));
  }
}

INT_PTR CALLBACK TypeUsersPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  UsageDialog& d = *g_dialog;
  switch (message) {
    case WM_INITDIALOG: {
      if (d.kind != 1) SetStatus(page, kTypeCaption, SymbolModuleText(kTypeCaptionText, ""));
      GatherOnce();
      HWND list = GetDlgItem(page, kTypeList);
      AddTypeColumns(list);
      std::vector<int> users;
      for (const SymbolListItem& u : d.frameUsers) users.push_back(u.number);
      for (const TypeUserRow& row : d.rows.rows)
        if (RowUsesSymbol(row, d.kind, d.current, users, Certified()))
          AddTypeRow(list, {row.label, row.group, row.subgroup, row.name, row.type});
      const std::string notSearched = SymbolModuleText(kNotSearchedText, "");
      for (const SearchedStore& s : d.rows.stores)
        if (!s.searched) AddTypeRow(list, {s.label, notSearched, "", "", ""});
      char count[16];
      snprintf(count, sizeof count, "(%i)", d.matches);
      if (!d.rows.Complete()) SetStatus(page, kStatus, notSearched);
      else SetStatus(page, kStatus, d.matches == 0 ? SymbolModuleText(kNoTypeUsers, "") : count);
      UpdateOk(GetParent(page));
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
      return StatusColour(wParam, lParam, d.matches > 0 || !d.rows.Complete());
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

bool UsageRows::Complete() const {
  return std::all_of(stores.begin(), stores.end(), [](const SearchedStore& s) { return s.searched; });
}

void SearchDeviceStore(int unit, int kind, const std::string& label, std::vector<TypeUserRow>& rows) {
  for (const Child& group : Children(unit, 0, 1, kNames))
    for (const Child& subgroup : Children(unit, 0, group.element, kNames))
      for (const Child& name : Children(unit, 1, subgroup.element, kNames))
        for (const Child& type : Children(unit, 2, name.element, kTypes)) {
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
    const std::string maker(e.maker, strnlen(e.maker, sizeof e.maker));
    SearchedStore store{maker, false};
    const int unit = maker.empty() ? -1 : OpenQualifiedDataBase_Manufacturer(nullptr, kCertifiedDevices, maker.c_str(), 0);
    if (unit >= 17 && unit <= 127) {
      SearchDeviceStore(unit, e.kind, maker, out.rows);
      store.searched = true;
    }
    out.stores.push_back(store);
    return out;
  }
  const datascope::ScopeState& s = datascope::Scope();
  if (s.centerInUse) SearchFolder(e.kind, ScopeFolder(datascope::kScopeCentral), ScopeLabel(datascope::kScopeCentral), out);
  if (s.workInUse) SearchFolder(e.kind, ScopeFolder(datascope::kScopeWorkspace), ScopeLabel(datascope::kScopeWorkspace), out);
  if (ProjectOpen()) SearchFolder(e.kind, ScopeFolder(datascope::kScopeProject), ScopeLabel(datascope::kScopeProject), out);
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
    memset(e.frameName, 0, sizeof e.frameName);
    DataBaseNameRead(e.unit, 2, chosen, e.frameName, sizeof e.frameName);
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
