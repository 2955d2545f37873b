// The UI script queue, the log of everything shown, and the message box that answers from it.

#include "standin/ui_script.h"

#include <windows.h>

#include <string.h>
#include <strings.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace standin::ui {
namespace {

// Lets dialogs and message boxes run without a user, by a queue of prepared answers and a log of
// what was shown. Tests or tools queue steps; code about to show something calls TakeNext, which
// hands out the front step if its kind and name fit, and records an Event. MessageBoxA does this
// for boxes and falls back to the default button when no step fits. The functions share one static
// ScriptState behind one plain mutex, so a function that holds the lock must not call another that
// takes it, nor send a message.
struct TextClick {
  HWND dialog;
  int control;
  std::string text;
  int button;
};

// The events and serials vectors are filled and cleared together, so an index names the same entry
// in both. The mutex is not recursive, so one thread must not lock it twice.
struct ScriptState {
  std::mutex mutex;
  std::deque<Step> queue;
  std::vector<TextClick> textClicks;
  std::vector<Event> events;
  std::vector<std::string> failures;
  std::vector<std::string> stepFailures;
  std::vector<size_t> serials;  // serial of each event, parallel to events
  size_t nextSerial = 1;
  DWORD idleLimit = 3000;
  bool strict = false;
};

ScriptState& State() {
  static ScriptState s;
  return s;
}

}  // namespace

void Queue(const Step& step) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().queue.push_back(step);
}

// Leaves a front step with an empty match alone, while TakeNext would hand it out for any name.
// The inner block ends the first lock before TakeNext takes the same mutex.
bool TakeNextNamed(StepKind kind, const std::string& name, Step& out) {
  {
    ScriptState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.queue.empty() || s.queue.front().match.empty()) return false;
  }
  return TakeNext(kind, name, out);
}

// Looks at the front step alone, so steps are used in queued order and one that does not fit holds
// back those behind it. On false, both the queue and out are unchanged.
bool TakeNext(StepKind kind, const std::string& name, Step& out) {
  ScriptState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.queue.empty()) return false;
  const Step& front = s.queue.front();
  if (front.kind != kind) return false;
  if (!front.match.empty()) {
    // A box matches when its text contains the match; other kinds match the name as a whole,
    // in any letter case.
    if (kind == StepKind::Box) {
      if (name.find(front.match) == std::string::npos) return false;
    } else if (strcasecmp(name.c_str(), front.match.c_str()) != 0) {
      return false;
    }
  }
  // The step is copied first, because front refers into the deque and pop_front destroys it.
  out = front;
  s.queue.pop_front();
  return true;
}

size_t Pending() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().queue.size();
}

void ClearQueue() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().queue.clear();
  State().textClicks.clear();
}

// The text is a substring to wait for, and the entry serves once: TextShown erases it when it
// matches.
void ClickWhenTextShown(HWND dialog, int control, const std::string& text, int button) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().textClicks.push_back({dialog, control, text, button});
}

void TextShown(HWND window, const char* text) {
  if (!window || !text) return;
  HWND dialog = GetParent(window);
  const int control = GetDlgCtrlID(window);
  int button = 0;
  {
    ScriptState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (auto it = s.textClicks.begin(); it != s.textClicks.end(); ++it)
      if (it->dialog == dialog && it->control == control && strstr(text, it->text.c_str())) {
        button = it->button;
        s.textClicks.erase(it);
        break;
      }
  }
  // Sent after the lock is released, because the dialog's handler may show more text or queue
  // steps and so need this mutex. The entry is already erased, so nested text cannot fire it
  // again.
  if (button) SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

void Record(const Event& event) { RecordOpen(event); }

// Serials start at 1 and keep counting across ClearEvents, so a late RecordAnswer for a cleared
// event finds nothing instead of changing a newer one.
size_t RecordOpen(const Event& event) {
  ScriptState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.events.push_back(event);
  s.serials.push_back(s.nextSerial);
  return s.nextSerial++;
}

void RecordAnswer(size_t serial, INT_PTR answer, bool scripted) {
  ScriptState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Searches from the newest event back. The comparison uses the value before the decrement, so
  // the unsigned index stops after entry 0.
  for (size_t i = s.serials.size(); i-- > 0;) {
    if (s.serials[i] != serial) continue;
    s.events[i].answer = answer;
    s.events[i].scripted = scripted;
    return;
  }
}

void RecordShown(size_t serial, const std::string& shown) {
  ScriptState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (size_t i = s.serials.size(); i-- > 0;) {
    if (s.serials[i] != serial) continue;
    s.events[i].shown = shown;
    return;
  }
}

std::vector<Event> Events() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().events;
}

void ClearEvents() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().events.clear();
  State().serials.clear();
}

void SetDialogIdleLimit(DWORD milliseconds) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().idleLimit = milliseconds;
}

DWORD DialogIdleLimit() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().idleLimit;
}

void SetStrict(bool strict) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().strict = strict;
}

bool IsStrict() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().strict;
}

void Unexpected(const std::string& what) {
  std::lock_guard<std::mutex> lock(State().mutex);
  if (State().strict) State().failures.push_back(what);
}

std::vector<std::string> Failures() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().failures;
}

// Kept in stepFailures in either mode, and added to the general failures when strict.
void StepFailed(const std::string& what) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().stepFailures.push_back(what);
  if (State().strict) State().failures.push_back(what);
}

std::vector<std::string> StepFailures() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().stepFailures;
}

void ClearFailures() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().failures.clear();
  State().stepFailures.clear();
}

// An empty match fits a box with any text; otherwise the box text must contain it.
void AnswerNextBox(int button, const std::string& match) {
  Step s;
  s.kind = StepKind::Box;
  s.match = match;
  s.answer = button;
  Queue(s);
}

void AnswerNextDialog(const std::string& name, INT_PTR button, const std::vector<ControlAction>& actions) {
  Step s;
  s.kind = StepKind::Dialog;
  s.match = name;
  s.answer = button;
  s.actions = actions;
  Queue(s);
}

void AnswerNextCommonDialog(BOOL ok, const std::string& text, const std::string& match) {
  Step s;
  s.kind = StepKind::CommonDialog;
  s.match = match;
  s.answer = ok;
  s.text = text;
  Queue(s);
}

}  // namespace standin::ui

namespace {

// The buttons of a box type, in the order they stand; the default button picks among them.
std::vector<int> Buttons(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  using namespace standin::ui;
  (void)owner;
  std::string body = text ? text : "";
  std::vector<int> buttons = Buttons(type);
  Step step;
  Event ev{StepKind::Box, body, caption ? caption : "Error", type, 0, false};
  if (TakeNext(StepKind::Box, body, step)) {
    ev.answer = step.answer;
    ev.scripted = true;
  } else {
    // The default button bits become an index: MB_YESNO with MB_DEFBUTTON2 (0x100) gives 1, so
    // IDNO. An index past the list, such as 2 for MB_YESNO, falls back to the first button, IDYES.
    size_t def = (type & MB_DEFMASK) >> 8;
    ev.answer = buttons[def < buttons.size() ? def : 0];
    Unexpected("message box: " + body);
  }
  Record(ev);
  return static_cast<int>(ev.answer);
}

int MessageBoxExA(HWND owner, LPCSTR text, LPCSTR caption, UINT type, WORD) {
  return MessageBoxA(owner, text, caption, type);
}
