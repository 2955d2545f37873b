// Registry templates ("*.Terv"): the whole registry layout format exported into a file or imported
// from one, the file chosen in a file dialog that starts at the last template of [PlansUserSet].
#pragma once

#include <windows.h>

namespace planora {

constexpr int kImportRegistryTemplate = 1830;
constexpr int kExportRegistryTemplate = 1831;

// The file dialog, then the chosen folder and name kept as "SablonPath" and "SablonName"; the
// export writes the whole format into the file (written beside it and renamed, so that a failure
// leaves the older template), the import reads it over the live settings (a key it lacks keeps its
// value). False when the dialog was cancelled (nothing changes) or the export could not be written.
bool ExchangeRegistryTemplateFile(HWND owner, int command);

}  // namespace planora
