// Section [ProjectList] (see project_list_settings.h).
#include "lists/project_list_settings.h"

#include <stdio.h>
#include <string.h>

#include <windows.h>

#include "common/base/user_ini.h"
#include "core/docuvane_state.h"

namespace docuvane {
namespace {

// Moves the project list settings between one section of the user settings file and a shared
// record. Key tables pair each name with a pointer to member, so loading and saving walk the same
// entries. Loading fills the defaults, copies them to the live values and reads the file over
// them, keeping a stored copy beside them. Saving compares live with stored, and a reset changes
// only the live values until the next save.
constexpr char kProjectListSection[] = "ProjectList";

// One int key of the section: its name and where it lives in the record.
struct IntKey {
  const char* name;
  // A pointer to member lets one entry reach the same value in both the live and the stored
  // record.
  int32_t ProjectListSettings::*member;
  int32_t min, max;
};
// The names are the spelling used in the file. Correcting one, such as "ProjetIndent" or
// "FieldWiewd", would orphan the values users have saved.
const IntKey kFlagKeys[] = {
    {"Space", &ProjectListSettings::Space, 0, 1},
    {"Font", &ProjectListSettings::Font, 0, 1},
    {"FieldList", &ProjectListSettings::FieldList, 0, 1},
    {"NoUsedFieldList", &ProjectListSettings::NoUsedFieldList, 0, 1},
    {"NoUsedFieldNoList", &ProjectListSettings::NoUsedFieldNoList, 0, 1},
    {"UsedNosetFieldList", &ProjectListSettings::UsedNosetFieldList, 0, 1},
    {"PlaceList", &ProjectListSettings::PlaceList, 0, 1},
    {"ProjetIndent", &ProjectListSettings::ProjetIndent, 0, 1},
    {"ProjetName", &ProjectListSettings::ProjetName, 0, 1},
    {"ProjetDesigner", &ProjectListSettings::ProjetDesigner, 0, 1},
    {"HeadLine", &ProjectListSettings::HeadLine, 0, 1},
    {"FieldNumber", &ProjectListSettings::FieldNumber, 0, 1},
    {"FieldName_1", &ProjectListSettings::FieldName_1, 0, 1},
    {"FieldName_2", &ProjectListSettings::FieldName_2, 0, 1},
    {"FieldWiewd", &ProjectListSettings::FieldWiewd, 0, 1},
    {"FieldState", &ProjectListSettings::FieldState, 0, 1},
    {"FieldDesigner", &ProjectListSettings::FieldDesigner, 0, 1},
    {"FieldKabel", &ProjectListSettings::FieldKabel, 0, 1},
    {"FieldLogPlan", &ProjectListSettings::FieldLogPlan, 0, 1},
    {"FieldEmblema", &ProjectListSettings::FieldEmblema, 0, 1},
    {"PlaceField", &ProjectListSettings::PlaceField, 0, 1},
    {"PlaceName", &ProjectListSettings::PlaceName, 0, 1},
    {"PlaceState", &ProjectListSettings::PlaceState, 0, 1},
    {"PlacePanel", &ProjectListSettings::PlacePanel, 0, 1},
    {"PlaceElrePlan", &ProjectListSettings::PlaceElrePlan, 0, 1},
    {"ProjectListDBASE", &ProjectListSettings::ProjectListDBASE, 0, 1},
    {"FieldListDBASE", &ProjectListSettings::FieldListDBASE, 0, 1},
};

struct TextKey {
  const char* name;
  // Room for 20 characters and the terminating zero; the size 21 is repeated in CopyListName and
  // in the string read.
  char (ProjectListSettings::*member)[21];
};
const TextKey kTextKeys[] = {
    {"ProjectListTxtName", &ProjectListSettings::ProjectListTxtName},
    {"ProjectListDBASEName", &ProjectListSettings::ProjectListDBASEName},
    {"FieldListDBASEName", &ProjectListSettings::FieldListDBASEName},
};

// The position and size keys with their ranges on this screen.
struct PlaceKey {
  const char* name;
  int32_t ProjectListSettings::*member;
  int metricMin, metricMax;  // GetSystemMetrics indexes; metricMin < 0: the fixed lower bound 100
};
// The lower bounds of the position come from the virtual screen and can be negative, with a
// monitor left of or above the primary one.
const PlaceKey kPlaceKeys[] = {
    {"Point.X", &ProjectListSettings::PointX, SM_XVIRTUALSCREEN, SM_CXMAXTRACK},
    {"Point.Y", &ProjectListSettings::PointY, SM_YVIRTUALSCREEN, SM_CYMAXTRACK},
    {"Size.X", &ProjectListSettings::SizeX, -1, SM_CXMAXTRACK},
    {"Size.Y", &ProjectListSettings::SizeY, -1, SM_CYMAXTRACK},
};

void ReadInt(const char* key, int32_t* value, int32_t* stored, int32_t min, int32_t max) {
  *stored = *value;
  // Both copies hold the default before the read, so a key missing from the file leaves them equal
  // and is not written on saving until the user changes it.
  ReadUserIniInt(kProjectListSection, key, value, stored, min, max);
}

// Cuts to 20 characters, so a name of 25 loses its last 5, and clears the whole buffer first,
// which also terminates the text. The two buffers must not be the same, since the source would be
// wiped before the copy; null gives an empty name.
void CopyListName(char* to, const char* from) {
  const size_t length = from ? strnlen(from, 20) : 0;
  memset(to, 0, 21);
  if (length) memcpy(to, from, length);
}

}  // namespace

ProjectListSettingsState& ProjectLists() {
  static ProjectListSettingsState state;
  return state;
}

ProjectListSettings DefaultProjectListSettings() {
  ProjectListSettings d;
  const int ids[3] = {825, 826, 827};
  char* names[3] = {d.ProjectListTxtName, d.ProjectListDBASEName, d.FieldListDBASEName};
  for (int i = 0; i < 3; ++i) {
    char text[64] = {0};
    // Without the resource library, or with a string missing or empty, the name built into the
    // record stays.
    if (Resources() && LoadStringA(Resources(), static_cast<UINT>(ids[i]), text, sizeof text) > 0 && text[0])
      CopyListName(names[i], text);
  }
  return d;
}

void LoadProjectListSettings(bool again) {
  ProjectListSettingsState& s = ProjectLists();
  if (s.loaded && !again) return;
  s.defaults = DefaultProjectListSettings();
  ProjectListSettings& v = s.live;
  ProjectListSettings& o = s.stored;
  // Has to come before the reads, which take the present live value as the default of a missing
  // key.
  v = s.defaults;
  ReadInt("ValueDelta", &v.ValueDelta, &o.ValueDelta, 1, 10);
  for (const PlaceKey& k : kPlaceKeys) {
    // The screen is measured at each load, so a placement saved on a larger desktop is brought
    // into the range of the present one.
    const int32_t min = k.metricMin < 0 ? 100 : GetSystemMetrics(k.metricMin);
    ReadInt(k.name, &(v.*k.member), &(o.*k.member), min, GetSystemMetrics(k.metricMax));
  }
  for (int i = 0; i < kTabStops; ++i) {
    char key[16];
    // Gives "TabStops0" to "TabStops7", the same names that saving builds; the two formats must
    // stay alike.
    snprintf(key, sizeof key, "TabStops%i", i);
    ReadInt(key, &v.TabStops[i], &o.TabStops[i], 5, 500);
  }
  for (const IntKey& k : kFlagKeys) ReadInt(k.name, &(v.*k.member), &(o.*k.member), k.min, k.max);
  for (const TextKey& k : kTextKeys) {
    // A separate copy of the default, because the read below is given both the live and the stored
    // buffer.
    char fallback[21];
    CopyListName(fallback, v.*k.member);
    CopyListName(o.*k.member, fallback);
    ReadUserIniString(kProjectListSection, k.name, v.*k.member, o.*k.member, 21);
    // An empty stored name is replaced by the default, since a list file cannot do without a name.
    if (!(o.*k.member)[0]) CopyListName(o.*k.member, fallback);
  }
  s.loaded = true;
}

void SaveProjectListSettings() {
  ProjectListSettingsState& s = ProjectLists();
  ProjectListSettings& v = s.live;
  ProjectListSettings& o = s.stored;
  WriteUserIniInt(kProjectListSection, "ValueDelta", o.ValueDelta, v.ValueDelta);
  for (const PlaceKey& k : kPlaceKeys) WriteUserIniInt(kProjectListSection, k.name, o.*k.member, v.*k.member);
  for (int i = 0; i < kTabStops; ++i) {
    char key[16];
    snprintf(key, sizeof key, "TabStops%i", i);
    WriteUserIniInt(kProjectListSection, key, o.TabStops[i], v.TabStops[i]);
  }
  for (const IntKey& k : kFlagKeys) WriteUserIniInt(kProjectListSection, k.name, o.*k.member, v.*k.member);
  for (const TextKey& k : kTextKeys) WriteUserIniString(kProjectListSection, k.name, o.*k.member, v.*k.member);
  // The next save then compares with what was just written, so unchanged keys are not written
  // twice.
  o = v;
}

void ResetProjectListSettings() {
  ProjectListSettingsState& s = ProjectLists();
  // Taken out before the whole record is overwritten: a user with step 2 keeps 2, while the stops
  // return to 20, 55 and so on.
  const int32_t delta = s.live.ValueDelta;
  // The defaults get the names from the module's strings only in a load; before one, this gives
  // the built-in names.
  s.live = s.defaults;
  s.live.ValueDelta = delta;
  s.mountingColumn = 1;
}

// Clears the loaded flag as well, so the next load reads the file again; live changes not yet
// saved are lost.
void ForgetProjectListSettings() { ProjectLists() = ProjectListSettingsState(); }

}  // namespace docuvane
