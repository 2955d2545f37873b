// The call log: what the stand-in records instead of doing it (sounds, help, documents opened,
// programs started), as text entries such as "PlaySound C:\ZarvoWin32\Strovan\ElemzesKesz.Wav".
// Thread-safe; tests read and clear it. The oldest entries are dropped past 10,000.
#pragma once

#include <string>
#include <vector>

#include "win32/base_types.h"

namespace standin {

ZARVO_EXPORT void RecordCall(const std::string& entry);
ZARVO_EXPORT std::vector<std::string> CallLog();
ZARVO_EXPORT void ClearCallLog();

}  // namespace standin
