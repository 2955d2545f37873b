// The recording double of the exports of <hubrix/qualified_owner.h>.
#include <hubrix/qualified_owner.h>

#include "double_internal.h"

using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

int GetQualifiedOwnerCode(int which, char* buffer, int size) {
  Record("GetQualifiedOwnerCode", {which, size});
  if (buffer && size > 0) buffer[0] = 0;
  return static_cast<int>(Result("GetQualifiedOwnerCode"));
}

int IsQualifiedOwnerInstallation(void) {
  Record("IsQualifiedOwnerInstallation");
  return static_cast<int>(Result("IsQualifiedOwnerInstallation"));
}

int GetQualifiedOwnerRights(const char* databaseOwnerCode) {
  Record("GetQualifiedOwnerRights", {}, {Text(databaseOwnerCode)});
  return static_cast<int>(Result("GetQualifiedOwnerRights"));
}
