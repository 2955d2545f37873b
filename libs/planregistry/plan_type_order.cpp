/*
 * Keeps one shared plan type order in memory and carries it between the settings files and its
 * users. Loading builds it in layers: defaults and names first, then User.ini, then the current
 * project's file, each layer replacing only the keys it holds. Saving compares the shared order
 * with a copy taken before the changes, so a caller has to load, copy, change and then save, in
 * that order.
 */
#include "libs/planregistry/plan_type_order.h"

#include "libs/planregistry/order_moves.h"

#include "libs/planregistry/plans_lists_settings.h"

#include <stdio.h>
#include <string.h>

#include <windows.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace planregistry {

namespace {

constexpr char kSection[] = "PlansLists";
bool& Loaded() {
  static bool loaded = false;
  return loaded;
}

void ReadOrder(PlanTypeOrder& order) {
  int32_t stored = order.ElrendezSzerel;
  ReadUserIniInt(kSection, "ElrendezSzerel", &order.ElrendezSzerel, &stored, 0, 1);
  char key[32];
  for (int i = 0; i < kPlanTypeCount; ++i) {
    snprintf(key, sizeof key, "PlanTypeSort%i", i + 1);
    int32_t value = order.types[i], fallback = order.types[i];
    // The range lets 8 through so that it can be told from a real type and skipped below. If
    // PlanTypeSort3 holds 8, position 2 keeps the type of the layer before. Key numbers start at
    // 1, positions and types at 0.
    ReadUserIniInt(kSection, key, &value, &fallback, 0, kPlanTypeCount);
    if (value < kPlanTypeCount) order.types[i] = value;
  }
}

// Only the keys whose value differs from `before` are written: a key left as it was keeps what each
// file holds (the project's file gets no copy of a user value that would then override it).
void WriteOrder(const PlanTypeOrder& before, const PlanTypeOrder& order) {
  WriteUserIniInt(kSection, "ElrendezSzerel", before.ElrendezSzerel, order.ElrendezSzerel);
  char key[32];
  for (int i = 0; i < kPlanTypeCount; ++i) {
    snprintf(key, sizeof key, "PlanTypeSort%i", i + 1);
    WriteUserIniInt(kSection, key, before.types[i], order.types[i]);
  }
}

}  // namespace

PlanTypeOrder& PlanTypes() {
  static PlanTypeOrder order;
  return order;
}

void ResetPlanTypeOrder(PlanTypeOrder& order) {
  for (int i = 0; i < kPlanTypeCount; ++i) order.types[i] = i;
}

void ProjectSettingsFilePath(char* out, int size) {
  if (!out || size <= 0) return;
  out[0] = 0;
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state || !ond->system_state->project_name[0]) return;
  const SystemStateBlock* s = ond->system_state;
  // The precisions bound both record fields, so a field filled to its last byte is not read past
  // its end. No separator is put between them: the folder has to end with its backslash, as in
  // "C:\Plans\" and "Ring", which give "C:\Plans\Ring.All\UserSettings.ini".
  snprintf(out, static_cast<size_t>(size), "%.*s%.*s.All\\UserSettings.ini",
           static_cast<int>(strnlen(s->projects_folder, sizeof s->projects_folder)), s->projects_folder,
           static_cast<int>(strnlen(s->project_name, sizeof s->project_name)), s->project_name);
}

void LoadPlanTypeOrder(bool again) {
  if (Loaded() && !again) return;
  Loaded() = true;
  PlanTypeOrder& order = PlanTypes();
  order = PlanTypeOrder();
  const HINSTANCE resources = common::Module().resources;
  for (int i = 0; i < kPlanTypeCount; ++i) {
    snprintf(order.names[i], sizeof order.names[i], "%s", DefaultPlansListsSettings().planTypes[i].shortName);
    char text[21];
    // The built-in short name set above stays when the module has no resources or the string is
    // absent or empty.
    if (resources && LoadStringA(resources, static_cast<UINT>(841 + i), text, sizeof text) > 0)
      snprintf(order.names[i], sizeof order.names[i], "%s", text);
  }
  ReadOrder(order);
  char project[MAX_PATH];
  ProjectSettingsFilePath(project, sizeof project);
  if (project[0] && GetFileAttributesA(project) != INVALID_FILE_ATTRIBUTES) {
    SetUserIniFile(project);
    ReadOrder(order);
    // Back to the user's own file; otherwise later settings calls would go on using the project's.
    SetUserIniFile(nullptr);
  }
}

void SavePlanTypeOrder(const PlanTypeOrder& before) {
  const PlanTypeOrder& order = PlanTypes();
  WriteOrder(before, order);
  char project[MAX_PATH];
  ProjectSettingsFilePath(project, sizeof project);
  if (!project[0]) return;
  SetUserIniFile(project);
  ClearUserIniWriteAll();  // another file turns the write-all mode on: here too only changes are written
  WriteOrder(before, order);
  SetUserIniFile(nullptr);
}

// The entries are passed by reference, so the shift happens in the order itself. From 0 1 2 3 4 5
// 6 7 with position 5 selected, target 2 gives 0 1 5 2 3 4 6 7. A refused move leaves the
// selection alone too.
int MovePlanType(PlanTypeOrder& order, int target) {
  if (!MoveInOrder(kPlanTypeCount, order.selected, target, [&order](int p) -> int32_t& { return order.types[p]; }))
    return 1;
  order.selected = target;
  return 0;
}

}  // namespace planregistry
