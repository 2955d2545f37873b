// The recording dialog "RogzitesBox": the tasks with their exclusions, the place selection's
// all, invert and none buttons, and OK refused while nothing is chosen; then the run.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/page_services.h>

#include <commctrl.h>

#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/lists/place_list.h"
#include "common/project/designation_tools.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "run/analysis_run.h"
#include "search/recording_run.h"
#include "search/search_run.h"
#include "search/search_work.h"
#include "shell/analysis_module.h"

namespace analyra {

namespace {

constexpr int kFixTerminals = 29001, kReleaseTerminals = 29002, kFixCable = 29003, kReleaseCable = 29004;
constexpr int kDeleteFreeCable = 29005, kDeleteFreeTerminals = 29006, kPrioritise = 29007;
constexpr int kFixCore = 29011, kReleaseCore = 29012, kFixSequence = 29013, kReleaseSequence = 29014;
constexpr int kDeleteModified = 32101, kDeleteFormer = 32102, kAdjust = 32103;
constexpr int kAllPlaces = 2061, kInvertPlaces = 2062, kNoPlaces = 2063, kRecordingHelp = 2082;

// The text explains the two buttons of the question box, and RecordingCommand acts on the answer:
// 1 returns to the dialog, another answer closes it without a run.
const char kNoTaskText[] =
    "Nincs v\xe9grehajt\xe1sra kijel\xf6lve egyetlen feladat sem!\n[Rendben] Visszal\xe9pek \xe9s m\xf3" "dos\xedtom a "
    "kijel\xf6l\xe9st.\n[M\xe9gsem] Kil\xe9pek, nem csin\xe1lok semmit.";
const char kNoPlannedPlaceText[] =
    "Nincs v\xe9grehajt\xe1sra kijel\xf6lve egyetlen tervezett szerel\xe9shely sem!\n[Rendben] Visszal\xe9pek \xe9s "
    "m\xf3" "dos\xedtom a kijel\xf6l\xe9st.\n[M\xe9gsem] Kil\xe9pek, nem csin\xe1lok semmit.";
const char kNoPlaceText[] =
    "Nincs v\xe9grehajt\xe1sra kijel\xf6lve egyetlen szerel\xe9shely sem!\n[Rendben] Visszal\xe9pek \xe9s m\xf3" "dos\xedtom "
    "a kijel\xf6l\xe9st.\n[M\xe9gsem] Kil\xe9pek, nem csin\xe1lok semmit.";

constexpr int kRecordingPlaceList = 2060;
constexpr int kRecordingDefaultWidths = 1006;
// Serves both as the index of the mark column and as the number of text columns, 0 to 4, before
// it.
constexpr int kRecordingMarkColumn = 5;

ListControlDesc& RecordingPlaceDesc() { return RecordingPlaceListDesc(); }

}  // namespace

// The place list "SetPlaceRogSel": five text columns and the mark column of fixed width.
ListControlDesc& RecordingPlaceListDesc() {
  // Built on the first call and kept, so widths and item count live on between openings of the
  // dialog. With the widths set here the mark column begins 60 + 60 + 120 + 100 + 50 = 390 to the
  // right of the row's left edge.
  static ListControlDesc desc = [] {
    ListControlDesc d{};
    snprintf(d.section, sizeof d.section, "%s", "SetPlaceRogSel");
    d.column_count = 6;
    d.current_item = -1;
    d.first_title_id = 14904;
    d.control_id = kRecordingPlaceList;
    const int widths[6] = {60, 60, 120, 100, 50, 24};
    for (int i = 0; i < 6; ++i) d.saved_widths[i] = d.current_widths[i] = widths[i];
    return d;
  }();
  return desc;
}

namespace {

// The widths the descriptor had before the first opening read the INI file (system-menu 1006).
const int32_t* RecordingDefaultWidths() {
  static int32_t widths[kListMaxColumns];
  // The copy is made once, on the first call. WM_INITDIALOG must therefore call this before
  // InitListControlColumns, or the widths read from the INI file would be taken for the defaults.
  static const bool taken = [] {
    memcpy(widths, RecordingPlaceDesc().saved_widths, sizeof widths);
    return true;
  }();
  (void)taken;
  return widths;
}

// Handed out by reference so that WM_INITDIALOG can store the handle and WM_DESTROY can pass its
// address on; null until the dialog has first opened.
HWND& RecordingList() {
  static HWND list = nullptr;
  return list;
}

void RedrawRecordingRows() {
  const int rows = RecordingPlaceDesc().item_count;
  if (RecordingList() && rows > 0) SendMessageA(RecordingList(), LVM_REDRAWITEMS, 0, rows - 1);
}

void RecordingCheck(HWND dialog, int control, bool on) { CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED); }

// The rows of the place list: the active places, row r the one with serial number r + 1.
int RecordingRows() {
  const common::PlanDataState& plan = common::PlanData();
  // This finds the highest serial, not a count: serials 1, 2 and 4 give 4 rows. The two agree
  // while the serials are contiguous and unique. Numbers above 255 are ignored.
  int rows = 0;
  for (int p = 0; p < plan.placeCount; ++p)
    if (plan.places[p].place_number > rows && plan.places[p].place_number <= 255) rows = plan.places[p].place_number;
  return rows;
}

void FillRecordingPlaceList() {
  HWND list = RecordingList();
  ListControlDesc& desc = RecordingPlaceDesc();
  const int rows = RecordingRows();
  std::vector<int> ids;
  for (int r = 0; r < rows; ++r) ids.push_back(r);
  ListControlResetItemsSelectId(list, &desc, ids.data(), rows, -1);
  if (rows == 0) ListControlAppendItem(list, &desc, kListPlaceholderItem);
}

// A click on row r flips its selection; the selection is restricted from then on.
void TogglePlaceRecordSelection(HWND, LPARAM row) {
  // Rows 0 to 254 match serials 1 to 255; a click outside the list or that range gives a beep and
  // changes nothing.
  if (row < 0 || row >= RecordingPlaceDesc().item_count || row >= 255) {
    MessageBeep(0);
    return;
  }
  RecordingChoices& c = Recording();
  c.selected[row] = c.selected[row] ? 0 : 1;
  // Without the flag RecordingPlaceChosen accepts a place without reading selected, and the click
  // would have no effect on the run.
  c.selectionFlag = 1;
  if (RecordingList()) SendMessageA(RecordingList(), LVM_REDRAWITEMS, row, row);
}

// Copies the state into the boxes and changes none of it. In the two cable fields the value 1 is
// the cable, 2 the core and 4 the sequence, so a field of 5 ticks cable and sequence.
void ShowRecordingBoxes(HWND dialog, const ProjectSettingsRecord& s) {
  const RecordingChoices& c = Recording();
  RecordingCheck(dialog, kFixTerminals, s.task_fix_terminals != 0);
  RecordingCheck(dialog, kReleaseTerminals, s.task_release_terminals != 0);
  RecordingCheck(dialog, kDeleteFreeTerminals, s.task_delete_free_terminal_numbers != 0);
  RecordingCheck(dialog, kPrioritise, c.prioritiseTerminals != 0);
  RecordingCheck(dialog, kFixCable, (s.task_fix_cable_data & 1) != 0);
  RecordingCheck(dialog, kFixCore, (s.task_fix_cable_data & 2) != 0);
  RecordingCheck(dialog, kFixSequence, (s.task_fix_cable_data & 4) != 0);
  RecordingCheck(dialog, kReleaseCable, (s.task_release_cable_data & 1) != 0);
  RecordingCheck(dialog, kReleaseCore, (s.task_release_cable_data & 2) != 0);
  RecordingCheck(dialog, kReleaseSequence, (s.task_release_cable_data & 4) != 0);
  RecordingCheck(dialog, kDeleteFreeCable, s.task_delete_free_cable_data != 0);
  RecordingCheck(dialog, kDeleteModified, c.deleteModifiedData != 0);
  RecordingCheck(dialog, kDeleteFormer, c.deleteFormerPlaceData != 0);
  // The adjust box is ticked just when the deletion it belongs to is on too; adjustToData itself
  // is kept, so the tick returns with that deletion.
  RecordingCheck(dialog, kAdjust, c.deleteFormerPlaceData && c.adjustToData);
  EnableWindow(GetDlgItem(dialog, kAdjust), c.deleteFormerPlaceData ? TRUE : FALSE);
}

// A check box flipped, with the tasks it excludes switched off.
void ToggleRecordingTask(ProjectSettingsRecord& s, int control) {
  // Most tasks live in the settings record, while prioritising, the two deletions of state data
  // and the adjustment live in Recording(). Switching a task on clears the ones it excludes;
  // switching it off brings none of them back.
  RecordingChoices& c = Recording();
  auto bit = [](int control) { return control == kFixCable || control == kReleaseCable ? 1 : (control == kFixCore || control == kReleaseCore ? 2 : 4); };
  switch (control) {
    case kFixTerminals:
      s.task_fix_terminals = !s.task_fix_terminals;
      if (s.task_fix_terminals) s.task_release_terminals = s.task_delete_free_terminal_numbers = 0;
      break;
    case kReleaseTerminals:
      s.task_release_terminals = !s.task_release_terminals;
      // Release leaves the deletion of free numbers on: RecordTerminalCell releases first, so a
      // number just released can be deleted in the same run.
      if (s.task_release_terminals) s.task_fix_terminals = 0;
      break;
    case kDeleteFreeTerminals:
      s.task_delete_free_terminal_numbers = !s.task_delete_free_terminal_numbers;
      if (s.task_delete_free_terminal_numbers) s.task_fix_terminals = c.prioritiseTerminals = 0;
      break;
    case kPrioritise:
      c.prioritiseTerminals = !c.prioritiseTerminals;
      if (c.prioritiseTerminals) s.task_delete_free_terminal_numbers = 0;
      return;
    case kFixCable:
    case kFixCore:
    case kFixSequence:
      // The xor flips one part and keeps the others: 1 with kFixCore gives 3, and kFixCable then
      // gives 2. Switching a part on clears all parts of the release, not just the same one.
      s.task_fix_cable_data ^= bit(control);
      if (s.task_fix_cable_data & bit(control)) s.task_release_cable_data = s.task_delete_free_cable_data = 0;
      break;
    case kReleaseCable:
    case kReleaseCore:
    case kReleaseSequence:
      s.task_release_cable_data ^= bit(control);
      if (s.task_release_cable_data & bit(control)) s.task_fix_cable_data = 0;
      break;
    case kDeleteFreeCable:
      s.task_delete_free_cable_data = !s.task_delete_free_cable_data;
      if (s.task_delete_free_cable_data) s.task_fix_cable_data = 0;
      break;
    case kDeleteModified: c.deleteModifiedData = !c.deleteModifiedData; return;
    case kDeleteFormer: c.deleteFormerPlaceData = !c.deleteFormerPlaceData; return;
    case kAdjust: c.adjustToData = !c.adjustToData; return;
    default: return;
  }
  // Reached by the cases that break; the boxes kept in Recording() return before it.
  s.change_marker = 1;
}

// p counts from 1, as RecordingPlaceChosen expects. The serial is tested here because that
// function accepts an inactive place too while the selection is unrestricted.
bool AnyRecordingPlaceChosen(bool plannedOnly) {
  const common::PlanDataState& plan = common::PlanData();
  for (int p = 1; p <= plan.placeCount; ++p)
    if ((!plannedOnly || plan.places[p - 1].planned_flag > 0) && plan.places[p - 1].place_number > 0 &&
        RecordingPlaceChosen(p))
      return true;
  return false;
}

// OK: the text that refuses it, or null when the run may start.
const char* RecordingRefusal() {
  // Page tasks may work on displayed places, so one chosen place of either kind will do. When just
  // state data is to be deleted, a planned one is needed, since DeleteConnectionStateData goes
  // through the planned places alone.
  const RecordingChoices& c = Recording();
  const bool data = c.deleteModifiedData || c.deleteFormerPlaceData;
  if (!AnyRecordingPageTask()) {
    if (!data) return kNoTaskText;
    return AnyRecordingPlaceChosen(true) ? nullptr : kNoPlannedPlaceText;
  }
  return AnyRecordingPlaceChosen(false) ? nullptr : kNoPlaceText;
}

INT_PTR RecordingCommand(HWND dialog, int id) {
  ProjectSettingsRecord* s = common::Module().settings;
  RecordingChoices& c = Recording();
  const int rows = RecordingRows();
  switch (id) {
    case IDOK: {
      const char* refusal = RecordingRefusal();
      // The value given to EndDialog goes back to StartRecordingRun: 1 starts the run, 0 does not.
      // An answer of 1 to the question leaves the dialog open for changing the choice.
      if (!refusal) {
        EndDialog(dialog, 1);
      } else if (StrovanBoxQuestion(dialog, nullptr, 0, refusal, 16, 1) != 1) {
        EndDialog(dialog, 0);
      }
      return 1;
    }
    case IDCANCEL:
      EndDialog(dialog, 0);
      return 1;
    case kAllPlaces:
      // The entries are set as well as the restriction lifted: the rows are drawn from selected,
      // and a later click must start from a full selection.
      memset(c.selected, 1, sizeof c.selected);
      c.selectionFlag = 0;
      RedrawRecordingRows();
      return 1;
    case kInvertPlaces:
      for (int r = 0; r < rows; ++r) c.selected[r] = c.selected[r] ? 0 : 1;
      c.selectionFlag = 1;
      RedrawRecordingRows();
      return 1;
    case kNoPlaces:
      memset(c.selected, 0, sizeof c.selected);
      c.selectionFlag = 1;
      RedrawRecordingRows();
      return 1;
    case kRecordingHelp:
      dialogmodule::OpenModuleHelpTopic(101);
      return 0;
    default:
      // Other ids go to ToggleRecordingTask, which ignores those it does not know. The boxes are
      // then all set again, since one click can clear several.
      if (!s) return 0;
      ToggleRecordingTask(*s, id);
      ShowRecordingBoxes(dialog, *s);
      return 0;
  }
}

}  // namespace

void DrawRecordPlaceRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  HDC dc = item->hDC;
  RECT row = item->rcItem;
  const common::PlanDataState& plan = common::PlanData();
  const int r = static_cast<int>(item->itemData);
  // Row r stands for serial r + 1, so row 4 looks up placeIndex[5]. A row number outside 0 to 254
  // must not reach the array and gives -1.
  const int position = r >= 0 && r < 255 ? plan.placeIndex[r + 1] : -1;
  const MountingPlaceRecord* place = r == kListPlaceholderItem ? nullptr : common::PlaceAt(position);
  if (!place) {
    HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    FillRect(dc, &row, grey);
    DeleteObject(grey);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 0, 0));
    static const std::string empty = SearchModuleText(14903, "Nincsenek szerel\xe9si helyek megadva!!!");
    char text[128];
    snprintf(text, sizeof text, "%s", empty.c_str());
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &row, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  const bool selected = Recording().selected[r] != 0;
  int markLeft = row.left;
  for (int i = 0; i < kRecordingMarkColumn; ++i) markLeft += desc->current_widths[i];
  // The selection colour stops before the mark column, which is painted further down in the window
  // colour so that the mark stands on a plain ground.
  RECT coloured = row;
  coloured.right = markLeft;
  // Among selected rows dark blue tells a planned place from a displayed one in bright blue.
  const COLORREF back = selected ? (place->planned_flag ? RGB(0, 0, 127) : RGB(0, 0, 255)) : GetSysColor(COLOR_WINDOW);
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &coloured, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  const int fieldIndex = place->field_number > 0 ? place->field_number - 1 : 0;
  std::string columns[kRecordingMarkColumn];
  {
    char text[80] = {0};
    AppendFieldSign(text);
    const char* id = common::Stores().fieldTable.field_ids[fieldIndex];
    columns[0] = std::string(text) + std::string(id, strnlen(id, 16));
    char sign[80] = {0};
    AppendPlaceSign(sign);
    columns[1] = std::string(sign) + std::string(place->designation, strnlen(place->designation, 16));
    columns[2] = std::string(place->name, strnlen(place->name, 32));
    columns[3] = SearchCentralText(place->planned_flag ? 200 : 146, place->planned_flag ? "Tervezett......." : "Megjelen\xedtett");
    if (place->panel_kind == 2) columns[4] = SearchCentralText(147, "Paneles");
    else if (place->panel_kind == 4) columns[4] = SearchCentralText(148, "Kis paneles");
  }
  RECT cell = row;
  // Each cell starts where the last one ended: with the default widths they span 0-60, 60-120,
  // 120-240, 240-340 and 340-390. The inner rectangle moves the text in by 2 without shifting the
  // cells.
  for (int i = 0; i < kRecordingMarkColumn; ++i) {
    cell.right = cell.left + desc->current_widths[i];
    RECT inner = cell;
    inner.left += 2;
    char text[128];
    snprintf(text, sizeof text, "%s", columns[i].c_str());
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &inner, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    cell.left = cell.right;
  }
  RECT mark = row;
  mark.left = markLeft;
  HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  FillRect(dc, &mark, window);
  DeleteObject(window);
  if (selected) DrawSorLecBitmap(dc, markLeft + 10, row.top, 0, row.bottom, 4);
}

void StartRecordingRun() {
  if (!PrepareSideRun(kRecordingRunStepCode)) return;
  // An unrestricted selection may still have zeros in selected. Setting them to 1 shows the rows
  // as chosen and makes a first click take one place away; otherwise that click would leave just
  // the one place chosen.
  if (Recording().selectionFlag == 0) memset(Recording().selected, 1, sizeof Recording().selected);
  BuildSzerhelyIndex();
  // The dialog is modal, so the choices are final when the run's thread starts.
  if (DialogBoxParamA(common::Module().resources, "RogzitesBox", Module().mainDialog, RecordingDialogProc, 0) == 0) return;
  OpenRunProgressWindow(RecordingRunThread);
  ApplPageToolSet(-1, 0, 0);
}

}  // namespace analyra

INT_PTR CALLBACK RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace analyra;
  switch (message) {
    case WM_INITDIALOG:
      RecordingDefaultWidths();
      SetDlgSysMenu(dialog);
      RecordingList() = InitListControlColumns(dialog, common::Module().resources, &RecordingPlaceDesc(), kUserListIni);
      BuildSzerhelyIndex();
      FillRecordingPlaceList();
      if (ProjectSettingsRecord* s = common::Module().settings) {
        // Prioritising stays in Recording() between openings while the deletion comes from the
        // settings record, so their exclusion is restored here before the boxes show it.
        if (s->task_delete_free_terminal_numbers) Recording().prioritiseTerminals = 0;
        ShowRecordingBoxes(dialog, *s);
      }
      return 1;
    case WM_COMMAND:
      return RecordingCommand(dialog, LOWORD(wParam));
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(101);
      return 1;
    case WM_NOTIFY: {
      const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (nm && static_cast<int>(nm->idFrom) == kRecordingPlaceList)
        ListControlNotifySimple(dialog, kRecordingPlaceList, nm, &RecordingPlaceDesc(), TogglePlaceRecordSelection, 1);
      return 1;
    }
    case WM_DRAWITEM:
      DrawRecordPlaceRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), &RecordingPlaceDesc());
      return 1;
    case WM_SYSCOMMAND:
      // Other system commands return 0, so the dialog still handles moving and closing by itself.
      if (wParam != kRecordingDefaultWidths) return 0;
      SetListControlColumnWidths(RecordingList(), RecordingPlaceDesc(), RecordingDefaultWidths());
      return 1;
    case WM_DESTROY:
      CloseListControl(&RecordingList(), &RecordingPlaceDesc(), kUserListIni);
      return 0;
    default:
      return 0;
  }
}
