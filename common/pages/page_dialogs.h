// The page dialogs: page selection ("LapKijelolBox", exported as LapKijelolDlg), the count of
// pages to insert ("LapBeszurBox") and the page to swap the current page with ("SLapKijelolBox").
// The page manager reaches them through its dialog hooks; the page selection dialog in turn runs
// the page manager's insert, delete and move operations and the page navigation.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/pages/page_hooks.h"

WIN32_BEGIN_DECLS

INT_PTR CALLBACK InsertPagesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK MovePageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The chosen page becomes the current page; the buttons are enabled by the page count, the edit
// state and the current page; the list is refilled with the current page's row selected.
void UpdatePageSelectionButtons(HWND dialog);
// A row chosen in the page list: a row below the page count becomes the chosen page.
void OnPageListChoice(HWND dialog, LPARAM row);
// Lays the dialogs out in their client area (the buttons at the bottom right, the list above).
void LayoutPageSelectionDialog(HWND dialog);
void LayoutMovePageDialog(HWND dialog);

WIN32_END_DECLS

namespace common {

// Control ids of the page dialogs.
constexpr int kPageListId = 1652;
constexpr int kPageGroupFrame = 32101;
constexpr int kPageProgressText = 12005;
constexpr int kCollectTitlesButton = 12001;
constexpr int kInsertPagesButton = 12002;
constexpr int kDeletePageButton = 12003;
constexpr int kMovePageButton = 12004;
constexpr int kPreviousPageButton = 13004;
constexpr int kNextPageButton = 13005;
constexpr int kNewPageButton = 1614;
constexpr int kInsertCountEdit = 12006;
constexpr int kInsertCountUp = 12007;
constexpr int kInsertCountDown = 12008;
constexpr int kDefaultSizeItem = 397;

// The values the dialogs set (library-wide).
struct PageDialogValues {
  int chosenPage = 0;
  int insertCount = 1;  // kept between uses
  int moveTarget = 0;
};
PageDialogValues& PageChoice();

// Rows of the page lists: the page count, and one more while the current page is the new page
// after the last.
int PageListSize();
// The pages that can still be inserted (512 minus the page count).
int FreePlanPages();

// The page selection dialog's procedure (LapKijelolDlg is this procedure exported).
INT_PTR CALLBACK PageSelectionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The three dialogs run modally from the module's resource library over the owner; each returns
// 1 with the value set when the user confirmed, else 0. These are the page manager's dialog hooks.
int RunPageSelectionDialog(HWND owner, int currentPage, int* chosen);
int RunInsertCountDialog(HWND owner, int* count);
int RunMoveTargetDialog(HWND owner, int currentPage, int* target);
PageDialogHooks DefaultPageDialogHooks();

// The insert count after a typed text: the leading number, cut to the free pages (cut: true).
int ParseInsertCount(const char* text, int freePages, bool* cut);

}  // namespace common
