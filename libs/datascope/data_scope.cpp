// The data-scope services (see data_scope.h).
#include "libs/datascope/data_scope.h"

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>

#include "common/base/atomic_file.h"
#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace datascope {

ScopeState& Scope() {
  static ScopeState state;
  return state;
}

namespace {

constexpr DWORD kCopyBuffer = 32000;

std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

int ReadSetting(const char* ini, const char* key) { return static_cast<int>(GetPrivateProfileIntA("DataHandle", key, 1, ini)); }

// An answer of the first button goes on (0), any other stops (1).
int Ask(HWND owner, int message, const char* path, int ask) {
  if (!ask || !owner) return 0;
  const int answer = StrovanBoxQuestion(owner, common::Module().resources, message, path, 16, 1);
  return answer == 1 ? 0 : 1;
}

// A file opened for reading, closed when it goes.
struct ReadHandle {
  explicit ReadHandle(const char* path)
      : handle(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~ReadHandle() {
    if (open()) CloseHandle(handle);
  }
  ReadHandle(const ReadHandle&) = delete;
  ReadHandle& operator=(const ReadHandle&) = delete;
  bool open() const { return handle != INVALID_HANDLE_VALUE; }
  unsigned long long Size() const {
    DWORD high = 0;
    const DWORD low = GetFileSize(handle, &high);
    return (static_cast<unsigned long long>(high) << 32) | low;
  }
  // The first bytes of the file, fewer where it is shorter.
  std::string Head(DWORD size) const {
    std::string bytes(size, '\0');
    DWORD read = 0;
    if (!ReadFile(handle, bytes.data(), size, &read, nullptr)) read = 0;
    bytes.resize(read);
    return bytes;
  }
  HANDLE handle;
};

// The mark a record store's file begins with, its terminating zero included.
constexpr char kRecordStoreMark[] = "SQLite format 3";

// Whether a symbol table is a whole copy of the common table it was copied from: at least as long
// (a table grows as symbols are added), and a record store where the common table is one. Without
// a common table what is there is kept.
bool IsWholeCopy(const char* path, const char* common) {
  const ReadHandle copy(path);
  if (!copy.open()) return false;
  const ReadHandle original(common);
  if (!original.open()) return true;
  if (copy.Size() < original.Size()) return false;
  const std::string mark(kRecordStoreMark, sizeof kRecordStoreMark);
  return original.Head(sizeof kRecordStoreMark) != mark || copy.Head(sizeof kRecordStoreMark) == mark;
}

}  // namespace

}  // namespace datascope

using datascope::Scope;

void ReadDataHandleSettings(void) {
  datascope::ScopeState& s = Scope();
  const ApplDllVezMu* host = common::Module().host;
  const std::string ini = host ? datascope::Field(host->settings_ini_path, sizeof host->settings_ini_path) : "";
  s.projectPermission = datascope::ReadSetting(ini.c_str(), "Project");
  s.workPermission = datascope::ReadSetting(ini.c_str(), "Work");
  s.centerPermission = datascope::ReadSetting(ini.c_str(), "Center");
  s.centerInUse = datascope::ReadSetting(ini.c_str(), "IsCenter");
  s.workInUse = datascope::ReadSetting(ini.c_str(), "IsWork");
  if (!s.workInUse && !s.centerInUse) s.centerInUse = 1;
  const Ond* ond = common::Module().ond;
  if (!ond || ond->project_version_code != datascope::kCurrentProjectVersion) s.projectPermission = 0;
}

void ShowScopeEditPermission(HWND dialog) {
  datascope::ScopeState& s = Scope();
  switch (s.scope) {
    case datascope::kScopeWorkspace: s.current = s.workPermission; break;
    case datascope::kScopeCentral: s.current = s.centerPermission; break;
    case datascope::kScopeProject: s.current = s.projectPermission; break;
    default: s.current = 0; break;
  }
  if (dialog) CheckDlgButton(dialog, datascope::kPermissionCheckBox, s.current ? BST_CHECKED : BST_UNCHECKED);
}

void ApplyScopeEditPermission(int force) {
  const int permission = Scope().current;
  if (permission && !force) return;
  if (Ond* ond = common::Module().ond) {
    ond->project_writable = permission;
    ond->field_store_writable = permission;
    ond->edit_permission = permission;
  }
  if (ApplDllVezMu* host = common::Module().host) host->plan_writable = permission;
}

int LoadScopeGrafikSymbolTable(int flag) {
  datascope::ScopeState& s = Scope();
  const Ond* ond = common::Module().ond;
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  const bool singleLineProject = ond && ond->single_line_project_kind != 0;
  if (flag && s.scope != s.lastLoaded) {
    std::string folder;
    bool load = true;
    switch (s.scope) {
      case datascope::kScopeProject:
        LoadProjectGrafikSymbolTable();
        load = false;
        break;
      case datascope::kScopeCentral:
        if (singleLineProject && ond->single_line_centre_folder[0])
          folder = datascope::Field(ond->single_line_centre_folder, sizeof ond->single_line_centre_folder);
        else if (system)
          folder = datascope::Field(system->centre_folder, sizeof system->centre_folder);
        break;
      case datascope::kScopeQualified:
        if (system) folder = datascope::Field(system->centre_folder, sizeof system->centre_folder);
        break;
      case datascope::kScopeWorkspace:
        if (system) folder = datascope::Field(system->data_folder, sizeof system->data_folder);
        break;
      default:
        load = false;
        break;
    }
    if (load) {
      const std::string path = folder + "GrfSymbol.Dat";
      EnsureSymbolFile(path.c_str());
      LoadZarvoSimbolTable(path.c_str());
    }
    s.lastLoaded = s.scope == datascope::kScopeQualified ? datascope::kScopeCentral : s.scope;
    return 0;
  }
  if (!flag && s.lastLoaded != datascope::kScopeProject) {
    if (singleLineProject) {
      s.lastLoaded = datascope::kScopeCentral;
    } else {
      LoadProjectGrafikSymbolTable();
      s.lastLoaded = datascope::kScopeProject;
    }
  }
  return 0;
}

// The copy goes to a temporary beside the target (common::AtomicFile) and is renamed over the
// target only when it holds as many bytes as the source had when it was opened; every failure
// removes the temporary, so that a failed, killed or cut-short copy leaves the target as it was.
int CopyFileWithBuffer(HWND owner, const char* source, const char* target, int ask, bool* copied) {
  if (copied) *copied = false;
  std::vector<char> buffer;
  try {
    buffer.resize(datascope::kCopyBuffer);
  } catch (...) {
    if (!owner) return 1;
    return StrovanBoxQuestion(owner, common::Module().resources, 75, source, 16, 1) == 1 ? 0 : 1;
  }
  datascope::ReadHandle in(source);
  if (!in.open()) return datascope::Ask(owner, 76, source, ask);
  const unsigned long long wanted = in.Size();
  common::AtomicFile out(target);
  if (!out.Create()) return datascope::Ask(owner, 77, target, ask);
  unsigned long long done = 0;
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(in.handle, buffer.data(), datascope::kCopyBuffer, &read, nullptr)) break;
    if (read == 0) break;
    if (!out.Write(buffer.data(), read)) return datascope::Ask(owner, 78, target, ask);
    done += read;
    if (read < datascope::kCopyBuffer) break;
  }
  if (done != wanted) return datascope::Ask(owner, 76, source, ask);
  if (!out.Commit()) return datascope::Ask(owner, 78, target, ask);
  if (copied) *copied = true;
  return 0;
}

void EnsureSymbolFile(const char* path) {
  if (!path || !path[0]) return;
  char common[MAX_PATH] = {0};
  InsertDriveName("\\ZarvoWin32\\QmSymbl.dat", common, sizeof common);
  if (datascope::IsWholeCopy(path, common)) return;
  CopyFileWithBuffer(nullptr, common, path, 0);
}
