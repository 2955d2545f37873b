// The copy of one file of a data refresh: through the 32000-byte buffer of CopyFileWithBuffer into
// a temporary file beside the target, renamed over the target only when it is complete, so that
// the target is always the old file or the new one.
#pragma once

#include <windows.h>

namespace datora {

// The answers of CopyFileWithBuffer: 0 go on (the file copied, or its error passed over with the
// target left as it was), 1 stop. copied (when given) tells whether the target is the new file.
int CopyRefreshFile(HWND owner, const char* source, const char* target, int ask, bool* copied = nullptr);

}  // namespace datora
