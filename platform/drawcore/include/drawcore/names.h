// File names that Drawcore builds from the host record: resource libraries, help files, paths under
// the installation drive; the host's version text and its remembered user-state integers.
#pragma once

#include "drawcore/types.h"

WIN32_BEGIN_DECLS

// Resource library: installation root (+6462) + base without its leading backslashes + second
// language code (+6445) + "Rc.dll"; when that does not fit, base + code + "Rc.dll"; else an empty
// name and a beep. The result's length, 0 when empty.
WIN32_API int SetSystemRcName(const char* base, char* out, int size);
// Help file: installation root + "ZarvoWin32\Strovan\Help\" + base + second language code + ".chm"
// (a base with a backslash is taken as a path under the root instead); it becomes the current help
// file. The result's length, 0 when it does not fit.
WIN32_API int SetSystemHelpName(const char* base, char* out, int size);
// The installation drive ("C:") put in front of a path that starts with a backslash; other paths
// are copied. The result's length, 0 when it does not fit.
WIN32_API int InsertDriveName(const char* path, char* out, int size);
WIN32_API void GetBaseSystemVersion(char* buffer, int size);
// Reads (mode 0) or writes (mode 1) a remembered integer of the host's user state, clamped to
// [lower, upper]; reading a missing key gives the default.
WIN32_API int UserState_Int(const char* section, const char* key, const char* format, int defaultValue, int* value,
                            int mode, int lower, int upper);

WIN32_END_DECLS
