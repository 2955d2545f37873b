// The host's attribute choosers as the settings dialogs use them: each kind of style has one
// current slot in the host's drawing settings, which its chooser edits in a modal dialog.
#pragma once

#include <stddef.h>

#include <windows.h>

namespace setvane {

enum class HostStyleKind { kLine, kFill, kText, kSymbol };

// The host's current slot of the kind and its size; null without a host.
void* HostStyleSlot(HostStyleKind kind, size_t* size);
// The host's chooser of the kind on its slot; non-zero when the user accepted.
int RunHostStyleChooser(HWND dialog, HostStyleKind kind);
// The style edited through the host's chooser: the style is put into the slot, the chooser runs,
// an accepted choice is taken back into the style, and the slot gets the host's own value back,
// accepted or not. 1 when accepted (0 also without a host).
int ChooseStyleKeepingHostSlot(HWND dialog, HostStyleKind kind, void* style);

}  // namespace setvane
