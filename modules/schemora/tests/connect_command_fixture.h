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
#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"
#include "records/system_state_block.h"

namespace schemoratest {

class ConnectCommandFixture : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    system.system_messages = 1;
    plan.current_page = 3;
    for (auto& p : planes) p.assign(kGridCells, 0);
    LogicalGridPlanes& g = sheet::Planes();
    kept = g;
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
    DrawingDataAdress(1);
    grafik_layers_clear();
    standin::ClearCallLog();
    standin::ui::ClearEvents();
  }
  void TearDown() override {
    sheet::Planes() = kept;
    FrameFixture::TearDown();
  }

  uint32_t& Halo(int c, int r) { return planes[0][sheet::CellIndex(c, r)]; }
  uint32_t& Leir(int c, int r) { return planes[1][sheet::CellIndex(c, r)]; }
  uint32_t& Wire(int c, int r) { return planes[2][sheet::CellIndex(c, r)]; }
  uint32_t& Kieg(int c, int r) { return planes[3][sheet::CellIndex(c, r)]; }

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

  std::vector<uint32_t> planes[5];
  LogicalGridPlanes kept{};
};

}  // namespace schemoratest
