// Showing a finished report: in the central library's log viewer, or else in the text editor
// named in the host's settings INI. The editor is started with an argument vector, the report path
// as one argument, never through a shell.
#include <string.h>

#include <string>

#include <hubrix/log_viewer.h>
#include <hubrix/messages.h>
#include <mmsystem.h>

#include "common/base/module_state.h"
#include "common/report/error_report_internal.h"
#include "records/appl_dll_vez_mu.h"

namespace common {
namespace {

std::string Slot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

bool CanRead(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

std::string WindowsFolder() {
  char folder[MAX_PATH] = {0};
  GetWindowsDirectoryA(folder, sizeof folder);
  return Slot(folder, sizeof folder);
}

// The editor of the "Editor" key of the "Editor" section: "*" or empty is Notepad of the Windows
// folder; "%s" in the value stands for the Windows folder.
std::string EditorProgram() {
  const ApplDllVezMu* host = Module().host;
  char value[MAX_PATH] = {0};
  if (host) {
    const std::string ini = Slot(host->settings_ini_path, sizeof host->settings_ini_path);
    GetPrivateProfileStringA("Editor", "Editor", "*", value, sizeof value, ini.c_str());
  } else {
    strcpy(value, "*");
  }
  const std::string editor = Slot(value, sizeof value);
  if (editor.empty() || editor == "*") return WindowsFolder() + "\\NotePad.exe";
  return report::ReplacePlaceholder(editor, WindowsFolder());
}

// One argument in the form Windows programs split their command line by: in quotes, with the
// backslashes before a quote (and before the closing quote) doubled and inner quotes escaped.
std::string QuoteArgument(const std::string& argument) {
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      out.append(backslashes * 2 + 1, '\\');
    } else {
      out.append(backslashes, '\\');
    }
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');
  out += '"';
  return out;
}

}  // namespace

std::string EditorCommandLine(const char* editor, const char* path) {
  return QuoteArgument(editor ? editor : "") + " " + QuoteArgument(path ? path : "");
}

bool StartReportEditor(const char* editor, const char* path, HANDLE* process) {
  if (!editor || !*editor) return false;
  std::string commandLine = EditorCommandLine(editor, path);
  STARTUPINFOA startup;
  memset(&startup, 0, sizeof startup);
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION info;
  memset(&info, 0, sizeof info);
  if (!CreateProcessA(editor, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return false;
  CloseHandle(info.hThread);
  if (process) {
    *process = info.hProcess;
  } else {
    CloseHandle(info.hProcess);
  }
  return true;
}

}  // namespace common

int ErrorReportExists(int folderMode, const char* reportName) {
  return common::CanRead(common::report::ReportPath(folderMode, reportName)) ? 1 : 0;
}

void OpenErrorReportFile(HWND owner, int closeFlag, int folderMode, const char* reportName) {
  const std::string path = common::report::ReportPath(folderMode, reportName);
  common::report::Report().folderMode = -1;
  if (!common::CanRead(path)) {
    const std::string text = common::report::ReplacePlaceholder(common::report::SharedText(304, "%s"), path);
    StrovanBoxQuestion(owner, nullptr, 0, text.c_str(), 16, 0);
    return;
  }
  int closeRequest = 0;
  if (OpenLogFile(path.c_str(), &closeRequest)) {
    if (closeRequest && closeFlag && owner) PostMessageA(owner, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  const std::string editor = common::EditorProgram();
  if (!common::StartReportEditor(editor.c_str(), path.c_str(), nullptr))
    common::report::ShowFileError(owner, common::EditorCommandLine(editor.c_str(), path.c_str()));
}

namespace common {

void PlayRunEndSound(int errors) {
  const std::string sound =
      HostInstallRoot() + (errors > 0 ? "ZarvoWin32\\Strovan\\ElemzesHiba.Wav" : "ZarvoWin32\\Strovan\\ElemzesKesz.Wav");
  const bool present = GetFileAttributesA(sound.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (!present || !PlaySoundA(sound.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT)) MessageBeep(MB_ICONWARNING);
}

}  // namespace common
