// "ProjectDeleteBox" and its worker (see facility_delete.h).
#include "delete/facility_delete.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <shellapi.h>
#include <standin/path_map.h>

#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "panel/facility_panel.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

// The stand-in's found entries mark a symbolic link with the attribute Windows gives one.
#ifndef FILE_ATTRIBUTE_REPARSE_POINT
#define FILE_ATTRIBUTE_REPARSE_POINT 0x00000400
#endif

namespace projexa {

namespace {

constexpr int kQuestion = 1656;
constexpr int kRecycleSwitch = 32101;
constexpr int kRecyclePair[2] = {32202, 32302};
constexpr int kDeletePair[2] = {32203, 32303};
constexpr int kAnimationPlace = 1670;
constexpr int kPathText = 1617;
constexpr int kAnimationId = 201;
constexpr int kRecycleClip = 1002;
constexpr int kDeleteClip = 1003;
constexpr int kStopIcon = 16;
constexpr int kOkCancelButtons = 1;

struct DeleteRun {
  char question[256] = {0};
  volatile LONG folderRequest = 0;
  volatile LONG done = 0;
  volatile LONG running = 0;
  HWND dialog = nullptr;
};
DeleteRun& Run() {
  static DeleteRun run;
  return run;
}

volatile int32_t* RunFlag() {
  static int32_t none = 0;
  Ond* ond = TheOnd();
  return ond ? &ond->OperationRunFlag : &none;
}

void ShowPairs(HWND dialog) {
  const bool on = State().recycleBin;
  CheckDlgButton(dialog, kRecycleSwitch, on ? BST_CHECKED : BST_UNCHECKED);
  for (int i = 0; i < 2; ++i) {
    ShowWindow(GetDlgItem(dialog, kRecyclePair[i]), on ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(dialog, kDeletePair[i]), on ? SW_HIDE : SW_SHOW);
  }
}

void SharedTextOnCancel(HWND dialog, int id) {
  char text[64] = {0};
  VrSysString(id, text, sizeof text);
  SetDlgItemTextA(dialog, IDCANCEL, text);
}

void InitDialog(HWND dialog) {
  DeleteRun& r = Run();
  r.dialog = dialog;
  *RunFlag() = 1;
  r.running = 0;
  MessageBeep(MB_OK);
  HWND host = MainWindow();
  RECT client;
  if (host && GetClientRect(host, &client)) {
    POINT centre = {(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    ClientToScreen(host, &centre);
    SetCursorPos(centre.x, centre.y);
  }
  ShowWindow(GetDlgItem(dialog, kAnimationPlace), SW_HIDE);
  SetDlgItemTextA(dialog, kQuestion, r.question);
  ShowPairs(dialog);
}

// The animation control over the place of item 1670, in dialog client coordinates.
HWND CreateAnimation(HWND dialog) {
  HWND place = GetDlgItem(dialog, kAnimationPlace);
  RECT rect = {0, 0, 32, 32};
  if (place) {
    GetWindowRect(place, &rect);
    POINT corner = {rect.left, rect.top};
    ScreenToClient(dialog, &corner);
    rect = {corner.x, corner.y, corner.x + (rect.right - rect.left), corner.y + (rect.bottom - rect.top)};
  }
  HWND animation = CreateWindowExA(0, "SysAnimate32", "", WS_CHILD | ACS_CENTER | ACS_TRANSPARENT, rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top, dialog,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAnimationId)), Resources(), nullptr);
  if (place) ShowWindow(place, SW_HIDE);
  if (!animation) return nullptr;
  ShowWindow(animation, SW_SHOW);
  const int clip = State().recycleBin ? kRecycleClip : kDeleteClip;
  SendMessageA(animation, ACM_OPENA, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(clip)));
  SendMessageA(animation, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, static_cast<WORD>(-1)));
  return animation;
}

DWORD WINAPI ProjectDeleteThread(LPVOID) {
  DeleteRun& r = Run();
  HWND dialog = r.dialog;
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  SharedTextOnCancel(dialog, 481);
  HWND animation = CreateAnimation(dialog);
  if (r.folderRequest) DeleteProjectFolder(dialog);
  r.done = 1;
  if (!*RunFlag()) {
    SharedTextOnCancel(dialog, 153);
    EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
  }
  r.running = 0;
  if (animation) {
    SendMessageA(animation, ACM_STOP, 0, 0);
    ShowWindow(animation, SW_HIDE);
    SendMessageA(animation, ACM_OPENA, 0, 0);
    // The control is this thread's window: it goes with the thread, as the thread's windows do.
    DestroyWindow(animation);
  }
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  return 0;
}

std::string Slot(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

bool IsLink(const WIN32_FIND_DATAA& found) { return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

}  // namespace

std::string FacilityFolderToDelete() {
  const SystemStateBlock* s = SystemState();
  if (!s || !HasProjectName()) return std::string();
  const std::string name = CurrentProjectName();
  // A plain name without dots of its own standing for folders: "." and ".." never name a facility.
  if (name.find("..") != std::string::npos) return std::string();
  const std::string projects = Slot(s->projects_folder, sizeof s->projects_folder);
  if (projects.empty() || (projects.back() != '\\' && projects.back() != '/')) return std::string();
  const std::string folder = projects + name + ".All";
  if (folder.size() > 256) return std::string();
  return folder;
}

bool DeleteProjectFile(HWND owner, const char* path, int folder, int top) {
  DeleteRun& r = Run();
  std::string shown = std::string("Delete: ") + path;
  if (shown.size() > 520) shown.resize(520);
  if (r.dialog) SetDlgItemTextA(r.dialog, kPathText, shown.c_str());
  bool done;
  if (State().recycleBin) {
    std::string from(path);
    from.push_back('\0');  // the list ends with a double zero
    SHFILEOPSTRUCTA op;
    memset(&op, 0, sizeof op);
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_ALLOWUNDO | FOF_NORECURSION;
    done = SHFileOperationA(&op) == 0;
  } else {
    done = folder ? RemoveDirectoryA(path) != FALSE : DeleteFileA(path) != FALSE;
  }
  if (done) return true;
  if (StrovanBoxQuestion(owner, Resources(), top ? 89 : 86, path, kStopIcon, kOkCancelButtons) != IDOK) *RunFlag() = 0;
  return false;
}

void DeleteFolderTree(HWND owner, const char* folder, int stoppable) {
  const std::string base(folder);
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((base + "\\*.*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    if (stoppable && !*RunFlag()) break;
    if (found.cFileName[0] == '.') continue;
    const std::string path = base + "\\" + found.cFileName;
    if (path.size() > 260) continue;
    // A symbolic link is an entry of the folder: it goes itself, and what it points at stays.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !IsLink(found)) {
      DeleteFolderTree(owner, path.c_str(), 1);
      DeleteProjectFile(owner, path.c_str(), 1, 0);
    } else {
      DeleteProjectFile(owner, path.c_str(), 0, 0);
    }
  } while (FindNextFileA(find, &found));
  FindClose(find);
}

void DeleteProjectFolder(HWND owner) {
  if (State().facility.open) CloseCurrentProject(State().dialog, 0);
  const std::string folder = FacilityFolderToDelete();
  if (folder.empty()) return;
  DeleteFolderTree(owner, folder.c_str(), 1);
  if (*RunFlag()) DeleteProjectFile(owner, folder.c_str(), 1, 1);
}

int StartProjectDeleteThread() {
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, ProjectDeleteThread, nullptr, CREATE_SUSPENDED, &id);
  if (!thread) {
    MessageBeep(MB_OK);
    return 0;
  }
  SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
  Run().running = 1;
  ResumeThread(thread);
  CloseHandle(thread);
  return 1;
}

void DeleteCurrentProject(HWND dialog) {
  const Ond* ond = TheOnd();
  // Only a facility this user may write, in a folder that is its own.
  if (!State().facility.open || !ond || !ond->project_writable || FacilityFolderToDelete().empty()) {
    MessageBeep(MB_OK);
    return;
  }
  DeleteRun& r = Run();
  char format[256] = {0};
  LoadStringA(Resources(), 88, format, sizeof format);
  snprintf(r.question, sizeof r.question, format, CurrentProjectName());
  r.done = 0;
  r.folderRequest = 1;
  DialogBoxParamA(Resources(), "ProjectDeleteBox", dialog, ProjectDeleteDlg, 0);
  r.dialog = nullptr;
  if (!r.done) return;
  ClearFacilityRecords();
  if (SystemStateBlock* s = SystemState()) {
    memset(s->project_name, 0, sizeof s->project_name);
    memset(s->project_name, '.', 16);
    s->change_marker = 1;
  }
  ProjexaState& st = State();
  FillProjectList(GetDlgItem(dialog, kFacilityList), &st.projectList, &st.projectSort, 1);
}

}  // namespace projexa

INT_PTR CALLBACK ProjectDeleteDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  using namespace projexa;
  if (message == WM_INITDIALOG) {
    InitDialog(dialog);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  switch (LOWORD(wParam)) {
    case IDOK:
      EnableWindow(GetDlgItem(dialog, kRecycleSwitch), FALSE);
      StartProjectDeleteThread();
      return 1;
    case IDCANCEL:
      *RunFlag() = 0;
      if (!Run().running) EndDialog(dialog, 0);
      return 1;
    case kRecycleSwitch:
      State().recycleBin = !State().recycleBin;
      ShowPairs(dialog);
      return 1;
    default:
      return 0;
  }
}
