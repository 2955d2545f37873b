// The plan append's options in the user's "User.ini", section "CopyPages": each key read once
// while the module is loaded (a missing key or "*" keeps the default, a value is clamped to its
// bounds) and written back only when its value changed since it was read.
#pragma once

#include <stdint.h>

namespace schemora {

constexpr int32_t kAppendNotPlaced = -16384;

struct PlanAppendSettings {
  int32_t keepDesignation = 1;      // "TervjelMarad"
  int32_t numberPerPlace = 1;       // "TervjelHelyek"
  int32_t insertMode = 0;           // "AppendMod": 0 after the last page, 1 before the current one
  int32_t clearPriority = 1;        // "SorPrioritas"
  int32_t clearFixing = 0;          // "SorRogzites"
  int32_t cableClearFixing = 1;     // "KabelRogzites"
  int32_t cableClearBreak = 0;      // "KabelTores"
  int32_t cableClearCores = 0;      // "KabelEr"
  int32_t dialogX = kAppendNotPlaced, dialogY = kAppendNotPlaced;            // "DlgPoint-X/Y"
  int32_t cableDialogX = kAppendNotPlaced, cableDialogY = kAppendNotPlaced;  // "Kab-Point.X/Y"
  int32_t cableDialogW = kAppendNotPlaced, cableDialogH = kAppendNotPlaced;  // "Kab-Size.X/Y"
  int32_t showPages = 1;            // "Grafika"
  int32_t progressMessages = 1;     // "Uzenet"
  int32_t progressX = 180, progressY = 40;  // "MadePoint-X/Y"
};

// The values in use and the values as read (what the writer compares with), with the flags of the
// three reads, each done once while the module is loaded.
struct PlanAppendSettingsState {
  PlanAppendSettings values;
  PlanAppendSettings read;
  bool dialogKeysRead = false;
  bool graphicsKeyRead = false;
  bool progressKeysRead = false;
};

PlanAppendSettingsState& AppendSettings();

// The first fourteen keys, at the first start of the command.
void ReadPlanAppendSettings();
// "Grafika", when the first copy is prepared.
void ReadPlanAppendGraphicsSetting();
// "Uzenet", "MadePoint-X" and "MadePoint-Y", when the first copy starts.
void ReadPlanAppendProgressSettings();
// Writes the keys that were read and changed since.
void WritePlanAppendSettings();

}  // namespace schemora
