// The system log "ZarvoWin32\Strovan\Config\System.Map" under the installation root: one entry per
// call, opened and closed each time. An entry starts on a new line (none before the first one of
// the file): the six-character installation code, the UTC time stamp and the module number as
// "%s: %s [%i]: ", then the message; a second text goes on the next line, indented by the width of
// the prefix so that it stands under the message. Before the host record is there (the library's
// start), the log lies under the drive root "C:\".
#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <standin/debug_output.h>
#include <windows.h>

#include "common/base/small_routines.h"
#include "core/core.h"
#include "messages_internal.h"
#include "records/ond.h"

namespace {

bool WriteAll(HANDLE file, const std::string& bytes) {
  DWORD written = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace

int SystemLogMap(const char* message, const char* data) {
  char path[MAX_PATH];
  const char* log = "ZarvoWin32\\Strovan\\Config\\System.Map";
  if (hubrix::Host())
    hubrix::InstallationPath(log, path, sizeof path);
  else
    snprintf(path, sizeof path, "C:\\%s", log);
  HANDLE file = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;

  const Ond& ond = hubrix::TheOnd();
  char code[7] = {0};
  CopyTextToField(code, ond.installation_code, 6);
  SYSTEMTIME now;
  GetSystemTime(&now);
  char stamp[64] = {0};
  DateString(stamp, now, 0x11);
  int module = ond.module_index >= hubrix::kNoModuleIndex ? 0 : ond.module_index + 1;
  char prefix[160];
  snprintf(prefix, sizeof prefix, "%s: %s [%i]: ", code, stamp, module);

  std::string entry;
  DWORD high = 0;
  if (GetFileSize(file, &high) > 0 || high) entry = "\r\n";
  entry += prefix;
  entry += message ? message : "";
  if (data) {
    size_t indent = strlen(prefix);
    if (indent > 255) indent = 255;
    entry += "\r\n";
    entry.append(indent, ' ');
    entry += data;
  }
  SetFilePointer(file, 0, nullptr, FILE_END);
  WriteAll(file, entry);
  CloseHandle(file);
  return 1;
}

void hubrix::ReportRefused(const char* kind, const char* what, const char* problem, const char* instead) {
  std::string text = kind ? kind : "Input";
  text += " refused: ";
  text += what && what[0] ? what : "(no name)";
  text += " (";
  text += problem ? problem : "unreadable";
  text += ")";
  if (instead && instead[0]) {
    text += "; ";
    text += instead;
  }
  SystemLogMap(text.c_str(), nullptr);
  OutputDebugStringA(text.c_str());
}

void hubrix::ReportRefusedFile(const char* file, const char* problem, const char* instead) {
  ReportRefused("File", file, problem, instead);
}
