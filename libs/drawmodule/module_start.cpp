// The resource library of a drawing module and the translation buttons.
#include "module_start.h"

#include <stdint.h>

#include <windows.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "libs/drawmodule/module_records.h"
#include "records/appl_dll_vez_mu.h"

namespace drawmodule {
namespace {

constexpr int kCloseModuleCommand = 21002;

}  // namespace

void SetTranslationButtons() {
  const ApplDllVezMu* host = common::Module().host;
  const int32_t* translation = host ? static_cast<const int32_t*>(host->display_translation_settings) : nullptr;
  const int off = !translation || *translation == 0 ? 1 : 0;
  DisabledToolBar(654, off);
  DisabledToolBar(657, off);
}

void FollowFoundDefaultCableOnly() {
  common::CableFile().defaultCheck = common::DefaultCableCheckHooks();
  common::CableFile().defaultCheck.followOnly = true;
}

void PostModuleClose() {
  if (MainWindow()) PostMessageA(MainWindow(), WM_COMMAND, kCloseModuleCommand, 0);
}

bool LoadModuleResources(const char* base, const char* helpName, char* helpPath, int helpSize) {
  char name[MAX_PATH] = {0};
  SetSystemRcName(base, name, sizeof name);
  HMODULE resources = LoadLibraryA(name);
  if (reinterpret_cast<uintptr_t>(resources) < 32) {
    BaseMessageBox(MainWindow(), name, "LoadLibrary ERROR", MB_ICONSTOP);
    PostModuleClose();
    return false;
  }
  common::Module().resources = resources;
  SetSystemHelpName(helpName, helpPath, helpSize);
  return true;
}

}  // namespace drawmodule
