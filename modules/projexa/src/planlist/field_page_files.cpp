// Which fields of a facility's namesake in the comparison folder hold page files.
#include <string.h>

#include <string>

#include <windows.h>

#include "common/pages/comparison_marks.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/field_page_search.h"
#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "libs/planlist/field_plan_list.h"
#include "planlist/field_plan_open.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/system_state_block.h"

namespace projexa {

namespace {

constexpr int kFieldExists = 2;

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool HasMatch(const char* pattern) {
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA(pattern, &found);
  if (find == INVALID_HANDLE_VALUE) return false;
  bool file = false;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) file = true;
  } while (!file && FindNextFileA(find, &found));
  FindClose(find);
  return file;
}

}  // namespace

int FindFieldPageFiles(const char* name, int stopAtFirst, int versionCode) {
  planlist::FieldPlanListState& p = planlist::PlanList();
  memset(p.pageFiles, 0, sizeof p.pageFiles);
  Ond* ond = TheOnd();
  SystemStateBlock* system = SystemState();
  PlanStateRecord* plan = ond ? ond->plan_state : nullptr;
  if (!name || !name[0] || !ond || !system || !IsPlainFacilityName(name)) return 0;
  std::string folder = common::ComparisonFolder();
  if (folder.empty()) return 0;
  if (folder.back() != '\\') folder += '\\';
  if (folder.size() >= sizeof system->projects_folder) return 0;
  if (!IsFolder(folder + name + ".All")) return 0;

  // The values the search changes, put back at its end.
  char projects[sizeof system->projects_folder];
  char project[sizeof system->project_name];
  memcpy(projects, system->projects_folder, sizeof projects);
  memcpy(project, system->project_name, sizeof project);
  const int field = CurrentField();
  const int32_t code = ond->project_version_code;
  uint8_t kind = 0;
  if (plan) kind = plan->plan_kind;

  memset(system->projects_folder, 0, sizeof system->projects_folder);
  memcpy(system->projects_folder, folder.data(), folder.size());
  SetText(system->project_name, name);
  if (plan) plan->plan_kind = 2;
  ond->project_version_code = versionCode;
  int result = 0;
  const uint8_t* states = common::Stores().descriptions.field_state;
  for (int n = 1; n <= 255; ++n) {
    if (!stopAtFirst && states[n - 1] != kFieldExists) continue;
    SetCurrentField(n);
    char pattern[MAX_PATH];
    MakeFieldFilePath("*", ".Grf", pattern);
    if (!HasMatch(pattern)) continue;
    p.pageFiles[n - 1] = 1;
    result = 1;
    if (stopAtFirst) break;
  }
  memcpy(system->projects_folder, projects, sizeof projects);
  memcpy(system->project_name, project, sizeof project);
  if (plan) plan->plan_kind = kind;
  ond->project_version_code = code;
  SetCurrentField(field);
  return result;
}

}  // namespace projexa
