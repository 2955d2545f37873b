// The questions the device and sheet commands ask before they act.
#pragma once

#include <windows.h>

namespace schemora {

// While the system's ask-before-acting switch is on: the message as a Yes/No question, 1 unless
// the answer is Yes. With the switch off: 0, nothing asked.
int AskConfirmDeclined(HWND owner, int messageId);

}  // namespace schemora
