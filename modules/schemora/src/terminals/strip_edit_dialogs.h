// The strip-wide edit commands and their dialogs: the strip change (16004,
// "SorkapocsLecCsereBox" with the target strip box "SorkapocsLecCsere"), the renumbering (16005,
// "SorkapocsLecSorszamBox" with "Empty_Insert_Box") and the type change (16001,
// "SorkapocsLecTipusBox" with the type choice box "SorkapocsTypeMod"), the summary box
// "QuestionForBarBox" before changes are applied, and the rows of their lists. The planning
// itself is strip_work.h's, the applying strip_page_workers.h's.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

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

// The summary's lines: the problems with their detail counts in red, then the good count and the
// question in blue, or the refusal in red. icon 1 marks the question, 2 the refusal.
struct SummaryLine {
  std::string text;
  COLORREF colour = 0;
  int icon = 0;
};
// lineIds: the texts of the three detail counts and the count text of the third.
std::vector<SummaryLine> StripChangeSummaryLines(const StripChangeCounts& counts, const int lineIds[4]);
// Paints the lines into control 32102 of the box (its text transparent, clipped to the control)
// with the icons at the box's left, or with measure only measures them; the height used. OK is
// disabled without good changes.
int PaintStripChangeResult(HWND box, HFONT font, bool measure, const StripChangeCounts& counts, const int lineIds[4]);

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
