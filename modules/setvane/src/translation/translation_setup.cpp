// The translation set-up (see translation_setup.h).
//
// The project's display block changes only once it is stored: the new block (the translation
// part Confix changed, the font table when it differs, and the uniform font switched on for a
// translated project) is written to the project store first and taken into memory afterwards, so
// that memory and store always agree. When the project cannot be opened the block stays as it
// was; the host's own translation part, which Confix changed, is put back from the block when the
// host's copies are filled from it again.
#include "translation/translation_setup.h"

#include <string.h>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <tabulon.h>

#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "core/settings_project.h"
#include "core/setvane_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace setvane {

namespace {

constexpr int kMissingLibraryMessage = 52;
constexpr char kBuiltInMessage[] =
    "Az idegen nyelvre ford\xedt\xe1s be van kapcsolva!\n"
    "Ekkor a terveken a ford\xedtott sz\xf6vegek helyes megjelen\xedt\xe9s\xe9hez\n"
    "az 'Egys\xe9ges bet\xfbt\xedpus \xe9s bet\xfbk\xe9szlet' bekapcsol\xe1sa elengedhetetlen!\n"
    "Ennek bekapcsol\xe1sa ezideig m\xe9g nem t\xf6rt\xe9nt meg!\n"
    "Ez\xe9rt a rendszer ezt most automatikusan bekapcsolja!";

using TranslationSetUpProc = void (*)(HWND owner, int mode, void* hostRecord);

std::string ModuleString(int id, int limit) {
  char text[301] = {0};
  const int n = LoadStringA(Resources(), static_cast<UINT>(id), text, limit + 1);
  return n > 0 ? std::string(text) : std::string();
}

// The new block written to the project store: true when it was stored.
bool StoreDisplayBlock(HWND owner, const ProjectDisplaySettings& block) {
  Ond* ond = TheOnd();
  if (!ond || !ond->project_display_settings || !StartSettingsDatabase(owner)) return false;
  bool stored = false;
  if (OpenSettingsProject(owner, 0) == 0 && ond->project_writable) {
    ProjectDisplaySettings before = *ond->project_display_settings;
    *ond->project_display_settings = block;
    stored = WriteProjectDisplaySettings(common::Stores().projectUnit) >= 0;
    if (!stored) *ond->project_display_settings = before;
  }
  CloseSettingsProject();
  State().projectOpen = 0;
  DataBaseStop();
  return stored;
}

}  // namespace

std::string ComposeUniformFontMessage() {
  const std::string first = ModuleString(421, 300);
  if (first.empty()) return kBuiltInMessage;
  std::string text = first + "\n" + ModuleString(422, 255);
  for (int id : {423, 424, 425}) text += "\n" + ModuleString(id, 255);
  return text;
}

void RunTranslationSetUp(HWND owner) {
  char path[260] = {0};
  HMODULE library = nullptr;
  if (InsertDriveName("\\ZarvoWin32\\Confix.dll", path, sizeof path)) library = LoadLibraryA(path);
  if (!library) {
    BoxQuestion(kMissingLibraryMessage, "Confix.dll");
    return;
  }
  auto setUp = reinterpret_cast<TranslationSetUpProc>(reinterpret_cast<void*>(GetProcAddress(library, "TranslationSetUp")));
  ApplDllVezMu* host = Host();
  Ond* ond = TheOnd();
  if (!setUp) {
    BoxQuestion(kMissingLibraryMessage, "TranslationSetUp");
    FreeLibrary(library);
    return;
  }
  if (!host || !host->drawing_size || !host->display_translation_settings || !ond || !ond->project_display_settings) {
    FreeLibrary(library);
    return;
  }
  host->drawing_size->changed = 0;
  setUp(owner, 0, host);
  const bool changed = host->drawing_size->changed != 0;

  ProjectDisplaySettings block = *ond->project_display_settings;
  if (changed) {
    memcpy(&block.host, host->display_translation_settings, sizeof block.host);
    if (!IsDifferenceInThis(block.fonts, host->drawing_size->fonts, sizeof block.fonts))
      memcpy(block.fonts, host->drawing_size->fonts, sizeof block.fonts);
  }
  const bool switchFont = block.host.translation_on != 0 && block.use_fonts == 0;
  if (switchFont) block.use_fonts = 1;
  // Nothing stored: the block stays as it was, and the host takes its translation part back from
  // it below.
  const bool stored = (changed || switchFont) && StoreDisplayBlock(owner, block);
  if (switchFont && stored) BoxQuestionHwnd(owner, -1, ComposeUniformFontMessage().c_str(), MB_OK | MB_ICONINFORMATION);
  ClearHostDisplaySettings();
  ApplyProjectDisplaySettings();
  FreeLibrary(library);
}

}  // namespace setvane
