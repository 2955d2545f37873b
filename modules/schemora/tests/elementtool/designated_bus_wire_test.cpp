// The edit of a designated bus-wire run (request 6): the selection dialog's answer decides the
// result, -1 when the run was changed, 1 when the dialog was cancelled.
#include "../buswires/bus_wire_table_fixture.h"
#include "buswires/bus_wire_selection.h"
#include "elementtool/designation_menu.h"
#include "elementtool/element_kinds.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::PickRow;

class DesignatedBusWire : public BusWireTableFixture {
 protected:
  void SetUp() override {
    BusWireTableFixture::SetUp();
    Wire(0, "L1", 1);
    Wire(7, "N", 2);
    InitBusWireGroupSelection();
    for (int c = 10; c < 20; ++c) Kieg(c, 25) = 2u | 16u | (1u << 8);  // bus wire L1 going right
  }
  int SlotAt(int c, int r) { return static_cast<int>((Kieg(c, r) >> 8) & 0xFF) - 1; }
};

TEST_F(DesignatedBusWire, RequestSixAnswersByTheSelectionDialog) {
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDCANCEL, {PickRow(10034, 1)});
  EXPECT_EQ(EditDesignatedElement(kKindBusWireRun, PackCellPosition(10, 25)), 1);
  EXPECT_EQ(SlotAt(12, 25), 0) << "cancelled: the run keeps its bus wire";

  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDOK, {PickRow(10034, 1)});
  EXPECT_EQ(EditDesignatedElement(kKindBusWireRun, PackCellPosition(10, 25)), -1);
  EXPECT_EQ(SlotAt(12, 25), 7) << "the run took the chosen bus wire";
}

}  // namespace
}  // namespace schemoratest
