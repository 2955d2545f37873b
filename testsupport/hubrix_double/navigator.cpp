// The recording double of the exports of <hubrix/navigator.h>.
#include <hubrix/navigator.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

// Both calls are recorded and answered from named results; the check falls back to 0 and the sent
// message to 1, and no message is sent.
int NAVIGATOR_Funkcion_Check(void) {
  Record("NAVIGATOR_Funkcion_Check");
  return static_cast<int>(Result("NAVIGATOR_Funkcion_Check"));
}

int SendNavigatorMessage(const char* text) {
  Record("SendNavigatorMessage", {}, {Text(text)});
  return static_cast<int>(Result("SendNavigatorMessage", 1));
}
