// The call log, and the calls that are only recorded in it: HTML Help, sounds and beeps; the debug
// output that OutputDebugString sends.
#include <deque>
#include <mutex>

#include <htmlhelp.h>
#include <mmsystem.h>

#include "kernel_internal.h"
#include "standin/call_log.h"
#include "standin/debug_output.h"

namespace standin {
namespace {

// Keeps two bounded logs in memory, one of calls and one of debug texts. The help, sound and beep
// functions only format a line and hand it to RecordCall; OutputDebugStringA appends to the debug
// texts directly. Each log has its own mutex and drops its oldest entry once its limit is passed.
// CallLog copies the calls and leaves them in place, while TakeDebugOutput empties the texts it
// returns.
constexpr size_t kMaxEntries = 10000;
constexpr size_t kMaxDebugTexts = 1000;

struct CallLogState {
  std::mutex mutex;
  std::deque<std::string> entries;
};

// The state is allocated once and never freed, so a call recorded while static objects are being
// destroyed at exit still finds a live mutex and deque.
CallLogState& Log() {
  static CallLogState* s = new CallLogState;
  return *s;
}

CallLogState& DebugTexts() {
  static CallLogState* s = new CallLogState;
  return *s;
}

}  // namespace

void RecordCall(const std::string& entry) {
  CallLogState& s = Log();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.entries.push_back(entry);
  // Each call adds one entry, so removing one is enough: entry 10001 pushes out the first.
  if (s.entries.size() > kMaxEntries) s.entries.pop_front();
}

std::vector<std::string> TakeDebugOutput() {
  CallLogState& s = DebugTexts();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Copying and clearing happen under one lock, so a text arriving meanwhile is neither lost nor
  // returned twice.
  std::vector<std::string> taken(s.entries.begin(), s.entries.end());
  s.entries.clear();
  return taken;
}

std::vector<std::string> CallLog() {
  CallLogState& s = Log();
  std::lock_guard<std::mutex> lock(s.mutex);
  return std::vector<std::string>(s.entries.begin(), s.entries.end());
}

void ClearCallLog() {
  CallLogState& s = Log();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.entries.clear();
}

}  // namespace standin

namespace {

// Gives null for a command outside the table; HtmlHelpA then logs its number.
const char* HelpCommandName(UINT command) {
  switch (command) {
    case HH_DISPLAY_TOPIC: return "HH_DISPLAY_TOPIC";
    case HH_DISPLAY_TOC: return "HH_DISPLAY_TOC";
    case HH_DISPLAY_INDEX: return "HH_DISPLAY_INDEX";
    case HH_DISPLAY_SEARCH: return "HH_DISPLAY_SEARCH";
    case HH_KEYWORD_LOOKUP: return "HH_KEYWORD_LOOKUP";
    case HH_DISPLAY_TEXT_POPUP: return "HH_DISPLAY_TEXT_POPUP";
    case HH_HELP_CONTEXT: return "HH_HELP_CONTEXT";
    case HH_TP_HELP_CONTEXTMENU: return "HH_TP_HELP_CONTEXTMENU";
    case HH_TP_HELP_WM_HELP: return "HH_TP_HELP_WM_HELP";
    case HH_CLOSE_ALL: return "HH_CLOSE_ALL";
    case HH_INITIALIZE: return "HH_INITIALIZE";
    case HH_UNINITIALIZE: return "HH_UNINITIALIZE";
    default: return nullptr;
  }
}

}  // namespace

HWND WINAPI HtmlHelpA(HWND, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData) {
  std::string entry = "HtmlHelp ";
  entry += pszFile ? pszFile : "(null)";
  const char* name = HelpCommandName(uCommand);
  entry += " ";
  entry += name ? name : std::to_string(uCommand);
  // A topic comes as a text, a context as a number.
  if (uCommand == HH_DISPLAY_TOPIC && dwData) {
    entry += " ";
    entry += reinterpret_cast<const char*>(dwData);
  } else if (uCommand == HH_HELP_CONTEXT) {
    // A context of 0 is logged as well, whereas a topic of 0 is left out because it would be read
    // as a pointer.
    entry += " " + std::to_string(dwData);
  }
  standin::RecordCall(entry);
  return nullptr;
}

BOOL WINAPI PlaySoundA(LPCSTR pszSound, HMODULE, DWORD fdwSound) {
  if (!pszSound) {
    standin::RecordCall("PlaySound stop");
    return TRUE;
  }
  // With SND_MEMORY the pointer leads to sound data, not to a name, so this test has to come
  // before the text is read.
  if (fdwSound & SND_MEMORY) {
    standin::RecordCall("PlaySound (memory)");
    return TRUE;
  }
  standin::RecordCall(std::string("PlaySound ") + pszSound);
  return TRUE;
}

void WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
  if (!lpOutputString) return;
  standin::CallLogState& s = standin::DebugTexts();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.entries.push_back(lpOutputString);
  if (s.entries.size() > standin::kMaxDebugTexts) s.entries.pop_front();
}

BOOL WINAPI MessageBeep(UINT uType) {
  const char* name = nullptr;
  switch (uType) {
    case 0x00: name = "MB_OK"; break;
    case 0x10: name = "MB_ICONHAND"; break;
    case 0x20: name = "MB_ICONQUESTION"; break;
    case 0x30: name = "MB_ICONEXCLAMATION"; break;
    case 0x40: name = "MB_ICONASTERISK"; break;
    case 0xFFFFFFFF: name = "simple"; break;
  }
  // A type outside the table is logged in decimal: 0x50 gives "MessageBeep 80".
  standin::RecordCall(std::string("MessageBeep ") + (name ? name : std::to_string(uType)));
  return TRUE;
}

BOOL WINAPI Beep(DWORD dwFreq, DWORD dwDuration) {
  standin::RecordCall("Beep " + std::to_string(dwFreq) + " " + std::to_string(dwDuration));
  return TRUE;
}
