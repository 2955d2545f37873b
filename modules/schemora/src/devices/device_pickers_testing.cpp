// The device pickers' control calls for the tests and the stand-in host (see schemora/testing.h).
#include <schemora/testing.h>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "libs/devicedialogs/device_pickers.h"
#include "records/appl_dll_vez_mu.h"

namespace {

HWND HostMainWindow() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->main_window : nullptr;
}

}  // namespace

int SchemoraPickDeviceType(void) {
  int32_t type = -1, nominal = -1;
  uint8_t record[34] = {0};
  const char maker[33] = {0};
  if (!schemora::CallPickoraSetKeszulekTipus(HostMainWindow(), "K", -1, &type, &nominal, record,
                                             schemora::kDevicePickerScope, maker))
    return -1;
  // A type of a local store: the picker left it open as unit 12 for its caller, who closes it.
  bool local = true;
  for (int i = 1; i < 34; ++i) local = local && record[i] == 0;
  if (local) DataBaseUnitClose(12);
  return type;
}

int SchemoraPickNominalData(int type) {
  int32_t nominal = -1;
  char text[64] = {0};
  if (!schemora::CallPickoraKeszulekAdatKivalaszt(HostMainWindow(), type, &nominal, nullptr, text)) return -1;
  return nominal;
}
