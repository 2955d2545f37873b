// The questions before acting (see device_questions.h).
#include "libs/devicedialogs/device_questions.h"

#include <hubrix/messages.h>

#include "libs/devicedialogs/dialog_host.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace schemora {

int AskConfirmDeclined(HWND owner, int messageId) {
  const Ond* ond = DialogOnd();
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  if (!system || system->confirm_questions == 0) return 0;
  return StrovanBoxQuestion(owner, DialogResources(), messageId, "", 16, 4) == IDYES ? 0 : 1;
}

}  // namespace schemora
