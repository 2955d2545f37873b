// The single-line module's steps in the shared device-dialog services: the dialogs' help of the
// system help file "Logical", the symbol-or-box decision without a question; no parts to redraw on
// a logical grid, no part comparison of a type change, and a typeless settings dialog without the
// structure dialogs.
#include <htmlhelp.h>
#include <drawcore.h>

#include "libs/singleline/equipment/single_line_devices.h"
#include "libs/devicedialogs/dialog_host.h"

namespace schemora {
namespace {

void OpenSinglDeviceHelp(HWND dialog, int topic) {
  char path[MAX_PATH] = {0};
  SetSystemHelpName("Logical", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

}  // namespace

const DeviceDialogHooks& CarrierDeviceDialogHooks() {
  static const DeviceDialogHooks hooks = {
      OpenSinglDeviceHelp, nullptr, linova::ChooseSinglSymbolOrBox, nullptr, nullptr, nullptr, nullptr, nullptr};
  return hooks;
}

}  // namespace schemora
