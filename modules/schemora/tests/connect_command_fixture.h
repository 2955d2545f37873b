// The setting of the connection commands' tests (bus wires, page connection elements): the module
// entered over the frame's facility, a circuit page's five planes of its own, the sheet's drawing
// records emptied, the host's command chain driven by clicks at cells, and the messages and beeps.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>

#include "frame/frame_fixture.h"
#include "own_sheet_planes.h"
#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"
#include "records/system_state_block.h"

namespace schemoratest {

class ConnectCommandFixture : public FrameFixture, protected OwnSheetPlanes {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    system.system_messages = 1;
    plan.current_page = 3;
    AttachPlanes();
    DrawingDataAdress(1);
    grafik_layers_clear();
    standin::ClearCallLog();
    standin::ui::ClearEvents();
  }
  void TearDown() override {
    DetachPlanes();
    FrameFixture::TearDown();
  }

  static double X(int c) { return c * 5.0; }
  static double Y(int r) { return (49 - r) * 5.0; }
  // A grid point: the host's Point item takes one click, the command's step the next.
  void Click(int c, int r) {
    DrawcoreQueueClick(X(c), Y(r));
    DrawcoreQueueClick(X(c), Y(r));
    DrawcoreRunScript();
  }

  std::vector<int> Messages() {
    std::vector<int> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      out.push_back(static_cast<int>(c.numbers[2]));
    return out;
  }
  int Beeps() {
    int n = 0;
    for (const std::string& s : standin::CallLog()) n += s.rfind("MessageBeep", 0) == 0;
    return n;
  }

};

}  // namespace schemoratest
