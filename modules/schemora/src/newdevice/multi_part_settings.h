// How several chosen parts are placed in one go, kept in the user's settings (section
// "MultiDevicePart" of User.ini): one after another or as a group in a row with a gap, the
// group's frame and mechanical link line with their margins and styles, and per position in the
// group (first, middle, last) the part's option, label and name. The layer of the frame and link
// line ("MultiLayer" of [LogicalPlan]) is also kept per project in its "UserSettings.ini".
#pragma once

#include <stdint.h>

#include "records/style_records.h"

namespace schemora {

struct MultiPartSettings {
  int32_t partSet = 0;    // 0..2: which parts the placing box lists
  int32_t placeMode = 0;  // 0 one after another, 1 together
  int32_t multiMode = 0;  // group placement switched on
  int32_t raster = 0;     // gap between neighbouring parts, in grid cells (1..20; 0 when never set)
  int32_t set = 1;        // bit 0 the frame, bit 1 the link line
  // Frame margins and link line offsets, -20..20 mm.
  double upSide = 0, downSide = 0, leftSide = 0, rightSide = 0, upLine = 0, leftLine = 0, rightLine = 0;
  // Per position 1 first, 2 middle, 3 last (index 0..2).
  int32_t partFlags[3] = {1, 0, 2};  // bit 0 the part's first option, bit 1 its label shown
  uint8_t labelSwitch[3] = {3, 0, 0};
  int32_t labelPosition[3] = {18, 19, 20};  // 0..32
  uint8_t labelTurned[3] = {0, 0, 0};       // 1: the label at 90 degrees
  char partName[3][73] = {};
  LineStyleData frameStyle = {0, 1, 3};
  LineStyleData linkStyle = {2, 7, 1};
  char layerName[32] = {};
  int layer = 0;  // the host layer the name resolves to
};

// The values in use, and those last read or written (what a save compares with).
MultiPartSettings& MultiPartSetup();
MultiPartSettings& MultiPartSetupStored();

// Read once per module load (again after ForgetMultiPartSettings); the project's layer name wins
// over the user's.
void LoadMultiPartSettings();
void ForgetMultiPartSettings();
// Every changed value written (the layer name to both files), then remembered as stored.
void SaveMultiPartSettings();
// The gap in grid cells.
int GetGroupRaster();
// Group placement is wanted: switched on, placed together and more than one part chosen.
int IsGroupPlacementWanted();
// The project's "UserSettings.ini" (empty without a project).
void ProjectUserSettingsPath(char* out, int size);

}  // namespace schemora
