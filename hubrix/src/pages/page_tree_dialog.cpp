// The project page tree window "TreePagesBox": its dialog procedure, the sizing bar between tree
// and list, the layout, the page list's rows and what choosing a tree item or a page does.
#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <htmlhelp.h>
#include <windows.h>

#include "common/base/dialog_placement.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/sizing_bar.h"
#include "common/lists/tab_tree_tools.h"
#include "common/pages/comparison_marks.h"
#include "common/pages/external_page_entries.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "core/core.h"
#include "navigator_link.h"
#include "page_tree.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace hubrix {
namespace {

constexpr int kNavigatorButton = 6;
constexpr int kOpenButton = 7;
constexpr int kHelpButton = 2082;
constexpr int kList = 1651;
constexpr int kStatusText = 1670;
constexpr int kTree = 8001;
constexpr int kFrame = 32101;
constexpr int kStartCheck = 32102;
constexpr int kAnimationId = 201;
constexpr int kFieldExists = 2;
constexpr int kMarkDisplayFlag = 0x10000;

bool FieldExists(int index) {
  const PageTreeState& t = PageTree();
  return t.fieldDescriptions && index >= 0 && index < kPageTreeFields && t.fieldDescriptions[6 + index] == kFieldExists;
}

void ShowHelp() {
  char help[MAX_PATH] = {0};
  SetSystemHelpName("Hubrix", help, sizeof help);
  HtmlHelpA(GetDesktopWindow(), help, HH_HELP_CONTEXT, IsDiffrent(4) ? 205 : 102);
}

void SetStartCheck(HWND dialog) {
  CheckDlgButton(dialog, kStartCheck, (PageTree().settings.startLoad & 1) ? BST_CHECKED : BST_UNCHECKED);
}

RECT ScreenRect(HWND window) {
  RECT r = {0, 0, 0, 0};
  if (window) GetWindowRect(window, &r);
  return r;
}

void Move(HWND dialog, int id, int x, int y, int width, int height) {
  HWND control = GetDlgItem(dialog, id);
  if (control) MoveWindow(control, x, y, width, height, FALSE);
}

// The host's 208th string ("Dupla..." unless the host's resources say otherwise), read once.
const char* DoubleClickText() {
  static char text[9] = "Dupla...";
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    ApplDllVezMu* host = Host();
    char read[9] = {0};
    if (host && host->resource_instance && LoadStringA(host->resource_instance, 208, read, sizeof read) > 0)
      memcpy(text, read, sizeof text);
  }
  return text;
}

void ResetListRows(HWND dialog) {
  PageTreeState& t = PageTree();
  if (t.list) SendMessageA(t.list, LVM_DELETEALLITEMS, 0, 0);
  t.rowCount = 0;
  t.comparedCount = 0;
  PageTreeListDesc().item_count = 0;
  PageTreeListDesc().current_item = -1;
  EnableWindow(GetDlgItem(dialog, kOpenButton), FALSE);
}

}  // namespace

ListControlDesc& PageTreeListDesc() {
  static ListControlDesc desc = {"ProjectPlanList", 0, 6, 0, -1, 20621, kList, {0},
                                 {70, 90, 76, 96, 70, 200, 80}, {0}};
  return desc;
}

void AddPageListRow(int field, int index, bool compared) {
  PageTreeState& t = PageTree();
  LVITEMA row;
  memset(&row, 0, sizeof row);
  row.mask = LVIF_PARAM;
  row.iItem = t.rowCount;
  row.lParam = field + (index << 16);
  if (t.list) SendMessageA(t.list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));
  ++t.rowCount;
  if (compared) ++t.comparedCount;
}

void LayoutPageTreeWindow(HWND dialog, int x, int y, int width, int height, int split) {
  static bool busy = false;
  if (busy) return;  // moving the window below sizes it again
  busy = true;
  PageTreeState& t = PageTree();
  ApplDllVezMu* host = Host();
  const int fw = GetSystemMetrics(SM_CXDLGFRAME), fh = GetSystemMetrics(SM_CYDLGFRAME);
  if (x == kUnsetPlace || y == kUnsetPlace || width == kUnsetPlace || height == kUnsetPlace) {
    // Never placed: the window covers the host's view area.
    RECT view = host ? host->view_rect : RECT{0, 0, 640, 480};
    POINT topLeft = {view.left, view.top}, bottomRight = {view.right, view.bottom};
    HWND frame = PageTreeFrameWindow();
    if (frame) {
      ClientToScreen(frame, &topLeft);
      ClientToScreen(frame, &bottomRight);
    }
    x = topLeft.x;
    y = topLeft.y;
    width = bottomRight.x - topLeft.x - 1;
    height = bottomRight.y - topLeft.y - 1;
    // A host without a view area yet: the window keeps the size of its template.
    RECT own = ScreenRect(dialog);
    if (width < 100) width = own.right - own.left;
    if (height < 100) height = own.bottom - own.top;
    MoveDialogBoxToPoint_EX(dialog, x, y, width, height);
    RECT placed = ScreenRect(dialog);
    x = placed.left;
    y = placed.top;
    width = placed.right - placed.left;
    height = placed.bottom - placed.top;
  }
  const int W = width - fw - (host ? host->width_correction : 0);
  const int H = height - fh - (host ? host->height_correction : 0);
  const int d = ScreenRect(t.tree).top - ScreenRect(t.frame).top;
  RECT ok = {0, 0, 0, 0};
  if (t.okButton) GetClientRect(t.okButton, &ok);
  const int bw = ok.right - ok.left, bh = ok.bottom - ok.top;
  const int okX = W - bw, okY = H - bh;
  if (t.okButton) MoveWindow(t.okButton, okX, okY, bw, bh, FALSE);
  const int L = W - bw - 8 * fw - 2 * bw;
  const int e = host && strncmp(host->second_language_code, "Rus", 3) == 0 ? bw - 8 * fw : 0;
  Move(dialog, kNavigatorButton, L - e, okY - bh - fw, e + 3 * bw + 8 * fw, bh);
  Move(dialog, kOpenButton, L - e, okY, e + 2 * bw + 7 * fw, bh);
  Move(dialog, kHelpButton, fw, okY, bw, bh);
  const int statusX = bw + 3 * fw, statusWidth = (L - e - 2 * fw) - statusX;
  Move(dialog, kStatusText, statusX, okY, statusWidth, bh);
  Move(dialog, kStartCheck, fw, okY - bh - fh, statusWidth, bh);
  if (t.animation) MoveWindow(t.animation, (fw + W) / 2 - bw, okY - bh, 2 * bw, 2 * bh, FALSE);
  const int frameHeight = H - 3 * fh - 2 * bh;
  if (t.frame) MoveWindow(t.frame, fw, fh, W - fw, frameHeight, FALSE);
  const int inner = W - 4 * fw;
  const int treeWidth = static_cast<int>(static_cast<long long>(inner) * split / 100000);
  const int listWidth = static_cast<int>(static_cast<long long>(100000 - split) * inner / 100000);
  const int top = fh + d, paneHeight = frameHeight - d - fh;
  if (t.tree) MoveWindow(t.tree, 2 * fw, top, treeWidth, paneHeight, FALSE);
  if (t.sizing.window) MoveWindow(t.sizing.window, 2 * fw + treeWidth, top, fw, paneHeight, FALSE);
  if (t.list) MoveWindow(t.list, 3 * fw + treeWidth, top, listWidth, paneHeight, FALSE);
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  busy = false;
}

void AddTreeItemPages(int field, int branch, int subIndex) {
  PageTreeState& t = PageTree();
  int count = RewindPageList(field);
  ProjectPageEntry e;
  for (int k = 0; k < count; ++k) {
    if (!GetPageEntry(field, k, &e)) break;
    if (PageEntryPassesBranch(e.kind_code, e.sub_index, branch, subIndex)) AddPageListRow(field, k, e.compared != 0);
  }
  PageTreeListDesc().item_count = t.rowCount;
}

int AddFieldPagesCallback(int field) {
  AddTreeItemPages(field, 0, 0);
  return 0;
}

void OnPageTreeSelect(HWND dialog, LPARAM parameter, HTREEITEM) {
  PageTreeState& t = PageTree();
  const int a = static_cast<int>(parameter);
  if (a == t.treeParam) return;
  t.treeParam = a;
  t.selectedRow = 0;
  ResetListRows(dialog);
  const int branch = (a >> 16) & 0x1F, sub = (a >> 8) & 0xFF, field = a & 0xFF, group = (a >> 21) & 0x7F;
  // The walks below stop on a cleared walk-run flag; listing is this thread's own work.
  if (!t.fillerRunning) SetWalkRunFlag(1);
  const bool groups = common::Stores().fieldTable.group_count > 0;
  if (field != 0) {
    AddTreeItemPages(field - 1, branch, sub);
  } else if (groups && group != 0) {
    BuildFieldGroupOrder(group);
    ForEachFieldInGroup(AddFieldPagesCallback, group, 0);
  } else if (!groups) {
    // The facility's common plans come first.
    const int commonPlans = common::fieldgroups::kCommonPlans;
    if (FieldExists(commonPlans)) AddTreeItemPages(commonPlans, branch, sub);
    for (int i = 0; i < common::fieldgroups::kCommonPlans; ++i)
      if (FieldExists(i)) AddTreeItemPages(i, branch, sub);
  } else {
    RebuildFieldGroupOrder();
    const common::fieldgroups::FieldGroupState& g = common::fieldgroups::Groups();
    for (int p = 1; p <= g.groupCount; ++p) {
      BuildFieldGroupOrder(g.groupAt[p] + 1);
      ForEachFieldInGroup(AddFieldPagesCallback, g.groupAt[p] + 1, 0);
    }
    ForEachFieldInGroup(AddFieldPagesCallback, common::fieldgroups::kNoGroup, 0);
  }
  ShowPageTreeStatus(dialog);
}

void OnPageTreeListSelect(HWND dialog, LPARAM parameter) {
  PageTreeState& t = PageTree();
  t.selectedRow = static_cast<int>(parameter);
  if (t.selectedRow >= 0 && t.selectedRow != kPlaceholderRow) EnableWindow(GetDlgItem(dialog, kOpenButton), TRUE);
}

void ShowPageTreeListMenu(HWND owner) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  std::string text = PageTreeText(279) + "\t " + DoubleClickText();
  AppendMenuA(menu, MF_STRING | (PageTree().fillerRunning ? MF_GRAYED : 0), kOpenButton, text.c_str());
  POINT at = {0, 0};
  GetCursorPos(&at);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
  DestroyMenu(menu);
}

void OpenSelectedTreePage(HWND dialog) {
  PageTreeState& t = PageTree();
  if (t.fillerRunning) return;
  const int selected = t.selectedRow;
  if (selected < 0 || selected == kPlaceholderRow) {
    MessageBeep(MB_OK);
    return;
  }
  ShowWindow(dialog, SW_HIDE);
  ProjectPageEntry e;
  GetPageEntry(selected & 0xFFFF, (selected >> 16) & 0xFFFF, &e);
  if (e.field_index >= 255 || e.kind_code >= 11 || e.page < 1 || e.page > 512) return;
  if (!FieldExists(e.field_index) || ((e.kind_code == 5 || e.kind_code == 6) && e.sub_index >= 255)) {
    MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  Ond& ond = TheOnd();
  ProjectSettingsRecord* settings = ond.project_settings;
  PlanStateRecord* plan = ond.plan_state;
  const SystemStateBlock* state = ond.system_state;
  // The page's store paths are built from the project name: a plain name only.
  if (!settings || !plan || !state || !IsUsableProjectName(state->project_name, sizeof state->project_name)) return;
  const int field = e.field_index + 1;
  HWND frame = PageTreeFrameWindow();
  if (!t.selfOpen) {
    // A module runs on its own stores: a page of its field and kind is its own to open.
    int param = settings->current_field == field ? RunningModulePageParam(e, plan->plan_kind) : -1;
    if (param >= 0) {
      PostMessageA(frame, WM_COMMAND, 8805, param);
      return;
    }
    if (Host() && Host()->main_window) SendMessageA(Host()->main_window, WM_COMMAND, 21004, 0);
  }
  if (settings->current_field != field) {
    settings->current_field = static_cast<uint8_t>(field);
    ond.field_state = 0;
    LoadFieldPlanState(0);
  } else if (ond.field_state == 0) {
    LoadFieldPlanState(0);
  }
  PutPageIntoPlanState(e, reinterpret_cast<uint8_t*>(plan));
  PostMessageA(frame, WM_COMMAND, static_cast<WPARAM>(ModuleCommandOfKind(e.kind_code)), 0);
}

void DrawPageTreeListItem(const DRAWITEMSTRUCT* item) {
  ListControlDesc& desc = PageTreeListDesc();
  if (!item || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc.control_id) return;
  ReadListColumnWidths(item, &desc);
  PageTreeState& t = PageTree();
  const int param = static_cast<int>(item->itemData);
  ProjectPageEntry e;
  memset(&e, 0, sizeof e);
  bool placeholder = param == kPlaceholderRow || param < 0;
  if (!placeholder) placeholder = !GetPageEntry(param & 0xFFFF, (param >> 16) & 0xFFFF, &e) || e.field_index >= 255;
  const ApplDllVezMu* host = Host();
  common::PageEntryRowLook look;
  look.selected = (item->itemState & ODS_SELECTED) != 0;
  look.focused = (item->itemState & ODS_FOCUS) != 0;
  look.placeholder = placeholder;
  look.differs = e.compared != 0;
  look.markerFlags = e.marker_mask;
  look.differenceDisplay = IsDiffrent(4) != 0;
  look.markerDisplay = host && (host->page_state_flags & kMarkDisplayFlag);
  std::string cells[6];
  if (!placeholder) {
    char sign[64] = {0};
    AppendFieldSign(sign);
    cells[0] = sign + SlotText(common::Stores().fieldTable.field_ids[e.field_index], 17);
    cells[1] = SlotText(e.stamp_text, sizeof e.stamp_text);
    char number[32];
    snprintf(number, sizeof number, "%i./%i.", e.page + e.number_offset, e.total_pages);
    cells[2] = number;
    cells[3] = e.kind_code < 11 ? SlotText(t.kindNames[e.kind_code], sizeof t.kindNames[0]) : std::string();
    if (e.kind_code == 5 || e.kind_code == 6) cells[4] = SlotText(e.place_designation, sizeof e.place_designation);
    cells[5] = SlotText(e.title, sizeof e.title);
  }
  common::DrawPageEntryRow(item, desc, look, cells, PageTreeText(280).c_str());
}

INT_PTR CALLBACK PageTreeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  PageTreeState& t = PageTree();
  ListControlDesc& desc = PageTreeListDesc();
  switch (message) {
    case WM_INITDIALOG: {
      t.window = dialog;
      t.windowBits = 0;
      t.selectedRow = 0;
      t.treeParam = 0;
      t.fillerRunning = 0;
      t.heldCommand = 0;
      t.stopRequest = 0;
      SetWalkRunFlag(1);
      // The column count is fixed by the first window of the run, so that the widths stored for
      // the list always fit it.
      if (!t.columnCount) t.columnCount = IsDiffrent(0x10004) ? 7 : 6;
      desc.column_count = t.columnCount;
      t.okButton = GetDlgItem(dialog, IDOK);
      t.frame = GetDlgItem(dialog, kFrame);
      static const TreeViewImageDesc images = {kTree, 25, common::kPageTreeImageNames};
      TreeViewInitImageList(dialog, Resources(), &images);
      t.tree = GetDlgItem(dialog, kTree);
      HWND list = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
      t.list = list ? list : GetDlgItem(dialog, kList);
      desc.item_count = 0;
      desc.current_item = 0;
      t.rowCount = 0;
      ListControlShowSelected(t.list, &desc);
      MeasureControlInDialog(dialog, IDOK, &t.okLayout[0], &t.okLayout[1], &t.okLayout[2], &t.okLayout[3]);
      common::CreateSizeingWindow(dialog, TheCore().self, &t.sizing);
      t.animation = CreateWindowExA(0, ANIMATE_CLASSA, "", WS_CHILD | ACS_CENTER | ACS_TRANSPARENT, 0, 0, 0, 0,
                                    dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAnimationId)),
                                    TheCore().self, nullptr);
      const PageTreeSettings& s = t.settings;
      if (s.x != kUnsetPlace && s.y != kUnsetPlace && s.width != kUnsetPlace && s.height != kUnsetPlace)
        MoveDialogBoxToPoint_EX(dialog, s.x, s.y, s.width, s.height);
      LayoutPageTreeWindow(dialog, s.x, s.y, s.width, s.height, s.split);
      // The window has its place and size now (the first WM_MOVE and WM_SIZE came with its creation,
      // before this message, or not at all when the place did not change): the first paint and row
      // drawing start the filler.
      t.windowBits = 1 | 4;
      GetWindowTopLeft(dialog, &t.settings.x, &t.settings.y);
      SetStartCheck(dialog);
      SetFocus(t.okButton);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          t.stopRequest = 1;
          SetWalkRunFlag(1);
          if (t.fillerRunning) return FALSE;  // the filler posts IDOK again when it ends
          ShowWindow(dialog, SW_HIDE);
          return TRUE;
        case kNavigatorButton: ShowNavigatorTestDialog(dialog); return TRUE;
        case kOpenButton: OpenSelectedTreePage(dialog); return TRUE;
        case kHelpButton: ShowHelp(); return TRUE;
        case kStartCheck:
          t.settings.startLoad ^= 1;
          SetStartCheck(dialog);
          return TRUE;
      }
      return FALSE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n) return FALSE;
      if (static_cast<int>(n->idFrom) == kList) {
        INT_PTR result = ListControlNotify(dialog, kList, n, &desc, OnPageTreeListSelect, nullptr, nullptr,
                                           OpenSelectedTreePage, ShowPageTreeListMenu, 0);
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, result);
        return result;
      }
      if (static_cast<int>(n->idFrom) == kTree) return TreeViewOnSelChanged(dialog, kTree, n, OnPageTreeSelect);
      return FALSE;
    }
    case WM_DRAWITEM:
      if ((t.windowBits & 0x0F) == (1 | 2 | 4)) {
        t.windowBits |= 8;
        StartPageTreeFillThread(FillProjectTreeThread);
      }
      DrawPageTreeListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_MOVE:
      t.windowBits |= 1;
      GetWindowTopLeft(dialog, &t.settings.x, &t.settings.y);
      return FALSE;
    case WM_SIZE: {
      RECT r = ScreenRect(dialog);
      POINT size = {r.right - r.left, r.bottom - r.top};
      GetDialogMinTrackSize(dialog, &t.okLayout[2], 1, &t.okLayout[3], 1, &size);
      t.settings.width = size.x;
      t.settings.height = size.y;
      LayoutPageTreeWindow(dialog, t.settings.x, t.settings.y, t.settings.width, t.settings.height, t.settings.split);
      t.windowBits |= 4;
      return FALSE;
    }
    case WM_PAINT:
      t.windowBits |= 2;
      return FALSE;
    case WM_KEYDOWN:
      if (wParam == VK_F2) t.windowBits |= 2;
      return FALSE;
    case WM_GETMINMAXINFO:
      SetSizeableDlgMaxSize(reinterpret_cast<MINMAXINFO*>(lParam));
      return FALSE;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && HIWORD(lParam) == WM_MOUSEMOVE && t.sizing.dragging) {
        POINT cursor = {0, 0};
        GetCursorPos(&cursor);
        t.settings.split = ComputePageTreeSplit(ScreenRect(t.tree), ScreenRect(t.list), cursor.x, &t.sizing.dragging);
        LayoutPageTreeWindow(dialog, t.settings.x, t.settings.y, t.settings.width, t.settings.height, t.settings.split);
      }
      return FALSE;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      if (!(GetKeyState(VK_LBUTTON) & 0x8000)) t.sizing.dragging = 0;
      return FALSE;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP: t.sizing.dragging = 0; return FALSE;
    case WM_HELP: ShowHelp(); return TRUE;
    case WM_DESTROY:
      t.stopRequest = 1;
      SetWalkRunFlag(1);
      if (t.sizing.window) DestroyWindow(t.sizing.window);
      t.sizing.window = nullptr;
      CloseListControl(&t.list, &desc, kUserListIni);
      if (t.animation) SendMessageA(t.animation, ACM_OPENA, 0, 0);
      common::TreeViewFreeImageList(dialog, kTree);
      return FALSE;
  }
  return FALSE;
}

}  // namespace hubrix
