// The owner codes of the certified databases (host settings) and the owner check of this
// installation (see hubrix/qualified_owner.h).
#include <string.h>

#include <hubrix/qualified_owner.h>

#include "common/base/small_routines.h"
#include "core/core.h"
#include "qualified_internal.h"
#include "records/ond.h"

namespace hubrix {
namespace {

constexpr int kCodeWidth = 6;

struct OwnerCodeSetting {
  const char* key;
  const char* fallback;
};
const OwnerCodeSetting kOwnerCodes[] = {{"OwnerCode", "BRX000"}, {"SecondOwnerCode", "BRX001"}};

bool SameCode(const char* a, const char* b) { return a && b && a[0] != 0 && strncmp(a, b, kCodeWidth) == 0; }

void InstallationCode(char (&out)[kCodeWidth + 1]) {
  memset(out, 0, sizeof out);
  FieldText(TheOnd().installation_code, kCodeWidth, out, sizeof out);
}

void OwnerCode(int which, char (&out)[kCodeWidth + 1]) {
  char value[32] = {0};
  GetPrivateProfileStringA("Qualified", kOwnerCodes[which].key, kOwnerCodes[which].fallback, value, sizeof value,
                           HostIniPath());
  memset(out, 0, sizeof out);
  CopyTextToField(out, value, kCodeWidth);
}

}  // namespace
}  // namespace hubrix

using namespace hubrix;

int GetQualifiedOwnerCode(int which, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = 0;
  if (which < 0 || which > 1) return 0;
  char code[kCodeWidth + 1];
  OwnerCode(which, code);
  FieldText(code, kCodeWidth, buffer, size);
  return 1;
}

int IsQualifiedOwnerInstallation(void) {
  char installation[kCodeWidth + 1];
  InstallationCode(installation);
  for (int which = 0; which < 2; ++which) {
    char code[kCodeWidth + 1];
    OwnerCode(which, code);
    if (SameCode(installation, code)) return 1;
  }
  return 0;
}

int GetQualifiedOwnerRights(const char* databaseOwnerCode) {
  char installation[kCodeWidth + 1];
  InstallationCode(installation);
  char first[kCodeWidth + 1];
  OwnerCode(0, first);
  if (SameCode(installation, first)) return QUALIFIED_RIGHT_OWNER;
  char stored[kCodeWidth + 1] = {0};
  if (databaseOwnerCode) strncpy(stored, databaseOwnerCode, kCodeWidth);
  if (SameCode(installation, stored)) return QUALIFIED_RIGHT_EDITOR;
  return QUALIFIED_RIGHT_VIEWER;
}
