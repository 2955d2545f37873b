// The cleanup run behind "ProjectClearBox": on a worker, the files that the marks and settings
// select are deleted (to the recycle bin or for good), the folders left empty are removed, and
// every record store of the project folder that has lost space is compacted. Each record the run
// touches gets its result appended to its description.
#pragma once

#include <stddef.h>

#include <string>

#include "cleanup/project_files.h"

namespace docuvane {

// Deletes one file or empty folder of the inventory and records the result. Only a path inside
// one of the inventory's walk roots, reached through no link, is deleted; any other fails.
bool DeleteProjectFile(const std::string& path, size_t index, bool folder);
// The four phases, in their order.
void DeleteMarkedProjectFiles();
void RemoveEmptyProjectFolders();
void CompressProjectDataBases();
// The folder tree (with its trailing backslash) holds something: 1. Its empty subfolders are
// given folder records and removed on the way, bottom up.
int RemoveEmptySubfolders(const std::string& folder, const std::string& relative);
// The whole run, as its worker runs it.
void RunProjectCleanup();
// Starts RunProjectCleanup on a worker (a beep when it cannot be started).
void StartProjectCleanup();

// Posted by the cleanup's worker to the dialog when it has ended.
constexpr int kCleanupDoneCommand = 32191;

}  // namespace docuvane
