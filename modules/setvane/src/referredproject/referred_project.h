// The project a breakdown or construction block refers to, chosen among the projects of the
// projects folder ("SetBreakDownProjectBox", button 1617 of the block dialog): every project with
// its store version, coloured by whether its version can be taken over, and for the project under
// the cursor its header and fields. The open project itself cannot be chosen.
#pragma once

#include <windows.h>

struct ListControlDesc;

namespace setvane {

// Runs the choice, starting at the project the block's name (33 bytes) gives when it is not
// empty; on acceptance that name becomes the chosen project's. The dialog's result (1 accepted).
int ChooseBreakDownProject(HWND owner, char* blockName);
// Fills the project list with every project of the projects folder whose store opens read-only
// and selects the current one (which reads it through the list's notification).
void FillProjectChoiceList(HWND list, HWND dialog);
// Reads the project of the current project name (read-only) as the dialog shows it.
void OpenChosenProject();
void ShowChosenProject(HWND dialog);
void ShowChosenField(HWND dialog);
// What the dialog shows of field n of the chosen project (0: none).
struct ChosenField {
  char number[8] = "?";
  char id[18] = "ME???";
  char name[38] = {0};
  char second[38] = {0};
  char text[32] = " -";
  int kind = 0;
};
ChosenField DescribeChosenField(int n);
// A field row of the chosen project picked (its index): the field becomes the current one; a row
// beyond field 255 only beeps.
void SelectChosenFieldRow(HWND dialog, LPARAM itemData);
void DrawProjectChoiceItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc);

}  // namespace setvane

WIN32_API INT_PTR CALLBACK SetBreakDownProjectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
