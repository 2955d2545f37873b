// The inventory of a project folder: one record per file (and per folder the cleanup removes),
// the flags the catalogue, the user and the cleanup run give it, the totals shown with the list,
// the settings word of the cleanup and the one rule that decides what a cleanup deletes. The
// records live in memory only, from the first drawing of the cleanup dialog until it closes.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <atomic>
#include <vector>

#include <windows.h>

namespace docuvane {

// ProjectFileRecord flags.
constexpr uint16_t kFileNeeded = 0x0001;           // the project uses it: never marked or deleted
constexpr uint16_t kFileNotNeeded = 0x0002;        // a known file that may go
constexpr uint16_t kFileMarkedForDelete = 0x0004;  // by the user; folder records
constexpr uint16_t kFileDeleted = 0x0008;
constexpr uint16_t kFileDeleteFailed = 0x0010;
constexpr uint16_t kFileDataBaseFile = 0x0020;     // a record store the cleanup compresses
constexpr uint16_t kFileCompressed = 0x0040;       // compressed, or never to be (the SQLite file)
constexpr uint16_t kFileDirectory = 0x0080;        // a folder record
constexpr uint16_t kFileKindTxt = 0x0100;
constexpr uint16_t kFileKindKab = 0x0200;
constexpr uint16_t kFileKindLis = 0x0400;
constexpr uint16_t kFileKindMis = 0x0800;
constexpr uint16_t kFileKindKes = 0x1000;
constexpr uint16_t kFileKindDbf = 0x2000;
constexpr uint16_t kFilePlanKindNotInUse = 0x4000;
constexpr uint16_t kFileRemakeable = 0x8000;
constexpr uint16_t kFileKinds = 0x3F00;

// Where a record was found (Origin): the project folder, the data list page folder, or 1..254 the
// folder of that field.
constexpr int16_t kOriginProject = 0;
constexpr int16_t kOriginDataList = -1;

struct ProjectFileRecord {
  uint16_t Flags = 0;
  int16_t Origin = 0;
  char Folder[252] = {0};      // relative to the project folder, with a trailing backslash
  char Name[128] = {0};        // the file name; a folder record: the folder relative to the project
  char Description[64] = {0};  // the catalogue text and the cleanup's result
  SYSTEMTIME Modified = {};    // local time
  int32_t Size = 0;
  // The folder (with its backslash) in which the walk found the file: the full path is FoundIn +
  // Name. The data list pages carry "List\" as Folder but lie in the data list page folder, so the
  // path is never rebuilt from Folder.
  char FoundIn[MAX_PATH] = {0};
};

// The nine counters of the cleanup's totals.
struct CleanupTotals {
  int32_t allBytes = 0, allCount = 0;
  int32_t notNeededBytes = 0, notNeededCount = 0;
  int32_t deleteBytes = 0, deleteCount = 0;  // during a run: deleted so far
  int32_t failedFiles = 0, failedFolders = 0, removedFolders = 0;
};

// The [ProjectClear] settings word.
constexpr int32_t kViewAll = 0x001;
constexpr int32_t kViewUnclassified = 0x002;
constexpr int32_t kViewDeleted = 0x004;
constexpr int32_t kViewBits = 0x007;
constexpr int32_t kDeleteTxt = 0x008;  // then Kab, Lis, Mis, Kes, Dbf: the kind bits' settings
constexpr int32_t kDeleteNoPlan = 0x200;
constexpr int32_t kDeleteRemade = 0x400;
constexpr int32_t kToRecycle = 0x800;
// Every kind deleted, plans and results kept, to the recycle bin, every file shown.
constexpr int32_t kDefaultClearSettings = 0x9F9;

// Whether the record is one the cleanup deletes under the settings word.
bool WillDeleteProjectFile(const ProjectFileRecord& r, int32_t settings);
// Whether "mark all" may mark it: not needed, and neither a kind nor a plan part nor a result
// that the settings decide about.
bool IsFreelyMarkable(const ProjectFileRecord& r);

// The three answers of a count over the inventory, with the not-needed and to-delete totals.
struct CleanupCount {
  bool willDelete = false;  // false also while the project store may not be written
  bool canMark = false;
  bool anyMarked = false;
  int32_t notNeededBytes = 0, notNeededCount = 0, deleteBytes = 0, deleteCount = 0;
};
CleanupCount CountCleanup(const std::vector<ProjectFileRecord>& files, int32_t settings, bool storeWritable,
                          const std::atomic<int>* stop);

// Blank-separated groups of three digits: 1234567 -> "  1 234 567", 5 -> "  5".
void FormatGroupedNumber(char* text, long long value, size_t size);

// The kind bit of a file name's three-letter extension ("notes.txt" -> KindTxt), else 0.
uint16_t ProjectFileKindOf(const char* name);

// A copy of text cut to fit the record's description with its NUL.
void SetFileDescription(ProjectFileRecord& r, const char* text);
void AppendFileDescription(ProjectFileRecord& r, const char* text);

// Upper-cases ASCII a..z only, as the catalogue compares names.
void FoldAsciiUpper(char* text);

}  // namespace docuvane
