#include "common/project/place_designation.h"

#include <string.h>

#include <string>

#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "records/project_settings_record.h"

namespace {

// The place a designation is made of: null with out empty for place 0 and "????" for a place
// outside the table.
const MountingPlaceRecord* DesignatedPlace(int place, char* out) {
  if (!out) return nullptr;
  out[0] = 0;
  if (place == 0) return nullptr;
  const MountingPlaceRecord* p = common::PlaceAt(place);
  if (!p) strcpy(out, "????");
  return p;
}

}  // namespace

void MakePlacePanelName(int prefix, int place, int panel, char* out) {
  const MountingPlaceRecord* p = DesignatedPlace(place, out);
  if (!p) return;
  char text[64] = {0};
  if (prefix) AppendPlaceSign(text);
  std::string designation(p->designation, strnlen(p->designation, 16));
  strcat(text, designation.c_str());
  if (panel > 0 && panel <= kMountingPlaceRails) {
    const ProjectSettingsRecord* s = common::Module().settings;
    const char separator = s && static_cast<unsigned char>(s->separator_sign) > ' ' ? s->separator_sign : '/';
    const char separatorText[2] = {separator, 0};
    strcat(text, separatorText);
    std::string name(p->panel_names[panel - 1], strnlen(p->panel_names[panel - 1], 16));
    // The default names "./A", "./B" ... stand for a panel that was not named: it shows its letter.
    if (name.compare(0, 2, "./") == 0) name.erase(0, 2);
    if (name.empty()) {
      char letter[4] = {0};
      NumberToLetterCode(panel - 1, 1, letter, sizeof letter);
      name = letter;
    }
    strcat(text, name.substr(0, 16).c_str());
  }
  memcpy(out, text, strlen(text) + 1);
}

int GetPlaceFieldIndex(int place) {
  const MountingPlaceRecord* p = common::PlaceAt(place);
  if (!p) return -1;
  return p->field_number > 0 ? p->field_number - 1 : 0;
}

void MakePlaceDesignation(int fieldSign, int place, int panel, char* out) {
  const MountingPlaceRecord* p = DesignatedPlace(place, out);
  if (!p) return;
  char text[64] = {0};
  if (p->field_number > 0) {
    if (fieldSign) AppendFieldSign(text);
    const char* id = common::Stores().fieldTable.field_ids[p->field_number - 1];
    strncat(text, id, strnlen(id, 16));
  }
  char placePart[48] = {0};
  MakePlacePanelName(1, place, panel, placePart);
  strcat(text, placePart);
  memcpy(out, text, strlen(text) + 1);
}
