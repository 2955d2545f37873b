// The progress dialogs of page runs and the worker thread behind them. The dialog writes only the
// run and option words; the worker reads them and touches the sheet and the page state while the
// user-interface thread sits in the modal dialog. Nothing is locked beyond atomic access to the
// words both threads use.
#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace common {
namespace {

constexpr int kPageRunFlag = 0x10;
constexpr int kThreadFailedMessage = 50;
constexpr int kStartMessage = 28;
constexpr int kEndMessage = 114;

Ond* App() { return Module().ond; }

int Load(const int32_t* word) { return __atomic_load_n(word, __ATOMIC_ACQUIRE); }
void Store(int32_t* word, int value) { __atomic_store_n(word, value, __ATOMIC_RELEASE); }

int32_t* SearchOptionWord() {
  // The word after the progress-text switch of the run state.
  Ond* ond = App();
  return ond ? reinterpret_cast<int32_t*>(ond->reserved_287023) : nullptr;
}

// The two progress texts, replaced once by the central library's strings 149 and 150.
struct RunTexts {
  char load[64] = "Lap bet\xf6lt\xe9s!....";
  char save[64] = "Lap ment\xe9s!....";
};

const RunTexts& Texts() {
  static RunTexts* t = [] {
    static RunTexts storage;
    RunTexts* texts = &storage;
    VrSysString(149, texts->load, sizeof texts->load);
    VrSysString(150, texts->save, sizeof texts->save);
    return texts;
  }();
  return *t;
}

void SetProgressPageText(int page) {
  PageRunState& r = PageRun();
  if (!r.progress || !PageRunTextsOn()) return;
  char text[64];
  snprintf(text, sizeof text, "%3i. %s", page + Pages().pageOffset, PageStates().page);
  SetDlgItemTextA(r.progress, kProgressPageItem, text);
}

void Check(HWND window, int id, int on) {
  if (window) CheckDlgButton(window, id, on ? BST_CHECKED : BST_UNCHECKED);
}

// The dialog's start, shared by both progress dialogs.
void InitProgressDialog(HWND dialog, bool search) {
  PageRunState& r = PageRun();
  ApplDllVezMu* host = Host();
  Ond* ond = App();
  if (r.hideOwner && r.owner) {
    ShowWindow(r.owner, SW_HIDE);
    if (host && host->main_window) {
      SetWindowPos(host->main_window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      SetFocus(host->main_window);
    }
  }
  r.progress = dialog;
  r.bar = GetDlgItem(dialog, kProgressBarItem);
  // Placement from the remembered position, in host-client coordinates.
  POINT client = r.position;
  POINT screen = client;
  if (host && host->main_window) ClientToScreen(host->main_window, &screen);
  switch (ChooseProgressPlacement(screen, client, search)) {
    case ProgressPlacement::Centre:
      DialogBoxKozepre(r.owner ? r.owner : (host ? host->main_window : nullptr), dialog);
      break;
    case ProgressPlacement::Remembered:
      SetWindowPos(dialog, nullptr, screen.x, screen.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      break;
    case ProgressPlacement::AsCreated:
      break;
  }
  if (ond) {
    Store(&ond->OperationRunFlag, 1);
    Check(dialog, kShowPagesBox, ond->ProgressShowPages);
    Check(dialog, kProgressTextsBox, ond->progress_texts_on);
    if (search) Check(dialog, kSearchOptionBox, SearchProgressOption());
    ond->PageDrawingOn = ond->ProgressShowPages;
  }
  if (r.bar) {
    SendMessageA(r.bar, PBM_SETRANGE32, 0, 1000);
    SendMessageA(r.bar, PBM_SETSTEP, 1, 0);
  }
  SetPageRunBusy(true);
  r.moved = 0;
  r.completed = 0;
  const ProjectSettingsRecord* settings = Module().settings;
  if (settings && settings->run_message_line_echo) {
    char text[256] = {0};
    VrSysString(kStartMessage, text, sizeof text);
    SetMessageText(text);
    MessageLine(32000, 0);
  }
  PressedToolBar(kRunToolButton);
  PostMessageA(dialog, WM_COMMAND, kStartRunCommand, 0);
}

// A switch of the dialog, mirrored to the same box of the owner.
void Toggle(HWND dialog, int id, int32_t* word) {
  const int on = IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0;
  Store(word, on);
  Check(PageRun().owner, id, on);
}

// The worker posts the end of its run as its last step, and its routine still has to return: the
// dialog ends only once its thread has ended, so that the library that holds the routine may be
// unloaded after it. What another thread sends to this one meanwhile is delivered.
void JoinPageWorker(PageRunState& r) {
  if (!r.workerThread) return;
  MSG m;
  while (WaitForSingleObject(r.workerThread, 10) == WAIT_TIMEOUT) PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);
  CloseHandle(r.workerThread);
  r.workerThread = nullptr;
}

INT_PTR ProgressDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM, bool search) {
  PageRunState& r = PageRun();
  Ond* ond = App();
  switch (message) {
    case WM_INITDIALOG:
      InitProgressDialog(dialog, search);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kStartRunCommand:
          StartPageWorkerThread();
          return TRUE;
        case kRunEndedCommand:
          r.completed = ond && Load(&ond->OperationRunFlag) == 1 ? 1 : 0;
          PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
          return TRUE;
        case IDCANCEL:
          if (ond) Store(&ond->OperationRunFlag, 0);
          // The worker finishes the page in hand and ends the run; its 21002 comes back here.
          if (PageRunBusy()) return TRUE;
          JoinPageWorker(r);
          MessageLine(kEndMessage, Host() ? Host()->resource_instance : nullptr);
          if (r.hideOwner && r.owner) ShowWindow(r.owner, SW_SHOW);
          EndDialog(dialog, r.completed);
          return TRUE;
        case kShowPagesBox:
          if (!ond) return TRUE;
          Toggle(dialog, kShowPagesBox, &ond->ProgressShowPages);
          if (!ond->ProgressShowPages) Store(&ond->PageDrawingOn, 0);
          return TRUE;
        case kProgressTextsBox:
          if (ond) Toggle(dialog, kProgressTextsBox, &ond->progress_texts_on);
          return TRUE;
        case kSearchOptionBox: {
          if (!search) return FALSE;
          const int on = IsDlgButtonChecked(dialog, kSearchOptionBox) == BST_CHECKED ? 1 : 0;
          SetSearchProgressOption(on);
          if (ProjectSettingsRecord* settings = Module().settings) {
            settings->run_message_line_echo = on;
            settings->change_marker = 0;
          }
          return TRUE;
        }
        default:
          return FALSE;
      }
    case WM_MOVE: {
      RECT w;
      GetWindowRect(dialog, &w);
      POINT corner = {w.left, w.top};
      if (Host() && Host()->main_window) ScreenToClient(Host()->main_window, &corner);
      r.position = corner;
      r.moved = 1;
      return FALSE;
    }
    case WM_DESTROY:
      if (ond && ond->ProgressShowPages && !ond->PageDrawingOn) {
        ond->PageDrawingOn = ond->ProgressShowPages;
        Check(r.owner, kShowPagesBox, 1);
      }
      EnabledToolBarExact(kRunToolButton);
      r.progress = nullptr;
      r.bar = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

const char* PageRunLoadText() { return Texts().load; }
const char* PageRunSaveText() { return Texts().save; }

PageRunState& PageRun() {
  static PageRunState state;
  return state;
}

bool PageRunBusy() { return __atomic_load_n(&PageRun().busy, __ATOMIC_ACQUIRE) != 0; }

void SetPageRunBusy(bool busy) { __atomic_store_n(&PageRun().busy, busy ? 1 : 0, __ATOMIC_RELEASE); }

bool PageRunTextsOn() {
  const Ond* ond = App();
  return ond && Load(&ond->progress_texts_on) != 0;
}

bool PageRunLiveRedraw() {
  const Ond* ond = App();
  return ond && Load(&ond->PageDrawingOn) != 0;
}

int32_t SearchProgressOption() {
  int32_t* word = SearchOptionWord();
  return word ? Load(word) : 0;
}

void SetSearchProgressOption(int32_t value) {
  if (int32_t* word = SearchOptionWord()) Store(word, value);
}

int PageProgressPosition(int counter, int total) {
  if (total <= 0) return 0;
  return static_cast<int>(static_cast<long long>(counter) * 1000 / total);
}

ProgressPlacement ChooseProgressPlacement(POINT screen, POINT client, bool search) {
  if (search) {
    if (client.x < 1 || client.y < 1) return ProgressPlacement::Centre;
  } else if (screen.x < GetSystemMetrics(SM_XVIRTUALSCREEN) - 16 || screen.y < GetSystemMetrics(SM_YVIRTUALSCREEN) - 16) {
    return ProgressPlacement::Centre;
  }
  const ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return ProgressPlacement::AsCreated;
  const int32_t* area = host->drawing_settings->viewRect;
  if (client.x >= area[0] && client.y >= area[1] && client.x <= area[2] - 50 && client.y <= area[3] - 20)
    return ProgressPlacement::Remembered;
  return ProgressPlacement::AsCreated;
}

INT_PTR RunPagesWithProgress(HWND owner, const char* templateName, LPTHREAD_START_ROUTINE worker, bool search,
                             bool hideOwner, bool progressTexts) {
  if (PageRunBusy()) {
    MessageBeep(0);
    return -1;
  }
  PageRunState& r = PageRun();
  r.worker = worker;
  r.owner = owner;
  r.hideOwner = hideOwner ? 1 : 0;
  if (Ond* ond = App()) Store(&ond->progress_texts_on, progressTexts ? 1 : 0);
  return DialogBoxParamA(Module().resources, templateName, owner,
                         search ? PageSearchProgressDlgProc : PageRunProgressDlgProc, 0);
}

INT_PTR RunGenerationProgress(HWND owner, const char* templateName, LPTHREAD_START_ROUTINE worker, POINT* position,
                              bool hideOwner) {
  PageRunState& r = PageRun();
  Ond* ond = App();
  ProjectSettingsRecord* s = Module().settings;
  if (!ond || !s) return -1;
  if (position) r.position = *position;
  r.worker = worker;
  r.owner = owner;
  r.hideOwner = hideOwner ? 1 : 0;
  ond->progress_texts_on = s->run_show_progress_texts;
  ond->ProgressShowPages = s->run_show_pages;
  const INT_PTR result = DialogBoxParamA(Module().resources, templateName, owner, PageRunProgressDlgProc, 0);
  if (r.moved && position) *position = r.position;
  if (ond->ProgressShowPages != s->run_show_pages || ond->progress_texts_on != s->run_show_progress_texts) {
    s->run_show_pages = ond->ProgressShowPages;
    s->run_show_progress_texts = ond->progress_texts_on;
    s->change_marker = 1;
  }
  return result;
}

int RunPagesInWorker(PageRunWork work, void* data, int extraSteps, const char* closingText) {
  PageRunState& r = PageRun();
  ApplDllVezMu* host = Host();
  SetPageRunBusy(true);
  const int count = Pages().pageCount;
  r.total = (3 + (extraSteps > 0 ? extraSteps : 0)) * count;
  r.counter = 0;
  const int remembered = CurrentPlanPage();
  SaveCurrentPlanPage(remembered);
  const bool flagWasSet = host && (host->system_flags & kPageRunFlag);
  if (host) host->system_flags |= kPageRunFlag;
  int visited = 0;
  for (int page = 1; page <= count && PageRunMayGoOn(); ++page) {
    const bool live = PageRunLiveRedraw();
    SetProgressPageText(page);
    SetProgressMessageText(Texts().load);
    LoadPlanPageForRun(page);
    if (live) {
      set_draw_maszk(1);
      ViewSet();
      SetSrollButtom();
      FastWindowRedraw();
    }
    StepPageProgressBar(1);
    const int changed = work ? work(page, data) : 0;
    StepPageProgressBar(1);
    if (changed) {
      SetProgressMessageText(Texts().save);
      SaveCurrentPlanPage(page);
    }
    StepPageProgressBar(1);
    ++visited;
  }
  if (closingText && closingText[0]) SetProgressMessageText(closingText);
  // The page that was current before the run is current again, stopped or not.
  LoadPlanPage(remembered);
  if (host && !flagWasSet) host->system_flags &= ~kPageRunFlag;
  WindowRedraw();
  if (host && host->main_window) InvalidateRect(host->main_window, nullptr, TRUE);
  MessageBeep(MB_ICONEXCLAMATION);
  HWND progress = r.progress;
  SetPageRunBusy(false);
  if (progress) PostMessageA(progress, WM_COMMAND, kRunEndedCommand, 0);
  return visited;
}

}  // namespace common

using common::PageRun;

INT_PTR CALLBACK PageRunProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return common::ProgressDialog(dialog, message, wParam, lParam, false);
}

INT_PTR CALLBACK PageSearchProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return common::ProgressDialog(dialog, message, wParam, lParam, true);
}

int StartPageWorkerThread(void) {
  common::PageRunState& r = PageRun();
  DWORD id = 0;
  HANDLE thread = r.worker ? CreateThread(nullptr, 0, r.worker, nullptr, CREATE_SUSPENDED, &id) : nullptr;
  if (!thread) {
    // Without a worker nothing will end the run: the dialog closes on Cancel.
    common::SetPageRunBusy(false);
    const Ond* ond = common::App();
    StrovanBoxQuestion(r.owner, ond ? ond->hubrix_resources : nullptr, common::kThreadFailedMessage, "", 16, 0);
    return 0;
  }
  SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
  if (r.workerThread) CloseHandle(r.workerThread);
  r.workerThread = thread;
  ResumeThread(thread);
  return 1;
}

HANDLE common::StartBelowNormalThread(LPTHREAD_START_ROUTINE routine, void* parameter, std::atomic<int>* running,
                                      HANDLE* handle) {
  DWORD id = 0;
  HANDLE thread = routine ? CreateThread(nullptr, 0, routine, parameter, CREATE_SUSPENDED, &id) : nullptr;
  if (!thread) {
    MessageBeep(MB_OK);
    return nullptr;
  }
  SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
  if (handle) *handle = thread;
  if (running) *running = 1;
  ResumeThread(thread);
  return thread;
}

HANDLE StartBackgroundThread(LPTHREAD_START_ROUTINE routine) {
  if (!routine) return nullptr;
  DWORD id = 0;
  return CreateThread(nullptr, 0, routine, PageRun().owner, 0, &id);
}

void SetProgressItemText(const char* text) {
  common::PageRunState& r = PageRun();
  if (r.progress && common::PageRunTextsOn()) SetDlgItemTextA(r.progress, common::kProgressStepItem, text ? text : "");
}

void SetProgressMessageText(const char* text) {
  common::PageRunState& r = PageRun();
  if (r.progress && common::PageRunTextsOn()) SetDlgItemTextA(r.progress, common::kProgressMessageItem, text ? text : "");
}

void StepPageProgressBar(int steps) {
  common::PageRunState& r = PageRun();
  r.counter += steps;
  if (r.bar) SendMessageA(r.bar, PBM_SETPOS, static_cast<WPARAM>(common::PageProgressPosition(r.counter, r.total)), 0);
}
