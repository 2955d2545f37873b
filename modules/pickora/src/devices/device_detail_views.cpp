/*
 * Runs the modal read-only views a picker opens for its current choice, and hands the cost data to
 * a shared cost view. Each dialog's opener checks the choice, resets one static state and has the
 * data read before the dialog starts; the dialog procedure then takes what it shows from that
 * state or from the shared connection-point list. The list views hold no texts: they ask for each
 * cell by row when they paint. The state keeps only a pointer to the caller's choice, so the
 * choice must outlive the dialog and two views cannot run at once.
 */
#include "devices/device_detail_views.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/lists/list_control.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "frame/cost_view.h"
#include "frame/library_state.h"
#include "libs/masterdialogs/device_attribute_use.h"
#include "libs/masterdialogs/dialog_host.h"

namespace pickora {
namespace {

constexpr int kExtendedList = 1660;
constexpr int kBoxList = 1661;
constexpr int kAttributeList = 1662;
constexpr int kAttributeName = 1614;
constexpr int kIecClassCombo = 32110;
constexpr COLORREF kUsedRowColour = RGB(204, 255, 204);  // light green
constexpr int32_t kTwoColumnWidths[2] = {160, 220};  // the defaults of the system menu's 1006

// Names, values and attributeUse share one zero-based slot index, so row 4 is the fifth slot in
// all three. The choice is borrowed from the opener's caller and goes back to null when the dialog
// has ended.
struct DetailState {
  char names[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES] = {};
  char values[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES] = {};
  int rows = 0;
  uint8_t valueUse[3] = {0, 0, 0};
  int16_t attributeUse[DEVICE_DATA_ROWS] = {};
  const DetailChoice* choice = nullptr;
  HWND list = nullptr;
};
DetailState& D() {
  static DetailState state;
  return state;
}

// The description is static because the list works on it from WM_INITDIALOG to WM_DESTROY, across
// many separate calls of the dialog procedure.
ListControlDesc& ExtendedDesc() {
  static ListControlDesc desc = {"KeszulekAdatList", 0, 2, 0, -1, 20700, kExtendedList, {0, 0}, {160, 220}, {160, 220}};
  return desc;
}
ListControlDesc& AttributeDesc() {
  static ListControlDesc desc = {"KeszulekJellemzList", 0, 2, 0, -1, 20704, kAttributeList, {1, 0}, {50, 250}, {50, 250}};
  return desc;
}
constexpr int32_t kAttributeWidths[2] = {50, 250};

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

// A header that is null, empty or begins with '?' counts as not set.
bool HeaderSet(const char* h) { return h && h[0] && h[0] != '?'; }

// The result is the position of the last set header, not the number of set ones: with the first
// and third set and the second "?" it is 3. It picks the dialog template and limits the header
// fields that are filled, so a gap must not shorten it.
int HeaderCount(const DetailChoice& c) {
  int count = 0;
  for (int i = 0; i < 3; ++i)
    if (HeaderSet(c.headers[i])) count = i + 1;
  return count;
}

// A list view's cell text by callback.
void AnswerCell(const NMHDR* nm, const char* (*text)(int row, int column)) {
  // The handlers pass the notification on as const, but the answer has to be written into the
  // buffer it points to.
  NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(nm));
  // A size of zero or less must stop here, since the cast to size_t below would turn a negative
  // one into a huge buffer length.
  if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return;
  snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s",
           text(static_cast<int>(info->item.lParam), info->item.iSubItem));
}

const char* ExtendedCell(int row, int column) {
  if (row < 0 || row >= D().rows) return "";
  return column == 0 ? D().names[row] : D().values[row];
}

// The row is checked against the stored count and against the fixed maximum, so a count above the
// maximum cannot lead past the array.
const char* BoxCell(int row, int column) {
  const BoxConnectPointList& points = common::BoxConnectPoints();
  if (row < 0 || row >= points.count || row >= BOX_CONNECT_POINTS_MAX) return "";
  return column == 0 ? points.items[row].name : points.items[row].text;
}

// Column 0 gives the slot number counted from one, so row 0 reads "1.". It is built in a static
// buffer that the next call overwrites; this works because AnswerCell copies the text at once.
const char* AttributeCell(int row, int column) {
  static char number[12];
  if (row < 0 || row >= D().rows) return "";
  if (column == 1) return D().names[row];
  snprintf(number, sizeof number, "%i.", row + 1);
  return number;
}

// Takes the item's row number from the list's notification. The empty list's own item carries no
// valid row and ends in the beep.
void ShowAttributeRow(HWND dialog, LPARAM row) {
  if (row < 0 || row >= D().rows) {
    MessageBeep(0);
    return;
  }
  SetDlgItemTextA(dialog, kAttributeName, D().names[row]);
}

// What the three views share: WM_COMMAND (a view: OK and Cancel end it, nothing typed is taken
// over; 2082 opens its help topic where it has one, 0 none), WM_SYSCOMMAND 1006 (its list's
// default widths) and WM_DESTROY (its list closed, the widths kept). The dialog procedure's answer.
INT_PTR ViewMessage(HWND dialog, UINT message, WPARAM wParam, ListControlDesc& desc, const int32_t* widths,
                    int helpTopic) {
  DetailState& d = D();
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case 2082:
          if (!helpTopic) return FALSE;
          ShowHelpTopic(dialog, helpTopic);
          return TRUE;
      }
      return FALSE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != 1006) return FALSE;
      SetListControlColumnWidths(d.list, desc, widths);
      return TRUE;
    case WM_DESTROY:
      // This runs for each way the dialog can end. FALSE is returned so that the default handling
      // of the message still takes place.
      CloseListControl(&d.list, &desc, kUserListIni);
      return FALSE;
  }
  return FALSE;
}

// WM_NOTIFY of a view's list: its cells' texts answered, its other notifications the list
// control's (chosen sees a chosen row).
INT_PTR ViewListNotify(HWND dialog, LPARAM lParam, int listId, ListControlDesc& desc,
                       const char* (*cell)(int row, int column), void (*chosen)(HWND, LPARAM), int flag) {
  const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
  // Notifications of other controls are left unanswered with 0. Those of the list give 1 whether a
  // cell text was supplied or the list control took them.
  if (!nm || static_cast<int>(nm->idFrom) != listId) return 0;
  if (nm->code == LVN_GETDISPINFOA) AnswerCell(nm, cell);
  else ListControlNotifySimple(dialog, listId, nm, &desc, chosen, flag);
  return 1;
}

INT_PTR CALLBACK DeviceAttributesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DetailState& d = D();
  switch (message) {
    case WM_INITDIALOG: {
      d.list = InitListControlColumns(dialog, Resources(), &AttributeDesc(), kUserListIni);
      for (int i = 0; i < 3; ++i) {
        SetDlgItemTextA(dialog, 1628 + i, d.choice->headers[i]);
        // In this template 32101 to 32103 are the use marks beside the three value headers; the
        // extended data box uses 32101 and 32103 for the chosen row's name and value instead.
        SetDlgItemTextA(dialog, 32101 + i, d.valueUse[i] ? "*" : "");
      }
      SetDlgItemTextA(dialog, kAttributeName, d.rows ? d.names[0] : "");
      // The combo is looked up first because the template is chosen by name when the dialog opens,
      // and it need not contain this control.
      if (GetDlgItem(dialog, kIecClassCombo)) FillLogicalNodeClassCombo(dialog, kIecClassCombo, d.choice->unit, d.choice->deviceName);
      ListControlResetItems(d.list, &AttributeDesc(), d.rows, d.rows ? 0 : -1);
      ListControlShowSelected(d.list, &AttributeDesc());
      return TRUE;
    }
    case WM_NOTIFY:
      return ViewListNotify(dialog, lParam, kAttributeList, AttributeDesc(), AttributeCell, ShowAttributeRow, 0);
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != static_cast<UINT>(kAttributeList)) return FALSE;
      const int row = static_cast<int>(item->itemData);
      // The row is checked before the lookup because the item of an empty list is drawn through
      // here too. With no use the last number below is 0, so no row colour applies.
      const bool used = row >= 0 && row < d.rows && d.attributeUse[row] > 0;
      const ListRowColours colours = {RGB(0, 0, 128), kUsedRowColour, used ? 1 : 0};
      DrawListControlItemColoured(item, d.list, &AttributeDesc(), 1, &colours);
      return TRUE;
    }
    case WM_HELP:
      ShowHelpTopic(dialog, 115);
      return TRUE;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_DESTROY:
      return ViewMessage(dialog, message, wParam, AttributeDesc(), kAttributeWidths, 115);
  }
  return FALSE;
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
      // Fields beyond the last set header are blanked together with their values, so the loop can
      // cover three columns although the template was chosen for perhaps one or two.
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
    case WM_NOTIFY:
      return ViewListNotify(dialog, lParam, kExtendedList, ExtendedDesc(), ExtendedCell, ShowExtendedRow, 0);
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_DESTROY:
      return ViewMessage(dialog, message, wParam, ExtendedDesc(), kTwoColumnWidths, 116);
  }
  return FALSE;
}

INT_PTR CALLBACK BoxStructureDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DetailState& d = D();
  switch (message) {
    case WM_INITDIALOG: {
      d.list = InitListControlColumns(dialog, Resources(), &BoxDesc(), kUserListIni);
      int count = common::BoxConnectPoints().count;
      // The same limits as in BoxCell: a negative count becomes 0 and one above the maximum is cut
      // to it, so the list asks for no row that BoxCell would refuse.
      count = count < 0 ? 0 : count > BOX_CONNECT_POINTS_MAX ? BOX_CONNECT_POINTS_MAX : count;
      ListControlResetItems(d.list, &BoxDesc(), count, count ? 0 : -1);
      ListControlShowSelected(d.list, &BoxDesc());
      return TRUE;
    }
    case WM_NOTIFY:
      return ViewListNotify(dialog, lParam, kBoxList, BoxDesc(), BoxCell, nullptr, 1);
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_DESTROY:
      return ViewMessage(dialog, message, wParam, BoxDesc(), kTwoColumnWidths, 0);
  }
  return FALSE;
}

}  // namespace

// Searches from the end, so empty slots between filled ones stay in the list as blank rows. If
// only slots 1 and 5 hold something the result is 5, and a row number remains the slot's index.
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
  // The whole state is reset first, so neither rows nor marks of a view opened earlier can show
  // through when a read below fills fewer slots.
  d = DetailState();
  d.choice = &choice;
  ReadNameExtendedAttributeNames(choice.unit, choice.deviceName, d.names);
  ReadNominalExtendedData(choice.unit, choice.nominal, d.values);
  d.rows = ExtendedRowCount(d.names, d.values);
  char name[24];
  snprintf(name, sizeof name, "SetBov%iBox", headers);
  DialogBoxParamA(Resources(), name, owner, ExtendedDataDialogProc, 0);
  d.choice = nullptr;
}

void ShowNominalCost(HWND owner, const DetailChoice& choice) {
  // The type is only checked; the cost view itself gets the nominal datum. A picker can leave its
  // cost button enabled with nothing chosen, so the check is needed here as well.
  if (choice.type < 1 || choice.nominal < 1) {
    MessageBeep(0);
    return;
  }
  KoltsegMegadas(owner, choice.unit, 4, choice.nominal, 3, 0, 1);
}

// Differs from ExtendedRowCount in looking at names alone. Unnamed slots before the last named one
// are counted, which keeps the shown numbers equal to the slot numbers.
int AttributeCount(const char (*names)[DEVICE_DATA_NAME_BYTES]) {
  for (int row = DEVICE_DATA_ROWS; row > 0; --row)
    if (names[row - 1][0]) return row;
  return 0;
}

// The use marks and the class combo come from the code this library shares with the device
// editor; here the class is shown, not chosen.
int MarkUsedDeviceAttributes(int unit, int deviceName, uint8_t valueUse[3], int16_t attributeUse[DEVICE_DATA_ROWS]) {
  return datora::CountAttributeUse(unit, deviceName, valueUse, attributeUse);
}

int FillLogicalNodeClassCombo(HWND dialog, int combo, int unit, int deviceName) {
  return datora::FillNameIecTypeCombo(dialog, combo, unit, deviceName, 0);
}

void ShowDeviceAttributesDialog(HWND owner, const DetailChoice& choice) {
  DetailState& d = D();
  d = DetailState();
  if (choice.deviceName < 1) {
    MessageBeep(0);
    return;
  }
  // The marks are written straight into the state, so the reset has to come before this call. A
  // negative answer ends the method while choice is still null.
  if (MarkUsedDeviceAttributes(choice.unit, choice.deviceName, d.valueUse, d.attributeUse) < 0) return;
  d.choice = &choice;
  ReadNameExtendedAttributeNames(choice.unit, choice.deviceName, d.names);
  d.rows = AttributeCount(d.names);
  char name[64] = {0};
  CopyNameWithIecPrefix("BovitettJellemzoListBox", name, sizeof name);
  DialogBoxParamA(Resources(), name, owner, DeviceAttributesDialogProc, 0);
  d.choice = nullptr;
}

void ShowBoxStructureDialog(HWND owner, const DetailChoice& choice) {
  if (choice.type < 1) {
    MessageBeep(0);
    return;
  }
  // The points go into the shared list behind BoxConnectPoints, not into the state, so they must
  // be read before the dialog's WM_INITDIALOG takes the count. This view needs no choice pointer,
  // and the state is reset only for its list handle.
  ReadDeviceBoxConnectPoints(choice.unit, choice.type);
  D() = DetailState();
  DialogBoxParamA(Resources(), "DobozFelepitBox", owner, BoxStructureDialogProc, 0);
}

}  // namespace pickora
