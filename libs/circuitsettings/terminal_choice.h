// The terminal choice "SorkapocsValasztBox": what the next connection points are (a junction
// point, a screw connection point or a terminal of a strip-list entry), on which strip of the
// mounting place, with which designation display, two-cell form and construction state, packed
// into the terminal option word.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "libs/circuitsettings/circuit_settings_carrier.h"

WIN32_BEGIN_DECLS
WIN32_API INT_PTR CALLBACK SorkapocsValasztDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_END_DECLS

namespace circuitsettings {

// The choice as the callers read it: kind 0 junction, 1 screw point, n + 2 terminal of entry n.
struct LastTerminalChoiceState {
  int32_t kind = 0;
  int32_t stripNumber = 0;
  int32_t options = 0x201;
};
LastTerminalChoiceState& LastTerminalChoice();

// Opens the box from the choice remembered in the project settings (use-given 0) or from the
// caller's LastTerminalChoice (1): 1 after OK with LastTerminalChoice set (and with use-given 0
// the project settings, when the choice changed), 0 after Cancel.
int ShowSorkapocsValasztBox(HWND parent, int useGiven);
// The box on a default-terminal slot's choice (a kind of -1: the box's own last choice), for the
// circuit plan settings of either carrier: 1 after OK with *choice the chosen one, else 0. The
// box's own last choice is its again afterwards, accepted or not.
int ChooseTerminalForSlot(HWND owner, TerminalSlotChoice* choice);
// The dialog state's option word: shown | side | direction << 2 | construction state << 5 |
// two-cell flags.
int32_t PackTerminalChoiceOptions();
// The dialog state set from a choice.
void UnpackTerminalChoice(const LastTerminalChoiceState& choice);

void UpdateTerminalSymbolButtons(HWND dialog);
void SelectTerminalForChoice(HWND dialog, LPARAM row);
// The stop box of an inconsistent strip order (module strings 443 and 442).
void WarnTerminalStripOrderInconsistent(HWND owner);

}  // namespace circuitsettings
