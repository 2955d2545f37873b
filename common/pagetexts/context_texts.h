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

struct TextStyleData;

namespace common {

// What one use of the text dialog "SetTextStringBox" edits: the context texts (13008) and the
// single-line free texts each give their own.
struct TextStringDialogSetup {
  char* text = nullptr;                  // the 128-byte text buffer: shown at the opening, set by OK
  TextStyleData* style = nullptr;        // the style slot, the host's current style while it is open
  const char* historyFile = nullptr;     // the history's file in the user settings folder
  const char* historySection = nullptr;  // null: the context texts' section of the module and font
  int titleString = 0;                   // the window title's module string (0: the template's)
  int helpTopic = 0;
  const char* helpFile = nullptr;        // null: "Register"
  bool styleTranslation = false;         // the translation switch is the style's translation flag
  bool cursorOnOk = false;               // the mouse cursor put on the OK button
  // When set, OK takes a style that differs (Drawcore's comparison) into the slot and calls it;
  // otherwise a style that differs in any byte is taken.
  void (*styleTaken)() = nullptr;
};

// The dialog over the owner (template "SetTextStringBox", or "SetTextStringBoxTranslate" while
// the host's translation display is on): 1 after OK, with the text in the buffer and in the host's
// text buffer; 0 after Cancel, the buffer, the slot and the host's style as they were.
int RunTextStringDialog(HWND owner, const TextStringDialogSetup& setup);

}  // namespace common
