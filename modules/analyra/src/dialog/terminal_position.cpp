// The default terminal position dialog (see terminal_position.h).
#include "dialog/terminal_position.h"

#include "common/base/module_state.h"
#include "dialog/main_dialog_rules.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/panelposition/panel_position.h"
#include "records/project_settings_record.h"

namespace analyra {

namespace {

constexpr int kTerminalPositionText = 502;
constexpr int kTerminalPositionButton = 503;
constexpr int kTerminalRangeMessage = 442;
constexpr int kTerminalPositionHelpTopic = 100;

// The shared position box fitted out for this module: it works on the settings record and takes
// its words, range message and help topic from here.
class AnalysisPositionBox : public panelposition::DefaultTerminalPositionBox {
 public:
  // The record must exist by now; ShowTerminalPositionDialog checks it before it builds the box.
  AnalysisPositionBox() : DefaultTerminalPositionBox(common::Module().settings) {
    words = TerminalPositionWords();
    resources = common::Module().resources;
    rangeMessage = kTerminalRangeMessage;
    downFormat = "%4i";
  }
  void Help(HWND) override { dialogmodule::OpenModuleHelpTopic(kTerminalPositionHelpTopic); }
};

}  // namespace

void ShowDefaultTerminalPosition(HWND dialog) {
  const ProjectSettingsRecord* s = common::Module().settings;
  // Without a settings record the control keeps its present text.
  if (!s) return;
  char text[64];
  FormatDefaultTerminalPosition(*s, text, sizeof text);
  SetDlgItemTextA(dialog, kTerminalPositionText, text);
}

INT_PTR CALLBACK TerminalPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return panelposition::PanelPositionDlgProc(dialog, message, wParam, lParam);
}

// The box lives on the stack, which suffices because the result is read only after the dialog has
// run.
int ShowTerminalPositionDialog(HWND dialog) {
  if (!common::Module().settings) return 0;
  AnalysisPositionBox box;
  // The button that opens the dialog serves as its anchor; without a main dialog there is none.
  HWND anchor = dialog ? GetDlgItem(dialog, kTerminalPositionButton) : nullptr;
  const int result = panelposition::RunPanelPositionBox(dialog, common::Module().resources, "SzerelesSorkapocsKeszBox",
                                                        TerminalPositionDlgProc, anchor, &box);
  // OK alone is not enough: an unchanged choice counts as 0 too, and the text is left alone.
  if (result != 1 || !box.changed) return 0;
  ShowDefaultTerminalPosition(dialog);
  return 1;
}

}  // namespace analyra
