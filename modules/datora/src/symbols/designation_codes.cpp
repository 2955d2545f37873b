/*
 * Keeps a short list of codes in a packed byte buffer and edits it through a combo box and two
 * dialogs. The list functions work on the buffer they are handed; the code dialog changes the
 * editor's list in place, while the order dialog works on a copy that replaces the list when
 * accepted. Each dialog finds its data in a static object, which must be filled before the dialog
 * is opened and serves one dialog at a time. Accepted changes go through MarkChanged, which is how
 * the save learns of them.
 */
#include "symbols/designation_codes.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "libs/masterdialogs/dialog_host.h"
#include "records/appl_dll_vez_mu.h"
#include "symbols/symbol_editor_state.h"
#include "symbols/symbol_sheet.h"

namespace datora {

namespace {

constexpr int kEntryBytes = 4;
constexpr int kCodeEdit = 1512, kDeleteButton = 1513, kOrderButton = 1514, kOrderList = 1511;
constexpr int kTakenMessage = 205;
constexpr char kNewCodeEntry[] = "?";

int16_t& Count(uint8_t* list) { return *reinterpret_cast<int16_t*>(list); }
// The buffer is a 16-bit count followed by four-byte entries, so entry 3 starts at byte 2 + 3 * 4
// = 14. The index is not checked here; callers compare it with the count first.
char* Entry(uint8_t* list, int i) { return reinterpret_cast<char*>(list + 2 + i * kEntryBytes); }

// Sets the flag by which SaveCurrentSymbol decides to write a circuit symbol's codes, and tells
// the host as well.
void MarkChanged() {
  Editor().ArrangementChanged = true;
  if (ApplDllVezMu* host = Host())
    if (host->drawing_size) host->drawing_size->changed = 1;
}

// The code dialog's list and entry while it runs.
struct CodeDialog {
  uint8_t* list = nullptr;
  int index = 0;
};
CodeDialog& Dialog() {
  static CodeDialog d;
  return d;
}

INT_PTR CALLBACK CodeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  CodeDialog& d = Dialog();
  if (message == WM_INITDIALOG) {
    SendDlgItemMessageA(dialog, kCodeEdit, EM_LIMITTEXT, kDesignationCodeChars, 0);
    // An index equal to the count stands for the new entry, which starts as "?".
    const bool real = d.index < DesignationCodeCount(d.list);
    SetDlgItemTextA(dialog, kCodeEdit, real ? DesignationCode(d.list, d.index) : kNewCodeEntry);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const bool real = d.index < DesignationCodeCount(d.list);
  switch (LOWORD(wParam)) {
    case IDOK: {
      char text[kDesignationCodeChars + 1] = {0};
      GetDlgItemTextA(dialog, kCodeEdit, text, sizeof text);
      const CodeEdit result = SetDesignationCode(d.list, d.index, text);
      // Ignored and taken texts close the dialog as well, with the list as it was; another try
      // means choosing the entry in the combo again.
      if (result == kCodeIgnored) {
        MessageBeep(0);
        EndDialog(dialog, 0);
      } else if (result == kCodeTaken) {
        StrovanBoxQuestion(dialog, Resources(), kTakenMessage, text, 16, 0);
        EndDialog(dialog, 0);
      } else {
        MarkChanged();
        EnabledToolBarAll();
        EndDialog(dialog, IDOK);
      }
      return TRUE;
    }
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    case kDeleteButton:
      // The index goes in by address, so after a deletion it names a remaining entry for
      // EditDesignationCode to select.
      if (DeleteDesignationCode(d.list, &d.index)) {
        MarkChanged();
        EndDialog(dialog, IDOK);
      } else {
        MessageBeep(0);
        EndDialog(dialog, 0);
      }
      return TRUE;
    case kOrderButton:
      if (real) {
        // The code dialog stays open. The order dialog moves the entry being edited and hands back
        // its new place, so the index still belongs to the text in the edit field.
        OrderDesignationCodes(dialog, d.list, &d.index);
      } else {
        MessageBeep(0);
        EndDialog(dialog, 0);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

// The order dialog's work copy and the entry being moved.
struct OrderDialog {
  uint8_t work[kDesignationListBytes] = {};
  int chosen = 0;
  bool changed = false;
};
OrderDialog& Order() {
  static OrderDialog o;
  return o;
}

void FillOrderList(HWND dialog) {
  OrderDialog& o = Order();
  HWND list = GetDlgItem(dialog, kOrderList);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < DesignationCodeCount(o.work); ++i)
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(DesignationCode(o.work, i)));
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(o.chosen), 0);
}

INT_PTR CALLBACK OrderDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  OrderDialog& o = Order();
  if (message == WM_INITDIALOG) {
    FillOrderList(dialog);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam);
  // Choosing another row is the move itself: the chosen entry goes to that row and stays chosen.
  // Starting from row 1, clicks on rows 3 and 0 take the same entry to 3 and then to 0. Refilling
  // the list is no second move, since LB_SETCURSEL sends no LBN_SELCHANGE.
  if (id == kOrderList && HIWORD(wParam) == LBN_SELCHANGE) {
    const int to = static_cast<int>(SendDlgItemMessageA(dialog, kOrderList, LB_GETCURSEL, 0, 0));
    if (to >= 0 && to != o.chosen) {
      MoveDesignationCode(o.work, o.chosen, to);
      o.chosen = to;
      o.changed = true;
      FillOrderList(dialog);
    }
    return TRUE;
  }
  if ((id == kOrderList && HIWORD(wParam) == LBN_DBLCLK) || id == IDOK) {
    EndDialog(dialog, IDOK);
    return TRUE;
  }
  if (id == IDCANCEL) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

int DesignationCodeCount(const uint8_t* list) {
  if (!list) return 0;
  int16_t n = 0;
  memcpy(&n, list, sizeof n);
  // The cut keeps a damaged count from leading the loops past the tenth entry.
  return n < 0 ? 0 : n > kMostDesignationCodes ? kMostDesignationCodes : n;
}

// The text lies in one static buffer that the next call overwrites, so it must be used or copied
// at once. Three of its four bytes are filled; the last stays zero and ends the text.
const char* DesignationCode(const uint8_t* list, int i) {
  static char text[kEntryBytes] = {0};
  memset(text, 0, sizeof text);
  if (list && i >= 0 && i < DesignationCodeCount(list)) memcpy(text, list + 2 + i * kEntryBytes, kDesignationCodeChars);
  return text;
}

CodeEdit SetDesignationCode(uint8_t* list, int index, const char* text) {
  const int n = DesignationCodeCount(list);
  char code[kEntryBytes] = {0};
  // The text is cut before it is compared, so "ABCD" is taken as "ABC" and collides with an
  // existing "ABC". The local copy also keeps a text obtained from DesignationCode intact through
  // the comparisons below.
  if (text) strncpy(code, text, kDesignationCodeChars);
  if (!code[0] || strcmp(code, kNewCodeEntry) == 0 || index < 0 || index > n) return kCodeIgnored;
  for (int i = 0; i < n; ++i)
    if (i != index && strcmp(DesignationCode(list, i), code) == 0) return kCodeTaken;
  if (index == n) {
    if (n >= kMostDesignationCodes) return kCodeIgnored;
    Count(list) = static_cast<int16_t>(n + 1);
  }
  memcpy(Entry(list, index), code, kEntryBytes);
  return kCodeSet;
}

bool DeleteDesignationCode(uint8_t* list, int* index) {
  const int n = DesignationCodeCount(list);
  if (!index || *index < 0 || *index >= n) return false;
  memmove(Entry(list, *index), Entry(list, *index + 1), static_cast<size_t>(n - *index - 1) * kEntryBytes);
  memset(Entry(list, n - 1), 0, kEntryBytes);
  Count(list) = static_cast<int16_t>(n - 1);
  // With three codes and index 2 the count falls to 2 and the index to 1. Deleting index 0 leaves
  // it at 0, now on the next code, and an emptied list also gives 0.
  if (*index >= n - 1) *index = n - 2 < 0 ? 0 : n - 2;
  return true;
}

void MoveDesignationCode(uint8_t* list, int from, int to) {
  const int n = DesignationCodeCount(list);
  if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
  char moved[kEntryBytes];
  memcpy(moved, Entry(list, from), kEntryBytes);
  // The entries between close the gap before the moved one is put down: A B C D with 0 to 2
  // becomes B C C D and then B C A D. Moving 3 to 1 shifts the other way and gives A D B C.
  if (from < to) memmove(Entry(list, from), Entry(list, from + 1), static_cast<size_t>(to - from) * kEntryBytes);
  else memmove(Entry(list, to + 1), Entry(list, to), static_cast<size_t>(from - to) * kEntryBytes);
  memcpy(Entry(list, to), moved, kEntryBytes);
}

void FillDesignationCombo(int index) {
  SymbolEditorState& e = Editor();
  HWND combo = e.window ? GetDlgItem(e.window, kLayerCombo) : nullptr;
  if (!combo) return;
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  const int n = DesignationCodeCount(e.designation);
  for (int i = 0; i < n; ++i) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(DesignationCode(e.designation, i)));
  // With 4 codes in an editable store there are 5 rows and index 4 is "?"; an index of 5 would
  // fall back to 0. With 10 codes there is no "?" row.
  const int rows = n < kMostDesignationCodes && SymbolStoreEditable() ? n + 1 : n;
  if (rows > n) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNewCodeEntry));
  // -1: nothing selected (after a load); any other index outside the rows is the first entry.
  if (index != -1 && (index < 0 || index >= rows)) index = 0;
  e.designationIndex = index < 0 ? 0 : index;
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void EditDesignationCode(HWND window) {
  SymbolEditorState& e = Editor();
  const LRESULT row = SendDlgItemMessageA(window, kLayerCombo, CB_GETCURSEL, 0, 0);
  if (row < 0) {
    MessageBeep(0);
    return;
  }
  CodeDialog& d = Dialog();
  d.list = e.designation;
  d.index = static_cast<int>(row);
  const bool fresh = d.index >= DesignationCodeCount(e.designation);
  DialogBoxParamA(Resources(), fresh ? "SzimbolTervBox" : "SzimbolTervModBox", window, CodeDlgProc, 0);
  // Refilled whatever the answer was, with the index the dialog may have changed by deleting or
  // ordering.
  FillDesignationCombo(d.index);
}

// The list must be a full 50-byte buffer, since it is copied whole both ways. The result is 1 only
// when the dialog was accepted after at least one move, even if the moves cancel out.
int OrderDesignationCodes(HWND owner, uint8_t* list, int* chosen) {
  if (!list || !chosen) return 0;
  OrderDialog& o = Order();
  memcpy(o.work, list, sizeof o.work);
  o.chosen = *chosen;
  o.changed = false;
  if (DialogBoxParamA(Resources(), "SzimbolTervRendBox", owner, OrderDlgProc, 0) != IDOK || !o.changed) return 0;
  memcpy(list, o.work, sizeof o.work);
  *chosen = o.chosen;
  MarkChanged();
  return 1;
}

}  // namespace datora
