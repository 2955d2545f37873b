#include "devices/device_detail_views.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/lists/list_control.h"
#include "common/masterdata/connect_points.h"
#include "frame/library_state.h"

namespace pickora {
namespace {

constexpr int kExtendedList = 1660;
constexpr int kBoxList = 1661;
constexpr int32_t kTwoColumnWidths[2] = {160, 220};  // the defaults of the system menu's 1006

struct DetailState {
  char names[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES] = {};
  char values[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES] = {};
  int rows = 0;
  const DetailChoice* choice = nullptr;
  HWND list = nullptr;
};
DetailState& D() {
  static DetailState state;
  return state;
}

ListControlDesc& ExtendedDesc() {
  static ListControlDesc desc = {"KeszulekAdatList", 0, 2, 0, -1, 20700, kExtendedList, {0, 0}, {160, 220}, {160, 220}};
  return desc;
}
ListControlDesc& BoxDesc() {
  static ListControlDesc desc = {"BoxConnectDList", 0, 2, 0, -1, 20702, kBoxList, {0, 0}, {160, 220}, {160, 220}};
  return desc;
}

// A topic of the "Database" help file.
void ShowHelpTopic(HWND dialog, int topic) {
  char file[MAX_PATH] = {0};
  SetSystemHelpName("Database", file, sizeof file);
  HtmlHelpA(dialog, file, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

bool HeaderSet(const char* h) { return h && h[0] && h[0] != '?'; }

int HeaderCount(const DetailChoice& c) {
  int count = 0;
  for (int i = 0; i < 3; ++i)
    if (HeaderSet(c.headers[i])) count = i + 1;
  return count;
}

// A list view's cell text by callback.
void AnswerCell(const NMHDR* nm, const char* (*text)(int row, int column)) {
  NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(nm));
  if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return;
  snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s",
           text(static_cast<int>(info->item.lParam), info->item.iSubItem));
}

const char* ExtendedCell(int row, int column) {
  if (row < 0 || row >= D().rows) return "";
  return column == 0 ? D().names[row] : D().values[row];
}

const char* BoxCell(int row, int column) {
  const BoxConnectPointList& points = common::BoxConnectPoints();
  if (row < 0 || row >= points.count || row >= BOX_CONNECT_POINTS_MAX) return "";
  return column == 0 ? points.items[row].name : points.items[row].text;
}

void ShowExtendedRow(HWND dialog, LPARAM row) {
  if (row < 0 || row >= D().rows) {
    MessageBeep(0);
    return;
  }
  SetDlgItemTextA(dialog, 32101, D().names[row]);
  SetDlgItemTextA(dialog, 32103, D().values[row]);
}

INT_PTR CALLBACK ExtendedDataDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DetailState& d = D();
  switch (message) {
    case WM_INITDIALOG: {
      d.list = InitListControlColumns(dialog, Resources(), &ExtendedDesc(), kUserListIni);
      const int headers = HeaderCount(*d.choice);
      for (int i = 0; i < 3; ++i) {
        SendDlgItemMessageA(dialog, 1665 + i, EM_LIMITTEXT, 20, 0);
        SetDlgItemTextA(dialog, 1653 + i, i < headers ? d.choice->headers[i] : "");
        SetDlgItemTextA(dialog, 1665 + i, i < headers ? d.choice->values[i] : "");
      }
      SetDlgItemTextA(dialog, 32101, d.rows ? d.names[0] : "");
      SetDlgItemTextA(dialog, 32103, d.rows ? d.values[0] : "");
      ListControlResetItems(d.list, &ExtendedDesc(), d.rows, d.rows ? 0 : -1);
      ListControlShowSelected(d.list, &ExtendedDesc());
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kExtendedList) return 0;
      if (nm->code == LVN_GETDISPINFOA) AnswerCell(nm, ExtendedCell);
      else ListControlNotifySimple(dialog, kExtendedList, nm, &ExtendedDesc(), ShowExtendedRow, 0);
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, 0);  // a view: the typed values are not taken over
          return TRUE;
        case 2082:
          ShowHelpTopic(dialog, 116);
          return TRUE;
      }
      return FALSE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != 1006) return FALSE;
      SetListControlColumnWidths(d.list, ExtendedDesc(), kTwoColumnWidths);
      return TRUE;
    case WM_DESTROY:
      CloseListControl(&d.list, &ExtendedDesc(), kUserListIni);
      return FALSE;
  }
  return FALSE;
}

INT_PTR CALLBACK BoxStructureDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DetailState& d = D();
  switch (message) {
    case WM_INITDIALOG: {
      d.list = InitListControlColumns(dialog, Resources(), &BoxDesc(), kUserListIni);
      int count = common::BoxConnectPoints().count;
      count = count < 0 ? 0 : count > BOX_CONNECT_POINTS_MAX ? BOX_CONNECT_POINTS_MAX : count;
      ListControlResetItems(d.list, &BoxDesc(), count, count ? 0 : -1);
      ListControlShowSelected(d.list, &BoxDesc());
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kBoxList) return 0;
      if (nm->code == LVN_GETDISPINFOA) AnswerCell(nm, BoxCell);
      else ListControlNotifySimple(dialog, kBoxList, nm, &BoxDesc(), nullptr, 1);
      return 1;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != 1006) return FALSE;
      SetListControlColumnWidths(d.list, BoxDesc(), kTwoColumnWidths);
      return TRUE;
    case WM_DESTROY:
      CloseListControl(&d.list, &BoxDesc(), kUserListIni);
      return FALSE;
  }
  return FALSE;
}

}  // namespace

int ExtendedRowCount(const char (*names)[DEVICE_DATA_NAME_BYTES], const char (*values)[DEVICE_DATA_VALUE_BYTES]) {
  for (int row = DEVICE_DATA_ROWS; row > 0; --row)
    if (names[row - 1][0] || values[row - 1][0]) return row;
  return 0;
}

void ShowExtendedDataBox(HWND owner, const DetailChoice& choice) {
  const int headers = HeaderCount(choice);
  if (headers == 0) {
    StrovanBoxQuestion(owner, Resources(), kNoHeaderMessage, choice.deviceNameText, 16, 1);
    return;
  }
  DetailState& d = D();
  d = DetailState();
  d.choice = &choice;
  ReadNameExtendedAttributeNames(choice.unit, choice.deviceName, d.names);
  ReadNominalExtendedData(choice.unit, choice.nominal, d.values);
  d.rows = ExtendedRowCount(d.names, d.values);
  char name[16];
  snprintf(name, sizeof name, "SetBov%iBox", headers);
  DialogBoxParamA(Resources(), name, owner, ExtendedDataDialogProc, 0);
  d.choice = nullptr;
}

void ShowBoxStructureDialog(HWND owner, const DetailChoice& choice) {
  if (choice.type < 1) {
    MessageBeep(0);
    return;
  }
  ReadDeviceBoxConnectPoints(choice.unit, choice.type);
  D() = DetailState();
  DialogBoxParamA(Resources(), "DobozFelepitBox", owner, BoxStructureDialogProc, 0);
}

}  // namespace pickora
