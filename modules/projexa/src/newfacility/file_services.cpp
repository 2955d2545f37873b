// The file services of the new facility (see file_services.h).
#include "newfacility/file_services.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "core/projexa_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace projexa {

namespace {

// Copies files in blocks through a replaceable table of file calls, and reads the data-scope
// settings from the host's INI. The copy turns each failure into a box answer, and the public
// function reduces that answer to go on or stop. The symbol table step uses the same copy without
// an owner, so it runs without a box. The layer pointer and the settings are shared by the whole
// module.
constexpr int kStop = 16;
constexpr int kOkCancel = 1;

HANDLE OpenRead(const char* path) {
  return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}
HANDLE Create(const char* path) {
  return CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}
BOOL Read(HANDLE file, void* buffer, DWORD size, DWORD* got) { return ReadFile(file, buffer, size, got, nullptr); }
BOOL Write(HANDLE file, const void* data, DWORD size, DWORD* written) {
  return WriteFile(file, data, size, written, nullptr);
}
void Close(HANDLE file) { CloseHandle(file); }

const FileLayer kSystemLayer = {OpenRead, Create, Read, Write, Close};
const FileLayer* g_layer = &kSystemLayer;

// The answer of a copy message: with the flag and an owner the user's, otherwise "go on" (1).
int Ask(HWND owner, int ask, int message, const char* path) {
  if (!ask || !owner) return IDOK;
  return StrovanBoxQuestion(owner, Resources(), message, path, kStop, kOkCancel);
}

int Copy(HWND owner, const char* source, const char* target, int ask, char* buffer) {
  const FileLayer& io = *g_layer;
  HANDLE in = io.openRead(source);
  // Nothing has been created yet, so an unreadable source leaves an existing target untouched.
  if (in == INVALID_HANDLE_VALUE) return Ask(owner, ask, 76, source);
  HANDLE out = io.create(target);
  if (out == INVALID_HANDLE_VALUE) {
    const int answer = Ask(owner, ask, 77, target);
    io.close(in);
    return answer;
  }
  for (;;) {
    DWORD got = 0;
    if (!io.read(in, buffer, kCopyBufferBytes, &got) || got == 0) break;
    DWORD written = 0;
    // A write that takes fewer bytes than were read, as on a full disk, counts as failed even if
    // the call succeeds.
    if (!io.write(out, buffer, got, &written) || written < got) {
      const int answer = Ask(owner, ask, 78, target);
      io.close(in);
      io.close(out);
      return answer;
    }
    // A short block is the last one: 70000 bytes come as 32000, 32000 and 6000. A file of exactly
    // 64000 bytes needs a third read, which returns 0 bytes and ends the loop above.
    if (got < static_cast<DWORD>(kCopyBufferBytes)) break;
  }
  io.close(in);
  io.close(out);
  return IDOK;
}

}  // namespace

const FileLayer& SystemFileLayer() { return kSystemLayer; }
// Only the pointer is kept, so a layer set here must live until it is replaced.
void SetFileLayer(const FileLayer* layer) { g_layer = layer ? layer : &kSystemLayer; }

int CopyFileWithBuffer(HWND owner, const char* source, const char* target, int ask) {
  char* buffer = static_cast<char*>(LocalAlloc(LMEM_FIXED, kCopyBufferBytes));
  int answer;
  if (!buffer) {
    // Without an owner there is no box to say so: the copy stops.
    answer = owner ? StrovanBoxQuestion(owner, Resources(), 75, source, kStop, kOkCancel) : 0;
  } else {
    answer = Copy(owner, source, target, ask, buffer);
    LocalFree(buffer);
  }
  // A result of 0 also covers errors that were passed over, so it does not prove that the target
  // exists.
  return answer == IDOK ? 0 : 1;
}

void EnsureSymbolFile(const char* path) {
  HANDLE probe = g_layer->openRead(path);
  if (probe != INVALID_HANDLE_VALUE) {
    g_layer->close(probe);
    return;
  }
  char common[260] = {0};
  // Without a full path nothing is copied and the file stays missing. The caller is not told, and
  // meets the gap when it opens the file itself.
  if (InsertDriveName("\\ZarvoWin32\\QmSymbl.dat", common, sizeof common) == 0) return;
  CopyFileWithBuffer(nullptr, common, path, 0);
}

DataHandleSettings& DataHandle() {
  static DataHandleSettings settings;
  return settings;
}

void ReadDataHandleSettings() {
  char ini[281] = {0};
  if (const ApplDllVezMu* host = Host()) memcpy(ini, host->settings_ini_path, sizeof host->settings_ini_path);
  DataHandleSettings& d = DataHandle();
  d.project = static_cast<int32_t>(GetPrivateProfileIntA("DataHandle", "Project", 1, ini));
  d.work = static_cast<int32_t>(GetPrivateProfileIntA("DataHandle", "Work", 1, ini));
  d.center = static_cast<int32_t>(GetPrivateProfileIntA("DataHandle", "Center", 1, ini));
  d.centerInUse = static_cast<uint8_t>(GetPrivateProfileIntA("DataHandle", "IsCenter", 1, ini));
  d.workInUse = static_cast<uint8_t>(GetPrivateProfileIntA("DataHandle", "IsWork", 1, ini));
  // At least one scope must be in use: with IsWork=0 and IsCenter=0 the centre is switched on.
  if (d.workInUse == 0 && d.centerInUse == 0) d.centerInUse = 1;
  const Ond* ond = TheOnd();
  // This has to follow the INI reads, because it overrides the Project value: without the record,
  // or with another version code, the permission is 0 whatever the INI says.
  if (!ond || ond->project_version_code != 39) d.project = 0;
}

}  // namespace projexa
