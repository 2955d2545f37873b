// The setting of the settings dialogs' tests: the module entered for its commands, project work
// allowed, the settings record of the current version, and the UI script's helpers they share.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "frame/frame_fixture.h"

namespace schemoratest {

class SettingsFixture : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    ond->project_writable = 1;
    memcpy(settings.version, "V10.0", 6);
    settings.current_field = 1;
    settings.change_marker = 255;
  }
  // Plays the actions in the named dialog of the command, then presses the button.
  void RunCommand(int command, const char* dialog, const std::vector<standin::ui::ControlAction>& actions,
                  INT_PTR button) {
    standin::ui::AnswerNextDialog(dialog, button, actions);
    Command(command);
    EXPECT_EQ(standin::ui::Pending(), 0u) << dialog;
  }
  static std::string Text(HWND dialog, int id) {
    char t[64] = {};
    GetDlgItemTextA(dialog, id, t, sizeof t);
    return t;
  }
};

}  // namespace schemoratest
