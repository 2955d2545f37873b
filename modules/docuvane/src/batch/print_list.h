// The print list (29004, "NyomtatasListaBox"): the pages a run of the scope would output, one row
// each (its number in the run, the field, the plan, the page of the plan's pages, the list's label
// and the place). The rows are made anew at each fill: after the dialog opened, and again only when
// the scope or the order changes; resizing the dialog only lays it out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <windows.h>

#include "batch/batch_walk.h"

namespace docuvane {

using PrintListRow = std::array<std::string, 6>;
std::vector<PrintListRow>& PrintListRows();

// One row of the selected page (BatchPageCount, the field, the plan name, "%5i./%i <page word>",
// the label, the extra text).
void AddPrintListRow(const BatchPage& page);
// The rows cleared and the scope walked into them (no job, no output, no worker).
void FillPrintList();

void ShowPrintList(HWND owner);
INT_PTR CALLBACK PrintListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace docuvane
