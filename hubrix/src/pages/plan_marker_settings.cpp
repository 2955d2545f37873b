// The user's plan-marker settings, "Marker.ini" in the user settings folder: the places of the
// marker dialogs, the corner radius, the delete options, the text of text marks with its style and
// where the marker template lies. Read once per run, written at the shut-down when changed.
#include <stdio.h>
#include <string.h>

#include <hubrix/page_services.h>
#include <windows.h>

#include "common/base/user_ini.h"
#include "core/core.h"
#include "pending_services.h"
#include "plan_markers.h"

namespace hubrix {
namespace {

constexpr int32_t kUnsetPoint = -16384;
const char kSettingsFile[] = "Marker.ini";
const char kTemplateFolder[] = "ZarvoWin32\\Template\\";

struct SettingsState {
  MarkerSettings live;
  MarkerSettings stored;
  bool loaded = false;
};

SettingsState& State() {
  static SettingsState state = [] {
    SettingsState s;
    memset(&s.live, 0, sizeof s.live);
    memset(&s.stored, 0, sizeof s.stored);
    return s;
  }();
  return state;
}

MarkerSettings Defaults() {
  MarkerSettings d;
  memset(&d, 0, sizeof d);
  d.listX = d.listY = d.radiusX = d.radiusY = d.textX = d.textY = d.pagesX = d.pagesY = kUnsetPoint;
  d.radius = 10.0;
  d.textStyle.TextColor = 2;
  d.textStyle.TextPosition = 3;
  d.textStyle.TextMeret = 1;
  d.textStyle.Atfordul = 1;
  d.textStyle.TextWidht = 1.5;
  d.textStyle.TextHeigth = 5.0;
  strcpy(d.text, "???");
  strcpy(d.templateName, "MarkeredPlans.Markers");
  InstallationPath(kTemplateFolder, d.templatePath, sizeof d.templatePath);
  return d;
}

void SettingsPath(char* out, int size) {
  char relative[64];
  snprintf(relative, sizeof relative, "ZarvoWin32\\UserSettings\\%s", kSettingsFile);
  InstallationPath(relative, out, size);
}

struct PointKeys {
  const char* section;
  int32_t MarkerSettings::*x;
  int32_t MarkerSettings::*y;
};
const PointKeys kPoints[] = {
    {"Point-M", &MarkerSettings::listX, &MarkerSettings::listY},
    {"Point-R", &MarkerSettings::radiusX, &MarkerSettings::radiusY},
    {"Point-T", &MarkerSettings::textX, &MarkerSettings::textY},
    {"Point-G", &MarkerSettings::pagesX, &MarkerSettings::pagesY},
};
struct SwitchKey {
  const char* key;
  int32_t MarkerSettings::*value;
};
const SwitchKey kSwitches[] = {
    {"Graphics", &MarkerSettings::graphics},
    {"DeleteMarker", &MarkerSettings::deleteMarker},
    {"DeletePage", &MarkerSettings::deletePage},
    {"DeleteAuto", &MarkerSettings::deleteAuto},
};

}  // namespace

MarkerSettings& LiveMarkerSettings() {
  SettingsState& s = State();
  if (!s.loaded && s.live.templateName[0] == 0) s.live = s.stored = Defaults();
  return s.live;
}
MarkerSettings& StoredMarkerSettings() {
  LiveMarkerSettings();
  return State().stored;
}

void LoadMarkerSettings() {
  SettingsState& s = State();
  if (s.loaded) return;
  s.loaded = true;
  char path[520];
  SettingsPath(path, sizeof path);
  SetUserIniFile(path);
  s.live = s.stored = Defaults();
  MarkerSettings& live = s.live;
  MarkerSettings& stored = s.stored;
  const int32_t left = GetSystemMetrics(SM_XVIRTUALSCREEN), right = GetSystemMetrics(SM_CXMAXTRACK);
  const int32_t top = GetSystemMetrics(SM_YVIRTUALSCREEN), bottom = GetSystemMetrics(SM_CYMAXTRACK);
  for (const PointKeys& p : kPoints) {
    ReadUserIniInt(p.section, "Point.X", &(live.*p.x), &(stored.*p.x), left, right);
    ReadUserIniInt(p.section, "Point.Y", &(live.*p.y), &(stored.*p.y), top, bottom);
  }
  ReadUserIniDouble("Set", "Radius", &live.radius, &stored.radius, 0.5, 420.0);
  for (const SwitchKey& k : kSwitches) ReadUserIniInt("Set", k.key, &(live.*k.value), &(stored.*k.value), 0, 1);
  ReadTextStyleSettings("Text", &live.textStyle, &stored.textStyle);
  ReadUserIniString("Set", "Text", live.text, stored.text, sizeof live.text);
  ReadUserIniString("Set", "TemplateName", live.templateName, stored.templateName, sizeof live.templateName);
  ReadUserIniString("Set", "TemplatePath", live.templatePath, stored.templatePath, sizeof live.templatePath);
  if (live.templatePath[0] == 0) InstallationPath(kTemplateFolder, live.templatePath, sizeof live.templatePath);
  if (live.templateName[0] == 0) strcpy(live.templateName, "MarkeredPlans.Markers");
  SetUserIniFile("");
}

void SaveMarkerSettings() {
  MarkerSettings& live = LiveMarkerSettings();
  MarkerSettings& stored = StoredMarkerSettings();
  char path[520];
  SettingsPath(path, sizeof path);
  SetUserIniFile(path);
  ClearUserIniWriteAll();
  for (const PointKeys& p : kPoints) {
    WriteUserIniInt(p.section, "Point.X", stored.*p.x, live.*p.x);
    WriteUserIniInt(p.section, "Point.Y", stored.*p.y, live.*p.y);
  }
  for (const SwitchKey& k : kSwitches) WriteUserIniInt("Set", k.key, stored.*k.value, live.*k.value);
  WriteUserIniDouble("Set", "Radius", stored.radius, live.radius);
  WriteUserIniString("Set", "Text", stored.text, live.text);
  WriteTextStyleSettings("Text", &stored.textStyle, &live.textStyle);
  WriteUserIniString("Set", "TemplateName", stored.templateName, live.templateName);
  WriteUserIniString("Set", "TemplatePath", stored.templatePath, live.templatePath);
  SetUserIniFile("");
  // What is in the file now: the next save writes only what changes after this one.
  stored = live;
}

void ExchangePlanMarkerSettings(bool write) {
  if (write)
    SaveMarkerSettings();
  else
    LoadMarkerSettings();
}

}  // namespace hubrix

void GetUserMarkered_PageExecute(int* x, int* y, int* option) {
  const MarkerSettings& s = hubrix::LiveMarkerSettings();
  if (x) *x = s.pagesX;
  if (y) *y = s.pagesY;
  if (option) *option = s.graphics;
}

void SaveUserMarkered_PageExecute(int x, int y, int option) {
  MarkerSettings& s = hubrix::LiveMarkerSettings();
  s.pagesX = x;
  s.pagesY = y;
  s.graphics = option;
}
