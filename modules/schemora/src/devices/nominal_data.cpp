// The nominal data selection (see nominal_data.h).
#include "nominal_data.h"

#include <string.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/masterdata/masterdata_files.h"
#include "device_identity_texts.h"
#include "device_record_ops.h"
#include "device_work_state.h"
#include "frame/circuit_state.h"
#include "host/strovan_libraries.h"
#include "records/ond.h"

namespace schemora {

namespace {

constexpr int kTypelessMessage = 126;
using SetTorzsMainProc = int (*)(ApplDllVezMu*, Ond*);
using KeszulekAdatKivalasztProc = int (*)(HWND, const char*, const char*, int, int*, char*, char*, char*, char*);

}  // namespace

int CallPickoraKeszulekAdatKivalaszt(HWND owner, int type, int* nominal, const void* maker33, char* text64) {
  StrovanLibraryHold hold{LoadStrovanLibrary(owner, "Pickora.dll", "Pickora.Dll")};
  if (!hold.library) return 0;
  // A missing entry is named by the binder's own text.
  auto bind = reinterpret_cast<SetTorzsMainProc>(GetProcAddress(hold.library, "SetTorzsMain"));
  if (!bind) {
    StrovanBoxQuestion(owner, Resources(), kLibraryMissingMessage, "Proc: SetTorzsMain", 16, 0);
    return 0;
  }
  if (!bind(common::Module().host, common::Module().ond)) return 0;
  auto pick = reinterpret_cast<KeszulekAdatKivalasztProc>(GetProcAddress(hold.library, "KeszulekAdatKivalaszt"));
  if (!pick) {
    StrovanBoxQuestion(owner, Resources(), kLibraryMissingMessage, "Proc: SetKeszulekAdat", 16, 0);
    return 0;
  }
  char folder[256] = {};
  strncpy(folder, common::MasterDataFolder(), sizeof folder - 1);
  // The maker's name as a terminated text (the picker takes at most 24 characters of it).
  char maker[34] = {};
  memcpy(maker, maker33, 33);
  char v1[24] = {}, v2[24] = {}, v3[24] = {};
  if (!pick(owner, folder, maker, type, nominal, v1, v2, v3, text64)) return 0;
  return *nominal > 0 ? 1 : 0;
}

int SelectDeviceNominalData(HWND dialog) {
  DeviceWorkRecord& w = common::CurrentDevice();
  if (w.typeReference <= 0) {
    StrovanBoxQuestion(dialog, Resources(), kTypelessMessage, "", 16, 0);
    return 0;
  }
  DeviceDialogState& d = DeviceDialog();
  int nominal = d.nominalNumber;
  char text[64] = {};
  if (!CallPickoraKeszulekAdatKivalaszt(dialog, w.typeReference, &nominal, w.typeSource, text) || nominal <= 0) return 0;
  memset(w.nominalText, 0, sizeof w.nominalText);
  memcpy(w.nominalText, text, strnlen(text, sizeof w.nominalText - 1));
  memcpy(d.nominalText, w.nominalText, sizeof d.nominalText);
  d.nominalNumber = nominal;
  SetNominalDataLabels(dialog, w.attributeTexts, 32114, 32115, 32116);
  ShowNominalDataValues(dialog, w.nominalText);
  return 1;
}

}  // namespace schemora
