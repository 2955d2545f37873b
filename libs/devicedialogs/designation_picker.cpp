// The designation picker (see designation_picker.h).
#include "libs/devicedialogs/designation_picker.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/dialog_values.h"
#include "common/base/memory_blocks.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/designation_rows.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/dialog_host.h"

namespace schemora {

namespace {

// Lets the user choose a device's code and number from a list of the code's group, and later files
// the choice in the stored groups. ShowKeszulekTervBox opens the dialog and puts the saved fields
// back unless it was accepted; a code picked or typed goes through RefreshCode, which finds the
// group, assigns a slot and fills the rows. The work is done on the shared dialog state and the
// one group held in memory, so reading another group replaces it. A slot is a zero-based index in
// that group, and the number offered for it is the slot plus one. RefileDeviceDesignation compares
// the chosen slot with the recorded start and writes the groups and the code table.
constexpr int kCodeList = 10402, kCodeButton = 1511, kNumberButton = 10404, kDesignationText = 1106;
constexpr int kSignList = 1652, kShowUsed = 22052, kShowFree = 22053, kReselect = 10304;
constexpr int kFullGroupMessage = 101, kCodeTableFullMessage = 100;
constexpr int kEntryHelp = 176;
constexpr int kGroupLevel = 2;

int Unit() { return common::Stores().fieldUnit; }
common::DeviceModelState& M() { return common::Devices(); }

std::string Sign() {
  char sign[64] = {};
  AppendDeviceSign(sign);
  return sign;
}

// Cuts the text at its first blank, so the padding of a width format disappears: 7 with "%-4i"
// prints as 7 and three blanks and comes back as "7".
std::string NumberText(int number, const char* format) {
  char text[16] = {};
  snprintf(text, sizeof text, format, number);
  if (char* blank = strchr(text, ' ')) *blank = 0;
  return text;
}

// Rebuilds the full designation from the code and the new number, so designationCode must be set
// before. The number comes in as a std::string, so a caller may pass designationNumber itself: the
// text is copied before the field is cleared.
void SetDesignation(const std::string& number) {
  DeviceDialogState& d = DeviceDialog();
  memset(d.designationNumber, 0, sizeof d.designationNumber);
  snprintf(d.designationNumber, sizeof d.designationNumber, "%s", number.c_str());
  memset(d.designation, 0, sizeof d.designation);
  snprintf(d.designation, sizeof d.designation, "%s%s", d.designationCode, d.designationNumber);
}

void ShowTervBoxDesignation(HWND dialog) {
  SetDlgItemTextA(dialog, kDesignationText, (Sign() + DeviceDialog().designation).c_str());
}

void ListText(HWND list, int row, int column, const std::string& text) {
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

int AddRow(HWND list, int row) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = const_cast<char*>("");
  return static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

// The rows of the code's group: used numbers (with the switch), the current device's, and free
// numbers (with the switch, also those above the group's count up to 256).
void FillAparatSignList(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  HWND list = GetDlgItem(dialog, kSignList);
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  // Rows and slots differ once the switches hide items: with slots 0 and 2 used, 1 free and free
  // numbers hidden, rows 0 and 1 map to slots 0 and 2. A row left at -1 has no slot, and
  // ActivateRow refuses it.
  for (int& s : d.rowSlots) s = -1;
  d.currentRow = -1;
  // The reads for the used rows go through the current work record, so it is kept here and put
  // back after the rows are filled.
  const DeviceWorkRecord keep = common::CurrentDevice();
  int row = 0;
  const int count = M().groupCount;
  for (int i = 0; i < count && row < DESIGNATION_GROUP_ITEMS; ++i) {
    const DesignationGroupItem& item = M().group[i];
    const bool current = item.device == d.device && d.device != 0;
    const bool used = item.device > 0;
    // The current device's item is listed even when used numbers are switched off, so its row can
    // still be found and selected.
    if (!((used && d.showUsed) || current || (!used && d.showFree))) continue;
    AddRow(list, row);
    d.rowSlots[row] = i;
    if (i == d.slot) d.currentRow = row;
    if (used || current) {
      const bool read = item.device > 0 && ReadDeviceWorkRecord(Unit(), item.device, 0, 0) >= 0;
      SetDesignationRowTexts(list, row, item, read, "---");
    } else {
      ListText(list, row, 2, Sign() + d.designationCode + NumberText(i + 1, "%-4i"));
    }
    ++row;
  }
  // Goes on where the stored items end: with a count of 3 it offers slots 3 and up as numbers 4
  // and up, until the slots or the rows reach the limit.
  for (int n = count; d.showFree && n < DESIGNATION_GROUP_ITEMS && row < DESIGNATION_GROUP_ITEMS; ++n) {
    AddRow(list, row);
    d.rowSlots[row] = n;
    if (n == d.slot) d.currentRow = row;
    ListText(list, row, 2, Sign() + d.designationCode + NumberText(n + 1, "%-4i"));
    ++row;
  }
  common::CurrentDevice() = keep;
  // currentRow must be set before the selection is made: the list reports the change back to the
  // dialog, and the WM_NOTIFY branch ignores a row equal to currentRow. Otherwise filling the list
  // would activate the row as if the user had clicked it.
  if (d.validCode && d.currentRow >= 0) {
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, d.currentRow, reinterpret_cast<LPARAM>(&state));
    SendMessageA(list, LVM_ENSUREVISIBLE, d.currentRow, 0);
  }
}

// The current code's group read (an empty group for a code without one), the slot assigned.
void RefreshCode(HWND dialog, int makeNumber) {
  DeviceDialogState& d = DeviceDialog();
  // Sets codeElement from the code text, and that decides whether a stored group is read or an
  // empty one is used.
  SelectPlanSignCode(dialog);
  if (d.codeElement > 0) {
    ReadDeviceGroupItems(Unit(), d.codeElement);
  } else {
    // The group of the previous code may still be in memory; without clearing, its devices would
    // appear under the new code. From the empty group the device gets slot 0.
    memset(M().group, 0, sizeof M().group);
    M().groupCount = 0;
  }
  SetDlgItemTextA(dialog, kCodeButton, (Sign() + d.designationCode).c_str());
  // Runs before the copy into deviceList, so the copy already holds the device's own item and a
  // count that may have grown by one.
  AssignDesignationNumberSlot(dialog, makeNumber);
  // The group is the dialog's device list: a number is refused when another of its devices has it.
  memcpy(d.deviceList, M().group, sizeof d.deviceList);
  d.deviceListCount = M().groupCount;
  d.currentListEntry = d.slot;
  FillAparatSignList(dialog);
  ShowTervBoxDesignation(dialog);
  // A full group leaves validCode at 0, so neither OK nor the number entry can be used until
  // another code gives a slot.
  EnableWindow(GetDlgItem(dialog, IDOK), d.validCode ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kNumberButton), d.validCode ? TRUE : FALSE);
}

// Takes a free row as the device's new number, or only beeps for a number in use. The changes stay
// in the group in memory; nothing is written to the store here.
void ActivateRow(HWND dialog, int row) {
  DeviceDialogState& d = DeviceDialog();
  if (row < 0 || row >= DESIGNATION_GROUP_ITEMS || d.rowSlots[row] < 0) {
    MessageBeep(0);
    return;
  }
  const int slot = d.rowSlots[row];
  // A slot at or above the count has no item yet, and a device of 0 or below marks an emptied
  // item; both can be taken.
  const bool free = slot >= M().groupCount || M().group[slot].device <= 0;
  if (free) {
    // Slot 6 is checked as number "7". A nonzero answer refuses the number before the group has
    // been touched.
    if (CheckDesignationUnique(NumberText(slot + 1, "%i").c_str(), dialog)) return;
    ListText(GetDlgItem(dialog, kSignList), row, 2, Sign() + d.designation);
    // The device leaves its old item for the free one.
    for (int i = 0; i < M().groupCount; ++i)
      if (M().group[i].device == d.device) memset(&M().group[i], 0, sizeof M().group[i]);
    d.slot = slot;
    // Taking slot 9 of a group with 3 items raises the count to 10, because the count must cover
    // the highest slot in use.
    if (slot >= M().groupCount) M().groupCount = slot + 1;
    DesignationGroupItem& item = M().group[slot];
    item.device = d.device;
    item.place = d.cellPlace;
    item.panel = d.cellPanel;
    memset(item.designation, 0, sizeof item.designation);
    memcpy(item.designation, d.designation, strnlen(d.designation, 16));
  } else {
    if (!d.validCode) {
      MessageBeep(0);
      return;
    }
    if (row != d.currentRow) MessageBeep(0);
  }
  ShowTervBoxDesignation(dialog);
  SetDlgItemTextA(dialog, kNumberButton, d.designationNumber);
  // Posted rather than sent, so it is handled after the list's notification has returned; its
  // handler only beeps when there is no valid code.
  PostMessageA(dialog, WM_COMMAND, kReselect, 0);
}

void PlaceBelow(HWND dialog, HWND anchor) {
  if (!anchor) return;
  RECT r{};
  GetWindowRect(anchor, &r);
  SetWindowPos(dialog, nullptr, r.left, r.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// The two entry dialogs: the edit (1511 the code, 10404 the number) shows the current text and
// gives what was typed to the shared text.
INT_PTR EntryDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, int edit) {
  DeviceDialogState& d = DeviceDialog();
  // Code and number together must fit the 16 characters kept in a group item: after a
  // two-character code, 14 are left for the number.
  const int limit = edit == kCodeButton ? 3 : 16 - static_cast<int>(strlen(d.designationCode));
  // The dialog's creation parameter is the window handle of the control it was opened from; a null
  // handle leaves the position alone.
  if (message == WM_INITDIALOG) PlaceBelow(dialog, reinterpret_cast<HWND>(lParam));
  if (TextEntryDialogStep(dialog, message, wParam, edit, edit == kCodeButton ? d.designationCode : d.designationNumber,
                          limit, d.enteredText, sizeof d.enteredText))
    return 1;
  if (message != WM_HELP) return 0;
  OpenDeviceDialogHelp(nullptr, kEntryHelp);
  return 1;
}

// Refreshes only for a nonempty text that differs from the current code, but returns the entry
// dialog's own result, so a nonzero return does not prove that the code changed.
int EnterTervBoxDesignationCode(HWND dialog, int anchor) {
  DeviceDialogState& d = DeviceDialog();
  const INT_PTR result = DialogBoxParamA(DialogResources(), "TervjelMegadBox", dialog, TervjelMegadDlg,
                                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, anchor)));
  if (result && d.enteredText[0] && strcmp(d.enteredText, d.designationCode) != 0) {
    memset(d.designationCode, 0, sizeof d.designationCode);
    memcpy(d.designationCode, d.enteredText, strnlen(d.enteredText, 3));
    RefreshCode(dialog, 1);
  }
  return static_cast<int>(result);
}

int EnterTervBoxDesignationNumber(HWND dialog, int anchor) {
  DeviceDialogState& d = DeviceDialog();
  const INT_PTR result = DialogBoxParamA(DialogResources(), "TervjelSorszamBox", dialog, TervjelSorszamMegadDlg,
                                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, anchor)));
  if (!result || !d.enteredText[0] || strcmp(d.enteredText, d.designationNumber) == 0) return 0;
  // A refused number ends here, before the group item and the list are touched.
  if (CheckDesignationUnique(d.enteredText, dialog)) return 0;
  // Only the designation of the item in memory is replaced; its device, place and panel stay as
  // they were assigned.
  if (d.slot >= 0 && d.slot < DESIGNATION_GROUP_ITEMS) {
    DesignationGroupItem& item = M().group[d.slot];
    memset(item.designation, 0, sizeof item.designation);
    memcpy(item.designation, d.designation, strnlen(d.designation, 16));
  }
  FillAparatSignList(dialog);
  ShowTervBoxDesignation(dialog);
  SetDlgItemTextA(dialog, kNumberButton, d.designationNumber);
  return static_cast<int>(result);
}

void FillPlanSignListBox(HWND dialog) {
  SendDlgItemMessageA(dialog, kCodeList, LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < M().codeCount; ++i) {
    char code[4] = {};
    memcpy(code, M().codes[i].code, 3);
    SendDlgItemMessageA(dialog, kCodeList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(code));
  }
}

struct PickerExtras {
  ToolTipSet tips{};
};
// One set of tooltips, created on the first call and shared by the picker's message handlers;
// InitPicker clears it whenever the dialog opens.
PickerExtras& P() {
  static PickerExtras p;
  return p;
}

// Some texts are split in two because a hex escape takes in every hex digit that follows: a "d" or
// "b" straight after it would be read as part of the character code.
const char* const kColumns[12] = {"Mez\xf5", "Hely", "Tervjel", "Gy\xe1rt\xf3", "T\xedpus", "Le\xedr\xe1s",
                                  "K\xf3" "d 1", "K\xf3" "d 2", "K\xf3" "d 3", "\xc1llapot", "K\xe1" "bel", "Sorkapocs"};

void InitPicker(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  SetDlgSysMenu(dialog);
  HWND list = GetDlgItem(dialog, kSignList);
  for (int c = 0; c < 12; ++c) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = c == 2 ? 80 : 60;
    column.pszText = const_cast<char*>(kColumns[c]);
    SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
  }
  // The codes must be in the list box before RefreshCode, which selects the current one there.
  FillPlanSignListBox(dialog);
  // With 0 the designation the device came with is kept when the picker opens; choosing another
  // code passes 1 and has a number made.
  RefreshCode(dialog, 0);
  CheckDlgButton(dialog, kShowUsed, d.showUsed ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kShowFree, d.showFree ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextA(dialog, kNumberButton, d.designationNumber);
  memset(&P().tips, 0, sizeof P().tips);
  SetModulRc(DialogResources());
  SetToolTipWindow(&P().tips, dialog, kCodeButton, 4602, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&P().tips, dialog, kNumberButton, 4603, TOOLTIP_SOURCE_MODULE);
}

}  // namespace

// Resolves the code text to its table position and group element. Both become -1 when no usable
// group is found, even if the code stands in the table with an element out of range. A null dialog
// updates the state only.
void SelectPlanSignCode(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  int index = -1;
  const int element = FindPlanSignCode(d.designationCode, &index);
  d.codeIndex = element > 0 ? index : -1;
  d.codeElement = element > 0 ? element : -1;
  // The table index serves as the list position, so the list box must keep the codes in table
  // order. An index of -1 clears the selection, and LB_SETCURSEL sends no LBN_SELCHANGE, so the
  // dialog does not react to it.
  if (dialog) SendDlgItemMessageA(dialog, kCodeList, LB_SETCURSEL, d.codeIndex, 0);
}

// Finds the device's place in the group in memory: its own item if device and designation both
// match, otherwise the first free item, otherwise a new one at the end. With devices 5, 0 and 9 in
// the group, a new device gets slot 1 and, if makeNumber is set, number "2".
void AssignDesignationNumberSlot(HWND dialog, int makeNumber) {
  DeviceDialogState& d = DeviceDialog();
  common::DeviceModelState& m = M();
  d.validCode = 1;
  int slot = -1;
  for (int i = 0; i < m.groupCount && slot < 0; ++i)
    if (m.group[i].device == d.device && strncmp(m.group[i].designation, d.designation, 17) == 0) slot = i;
  if (slot < 0) {
    // Items the device holds under another designation are released first. They then count as free
    // below, so the device may get its old slot back and does not end up with two items.
    for (int i = 0; i < m.groupCount; ++i)
      if (m.group[i].device == d.device) m.group[i].device = -1;
    for (int i = 0; i < m.groupCount && slot < 0; ++i)
      if (m.group[i].device <= 0) slot = i;
    if (slot < 0 && m.groupCount < DESIGNATION_GROUP_ITEMS) {
      slot = m.groupCount++;
      memset(&m.group[slot], 0, sizeof m.group[slot]);
    }
    if (slot < 0) {
      StrovanBoxQuestion(dialog, DialogResources(), kFullGroupMessage, d.designationCode, 16, 0);
      d.validCode = 0;
      d.slot = 0;
      SetDesignation("???");
      if (dialog) SetDlgItemTextA(dialog, kNumberButton, d.designationNumber);
      return;
    }
    // Without makeNumber the item takes the present designation, so its number need not equal slot
    // plus one.
    if (makeNumber) SetDesignation(NumberText(slot + 1, "%-4i"));
    DesignationGroupItem& item = m.group[slot];
    item.device = d.device;
    item.place = d.cellPlace;
    item.panel = d.cellPanel;
    memset(item.designation, 0, sizeof item.designation);
    memcpy(item.designation, d.designation, strnlen(d.designation, 16));
  }
  d.slot = slot;
  // Recorded only on the first assignment. Later choices move the slot but leave the start, and
  // RefileDeviceDesignation needs that to find the item to empty.
  if (d.designationFirstChange) {
    d.startCode = d.codeIndex;
    d.startElement = d.codeElement;
    d.startSlot = slot;
    d.designationFirstChange = 0;
  }
  if (dialog) SetDlgItemTextA(dialog, kNumberButton, d.designationNumber);
}

// Works on the dialog's own deviceList, not on the group in memory. With propose set it looks for
// an unused number; with 0 it keeps the entered one and may switch to the device that already
// carries it.
void ProposeDeviceDesignationNumber(HWND dialog, int propose) {
  DeviceDialogState& d = DeviceDialog();
  const size_t codeLength = strlen(d.designationCode);
  if (!propose) {
    SetDesignation(d.designationNumber);
    for (int i = 0; i < d.deviceListCount && i < DESIGNATION_GROUP_ITEMS; ++i) {
      const DesignationGroupItem& e = d.deviceList[i];
      // The same designation at another place or panel is a different device, so all three must
      // match before the existing device becomes the current one.
      if (strncmp(e.designation, d.designation, sizeof e.designation) == 0 && e.place == d.cellPlace &&
          e.panel == d.cellPanel && e.device != d.device) {
        d.currentListEntry = i;
        d.device = e.device;
        if (dialog) SetDlgItemTextA(dialog, kNumberButton, d.designationNumber);
        return;
      }
    }
  }
  int entry = -1;
  // An entry without a device is reused before the list grows. Its old content does not matter,
  // since it is cleared before it is filled.
  for (int i = 0; i < d.deviceListCount && entry < 0; ++i)
    if (d.deviceList[i].device < 1) entry = i;
  if (entry < 0) {
    if (d.deviceListCount >= DESIGNATION_GROUP_ITEMS) {
      StrovanBoxQuestion(dialog, DialogResources(), kFullGroupMessage, d.designationCode, 16, 0);
      d.currentListEntry = 0;
      memset(d.designation, 0, sizeof d.designation);
      memset(d.designationNumber, 0, sizeof d.designationNumber);
      strcpy(d.designationNumber, "???");
      if (dialog) SetDlgItemTextA(dialog, kNumberButton, d.designationNumber);
      return;
    }
    entry = d.deviceListCount++;
  }
  if (propose) {
    // The first number that no entry of the code carries.
    int n = 1;
    // Any hit raises n and scans the list again from its start, so the order of the entries is
    // irrelevant: with K1, K4 and K2 in the list, the proposal for code K is 3.
    for (bool taken = true; taken && n <= DESIGNATION_GROUP_ITEMS;) {
      taken = false;
      for (int i = 0; i < d.deviceListCount && !taken; ++i) {
        const DesignationGroupItem& e = d.deviceList[i];
        if (i == entry || e.device == 0) continue;
        // Skips the code part, but never goes past the end of a designation shorter than the code.
        // Such an entry leaves an empty text and blocks no number.
        const char* number = e.designation + std::min(codeLength, strnlen(e.designation, sizeof e.designation));
        if (number[0] && atoi(number) == n) taken = true;
      }
      if (taken) ++n;
    }
    SetDesignation(NumberText(n, "%-i"));
  } else {
    SetDesignation(d.designationNumber);
  }
  // The designation belongs to no stored device yet, so the dialog and the list entry both carry
  // the marker value instead of a device number.
  d.device = kDeviceBeingEntered;
  d.currentListEntry = entry;
  DesignationGroupItem& e = d.deviceList[entry];
  memset(&e, 0, sizeof e);
  e.device = kDeviceBeingEntered;
  e.place = d.cellPlace;
  e.panel = d.cellPanel;
  memcpy(e.designation, d.designation, strnlen(d.designation, sizeof e.designation - 1));
  if (dialog) SetDlgItemTextA(dialog, kNumberButton, d.designationNumber);
}

// Opens the picker over the calling dialog and returns 1 only when it was accepted. If the memory
// for the saved work record cannot be had, it returns 0 without opening.
int ShowKeszulekTervBox(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  DeviceWorkRecord* saved = nullptr;
  if (!common::MemLock(&saved, sizeof(DeviceWorkRecord))) return 0;
  *saved = common::CurrentDevice();
  // The picker lists and searches the code table in memory, so the table is read before the dialog
  // starts.
  ReadGroupIndexTable(Unit());
  char code[4], number[16], designation[32];
  memcpy(code, d.designationCode, sizeof code);
  memcpy(number, d.designationNumber, sizeof number);
  memcpy(designation, d.designation, sizeof designation);
  // The start fields and the first-change flag are kept along with the choice. If they were not
  // put back after a cancel, a later refiling would compare against a start recorded during the
  // abandoned choice.
  const int codeIndex = d.codeIndex, codeElement = d.codeElement, slot = d.slot;
  const int first = d.designationFirstChange;
  const int startCode = d.startCode, startElement = d.startElement, startSlot = d.startSlot;
  const INT_PTR result = DialogBoxParamA(DialogResources(), "KeszulekTervBox", dialog, KeszulekTervBoxProc, 0);
  // Put back whatever the result: the choice travels in the dialog state, not in the work record.
  common::CurrentDevice() = *saved;
  common::MemFree(&saved);
  if (result == 1) {
    SetDlgItemTextA(dialog, kCodeButton, (Sign() + d.designation).c_str());
    return 1;
  }
  memcpy(d.designationCode, code, sizeof code);
  memcpy(d.designationNumber, number, sizeof number);
  memcpy(d.designation, designation, sizeof designation);
  d.codeIndex = codeIndex, d.codeElement = codeElement, d.slot = slot;
  d.designationFirstChange = first;
  d.startCode = startCode, d.startElement = startElement, d.startSlot = startSlot;
  if (first) d.designationFirstChange = 1;
  return 0;
}

INT_PTR CALLBACK KeszulekTervBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DeviceDialogState& d = DeviceDialog();
  switch (message) {
    case WM_INITDIALOG:
      InitPicker(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kCodeList: {
          if (HIWORD(wParam) != LBN_SELCHANGE) return TRUE;
          // The list position is used directly as an index into the code table, hence the range
          // check before the code is copied.
          const int i = static_cast<int>(SendDlgItemMessageA(dialog, kCodeList, LB_GETCURSEL, 0, 0));
          if (i < 0 || i >= M().codeCount) {
            MessageBeep(0);
            return TRUE;
          }
          memset(d.designationCode, 0, sizeof d.designationCode);
          memcpy(d.designationCode, M().codes[i].code, 3);
          RefreshCode(dialog, 1);
          return TRUE;
        }
        case kCodeButton: EnterTervBoxDesignationCode(dialog, kCodeButton); return TRUE;
        case kNumberButton: EnterTervBoxDesignationNumber(dialog, kNumberButton); return TRUE;
        case kReselect:
          if (!d.validCode) MessageBeep(0);
          return TRUE;
        case kShowUsed:
        case kShowFree: {
          // The reference lets one branch flip whichever switch was clicked; the rows are then
          // rebuilt, as both switches filter the same list.
          int& on = LOWORD(wParam) == kShowUsed ? d.showUsed : d.showFree;
          on = !on;
          CheckDlgButton(dialog, LOWORD(wParam), on ? BST_CHECKED : BST_UNCHECKED);
          FillAparatSignList(dialog);
          return TRUE;
        }
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kSignList)) return FALSE;
      if (n->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // Reacts only when a row becomes selected. Focus changes, deselection and the selection
        // that FillAparatSignList makes itself do not activate anything.
        if ((v->uNewState & LVIS_SELECTED) && !(v->uOldState & LVIS_SELECTED) && v->iItem != d.currentRow)
          ActivateRow(dialog, v->iItem);
      }
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&P().tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
      // FALSE leaves the cursor to the default handling; the message is only used to follow the
      // mouse for the tooltips.
      CallToolTipWindow(&P().tips, dialog, wParam, lParam);
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&P().tips, dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

// The two entry procedures differ only in the edit id they pass on, which picks the text shown and
// the length allowed.
extern "C" INT_PTR CALLBACK TervjelMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return EntryDialog(dialog, message, wParam, lParam, kCodeButton);
}

extern "C" INT_PTR CALLBACK TervjelSorszamMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return EntryDialog(dialog, message, wParam, lParam, kNumberButton);
}

// The item renamed within its group, moved within it, or moved to another code's group (made when
// new). Each group and the code table are written as they change: an interrupted run leaves the
// device in its old item or in both, never in none.
void TakeRecordDesignation(const DeviceWorkRecord& w) {
  DeviceDialogState& d = DeviceDialog();
  memset(d.designationCode, 0, sizeof d.designationCode);
  // The record's fields may be filled to their last byte without a terminator, so lengths are
  // bounded and the targets are zeroed first.
  memcpy(d.designationCode, w.designationCode, strnlen(w.designationCode, 3));
  memset(d.designation, 0, sizeof d.designation);
  memcpy(d.designation, w.designation, strnlen(w.designation, sizeof w.designation));
  const size_t code = strlen(d.designationCode);
  memset(d.designationNumber, 0, sizeof d.designationNumber);
  // The number is what follows the code: "K" and "K12" give "12". If the designation does not
  // begin with the code, the number stays empty.
  if (strncmp(d.designation, d.designationCode, code) == 0)
    snprintf(d.designationNumber, sizeof d.designationNumber, "%s", d.designation + code);
}

// Files the chosen code and slot in the store. An unchanged group is rewritten once, with the item
// renamed or moved; for another code, the new group is written before the device is taken out of
// the old one.
void RefileDeviceDesignation() {
  DeviceDialogState& d = DeviceDialog();
  // While the flag is set no start has been recorded, so there is no old item to compare with or
  // to empty.
  if (d.designationFirstChange) return;
  DeviceWorkRecord& w = common::CurrentDevice();
  common::DeviceModelState& m = M();
  const int unit = Unit();
  // Clears the whole item before filling it, so nothing of an earlier occupant of the slot
  // remains.
  auto fill = [&](DesignationGroupItem& item) {
    memset(&item, 0, sizeof item);
    item.device = d.device;
    item.place = d.cellPlace;
    item.panel = d.cellPanel;
    memcpy(item.designation, d.designation, strnlen(d.designation, 16));
  };
  // Marks the parts and boxes that show the designation for storing again; those on the current
  // plan page are also redrawn. Boxes are considered only if the device has terminal points.
  auto markParts = [&]() {
    const int page = common::CurrentPlanPage();
    for (int i = 0; i < std::min<int>(w.symbolPartCount, DEVICE_SYMBOL_PARTS); ++i) {
      const DevicePartRecord& p = common::CurrentParts().parts[i];
      if (p.state > 0 && p.optionA) d.partMarks[i] = p.pageNumber == page ? kPartStoreAndRedraw : kPartStore;
    }
    if (w.terminalPointCount > 0)
      for (int i = 0; i < DEVICE_BOX_PARTS; ++i) {
        const DeviceBoxPart& b = common::CurrentBoxes().boxes[i];
        if (b.state > 0 && b.optionA) d.boxMarks[i] = b.pageNumber == page ? kPartStoreAndRedraw : kPartStore;
      }
  };
  // A code that has no group yet needs room in the code table; without it the device keeps its
  // old code and designation and stays filed where it was.
  ReadGroupIndexTable(unit);
  // Searched again in the table just read, so the target does not depend on the element remembered
  // by the dialog.
  int index = -1;
  const int target = FindPlanSignCode(d.designationCode, &index);
  const bool sameGroup = d.codeIndex == d.startCode && d.codeElement == d.startElement && d.codeElement > 0;
  // Tested before the work record is changed, which is what lets the device keep its old code and
  // designation on this return.
  if (!sameGroup && target <= 0 && m.codeCount >= DESIGNATION_CODES) {
    ShowSystemMessageOrBeep(kCodeTableFullMessage);
    return;
  }
  memset(w.designationCode, 0, sizeof w.designationCode);
  memcpy(w.designationCode, d.designationCode, strnlen(d.designationCode, 3));
  memset(w.designation, 0, sizeof w.designation);
  memcpy(w.designation, d.designation, strnlen(d.designation, 16));
  d.deviceChanged = 1;
  if (sameGroup && d.slot >= 0) {
    ReadDeviceGroupItems(unit, d.codeElement);
    if (d.slot == d.startSlot && d.slot < m.groupCount) {
      // The same item: only its designation changes.
      DesignationGroupItem& item = m.group[d.slot];
      memset(item.designation, 0, sizeof item.designation);
      memcpy(item.designation, d.designation, strnlen(d.designation, 16));
    } else {
      // The old item is emptied and the new one filled in the same group in memory, so the one
      // write below stores both.
      if (d.startSlot >= 0 && d.startSlot < m.groupCount) memset(&m.group[d.startSlot], 0, sizeof m.group[d.startSlot]);
      if (d.slot >= m.groupCount) m.groupCount = d.slot + 1;
      fill(m.group[d.slot]);
    }
    WriteDeviceGroupItems(unit, d.codeElement);
    markParts();
    return;
  }
  if (d.startElement <= 0 || d.slot < 0) {
    MessageBeep(0);
    return;
  }
  // Into the new group first, then out of the old one.
  int element = target;
  bool tableChanged = false;
  if (element > 0) {
    ReadDeviceGroupItems(unit, element);
  } else {
    // The element is given its segments only if a free one was found; if either step fails, the
    // code table and the groups are still unchanged.
    if (DataBaseFirstEmpty(unit, kGroupLevel, 1, &element) < 0 || element < 1 ||
        DataBaseSetSegmens(unit, kGroupLevel, element, 2) < 0) {
      MessageBeep(0);
      return;
    }
    // The entry goes at the end of the table, so startCode still points to the old code when it is
    // read below.
    DesignationCodeEntry& entry = m.codes[m.codeCount++];
    memset(&entry, 0, sizeof entry);
    entry.groupElement = static_cast<int16_t>(element);
    memcpy(entry.code, d.designationCode, strnlen(d.designationCode, 3));
    // The buffer may still hold another group, whose items would otherwise be written under the
    // new code.
    memset(m.group, 0, sizeof m.group);
    m.groupCount = 0;
    tableChanged = true;
  }
  if (d.slot >= m.groupCount) m.groupCount = d.slot + 1;
  fill(m.group[d.slot]);
  // The group is written before the table that names it, so an interruption between the two writes
  // leaves no code pointing to an unwritten group.
  WriteDeviceGroupItems(unit, element);
  if (tableChanged) WriteGroupIndexTable(unit);
  char oldCode[4] = {};
  if (d.startCode >= 0 && d.startCode < m.codeCount) memcpy(oldCode, m.codes[d.startCode].code, 3);
  // This call reads the table and the old group into the same memory, so the new group and the
  // table must already be stored. It also deletes the old group and its code if the device was the
  // last one in it.
  RemoveDeviceFromDesignationGroup(oldCode, d.device);
  markParts();
}

}  // namespace schemora
