// The panel change (command 22026): the wished changes collected in "SzerhelyPanelCsereBox" with
// the target choice "PanelCsereBox", then written into the place table and into every cell and
// device of every page of the field. The rows and their texts are panel_change's.
#include "places/panel_change_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/names.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "blocks/block_later_parts.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/lists/place_list.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "places/panel_change.h"
#include "places/place_areas.h"
#include "libs/places/place_order.h"
#include "places/place_sheet_commands.h"
#include "records/plan_state_record.h"

namespace schemora {

namespace {

constexpr int kPlaceList = 10201, kPending = 13107, kSlotList = 10207, kKindText = 10206;
constexpr int kSlotName = 31002, kSlotTarget = 31003, kProgress = 31006, kChooseTarget = 31004, kUndo = 31005;
// kNoPanels has the same number as kUndo. The two belong to different dialogs, kUndo to
// SzerhelyPanelCsereDlg and kNoPanels to PanelCsereDlg, and must not be handled in one procedure.
constexpr int kKindToggle = 10214, kNoPanels = 31005, kHelpButton = 2082;
// The question before the change and the refusal of an unnamed panel (module messages), the
// progress text of the page walk.
constexpr int kApplyQuestion = 992, kUnnamedPanel = 993, kChangingText = 227, kPageText = 1203;
constexpr int kSlots = kMountingPlaceRails;

const char kPaneled[] = "Paneles....";
const char kSmallPaneled[] = "Kispaneles........";
const char kNotPaneled[] = "Nem paneles.......";

// Shared by the command, both dialog procedures and the page walk. rows is indexed by table
// position - 1, while order maps a line of the sorted place list to such an index; the two must
// not be mixed up.
struct ChangeState {
  std::vector<PanelChangeRow> rows;
  std::vector<int> order;  // the place list's rows: table positions - 1
  int slot = 0;
  ListControlDesc places{};
  HWND list = nullptr;
  // The target choice's place and slot.
  int choiceSlot = 0;
};
ChangeState& S() {
  static ChangeState s;
  return s;
}
// The kind offered to a place without panels: 4 at first, then the last choice of the run.
int& OfferedKind() {
  static int kind = 4;
  return kind;
}

common::PlanDataState& Plan() { return common::PlanData(); }
// The plan data count positions from 1, the table and the rows from 0. A position of 0 gives -1
// here, which HasCurrent refuses.
int CurrentIndex() { return Plan().currentPlacePosition - 1; }
bool HasCurrent() { return CurrentIndex() >= 0 && CurrentIndex() < Plan().placeCount; }
// The index is checked against placeCount, not against the rows, so the rows must have been built
// for the same count. The pointer ends with the next rebuilding of the rows and is therefore
// fetched anew where it is needed.
PanelChangeRow* CurrentRow() { return HasCurrent() ? &S().rows[static_cast<size_t>(CurrentIndex())] : nullptr; }
MountingPlaceRecord* CurrentPlace() { return HasCurrent() ? &Plan().places[CurrentIndex()] : nullptr; }

// The fallback is returned both when there is no resource module and when the string is missing or
// empty.
std::string Text(int id, const char* fallback) {
  char text[256] = {};
  if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  return text[0] ? text : fallback;
}

ListControlDesc MakeDesc() {
  ListControlDesc d{};
  snprintf(d.section, sizeof d.section, "%s", "SetPlaceChangeList");
  d.column_count = 7;
  d.current_item = -1;
  d.first_title_id = 13101;
  d.control_id = kPlaceList;
  // Six place columns and then the pending change. With these widths the last one starts at 60 +
  // 70 + 110 + 80 + 70 + 50 = 440.
  const int widths[] = {60, 70, 110, 80, 70, 50, 110};
  for (int i = 0; i < 7; ++i) d.saved_widths[i] = d.current_widths[i] = widths[i];
  return d;
}

// The pending-change column drawn behind the six place columns.
void DrawPendingColumn(HDC dc, const RECT* row, int placeIndex) {
  const ChangeState& s = S();
  if (placeIndex < 0 || placeIndex >= static_cast<int>(s.rows.size())) return;
  RECT cell = *row;
  // Summed from the current widths at every drawing, so the text follows a column the user has
  // resized.
  for (int c = 0; c < 6; ++c) cell.left += s.places.current_widths[c];
  const std::string text = PanelChangeText(s.rows[static_cast<size_t>(placeIndex)]);
  DrawTextA(dc, text.c_str(), -1, &cell, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void FillPlaceList(HWND dialog) {
  ChangeState& s = S();
  BuildSzerhelyIndex();
  s.order = PlaceOrderRows(Plan().places, Plan().placeCount);
  int current = -1;
  for (size_t r = 0; r < s.order.size(); ++r)
    if (s.order[r] == CurrentIndex()) current = static_cast<int>(r);
  HWND list = GetDlgItem(dialog, kPlaceList);
  ListControlResetItems(list, &s.places, static_cast<int>(s.order.size()), current);
  ListControlShowSelected(list, &s.places);
}

// The texts of the current place and slot.
void ShowCurrent(HWND dialog) {
  // Rebuilds the whole display from the row and the place, so each handler that changes the place,
  // the slot or the row calls it afterwards instead of updating single controls.
  ChangeState& s = S();
  ShowPlaceDataFields(dialog);
  const PanelChangeRow* row = CurrentRow();
  const MountingPlaceRecord* place = CurrentPlace();
  const std::string pending = row ? PanelChangeText(*row) : std::string();
  SetDlgItemTextA(dialog, kPending, pending.c_str());
  // The pending text doubles as the test for a change, so Undo can be pressed just when there is
  // something to take back.
  EnableWindow(GetDlgItem(dialog, kUndo), pending.empty() ? FALSE : TRUE);
  HWND slots = GetDlgItem(dialog, kSlotList);
  SendMessageA(slots, LB_RESETCONTENT, 0, 0);
  const bool paneled = row && row->kind != 0;
  EnableWindow(slots, paneled ? TRUE : FALSE);
  if (!row || !place) {
    for (int id : {kKindText, kSlotName, kSlotTarget}) SetDlgItemTextA(dialog, id, "");
    return;
  }
  if (paneled) {
    // Unnamed panels get a line too, which keeps the line number equal to the slot; the selection
    // handler and the preselection rely on that.
    for (int slot = 0; slot < kSlots; ++slot) {
      const std::string line = std::string(place->panel_names[slot]) + "\t" + PanelTargetText(*row, *place, slot);
      SendMessageA(slots, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    // Setting the selection by message sends no LBN_SELCHANGE, so this does not call the handler
    // that called ShowCurrent.
    SendMessageA(slots, LB_SETCURSEL, static_cast<WPARAM>(s.slot), 0);
    SetDlgItemTextA(dialog, kKindText, row->kind == 4 ? kSmallPaneled : kPaneled);
    SetDlgItemTextA(dialog, kSlotName, place->panel_names[s.slot]);
    SetDlgItemTextA(dialog, kSlotTarget, PanelTargetText(*row, *place, s.slot).c_str());
  } else {
    SetDlgItemTextA(dialog, kKindText, kNotPaneled);
    SetDlgItemTextA(dialog, kSlotName, row->wished ? kNotPaneled : "");
    // A place without panels holds its target in slot 0, whatever slot was last selected. With
    // target[0] = 3 and the third panel unnamed, the text is "--> C panel".
    SetDlgItemTextA(dialog, kSlotTarget, row->wished ? PanelTargetText(*row, *place, 0).c_str() : "");
  }
  // The pending column of the place list is drawn from the rows, so a changed row shows there only
  // after a repaint.
  InvalidateRect(GetDlgItem(dialog, kPlaceList), nullptr, FALSE);
}

void OnPlaceRow(HWND dialog, LPARAM row) {
  ChangeState& s = S();
  if (row < 0 || row >= static_cast<LPARAM>(s.order.size())) {
    MessageBeep(0);
    return;
  }
  // The line is turned into a table index and then into a position counted from 1. The slot goes
  // back to the first, as the old one belonged to another place.
  Plan().currentPlacePosition = s.order[static_cast<size_t>(row)] + 1;
  s.slot = 0;
  ShowCurrent(dialog);
}

// The target choice of the current slot.
void ChooseTarget(HWND dialog) {
  PanelChangeRow* row = CurrentRow();
  const MountingPlaceRecord* place = CurrentPlace();
  if (!row || !place) return;
  // Refused before the choice opens, by the same test ChoosePanelTarget makes. A place without
  // panels passes, since its panels have no names yet.
  if (row->kind != 0 && place->panel_names[S().slot][0] == '.') {
    StrovanBoxQuestion(dialog, Resources(), kUnnamedPanel, "", 16, 0);
    return;
  }
  S().choiceSlot = row->kind != 0 ? S().slot : 0;
  // PanelCsereDlg writes into the row itself and answers 1 when it did; after a cancel the row is
  // untouched and the display still holds.
  if (DialogBoxParamA(Resources(), "PanelCsereBox", dialog, PanelCsereDlg, 0) == 1) ShowCurrent(dialog);
}

// One page: every cell of a changed place and panel takes its new panel; the devices follow.
void RewritePage(HWND dialog) {
  uint32_t* halo = sheet::Planes().halo;
  // Without the plane nothing is rewritten and the page is not marked as changed.
  if (!halo) return;
  const ChangeState& s = S();
  const int count = Plan().placeCount;
  for (int r = 0; r < kAreaRows; ++r)
    for (int c = 0; c < kAreaColumns; ++c) {
      // Each cell is visited once and its old panel is read before the new one is written.
      // NewCellPanel maps from the panels before the change, so a second visit could move the cell
      // again.
      uint32_t& h = halo[r * kAreaColumns + c];
      const int place = HaloPlace(h, count);
      if (place < 1 || place > static_cast<int>(s.rows.size())) continue;
      const int n = HaloPanel(h);
      const int panel = NewCellPanel(s.rows[static_cast<size_t>(place - 1)], n);
      if (panel == n) continue;
      // The panel number fills the six bits from bit 10 on, and the other bits of the cell stay.
      // Panel 3 is stored as 3 << 10 = 0xC00; the highest panel, 62, still fits, as six bits reach
      // 63.
      h = (h & ~(0x3Fu << 10)) | (static_cast<uint32_t>(panel) & 0x3Fu) << 10;
      // Just the origin cell of an element updates the device, so an element covering several
      // cells does so once. The call is given the column and row but not the panel, so the cell
      // must be written first.
      if ((h & kHaloElement) && (h & kHaloOrigin) && UpdatePartPlaceFromCell(c, r)) {
        const std::string text = std::string(" --> -") + common::CurrentDevice().designation;
        if (dialog) SetDlgItemTextA(dialog, kProgress, text.c_str());
      }
    }
  sheet::MarkLogicalPageChanged();
}

}  // namespace

// The live rows, not a copy. They must match the place table in length and order when
// ApplyPanelChanges runs; that function also takes a null dialog, and then shows no progress
// texts.
std::vector<PanelChangeRow>& PanelChangeRows() { return S().rows; }

// The place table is stored first, then the pages one by one, each page saved whole. Each is a
// record-database call of its own and nothing spans them, so an interrupted run (a failed call,
// or the program stopped between two pages) leaves the table in its new state, the pages up to
// the one being written rewritten and the others as they were; every page loads whole. That is
// accepted: the panel change is one walk over the field that the user starts and watches, and
// the old panels of the pages not reached are still where the change left them.
int ApplyPanelChanges(HWND dialog) {
  ChangeState& s = S();
  // 7 is IDNO: with nothing pending the dialog closes as if the change had been declined, without
  // a question.
  if (!AnyPendingPanelChange(s.rows)) return 7;
  const int answer = StrovanBoxQuestion(dialog, Resources(), kApplyQuestion, "", 32, 3);
  if (answer != IDYES) return answer;
  HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (dialog) SetDlgItemTextA(dialog, kProgress, Text(kChangingText, "").c_str());
  // The rows are left as they are here, because RewritePage still needs the old and new panel
  // numbers for every page of the walk.
  ApplyPanelChangesToPlaces(Plan().places, Plan().placeCount, s.rows);
  SaveSzerhelyRecords(-1);
  const PlanStateRecord* state = PlanState();
  const int current = state ? state->current_page : 0;
  // The walk loads other pages over the current one, so its unsaved edits are stored first. It is
  // loaded again after the walk, now with its new panels.
  if (current >= 1) SaveCurrentPlanPage(current);
  const std::string searching = Text(kPageText, "");
  for (int page = 1; page <= common::Pages().pageCount; ++page) {
    char text[96];
    // The user sees the page number with the offset added, while loading and saving use the plain
    // number: page 3 with an offset of 10 is shown as 13.
    snprintf(text, sizeof text, "%i. %s", page + common::Pages().pageOffset, searching.c_str());
    if (dialog) SetDlgItemTextA(dialog, kProgress, text);
    // A page that fails to load is skipped. Going on would rewrite whatever the planes hold and
    // save it under this page's number.
    if (sheet::LoadLogicalPage(page) == sheet::kStoreFailed) continue;
    RewritePage(dialog);
    // Runs between the rewriting and the saving, so that what it does to the page is stored
    // together with the new panels.
    RefreshPlaceBorders(1);
    sheet::SaveLogicalPage(page);
  }
  if (current >= 1) LoadPlanPage(current);
  SetCursor(cursor);
  WindowRedraw();
  // The rows now describe the table as it is.
  s.rows = BuildPanelChangeRows(Plan().places, Plan().placeCount);
  return 1;
}

void PanelChangeCommand() {
  ChangeState& s = S();
  common::PlanDataState& p = Plan();
  sheet::LoadedPage& page = sheet::Loaded();
  // The rows, the current place and the slot are set before the dialog opens, because its
  // WM_INITDIALOG fills the lists from them.
  s.rows = BuildPanelChangeRows(p.places, p.placeCount);
  p.currentPlacePosition = ClampCurrentPlace(page.currentPlaceNumber, p.placeCount);
  const MountingPlaceRecord* place = CurrentPlace();
  s.slot = SlotOfPagePanel(place ? place->panel_kind : 0, page.currentPlacePanel);
  BuildSzerhelyIndex();
  DialogBoxParamA(Resources(), "SzerhelyPanelCsereBox", MainWindow(), SzerhelyPanelCsereDlg, 0);
  // The selection goes back to the loaded page however the dialog was closed; without places the
  // number is 1.
  page.currentPlaceNumber = p.placeCount > 0 ? p.currentPlacePosition : 1;
  // Fetched again, because the user may have selected another place and applying may have changed
  // its kind, on which the conversion of the slot depends.
  place = CurrentPlace();
  page.currentPlacePanel = PagePanelOfSlot(place ? place->panel_kind : 0, s.slot);
  // Wishes that were not applied end here, so the next run starts from the table alone.
  s.rows.clear();
}

}  // namespace schemora

using namespace schemora;

INT_PTR CALLBACK SzerhelyPanelCsereDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ChangeState& s = S();
  switch (message) {
    case WM_INITDIALOG: {
      // The description must be complete before the columns are set up from it, and the columns
      // must exist before FillPlaceList adds the lines.
      s.places = MakeDesc();
      s.list = InitListControlColumns(dialog, Resources(), &s.places, kUserListIni);
      // The stop stands in dialog units and lines up the target texts, which ShowCurrent puts
      // behind a tab after the panel name.
      const int tab = 61;
      SendDlgItemMessageA(dialog, kSlotList, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tab));
      FillPlaceList(dialog);
      ShowCurrent(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kSlotList:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            const int slot = static_cast<int>(SendDlgItemMessageA(dialog, kSlotList, LB_GETCURSEL, 0, 0));
            // LB_GETCURSEL gives -1 without a selection. The old slot is then kept, and
            // ShowCurrent selects it again.
            if (slot < 0 || slot >= kSlots) MessageBeep(0);
            else s.slot = slot;
            ShowCurrent(dialog);
          } else if (HIWORD(wParam) == LBN_DBLCLK) {
            ChooseTarget(dialog);
          }
          return TRUE;
        case kChooseTarget:
          ChooseTarget(dialog);
          return TRUE;
        case kUndo:
          // Takes back all slots of the current place at once, not just the selected one; the
          // other places keep their wishes.
          if (PanelChangeRow* row = CurrentRow()) UndoPanelChange(*row);
          ShowCurrent(dialog);
          return TRUE;
        case kHelpButton: {
          char path[MAX_PATH] = {};
          SetSystemHelpName("Logical", path, sizeof path);
          HtmlHelpA(dialog, path, HH_HELP_CONTEXT, 154);
          return TRUE;
        }
        case IDOK:
          // Cancel at the question keeps the dialog with its pending changes.
          if (ApplyPanelChanges(dialog) == IDCANCEL) return TRUE;
          // Both ways out close the list control before the dialog ends, while its window still
          // exists.
          CloseListControl(&s.list, &s.places, kUserListIni);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          CloseListControl(&s.list, &s.places, kUserListIni);
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DRAWITEM:
      // With an empty order the count is given as 0, so that the null or unusable data pointer is
      // not read.
      DrawPlaceFieldListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), &s.places, Plan().places,
                             s.order.data(), s.order.empty() ? 0 : Plan().placeCount, DrawPendingColumn,
                             kPlaceListColoured);
      return TRUE;
    case WM_NOTIFY:
      ListControlNotifySimple(dialog, kPlaceList, reinterpret_cast<const NMHDR*>(lParam), &s.places, OnPlaceRow, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

// The target choice for S().choiceSlot, which ChooseTarget sets beforehand. It answers 1 after
// writing into the current row and 0 when cancelled.
INT_PTR CALLBACK PanelCsereDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  ChangeState& s = S();
  PanelChangeRow* row = CurrentRow();
  const MountingPlaceRecord* place = CurrentPlace();
  auto showKind = [&] {
    // The button is checked for kind 2 and unchecked for kind 4, and its text changes with it.
    SetDlgItemTextA(dialog, kKindToggle, OfferedKind() == 2 ? kPaneled : kSmallPaneled);
    CheckDlgButton(dialog, kKindToggle, OfferedKind() == 2 ? BST_CHECKED : BST_UNCHECKED);
  };
  auto choose = [&]() -> bool {
    const int p = static_cast<int>(SendDlgItemMessageA(dialog, kSlotList, LB_GETCURSEL, 0, 0));
    if (!row || !place || p < 0 || p >= kSlots) {
      MessageBeep(0);
      return false;
    }
    // A paneled place passes its own kind, so choosing a target cannot change the kind, and it
    // also takes back an earlier wish to drop the panels. The offered kind counts just for a place
    // without panels.
    if (!ChoosePanelTarget(*row, *place, s.choiceSlot, p, row->kind != 0 ? row->kind : OfferedKind())) {
      StrovanBoxQuestion(dialog, Resources(), kUnnamedPanel, "", 16, 0);
      return false;
    }
    return true;
  };
  switch (message) {
    case WM_INITDIALOG:
      // One line per slot in slot order, as choose() takes the line number for the panel index; a
      // sorting list box would break this.
      for (int slot = 0; place && slot < kSlots; ++slot)
        SendDlgItemMessageA(dialog, kSlotList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(place->panel_names[slot]));
      // Accepting the preselected line of a named panel targets the panel itself, so nothing is
      // pending. In a place without panels it makes target[0] = 1, which is a change: the place
      // gets panel A.
      SendDlgItemMessageA(dialog, kSlotList, LB_SETCURSEL, static_cast<WPARAM>(s.choiceSlot), 0);
      EnableWindow(GetDlgItem(dialog, kKindToggle), row && row->kind == 0 ? TRUE : FALSE);
      showKind();
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kKindToggle:
          // The kind lives outside the dialog, so the choice is kept for the next place even when
          // this dialog is cancelled.
          OfferedKind() = OfferedKind() == 2 ? 4 : 2;
          showKind();
          return TRUE;
        case kSlotList:
          if (HIWORD(wParam) == LBN_DBLCLK && choose()) EndDialog(dialog, 1);
          return TRUE;
        case kNoPanels:
          // In a paneled place this asks for all its panels to be dropped, not just the chosen
          // slot; in a place without panels it clears the wish.
          if (row) DropPanelTargets(*row);
          EndDialog(dialog, 1);
          return TRUE;
        case IDOK:
          if (choose()) EndDialog(dialog, 1);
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
