// The stamp dialog "PecsetDialogBox": the plan's six header texts and its list of change entries,
// edited in a working copy of the plan stamp data that reaches the record only with OK.
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/lists/list_editors.h"
#include "common/project/project_store.h"
#include "common/titleblock/dialog_support.h"
#include "common/titleblock/stamp_dialogs.h"
#include "common/titleblock/title_block_texts.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace common {
namespace {

// Loads one shared dialog state from the plan record, lets the controls and the list edit it, and
// copies it back after a confirmed change. The selected entry lives in three places: the working
// copy, the edit controls and its list row. StoreChangeEntryEdits carries the controls into the
// working copy, ShowSelectedChangeEntry goes the other way and settles which entry is selected,
// and FillChangeList rebuilds the rows. Edits therefore have to be stored before the selection
// moves, and the list is filled after the selection is settled.
constexpr char kHistoryFile[] = "TervNevLista.ini";
constexpr int kHelpButton = 2082;
constexpr int kHelpContext = 300;
constexpr int kDeleteQuestion = 260;
constexpr int kEmptyListText = 243;
constexpr int kNamesTooltip = 261;
constexpr int kAddTooltip = 15001;
constexpr int kRemoveTooltip = 15002;
// Same as the 73 bytes of the plan name, kind, type and entry content fields, the four texts that
// have a history.
constexpr int kHistoryTextSize = 73;
constexpr int kDefaultWidthsItem = 1006;

// The byte of the project settings record that keeps the change-name source: the first byte of
// the reserved tail, which the defaults leave 0 (the application record's staff names).
constexpr size_t kChangeNameSourceOffset = 15391;
// The source is read and written as a raw byte at this offset, so a shifted record layout has to
// stop the build rather than hit another field.
static_assert(offsetof(ProjectSettingsRecord, reserved_15391) == kChangeNameSourceOffset);

// The six fields of a change entry in list-column order, with their controls and sizes.
struct EntryField {
  int control;
  size_t offset;
  // Bytes including the terminator, so a mark of size 4 holds three characters.
  int size;
};
// Row i must stay control 12010 + i, because OnCommand turns a control id into a column by
// subtracting 12010.
const EntryField kEntryFields[6] = {
    {12010, offsetof(PlanChangeEntry, mark), 4},        {12011, offsetof(PlanChangeEntry, date), 16},
    {12012, offsetof(PlanChangeEntry, designer), 31},   {12013, offsetof(PlanChangeEntry, boss), 31},
    {12014, offsetof(PlanChangeEntry, controller), 31}, {12015, offsetof(PlanChangeEntry, content), 73},
};

// The column is not checked; callers pass 0..5. The pointer leads into the entry itself, so
// writing through it changes the record.
char* FieldOf(PlanChangeEntry& e, int column) { return reinterpret_cast<char*>(&e) + kEntryFields[column].offset; }

// The header texts with their controls and sizes.
struct HeaderField {
  int control;
  size_t offset;
  int size;
};
const HeaderField kHeaderFields[6] = {
    {12001, offsetof(PlanStampData, drawing_number), 25}, {12002, offsetof(PlanStampData, drawing_code), 25},
    {12003, offsetof(PlanStampData, date), 16},           {12004, offsetof(PlanStampData, plan_name), 73},
    {12005, offsetof(PlanStampData, plan_kind), 73},      {12006, offsetof(PlanStampData, plan_type), 73},
};

// The combo boxes with histories and their sections; the remove and add buttons of combo i are
// 32102 + 2i and 32103 + 2i.
struct HistoryCombo {
  int control;
  const char* section;
};
// The order is tied to the button ids: OnHistoryButton computes an index into this table from the
// id.
const HistoryCombo kHistories[4] = {
    {12004, "TervNev"}, {12005, "TervFajta"}, {12006, "TervTipus"}, {12015, "Valtozasok"}};

ListControlDesc MakeDescriptor() {
  ListControlDesc d;
  memset(&d, 0, sizeof d);
  strcpy(d.section, "SetPlanDataList");
  d.column_count = 6;
  d.current_item = -1;
  d.first_title_id = 20311;
  d.control_id = kStampChangeList;
  const int32_t widths[6] = {28, 80, 111, 111, 111, 304};
  // Only the six used columns get a width; the remaining slots stay 0 from the memset.
  for (int i = 0; i < 6; ++i) d.saved_widths[i] = d.current_widths[i] = widths[i];
  return d;
}

// The column widths as the list was first set up in this process (system-menu item 1006 puts
// them back).
const int32_t* DefaultWidths() {
  // The first call fixes the copy and later calls return it unchanged. OnInitDialog therefore
  // calls this before InitListControlColumns receives the descriptor by pointer.
  static int32_t widths[kListMaxColumns];
  static bool kept = false;
  if (!kept) {
    memcpy(widths, ChangeListDesc().saved_widths, sizeof widths);
    kept = true;
  }
  return widths;
}

ToolTipSet& Tips() {
  static ToolTipSet tips;
  return tips;
}

// Governs the dialog's controls, OK and deletion. Without a host record the dialog can only be
// viewed.
bool EditingEnabled() {
  const ApplDllVezMu* host = Module().host;
  return host && host->plan_writable != 0;
}

// A separate permission from EditingEnabled: it governs editing in the list cells and is passed on
// to ListControlNotify.
bool FieldStoreWritable() {
  const Ond* ond = Module().ond;
  return ond && ond->field_store_writable != 0;
}

// Limits the count to 0..32 for use as a loop bound or index check without writing it back;
// ShowSelectedChangeEntry does that.
int EntryCount() {
  int count = StampDialog().working.change_count;
  if (count < 0) count = 0;
  if (count > kPlanChangeEntries) count = kPlanChangeEntries;
  return count;
}

void SetDragCursors() {
  const Ond* ond = Module().ond;
  if (ond) SetListDragCursors(ond->cursor_sort, ond->cursor_not, ond->cursor_delete);
}

// Reads a control's text (at most size - 1 characters) into a field of that size; true (and the
// changed flag) when it differed.
bool ReadIntoField(HWND dialog, int control, char* field, int size) {
  // The size passed in may be at most 128, since it bounds both the read and the terminator
  // written into this buffer.
  char text[128] = {0};
  GetDlgItemTextA(dialog, control, text, size);
  text[size - 1] = 0;
  // The comparison ends at the terminator, so leftover bytes behind the old text do not count as a
  // change.
  if (strncmp(text, field, static_cast<size_t>(size)) == 0) return false;
  // Clearing the whole field first leaves no tail of a longer old text: "ab" over "abcdef" is
  // followed by zeros only.
  memset(field, 0, static_cast<size_t>(size));
  memcpy(field, text, strlen(text));
  StampDialog().changed = true;
  return true;
}

void SetRowTexts(HWND list, int row, PlanChangeEntry& e) {
  if (!list) return;
  for (int column = 0; column < 6; ++column) ListView_SetItemText(list, row, column, FieldOf(e, column));
}

// Puts a text into a column of the selected row of the list (while an entry is selected).
void SetSelectedRowText(int column, char* text) {
  StampDialogState& s = StampDialog();
  // Changes the list row only; the entry gets its text later from the control through
  // StoreChangeEntryEdits. During a refill the rows do not yet match the entries, so nothing is
  // written.
  if (s.filling || !s.list || s.selected < 0 || s.selected >= EntryCount()) return;
  ListView_SetItemText(s.list, s.selected, column, text);
}

void ShowOwnNamesBox(HWND dialog) {
  const StampNamesBlock& n = StampDialog().working.names;
  // The box can be used only while flag bit 1 or 2 is set; bit 0 is its check mark. Flags of 5,
  // for example, give an enabled and checked box.
  EnableWindow(GetDlgItem(dialog, kStampOwnNames), (n.flags & 6) ? TRUE : FALSE);
  CheckDlgButton(dialog, kStampOwnNames, (n.flags & 1) ? BST_CHECKED : BST_UNCHECKED);
}

// The staff names of a change entry's source: department head and quality controller.
void SourceNames(int source, const char** boss, const char** controller) {
  // Both results start as an empty string, so they can be copied even when there is no application
  // record. The other results point into shared records, not to copies, and AppendChangeEntry
  // copies them at once.
  static const char kEmpty[] = "";
  *boss = *controller = kEmpty;
  const ProjectStoreState& stores = Stores();
  if (source == 1) {
    // The facility header's department head and controller, where the project manager keeps them.
    *boss = stores.header.text_219;
    *controller = stores.header.text_126;
  } else if (source == 2) {
    // The field header keeps its staff texts in the same order behind its second name.
    const char* f = reinterpret_cast<const char*>(&stores.fieldHeader);
    *boss = f + 144;
    *controller = f + 175;
  } else if (const Ond* ond = Module().ond) {
    *boss = ond->boss;
    *controller = ond->controller;
  }
}

void CopyText(char* field, size_t size, const char* text, size_t width) { CopyTextField(field, size, text, width); }

void TodayText(char* field, size_t size) {
  SYSTEMTIME now;
  GetSystemTime(&now);
  char text[64] = {0};
  DateString(text, now, 4);
  CopyText(field, size, text, sizeof text);
}

// Even distances from 32102 remove and odd ones add. Id 32105 is at distance 3, which gives index
// 1 and an odd remainder, so the text of combo 12005 is added to "TervFajta".
void OnHistoryButton(HWND dialog, int id) {
  const int index = (id - 32102) / 2;
  if (index < 0 || index > 3) return;
  int changed = 0;
  if ((id - 32102) % 2 == 0)
    DeleteComboTextFromHistory(dialog, kHistories[index].control, kHistories[index].section, kHistoryFile,
                               kHistoryTextSize, &changed);
  else
    AddComboTextToHistory(dialog, kHistories[index].control, kHistories[index].section, kHistoryFile,
                          kHistoryTextSize, &changed);
}

void OnOk(HWND dialog) {
  StampDialogState& s = StampDialog();
  char* base = reinterpret_cast<char*>(&s.working);
  // ReadIntoField raises the changed flag itself for each header text that differs, so OK without
  // an edit does not mark these texts as changed.
  for (const HeaderField& f : kHeaderFields) ReadIntoField(dialog, f.control, base + f.offset, f.size);
  // The selected entry's last edits may still be only in the controls, so they are stored before
  // the dialog ends.
  StoreChangeEntryEdits(dialog);
  if (IsDifferenceInThis(&s.working.names, &PlanStamp().names, sizeof(StampNamesBlock)) == 0) s.changed = true;
  EndDialog(dialog, 1);
}

void OnInitDialog(HWND dialog) {
  StampDialogState& s = StampDialog();
  SetDragCursors();
  DefaultWidths();
  SetDlgSysMenu(dialog);
  // The handle goes into the shared state, where the row updates, the refill and the cell editing
  // find it.
  s.list = InitListControlColumns(dialog, Module().resources, &ChangeListDesc(), kUserListIni);
  // Each limit is the field size less one for the terminator, for example 24 for a 25-byte field.
  // A field that changes size needs its limit changed here too.
  const struct {
    int control;
    int limit;
  } limits[] = {{12001, 24}, {12002, 24}, {12003, 15}, {12004, 72}, {12005, 72}, {12006, 72}, {12015, 72},
                {12010, 3},  {12011, 15}, {12012, 30}, {12013, 30}, {12014, 30}};
  for (const auto& l : limits) {
    // Combo boxes take their own limit message; an edit control's EM_LIMITTEXT would not limit
    // them.
    const bool combo = (l.control >= 12004 && l.control <= 12006) || l.control == 12015;
    SendDlgItemMessageA(dialog, l.control, combo ? CB_LIMITTEXT : EM_LIMITTEXT, static_cast<WPARAM>(l.limit), 0);
  }
  for (const HistoryCombo& h : kHistories) LoadComboHistory(dialog, h.control, h.section, kHistoryFile);
  char* base = reinterpret_cast<char*>(&s.working);
  for (const HeaderField& f : kHeaderFields) {
    // Large enough for the longest header field, 73 bytes.
    char text[80] = {0};
    CopyText(text, sizeof text, base + f.offset, static_cast<size_t>(f.size));
    SetDlgItemTextA(dialog, f.control, text);
  }
  // Index -1 falls back to the last entry, so five entries open with index 4 selected. This has to
  // precede FillChangeList, which is given the resulting s.selected.
  ShowSelectedChangeEntry(dialog, -1);
  FillChangeList(s.list, &ChangeListDesc(), s.selected);
  ShowOwnNamesBox(dialog);
  ToolTipSet& tips = Tips();
  // The set is static and still holds the windows of an earlier opening, so it is emptied before
  // new ones are registered.
  memset(&tips, 0, sizeof tips);
  for (int id : {32102, 32104, 32106, 32108}) SetToolTipWindow(&tips, dialog, id, kRemoveTooltip, TOOLTIP_SOURCE_MODULE);
  for (int id : {32103, 32105, 32107, 32109}) SetToolTipWindow(&tips, dialog, id, kAddTooltip, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&tips, dialog, kStampNamesDialog, kNamesTooltip, TOOLTIP_SOURCE_MODULE);
}

void OnCommand(HWND dialog, WPARAM wParam) {
  StampDialogState& s = StampDialog();
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id >= 12010 && id <= 12014) {
    // These five controls are edit boxes, and only a changed text matters. Their row follows each
    // keystroke, and also the texts that ShowSelectedChangeEntry sets.
    if (code != EN_CHANGE) return;
    const int column = id - 12010;
    // Holds the longest of these five fields, 31 bytes; the 73-byte content is a combo box and is
    // handled in the switch.
    char text[32] = {0};
    GetDlgItemTextA(dialog, id, text, kEntryFields[column].size);
    SetSelectedRowText(column, text);
    return;
  }
  switch (id) {
    case IDOK: OnOk(dialog); return;
    // Result 0 makes ShowPecsetDialogBox leave the record alone; the working copy is overwritten
    // at the next opening.
    case IDCANCEL: EndDialog(dialog, 0); return;
    case kHelpButton: OpenRegisterHelp(dialog, kHelpContext); return;
    case kStampContent: {
      char text[kHistoryTextSize] = {0};
      if (ComboChangeText(dialog, id, code, text, sizeof text)) SetSelectedRowText(5, text);
      return;
    }
    case kStampAdd: AddPlanChangeEntry(dialog); return;
    case kStampDelete: DeletePlanChangeEntry(dialog, 1); return;
    case kStampToday: {
      char text[16];
      TodayText(text, sizeof text);
      // Only the control is filled; the date enters the working copy when OK reads the header
      // texts.
      SetDlgItemTextA(dialog, 12003, text);
      return;
    }
    case kStampNameSource:
    case kStampNameSource + 1:
    case kStampNameSource + 2:
      // Goes straight into the project settings and not into the working copy, so Cancel does not
      // take it back. Existing entries keep their names; the choice counts for entries added
      // afterwards.
      SetChangeNameSource(id - kStampNameSource);
      if (ProjectSettingsRecord* settings = Module().settings) settings->change_marker = 1;
      CheckRadioButton(dialog, kStampNameSource, kStampNameSource + 2, id);
      return;
    case kStampOwnNames: {
      StampNamesBlock& n = s.working.names;
      if (n.flags & 1) {
        // Clears bit 0 only. Bits 1 and 2 stay, so the box remains enabled, but the names are
        // emptied and checking the box again does not bring them back.
        n.flags &= ~1;
        memset(n.designer, 0, sizeof n.designer);
        memset(n.reserved_35, 0, sizeof n.reserved_35);
        memset(n.controller, 0, sizeof n.controller);
        memset(n.first_designer, 0, sizeof n.first_designer);
        memset(n.editor, 0, sizeof n.editor);
        memset(n.boss, 0, sizeof n.boss);
      } else {
        n.flags |= 1;
      }
      CheckDlgButton(dialog, kStampOwnNames, (n.flags & 1) ? BST_CHECKED : BST_UNCHECKED);
      return;
    }
    case kStampNamesDialog:
      // A nonzero result means the flags in the working copy may have changed, so the box's
      // enabled state and check mark are taken from them again.
      if (DialogBoxParamA(Module().resources, "EgyediPecsetDialogBox", dialog, EgyediPecsetDlgProc, 0))
        ShowOwnNamesBox(dialog);
      return;
    default:
      if (id >= 32102 && id <= 32109) OnHistoryButton(dialog, id);
      return;
  }
}

}  // namespace

StampDialogState& StampDialog() {
  // One state serves the whole process and outlives the dialog, which is why ShowPecsetDialogBox
  // resets it before each opening and can still read it after the dialog has closed.
  static StampDialogState state;
  return state;
}

ListControlDesc& ChangeListDesc() {
  // Built once and kept, so the item count, current item and column widths in it are shared by all
  // callers.
  static ListControlDesc desc = MakeDescriptor();
  return desc;
}

int ChangeNameSource() {
  const ProjectSettingsRecord* settings = Module().settings;
  if (!settings) return 0;
  const int source = reinterpret_cast<const uint8_t*>(settings)[kChangeNameSourceOffset];
  // A stored byte outside 0..2 counts as 0, so a value of 7 selects the application record's staff
  // names.
  return source <= 2 ? source : 0;
}

void SetChangeNameSource(int source) {
  ProjectSettingsRecord* settings = Module().settings;
  // An unknown source or absent settings leave the stored byte as it is.
  if (settings && source >= 0 && source <= 2)
    reinterpret_cast<uint8_t*>(settings)[kChangeNameSourceOffset] = static_cast<uint8_t>(source);
}

int AppendChangeEntry(PlanStampData& record) {
  int count = record.change_count;
  if (count < 0) count = 0;
  if (count >= kPlanChangeEntries) return -1;
  // A negative count is written back as 0 before MakeNextChangeMark receives the record, and the
  // count is raised only once the mark is made.
  record.change_count = static_cast<int16_t>(count);
  PlanChangeEntry& e = record.changes[count];
  MakeNextChangeMark(&record, e.mark);
  record.change_count = static_cast<int16_t>(count + 1);
  memset(e.date, 0, sizeof e.date);
  memset(e.designer, 0, sizeof e.designer);
  memset(e.content, 0, sizeof e.content);
  TodayText(e.date, sizeof e.date);
  // Without an application record the designer stays empty, because the field was cleared above.
  if (const Ond* ond = Module().ond) CopyText(e.designer, sizeof e.designer, ond->user_name, sizeof ond->user_name);
  const char* boss = nullptr;
  const char* controller = nullptr;
  SourceNames(ChangeNameSource(), &boss, &controller);
  CopyText(e.boss, sizeof e.boss, boss, 31);
  CopyText(e.controller, sizeof e.controller, controller, 31);
  SetSlot(e.content, "?");
  return count;
}

bool RemoveChangeEntry(PlanStampData& record, int index) {
  int count = record.change_count;
  if (count < 0) count = 0;
  if (count > kPlanChangeEntries) count = kPlanChangeEntries;
  if (index < 0 || index >= count) return false;
  --count;
  // The ranges overlap, hence memmove. With five entries and index 1, count is now 4 and three
  // entries move from 2..4 to 1..3; removing the last entry moves nothing.
  memmove(&record.changes[index], &record.changes[index + 1],
          static_cast<size_t>(count - index) * sizeof(PlanChangeEntry));
  // Clears every slot from the new count to the end, not just the freed one; with a count of 4
  // that is slots 4..31.
  memset(&record.changes[count], 0, static_cast<size_t>(kPlanChangeEntries - count) * sizeof(PlanChangeEntry));
  record.change_count = static_cast<int16_t>(count);
  return true;
}

}  // namespace common

using common::StampDialog;

INT_PTR ShowPecsetDialogBox(HWND owner, int redrawFlag) {
  common::StampDialogState& s = StampDialog();
  memcpy(&s.working, &common::PlanStamp(), sizeof s.working);
  s.changed = false;
  s.selected = -1;
  // Forgets an in-place edit of an earlier opening, so the first cell edit takes its column from
  // the mouse.
  s.lastEditKey = 0;
  s.lastEditColumn = -1;
  const INT_PTR result = DialogBoxParamA(common::Module().resources, "PecsetDialogBox", owner, PecsetDlgProc, 0);
  // DialogBoxParam gives -1 when the dialog cannot be created and Cancel gives 0; neither may
  // touch the record.
  if (result > 0 && s.changed) {
    // The record must be replaced first, because the save and the rebinding that follow take no
    // argument and do not receive the working copy.
    memcpy(&common::PlanStamp(), &s.working, sizeof s.working);
    SavePlanStampData();
    if (redrawFlag) {
      BindStampChangeTexts();
      FastWindowRedraw();
    }
  }
  return result;
}

INT_PTR CALLBACK PecsetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The procedure keeps nothing of its own; all messages work on the shared state that
  // ShowPecsetDialogBox prepared.
  common::StampDialogState& s = StampDialog();
  switch (message) {
    case WM_INITDIALOG:
      common::OnInitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      common::OnCommand(dialog, wParam);
      return TRUE;
    case WM_HELP:
      common::OpenRegisterHelp(dialog, common::kHelpContext);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm) return FALSE;
      // The list support calls back for a new selection, the delete key and a cell edit; the last
      // argument tells it whether cells may be edited.
      ListControlNotify(dialog, static_cast<int>(nm->idFrom), nm, &common::ChangeListDesc(),
                        ChangeListSelectionChanged, DeleteChangeEntryKey, nullptr, EditChangeListCell, nullptr,
                        common::FieldStoreWritable() ? 1 : 0);
      return TRUE;
    }
    case WM_DRAWITEM:
      DrawListControlItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), s.list, &common::ChangeListDesc(), 1);
      return TRUE;
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 1);
      return TRUE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // A row dropped outside every row is deleted without a question.
      if (IsListControlDragActive() && ListControlDragEnd() == -1) DeletePlanChangeEntry(dialog, 0);
      return TRUE;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == common::kDefaultWidthsItem || wParam == common::kDefaultWidthsItem) {
        SetListControlColumnWidths(s.list, common::ChangeListDesc(), common::DefaultWidths());
        return TRUE;
      }
      return FALSE;
    case WM_SETCURSOR:
      CallToolTipWindow(&common::Tips(), dialog, wParam, lParam);
      // Returning FALSE leaves the normal cursor handling to Windows after the tooltip code has
      // seen the message.
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&common::Tips(), dialog);
      return TRUE;
    case WM_DESTROY:
      common::SetDragCursors();
      DestroyToolTipWindow(&common::Tips(), dialog);
      // Runs before DialogBoxParam returns. Only the list and tooltips are taken down; the working
      // copy is still needed by ShowPecsetDialogBox.
      CloseListControl(&s.list, &common::ChangeListDesc(), kUserListIni);
      return TRUE;
    default:
      return FALSE;
  }
}

void ShowSelectedChangeEntry(HWND dialog, int index) {
  common::StampDialogState& s = StampDialog();
  const bool editing = common::EditingEnabled();
  int count = s.working.change_count;
  if (count < 0) count = 0;
  // Tested with the count before it is limited to 32, so a full or overfull record disables Add.
  EnableWindow(GetDlgItem(dialog, common::kStampAdd), count < kPlanChangeEntries && editing);
  const bool entries = count > 0 && editing;
  for (const common::EntryField& f : common::kEntryFields) EnableWindow(GetDlgItem(dialog, f.control), entries);
  // 32108 and 32109 are the history buttons of the content combo, so they follow the entry
  // controls and not the header ones.
  for (int id : {static_cast<int>(common::kStampDelete), 32108, 32109})
    EnableWindow(GetDlgItem(dialog, id), entries);
  EnableWindow(GetDlgItem(dialog, IDOK), editing);
  for (const common::HeaderField& f : common::kHeaderFields) EnableWindow(GetDlgItem(dialog, f.control), editing);
  // The Today button and the history buttons of the three header combos.
  for (int id = 32101; id <= 32107; ++id) EnableWindow(GetDlgItem(dialog, id), editing);
  CheckRadioButton(dialog, common::kStampNameSource, common::kStampNameSource + 2,
                   common::kStampNameSource + common::ChangeNameSource());
  if (count > kPlanChangeEntries) count = kPlanChangeEntries;
  s.working.change_count = static_cast<int16_t>(count);
  // An index outside the entries selects the last one. With no entries it becomes -1, and the "?"
  // shown below is never stored because StoreChangeEntryEdits returns for -1.
  if (index < 0 || index >= count) index = count - 1;
  // Must be set before the texts below: setting an edit control raises EN_CHANGE, and OnCommand
  // would otherwise write the new texts into the previously selected row.
  s.selected = index;
  for (int column = 0; column < 6; ++column) {
    char text[80] = "?";
    if (index >= 0)
      common::CopyText(text, sizeof text, common::FieldOf(s.working.changes[index], column),
                       static_cast<size_t>(common::kEntryFields[column].size));
    SetDlgItemTextA(dialog, common::kEntryFields[column].control, text);
  }
}

void FillChangeList(HWND list, ListControlDesc* desc, int select) {
  if (!list || !desc) return;
  common::StampDialogState& s = StampDialog();
  // Deleting rows and inserting a selected one raises notifications, which
  // ChangeListSelectionChanged ignores while this is set. Otherwise they would store control texts
  // and move the selection halfway through the refill.
  s.filling = true;
  ListView_DeleteAllItems(list);
  desc->item_count = 0;
  desc->current_item = -1;
  const int count = common::EntryCount();
  for (int i = 0; i < count; ++i) {
    LVITEMA item;
    memset(&item, 0, sizeof item);
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    item.iItem = i;
    // The row carries its entry index as item data, the value ChangeListSelectionChanged checks
    // against the entry count.
    item.lParam = i;
    item.pszText = s.working.changes[i].mark;
    if (i == select) {
      item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
      desc->current_item = i;
    }
    ListView_InsertItem(list, &item);
    common::SetRowTexts(list, i, s.working.changes[i]);
    desc->item_count = i + 1;
  }
  ListControlShowSelected(list, desc);
  // With no entries the list may still show a single row after the call above; it gets an
  // explanatory text. The text is loaded on first need and kept for later refills.
  if (count == 0 && ListView_GetItemCount(list) == 1) {
    static char placeholder[128] = {0};
    if (!placeholder[0]) LoadStringA(common::Module().resources, common::kEmptyListText, placeholder, sizeof placeholder);
    if (placeholder[0]) ListView_SetItemText(list, 0, 0, placeholder);
  }
  s.filling = false;
}

void ChangeListSelectionChanged(HWND dialog, LPARAM itemData) {
  common::StampDialogState& s = StampDialog();
  if (s.filling) return;
  const int count = common::EntryCount();
  // With no entries every value fails this test, so clicking the placeholder row only beeps.
  if (itemData < 0 || itemData >= count) {
    MessageBeep(0);
    return;
  }
  // Remembered because ShowSelectedChangeEntry replaces s.selected. The edits are stored before it
  // runs, since it also overwrites the controls they are read from.
  const int previous = s.selected;
  StoreChangeEntryEdits(dialog);
  if (previous >= 0 && previous < count) common::SetRowTexts(s.list, previous, s.working.changes[previous]);
  ShowSelectedChangeEntry(dialog, static_cast<int>(itemData));
  // An in-place edit left with Down or Up goes on in the same column of the new row.
  if (common::FieldStoreWritable() && s.lastEditKey && s.lastEditColumn >= 0) {
    const int key = s.lastEditKey;
    // The key is used up before the next edit, which sets it again if it too is left with such a
    // key; the column is kept for EditChangeListCell.
    s.lastEditKey = 0;
    ListControlKeyScroll(s.list, common::ChangeListDesc().current_item, key);
    EditChangeListCell(dialog);
  }
}

void EditChangeListCell(HWND dialog) {
  common::StampDialogState& s = StampDialog();
  ListControlDesc& desc = common::ChangeListDesc();
  const int index = s.selected;
  if (!common::FieldStoreWritable() || !s.list || index < 0 || index >= common::EntryCount()) return;
  // A column of 0 or more continues a previous edit; -1 means the mouse position decides.
  int column = s.lastEditColumn;
  if (column < 0) {
    // The column under the mouse, from the row's left edge and the columns' current widths.
    RECT row;
    POINT cursor;
    if (!ListView_GetItemRect(s.list, desc.current_item, &row, LVIR_BOUNDS) || !GetCursorPos(&cursor) ||
        !ScreenToClient(s.list, &cursor))
      return;
    int left = row.left;
    // For a row starting at 0 with widths 28, 80 and 111, x = 50 lies in 28..107 and gives column
    // 1. A point right of the last column gives none and ends the edit.
    for (int c = 0; c < 6; ++c) {
      const int right = left + desc.current_widths[c];
      if (cursor.x >= left && cursor.x < right) {
        column = c;
        break;
      }
      left = right;
    }
    if (column < 0) return;
  }
  // The field sizes less one for the terminator, in column order; they must follow kEntryFields.
  static const int kLimits[6] = {3, 15, 30, 30, 30, 72};
  char buffer[80] = {0};
  // The text comes from the control, which may hold edits not yet in the entry.
  GetDlgItemTextA(dialog, common::kEntryFields[column].control, buffer, kLimits[column] + 1);
  int key = 0;
  ListControlTextEdit(dialog, s.list, &desc, column, buffer, kLimits[column], common::kEntryFields[column].control,
                      &key, 1, nullptr);
  // The content control is a combo box outside the EN_CHANGE path of the other five, so control
  // and row are both set here.
  if (column == 5) {
    SetDlgItemTextA(dialog, common::kStampContent, buffer);
    common::SetSelectedRowText(5, buffer);
  }
  s.lastEditKey = key;
  // Without a continuation key the column is dropped, so the next edit asks the mouse again.
  s.lastEditColumn = key ? column : -1;
}

void DeleteChangeEntryKey(HWND dialog) { DeletePlanChangeEntry(dialog, 0); }

void AddPlanChangeEntry(HWND dialog) {
  common::StampDialogState& s = StampDialog();
  // Saves the edits of the entry being left, before the new entry's texts replace them in the
  // controls. They stay stored even if the record turns out to be full.
  StoreChangeEntryEdits(dialog);
  const int index = common::AppendChangeEntry(s.working);
  if (index < 0) {
    MessageBeep(0);
    return;
  }
  ShowSelectedChangeEntry(dialog, index);
  FillChangeList(s.list, &common::ChangeListDesc(), s.selected);
  s.changed = true;
}

void DeletePlanChangeEntry(HWND dialog, int ask) {
  common::StampDialogState& s = StampDialog();
  const int index = s.selected;
  // Without editing nothing may be removed, whichever way the delete came.
  if (!common::EditingEnabled() || index < 0 || index >= common::EntryCount()) {
    MessageBeep(0);
    return;
  }
  if (ask && StrovanBoxQuestion(dialog, common::Module().resources, common::kDeleteQuestion,
                                s.working.changes[index].mark, 16, 4) != IDYES)
    return;
  common::RemoveChangeEntry(s.working, index);
  s.changed = true;
  // The same index now shows the entry that moved up, or the last one if the end was removed. The
  // control texts are not stored beforehand, since they belong to the removed entry.
  ShowSelectedChangeEntry(dialog, index);
  FillChangeList(s.list, &common::ChangeListDesc(), s.selected);
}

// Must run while s.selected still names the entry whose texts are in the controls; otherwise they
// would land in another entry. Differences raise the changed flag through ReadIntoField.
void StoreChangeEntryEdits(HWND dialog) {
  common::StampDialogState& s = StampDialog();
  if (s.selected < 0 || s.selected >= common::EntryCount()) return;
  PlanChangeEntry& e = s.working.changes[s.selected];
  for (int column = 0; column < 6; ++column)
    common::ReadIntoField(dialog, common::kEntryFields[column].control, common::FieldOf(e, column),
                          common::kEntryFields[column].size);
}
