// Runs over every page of a plan: a worker thread visits the pages while a modal progress dialog
// shows the page in hand, a progress bar and two check boxes, and lets the user stop the run.
// Also the load and save steps of the generating modules' page runs, the dialog position and size
// settings, the message icons, a common file-open dialog, a dialog log line and the preloading of
// all pages into page memory blocks.
//
// Run protocol: a command chooses the worker and the owner and opens the progress dialog; the
// dialog posts 21001 to itself, which starts the worker; the worker reads the run flag of the
// application record before every page and posts 21002 to the dialog when it ends; 21002 closes
// the dialog. Cancel clears the run flag, and the dialog stays open while the worker is busy.
#pragma once

#include <stdint.h>

#include <atomic>
#include <string>

#include <windows.h>

#include "common/base/module_state.h"
#include "records/ond.h"

// The worker's own part of one page (the page is loaded and is saved after it); non-zero when
// the page was changed and must be saved.
typedef int (*PageRunWork)(int page, void* data);
// The preloading's per-page callback (page, data) answers the page's flag byte, which the mask of
// ForEachPageInMemory selects by; the routine of ForEachPageInMemory gets (window, page).
typedef int (*PageMemoryCallback)(int page, void* data);
typedef int (*PageMemoryRoutine)(HWND window, int page);

WIN32_BEGIN_DECLS

INT_PTR CALLBACK PageRunProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PageSearchProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Starts the chosen worker (suspended, below normal priority, then resumed); 1 when it started,
// else message 50 over the owner and 0.
int StartPageWorkerThread(void);
// Starts a routine with the owner window as its parameter; the thread handle or null.
HANDLE StartBackgroundThread(LPTHREAD_START_ROUTINE routine);
// Item 1824 / item 1818 of the progress window, only while the progress texts are on.
void SetProgressItemText(const char* text);
void SetProgressMessageText(const char* text);
void StepPageProgressBar(int steps);
// The load and save steps of a page-by-page run of the generating modules. The save answers as
// SaveCurrentPlanPage: -1 (common::kPlanPageNotStored) when the page could not be stored, which
// has been reported; a run that writes pages in turn stops there.
int LoadPlanPageWithProgress(int page);
int SavePlanPageWithProgress(int page, int writeTitle);

// "Point.X"/"Point.Y" and "Size.X"/"Size.Y" of a section of User.ini, read once per library.
void ReadDialogPosition(const char* section, int defaultX, int defaultY, int* x, int* y);
void ReadDialogSize(const char* section, int defaultWidth, int defaultHeight, int* width, int* height);
void WriteDialogPosition(const char* section, int x, int y);
void WriteDialogSize(const char* section, int width, int height);
// Icon of a message dialog in control 10501: 1 "IconOk", 2 "IconHand", 3 "IconStop",
// 4 "IconQuest"; other types draw nothing.
void DrawMessageIcon(HWND dialog, int type);
// The common file-open dialog; 1 on OK with the folder and the file name set, 0 on cancel.
int ShowOpenFileDialog(HWND owner, char* file, char* folder, int size, const char* filter, int filterIndex,
                       const char* defaultExtension, const char* title, const char* okText);
// Appends text to item 2049 (after a line break when newLine is set and the item is not empty).
void AppendDialogLogLine(HWND dialog, int newLine, const char* text);

// Copies every page of the plan (and the two title blocks) into page memory blocks; 1 on failure.
int LoadAllPagesIntoMemory(HWND dialog, int keepCurrent, PageMemoryCallback callback, void* data);
// Runs the routine over the preloaded pages whose flag byte has a bit of the mask.
int ForEachPageInMemory(HWND window, PageMemoryRoutine routine, int mask);
void ReleasePageMemoryBlocks(void);

WIN32_END_DECLS

namespace common {

// A file dialog's filter from a text whose pairs are separated by '|' (as the string tables keep
// them): the separators zeros and the list ended by two zeros.
std::string FileDialogFilter(const char* text);

// Creates the routine's thread suspended, gives it below-normal priority, sets the running flag
// and stores the handle (both before the thread runs, where given) and resumes it. The handle, or
// a beep and null when the thread cannot be created.
HANDLE StartBelowNormalThread(LPTHREAD_START_ROUTINE routine, void* parameter, std::atomic<int>* running,
                              HANDLE* handle);

// Items of the progress dialogs.
constexpr int kShowPagesBox = 1810;
constexpr int kProgressTextsBox = 1811;
constexpr int kSearchOptionBox = 1812;
constexpr int kProgressMessageItem = 1818;
constexpr int kProgressPageItem = 1823;
constexpr int kProgressStepItem = 1824;
constexpr int kProgressBarItem = 2080;
constexpr int kDialogLogItem = 2049;
constexpr int kMessageIconItem = 10501;
constexpr int kStartRunCommand = 21001;
constexpr int kRunEndedCommand = 21002;
constexpr int kRunToolButton = 128001;
// The bit of the host record's system flags that is set while a page run's worker loads and saves
// pages (the page manager leaves the navigation buttons alone meanwhile).
constexpr int kPageRunHostFlag = 0x10;

// The library's page-run state.
struct PageRunState {
  HWND progress = nullptr;  // the progress window while it is open
  HWND bar = nullptr;       // its progress bar
  HWND owner = nullptr;     // the window that opened the run
  LPTHREAD_START_ROUTINE worker = nullptr;
  HANDLE workerThread = nullptr;  // the worker's thread, until the dialog has waited for its end
  int busy = 0;             // 1 from the dialog's start until the worker ends
  int hideOwner = 0;
  POINT position = {-16384, -16384};  // last position, host-client coordinates
  int moved = 0;
  int counter = 0;
  int total = 0;
  int completed = 0;        // the last run ended without being stopped
};
PageRunState& PageRun();

// The busy flag, read and written across the two threads.
bool PageRunBusy();
void SetPageRunBusy(bool busy);
// The run flag of the application record (1 while the run may go on). Inline: the passes ask it
// at every cell of a sheet.
inline bool PageRunMayGoOn() {
  const Ond* ond = Module().ond;
  return ond && __atomic_load_n(&ond->OperationRunFlag, __ATOMIC_ACQUIRE) == 1;
}
// The progress-text switch and the workers' drawing switch of the application record.
bool PageRunTextsOn();
bool PageRunLiveRedraw();

// Option 1812 of the search progress dialog in the application record.
int32_t SearchProgressOption();
void SetSearchProgressOption(int32_t value);

// A command's start of a page run: beeps and returns -1 while a run is busy; otherwise chooses
// the worker and the owner, sets the progress-text switch (check box 1811) to progressTexts (on
// unless the command keeps a setting of its own) and runs the progress dialog of the template
// modally over the owner (the search dialog's procedure when search is set). The dialog's result:
// 1 when the run ended by itself, 0 when it was stopped; the switch as the dialog left it stays in
// the application record for the caller to take back.
INT_PTR RunPagesWithProgress(HWND owner, const char* templateName, LPTHREAD_START_ROUTINE worker, bool search = false,
                             bool hideOwner = false, bool progressTexts = true);

// A generation run's progress window over the owner, from the remembered position (host-client
// coordinates): the project settings' options 1810 (pages shown) and 1811 (progress texts) go to the
// run through the application record and come back from it (the settings marked changed when the
// window changed them); the position the window was moved to comes back in *position (left as it
// was when the window was not moved). The owner is hidden while the window is open when hideOwner
// is set. The dialog's result, -1 without the records.
INT_PTR RunGenerationProgress(HWND owner, const char* templateName, LPTHREAD_START_ROUTINE worker, POINT* position,
                              bool hideOwner = false);

// The body every page worker shares: saves the current page, visits the pages 1..page count
// while the run may go on (load, the work, save when the work changed the page), stepping the
// bar three times per page, loads the page that was current again and ends the run (redraw,
// beep, busy cleared, 21002 posted). The number of pages visited. A work that steps the bar
// itself names its steps per page (extraSteps, counted into the total); a closing text goes into
// the message item once the pages are done (or when there are none).
int RunPagesInWorker(PageRunWork work, void* data, int extraSteps = 0, const char* closingText = nullptr);

// The progress texts of the load and save steps (the page is being loaded, being saved),
// replaced once by the central library's strings 149 and 150.
const char* PageRunLoadText();
const char* PageRunSaveText();

// The bar position of a counter against a total: counter x 1000 / total, 0 for a total of 0.
int PageProgressPosition(int counter, int total);

// Where the progress dialog goes: the remembered position (host-client coordinates) unless it
// lies more than 16 pixels left of or above the virtual screen (centred on the owner) or outside
// the drawing window's rectangle less 50 pixels at the right and 20 at the bottom (left where the
// template put it). The search dialog centres when either coordinate is below 1.
// A file name chosen in the file-open dialog with the default extension in place of its own
// (unchanged for "*.*" or no default).
std::string WithDefaultExtension(const std::string& name, const char* extension);

enum class ProgressPlacement { Centre, Remembered, AsCreated };
ProgressPlacement ChooseProgressPlacement(POINT screenPosition, POINT clientPosition, bool search);

}  // namespace common
