// The box designation codes of the circuit symbol store (level 0, element 2, segment 2): the short
// list the circuit module offers when a box device is placed, edited in "DobozTervBox" (the main
// dialog's kind 10) and written back only after OK with a change.
#pragma once

#include <windows.h>

#include "common/masterdata/element_records.h"

namespace datora {

constexpr int kBoxDesignationsMax = 10;
constexpr int kBoxDesignationLevel = 0;
constexpr int kBoxDesignationElement = 2;

struct BoxDesignationEditor {
  ElementIntList list = {};
  char current[4] = "?";  // "?" while the list is empty
  int selected = -1;      // entry index, -1 none
  bool changed = false;
};
BoxDesignationEditor& BoxDesignations();

// The editor's rules without a window. A code is accepted when not empty and not starting with "?".
bool IsBoxDesignationCode(const char* code);
// Appends the code: 133 when the list is full, 205 for a code it holds (nothing added), else 0.
int AddBoxDesignation(const char* code);
// The selected entry's code replaced (no duplicate check); false without a selection.
bool ModifyBoxDesignation(const char* code);
// The selected entry removed: the selection stays at its index or moves to the last entry, whose
// code becomes current ("?" for an empty list). False without a selection.
bool DeleteBoxDesignation();
// Row of the entry equal to the code, -1 when none.
int FindBoxDesignation(const char* code);

// Reads the list of the open unit, runs "DobozTervBox" and writes the list after OK with a change.
// 1 after OK, else 0.
int EditBoxDesignationList(HWND owner, int unit);

// The list written whole (count x 4 + 2 bytes, the element made with its segments when the store
// has none yet) and the unit flushed; negative on failure.
int StoreBoxDesignationList(int unit, const ElementIntList& list);

INT_PTR CALLBACK BoxDesignationDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK NewBoxDesignationDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
