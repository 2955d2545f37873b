/*
 * Keeps up to ten short designation codes in one shared editor record and lets a modal dialog add,
 * change, delete and reorder them. EditBoxDesignationList resets that record, reads the list into
 * it, runs the dialog and stores the list after OK when the changed flag is set. The dialog's
 * commands work in memory: the rule functions alter the list together with the current code, and
 * RefreshBoxDesignationDialog then rebuilds the window from the record. The refresh finds the
 * selected row by searching for the current code, so a command has to set that code before it
 * refreshes.
 */
#include "devices/box_designations.h"

#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/small_routines.h"
#include "common/entry/module_about.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/device_lists.h"
#include "devices/symbol_tool_steps.h"
#include "shell/store_data.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "shell/datora_state.h"
#include "shell/module_shell.h"

namespace datora {
namespace {

constexpr int kList = 1511;
constexpr int kCurrent = 1512;
constexpr int kDelete = 1513;
constexpr int kOrder = 1514;
constexpr int kNew = 1515;
constexpr int kModify = 1516;
constexpr int kStoreData = 1237;
constexpr int kHelpButton = 2082;
constexpr int kHelpTopic = 100;
constexpr int kMsgListFull = 133;
constexpr int kMsgCodeExists = 205;
constexpr int kCodeChars = 3;

BoxDesignationEditor& E() { return BoxDesignations(); }

// The stored count is clamped before it serves as a loop or array bound: -3 counts as 0 and 14 as
// 10.
int Count() {
  const int count = E().list.count;
  return count < 0 ? 0 : count > kBoxDesignationsMax ? kBoxDesignationsMax : count;
}

// Null and empty text both become "?". The field is cleared before the copy, so the argument must
// not point into the current field itself.
void SetCurrent(const char* code) {
  memset(E().current, 0, sizeof E().current);
  CopyTextToField(E().current, code && code[0] ? code : "?", kCodeChars);
}

// Clearing all four bytes first leaves the zero after a three-character code and no rest of a
// longer one. The source must not be the entry itself.
void PutCode(char* entry, const char* code) {
  memset(entry, 0, 4);
  CopyTextToField(entry, code, kCodeChars);
}

// The order dialog of the circuit symbols' designation codes on the box list: the chosen code moved
// by clicks; true when OK took a changed order.
bool SortSymbolDesignationsDlg(HWND dialog, ElementIntList* list) {
  // The list is handed on as plain bytes, so a change of its layout has to stop the build here.
  static_assert(sizeof(ElementIntList) == 50, "the designation list");
  // A selection outside the list, such as -1, starts the order dialog on row 0.
  int chosen = E().selected >= 0 && E().selected < Count() ? E().selected : 0;
  return OrderDesignationCodes(dialog, reinterpret_cast<uint8_t*>(list), &chosen) != 0;
}

// The selection is derived again from the current code, so an entry that changed its row is still
// found. Where two entries hold the same code, the first of them is selected.
void RefreshBoxDesignationDialog(HWND dialog) {
  BoxDesignationEditor& e = E();
  SendDlgItemMessageA(dialog, kList, LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < Count(); ++i) SendDlgItemMessageA(dialog, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.list.entries[i]));
  e.selected = FindBoxDesignation(e.current);
  // When the code isn't in the list the row is -1, which clears the list box's selection.
  SendDlgItemMessageA(dialog, kList, LB_SETCURSEL, static_cast<WPARAM>(e.selected), 0);
  SetDlgItemTextA(dialog, kCurrent, e.current);
  const bool editable = DeviceEditPermission();
  const bool entries = Count() > 0;
  for (int id : {kDelete, kOrder, kModify}) EnableWindow(GetDlgItem(dialog, id), entries && editable);
  EnableWindow(GetDlgItem(dialog, kNew), Count() <= kBoxDesignationsMax - 1 && editable);
  EnableWindow(GetDlgItem(dialog, IDOK), editable);
}

// "UjDobozTervBox" pre-filled with the current code: the accepted code, or an empty text.
std::string AskCode(HWND dialog) {
  // The dialog writes its answer into this local buffer; that works because DialogBoxParamA
  // returns only after the dialog has ended.
  char code[8] = {0};
  CopyTextToField(code, E().current, kCodeChars);
  if (DialogBoxParamA(Resources(), "UjDobozTervBox", dialog, NewBoxDesignationDlg, reinterpret_cast<LPARAM>(code)) != IDOK)
    return std::string();
  return code;
}

void NewCode(HWND dialog) {
  if (Count() >= kBoxDesignationsMax) {
    MessageBeep(0);
    return;
  }
  const std::string code = AskCode(dialog);
  if (code.empty()) return;
  // A non-zero answer is itself the number of the message to show, 133 or 205, and nothing has
  // been added then.
  const int refused = AddBoxDesignation(code.c_str());
  if (refused) {
    StrovanBoxQuestion(dialog, Resources(), refused, code.c_str(), 16, 0);
    return;
  }
  RefreshBoxDesignationDialog(dialog);
}

void ModifyCode(HWND dialog) {
  if (E().selected < 0 || E().selected >= Count()) {
    MessageBeep(0);
    return;
  }
  const std::string code = AskCode(dialog);
  if (code.empty()) return;
  ModifyBoxDesignation(code.c_str());
  RefreshBoxDesignationDialog(dialog);
}

void OrderCodes(HWND dialog) {
  // Ordering works on a copy, so a cancelled order dialog leaves the list as it was. The current
  // code stays the same, and the refresh finds it at its new row.
  ElementIntList copy = E().list;
  if (!SortSymbolDesignationsDlg(dialog, &copy)) return;
  E().list = copy;
  E().changed = true;
  RefreshBoxDesignationDialog(dialog);
}

void Help() { dialogmodule::OpenModuleHelpTopic(kHelpTopic); }

}  // namespace

BoxDesignationEditor& BoxDesignations() {
  static BoxDesignationEditor editor;
  return editor;
}

bool IsBoxDesignationCode(const char* code) { return code && code[0] && code[0] != '?'; }

int FindBoxDesignation(const char* code) {
  for (int i = 0; i < Count(); ++i)
    if (strncmp(E().list.entries[i], code, 4) == 0) return i;
  // The comparison covers all four bytes of an entry, so "AB" doesn't match "ABC".
  return -1;
}

int AddBoxDesignation(const char* code) {
  BoxDesignationEditor& e = E();
  if (Count() > kBoxDesignationsMax - 1) return kMsgListFull;
  char cut[4] = {0};
  // The code is cut to three characters before the duplicate check: "ABCD" is refused with 205
  // when "ABC" is in the list.
  strncpy(cut, code, kCodeChars);
  if (FindBoxDesignation(cut) >= 0) return kMsgCodeExists;
  // The clamped count is written back before it is used as the index of the new entry, so a stored
  // -1 appends at entry 0.
  e.list.count = static_cast<int16_t>(Count());
  PutCode(e.list.entries[e.list.count++], cut);
  SetCurrent(cut);
  e.changed = true;
  return 0;
}

bool ModifyBoxDesignation(const char* code) {
  BoxDesignationEditor& e = E();
  if (e.selected < 0 || e.selected >= Count()) return false;
  PutCode(e.list.entries[e.selected], code);
  // The current code is taken from the entry after the copy, so it shows the text as cut to three
  // characters.
  SetCurrent(e.list.entries[e.selected]);
  e.changed = true;
  return true;
}

bool DeleteBoxDesignation() {
  BoxDesignationEditor& e = E();
  const int count = Count();
  if (e.selected < 0 || e.selected >= count) return false;
  // The entries after the selected one move up by one place. With four entries and entry 1
  // selected, (4 - 1 - 1) * 4 = 8 bytes move.
  memmove(e.list.entries[e.selected], e.list.entries[e.selected + 1], static_cast<size_t>(count - 1 - e.selected) * 4);
  memset(e.list.entries[count - 1], 0, 4);
  e.list.count = static_cast<int16_t>(count - 1);
  // Deleting the last of three entries moves the selection from 2 to 1; deleting a single entry
  // makes it -1 and the current code "?".
  if (e.selected >= e.list.count) e.selected = e.list.count - 1;
  SetCurrent(e.selected >= 0 ? e.list.entries[e.selected] : "?");
  e.changed = true;
  return true;
}

// The caller's buffer comes in as lParam, is kept in DWLP_USER and is written only on an accepted
// OK. It must hold three characters and a zero.
INT_PTR CALLBACK NewBoxDesignationDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      SendDlgItemMessageA(dialog, kCurrent, EM_LIMITTEXT, kCodeChars, 0);
      SetDlgItemTextA(dialog, kCurrent, reinterpret_cast<const char*>(lParam));
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        char* code = reinterpret_cast<char*>(GetWindowLongPtrA(dialog, DWLP_USER));
        char typed[8] = {0};
        GetDlgItemTextA(dialog, kCurrent, typed, kCodeChars + 1);
        if (!IsBoxDesignationCode(typed)) {
          MessageBeep(0);
          // An empty code or one starting with "?" ends the dialog like Cancel, so the caller gets
          // no code.
          EndDialog(dialog, IDCANCEL);
          return 1;
        }
        strcpy(code, typed);
        EndDialog(dialog, IDOK);
        return 1;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

INT_PTR CALLBACK BoxDesignationDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  BoxDesignationEditor& e = E();
  switch (message) {
    case WM_INITDIALOG:
      RefreshBoxDesignationDialog(dialog);
      return 1;
    case WM_HELP:
      Help();
      return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kList:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            const int row = static_cast<int>(SendDlgItemMessageA(dialog, kList, LB_GETCURSEL, 0, 0));
            if (row >= 0 && row < Count()) {
              SetCurrent(e.list.entries[row]);
              e.selected = row;
              SetDlgItemTextA(dialog, kCurrent, e.current);
            }
          }
          return 1;
        case kNew:
          NewCode(dialog);
          return 1;
        case kModify:
          ModifyCode(dialog);
          return 1;
        case kDelete:
          MessageBeep(0);
          if (DeleteBoxDesignation()) RefreshBoxDesignationDialog(dialog);
          return 1;
        case kOrder:
          OrderCodes(dialog);
          return 1;
        case kStoreData:
          SymbolDataDlg(dialog);
          return 1;
        case kHelpButton:
        case 21005:
          Help();
          return 1;
        case 21006:
          ShowModuleAbout(dialog, Resources(), kModuleVersion);
          return 1;
        case IDOK:
          EndDialog(dialog, IDOK);
          return 1;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

int EditBoxDesignationList(HWND owner, int unit) {
  BoxDesignationEditor& e = E();
  // The record outlives the dialog, so the selection and the changed flag of an earlier run are
  // cleared here.
  e = BoxDesignationEditor();
  ReadSymbolDesignation(unit, kBoxDesignationLevel, kBoxDesignationElement, &e.list);
  e.list.count = static_cast<int16_t>(Count());
  SetCurrent(e.list.count > 0 ? e.list.entries[0] : "?");
  if (DialogBoxParamA(Resources(), "DobozTervBox", owner, BoxDesignationDlg, 0) != IDOK) return 0;
  // OK without a change answers 1 as well, but the store isn't written.
  if (!e.changed) return 1;
  if (StoreBoxDesignationList(unit, e.list) < 0)
    StrovanBoxQuestion(owner, Resources(), 0, "A doboz tervjelek nem menthet\xf5k!", 16, 0);
  return 1;
}

int StoreBoxDesignationList(int unit, const ElementIntList& list) {
  // The write call takes no list argument, so the list is put into the shared element record
  // first.
  common::ElementRecords().intList = list;
  // A new store has no list element yet: it is made with its two segments.
  if (EnsureElementSegments(unit, kBoxDesignationLevel, kBoxDesignationElement, 2) ||
      WriteElementIntList(unit, kBoxDesignationLevel, kBoxDesignationElement) < 0)
    return -1;
  return DataBaseUnitCloseOpen(unit) < 0 ? -1 : 0;
}

}  // namespace datora
