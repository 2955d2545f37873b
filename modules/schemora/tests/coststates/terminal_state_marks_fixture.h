// The setting of the terminal state apply's tests: strip X1 of place 1 stored in the field's
// connection unit, its terminals drawn on pages 1..6 of the field's store, and the dialog's copy of
// the strip loaded from there.
#pragma once

#include <string>
#include <vector>

#include "../terminals/strip_work_fixture.h"
#include "common/pages/page_manager.h"
#include "coststates/terminal_state_marks.h"
#include "libs/sheet/logical_page_store.h"

namespace schemoratest {

using namespace schemora;

struct TerminalCell {
  int page, column, row, number = 0;  // number: the terminal's 1-based position
  int shown = 0;                      // the state the cell shows
};

class TerminalStateMarks : public StripWorkFixture {
 protected:
  void SetUp() override {
    StripWorkFixture::SetUp();
    OpenUnits();
    keptPages = common::Pages().pageCount;
    common::Pages().pageCount = 6;
    plan.current_page = 1;
    TerminalCostTerminals() = TerminalCostData();
    CostCodes().now = CostCodeSettings();
    window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    note = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 100, 10, window,
                    reinterpret_cast<HMENU>(static_cast<intptr_t>(1670)), nullptr, nullptr);
  }
  void TearDown() override {
    DestroyWindow(window);
    TerminalCostTerminals() = TerminalCostData();
    CostCodes().now = CostCodeSettings();
    common::Pages().pageCount = keptPages;
    StripWorkFixture::TearDown();
  }

  // A placed terminal with `state`, drawn at its reference entries' pages (one page per entry).
  static TerminalConnectRecord Drawn(int state, std::vector<int> entryPages, bool repaint = false) {
    TerminalConnectRecord r;
    Placed(r);
    termrec::SetConstructionState(r, state);
    termrec::SetRepaintMark(r, repaint);
    termrec::Bytes(r)[9] = static_cast<uint8_t>(entryPages.size());
    for (size_t e = 0; e < entryPages.size(); ++e) termrec::SetEnd(r, static_cast<int>(e), 0, entryPages[e], 1, 1);
    return r;
  }
  // Pages 1..6 of the store with the cells on them (every page saved, empty or not).
  void DrawPages(const std::vector<TerminalCell>& cells) {
    for (int page = 1; page <= 6; ++page) {
      for (auto& p : planes) p.assign(kGridCells, 0);
      for (const TerminalCell& c : cells) {
        if (c.page != page) continue;
        Terminal(c.column, c.row);
        sheet::SetCellTerminalStateMark(c.column, c.row, c.shown);
        Leir(c.column, c.row) |= static_cast<uint32_t>(c.number) << 8;  // strip index 0: X1
      }
      sheet::MarkLogicalPageChanged();
      ASSERT_EQ(sheet::SaveLogicalPage(page), sheet::kStoreDone);
    }
    for (auto& p : planes) p.assign(kGridCells, 0);
  }
  // The dialog's copy of place 1 as stored now, and its strip X1.
  StripCostData& LoadX1() {
    TerminalCostData& data = TerminalCostTerminals();
    LoadTerminalCostPlace(data.slots[0], 0);
    return data.slots[0].strips[0];
  }
  int Shown(int page, int column, int row) {
    sheet::LoadLogicalPage(page);
    return sheet::GetCellWireKind(column, row);
  }
  std::string Status() {
    char text[128] = {};
    GetWindowTextA(note, text, sizeof text);
    return text;
  }

  int keptPages = 0;
  HWND window = nullptr, note = nullptr;  // note: the status line 1670
};

}  // namespace schemoratest
