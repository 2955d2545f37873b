// The path layer: every Windows path the system builds ("C:\ZarvoWin32\Strovan\Hubrix.Dll",
// "\\ZarvoWin32\\Strovan\\Hubrix", "zarvowin32/strovan/hubrix") is mapped onto the folder that
// stands for the drive root. Separators may be either slash, the drive letter is optional and
// ignored, letters match in any case, and names are Windows-1250 texts kept on disk as UTF-8.
// All file access of the stand-ins goes through here.
#pragma once

#include <string>

#include "win32/base_types.h"

WIN32_BEGIN_DECLS
// Sets the host folder that stands for the drive root. Without a call the environment variable
// ZARVO_ROOT names it, else the process's working folder.
ZARVO_EXPORT void ZarvoSetDriveRoot(const char* hostFolder);
ZARVO_EXPORT const char* ZarvoGetDriveRoot(void);
WIN32_END_DECLS

namespace standin {

// Host path of a Windows path. Relative paths are taken from the current Windows folder
// (GetCurrentDirectory). "." and ".." are resolved by name, never above the drive root.
// Existing names are found whatever their letter case; names that do not exist yet keep the
// spelling given. An empty result means the path cannot be mapped (UNC paths, empty input).
ZARVO_EXPORT std::string MapPath(const char* windowsPath);

// Normal Windows form of a path: drive "C:", backslashes, "." and ".." resolved.
ZARVO_EXPORT std::string NormalWindowsPath(const char* windowsPath);

// Windows path of a host path under the drive root ("" when it lies outside).
ZARVO_EXPORT std::string WindowsPathOf(const std::string& hostPath);

// The current Windows folder, in normal form ("C:\" at start).
ZARVO_EXPORT std::string CurrentWindowsFolder();
ZARVO_EXPORT bool SetCurrentWindowsFolder(const char* windowsPath);

// Tells the layer that a folder's contents changed, so a cached listing is read again.
ZARVO_EXPORT void ForgetFolderListing(const std::string& hostFolder);

// The stand-in's own change of entries of one folder (a file created, deleted or renamed), kept in
// the folder's cached listing instead of dropping it, so that making many files in one folder does
// not read the folder again at each. Watch the folder just before the change, note the changed
// names (host paths inside it) just after: the listing is kept only when the folder had not moved
// since it was read; otherwise it is dropped and read again at the next lookup, as before. An entry
// made beside the stand-in in the instant between the watch and the change is not in the listing:
// its exact name is found, another spelling of it only after the folder's next outside change.
struct FolderEntryWatch {
  std::string folder;
  long long beforeSec = 0;
  long beforeNsec = 0;
  bool held = false;  // the listing was current when the watch began
};
ZARVO_EXPORT FolderEntryWatch WatchFolderOf(const std::string& hostPath);
ZARVO_EXPORT void NoteFolderEntries(const FolderEntryWatch& watch, const std::string* hostPaths, int count);

// Checks for paths that come from outside input.
// A plain name: not empty, no separator, no drive, not "." or "..", no control characters and
// none of < > : " | ? *.
ZARVO_EXPORT bool IsPlainName(const char* name);
// True when path, resolved, lies inside folder (or is it); both are Windows paths.
ZARVO_EXPORT bool PathStaysInside(const char* folder, const char* path);

}  // namespace standin
