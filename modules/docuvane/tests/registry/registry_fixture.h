// The plan registry dialog opened on the fixture's facility: the module entered, the main dialog
// opened, the module's project settings prepared, 29001 pressed and the settings record copied
// after it; "RajzjegyzekBox" plays its actions and ends with its button, and each run's progress
// window plays its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "../docuvane_fixture.h"
#include "records/project_settings_record.h"
#include "libs/planregistry/registry_dialog.h"

namespace docuvanetest {

class RegistryDialogFixture : public DocuvaneFixture {
 protected:
  struct ProgressAnswer {
    std::string name = "HTMLRegistryGenBox";
    std::vector<standin::ui::ControlAction> actions;
  };
  void OpenRegistry(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button,
                    const std::vector<ProgressAnswer>& progress = {}) {
    Enter();
    PostedCommands();
    standin::ui::AnswerNextDialog("ApplDialogBoxLog", IDOK,
                                  {standin::ui::RunCode([this](HWND) { prepare(*docuvane::Settings()); }),
                                   standin::ui::ClickOn(29001),
                                   standin::ui::RunCode([this](HWND) { after = *docuvane::Settings(); })});
    standin::ui::AnswerNextDialog("RajzjegyzekBox", button, actions);
    for (const ProgressAnswer& p : progress) standin::ui::AnswerNextDialog(p.name, 0, p.actions);
    Command(21001);
    Unload();
  }
  // Runs of the HTML form, each waiting for its worker.
  static std::vector<ProgressAnswer> HtmlRuns(int runs) { return std::vector<ProgressAnswer>(static_cast<size_t>(runs)); }

  std::function<void(ProjectSettingsRecord&)> prepare = [](ProjectSettingsRecord&) {};
  ProjectSettingsRecord after{};
};

}  // namespace docuvanetest
