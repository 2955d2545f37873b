// The field cable type of the main dialog, chosen in the selection library: what a choice stores in
// the settings record, and the choice itself.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "records/project_settings_record.h"

namespace analyra {

constexpr int kPickedCoreNameBytes = 32;  // each of the picker's core names
constexpr int kPickedCores = 126;

struct PickedCableType {
  int16_t type = 0;
  int16_t construction = 0;
  int cores = 0;
  char typeName[32] = {0};
  char constructionName[32] = {0};
  const char* coreNames = nullptr;  // kPickedCores names of kPickedCoreNameBytes
  const uint8_t* cableData = nullptr;  // 54 bytes
};

// A choice into the record: the indexes and names, the core count, the current core fitted to the
// new count, the core names (at most 15 characters each), the check state and the cable data.
void TakePickedCableType(ProjectSettingsRecord& s, const PickedCableType& picked);
// The selection library's cable type picker (scope 34) over the dialog; 1 when a type was taken.
int CallPickoraSetKabelTipus(HWND dialog);
// 4103: the central library's maker data of the field cable type's maker (certified kind 6).
void ShowCableMakerData(HWND dialog);

// The main dialog's current core (item 1802 and the buttons beside it) and the maker, type and
// construction names of the field cable type (items 4102, 4103, 1211, 1215).
void ShowCoreLabel(HWND dialog, const ProjectSettingsRecord& s);
void ShowCableType(HWND dialog, const ProjectSettingsRecord& s);

}  // namespace analyra
