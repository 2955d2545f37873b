// The master-database module's state, paths and texts (see datora_state.h).
#include "shell/datora_state.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <datora/testing.h>
#include <hubrix/state_files.h>

#include "common/base/module_state.h"
#include "libs/datascope/data_scope.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace datora {

// Holds the module's single state record and derives paths, scope and texts from it and from the
// host's records. The scope lives in the state block and is mirrored into datascope::Scope(), so
// it should be changed through SetScope. The scope folder does not follow by itself:
// SetScopeFolder has to run after the state block is loaded or the scope changes. The plain
// functions at the end give callers outside the namespace the scope and the open kind.
DatoraState& State() {
  static DatoraState state;
  return state;
}

Ond* Application() { return common::Module().ond; }
// Null until an application record is bound, so callers test the result before reading a field.
SystemStateBlock* System() { return Application() ? Application()->system_state : nullptr; }
HWND MainWindow() { return Host() ? Host()->main_window : nullptr; }

// The length is bounded by the width, so a field filled to its last byte without a zero is read
// correctly.
std::string FieldText(const char* text, size_t width) { return text ? std::string(text, strnlen(text, width)) : ""; }

// Without a host the result is the relative path "ZarvoWin32\".
std::string InstallFolder() {
  const ApplDllVezMu* host = Host();
  return (host ? FieldText(host->install_root, sizeof host->install_root) : std::string()) + "ZarvoWin32\\";
}

std::string StateFilePath() { return InstallFolder() + "Strovan\\Tabulon.Sta"; }

int Scope() { return State().block.scope; }

void SetScope(int scope, bool markChanged) {
  DatoraState& s = State();
  // A scope out of range becomes the workspace scope instead of being refused.
  if (scope < datascope::kScopeWorkspace || scope > datascope::kScopeQualified) scope = datascope::kScopeWorkspace;
  // With markChanged the block is marked even if the scope stays the same; without it a new scope
  // is set but not marked.
  if (s.block.scope != scope || markChanged) {
    s.block.scope = static_cast<uint8_t>(scope);
    if (markChanged) s.block.changed = 1;
  }
  datascope::Scope().scope = scope;
}

bool ProjectOpen() {
  const SystemStateBlock* system = System();
  if (!system) return false;
  const std::string name = FieldText(system->project_name, sizeof system->project_name);
  // A name made only of dots, such as "...", counts as no project, while "A.1" counts as one.
  return !name.empty() && name.find_first_not_of('.') != std::string::npos;
}

std::string ScopeFolder(int scope) {
  const SystemStateBlock* system = System();
  if (!system) return "";
  switch (scope) {
    case datascope::kScopeCentral:
      return FieldText(system->centre_folder, sizeof system->centre_folder);
    case datascope::kScopeProject:
      return FieldText(system->projects_folder, sizeof system->projects_folder) +
             FieldText(system->project_name, sizeof system->project_name) + ".All\\";
    case datascope::kScopeQualified:
      return FieldText(system->manufacturers_folder, sizeof system->manufacturers_folder);
    default:
      return FieldText(system->data_folder, sizeof system->data_folder);
  }
}

void SetScopeFolder() {
  DatoraState& s = State();
  const std::string folder = ScopeFolder(Scope());
  // A folder longer than the buffer is cut to 255 characters, while the state below is loaded by
  // the uncut path.
  snprintf(s.scopeFolder, sizeof s.scopeFolder, "%s", folder.c_str());
  // The qualified scope keeps the drawing styles of the standard database of the makers' folder.
  const std::string stateFolder = Scope() == datascope::kScopeQualified ? folder + "Zarvo-Standard" + "-" : folder;
  LoadDataBaseState(stateFolder.c_str(), &s.dataSystem);
}

void LoadModuleStateBlock() {
  DatoraState& s = State();
  // Without the file the defaults stay; the file shorter than the block leaves the rest as they are.
  LoadDataState(StateFilePath().c_str(), &s.block, sizeof s.block);
  // The byte comes from a file and may hold any value, so it is limited before it is passed on to
  // the data-scope services.
  if (s.block.scope > datascope::kScopeQualified) s.block.scope = datascope::kScopeWorkspace;
  datascope::Scope().scope = s.block.scope;
}

namespace {

// Loads into a local buffer first, so a missing string leaves the built-in text in place. A text
// too long is cut: a buffer of 21 takes 20 characters and the zero.
template <size_t N>
void LoadOwnText(int id, char (&buffer)[N]) {
  char text[N] = {0};
  if (Resources() && LoadStringA(Resources(), static_cast<UINT>(id), text, N) > 0) memcpy(buffer, text, N);
}

}  // namespace

void LoadModuleTexts() {
  ModuleTexts& t = State().texts;
  VrSysString(121, t.none, sizeof t.none);
  VrSysString(122, t.unnamed, sizeof t.unnamed);
  VrSysString(109, t.noType, sizeof t.noType);
  LoadOwnText(163, t.newNominal);
  LoadOwnText(164, t.extended);
  // Ids 301 to 303 are the module framework's messages in every module's library, so the three
  // qualified scope names keep their built-in texts.
  LoadOwnText(142, t.scopes[kNameProject]);
  // This 109 belongs to the module's own library; the 109 passed to VrSysString above names a
  // different text.
  LoadOwnText(109, t.scopes[kNameWorkSpace]);
  LoadOwnText(110, t.scopes[kNameCentral]);
}

}  // namespace datora

int DatoraScope(void) { return datora::Scope(); }

// Returns the scope really in force, so a caller passing one out of range gets the workspace scope
// back. The state block is not marked changed.
int DatoraSetScope(int scope) {
  datora::SetScope(scope, false);
  return datora::Scope();
}

int DatoraOpenKind(void) { return datora::State().openKind; }
