// The connection list (see connect_list.h).
#include "pageconnect/connect_list.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "pageconnect/page_connect_element.h"
#include "records/logical_grid.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// Turns the current field's page connection records into rows of text, shows them in a list
// control shared by several dialogs, and turns a selected row back into the partner element. A
// fill reads the file, filters the records, formats each into a row and preselects the first one
// on the current page. The control then asks for its cell texts by notification, and a selection
// parses the row's last column. Rows and options live in one shared state, the selection in
// PageConnect().partner. The list control has to be opened before a fill, which otherwise stops
// after clearing the partner.
constexpr int kMissingFileMessage = 131;
constexpr int kForeignFileMessage = 132;
constexpr int kHighestPage = 512;
constexpr int kHighestNumber = 4095;  // a connection number has 12 bits in the cell

// The fixed texts of the rows: module strings 161 to 166, read once.
struct FixedTexts {
  // The initial texts are the fallbacks: a text is replaced only when its module string exists and
  // is not empty.
  char notAnalysed[64] = "Nem elemzett!...";
  // The literal is split because 'b' and 'e' are hexadecimal digits and would otherwise be read as
  // part of the \xf5 escape.
  char intoField[64] = "Mez\xf5" "be!....";
  char junction[64] = "\xc1tk\xf6t\xe9spont!...";
  char uninterpreted[64] = "Nem \xe9rtelmezett kapcsolat!...";
  char pageLink[64] = "Lapkapcsolat...";
  char leaving[64] = "- (?/?) Lapot/mez\xf5t elhagy\xf3!!!....";
  bool loaded = false;
};
const FixedTexts& Texts() {
  static FixedTexts t;
  if (!t.loaded) {
    // The order must follow the string ids: 161 goes to notAnalysed, 166 to leaving.
    char* const texts[] = {t.notAnalysed, t.intoField, t.junction, t.uninterpreted, t.pageLink, t.leaving};
    for (int i = 0; i < 6; ++i) {
      char text[64] = {};
      if (LoadStringA(Resources(), 161 + i, text, sizeof text) > 0) snprintf(texts[i], 64, "%s", text);
    }
    // Set even when strings were not found, so the fallbacks then stay for the rest of the run.
    t.loaded = true;
  }
  return t;
}

// Reads at most width characters, so a record field filled to its end without a closing zero is
// not overrun.
std::string Bounded(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

std::string Number(int value) { return value == 0 ? "-" : std::to_string(value); }

// Runs one of the append functions on an empty string, which leaves just the sign it adds.
std::string Sign(void (*append)(char*)) {
  char sign[40] = {};
  append(sign);
  return sign;
}

// The field's sign and id ("=ME??" outside 1..255).
std::string FieldName(int field) {
  // FieldDesignation counts fields from 0, the records from 1.
  char text[64] = {};
  common::fieldgroups::FieldDesignation(field - 1, text, sizeof text);
  return text;
}

std::string FieldNumberText(int field) {
  char text[16];
  // Field 7 gives "- (  7.) " followed by its name.
  snprintf(text, sizeof text, "- (%3i.) ", field);
  return text + FieldName(field);
}

// The page number offset of a field: the current plan's for the current field, the project's
// first page number of another field 1..254, none otherwise.
int FieldPageOffset(int field, const ConnectListContext& context) {
  if (field == context.currentField) return context.pageOffset;
  // A first page number of 21 gives the offset 20, so page 3 of that field is shown as 23.
  if (field >= 1 && field <= 254) return common::Stores().pageOffsets.first_page[field - 1] - 1;
  return 0;
}

std::string GridPosition(int page, int column, int row) {
  char text[40] = {};
  FormatGridPositionText(page, column, row, text);
  return text;
}

void Enable(HWND dialog, int id, bool on) {
  // The dialogs sharing the list do not all need to have every button; one that is missing is
  // skipped.
  if (HWND item = GetDlgItem(dialog, id)) EnableWindow(item, on ? TRUE : FALSE);
}

int CurrentFieldNumber() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}

}  // namespace

ConnectListState::ConnectListState() {
  memset(&desc, 0, sizeof desc);
  strcpy(desc.section, "SetConnectList");
  desc.column_count = kConnectListColumns;
  desc.current_item = -1;
  desc.first_title_id = kConnectListFirstTitle;
  desc.control_id = kConnectListControl;
  // The last width is 0: the key column 11 takes no room on the screen, but its text stays in the
  // row for the selection to read.
  const int32_t widths[kConnectListColumns] = {90, 90, 110, 36, 70, 80, 110, 110, 120, 90, 36, 0};
  for (int i = 0; i < kConnectListColumns; ++i) desc.saved_widths[i] = desc.current_widths[i] = widths[i];
}

// One state serves every dialog, so a dialog opened on top of another one with the same list has
// to save and restore the list, rows and position itself.
ConnectListState& ConnectList() {
  static ConnectListState state;
  return state;
}

ConnectListContext CurrentConnectListContext() {
  ConnectListContext c;
  c.currentField = CurrentFieldNumber();
  const PlanStateRecord* plan = PlanState();
  c.currentPage = plan ? plan->current_page : 0;
  c.pageOffset = common::Pages().pageOffset;
  return c;
}

bool IsValidConnectSelection(int page, int column, int row) {
  // A partner whose page was zeroed fails here, which is how a cleared selection is recognised.
  return page >= 1 && page <= kHighestPage && column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows;
}

// Page 0 passes the range test on purpose of the fill loop: an all-zero record counts neither as
// linked here nor as leading to another field, so it gets through under any options and can end
// the loop.
bool IsConnectRecordListed(const PageConnectRecord& r, const ConnectListContext& context, int showLinked,
                           int showFieldConnections) {
  // Column 80 would be column 0 of the next row: only the grid's columns are listed.
  if (r.page < 0 || r.page > kHighestPage || r.column >= kGridColumns || r.row >= kGridRows) return false;
  // With current field 2, a target field 2 with page 5 and column 10 is linked here and needs
  // showLinked; a target field 3 needs showFieldConnections; a target field 0 is listed under any
  // options.
  const bool linkedHere = r.target_field == context.currentField && r.target_page != 0 && r.target_column != 0;
  const bool otherField = r.target_field != context.currentField && r.target_field != 0;
  return (showLinked || !linkedHere) && (showFieldConnections || !otherField);
}

ConnectListRow MakeConnectListRow(const PageConnectRecord& r, int recordSize, const ConnectListContext& context) {
  const FixedTexts& t = Texts();
  const common::PageStateTexts& states = common::PageStates();
  ConnectListRow row;
  std::string* c = row.columns;
  char text[64];
  // Only the shown number carries the offset: page 3 with offset 20 reads " 23. ".
  snprintf(text, sizeof text, "%3i. ", r.page + context.pageOffset);
  c[0] = std::string(text) + (r.page == context.currentPage ? states.activePage : states.page);
  c[1] = GridPosition(r.page + context.pageOffset, r.column, r.row);
  c[2] = Bounded(r.connection_name, sizeof r.connection_name);
  c[3] = Number(r.own_number);
  // The place's field is named only when it differs from the current one; otherwise the column
  // stays empty.
  if (r.place_field != context.currentField) c[4] = FieldName(r.place_field);
  c[5] = Sign(AppendPlaceSign) + Bounded(r.place_name, sizeof r.place_name);
  if (r.panel_number > 0) c[5] += "/" + Bounded(r.panel_name, sizeof r.panel_name);

  const std::string device = Bounded(r.element_text, sizeof r.element_text);
  const std::string point = Bounded(r.detail_text, sizeof r.detail_text);
  switch (r.kind) {
    case 1:
      c[6] = device;
      c[7] = point;
      // The far end text is added only for files whose records have the full size.
      if (recordSize == kPageConnectRecordBytes) c[7] += "->" + Bounded(r.far_end_text, sizeof r.far_end_text);
      break;
    case 2:
    case 3:
      c[6] = Sign(AppendDeviceSign) + device;
      c[7] = Sign(AppendTerminalSign) + point;
      break;
    case 0: c[6] = t.notAnalysed; break;
    case 4: c[6] = t.junction; break;
    case 8: c[6] = device; break;
    default: c[6] = t.uninterpreted; break;
  }

  // A target counts as a position only when both its page and column are nonzero; with a field
  // alone, the row says that the element leads into that field, and with neither, that it leaves
  // the page.
  if (r.target_page != 0 && r.target_column != 0) {
    if (r.target_field == context.currentField) c[8] = t.pageLink;
    else if (r.target_field == 0) c[8] = "- (?) =ME??";
    else c[8] = FieldNumberText(r.target_field);
    // The target's page is shown with the offset of its own field, which may differ from this
    // row's.
    c[9] = GridPosition(r.target_page + FieldPageOffset(r.target_field, context), r.target_column, r.target_row);
  } else if (r.target_field != 0) {
    c[8] = FieldNumberText(r.target_field);
    c[9] = t.intoField;
  } else {
    c[8] = t.leaving;
  }
  c[10] = Number(r.partner_number);
  // The key holds the page without offset, so a selection gets back the stored number. Five
  // numbers of up to 11 characters, four commas and two brackets make 61, which fits the buffer.
  snprintf(text, sizeof text, "(%i,%i,%i,%i,%i)", r.page, r.column, r.row, r.target_field, r.own_number);
  c[11] = text;
  return row;
}

// For "(3,12,7,2,45)" each turn skips one character, first the bracket and then a comma, and reads
// up to the next non-digit: 3, 12, 7, 2, 45. The skipped character is not compared and the closing
// bracket is not looked at. On false, the numbers read so far are already in values.
bool ParseConnectListKey(const char* text, int values[5]) {
  if (!text) return false;
  const char* at = text;
  for (int i = 0; i < 5; ++i) {
    if (!*at) return false;
    ++at;  // the separator before each number
    char* end = nullptr;
    const long v = strtol(at, &end, 10);
    if (end == at) return false;
    values[i] = static_cast<int>(v);
    at = end;
  }
  return true;
}

void FillPageConnectList(HWND dialog) {
  ConnectListState& l = ConnectList();
  PartnerElementState& partner = PageConnect().partner;
  const ConnectListContext context = CurrentConnectListContext();
  Enable(dialog, kPreviousPageButton, false);
  Enable(dialog, kNextPageButton, false);
  // Cleared before anything can fail, so no partner from an earlier fill survives an unreadable
  // file or an empty list.
  partner.page = partner.column = partner.row = 0;
  partner.targetField = context.currentField;
  if (l.listMode != 2) Enable(dialog, kConfirmPageButton, true);
  if (!l.list) return;

  l.rows.clear();
  int current = -1;
  std::vector<PageConnectRecord> records;
  int size = kPageConnectRecordBytes;
  const int read = ReadPageConnectRecords(context.currentField, &records, &size);
  if (read == kPageConnectMissing) ReportPageConnectFile(dialog, kMissingFileMessage, context.currentField);
  if (read == kPageConnectForeign) ReportPageConnectFile(dialog, kForeignFileMessage, context.currentField);
  for (const PageConnectRecord& r : records) {
    if (!IsConnectRecordListed(r, context, l.showLinked, l.showFieldConnections)) continue;
    // An all-zero record marks the end of the used records; whatever follows it is not listed.
    if (r.page == 0 && r.column == 0 && r.row == 0 && r.target_field == 0) break;
    // Only the first listed record of the current page is taken; later ones on that page leave the
    // partner alone.
    if (current < 0 && r.page == context.currentPage) {
      current = static_cast<int>(l.rows.size());
      partner.page = r.page;
      partner.column = r.column;
      partner.row = r.row;
      partner.targetField = r.target_field;
      partner.number = r.own_number;
      snprintf(partner.name, sizeof partner.name, "%s", Bounded(r.connection_name, sizeof r.connection_name).c_str());
    }
    l.rows.push_back(MakeConnectListRow(r, size, context));
  }
  // The rows are complete before the control learns their count, because it fetches its texts from
  // them. A current of -1 means no row is selected.
  ListControlResetItems(l.list, &l.desc, static_cast<int>(l.rows.size()), current);
  ListControlSelectCurrent(l.list, &l.desc);
  ListControlShowSelected(l.list, &l.desc);
  Enable(dialog, IDOK, current >= 0);
  Enable(dialog, kShowSelectedButton, current >= 0);
}

// The row is an index into the rows of the last fill; one outside them beeps and leaves the
// partner as it was.
void SelectPageConnectRow(HWND dialog, LPARAM row) {
  ConnectListState& l = ConnectList();
  if (row < 0 || row >= static_cast<LPARAM>(l.rows.size())) {
    MessageBeep(0);
    return;
  }
  const ConnectListRow& r = l.rows[static_cast<size_t>(row)];
  PartnerElementState& partner = PageConnect().partner;
  int key[5] = {0, 0, 0, 0, 0};
  // The result is not needed: the key starts as zeros, and a page left at 0 makes the selection
  // invalid below.
  ParseConnectListKey(r.columns[11].c_str(), key);
  partner.page = key[0];
  partner.column = key[1];
  partner.row = key[2];
  partner.targetField = key[3];
  // A number outside 0 to 4095 would not fit the cell's 12 bits and becomes 0, meaning none.
  partner.number = key[4] >= 0 && key[4] <= kHighestNumber ? key[4] : 0;
  snprintf(partner.name, sizeof partner.name, "%s", r.columns[2].c_str());
  const bool valid = IsValidConnectSelection(partner.page, partner.column, partner.row);
  // chosenPage keeps its last value when the row is invalid, while the partner's position is
  // zeroed.
  if (valid) l.chosenPage = partner.page;
  else partner.page = partner.column = partner.row = 0;
  Enable(dialog, IDOK, valid);
  Enable(dialog, kShowSelectedButton, valid);
}

void OpenConnectListControl(HWND dialog) {
  ConnectListState& l = ConnectList();
  // The default widths are kept before InitListControlColumns receives the descriptor for writing.
  l.defaults.Keep(dialog, l.desc);
  l.list = InitListControlColumns(dialog, Resources(), &l.desc, kUserListIni);
}

void CloseConnectListControl() {
  ConnectListState& l = ConnectList();
  CloseListControl(&l.list, &l.desc, kUserListIni);
}

bool HandleConnectListMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                              ListDialogCallback onDoubleClick) {
  ConnectListState& l = ConnectList();
  switch (message) {
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Messages of other controls return false, so the calling dialog procedure goes on with
      // them.
      if (!item || static_cast<int>(item->CtlID) != kConnectListControl) return false;
      DrawListControlItem(item, l.list, &l.desc, 1);
      return true;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kConnectListControl) return false;
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        // The row is taken from the item's lParam, the same index SelectPageConnectRow works with,
        // not from its position in the control.
        const LPARAM row = info->item.lParam;
        const int column = info->item.iSubItem;
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0) {
          // The buffer belongs to the control. It is emptied first, so a row or column out of
          // range shows as blank, and longer texts are cut to its size.
          info->item.pszText[0] = 0;
          if (row >= 0 && row < static_cast<LPARAM>(l.rows.size()) && column >= 0 && column < kConnectListColumns)
            snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s",
                     l.rows[static_cast<size_t>(row)].columns[column].c_str());
        }
        return true;
      }
      // The remaining notifications go to the common list code, which gets the selection and
      // double click callbacks here.
      ListControlNotify(dialog, kConnectListControl, nm, &l.desc, SelectPageConnectRow, nullptr, nullptr, onDoubleClick,
                        nullptr, 0);
      return true;
    }
    case WM_SYSCOMMAND: return l.defaults.OnSysCommand(wParam, l.list, l.desc);
    default: return false;
  }
}

}  // namespace schemora
