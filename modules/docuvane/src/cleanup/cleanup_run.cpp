// The project cleanup run (see cleanup_run.h).
#include "cleanup/cleanup_run.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include <shellapi.h>
#include <tabulon.h>

#include "cleanup/page_list_pruning.h"
#include "cleanup/project_inventory.h"
#include "common/masterdata/masterdata_files.h"
#include "common/project/project_paths.h"
#include "common/project/store_compression.h"
#include "common/project/project_store.h"
#include "core/docuvane_state.h"
#include "records/ond.h"

namespace docuvane {

namespace {

constexpr int kCompressUnit = 12;
constexpr FILEOP_FLAGS kRecycleFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_ALLOWUNDO | FOF_NORECURSION;

bool CleanupStopped() { return Cleanup().stop.load() != 0; }

void ShowCleanupStatus(int control, const std::string& text) {
  if (Cleanup().dialog) SetDlgItemTextA(Cleanup().dialog, control, text.c_str());
}

std::string CleanupUpper(std::string text) {
  FoldAsciiUpper(&text[0]);
  return text;
}

// The path lies below one of the walk roots, and no folder or file on the way below the root is
// a link: a deletion never reaches outside the folders the inventory walked.
bool InsideWalkedFolders(const std::string& path) {
  const CleanupState& c = Cleanup();
  const std::string upper = CleanupUpper(path);
  for (const std::string& root : {c.projectFolder, c.dataListFolder}) {
    if (root.empty() || upper.size() <= root.size() || upper.compare(0, root.size(), CleanupUpper(root)) != 0) continue;
    std::string part = root;
    const std::string rest = path.substr(root.size());
    bool linked = rest.find("..") != std::string::npos;
    size_t from = 0;
    while (!linked && from < rest.size()) {
      size_t to = rest.find('\\', from);
      if (to == std::string::npos) to = rest.size();
      part += rest.substr(from, to - from);
      WIN32_FIND_DATAA data;
      HANDLE find = FindFirstFileA(part.c_str(), &data);
      if (find == INVALID_HANDLE_VALUE) {
        linked = true;  // a path that cannot be looked at is not deleted either
        break;
      }
      FindClose(find);
      linked = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
      part += "\\";
      from = to + 1;
    }
    if (!linked) return true;
  }
  return false;
}

ProjectFileRecord EmptyFolderRecord(const std::string& relative) {
  ProjectFileRecord r;
  r.Flags = kFileDirectory | kFileMarkedForDelete;
  r.Origin = kOriginProject;
  snprintf(r.Folder, sizeof r.Folder, "%s", "<Root>");
  snprintf(r.Name, sizeof r.Name, "%s", relative.c_str());
  SetFileDescription(r, "<SubDirectory>");
  snprintf(r.FoundIn, sizeof r.FoundIn, "%s", Cleanup().projectFolder.c_str());
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((Cleanup().projectFolder + relative).c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    FindClose(find);
    FILETIME local;
    if (FileTimeToLocalFileTime(&data.ftLastWriteTime, &local)) FileTimeToSystemTime(&local, &r.Modified);
  }
  return r;
}

// Appends the folder's record with its list row and removes it.
void RemoveEmptyFolder(const std::string& relative) {
  CleanupState& c = Cleanup();
  AppendProjectFileRecord(EmptyFolderRecord(relative));
  const size_t index = c.files.size() - 1;
  if (c.list && c.desc) ListControlAppendItem(c.list, c.desc, static_cast<LPARAM>(index));
  DeleteProjectFile(c.projectFolder + relative, index, true);
}

void ReopenCleanedProjectStore(int32_t writableBefore) {
  char path[MAX_PATH] = {0};
  MakeProjectAllFilePath(CurrentProjectName(), ".Let", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  const int opened = DataBaseUnitOpen(common::Stores().projectUnit, path, 1);
  // Writing is allowed again only where it was before: a store of an older version stays read-only.
  if (Ond* ond = TheOnd()) ond->project_writable = opened == 0 ? writableBefore : 0;
  if (opened >= 0) common::Stores().projectOpen = true;
}

// Compacts one store; the record's text says what came of it.
void CompressCleanupStore(size_t index) {
  CleanupState& c = Cleanup();
  ProjectFileRecord r = ProjectFileAt(index);
  const std::string path = ProjectFilePath(r);
  ShowCleanupStatus(32225, path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(kCompressUnit, path.c_str(), 1) != 0) {
    CloseDataBaseUnitQuiet(kCompressUnit);
    return;  // a store that does not open (or only for reading) keeps no mark
  }
  long lost = 0, total = 0;
  const std::string done = CleanupText(1300, "T\xf6m\xf6r\xedtve....");
  if (DataBaseGetLostSpace(kCompressUnit, &lost, &total) == 0 && lost <= 0) {
    CloseDataBaseUnitQuiet(kCompressUnit);
    AppendFileDescription(r, (" -" + done + "! [" + CleanupText(1301, "Nem kell....") + "]").c_str());
  } else {
    // The compacted copy is written beside the store as "<name>.Tmp" and put over it in one
    // checked rename: a failure anywhere leaves the store as it was and no copy behind.
    std::string temporary = path.size() > 3 ? path.substr(0, path.size() - 3) + "Tmp" : path + ".Tmp";
    HWND progress = c.dialog ? GetDlgItem(c.dialog, 32325) : nullptr;
    const bool compacted = common::CompressStoreInPlace(kCompressUnit, path.c_str(), temporary.c_str(), progress);
    CloseDataBaseUnitQuiet(kCompressUnit);
    if (compacted) {
      const double share = lost >= 1 && total >= 1 ? lost * 100.0 / total : 0.0;
      c.totals.allBytes += static_cast<int32_t>(total - lost) - r.Size;
      char text[96];
      snprintf(text, sizeof text, " -%s: [%4.2f%%]", done.c_str(), share);
      AppendFileDescription(r, text);
    } else {
      AppendFileDescription(r, (" :" + CleanupText(1307, "Sikertelen") + " " + done + "!!!").c_str());
    }
    ShowCleanupTotals();
  }
  r.Flags |= kFileCompressed;
  SetProjectFileFlags(index, r.Flags, r.Description);
  RedrawProjectFileRow(index);
}

DWORD WINAPI ProjectCleanupThread(LPVOID) {
  RunProjectCleanup();
  CleanupState& c = Cleanup();
  c.running = 0;
  c.done = true;
  State().ModuleWorkerBusy = 0;
  if (c.dialog) PostMessageA(c.dialog, WM_COMMAND, kCleanupDoneCommand, 0);
  return 0;
}

}  // namespace

bool DeleteProjectFile(const std::string& path, size_t index, bool folder) {
  CleanupState& c = Cleanup();
  if (index >= c.files.size()) return false;
  ShowCleanupStatus(32225, path);
  bool ok = false;
  if (path.size() < MAX_PATH && InsideWalkedFolders(path)) {
    if (c.settings & kToRecycle) {
      // The shell's list of names ends with two NULs.
      char from[MAX_PATH + 1] = {0};
      memcpy(from, path.data(), path.size());
      SHFILEOPSTRUCTA op{};
      op.wFunc = FO_DELETE;
      op.pFrom = from;
      op.fFlags = kRecycleFlags;
      ok = SHFileOperationA(&op) == 0;
    } else {
      ok = folder ? RemoveDirectoryA(path.c_str()) != 0 : DeleteFileA(path.c_str()) != 0;
    }
  }
  ProjectFileRecord r = ProjectFileAt(index);
  if (!ok) {
    AppendFileDescription(r, (" :" + CleanupText(1196, "Sikertelen") + "!!!").c_str());
    r.Flags |= kFileDeleteFailed;
    ++(folder ? c.totals.failedFolders : c.totals.failedFiles);
  } else {
    if (folder) {
      ++c.totals.removedFolders;
    } else {
      c.totals.notNeededBytes -= r.Size;
      --c.totals.notNeededCount;
      c.totals.allBytes -= r.Size;
      --c.totals.allCount;
      c.totals.deleteBytes += r.Size;
      ++c.totals.deleteCount;
    }
    ShowCleanupTotals();
    AppendFileDescription(r, (" -" + CleanupText(1197, "T\xf6r\xf6lve") + "!!!.....").c_str());
    r.Flags |= kFileDeleted;
  }
  SetProjectFileFlags(index, r.Flags, r.Description);
  RedrawProjectFileRow(index);
  return ok;
}

void DeleteMarkedProjectFiles() {
  CleanupState& c = Cleanup();
  ShowCleanupStatus(32324, CleanupText(1194, "\xc1llom\xe1nyok t\xf6rl\xe9se..."));
  ShowCleanupStatus(32109, CleanupText(1195, "T\xf6r\xf6lve:"));
  c.totals.deleteBytes = c.totals.deleteCount = 0;
  ShowCleanupTotals();
  for (size_t i = 0; i < c.files.size() && !CleanupStopped(); ++i) {
    const ProjectFileRecord& r = c.files[i];
    if ((r.Flags & (kFileDirectory | kFileDeleted)) || !WillDeleteProjectFile(r, c.settings)) continue;
    DeleteProjectFile(ProjectFilePath(r), i, false);
  }
}

int RemoveEmptySubfolders(const std::string& folder, const std::string& relative) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((folder + "*.*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return 1;  // what cannot be listed is left alone
  int holds = 0;
  std::vector<std::string> folders;
  do {
    if (!strcmp(data.cFileName, ".") || !strcmp(data.cFileName, "..")) continue;
    // Every other entry is content: dot-files, dot-folders and links keep their folder.
    const bool plainFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                             !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && data.cFileName[0] != '.';
    if (plainFolder)
      folders.push_back(data.cFileName);
    else
      holds = 1;
  } while (FindNextFileA(find, &data) && !CleanupStopped());
  FindClose(find);
  for (const std::string& name : folders) {
    if (CleanupStopped()) return 1;
    if (RemoveEmptySubfolders(folder + name + "\\", relative + name + "\\"))
      holds = 1;
    else
      RemoveEmptyFolder(relative + name);
  }
  return holds;
}

void RemoveEmptyProjectFolders() {
  CleanupState& c = Cleanup();
  ShowCleanupStatus(32324, CleanupText(1302, "\xdcres mapp\xe1k t\xf6rl\xe9se..."));
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((c.projectFolder + "*.*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return;
  std::vector<std::string> folders;
  do {
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
        data.cFileName[0] != '.')
      folders.push_back(data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  for (const std::string& name : folders) {
    if (CleanupStopped()) return;
    if (!RemoveEmptySubfolders(c.projectFolder + name + "\\", name + "\\")) RemoveEmptyFolder(name);
  }
}

void CompressProjectDataBases() {
  CleanupState& c = Cleanup();
  ShowCleanupStatus(32324, CleanupText(1199, "T\xe1rak t\xf6m\xf6r\xedt\xe9se..."));
  HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  Ond* ond = TheOnd();
  const int32_t writable = ond ? ond->project_writable : 0;
  if (common::Stores().projectOpen) {
    CloseDataBaseUnitQuiet(common::Stores().projectUnit);
    common::Stores().projectOpen = false;
  }
  if (ond) ond->project_writable = 0;
  for (size_t i = 0; i < c.files.size() && !CleanupStopped(); ++i)
    if ((c.files[i].Flags & 0x78) == kFileDataBaseFile) CompressCleanupStore(i);
  ReopenCleanedProjectStore(writable);
  SetCursor(cursor);
}

void RunProjectCleanup() {
  CleanupState& c = Cleanup();
  c.stop = 0;
  c.runStarted = true;
  DeleteMarkedProjectFiles();
  if (!CleanupStopped()) RemoveEmptyProjectFolders();
  if (!CleanupStopped() && c.list) RedrawListVisibleItems(c.list);
  if (!CleanupStopped()) ClearUnusedPageLists();
  if (!CleanupStopped()) CompressProjectDataBases();
  if (c.list) RedrawListVisibleItems(c.list);
}

void StartProjectCleanup() {
  CleanupState& c = Cleanup();
  c.running = 1;
  State().ModuleWorkerBusy = 1;
  if (!StartModuleWorkerThread(ProjectCleanupThread)) c.running = 0;
}

}  // namespace docuvane
