// Registry templates (see template_exchange.h).
#include "template_exchange.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "common/pages/page_runs.h"
#include "frame/planora_state.h"
#include "generation_dialog.h"
#include "libs/planregistry/plans_lists_settings.h"

namespace planora {
namespace {

// Picks a template file in a dialog seeded from the generation settings, stores the choice back
// there, then hands the joined path to the plan list settings code to save or load.
constexpr int kTemplateFilterString = 821;
constexpr int kTemplateTitleString = 822;
// A hex escape swallows every hex digit after it, so a letter from a to f right behind one would
// need a split literal.
constexpr char kTemplateFilterDefault[] = "Tervjegyz\xe9k sablonok (*.Terv)|*.Terv|Minden f\xe1jl (*.*)|*.*|";
constexpr char kTemplateTitleDefault[] = "Tervjegyz\xe9k sablon";

std::string TemplateString(int id, const char* fallback) {
  char text[256] = {0};
  // LoadStringA returns 0 for a missing string and cuts a longer one to 255 characters plus the
  // terminator.
  if (LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text) <= 0) return fallback;
  return text;
}

}  // namespace

bool ExchangeRegistryTemplateFile(HWND owner, int command) {
  GenerationUserSettings& g = GenerationSettings();
  char file[MAX_PATH] = {0};
  char folder[MAX_PATH] = {0};
  // The precision bounds the read, so a name filling its whole field without a terminator is not
  // overrun.
  snprintf(file, sizeof file, "%.*s", static_cast<int>(sizeof g.templateName - 1), g.templateName);
  snprintf(folder, sizeof folder, "%s", RegistryTemplateFolder().c_str());
  const std::string filter = common::FileDialogFilter(TemplateString(kTemplateFilterString, kTemplateFilterDefault).c_str());
  const std::string title = TemplateString(kTemplateTitleString, kTemplateTitleDefault);
  if (!ShowOpenFileDialog(owner, file, folder, MAX_PATH, filter.data(), 1, "Terv", title.c_str(), nullptr)) return false;
  // Stored before the transfer, so a failed export still leaves the new choice as the next start.
  snprintf(g.templatePath, sizeof g.templatePath, "%s", folder);
  snprintf(g.templateName, sizeof g.templateName, "%s", file);
  std::string path = folder;
  // "C:\T" gains a backslash, "C:\" keeps its single one, and an empty folder leaves the bare
  // name.
  if (!path.empty() && path.back() != '\\') path += '\\';
  path += file;
  // Any other command value imports.
  if (command == kExportRegistryTemplate) return planregistry::SavePlansListsWhole(path.c_str());
  planregistry::ImportPlansListsSettings(path.c_str());
  return true;
}

}  // namespace planora
