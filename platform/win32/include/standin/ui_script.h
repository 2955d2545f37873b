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

namespace standin::ui {

enum class StepKind { Box, Dialog, Menu, CommonDialog };

// One thing done inside a dialog, played in order after WM_INITDIALOG.
struct ControlAction {
  enum Kind {
    SetText,       // set the control's text as typed (edits send EN_CHANGE)
    SetCheck,      // check box or radio button state (value: BST_*), with BN_CLICKED
    SelectIndex,   // combo or list row by index (value), with the selection-change notification
    SelectString,  // combo or list row by text
    Click,         // press a button (control id), as a click would
    Focus,         // move the focus to the control (the old one gets its kill-focus notification)
    Call,          // run code against the dialog window (for what the kinds above do not cover)
  };
  Kind kind = Click;
  int control = 0;
  std::string text;
  int value = 0;
  std::function<void(HWND dialog)> call;
};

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
};
ZARVO_EXPORT void Record(const Event& event);
ZARVO_EXPORT std::vector<Event> Events();
ZARVO_EXPORT void ClearEvents();

ZARVO_EXPORT void SetStrict(bool strict);
ZARVO_EXPORT bool IsStrict();
// Records an unexpected event (only in strict mode) for the test to find.
ZARVO_EXPORT void Unexpected(const std::string& what);
ZARVO_EXPORT std::vector<std::string> Failures();
ZARVO_EXPORT void ClearFailures();

// Convenience for the common case: the next message box is answered with this button.
ZARVO_EXPORT void AnswerNextBox(int button, const std::string& match = std::string());

}  // namespace standin::ui
