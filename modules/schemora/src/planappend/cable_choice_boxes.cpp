// The number box "KabelSorSzamBox" and the letter box "SetNewCableToBreakInDlgBox" of the cable set
// dialog, for its current copied cable.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/lists/list_control.h"
#include "common/project/designation_tools.h"
#include "frame/module_frame.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_state.h"
#include "planappend/cable_number_break.h"
#include "planappend/cable_set_choices.h"
#include "planappend/cable_set_dialog.h"
#include "planappend/cable_set_rows.h"

namespace schemora {

namespace {

constexpr int kCableChoiceHelpButton = 2082, kCableChoiceDefaultWidths = 1006;
constexpr int kCableNumberBoxList = 1828, kCableNumberBoxTargets = 22052, kCableNumberBoxFree = 22053;
constexpr int kCableLetterBoxList = 1651;
constexpr int kCableNumberBoxWidths[9] = {38, 15, 68, 110, 110, 28, 90, 60, 148};
constexpr int kCableLetterBoxWidths[10] = {45, 35, 15, 68, 110, 110, 28, 90, 60, 150};

// What tells the two boxes apart.
struct CableChoiceBox {
  const char* templateName;
  int listId;
  int kind;
  int help;
  ListControlDesc desc{};
  // The layout table's widths, copied from desc at the first opening before InitListControlColumns
  // is handed it. The system menu command kCableChoiceDefaultWidths puts them back; measured keeps
  // later openings from copying widths changed since.
  int32_t defaults[kListMaxColumns] = {};
  bool measured = false;
  HWND list = nullptr;
  std::vector<int> rows = {};  // each row's item data as the row painter reads it
  bool okOn = false;
};

// Both boxes live in statics, so widths and rows outlast a closed dialog. The order is fixed in
// three places that must agree: boxes, layouts and the index returned, 0 for the letter box and 1
// for the number box. The layouts are filled in once, at the first call for either kind.
CableChoiceBox& CableChoiceBoxOf(int kind) {
  static CableChoiceBox boxes[2] = {{"SetNewCableToBreakInDlgBox", kCableLetterBoxList, kCableBreakListKind, 230},
                                    {"KabelSorSzamBox", kCableNumberBoxList, kCableNumberListKind, 229}};
  static bool made = false;
  if (!made) {
    made = true;
    const struct {
      const char* section;
      int columns, title;
      const int* widths;
    } layouts[2] = {{"CableBreakSet", 10, 20771, kCableLetterBoxWidths}, {"CableNumber", 9, 20051, kCableNumberBoxWidths}};
    for (int k = 0; k < 2; ++k) {
      ListControlDesc& d = boxes[k].desc;
      // The copy leaves out the last byte, which the value-initialised desc already holds as zero,
      // so the section name stays terminated even when it would fill the array.
      strncpy(d.section, layouts[k].section, sizeof d.section - 1);
      d.column_count = layouts[k].columns;
      d.current_item = -1;
      d.first_title_id = layouts[k].title;
      d.control_id = boxes[k].listId;
      for (int c = 0; c < layouts[k].columns; ++c) d.saved_widths[c] = layouts[k].widths[c];
    }
  }
  return boxes[kind == kCableBreakListKind ? 0 : 1];
}

void SetChoiceOk(HWND box, CableChoiceBox& b, bool on) {
  b.okOn = on;
  EnableWindow(GetDlgItem(box, IDOK), on ? TRUE : FALSE);
}

// The rows into the list: item data the row's position, the painter told the row's data.
void FillChoiceList(HWND box, CableChoiceBox& b, int selected) {
  ListView_DeleteAllItems(b.list);
  // The count and current item are reset together with the emptied list, since the number box is
  // refilled while open and the appending below works on the same desc.
  b.desc.item_count = 0;
  b.desc.current_item = -1;
  // The item data is the position i, not rows[i]: in the letter box many rows hold -1, and only
  // the position tells which letter was meant. WM_DRAWITEM exchanges it for the row's data.
  for (size_t i = 0; i < b.rows.size(); ++i) ListControlAppendItem(b.list, &b.desc, static_cast<LPARAM>(i));
  if (selected >= 0) {
    ListView_SetItemState(b.list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    b.desc.current_item = selected;
  }
  ListControlShowSelected(b.list, &b.desc);
  (void)box;
}

void FillNumberBox(HWND box) {
  CableChoiceBox& b = CableChoiceBoxOf(kCableNumberListKind);
  const CableNumberBoxFlags& f = CableNumberFlags();
  CheckDlgButton(box, kCableNumberBoxTargets, f.targetCables ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(box, kCableNumberBoxFree, f.freeNumbers ? BST_CHECKED : BST_UNCHECKED);
  int selected = -1;
  b.rows = CableNumberRows(&selected);
  FillChoiceList(box, b, selected);
  // With nothing selected the data is -1, for which CopyEntryOfSetRow gives null, so OK goes off.
  const int data = selected >= 0 ? b.rows[selected] : -1;
  // A value from kFreeNumberRows up is a free number, a lower one a set list row, which must
  // belong to a copied cable for OK to go on.
  SetChoiceOk(box, b, data >= kFreeNumberRows || CopyEntryOfSetRow(data) != nullptr);
}

void FillLetterBox(HWND box) {
  CableChoiceBox& b = CableChoiceBoxOf(kCableBreakListKind);
  int selected = -1;
  b.rows = CableBreakRows(&selected);
  FillChoiceList(box, b, selected);
  // The selected position serves directly as the letter row, because CableBreakRows returns one
  // row per letter without gaps: position 4 is letter 5.
  SetChoiceOk(box, b, CheckCableBreakChoice(selected));
  const CableSetView& v = CableSetDialog();
  const AppendCableList& set = PlanAppend().cableSets;
  // Without a valid current row the three texts are left as the template has them; the check must
  // stand before entries is indexed.
  if (v.currentRow < 0 || v.currentRow >= set.count) return;
  const AppendCableEntry& e = set.entries[v.currentRow];
  const std::string before = CableBreakLetterText(e.newBreakLetter, e.newBreakMark);
  const std::string after = CableBreakLetterText(e.breakLetter, e.breakMark);
  SetDlgItemTextA(box, 22024, before.c_str());
  // The second text is filled only when it differs from the first. The arrow follows the flag
  // first: kCableBreakKept gives "->" even with equal texts, while a difference without the flag
  // gives "(->)".
  SetDlgItemTextA(box, 22025, after != before ? after.c_str() : "");
  SetDlgItemTextA(box, 22028, (e.flags & kCableBreakKept) ? "->" : after != before ? "(->)" : "");
}

// Called through ListControlNotifySimple with the item data of the row, which is a position in
// b.rows. It sets only the OK button; nothing is stored before OnChoiceOk.
void OnNumberRowSelect(HWND box, LPARAM slot) {
  CableChoiceBox& b = CableChoiceBoxOf(kCableNumberListKind);
  if (slot < 0 || slot >= static_cast<LPARAM>(b.rows.size())) {
    MessageBeep(0);
    SetChoiceOk(box, b, false);
    return;
  }
  const int data = b.rows[slot];
  const AppendCableList& set = PlanAppend().cableSets;
  // Free numbers are sorted out first, because their values are no set list rows and must not
  // reach the lookup. A number held by a target's cable is listed but turns OK off.
  if (data >= kFreeNumberRows) SetChoiceOk(box, b, true);
  else if (data >= 0 && data < set.count) SetChoiceOk(box, b, CopyEntryOfSetRow(data) != nullptr);
  else {
    MessageBeep(0);
    SetChoiceOk(box, b, false);
  }
}

void OnLetterRowSelect(HWND box, LPARAM slot) {
  CableChoiceBox& b = CableChoiceBoxOf(kCableBreakListKind);
  SetChoiceOk(box, b, CheckCableBreakChoice(static_cast<int>(slot)));
}

// Gives the list view's index, -1 when nothing is selected. It is used as a position in b.rows,
// which holds as long as the items keep the order FillChoiceList appended them in.
int SelectedChoiceSlot(const CableChoiceBox& b) { return ListView_GetNextItem(b.list, -1, LVNI_SELECTED); }

void OnChoiceOk(HWND box, int kind) {
  CableChoiceBox& b = CableChoiceBoxOf(kind);
  const int slot = SelectedChoiceSlot(b);
  if (!b.okOn || slot < 0 || slot >= static_cast<int>(b.rows.size())) {
    MessageBeep(0);
    return;
  }
  const CableSetView& v = CableSetDialog();
  // A nonzero result keeps the box open. For a letter that happens only when Cancel answers the
  // question about its holder; answering No closes the box with IDOK though nothing was stored, so
  // IDOK alone does not prove a change.
  const int keep = kind == kCableNumberListKind
                       ? CheckCableNumberChange(box, v.currentRow, b.rows[slot], v.placeMode, v.firstPlace)
                       : SetCableBreakLetter(box, slot, true);
  if (!keep) EndDialog(box, IDOK);
}

// The shared procedure of both boxes; kind picks the static state and the few steps that differ.
// Messages for other controls return FALSE and are left to the dialog manager.
INT_PTR CableChoiceBoxProc(int kind, HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  CableChoiceBox& b = CableChoiceBoxOf(kind);
  switch (message) {
    case WM_INITDIALOG:
      if (!b.measured) {
        memcpy(b.defaults, b.desc.saved_widths, sizeof b.defaults);
        b.measured = true;
      }
      // The number box's template also carries the cable dialogs' number list.
      if (kind == kCableNumberListKind) ShowWindow(GetDlgItem(box, 22026), SW_HIDE);
      SetDlgSysMenu(box);
      // The list must exist before either fill method runs, since both work through b.list.
      b.list = InitListControlColumns(box, Resources(), &b.desc, kUserListIni);
      if (kind == kCableNumberListKind) FillNumberBox(box);
      else FillLetterBox(box);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != b.listId) return FALSE;
      ListControlNotifySimple(box, b.listId, n, &b.desc,
                              kind == kCableNumberListKind ? OnNumberRowSelect : OnLetterRowSelect, 1);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != b.listId) return FALSE;
      // The painter gets a changed copy, as the message's own structure is read through a const
      // pointer. The position moves to itemID and the row's data to itemData: in the letter box,
      // position 2 without a holder is painted with itemID 2 and itemData -1.
      DRAWITEMSTRUCT row = *item;
      const LPARAM slot = static_cast<LPARAM>(item->itemData);
      if (slot >= 0 && slot < static_cast<LPARAM>(b.rows.size())) {
        row.itemID = static_cast<UINT>(slot);
        row.itemData = static_cast<ULONG_PTR>(b.rows[slot]);
      }
      DrawCableSetItem(&row, &b.desc, kind);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kCableChoiceDefaultWidths) {
        SetListControlColumnWidths(b.list, b.desc, b.defaults);
        return TRUE;
      }
      // Other system commands must return FALSE, or moving and closing the box would stop working.
      return FALSE;
    case WM_HELP:
      HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(b.help));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: OnChoiceOk(box, kind); return TRUE;
        case IDCANCEL: EndDialog(box, IDCANCEL); return TRUE;
        case kCableChoiceHelpButton:
          HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(b.help));
          return TRUE;
        case kCableNumberBoxTargets:
        case kCableNumberBoxFree:
          if (kind != kCableNumberListKind) return FALSE;
          // The stored flag is flipped and FillNumberBox then sets the check marks from it, so the
          // control's own state is never read. The flag changes at once, and Cancel does not take
          // it back.
          if (LOWORD(wParam) == kCableNumberBoxTargets) CableNumberFlags().targetCables = !CableNumberFlags().targetCables;
          else CableNumberFlags().freeNumbers = !CableNumberFlags().freeNumbers;
          FillNumberBox(box);
          return TRUE;
        default: return FALSE;
      }
    case WM_DESTROY: CloseListControl(&b.list, &b.desc, kUserListIni); return FALSE;
    default: return FALSE;
  }
}

INT_PTR CALLBACK CableNumberBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  return CableChoiceBoxProc(kCableNumberListKind, box, message, wParam, lParam);
}
INT_PTR CALLBACK CableBreakBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  return CableChoiceBoxProc(kCableBreakListKind, box, message, wParam, lParam);
}

}  // namespace

INT_PTR ShowCableNumberBox(HWND owner) {
  // DialogBoxParamA gives 0 or -1 when the box can't be shown; like Cancel, this comes back as
  // IDCANCEL.
  return DialogBoxParamA(Resources(), "KabelSorSzamBox", owner, CableNumberBoxProc, 0) == IDOK ? IDOK : IDCANCEL;
}
INT_PTR ShowCableBreakBox(HWND owner) {
  return DialogBoxParamA(Resources(), "SetNewCableToBreakInDlgBox", owner, CableBreakBoxProc, 0) == IDOK ? IDOK
                                                                                                          : IDCANCEL;
}

}  // namespace schemora
