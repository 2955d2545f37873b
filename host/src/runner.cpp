// The script runner.

#include "runner.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>

#include <commctrl.h>

#include "drawcore.h"
#include "drawcore/testing.h"
#include "dxf_picture.h"
#include "painting_svg.h"
#include "records/language_code.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "standin/clock.h"
#include "standin/printers.h"
#include "standin/codepage.h"
#include "standin/debug_output.h"
#include "standin/display_list.h"
#include "standin/path_map.h"
#include "standin/threads.h"
#include "standin/ui_script.h"
#include "standin/user_internal.h"

namespace host {

namespace {
// The editor commands that were queued and never sent, dropped; their count.
size_t DropUnsentEditorCommands();
// While a driving action runs: the module's window that was still open when its queued commands
// had run out was closed by the host; its handle as text for the failure (empty: none).
void SetDriving(bool driving);
std::string TakeEditorLeftOpen();
}  // namespace
namespace {

namespace ui = standin::ui;

// The system's own message box is a dialog of Hubrix's resource library; its text control.
constexpr const char* kSystemBoxTemplate = "StrovanBox";
// The splash the system shows while it starts: nobody answers it, it closes itself.
constexpr const char* kSplashTemplate = "SubSystemDialogBox";
constexpr int kSystemBoxTextControl = 1656;
// How long the shut-down waits for the threads the system started (real time).
constexpr int kThreadWaitLimitMs = 10000;
// The command that closes the loaded module and frees its library.
constexpr int kUnloadModuleCommand = 31999;

std::string Utf8(const std::string& cp1250) { return standin::ToUtf8(cp1250, CP_1250); }
std::string Cp1250(const std::string& utf8) { return standin::FromUtf8(utf8, CP_1250); }

std::string FirstLine(const std::string& text) {
  size_t n = text.find_first_of("\r\n");
  return n == std::string::npos ? text : text.substr(0, n) + " ...";
}

bool IsRegularFile(const std::string& hostPath) {
  struct stat st;
  return !hostPath.empty() && stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadFile(const std::string& hostPath, std::string& out) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string Describe(const Action& a) {
  std::ostringstream s;
  s << (a.kind == ActionKind::Element ? a.name : std::string(ActionWord(a.kind)));
  switch (a.kind) {
    case ActionKind::Element:
      for (double v : a.values) s << ' ' << v;
      if (!a.text.empty()) s << " paint \"" << a.text << "\"";
      break;
    case ActionKind::Command:
    case ActionKind::EditorCommand:
    case ActionKind::Key:
    case ActionKind::Wait: s << ' ' << a.number; break;
    case ActionKind::Navigator: s << ' ' << a.number << " \"" << a.text << "\""; break;
    case ActionKind::Click:
    case ActionKind::Move: s << ' ' << a.x << ' ' << a.y; break;
    case ActionKind::Box: s << ' ' << a.number << (a.text.empty() ? "" : " \"" + a.text + "\""); break;
    case ActionKind::Dialog:
    case ActionKind::Window: s << " \"" << a.name << "\""; break;
    case ActionKind::FileDialog: s << ' ' << a.name << " \"" << a.text << "\""; break;
    case ActionKind::Menu: s << ' ' << a.number; break;
    case ActionKind::Language: s << ' ' << a.name << ' ' << a.text; break;
    case ActionKind::Standard: s << ' ' << a.text; break;
    case ActionKind::Strict: s << (a.number ? " on" : " off"); break;
    case ActionKind::PrintSvg: s << ' ' << a.number << ' ' << a.answer << " \"" << a.text << "\""; break;
    case ActionKind::DxfSvg: s << " \"" << a.name << "\" \"" << a.text << "\"" << (a.number & 2 ? " showcase" : ""); break;
    case ActionKind::ExpectPrint: s << " \"" << a.text << "\" " << a.number; break;
    case ActionKind::Translation: s << " \"" << a.name << "\" \"" << a.text << "\" " << a.number; break;
    case ActionKind::Printer:
      if (a.number < 0) s << " none";
      else s << " \"" << a.name << "\" " << a.x << ' ' << a.y << ' ' << a.answer << (a.number ? " default" : "");
      break;
    case ActionKind::Clock: {
      char t[64];
      snprintf(t, sizeof t, " %04u-%02u-%02u %02u:%02u:%02u", a.time.wYear, a.time.wMonth, a.time.wDay, a.time.wHour,
               a.time.wMinute, a.time.wSecond);
      s << t;
      break;
    }
    case ActionKind::EditorSvg: s << " \"" << a.text << "\"" << (a.number == 1 ? " display" : ""); break;
    case ActionKind::EditorWindow:
      s << ' ' << a.name << (a.number == 0 ? " click " : a.number == 1 ? " right " : " paint ");
      if (a.number == 2) s << '"' << a.text << '"';
      else s << a.x << ' ' << a.y;
      break;
    case ActionKind::EditorPick: s << ' ' << a.number << ' ' << (a.arguments.empty() ? 0 : a.arguments[0]); break;
    case ActionKind::ExpectLog:
    case ActionKind::ExpectFile:
    case ActionKind::ExpectBox:
    case ActionKind::ExpectTitle:
    case ActionKind::Svg:
      s << ' ' << a.text;
      if (a.kind == ActionKind::Svg ? (a.number & 1) != 0 : a.number == 1) s << " display";
      if (a.kind == ActionKind::Svg && (a.number & 2)) s << " showcase";
      break;
    case ActionKind::Call:
      s << ' ' << a.name << ' ' << a.text;
      for (long long v : a.arguments) s << ' ' << v;
      if (a.expectResult) s << " = " << a.expected;
      break;
    default: break;
  }
  return s.str();
}

// An export called with the script's integer arguments (at most four).
int32_t CallWithIntegers(void* entry, const std::vector<int>& arguments) {
  int32_t v[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < arguments.size() && i < 4; ++i) v[i] = arguments[i];
  switch (arguments.size()) {
    case 0: return reinterpret_cast<int32_t (*)()>(entry)();
    case 1: return reinterpret_cast<int32_t (*)(int32_t)>(entry)(v[0]);
    case 2: return reinterpret_cast<int32_t (*)(int32_t, int32_t)>(entry)(v[0], v[1]);
    case 3: return reinterpret_cast<int32_t (*)(int32_t, int32_t, int32_t)>(entry)(v[0], v[1], v[2]);
    default: return reinterpret_cast<int32_t (*)(int32_t, int32_t, int32_t, int32_t)>(entry)(v[0], v[1], v[2], v[3]);
  }
}

const char* KindName(ui::StepKind k) {
  switch (k) {
    case ui::StepKind::Box: return "message box";
    case ui::StepKind::Dialog: return "dialog";
    case ui::StepKind::Menu: return "menu";
    case ui::StepKind::CommonDialog: return "common dialog";
  }
  return "?";
}

// A box's or dialog's answer as its button is named ("No (7)"); a menu's is the command chosen.
std::string AnswerName(ui::StepKind k, INT_PTR answer) {
  static const char* const kNames[] = {nullptr, "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No", "Close"};
  const std::string number = std::to_string(answer);
  if ((k == ui::StepKind::Box || k == ui::StepKind::Dialog) && answer >= 1 && answer <= 8)
    return std::string(kNames[answer]) + " (" + number + ")";
  return number;
}

// The threads of CreateThread that ran when the system had started: a dialog's "settle" waits
// until no more run.
int& StartThreads() {
  static int count = 0;
  return count;
}

// A dialog's "hold threads": the threads the system starts wait at their start gate until the
// script's "release", so that a step can look at a dialog while the worker it started has not run
// (a list still filling). One hold at most; the shut-down lets it go before it waits for the threads.
bool g_threadsHeld = false;
void HoldSystemThreads(bool hold) {
  if (hold == g_threadsHeld) return;
  g_threadsHeld = hold;
  standin::HoldThreadStarts(hold);
}

enum class ThreadWait { Ended, Done, Stopped, Limit };

// Delivers the messages of the user-interface thread (deliver(): false stops the wait) until no more
// of the system's threads run than `baseline` and what they posted before they ended has been
// delivered, or done() says what was waited for has come. It waits on the events themselves: a
// message for this thread, or a thread started or ended (the stand-in's exact count, so that a
// thread not yet started or one on its way out is never mistaken for none); the time limit only
// ends a wait for a thread that never ends.
template <class Deliver, class Done>
ThreadWait DeliverUntilThreadsEnd(int baseline, Deliver deliver, Done done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(kThreadWaitLimitMs);
  for (;;) {
    const int running = standin::RunningThreads();
    if (!deliver()) return ThreadWait::Stopped;
    if (done()) return ThreadWait::Done;
    // Counted before the delivery: what the ended threads posted has been delivered by it, unless
    // a thread started and ended meanwhile, whose messages still wait.
    if (running <= baseline && standin::RunningThreads() <= baseline && !standin::MessagesWaiting())
      return ThreadWait::Ended;
    const auto now = std::chrono::steady_clock::now();
    if (now >= limit) return ThreadWait::Limit;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - now).count() + 1;
    // Against the count the decision above was made on: a thread that ended since ends the wait.
    standin::WaitForInputOrThreads(running, static_cast<DWORD>(left));
  }
}

bool NothingMore() { return false; }

// The messages waiting for the user-interface thread, delivered (a dialog's own through it).
void DeliverDialogMessages(HWND dialog) {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
    if (!IsDialogMessageA(dialog, &m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
}

// Delivers the messages of the user-interface thread (those other threads send and post to the
// dialog) until the system's threads have ended and what they left has been delivered, at most the
// wait limit; an unexpected event when they still run. What waits is delivered first, as a thread
// may start from it (a list's first drawing starts the list's fill).
void SettleInDialog(HWND dialog) {
  const auto deliver = [dialog] {
    DeliverDialogMessages(dialog);
    return true;
  };
  if (DeliverUntilThreadsEnd(StartThreads(), deliver, NothingMore) == ThreadWait::Limit)
    ui::Unexpected("dialog settle: threads of the system still run");
}

// The mouse comes to rest on the middle of a dialog's control: the dialog is asked for the cursor
// first, as the control's default handling passes the question on to its parent, and the control
// sees the move; then a second goes by with the dialog's messages delivered (its hover timers run).
void RestMouseOn(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) {
    ui::Unexpected("dialog hover: no control " + std::to_string(id));
    return;
  }
  RECT r{};
  GetWindowRect(control, &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageA(dialog, WM_SETCURSOR, reinterpret_cast<WPARAM>(control), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2));
  DeliverDialogMessages(dialog);
  constexpr DWORD kRestMs = 1000;
  if (ZarvoClockIsFixed()) {
    ZarvoClockAdvance(kRestMs);
    DeliverDialogMessages(dialog);
    return;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRestMs);
  while (std::chrono::steady_clock::now() < end) {
    DeliverDialogMessages(dialog);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Windows drawn anew, each with what this painting drew: its GDI calls (what the windows painted
// before is forgotten first, as rows drawn outside a paint add to a window's painting) and the
// drawing library's items drawn meanwhile. The first window's client area is the picture's origin,
// the others lie where they are on the screen.
// With childrenAsDrawn each window's visible children follow it as that painting left them (what a
// dialog's WM_PAINT drew into a control's device context), not painted anew.
std::vector<PaintedWindow> PaintAnew(const std::vector<HWND>& windows, bool childrenAsDrawn = false) {
  std::vector<PaintedWindow> out;
  POINT first{};
  standin::gdi::ClearPaintings();
  const auto place = [&out, &first](HWND w, PaintedWindow& p) {
    RECT client{};
    GetClientRect(w, &client);
    p.size = SIZE{client.right, client.bottom};
    POINT at{0, 0};
    ClientToScreen(w, &at);
    if (out.empty()) first = at;
    p.origin = POINT{at.x - first.x, at.y - first.y};
  };
  for (HWND w : windows) {
    PaintedWindow p;
    const size_t before = drawcore::DisplayList().size();
    const int redraws = drawcore::DisplayListRedraws();
    InvalidateRect(w, nullptr, TRUE);
    UpdateWindow(w);
    p.painting = standin::gdi::WindowPainting(w);
    const std::vector<drawcore::DisplayItem> items = drawcore::DisplayList();
    // A repaint during the painting (a preview the host draws) started the list anew.
    const size_t from = drawcore::DisplayListRedraws() != redraws ? 0 : std::min(before, items.size());
    p.items.assign(items.begin() + static_cast<std::ptrdiff_t>(from), items.end());
    place(w, p);
    out.push_back(std::move(p));
    if (!childrenAsDrawn) continue;
    for (HWND child = GetWindow(w, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!IsWindowVisible(child)) continue;
      PaintedWindow c;
      c.painting = standin::gdi::WindowPainting(child);
      place(child, c);
      out.push_back(std::move(c));
    }
  }
  return out;
}

// What windows paint written to the file of a Windows path: a picture for a ".svg" file, else the
// texts one a line (those they write themselves, then those of the pictures the drawing library
// draws into them). False when the file cannot be written.
bool WritePainting(const std::vector<HWND>& windows, const std::string& path, bool childrenAsDrawn = false) {
  const std::vector<PaintedWindow> painted = PaintAnew(windows, childrenAsDrawn);
  std::string out;
  std::string ending = path.size() > 4 ? path.substr(path.size() - 4) : std::string();
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return static_cast<char>(tolower(c)); });
  const bool picture = ending == ".svg";
  if (picture) {
    out = PaintingSvg(painted);
  } else {
    for (const PaintedWindow& p : painted) {
      for (const std::string& text : standin::gdi::Texts(p.painting)) out += Utf8(text) + "\n";
      for (const drawcore::DisplayItem& item : p.items)
        if (item.op == drawcore::DisplayOp::Text && item.mask != 0) out += Utf8(item.text) + "\n";
    }
  }
  std::ofstream file(standin::MapPath(path.c_str()), std::ios::binary | std::ios::trunc);
  file << out;
  return static_cast<bool>(file);
}

// The texts a dialog's control paints (control 0: every visible popup the dialog owns; -1: the
// dialog's own window, what its WM_PAINT draws between its controls), drawn anew, or its picture
// (WritePainting).
void WritePaintedTexts(HWND dialog, int id, const std::string& path) {
  std::vector<HWND> windows;
  if (id == -1) {
    windows.push_back(dialog);
  } else if (id) {
    if (HWND control = GetDlgItem(dialog, id)) windows.push_back(control);
  } else {
    for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, nullptr); w; w = FindWindowExA(nullptr, w, nullptr, nullptr))
      if (w != dialog && GetWindow(w, GW_OWNER) == dialog && IsWindowVisible(w)) windows.push_back(w);
  }
  if (windows.empty()) {
    ui::Unexpected("dialog paint: nothing to paint for control " + std::to_string(id));
    return;
  }
  if (!WritePainting(windows, path, id == -1)) ui::Unexpected("dialog paint: the painting cannot be written to " + path);
}

// The texts a control shows: its own, then each row of a list box, combo box or list view (every
// column of a list view row), or each tab of a tab control.
std::vector<std::string> ShownTexts(HWND control) {
  std::vector<std::string> texts;
  char buffer[512] = {};
  GetWindowTextA(control, buffer, sizeof buffer);
  texts.push_back(buffer);
  char kind[64] = {};
  GetClassNameA(control, kind, sizeof kind);
  // Class names are compared without regard to case, as Windows does ("LISTBOX" of a template).
  const auto is = [&kind](const char* name) { return strcasecmp(kind, name) == 0; };
  if (is(WC_LISTVIEWA)) {
    const int rows = static_cast<int>(SendMessageA(control, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < 32; ++column) {
        buffer[0] = 0;
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        SendMessageA(control, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        texts.push_back(buffer);
      }
  } else if (is(WC_TABCONTROLA)) {
    const int tabs = static_cast<int>(SendMessageA(control, TCM_GETITEMCOUNT, 0, 0));
    for (int tab = 0; tab < tabs; ++tab) {
      buffer[0] = 0;
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = buffer;
      item.cchTextMax = sizeof buffer;
      SendMessageA(control, TCM_GETITEMA, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
      texts.push_back(buffer);
    }
  } else if (is("ListBox") || is("ComboBox")) {
    const bool list = is("ListBox");
    const int rows = static_cast<int>(SendMessageA(control, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
      const LRESULT length = SendMessageA(control, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0);
      if (length < 0 || length >= static_cast<LRESULT>(sizeof buffer)) continue;
      buffer[0] = 0;
      SendMessageA(control, list ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(buffer));
      texts.push_back(buffer);
    }
  }
  return texts;
}

// The dialog's control of the id as the dialog player reaches it: its own child, else a visible
// one inside a page of the dialog (a tab control's page reuses no id of the dialog's own).
HWND DialogControl(HWND dialog, int id) {
  if (HWND direct = GetDlgItem(dialog, id)) return direct;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child) || !GetWindow(child, GW_CHILD)) continue;
    if (HWND inner = DialogControl(child, id)) return inner;
  }
  return nullptr;
}

ui::ControlAction ToControlAction(const DialogStep& s) {
  switch (s.kind) {
    case DialogStep::Text: return ui::TypeText(s.control, Cp1250(s.text));
    case DialogStep::Check: return ui::SetCheckState(s.control, s.value);
    case DialogStep::SelectIndex: return ui::PickRow(s.control, s.value);
    case DialogStep::SelectText: return ui::PickRowText(s.control, Cp1250(s.text));
    case DialogStep::Click: return ui::ClickOn(s.control);
    case DialogStep::Focus: return ui::FocusOn(s.control);
    case DialogStep::Shows: {
      const int control = s.control;
      const std::string text = Cp1250(s.text), written = s.text;
      return ui::RunCode([control, text, written](HWND dialog) {
        HWND shown = DialogControl(dialog, control);
        const std::vector<std::string> texts = shown ? ShownTexts(shown) : std::vector<std::string>();
        for (const std::string& t : texts)
          if (t.find(text) != std::string::npos) return;
        ui::Unexpected("dialog shows: control " + std::to_string(control) + " does not show \"" + written + "\"" +
                       (texts.empty() ? std::string(" (no such control)") : " (its text: \"" + texts[0] + "\")"));
      });
    }
    case DialogStep::OnText: {
      const int control = s.control, button = s.value;
      const std::string text = Cp1250(s.text);
      return ui::RunCode([control, text, button](HWND dialog) { ui::ClickWhenTextShown(dialog, control, text, button); });
    }
    case DialogStep::Greyed: {
      const int control = s.control;
      return ui::RunCode([control](HWND dialog) {
        HWND c = DialogControl(dialog, control);
        if (!c || IsWindowEnabled(c)) ui::Unexpected("dialog greyed: control " + std::to_string(control) + " is not greyed");
      });
    }
    case DialogStep::Toolbar: {
      const int command = s.control;
      return ui::RunCode([command](HWND dialog) {
        std::string why;
        if (!ui::ClickToolbarButton(dialog, command, &why)) ui::Unexpected("dialog toolbar: " + why);
        DeliverDialogMessages(dialog);
      });
    }
    case DialogStep::Settle: return ui::RunCode(SettleInDialog);
    case DialogStep::HoldShift: return ui::RunCode([](HWND) { standin::user::SetKeyDown(VK_SHIFT, true); });
    case DialogStep::HoldCtrl: return ui::RunCode([](HWND) { standin::user::SetKeyDown(VK_CONTROL, true); });
    case DialogStep::HoldThreads: return ui::RunCode([](HWND) { HoldSystemThreads(true); });
    case DialogStep::Release:
      return ui::RunCode([](HWND) {
        standin::user::SetKeyDown(VK_SHIFT, false);
        standin::user::SetKeyDown(VK_CONTROL, false);
        HoldSystemThreads(false);
      });
    case DialogStep::Place: {
      const int x = s.value, y = s.extra;
      return ui::RunCode([x, y](HWND dialog) {
        RECT r{};
        GetWindowRect(dialog, &r);
        MoveWindow(dialog, x, y, r.right - r.left, r.bottom - r.top, TRUE);
      });
    }
    case DialogStep::Size: {
      const int width = s.value, height = s.extra;
      return ui::RunCode([width, height](HWND dialog) {
        RECT r{};
        GetWindowRect(dialog, &r);
        MoveWindow(dialog, r.left, r.top, width, height, TRUE);
      });
    }
    case DialogStep::Hover: {
      const int control = s.control;
      return ui::RunCode([control](HWND dialog) { RestMouseOn(dialog, control); });
    }
    case DialogStep::Paint: {
      const int control = s.control;
      const std::string path = Cp1250(s.text);
      return ui::RunCode([control, path](HWND dialog) { WritePaintedTexts(dialog, control, path); });
    }
    case DialogStep::File: {
      const std::string path = Cp1250(s.text), written = s.text;
      return ui::RunCode([path, written](HWND) {
        if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
          ui::Unexpected("dialog expect-file: " + written + " does not exist while the dialog is open");
      });
    }
    case DialogStep::Call: {
      const std::string library = s.text, entry = s.entry;
      const bool check = s.expectResult;
      const int expected = s.value;
      const std::vector<int> arguments = s.arguments;
      return ui::RunCode([library, entry, check, expected, arguments](HWND) {
        if (!standin::IsPlainName(library.c_str())) {
          ui::Unexpected("dialog call: \"" + library + "\" is not a plain file name");
          return;
        }
        HMODULE module = LoadLibraryA(("C:\\ZarvoWin32\\Strovan\\" + library).c_str());
        FARPROC proc = module ? GetProcAddress(module, entry.c_str()) : nullptr;
        if (!proc) {
          ui::Unexpected("dialog call: " + library + " has no export " + entry);
        } else {
          const int32_t result = CallWithIntegers(reinterpret_cast<void*>(proc), arguments);
          if (check && result != expected)
            ui::Unexpected("dialog call: " + entry + " gave " + std::to_string(result) + ", expected " +
                           std::to_string(expected));
        }
        if (module) FreeLibrary(module);
      });
    }
    case DialogStep::Width: {
      const int control = s.control, column = s.value, width = s.extra;
      return ui::RunCode([control, column, width](HWND dialog) {
        SendDlgItemMessageA(dialog, control, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0));
      });
    }
  }
  return ui::ClickOn(s.control);
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err)
    : out_(out),
      err_(err),
      records_(new HostRecords),
      capturedLock_(std::make_shared<std::mutex>()),
      captured_(std::make_shared<std::vector<std::string>>()) {
  context_.records = records_.get();
  context_.hubrix = &hubrix_;
  context_.note = [this](const std::string& text) { Say("note: " + text); };
}

ScriptRunner::~ScriptRunner() {
  if (windowsUp_) DestroyHostWindows(windows_);
  DrawcoreAttachHost(nullptr);
  hubrix_.Free();
  if (hostResources_) FreeLibrary(hostResources_);
}

void ScriptRunner::Say(const std::string& text) { out_ << text << std::endl; }

std::vector<std::string> ScriptRunner::SayDebugOutput() {
  std::vector<std::string> texts = standin::TakeDebugOutput();
  for (const std::string& text : texts) Say("  note: " + Utf8(text));
  return texts;
}

namespace {

// The file and its problem from the system's line on a file it refused, "File refused: <file>
// (<problem>); <what is used instead>"; empty when the text is no such line.
std::string RefusedFile(const std::string& text) {
  static const std::string kHead = "File refused: ";
  const size_t at = text.find(kHead);
  if (at == std::string::npos) return std::string();
  const size_t end = text.find("); ", at);
  return text.substr(at + kHead.size(), end == std::string::npos ? std::string::npos : end + 1 - at - kHead.size());
}

}  // namespace

bool ScriptRunner::Fail(int line, const std::string& text) {
  failed_ = true;
  const std::string said = (line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + text;
  if (firstFailure_.empty()) firstFailure_ = said;
  err_ << "error: " << said << std::endl;
  return false;
}

double ScriptRunner::Ms(Clock::time_point from, Clock::time_point to) const {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The language codes of the host record come from the host settings INI unless the script set
// them: section "system", keys "FirstLanguage" and "SecondLanguage". A code names library files,
// so a value that is no language code (a path, a blank ...) is refused: the default is used and
// the host says so.
void ScriptRunner::ReadHostSettings() {
  struct Key {
    const char* name;
    std::string& code;
    size_t field;
  };
  const Key keys[] = {{"FirstLanguage", recordSettings_.firstLanguage, kFirstLanguageField},
                      {"SecondLanguage", recordSettings_.secondLanguage, kSecondLanguageField}};
  for (const Key& k : keys) {
    char value[64];
    GetPrivateProfileStringA("system", k.name, k.code.c_str(), value, sizeof value, kSettingsIni);
    if (IsLanguageCode(value, k.field)) {
      k.code = value;
      continue;
    }
    Say("note: File refused: " + std::string(kSettingsIni) + " ([system] " + k.name + " \"" + Utf8(value) +
        "\" is no language code of 1 to " + std::to_string(k.field - 1) + " letters); \"" +
        LanguageCodeOrDefault(k.code.c_str(), k.field) + "\" is used");
    k.code = LanguageCodeOrDefault(k.code.c_str(), k.field);
  }
}

int ScriptRunner::Run(const Script& script) {
  if (!script.errors.empty()) {
    for (const std::string& e : script.errors) err_ << "error: " << e << std::endl;
    return kExitScriptFailed;
  }
  // A run starts with an empty UI script: nothing queued, nothing shown, not strict.
  ui::SetStrict(false);
  ui::ClearQueue();
  ui::ClearEvents();
  ui::ClearFailures();
  ReadHostSettings();
  bool hasStart = false;
  for (const Action& a : script.actions) hasStart = hasStart || a.kind == ActionKind::Start;
  bool ok = true;
  if (!hasStart) {
    Action start;
    start.kind = ActionKind::Start;
    start.line = script.actions.empty() ? 0 : script.actions.front().line;
    Say("the script has no start line: the system starts first");
    ok = Play(start);
  }
  for (size_t i = 0; ok && i < script.actions.size(); ++i) ok = Play(script.actions[i]);
  if (entered_ || windowsUp_) ShutDown();
  if (IsRegularFile(standin::MapPath(kSystemLogPath))) outputs_.push_back(standin::MapPath(kSystemLogPath));
  if (startFailed_) return kExitStartFailed;
  return failed_ ? kExitScriptFailed : kExitOk;
}

bool ScriptRunner::Play(const Action& a) {
  if (observer_) observer_(a);
  if (a.kind != ActionKind::Echo) Say("line " + std::to_string(a.line) + ": " + Describe(a));
  switch (a.kind) {
    case ActionKind::Start: return Start(a);
    case ActionKind::Stop:
      // Editor commands still queued found no window to go to: the script asked for what did not
      // happen.
      if (const size_t unsent = DropUnsentEditorCommands())
        return Fail(a.line, "editor-command: " + std::to_string(unsent) + " queued command(s) found no editor window");
      // The end of a run as at the end of the script; a later start runs the system again on the
      // installation as this run left it.
      ShutDown();
      entered_ = false;
      return !failed_;
    case ActionKind::Language:
      recordSettings_.firstLanguage = a.name;
      recordSettings_.secondLanguage = a.text;
      return true;
    case ActionKind::Standard:
      // The system reads it when it starts, and so does the host for its fonts.
      if (!WritePrivateProfileStringA("system", "Standard", a.text.c_str(), kSettingsIni))
        return Fail(a.line, "standard: " + std::string(kSettingsIni) + " cannot be written");
      return true;
    case ActionKind::Box:
    case ActionKind::Dialog:
    case ActionKind::FileDialog:
    case ActionKind::Menu: QueueStep(a); return true;
    case ActionKind::Command:
    case ActionKind::Navigator:
    case ActionKind::Click:
    case ActionKind::Move:
    case ActionKind::Right:
    case ActionKind::Escape:
    case ActionKind::Key: return Drive(a);
    case ActionKind::Wait:
      if (ZarvoClockIsFixed()) {
        ZarvoClockAdvance(static_cast<DWORD>(a.number));
        if (!Pump(a.line)) return false;
      } else if (windowsUp_) {
        // The clock runs with the real time: the loop runs that long.
        if (!Handle(PumpFor(windows_.frame, static_cast<DWORD>(a.number)), a.line)) return false;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(a.number));
      }
      return Settle(a.line, "the wait");
    case ActionKind::Clock: ZarvoClockSet(&a.time); return true;
    case ActionKind::PrintSvg: {
      const std::vector<standin::gdi::PrintedDocument> documents = standin::gdi::PrintedDocuments();
      const standin::gdi::PrintedDocument* document = nullptr;
      for (const standin::gdi::PrintedDocument& d : documents)
        if (a.number == 0 || d.job == a.number) document = &d;
      const std::string svg = document ? PrintedPageSvg(*document, a.answer) : std::string();
      if (svg.empty())
        return Fail(a.line, "no printed page " + std::to_string(a.answer) + " of job " + std::to_string(a.number));
      const std::string hostPath = standin::MapPath(Cp1250(a.text).c_str());
      std::ofstream file(hostPath, std::ios::binary);
      if (!(file << svg))
        return Fail(a.line, "the SVG of the printed page cannot be written to " + a.text);
      outputs_.push_back(hostPath);
      if (a.name == "showcase") showcase_.push_back(hostPath);
      Say("  SVG of printed page " + std::to_string(a.answer) + " of \"" + document->name + "\": " + hostPath);
      return true;
    }
    case ActionKind::DxfSvg: {
      const std::string dxfPath = standin::MapPath(Cp1250(a.name).c_str());
      const std::string hostPath = standin::MapPath(Cp1250(a.text).c_str());
      std::string error;
      if (!DrawDxfPicture(dxfPath, hostPath, error)) return Fail(a.line, "dxf-svg: " + a.name + ": " + error);
      outputs_.push_back(hostPath);
      if (a.number & 2) showcase_.push_back(hostPath);
      Say("  SVG of the DXF file " + dxfPath + " as a DXF reader draws it: " + hostPath);
      return true;
    }
    case ActionKind::ExpectPrint: {
      if (!Settle(a.line, "expect-print")) return false;
      const std::string wanted = Cp1250(a.text);
      const std::vector<standin::gdi::PrintedDocument> documents = standin::gdi::PrintedDocuments();
      const standin::gdi::PrintedDocument* document = nullptr;
      for (const standin::gdi::PrintedDocument& d : documents)
        if (d.name == wanted) document = &d;
      if (!document) return Fail(a.line, "expect-print: no document \"" + a.text + "\" was printed");
      if (document->state != standin::gdi::PrintedDocument::Ended)
        return Fail(a.line, "expect-print: the document \"" + a.text + "\" was not ended");
      if (static_cast<int>(document->pages.size()) != a.number)
        return Fail(a.line, "expect-print: the document \"" + a.text + "\" has " +
                                std::to_string(document->pages.size()) + " pages, not " + std::to_string(a.number));
      return true;
    }
    case ActionKind::Translation: {
      DrawcoreSetTextSearch(Cp1250(a.name).c_str(), Cp1250(a.text).c_str());
      DrawcoreSetTranslationChoice(a.number);
      // The user works with text translation on: the switch of the host's translation settings.
      const int32_t on = 1;
      memcpy(records_->translation.bytes, &on, sizeof on);
      return true;
    }
    case ActionKind::Printer:
      if (a.number < 0) {
        standin::SetPrinters({});
      } else {
        standin::PrinterEntry printer;
        printer.name = Cp1250(a.name);
        printer.widthMm = static_cast<int>(a.x);
        printer.heightMm = static_cast<int>(a.y);
        printer.dpi = a.answer;
        printer.isDefault = a.number == 1;
        standin::AddPrinter(printer);
      }
      return true;
    case ActionKind::ExpectLog:
    case ActionKind::ExpectFile:
    case ActionKind::ExpectBox:
    case ActionKind::ExpectTitle: return Expect(a);
    case ActionKind::Svg: {
      const std::string path = Cp1250(a.text);
      const bool display = (a.number & 1) != 0;
      // The display form repaints the sheet first: the host's records, then what the loaded module
      // draws through its redraw callbacks (the logical grid is drawn, never stored as records).
      if (display) WindowRedraw();
      if (!DrawcoreWriteSvg(path.c_str(), display ? DC_SVG_DISPLAY : DC_SVG_SHEET))
        return Fail(a.line, "the SVG of the current sheet cannot be written to " + a.text);
      const std::string hostPath = standin::MapPath(path.c_str());
      outputs_.push_back(hostPath);
      if (a.number & 2) showcase_.push_back(hostPath);
      Say(std::string(display ? "  SVG of the repainted sheet: " : "  SVG of the current sheet: ") + hostPath);
      return true;
    }
    case ActionKind::Echo: Say(a.text); return true;
    case ActionKind::Strict: ui::SetStrict(a.number != 0); return true;
    case ActionKind::Call: return Call(a);
    case ActionKind::Field: return SwitchField(a);
    case ActionKind::Window: return PlayWindow(a);
    case ActionKind::Element: return PlayElement(a);
    case ActionKind::Settle: return SettleThreads(a.line);
    case ActionKind::EditorCommand:
    case ActionKind::EditorSvg:
    case ActionKind::EditorWindow:
    case ActionKind::EditorPick: QueueEditorCommand(a); return true;
  }
  return Fail(a.line, "unknown action");
}

namespace {

struct EditorCommand {
  enum Kind { Command, Svg, SvgDisplay, Click, RightClick, Paint, Pick };
  Kind kind = Command;
  int id = 0;                   // the command
  std::vector<long long> line;  // a pick: the row
  std::string path;             // the SVG's or the painting's file
  std::string windowClass;      // the window clicked or painted
  POINT at{};                   // the client point clicked
};
std::deque<EditorCommand>& EditorCommands() {
  static std::deque<EditorCommand> commands;
  return commands;
}
bool g_editorTimerArmed = false;

size_t DropUnsentEditorCommands() {
  const size_t unsent = EditorCommands().size();
  EditorCommands().clear();
  return unsent;
}
bool g_editorCommandRunning = false;

// A window of the module that runs its own loop inside a driving action (the symbol editor) ends
// only through a queued command. With the queue empty and the window still open after a grace
// time nothing the script holds can close it: the host closes it and the action fails, rather
// than the run waiting for ever. The usual cause is a question the script did not answer that
// took its default answer (Cancel) on the closing command.
constexpr std::chrono::milliseconds kEditorLeftOpenGrace{3000};
bool g_driving = false;
bool g_dryWait = false;
std::chrono::steady_clock::time_point g_drySince;
std::string g_editorLeftOpen;

void SetDriving(bool driving) {
  g_driving = driving;
  g_dryWait = false;
}

std::string TakeEditorLeftOpen() {
  std::string left;
  left.swap(g_editorLeftOpen);
  return left;
}

// The queue is empty: true while the timer is still needed to watch the module's window.
bool WatchWindowLeftOpen() {
  HWND open = ModuleCommandWindow();
  if (!g_driving || !open) return false;
  const auto now = std::chrono::steady_clock::now();
  // The grace counts from the moment no thread of the system runs any more: one that runs may
  // still close the window.
  if (!g_dryWait || standin::RunningThreads() > StartThreads()) {
    g_dryWait = true;
    g_drySince = now;
    return true;
  }
  if (now - g_drySince < kEditorLeftOpenGrace) return true;
  g_dryWait = false;
  char title[200] = {0};
  GetWindowTextA(open, title, sizeof title);
  g_editorLeftOpen = std::string("\"") + title + "\"";
  DestroyWindow(open);
  return false;
}

// The first window of the class among a window's descendants (depth first), null when none.
HWND FindDescendant(HWND parent, const std::string& windowClass) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[128] = {0};
    GetClassNameA(child, name, sizeof name);
    if (windowClass == name) return child;
    if (HWND inner = FindDescendant(child, windowClass)) return inner;
  }
  return nullptr;
}

// Sends the next queued command to the module's window in the command-window slot once there is
// one; a command that opens a dialog runs its loop, where this timer waits for it to end.
void CALLBACK EditorCommandTimer(HWND, UINT, UINT_PTR id, DWORD) {
  if (g_editorCommandRunning) return;
  std::deque<EditorCommand>& q = EditorCommands();
  if (q.empty()) {
    if (WatchWindowLeftOpen()) return;
    KillTimer(nullptr, id);
    g_editorTimerArmed = false;
    return;
  }
  g_dryWait = false;
  HWND target = ModuleCommandWindow();
  if (!target) return;
  const EditorCommand c = q.front();
  q.pop_front();
  switch (c.kind) {
    case EditorCommand::Svg:
    case EditorCommand::SvgDisplay:
      if (c.kind == EditorCommand::SvgDisplay) WindowRedraw();
      DrawcoreWriteSvg(c.path.c_str(), c.kind == EditorCommand::SvgDisplay ? DC_SVG_DISPLAY : DC_SVG_SHEET);
      return;
    case EditorCommand::Click:
    case EditorCommand::RightClick:
    case EditorCommand::Paint: {
      HWND window = FindDescendant(target, c.windowClass);
      if (!window) {
        ui::Unexpected("editor-window: the module's window holds no window of class " + c.windowClass);
        return;
      }
      g_editorCommandRunning = true;
      if (c.kind == EditorCommand::Paint) {
        if (!WritePainting({window}, c.path)) ui::Unexpected("editor-window: the painting cannot be written to " + c.path);
      } else {
        // The pointer moves there first, for what asks where it is.
        POINT screen = c.at;
        ClientToScreen(window, &screen);
        SetCursorPos(screen.x, screen.y);
        const LPARAM at = MAKELPARAM(c.at.x, c.at.y);
        const bool left = c.kind == EditorCommand::Click;
        SendMessageA(window, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? MK_LBUTTON : MK_RBUTTON, at);
        SendMessageA(window, left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, at);
      }
      g_editorCommandRunning = false;
      return;
    }
    case EditorCommand::Pick:
      g_editorCommandRunning = true;
      ui::Play(target, {ui::PickRow(c.id, c.line.empty() ? 0 : static_cast<int>(c.line[0]))});
      g_editorCommandRunning = false;
      return;
    case EditorCommand::Command: break;
  }
  // The host's line command takes the four numbers as its line; any other command as two points
  // clicked into the point input it starts.
  const bool points = c.line.size() == 4 && c.id != kCommandScriptedLine;
  if (c.line.size() == 4 && !points)
    SetScriptedLine(static_cast<double>(c.line[0]), static_cast<double>(c.line[1]), static_cast<double>(c.line[2]),
                    static_cast<double>(c.line[3]));
  g_editorCommandRunning = true;
  SendMessageA(target, WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
  if (points) {
    DrawcoreQueueClick(static_cast<double>(c.line[0]), static_cast<double>(c.line[1]));
    DrawcoreQueueClick(static_cast<double>(c.line[2]), static_cast<double>(c.line[3]));
    DrawcoreRunScript();
  }
  g_editorCommandRunning = false;
}

}  // namespace

void ScriptRunner::QueueEditorCommand(const Action& a) {
  EditorCommand c;
  if (a.kind == ActionKind::EditorSvg) {
    c.kind = a.number == 1 ? EditorCommand::SvgDisplay : EditorCommand::Svg;
    c.path = Cp1250(a.text);
    outputs_.push_back(standin::MapPath(c.path.c_str()));
    Say(std::string(a.number == 1 ? "  SVG of the editor's repainted sheet: " : "  SVG of the editor's sheet: ") +
        outputs_.back());
  } else if (a.kind == ActionKind::EditorWindow) {
    c.kind = a.number == 0 ? EditorCommand::Click : a.number == 1 ? EditorCommand::RightClick : EditorCommand::Paint;
    c.windowClass = a.name;
    c.at = POINT{static_cast<LONG>(a.x), static_cast<LONG>(a.y)};
    if (c.kind == EditorCommand::Paint) {
      c.path = Cp1250(a.text);
      outputs_.push_back(standin::MapPath(c.path.c_str()));
      Say("  painting of the editor's " + a.name + ": " + outputs_.back());
    }
  } else {
    if (a.kind == ActionKind::EditorPick) c.kind = EditorCommand::Pick;
    c.id = a.number;
    c.line = a.arguments;
  }
  EditorCommands().push_back(c);
  if (!g_editorTimerArmed) g_editorTimerArmed = SetTimer(nullptr, 0, 10, EditorCommandTimer) != 0;
}

// The library is one of "ZarvoWin32\Strovan\" by its plain name; a loaded one is used as it is
// (LoadLibrary counts the extra load, FreeLibrary gives it back).
bool ScriptRunner::Call(const Action& a) {
  if (!standin::IsPlainName(a.name.c_str())) return Fail(a.line, "call: \"" + a.name + "\" is not a plain file name");
  const std::string path = "C:\\ZarvoWin32\\Strovan\\" + a.name;
  HMODULE library = LoadLibraryA(path.c_str());
  if (!library) return Fail(a.line, "call: " + a.name + " cannot be loaded");
  FARPROC entry = GetProcAddress(library, a.text.c_str());
  if (!entry) {
    FreeLibrary(library);
    return Fail(a.line, "call: " + a.name + " has no export " + a.text);
  }
  int32_t v[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < a.arguments.size(); ++i) v[i] = static_cast<int32_t>(a.arguments[i]);
  void* raw = reinterpret_cast<void*>(entry);
  int32_t result = 0;
  if (a.hasTextArgument) {
    // The integers, then the text (a path as the script wrote it).
    using Text0 = int32_t (*)(const char*);
    using Text1 = int32_t (*)(int32_t, const char*);
    using Text2 = int32_t (*)(int32_t, int32_t, const char*);
    using Text3 = int32_t (*)(int32_t, int32_t, int32_t, const char*);
    const char* t = a.textArgument.c_str();
    switch (a.arguments.size()) {
      case 0: result = reinterpret_cast<Text0>(raw)(t); break;
      case 1: result = reinterpret_cast<Text1>(raw)(v[0], t); break;
      case 2: result = reinterpret_cast<Text2>(raw)(v[0], v[1], t); break;
      default: result = reinterpret_cast<Text3>(raw)(v[0], v[1], v[2], t); break;
    }
  } else {
    result = CallWithIntegers(raw, std::vector<int>(v, v + a.arguments.size()));
  }
  FreeLibrary(library);
  if (!Settle(a.line, "the call")) return false;
  if (a.expectResult && static_cast<uint32_t>(result) != static_cast<uint32_t>(a.expected))
    return Fail(a.line, "call: " + a.text + " gave " + std::to_string(result) + ", expected " +
                            std::to_string(a.expected));
  return true;
}

// The page tree's way into another field: the loaded module is closed and its library freed
// (31999; nothing happens without one), then the field becomes current in the project settings the
// central library hands to the modules. The settings stay loaded, so the next module command opens
// the module on that field.
bool ScriptRunner::SwitchField(const Action& a) {
  PostMessageA(windows_.frame, WM_COMMAND, MAKEWPARAM(kUnloadModuleCommand, 0), 0);
  if (!Pump(a.line) || !Settle(a.line, "the module's close")) return false;
  HMODULE central = LoadLibraryA(kHubrixPath);
  using RecordFn = Ond* (*)();
  RecordFn record = central ? reinterpret_cast<RecordFn>(GetProcAddress(central, "HubrixApplicationRecord")) : nullptr;
  Ond* ond = record ? record() : nullptr;
  if (central) FreeLibrary(central);
  if (!ond || !ond->project_settings) return Fail(a.line, "field: the central library gives no project settings");
  if (!ond->project_settings_loaded)
    return Fail(a.line, "field: no project is open yet (a module command opens it first)");
  if (ond->project_settings->current_field != a.number) {
    ond->project_settings->current_field = static_cast<uint8_t>(a.number);
    ond->project_settings->change_marker = 1;
    ond->field_state = 0;
  }
  Say("  field " + std::to_string(a.number) + " is current");
  return true;
}

// The steps of a dialog played on a modeless window that is open now (the page tree's window, a
// viewer), as a person works in a window that stays open; the answer is one more click.
namespace {

// The designation commands of the host's own menu, which it sends to the module whether or not
// a builder added them.
bool IsHostDesignationCommand(int command) {
  return command == 1101 || command == 1105 || command == 1107 || command == 8006 || command == 8008;
}

bool MenuHolds(HMENU menu, int command) {
  const int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i)
    if (static_cast<int>(GetMenuItemID(menu, i)) == command) return true;
  return false;
}

// The host's own designation of the drawing record under the point, as its click makes one: a
// group before the elements, the designation list holding the record alone with its handle points
// and the point as its reference. The record type (0: nothing there) and its address.
int DesignateHostRecordAt(double x, double y, int32_t* address) {
  DrawingDataAdress(1);
  int type = SearchExistItem(DC_REC_GROUP_HEAD);
  if (type != DC_REC_GROUP_HEAD) type = IdSearchExistItem();
  *address = 0;
  if (!type) return 0;
  record_data_read(type);
  *address = static_cast<int32_t>(reinterpret_cast<intptr_t>(get_record_adress(DC_ADDRESS_CURRENT)));
  DesignationElemListaReset();
  DesignationElemListaAdd(type, *address, 0);
  MadeDesignationElemPoints(type);
  SetDesignationReference(x, y, 0);
  return type;
}

// The host's own delete of a designated record (a group with its members), when the module's
// command hook leaves the command to it.
void DeleteHostRecord(int32_t address) {
  DrawingDataAdress(1);
  if (!set_record_adress(reinterpret_cast<char*>(static_cast<intptr_t>(address)))) return;
  DbEDelFromDraw(251);
  DesignationElemListaReset();
}

}  // namespace

bool ScriptRunner::PlayElement(const Action& a) {
  if (!Pump(a.line)) return false;
  ApplDllVezMu& host = records_->record;
  DrawingSettingsBlock* settings = host.drawing_settings;
  if (a.name == "element-tool") {
    HWND tool = host.element_tool_window;
    if (!tool) return Fail(a.line, "element-tool: no element tool window is open");
    if (a.number == kElementToolButton) {
      // As a person clicks it: the pointer on the row's button (the last pixels of its two first
      // columns), then the row selected and focused by the click.
      HWND list = GetDlgItem(tool, 14001);
      const int row = a.values.empty() ? -1 : static_cast<int>(a.values[0]);
      RECT r{};
      if (!list || row < 0 || row >= ListView_GetItemCount(list) || !ListView_GetItemRect(list, row, &r, LVIR_BOUNDS))
        return Fail(a.line, "element-tool button: the attribute list has no row " + std::to_string(row));
      POINT at{r.left + ListView_GetColumnWidth(list, 0) + ListView_GetColumnWidth(list, 1) - 5, (r.top + r.bottom) / 2};
      ClientToScreen(list, &at);
      SetCursorPos(at.x, at.y);
      ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
      ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      return Pump(a.line);
    }
    std::vector<HWND> windows = {tool};
    for (int id : {14001, 14011})
      if (HWND list = GetDlgItem(tool, id)) windows.push_back(list);
    const std::string path = Cp1250(a.text);
    if (!WritePainting(windows, path)) return Fail(a.line, "element-tool: the painting cannot be written to " + a.text);
    outputs_.push_back(standin::MapPath(path.c_str()));
    Say("  painting of the element tool: " + outputs_.back());
    return true;
  }
  HostElementCallback callback = host.element_callback;
  if (!callback) return Fail(a.line, a.name + ": the loaded module put no element callback into the host record");
  const std::vector<double>& v = a.values;
  auto ask = [&](int request, uint8_t* kind, int32_t* value) {
    return callback(request, reinterpret_cast<intptr_t>(kind), reinterpret_cast<intptr_t>(value), 0);
  };
  auto pointAt = [&](double x, double y) {
    if (settings) settings->currentPoint = DrawPoint{x, y};
  };
  int32_t result = 0;
  if (a.name == "rest") {
    // The pointer rests there: the cursor is put on the point's pixel of the view.
    POINT at{};
    PointFromUserToSreen(v[0], v[1], &at);
    ClientToScreen(windows_.frame, &at);
    SetCursorPos(at.x, at.y);
    pointAt(v[0], v[1]);
    uint8_t kind = 0;
    int32_t value = 0;
    result = ask(11, &kind, &value);
  } else if (a.name == "request") {
    uint8_t kind = static_cast<uint8_t>(v[1]);
    int32_t value = static_cast<int32_t>(v[2]);
    const intptr_t argument = v.size() > 3 ? static_cast<intptr_t>(v[3]) : 0;
    result = callback(static_cast<int>(v[0]), reinterpret_cast<intptr_t>(&kind), reinterpret_cast<intptr_t>(&value),
                      argument);
  } else if (a.name == "pick") {
    // The host's own designation of the record under the point, the record current afterwards.
    pointAt(v[0], v[1]);
    int32_t address = 0;
    result = DesignateHostRecordAt(v[0], v[1], &address);
    if (!result) return Fail(a.line, "pick: no drawing record at the point");
  } else if (a.name == "double-click") {
    // The record under the point designated, then request 6 with it while the key named is held.
    pointAt(v[0], v[1]);
    int32_t address = 0;
    uint8_t kind = static_cast<uint8_t>(DesignateHostRecordAt(v[0], v[1], &address));
    if (!kind) return Fail(a.line, "double-click: no drawing record at the point");
    const int key = a.text == "shift" ? VK_SHIFT : a.text == "space" ? VK_SPACE : 0;
    if (key) standin::user::SetKeyDown(key, true);
    SetDriving(true);
    result = ask(6, &kind, &address);
    SetDriving(false);
    if (key) standin::user::SetKeyDown(key, false);
  } else if (a.name == "context") {
    // The record under the point designated, its context menu built, and the item chosen: the
    // host's commands 367 and 643 go to the module's command hook first and are the host's own
    // delete when it leaves them; the others go as request 7 on the designated element (flag 1).
    pointAt(v[0], v[1]);
    const int command = static_cast<int>(v[2]);
    int32_t address = 0;
    const int type = DesignateHostRecordAt(v[0], v[1], &address);
    if (!type) return Fail(a.line, "context: no drawing record at the point");
    HMENU menu = CreatePopupMenu();
    if (host.float_menu_builder) host.float_menu_builder(menu);
    const bool offered = MenuHolds(menu, command);
    DestroyMenu(menu);
    const bool hostCommand = command == 367 || command == 643;
    if (!offered && !hostCommand && !IsHostDesignationCommand(command))
      return Fail(a.line, "context: the context menu offers no item " + std::to_string(command));
    SetDriving(true);
    if (hostCommand) {
      result = host.element_command_hook ? host.element_command_hook(command, type) : 0;
      if (result == 0) DeleteHostRecord(address);
    } else {
      uint8_t kind = static_cast<uint8_t>(type);
      int32_t value = command;
      result = callback(7, reinterpret_cast<intptr_t>(&kind), reinterpret_cast<intptr_t>(&value), 1);
    }
    SetDriving(false);
  } else if (a.name == "designate") {
    // A click designates what the module finds under the point, with its handles, its reference
    // and its highlighted drawing.
    pointAt(v[0], v[1]);
    uint8_t kind = 0;
    int32_t value = 0;
    if (ask(1, &kind, &value) && DesignationElemListaAdd(kind, value, 0)) {
      ask(2, &kind, &value);
      ask(3, &kind, &value);
      SetHighLight();
      ask(4, &kind, &value);
      SetDrawLight();
      result = 1;
    }
  } else if (a.name == "designate-window") {
    if (settings) settings->inputPoints[0] = DrawPoint{v[0], v[1]};
    pointAt(v[2], v[3]);
    uint8_t kind = 0;
    int32_t value = 0;
    ask(5, &kind, &value);
    result = GetDesignationElemNumber();
    int k = 0, v2 = 0;
    while (GetNextDesignationElem(&k, &v2))
      Say("  designated: kind " + std::to_string(k) + " at column " + std::to_string(v2 & 0xFF) + ", row " +
          std::to_string((v2 >> 8) & 0xFF));
  } else if (a.name == "float-menu") {
    pointAt(v[0], v[1]);
    const int command = static_cast<int>(v[2]);
    HMENU menu = CreatePopupMenu();
    if (host.float_menu_builder) host.float_menu_builder(menu);
    const bool offered = MenuHolds(menu, command);
    DestroyMenu(menu);
    if (!offered && !IsHostDesignationCommand(command))
      return Fail(a.line, "float-menu: the context menu offers no item " + std::to_string(command));
    uint8_t kind = 0;
    int32_t value = command;
    SetDriving(true);
    result = ask(7, &kind, &value);
    SetDriving(false);
  }
  Say("  answer " + std::to_string(result));
  return Pump(a.line) && Settle(a.line, Describe(a));
}

bool ScriptRunner::PlayWindow(const Action& a) {
  if (!Pump(a.line)) return false;
  HWND window = ui::FindOpenDialog(Cp1250(a.name));
  if (!window) return Fail(a.line, "window: no window of template \"" + a.name + "\" is open");
  std::vector<ui::ControlAction> actions;
  for (const DialogStep& s : a.steps) actions.push_back(ToControlAction(s));
  if (a.answer) actions.push_back(ui::ClickOn(a.answer));
  const bool played = ui::Play(window, actions);
  // The check names the step that could not be done, strict or not: the script asked for a step
  // that did not happen.
  if (!Settle(a.line, "the window's steps")) return false;
  if (!played) return Fail(a.line, "window: a step could not be done in \"" + a.name + "\"");
  return true;
}

// The threads the system started (the page tree's filler, a page run's worker) send to this
// thread while they work: the loop runs until they have ended, as at the shut-down; passing the
// time limit fails the run.
bool ScriptRunner::SettleThreads(int line) {
  switch (DeliverUntilThreadsEnd(baselineThreads_, [this, line] { return Pump(line); }, NothingMore)) {
    case ThreadWait::Stopped: return false;
    case ThreadWait::Limit:
      return Fail(line, std::to_string(standin::RunningThreads() - baselineThreads_) +
                            " thread(s) of the system still run after " + std::to_string(kThreadWaitLimitMs / 1000) +
                            " s");
    default: break;
  }
  return Settle(line, "settle");
}

void ScriptRunner::QueueStep(const Action& a) {
  ui::Step step;
  std::string what;
  switch (a.kind) {
    case ActionKind::Box:
      step.kind = ui::StepKind::Box;
      step.match = Cp1250(a.text);
      step.answer = a.number;
      what = "message box" + (a.text.empty() ? std::string() : " \"" + a.text + "\"");
      break;
    case ActionKind::FileDialog:
      step.kind = ui::StepKind::CommonDialog;
      step.match = a.name;
      step.answer = a.answer == IDCANCEL ? FALSE : TRUE;
      step.text = Cp1250(a.text);
      for (const DialogStep& s : a.steps) step.actions.push_back(ToControlAction(s));
      what = "file dialog \"" + a.text + "\"";
      break;
    case ActionKind::Menu:
      step.kind = ui::StepKind::Menu;
      step.match = Cp1250(a.name);
      step.answer = a.number;
      what = "popup menu" + (a.name.empty() ? std::string() : " \"" + a.name + "\"");
      break;
    default: {
      step.kind = ui::StepKind::Dialog;
      step.match = Cp1250(a.name);
      step.answer = a.answer;
      if (EqualNoCase(a.name, kSystemBoxTemplate)) {
        // The system's message box: its text is kept for expect-box.
        auto lock = capturedLock_;
        auto captured = captured_;
        step.actions.push_back(ui::RunCode([lock, captured](HWND dialog) {
          char text[1024] = {0};
          GetDlgItemTextA(dialog, kSystemBoxTextControl, text, sizeof text);
          std::lock_guard<std::mutex> guard(*lock);
          captured->push_back(text);
        }));
      }
      for (const DialogStep& s : a.steps) step.actions.push_back(ToControlAction(s));
      what = "dialog \"" + a.name + "\"";
      break;
    }
  }
  ui::Queue(step);
  queued_.push_back(Queued{a.line, what, step});
}

void ScriptRunner::Requeue(const ui::Step* first) {
  ui::ClearQueue();
  if (first) ui::Queue(*first);
  for (const Queued& q : queued_) ui::Queue(q.step);
}

bool ScriptRunner::Start(const Action& a) {
  const Clock::time_point t0 = Clock::now();
  HostRecords& r = *records_;
  // The drawing standard of the host settings INI, as the system reads it at its start: under
  // GOST the host's font table is Cyrillic.
  char standard[16] = {0};
  GetPrivateProfileStringA("system", "Standard", "*", standard, sizeof standard, kSettingsIni);
  recordSettings_.cyrillicFonts = strcmp(standard, "GOST") == 0;
  FillHostRecords(r, recordSettings_);
  CreateDirectoryA(kWorkFolder, nullptr);  // the host's folder for temporary files

  // The host's resource library, named by the second language code as the system's are.
  const std::string resources = std::string(kHostResourceBase) + recordSettings_.secondLanguage + "Rc.dll";
  hostResources_ = LoadLibraryA(resources.c_str());
  if (!hostResources_) Say("note: the host's resource library " + resources + " cannot be loaded: no host texts");
  r.record.resource_instance = hostResources_;
  LoadHostTexts(r, hostResources_);

  std::string error;
  if (!CreateHostWindows(context_, hostResources_, windows_, error)) {
    startFailed_ = true;
    return Fail(a.line, error);
  }
  windowsUp_ = true;
  DrawcoreAttachHost(&r.record);
  SystemInicialization();  // the drawing-settings block gets the host's defaults

  if (!hubrix_.Load(kHubrixPath, context_.note, error)) {
    startFailed_ = true;
    // What the library said before it refused to load (the file it could not take, its box). A
    // file it could not take is what the user has to mend: the failure names it, not the library.
    std::string refused;
    for (const std::string& text : SayDebugOutput())
      if (refused.empty()) refused = RefusedFile(Utf8(text));
    Settle(a.line, "the load of the system");
    if (!refused.empty())
      error = "the system cannot start: " + refused +
              "; put the file back from an intact installation of the same version, or install the system again (" +
              error + ")";
    return Fail(a.line, error);
  }
  const Clock::time_point t1 = Clock::now();
  baselineThreads_ = standin::RunningThreads();
  StartThreads() = baselineThreads_;
  // The user leaves the splash alone: a step without actions goes in front of the script's, so
  // that the splash stays until it closes itself. The system shows it before SubSystemMain
  // returns; a splash that did not come by then leaves the script's steps as they were.
  ui::Step splash;
  splash.kind = ui::StepKind::Dialog;
  splash.match = kSplashTemplate;
  Requeue(&splash);
  const int accepted = hubrix_.SubSystemMain(&r.record);
  if (ui::Pending() > queued_.size()) Requeue(nullptr);
  const Clock::time_point t2 = Clock::now();
  if (!accepted) {
    Pump(a.line);  // the refusal posts command 104, which stops the host
    startFailed_ = true;
    return Fail(a.line, "SubSystemMain refused the host record");
  }
  entered_ = true;
  // SubSystemMain writes the whole flags word; the host's own flag goes in afterwards.
  r.record.system_flags |= kSystemFlagIec61850;
  hubrix_.SubSystemDestroy();
  const Clock::time_point t3 = Clock::now();
  hubrix_.SubSystemStartLoad();
  const Clock::time_point t4 = Clock::now();

  char line[320];
  snprintf(line, sizeof line,
           "  start-up: Hubrix loaded %.1f ms, SubSystemMain %.1f ms, SubSystemDestroy (installation and sign-in) "
           "%.1f ms, SubSystemStartLoad %.1f ms",
           Ms(t0, t1), Ms(t1, t2), Ms(t2, t3), Ms(t3, t4));
  Say(line);
  snprintf(line, sizeof line, "  start-up to signed in: %.1f ms; to running: %.1f ms", Ms(t0, t3), Ms(t0, t4));
  Say(line);
  startups_.push_back(StartupTimes{Ms(t0, t3), Ms(t0, t4)});
  if (!Pump(a.line)) return false;
  if (!Settle(a.line, "the start-up")) return false;
  // The user waits until the start has come to rest: the start-up thread has ended, and so has the
  // page tree's first filling that it asks for (a command given meanwhile would be held back until
  // the filling ends).
  return SettleThreads(a.line);
}

bool ScriptRunner::Drive(const Action& a) {
  switch (a.kind) {
    case ActionKind::Command:
      // As a menu click sends it: the command id in the low word, 0 above it and in lParam.
      PostMessageA(windows_.frame, WM_COMMAND, MAKEWPARAM(a.number, 0), 0);
      break;
    case ActionKind::Navigator:
      // The text stays until the next navigator step: the command is handled from the loop.
      navigatorText_ = Cp1250(a.text);
      PostMessageA(windows_.frame, WM_COMMAND, MAKEWPARAM(a.number, 0), reinterpret_cast<LPARAM>(navigatorText_.c_str()));
      break;
    case ActionKind::Click: DrawcoreQueueClick(a.x, a.y); break;
    case ActionKind::Move: DrawcoreQueueMove(a.x, a.y); break;
    case ActionKind::Right: DrawcoreQueueRightClick(); break;
    case ActionKind::Escape: DrawcoreQueueEscape(); break;
    case ActionKind::Key:
      // While the element tool is open it has the keyboard.
      if (HWND tool = records_->record.element_tool_window) {
        SendMessageA(tool, WM_KEYDOWN, static_cast<WPARAM>(a.number), 0);
        return Pump(a.line) && Settle(a.line, Describe(a));
      }
      DrawcoreQueueKey(a.number);
      break;
    default: break;
  }
  if (a.kind != ActionKind::Command && a.kind != ActionKind::Navigator) DrawcoreRunScript();
  SetDriving(true);
  bool pumped = Pump(a.line);
  // A box or dialog queued for this action that has not come yet may still come from a thread of
  // the system that runs (a command held back until a filling ends is posted again when it ends):
  // the loop delivers on until it has come or those threads have ended.
  if (pumped && ui::Pending() > 0)
    pumped = DeliverUntilThreadsEnd(baselineThreads_, [this, &a] { return Pump(a.line); },
                                    [] { return ui::Pending() == 0; }) != ThreadWait::Stopped;
  SetDriving(false);
  if (!pumped) return false;
  const std::string left = TakeEditorLeftOpen();
  if (!left.empty())
    return Fail(a.line, "editor-command: the module's window " + Utf8(left) +
                            " stayed open after the last queued command (an unanswered question?); the host closed it");
  return Settle(a.line, Describe(a));
}

bool ScriptRunner::Pump(int line) { return Handle(PumpMessages(), line); }

bool ScriptRunner::Handle(PumpResult result, int line) {
  switch (result) {
    case PumpResult::Idle: return true;
    case PumpResult::Quit:
      if (context_.stopRequested) return Fail(line, "the host was asked to stop (command 104)");
      return Fail(line, "the message loop ended (WM_QUIT)");
    case PumpResult::Runaway: return Fail(line, "the message loop does not come to rest");
  }
  return true;
}

// After an action that drives the system: every step queued before it must have been taken, the
// boxes shown are kept for expect-box, unscripted boxes and dialogs are noted, and in strict mode
// what the UI script found unexpected fails the run.
bool ScriptRunner::Settle(int line, const std::string& after) {
  SayDebugOutput();
  bool ok = true;
  const size_t pending = ui::Pending();
  while (queued_.size() > pending) queued_.pop_front();
  if (!queued_.empty()) {
    const Queued q = queued_.front();
    ui::ClearQueue();
    queued_.clear();
    ok = Fail(line, "the " + q.what + " queued on line " + std::to_string(q.line) + " did not come during " + after);
  }
  const std::vector<ui::Event> events = ui::Events();
  eventDone_.resize(events.size(), 0);
  for (size_t i = 0; i < events.size(); ++i) {
    if (eventDone_[i]) continue;
    const ui::Event& e = events[i];
    // A modal dialog is logged when it opens and gets its answer when it ends: one still open
    // (no answer yet) is looked at again later.
    if (e.kind == ui::StepKind::Dialog && !e.scripted && !e.modeless && e.answer == 0) continue;
    eventDone_[i] = 1;
    if (e.kind == ui::StepKind::Box) boxes_.push_back(ShownBox{e.name, false});
    if (!e.scripted && !e.modeless)
      Say(std::string("  note: ") + KindName(e.kind) + " \"" + Utf8(FirstLine(e.name)) + "\"" +
          (e.shown.empty() ? std::string() : " (\"" + Utf8(e.shown) + "\")") + " took its default answer " +
          AnswerName(e.kind, e.answer));
  }
  {
    std::lock_guard<std::mutex> guard(*capturedLock_);
    for (const std::string& text : *captured_) boxes_.push_back(ShownBox{text, false});
    captured_->clear();
  }
  const std::vector<std::string> steps = ui::StepFailures();
  for (size_t i = stepFailuresSeen_; i < steps.size(); ++i)
    if (ok) ok = Fail(line, Utf8(steps[i]));
  stepFailuresSeen_ = steps.size();
  const std::vector<std::string> failures = ui::Failures();
  for (size_t i = failuresSeen_; i < failures.size(); ++i)
    if (ok) ok = Fail(line, "unexpected in strict mode: " + Utf8(failures[i]));
  failuresSeen_ = failures.size();
  return ok;
}

bool ScriptRunner::Expect(const Action& a) {
  const std::string wanted = Cp1250(a.text);
  switch (a.kind) {
    case ActionKind::ExpectLog: {
      const std::string log = standin::MapPath(kSystemLogPath);
      std::string text;
      if (!ReadFile(log, text)) return Fail(a.line, "expect-log: there is no system log " + log);
      if (text.find(wanted) == std::string::npos)
        return Fail(a.line, "expect-log: the system log " + log + " does not hold \"" + a.text + "\"");
      return true;
    }
    case ActionKind::ExpectFile: {
      const std::string hostPath = standin::MapPath(wanted.c_str());
      if (!IsRegularFile(hostPath))
        return Fail(a.line, "expect-file: " + a.text + " does not exist" +
                                (hostPath.empty() ? std::string() : " (" + hostPath + ")"));
      return true;
    }
    case ActionKind::ExpectTitle: {
      if (!Settle(a.line, "expect-title")) return false;
      char title[1024] = {0};
      if (windows_.frame) GetWindowTextA(windows_.frame, title, sizeof title);
      if (std::string(title).find(wanted) == std::string::npos)
        return Fail(a.line, "expect-title: the host window's title \"" + Utf8(title) + "\" does not hold \"" + a.text +
                                "\"");
      return true;
    }
    default: {
      if (!Settle(a.line, "expect-box")) return false;
      for (ShownBox& b : boxes_)
        if (!b.matched && b.text.find(wanted) != std::string::npos) {
          b.matched = true;
          return true;
        }
      return Fail(a.line, "expect-box: no message box showed \"" + a.text + "\"");
    }
  }
}

// The start-up thread of the system (and any worker it left) may still send to this thread;
// the loop runs until they have ended, so that no library is freed under a running thread.
void ScriptRunner::WaitForSystemThreads() {
  const auto deliver = [] {
    PumpMessages();
    return true;
  };
  if (DeliverUntilThreadsEnd(baselineThreads_, deliver, NothingMore) == ThreadWait::Limit)
    Say("note: " + std::to_string(standin::RunningThreads() - baselineThreads_) +
        " thread(s) of the system still run at shut-down");
}

void ScriptRunner::ShutDown() {
  HoldSystemThreads(false);
  if (entered_) {
    Say("shut-down: SubSystemSave, SubSystemClose");
    WaitForSystemThreads();
    if (hubrix_.SubSystemSave(1) == 1)
      Say("  note: SubSystemSave: the answer was No; the host closes all the same, its script has ended");
    hubrix_.SubSystemClose();
    WaitForSystemThreads();
    if (!failed_) Settle(0, "the shut-down");
  }
  SayDebugOutput();
  if (windowsUp_) DestroyHostWindows(windows_);
  windowsUp_ = false;
  DrawcoreAttachHost(nullptr);
  hubrix_.Free();
  if (hostResources_) FreeLibrary(hostResources_);
  hostResources_ = nullptr;
}

}  // namespace host
