#include "common/project/place_designation.h"

#include <string.h>

#include <string>

#include "common/entry/module_state.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "records/project_settings_record.h"

void MakePlacePanelName(int prefix, int place, int panel, char* out) {
  if (!out) return;
  out[0] = 0;
  if (place == 0) return;
  const MountingPlaceRecord* p = common::PlaceAt(place);
  if (!p) {
    strcpy(out, "????");
    return;
  }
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
