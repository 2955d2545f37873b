// Connection search and assignment (see connect_search.h).
#include "pageconnect/connect_search.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <htmlhelp.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "common/lists/field_groups.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "grid/highlight_markers.h"
#include "pageconnect/connect_list.h"
#include "pageconnect/field_connect.h"
#include "pageconnect/page_connect_element.h"
#include "pageconnect/page_link.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemora {

namespace {

// Runs the connection search and the two assignments, which link a pair of elements within the
// current field or across two fields. The dialogs share the connection list state and
// PageConnect().partner, which holds the current selection. An assignment therefore copies element
// A out of the partner before a second dialog overwrites it with element B. The running command,
// set before the first dialog opens, decides titles, options and which assignment a button starts.
// Each element is linked while its own page is loaded, so pages, and for the second assignment
// fields, are switched and saved between the two halves.
constexpr int kSameFieldMessage = 130;
constexpr int kSameElementMessage = 134;
constexpr int kNoSelectionMessage = 135;
constexpr int kStopIcon = 16;
constexpr int kClearMarkersButton = 26018;
constexpr int kGoToFieldButton = 22023;
constexpr int kDashBox = 10610, kDesignationBox = 10611, kWireTextBox = 10616;
constexpr int kFieldList = 2025;
constexpr char kPositions[] = "Dialog-Positions";
constexpr char kKeyX[] = "PageConnectSearch.Point.X";
constexpr char kKeyY[] = "PageConnectSearch.Point.Y";
constexpr int kPageAssignTitle = 171, kFieldAssignTitle = 172, kAssignCaption = 173, kPartnerCaption = 174;
constexpr int kPartnerFieldTitle = 160;

// Kept between the nested assignment dialogs, which have no other way to hand over element A, the
// count of linked pairs and the covered list. The search dialog uses its tooltips too.
struct AssignState {
  int helpTopic = 144;
  PageConnectElement first;  // element A while B is chosen
  int assigned = 0;          // pairs linked while the dialog was open
  ToolTipSet tips;
  // The first list's control and rows while the second list is open.
  HWND savedList = nullptr;
  // A full copy, because the second dialog's fill clears and rebuilds the shared rows.
  std::vector<ConnectListRow> savedRows;
  int savedCount = 0, savedCurrent = -1;
  ListControlDesc fieldDesc;
  HWND fieldList = nullptr;
  common::fieldgroups::ListDefaultWidths fieldDefaults;
  AssignState() {
    const int32_t widths[6] = {26, 60, 218, 218, 65, 46};
    fieldDesc = common::fieldgroups::MakeFieldListDescriptor("SetFieldIndentList", 6, 20271, kFieldList, widths);
  }
};
AssignState& Assign() {
  static AssignState state;
  return state;
}

SystemStateBlock* SystemState() {
  Ond* ond = TheOnd();
  return ond ? ond->system_state : nullptr;
}

// Writes and marks the block as changed only when the value differs, so closing a dialog with
// unchanged options leaves the block unmarked. The pointer is expected to point into that same
// block.
void StoreOption(int32_t* stored, int value) {
  SystemStateBlock* s = SystemState();
  if (!s || *stored == value) return;
  *stored = value;
  s->change_marker = 1;
}

void Message(HWND owner, int id) { StrovanBoxQuestion(owner ? owner : MainWindow(), Resources(), id, "", kStopIcon, 0); }

void Check(HWND dialog, int id, int on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

std::string ModuleString(int id, const char* fallback) {
  // The fallback is returned when the module string is missing or empty.
  char text[160] = {};
  if (LoadStringA(Resources(), id, text, sizeof text) > 0) return text;
  return fallback;
}

// The field's designation, name and description ("=ME002 - Name; Description").
std::string FieldLine(int field, bool sign) {
  // Field numbers count from 1 and the tables from 0, hence the field - 1 below; a number outside
  // 1 to 255 gives an empty line instead of an access outside the tables.
  if (field < 1 || field > 255) return "";
  const common::ProjectStoreState& stores = common::Stores();
  char designation[64] = {};
  if (sign) common::fieldgroups::FieldDesignation(field - 1, designation, sizeof designation);
  else snprintf(designation, sizeof designation, "%.17s", stores.fieldTable.field_ids[field - 1]);
  // Name and description are cut at 37 characters each, which also bounds the reading when no
  // closing zero comes earlier.
  return std::string(designation) + " - " +
         std::string(stores.descriptions.names[field - 1], strnlen(stores.descriptions.names[field - 1], 37)) + "; " +
         std::string(stores.descriptions.descriptions[field - 1], strnlen(stores.descriptions.descriptions[field - 1], 37));
}

bool PartnerValid() {
  const PartnerElementState& p = PageConnect().partner;
  return IsValidConnectSelection(p.page, p.column, p.row);
}

// Only the position is zeroed, which is enough to make PartnerValid fail; number, name and target
// field keep their values.
void ClearPartner() {
  PartnerElementState& p = PageConnect().partner;
  p.page = p.column = p.row = 0;
}

// The inverse of PartnerElement. The target field is not part of an element and stays as it is.
// The two name arrays are copied whole in both directions, so they must have the same size.
void SetPartner(const PageConnectElement& e) {
  PartnerElementState& p = PageConnect().partner;
  p.page = e.page;
  p.column = e.column;
  p.row = e.row;
  p.number = e.number;
  memcpy(p.name, e.name, sizeof p.name);
}

PageConnectElement PartnerElement() {
  const PartnerElementState& p = PageConnect().partner;
  PageConnectElement e;
  e.page = p.page;
  e.column = p.column;
  e.row = p.row;
  e.number = p.number;
  memcpy(e.name, p.name, sizeof e.name);
  return e;
}

// The boxes are set from the state, which is what counts; the state is not read from the boxes.
void ShowListOptions(HWND dialog) {
  const ConnectListState& l = ConnectList();
  Check(dialog, kShowLinkedBox, l.showLinked);
  Check(dialog, kShowFieldConnectionsBox, l.showFieldConnections);
}

void RefillFirstList(HWND dialog) {
  FillPageConnectList(dialog);
  ShowListOptions(dialog);
}

// Flips the option in the state and refills the list, which also moves the selection to the first
// listed record on the current page. False means that the id is not an option box.
bool HandleOptionBox(HWND dialog, int id) {
  ConnectListState& l = ConnectList();
  if (id == kShowLinkedBox) l.showLinked = !l.showLinked;
  else if (id == kShowFieldConnectionsBox) l.showFieldConnections = !l.showFieldConnections;
  else return false;
  RefillFirstList(dialog);
  return true;
}

// The first list's selection (element A) of the assignment under its own command: a beep under
// another command, message 135 (the selection cleared) without a valid one.
bool FirstSelectionValid(HWND dialog, int command) {
  // Element A is only accepted for the command that opened the dialog, as both assignments share
  // one dialog procedure.
  if (PageConnect().runningCommand != command) {
    MessageBeep(0);
    return false;
  }
  if (!PartnerValid()) {
    ClearPartner();
    Message(dialog, kNoSelectionMessage);
    return false;
  }
  return true;
}

// One element of a pair linked on its page (drawn out and in again when its page is shown).
int LinkPairElement(const PageConnectElement& e, const PageConnectElement& other, int messages, int draw) {
  // The cell of e receives the position and number of the other element. The target field is the
  // current one, so this serves only pairs within a field, and e's page must be the loaded one.
  return LinkElementCell(e.column, e.row, PageConnectCurrentField(), other.page, other.column, other.row, e.number,
                         e.name, other.number, messages, draw);
}

}  // namespace

// Lives as long as the module, so the position is read from the user's settings once and later
// openings use the remembered one.
SearchPlacement& SearchPlace() {
  static SearchPlacement place;
  return place;
}

// ---- 27101: the connection search ----

void GoToSelectedConnection() {
  // Called by the button while the search dialog is open and again after it was closed with OK;
  // both read the partner, which outlives the dialog.
  PageConnectState& p = PageConnect();
  if (!PartnerValid()) {
    ClearPartner();
    MessageBeep(0);
    return;
  }
  if (p.partner.page != PageConnectCurrentPage()) {
    // The shown page is saved before LoadPlanPage puts another one in its place.
    SaveLinkPage();
    if (PlanStateRecord* plan = PlanState()) plan->change_marker = 1;
    LoadPlanPage(p.partner.page);
    // Page buttons, drawing size, view and scroll bars are brought in line with the new page
    // before the element is highlighted on it.
    UpdatePageNavigationButtons();
    SetDrawingSize();
    ViewSet();
    SetSrollButtom();
  }
  DrawCellRangeHighlight(p.partner.column, p.partner.row, p.partner.column, p.partner.row, -2.5, -2.5, 2.5, 2.5, 1, 1,
                         1);
  // The marker is recorded besides the drawing above, and button 26018 clears the recorded
  // markers.
  AddCellHighlightMarker(kHighlightElementMarker, p.partner.column, p.partner.row);
  WindowRedraw();
}

void StartConnectionSearch() {
  // Paired with EnabledToolBarAll at the end, which runs whatever the dialog's answer is.
  PressedToolBar(kSearchCommand);
  // Markers left by an earlier search go first, so that only this search's elements are marked.
  ClearHighlightMarkers(0);
  ConnectListState& l = ConnectList();
  ReadLinkListSettings();
  // Mode 2 keeps the fill from enabling the page confirm button.
  l.listMode = 2;
  SearchPlacement& place = SearchPlace();
  if (!place.read) {
    auto position = [](const char* key, int origin, int max) {
      int32_t value = kUnsetWindowPosition, fallback = kUnsetWindowPosition;
      ReadUserIniInt(kPositions, key, &value, &fallback, kUnsetWindowPosition, max);
      // The unset value is passed on before the limit is applied; otherwise it could be raised to
      // the screen origin and taken for a real position. With a virtual screen starting at -1920,
      // a read value of -2500 becomes -1920.
      if (value == kUnsetWindowPosition) return value;
      return value < origin ? origin : value;
    };
    // The stored copy starts equal to the position, as the value to compare with when the dialog
    // closes.
    place.x = place.storedX = position(kKeyX, GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_CXMAXTRACK));
    place.y = place.storedY = position(kKeyY, GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CYMAXTRACK));
    place.read = true;
  }
  const INT_PTR answer = DialogBoxParamA(Resources(), "LapKapcsolatKeresBox", MainWindow(), ConnectionSearchDlgProc, 0);
  // The two options are stored only after OK; after a cancel neither they nor the page shown are
  // touched here.
  if (answer == 1) {
    if (SystemStateBlock* s = SystemState()) {
      StoreOption(&s->show_linked, l.showLinked);
      StoreOption(&s->show_field_connections, l.showFieldConnections);
    }
    GoToSelectedConnection();
  }
  EnabledToolBarAll();
}

INT_PTR CALLBACK ConnectionSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SearchPlacement& place = SearchPlace();
  AssignState& a = Assign();
  // When the system menu command restored the default column widths, the dialog also returns to
  // the place it had when first opened.
  if (message == WM_SYSCOMMAND && HandleConnectListMessage(dialog, message, wParam, lParam, nullptr)) {
    MoveDialogToSavedPoint(dialog, place.firstX, place.firstY);
    return TRUE;
  }
  // Drawing and notifications of the list are handled before the switch. A double click posts OK,
  // so it has the same effect as the button.
  if (message != WM_INITDIALOG && message != WM_COMMAND &&
      HandleConnectListMessage(dialog, message, wParam, lParam, PostDialogOk))
    return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      // The starting place is noted once, before the dialog is moved to the saved point; taken
      // later it would be the user's place and no longer the default.
      if (!place.firstKept) {
        GetWindowTopLeft(dialog, &place.firstX, &place.firstY);
        place.firstKept = true;
      }
      MoveDialogToSavedPoint(dialog, place.x, place.y);
      // The control must exist before the fill, which does nothing to the list without one.
      OpenConnectListControl(dialog);
      RefillFirstList(dialog);
      // The tooltip set is reused by each opening and is cleared before the new window's tips are
      // entered.
      memset(&a.tips, 0, sizeof a.tips);
      SetModulRc(Resources());
      SetToolTipWindow(&a.tips, dialog, kClearMarkersButton, 4801, 0);
      SetToolTipWindow(&a.tips, dialog, kShowSelectedButton, 4825, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kShowLinkedBox:
        case kShowFieldConnectionsBox: HandleOptionBox(dialog, LOWORD(wParam)); return TRUE;
        case kShowSelectedButton: GoToSelectedConnection(); return TRUE;
        case kClearMarkersButton: ClearHighlightMarkers(1); return TRUE;
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    case WM_MOVE:
      // The position is followed while the dialog moves, so it is known when the window is
      // destroyed.
      GetWindowTopLeft(dialog, &place.x, &place.y);
      return FALSE;
    // FALSE lets the normal cursor handling go on after the tooltip had its turn.
    case WM_SETCURSOR: CallToolTipWindow(&a.tips, dialog, wParam, lParam); return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&a.tips, dialog);
      return TRUE;
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, 132); return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&a.tips, dialog);
      CloseConnectListControl();
      // Old and new values are passed together, and afterwards the stored copy is brought up to
      // date for the next opening. This happens after a cancel as well.
      WriteUserIniInt(kPositions, kKeyX, place.storedX, place.x);
      WriteUserIniInt(kPositions, kKeyY, place.storedY, place.y);
      place.storedX = place.x;
      place.storedY = place.y;
      return FALSE;
    default: return FALSE;
  }
}

// ---- 27104 and 27105: the assignments ----

void StartConnectionAssign(int command) {
  PressedToolBar(command);
  // Must be set before the dialog opens: its procedure reads the command from the first message
  // on.
  PageConnect().runningCommand = command;
  Circuit().currentModuleCommand = command;
  AssignState& a = Assign();
  a.helpTopic = command == kAssignFieldCommand ? 145 : 144;
  a.assigned = 0;
  const INT_PTR answer = DialogBoxParamA(Resources(), "LapKapcsolatMegadBox", MainWindow(), ConnectionAssignDlgProc, 0);
  // The dialog answers 1 only when at least one pair was linked, so without a link no option is
  // stored.
  if (answer == 1) {
    const ConnectListState& l = ConnectList();
    if (SystemStateBlock* s = SystemState()) {
      if (command == kAssignFieldCommand) StoreOption(&s->show_field_connections, l.showFieldConnections);
      else StoreOption(&s->show_linked, l.showLinked);
    }
  }
  EnabledToolBarAll();
}

namespace {

// Serves both the OK button and the double click, so the two cannot differ in what they start.
void AssignFromList(HWND dialog) {
  if (PageConnect().runningCommand == kAssignFieldCommand) AssignFieldConnectPair(dialog);
  else AssignPageConnectPair(dialog);
}

}  // namespace

INT_PTR CALLBACK ConnectionAssignDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AssignState& a = Assign();
  ConnectListState& l = ConnectList();
  const bool field = PageConnect().runningCommand == kAssignFieldCommand;
  if (message != WM_INITDIALOG && message != WM_COMMAND &&
      HandleConnectListMessage(dialog, message, wParam, lParam, AssignFromList))
    return TRUE;
  switch (message) {
    case WM_INITDIALOG: {
      // The settings are read first, because one of the options is then fixed for the running
      // command below.
      ReadLinkListSettings();
      l.listMode = 2;
      std::string title;
      if (field) {
        title = ModuleString(kFieldAssignTitle, "Mez\xf5kapcsolat \xf6sszerendel\xe9se: Mez\xf5:") +
                FieldLine(PageConnectCurrentField(), true);
        // An assignment to another field works on elements that may already lead to one, so these
        // are listed and the box for hiding them is taken away.
        l.showFieldConnections = 1;
        ShowWindow(GetDlgItem(dialog, kShowFieldConnectionsBox), SW_HIDE);
      } else {
        title = ModuleString(kPageAssignTitle, "Lapkapcsolatok \xf6sszerendel\xe9se:");
        // Within the field, elements already linked stay listed, so an existing pair can be
        // assigned anew.
        l.showLinked = 1;
        ShowWindow(GetDlgItem(dialog, kShowLinkedBox), SW_HIDE);
      }
      SetWindowTextA(dialog, title.c_str());
      SetDlgItemTextA(dialog, IDOK, ModuleString(kAssignCaption, "\xd6sszerendel\xe9s..").c_str());
      // These options belong to choosing a partner in another field; element A's dialog has no use
      // for them.
      for (int id : {kDashBox, kDesignationBox, kWireTextBox}) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
      OpenConnectListControl(dialog);
      RefillFirstList(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      if (HandleOptionBox(dialog, LOWORD(wParam))) return TRUE;
      switch (LOWORD(wParam)) {
        // The dialog stays open after a pair was linked, so several can be assigned one after the
        // other.
        case IDOK: AssignFromList(dialog); return TRUE;
        // Cancel is the way out even after successful links; the count tells the caller whether
        // anything was done.
        case IDCANCEL: EndDialog(dialog, a.assigned > 0 ? 1 : 0); return TRUE;
        default: return FALSE;
      }
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(a.helpTopic)); return TRUE;
    case WM_DESTROY: CloseConnectListControl(); return FALSE;
    default: return FALSE;
  }
}

// Chooses element B in a dialog lying over the one of element A, for both assignments. The result
// is the partner itself: OK leaves B in it, and the caller puts A back.
INT_PTR CALLBACK PartnerListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AssignState& a = Assign();
  ConnectListState& l = ConnectList();
  FieldConnectState& f = FieldConnect();
  const bool field = PageConnect().runningCommand == kAssignFieldCommand;
  if (message != WM_INITDIALOG && message != WM_COMMAND &&
      HandleConnectListMessage(dialog, message, wParam, lParam, PostDialogOk))
    return TRUE;
  switch (message) {
    case WM_INITDIALOG: {
      std::string title;
      if (field) {
        title = ModuleString(kPartnerFieldTitle, "Csatlakoz\xf3 mez\xf5kapcsolat kijel\xf6l\xe9se: Mez\xf5: ") +
                FieldLine(PageConnectCurrentField(), false);
        ShowWindow(GetDlgItem(dialog, kShowFieldConnectionsBox), SW_HIDE);
      } else {
        title = ModuleString(kPageAssignTitle, "Lapkapcsolatok \xf6sszerendel\xe9se:");
        ShowWindow(GetDlgItem(dialog, kShowLinkedBox), SW_HIDE);
      }
      SetWindowTextA(dialog, title.c_str());
      SetDlgItemTextA(dialog, IDOK, ModuleString(kPartnerCaption, "Rendben..").c_str());
      // The first dialog is still open and draws from the shared state, so its control, rows,
      // count and current row are put aside before the state is taken over here.
      a.savedList = l.list;
      a.savedRows = l.rows;
      a.savedCount = l.desc.item_count;
      a.savedCurrent = l.desc.current_item;
      l.list = nullptr;
      OpenConnectListControl(dialog);
      // The fill overwrites the partner, which is why the callers copy element A before opening
      // this dialog.
      RefillFirstList(dialog);
      Check(dialog, kDashBox, f.dash);
      Check(dialog, kDesignationBox, f.designation);
      // The wire text depends on the designation: its box is ticked and enabled only while the
      // designation is on.
      Check(dialog, kWireTextBox, f.designation && f.wireText);
      EnableWindow(GetDlgItem(dialog, kWireTextBox), f.designation ? TRUE : FALSE);
      return TRUE;
    }
    case WM_COMMAND:
      if (HandleOptionBox(dialog, LOWORD(wParam))) return TRUE;
      switch (LOWORD(wParam)) {
        case kDashBox: f.dash = !f.dash; return TRUE;
        case kDesignationBox:
          f.designation = !f.designation;
          // Turning the designation off drops the wire text too, so turning it on again starts
          // without it.
          if (!f.designation) f.wireText = 0;
          Check(dialog, kWireTextBox, f.designation && f.wireText);
          EnableWindow(GetDlgItem(dialog, kWireTextBox), f.designation ? TRUE : FALSE);
          if (ProjectSettingsRecord* s = Settings()) s->change_marker = 1;
          return TRUE;
        case kWireTextBox:
          if (f.designation) f.wireText = !f.wireText;
          return TRUE;
        case IDOK:
          // Without a valid selection the dialog stays open after the message, so the user can
          // choose another row.
          if (!PartnerValid()) {
            Message(dialog, kNoSelectionMessage);
            return TRUE;
          }
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(a.helpTopic)); return TRUE;
    case WM_DESTROY:
      // The second control is closed while l.list still refers to it; only then do the first
      // list's values come back.
      CloseConnectListControl();
      l.list = a.savedList;
      l.rows = a.savedRows;
      l.desc.item_count = a.savedCount;
      l.desc.current_item = a.savedCurrent;
      return FALSE;
    default: return FALSE;
  }
}

// Returns 1 when the pair was linked and 0 otherwise. The refusals all come before the first page
// switch, so a refused pair leaves both pages unchanged.
int AssignPageConnectPair(HWND dialog) {
  ConnectListState& l = ConnectList();
  AssignState& a = Assign();
  if (!FirstSelectionValid(dialog, kAssignPageCommand)) return 0;
  const PageConnectElement first = PartnerElement();
  const int showLinked = l.showLinked, showField = l.showFieldConnections;
  const INT_PTR answer = DialogBoxParamA(Resources(), "LapKapcsolatMegadBox", dialog, PartnerListDlgProc, 0);
  // A cancel also takes back option changes made in the second dialog, since the first list is not
  // refilled on this way out.
  if (answer != 1) {
    l.showLinked = showLinked;
    l.showFieldConnections = showField;
    SetPartner(first);
    return 0;
  }
  PageConnectElement second = PartnerElement();
  if (!PartnerValid()) second.page = second.column = second.row = 0;
  // An element cannot be linked to itself. The partner needs no restoring here, as it already
  // stands at A's position.
  if (second.page == first.page && second.column == first.column && second.row == first.row) {
    Message(dialog, kSameElementMessage);
    return 0;
  }
  if (second.page == 0) {
    Message(dialog, kNoSelectionMessage);
    SetPartner(first);
    return 0;
  }
  if (RefuseUnstorablePair(first.page, second.page)) {
    SetPartner(first);
    return 0;
  }
  // Element A, drawn out and in again only where its page is shown.
  bool shown = first.page == PageConnectCurrentPage();
  // With page 3 shown, A on 5 and B on 3, page 5 is loaded and linked without drawing and page 3
  // is shown again below. With both on page 5 that page stays, so it is drawn at once and A's link
  // appears on it.
  if (!shown) {
    SaveLinkPage();
    LoadPlanPage(first.page);
    if (second.page == first.page) {
      ViewSet();
      WindowRedraw();
      shown = true;
    }
  }
  // The value returned for A is passed on as the message argument for B, so the second half
  // follows what happened in the first.
  const int messages = LinkPairElement(first, second, 1, shown ? 1 : 0);
  // Element B, whose page stays shown.
  if (second.page != PageConnectCurrentPage()) {
    // Saves A's page with its new link before B's page replaces it.
    SaveLinkPage();
    ShowLinkPage(second.page);
  }
  LinkPairElement(second, first, messages, 1);
  ++a.assigned;
  // The refill shows the new link but moves the partner to the current page's first record, so A
  // is set again afterwards.
  RefillFirstList(dialog);
  SetPartner(first);
  return 1;
}

namespace {

// The field dialog closes only after a successful link; otherwise another field can be chosen.
void AssignFieldPartnerFromList(HWND dialog) {
  if (AssignFieldPartner(dialog)) EndDialog(dialog, 1);
}

}  // namespace

int AssignFieldConnectPair(HWND dialog) {
  PageConnectState& p = PageConnect();
  AssignState& a = Assign();
  if (!FirstSelectionValid(dialog, kAssignFieldCommand)) return 0;
  // Kept in the shared state, since AssignFieldPartner is called from the field dialog's procedure
  // and cannot be given it as an argument.
  a.first = PartnerElement();
  const int target = p.partner.targetField;
  // Preselects the field the element already leads to; a target outside 1 to 255 falls back to the
  // current field, which AssignFieldPartner then refuses until another is chosen.
  FieldConnect().chosenField = target >= 1 && target <= 255 ? target : PageConnectCurrentField();
  const INT_PTR answer = DialogBoxParamA(Resources(), "LapMezoListaRendelBox", dialog, FieldAssignDlgProc, 0);
  // Runs after a cancel too: fields and pages may have been switched meanwhile, and the partner
  // may hold another element.
  RefillFirstList(dialog);
  SetPartner(a.first);
  return answer == 1 ? 1 : 0;
}

INT_PTR CALLBACK FieldAssignDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AssignState& a = Assign();
  switch (message) {
    case WM_INITDIALOG:
      a.fieldDefaults.Keep(dialog, a.fieldDesc);
      a.fieldList = InitListControlColumns(dialog, Resources(), &a.fieldDesc, kUserListIni);
      // The selection is set before the fill, and all fields are asked for, not just the marked
      // ones.
      common::fieldgroups::Selection().selected = FieldConnect().chosenField;
      common::fieldgroups::Selection().onlyMarked = false;
      common::fieldgroups::FillFieldListView(a.fieldList, &a.fieldDesc);
      ShowSelectedFieldData(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kFieldList) return FALSE;
      DrawFieldListItem(item, &a.fieldDesc, 0, 0, nullptr, nullptr);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kFieldList) return FALSE;
      // A double click on a field does the same as button 22023.
      ListControlNotify(dialog, kFieldList, nm, &a.fieldDesc, SelectFieldRow, nullptr, nullptr,
                        AssignFieldPartnerFromList, nullptr, 0);
      return TRUE;
    }
    case WM_SYSCOMMAND: return a.fieldDefaults.OnSysCommand(wParam, a.fieldList, a.fieldDesc) ? TRUE : FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kGoToFieldButton: AssignFieldPartnerFromList(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, 145); return TRUE;
    case WM_DESTROY: CloseListControl(&a.fieldList, &a.fieldDesc, kUserListIni); return FALSE;
    default: return FALSE;
  }
}

// Links A with an element of the chosen field: leaves the source field, lets the user pick B
// there, links B, returns and links A. Once the switch has been tried, each way out goes through
// ReturnToSourceField. Returns 1 only when the pair was linked.
int AssignFieldPartner(HWND dialog) {
  PageConnectState& p = PageConnect();
  ConnectListState& l = ConnectList();
  FieldConnectState& f = FieldConnect();
  AssignState& a = Assign();
  const int chosen = f.chosenField, current = PageConnectCurrentField();
  if (p.runningCommand != kAssignFieldCommand) {
    MessageBeep(0);
    return 0;
  }
  if (chosen == current) {
    Message(dialog, kSameFieldMessage);
    return 0;
  }
  if (current == 0) {
    MessageBeep(0);
    return 0;
  }
  l.listMode = 2;
  // Remembered because the partner dialog changes these values directly; they are put back after a
  // cancel.
  const int showField = l.showFieldConnections, showLinked = l.showLinked, wireText = f.wireText;
  // A's page must be the loaded one before the field is left, and the page shown until now is
  // saved first.
  if (a.first.page != PageConnectCurrentPage()) {
    SaveLinkPage();
    LoadPlanPage(a.first.page);
  }
  p.source = a.first;
  BeginCrossFieldLink(chosen);
  // 0 means that the chosen field is open. For 1 the field is reported as not writeable and its
  // unit closed before the return; other values just return.
  const int opened = SwitchToField(dialog, chosen);
  if (opened != 0) {
    if (opened == 1) {
      ReportFieldNotWriteable(dialog, chosen);
      DataBaseUnitClose(common::Stores().fieldUnit);
      common::Stores().fieldOpen = false;
    }
    ReturnToSourceField(dialog, 1);
    return 0;
  }
  const PlanStateRecord* plan = PlanState();
  // The plan state is read after the switch. Without a usable page number in it, page 1 is loaded.
  LoadPlanPage(plan && plan->page_of_kind_2 >= 1 ? plan->page_of_kind_2 : 1);
  const INT_PTR answer = DialogBoxParamA(Resources(), "MezoKapcsolatListaBox", dialog, PartnerListDlgProc, 0);
  int result = 0;
  if (answer == 1 && PartnerValid()) {
    // Copied now, because it is still needed after the return to the source field.
    const int partnerPage = p.partner.page;
    if (RefuseUnstorablePair(a.first.page, partnerPage)) {
      ReturnToSourceField(dialog, 0);
    } else {
      if (partnerPage != PageConnectCurrentPage()) LoadPlanPage(partnerPage);
      // B is linked while its field is still open; A's half can only follow after the return, with
      // the page number kept above.
      LinkPartnerInTargetField(0);
      ReturnToSourceField(dialog, 0);
      LinkSourceAfterReturn(partnerPage);
      ++a.assigned;
      result = 1;
    }
  } else if (answer == 1) {
    ClearPartner();
    ReturnToSourceField(dialog, 0);
    // Shown after the return, so the source field is back while the message waits.
    Message(dialog, kNoSelectionMessage);
  } else {
    ReturnToSourceField(dialog, 0);
    l.showFieldConnections = showField;
    l.showLinked = showLinked;
    f.wireText = wireText;
  }
  // The partner still holds the other field's element, which has no meaning in the source field's
  // list.
  SetPartner(a.first);
  return result;
}

}  // namespace schemora
