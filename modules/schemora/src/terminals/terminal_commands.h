// The commands on single connection points: placing terminals (13024, also 10040) with the
// remembered kind or the choice box and a live preview, deleting connection points (10118) and
// picking one for the terminal modification (10109).
#pragma once

#include <stdint.h>

#include <windows.h>

WIN32_BEGIN_DECLS
// The placing command's step: one point places a connection point of the current kind.
WIN32_API void SorkapocsEltarol(void);
WIN32_END_DECLS

namespace schemora {

// The kind the placing command places while it runs.
struct TerminalPlaceKind {
  int type = 0;
  int stripIndex = 0;
  uint32_t options = 0;
};
TerminalPlaceKind& PlaceKind();

void StartTerminalPlaceCommand();
void TerminalPlaceRubber(int flags);
void StartTerminalDeleteCommand();
void TerminalDeleteStep();
void StartTerminalModifyCommand();
void TerminalModifyStep();

}  // namespace schemora
