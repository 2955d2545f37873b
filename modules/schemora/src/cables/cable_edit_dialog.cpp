// The cable edit dialog "KabelListaModBox" of command 22027: the cables of the cable edit table
// through the dialog's filter (by mounting place and by field), the current cable's details and
// cores, every edit of the current cable, undo of one or all cables, and its resizable layout
// with the window place kept in section "CablesSet" of User.ini. Every change goes into the
// rows' working images; OK leads to the closing question and the save of the table, Cancel
// discards. The table is read at the first drawing of the cable list, so the dialog is on screen
// while the cables are read. With several cable rows selected a change goes to every one of them
// (cable_edit_selection.cpp).
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "cables/cable_data_dialog.h"
#include "cables/cable_edit_list.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_list_kit.h"
#include "cables/cable_optics.h"
#include "cables/cable_state.h"
#include "cables/cable_type_change.h"
#include "cables/core_order.h"
#include "cables/core_order_dialogs.h"
#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/fieldfiles/cable_file.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/lists/place_list.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/construction_states.h"
#include "frame/module_frame.h"

namespace schemora {

namespace {

// These ids arrive as CtlID in WM_DRAWITEM and as idFrom in WM_NOTIFY, so the dialog procedure
// tells its four lists apart by them.
constexpr int kCableList = 1828, kCoreList = 22026, kPlaceList1 = 10402, kPlaceList2 = 10201;
constexpr int kColumns = 17;
constexpr int kFirstTitle = 4700;
constexpr int kPlaceTitles = 4730;
constexpr int kCoreTitles = 4720;
constexpr int kResetItem = 397;
constexpr char kNameHistory[] = "KabelNames";
constexpr char kNameFile[] = "TerminalsName.Ini";
// A window place holding this value in one of its four numbers leaves the dialog where it is:
// LayoutCableEditDialog returns before it moves or measures something.
constexpr int kUnset = -16384;

// The order is also the priority: RunPendingEdit opens the first kind whose flag is set. The
// values index EditDialogState::pending, so kPendingEdits has to stay last.
enum PendingEdit { kEditDesignation, kEditName, kEditState, kEditLength, kEditSpares, kPendingEdits };

// One instance lives for the whole run. InitDialog resets what belongs to a single opening, while
// the descriptors, the measured first sizes and the chosen core stay from one opening to the next.
struct EditDialogState {
  HWND dialog = nullptr;
  ListControlDesc cables{}, coresColoured{}, coresPlain{}, places1{}, places2{};
  HWND list = nullptr, coreList = nullptr, placeList1 = nullptr, placeList2 = nullptr;
  // False from WM_INITDIALOG until the cable list asks for its first row to be drawn, which is the
  // moment the table is read.
  bool loaded = false;
  // A counter and not a flag, because ShowSpares and ShowLength raise it again inside
  // ShowCurrentCableDetails. Setting an edit's text sends EN_CHANGE at once; while the counter is
  // above zero the handlers take that as display and not as typing.
  int filling = 0;
  bool inDialog = false;  // a button's further dialog is open
  ToolTipSet tips{};
  std::vector<int> placeIndexes;  // the records of the places the two place lists show
  // First opening of the module run.
  bool measured = false;
  // Window rectangle and column widths as they were before a stored layout was applied, for the
  // reset item of the system menu.
  RECT firstRect{};
  // Rows in the order cables, coloured cores, plain cores, first places, second places. InitDialog
  // fills them and ResetLayout reads them by the same index, so both arrays there must keep this
  // order.
  int32_t defaults[5][kListMaxColumns] = {};
  // First layout.
  bool laidOut = false;
  // firstClientHeight holds the outer window height, not the client height. The layout divides its
  // own outer height by it, so the two fit together.
  int firstClientHeight = 0, firstFrameHeight = 0, firstFrameWidth = 0;
  // okRight and okBottom give the size floor in WM_SIZE: with okRight 900 the dialog is not laid
  // out narrower than 800.
  int okWidth = 0, okHeight = 0, okRight = 0, okBottom = 0;
  // The table row whose details the controls show, or -1 when they show nothing or the summary of
  // several cables. ShowSelectedCablesSummary compares it with the current row to learn whether
  // the details must be brought back.
  int shownRow = -1;
  // The selected row of the core list. It is kept when another cable becomes current and is then
  // cut to that cable's cores in LoadCurrentCableCores.
  int currentEditCore = 0;
  int pending[kPendingEdits] = {};
  // Maps a row of the core list to the core's index in the record, -1 where there is no core. It
  // is a copy of the current row's CoreMap, so a change of order has to be written to both.
  int32_t coreOrder[kCableCores] = {};
  bool dragging = false;
};
EditDialogState& D() {
  static EditDialogState state;
  return state;
}

bool CoreColours() { return (CableDrawOptions() & kCoreColours) != 0; }
// The descriptor follows the drawing option at the moment of the call. Code that pairs the core
// list window with a descriptor goes through here, so window and column set agree.
ListControlDesc& CoreDesc() { return CoreColours() ? D().coresColoured : D().coresPlain; }

void MakeDescriptors() {
  EditDialogState& d = D();
  // A column count other than zero means the descriptors exist already. Building them again would
  // throw away the state they carry from the last opening.
  if (d.cables.column_count) return;
  static const int32_t widths[kColumns] = {40, 20, 90, 110, 110, 30, 80, 80, 80, 90, 70, 70, 50, 60, 60, 30, 50};
  static const int32_t aligns[kColumns] = {2, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 1, 0, 1, 1, 1};
  d.cables = MakeCableListDesc("KabelSet", kCableList, kColumns, kFirstTitle, widths, aligns);
  static const int32_t cores[4] = {36, 90, 100, 110};
  static const int32_t plainCores[3] = {36, 100, 110};
  static const int32_t coreAligns[4] = {2, 0, 0, 0};
  d.coresColoured = MakeCableListDesc("KabelErSetC", kCoreList, 4, kCoreTitles, cores, coreAligns);
  d.coresPlain = MakeCableListDesc("KabelErSet", kCoreList, 3, kCoreTitles + 1, plainCores, coreAligns);
  static const int32_t places[6] = {60, 80, 100, 70, 50, 50};
  d.places1 = MakeCableListDesc("SetPlaceKabel_BSet", kPlaceList1, 6, kPlaceTitles, places, nullptr);
  d.places2 = MakeCableListDesc("SetPlaceKabel_ASet", kPlaceList2, 6, kPlaceTitles, places, nullptr);
}

void SetText(HWND dialog, int id, const char* text) { SetDlgItemTextA(dialog, id, text); }
void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}
void Check(HWND dialog, int id, int state) { CheckDlgButton(dialog, id, static_cast<UINT>(state)); }

// The gate of nearly every edit: null for an empty table, for no current row and for a field
// header row. Otherwise the pointer leads into the table itself, so a write through it changes the
// working image directly.
CableEditEntry* CurrentCableRow() {
  CableEditTable& t = EditTable();
  if (t.count == 0 || t.current < 0 || t.current >= t.count) return nullptr;
  CableEditEntry* e = &t.Row(t.current);
  return e->RowKind == kRowCable ? e : nullptr;
}


// The field number counts from 1 and the id table from 0: field 3 reads field_ids[2]. A number
// outside 1 to 255 gives the sign alone.
void FieldText(int field, char* out, size_t size) {
  char sign[8] = {0};
  AppendFieldSign(sign);
  char id[18] = {0};
  if (field >= 1 && field <= 255) CopyText(id, sizeof id, common::Stores().fieldTable.field_ids[field - 1], 17);
  snprintf(out, size, "%s%s", sign, id);
}

// The plain painter's texts of a row.
void RowText(const CableEditEntry& e, int column, char* out, size_t size) {
  // Columns without a case below, such as 6 and 15, stay empty through this.
  out[0] = 0;
  if (e.RowKind == kRowFieldHeader) {
    // A field header row has text in column 2 alone. FieldIndex counts from 0, so index 4 is shown
    // as "[5.]".
    if (column == 2) {
      char field[40];
      FieldText(e.FieldIndex + 1, field, sizeof field);
      snprintf(out, size, "---> %s [%i.]", field, e.FieldIndex + 1);
    }
    return;
  }
  if (e.RowKind != kRowCable) return;
  const CableRecord& r = e.WorkImage.record;
  char text[160] = {0};
  switch (column) {
    // CableIndex is the offset from the first number of its field: index 2 in a field that starts
    // at 10 shows "12.". The same sum feeds the details and the designation pattern, so the three
    // must change together.
    case 0: snprintf(out, size, "%i.", e.CableIndex + FirstCableNumber(e.FieldIndex + 1)); break;
    case 1: snprintf(out, size, "%s", e.RMark ? "R" : ""); break;
    case 2: CopyText(out, static_cast<int>(size), r.field_id, sizeof r.field_id); break;
    case 3:
      // Built in a local buffer, because the builder takes no size. The snprintf after it cuts the
      // text to what the list offers.
      BuildCableStartTargetText(&r, 1, CurrentField(), e.StartPlace, e.StartPanel, e.EndsSwapped, text);
      snprintf(out, size, "%s", text);
      break;
    case 4:
      BuildCableEndTargetText(&r, 1, CurrentField(), e.EndPlace, e.EndPanel, e.EndsSwapped, text);
      snprintf(out, size, "%s", text);
      break;
    case 5:
      // Sequence counts from 1 and 0 means none, while the letter code starts at 0: sequence 1
      // passes 0.
      if (e.Sequence >= 1) NumberToLetterCode(e.Sequence - 1, e.ManualSequence ? 1 : 0, out, static_cast<int>(size));
      break;
    case 7: CopyText(out, static_cast<int>(size), r.type_name, sizeof r.type_name); break;
    case 8: CopyText(out, static_cast<int>(size), r.construction_name, sizeof r.construction_name); break;
    case 9: CopyText(out, static_cast<int>(size), r.cable_name, sizeof r.cable_name); break;
    // Despite its name, zero_78 holds the construction state, 0 to 4, which is also the index in
    // the combo box 10410.
    case 10: snprintf(out, size, "%s", ConstructionStateChoice(r.zero_78)); break;
    case 11: snprintf(out, size, "%8.2f m", CableLength(r)); break;
    // core_setting is the number of spare cores.
    case 12: snprintf(out, size, "%i.%s", r.core_setting, kCoreWord); break;
    // Bit 0 of the flags marks an optical cable; OnTypeChoice sets or clears it with the chosen
    // type.
    case 13: snprintf(out, size, "%s", (r.flags & 1) ? "O" : ""); break;
    case 14: snprintf(out, size, "%s", (r.flags & 2) ? "P" : ""); break;
    case 16: snprintf(out, size, "%s", (e.ModFlags & (1u << 11)) ? " * !!!" : ""); break;
    default: break;
  }
}


// With differ set the count is replaced by "*", for several selected cables that do not agree. The
// counter around SetText keeps OnSparesTyped from storing the shown text as if it had been typed.
void ShowSpares(HWND dialog, int spares, bool differ = false) {
  char text[32];
  if (differ)
    snprintf(text, sizeof text, "*.%s", kCoreWord);
  else
    snprintf(text, sizeof text, "%i.%s", spares, kCoreWord);
  ++D().filling;
  SetText(dialog, 1802, text);
  --D().filling;
}
// The number is padded to eight places, so 12.5 becomes "   12.50 [m]". OnLength reads the first
// nine characters back, which leaves the unit out.
void ShowLength(HWND dialog, double length) {
  char text[32];
  snprintf(text, sizeof text, "%8.2f [m]", length);
  ++D().filling;
  SetText(dialog, 1833, text);
  --D().filling;
}
// A mark other than '*' is shown as a blank. The character is the button's own text and its check
// state repeats it.
void ShowMarkChar(HWND dialog, char mark) {
  const char text[2] = {mark == '*' ? '*' : ' ', 0};
  SetText(dialog, 22033, text);
  Check(dialog, 22033, mark == '*' ? BST_CHECKED : BST_UNCHECKED);
}

void RedrawCurrentRow() {
  if (D().list && D().cables.current_item >= 0) RedrawCableListItem(D().cables.current_item);
}
// The common end of the edits of the current cable: the table is compared again and the list row
// is repainted. An edit that skips it leaves the row on screen with its old texts.
void Changed(HWND dialog) {
  CompareCableEdits(dialog);
  RedrawCurrentRow();
}

// Both lists share placeIndexes, so a row number of either list finds its place through the same
// vector.
void FillPlaceLists() {
  EditDialogState& d = D();
  FillCablePlaceLists(d.placeList1, &d.places1, EditOptions().Place1, d.placeList2, &d.places2, EditOptions().Place2,
                      &d.placeIndexes);
}

// Starts a pending in-place edit on the current row.
void RunPendingEdit(HWND dialog) {
  EditDialogState& d = D();
  CableEditEntry* e = CurrentCableRow();
  if (!e) return;
  int which = -1;
  for (int i = 0; i < kPendingEdits && which < 0; ++i)
    if (d.pending[i]) which = i;
  if (which < 0) return;
  // Cleared before the editor opens, so a row selection that happens meanwhile does not start the
  // same edit a second time.
  d.pending[which] = 0;
  ListControlKeyScroll(d.list, d.cables.current_item, 0);
  int key = 0;
  char text[48] = {0};
  CableRecord& r = e->WorkImage.record;
  switch (which) {
    case kEditDesignation:
      GetDlgItemTextA(dialog, 1805, text, 17);
      // The designation is not written here. The editor is given the id 1805, and a change of that
      // field reaches the record through OnDesignation; length and spare cores go the same way
      // through 1833 and 1802.
      ListControlTextEdit(dialog, d.list, &d.cables, 2, text, 16, 1805, &key, 1, nullptr);
      break;
    case kEditName:
      GetDlgItemTextA(dialog, 10409, text, 31);
      ListControlTextEdit(dialog, d.list, &d.cables, 9, text, 30, 0, &key, 1, nullptr);
      // The name editor gets no control id, so its result is stored here. At most size - 1
      // characters are copied into the zeroed field, which keeps it terminated.
      if (strncmp(text, r.cable_name, sizeof r.cable_name) != 0) {
        memset(r.cable_name, 0, sizeof r.cable_name);
        memcpy(r.cable_name, text, strnlen(text, sizeof r.cable_name - 1));
        Changed(dialog);
      }
      break;
    case kEditState: {
      // The mask turns a result of -1 into 255, which stands for no choice in the test below.
      const int chosen = ListControlComboEdit(dialog, d.list, &d.cables, 10, r.zero_78, ConstructionStateChoice(0),
                                              ConstructionStateChoice(1), ConstructionStateChoice(2),
                                              ConstructionStateChoice(3), ConstructionStateChoice(4), &key) & 0xFF;
      if (chosen != 255 && chosen < 5 && chosen != r.zero_78) {
        r.zero_78 = static_cast<uint8_t>(chosen);
        Changed(dialog);
      }
      break;
    }
    case kEditLength:
      GetDlgItemTextA(dialog, 1833, text, 10);
      ListControlTextEdit(dialog, d.list, &d.cables, 11, text, 9, 1833, &key, 1, nullptr);
      break;
    case kEditSpares:
      snprintf(text, sizeof text, "%i.", r.core_setting);
      ListControlTextEdit(dialog, d.list, &d.cables, 12, text, 3, 1802, &key, 1, nullptr);
      break;
    default: break;
  }
  if (key == VK_DOWN || key == VK_UP) {
    // The edit goes on in the neighbouring row, opened again by its selection.
    d.pending[which] = 1;
    const int next = d.cables.current_item + (key == VK_DOWN ? 1 : -1);
    ListControlSetSingleSelection(d.list, &d.cables, next, 1);
  }
}

// The item is the row number in the table, not the position in the list, since FillCableSetList
// stores the table row with the list item.
void CableSetRowSelected(HWND dialog, LPARAM item) {
  CableEditTable& t = EditTable();
  const int row = static_cast<int>(item);
  if (row < 0 || row >= t.count) {
    MessageBeep(0);
    return;
  }
  // A repeated notice for the same row changes nothing. This also lets FillCableSetList select the
  // row first and call here just when the selection did not do it.
  if (row == t.current) return;
  // The row must be current before the refill, because the core list and the details take their
  // cable from CurrentCableRow.
  t.current = row;
  t.multiSelect = 0;
  FillCableCoreList(dialog);
  // multiSelect was cleared above, but the refill counts the selected rows and may set it again. A
  // waiting in-place edit opens for a single cable row, not for a group or a field header.
  if (t.multiSelect || t.Row(row).RowKind != kRowCable) return;
  RunPendingEdit(dialog);
}

// The item is a row of the core list as displayed, before its mapping through the core order.
void CableSetCoreSelected(HWND, LPARAM item) {
  const CableEditEntry* e = CurrentCableRow();
  if (!e) return;
  if (item < 0 || item >= e->WorkImage.record.core_count) {
    MessageBeep(0);
    return;
  }
  D().currentEditCore = static_cast<int>(item);
}

void ChoosePlace(HWND dialog, LPARAM item, bool first) {
  const int place = CablePlaceOfListRow(D().placeIndexes, item);
  int& target = first ? EditOptions().Place1 : EditOptions().Place2;
  // A row without a place gives 0. Choosing the same place again must not refill the list, since
  // that would drop the current cable and the selection.
  if (place == 0 || place == target) return;
  target = place;
  // A choice in the first list also moves the plan's current place, from which InitDialog takes
  // Place1 at the next opening. The second list leaves it alone.
  if (first) common::PlanData().currentPlaceNumber = place;
  FillCableSetList(dialog);
}
void ChooseFirstListPlace(HWND dialog, LPARAM item) { ChoosePlace(dialog, item, true); }
void ChooseSecondListPlace(HWND dialog, LPARAM item) { ChoosePlace(dialog, item, false); }

}  // namespace

HWND CableListWindow() { return D().list; }
void ShowCableSpareCores(HWND dialog, int spares, bool differ) { ShowSpares(dialog, spares, differ); }
// Null while there is no list window, so callers outside the dialog have to test the result.
ListControlDesc* CableListDescriptor() { return D().list ? &D().cables : nullptr; }
int32_t* CoreOrderMap() { return D().coreOrder; }
// The descriptors are made first because this can be asked before the dialog has been opened;
// without them the section would be missing.
const char* CableEditCoreSection() {
  MakeDescriptors();
  return CoreDesc().section;
}

// This marks the item for repainting and draws nothing itself; the row is drawn by a later
// WM_DRAWITEM.
void RedrawCableListItem(int item) {
  if (D().list && item >= 0) ListView_RedrawItems(D().list, item, item);
}

void ShowCableFieldName(HWND dialog) {
  char text[64] = {0};
  const int field = CableWork().CableField;
  if (field <= 0)
    snprintf(text, sizeof text, " - -");
  else
    FieldText(field, text, sizeof text);
  SetText(dialog, 10202, text);
}

// Brings the filter controls in line with the options and stores nothing. The radio buttons are
// found by adding the scope to the first id, so the ids must stay consecutive and in scope order:
// CableScope 1 checks 32105 and opens the first place list alone, 2 opens both lists, 0 opens the
// two switches 32107 and 32108 instead.
void ShowCableEditOptions(HWND dialog) {
  EditDialogState& d = D();
  const CableEditOptions& o = EditOptions();
  CheckRadioButton(dialog, 32104, 32106, 32104 + o.CableScope);
  Check(dialog, 32107, o.ShowInsideField ? BST_CHECKED : BST_UNCHECKED);
  Check(dialog, 32108, o.ShowLeavingField ? BST_CHECKED : BST_UNCHECKED);
  Enable(dialog, 32107, o.CableScope == 0);
  Enable(dialog, 32108, o.CableScope == 0);
  // The place lists are enabled just when they have rows, so FillPlaceLists has to run before this
  // function.
  const bool places = !d.placeIndexes.empty();
  Enable(dialog, 10405, o.CableScope >= 1);
  Enable(dialog, kPlaceList1, o.CableScope >= 1 && places);
  Enable(dialog, 10207, o.CableScope == 2);
  Enable(dialog, kPlaceList2, o.CableScope == 2 && places);
  CheckRadioButton(dialog, 32109, 32111, 32109 + o.FieldScope);
  Enable(dialog, 10202, o.FieldScope == 2);
  char text[64] = {0};
  if (o.FilterField >= 1)
    FieldText(o.FilterField, text, sizeof text);
  else
    AppendFieldSign(text);
  SetText(dialog, 10202, text);
}

// Has to be called with the filling counter raised, as ShowCurrentCableDetails does: the "-" put
// into 1805, 1802 and 1833 would otherwise arrive as typed text.
void ClearCableEditDetails(HWND dialog) {
  for (int id : {1826, 1827, 22032, 22022, 4102, 1107, 1830, 1805, 1802, 1833}) SetText(dialog, id, "-");
  SetText(dialog, 22033, "");
  SetText(dialog, 10409, "");
  for (int id : {1653, 1654, 22024, 22035}) Check(dialog, id, BST_UNCHECKED);
  Enable(dialog, 4103, false);
  SendDlgItemMessageA(dialog, 10410, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

// Shows the current row's working image in the controls, or empties and disables them when no
// cable is current. It also enables the fields that the summary of several cables had disabled.
void ShowCurrentCableDetails(HWND dialog) {
  EditDialogState& d = D();
  CableEditEntry* e = CurrentCableRow();
  Enable(dialog, 1656, false);
  for (int id : {10409, 2071, 2072, 10410, 1805, 1801, 1833, 22033, 1803, 1804, 1653, 1654, 22044, 22045, 1802, 10215})
    Enable(dialog, id, e != nullptr);
  // Each way out below must lower this again. If one did not, typing in the dialog would be
  // ignored from then on.
  ++d.filling;
  if (!e) {
    d.shownRow = -1;
    ClearCableEditDetails(dialog);
    --d.filling;
    return;
  }
  const CableRecord& r = e->WorkImage.record;
  // When the display exchanges the ends, the places and panels change sides here, and
  // DisplayedEndFlag picks the matching switch. The record itself is not turned round.
  const bool exchanged = DisplayEndsExchanged(*e);
  Check(dialog, 1653, DisplayedEndFlag(*e, true) ? BST_CHECKED : BST_UNCHECKED);
  Check(dialog, 1654, DisplayedEndFlag(*e, false) ? BST_CHECKED : BST_UNCHECKED);
  const int startPlace = exchanged ? e->EndPlace : e->StartPlace, startPanel = exchanged ? e->EndPanel : e->StartPanel;
  const int endPlace = exchanged ? e->StartPlace : e->EndPlace, endPanel = exchanged ? e->StartPanel : e->EndPanel;
  // Two exchanges cancel each other: a row with EndsSwapped that is also shown exchanged gives 0,
  // and just one of the two gives 1.
  const int other = (e->EndsSwapped != 0) != exchanged ? 1 : 0;
  char text[160] = {0};
  BuildCableStartTargetText(&r, 1, CurrentField(), startPlace, startPanel, other, text);
  SetText(dialog, 1826, text);
  text[0] = 0;
  BuildCableEndTargetText(&r, 1, CurrentField(), endPlace, endPanel, other, text);
  SetText(dialog, 1827, text);
  snprintf(text, sizeof text, "%i", e->CableIndex + FirstCableNumber(e->FieldIndex + 1));
  SetText(dialog, 22032, text);
  // Emptied because a cable without a sequence writes nothing below, and the cable number from the
  // lines above would be shown in its place.
  text[0] = 0;
  if (e->Sequence >= 1) NumberToLetterCode(e->Sequence - 1, e->ManualSequence ? 1 : 0, text, sizeof text);
  SetText(dialog, 22022, text);
  Check(dialog, 22035, e->RMark ? BST_CHECKED : BST_UNCHECKED);
  Check(dialog, 22024, e->ManualSequence ? BST_CHECKED : BST_UNCHECKED);
  text[0] = 0;
  GetManufacturerNameText(r.manufacturer, r.type_index, text, sizeof text);
  SetText(dialog, 4102, text);
  // The property button needs both a chosen type and a maker's name.
  Enable(dialog, 4103, r.type_index >= 1 && r.manufacturer.name[0] != 0);
  CopyText(text, sizeof text, r.type_name, sizeof r.type_name);
  SetText(dialog, 1107, text);
  CopyText(text, sizeof text, r.construction_name, sizeof r.construction_name);
  SetText(dialog, 1830, text);
  CopyText(text, sizeof text, r.field_id, 16);
  SetText(dialog, 1805, text);
  CopyText(text, sizeof text, r.cable_name, sizeof r.cable_name);
  SetText(dialog, 10409, text);
  SendDlgItemMessageA(dialog, 10410, CB_SETCURSEL, r.zero_78, 0);
  ShowSpares(dialog, r.core_setting);
  ShowMarkChar(dialog, r.mark);
  ShowLength(dialog, CableLength(r));
  d.shownRow = EditTable().current;
  --d.filling;
  // Called after the counter is back and with restore 0. The summary calls this function when
  // restore is set, so the 0 keeps the two from calling each other in a circle.
  ShowSelectedCablesSummary(dialog, 0);
}

// Walks the selected list rows and compares each cable with the current one. With two or more it
// sets multiSelect and shows common values, with "*" where they differ; with fewer multiSelect
// stays 0. A nonzero restore lets it bring back the details of a single remaining cable.
void ShowSelectedCablesSummary(HWND dialog, int restore) {
  EditDialogState& d = D();
  CableEditTable& t = EditTable();
  const CableEditEntry* current = CurrentCableRow();
  if (!current || !d.list) return;
  t.multiSelect = 0;
  const CableRecord& c = current->WorkImage.record;
  int rows = 0, startOn = 0, endOn = 0, marks = 0;
  bool sameType = true, sameState = true, sameLength = true, sameSpares = true;
  const int items = ListView_GetItemCount(d.list);
  for (int item = 0; item < items; ++item) {
    if (!(ListView_GetItemState(d.list, item, LVIS_SELECTED) & LVIS_SELECTED)) continue;
    LVITEMA it{};
    it.mask = LVIF_PARAM;
    it.iItem = item;
    // The list item carries the table row in lParam; its position in the list says nothing about
    // the row, because the filter leaves rows out.
    if (!ListView_GetItem(d.list, &it)) continue;
    const int row = static_cast<int>(it.lParam);
    if (!IsCableRowListed(row) || row < 0 || row >= t.count || t.Row(row).RowKind != kRowCable) continue;
    CableEditEntry& e = t.Row(row);
    const CableRecord& r = e.WorkImage.record;
    // Only cable rows are counted, so a field header selected together with one cable still makes
    // a single selection.
    ++rows;
    startOn += DisplayedEndFlag(e, true) ? 1 : 0;
    endOn += DisplayedEndFlag(e, false) ? 1 : 0;
    marks += r.mark == '*';
    sameType = sameType && r.type_index == c.type_index && r.construction_index == c.construction_index &&
               r.core_count == c.core_count;
    sameState = sameState && r.zero_78 == c.zero_78;
    sameLength = sameLength && CableLength(r) == CableLength(c);
    sameSpares = sameSpares && r.core_setting == c.core_setting;
  }
  if (rows < 2) {
    // Reached when a group has shrunk to one cable. shownRow is -1 after a summary, so the details
    // are shown again and the disabled fields open; when they are already on screen nothing is
    // redrawn.
    if (rows == 1 && restore && d.shownRow != t.current) ShowCurrentCableDetails(dialog);
    return;
  }
  t.multiSelect = 1;
  // Records that the controls no longer show one row, which is what brings the details back later.
  d.shownRow = -1;
  ++d.filling;
  for (int id : {1826, 1827, 22032, 22022}) SetText(dialog, id, "*");
  Check(dialog, 22024, BST_UNCHECKED);
  Check(dialog, 22035, BST_UNCHECKED);
  // Designation and name belong to one cable, so they are closed for a group. OnDesignation and
  // OnName test multiSelect as well.
  for (int id : {1805, 10409}) {
    SetText(dialog, id, "*");
    Enable(dialog, id, false);
  }
  // With 3 selected cables, 3 set switches give checked, 0 gives unchecked, and 1 or 2 give the
  // third state.
  auto tri = [rows](int on) { return on == rows ? BST_CHECKED : on == 0 ? BST_UNCHECKED : BST_INDETERMINATE; };
  Check(dialog, 1653, tri(startOn));
  Check(dialog, 1654, tri(endOn));
  char text[48];
  CopyText(text, sizeof text, c.type_name, sizeof c.type_name);
  SetText(dialog, 1107, sameType ? text : "*");
  CopyText(text, sizeof text, c.construction_name, sizeof c.construction_name);
  SetText(dialog, 1830, sameType ? text : "*");
  SendDlgItemMessageA(dialog, 10410, CB_SETCURSEL, sameState ? c.zero_78 : static_cast<WPARAM>(-1), 0);
  ShowSpares(dialog, c.core_setting, !sameSpares);
  SetText(dialog, 22033, marks == rows ? "*" : marks == 0 ? " " : "?");
  Check(dialog, 22033, tri(marks));
  if (sameLength)
    ShowLength(dialog, CableLength(c));
  else
    SetText(dialog, 1833, "*");
  Enable(dialog, 10215, false);
  --d.filling;
}

// Copies the current cable to the work cable, which the core list takes its texts from, and its
// order to coreOrder. With no current cable the list stays empty and the work cable has no cores.
void LoadCurrentCableCores(HWND list, ListControlDesc* desc) {
  EditDialogState& d = D();
  if (!list || !desc) return;
  ListView_DeleteAllItems(list);
  desc->item_count = 0;
  desc->current_item = 0;
  for (int32_t& m : d.coreOrder) m = -1;
  WorkCable().record.core_count = 0;
  CableEditEntry* e = CurrentCableRow();
  if (!e) return;
  const int cores = e->WorkImage.record.core_count;
  // The upper limit comes first and the lower one second, for a cable without cores: core 7
  // becomes 3 on a cable of 4 cores, and with no cores it becomes -1 and then 0.
  if (d.currentEditCore > cores - 1) d.currentEditCore = cores - 1;
  if (d.currentEditCore < 0) d.currentEditCore = 0;
  WorkCable() = e->WorkImage;
  for (int i = 0; i < cores && i < kCableCores; ++i) d.coreOrder[i] = e->CoreMap[i];
  // Last, because the new rows are drawn through coreOrder and the work cable, and both must
  // already belong to this cable.
  ListControlResetItems(list, desc, cores, d.currentEditCore);
}

// Refreshes all that depends on the current row: the cores, the details and the rename button. It
// can set multiSelect through the details, so a caller has to read that flag after the call.
void FillCableCoreList(HWND dialog) {
  EditDialogState& d = D();
  CableEditTable& t = EditTable();
  if (!d.coreList) return;
  LoadCurrentCableCores(d.coreList, &CoreDesc());
  if (t.count > 0 && t.current >= 0 && t.current < t.count) ShowCurrentCableDetails(dialog);
  else ShowCurrentCableDetails(dialog);
  ListControlShowSelected(d.coreList, &CoreDesc());
  // The rename button works on the listed cables, so it needs at least one cable row that passes
  // the filter; field headers do not count.
  bool anyCable = false;
  for (int i = 0; i < t.count && !anyCable; ++i) anyCable = t.Row(i).RowKind == kRowCable && IsCableRowListed(i);
  Enable(dialog, 1212, anyCable);
}

// Rebuilds the list from the rows that pass the filter and makes the first cable among them
// current. A selection made before is lost.
void FillCableSetList(HWND dialog) {
  EditDialogState& d = D();
  CableEditTable& t = EditTable();
  // Reset before the list is emptied, so that notices sent during the deletion find no current
  // cable.
  t.current = -1;
  t.multiSelect = 0;
  d.shownRow = -1;
  if (!d.list) return;
  ListView_DeleteAllItems(d.list);
  d.cables.item_count = 0;
  d.cables.current_item = -1;
  int first = -1;
  for (int i = 0; i < t.count; ++i) {
    if (t.Row(i).RowKind == kRowEmpty || !IsCableRowListed(i)) continue;
    ListControlAppendItem(d.list, &d.cables, i);
    if (first < 0 && t.Row(i).RowKind == kRowCable) {
      first = i;
      // The append has already counted the item, so its position is one less: after a header at 0
      // and this cable at 1 the count is 2 and the position 1.
      d.cables.current_item = d.cables.item_count - 1;
    }
  }
  if (first >= 0) {
    // Selecting the row makes it current through the list's notification.
    ListControlSelectCurrent(d.list, &d.cables);
    // Covers the case where the selection gave no notice and the row has not become current.
    if (t.current != first) CableSetRowSelected(dialog, first);
  }
  ListControlShowSelected(d.list, &d.cables);
  // With a cable the cores and details were filled by its selection. Without one nothing has done
  // it, and the old cable's data would stay on screen.
  if (first < 0) FillCableCoreList(dialog);
}

// Applies the pattern to the listed cables; those the filter hides keep their designation. A cable
// the pattern does not fit is passed over. The comparison runs once after the loop instead of once
// per cable.
void RefreshAllCableDesignations(HWND dialog, const char* oldPattern, const char* newPattern, int numbering) {
  CableEditTable& t = EditTable();
  for (int i = 0; i < t.count; ++i) {
    CableEditEntry& e = t.Row(i);
    if (e.RowKind != kRowCable || !IsCableRowListed(i)) continue;
    char out[17];
    CableRecord& r = e.WorkImage.record;
    if (!ApplyDesignationPattern(oldPattern, newPattern, r.field_id, numbering,
                                 e.CableIndex + FirstCableNumber(e.FieldIndex + 1), out))
      continue;
    if (memcmp(out, r.field_id, sizeof r.field_id) == 0) continue;
    memcpy(r.field_id, out, sizeof r.field_id);
  }
  CompareCableEdits(dialog);
  if (D().list) RedrawListVisibleItems(D().list);
}

// Returns 1 when there is no current cable or the pattern does not fit it, else 0, also when the
// designation stays the same. The record is not written here: the new text in 1805 sends
// EN_CHANGE, and OnDesignation stores it.
int ShowRenumberedDesignation(HWND dialog, const char* oldPattern, const char* newPattern, int numbering) {
  CableEditEntry* e = CurrentCableRow();
  if (!e) return 1;
  char out[17];
  const CableRecord& r = e->WorkImage.record;
  if (!ApplyDesignationPattern(oldPattern, newPattern, r.field_id, numbering,
                               e->CableIndex + FirstCableNumber(e->FieldIndex + 1), out))
    return 1;
  if (memcmp(out, r.field_id, sizeof r.field_id) != 0) {
    // One byte longer than the pattern's result and zeroed, so the text ends even if all 17 bytes
    // are in use.
    char text[18] = {0};
    memcpy(text, out, 17);
    SetText(dialog, 1805, text);
  }
  return 0;
}

void LayoutCableEditDialog(HWND dialog, int x, int y, int width, int height) {
  EditDialogState& d = D();
  if (x == kUnset || y == kUnset || width == kUnset || height == kUnset) return;
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int wide = GetSystemMetrics(SM_CXMAXTRACK), high = GetSystemMetrics(SM_CYMAXTRACK);
  if (x < left) x = left;
  if (x + width > wide) x = wide - width;
  if (y < top) y = top;
  if (y + height > high) y = high - height;
  RECT client{}, frame{};
  GetClientRect(dialog, &client);
  // Gives a control's place in client coordinates, which MoveWindow expects for child windows. It
  // returns false for a control the dialog does not have, and the rectangle is then left as it
  // was.
  auto rectOf = [dialog](int id, RECT* r) {
    HWND c = GetDlgItem(dialog, id);
    if (!c) return false;
    GetWindowRect(c, r);
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ScreenToClient(dialog, &a);
    ScreenToClient(dialog, &b);
    *r = RECT{a.x, a.y, b.x, b.y};
    return true;
  };
  // The first sizes must be taken before the window is moved, since band height and frame width
  // are derived from them on each later layout.
  if (!d.laidOut) {
    d.laidOut = true;
    RECT window{};
    GetWindowRect(dialog, &window);
    d.firstClientHeight = window.bottom - window.top;
    if (rectOf(10405, &frame)) {
      d.firstFrameHeight = frame.bottom - frame.top;
      d.firstFrameWidth = frame.right - frame.left;
    }
  }
  // A change of size sends WM_SIZE from inside this call, and with laidOut set that runs the
  // layout again. The nesting ends when the size no longer changes, as MoveWindow then sends no
  // further WM_SIZE.
  MoveWindow(dialog, x, y, width, height, TRUE);
  // Read again because the move has changed the client area, and what follows is measured from its
  // right and bottom edges.
  GetClientRect(dialog, &client);
  const double ratio = d.firstClientHeight > 0 ? static_cast<double>(height) / d.firstClientHeight : 1.0;
  // The place band keeps its first height until the window is a quarter higher than at first and
  // grows from there without a jump. With a first height of 100, ratio 1.25 gives 100 and ratio
  // 1.5 gives 125.
  const int band = ratio > 1.25 ? static_cast<int>(d.firstFrameHeight * (ratio - 0.25)) : d.firstFrameHeight;
  RECT block{};
  const int blockRight = rectOf(32201, &block) ? block.right : 0;
  const int rest = client.right - blockRight - 12;
  int half = rest / 2;
  int w1 = half, w2 = rest - half;
  // The first frame is not made narrower than at first; the second takes what is left. With rest
  // 688 the half is 344, and a first width of 360 gives 360 and 328.
  if (half < d.firstFrameWidth) w1 = d.firstFrameWidth, w2 = rest - w1;
  const int bandTop = 4;
  // Sizes are held at 1 or more, since a small window can make the differences below negative.
  // Nothing is repainted here; the InvalidateRect at the end does it once for the whole dialog.
  auto move = [dialog](int id, int l, int t, int w, int h) {
    if (HWND c = GetDlgItem(dialog, id)) MoveWindow(c, l, t, w < 1 ? 1 : w, h < 1 ? 1 : h, FALSE);
  };
  move(10405, blockRight + 4, bandTop, w1, band);
  move(kPlaceList1, blockRight + 8, bandTop + 12, w1 - 8, band - 16);
  move(10207, blockRight + 8 + w1, bandTop, w2, band);
  move(kPlaceList2, blockRight + 12 + w1, bandTop + 12, w2 - 8, band - 16);
  // The right column of fixed controls keeps its arrangement at the right edge.
  static const int kColumn[] = {32204, 32205, 1826, 32206, 1827, 32207, 22032, 22035, 32208, 22024, 22022,
                                1653,  1654,  32209, 32210, 4101, 4102, 4103, 1107, 32211, 1830, 1801,
                                32212, 1802, 1803, 1804, 32213, 1805, 22033, 32115, 32214, 1833, 22044,
                                22045, 32215, 10410, 32216, 10409, 2072, 2071, 1640};
  RECT ok{};
  rectOf(IDOK, &ok);
  // The column's outer bounds are taken from where the controls are now, and before one of them
  // moves. The shifts are therefore relative: a second layout at the same size gives a shift of 0.
  int columnLeft = client.right;
  for (int id : kColumn) {
    RECT r{};
    if (rectOf(id, &r) && r.left < columnLeft) columnLeft = r.left;
  }
  int columnRight = 0, columnBottom = 0;
  for (int id : kColumn) {
    RECT r{};
    if (rectOf(id, &r)) columnRight = r.right > columnRight ? r.right : columnRight, columnBottom = r.bottom > columnBottom ? r.bottom : columnBottom;
  }
  const int columnWidth = columnRight - columnLeft;
  const int shift = client.right - 6 - columnRight;
  RECT firstTop{};
  int topShift = 0;
  if (rectOf(32204, &firstTop)) topShift = bandTop + band + 6 - firstTop.top;
  // One common shift for the whole column keeps the distances between its controls.
  for (int id : kColumn) {
    RECT r{};
    if (rectOf(id, &r)) move(id, r.left + shift, r.top + topShift, r.right - r.left, r.bottom - r.top);
  }
  const int newLeft = columnLeft + shift;
  const int buttonHeight = ok.bottom - ok.top > 0 ? ok.bottom - ok.top : 22;
  // The button rows are placed upwards from the bottom edge, and the core list gets the height
  // left between them and the fixed column.
  const int bottomRow = client.bottom - 6 - buttonHeight;
  const int sortRow = bottomRow - 4 - buttonHeight;
  const int coreTop = columnBottom + topShift + 6;
  move(32217, newLeft, coreTop, columnWidth, sortRow - 4 - coreTop);
  move(kCoreList, newLeft + 4, coreTop + 12, columnWidth - 8, sortRow - 8 - coreTop - 12);
  const int third = columnWidth / 3;
  move(1656, newLeft, sortRow, third, buttonHeight);
  move(10215, newLeft + third, sortRow, columnWidth - third, buttonHeight);
  move(1212, newLeft, bottomRow, third - 2, buttonHeight);
  move(IDCANCEL, newLeft + third, bottomRow, third - 2, buttonHeight);
  move(IDOK, newLeft + 2 * third, bottomRow, third, buttonHeight);
  // The cable list takes the area below the place band, from the left edge up to the column.
  const int listTop = bandTop + band + 6;
  move(32203, 6, listTop, newLeft - 12, client.bottom - 6 - listTop);
  move(kCableList, 10, listTop + 12, newLeft - 20, client.bottom - 10 - listTop - 12);
  InvalidateRect(dialog, nullptr, TRUE);
}

namespace {

// Finds the column under the mouse pointer and starts what fits it: an in-place edit for
// designation, name, state, length and spare cores, or the command of the matching button.
// In-place edits are for one cable, so a group is left out.
void EditCableListCell(HWND dialog) {
  EditDialogState& d = D();
  CableEditEntry* e = CurrentCableRow();
  if (EditTable().multiSelect || !e) return;
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(d.list, &at);
  RECT item{};
  ListView_GetItemRect(d.list, d.cables.current_item, &item, LVIR_BOUNDS);
  int column = -1;
  // The left edge of the row's bounds already contains the horizontal scrolling and goes negative
  // when scrolled, so adding the widths gives positions in the same coordinates as the pointer.
  int x = item.left;
  for (int c = 0; c < d.cables.column_count; ++c) {
    const int w = ListView_GetColumnWidth(d.list, c);
    if (at.x >= x && at.x < x + w) {
      column = c;
      break;
    }
    x += w;
  }
  // Posted and not called, so the command runs after the list has finished its notification and
  // may open a dialog or refill the list.
  auto post = [dialog](int id) { PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(id), 0); };
  switch (column) {
    case 2: d.pending[kEditDesignation] = 1; break;
    case 3: post(1653); return;
    case 4: post(1654); return;
    case 6:
    case 7:
    case 8: post(1801); return;
    case 9: d.pending[kEditName] = 1; break;
    case 10: d.pending[kEditState] = 1; break;
    case 11: d.pending[kEditLength] = 1; break;
    case 12: d.pending[kEditSpares] = 1; break;
    case 13:
    case 14:
    case 15: post(2101); return;
    case 16: MessageBeep(0); return;
    default: return;
  }
  RunPendingEdit(dialog);
}

// False when no cable is current; the pointer is then null.
bool NeedsCable(CableEditEntry** e) {
  *e = CurrentCableRow();
  return *e != nullptr;
}

void OnSparesTyped(HWND dialog) {
  CableEditEntry* e = nullptr;
  if (D().filling || !NeedsCable(&e)) return;
  char text[8] = {0};
  // Three characters are read and atoi stops at the point, so "12.ér" gives 12. An emptied field
  // gives 0.
  GetDlgItemTextA(dialog, 1802, text, 4);
  int value = atoi(text);
  // The bulk functions are asked first throughout the dialog: a nonzero result means the change
  // has been dealt with there, and the single row below must not be changed as well.
  if (SetSpareCoresOfSelectedCables(dialog, text, value, 0)) return;
  CableRecord& r = e->WorkImage.record;
  // At least one core must not be spare: with 5 cores a typed 9 becomes 4. A cable without cores
  // allows 0.
  const int top = r.core_count - 1 < 0 ? 0 : r.core_count - 1;
  if (value < 0) value = 0;
  if (value > top) value = top;
  if (value != r.core_setting) r.core_setting = static_cast<uint8_t>(value);
  // The stored value is written back, so a number that was cut shows at once. This replaces the
  // text during typing, and the filling counter keeps it from coming back here.
  ShowSpares(dialog, r.core_setting);
  FillCableCoreList(dialog);
  Changed(dialog);
}

// Moves the count by one within 0 and cores - 1. At either end it beeps and shows the limit.
void StepSpares(HWND dialog, int delta) {
  CableEditEntry* e = nullptr;
  if (!NeedsCable(&e)) return;
  CableRecord& r = e->WorkImage.record;
  const int top = r.core_count - 1 < 0 ? 0 : r.core_count - 1;
  if (delta > 0 && r.core_setting < top) {
    ++r.core_setting;
  } else if (delta < 0 && r.core_setting > 0) {
    --r.core_setting;
  } else {
    r.core_setting = static_cast<uint8_t>(delta > 0 ? top : 0);
    MessageBeep(0);
    ShowSpares(dialog, r.core_setting);
    return;
  }
  ShowSpares(dialog, r.core_setting);
  FillCableCoreList(dialog);
  Changed(dialog);
}

void OnDesignation(HWND dialog) {
  CableEditEntry* e = CurrentCableRow();
  if (D().filling || !e || EditTable().multiSelect) return;
  char text[32] = {0};
  GetDlgItemTextA(dialog, 1805, text, 17);
  text[16] = 0;
  CableRecord& r = e->WorkImage.record;
  if (strncmp(text, r.field_id, sizeof r.field_id) != 0) {
    // The whole field is cleared first, so a shorter designation leaves no rest of the longer one
    // behind it; the designation comparisons elsewhere cover the full field.
    memset(r.field_id, 0, sizeof r.field_id);
    memcpy(r.field_id, text, strlen(text));
  }
  // A '*' as sixth character of the designation also sets the mark character: "KAB01*" does.
  // Taking it out of the text does not reset the mark; the button 22033 does that.
  if (r.field_id[5] == '*') r.mark = '*';
  Check(dialog, 22033, r.mark == '*' ? BST_CHECKED : BST_UNCHECKED);
  Changed(dialog);
}

void OnName(HWND dialog, int code) {
  CableEditEntry* e = CurrentCableRow();
  if (D().filling || !e || EditTable().multiSelect) return;
  char text[300] = {0};
  // At CBN_SELCHANGE the edit part of the combo box still holds the old text, so the choice is
  // read from the list.
  if (code == CBN_SELCHANGE) {
    const LRESULT sel = SendDlgItemMessageA(dialog, 10409, CB_GETCURSEL, 0, 0);
    if (sel < 0) return;
    SendDlgItemMessageA(dialog, 10409, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(text));
  } else {
    GetDlgItemTextA(dialog, 10409, text, 31);
  }
  // A list entry can be longer than the name allows and is cut to 30 characters here; the typed
  // text already was.
  text[30] = 0;
  CableRecord& r = e->WorkImage.record;
  // A single blank is not taken as a name, and an unchanged name does not count as an edit.
  if (strcmp(text, " ") == 0 || strncmp(text, r.cable_name, sizeof r.cable_name) == 0) return;
  memset(r.cable_name, 0, sizeof r.cable_name);
  memcpy(r.cable_name, text, strlen(text));
  Changed(dialog);
}

bool LengthOfText(HWND dialog, double* value) { return ReadLengthText(dialog, 1833, 9, value); }

// Stores the length while it is being typed. An unreadable or out-of-range number is passed over
// in silence, because it may be half typed; the message comes when the field loses the focus.
void OnLength(HWND dialog) {
  CableEditEntry* e = CurrentCableRow();
  if (D().filling || !e) return;
  double value = 0;
  if (!LengthOfText(dialog, &value) || value < 0 || value > kMaxCableLength) return;
  char text[16] = {0};
  // Ten bytes hold nine characters and the terminator, enough for the longest allowed number,
  // "100000.00".
  GetDlgItemTextA(dialog, 1833, text, 10);
  if (SetLengthOfSelectedCables(dialog, text, value)) return;
  CableRecord& r = e->WorkImage.record;
  if (value == CableLength(r)) return;
  memcpy(&r.length, &value, sizeof value);
  // The order matters: the length is in the record before it goes on to the parallel cables, and
  // the comparison in Changed comes last so that it covers them too.
  r.length_flags = 0;
  SpreadLengthToParallelCables(dialog, value);
  Changed(dialog);
}

// Works on the text in the field and not on the record: setting the text sends EN_CHANGE, and
// OnLength stores it for one cable or the group. The filling counter must therefore not be raised
// here. A step down that would reach 0 or less beeps instead, so 1 stays 1.
void StepLength(HWND dialog, int delta) {
  double value = 0;
  if (!LengthOfText(dialog, &value)) value = 0;
  value += delta;
  if (delta < 0 && value <= 0) {
    MessageBeep(0);
    return;
  }
  char text[32];
  snprintf(text, sizeof text, "%8.2f [m]", value);
  SetText(dialog, 1833, text);
}

void OnTypeChoice(HWND dialog) {
  EditDialogState& d = D();
  CableEditEntry* e = nullptr;
  // inDialog keeps a second click from opening the choice while its dialog is already running.
  if (!NeedsCable(&e) || d.inDialog) return;
  d.inDialog = true;
  SendDlgItemMessageA(dialog, 1801, BM_SETSTATE, TRUE, 0);
  // The choice works on the work cable, so the current row is copied there first and the row stays
  // untouched until something was chosen.
  WorkCable() = e->WorkImage;
  const int chosen = ChooseCableTypeFromMasterData(dialog);
  SendDlgItemMessageA(dialog, 1801, BM_SETSTATE, FALSE, 0);
  d.inDialog = false;
  if (!chosen || SetTypeOfSelectedCables(dialog)) return;
  // Only what belongs to the type is taken over, field by field. Copying the whole buffer would be
  // wider than the choice; designation, name, length and end targets of the row stay.
  const CableRecordBuffer& b = WorkCable();
  CableRecordBuffer& w = e->WorkImage;
  memset(w.record.type_name, 0, sizeof w.record.type_name);
  memcpy(w.record.type_name, b.record.type_name, sizeof w.record.type_name);
  memset(w.record.construction_name, 0, sizeof w.record.construction_name);
  memcpy(w.record.construction_name, b.record.construction_name, sizeof w.record.construction_name);
  w.record.type_index = b.record.type_index;
  w.record.construction_index = b.record.construction_index;
  w.record.core_count = b.record.core_count;
  memcpy(&w.record.manufacturer, &b.record.manufacturer, sizeof w.record.manufacturer);
  int32_t fibre = 0;
  int16_t wave = 0;
  // The first four bytes of type_data and the two after them are read by memcpy, which asks
  // nothing of their alignment.
  memcpy(&fibre, &b.record.type_data, sizeof fibre);
  memcpy(&wave, reinterpret_cast<const uint8_t*>(&b.record.type_data) + 4, sizeof wave);
  if (IsThisCableOptical(fibre, wave)) {
    w.record.flags |= 1;
    memcpy(&w.record.type_data, &b.record.type_data, sizeof w.record.type_data);
  } else {
    // For a type that is not optical the flag goes, while the row's type_data keeps its earlier
    // bytes. The flag has to be tested before they are read.
    w.record.flags &= ~1;
  }
  for (int k = 0; k < kCableCores; ++k) {
    memset(w.cores[k].name, 0, sizeof w.cores[k].name);
    // Cores past the new count have had their names cleared, so names of the former type do not
    // reappear when a type with more cores is chosen later.
    if (k < b.record.core_count) memcpy(w.cores[k].name, b.cores[k].name, sizeof w.cores[k].name);
  }
  char text[32];
  CopyText(text, sizeof text, w.record.type_name, sizeof w.record.type_name);
  SetText(dialog, 1107, text);
  CopyText(text, sizeof text, w.record.construction_name, sizeof w.record.construction_name);
  SetText(dialog, 1830, text);
  // The old spare count may no longer fit: 12 spares on a new type of 7 cores become 2, and on a
  // type of 2 cores they become 0, because 2 is not below 2.
  if (w.record.core_setting >= w.record.core_count) {
    w.record.core_setting = static_cast<uint8_t>(SpareCoresAfterTypeChoice(w.record.core_setting, w.record.core_count));
    ShowSpares(dialog, w.record.core_setting);
  }
  FillCableCoreList(dialog);
  Changed(dialog);
}

void ToggleEnd(HWND dialog, bool start) {
  CableEditEntry* e = nullptr;
  if (!NeedsCable(&e) || ToggleEndTargetOfSelectedCables(dialog, start ? 1 : 0)) return;
  // A reference into the row: it names the switch of the end that is displayed on this side, which
  // is the record's other end when the display is exchanged.
  uint8_t& flag = DisplayedEndFlag(*e, start);
  flag = flag ? 0 : 1;
  const int row = EditTable().current;
  // The texts of both ends are collected again before they are shown, since the switch just
  // changed takes part in them.
  CollectRowStartTarget(row);
  CollectRowEndTarget(row);
  ShowCurrentCableDetails(dialog);
  Changed(dialog);
}

void OnOptics(HWND dialog) {
  if (!CurrentCableRow()) return;
  if (EditTable().multiSelect) {
    MessageBeep(0);
    return;
  }
  if (EditListedCableOptics(dialog)) Changed(dialog);
}

// 1656: the cores of the selected cables, or of the current one, sorted by their marks' places on
// the sheets.
void SortCurrentCableCores(HWND dialog) {
  if (SortCoresOfSelectedCables(dialog)) return;
  CableEditEntry* e = nullptr;
  if (!NeedsCable(&e)) return;
  // The last argument 1 applies the order to the row's map. OpenCurrentCableCoreOrder passes 0 and
  // uses the result just to enable the button. A zero result ends here and does not count as an
  // edit.
  if (!SortCoresBySheetPosition(e->WorkImage, e->CoreMap, 1)) return;
  Changed(dialog);
  Enable(dialog, 1656, false);
  FillCableCoreList(dialog);
}

// 10215: the core order dialog on the current cable's order; on OK the order is the row's.
void OpenCurrentCableCoreOrder(HWND dialog, CableEditEntry& e) {
  EditDialogState& d = D();
  const int cores = e.WorkImage.record.core_count;
  d.inDialog = true;
  SendDlgItemMessageA(dialog, 10215, BM_SETSTATE, TRUE, 0);
  WorkCable() = e.WorkImage;
  // The order dialog works on this shared map. It is filled from the row before and copied back
  // after OK, so Cancel leaves the row's order alone. Both copies stop at the cores or at the
  // map's size, whichever is smaller.
  int* map = CoreOrder().CoreOrderMap;
  for (int i = 0; i < cores && i < kCoreOrderSize; ++i) map[i] = e.CoreMap[i];
  if (OpenCoreReorderDialog(dialog, d.coreList, &CoreDesc())) {
    for (int i = 0; i < cores && i < kCoreOrderSize; ++i) e.CoreMap[i] = map[i];
    Changed(dialog);
    FillCableCoreList(dialog);
    Enable(dialog, 1656, SortCoresBySheetPosition(e.WorkImage, e.CoreMap, 0) != 0);
  }
  SendDlgItemMessageA(dialog, 10215, BM_SETSTATE, FALSE, 0);
  d.inDialog = false;
}

void OnCommand(HWND dialog, int id, int code) {
  EditDialogState& d = D();
  CableEditOptions& o = EditOptions();
  CableEditTable& t = EditTable();
  CableEditEntry* e = nullptr;
  switch (id) {
    case IDOK: CloseCableEditDialog(dialog); return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    case 1212: OpenCableRenameDialog(dialog); return;
    case 1513: UndoSelectedCableRows(dialog, t.count + 1); return;
    case 1615: UndoSelectedCableRows(dialog, 0); return;
    case 1640:
      if (NeedsCable(&e) && ShowAllCableTypeModificBox(dialog, t.current) == 1) {
        // The changed cables are shown anew and stored as the dialog's OK stores them.
        ShowCurrentCableDetails(dialog);
        CompareCableEdits(dialog);
        if (D().list) RedrawListVisibleItems(D().list);
        CloseCableEditDialog(dialog);
      }
      return;
    case 1653:
    case 1654: ToggleEnd(dialog, id == 1653); return;
    case 1656: SortCurrentCableCores(dialog); return;
    case 1801: OnTypeChoice(dialog); return;
    case 1802:
      if (code == EN_CHANGE) OnSparesTyped(dialog);
      return;
    case 1803:
    case 1804:
      // One function serves typing and stepping: here the text is empty and the step is 1 or -1,
      // while OnSparesTyped passes text and value with step 0.
      if (CurrentCableRow() && SetSpareCoresOfSelectedCables(dialog, "", 0, id == 1803 ? 1 : -1)) return;
      StepSpares(dialog, id == 1803 ? 1 : -1);
      return;
    case 1805:
      if (code == EN_CHANGE) OnDesignation(dialog);
      return;
    case 1833:
      // Two notices with separate tasks: each change stores a valid length, and leaving the field
      // reports one outside 0 to kMaxCableLength.
      if (code == EN_CHANGE) {
        OnLength(dialog);
      } else if (code == EN_KILLFOCUS) {
        double value = 0;
        if (LengthOfText(dialog, &value) && (value < 0 || value > kMaxCableLength))
          StrovanBoxQuestion(dialog, Resources(), kLengthMessage, "", 16, 0);
      }
      return;
    case 22044:
    case 22045: StepLength(dialog, id == 22044 ? 1 : -1); return;
    case 22033:
      if (NeedsCable(&e) && !SetMarkCharOfSelectedCables(dialog)) {
        CableRecord& r = e->WorkImage.record;
        r.mark = r.mark == '*' ? ' ' : '*';
        ShowMarkChar(dialog, r.mark);
        Changed(dialog);
      }
      return;
    case 10410:
      if (code == CBN_SELCHANGE && !d.filling) {
        const LRESULT sel = SendDlgItemMessageA(dialog, 10410, CB_GETCURSEL, 0, 0);
        // The index is stored as the state, so it must be one of the five states 0 to 4; CB_ERR is
        // negative and ends here as well.
        if (sel < 0 || sel > 4) {
          MessageBeep(0);
          return;
        }
        if (NeedsCable(&e) && !SetDeviceStateOfSelectedCables(dialog, static_cast<int>(sel))) {
          e->WorkImage.record.zero_78 = static_cast<uint8_t>(sel);
          Changed(dialog);
        }
      }
      return;
    case 10409:
      if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) OnName(dialog, code);
      return;
    case 2071:
    case 2072: {
      int changed = 0;
      if (id == 2071)
        AddComboTextToHistory(dialog, 10409, kNameHistory, kNameFile, 31, &changed);
      else
        DeleteComboTextFromHistory(dialog, 10409, kNameHistory, kNameFile, 31, &changed);
      return;
    }
    case 2101: OnOptics(dialog); return;
    case 4103:
      if (NeedsCable(&e) && e->WorkImage.record.type_index >= 1)
        GetQualifiedDataBase_Property(dialog, e->WorkImage.record.manufacturer, 6, 4103);
      return;
    case 10215:
      if (NeedsCable(&e) && !t.multiSelect && !d.inDialog) OpenCurrentCableCoreOrder(dialog, *e);
      return;
    case 22023: {
      MarkFieldsOfEditedCables();
      const int field = SelectFieldDialog(dialog, 2, 0, o.FilterField);
      // Below 1 no field was chosen, and the filter stays as it was. A chosen field also switches
      // the field scope to 2, without which it would have no part in the filter.
      if (field < 1) return;
      o.FieldScope = 2;
      o.FilterField = field;
      ShowCableEditOptions(dialog);
      FillCableSetList(dialog);
      return;
    }
    case 32104:
    case 32105:
    case 32106:
      // The reverse of the sum in ShowCableEditOptions: the distance from the first id is the
      // scope.
      o.CableScope = id - 32104;
      ShowCableEditOptions(dialog);
      FillCableSetList(dialog);
      return;
    case 32107:
    case 32108:
      if (id == 32107) {
        o.ShowInsideField = !o.ShowInsideField;
        // One of the two switches stays on: turning off the last one turns on the other. With both
        // off no kind of cable would be asked for.
        if (!o.ShowInsideField && !o.ShowLeavingField) o.ShowLeavingField = 1;
      } else {
        o.ShowLeavingField = !o.ShowLeavingField;
        if (!o.ShowInsideField && !o.ShowLeavingField) o.ShowInsideField = 1;
      }
      ShowCableEditOptions(dialog);
      FillCableSetList(dialog);
      return;
    case 32109:
    case 32110:
    case 32111:
      o.FieldScope = id - 32109;
      ShowCableEditOptions(dialog);
      FillCableSetList(dialog);
      return;
    case 32115:
      // This tests for a current row of whatever kind, so unlike the edits it also works on a
      // field header.
      if (t.current >= 0 && t.current < t.count) {
        o.CableLongSet = !o.CableLongSet;
        SetText(dialog, 32115, o.CableLongSet ? "!!!" : "-");
        Check(dialog, 32115, o.CableLongSet ? BST_CHECKED : BST_UNCHECKED);
      }
      return;
    case 32211:
    case 32212:
    case 32213:
    case 32214:
    case 32218: SetCurrentCableDeviceState(dialog, id); return;
    default: return;
  }
}

void InitDialog(HWND dialog) {
  EditDialogState& d = D();
  CableEditOptions& o = EditOptions();
  MakeDescriptors();
  d.dialog = dialog;
  d.loaded = false;
  d.filling = 0;
  d.inDialog = false;
  d.shownRow = -1;
  d.laidOut = false;
  memset(d.pending, 0, sizeof d.pending);
  // Has to come before the columns are set up and the stored layout is applied, or the reset would
  // bring back the stored state and not the first one. Later openings keep the first measure.
  if (!d.measured) {
    d.measured = true;
    GetWindowRect(dialog, &d.firstRect);
    const ListControlDesc* lists[5] = {&d.cables, &d.coresColoured, &d.coresPlain, &d.places1, &d.places2};
    for (int i = 0; i < 5; ++i) memcpy(d.defaults[i], lists[i]->saved_widths, sizeof d.defaults[i]);
  }
  // With FALSE this is the window's own copy of the system menu, so the added item appears in this
  // dialog alone. It arrives as WM_SYSCOMMAND, not as WM_COMMAND.
  HMENU menu = GetSystemMenu(dialog, FALSE);
  char text[64] = {0};
  VrSysString(1536, text, sizeof text);
  if (menu) {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kResetItem, text);
  }
  // Added in state order, because the position in the combo box is used directly as the value of
  // zero_78.
  for (int state = 0; state < kConstructionStates; ++state)
    SendDlgItemMessageA(dialog, 10410, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ConstructionStateChoice(state)));
  // The limits match the buffers of OnName and OnDesignation, which take 30 and 16 characters.
  SendDlgItemMessageA(dialog, 10409, CB_LIMITTEXT, 30, 0);
  SendDlgItemMessageA(dialog, 1805, EM_LIMITTEXT, 16, 0);
  LoadComboHistory(dialog, 10409, kNameHistory, kNameFile);
  BuildSzerhelyIndex();
  const int current = common::PlanData().currentPlaceNumber;
  o.Place1 = current;
  // The first place follows the plan's current place at each opening. The second is set just while
  // it is negative and otherwise keeps the last choice.
  if (o.Place2 < 0) o.Place2 = current;
  d.list = InitListControlColumns(dialog, Resources(), &d.cables, kUserListIni);
  d.coreList = InitListControlColumns(dialog, Resources(), &CoreDesc(), kUserListIni);
  d.placeList1 = InitListControlColumns(dialog, Resources(), &d.places1, kUserListIni);
  d.placeList2 = InitListControlColumns(dialog, Resources(), &d.places2, kUserListIni);
  FillPlaceLists();
  // Measured before the layout moves the button, since the size floor in WM_SIZE is taken from its
  // first position.
  MeasureControlInDialog(dialog, IDOK, &d.okWidth, &d.okHeight, &d.okRight, &d.okBottom);
  const CablesSetSettings& place = CablesSetNow();
  LayoutCableEditDialog(dialog, place.pointX, place.pointY, place.sizeX, place.sizeY);
  ShowCableEditOptions(dialog);
  FillCableSetList(dialog);
  CompareCableEdits(dialog);
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  const struct {
    int control, text, source;
  } tips[] = {{2072, 15002, 1}, {2071, 15001, 1}, {1801, 15008, 1}, {1653, 4631, 0}, {1654, 4632, 0},
              {22033, 4633, 0}, {1212, 4638, 0},  {4103, 1673, 1},  {32115, 4665, 0}, {1640, 4667, 0}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t.control)) SetToolTipWindow(&d.tips, dialog, t.control, t.text, t.source);
  SetText(dialog, 32115, o.CableLongSet ? "!!!" : "-");
  Check(dialog, 32115, o.CableLongSet ? BST_CHECKED : BST_UNCHECKED);
}

// The first rectangle goes into the settings as well as to the window, so the reset also holds for
// the next opening.
void ResetLayout(HWND dialog) {
  EditDialogState& d = D();
  const RECT& r = d.firstRect;
  CablesSetNow().pointX = r.left;
  CablesSetNow().pointY = r.top;
  CablesSetNow().sizeX = r.right - r.left;
  CablesSetNow().sizeY = r.bottom - r.top;
  LayoutCableEditDialog(dialog, r.left, r.top, r.right - r.left, r.bottom - r.top);
  // The core list appears twice, once for each of its descriptors; the loop skips the one that is
  // not in use, so the window gets the widths that fit its present columns.
  HWND lists[5] = {d.list, d.coreList, d.coreList, d.placeList1, d.placeList2};
  const ListControlDesc* descs[5] = {&d.cables, &d.coresColoured, &d.coresPlain, &d.places1, &d.places2};
  for (int i = 0; i < 5; ++i) {
    if ((i == 1 && !CoreColours()) || (i == 2 && CoreColours())) continue;
    SetListControlColumnWidths(lists[i], *descs[i], d.defaults[i]);
  }
}

void DrawPlaceRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc, HWND list) {
  const common::PlanDataState& plan = common::PlanData();
  // A list that the scope has disabled is drawn without colours.
  DrawPlaceFieldListItem(item, desc, plan.places, D().placeIndexes.data(), static_cast<int>(D().placeIndexes.size()),
                         nullptr, IsWindowEnabled(list) ? kPlaceListColoured : kPlaceListPlain);
}

void EndCoreDrag(HWND dialog) {
  EditDialogState& d = D();
  d.dragging = false;
  // Called before the tests below, so the drag is ended even when the drop is not accepted. A
  // negative target means there is none.
  const int target = ListControlDragEnd();
  CableEditEntry* e = CurrentCableRow();
  if (EditTable().multiSelect || target < 0 || !e) return;
  // The selected cores move, in their order, in front of the target row.
  const int cores = e->WorkImage.record.core_count;
  std::vector<int32_t> moved, kept;
  // Counts where the target lies once the moved cores are taken out. With A B C D E, B and C
  // selected and the drop on E (row 4), two selected rows lie above, so before is 2; the rest A D
  // E becomes A D B C E.
  int before = target;
  for (int i = 0; i < cores; ++i) {
    const bool selected = (ListView_GetItemState(d.coreList, i, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    (selected ? moved : kept).push_back(d.coreOrder[i]);
    if (selected && i < target) --before;
  }
  if (moved.empty()) return;
  if (before < 0) before = 0;
  if (before > static_cast<int>(kept.size())) before = static_cast<int>(kept.size());
  kept.insert(kept.begin() + before, moved.begin(), moved.end());
  // Written to the list's order and to the row's map together; the display reads the first, and
  // the second is what remains when another cable becomes current.
  for (int i = 0; i < cores; ++i) d.coreOrder[i] = e->CoreMap[i] = kept[static_cast<size_t>(i)];
  Changed(dialog);
  ListControlResetItems(d.coreList, &CoreDesc(), cores, before);
}

}  // namespace

INT_PTR CALLBACK CableEditDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  EditDialogState& d = D();
  switch (message) {
    case WM_INITDIALOG: InitDialog(dialog); return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id == 1803 || id == 22044) CheckIncrementButton(item, 1, dialog);
      else if (id == 1804 || id == 22045) CheckIncrementButton(item, 2, dialog);
      else if (id == kPlaceList1) DrawPlaceRow(item, &d.places1, d.placeList1);
      else if (id == kPlaceList2) DrawPlaceRow(item, &d.places2, d.placeList2);
      else if (id == kCoreList) DrawListControlItem(item, d.coreList, &CoreDesc(), 1);
      else if (id == kCableList) {
        if (!d.loaded) {
          // Set before the reading, so a further drawing request that arrives while the cables are
          // read does not start it again.
          d.loaded = true;
          // A result other than 0 closes the dialog with the same result as Cancel.
          if (LoadCableEditTable(dialog) != 0) {
            EndDialog(dialog, 0);
            return TRUE;
          }
          FillCableSetList(dialog);
          CompareCableEdits(dialog);
          // The row asked for is not drawn: the list has just been rebuilt, and the new items
          // bring their own drawing requests.
          return TRUE;
        }
        DrawCableEditRow(item, &d.cables);
      } else {
        return FALSE;
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm) return FALSE;
      const int id = static_cast<int>(nm->idFrom);
      if (nm->code == LVN_GETDISPINFOA && (id == kCableList || id == kCoreList)) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0) {
          // Emptied first, so a row outside the table or the core limit shows nothing instead of
          // old buffer contents.
          info->item.pszText[0] = 0;
          const size_t size = static_cast<size_t>(info->item.cchTextMax);
          // lParam is the table row for the cable list and the displayed row for the core list.
          // The latter goes through coreOrder; an entry of -1 falls back to the core of the same
          // number.
          const int row = static_cast<int>(info->item.lParam);
          CableEditTable& t = EditTable();
          if (id == kCableList && row >= 0 && row < t.count)
            RowText(t.Row(row), info->item.iSubItem, info->item.pszText, size);
          else if (id == kCoreList && row >= 0 && row < kCableCores && d.coreOrder[row] >= 0)
            CoreRowText(WorkCable(), d.coreOrder[row], info->item.iSubItem, CoreColours(), info->item.pszText, size);
          else if (id == kCoreList && row >= 0 && row < kCableCores)
            CoreRowText(WorkCable(), row, info->item.iSubItem, CoreColours(), info->item.pszText, size);
        }
        return TRUE;
      }
      if (id == kCableList) {
        if (IsListControlCtrlA(kCableList, nm, &d.cables)) {
          SelectAllCableRows(dialog);
          return TRUE;
        }
        // The 0 in DWLP_MSGRESULT allows the change. A dialog procedure cannot hand this answer
        // back as its own return value.
        if (nm->code == LVN_ITEMCHANGING) {
          ShowSelectedCablesSummary(dialog, 1);
          SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        }
        ListControlNotify(dialog, kCableList, nm, &d.cables, CableSetRowSelected,
                          [](HWND dlg) { UndoSelectedCableRows(dlg, 0); }, OpenCurrentCableOptics,
                          EditCableListCell, ShowCableListMenu, 0);
        // After ListControlNotify, which makes the new row current; the summary compares the
        // selected cables with that row.
        if (nm->code == LVN_ITEMCHANGED) ShowSelectedCablesSummary(dialog, 1);
        return TRUE;
      }
      if (id == kCoreList) {
        const CableEditEntry* e = CurrentCableRow();
        // Cores can be dragged on one cable that has some. For a group there is no single order
        // that could be changed.
        const int drag = e && e->WorkImage.record.core_count > 0 && !EditTable().multiSelect;
        if (ListControlNotify(dialog, kCoreList, nm, &CoreDesc(), CableSetCoreSelected, nullptr, nullptr,
                              [](HWND dlg) { PostMessageA(dlg, WM_COMMAND, 10215, 0); }, nullptr, drag))
          d.dragging = true;
        return TRUE;
      }
      if (id == kPlaceList1) {
        ListControlNotify(dialog, id, nm, &d.places1, ChooseFirstListPlace, nullptr, nullptr, nullptr, nullptr, 0);
        return TRUE;
      }
      if (id == kPlaceList2) {
        ListControlNotify(dialog, id, nm, &d.places2, ChooseSecondListPlace, nullptr, nullptr, nullptr, nullptr, 0);
        return TRUE;
      }
      return FALSE;
    }
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_MOUSEMOVE:
      // FALSE is returned here and at the button releases, so the dialog's default handling goes
      // on beside the drag.
      if (d.dragging) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (d.dragging) EndCoreDrag(dialog);
      return FALSE;
    // Place and size go into the settings while the window moves, so they are up to date whenever
    // these are stored.
    case WM_MOVE: {
      RECT r{};
      GetWindowRect(dialog, &r);
      CablesSetNow().pointX = r.left;
      CablesSetNow().pointY = r.top;
      return FALSE;
    }
    case WM_SIZE: {
      RECT r{};
      GetWindowRect(dialog, &r);
      int w = r.right - r.left, h = r.bottom - r.top;
      // The floor is applied to the layout and to the kept size, so a window drawn very small does
      // not push the controls into one another.
      if (w < d.okRight - 100) w = d.okRight - 100;
      if (h < d.okBottom - 100) h = d.okBottom - 100;
      CablesSetNow().sizeX = w;
      CablesSetNow().sizeY = h;
      // Before the first layout there are no first sizes to compare with, so WM_SIZE then just
      // keeps the numbers.
      if (d.laidOut) LayoutCableEditDialog(dialog, r.left, r.top, w, h);
      return FALSE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kResetItem) {
        ResetLayout(dialog);
        return TRUE;
      }
      return FALSE;
    case WM_SETCURSOR:
      CallToolTipWindow(&d.tips, dialog, wParam, lParam);
      RestartListToolTipTimer(lParam, dialog);
      return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&d.tips, dialog); return FALSE;
    case WM_TIMER:
      // Timer 32000 belongs to the step buttons and is stopped in WM_DESTROY.
      if (wParam == 32000) IncrementButtonTimer(1, dialog);
      else if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&d.tips, dialog);
      else if (wParam == 64400) ShowCableRowPopup(dialog);
      return TRUE;
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, 107); return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&d.tips, dialog);
      // The lists are closed with the descriptors they were set up with, the core list with the
      // one in use, so the ini section written matches the columns on screen.
      CloseListControl(&d.list, &d.cables, kUserListIni);
      CloseListControl(&d.coreList, &CoreDesc(), kUserListIni);
      CloseListControl(&d.placeList1, &d.places1, kUserListIni);
      CloseListControl(&d.placeList2, &d.places2, kUserListIni);
      KillTimer(dialog, 32000);
      EndListToolTip(dialog);
      d.dialog = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
