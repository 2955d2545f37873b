// The dialog manager: the dialog class ("#32770", DLGWINDOWEXTRA bytes with DWL_MSGRESULT,
// DWL_DLGPROC and DWL_USER), creation from a template in dialog units, DefDlgProc, EndDialog
// and the modal loop.
//
// Dialog units: the template's font gives the base units; "MS Sans Serif" 8 points has 6 x 13
// pixels at 96 dpi (GetDialogBaseUnits reports these), other sizes scale with the point size.
// One horizontal unit is a quarter of the base width, one vertical unit an eighth of the base
// height.
//
// A modal dialog disables the top-level window of its owner, is shown, takes its turn of the UI
// script (or cancels), and then runs its own message loop until EndDialog. When the loop finds
// nothing to do for the idle limit (real time), the dialog is taken as left open by its script
// and cancelled, so a test with a wrong script fails instead of hanging.

#include <limits.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ctl_internal.h"
#include "ctl_links.h"
#include "dlg_internal.h"
#include "standin/clock.h"
#include "standin/ui_script.h"

namespace standin::dlg {

struct DialogInfo {
  bool modal = false;
  // EndDialog may come from another thread (a worker ending its progress dialog): the result is
  // written before the flag is raised.
  std::atomic<INT_PTR> result{0};
  std::atomic<bool> ended{false};
  int defId = 0;
  HFONT font = nullptr;
  int baseX = 6;
  int baseY = 13;
  std::string name;
  HWND savedFocus = nullptr;
  HWND disabledOwner = nullptr;
};

struct Registry {
  std::mutex mutex;
  std::map<HWND, std::shared_ptr<DialogInfo>> dialogs;
};
Registry& Dialogs() {
  static Registry r;
  return r;
}

std::shared_ptr<DialogInfo> Info(HWND hwnd) {
  std::lock_guard<std::mutex> lock(Dialogs().mutex);
  auto it = Dialogs().dialogs.find(hwnd);
  return it == Dialogs().dialogs.end() ? nullptr : it->second;
}

// The window message a dialog's idle watchdog posts to wake the modal loop.
UINT ProbeMessage() {
  static UINT m = RegisterWindowMessageA("ZarvoDialogIdleProbe");
  return m;
}

// Dialog units to pixels; a result beyond the int range (a caller's rectangle of MapDialogRect)
// is held at the range's end instead of wrapping.
int Scale(int units, int base, int div) {
  const int64_t pixels = (int64_t{units} * base + div / 2) / div;
  return static_cast<int>(std::clamp<int64_t>(pixels, INT_MIN, INT_MAX));
}

namespace {

void BaseUnits(int pointSize, int* x, int* y) {
  if (pointSize <= 0) pointSize = 8;
  *x = (6 * pointSize + 4) / 8;
  *y = (13 * pointSize + 4) / 8;
}

// The class names of controls given by the atoms of binary templates.
std::string ControlClass(const std::string& name) {
  static const char* atoms[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};
  if (name.size() > 1 && name[0] == '#') {
    int atom = atoi(name.c_str() + 1);
    if (atom >= 0x80 && atom <= 0x85) return atoms[atom - 0x80];
  }
  return name;
}

// Sets the default push button: the old one goes back to BS_PUSHBUTTON, the new one (a push
// button) becomes BS_DEFPUSHBUTTON.
void SetDefault(HWND dialog, DialogInfo* info, int id) {
  if (info->defId && info->defId != id) {
    HWND old = GetDlgItem(dialog, info->defId);
    if (old && ctl::KindOf(old) == ctl::Kind::Button && (GetWindowLongA(old, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      SendMessageA(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  }
  HWND now = GetDlgItem(dialog, id);
  if (now && ctl::KindOf(now) == ctl::Kind::Button && (GetWindowLongA(now, GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON)
    SendMessageA(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  info->defId = id;
}

}  // namespace

LRESULT DefaultDialogHandling(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool hasProc) {
  std::shared_ptr<DialogInfo> info = Info(hwnd);
  switch (msg) {
    case WM_INITDIALOG: return hasProc ? 0 : 1;
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(hwnd, IDCANCEL);
      if (cancel && !IsWindowEnabled(cancel)) {
        ctl::Beep();
        return 0;
      }
      PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_SETFONT:
      if (info) info->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT: return info ? reinterpret_cast<LRESULT>(info->font) : 0;
    case DM_GETDEFID: return info && info->defId ? MAKELRESULT(info->defId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
      if (info) SetDefault(hwnd, info.get(), static_cast<int>(wParam));
      return TRUE;
    case DM_REPOSITION: return 0;
    case WM_NEXTDLGCTL: {
      HWND to;
      if (LOWORD(lParam)) to = reinterpret_cast<HWND>(wParam);
      else to = GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0);
      if (to) FocusControl(to);
      return 0;
    }
    case WM_ACTIVATE:
      if (!info) return 0;
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd, focus)) info->savedFocus = focus;
      } else if (info->savedFocus && IsWindow(info->savedFocus)) {
        HWND focus = GetFocus();
        if (!focus || !IsChild(hwnd, focus)) SetFocus(info->savedFocus);
      }
      return 0;
    case WM_SETFOCUS: {
      HWND to = info && info->savedFocus && IsWindow(info->savedFocus) ? info->savedFocus
                                                                        : GetNextDlgTabItem(hwnd, nullptr, FALSE);
      if (to) FocusControl(to);
      return 0;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return 0;
    case WM_GETDLGCODE: return 0;
    case WM_NCDESTROY: {
      if (info && info->font) links::DeleteObject(info->font);
      {
        std::lock_guard<std::mutex> lock(Dialogs().mutex);
        Dialogs().dialogs.erase(hwnd);
      }
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

namespace {

// Wakes the modal loop when it has waited idle for the limit.
class IdleWatchdog {
 public:
  IdleWatchdog(HWND dialog, DWORD limitMs) : dialog_(dialog) {
    thread_ = std::thread([this, limitMs] {
      std::unique_lock<std::mutex> lock(mutex_);
      if (!cv_.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return stop_; })) {
        fired_ = true;
        PostMessageA(dialog_, ProbeMessage(), 0, 0);
      }
    });
  }
  ~IdleWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  bool Fired() {
    std::lock_guard<std::mutex> lock(mutex_);
    return fired_;
  }

 private:
  HWND dialog_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool stop_ = false;
  bool fired_ = false;
  std::thread thread_;
};

void Abandon(HWND dialog, const std::string& why) {
  ui::Unexpected("dialog " + TemplateName(dialog) + ": " + why + "; cancelled");
  CancelUnanswered(dialog);
}

void ModalLoop(HWND dialog) {
  bool idleSent = false;
  int timerStreak = 0;
  while (IsWindow(dialog) && !IsEnded(dialog)) {
    MSG m;
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (!idleSent) {
        idleSent = true;
        HWND owner = GetWindow(dialog, GW_OWNER);
        if (owner && !(GetWindowLongA(dialog, GWL_STYLE) & DS_NOIDLEMSG))
          SendMessageA(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(dialog));
        continue;
      }
      IdleWatchdog watchdog(dialog, ui::DialogIdleLimit());
      GetMessageA(&m, nullptr, 0, 0);
      if (m.message == ProbeMessage() && m.hwnd == dialog && watchdog.Fired()) {
        Abandon(dialog, "no message for the idle limit");
        break;
      }
    }
    if (m.message == WM_QUIT) {
      // The loop ends and the quit goes on to the loop outside, as on Windows.
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    if (m.message == ProbeMessage()) continue;
    idleSent = false;
    // A dialog kept alive only by its own timers on a fixed clock would run forever.
    timerStreak = m.message == WM_TIMER ? timerStreak + 1 : 0;
    if (timerStreak > 100000 && ZarvoClockIsFixed()) {
      Abandon(dialog, "only timer messages");
      break;
    }
    if (!IsDialogMessageA(dialog, &m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
}

}  // namespace

bool IsDialog(HWND hwnd) { return Info(hwnd) != nullptr; }

bool IsEnded(HWND dialog) {
  auto info = Info(dialog);
  return !info || info->ended;
}

std::string TemplateName(HWND dialog) {
  auto info = Info(dialog);
  return info ? info->name : std::string();
}

std::string NameOf(LPCSTR templateName) {
  if (!templateName) return std::string();
  if (IS_INTRESOURCE(templateName)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(templateName));
  return templateName;
}

bool FindTemplate(HINSTANCE instance, LPCSTR templateName, res::DialogTemplate* out, std::string* name) {
  if (!templateName) return false;
  const res::ResourceSet* set = links::ResourcesOf(instance);
  if (!set) return false;
  std::string wanted = NameOf(templateName);
  for (const auto& [key, t] : set->dialogs) {
    if (!ctl::EqualsNoCase(t.name, wanted)) continue;
    *out = t;
    *name = wanted;
    return true;
  }
  return false;
}

HWND Create(const res::DialogTemplate& t, const std::string& name, HINSTANCE instance, HWND owner, DLGPROC proc,
            LPARAM param, bool modal) {
  ctl::EnsureClasses();
  auto info = std::make_shared<DialogInfo>();
  info->modal = modal;
  info->name = name;
  BaseUnits(t.fontSize, &info->baseX, &info->baseY);

  DWORD style = t.style & ~WS_VISIBLE;
  bool child = (style & WS_CHILD) != 0;
  RECT client{0, 0, Scale(t.cx, info->baseX, 4), Scale(t.cy, info->baseY, 8)};
  HMENU menu = (!child && !t.menu.empty()) ? links::LoadMenu(instance, t.menu.c_str()) : nullptr;
  RECT frame = client;
  AdjustWindowRectEx(&frame, style, menu != nullptr, t.exStyle);
  int w = frame.right - frame.left, h = frame.bottom - frame.top;
  int x = Scale(t.x, info->baseX, 4), y = Scale(t.y, info->baseY, 8);
  if (t.style & DS_CENTER) {
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &mi);
    x = mi.rcWork.left + (mi.rcWork.right - mi.rcWork.left - w) / 2;
    y = mi.rcWork.top + (mi.rcWork.bottom - mi.rcWork.top - h) / 2;
    if (child) x = y = 0;
  } else if (!child && owner && !(t.style & DS_ABSALIGN)) {
    POINT o{0, 0};
    ClientToScreen(owner, &o);
    x += o.x;
    y += o.y;
  }

  std::string cls = t.className.empty() ? "#32770" : ControlClass(t.className);
  HWND dialog = CreateWindowExA(t.exStyle, cls.c_str(), t.caption.c_str(), style, x, y, w, h, owner,
                                child ? nullptr : menu, instance, nullptr);
  if (!dialog) return nullptr;
  {
    std::lock_guard<std::mutex> lock(Dialogs().mutex);
    Dialogs().dialogs[dialog] = info;
  }
  SetWindowLongA(dialog, DWL_DLGPROC, reinterpret_cast<LONG>(proc));

  info->font = links::CreateDialogFont(t.fontName, t.fontSize, 400, false, 0);
  SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(info->font), FALSE);
  if (!IsWindow(dialog)) return nullptr;

  for (const res::DialogItem& item : t.items) {
    std::string itemClass = ControlClass(item.className);
    DWORD itemStyle = item.style | WS_CHILD;
    HWND control = CreateWindowExA(item.exStyle | WS_EX_NOPARENTNOTIFY, itemClass.c_str(), item.text.c_str(), itemStyle,
                                   Scale(item.x, info->baseX, 4), Scale(item.y, info->baseY, 8),
                                   Scale(item.cx, info->baseX, 4), Scale(item.cy, info->baseY, 8), dialog,
                                   reinterpret_cast<HMENU>(static_cast<intptr_t>(item.id)), instance, nullptr);
    if (!control) {
      if (t.style & DS_NOFAILCREATE) continue;
      ui::Unexpected("dialog " + name + ": control " + std::to_string(item.id) + " of class \"" + itemClass +
                     "\" cannot be created");
      DestroyWindow(dialog);
      return nullptr;
    }
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(info->font), FALSE);
    if (!info->defId && ctl::KindOf(control) == ctl::Kind::Button &&
        (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      info->defId = item.id;
  }

  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  LRESULT focusIt = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  if (!IsWindow(dialog)) return nullptr;
  if (focusIt && first && IsWindow(first)) FocusControl(first);
  if (!modal && (t.style & WS_VISIBLE) && !IsEnded(dialog)) ShowWindow(dialog, SW_SHOWNORMAL);
  return dialog;
}

// The texts of a dialog's statics, in their order, " / " between (icons and empty ones left out).
std::string ShownStaticTexts(HWND dialog) {
  std::string shown;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ctl::KindOf(child) != ctl::Kind::Static) continue;
    const std::string text = ctl::WindowText(child);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    if (!shown.empty()) shown += " / ";
    shown += text;
  }
  return shown;
}

INT_PTR RunModal(const res::DialogTemplate& t, const std::string& name, HINSTANCE instance, HWND owner, DLGPROC proc,
                 LPARAM param) {
  HWND top = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
  HWND dialog = Create(t, name, instance, top ? top : owner, proc, param, true);
  if (!dialog) return -1;
  std::shared_ptr<DialogInfo> info = Info(dialog);
  if (top && IsWindowEnabled(top) && top != dialog) {
    EnableWindow(top, FALSE);
    info->disabledOwner = top;
  }
  ui::Event ev{ui::StepKind::Dialog, name, ctl::WindowText(dialog), t.style, 0, false};
  size_t serial = ui::RecordOpen(ev);
  bool scripted = false;
  if (!info->ended) {
    ShowWindow(dialog, SW_SHOWNORMAL);
    if (IsWindow(dialog) && !info->ended) scripted = TakeScriptTurn(dialog, name);
    if (IsWindow(dialog) && !info->ended) ModalLoop(dialog);
  }
  INT_PTR result = info->ended ? info->result.load() : (scripted ? 0 : IDCANCEL);
  // A dialog nobody answered: what it said is kept, so that the log can tell the user.
  if (!scripted && IsWindow(dialog)) ui::RecordShown(serial, ShownStaticTexts(dialog));
  if (info->disabledOwner && IsWindow(info->disabledOwner)) EnableWindow(info->disabledOwner, TRUE);
  info->disabledOwner = nullptr;
  if (IsWindow(dialog)) {
    ShowWindow(dialog, SW_HIDE);
    DestroyWindow(dialog);
  }
  if (top && IsWindow(top)) SetActiveWindow(top);
  ui::RecordAnswer(serial, result, scripted);
  return result;
}

}  // namespace standin::dlg

using namespace standin;

LRESULT DefDlgProcA(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  DLGPROC proc = reinterpret_cast<DLGPROC>(GetWindowLongA(dialog, DWL_DLGPROC));
  if (proc) {
    SetWindowLongA(dialog, DWL_MSGRESULT, 0);
    INT_PTR r = proc(dialog, msg, wParam, lParam);
    if (!IsWindow(dialog)) return r;
    // The dialog's own state goes with the window whatever the procedure answered.
    if (r && msg != WM_NCDESTROY) {
      switch (msg) {
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_COMPAREITEM:
        case WM_INITDIALOG: return r;
        default: return GetWindowLongA(dialog, DWL_MSGRESULT);
      }
    }
  }
  return dlg::DefaultDialogHandling(dialog, msg, wParam, lParam, proc != nullptr);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  std::shared_ptr<dlg::DialogInfo> info = dlg::Info(dialog);
  if (!info) return FALSE;
  info->result = result;
  info->ended = true;
  if (info->modal) {
    // The owner comes back before the dialog goes, so that activation returns to it.
    if (info->disabledOwner && IsWindow(info->disabledOwner)) EnableWindow(info->disabledOwner, TRUE);
    info->disabledOwner = nullptr;
    PostMessageA(dialog, WM_NULL, 0, 0);  // wakes the modal loop, also from another thread
  }
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  std::shared_ptr<dlg::DialogInfo> info = dlg::Info(dialog);
  if (!info || !rect) return FALSE;
  rect->left = dlg::Scale(rect->left, info->baseX, 4);
  rect->right = dlg::Scale(rect->right, info->baseX, 4);
  rect->top = dlg::Scale(rect->top, info->baseY, 8);
  rect->bottom = dlg::Scale(rect->bottom, info->baseY, 8);
  return TRUE;
}

LONG GetDialogBaseUnits(void) { return MAKELONG(6, 13); }

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
  res::DialogTemplate t;
  std::string name;
  if (!dlg::FindTemplate(instance, templateName, &t, &name)) return -1;
  return dlg::RunModal(t, name, instance, owner, proc, param);
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND owner, DLGPROC proc,
                                LPARAM param) {
  res::DialogTemplate t;
  if (!dialogTemplate || !dlg::ParseBinaryTemplate(dialogTemplate, &t)) return -1;
  return dlg::RunModal(t, t.name, instance, owner, proc, param);
}

namespace {
HWND Modeless(const res::DialogTemplate& t, const std::string& name, HINSTANCE instance, HWND owner, DLGPROC proc,
              LPARAM param) {
  HWND dialog = dlg::Create(t, name, instance, owner, proc, param, false);
  if (dialog) {
    ui::Event ev{ui::StepKind::Dialog, name, ctl::WindowText(dialog), t.style, 0, false};
    ev.modeless = true;
    ui::Step step;
    ev.scripted = ui::TakeNextNamed(ui::StepKind::Dialog, name, step);
    ev.answer = step.answer;
    ui::Record(ev);
    // A step written for this template plays as soon as the dialog exists, shown as its caller
    // would show it, and used as a person would use it; its answer clicks that button.
    if (ev.scripted) {
      if (!IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOW);
      ui::Play(dialog, step.actions);
      std::string why;
      if (step.answer && IsWindow(dialog) && !dlg::Press(dialog, static_cast<int>(step.answer), &why))
        ui::Unexpected("dialog " + name + ": answer button " + std::to_string(step.answer) + ": " + why);
      if (IsWindow(dialog)) dlg::PumpPending(dialog);
    }
  }
  return dialog;
}
}  // namespace

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
  res::DialogTemplate t;
  std::string name;
  if (!dlg::FindTemplate(instance, templateName, &t, &name)) return nullptr;
  return Modeless(t, name, instance, owner, proc, param);
}

HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND owner, DLGPROC proc,
                                LPARAM param) {
  res::DialogTemplate t;
  if (!dialogTemplate || !dlg::ParseBinaryTemplate(dialogTemplate, &t)) return nullptr;
  return Modeless(t, t.name, instance, owner, proc, param);
}

namespace standin::ui {

HWND FindOpenDialog(const std::string& name) {
  std::vector<std::pair<HWND, std::shared_ptr<dlg::DialogInfo>>> open;
  {
    std::lock_guard<std::mutex> lock(dlg::Dialogs().mutex);
    for (const auto& entry : dlg::Dialogs().dialogs) open.push_back(entry);
  }
  HWND found = nullptr;
  for (const auto& [dialog, info] : open) {
    if (info->modal || info->ended || !IsWindow(dialog) || !IsWindowVisible(dialog)) continue;
    if (strcasecmp(info->name.c_str(), name.c_str()) != 0) continue;
    // Handles grow with every window made: the largest is the newest.
    if (!found || reinterpret_cast<uintptr_t>(dialog) > reinterpret_cast<uintptr_t>(found)) found = dialog;
  }
  return found;
}

INT_PTR DialogBoxFromTemplate(const res::DialogTemplate& dialog, HINSTANCE instance, HWND owner, DLGPROC proc,
                              LPARAM param) {
  return dlg::RunModal(dialog, dialog.name, instance, owner, proc, param);
}

HWND CreateDialogFromTemplate(const res::DialogTemplate& dialog, HINSTANCE instance, HWND owner, DLGPROC proc,
                              LPARAM param) {
  return Modeless(dialog, dialog.name, instance, owner, proc, param);
}

}  // namespace standin::ui
