/*
 * Builds path texts out of the system state block (projects folder, project name), the settings
 * record (current field) and the plan state record (plan kind). The readers at the top answer an
 * empty string, 0 or 255 while their record is missing, so that the functions built on them still
 * give a text before a project is open. The functions below join these pieces and hand them out
 * through one bounded copy, which cuts a long path instead of overrunning the buffer. The state
 * kept here is the data folder text and the plan page folder hook, which the setters replace.
 */
#include "common/project/project_paths.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace common {
namespace {

const char kDefaultDataFolder[] = "ZarvoWin32\\Data\\";

std::string& DataFolderText() {
  static std::string folder = kDefaultDataFolder;
  return folder;
}

// A slot that is filled to its whole width has no closing zero, so the length is bounded by the
// slot width and not searched beyond it.
std::string Slot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

std::string ProjectsFolder() {
  const Ond* ond = Module().ond;
  if (!ond || !ond->system_state) return std::string();
  return Slot(ond->system_state->projects_folder, sizeof ond->system_state->projects_folder);
}

std::string ProjectName() {
  const Ond* ond = Module().ond;
  if (!ond || !ond->system_state) return std::string();
  return Slot(ond->system_state->project_name, sizeof ond->system_state->project_name);
}

int CurrentField() { return Module().settings ? Module().settings->current_field : 0; }

// 255 is none of the kinds tested here: without a plan state the prefix is empty and the field
// folder is used.
int CurrentPlanKind() { return Module().planState ? Module().planState->plan_kind : 255; }

// The blank of a one-digit number becomes "_": field 7 gives "MEZO_7", field 12 "MEZO12" and field
// 128 "MEZO128".
std::string FieldFolderName(int field) {
  char text[16];
  snprintf(text, sizeof text, "%2i", field);
  if (text[0] == ' ') text[0] = '_';
  return std::string("MEZO") + text;
}

std::string ProjectFieldFolder(int field) { return ProjectsFolder() + ProjectName() + ".All\\" + FieldFolderName(field); }

std::string FieldFolderPath() {
  if (CurrentPlanKind() == 14) return DataFolderText() + "List";
  return ProjectFieldFolder(CurrentField());
}

void Put(char* out, size_t size, const std::string& text) {
  if (!out || size == 0) return;
  snprintf(out, size, "%s", text.c_str());
}

}  // namespace

// The pointer goes into the stored text, so it holds only until SetDataFolder or ResetDataFolder
// changes that text.
const char* DataFolder() { return DataFolderText().c_str(); }
void SetDataFolder(const char* folder) { DataFolderText() = folder ? folder : ""; }

void ResetDataFolder() { DataFolderText() = kDefaultDataFolder; }

const char* PlanPagePrefix(int planKind) {
  static const char kPrefixes[20][17] = {"AramElso_", "Aram_",     "AramKesz_",  "AramKabel_", "Egyvonal_",
                                         "Egyvonal_", "Szerel_",   "Szerel_",    "Elrendez_",  "Elrendez_",
                                         "Muszaki_",  "Muszaki_",  "AdatLista_", "AdatLista_", "Lista_",
                                         "Lista_",    "Kabel_",    "Kabel_",     "Material_",  "Material_"};
  if (planKind < 1 || planKind > 20) return "";
  return kPrefixes[planKind - 1];
}

void FieldPlanStateTempPath(char* out, char* folderOut) {
  std::string folder = HostInstallRoot() + "ZarvoWin32\\Tmp\\" + ProjectName() + ".All";
  if (folderOut) Put(folderOut, MAX_PATH, folder);
  Put(out, MAX_PATH, folder + "\\" + FieldFolderName(CurrentField()) + ".Sta");
}

void CreateFolderChain(const char* folder) {
  if (!folder) return;
  std::string path = folder;
  // The search begins at index 3 to step over the root of a drive path. "C:\A\B" creates "C:\A"
  // here and the whole path after the loop. Results are ignored, because a folder that is already
  // there also makes the call fail and the chain must go on.
  for (size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
    CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
  CreateDirectoryA(path.c_str(), nullptr);
}

}  // namespace common

void MakeProjectAllFilePath(const char* projectName, const char* extension, char* out) {
  std::string name = projectName ? projectName : "";
  common::Put(out, MAX_PATH, common::ProjectsFolder() + name + ".All\\" + name + (extension ? extension : ""));
}

void GetFieldFolderName(char* out, int leadingBackslash, int trailingBackslash) {
  std::string text = common::FieldFolderName(common::CurrentField());
  if (leadingBackslash) text = "\\" + text;
  if (trailingBackslash) text += "\\";
  common::Put(out, MAX_PATH, text);
}

void GetFieldFolderPath(char* out) { common::Put(out, MAX_PATH, common::FieldFolderPath()); }

void MakeFieldFilePath(const char* name, const char* extension, char* out) {
  common::Put(out, MAX_PATH,
              common::FieldFolderPath() + "\\" + (name ? name : "") + (extension ? extension : ""));
}

void MakeEmblemFolderPath(int mode, int field, char* out) {
  if (mode == 2 && field > 0) {
    common::Put(out, MAX_PATH, common::ProjectFieldFolder(field > 255 ? 255 : field) + "\\");
    return;
  }
  common::Put(out, MAX_PATH, common::DataFolderText());
}

namespace {
common::PlanPageFolderFunction& PlanPageFolderHook() {
  static common::PlanPageFolderFunction folder = nullptr;
  return folder;
}
}  // namespace

void common::SetPlanPageFolder(PlanPageFolderFunction folder) { PlanPageFolderHook() = folder; }

void MakePlanPageFileName(int page, char* folderOut, char* nameOut) {
  int kind = common::CurrentPlanKind();
  const char* own = PlanPageFolderHook() ? PlanPageFolderHook()(kind) : nullptr;
  // The module's own folder is taken as it stands, so it must bring its closing separator; only
  // the field folder gets one added here.
  common::Put(folderOut, MAX_PATH, own && *own ? std::string(own) : common::FieldFolderPath() + "\\");
  std::string name = common::PlanPagePrefix(kind);
  const PlanStateRecord* plan = common::Module().planState;
  char number[32];
  // Several places or technical plans share one field folder, and the extra number keeps their
  // pages apart: kind 8, place 3, page 12 gives "Szerel_3_12.Grf".
  if (plan && (kind == 8 || kind == 10)) {
    snprintf(number, sizeof number, "%i_", plan->place_number);
    name += number;
  } else if (plan && (kind == 12 || kind == 14)) {
    snprintf(number, sizeof number, "%i_", plan->technical_plan_number);
    name += number;
  }
  snprintf(number, sizeof number, "%i%s", page, ".Grf");
  common::Put(nameOut, MAX_PATH, name + number);
}

void BuildUserSettingsIniPath(char* out, int size, int userFolder) {
  if (!out || size <= 0) return;
  std::string folder = userFolder ? common::HostInstallRoot() + "ZarvoWin32\\UserSettings\\" : common::DataFolderText();
  common::Put(out, static_cast<size_t>(size), folder + "UserSettings.ini");
}
