// The settings of placing several parts in one go (see multi_part_settings.h).
#include "multi_part_settings.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/project/project_settings.h"
#include "multi_part_group.h"
#include "multi_part_selection.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemora {

namespace {

// Keeps the settings for placing several parts in two copies, the one in use and the one last read
// or written. Loading happens once: the initial values serve as fallbacks, the user's file is read
// over them, then the project's layer name is laid on top and the result is copied as stored.
// Saving hands the writers each stored value together with the current one, then makes the copies
// equal. The layer name is compared per file instead, because the user's and the project's file
// can hold different names. Each switch to the project's file is undone before its function
// returns.
const char kSection[] = "MultiDevicePart";
const char kFrameStyle[] = "MultiDevicePart_Together";
const char kLinkStyle[] = "MultiDevicePart_Mechanic";
const char kLayerSection[] = "LogicalPlan";
const char kLayerKey[] = "MultiLayer";

bool& Loaded() {
  static bool loaded = false;
  return loaded;
}

// A record's text field may fill its whole width without a terminating zero, so the length is
// searched no further than the width.
std::string Slot(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// Positions count from 1 in the file and from 0 in the arrays: "Poz" with index 0 gives "Poz-1".
// Loading and saving must build their keys the same way.
void Key(char* out, size_t size, const char* name, int i) { snprintf(out, size, "%s-%i", name, i + 1); }

// The value found on entry doubles as the fallback, so on a fresh load the defaults are the
// initialisers in MultiPartSettings.
void ReadInt(const char* key, int32_t* value, int min, int max) {
  int32_t fallback = *value;
  ReadUserIniInt(kSection, key, value, &fallback, min, max);
}
void ReadDouble(const char* key, double* value) {
  double fallback = *value;
  ReadUserIniDouble(kSection, key, value, &fallback, -20.0, 20.0);
}
void ReadByte(const char* key, uint8_t* value, int min, int max) {
  uint8_t fallback = *value;
  ReadUserIniByte(kSection, key, value, &fallback, min, max);
}

struct DoubleKey {
  const char* key;
  double MultiPartSettings::*field;
};
// Loading and saving both walk this table, so a margin added here is read and written under the
// same key.
const DoubleKey kDoubles[] = {{"UpSide", &MultiPartSettings::upSide},       {"DownSide", &MultiPartSettings::downSide},
                              {"LeftSide", &MultiPartSettings::leftSide},   {"RightSide", &MultiPartSettings::rightSide},
                              {"UpLine", &MultiPartSettings::upLine},       {"LeftLine", &MultiPartSettings::leftLine},
                              {"RightLine", &MultiPartSettings::rightLine}};

// The caller's buffer must hold at least 32 bytes, since its old content is copied whole as the
// fallback.
void ReadLayerName(char* name) {
  char fallback[32] = {};
  memcpy(fallback, name, sizeof fallback);
  ReadUserIniString(kLayerSection, kLayerKey, name, fallback, 32);
}

// The layer names as each file holds them: a save brings both files to the name in use.
struct LayerFiles {
  char user[32] = {};
  char project[32] = {};
};
LayerFiles& LayerAsRead() {
  static LayerFiles f;
  return f;
}

}  // namespace

MultiPartSettings& MultiPartSetup() {
  static MultiPartSettings s;
  return s;
}
MultiPartSettings& MultiPartSetupStored() {
  static MultiPartSettings s;
  return s;
}

void ProjectUserSettingsPath(char* out, int size) {
  if (!out || size <= 0) return;
  // The result is emptied before the checks, so callers can test the first character to learn
  // whether a project is open.
  out[0] = 0;
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state) return;
  const std::string name = Slot(ond->system_state->project_name, sizeof ond->system_state->project_name);
  if (name.empty() || name[0] == '.') return;  // dots: no project
  // No separator is put between folder and name, so the folder must bring its own: "C:\Work\" and
  // "Hall" give "C:\Work\Hall.All\UserSettings.ini".
  const std::string path = Slot(ond->system_state->projects_folder, sizeof ond->system_state->projects_folder) + name +
                           ".All\\UserSettings.ini";
  snprintf(out, static_cast<size_t>(size), "%s", path.c_str());
}

void ForgetMultiPartSettings() {
  // Changes not saved yet are dropped too, and the next load reads the files again.
  Loaded() = false;
  MultiPartSetup() = MultiPartSettings();
  MultiPartSetupStored() = MultiPartSettings();
  LayerAsRead() = LayerFiles();
}

void LoadMultiPartSettings() {
  if (Loaded()) return;
  // Later calls return at once, which keeps changes made in memory from being overwritten by the
  // file's values.
  Loaded() = true;
  MultiPartSettings& s = MultiPartSetup();
  ReadInt("PartSet", &s.partSet, 0, 2);
  ReadInt("PlaceMode", &s.placeMode, 0, 1);
  ReadInt("MultiMode", &s.multiMode, 0, 1);
  ReadInt("Raster", &s.raster, 1, 20);
  ReadInt("Set", &s.set, 0, 3);
  for (const DoubleKey& k : kDoubles) ReadDouble(k.key, &(s.*k.field));
  for (int i = 0; i < 3; ++i) {
    char key[32];
    Key(key, sizeof key, "Set", i);
    ReadInt(key, &s.partFlags[i], 0, 3);
    Key(key, sizeof key, "From", i);
    ReadByte(key, &s.labelSwitch[i], 0, 7);
    Key(key, sizeof key, "Poz", i);
    ReadInt(key, &s.labelPosition[i], 0, 32);
    Key(key, sizeof key, "Rotate", i);
    ReadByte(key, &s.labelTurned[i], 0, 1);
    Key(key, sizeof key, "PartName", i);
    char fallback[73] = {};
    memcpy(fallback, s.partName[i], sizeof fallback);
    ReadUserIniString(kSection, key, s.partName[i], fallback, 73);
  }
  // The project's part label frame values: damaged or never set ones get their defaults.
  if (ProjectSettingsRecord* r = common::Settings()) {
    // The negated comparison also catches a value that is not a number, which a plain "less than
    // 0.5" would let through. One bad size resets the whole group of values.
    if (!(r->attribute_line_width >= 0.5) || !(r->attribute_line_height >= 0.5)) {
      r->attribute_line_width = 0.75;
      r->attribute_line_height = 3.0;
      r->attribute_line_kind = 1;
      r->attribute_line_values[0] = r->attribute_line_values[1] = r->attribute_line_values[2] = 0;
      r->change_marker = 1;
    }
  }
  // The readers write into the style itself, so the fallbacks have to be separate copies taken
  // beforehand.
  LineStyleData frame = s.frameStyle, link = s.linkStyle;
  ReadLineStyleSettings(kFrameStyle, &s.frameStyle, &frame);
  ReadLineStyleSettings(kLinkStyle, &s.linkStyle, &link);
  ReadLayerName(s.layerName);
  LayerFiles& files = LayerAsRead();
  memcpy(files.user, s.layerName, sizeof files.user);
  memset(files.project, 0, sizeof files.project);
  char project[MAX_PATH] = {};
  ProjectUserSettingsPath(project, sizeof project);
  if (project[0]) {
    // The ini helpers work on the project's file from here until the null call; leaving that call
    // out would send later user settings there.
    SetUserIniFile(project);
    char name[32] = {};
    ReadLayerName(name);
    memcpy(files.project, name, sizeof files.project);
    // An empty project name leaves the user's name in force.
    if (name[0]) memcpy(s.layerName, name, sizeof name);
    SetUserIniFile(nullptr);
  }
  ResolveMultiLayer(1);
  // Copied last, so that the stored values include the layer name finally chosen.
  MultiPartSetupStored() = s;
}

void SaveMultiPartSettings() {
  MultiPartSettings& s = MultiPartSetup();
  MultiPartSettings& o = MultiPartSetupStored();
  WriteUserIniInt(kSection, "PartSet", o.partSet, s.partSet);
  WriteUserIniInt(kSection, "PlaceMode", o.placeMode, s.placeMode);
  WriteUserIniInt(kSection, "MultiMode", o.multiMode, s.multiMode);
  WriteUserIniInt(kSection, "Raster", o.raster, s.raster);
  WriteUserIniInt(kSection, "Set", o.set, s.set);
  for (const DoubleKey& k : kDoubles) WriteUserIniDouble(kSection, k.key, o.*k.field, s.*k.field);
  for (int i = 0; i < 3; ++i) {
    char key[32];
    Key(key, sizeof key, "Set", i);
    WriteUserIniInt(kSection, key, o.partFlags[i], s.partFlags[i]);
    Key(key, sizeof key, "From", i);
    WriteUserIniByte(kSection, key, o.labelSwitch[i], s.labelSwitch[i]);
    Key(key, sizeof key, "Poz", i);
    WriteUserIniInt(kSection, key, o.labelPosition[i], s.labelPosition[i]);
    Key(key, sizeof key, "Rotate", i);
    WriteUserIniByte(kSection, key, o.labelTurned[i], s.labelTurned[i]);
    Key(key, sizeof key, "PartName", i);
    char stored[73] = {};
    memcpy(stored, o.partName[i], sizeof stored);
    WriteUserIniString(kSection, key, stored, s.partName[i]);
  }
  WriteLineStyleSettings(kFrameStyle, &o.frameStyle, &s.frameStyle);
  WriteLineStyleSettings(kLinkStyle, &o.linkStyle, &s.linkStyle);
  ResolveMultiLayer(0);
  LayerFiles& files = LayerAsRead();
  // Compared with the name this file held. With "A" in the user's file and "B" in the project's,
  // "B" is in use and also in the stored copy, so comparing with that copy would hide the
  // difference.
  WriteUserIniString(kLayerSection, kLayerKey, files.user, s.layerName);
  char project[MAX_PATH] = {};
  ProjectUserSettingsPath(project, sizeof project);
  if (project[0]) {
    SetUserIniFile(project);
    ClearUserIniWriteAll();
    WriteUserIniString(kLayerSection, kLayerKey, files.project, s.layerName);
    SetUserIniFile(nullptr);
  }
  o = s;
}

int GetGroupRaster() { return MultiPartSetup().raster; }

int IsGroupPlacementWanted() {
  const MultiPartSettings& s = MultiPartSetup();
  // The switch may stay on while a single part is chosen; the answer is then still 0.
  if (!s.multiMode || s.placeMode != 1) return 0;
  return GetSelectedPartCount() > 1 ? 1 : 0;
}

}  // namespace schemora
