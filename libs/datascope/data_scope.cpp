// The data-scope services (see data_scope.h).
#include "libs/datascope/data_scope.h"

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>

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

int CopyFileWithBuffer(HWND owner, const char* source, const char* target, int ask) {
  std::vector<char> buffer;
  try {
    buffer.resize(datascope::kCopyBuffer);
  } catch (...) {
    if (!owner) return 1;
    return StrovanBoxQuestion(owner, common::Module().resources, 75, source, 16, 1) == 1 ? 0 : 1;
  }
  HANDLE in = CreateFileA(source, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (in == INVALID_HANDLE_VALUE) return datascope::Ask(owner, 76, source, ask);
  HANDLE out = CreateFileA(target, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) {
    CloseHandle(in);
    return datascope::Ask(owner, 77, target, ask);
  }
  int result = 0;
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(in, buffer.data(), datascope::kCopyBuffer, &read, nullptr) || read == 0) break;
    DWORD written = 0;
    if (!WriteFile(out, buffer.data(), read, &written, nullptr) || written < read) {
      result = datascope::Ask(owner, 78, target, ask);
      break;
    }
    if (read < datascope::kCopyBuffer) break;
  }
  CloseHandle(out);
  CloseHandle(in);
  return result;
}

void EnsureSymbolFile(const char* path) {
  if (!path || !path[0]) return;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    return;
  }
  char common[MAX_PATH] = {0};
  InsertDriveName("\\ZarvoWin32\\QmSymbl.dat", common, sizeof common);
  CopyFileWithBuffer(nullptr, common, path, 0);
}
