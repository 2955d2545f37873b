// The list printing dialog "ListaNyomtatSet" (command 13753): per graphic list kind its stamp name,
// page and selected counts and selection state, all, none or single pages ("LapListKijelolBox"),
// the data scope or maker, the print settings of the printer, the printer and the print run.
#pragma once

#include <windows.h>

namespace listora {

constexpr int kKindBlockBase = 16398;  // list kind k: ids b .. b + 7, b = 16398 + 8k
constexpr int kOverallStateImage = 16405;
constexpr int kPrintTotalPages = 29070;
constexpr int kPrintTotalSelected = 29071;
constexpr int kSelectAllKinds = 2061;
constexpr int kSelectNoKind = 2063;
constexpr int kShowPagesBox = 16103;
constexpr int kOneDocumentBox = 16104;
constexpr int kPrintSettingsButton = 16102;
constexpr int kPrinterSetupButton = 1011;
constexpr int kPrintHelpButton = 2082;
constexpr int kPageListStateImage = 16454;
constexpr int kPageListControl = 1652;
constexpr int kInvertPagesButton = 1614;

inline int KindBlock(int kind) { return kKindBlockBase + 8 * kind; }

// Command 13753: the current page saved, the selections loaded, the dialog run and the selections
// saved; the module's own list kind current again.
void ShowListPrintDialog(HWND owner);
// The stamp names of the list kinds with pages ("-" for one without) into b.
void ShowListStampNames(HWND dialog);
// The state image of a control (b + 4 of a kind, 16405 the overall one, 16454 the page list's)
// and the counters that go with it.
void DrawSelectionState(HWND dialog, int control);
// "LapListKijelolBox" over a working copy of kind k's record: copied back on OK. The result.
INT_PTR ShowListPageSelection(int control, HWND dialog, int kind);
// Button 16102: the print settings of the chosen printer ("PrintDialogBox").
void ShowListPrintSettings(HWND owner);

}  // namespace listora

INT_PTR CALLBACK ListPrintDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ListPageSelectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
