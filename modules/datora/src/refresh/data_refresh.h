// The data refresh of main dialog button 1110: the chosen master stores and their companion files
// copied from the central folder (or the workspace's data folder) into the folder of the current
// scope. "FreshDataBox" chooses the groups and the source, "DataFreshBox" shows each target while
// a worker thread copies; only one worker runs at a time.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace datora {

constexpr int kRefreshGroups = 10;
constexpr int kStampGroup = 8;       // byte 12 of the state block: the title-block stamp files
constexpr int kSymbolTableGroup = 9;  // byte 13: "GrfSymbol.Dat"
constexpr int kRefreshWorkerStart = 21001;
constexpr int kRefreshWorkerEnd = 21002;
constexpr int kRefreshTargetText = 1670;

// One file of a group: its name and the ask flag of its copy (1: a failed copy asks OK or Cancel).
struct RefreshFile {
  std::string name;
  int ask = 0;
};
// The files of a group (0..9: bytes 4..13 of the state block), in the order they are copied.
std::vector<RefreshFile> RefreshGroupFiles(int group);

struct RefreshRun {
  volatile LONG running = 0;   // set while the worker runs
  HWND progress = nullptr;     // "DataFreshBox" while it is open
  int source = 0;              // 0 the centre folder, 1 the data folder
  bool projectSettingsRead = false;  // the stamp files' project settings, once per module load
};
RefreshRun& Refresh();

// Button 1110: a beep in the central scope, otherwise "FreshDataBox".
void RunDataRefresh(HWND owner);
// The worker's copies, reporting each target in the progress dialog (none: nothing shown): the
// groups whose byte is 1, in order, until a copy's question is answered with Cancel. 1 when it
// ran to the end, 0 when a Cancel ended it.
int CopyRefreshGroups(HWND progress);

}  // namespace datora
