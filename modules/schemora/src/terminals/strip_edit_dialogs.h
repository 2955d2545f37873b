// The strip-wide edit commands and their dialogs: the strip change (16004,
// "SorkapocsLecCsereBox" with the target strip box "SorkapocsLecCsere"), the renumbering (16005,
// "SorkapocsLecSorszamBox" with "Empty_Insert_Box") and the type change (16001,
// "SorkapocsLecTipusBox" with the type choice box "SorkapocsTypeMod"), the summary box
// "QuestionForBarBox" before changes are applied, and the rows of their lists. The planning
// itself is strip_work.h's, the applying strip_page_workers.h's.
#pragma once

#include <windows.h>

#include "terminals/strip_work.h"

namespace schemora {

void TerminalStripChangeCommand();
void TerminalRenumberCommand();
void TerminalTypeChangeCommand();

INT_PTR CALLBACK StripChangeDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK RenumberDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TypeChangeDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TargetStripDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK EmptyInsertDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TypeChoiceDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SummaryBoxDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The summary box for the dialog's table (0 strip change, 1 renumbering, 2 type change): 1 apply,
// 2 leave, 7 back to the dialog.
enum StripEditKind { kStripMoveEdit = 0, kStripNumberEdit = 1, kStripTypeEdit = 2 };
int AskApplyStripChanges(HWND dialog, StripEditKind kind);

// The place's caption in control 10504.
void ShowPlaceCaption(HWND dialog, int place);
// The "SorLec" picture strip while a strip command runs (null otherwise) and its height.
HBITMAP StripRowPictures();
int StripRowHeight();

// The designation of a position of a strip: "-<strip name>:<offset + position>" for a
// designation kind below 1, else "-<strip name>:<designation text>"; the level letters of a
// terminal with more than one connection behind the separator.
std::string TerminalDesignationText(int place, int strip, int position, const TerminalConnectRecord& record);

}  // namespace schemora
