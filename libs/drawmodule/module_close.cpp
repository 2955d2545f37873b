// The close step of a drawing module.
#include "module_close.h"

#include <windows.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace drawmodule {
namespace {

constexpr int32_t kModuleReleasedFlag = 0x100;

}  // namespace

void ReleaseModuleOnClose(int* started, void (*exit)()) {
  ClearGrafikAreaTools();
  if (common::Module().host) common::Module().host->host_flags |= kModuleReleasedFlag;
  DestroyRunningCommand();
  if (started && *started) {
    *started = 0;
    if (exit) exit();
  }
  if (common::Module().resources) FreeLibrary(common::Module().resources);
  common::Module().resources = nullptr;
}

}  // namespace drawmodule
