// The manufacturer choice of the data lists (see data_list_makers.h).
#include "libs/listmakers/data_list_makers.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_placement.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/lists/list_control.h"
#include "common/lists/list_sort.h"
#include "libs/datascope/data_scope.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace listmakers {
namespace {

constexpr const char* kMakerSection = "ManufacturerList";
constexpr const char* kMakerListIni = "ZarvoWin32\\UserSettings\\UserList.ini";
constexpr int kMakerList = 1651;
// Also the base of the tool tip loop: the six kind buttons follow it in steps of two, 32204 to
// 32214.
constexpr int kNoMakerButton = 32202;
constexpr int kSysMenuWidths = 1006;

// The length is bounded by the field, because a name that fills it has no terminator.
std::string MakerName(const ManufacturerRef& m) { return std::string(m.name, strnlen(m.name, sizeof m.name)); }

// Clears the whole field first, so no bytes of a longer earlier name remain. A null name leaves it
// empty, and a name longer than the field is cut.
void SetMakerName(ManufacturerRef& m, const char* name) {
  memset(m.name, 0, sizeof m.name);
  if (name) memcpy(m.name, name, strnlen(name, sizeof m.name));
}

// Null while the application record is not known; callers test for that before they touch a slot.
QualifiedDataBaseTable* Table() {
  const Ond* ond = common::Module().ond;
  return ond ? ond->qualified_databases : nullptr;
}

// The slots of the sort buffer: the names and the table's slot numbers.
struct MakerSortBuffer {
  // Fixed-width names that may lack a terminator, so comparisons pass kMakerNameBytes as the
  // limit.
  char names[kSortSlots][kMakerNameBytes] = {{0}};
  int count = 0;
};
// One static buffer for every call; CollectManufacturerNames resets it before filling it.
MakerSortBuffer& SortBuffer() {
  static MakerSortBuffer buffer;
  return buffer;
}
// i and j are positions in the shared index table, not in names. The names stay where they are and
// the sort swaps only indexes: with index {1, 0}, position 0 reads names[1].
int CompareMakerNames(void* items, int i, int j) {
  const MakerSortBuffer* b = static_cast<const MakerSortBuffer*>(items);
  const std::vector<int>& index = common::SortIndexTable();
  return CompareTextNumeric(b->names[index[static_cast<size_t>(i)]], b->names[index[static_cast<size_t>(j)]],
                            kMakerNameBytes);
}

// State of the maker list dialog, shared by its procedure, the filling and the row drawing. It is
// static, so it serves one open list at a time and outlives the window.
struct ListDialogState {
  ListControlDesc desc = {"ManufactureDataList", 0, 3, 0, 0, 20760, kMakerList, {0, 1, 0}, {150, 80, 200},
                          {150, 80, 200}};
  HWND list = nullptr;
  HBRUSH brush = nullptr;
  std::vector<int> rows;  // the slot of each row
};
ListDialogState& ListDialog() {
  static ListDialogState state;
  return state;
}

// Leaves listKind, the anchor and the saved copy alone, so a later save still sees that the
// selection has changed.
void EmptyMakerSelection(DataListMakerState& s) {
  memset(&s.maker, 0, sizeof s.maker);
  s.kindIndex = 0;
  for (int& u : s.units) u = 0;
  s.units[0] = 1;
}

}  // namespace

// The one selection that the dialogs, the settings and ScopeDataFolder all work on. Dialogs change
// it directly and put old values back on Cancel.
DataListMakerState& DataListMakers() {
  static DataListMakerState state;
  return state;
}

bool ManufacturerScope() { return datascope::Scope().scope == datascope::kScopeQualified; }

// Sorts through two levels of indexes. With "Zeta" in slot 2 and "Alfa" in slot 5, present is {2,
// 5}, the sorted index table is {1, 0} and the result is {5, 2}. An unknown table or a group
// outside 0 to 5 gives an empty list, and at most kSortSlots names are taken.
std::vector<int> CollectManufacturerNames(int group) {
  std::vector<int> slots;
  QualifiedDataBaseTable* t = Table();
  if (!t || group < 0 || group >= kMakerKinds) return slots;
  MakerSortBuffer& b = SortBuffer();
  b = MakerSortBuffer();
  std::vector<int> present;
  for (int slot = 0; slot < QUALIFIED_MAKER_SLOTS && b.count < kSortSlots; ++slot) {
    // The maker slots lie behind the first QUALIFIED_SYMBOL_KINDS slots, one block of
    // QUALIFIED_MAKER_SLOTS for each group.
    const QualifiedDataBaseSlot& s = t->slots[QUALIFIED_SYMBOL_KINDS + group * QUALIFIED_MAKER_SLOTS + slot];
    // Skipped slots make the position in the buffer differ from the slot number, which is why
    // present records the slot.
    if (!s.used || !s.name[0]) continue;
    memcpy(b.names[b.count], s.name, kMakerNameBytes);
    present.push_back(slot);
    ++b.count;
  }
  std::vector<int>& index = common::SortIndexTable();
  // The index table is shared with other sorts. It must hold exactly 0 to count - 1 before the
  // sort starts, because CompareMakerNames reads it without a range check.
  index.clear();
  for (int i = 0; i < b.count; ++i) index.push_back(i);
  ShakerSortItems(&b, b.count, 1, CompareMakerNames, SwapSortIndex);
  for (int i = 0; i < b.count; ++i) slots.push_back(present[static_cast<size_t>(index[static_cast<size_t>(i)])]);
  return slots;
}

}  // namespace listmakers

using namespace listmakers;

// The local name is one byte longer than the stored one, so a full 24-byte name still gets its
// terminator. Both directions end by refreshing the saved copy, so a second write straight after
// the first stores nothing.
void ExchangeDataListManufacturerSettings(int read) {
  DataListMakerState& s = DataListMakers();
  const char* ini = common::UserIniPath();
  char name[kMakerNameBytes + 1] = {0};
  int32_t kind = s.kindIndex;
  if (read) {
    ExchangeIniString(ini, kMakerSection, "Name", "", name, sizeof name, 1);
    ExchangeIniInt(ini, kMakerSection, "SetType", 0, &kind, 0, kMakerKinds, 1);
    SetMakerName(s.maker, name);
    s.kindIndex = kind;
  } else {
    const std::string current = MakerName(s.maker);
    // Name and kind are compared separately; a change of one does not rewrite the other.
    if (current != s.savedName) {
      snprintf(name, sizeof name, "%s", current.c_str());
      ExchangeIniString(ini, kMakerSection, "Name", "", name, sizeof name, 0);
    }
    if (kind != s.savedKind) ExchangeIniInt(ini, kMakerSection, "SetType", 0, &kind, 0, kMakerKinds, 0);
  }
  snprintf(s.savedName, sizeof s.savedName, "%s", MakerName(s.maker).c_str());
  s.savedKind = s.kindIndex;
}

// The order matters: opening may clear the selection that was just read, and the saved copy is
// taken again after that. A maker whose database did not open therefore counts as unchanged, and
// its entry in User.ini stays until the user makes another choice.
void LoadDataListManufacturer(void) {
  DataListMakerState& s = DataListMakers();
  s = DataListMakerState();
  ExchangeDataListManufacturerSettings(1);
  OpenDataListManufacturerDataBases();
  snprintf(s.savedName, sizeof s.savedName, "%s", MakerName(s.maker).c_str());
  s.savedKind = s.kindIndex;
}

void SaveDataListManufacturer(void) { ExchangeDataListManufacturerSettings(0); }

void OpenDataListManufacturerDataBases(void) {
  DataListMakerState& s = DataListMakers();
  // Entry 0 becomes 0 here too; it returns to 1 only when the selection ends up empty.
  for (int& u : s.units) u = 0;
  const std::string name = MakerName(s.maker);
  if (!name.empty() && s.kindIndex >= 1 && s.kindIndex <= kMakerKinds) {
    // The chosen kind decides whether the maker stands at all. Kind index 2, for example, opens
    // central kind 4 first, and only then follow indexes 1, 3, 4, 5 and 6.
    const int first = OpenQualifiedDataBase_Manufacturer(nullptr, KindOfIndex(s.kindIndex), name.c_str(), 0);
    if (first >= kOpenUnit) {
      s.units[s.kindIndex] = first;
      // A unit below kOpenUnit is stored as it comes. It does not undo the choice; that kind is
      // just shown as not available.
      for (int i = 1; i <= kMakerKinds; ++i)
        if (i != s.kindIndex) s.units[i] = OpenQualifiedDataBase_Manufacturer(nullptr, KindOfIndex(i), name.c_str(), 0);
      return;
    }
  }
  // No maker, no kind, or its database of the chosen kind did not open: none.
  EmptyMakerSelection(s);
}

int RunSetDataListManufacturerTypeBox(HWND owner) {
  DataListMakerState& s = DataListMakers();
  // The dialog works on the live state, so this copy is what Cancel goes back to.
  const DataListMakerState saved = s;
  const INT_PTR result = DialogBoxParamA(common::Module().resources, "SetDataListManufacturerTypeBox", owner,
                                         SetDataListManufacturerTypeProc, 0);
  // Any result but 0 goes straight to the caller with the selection as the dialog left it.
  if (result != 0) return static_cast<int>(result);
  s.maker = saved.maker;
  s.kindIndex = saved.kindIndex;
  memcpy(s.units, saved.units, sizeof s.units);
  return 0;
}

// Control numbers run in steps of two per kind: logos from 32303, choice buttons from 32204,
// property buttons from 32403. Kind index 3 therefore has 32307, 32208 and 32407, and (id - first)
// / 2 + 1 leads back to 3.
INT_PTR CALLBACK SetDataListManufacturerTypeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Static because the tool tips must last beyond the message that sets them up.
  static ToolTipSet tips;
  switch (message) {
    case WM_INITDIALOG: {
      UpdateManufacturerTypeControls(dialog);
      SetModulRc(common::Module().resources);
      memset(&tips, 0, sizeof tips);
      // Seven tips, 700 to 706: the button for no maker first, then one for each kind. The
      // property buttons below share a single text.
      for (int i = 0; i <= kMakerKinds; ++i) SetToolTipWindow(&tips, dialog, kNoMakerButton + 2 * i, 700 + i, TOOLTIP_SOURCE_MODULE);
      for (int i = 0; i < kMakerKinds; ++i) SetToolTipWindow(&tips, dialog, 32403 + 2 * i, 1673, TOOLTIP_SOURCE_MODULE);
      return 1;
    }
    case WM_DRAWITEM: {
      const int id = static_cast<int>(wParam);
      // The parity test keeps out the even numbers that lie between the logo buttons.
      if (id >= 32303 && id <= 32313 && (id - 32303) % 2 == 0) {
        DrawDataListManufacturerLogo(dialog, (id - 32303) / 2 + 1, id);
        return 1;
      }
      return 0;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK || id == IDCANCEL) {
        // The 0 for Cancel is what makes RunSetDataListManufacturerTypeBox restore the selection.
        EndDialog(dialog, id == IDOK ? 1 : 0);
        return 1;
      }
      if (id == kNoMakerButton) {
        // Takes effect in the shared state at once; a later Cancel still brings the old maker
        // back.
        EmptyMakerSelection(DataListMakers());
        UpdateManufacturerTypeControls(dialog);
        RedrawDataListManufacturerLogos(dialog);
        return 1;
      }
      if (id >= 32204 && id <= 32214 && id % 2 == 0) {
        ChooseManufacturerForKind(dialog, (id - 32204) / 2 + 1, GetDlgItem(dialog, id));
        return 1;
      }
      if (id >= 32403 && id <= 32413 && id % 2 == 1) {
        ShowManufacturerKindProperty(dialog, (id - 32403) / 2 + 1);
        return 1;
      }
      return 0;
    }
    default: (void)lParam; return 0;
  }
}

// Brings every control in line with the state, so it has to run after each change of maker or
// units. A kind is available when there is a maker and its unit is at least kOpenUnit; otherwise
// it shows "---" and its property button is disabled.
void UpdateManufacturerTypeControls(HWND dialog) {
  const DataListMakerState& s = DataListMakers();
  const std::string name = MakerName(s.maker);
  if (name.empty()) {
    EnableWindow(GetDlgItem(dialog, 32101), TRUE);
    CheckDlgButton(dialog, 32101, BST_CHECKED);
  } else {
    CheckDlgButton(dialog, 32101, BST_UNCHECKED);
  }
  for (int i = 1; i <= kMakerKinds; ++i) {
    const int d = 2 * (i - 1);
    const bool available = !name.empty() && s.units[i] >= kOpenUnit;
    SetDlgItemTextA(dialog, 32203 + d, available ? name.c_str() : "---");
    EnableWindow(GetDlgItem(dialog, 32403 + d), available);
    CheckDlgButton(dialog, 32103 + d, available ? BST_CHECKED : BST_UNCHECKED);
    // Of the six check boxes only that of the chosen kind can be enabled; the others just display
    // whether a database is open.
    EnableWindow(GetDlgItem(dialog, 32103 + d), available && i == s.kindIndex);
  }
}

// Opens the maker list for one kind and adopts its result. The anchor and listKind must be set
// before the dialog starts, because its WM_INITDIALOG places the window and fills the list from
// them. When the chosen database then does not open, the selection ends up empty.
void ChooseManufacturerForKind(HWND dialog, int index, HWND button) {
  if (!ManufacturerScope() || index < 1 || index > kMakerKinds) return;
  DataListMakerState& s = DataListMakers();
  s.anchor = button;
  SetDialogAnchor(button);
  // Needed because filling the list clears the maker's name, even when the user picks nothing.
  const ManufacturerRef savedMaker = s.maker;
  const int savedKind = s.kindIndex;
  s.listKind = KindOfIndex(index);
  if (DialogBoxParamA(common::Module().resources, "SelectManufacturerDlgBox", dialog, ManufactureDataList, 0) == 1) {
    // Set before the databases are opened, since this kind is the one that must open.
    s.kindIndex = index;
    OpenDataListManufacturerDataBases();
    UpdateManufacturerTypeControls(dialog);
    RedrawDataListManufacturerLogos(dialog);
  } else {
    s.maker = savedMaker;
    s.kindIndex = savedKind;
  }
}

void RedrawDataListManufacturerLogos(HWND dialog) {
  for (int i = 1; i <= kMakerKinds; ++i) DrawDataListManufacturerLogo(dialog, i, 32303 + 2 * (i - 1));
}

// Draws the maker's logo only for a kind with an open database; otherwise an empty maker is
// passed. An index outside 1 to 6 is drawn with kind 0 and never reaches units.
void DrawDataListManufacturerLogo(HWND dialog, int index, int button) {
  const DataListMakerState& s = DataListMakers();
  const bool shown = ManufacturerScope() && index >= 1 && index <= kMakerKinds && s.units[index] >= kOpenUnit &&
                     s.maker.name[0] != 0;
  if (shown) {
    DrawManufacturerLogoButton(dialog, button, s.maker, KindOfIndex(index), 2);
  } else {
    const ManufacturerRef none = {};
    DrawManufacturerLogoButton(dialog, button, none, index >= 1 && index <= kMakerKinds ? KindOfIndex(index) : 0, 255);
  }
}

void ShowManufacturerKindProperty(HWND dialog, int index) {
  const DataListMakerState& s = DataListMakers();
  if (!ManufacturerScope() || index < 1 || index > kMakerKinds || s.units[index] < kOpenUnit || !s.maker.name[0]) return;
  GetQualifiedDataBase_Property(dialog, s.maker, KindOfIndex(index), 4103);
}

// Passes kind 0 when no kind is chosen, where ShowManufacturerKindProperty would do nothing.
void ShowDataListManufacturerProperty(HWND dialog) {
  const DataListMakerState& s = DataListMakers();
  if (!ManufacturerScope()) return;
  GetQualifiedDataBase_Property(dialog, s.maker, s.kindIndex >= 1 ? KindOfIndex(s.kindIndex) : 0, 4103);
}

// Runs the maker list. Selecting a row writes the maker into the shared state at once, so OK and
// Cancel only report 1 or 0 and ChooseManufacturerForKind keeps or restores.
INT_PTR CALLBACK ManufactureDataList(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ListDialogState& d = ListDialog();
  switch (message) {
    case WM_INITDIALOG:
      SetDlgSysMenu(dialog);
      // Same colour as the text background set in WM_CTLCOLORSTATIC, so text and control blend. It
      // is released in WM_DESTROY.
      d.brush = CreateSolidBrush(RGB(208, 224, 225));
      PlaceDialogRightOfAnchor(dialog);
      // The columns must exist before the filling sends rows and sub-item texts.
      d.list = InitListControlColumns(dialog, common::Module().resources, &d.desc, kMakerListIni);
      FillManufactureDataList(dialog, d.list);
      return 1;
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m && m->CtlID == kMakerList) m->itemHeight = 20;
      return 1;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == kMakerList) DrawManufacturerListItem(item);
      if (item && item->CtlID == 32102) DrawSelectedManufacturerLogo(dialog);
      return 1;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kMakerList) return 0;
      if (n->code == NM_DBLCLK) {
        const int row = static_cast<int>(SendMessageA(d.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
        OnManufacturerListSelect(dialog, row);
        // Posted rather than sent, so this notification is finished before the dialog ends. A
        // disabled OK button means there is no maker to accept.
        if (IsWindowEnabled(GetDlgItem(dialog, IDOK))) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return 1;
      }
      if (n->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // Reacts only when a row turns from unselected to selected; loss of selection and focus
        // changes send the same code. The list view also reports rows selected by code.
        if ((v->uNewState & LVIS_SELECTED) && !(v->uOldState & LVIS_SELECTED)) OnManufacturerListSelect(dialog, v->iItem);
      }
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == 1110) {
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(208, 224, 225));
        return reinterpret_cast<INT_PTR>(d.brush);
      }
      return 0;
    case WM_SYSCOMMAND:
      // Windows uses the four low bits of wParam itself, so they are masked off: 1006 becomes 992,
      // and values from 992 to 1007 match.
      if ((wParam & 0xFFF0) == (kSysMenuWidths & 0xFFF0) || wParam == kSysMenuWidths) {
        SetListControlColumnWidths(d.list, d.desc, d.desc.saved_widths);
        return 1;
      }
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
        return 1;
      }
      return 0;
    case WM_DESTROY:
      if (d.brush) DeleteObject(d.brush);
      // The state outlives the window, so the handle must not remain in it.
      d.brush = nullptr;
      CloseListControl(&d.list, &d.desc, kMakerListIni);
      return 0;
    default: return 0;
  }
}

// Rebuilds rows and list together: entry n of d.rows is the slot shown in row n, and the drawing
// relies on that. OK starts disabled, and only OnManufacturerListSelect enables it.
void FillManufactureDataList(HWND dialog, HWND list) {
  DataListMakerState& s = DataListMakers();
  ListDialogState& d = ListDialog();
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  if (list) SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  d.rows.clear();
  QualifiedDataBaseTable* t = Table();
  // Kind 5 gives group 2. A listKind of 0 gives -3, and the list stays empty.
  const int group = s.listKind - 3;
  int selected = -1;
  if (t && group >= 0 && group < kMakerKinds) {
    QualifiedKindState& k = t->kinds[s.listKind];
    bool scanned = k.detected != 0;
    // The detection runs once per kind. Only success is remembered, so a failed one is tried again
    // the next time the list opens.
    if (!scanned && DetectionQualifiedDataBaseType_Manufacturer(dialog, s.listKind)) {
      scanned = true;
      k.detected = 1;
    }
    if (scanned) {
      // Read here because the name is cleared further down.
      const std::string current = MakerName(s.maker);
      for (int slot : CollectManufacturerNames(group)) {
        const QualifiedDataBaseSlot& q = t->slots[QUALIFIED_SYMBOL_KINDS + group * QUALIFIED_MAKER_SLOTS + slot];
        const std::string name(q.name, strnlen(q.name, sizeof q.name));
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = static_cast<int>(d.rows.size());
        // The list view copies the text, so the local string may go out of scope after the
        // message.
        item.pszText = const_cast<char*>(name.c_str());
        item.lParam = slot;
        if (list) SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        LVITEMA text = {};
        // Column 1 gets no text; DrawManufacturerListItem paints the logo there.
        text.iSubItem = 2;
        text.pszText = const_cast<char*>(q.text_b);
        if (list) SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(item.iItem), reinterpret_cast<LPARAM>(&text));
        if (selected < 0 && name == current) selected = item.iItem;
        d.rows.push_back(slot);
      }
    }
  }
  d.desc.item_count = static_cast<int>(d.rows.size());
  d.desc.current_item = selected;
  // Without a selected row there must be no maker, or the logo would still show the earlier one.
  SetMakerName(s.maker, "");
  SetDlgItemTextA(dialog, 32101, "---");
  SetDlgItemTextA(dialog, 32103, "-");
  // The row of the maker chosen before becomes the chosen one again (OK then enabled); without it
  // no row is chosen and OK stays disabled.
  if (list && selected >= 0) {
    ListControlSelectCurrent(list, &d.desc);
    ListControlShowSelected(list, &d.desc);
  }
}

void DrawManufacturerListItem(const DRAWITEMSTRUCT* item) {
  if (!item || item->CtlID != kMakerList) return;
  ListDialogState& d = ListDialog();
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  const bool placeholder = item->itemData == 32000;
  COLORREF text = RGB(0, 0, 0), back = GetSysColor(COLOR_WINDOW);
  // The order gives selection precedence over focus, so a row with both is drawn white on dark
  // blue.
  if (selected) {
    text = RGB(255, 255, 255);
    back = RGB(0, 0, 127);
  } else if (focused) {
    back = RGB(127, 127, 127);
  } else if (placeholder) {
    text = RGB(255, 0, 0);
    back = RGB(192, 192, 192);
  }
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  SetTextColor(item->hDC, text);
  SetBkColor(item->hDC, back);
  // The background is already painted here, so a row without an entry in d.rows shows as an empty
  // strip.
  if (placeholder || item->itemID >= d.rows.size()) return;
  char name[64] = {0};
  LVITEMA get = {};
  get.iSubItem = 0;
  get.pszText = name;
  get.cchTextMax = sizeof name;
  SendMessageA(item->hwndItem, LVM_GETITEMTEXTA, item->itemID, reinterpret_cast<LPARAM>(&get));
  RECT r = item->rcItem;
  r.top += 3;
  DrawTextEllipsis(item->hDC, name, static_cast<int>(strlen(name)), sizeof name, &r, DT_LEFT);
  RECT logo = item->rcItem;
  // The logo fills the second column at its current width: with widths 150 and 80 it spans 150 to
  // 230 from the row's left edge.
  logo.left += d.desc.current_widths[0];
  logo.right = logo.left + d.desc.current_widths[1];
  ManufacturerDLGListBMPDraw(item->hDC, logo, DataListMakers().listKind - 3, d.rows[item->itemID]);
}

// Takes over the texts as the list shows them, not from the table. A row outside the list only
// beeps and leaves the maker as it was.
void OnManufacturerListSelect(HWND dialog, int row) {
  ListDialogState& d = ListDialog();
  DataListMakerState& s = DataListMakers();
  if (row < 0 || row >= static_cast<int>(d.rows.size())) {
    MessageBeep(0);
    return;
  }
  char name[kMakerNameBytes + 1] = {0};
  char text[256] = {0};
  LVITEMA get = {};
  get.pszText = name;
  get.cchTextMax = sizeof name;
  if (d.list) SendMessageA(d.list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&get));
  get.iSubItem = 2;
  get.pszText = text;
  get.cchTextMax = sizeof text;
  if (d.list) SendMessageA(d.list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&get));
  SetMakerName(s.maker, name);
  SetDlgItemTextA(dialog, 32101, name[0] ? name : "---");
  SetDlgItemTextA(dialog, 32103, name[0] ? text : "-");
  // Makes the logo button repaint; its WM_DRAWITEM then draws the maker just stored.
  InvalidateRect(GetDlgItem(dialog, 32102), nullptr, TRUE);
  EnableWindow(GetDlgItem(dialog, IDOK), name[0] != 0);
}

// Goes by listKind and does not ask for an open unit, because the databases of a maker picked here
// are opened only after OK.
void DrawSelectedManufacturerLogo(HWND dialog) {
  const DataListMakerState& s = DataListMakers();
  if (ManufacturerScope() && s.maker.name[0]) {
    DrawManufacturerLogoButton(dialog, 32102, s.maker, s.listKind, 2);
  } else {
    const ManufacturerRef none = {};
    DrawManufacturerLogoButton(dialog, 32102, none, s.listKind, 255);
  }
}

// With a certified maker the name goes into 4102 and the controls 4103 to 4105 are enabled. In the
// other cases 4102 to 4104 are hidden and the scope is described in 4101; 4105 stays enabled only
// in the certified scope.
void ShowDataScopeText(HWND dialog) {
  const DataListMakerState& s = DataListMakers();
  auto show = [dialog](int id, bool on) { ShowWindow(GetDlgItem(dialog, id), on ? SW_SHOW : SW_HIDE); };
  auto enable = [dialog](int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on); };
  const int scope = datascope::Scope().scope;
  if (scope == datascope::kScopeQualified && s.maker.name[0]) {
    show(4101, false);
    show(4102, true);
    SetDlgItemTextA(dialog, 4102, MakerName(s.maker).c_str());
    show(4104, true);
    show(4103, true);
    for (int id : {4104, 4103, 4105}) enable(id, true);
    return;
  }
  for (int id : {4102, 4104, 4103}) show(id, false);
  enable(4104, false);
  enable(4103, false);
  if (scope == datascope::kScopeQualified) {
    enable(4105, true);
    // A hex escape takes in every hex digit that follows, so the letter after each one must not be
    // a digit or a to f.
    SetDlgItemTextA(dialog, 4101, "<Min\xf5s\xedtett szimb\xf3lumok>");
    return;
  }
  enable(4105, false);
  SetDlgItemTextA(dialog, 4102, "-");
  const Ond* ond = common::Module().ond;
  const int project = ond ? ond->single_line_project_kind : 0;
  // The two special central names need both a central folder of the project's own and project kind
  // 1 or 2.
  const bool singleLine = ond && ond->single_line_centre_folder[0] != 0;
  const char* text = "-";
  if (scope == datascope::kScopeProject) text = "<L\xe9tes\xedtm\xe9ny>";
  else if (scope == datascope::kScopeWorkspace) text = "<Munkahelyi>";
  else if (scope == datascope::kScopeCentral)
    text = singleLine && project == 1   ? "Corvel K\xf6zponti adatb\xe1zis"
           : singleLine && project == 2 ? "Brasko K\xf6zponti adatb\xe1zis"
                                        : "<K\xf6zponti>";
  // At most 24 bytes of it.
  char shown[25] = {0};
  // The buffer is zeroed and one byte longer than the longest copy, so the text is always
  // terminated.
  memcpy(shown, text, strnlen(text, sizeof shown - 1));
  SetDlgItemTextA(dialog, 4101, shown);
}

// The certified scope sets its 1 after the general call, so that this value is the one that
// stands.
int ShowScopeEditPermission_Listora(HWND dialog) {
  ShowScopeEditPermission(dialog);
  datascope::ScopeState& s = datascope::Scope();
  if (s.scope == datascope::kScopeQualified) {
    s.current = 1;
    if (dialog) CheckDlgButton(dialog, datascope::kPermissionCheckBox, BST_CHECKED);
  }
  return s.current;
}

// The first stamp file marks a folder as set up: when it is there, nothing is copied. File names
// are appended directly, so listFolder must end in a backslash.
void InitDataListStampFiles(const char* listFolder) {
  if (!listFolder) return;
  const std::string folder = listFolder;
  HANDLE probe = CreateFileA((folder + "AdatLista_1.Emb").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  if (probe != INVALID_HANDLE_VALUE) {
    CloseHandle(probe);
    return;
  }
  // Creates the last level only, so the parent must exist; a folder already there is no obstacle.
  CreateDirectoryA(folder.c_str(), nullptr);
  const Ond* ond = common::Module().ond;
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  const std::string centre = system ? std::string(system->centre_folder, strnlen(system->centre_folder, sizeof system->centre_folder)) : "";
  for (const char* file : {"AdatLista_1.Emb", "AdatLista_2.Emb", "Cegjel.Dat"})
    CopyFileWithBuffer(nullptr, (centre + file).c_str(), (folder + file).c_str(), 0);
  CreateDirectoryA((folder + "List").c_str(), nullptr);
}
