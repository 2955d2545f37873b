// What the dialog sources and the common dialogs share: creating a dialog from a parsed
// template, the modal run, the state of a dialog, focus moves and the script's turn.
#pragma once

#include <windows.h>

#include <string>

#include "standin/resources.h"

namespace standin::dlg {

// Creates a dialog (and its controls) from a template, sends WM_SETFONT and WM_INITDIALOG and
// shows a modeless dialog whose template asks for WS_VISIBLE. name is what the UI script and
// the log call it. Null when the window or a control cannot be created.
HWND Create(const res::DialogTemplate& t, const std::string& name, HINSTANCE instance, HWND owner, DLGPROC proc,
            LPARAM param, bool modal);
// Runs a modal dialog: created, shown, answered by the script (or cancelled), then its own
// message loop until EndDialog. -1 when it cannot be created.
INT_PTR RunModal(const res::DialogTemplate& t, const std::string& name, HINSTANCE instance, HWND owner, DLGPROC proc,
                 LPARAM param);
// The template of a module's resources by name (text or MAKEINTRESOURCE); false when missing.
bool FindTemplate(HINSTANCE instance, LPCSTR templateName, res::DialogTemplate* out, std::string* name);
// The name a template argument is logged under ("#123" for a number).
std::string NameOf(LPCSTR templateName);
// A binary DLGTEMPLATE or DLGTEMPLATEEX read into the parsed form.
bool ParseBinaryTemplate(const void* data, res::DialogTemplate* out);

bool IsDialog(HWND hwnd);
// What DefDlgProc does for a message the dialog procedure left (hasProc: there is one).
LRESULT DefaultDialogHandling(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam, bool hasProc);
bool IsEnded(HWND dialog);
std::string TemplateName(HWND dialog);
// Moves the focus to a control as the dialog manager does (an edit gets its text selected).
void FocusControl(HWND control);
// Handles what is already queued for this thread (posted messages, due timers, painting)
// without waiting, through the dialog's keyboard handling.
void PumpPending(HWND dialog);
// The dialog's Cancel as Escape gives it (nothing when its Cancel button is disabled).
void CancelAsEscape(HWND dialog);
// A control by id among the dialog's descendants (child dialogs too).
HWND FindControl(HWND dialog, int id);
// Presses a button as a click would; ids without a control (IDOK, IDCANCEL) go to the dialog
// as the keyboard sends them. False with why when the click cannot be made.
bool Press(HWND dialog, int id, std::string* why);
// The UI script's turn for a modal dialog just shown: plays the front step for name, or
// cancels. Returns true when a step was played.
bool TakeScriptTurn(HWND dialog, const std::string& name);
// Ends a modal dialog the script cannot answer: Escape first (the dialog's own cancel), then
// EndDialog with IDCANCEL if it is still open.
void CancelUnanswered(HWND dialog);

}  // namespace standin::dlg
