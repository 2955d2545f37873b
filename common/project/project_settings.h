// The project settings record (15423 bytes, reached through the application record): its defaults,
// the load and save of its two stored copies (the user's "Project.Sta" and the project's
// "<project>.Sta"), the upgrade of older stored versions and the range checks that repair damaged
// values.
#pragma once

#include <windows.h>

#include "records/project_settings_record.h"
#include "records/style_records.h"

struct PlanNatureRecord;

WIN32_BEGIN_DECLS

// Fills the whole record with its defaults.
void SetProjectSettingsDefaults(void);
// The default steps, each filling its own areas; the plan-graphics and circuit-plan settings
// dialogs use SetTervGrafDefaults and SetAramTervDefaults for their reset buttons.
void SetDesignationSignDefaults(void);
void SetTervGrafDefaults(void);
void SetLineTextStyleDefaults(void);
void SetCostCodeMarkDefaults(void);
void SetMiscDrawingDefaults(void);
void SetAramTervDefaults(void);
void SetProjectDrawingDefaults(void);
void SetTableTextDefaults(void);
void ResetTextStyle17Defaults(void);
void ResetTextStyle20Defaults(void);
// Fills one style with the usual defaults (colour 1, position 3, size mode 1, width 1, height 3).
TextStyleData* InitTextStyle(TextStyleData* style);
void ResetPlanNatureState(PlanNatureRecord* state);
void ResetPlanNatureFlags(uint8_t* flags);

// Reads the user default copy and, with a project current, the project's copy. 1 when the last
// state file read was found, else 0.
int LoadProjectSettingsRecord(void);
// Writes the project's copy (with field 1 as the current field) when the project store may be
// written and the record changed.
void SaveProjectSettingsRecord(void);
// The user's default copy "Project.Sta" read over the record (the load buttons of the settings
// dialogs): 1 when read and brought to the current layout; 0 when there is no such file; -1 when
// it is refused (shorter than the record, or of a newer or unknown version), which is logged. On 0
// and -1 the record is as it was.
int LoadUserProjectSettingsCopy(void);
// Writes the whole record as the user's "Project.Sta", its changed mark 1 for the write and put
// back after; 1 when written.
int SaveUserProjectSettingsCopy(void);
// Repairs damaged late styles and upgrades an older stored version to "V10.0". 0 when the record
// is now current; 1 when its version is unknown or newer than this program's, which the caller
// must not use or write back (NewVersionDetectedError has told the user).
int UpgradeProjectSettingsRecord(void);
void UpgradeProjectSettingsToV700(void);
void UpgradeProjectSettingsToV840(void);
void UpgradeProjectSettingsToV910(void);
// Range checks: values out of range reset the circuit-plan options / the table text settings.
void ValidateProjectScaleSettings(void);
void ValidateProjectTableSettings(void);

WIN32_END_DECLS

namespace common {
// The library's pointer to the record (from the module pointers).
ProjectSettingsRecord* Settings();
// True when the current project's copy must not be written: the last load found it of a newer or
// unknown version.
bool ProjectSettingsWriteProtected();
// Back to the built-in default texts, fetched again from the string libraries at their next use
// (as a freshly loaded library has them).
void ForgetDefaultTexts();
}  // namespace common
