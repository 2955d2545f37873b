// The cable marks of the moved field's cables on every page of the field, rewritten after the
// cable move commit: each gets its cable's new field, number and letter.
#pragma once

#include <windows.h>

namespace schemora {

// The walk over every page of the current plan (grid planes only; nothing is drawn).
void RewriteMovedCableMarks(HWND dialog);
// One page: 1 when a mark changed. The text of 12023 starts from pageText.
int RewritePageMovedCableMarks(HWND dialog, const char* pageText);

}  // namespace schemora
