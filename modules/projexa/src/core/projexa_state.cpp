// The project manager's module-wide state and its accessors of the shared records.
#include "core/projexa_state.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <standin/path_map.h>

#include "common/base/module_state.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace projexa {

namespace {

void InitList(ListControlDesc& d, const char* section, int control, int firstTitle, const int32_t* widths,
              int columns) {
  memset(&d, 0, sizeof d);
  SetText(d.section, section);
  d.column_count = columns;
  d.current_item = -1;
  d.first_title_id = firstTitle;
  d.control_id = control;
  for (int i = 0; i < columns; ++i) d.saved_widths[i] = widths[i];
}

}  // namespace

ProjexaState::ProjexaState() {
  const int32_t projectWidths[] = {120, 212, 212, 90, 44};
  InitList(projectList, "SetProjectList", 2006, 20021, projectWidths, 5);
  const int32_t timeWidths[] = {150, 130, 80, 50, 40, 40};
  InitList(timeList, "UserList", 2006, 20031, timeWidths, 6);
  const int32_t fieldWidths[] = {30, 70, 200, 200, 90};
  InitList(fieldList, "SetFieldList", 2006, 20041, fieldWidths, 5);
  memset(&projectSort, 0, sizeof projectSort);
  for (int i = 0; i < 5; ++i) projectSort.sortable[i] = 1;
  memset(&tips, 0, sizeof tips);
}

ProjexaState& State() {
  static ProjexaState state;
  return state;
}

ApplDllVezMu* Host() { return common::Module().host; }
Ond* TheOnd() { return common::Module().ond; }
ProjectSettingsRecord* Settings() { return common::Module().settings; }
SystemStateBlock* SystemState() {
  Ond* ond = TheOnd();
  return ond ? ond->system_state : nullptr;
}
HWND MainWindow() { return Host() ? Host()->main_window : nullptr; }
HINSTANCE Resources() { return common::Module().resources; }
int CurrentField() { return Settings() ? Settings()->current_field : 0; }
void SetCurrentField(int field) {
  if (Settings()) Settings()->current_field = static_cast<uint8_t>(field);
}

const char* CurrentProjectName() {
  static char name[33];
  memset(name, 0, sizeof name);
  if (SystemStateBlock* s = SystemState()) memcpy(name, s->project_name, 32);
  return name;
}

bool HasProjectName() {
  const char* name = CurrentProjectName();
  return name[0] != '.' && standin::IsPlainName(name);
}

}  // namespace projexa
