// The inventory of the project folder behind the cleanup dialog: every file of the project folder,
// of the data list page folder and of each planned field's folder becomes a ProjectFileRecord, and
// the built-in catalogue of what a project uses judges each one (needed, not needed, re-makable,
// part of a plan kind not in use, record store). The walks never follow a link: a linked folder or
// file is neither listed nor looked into. The inventory only reads.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <windows.h>

#include "cleanup/project_files.h"
#include "common/lists/list_control.h"

namespace docuvane {

// The cleanup's module-wide state: the inventory, its totals, the settings word and the flags that
// the dialog and its one worker at a time share (plain words polled by the worker).
struct CleanupState {
  // The worker appends records and changes them while the dialog thread draws their rows: both
  // take the lock for the records, never across a message to a window.
  std::mutex lock;
  std::vector<ProjectFileRecord> files;
  size_t cursor = 0;
  CleanupTotals totals;
  int32_t settings = kDefaultClearSettings;
  // 0 run; 1 stop; 2 or 7: stop, and the worker posts that command to close the dialog.
  std::atomic<int> stop{0};
  std::atomic<int> running{0};  // a worker runs
  bool runStarted = false;
  bool inventoryComplete = false;  // the inventory ended without a stop: only then may a run start
  bool done = false;            // a cleanup run has ended: no more marking
  HWND dialog = nullptr;        // the cleanup dialog (null: no window to show anything in)
  HWND list = nullptr;          // its file list
  ListControlDesc* desc = nullptr;
  // The walk roots, each with its trailing backslash: the project folder and the data list folder.
  std::string projectFolder;
  std::string dataListFolder;
};
CleanupState& Cleanup();

// Posted by the inventory's worker to the dialog when it ended without a stop: the dialog then
// enables its options, fills the list by the view and recounts.
constexpr int kInventoryDoneCommand = 32190;

// ---- The inventory's records ----

// Empties the inventory.
void ResetProjectInventory();
int AppendProjectFileRecord(const ProjectFileRecord& record);
// 1 and the record; beyond the end 0 and a zeroed record whose description names the fault.
int GetProjectFileRecord(size_t index, ProjectFileRecord* out);
int RewindProjectFiles();
int NextProjectFile(ProjectFileRecord* out);
int SetProjectFileFlags(size_t index, uint16_t flags, const char* description);
// A copy of the record of that index (an empty one beyond the end), taken under the lock.
ProjectFileRecord ProjectFileAt(size_t index);
// The full path of a record: the folder it was found in and its name.
std::string ProjectFilePath(const ProjectFileRecord& r);

// ---- The walk and the catalogue ----

// Judges the file of that full path (ASCII letters folded): the first record of that path gets
// the flags ORed in and the description; the not-needed and to-delete totals follow.
void ClassifyProjectFile(const char* path, uint16_t flags, const char* description);
// Lists the folder (with its trailing backslash) into the inventory: every file, then every
// subfolder whose name does not begin with "." and is neither a link nor one of the skipped
// folders, under relative + name + "\".
void WalkProjectFolder(const std::string& folder, const std::string& relative, int16_t origin,
                       const std::vector<std::string>& skipped);
// The whole inventory, as the worker runs it (the records and totals anew).
void RunProjectInventory();
// Starts RunProjectInventory on a worker (a beep when it cannot be started).
void StartProjectInventory();

// ---- Page lists not in use ----

// The page list the selectors made current: its counts and stamp data loaded.
struct PageListState {
  bool titled = false;      // a title that is neither empty nor "?"
  bool questioned = false;  // the title is "?"
  int pages = 0;
};
PageListState CurrentPageListState();
// A list is not in use when it has no title, or "?" while no device of the field uses its pages.
// The inventory judges its page files by this rule and the cleanup empties the same lists.
bool PageListUnused(const PageListState& list, bool devicesUseIt);
// Which pages the devices of the open field store use: bit 1 circuit pages, bit 2 single-line
// pages (the stop flag ends the reading).
int FieldDeviceUse();

// ---- The list files the catalogue reads ----

struct MaterialListNames {
  char cables[22] = "Kabelok";
  char devices[22] = "Keszulekek";
  char others[22] = "EgyebAnyagok";
};
// The three list names of a material list file (".Lis", any of its three versions): 1 when the
// file was understood; 0 for a file that does not open (the defaults kept) or an unknown header
// (the names cleared).
int ReadMaterialListNames(const char* path, MaterialListNames* names);
// The same on the file's bytes.
int ParseMaterialListNames(const unsigned char* data, size_t size, MaterialListNames* names);
// The list name of a 59-byte list state file ("AnyagLista.Sta", "KabelLists.Sta"): the text from
// byte 1. False when the file does not open; the name is left as it was then.
bool ReadListStateName(const char* path, char* name, size_t size);
// The same on the file's bytes (at most 59 are taken).
void ParseListStateName(const unsigned char* data, size_t size, char* name, size_t nameSize);

// The cleanup's own texts: the module string of the id, else the text given.
std::string CleanupText(int id, const char* fallback);

// Shows the totals of all, not needed and to-delete files in the dialog.
void ShowCleanupTotals();
// Redraws the list row that shows the record of that index.
void RedrawProjectFileRow(size_t index);

}  // namespace docuvane
