// The page list dialogs of the plans dialog: the circuit pages of kinds 1..4 ("AramLapKijelolBox"),
// one list of kind 6, 8, 10, 12, 16, 18 or 20 ("LapListKijelolBox") and the technical plans
// ("MuszakiTervBox"). Each works on copies and writes back only on OK.
#pragma once

#include <windows.h>

#include "libs/pageoutput/page_selection.h"

namespace pageselection {

// The look of one page row: the selected pages white on dark blue, the others by their plan
// markers, the placeholder of an empty list red on silver.
struct SelectionRowLook {
  COLORREF background;
  COLORREF text;
  bool windowColour;  // the system's window colour behind the text
};
SelectionRowLook PageRowLook(const pageoutput::PageSelectionRecord& work, LPARAM item, bool markers, int mask);

// Runs the dialog on the field's kind 1..4 records; the dialog's result.
INT_PTR EditCircuitPageSelection(HWND owner);
// One list; kinds other than 6, 8, 10, 12, 16, 18, 20 beep and return 0.
INT_PTR EditPageListSelection(HWND owner, int kind, pageoutput::PageSelectionRecord& record);
// The technical plans of the field; nothing without the texts table.
INT_PTR EditTechnicalPlanSelection(HWND owner);

INT_PTR CALLBACK CircuitPagesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PageListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TechnicalPlansDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The current circuit kind's radio button (29094..29097), kept between openings.
int& CurrentCircuitKindButton();

}  // namespace pageselection
