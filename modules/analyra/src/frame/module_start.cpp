// The start of the plan analysis module inside the host and its window procedure. The analysis
// dialog and its run are not built yet: the start says so on the message line and gives the host
// back at once.
#include <stdio.h>

#include <drawcore.h>

#include "common/entry/module_entry.h"
#include "common/entry/module_hooks.h"

namespace analyra {
namespace {

constexpr int kCloseModuleCommand = 21002;
constexpr int kModuleCommand = 32103;
constexpr int kMessageTextLine = 32000;

void ReportNotBuilt(int id, const char* subject) {
  char text[160];
  snprintf(text, sizeof text, "%i: %s - not built yet", id, subject ? subject : "");
  SetMessageText(text);
  MessageLine(kMessageTextLine, nullptr);
}

}  // namespace
}  // namespace analyra

void StartModule() {
  analyra::ReportNotBuilt(analyra::kModuleCommand, "plan analysis");
  CloseModule();
}

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == analyra::kCloseModuleCommand) {
    CloseModule();
    return 0;
  }
  return CallHostWindowProc(window, message, wParam, lParam);
}
