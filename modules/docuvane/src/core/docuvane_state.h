// The documentation module's module-wide state: the option record "Print.Sta", the texts the
// start loads, what the open step holds (stores, work blocks, the field shown) and the worker
// flags of the long runs.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <atomic>

#include <windows.h>

#include "common/base/module_records.h"

namespace docuvane {

constexpr uint8_t kRecordUnchanged = 255;
constexpr uint8_t kRecordChanged = 1;

#pragma pack(push, 1)
// "ZarvoWin32\Strovan\Print.Sta", the record byte for byte (21 bytes, little-endian, no header).
struct PrintStateRecord {
  uint8_t ChangeMark = kRecordUnchanged;  // 255 in the file; 1 once the dialog changed an option
  int32_t ShowPagesWhilePrinting = 1;     // check box 29005
  int32_t ProgressLeft = 50;              // the print progress window, host client coordinates
  int32_t ProgressTop = 10;
  int32_t OneJobForAll = 0;               // check box 29006: every page of a run in one job
  int32_t JobPerField = 0;                // check box 32107, only with OneJobForAll
};
#pragma pack(pop)
static_assert(sizeof(PrintStateRecord) == 21);
static_assert(offsetof(PrintStateRecord, ShowPagesWhilePrinting) == 1);
static_assert(offsetof(PrintStateRecord, ProgressLeft) == 5);
static_assert(offsetof(PrintStateRecord, ProgressTop) == 9);
static_assert(offsetof(PrintStateRecord, OneJobForAll) == 13);
static_assert(offsetof(PrintStateRecord, JobPerField) == 17);

// The built-in texts of the module start, kept where the string tables lack the string.
struct ModuleTexts {
  char fieldWord[7] = "mez\xf5..";                                       // plan 124
  char commonPlans[28] = "l\xe9tes\xedtm\xe9ny k\xf6z\xf6s tervek...";  // plan 163
  char displayed[14] = "Megjelen\xedtett";                               // central 146
  char panel[10] = "Paneles..";                                           // central 147
  char smallPanel[15] = "Kispaneles....";                                 // central 148
  char none[11] = "Nincs...  ";                                           // central 121
  char unnamed[19] = "Nincs elnevezve...";                                // central 122
  char page[6] = "lap..";                                                 // central 101
  char planned[13] = "Tervezett...";                                      // central 200
  char fieldKinds[3][16] = {"", "", ""};  // own 25, 26, 27: the field states 0..2
};

struct DocuvaneState {
  ModuleTexts texts;
  PrintStateRecord print;
  HWND dialog = nullptr;            // the main dialog, owner of the runs' windows
  int ShownFieldNumber = 0;         // the field the module works on (1..255)
  int symbolUnit = -1;              // the module's symbol database unit; -1 none
  int versionCode = 0;              // the project store's version code
  void* fieldDescriptions = nullptr;  // 27036 bytes, ProjectFieldDescriptions
  void* PageSegmentBuffers[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};  // 16000 bytes each
  char ProjectFolderPath[MAX_PATH] = {0};
  char* pasteStore = nullptr;       // the host's paste drawing store
  // The project store (unit 0) and the field store (unit 1) keep their open flags in the module
  // framework's store state (common::Stores()), which its readers and writers check.
  int separateFormat = 0;           // kinds 10 and 12: the title block has a format of its own
  bool emblemHeld = false;          // AllocEmblemMemory succeeded
  bool databaseStarted = false;     // DataBaseStart succeeded
  // Set by a batch run for as long as its worker runs; the dialog refuses every command then.
  std::atomic<int> ModuleWorkerBusy{0};
  // Set to ask a running worker to stop at its next page (the close step sets it before it waits).
  std::atomic<int> workerStop{0};
  HANDLE ModuleWorkerThread = nullptr;  // the last worker thread a run started
};

DocuvaneState& State();

constexpr DWORD kFieldDescriptionsBytes = 27036;
constexpr DWORD kPageSegmentBytes = 16000;
constexpr int kModuleButton = 32102;
constexpr int kStopIcon = 16;  // the stop icon of the module's messages

// The shared records, through the module framework's kept pointers (null before the entry).
using common::Host;
using common::MainWindow;
using common::PlanState;
using common::Resources;
using common::Settings;
using common::SystemState;
using common::TheOnd;
// The current project name (at most 32 characters).
const char* CurrentProjectName();
// "<installation root>ZarvoWin32\Strovan\Print.Sta".
void PrintStatePath(char* out, size_t size);
// Ends the main dialog with the result and posts the module's close (21004) to the host.
void EndMainDialog(HWND dialog, INT_PTR result);
// Closes Tabulon unit 1 when the module opened it and clears the field store's write right.
void CloseFieldStore();
// Starts a long run's worker: created suspended, at below-normal priority, then resumed, and kept
// as ModuleWorkerThread (the one before it closed). False when it cannot be created: the busy flag
// is cleared and the module beeps.
bool StartModuleWorkerThread(LPTHREAD_START_ROUTINE worker);
// Waits for the last worker thread to end and closes its handle (nothing when there is none).
void JoinModuleWorkerThread();

// The option record read from "Print.Sta" over its values (a missing file leaves them, a short one
// fills what it holds), and written back whole when the dialog changed it.
void LoadPrintState();
void SavePrintState();

}  // namespace docuvane
