#include "common/base/shared_records_check.h"

#include "common/base/version_text.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace common {

const char* HostRecordFault(const ApplDllVezMu* host) {
  constexpr int kHostRecordSize = 10009;
  if (!host || !SlotIs(host->version, "V9.11")) return "System Data version error! ('ApplDllVezMu' structura)";
  if (host->record_size != kHostRecordSize) return "System Data long error! ('ApplDllVezMu' structura)";
  return nullptr;
}

const char* OndRecordFault(const Ond* ond) {
  constexpr int kOndSize = 287243;
  if (!ond || !SlotIs(ond->version, "V10.0")) return "System Data version error! ('Ond' structura)";
  if (ond->record_size != kOndSize) return "System Data long error! ('Ond' structura)";
  return nullptr;
}

}  // namespace common
