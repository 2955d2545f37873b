// The setting of the wire list dialogs' and the page wire check's tests: the module entered with a
// circuit page loaded, a plan wire table of named types in the field store, pages with drawn wire
// lines, and the progress dialog of a page run answered once its worker has ended.
#pragma once

#include <string.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>
#include <standin/ui_script.h>

#include "../frame/frame_fixture.h"
#include "common/base/user_ini.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "wires/page_wire_check.h"
#include "wires/plan_wire_table.h"
#include "wires/wire_lines.h"
#include "wire_types_fixture.h"

namespace schemoratest {

class WireListFixture : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    host->module_command_id = 32106;
    Enter();
    ASSERT_EQ(schemora::Circuit().moduleReady, 1);
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    standin::ui::SetDialogIdleLimit(30000);
    DrawingDataAdress(1);
    if (!common::Stores().fieldOpen) {
      ASSERT_EQ(OpenFieldDataFile(nullptr, 0), 0);
    }
    // A field store as a new field gets it: the plan data element with its three segments.
    ASSERT_GE(DataBaseSetSegmens(common::Stores().fieldUnit, 0, 3, 3), 0);
    ond->field_store_writable = 1;
    host->plan_writable = 1;
    schemora::PageWireCheck() = schemora::PageWireCheckState();
    schemora::FreeWireTypeUsage();
    schemora::WireTypes().rewriteRequest = 0;
    schemora::WireTypes().pendingCheck = 0;
    schemora::WireLines().currentLayer = 1;
  }
  void TearDown() override {
    standin::ui::SetDialogIdleLimit(3000);
    schemora::FreeWireTypeUsage();
    FrameFixture::TearDown();
  }

  // The plan's table of the names (the first the base wire), stored in the field store.
  void StoreTypes(const std::vector<std::string>& names) {
    FillWireTypes(names);
    schemora::WireTypes().changed = 1;
    ASSERT_EQ(schemora::SavePlanWireTable(), 1);
    schemora::IndexPlanWireTypes();
  }
  // The names in number order as the field store holds them.
  std::vector<std::string> StoredNames() {
    schemora::LoadPlanWireTable();
    schemora::IndexPlanWireTypes();
    std::vector<std::string> out;
    const schemora::PlanWireTypes& t = schemora::WireTypes();
    for (int n = 1; n <= t.count; ++n) out.push_back(schemora::WireTypeAt(t.index[n])->name);
    return out;
  }

  // A wire line of the type position across the current page.
  void DrawLine(int typePosition, double y) {
    schemora::WirePolyline& line = schemora::WireLines().line;
    line.count = 2;
    line.x[0] = 102.5;
    line.y[0] = y;
    line.x[1] = 152.5;
    line.y[1] = y;
    schemora::RewriteWireLine(1, typePosition, 0);
  }
  // Pages 1..n, page k holding a line of each type position listed for it.
  void MakePages(const std::vector<std::vector<int>>& lines) {
    for (size_t k = 0; k < lines.size(); ++k) {
      if (k > 0) GoToNewPlanPage();
      ASSERT_EQ(common::CurrentPlanPage(), static_cast<int>(k + 1));
      for (int type : lines[k]) DrawLine(type, 100.0 + 5 * type);
      host->logical_page_state = 2;
      common::SetDrawingChanged(true);
      ASSERT_EQ(SaveCurrentPlanPage(static_cast<int>(k + 1)), 1);
    }
    LoadPlanPage(1);
  }
  // The line styles (LineStyle) of the wire lines of the type position on the current page.
  std::vector<int> LineStylesOf(int typePosition) {
    std::vector<int> out;
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
      if (type == DC_REC_LINE && GetGrafikType() == 800000 + typePosition && record_data_read(type))
        out.push_back(host->drawing_settings->elementLineStyle.LineStyle);
    return out;
  }

  // The next page run's progress dialog, answered once the worker has ended (or stopped at once).
  void AnswerPageRun(bool stop = false) {
    standin::ui::AnswerNextDialog("WireCheckGeneralasBox", 0, {standin::ui::RunCode([stop](HWND d) {
                                    if (stop) SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
                                    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                                    while (common::PageRunBusy() && std::chrono::steady_clock::now() < until) {
                                      MSG m;
                                      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
                                      std::this_thread::yield();
                                    }
                                  })});
  }
};

}  // namespace schemoratest
