// The questions before acting (see device_questions.h).
#include "device_questions.h"

#include <hubrix/messages.h>

#include "frame/circuit_state.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace schemora {

// Returns 1 only when the question is shown and not answered with Yes; with confirmations off or
// no system block it returns 0 without asking.
int AskConfirmDeclined(HWND owner, int messageId) {
  const Ond* ond = TheOnd();
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  if (!system || system->confirm_questions == 0) return 0;
  return StrovanBoxQuestion(owner, Resources(), messageId, "", 16, 4) == IDYES ? 0 : 1;
}

}  // namespace schemora
