// The recording double of the exports of <hubrix/sign_in.h> that the module libraries call.
#include <hubrix/sign_in.h>

#include "double_internal.h"

using hubrix_double::Record;

// Records the call and leaves the text as it is.
void ConvertString(char*, int length, int direction) { Record("ConvertString", {length, direction}); }

// Records the call; the caller clears the password it handed over.
int WritePassWordToRegistry(void) {
  Record("WritePassWordToRegistry", {});
  return 1;
}
