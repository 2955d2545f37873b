// The archive commands of the main dialog (see facility_archive.h).
#include "archive/facility_archive.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commdlg.h>
#include <commctrl.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/base/command_line.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/dialog_support.h"
#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "libs/archives/data_archives.h"
#include "newfacility/new_facility.h"
#include "panel/facility_panel.h"
#include "records/appl_dll_vez_mu.h"
#include "records/system_state_block.h"

// The start-up information's position flag, as Windows numbers it.
#ifndef STARTF_USEPOSITION
#define STARTF_USEPOSITION 0x00000004
#endif

namespace projexa {

namespace {

constexpr char kSettingsFile[] = "SaveModLog.Ini";
constexpr int kArchivers = 8;
constexpr int kArchiverCombo = 2016;
constexpr int kNewName = 2002;
constexpr int kPartNone = 12001;
constexpr int kPartField = 12002;
constexpr int kPartFacility = 12003;
constexpr int kFolderText = 1088;
constexpr int kFileNameEdit = 1152;
constexpr int kPieceRoom = 255;
constexpr int kStopIcon = 16;
constexpr int kNoFileMessage = 90;
constexpr int kStartFailedMessage = 11;
constexpr int kTooLongMessage = 91;

std::string SettingsPath() { return common::HostInstallRoot() + "ZarvoWin32\\UserSettings\\" + kSettingsFile; }

int ArchiverChoice() {
  const SystemStateBlock* s = SystemState();
  return s ? s->archiver_choice : 0;
}
void SetArchiverChoice(int index) {
  SystemStateBlock* s = SystemState();
  if (!s || s->archiver_choice == static_cast<uint8_t>(index)) return;
  s->archiver_choice = static_cast<uint8_t>(index);
  s->change_marker = 1;
}

int HelpContext(int command) { return command == kArchiveLoadAsNew ? 105 : command == kArchiveSave ? 103 : 104; }

std::string WithoutFinalBackslash(std::string text) {
  if (!text.empty() && text.back() == '\\') text.pop_back();
  return text;
}

void InitHook(HWND dialog) {
  ArchiveRun& a = Archive();
  for (const std::string& entry : a.archivers)
    SendDlgItemMessageA(dialog, kArchiverCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  const int last = static_cast<int>(a.archivers.size()) - 1;
  if (ArchiverChoice() > last && last >= 0) SetArchiverChoice(last);
  SendDlgItemMessageA(dialog, kArchiverCombo, CB_SETCURSEL, ArchiverChoice(), 0);
  if (a.command == kArchiveLoadAsNew) SendDlgItemMessageA(dialog, kNewName, EM_LIMITTEXT, 32, 0);
  SetDlgItemTextA(dialog, kNewName, a.target);
  int& mode = State().archivePartMode;
  if (a.command != kArchiveSave && mode == kPartField) mode = kPartFacility;
  if (a.command == kArchiveSave && !State().facility.fieldOpen) {
    EnableWindow(GetDlgItem(dialog, kPartField), FALSE);
    if (mode == kPartField) mode = kPartNone;
  }
  CheckRadioButton(dialog, kPartNone, kPartFacility, mode);
}

void ConfirmHook(HWND dialog) {
  ArchiveRun& a = Archive();
  for (int id = kPartNone; id <= kPartFacility; ++id)
    if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) State().archivePartMode = id;
  GetDlgItemTextA(dialog, kFolderText, a.folder, sizeof a.folder);
  GetDlgItemTextA(dialog, kFileNameEdit, a.fileName, sizeof a.fileName);
  if (a.command == kArchiveLoadAsNew) {
    char name[33] = {0};
    GetDlgItemTextA(dialog, kNewName, name, sizeof name);
    const int answer = CheckLetesitName(name, dialog);
    if (answer == IDOK) return;  // the dialog stays open for the correction
    if (answer != 0) {
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    SetText(a.target, name);
  }
  a.confirmed = true;
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

// The archive's base name: the chosen file name up to its first "." or "#".
std::string BaseName(const char* fileName) {
  std::string name(fileName);
  const size_t cut = name.find_first_of(".#");
  return cut == std::string::npos ? name : name.substr(0, cut);
}

// The command line has room for 255 characters: a piece that does not fit behind the ones before
// it is refused, since a piece cut short would name another folder or facility.
bool PieceFits(HWND owner, const std::string& line, const std::string& piece) {
  if (line.size() + piece.size() <= kPieceRoom) return true;
  StrovanBoxQuestion(owner, Resources(), kTooLongMessage, piece.substr(0, 64).c_str(), kStopIcon, 0);
  return false;
}

// A load into the facility that is open: it is closed without writing the panel first.
void ForgetOpenTarget(HWND owner) {
  CloseCurrentProject(owner, 0);
  if (SystemStateBlock* s = SystemState()) {
    memset(s->project_name, 0, sizeof s->project_name);
    s->project_name[0] = '.';
    s->change_marker = 1;
  }
  SetCurrentField(0);
  ResetFieldDescriptions();
  HWND dialog = State().dialog;
  if (!dialog) return;
  ShowProjectPanel(dialog, 1, 1);
  HWND list = GetDlgItem(dialog, kFacilityList);
  const int row = list ? ListView_GetNextItem(list, -1, LVNI_SELECTED) : -1;
  if (row >= 0) ListView_SetItemState(list, row, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

void StartArchiver(HWND owner, std::string line) {
  STARTUPINFOA start;
  memset(&start, 0, sizeof start);
  start.cb = sizeof start;
  start.dwFlags = STARTF_USEPOSITION | STARTF_USESHOWWINDOW;
  start.wShowWindow = SW_SHOWNORMAL;
  RECT rect = {0, 0, 0, 0};
  if (State().dialog && GetDlgItem(State().dialog, kFacilityName))
    GetWindowRect(GetDlgItem(State().dialog, kFacilityName), &rect);
  start.dwX = static_cast<DWORD>(rect.left + (rect.right - rect.left) / 4);
  start.dwY = static_cast<DWORD>(rect.bottom);
  PROCESS_INFORMATION process;
  memset(&process, 0, sizeof process);
  std::vector<char> command(line.begin(), line.end());
  command.push_back(0);
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process)) {
    StrovanBoxQuestion(owner, Resources(), kStartFailedMessage, "CreateProcess", kStopIcon, 0);
    return;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

}  // namespace

ArchiveRun& Archive() {
  static ArchiveRun run;
  return run;
}

void LoadArchiveFilters() {
  ArchiveRun& a = Archive();
  memset(a.filter, 0, sizeof a.filter);
  const std::string filter = archives::ReadArchiveFilterList();
  memcpy(a.filter, filter.data(), std::min(filter.size(), sizeof a.filter - 1));
}

void LoadArchiverList(const char* section) {
  ArchiveRun& a = Archive();
  const std::string ini = SettingsPath();
  memset(a.folder, 0, sizeof a.folder);
  GetPrivateProfileStringA(section, "ProjectSave", "", a.folder, sizeof a.folder, ini.c_str());
  a.archivers = archives::ReadPackerEntries(section);
  if (a.archivers.size() > kArchivers) a.archivers.resize(kArchivers);
}

std::string QuoteArgument(const std::string& text) { return common::QuoteCommandArgument(text); }

bool BuildArchiverCommand(HWND owner, std::string& line) {
  ArchiveRun& a = Archive();
  if (a.archivers.empty()) return false;
  int index = ArchiverChoice();
  if (index >= static_cast<int>(a.archivers.size())) index = static_cast<int>(a.archivers.size()) - 1;
  const std::string& entry = a.archivers[static_cast<size_t>(index)];
  const size_t arrow = entry.find('>');
  if (arrow == std::string::npos) return false;
  const std::string openName = CurrentProjectName();
  const bool save = a.command == kArchiveSave;
  std::string base = openName;
  if (!save) {
    if (a.fileName[0] == '*' || !a.fileName[0]) {
      StrovanBoxQuestion(owner, Resources(), kNoFileMessage, openName.c_str(), kStopIcon, 0);
      return false;
    }
    base = BaseName(a.fileName);
  }
  // The archive's name becomes a facility's folder: it passes the same check as a typed name.
  if (a.command == kArchiveLoad && CheckLetesitName(base.c_str(), owner) != 0) return false;
  std::string part = "PROJECT";
  const int mode = State().archivePartMode;
  if (mode == kPartNone) {
    part = "NONE";
  } else if (save && mode == kPartField && State().facility.fieldOpen) {
    char folder[MAX_PATH] = {0};
    GetFieldFolderName(folder, 0, 0);
    part = folder;
  }
  const std::string target = save ? openName : a.command == kArchiveLoad ? base : std::string(a.target);
  const SystemStateBlock* s = SystemState();
  std::string projects = s ? std::string(s->projects_folder, strnlen(s->projects_folder, sizeof s->projects_folder)) : "";
  std::string drive;
  if (projects.size() >= 2 && projects[1] == ':') {
    drive = projects.substr(0, 1);
    projects = projects.substr(2);
  } else {
    char current[MAX_PATH] = {0};
    GetCurrentDirectoryA(sizeof current, current);
    drive = std::string(1, current[0] ? current[0] : 'C');
  }
  std::string root = common::HostInstallRoot();
  if (root.size() >= 3 && root.back() == '\\') root.pop_back();
  // The program and its fixed arguments are the installation's own setting, taken as written;
  // every other piece is one argument, whatever blanks or quotes it holds.
  const std::string program = WithoutFinalBackslash(root + entry.substr(arrow + 1));
  const std::vector<std::string> pieces = {
      a.command == kArchiveLoadAsNew ? "REN" : "YES", WithoutFinalBackslash(base), WithoutFinalBackslash(part),
      WithoutFinalBackslash(target), WithoutFinalBackslash(a.folder), WithoutFinalBackslash(projects),
      drive + ":", common::HostInstallRoot()};
  line.clear();
  if (!PieceFits(owner, line, program)) return false;
  line = program;
  for (const std::string& piece : pieces) {
    const std::string argument = " " + QuoteArgument(piece);
    if (!PieceFits(owner, line, argument)) return false;
    line += argument;
  }
  return true;
}

void RunProjectArchiver(HWND owner, int command, const char* section) {
  ArchiveRun& a = Archive();
  a.command = command;
  a.section = section ? section : "";
  a.confirmed = false;
  if (command == kArchiveSave && !State().facility.open) {
    MessageBeep(MB_OK);
    return;
  }
  SetText(a.fileName, CurrentProjectName());
  SetText(a.target, CurrentProjectName());
  LoadArchiveFilters();
  LoadArchiverList(a.section.c_str());
  static const char* const kPatterns[] = {"*.arj", "*.zip", "*.rar"};
  char (&pattern)[8] = State().archivePattern;
  if (ArchiverChoice() < 3) SetText(pattern, kPatterns[ArchiverChoice()]);
  char file[256] = {0};
  SetText(file, pattern);
  char title[256] = {0};
  OPENFILENAMEA ofn;
  memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = reinterpret_cast<HINSTANCE>(Resources());
  ofn.lpTemplateName = MAKEINTRESOURCEA(command);
  ofn.lpfnHook = ArchiveFileDlgHook;
  ofn.lpstrFilter = a.filter[0] ? a.filter : nullptr;
  ofn.nFilterIndex = static_cast<DWORD>(ArchiverChoice() + 5);
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = sizeof title;
  ofn.lpstrInitialDir = a.folder[0] ? a.folder : nullptr;
  ofn.Flags = OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
              OFN_FILEMUSTEXIST;
  char drive[MAX_PATH] = {0};
  GetCurrentDirectoryA(sizeof drive, drive);
  GetOpenFileNameA(&ofn);
  SetCurrentDirectoryA(drive);
  if (!a.confirmed) return;
  std::string line;
  if (!BuildArchiverCommand(owner, line)) return;
  if (command != kArchiveSave && State().facility.open) {
    const std::string open = CurrentProjectName();
    const std::string loaded = command == kArchiveLoad ? BaseName(a.fileName) : std::string(a.target);
    if (loaded == open) ForgetOpenTarget(owner);
  }
  WritePrivateProfileStringA(a.section.c_str(), "ProjectSave", a.folder, SettingsPath().c_str());
  StartArchiver(owner, line);
}

}  // namespace projexa

UINT_PTR CALLBACK ArchiveFileDlgHook(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  using namespace projexa;
  switch (message) {
    case WM_INITDIALOG:
      InitHook(dialog);
      return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kArchiverCombo:
          if (HIWORD(wParam) == CBN_SELCHANGE) {
            const LRESULT index = SendDlgItemMessageA(dialog, kArchiverCombo, CB_GETCURSEL, 0, 0);
            if (index < 0 || index >= static_cast<LRESULT>(Archive().archivers.size())) MessageBeep(MB_OK);
            else SetArchiverChoice(static_cast<int>(index));
          }
          return 0;
        case IDOK:
          ConfirmHook(dialog);
          return 1;
        case 2082:
          OpenHelpAt(dialog, HelpContext(Archive().command));
          return 1;
        default:
          return 0;
      }
    case WM_HELP:
      OpenHelpAt(dialog, HelpContext(Archive().command));
      return 1;
    default:
      return 0;
  }
}
