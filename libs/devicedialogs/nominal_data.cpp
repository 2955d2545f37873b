// The nominal data selection (see nominal_data.h).
#include "libs/devicedialogs/nominal_data.h"

#include <string.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/masterdata/masterdata_files.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/device_pickers.h"
#include "libs/devicedialogs/dialog_host.h"
#include "records/ond.h"

namespace schemora {

namespace {

constexpr int kTypelessMessage = 126;

}  // namespace

int SelectDeviceNominalData(HWND dialog) {
  DeviceWorkRecord& w = common::CurrentDevice();
  if (w.typeReference <= 0) {
    StrovanBoxQuestion(dialog, DialogResources(), kTypelessMessage, "", 16, 0);
    return 0;
  }
  DeviceDialogState& d = DeviceDialog();
  int nominal = d.nominalNumber;
  char text[64] = {};
  // The maker's name as a terminated text (the picker takes at most 24 characters of it).
  char maker[sizeof w.typeSource + 1] = {};
  memcpy(maker, w.typeSource, sizeof w.typeSource);
  // The picker works on the local nominal and text, so a cancelled choice or a number of 0 or less
  // leaves the record and the dialog state as they were.
  if (!CallPickoraKeszulekAdatKivalaszt(dialog, w.typeReference, &nominal, maker, text) || nominal <= 0) return 0;
  // Clearing the whole field first keeps the tail of a longer old text from showing behind a
  // shorter new one, and the last byte stays zero.
  memset(w.nominalText, 0, sizeof w.nominalText);
  memcpy(w.nominalText, text, strnlen(text, sizeof w.nominalText - 1));
  // Copies as many bytes as the state's field holds, so that field must not be larger than the
  // record's.
  memcpy(d.nominalText, w.nominalText, sizeof d.nominalText);
  d.nominalNumber = nominal;
  SetNominalDataLabels(dialog, w.attributeTexts, 32114, 32115, 32116);
  ShowNominalDataValues(dialog, w.nominalText);
  return 1;
}

}  // namespace schemora
