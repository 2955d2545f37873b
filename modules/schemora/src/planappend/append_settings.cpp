/*
 * Loads the append options from the user ini into one static state and stores changed ones again.
 * Tables pair each key with a struct member and a kind that selects its bounds, so one loop serves
 * every option. Each reader loads its table once and sets a flag; the writer touches only tables
 * whose flag is set, so an option that was never read is not written.
 */
#include "append_settings.h"

#include <windows.h>

#include "common/base/user_ini.h"

namespace schemora {

namespace {

constexpr const char* kSection = "CopyPages";

void ReadKey(const char* key, int32_t* value, int32_t* asRead, int32_t min, int32_t max) {
  // The default is whatever the field holds before the read, at first the initialiser in
  // PlanAppendSettings. It is copied because value is also the output.
  int32_t fallback = *value;
  ReadUserIniInt(kSection, key, value, &fallback, min, max);
  *asRead = *value;
}

// The member pointer lets one row reach the same option in both values and read. The kind is an
// index into mins and maxs in ReadKeys, so a new kind needs an entry in both arrays.
struct Key {
  const char* name;
  int32_t PlanAppendSettings::*field;
  int kind;  // 0 a switch 0..1, 1 an x position, 2 a y position, 3 a width, 4 a height
};

constexpr Key kDialogKeys[] = {
    {"TervjelMarad", &PlanAppendSettings::keepDesignation, 0},
    {"TervjelHelyek", &PlanAppendSettings::numberPerPlace, 0},
    {"AppendMod", &PlanAppendSettings::insertMode, 0},
    {"SorPrioritas", &PlanAppendSettings::clearPriority, 0},
    {"SorRogzites", &PlanAppendSettings::clearFixing, 0},
    {"KabelRogzites", &PlanAppendSettings::cableClearFixing, 0},
    {"KabelTores", &PlanAppendSettings::cableClearBreak, 0},
    {"KabelEr", &PlanAppendSettings::cableClearCores, 0},
    {"DlgPoint-X", &PlanAppendSettings::dialogX, 1},
    {"DlgPoint-Y", &PlanAppendSettings::dialogY, 2},
    {"Kab-Point.X", &PlanAppendSettings::cableDialogX, 1},
    {"Kab-Point.Y", &PlanAppendSettings::cableDialogY, 2},
    {"Kab-Size.X", &PlanAppendSettings::cableDialogW, 3},
    {"Kab-Size.Y", &PlanAppendSettings::cableDialogH, 4},
};
constexpr Key kGraphicsKeys[] = {{"Grafika", &PlanAppendSettings::showPages, 0}};
constexpr Key kProgressKeys[] = {
    {"Uzenet", &PlanAppendSettings::progressMessages, 0},
    {"MadePoint-X", &PlanAppendSettings::progressX, 1},
    {"MadePoint-Y", &PlanAppendSettings::progressY, 2},
};

// A position lies between the virtual screen's origin and the maximum tracking size, a size
// between 100 and that size; a default outside (-16384, not placed) stays while the key is missing.
template <size_t N>
void ReadKeys(const Key (&keys)[N]) {
  PlanAppendSettingsState& s = AppendSettings();
  const int32_t maxX = GetSystemMetrics(SM_CXMAXTRACK), maxY = GetSystemMetrics(SM_CYMAXTRACK);
  // These are negative when a monitor stands left of or above the primary one, so a negative
  // position can be valid.
  const int32_t left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  for (const Key& k : keys) {
    const int32_t mins[] = {0, left, top, 100, 100};
    const int32_t maxs[] = {1, maxX, maxY, maxX, maxY};
    ReadKey(k.name, &(s.values.*k.field), &(s.read.*k.field), mins[k.kind], maxs[k.kind]);
  }
}

template <size_t N>
void WriteKeys(const Key (&keys)[N]) {
  PlanAppendSettingsState& s = AppendSettings();
  for (const Key& k : keys) {
    WriteUserIniInt(kSection, k.name, s.read.*k.field, s.values.*k.field);
    // The stored value becomes the new base of comparison; a second write with no change in
    // between finds both equal.
    s.read.*k.field = s.values.*k.field;
  }
}

}  // namespace

PlanAppendSettingsState& AppendSettings() {
  static PlanAppendSettingsState state;
  return state;
}

void ReadPlanAppendSettings() {
  PlanAppendSettingsState& s = AppendSettings();
  // Reading again would replace options changed in memory since the first read.
  if (s.dialogKeysRead) return;
  ReadKeys(kDialogKeys);
  s.dialogKeysRead = true;
}

void ReadPlanAppendGraphicsSetting() {
  PlanAppendSettingsState& s = AppendSettings();
  if (s.graphicsKeyRead) return;
  ReadKeys(kGraphicsKeys);
  s.graphicsKeyRead = true;
}

void ReadPlanAppendProgressSettings() {
  PlanAppendSettingsState& s = AppendSettings();
  if (s.progressKeysRead) return;
  ReadKeys(kProgressKeys);
  s.progressKeysRead = true;
}

void WritePlanAppendSettings() {
  const PlanAppendSettingsState& s = AppendSettings();
  if (s.dialogKeysRead) WriteKeys(kDialogKeys);
  if (s.graphicsKeyRead) WriteKeys(kGraphicsKeys);
  if (s.progressKeysRead) WriteKeys(kProgressKeys);
}

}  // namespace schemora
