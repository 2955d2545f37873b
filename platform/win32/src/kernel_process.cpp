// Processes: CreateProcess, WinExec, GetExitCodeProcess and the allow-list of host programs.
//
// A command line is split into an argument vector by Windows' rules and the program is started
// with posix_spawn, never through a shell. Only programs whose file lies inside the drive root
// (symbolic links resolved) or that the settings allowed may start.
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "kernel_files.h"
#include "standin/call_log.h"
#include "standin/kernel_objects.h"
#include "standin/path_map.h"

extern char** environ;

namespace standin::kernel {
namespace {

class ProcessObject : public Waitable {
 public:
  bool Signaled() const override { return finished; }
  pid_t pid = 0;
  bool finished = false;
  DWORD exitCode = STILL_ACTIVE;
};

struct ProcessState {
  std::mutex mutex;
  std::set<std::string> allowed;  // canonical host paths
};

ProcessState& State() {
  static ProcessState* s = new ProcessState;
  return *s;
}

std::string Canonical(const std::string& host) {
  char buf[PATH_MAX];
  return realpath(host.c_str(), buf) ? std::string(buf) : std::string();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The arguments after the program name, by the rules Windows programs read their command line
// with: blanks part arguments outside quotes; 2n backslashes before a quote give n backslashes
// and the quote opens or closes; 2n+1 give n and a literal quote; "" inside quotes is a quote.
std::vector<std::string> SplitArguments(const std::string& s, size_t i) {
  std::vector<std::string> args;
  for (;;) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    if (i >= s.size()) break;
    std::string arg;
    bool quoted = false;
    while (i < s.size() && (quoted || !IsBlank(s[i]))) {
      if (s[i] == '\\') {
        size_t n = 0;
        while (i < s.size() && s[i] == '\\') ++n, ++i;
        if (i < s.size() && s[i] == '"') {
          arg.append(n / 2, '\\');
          if (n % 2) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(n, '\\');
        }
      } else if (s[i] == '"') {
        if (quoted && i + 1 < s.size() && s[i + 1] == '"') {
          arg += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        arg += s[i++];
      }
    }
    args.push_back(arg);
  }
  return args;
}

bool IsFile(const std::string& host) {
  struct stat st;
  return !host.empty() && stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool HasExtension(const std::string& name) { return LastComponent(name).find('.') != std::string::npos; }

// Host path of a program named in a command line: an allowed host program as it is named, a
// path through the path layer, a bare name in the program's folder, the current folder, the
// system folder and the Windows folder; ".exe" is tried for a name without an extension.
std::string FindProgram(const std::string& name, bool search) {
  if (!name.empty() && name[0] == '/') {
    std::string canonical = Canonical(name);
    ProcessState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!canonical.empty() && s.allowed.count(canonical)) return name;
  }
  std::vector<std::string> candidates{name};
  if (!HasExtension(name)) candidates.push_back(name + ".exe");
  bool bare = name.find_first_of("\\/:") == std::string::npos;
  std::vector<std::string> folders;
  if (search && bare) {
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string exeWindows = n > 0 ? WindowsPathOf(std::string(exe, static_cast<size_t>(n))) : std::string();
    if (!exeWindows.empty()) folders.push_back(exeWindows.substr(0, exeWindows.find_last_of('\\')));
    folders.push_back(CurrentWindowsFolder());
    folders.push_back("C:\\Windows\\System32");
    folders.push_back("C:\\Windows");
  } else {
    folders.push_back("");
  }
  for (const std::string& folder : folders)
    for (const std::string& c : candidates) {
      std::string host = MapPath((folder.empty() ? c : folder + "\\" + c).c_str());
      if (IsFile(host)) return host;
    }
  return std::string();
}

bool MayStart(const std::string& host) {
  std::string canonical = Canonical(host);
  if (canonical.empty()) return false;
  std::string root = Canonical(DriveRoot());
  if (!root.empty() && canonical.compare(0, root.size() + 1, root + "/") == 0) return true;
  ProcessState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.allowed.count(canonical) > 0;
}

void Reap(std::shared_ptr<ProcessObject> process) {
  int status = 0;
  while (waitpid(process->pid, &status, 0) < 0 && errno == EINTR) {
  }
  {
    std::lock_guard<std::mutex> lock(WaitLock());
    // A program ended by a signal reports 128 + the signal, as shells do.
    process->exitCode = WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status))
                                          : WIFSIGNALED(status) ? 128u + static_cast<DWORD>(WTERMSIG(status)) : 1u;
    process->finished = true;
  }
  NotifyWaiters();
}

}  // namespace

bool StartProcess(const StartRequest& request, HANDLE* process, DWORD* pid) {
  const std::string& cmd = request.commandLine;
  std::string program;
  std::vector<std::string> args;
  if (request.applicationName) {
    // The program is named apart: no search, and the whole command line is the arguments.
    program = FindProgram(request.applicationName, false);
    args = SplitArguments(cmd, 0);
    if (args.empty()) args.push_back(request.applicationName);
  } else {
    size_t i = 0, rest = 0;
    std::string argv0;
    while (i < cmd.size() && IsBlank(cmd[i])) ++i;
    if (i < cmd.size() && cmd[i] == '"') {
      // A quoted program name ends at the next quote.
      size_t close = cmd.find('"', i + 1);
      argv0 = cmd.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
      rest = close == std::string::npos ? cmd.size() : close + 1;
      program = FindProgram(argv0, true);
    } else {
      // An unquoted name may hold blanks: the shortest prefix up to a blank that names a program
      // wins, as Windows tries them.
      size_t end = i;
      for (;;) {
        while (end < cmd.size() && !IsBlank(cmd[end])) ++end;
        std::string candidate = cmd.substr(i, end - i);
        if (argv0.empty()) argv0 = candidate;
        program = FindProgram(candidate, true);
        if (!program.empty()) {
          argv0 = candidate;
          rest = end;
          break;
        }
        if (end >= cmd.size()) break;
        ++end;
      }
    }
    if (argv0.empty()) return Fail(ERROR_INVALID_PARAMETER, false);
    args.push_back(argv0);
    for (std::string& a : SplitArguments(cmd, rest)) args.push_back(std::move(a));
  }
  if (program.empty()) {
    std::string host = MapPath(args[0].c_str());
    return Fail(!host.empty() && !IsHostFolder(HostFolderOf(host)) ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND, false);
  }
  if (!MayStart(program)) {
    RecordCall(request.caller + " refused " + cmd);
    return Fail(ERROR_ACCESS_DENIED, false);
  }

  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The child sees the same drive root, so that a stand-in program maps paths as we do.
  std::vector<std::string> env;
  if (request.environment) {
    for (const char* p = request.environment; *p; p += strlen(p) + 1) env.emplace_back(p);
  } else {
    for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
  }
  std::vector<std::string> kept;
  for (std::string& e : env)
    if (e.compare(0, 11, "ZARVO_ROOT=") != 0) kept.push_back(std::move(e));
  kept.push_back("ZARVO_ROOT=" + DriveRoot());
  std::vector<char*> envp;
  for (std::string& e : kept) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::string cwd = MapPath(request.currentDirectory ? request.currentDirectory : CurrentWindowsFolder().c_str());
  if (request.currentDirectory && !IsHostFolder(cwd)) return Fail(ERROR_DIRECTORY, false);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!cwd.empty() && IsHostFolder(cwd)) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  if (request.stdinFd >= 0) posix_spawn_file_actions_adddup2(&actions, request.stdinFd, 0);
  if (request.stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, request.stdoutFd, 1);
  if (request.stderrFd >= 0) posix_spawn_file_actions_adddup2(&actions, request.stderrFd, 2);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t child = 0;
  int rc = posix_spawn(&child, program.c_str(), &actions, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return Fail(rc == ENOENT ? ERROR_FILE_NOT_FOUND : ErrorOfErrno(rc), false);

  RecordCall(request.caller + " " + cmd);
  auto object = std::make_shared<ProcessObject>();
  object->pid = child;
  std::thread(Reap, object).detach();
  if (process) *process = AddHandle(object);
  if (pid) *pid = static_cast<DWORD>(child);
  return true;
}

}  // namespace standin::kernel

using standin::kernel::Fail;

namespace {

int FdOfHandle(HANDLE h) {
  auto file = standin::LookupHandleAs<standin::kernel::FileObject>(h);
  return file ? file->fd : -1;
}

}  // namespace

BOOL WINAPI CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine, LPSECURITY_ATTRIBUTES,
                           LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID lpEnvironment, LPCSTR lpCurrentDirectory,
                           LPSTARTUPINFOA lpStartupInfo, LPPROCESS_INFORMATION lpProcessInformation) {
  if (!lpApplicationName && !lpCommandLine) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  standin::kernel::StartRequest request;
  request.caller = "CreateProcess";
  request.applicationName = lpApplicationName;
  request.commandLine = lpCommandLine ? lpCommandLine : lpApplicationName;
  request.currentDirectory = lpCurrentDirectory;
  request.environment = static_cast<const char*>(lpEnvironment);
  if (lpStartupInfo && (lpStartupInfo->dwFlags & STARTF_USESTDHANDLES)) {
    request.stdinFd = FdOfHandle(lpStartupInfo->hStdInput);
    request.stdoutFd = FdOfHandle(lpStartupInfo->hStdOutput);
    request.stderrFd = FdOfHandle(lpStartupInfo->hStdError);
  }
  HANDLE process = nullptr;
  DWORD pid = 0;
  if (!standin::kernel::StartProcess(request, &process, &pid)) return FALSE;
  if (lpProcessInformation) {
    // The main thread's handle waits for the process as well.
    lpProcessInformation->hProcess = process;
    lpProcessInformation->hThread = standin::AddHandle(standin::LookupHandle(process));
    lpProcessInformation->dwProcessId = pid;
    lpProcessInformation->dwThreadId = pid;
  } else {
    CloseHandle(process);
  }
  SetLastError(NO_ERROR);
  return TRUE;
}

BOOL WINAPI GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode) {
  if (!lpExitCode) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  if (hProcess == GetCurrentProcess()) {
    *lpExitCode = STILL_ACTIVE;
    return TRUE;
  }
  auto process = standin::LookupHandleAs<standin::kernel::ProcessObject>(hProcess);
  if (!process) return Fail(ERROR_INVALID_HANDLE, FALSE);
  std::lock_guard<std::mutex> lock(standin::WaitLock());
  *lpExitCode = process->exitCode;
  return TRUE;
}

UINT WINAPI WinExec(LPCSTR lpCmdLine, UINT) {
  if (!lpCmdLine) return 0;
  standin::kernel::StartRequest request;
  request.caller = "WinExec";
  request.commandLine = lpCmdLine;
  HANDLE process = nullptr;
  if (standin::kernel::StartProcess(request, &process, nullptr)) {
    CloseHandle(process);
    return 33;
  }
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND: return ERROR_FILE_NOT_FOUND;
    case ERROR_PATH_NOT_FOUND: return ERROR_PATH_NOT_FOUND;
    case ERROR_BAD_EXE_FORMAT: return ERROR_BAD_FORMAT;
    case ERROR_ACCESS_DENIED: return ERROR_ACCESS_DENIED;
    default: return 0;
  }
}

void ZarvoAllowProgram(const char* hostPath) {
  if (!hostPath || !*hostPath) return;
  std::string canonical = standin::kernel::Canonical(hostPath);
  if (canonical.empty()) return;
  auto& s = standin::kernel::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.allowed.insert(canonical);
}
