// The connection list: the page connection file of the current field shown as a twelve-column
// list ("SetConnectList"), one row per listed record, which every linking, search and assignment
// dialog shares. A row's last column, "(page,column,row,target field,own number)", is what a
// selection reads back into the partner of the linking flows.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include <commctrl.h>

#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "pageconnect/page_connect_file.h"

namespace schemora {

constexpr int kConnectListColumns = 12;
constexpr int kConnectListControl = 1651;
constexpr int kConnectListFirstTitle = 27110;  // the column titles, 27110 to 27121
constexpr int kShowLinkedBox = 10613, kShowFieldConnectionsBox = 10614, kShowSelectedButton = 10414;
constexpr int kPreviousPageButton = 13004, kNextPageButton = 13005, kConfirmPageButton = 12001;

struct ConnectListRow {
  std::string columns[kConnectListColumns];
};

// The module's list state: the rows of the shown list, its control, the list mode of the linking
// dialog and the two list options.
struct ConnectListState {
  ListControlDesc desc;
  HWND list = nullptr;
  std::vector<ConnectListRow> rows;
  int listMode = 0;              // 0 page list, 1 connection list then point, 2 connection list links
  int showLinked = 0;            // also this field's elements that are linked already
  int showFieldConnections = 0;  // also elements that lead to another field
  int chosenPage = 0;            // the page to show: the page list's row, a selected row's page
  common::fieldgroups::ListDefaultWidths defaults;
  ConnectListState();
};
ConnectListState& ConnectList();

// What a row's texts depend on besides its record.
struct ConnectListContext {
  int currentField = 0;
  int currentPage = 0;
  int pageOffset = 0;  // the current plan's page number offset
};
ConnectListContext CurrentConnectListContext();

// Whether the record is listed under the options (a record off the grid never is).
bool IsConnectRecordListed(const PageConnectRecord& record, const ConnectListContext& context, int showLinked,
                           int showFieldConnections);
// The twelve column texts of a record of a file with records of recordSize bytes.
ConnectListRow MakeConnectListRow(const PageConnectRecord& record, int recordSize, const ConnectListContext& context);
// Column 11 read back: page, column, row, target field and own number, each after one separator.
// False when it does not hold five numbers.
bool ParseConnectListKey(const char* text, int values[5]);

// Fills the dialog's connection list from the current field's file; the first listed record on the
// current page becomes the current row and the partner, and buttons 1 and 10414 follow it.
void FillPageConnectList(HWND dialog);
// The selection callback of the list: the row's key becomes the partner (cleared for a row off
// the grid, which disables buttons 1 and 10414).
void SelectPageConnectRow(HWND dialog, LPARAM row);

// The list's messages in a dialog procedure: its columns at the start, its texts, drawing and
// notifications (a double click runs onDoubleClick), the default widths (1006) and the close.
// Each returns true when it handled the message.
void OpenConnectListControl(HWND dialog);
void CloseConnectListControl();
bool HandleConnectListMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                              ListDialogCallback onDoubleClick);

// The selection of the linking flows lies on the grid: page 1..512, column 0..79, row 0..49.
bool IsValidConnectSelection(int page, int column, int row);

}  // namespace schemora
