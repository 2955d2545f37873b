// The settings of the project lists: section [ProjectList] of the user settings file, read once
// per module load when "FieldList" first opens and written (the keys that changed) when it closes
// with OK. Every int that is present is clamped to its range; a missing key keeps the default.
#pragma once

#include <stdint.h>

namespace docuvane {

constexpr int kTabStops = 8;
constexpr int kKeepPlacement = -16384;  // a position or size value that keeps the template's

struct ProjectListSettings {
  int32_t ValueDelta = 5;  // 1..10, the step of the width spin buttons
  int32_t PointX = kKeepPlacement, PointY = kKeepPlacement, SizeX = kKeepPlacement, SizeY = kKeepPlacement;
  int32_t TabStops[kTabStops] = {20, 55, 205, 355, 410, 515, 540, 610};  // cumulative, 5..500 when read
  int32_t Space = 1;  // 1 TAB-separated columns, 0 blanks to fixed positions
  int32_t Font = 0;   // 1 "Fixedsys" in the preview
  int32_t FieldList = 1, NoUsedFieldList = 1, NoUsedFieldNoList = 1, UsedNosetFieldList = 1, PlaceList = 1;
  int32_t ProjetIndent = 1, ProjetName = 1, ProjetDesigner = 1, HeadLine = 1;
  int32_t FieldNumber = 1, FieldName_1 = 1, FieldName_2 = 1, FieldWiewd = 1, FieldState = 1, FieldDesigner = 1,
          FieldKabel = 1, FieldLogPlan = 1, FieldEmblema = 1;
  int32_t PlaceField = 1, PlaceName = 1, PlaceState = 1, PlacePanel = 1, PlaceElrePlan = 1;
  char ProjectListTxtName[21] = "FieldList";
  int32_t ProjectListDBASE = 1, FieldListDBASE = 1;
  char ProjectListDBASEName[21] = "ProjectFieldList";
  char FieldListDBASEName[21] = "FieldsPlaceList";
};

struct ProjectListSettingsState {
  ProjectListSettings live;
  ProjectListSettings stored;  // as read or last written
  ProjectListSettings defaults;  // the built-in values with the names of strings 825..827
  bool loaded = false;
  int32_t mountingColumn = 1;  // page C 32107: no key, 1 at every module load
};
ProjectListSettingsState& ProjectLists();

// The defaults with the file names of the module's strings 825, 826 and 827 where it has them.
ProjectListSettings DefaultProjectListSettings();
// Reads the section once per module load (again = true reads it anew).
void LoadProjectListSettings(bool again = false);
// Writes the keys that differ from the stored copy.
void SaveProjectListSettings();
// Page F's reset: every setting back to its default but "ValueDelta", the mounting column too.
void ResetProjectListSettings();
// Back to a fresh module load.
void ForgetProjectListSettings();

}  // namespace docuvane
