// The setting of the cable edit dialog's tests: five cables of field 1 (K-1, K-2 and K-4 from place
// 1 to 2, K-3 from 2 to 1, K-5 from 1 to 3; K-4 with a computed length), place 1 current, and the
// dialog played with a script of actions and cancelled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cable_fixture.h"
#include "cables/cable_edit_table.h"

namespace schemoratest {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

inline std::string Text(HWND dialog, int id) {
  char text[160] = {0};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

class CableEditDialogTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    GivePlaces({1, 1, 1});
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    StoreCable(0, 1, 2, 4, "K-1");
    StoreCable(1, 1, 2, 4, "K-2");
    StoreCable(2, 2, 1, 4, "K-3");  // the same two places the other way round
    StoreCable(3, 1, 2, 4, "K-4");
    common::CableFile().record.record.length_flags = 1;  // its length is computed
    ASSERT_EQ(WriteCableRecord(3, 2), 2);
    StoreCable(4, 1, 3, 4, "K-5");
    ASSERT_EQ(SavePlaceCableTable(), 2);
    ond->OperationRunFlag = 1;
    EditOptions() = CableEditOptions();
    common::PlanData().currentPlaceNumber = 1;
  }
  void TearDown() override {
    FreeCableEditTable();
    EditOptions() = CableEditOptions();
    common::PlanData().currentPlaceNumber = 0;
    CableFixture::TearDown();
  }
  CableEditEntry& Row(int i) { return EditTable().Row(i); }
  // The dialog played with the actions and cancelled (nothing is written).
  void Play(const std::vector<ControlAction>& actions) {
    standin::ui::AnswerNextDialog("KabelListaModBox", IDCANCEL, actions);
    OpenCableEditDialog();
  }
  // Actions see the table after its load at the first drawing of the cable list.
  ControlAction Check(std::function<void(HWND)> fn) { return RunCode(std::move(fn)); }
};

}  // namespace schemoratest
