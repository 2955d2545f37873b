// The UI script: what a person would do, queued by tests and the stand-in host before the
// call that shows a box, a dialog or a menu. Message boxes, dialogs, popup menus and common
// dialogs take the step at the front of the queue when it is of their kind and matches; with
// nothing fitting queued they take their default answer (a box its default button, a dialog
// Cancel, a menu nothing) and the event is logged. In strict mode such an unexpected event is
// also recorded as a failure that the test checks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win32/base_types.h"

namespace standin::res {
struct DialogTemplate;
}

namespace standin::ui {

enum class StepKind { Box, Dialog, Menu, CommonDialog };

// One thing done inside a dialog, played in order after WM_INITDIALOG. Like a person, the
// player clicks into a control before typing into it or picking from it (the control that had
// the focus gets its kill-focus notification), and refuses what a person could not do: a
// missing, hidden or disabled control, a read-only edit, a row that is not there.
struct ControlAction {
  enum Kind {
    SetText,       // an edit's (or a combo box's edit part's) whole text, typed: EN_UPDATE, EN_CHANGE
    SetCheck,      // a check box or radio button clicked until it shows value (BST_*): BN_CLICKED
    SelectIndex,   // a row of a combo, list box, list view, visible tree item or tab by index
                   // (value), or a trackbar position, picked with the control's notifications
    SelectString,  // the same row by its text: exact in any case first, else the first it begins
    Click,         // a button pressed as a click would (a disabled one refuses); IDOK and IDCANCEL
                   // without a button are the dialog's Enter and Escape
    Focus,         // the focus moved to the control (the old one gets its kill-focus notification)
    Call,          // code run against the dialog window (for what the kinds above do not cover)
  };
  Kind kind = Click;
  int control = 0;
  std::string text;
  int value = 0;
  std::function<void(HWND dialog)> call;
};

// Builders of the actions, in the words of the person doing them.
inline ControlAction TypeText(int control, const std::string& text) {
  ControlAction a;
  a.kind = ControlAction::SetText;
  a.control = control;
  a.text = text;
  return a;
}
inline ControlAction SetCheckState(int control, int state) {
  ControlAction a;
  a.kind = ControlAction::SetCheck;
  a.control = control;
  a.value = state;
  return a;
}
inline ControlAction PickRow(int control, int index) {
  ControlAction a;
  a.kind = ControlAction::SelectIndex;
  a.control = control;
  a.value = index;
  return a;
}
inline ControlAction PickRowText(int control, const std::string& text) {
  ControlAction a;
  a.kind = ControlAction::SelectString;
  a.control = control;
  a.text = text;
  return a;
}
inline ControlAction ClickOn(int control) {
  ControlAction a;
  a.kind = ControlAction::Click;
  a.control = control;
  return a;
}
inline ControlAction FocusOn(int control) {
  ControlAction a;
  a.kind = ControlAction::Focus;
  a.control = control;
  return a;
}
inline ControlAction RunCode(std::function<void(HWND dialog)> fn) {
  ControlAction a;
  a.kind = ControlAction::Call;
  a.call = std::move(fn);
  return a;
}

struct Step {
  StepKind kind = StepKind::Box;
  // What the step is for: a dialog template name, a menu name, a text that the box's text
  // must contain; empty matches any.
  std::string match;
  // A box's button (IDOK, IDYES ...), a menu's command id, a common dialog's result (TRUE /
  // FALSE); for a dialog the button pressed after the actions (0: the actions end it).
  INT_PTR answer = 0;
  // For a common dialog, the file name chosen.
  std::string text;
  std::vector<ControlAction> actions;
};

ZARVO_EXPORT void Queue(const Step& step);
// Takes the front step if it is of this kind and matches name; false leaves the queue alone.
ZARVO_EXPORT bool TakeNext(StepKind kind, const std::string& name, Step& out);
// The same for a step that names its template: a step without a name is left to the modal dialogs
// (a modeless dialog plays only a step written for it).
ZARVO_EXPORT bool TakeNextNamed(StepKind kind, const std::string& name, Step& out);
ZARVO_EXPORT size_t Pending();
ZARVO_EXPORT void ClearQueue();

// Everything shown, in order: the template or text, the caption, the flags and the answer.
struct Event {
  StepKind kind;
  std::string name;     // template name or box text
  std::string caption;
  UINT flags = 0;
  INT_PTR answer = 0;
  bool scripted = false;  // false: the default answer was taken
  bool modeless = false;  // a modeless dialog: logged when created, answered only by a step named for it
  std::string shown = "";  // a dialog that took its default answer: the texts it showed, " / " between
};
ZARVO_EXPORT void Record(const Event& event);
// A modal dialog is logged when it is shown (so nested dialogs keep their order) and its
// answer filled in when it ends: RecordOpen returns the serial that RecordAnswer takes.
ZARVO_EXPORT size_t RecordOpen(const Event& event);
ZARVO_EXPORT void RecordAnswer(size_t serial, INT_PTR answer, bool scripted);
ZARVO_EXPORT void RecordShown(size_t serial, const std::string& shown);
ZARVO_EXPORT std::vector<Event> Events();
ZARVO_EXPORT void ClearEvents();

ZARVO_EXPORT void SetStrict(bool strict);
ZARVO_EXPORT bool IsStrict();
// Records an unexpected event (only in strict mode) for the test to find.
ZARVO_EXPORT void Unexpected(const std::string& what);
// Records a scripted control action that could not be played (a row the list does not hold, a
// disabled control ...), strict or not: the script asked for it in so many words. In strict mode
// it is one of the Failures too.
ZARVO_EXPORT void StepFailed(const std::string& what);
ZARVO_EXPORT std::vector<std::string> StepFailures();
ZARVO_EXPORT std::vector<std::string> Failures();
ZARVO_EXPORT void ClearFailures();

// Convenience for the common case: the next message box is answered with this button.
ZARVO_EXPORT void AnswerNextBox(int button, const std::string& match = std::string());
// The next dialog of template name: the actions are played, then button is pressed (0: none).
ZARVO_EXPORT void AnswerNextDialog(const std::string& name, INT_PTR button,
                                   const std::vector<ControlAction>& actions = {});
// The next common dialog (match: "GetOpenFileName", "GetSaveFileName", "PrintDlg",
// "ChooseColor", "ChooseFont" or empty for any) answers ok, with the file name, printer or
// colour in text.
ZARVO_EXPORT void AnswerNextCommonDialog(BOOL ok, const std::string& text = std::string(),
                                         const std::string& match = std::string());

// Plays actions on an open dialog as a person would do them, with the messages Windows sends
// (modal dialogs play their queued step through here; tests drive modeless dialogs with it).
// Messages posted meanwhile are handled after each action. Returns false when an action could
// not be done (a missing or disabled control, no such row ...); each such action is also
// recorded as unexpected.
ZARVO_EXPORT bool Play(HWND dialog, const std::vector<ControlAction>& actions);
// A button clicked at the moment a control of a dialog is given a text: once control `control`
// of `dialog` gets a text (WM_SETTEXT) that holds `text`, `button` is clicked on the dialog's own
// thread before the call that set the text returns. A worker thread that shows its progress so
// is held at that point until the click is done: a script acts at a point of a run, not after a
// time. Each is taken once; ClearQueue drops those not taken.
ZARVO_EXPORT void ClickWhenTextShown(HWND dialog, int control, const std::string& text, int button);
// The window procedures' dispatch after every WM_SETTEXT.
ZARVO_EXPORT void TextShown(HWND window, const char* text);
// An open modeless dialog of template name (any case), the one created last when there are
// several; null when none is open (destroyed, ended or hidden ones do not count).
ZARVO_EXPORT HWND FindOpenDialog(const std::string& name);
// Clicks the button of that command on a toolbar control inside the window (any depth), as a
// person would; false (with why) when there is none or it is disabled.
ZARVO_EXPORT bool ClickToolbarButton(HWND window, int command, std::string* why);
// The tool tip a toolbar button inside the window shows (its parent asked), empty for none.
ZARVO_EXPORT std::string ToolbarTip(HWND window, int command);

// Dialogs from a template built in code (tests, and code that builds its templates itself):
// the same as DialogBoxParamA / CreateDialogParamA with a template from a resource library.
ZARVO_EXPORT INT_PTR DialogBoxFromTemplate(const res::DialogTemplate& dialog, HINSTANCE instance, HWND owner,
                                           DLGPROC proc, LPARAM param);
ZARVO_EXPORT HWND CreateDialogFromTemplate(const res::DialogTemplate& dialog, HINSTANCE instance, HWND owner,
                                           DLGPROC proc, LPARAM param);

// A modal dialog whose script has run out and that gets no message for this long (real time)
// is taken as left open by mistake: it is cancelled and recorded as unexpected. 3000 ms unless
// set.
ZARVO_EXPORT void SetDialogIdleLimit(DWORD milliseconds);
ZARVO_EXPORT DWORD DialogIdleLimit();

}  // namespace standin::ui
