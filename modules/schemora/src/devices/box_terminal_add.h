// Command 13021: terminal points added to a placed box: a flagged border cell of an untyped box,
// or a box device's unplaced points chosen in its terminal list and placed by the sequence.
#pragma once

#include <drawcore.h>

namespace schemora {

void StartAddBoxTerminalsCommand();

}  // namespace schemora

WIN32_BEGIN_DECLS
WIN32_API void AddBoxTerminalRubber(int flags);
WIN32_API void AddBoxTerminalsStep(void);
WIN32_END_DECLS
