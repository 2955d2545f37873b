// The control boxes of the block redirection lists (see redirect_boxes.h).
#include "redirect_boxes.h"

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "blocks/block_file.h"
#include "blocks/block_files.h"
#include "blocks/block_tables.h"
#include "buswires/bus_wire_connect.h"
#include "libs/buswires/bus_wire_dialogs.h"
#include "common/base/preview.h"
#include "common/lists/list_control.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "frame/module_frame.h"
#include "libs/sheet/logical_page.h"
#include "records/plan_state_record.h"
#include "terminals/strip_lists.h"
#include "wires/plan_wire_table.h"
#include "wires/wire_line_commands.h"

namespace schemora {
namespace {

// The choose, undo and undo-all numbers serve as button ids and as the ids of the right button's
// menu entries, so a click, a key and a menu command all end in the same WM_COMMAND cases. The
// default-widths command is the odd one: it comes in as WM_SYSCOMMAND, from the dialog's system
// menu.
constexpr int kChoose = 1616, kUndo = 1615, kUndoAll = 1513, kHelp = 2082, kDefaultWidths = 1006;
constexpr int kUndoTip = 4920;
constexpr int kPreview = 21005;

// The constant part of one box. The code that fills, draws and runs the box is shared and reads
// whatever differs between the four lists from here.
struct BoxKind {
  RedirectKind kind;
  const char* templateName;
  const char* section;
  int columns;
  int firstTitle;
  int help;
  int chooseTip;
  const char* title;  // the right button's menu entry
};
// The position in this table is the box number handed to RunBox, State and Init, and the Show
// functions at the end pass it as a plain 0 to 3. A changed order here has to be followed there
// and in the initialisers of State.
const BoxKind kBoxes[4] = {
    {RedirectKind::BusWire, "BusWireBlockControlBox", "BusWireListAt", 8, 21130, 242, 4912,
     "K\xf6rvezet\xe9k \xe1tir\xe1ny\xedt\xe1sa......."},
    {RedirectKind::Place, "FittingPlaceBlockControlBox", "SetPlaceSetList", 5, 21140, 240, 4903,
     "Szerel\xe9shely \xe1tir\xe1ny\xedt\xe1sa......."},
    {RedirectKind::Strip, "TerminalBlockControlBox", "TerminalListAt", 5, 21150, 241, 4913,
     "Sorkapocs \xe1tir\xe1ny\xedt\xe1sa......."},
    {RedirectKind::Wire, "WireBlockControlBox", "SetWireListAt", 3, 21160, 243, 4914,
     "Vezet\xe9k \xe1tir\xe1ny\xedt\xe1sa......."},
};

// Every column 90 pixels wide as designed.
ListControlDesc MakeDesc(const BoxKind& k) {
  int32_t widths[kListMaxColumns];
  for (int32_t& width : widths) width = 90;
  return common::MakeListControlDesc(k.section, k.columns, k.firstTitle, kRedirectList, widths);
}

// What each kind keeps for the module's run: its list descriptor, the widths it was designed with
// (for the reset), and the guard of its picker.
struct KindState {
  // The descriptor outlives the dialog, so the current row and the column widths it holds are
  // still there when the same box is opened again in this run.
  ListControlDesc desc;
  int32_t designedWidths[kListMaxColumns] = {};
  bool measured = false;
  bool picking = false;
};
// Built on the first call and then kept; the reference stays valid for the module's whole run,
// which the list control needs because it is given the descriptor's address.
KindState& State(int k) {
  static KindState states[4] = {{MakeDesc(kBoxes[0])}, {MakeDesc(kBoxes[1])}, {MakeDesc(kBoxes[2])},
                                {MakeDesc(kBoxes[3])}};
  return states[k];
}

// The box that is open: its kind, list and tooltips.
struct OpenBox {
  // There is one such record for all four boxes, since they run modally, one at a time. The
  // helpers below take their kind from it instead of a parameter, so Init must set it before
  // anything else asks for Kind().
  int kind = 0;
  HWND list = nullptr;
  ToolTipSet tips{};
};
OpenBox& Open() {
  static OpenBox box;
  return box;
}

RedirectKind Kind() { return kBoxes[Open().kind].kind; }

// Refreshes everything outside the list from one snapshot of the selected row. The two group check
// boxes are touched in the bus-wire box alone, and the buttons follow the flags of the snapshot,
// so undo is greyed or enabled again after each change.
void ShowTexts(HWND box) {
  const RedirectRowTexts t = RedirectRowInfo(Kind());
  for (const auto& text : t.texts) SetDlgItemTextA(box, text.first, text.second.c_str());
  if (Kind() == RedirectKind::BusWire) {
    CheckDlgButton(box, 32111, t.groupLine ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(box, 32112, t.groupTexts ? BST_CHECKED : BST_UNCHECKED);
  }
  EnableWindow(GetDlgItem(box, IDOK), t.okEnabled);
  EnableWindow(GetDlgItem(box, kChoose), t.chooseEnabled);
  EnableWindow(GetDlgItem(box, kUndo), t.undoEnabled);
  // The line samples are owner-drawn: invalidating them makes Windows send WM_DRAWITEM, and
  // DrawSample then reads the row afresh. A box without one of these controls skips it.
  for (int id : {32113, 32102, 32105})
    if (HWND sample = GetDlgItem(box, id)) InvalidateRect(sample, nullptr, TRUE);
}

void Refresh(HWND box) {
  ShowTexts(box);
  // The rows hold no text of their own; they ask for it through LVN_GETDISPINFO. Redrawing the
  // visible ones is therefore enough after a change, with no need to fill the list again.
  RedrawListVisibleItems(Open().list);
}

// Runs the kind's picker for the selected row and refreshes only when a target was picked and the
// row took it. Without a valid selected row it beeps and opens nothing.
void Choose(HWND box) {
  KindState& k = State(Open().kind);
  // The picker runs its own message loop, so another choose command could arrive before it
  // returns; the flag drops that one instead of opening a second picker.
  if (k.picking) return;
  if (RedirectSelectedRow(Kind()) < 0 || RedirectSelectedRow(Kind()) >= RedirectRowCount(Kind())) {
    MessageBeep(0);
    return;
  }
  k.picking = true;
  HWND button = GetDlgItem(box, kChoose);
  // The button is held pressed by hand while the picker is open, because the choice may have come
  // from a key, a double click or the menu, where Windows doesn't press it.
  SendMessageA(button, BM_SETSTATE, TRUE, 0);
  int target = 0;
  const int picked = PickRedirectTarget(Kind(), box, &target);
  SendMessageA(button, BM_SETSTATE, FALSE, 0);
  k.picking = false;
  if (picked && ChooseRedirectTarget(Kind(), target)) Refresh(box);
}

void Undo(HWND box) {
  if (UndoRedirect(Kind())) Refresh(box);
}

void UndoAll(HWND box) {
  UndoAllRedirects(Kind());
  Refresh(box);
}

void OnSelect(HWND box, LPARAM item) {
  // The placeholder item stands for no block row, so selecting it leaves the selection and the
  // texts as they are.
  if (item == kListPlaceholderItem) return;
  if (SelectRedirectRow(Kind(), static_cast<int>(item))) {
    // The row is also noted in the descriptor, but only once the redirection list has accepted it,
    // which keeps the two selections in step.
    State(Open().kind).desc.current_item = static_cast<int>(item);
    ShowTexts(box);
  }
}
// These wrappers give the list control callbacks of the form it expects. RedirectBoxDlgProc passes
// OnChoose twice, as two separate list actions lead to the same choice.
void OnChoose(HWND box) { Choose(box); }
void OnUndo(HWND box) { Undo(box); }
void OnMenu(HWND box) {
  const int row = RedirectSelectedRow(Kind());
  ShowRedirectPopupMenu(box, kBoxes[Open().kind].title, RowHasOverride(Kind(), row), AnyRedirectOverride(Kind()));
}

void Init(HWND box, int kind) {
  OpenBox& o = Open();
  o.kind = kind;
  KindState& k = State(kind);
  if (!k.measured) {
    // The designed widths are copied before the list is set up for the first time, and only then.
    // Later openings find a descriptor that has been in use, whose widths may no longer be the
    // designed ones.
    memcpy(k.designedWidths, k.desc.saved_widths, sizeof k.designedWidths);
    k.measured = true;
  }
  SetDlgSysMenu(box);
  LoadRedirectButtonIcons(box);
  o.list = InitListControlColumns(box, Resources(), &k.desc, kUserListIni);
  const int count = RedirectRowCount(Kind());
  int row = RedirectSelectedRow(Kind());
  // The remembered selection may come from a longer list: with 5 rows the valid ones are 0 to 4,
  // so a remembered 5 becomes -1, no selection.
  if (row >= count) row = -1;
  ListControlResetItems(o.list, &k.desc, count, row);
  ListControlShowSelected(o.list, &k.desc);
  memset(&o.tips, 0, sizeof o.tips);
  SetModulRc(Resources());
  SetToolTipWindow(&o.tips, box, kChoose, kBoxes[kind].chooseTip, 0);
  SetToolTipWindow(&o.tips, box, kUndo, kUndoTip, 0);
  ShowTexts(box);
}

// The row texts the list asks for.
void AnswerDisplayInfo(NMLVDISPINFOA* info) {
  // The list lends the buffer and its size; without a text request, a buffer or room for the
  // terminator there is nothing to fill in.
  if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return;
  // The text is emptied first, so the placeholder and a column beyond the row's texts show blank
  // rather than what the buffer held before.
  info->item.pszText[0] = 0;
  if (info->item.lParam == kListPlaceholderItem) return;
  const std::vector<std::string> columns = RedirectRowColumns(Kind(), info->item.iItem);
  if (info->item.iSubItem < 0 || info->item.iSubItem >= static_cast<int>(columns.size())) return;
  // At most cchTextMax - 1 characters are copied and the last byte is then set to zero, since
  // strncpy leaves a text that fills its limit without a terminator.
  strncpy(info->item.pszText, columns[info->item.iSubItem].c_str(), info->item.cchTextMax - 1);
  info->item.pszText[info->item.cchTextMax - 1] = 0;
}

// The line samples of the selected row: true when the item was one.
bool DrawSample(const DRAWITEMSTRUCT* item) {
  const int id = static_cast<int>(item->CtlID);
  if (id != 32113 && id != 32102 && id != 32105) return false;
  const RedirectRowTexts t = RedirectRowInfo(Kind());
  RECT rect = item->rcItem;
  FillRect(item->hDC, &rect, GetSysColorBrush(COLOR_BTNFACE));
  // With no row selected the sample is left as plain background, which also wipes the line of the
  // row shown before. The result is still true because the item has been dealt with.
  if (RedirectSelectedRow(Kind()) < 0) return true;
  if (id == 32113 && Kind() == RedirectKind::BusWire && t.group) DrawLineSample(item->hDC, &rect, &t.groupStyle, 1);
  if (id == 32102 && t.hasWireStyle) DrawLineSample(item->hDC, &rect, &t.wireStyle, 1);
  if (id == 32105 && t.hasTargetStyle) DrawLineSample(item->hDC, &rect, &t.targetStyle, 1);
  return true;
}

INT_PTR RunBox(int kind, HWND owner) {
  // The box works on the block's one redirection record; a cancel puts it back whole.
  const BlockRedirectState kept = BlockRedirects();
  const INT_PTR result = DialogBoxParamA(Resources(), kBoxes[kind].templateName, owner, RedirectBoxDlgProc, kind);
  // Anything but IDOK takes the restoring path, including the -1 that DialogBoxParam returns when
  // the dialog can't be created, so callers see IDOK or IDCANCEL and nothing else.
  if (result == IDOK) {
    if (owner) InvalidateRect(GetDlgItem(owner, kPreview), nullptr, TRUE);
    return IDOK;
  }
  BlockRedirects() = kept;
  return IDCANCEL;
}

}  // namespace

void LoadRedirectButtonIcons(HWND box) {
  static HICON arrows = nullptr, undo = nullptr;
  static bool loaded = false;
  if (!loaded) {
    arrows = LoadIconA(Resources(), "ArrowsIco");
    undo = LoadIconA(BlockHostResources(), "SaveSablonIco");
    // The flag is set only when the module's resources are there; a call that comes too early
    // tries again next time. Icons from LoadIcon are shared, so nobody has to destroy them.
    loaded = Resources() != nullptr;
  }
  if (arrows) SendDlgItemMessageA(box, kChoose, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(arrows));
  if (undo) SendDlgItemMessageA(box, kUndo, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(undo));
}

// The pickers were made for other commands and leave their choice in shared state. Each case saves
// that state, runs the picker, takes the target out and puts the state back, so choosing a target
// does not change the user's current bus wire, place, strip or wire type. Only the result tells
// whether the target counts: it is written after a cancel too.
int PickRedirectTarget(RedirectKind kind, HWND owner, int* target) {
  switch (kind) {
    case RedirectKind::BusWire: {
      BusWireConnectState& c = BusWireConnect();
      // Slots count from 0 and targets from 1: a chosen slot 4 gives target 5. The wire types
      // below are turned the same way.
      const int slot = c.slot;
      const int picked = ShowKorvezetekValasztBox(owner);
      *target = c.slot + 1;
      c.slot = slot;
      return picked ? 1 : 0;
    }
    case RedirectKind::Place: {
      // The place choice makes its place the page's current one: the page keeps its own.
      sheet::LoadedPage& page = sheet::Loaded();
      const int keptPlace = page.currentPlaceNumber, keptPanel = page.currentPlacePanel;
      const int keptPosition = common::PlanData().currentPlacePosition;
      PlanStateRecord* state = PlanState();
      const PlanStateRecord keptState = state ? *state : PlanStateRecord{};
      const int picked = ChooseMountingPlace(owner);
      *target = page.currentPlaceNumber;
      page.currentPlaceNumber = keptPlace;
      page.currentPlacePanel = keptPanel;
      common::PlanData().currentPlacePosition = keptPosition;
      if (state) *state = keptState;
      return picked == 1 ? 1 : 0;
    }
    case RedirectKind::Strip: {
      LastTerminalChoiceState& last = LastTerminalChoice();
      const LastTerminalChoiceState kept = last;
      const int picked = ShowSorkapocsValasztBox(owner, 1);
      // Junction and screw points are no strip.
      const bool strip = picked && last.kind >= 2;
      *target = last.kind - 1;
      last = kept;
      return strip ? 1 : 0;
    }
    case RedirectKind::Wire: {
      const int current = WireTypes().current;
      const int picked = ShowSetAramWireBox(owner, 109, 1, 1);
      *target = WireTypes().current + 1;
      WireTypes().current = current;
      return picked == 1 ? 1 : 0;
    }
  }
  return 0;
}

void ShowRedirectPopupMenu(HWND window, const char* entry, int currentHasOverride, int anyHasOverride,
                           int chooseGreyed) {
  static char undo[96] = "Az \xe1t\xedr\xe1ny\xedt\xe1s visszavon\xe1sa!.......";
  static char undoAll[96] = "Minden \xe1t\xedr\xe1ny\xedt\xe1s visszavon\xe1sa!.......";
  static char twice[32] = "Dupla...";
  static bool loaded = false;
  if (!loaded) {
    // The built-in texts stand until the string table gives a non-empty one. The third load is
    // limited to the size of its own 32-byte target, not to this buffer, so that the copy fits.
    char s[96] = "";
    if (LoadStringA(Resources(), 4920, s, sizeof s) > 0) strcpy(undo, s);
    if (LoadStringA(Resources(), 4919, s, sizeof s) > 0) strcpy(undoAll, s);
    if (LoadStringA(BlockHostResources(), 208, s, sizeof twice) > 0) strcpy(twice, s);
    loaded = Resources() != nullptr;
  }
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  const std::string first = std::string(entry ? entry : "") + "\t  /Insert, " + twice;
  const std::string second = std::string(undo) + "\t  /Delete";
  AppendMenuA(menu, MF_STRING | (chooseGreyed ? MF_GRAYED : 0), kChoose, first.c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (currentHasOverride ? 0 : MF_GRAYED), kUndo, second.c_str());
  AppendMenuA(menu, MF_STRING | (anyHasOverride ? 0 : MF_GRAYED), kUndoAll, undoAll);
  POINT at;
  GetCursorPos(&at);
  // Without TPM_RETURNCMD the choice is posted to the window as WM_COMMAND, so it is handled after
  // this function has returned. The menu belongs to no window and has to be destroyed here.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
  DestroyMenu(menu);
}

INT_PTR ShowBusWireRedirectBox(HWND owner) { return RunBox(0, owner); }
INT_PTR ShowPlaceRedirectBox(HWND owner) { return RunBox(1, owner); }
INT_PTR ShowTerminalBlockControlBox(HWND owner) { return RunBox(2, owner); }
INT_PTR ShowWireBlockControlBox(HWND owner) { return RunBox(3, owner); }

INT_PTR CALLBACK RedirectBoxDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  OpenBox& o = Open();
  switch (message) {
    case WM_INITDIALOG: Init(box, static_cast<int>(lParam)); return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kRedirectList) return FALSE;
      if (n->code == LVN_GETDISPINFOA) {
        AnswerDisplayInfo(reinterpret_cast<NMLVDISPINFOA*>(lParam));
        return TRUE;
      }
      ListControlNotify(box, kRedirectList, n, &State(o.kind).desc, OnSelect, OnUndo, OnChoose, OnChoose, OnMenu, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && DrawSample(item)) return TRUE;
      if (!item || static_cast<int>(item->CtlID) != kRedirectList) return FALSE;
      const int row = static_cast<int>(item->itemData);
      // A row is coloured when it has no override but a default target was found for it: override
      // 0 with default 7 is coloured, override 3 with default 7 is not.
      const bool matched = row != kListPlaceholderItem && RedirectOverride(Kind(), row) == 0 &&
                           RedirectDefault(Kind(), row) > 0;
      const ListRowColours colours = {RGB(0, 0, 127), RGB(230, 255, 230), matched ? 1 : 0};
      DrawListControlItemColoured(item, o.list, &State(o.kind).desc, 1, &colours);
      return TRUE;
    }
    case WM_HELP:
      HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kBoxes[o.kind].help));
      return TRUE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kDefaultWidths) {
        SetListControlColumnWidths(o.list, State(o.kind).desc, State(o.kind).designedWidths);
        return TRUE;
      }
      return FALSE;
    // The tooltips only watch these two messages; FALSE lets the dialog go on with its normal
    // cursor and activation handling.
    case WM_SETCURSOR: CallToolTipWindow(&o.tips, box, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&o.tips, box); return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(box, IDOK); return TRUE;
        case IDCANCEL: EndDialog(box, IDCANCEL); return TRUE;
        case kChoose: Choose(box); return TRUE;
        case kUndo: Undo(box); return TRUE;
        case kUndoAll: UndoAll(box); return TRUE;
        case kHelp:
          HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kBoxes[o.kind].help));
          return TRUE;
        default: return FALSE;
      }
    case WM_DESTROY:
      // Done in WM_DESTROY, while the box and its child windows still exist; the list control is
      // closed with the same descriptor and ini file it was opened with.
      DestroyToolTipWindow(&o.tips, box);
      CloseListControl(&o.list, &State(o.kind).desc, kUserListIni);
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
