// The context-text commands of a page: writing new context texts (13008) and turning texts into
// context texts or back (13009), with the highlighting of every context text of the sheet.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Command 13008: the text dialog, then the text is placed with a rubber band, again and again.
void StartTextStringCommand(void);
INT_PTR CALLBACK SetTextStringDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void PlaceTextStringStep(void);
// Command 13009 (also its restart after every pick).
void StartContextTextSelect(void);
void ToggleContextTextStep(void);
// Highlights every context text of the sheet (a flag of 0 does nothing); also the host's rubber
// redraw callback while command 13009 runs.
void HighlightContextTexts(int flag);
// Fills the extent of the text just read into the element buffer in the highlight colour.
void DrawContextTextFrame(void);

WIN32_END_DECLS
