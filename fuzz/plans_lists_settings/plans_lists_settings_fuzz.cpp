// The plan registry module's settings files: the input is the user's "User.ini" before the first
// form feed ([PlansUserSet], [Sounds], [PlansLists] with its style sections) and a registry template
// ".Terv" after it. The generation dialog's start reads the user's file, the template is imported
// over the live settings and exported whole again, and read back. Whatever the files hold, the
// template's folder and name end inside their fields, the sound switch is 0 or 1, and the layout
// values read back lie in their ranges.
#include <string.h>

#include <string>

#include "fuzz_support.h"
#include "generation/generation_dialog.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "settings_project.h"

namespace {

constexpr const char* kUserIni = "ZarvoWin32/UserSettings/User.ini";
constexpr const char* kTemplate = "ZarvoWin32/Registry.Terv";
constexpr const char* kTemplatePath = "C:\\ZarvoWin32\\Registry.Terv";

void Within(double v, double min, double max) {
  if (!(v >= min && v <= max)) __builtin_trap();
}

void CheckLayout(const planregistry::PlansListsSettings& s) {
  Within(s.StartPage, 1, 100);
  Within(s.MaxVolumePages, 50, 5000);
  Within(s.ValueDelta, 0.05, 100);
  Within(s.DataDist, 1, 200);
  if (!memchr(s.HeadLine, 0, sizeof s.HeadLine) || !memchr(s.BreakSeparator, 0, sizeof s.BreakSeparator))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SettingsProject();
  if (!fuzz::WriteFilePair(kUserIni, kTemplate, data, size)) return 0;
  planora::GenerationSettings() = planora::GenerationUserSettings();
  planora::LoadGenerationUserSettings();
  const planora::GenerationUserSettings& g = planora::GenerationSettings();
  if (!memchr(g.templateName, 0, sizeof g.templateName) || !memchr(g.templatePath, 0, sizeof g.templatePath))
    __builtin_trap();
  Within(g.sound, 0, 1);
  if (planora::RegistryTemplateFolder().empty()) __builtin_trap();
  planregistry::ForgetPlansListsSettings();
  planregistry::LoadPlansListsSettings(1);
  planregistry::ImportPlansListsSettings(kTemplatePath);
  CheckLayout(planregistry::PlansLists());
  if (!planregistry::SavePlansListsWhole(kTemplatePath)) __builtin_trap();
  planregistry::ForgetPlansListsSettings();
  planregistry::ImportPlansListsSettings(kTemplatePath);
  CheckLayout(planregistry::PlansLists());
  return 0;
}

// The files as the writers leave them: the user's [PlansUserSet] and [Sounds] after a template was
// chosen, and the whole format exported as a template.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::SettingsProject();
  fuzz::RemoveFile(kUserIni);
  fuzz::RemoveFile(kTemplate);
  planora::GenerationSettings() = planora::GenerationUserSettings();
  planora::LoadGenerationUserSettings();
  strcpy(planora::GenerationSettings().templateName, "Registry.Terv");
  strcpy(planora::GenerationSettings().templatePath, "C:\\ZarvoWin32\\");
  planora::SaveGenerationUserSettings();
  planregistry::ForgetPlansListsSettings();
  planregistry::LoadPlansListsSettings(1);
  planregistry::SavePlansListsWhole(kTemplatePath);
  seeds.push_back({"exported_template.ini", fuzz::ReadFile(kUserIni) + "\f" + fuzz::ReadFile(kTemplate)});
}
