// The field selection dialog "MezoKijelolBox": every field of the facility with its selection
// state and counts, all / none / marked pages per field or for every field, and each field's plans
// dialog. The list fills on a worker thread that loads every field's selection into the module's
// one loaded selection; while it runs the list and every command but Cancel are off, so that no
// command works on (or saves) a selection the worker is loading. Cancel asks the worker to stop,
// and the dialog closes once the worker has said it ended.
#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/sent_message_wait.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/pages/comparison_marks.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "libs/pageselection/dialog_tips.h"
#include "libs/pageselection/field_dialogs.h"
#include "libs/pageselection/page_selections.h"
#include "libs/pageselection/selection_host.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace pageselection {

namespace {

using pageoutput::PageSelectionTotals;

constexpr int kFieldList = 1651;
// The worker posts this as a WM_COMMAND id when it is done; it is no control's id, and it must
// stay within 16 bits because the dialog procedure reads it with LOWORD.
constexpr int kFillEnded = 21002;
constexpr int kProgressLine = 29072;
constexpr int kFieldFillFailed = 50;
// Every command of the dialog that works on a selection.
const int kSelectionCommands[] = {29068, 29069, 29201, 29202, 29203, 29506, 29507};

// One descriptor serves every opening of the dialog: it is built on the first call and then shared
// by the drawing, the notifications, the refills and the worker. Whatever the list functions store
// in it lasts until the process ends. It is zeroed before its members are set, so members not
// named here start at 0.
ListControlDesc& FieldListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d;
    memset(&d, 0, sizeof d);
    strcpy(d.section, "DocFieldSelect");
    d.column_count = 7;
    d.current_item = -1;
    d.first_title_id = 20001;
    d.control_id = kFieldList;
    const int32_t widths[7] = {30, 59, 240, 240, 63, 70, 59};
    for (int i = 0; i < 7; ++i) d.saved_widths[i] = widths[i];
    return d;
  }();
  return desc;
}
// The built-in column widths, copied from the descriptor on the first opening only. Later openings
// must not copy again, because by then the descriptor may hold widths the user has changed.
int32_t g_fieldDefaults[kListMaxColumns] = {};
bool g_fieldDefaultsKept = false;
HWND g_fieldList = nullptr;
ToolTipSet g_selectionTips;

// Fields count from 1 and the group functions from 0, hence the field - 1. The range test comes
// first, so FieldType never gets an index outside the fields.
bool FieldExists(int field) {
  return field >= 1 && field <= kSelectionFields && common::fieldgroups::FieldType(field - 1) == 2;
}

int CurrentField() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}

// There is no range check here: field must lie in 1..kSelectionFields. The callers test
// FieldExists first.
const PageSelectionTotals& TotalsOf(int field) { return Selections().fieldTotals[field - 1]; }

void Enable(HWND dialog, int control, bool on) { EnableWindow(GetDlgItem(dialog, control), on ? TRUE : FALSE); }

bool Filling() { return FieldDialogs().filling.load() != 0; }

// The field opened with its stores, its selection loaded and its marker summary built, closed
// again; the totals slot keeps what the load made.
void LoadFieldRow(int field) {
  if (common::Stores().fieldOpen) CloseFieldStore();
  // A field that doesn't open is skipped, and the worker goes on with the next one.
  if (OpenFieldData(nullptr, field) != 0) return;
  PlanStateRecord* plan = PlanState();
  // The plan state is copied before the plan database is opened and put back afterwards, so
  // nothing the opening writes there outlasts it.
  const PlanStateRecord kept = plan ? *plan : PlanStateRecord{};
  OpenTechnicalPlanDataBase(nullptr, 0, 0);
  if (plan) *plan = kept;
  LoadSzerhelyRecords();
  // The slot is set before the load, as LoadPageSelections isn't told which field it works for.
  // Slots count from 0: field 5 uses slot 4.
  Selections().fieldSlot = field - 1;
  if (LoadPageSelections(1) == 0) BuildFieldMarkerSummary(field - 1);
  if (common::TechnicalPlans().open) DataBaseUnitClose(common::TechnicalPlanUnit());
  // The flag is cleared whether or not the database was open, so the next field starts from the
  // closed state.
  common::TechnicalPlans().open = false;
  CloseFieldStore();
}

// Runs on the worker thread. Its SendMessageA calls to the list are carried out by the dialog's
// thread, so that thread has to keep handling messages while the fill runs.
DWORD WINAPI FieldListFillThread(LPVOID parameter) {
  HWND dialog = static_cast<HWND>(parameter);
  FieldDialogsState& f = FieldDialogs();
  HWND list = GetDlgItem(dialog, kFieldList);
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  // The stop flag is read between fields only: a field already begun is loaded and closed
  // completely, so a stop never leaves its stores half open.
  for (int field = 1; field <= kSelectionFields && !f.fillStop; ++field)
    if (FieldExists(field)) LoadFieldRow(field);
  if (!f.fillStop) FillFieldGroupList(list, &FieldListDesc(), 1, ShownField());
  // The module's field is the shown one again.
  if (ProjectSettingsRecord* s = Settings())
    if (ShownField() >= 1) s->current_field = static_cast<uint8_t>(ShownField());
  // The flag falls before the message is posted. The handler of kFillEnded refreshes the buttons,
  // and that refresh returns early while Filling() is still true. Posting, unlike sending, lets
  // the worker end without waiting for the dialog.
  f.filling = 0;
  PostMessageA(dialog, WM_COMMAND, kFillEnded, 0);
  return 0;
}

void EnableCommands(HWND dialog, bool on) {
  for (int id : kSelectionCommands) Enable(dialog, id, on);
  if (g_fieldList) EnableWindow(g_fieldList, on ? TRUE : FALSE);
}

void StartFill(HWND dialog) {
  FieldDialogsState& f = FieldDialogs();
  // Set before the thread starts, so that a further draw request for the list doesn't start a
  // second worker.
  f.listStarted = true;
  f.fillStop = 0;
  // Closing the handle of an earlier worker only releases the handle; it doesn't end a thread.
  if (f.fillThread) CloseHandle(f.fillThread);
  f.fillThread = nullptr;
  if (!common::StartBelowNormalThread(FieldListFillThread, dialog, &f.filling, &f.fillThread)) {
    StrovanBoxQuestion(dialog, Resources(), kFieldFillFailed, "", kStopIcon, 0);
    RefreshFieldSelectionDialog(dialog);
  }
}

void RefillList(HWND dialog) {
  if (!g_fieldList) return;
  FillFieldGroupList(g_fieldList, &FieldListDesc(), 1, ShownField());
  RefreshFieldSelectionDialog(dialog);
}

// After the field column: the state picture, "(pages/selected)" and the marker column.
void DrawFieldRowExtras(HDC dc, RECT* cell, int fieldIndex, int) {
  if (!cell || fieldIndex < 0 || fieldIndex >= kSelectionFields) return;
  const PageSelectionTotals& t = Selections().fieldTotals[fieldIndex];
  DrawStateCell(dc, cell->left + 2, cell->top + 1, t.state);
  char text[32];
  // A field with 12 pages of which 3 are selected shows "(12/3)".
  snprintf(text, sizeof text, "(%i/%i)", t.pageTotal, t.selectedTotal);
  TextOutA(dc, cell->left + 20, cell->top + 1, text, static_cast<int>(strlen(text)));
  // The two arrays are indexed differently: fieldTotals from 0, summaryOr by field number. Row
  // index 4 is field 5 and reads fieldTotals[4] but summaryOr[5].
  const int32_t markers = FieldDialogs().summaryOr[fieldIndex + 1];
  if (MarkersInUse() && markers) {
    RECT marks = {cell->left + 60, cell->top, cell->left + 260, cell->bottom};
    DrawMarkerColumnText(dc, &marks, markers, 0);
  }
}

// The progress line of the walks over every field: "%i.  " + sign and designation + "  -  :" +
// the field's description.
void ShowFieldLine(HWND dialog, int field) {
  char designation[64] = {0};
  common::fieldgroups::FieldDesignation(field - 1, designation, sizeof designation);
  const ProjectFieldDescriptions* d = static_cast<const ProjectFieldDescriptions*>(FieldDescriptions());
  char line[200];
  // The precision limits the description to 37 characters, so it needs no terminator within them.
  // Without descriptions the precision is 0 and an empty text stands in.
  snprintf(line, sizeof line, "%i.  %s  -  :%.*s", field, designation, d ? 37 : 0, d ? d->descriptions[field - 1] : "");
  SetDlgItemTextA(dialog, kProgressLine, line);
}

// The walk's callback receives an index and nothing else, so the dialog and the mode reach it
// through these two variables. They are valid only during WalkFields.
HWND g_walkDialog = nullptr;
int g_walkMode = 0;  // 3 all, 1 none, 0 marked pages

int WalkField(int index) {
  const int field = index + 1;
  // For marked pages, a field without any marker is passed over before its progress line is shown,
  // and its selection stays as it is.
  if (g_walkMode == 0 && FieldDialogs().summaryOr[field] == 0) return 0;
  ShowFieldLine(g_walkDialog, field);
  if (g_walkMode == 0) SelectFieldMarkedPages(field);
  else SetFieldSelectionAll(g_walkMode, field);
  return 0;
}

// Every existing field of the selected group, with the run flag up.
void WalkFields(HWND dialog, int mode) {
  g_walkDialog = dialog;
  g_walkMode = mode;
  Ond* ond = TheOnd();
  // The earlier value is saved and put back instead of writing 0, so a run flag that was already
  // up stays up after the walk.
  const int32_t running = ond ? ond->OperationRunFlag : 0;
  if (ond) ond->OperationRunFlag = 1;
  ForEachSelectedField(WalkField, 0);
  if (ond) ond->OperationRunFlag = running;
  if (ProjectSettingsRecord* s = Settings())
    if (ShownField() >= 1) s->current_field = static_cast<uint8_t>(ShownField());
  SetDlgItemTextA(dialog, kProgressLine, "");
  g_walkDialog = nullptr;
}

void OpenCurrentFieldPlans(HWND dialog) {
  const int field = CurrentField();
  // A field that doesn't exist or has no pages has no plans to show, so it beeps. FieldExists also
  // guards the index used by TotalsOf.
  if (!FieldExists(field) || TotalsOf(field).pageTotal <= 0) {
    MessageBeep(MB_OK);
    return;
  }
  FieldPlansDialog(dialog, field);
  // The plans dialog may have moved the current field, so it is set back to the one it was opened
  // for.
  if (ProjectSettingsRecord* s = Settings()) s->current_field = static_cast<uint8_t>(field);
}

// The row of slot n makes field n + 1 current; a field above 254 (255, the facility's own) beeps.
void FieldChosen(HWND dialog, LPARAM itemData) {
  // The highest accepted slot is 253, which gives field 254; this also keeps the number within the
  // uint8_t it is stored in.
  if (itemData < 0 || itemData + 1 > 254) {
    MessageBeep(MB_OK);
    return;
  }
  if (ProjectSettingsRecord* s = Settings()) s->current_field = static_cast<uint8_t>(itemData + 1);
  RefreshFieldSelectionDialog(dialog);
}

void FieldDoubleClick(HWND dialog) {
  OpenCurrentFieldPlans(dialog);
  // The list is filled again so that the rows show the totals as they stand after the plans
  // dialog.
  RefillList(dialog);
}

// The order of the tests matters. Closing, the worker's end message and help come first and so
// work during a fill; everything below the Filling() test waits for its end.
INT_PTR SelectionCommand(HWND dialog, int id) {
  FieldDialogsState& f = FieldDialogs();
  // OK during a fill acts like Cancel: the dialog then ends with 0, not 1.
  if (id == IDCANCEL || id == IDOK) {
    if (Filling()) {
      // The dialog closes when the worker has ended.
      f.fillStop = 1;
      f.closeAfterFill = true;
      return TRUE;
    }
    EndDialog(dialog, id == IDOK ? 1 : 0);
    return TRUE;
  }
  if (id == kFillEnded) {
    if (f.closeAfterFill) {
      EndDialog(dialog, 0);
      return TRUE;
    }
    // Everything is switched on first, then the refresh switches off the buttons the totals don't
    // allow. In the reverse order its choices would be overwritten.
    EnableCommands(dialog, true);
    RefreshFieldSelectionDialog(dialog);
    return TRUE;
  }
  if (id == 2082) {
    OpenSelectionHelp(203);
    return TRUE;
  }
  // Nothing works on a selection while the worker loads them.
  if (Filling() || !f.listStarted) return TRUE;
  // Read before the command runs, because a walk over the fields can change the current field; it
  // is restored after the switch.
  const int field = CurrentField();
  switch (id) {
    case 29068: WalkFields(dialog, 3); break;
    case 29069: WalkFields(dialog, 1); break;
    case 29201: if (FieldExists(field)) SetFieldSelectionAll(1, field); break;
    case 29202: OpenCurrentFieldPlans(dialog); break;
    case 29203: if (FieldExists(field)) SetFieldSelectionAll(3, field); break;
    case 29506: if (FieldExists(field)) SelectFieldMarkedPages(field); break;
    case 29507: WalkFields(dialog, 0); break;
    // An unknown id leaves here, without the refill that follows every handled command.
    default: return FALSE;
  }
  if (ProjectSettingsRecord* s = Settings()) s->current_field = static_cast<uint8_t>(field);
  RefillList(dialog);
  return TRUE;
}

void InitSelectionDialog(HWND dialog) {
  FieldDialogsState& f = FieldDialogs();
  if (!g_fieldDefaultsKept) {
    memcpy(g_fieldDefaults, FieldListDesc().saved_widths, sizeof g_fieldDefaults);
    g_fieldDefaultsKept = true;
  }
  SetDlgSysMenu(dialog);
  SendDlgItemMessageA(dialog, 29506, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(f.markedButton));
  // These flags live in the module's state and outlast the dialog, so each opening resets them
  // before the list can be drawn.
  f.listStarted = false;
  f.closeAfterFill = false;
  f.fillStop = 0;
  g_fieldList = InitListControlColumns(dialog, Resources(), &FieldListDesc(), kUserListIni);
  // One placeholder row: its first drawing starts the worker.
  ListControlResetItems(g_fieldList, &FieldListDesc(), 0, -1);
  EnableCommands(dialog, false);
  SetModulRc(Resources());
  RegisterDialogTips(g_selectionTips, dialog,
                     {{29068, 4901}, {29069, 4902}, {29203, 4903}, {29202, 4904}, {29201, 4905}, {29506, 1411},
                      {29507, 1412}});
}

}  // namespace

// Sums the totals of the existing fields in the selected group, shows them with the current
// field's texts, and sets the buttons to match.
void RefreshFieldSelectionDialog(HWND dialog) {
  FieldDialogsState& f = FieldDialogs();
  PageSelectionTotals all{};
  bool anyMarked = false;
  for (int field = 1; field <= kSelectionFields; ++field) {
    if (!FieldExists(field)) continue;
    if (common::fieldgroups::SelectedGroup() != common::fieldgroups::kAllGroups &&
        common::fieldgroups::FieldGroupOf(field - 1) != common::fieldgroups::SelectedGroup())
      continue;
    pageoutput::AddToTotals(all, TotalsOf(field));
    anyMarked = anyMarked || f.summaryOr[field] != 0;
  }
  pageoutput::FinishTotals(all);
  // Kept for WM_DRAWITEM, which draws the state picture of control 29204 from it; the
  // InvalidateRect below asks for that drawing.
  f.fieldListTotals = all;
  char text[160];
  snprintf(text, sizeof text, "%i", all.pageTotal);
  SetDlgItemTextA(dialog, 29070, text);
  snprintf(text, sizeof text, "%i", all.selectedTotal);
  SetDlgItemTextA(dialog, 29071, text);
  InvalidateRect(GetDlgItem(dialog, 29204), nullptr, FALSE);
  const int field = CurrentField();
  snprintf(text, sizeof text, "%i", field);
  SetDlgItemTextA(dialog, 2021, text);
  char designation[64] = {0};
  if (field >= 1) common::fieldgroups::FieldDesignation(field - 1, designation, sizeof designation);
  SetDlgItemTextA(dialog, 2032, designation);
  const ProjectFieldDescriptions* d = static_cast<const ProjectFieldDescriptions*>(FieldDescriptions());
  if (d && field >= 1 && field <= kSelectionFields) {
    snprintf(text, sizeof text, "%.*s", 37, d->names[field - 1]);
    SetDlgItemTextA(dialog, 2022, text);
    snprintf(text, sizeof text, "%.*s", 37, d->descriptions[field - 1]);
    SetDlgItemTextA(dialog, 2023, text);
  }
  // During a fill only the texts are updated; the buttons stay off until the worker has ended.
  if (Filling()) return;
  const bool exists = FieldExists(field);
  const PageSelectionTotals none{};
  // A field that doesn't exist gets empty totals, so TotalsOf is never called with an index
  // outside its range.
  const PageSelectionTotals& t = exists ? TotalsOf(field) : none;
  for (int id : {29201, 29202, 29203}) Enable(dialog, id, exists && t.pageTotal > 0);
  // The exists test must come first, as it keeps summaryOr from being read with a field number out
  // of range.
  Enable(dialog, 29506, exists && f.summaryOr[field] != 0 && MarkersInUse());
  Enable(dialog, 29507, anyMarked && MarkersInUse());
  // With 40 pages and 12 selected both "all" and "none" are on; with all 40 selected only "none"
  // is. With no pages at all, "all" stays on and "none" is off.
  Enable(dialog, 29068, all.pageTotal <= 0 || all.selectedTotal < all.pageTotal);
  Enable(dialog, 29069, all.pageTotal > 0 && all.selectedTotal > 0);
}

INT_PTR CALLBACK FieldSelectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  FieldDialogsState& f = FieldDialogs();
  if (DialogTipMessage(g_selectionTips, dialog, message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      InitSelectionDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      return SelectionCommand(dialog, LOWORD(wParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == 29204) {
        DrawSelectionStatePicture(item, f.fieldListTotals.state);
        return TRUE;
      }
      if (static_cast<int>(item->CtlID) != kFieldList) return FALSE;
      // The first draw request starts the worker and draws nothing.
      if (!f.listStarted) {
        StartFill(dialog);
        return TRUE;
      }
      int32_t states[kSelectionFields];
      for (int i = 0; i < kSelectionFields; ++i) states[i] = Selections().fieldTotals[i].state;
      ReadListColumnWidths(item, &FieldListDesc());
      DrawFieldListItem(item, &FieldListDesc(), 1, 1, states, DrawFieldRowExtras);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // With f.cell at 16 a row is 18 high, which leaves one pixel above and below, as the row
      // drawing starts at top + 1.
      if (m) m->itemHeight = static_cast<UINT>(f.cell + 2);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      // Clicks and other notifications of the list are ignored during a fill, because choosing a
      // row would change the current field under the worker.
      if (!n || static_cast<int>(n->idFrom) != kFieldList || Filling()) return FALSE;
      ListControlNotify(dialog, kFieldList, n, &FieldListDesc(), FieldChosen, nullptr, nullptr, FieldDoubleClick, nullptr, 0);
      return TRUE;
    }
    case WM_SYSCOMMAND:
    case WM_HELP:
      return ListSysCommandOrHelp(message, wParam, g_fieldList, FieldListDesc(), g_fieldDefaults, 203);
    case WM_DESTROY:
      if (g_fieldList) CloseListControl(&g_fieldList, &FieldListDesc(), kUserListIni);
      // With the handle cleared, RefillList and EnableCommands leave the destroyed list alone.
      g_fieldList = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

// Returns 1 after OK and 0 after Cancel or a stopped fill; a failure of DialogBoxParamA is passed
// on as it comes.
INT_PTR FieldSelectionDialog(HWND owner) {
  const int shown = ShownField();
  memset(FieldDialogs().summaryOr, 0, sizeof FieldDialogs().summaryOr);
  const INT_PTR result = DialogBoxParamA(Resources(), "MezoKijelolBox", owner, FieldSelectionDlgProc, 0);
  // A worker that is still running when the dialog went away is awaited: it uses the selection.
  FieldDialogsState& f = FieldDialogs();
  if (f.fillThread) {
    f.fillStop = 1;
    // A message the worker sends to a window of this thread blocks it until this thread takes the
    // message. A plain wait could therefore hold up both, so sent messages are delivered while
    // waiting, for up to 10000 ms.
    if (f.filling) common::WaitDeliveringSentMessages(f.fillThread, 10000);
    CloseHandle(f.fillThread);
    f.fillThread = nullptr;
  }
  // The shown field and the current field are put back after the wait, since the worker itself
  // writes current_field at its end.
  if (int* slot = SelectionHost().shownField) *slot = shown;
  if (ProjectSettingsRecord* settings = Settings())
    if (shown >= 1) settings->current_field = static_cast<uint8_t>(shown);
  return result;
}

}  // namespace pageselection
