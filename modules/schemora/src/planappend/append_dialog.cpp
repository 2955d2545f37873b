/*
 * Runs the dialog that chooses what plan pages are appended from and how: source facility and
 * field, pages, mounting place redirections and copy options. ShowPlanPartsAppendDialog restores
 * the last state and settings, makes sure a source is loaded and opens the dialog modally; the
 * copy starts after the dialog has closed, and only on OK. The controls write straight into the
 * shared PlanAppend() and AppendSettings() data, so Cancel depends on a snapshot taken in
 * InitAppendDialog. A changed source or page choice goes through RescanAppendSource, which renews
 * the scan, the place list and the texts in that order. The dialog's own state is static and
 * outlives each opening, while its brushes and tooltips belong to one opening.
 */
#include "planappend/append_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/tooltips.h>

#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/lists/place_list.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/module_frame.h"
#include "libs/sheet/plan_wire_table.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_check.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_redirect_boxes.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/append_worker.h"
#include "planappend/cable_set_choices.h"
#include "planappend/cable_set_dialog.h"
#include "planappend/facility_choice.h"
#include "planappend/page_scan.h"
#include "planappend/page_selection.h"
#include "planappend/redirect_lists.h"
#include "planappend/redirect_rows.h"
#include "planappend/source_choice.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemora {

namespace {

// Passed to PressedToolBar when the dialog is about to open; EnabledToolBarAll follows once it has
// closed.
constexpr int kAppendCommand = 13762;
constexpr int kSourceName = 2001, kSourceLine1 = 2003, kSourceLine2 = 2004;
constexpr int kHeaderNumber = 2021, kHeaderLine1 = 2022, kHeaderLine2 = 2023, kHeaderId = 2032;
constexpr int kPagesText = 1851;
constexpr int kDisabledArrow = 2025, kPagesButton = 1823, kFacilityButton = 2018;
constexpr int kRedirectPlace = 1616, kUndoPlace = 1615, kUndoAllPlaces = 1513;
constexpr int kBusWireButton = 10034, kStripButton = 10041, kWireTypeButton = 10550, kCableButton = 22027;
constexpr int kAppendRadio = 32101, kInsertRadio = 32102;
constexpr int kHelpButton = 2082, kHelpTopic = 201, kSaveButton = 7, kDefaultWidths = 1006;
constexpr int kPlaceFieldText = 10202, kPlaceDesignation = 1656, kPlaceName = 10204, kPlacePlanned = 10205;
constexpr int kPlacePanel = 10206, kPlaceProtection = 13106, kPlaceRedirect = 10208;
constexpr int kPlaceColumns = 7, kPlaceFirstTitle = 21190;
// Given to InitListControlColumns at opening and to CloseListControl at closing, so both must use
// the same path.
constexpr char kUserListIniPath[] = "ZarvoWin32\\UserSettings\\UserList.ini";
// The source texts turn red when the scan counted something not copyable or facility symbols, else
// green; this applies only while the source is another facility.
constexpr COLORREF kSourceRed = RGB(255, 0, 0), kSourceGreen = RGB(12, 196, 60);

// The option check boxes 32103..32109 and the settings they toggle.
int32_t PlanAppendSettings::*const kOptionChecks[] = {
    &PlanAppendSettings::keepDesignation, &PlanAppendSettings::numberPerPlace, &PlanAppendSettings::cableClearFixing,
    &PlanAppendSettings::cableClearBreak, &PlanAppendSettings::cableClearCores, &PlanAppendSettings::clearFixing,
    &PlanAppendSettings::clearPriority};
// The check box id is this number plus the index in kOptionChecks, so the ids must stay
// consecutive and in the table's order. The count 7 is written out in ShowAppendOptionChecks and
// AppendDialogCommand and has to change with the table.
constexpr int kFirstOptionCheck = 32103;

// State of the dialog that stays alive between openings: column widths, icons and loaded texts are
// reused, whereas list, tips, brushes and the kept values are set again by each WM_INITDIALOG.
struct AppendDialogState {
  ListControlDesc desc{};
  // The built-in column widths, copied before the list control first gets the descriptor; the
  // system menu command kDefaultWidths goes back to them.
  int32_t designed[kListMaxColumns] = {};
  bool measured = false;
  HWND list = nullptr;
  ToolTipSet tips{};
  HBRUSH white = nullptr, face = nullptr;
  HICON arrows = nullptr, save = nullptr;
  // Set while a redirection dialog runs, see RunAppendSubDialog.
  bool busy = false;
  PlanAppendSettings kept;  // the settings at the opening, for Cancel
  // These three live in CableSetDialog(), outside PlanAppendSettings, so Cancel has to restore
  // them separately.
  uint8_t keptChosenField = 0;
  bool keptExisting = true, keptCopied = true;
  // Built-in texts for the current page, one page and several pages; LoadAppendTextOnce gets each
  // slot together with its flag in textsLoaded.
  char pageTexts[3][24] = {"Akt\xE1lis tervlap!!!....", "lap....", "lapok...."};
  bool textsLoaded[3] = {};
};

// The initialiser runs on the first call only, so widths changed later in the descriptor are not
// reset by another call. The static state starts zeroed, which is why strncpy with one byte less
// than the field leaves a terminated section name.
AppendDialogState& AppendDialogBox() {
  static AppendDialogState* state = [] {
    static AppendDialogState s;
    strncpy(s.desc.section, "SetPlaceSetList", sizeof s.desc.section - 1);
    s.desc.column_count = kPlaceColumns;
    // No row is selected yet; this index is 0-based, unlike placeList.current.
    s.desc.current_item = -1;
    s.desc.first_title_id = kPlaceFirstTitle;
    s.desc.control_id = kAppendPlaceList;
    const int32_t widths[kPlaceColumns] = {70, 80, 120, 80, 70, 50, 220};
    for (int c = 0; c < kPlaceColumns; ++c) s.desc.saved_widths[c] = widths[c];
    return &s;
  }();
  return *state;
}

// Text of a fixed-size record field. A field filled to its last byte has no terminator, so the
// length is bounded by the field size.
std::string AppendDialogSlot(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The source place behind the current list entry, or null when nothing is selected, the position
// is out of range or no place table is loaded. Callers must handle null.
const MountingPlaceRecord* CurrentAppendListedPlace() {
  const PlanAppendState& s = PlanAppend();
  const int position = s.placeList.current;  // 1-based
  if (!s.sourcePlaces || position < 1 || position > s.sourcePlaceCount) return nullptr;
  return &s.sourcePlaces[position - 1];
}

// The source's page-number offsets made current while a page number is shown.
class AppendSourcePageOffsets {
 public:
  // The whole offset record is saved even when nothing is replaced, so the destructor can restore
  // it without knowing which case applied.
  AppendSourcePageOffsets() : kept_(common::Stores().pageOffsets) {
    const PlanAppendState& s = PlanAppend();
    if (s.otherFacility && s.sourcePageOffsets)
      memcpy(common::Stores().pageOffsets.first_page, s.sourcePageOffsets, sizeof kept_.first_page);
  }
  // Restores on every way out of the scope. Until then all code reading Stores().pageOffsets sees
  // the source's offsets, so the scope should cover no more than the showing of page numbers.
  ~AppendSourcePageOffsets() { common::Stores().pageOffsets = kept_; }
  AppendSourcePageOffsets(const AppendSourcePageOffsets&) = delete;
  AppendSourcePageOffsets& operator=(const AppendSourcePageOffsets&) = delete;

 private:
  FieldPageNumberOffsets kept_;
};

// Hands the redirect list to the control and selects the current place. The current position is
// 1-based and the control's id 0-based, so position 0 (none) becomes -1. Does nothing until
// InitAppendDialog has stored the list window.
void FillAppendPlaceList(HWND dialog) {
  AppendDialogState& b = AppendDialogBox();
  const PlanAppendState& s = PlanAppend();
  if (!b.list) return;
  ListControlResetItemsSelectId(b.list, &b.desc, s.placeList.positions, s.placeList.count, s.placeList.current - 1);
  ShowPlaceRedirectDetails(dialog);
}

// After a new page choice or source: the pages scanned again, the place list and the texts
// shown anew.
void RescanAppendSource(HWND dialog) {
  // The page choice is settled before the scan, and the list is rebuilt before it is handed to the
  // control; showing it earlier would display the places of the previous choice.
  UpdateCurrentPageOnly();
  ScanSelectedPages(dialog);
  BuildPlaceRedirectList();
  FillAppendPlaceList(dialog);
  ShowSelectedPagesText(dialog);
  // Setting the texts also repaints them, and WM_CTLCOLORSTATIC picks red or green from the scan
  // counters, so this has to come after the scan.
  ShowSourceTexts(dialog);
}

// Sets the radio buttons and check boxes from the settings. The command handler changes the
// setting first and then calls this, so the settings decide what is shown and not the state of the
// buttons.
void ShowAppendOptionChecks(HWND dialog) {
  const PlanAppendSettings& v = AppendSettings().values;
  CheckRadioButton(dialog, kAppendRadio, kInsertRadio, v.insertMode ? kInsertRadio : kAppendRadio);
  for (int i = 0; i < 7; ++i)
    CheckDlgButton(dialog, kFirstOptionCheck + i, v.*kOptionChecks[i] ? BST_CHECKED : BST_UNCHECKED);
}

// The place list's seventh column: the redirect text of a used place.
void DrawAppendPlaceRedirect(HDC dc, const RECT* row, int placeIndex) {
  const AppendDialogState& b = AppendDialogBox();
  const PlanAppendState& s = PlanAppend();
  // placeIndex is the 0-based index in the source place table; a row without a valid place gets no
  // redirect text.
  if (placeIndex < 0 || placeIndex >= s.sourcePlaceCount || !s.sourcePlaces) return;
  const int number = s.sourcePlaces[placeIndex].place_number;
  // placeUsed is indexed by the place's own number, not by its index in the table, hence the
  // separate range check.
  if (number < 1 || number > kAppendPlaces || !s.placeUsed[number - 1]) return;
  RECT cell = *row;
  // The column starts after the current widths of the six before it: with the built-in widths
  // 70+80+120+80+70+50 = 470, plus a margin of 2, the text begins 472 from the row's left edge.
  // Using current_widths keeps it in place after the user resizes a column.
  for (int c = 0; c < kPlaceColumns - 1; ++c) cell.left += b.desc.current_widths[c];
  cell.left += 2;
  char text[160];
  // PlaceRedirectText takes the 1-based position. The copy gives DrawTextEllipsis a buffer of
  // known size; longer text is cut to 159 characters.
  snprintf(text, sizeof text, "%s", PlaceRedirectText(placeIndex + 1).c_str());
  SetBkMode(dc, TRANSPARENT);
  DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &cell, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
}

// The item is the 0-based place index: item 4 is stored as current position 5 in the state and as
// 4 in the descriptor. Both must be set together, or the details and the highlighted row would
// name different places.
void OnAppendPlaceSelect(HWND dialog, LPARAM item) {
  if (item == kListPlaceholderItem) return;
  PlanAppend().placeList.current = static_cast<int32_t>(item) + 1;
  AppendDialogBox().desc.current_item = static_cast<int>(item);
  ShowPlaceRedirectDetails(dialog);
}

// The list is redrawn only when the redirection changed, while the details are refreshed in either
// case.
void RedirectAppendPlace(HWND dialog) {
  if (RedirectCurrentAppendItem(RedirectKind::Place, dialog)) RedrawListVisibleItems(AppendDialogBox().list);
  ShowPlaceRedirectDetails(dialog);
}
void UndoAppendPlace(HWND dialog) {
  if (UndoAppendRedirect(RedirectKind::Place)) RedrawListVisibleItems(AppendDialogBox().list);
  ShowPlaceRedirectDetails(dialog);
}
// Wrapper with the callback signature ListControlNotify expects; the dialog procedure passes it
// for two of the list's actions.
void OnAppendPlaceInsert(HWND dialog) { RedirectAppendPlace(dialog); }

// A redirection dialog run with its button pressed; a second press meanwhile does nothing.
void RunAppendSubDialog(HWND dialog, int button, INT_PTR (*show)(HWND)) {
  AppendDialogState& b = AppendDialogBox();
  if (b.busy) return;
  b.busy = true;
  // BM_SETSTATE changes just the pressed look of the button and sends no click, so it cannot start
  // the command again.
  SendDlgItemMessageA(dialog, button, BM_SETSTATE, TRUE, 0);
  show(dialog);
  SendDlgItemMessageA(dialog, button, BM_SETSTATE, FALSE, 0);
  b.busy = false;
  // The return value of the dialog is not used; list and details are refreshed whether or not it
  // changed anything.
  RedrawListVisibleItems(b.list);
  ShowPlaceRedirectDetails(dialog);
}

void ChooseAppendPages(HWND dialog) {
  // 0 means that pages were chosen; any other result leaves the scan and the list as they were.
  int chosen = 1;
  {
    // The inner block ends the offset swap before the rescan, which then runs with the open
    // project's offsets. ShowSelectedPagesText makes its own swap.
    AppendSourcePageOffsets offsets;
    chosen = ShowSourcePageSelection(dialog);
  }
  if (chosen != 0) return;
  if (PlanAppend().otherFacility) ProposeAllRedirections(1, 1);
  RescanAppendSource(dialog);
}

// The facility texts are shown before the field is loaded, so they already name the new facility
// if LoadSourceField fails (a result other than 0). In that case the rescan and the header update
// are skipped.
void ChooseAppendFacility(HWND dialog) {
  if (!ChooseSourceFacility(dialog)) return;
  ShowSourceTexts(dialog);
  if (LoadSourceField(dialog, PlanAppend().sourceField) != 0) return;
  RescanAppendSource(dialog);
  ShowAppendSourceHeader(dialog);
}

void InitAppendDialog(HWND dialog) {
  AppendDialogState& b = AppendDialogBox();
  PlanAppendSettings& v = AppendSettings().values;
  // Done at the first opening only and before InitListControlColumns receives the descriptor;
  // later the saved widths may no longer be the built-in ones.
  if (!b.measured) {
    memcpy(b.designed, b.desc.saved_widths, sizeof b.designed);
    b.measured = true;
  }
  SetDlgSysMenu(dialog);
  // The snapshot for Cancel has to be taken before any control can change a setting. It includes
  // the dialog position, so a move is also taken back by Cancel.
  b.kept = v;
  b.keptChosenField = CableSetDialog().chosenField;
  b.keptExisting = CableSetDialog().existing;
  b.keptCopied = CableSetDialog().copied;
  for (int id : {kDisabledArrow, kPagesButton, kRedirectPlace, kFacilityButton})
    if (b.arrows) SendDlgItemMessageA(dialog, id, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(b.arrows));
  if (b.save) SendDlgItemMessageA(dialog, kUndoPlace, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(b.save));
  // Made for each opening and deleted in WM_DESTROY. WM_CTLCOLORSTATIC returns them, and the
  // system does not free a brush returned there.
  b.white = CreateSolidBrush(RGB(255, 255, 255));
  b.face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  ShowSourceTexts(dialog);
  EnableWindow(GetDlgItem(dialog, kDisabledArrow), FALSE);
  BuildPlaceRedirectList();
  // b.list must be set before FillAppendPlaceList, which returns at once without a list window.
  b.list = InitListControlColumns(dialog, Resources(), &b.desc, kUserListIniPath);
  FillAppendPlaceList(dialog);
  ShowAppendOptionChecks(dialog);
  ShowAppendSourceHeader(dialog);
  UpdateCurrentPageOnly();
  ShowSelectedPagesText(dialog);
  // The tooltip set is part of the static state and still holds values of the last opening, so it
  // is cleared before tips are added.
  memset(&b.tips, 0, sizeof b.tips);
  SetModulRc(Resources());
  const int tips[][2] = {{kDisabledArrow, 4901}, {kPagesButton, 4902}, {kRedirectPlace, 4903},
                         {kUndoPlace, 4920},     {kFacilityButton, 4938}};
  for (const auto& t : tips) SetToolTipWindow(&b.tips, dialog, t[0], t[1], 0);
  HWND main = MainWindow();
  // The position is kept in client coordinates of the main window, so the dialog reopens at the
  // same place relative to it even if the main window has moved. kAppendNotPlaced in either
  // coordinate leaves the position from the dialog template.
  if (v.dialogX != kAppendNotPlaced && v.dialogY != kAppendNotPlaced && main) {
    POINT at{v.dialogX, v.dialogY};
    ClientToScreen(main, &at);
    SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
}

// Called on each WM_MOVE. It takes the window rectangle and not the message's coordinates, because
// those give the client area while SetWindowPos places the whole window. If the main window is
// missing, the last position stays.
void RememberAppendDialogPosition(HWND dialog) {
  RECT r{};
  HWND main = MainWindow();
  if (!main || !GetWindowRect(dialog, &r)) return;
  POINT at{r.left, r.top};
  ScreenToClient(main, &at);
  AppendSettings().values.dialogX = at.x;
  AppendSettings().values.dialogY = at.y;
}

// Drops the loaded source tables and the changed state, then puts back the settings and the three
// cable set values from the snapshot. Nothing is written by WritePlanAppendSettings on this path.
void CancelAppendDialog(HWND dialog) {
  AppendDialogState& b = AppendDialogBox();
  if (PlanAppend().tablesLoaded) FreeSourceTables();
  CancelPlanAppendState();
  AppendSettings().values = b.kept;
  CableSetDialog().chosenField = b.keptChosenField;
  CableSetDialog().existing = b.keptExisting;
  CableSetDialog().copied = b.keptCopied;
  EndDialog(dialog, IDCANCEL);
}

// Returns true when the command was handled; everything else goes back to the dialog manager.
bool AppendDialogCommand(HWND dialog, int id) {
  PlanAppendSettings& v = AppendSettings().values;
  switch (id) {
    case IDOK: {
      const int answer = PrepareAppendCopy(dialog);
      // PrepareAppendCopy decides how OK ends: 7 keeps the dialog open, IDCANCEL closes it without
      // saving, anything else saves state and settings and closes with IDOK, which lets
      // ShowPlanPartsAppendDialog start the copy.
      if (answer == 7) return true;
      if (answer == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return true;
      }
      SavePlanAppendState();
      WritePlanAppendSettings();
      EndDialog(dialog, IDOK);
      return true;
    }
    case IDCANCEL: CancelAppendDialog(dialog); return true;
    // Keeps state and settings like OK but closes with a result other than IDOK, so no copy
    // starts.
    case kSaveButton:
      SavePlanAppendState();
      WritePlanAppendSettings();
      EndDialog(dialog, kSaveButton);
      return true;
    case kPagesButton: ChooseAppendPages(dialog); return true;
    case kFacilityButton: ChooseAppendFacility(dialog); return true;
    case kUndoAllPlaces:
      UndoAllAppendRedirects(RedirectKind::Place);
      RedrawListVisibleItems(AppendDialogBox().list);
      ShowPlaceRedirectDetails(dialog);
      return true;
    case kUndoPlace: UndoAppendPlace(dialog); return true;
    case kRedirectPlace: RedirectAppendPlace(dialog); return true;
    case kBusWireButton: RunAppendSubDialog(dialog, id, ShowAppendBusWireRedirectBox); return true;
    case kStripButton: RunAppendSubDialog(dialog, id, ShowAppendTerminalRedirectBox); return true;
    case kWireTypeButton: RunAppendSubDialog(dialog, id, ShowAppendWireRedirectBox); return true;
    case kCableButton: RunAppendSubDialog(dialog, id, ShowCableCopySetBox); return true;
    case kAppendRadio:
    case kInsertRadio:
      v.insertMode = id == kInsertRadio ? 1 : 0;
      ShowAppendOptionChecks(dialog);
      return true;
    case kHelpButton: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic); return true;
    default:
      // The id picks the setting through the member pointer table: 32105 gives index 2, which is
      // cableClearFixing. Any nonzero value counts as set and becomes 0.
      if (id >= kFirstOptionCheck && id < kFirstOptionCheck + 7) {
        int32_t& option = v.*kOptionChecks[id - kFirstOptionCheck];
        option = option ? 0 : 1;
        ShowAppendOptionChecks(dialog);
        return true;
      }
      return false;
  }
}

}  // namespace

// Builds the page text from the 1-based page numbers, joining neighbours into runs. Pages 1, 2, 3
// and 7 with offset 10 give "11-13, 17." followed by manyPages; a single page gets onePage
// instead.
std::string AppendSelectedPagesText(const int16_t* selected, int pages, int currentPageOnly, int currentPage,
                                    int offset, const char* currentText, const char* onePage, const char* manyPages) {
  char text[48];
  // The selection array is not looked at in this case.
  if (currentPageOnly) {
    snprintf(text, sizeof text, " %i. -%s", currentPage + offset, currentText);
    return text;
  }
  std::string runs;
  int count = 0;
  for (int page = 1; page <= pages; ++page) {
    if (!selected[page - 1]) continue;
    // The array is 0-based, so selected[last] is the page after last. The test of last against
    // pages comes first and keeps the index inside the array.
    int last = page;
    while (last < pages && selected[last]) ++last;
    // count serves two purposes: nonzero means a run was already written and a comma is needed,
    // and at the end it is the number of pages.
    if (count++) runs += ", ";
    runs += std::to_string(page + offset);
    if (last > page) runs += "-" + std::to_string(last + offset);
    // The first page of the run was counted above, so only the others are added: run 1 to 3 adds 2
    // and makes 3. Without this a single run would get the one-page text.
    count += last - page;
    // The loop's own increment then continues behind the run.
    page = last;
  }
  if (count == 0) return " - ?";
  return runs + "." + (count == 1 ? onePage : manyPages);
}

void ShowSelectedPagesText(HWND dialog) {
  AppendDialogState& b = AppendDialogBox();
  // Size limits handed to LoadAppendTextOnce. All fit the 24-byte slots; 8 and 10 are exactly the
  // built-in "lap...." and "lapok...." with their terminators.
  static const int kPageTextBytes[3] = {24, 8, 10};
  for (int i = 0; i < 3; ++i) LoadAppendTextOnce(4904 + i, b.pageTexts[i], kPageTextBytes[i], &b.textsLoaded[i]);
  const PlanAppendState& s = PlanAppend();
  // Must exist before AppendSourcePageOffset() is evaluated below, so that the numbers shown are
  // the source's.
  AppendSourcePageOffsets offsets;
  const std::string text =
      AppendSelectedPagesText(s.pageSelected, kAppendPages, s.currentPageOnly, common::CurrentPlanPage(),
                              AppendSourcePageOffset(), b.pageTexts[0], b.pageTexts[1], b.pageTexts[2]);
  SetDlgItemTextA(dialog, kPagesText, text.c_str());
}

void ShowSourceTexts(HWND dialog) {
  const PlanAppendState& s = PlanAppend();
  std::string name, line1, line2;
  // Another facility's name and lines come from the copy in the append state; otherwise they are
  // those of the open project. Without an Ond or its system state the name stays empty.
  if (s.otherFacility) {
    name = AppendDialogSlot(s.sourceFacilityName, sizeof s.sourceFacilityName);
    line1 = AppendDialogSlot(s.sourceFacilityLines[0], sizeof s.sourceFacilityLines[0]);
    line2 = AppendDialogSlot(s.sourceFacilityLines[1], sizeof s.sourceFacilityLines[1]);
  } else {
    const Ond* ond = TheOnd();
    if (ond && ond->system_state) name = AppendDialogSlot(ond->system_state->project_name, sizeof ond->system_state->project_name);
    const auto& header = common::Stores().header;
    line1 = AppendDialogSlot(header.name, sizeof header.name);
    line2 = AppendDialogSlot(header.second_name, sizeof header.second_name);
  }
  SetDlgItemTextA(dialog, kSourceName, name.c_str());
  SetDlgItemTextA(dialog, kSourceLine1, line1.c_str());
  SetDlgItemTextA(dialog, kSourceLine2, line2.c_str());
}

void ShowAppendSourceHeader(HWND dialog) {
  const PlanAppendState& s = PlanAppend();
  const int field = s.sourceField;
  const bool other = s.otherFacility != 0;
  // The source's own tables are used only for another facility and only when loaded; otherwise the
  // open project's serve. The pointers refer to shared data and are not freed here.
  const ProjectFieldDescriptions* texts = other && s.sourceFieldTexts
                                              ? reinterpret_cast<const ProjectFieldDescriptions*>(s.sourceFieldTexts)
                                              : &common::Stores().descriptions;
  const ProjectFieldTable* fields = other && s.sourceFieldTable
                                        ? reinterpret_cast<const ProjectFieldTable*>(s.sourceFieldTable)
                                        : &common::Stores().fieldTable;
  // Field numbers index the tables with field - 1, so a value outside 1..255, such as 0 for no
  // source yet, shows "?" and clears the other texts.
  if (field < 1 || field > 255) {
    SetDlgItemTextA(dialog, kHeaderNumber, "?");
    SetDlgItemTextA(dialog, kHeaderId, "");
    SetDlgItemTextA(dialog, kHeaderLine1, "");
    SetDlgItemTextA(dialog, kHeaderLine2, "");
    return;
  }
  char text[64];
  snprintf(text, sizeof text, "%i.", field);
  SetDlgItemTextA(dialog, kHeaderNumber, text);
  // The buffer still holds the number, for example "12."; it is emptied so that the field sign
  // does not end up behind it.
  text[0] = 0;
  AppendFieldSign(text);
  const std::string id = text + AppendDialogSlot(fields->field_ids[field - 1], sizeof fields->field_ids[0]);
  SetDlgItemTextA(dialog, kHeaderId, id.c_str());
  SetDlgItemTextA(dialog, kHeaderLine1, AppendDialogSlot(texts->names[field - 1], sizeof texts->names[0]).c_str());
  SetDlgItemTextA(dialog, kHeaderLine2, AppendDialogSlot(texts->descriptions[field - 1], sizeof texts->descriptions[0]).c_str());
}

// Shows the current place and enables the buttons that fit it. With an empty list OK and redirect
// are disabled, so a copy cannot be started without places; a missing place shows placeholders.
// Call it after every change of selection or redirection.
void ShowPlaceRedirectDetails(HWND dialog) {
  const PlanAppendState& s = PlanAppend();
  const bool any = s.placeList.count > 0;
  EnableWindow(GetDlgItem(dialog, IDOK), any ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kRedirectPlace), any ? TRUE : FALSE);
  const MountingPlaceRecord* place = any ? CurrentAppendListedPlace() : nullptr;
  char sign[64] = "";
  AppendFieldSign(sign);
  const ProjectFieldTable* fields = s.otherFacility && s.sourceFieldTable
                                        ? reinterpret_cast<const ProjectFieldTable*>(s.sourceFieldTable)
                                        : &common::Stores().fieldTable;
  // Stays when there is no place or its field number is below 1, which would index in front of the
  // table.
  std::string field = std::string(sign) + "ME??";
  if (place && place->field_number >= 1)
    field = std::string(sign) + AppendDialogSlot(fields->field_ids[place->field_number - 1], sizeof fields->field_ids[0]);
  SetDlgItemTextA(dialog, kPlaceFieldText, field.c_str());
  char placeSign[64] = "";
  AppendPlaceSign(placeSign);
  const std::string designation =
      std::string(placeSign) + (place ? AppendDialogSlot(place->designation, sizeof place->designation) : std::string("?????"));
  SetDlgItemTextA(dialog, kPlaceDesignation, designation.c_str());
  // The temporary string lives until the call has returned, so its pointer is valid for the
  // control, which copies the text.
  SetDlgItemTextA(dialog, kPlaceName, place ? AppendDialogSlot(place->name, sizeof place->name).c_str() : "");
  SetDlgItemTextA(dialog, kPlacePlanned,
                  !place ? "" : place->planned_flag ? "Tervezett......." : "Megjelen\xEDtett");
  const char* panel = !place || place->panel_kind == 0 ? "" : place->panel_kind == 2 ? "Paneles...." : "Kispaneles........";
  SetDlgItemTextA(dialog, kPlacePanel, panel);
  char protection[64] = "";
  // The protection class is shown for planned places only; for others the field is emptied.
  if (place && place->planned_flag) IPTextSet(place->protection_class, protection, sizeof protection);
  SetDlgItemTextA(dialog, kPlaceProtection, protection);
  const int position = s.placeList.current;
  SetDlgItemTextA(dialog, kPlaceRedirect, place ? PlaceRedirectText(position).c_str() : "");
  // Undo is available only when the current place has a redirection to take back.
  EnableWindow(GetDlgItem(dialog, kUndoPlace), place && AppendRedirectOf(RedirectKind::Place, position) ? TRUE : FALSE);
}

INT_PTR CALLBACK PlanPartsAppendDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AppendDialogState& b = AppendDialogBox();
  switch (message) {
    case WM_INITDIALOG: InitAppendDialog(dialog); return TRUE;
    case WM_MOVE: RememberAppendDialogPosition(dialog); return FALSE;
    // The returned brush fills the background behind the text and has to match the background
    // colour set. The dialog procedure returns it directly, since the WM_CTLCOLOR messages do not
    // use DWLP_MSGRESULT. Returning FALSE leaves the other static controls with their default
    // colours.
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if (id != kSourceName && id != kSourceLine1 && id != kSourceLine2) return FALSE;
      HDC dc = reinterpret_cast<HDC>(wParam);
      const PlanAppendState& s = PlanAppend();
      if (s.otherFacility) {
        const AppendScanCounters& scan = AppendScan();
        const bool refused = scan.notCopyable > 0 || scan.facilitySymbols > 0;
        SetTextColor(dc, refused ? kSourceRed : kSourceGreen);
        SetBkColor(dc, RGB(255, 255, 255));
        return reinterpret_cast<INT_PTR>(b.white);
      }
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<INT_PTR>(b.face);
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kAppendPlaceList) return FALSE;
      ListControlNotify(dialog, kAppendPlaceList, n, &b.desc, OnAppendPlaceSelect, UndoAppendPlace, OnAppendPlaceInsert, OnAppendPlaceInsert,
                        nullptr, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kAppendPlaceList) return FALSE;
      const PlanAppendState& s = PlanAppend();
      DrawPlaceFieldListItem(item, &b.desc, s.sourcePlaces, s.placeList.positions, s.placeList.count,
                             DrawAppendPlaceRedirect, kPlaceListColoured);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      // Puts the columns back to their built-in widths; other system commands get FALSE and keep
      // their default handling.
      if (LOWORD(wParam) == kDefaultWidths) {
        SetListControlColumnWidths(b.list, b.desc, b.designed);
        return TRUE;
      }
      return FALSE;
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic); return TRUE;
    case WM_SETCURSOR:
    // The tooltip only watches these messages: FALSE lets the normal cursor handling go on.
    case WM_MOUSEMOVE: CallToolTipWindow(&b.tips, dialog, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&b.tips, dialog); return FALSE;
    case WM_TIMER: CallTimerToolTipWindow(&b.tips, dialog); return FALSE;
    case WM_COMMAND: return AppendDialogCommand(dialog, LOWORD(wParam)) ? TRUE : FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&b.tips, dialog);
      // Closing the list also clears the path for the next opening, which creates a new list
      // window and new brushes; the brush handles are nulled so that none of the deleted ones is
      // used again.
      CloseListControl(&b.list, &b.desc, kUserListIniPath);
      if (b.white) DeleteObject(b.white);
      if (b.face) DeleteObject(b.face);
      b.white = b.face = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

void ShowPlanPartsAppendDialog() {
  PressedToolBar(kAppendCommand);
  RestorePlanAppendState();
  ReadPlanAppendSettings();
  FreeCableSetList();
  FreeTargetCableList();
  PlanAppendState& s = PlanAppend();
  ProjectSettingsRecord* settings = Settings();
  // Must be read before sourceField is set to 0 below.
  const bool firstUse = s.sourceField == 0;
  if ((firstUse || !AppendSourceDiffers()) && settings) {
    // The open field is the source with its current page chosen (pages 1..511). Its own tables
    // are shared again: the ones shared at the last use may have been replaced since.
    const int page = common::CurrentPlanPage();
    s.sourceField = 0;
    LoadSourceField(MainWindow(), settings->current_field);
    memset(s.pageSelected, 0, sizeof s.pageSelected);
    // A current page outside this range leaves no page chosen.
    if (page >= 1 && page < kAppendPages) s.pageSelected[page - 1] = 1;
    s.sourcePageCount = common::Pages().pageCount;
    UpdateCurrentPageOnly();
    // There is no dialog yet to serve as the owner window.
    ScanSelectedPages(nullptr);
  } else {
    ProposeAllRedirections(0, 1);
  }
  AppendDialogState& b = AppendDialogBox();
  // Loaded at the first use and kept; LoadIcon returns shared icons that need no DestroyIcon.
  if (!b.arrows) b.arrows = LoadIconA(Resources(), "ArrowsIco");
  const ApplDllVezMu* host = Host();
  if (!b.save && host) b.save = LoadIconA(host->resource_instance, "SaveSablonIco");
  // Modal: the call returns after EndDialog, when WM_DESTROY has already closed the list and freed
  // the brushes, so the copy runs without the dialog. The toolbar is enabled again whatever the
  // result.
  const INT_PTR result = DialogBoxParamA(Resources(), "PlanPartsAppendBox", MainWindow(), PlanPartsAppendDlgProc, 0);
  if (result == IDOK) StartAppendCopy(MainWindow());
  EnabledToolBarAll();
}

}  // namespace schemora
