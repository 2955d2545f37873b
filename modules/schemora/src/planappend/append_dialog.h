// The plan-parts append dialog "PlanPartsAppendBox" (command 13762): the source (facility, field
// and chosen pages), the place list with its redirections, the redirection dialogs of bus wires,
// strips, wire types and cables, the options, and OK (the pre-copy check, then the copy), Save
// and Cancel.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <string>

namespace schemora {

constexpr int kAppendPlaceList = 1652;

// The command's handler: the state of the last OK or Save restored (the open field with its
// current page on first use), the dialog run, the copy started after OK.
void ShowPlanPartsAppendDialog();
INT_PTR CALLBACK PlanPartsAppendDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The selected-pages text: with currentPageOnly " %i. -" and the current page's text, without any
// page " - ?", else the runs of display numbers ("1-3, 5") followed by "." and the one-page or the
// many-pages word.
std::string AppendSelectedPagesText(const int16_t* selected, int pages, int currentPageOnly, int currentPage,
                                    int offset, const char* currentText, const char* onePage, const char* manyPages);

// Control 1851, 2001/2003/2004, the source header 2021/2032/2022/2023 and the place detail pane.
void ShowSelectedPagesText(HWND dialog);
void ShowSourceTexts(HWND dialog);
void ShowAppendSourceHeader(HWND dialog);
void ShowPlaceRedirectDetails(HWND dialog);

}  // namespace schemora
