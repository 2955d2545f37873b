// The facility archives (main dialog commands 2016 to 2018): the archiver and the archive chosen
// in an open-file dialog of the module's own template, one command line composed from the choices,
// the outside archiver started and waited for. "SaveModLog.Ini" of the user settings names the
// archivers and the dialog's file patterns.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace projexa {

constexpr int kArchiveLoadAsNew = 1532;
constexpr int kArchiveSave = 1533;
constexpr int kArchiveLoad = 1534;

// What one archive command works with.
struct ArchiveRun {
  int command = 0;
  std::string section;
  char filter[301] = {0};
  std::vector<std::string> archivers;  // at most 8
  char folder[256] = {0};
  char fileName[256] = {0};
  char target[33] = {0};
  bool confirmed = false;
};
ArchiveRun& Archive();

void LoadArchiveFilters();
void LoadArchiverList(const char* section);
void RunProjectArchiver(HWND owner, int command, const char* section);
// A text as one argument of a command line, quoted by the Windows rules where it needs it.
std::string QuoteArgument(const std::string& text);
// The command line of the confirmed dialog: false (with the reason's message shown) when nothing
// may be started.
bool BuildArchiverCommand(HWND owner, std::string& line);

}  // namespace projexa

WIN32_API UINT_PTR CALLBACK ArchiveFileDlgHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
