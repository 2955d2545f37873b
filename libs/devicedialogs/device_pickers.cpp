#include "libs/devicedialogs/device_pickers.h"

#include <string.h>

#include <drawcore.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/pickora_binding.h"
#include "common/masterdata/pickora_exports.h"

namespace schemora {
namespace {

using SetKeszulekTipusProc = pickora_exports::SetKeszulekTipusProc;
using KeszulekAdatKivalasztProc = pickora_exports::KeszulekAdatKivalasztProc;

constexpr size_t kFolderBytes = 256;
constexpr size_t kScratchBytes = 24;

}  // namespace

int CallPickoraSetKeszulekTipus(HWND owner, const char* signCode, int symbolNumber, int32_t* type, int32_t* nominal,
                                uint8_t* record, int scopeFlags, const char* maker) {
  const int chosen = common::CallPickora<SetKeszulekTipusProc>(
      owner, "SetKeszulekTipus",
      [&](SetKeszulekTipusProc pick) { return pick(owner, signCode, symbolNumber, type, nominal, record, scopeFlags, maker); },
      "Proc: SetKeszulekTipus");
  DrawingDataAdress(0);
  return chosen ? 1 : 0;
}

int CallPickoraKeszulekAdatKivalaszt(HWND owner, int type, int32_t* nominal, const char* maker, char* text64) {
  // The folder whole in the module's buffer; one too long for it goes as it is, and the picker
  // refuses it rather than open a cut one.
  static char buffer[kFolderBytes];
  const char* data = common::MasterDataFolder();
  if (!data) data = "";
  const char* folder = data;
  if (strnlen(data, kFolderBytes) < kFolderBytes) {
    strcpy(buffer, data);
    folder = buffer;
  }
  const int chosen = common::CallPickora<KeszulekAdatKivalasztProc>(
      owner, "KeszulekAdatKivalaszt",
      [&](KeszulekAdatKivalasztProc pick) {
        char scratch[3][kScratchBytes] = {};
        return pick(owner, folder, maker, type, nominal, scratch[0], scratch[1], scratch[2], text64);
      },
      "Proc: SetKeszulekAdat");
  return chosen && nominal && *nominal > 0 ? 1 : 0;
}

}  // namespace schemora
