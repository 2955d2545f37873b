// The project and its current field opened around a settings dialog (see settings_project.h).
#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "core/settings_project.h"
#include "core/setvane_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace setvane {

namespace {

// Runs a settings dialog inside an open project: the database is started, the project store and
// its current field's store are opened, the dialog runs, then all is closed and stopped, and a
// nonzero result saves the settings record. OpenSettingsProject notes each store it opens in the
// module state and CloseSettingsProject goes by those flags, so an opening that fails halfway is
// undone by the same close call. The Ond record receives the store version and whether each store
// may be written.
constexpr int kNoProjectMessage = 52;
constexpr int kOldProjectMessage = 69;
constexpr int kForeignStoreMessage = 51;
constexpr int kNoFieldMessage = 53;
constexpr int kFieldWithoutStoreMessage = 54;
constexpr int kFieldExists = 2;

// "<project> - :<field id>", the text of the field messages.
std::string ProjectAndField(const char* project) {
  const common::ProjectStoreState& stores = common::Stores();
  // The id may fill its array without a terminator, so its length is capped at the array size.
  // Project "ABC" with id "12" gives "ABC - :12".
  return std::string(project) + " - :" + std::string(stores.fieldHeader.id, strnlen(stores.fieldHeader.id, sizeof stores.fieldHeader.id));
}

}  // namespace

bool StartSettingsDatabase(HWND owner) {
  std::string folder;
  const char* language = "";
  // Without a host record the language stays empty and the folder is just the relative
  // "ZarvoWin32\".
  if (const ApplDllVezMu* host = Host()) {
    folder.assign(host->install_root, strnlen(host->install_root, sizeof host->install_root));
    language = host->language_code;
  }
  folder += "ZarvoWin32\\";
  return DataBaseStart(owner, language, folder.c_str()) >= 0;
}

int OpenSettingsProject(HWND owner, int withField) {
  SetvaneState& s = State();
  common::ProjectStoreState& stores = common::Stores();
  s.projectOpen = 0;
  s.fieldOpen = 0;
  Ond* ond = TheOnd();
  // Cleared before the first early return, so a failed opening leaves no write permission from an
  // earlier project.
  if (ond) {
    ond->project_writable = 0;
    ond->field_store_writable = 0;
  }
  if (!HasProject()) {
    ShowStop(owner, kNoProjectMessage, "");
    return 1;
  }
  char name[33];
  // The name is at most 32 characters plus terminator, which fits exactly. It is copied because
  // CurrentProjectName refills one static buffer at each call.
  strcpy(name, CurrentProjectName());
  char path[MAX_PATH];
  MakeProjectAllFilePath(name, ".Let", path);
  const int opened = DataBaseUnitOpen(stores.projectUnit, path, 1);
  if (opened < 0) return 1;
  // A negative result is a failure; 0 marks the store writable, while a positive result still
  // counts as open but leaves the flag at 0.
  if (opened == 0 && ond) ond->project_writable = 1;
  // Set before the version and field checks, because their failures return 1 with the store open
  // and the caller's close relies on this flag.
  s.projectOpen = 1;
  stores.projectOpen = true;
  LoadProjectSettingsRecord();
  const int code = GetProjectDataVersion(stores.projectUnit);
  if (ond) ond->project_version_code = code;
  if (code == 1) {
    ShowStop(owner, kOldProjectMessage, name);
    return 1;
  }
  if (code != kCurrentStoreVersion) {
    ShowStop(owner, kForeignStoreMessage, name);
    return 1;
  }
  const ProjectSettingsRecord* settings = Settings();
  if (!settings || settings->current_field == 0) {
    ShowStop(owner, kNoFieldMessage, name);
    return 1;
  }
  ReadCurrentFieldHeader(stores.projectUnit);
  if (withField == 1) {
    if (stores.fieldHeader.state != kFieldExists) {
      ShowStop(owner, kFieldWithoutStoreMessage, ProjectAndField(name).c_str());
      return 1;
    }
    MakeFieldFilePath("Mezo", ".Dat", path);
    const int field = DataBaseUnitOpen(stores.fieldUnit, path, 1);
    if (field < 0) return 1;
    if (field == 0 && ond && code == kCurrentStoreVersion) ond->field_store_writable = 1;
    s.fieldOpen = 1;
    stores.fieldOpen = true;
    // One byte more than the 64 that are read, so the signature stays terminated.
    char signature[65] = {0};
    if (DataBaseNameRead(stores.fieldUnit, 0, 1, signature, 64) < 0) return 1;
    if (!common::IsAcceptedFieldSignature(signature)) {
      ShowStop(owner, kForeignStoreMessage, ProjectAndField(name).c_str());
      return 1;
    }
  }
  const SystemStateBlock* system = SystemState();
  snprintf(s.projectFolder, sizeof s.projectFolder, "%.64s%s.All\\", system ? system->projects_folder : "", name);
  return 0;
}

void CloseSettingsProject() {
  SetvaneState& s = State();
  common::ProjectStoreState& stores = common::Stores();
  CloseAllQualifiedDataBase(MainWindow());
  // Only stores that were really opened are closed. The module's projectOpen is left set here;
  // RunProjectSettingsDialog clears it itself.
  if (s.fieldOpen) DataBaseUnitClose(stores.fieldUnit);
  if (s.projectOpen) DataBaseUnitClose(stores.projectUnit);
  s.fieldOpen = 0;
  stores.fieldOpen = false;
  stores.projectOpen = false;
}

int RunProjectSettingsDialog(HWND owner, int (*dialog)(HWND owner)) {
  if (!StartSettingsDatabase(owner)) return 0;
  if (OpenSettingsProject(owner, 1) == 1) {
    CloseSettingsProject();
    DataBaseStop();
    State().projectOpen = 0;
    return 0;
  }
  const int result = dialog ? dialog(owner) : 0;
  const bool projectWasOpen = State().projectOpen != 0;
  CloseSettingsProject();
  DataBaseStop();
  // The record is saved only after both stores are closed and the database is stopped. A null
  // dialog gives result 0 and so saves nothing.
  if (result && projectWasOpen) SaveProjectSettingsRecord();
  State().projectOpen = 0;
  return result;
}

}  // namespace setvane
