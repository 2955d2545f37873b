// Helpers shared by the kernel side of the Windows stand-in (kernel_*.cpp).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

#include <windows.h>

namespace standin::kernel {

// ---- Errors ----
// Windows error code of an errno value.
DWORD ErrorOfErrno(int err);
// As above, but a missing file tells a missing folder (ERROR_PATH_NOT_FOUND) from a missing name
// (ERROR_FILE_NOT_FOUND) by looking at the folder of hostPath.
DWORD PathErrorOfErrno(int err, const std::string& hostPath);
// Sets the last error and returns the value given, for one-line failure returns.
template <class T>
T Fail(DWORD error, T result) {
  SetLastError(error);
  return result;
}

// ---- Paths ----
// Host path of a Windows path for a file operation. Fails (last error set, false returned) for a
// path the layer cannot map and for names Windows refuses (< > : " | ? * or control characters).
bool MapForAccess(const char* windowsPath, std::string& host);
// Folder part of a host path ("/a/b" for "/a/b/c").
std::string HostFolderOf(const std::string& hostPath);
// Last component of a host or Windows path (either separator).
std::string LastComponent(const std::string& path);
// Tells the path layer that the folder holding hostPath changed.
void ForgetFolderOf(const std::string& hostPath);
bool IsHostFolder(const std::string& hostPath);
// Creates a host folder and its parents (0755); true when it exists afterwards.
bool MakeHostFolders(const std::string& hostPath);
// The drive root's host folder.
std::string DriveRoot();

// A file is read-only when nobody may write it (FILE_ATTRIBUTE_READONLY).
inline bool IsReadOnlyMode(mode_t mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// Writes a whole file atomically: a temporary file beside it, flushed, then renamed into place,
// so that a crash leaves the old file or the new one. A new file gets newFileMode; an existing
// one keeps its mode. Sets the last error and returns false on failure (ERROR_ACCESS_DENIED for
// a read-only target).
bool WriteFileAtomically(const std::string& hostPath, std::string_view bytes, mode_t newFileMode = 0666);
// Reads a whole file; false when it cannot be read.
bool ReadWholeFile(const std::string& hostPath, std::string& bytes);

// ---- Texts ----
// Windows-1250 text folded to upper case, for comparisons in any letter case.
std::string Fold(std::string_view text);
bool EqualNoCase(std::string_view a, std::string_view b);
// Copies text into a caller's buffer of size bytes with a terminating zero, cut when too long.
// Returns the length copied (without the zero).
DWORD CopyToBuffer(std::string_view text, char* buffer, DWORD size);

// ---- Time ----
// FILETIME of a host time.
FILETIME FileTimeOf(const struct timespec& ts);
struct timespec TimespecOf(const FILETIME& ft);
uint64_t Ticks100nsOf(const FILETIME& ft);
FILETIME FileTimeOfTicks(uint64_t ticks100ns);

// ---- Processes ----
struct StartRequest {
  std::string caller;                     // the API that starts it, for the call log
  const char* applicationName = nullptr;  // CreateProcess's program, or null
  std::string commandLine;
  const char* currentDirectory = nullptr; // Windows path, or null for the current folder
  const char* environment = nullptr;      // "name=value" block ending in two zeros, or null
  int stdinFd = -1, stdoutFd = -1, stderrFd = -1;
};
// Starts a program from its command line, parsed into an argument vector the Windows way and
// started without a shell, if it lies inside the drive root or was allowed
// (ZarvoAllowProgram); anything else fails with ERROR_ACCESS_DENIED. Records the start (or the
// refusal) in the call log. On success the process is waitable through *process.
bool StartProcess(const StartRequest& request, HANDLE* process, DWORD* pid);

// ---- Users ----
// The Windows account name (ZarvoSetUserName, ZARVO_USER or "User").
std::string UserName();
// The account name as a safe file name (for the hive and key files).
std::string UserFileName();

}  // namespace standin::kernel
