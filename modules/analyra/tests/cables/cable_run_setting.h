// The setting of a step-1 run in the tests and the benchmark: the host's work folder for the pages'
// work files, a running run on a field that may be written, a default cable of three cores without
// reserved ones and the field's first cable number 1.
#pragma once

#include <string.h>

#include <windows.h>

#include "common/project/project_store.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace analyratest {

template <typename Host>
void GiveCableRunSetting(Host* host, Ond* ond, ProjectSettingsRecord& settings, int field) {
  CreateDirectoryA("C:\\Work", nullptr);
  strcpy(host->work_folder, "C:\\Work\\");
  ond->OperationRunFlag = 1;
  ond->field_store_writable = 1;
  settings.cable_core_count = 3;
  settings.cable_current_core = 0;
  common::Stores().fieldTable.field_numbers[field - 1] = 1;
}

}  // namespace analyratest
