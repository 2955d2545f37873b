// The analysis module's binding of the dialog-module shell: its resource library, its help name,
// its opening and closing, the main dialog "ApplDialogBox"; the host window's scroll and wheel
// messages are swallowed while the module is active.
#include "builds/analysis_builds.h"
#include "common/entry/module_hooks.h"
#include "libs/dialogmodule/dialog_module.h"
#include "shell/analysis_drawings.h"
#include "shell/analysis_module.h"

namespace analyra {

AnalysisModule& Module() {
  static AnalysisModule state;
  return state;
}

namespace {

int StartAnalysisModule() {
  Module() = AnalysisModule();
  SetAnalysisDrawings();
  UseAnalysisPlaceholderTexts();
  return OpenAnalysisModule();
}

}  // namespace
}  // namespace analyra

void StartModule() {
  static const dialogmodule::Binding binding = {"\\ZarvoWin32\\Strovan\\Analyra", "Analyze",
                                                analyra::StartAnalysisModule, analyra::CloseAnalysisModule,
                                                AnalysisDlgProc, 1, nullptr};
  dialogmodule::LoadModuleResourceLibrary(binding);
}
