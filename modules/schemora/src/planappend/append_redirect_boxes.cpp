#include "planappend/append_redirect_boxes.h"

#include <string.h>

#include <string>
#include <vector>

#include <htmlhelp.h>
#include <hubrix/tooltips.h>

#include "blocks/redirect_boxes.h"
#include "common/lists/list_control.h"
#include "common/project/plan_data_segments.h"
#include "frame/module_frame.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_state.h"
#include "planappend/redirect_lists.h"
#include "planappend/redirect_rows.h"

namespace schemora {

namespace {

constexpr int kBusWireChoose = 1616, kBusWireUndo = 1615, kBusWireUndoAll = 1513, kBusWireHelpButton = 2082;
constexpr int kBusWireHelpTopic = 203, kBusWireDefaultWidths = 1006;
constexpr int kBusWireChooseTip = 4912, kBusWireUndoTip = 4920, kBusWireMenuText = 4916;
constexpr int kBusWireDefaults[8] = {191, 28, 28, 191, 194, 120, 254, 280};

struct BusWireBoxState {
  ListControlDesc desc{};
  int32_t defaults[kListMaxColumns] = {};
  bool measured = false;
  HWND list = nullptr;
  HWND box = nullptr;
  ToolTipSet tips{};
};

BusWireBoxState& BusWireBox() {
  static BusWireBoxState state = [] {
    BusWireBoxState s;
    strncpy(s.desc.section, "BusWireListAt", sizeof s.desc.section - 1);
    s.desc.column_count = 8;
    s.desc.current_item = -1;
    s.desc.first_title_id = 20941;
    s.desc.control_id = kAppendBusWireList;
    for (int i = 0; i < 8; ++i) s.desc.saved_widths[i] = kBusWireDefaults[i];
    return s;
  }();
  return state;
}

const char* BusWireMenuText() {
  static char text[96] = "K\xf6rvezet\xe9k \xe1tir\xe1ny\xedt\xe1sa.......";
  static bool loaded = false;
  return LoadAppendTextOnce(kBusWireMenuText, text, sizeof text, &loaded);
}

// The slot of the current bus wire in the display list, -1 none.
int CurrentBusWireSlot() {
  const PlanAppendState& s = PlanAppend();
  for (int k = 0; k < s.busWireList.count && k < kAppendBusWires; ++k)
    if (s.busWireList.positions[k] == s.busWireList.current) return k;
  return -1;
}

int BusWireOfSlot(LPARAM slot) {
  const PlanAppendState& s = PlanAppend();
  if (slot < 0 || slot >= s.busWireList.count || slot >= kAppendBusWires) return -1;
  return s.busWireList.positions[slot];
}

void ShowBusWireDetails(HWND box) {
  const PlanAppendState& s = PlanAppend();
  const int wire = AppendCurrentItem(RedirectKind::BusWire);
  const bool any = s.busWireList.count > 0 && wire >= 0;
  EnableWindow(GetDlgItem(box, kBusWireChoose), any);
  EnableWindow(GetDlgItem(box, IDOK), any);
  EnableWindow(GetDlgItem(box, kBusWireUndo), any && AppendRedirectOf(RedirectKind::BusWire, wire) != 0);
  const std::vector<std::string> columns = BusWireRedirectColumns(wire);
  SetDlgItemTextA(box, 10033, any ? columns[5].c_str() : "-");
  SetDlgItemTextA(box, 1617, any ? columns[6].c_str() : "-");
  SetDlgItemTextA(box, 1516, any ? columns[7].c_str() : "");
  SetDlgItemTextA(box, 32110, any ? columns[0].c_str() : "-");
  SetDlgItemTextA(box, 32114, any ? columns[4].c_str() : "");
  const AppendBusWireGroup g = EffectiveBusWireGroup(wire);
  const BusWireTable* table = g.fromOpenPlan ? &common::PlanData().busWires : s.sourceBusWiresAsRead;
  const int flags = any && g.group && table ? table->group_flags[g.group - 1] : 0;
  CheckDlgButton(box, 32111, (flags & 1) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(box, 32112, (flags & 2) ? BST_CHECKED : BST_UNCHECKED);
}

void FillBusWireList(HWND box) {
  BusWireBoxState& b = BusWireBox();
  BuildBusWireRedirectList();
  ListControlResetItems(b.list, &b.desc, PlanAppend().busWireList.count, CurrentBusWireSlot());
  ListControlShowSelected(b.list, &b.desc);
  ShowBusWireDetails(box);
}

void OnBusWireSelect(HWND box, LPARAM slot) {
  if (slot == kListPlaceholderItem) return;
  const int wire = BusWireOfSlot(slot);
  if (wire < 0) {
    MessageBeep(MB_OK);
    return;
  }
  if (wire == PlanAppend().busWireList.current) return;
  PlanAppend().busWireList.current = wire;
  BusWireBox().desc.current_item = static_cast<int>(slot);
  ShowBusWireDetails(box);
}
void OnBusWireChoose(HWND box) {
  if (RedirectCurrentAppendItem(RedirectKind::BusWire, box)) RefreshBusWireRedirectList(box);
}
void OnBusWireUndo(HWND box) {
  if (UndoAppendRedirect(RedirectKind::BusWire)) RefreshBusWireRedirectList(box);
}
void OnBusWireMenu(HWND box) {
  const int wire = AppendCurrentItem(RedirectKind::BusWire);
  ShowRedirectPopupMenu(box, BusWireMenuText(), AppendRedirectOf(RedirectKind::BusWire, wire) != 0,
                        AppendAnyRedirect(RedirectKind::BusWire));
}

void AnswerBusWireText(NMLVDISPINFOA* info) {
  if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return;
  info->item.pszText[0] = 0;
  const int wire = BusWireOfSlot(info->item.lParam == kListPlaceholderItem ? -1 : info->item.iItem);
  if (wire < 0 || info->item.iSubItem < 0 || info->item.iSubItem >= 8) return;
  const std::string text = BusWireRedirectColumns(wire)[info->item.iSubItem];
  strncpy(info->item.pszText, text.c_str(), info->item.cchTextMax - 1);
  info->item.pszText[info->item.cchTextMax - 1] = 0;
}

void InitBusWireBox(HWND box) {
  BusWireBoxState& b = BusWireBox();
  b.box = box;
  if (!b.measured) {
    memcpy(b.defaults, b.desc.saved_widths, sizeof b.defaults);
    b.measured = true;
  }
  LoadRedirectButtonIcons(box);
  b.list = InitListControlColumns(box, Resources(), &b.desc, kUserListIni);
  memset(&b.tips, 0, sizeof b.tips);
  SetModulRc(Resources());
  SetToolTipWindow(&b.tips, box, kBusWireChoose, kBusWireChooseTip, 0);
  SetToolTipWindow(&b.tips, box, kBusWireUndo, kBusWireUndoTip, 0);
  FillBusWireList(box);
}

}  // namespace

void RefreshBusWireRedirectList(HWND dialog) {
  BusWireBoxState& b = BusWireBox();
  if (!dialog || dialog != b.box) return;
  BuildBusWireRedirectList();
  ShowBusWireDetails(dialog);
  RedrawListVisibleItems(b.list);
}

INT_PTR ShowAppendBusWireRedirectBox(HWND owner) {
  const PlanAppendState kept = PlanAppend();
  const INT_PTR result = DialogBoxParamA(Resources(), "KorvezetekAtiranyitBox", owner, AppendBusWireRedirectDlgProc, 0);
  if (result == IDOK) return IDOK;
  PlanAppend() = kept;
  return IDCANCEL;
}

INT_PTR CALLBACK AppendBusWireRedirectDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  BusWireBoxState& b = BusWireBox();
  switch (message) {
    case WM_INITDIALOG: InitBusWireBox(box); return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kAppendBusWireList) return FALSE;
      if (n->code == LVN_GETDISPINFOA) {
        AnswerBusWireText(reinterpret_cast<NMLVDISPINFOA*>(lParam));
        return TRUE;
      }
      ListControlNotify(box, kAppendBusWireList, n, &b.desc, OnBusWireSelect, OnBusWireUndo, OnBusWireChoose,
                        OnBusWireChoose, OnBusWireMenu, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kAppendBusWireList) return FALSE;
      const int wire = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem)
                           ? -1
                           : BusWireOfSlot(static_cast<LPARAM>(item->itemData));
      const bool proposed = wire >= 0 && AppendSourceDiffers() && AppendAutoTargetOf(RedirectKind::BusWire, wire) > 0;
      const ListRowColours colours = {RGB(0, 0, 127), RGB(230, 255, 230), proposed ? 1 : 0};
      DrawListControlItemColoured(item, b.list, &b.desc, 1, &colours);
      return TRUE;
    }
    case WM_HELP:
      HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kBusWireHelpTopic));
      return TRUE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kBusWireDefaultWidths) {
        SetListControlColumnWidths(b.list, b.desc, b.defaults);
        return TRUE;
      }
      return FALSE;
    case WM_SETCURSOR: CallToolTipWindow(&b.tips, box, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&b.tips, box); return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(box, IDOK); return TRUE;
        case IDCANCEL: EndDialog(box, IDCANCEL); return TRUE;
        case kBusWireChoose: OnBusWireChoose(box); return TRUE;
        case kBusWireUndo: OnBusWireUndo(box); return TRUE;
        case kBusWireUndoAll: ClearListBusWireRedirects(box); return TRUE;
        case kBusWireHelpButton:
          HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kBusWireHelpTopic));
          return TRUE;
        default: return FALSE;
      }
    case WM_DESTROY:
      DestroyToolTipWindow(&b.tips, box);
      CloseListControl(&b.list, &b.desc, kUserListIni);
      b.box = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
