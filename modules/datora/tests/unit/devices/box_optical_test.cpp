// The optical properties of box terminal points: a jack or fibre given to many points at once, the
// delete of a fibre with its role, the role a point's name fixes, and the dialog's Cancel and its
// refusal without the optical name lists.
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <standin/call_log.h>
#include <testsupport/hubrix_double/hubrix_double.h>

#include "common/base/user_ini.h"
#include "devices/box_points.h"

#include "devices/box_optical.h"
#include "devices_fixture.h"

namespace datoratest {
namespace {

using standin::ui::RunCode;

class BoxOpticalTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    BoxConnectPointList& box = common::BoxConnectPoints();
    memset(&box, 0, sizeof box);
    for (const char* name : {"P1", "P2", "RX1", "tx2", "P5", "P6"}) strcpy(box.items[box.count++].name, name);
  }
  static uint8_t* Bytes(int index) { return reinterpret_cast<uint8_t*>(&common::BoxConnectPoints().items[index]); }
  static std::string Field(int index, int at, int size) {
    return std::string(reinterpret_cast<const char*>(Bytes(index)) + at, static_cast<size_t>(size));
  }
};

TEST_F(BoxOpticalTest, AJackGoesToEverySelectedPoint) {
  uint8_t jack[datora::kBoxJackBytes];
  for (int i = 0; i < datora::kBoxJackBytes; ++i) jack[i] = static_cast<uint8_t>(i + 1);
  datora::SetBoxPointsJack({0, 1, 2, 3, 4}, jack);
  const std::string code(reinterpret_cast<const char*>(jack), sizeof jack);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Field(i, datora::kBoxJackAt, datora::kBoxJackBytes), code) << i;
  EXPECT_EQ(Field(5, datora::kBoxJackAt, datora::kBoxJackBytes), std::string(datora::kBoxJackBytes, '\0'));
  EXPECT_EQ(Field(0, datora::kBoxFibreAt, datora::kBoxFibreBytes), std::string(datora::kBoxFibreBytes, '\0'))
      << "the fibre next to it stays";
}

TEST_F(BoxOpticalTest, RolesFollowTheFibreAndTheName) {
  hubrix_double::SetResult("IsOpticalFiber", 1);
  hubrix_double::SetResult("IsOpticalJack", 1);
  const uint8_t fibre[datora::kBoxFibreBytes] = {1, 0, 2, 0, 3, 0};
  datora::SetBoxPointsFibre({0, 2, 3}, fibre);
  EXPECT_EQ(datora::ToggleBoxPointsRole({0}), 1);
  EXPECT_EQ(datora::BoxPointRole(0), 1);
  EXPECT_EQ(datora::ToggleBoxPointsRole({0}), 1);
  EXPECT_EQ(datora::BoxPointRole(0), 2);
  // A name holding "RX" or "tx" fixes the role: nothing turns.
  EXPECT_EQ(datora::ToggleBoxPointsRole({2, 3}), 0);
  EXPECT_EQ(datora::BoxPointRole(2), 1);
  EXPECT_EQ(datora::BoxPointRole(3), 2);

  // The delete clears the fibre with its role, and the jack.
  const uint8_t jack[datora::kBoxJackBytes] = {1, 0, 1, 0};
  datora::SetBoxPointsJack({0}, jack);
  datora::DeleteBoxPointsOptical({0});
  EXPECT_EQ(Field(0, datora::kBoxFibreAt, datora::kBoxFibreBytes), std::string(datora::kBoxFibreBytes, '\0'));
  EXPECT_EQ(Bytes(0)[datora::kBoxRoleAt], 0);
  EXPECT_EQ(Field(0, datora::kBoxJackAt, datora::kBoxJackBytes), std::string(datora::kBoxJackBytes, '\0'));

  // A code that is no fibre takes the role away; so does a toggle on a point without a fibre.
  Bytes(1)[datora::kBoxRoleAt] = 2;
  hubrix_double::SetResult("IsOpticalFiber", 0);
  datora::SetBoxPointsFibre({0}, fibre);
  datora::ToggleBoxPointsRole({1});
  EXPECT_EQ(Bytes(1)[datora::kBoxRoleAt], 0);
}

TEST_F(BoxOpticalTest, TheDialogNeedsTheOpticalListsAndCancelPutsTheRecordBack) {
  hubrix_double::SetResult("LoadOpticalDataBase", 0);
  EXPECT_EQ(datora::EditBoxOpticalProperties(mainWindow, 0), 0);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "BoxOpticalDataSetBox");

  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  ond->edit_permission = 1;
  const uint8_t jack[datora::kBoxJackBytes] = {7, 0, 7, 0};
  // The jack as its picker gives it; the delete button (on points without a jack: nothing)
  // refreshes the OK button.
  auto change = RunCode([&](HWND d) {
    datora::SetBoxPointsJack({0, 1}, jack);
    SendMessageA(d, WM_COMMAND, 1513, 0);
  });
  standin::ui::AnswerNextDialog("BoxOpticalDataSetBox", IDCANCEL, {change});
  EXPECT_EQ(datora::EditBoxOpticalProperties(mainWindow, 0), 0);
  EXPECT_EQ(Bytes(0)[datora::kBoxJackAt], 0) << "Cancel restores the record";
  standin::ui::AnswerNextDialog("BoxOpticalDataSetBox", IDOK, {change});
  EXPECT_EQ(datora::EditBoxOpticalProperties(mainWindow, 0), 1);
  EXPECT_EQ(Bytes(1)[datora::kBoxJackAt], 7);
}

void NotifyFromList(HWND dialog, UINT code) {
  NMHDR nm = {GetDlgItem(dialog, 1650), 1650, code};
  SendMessageA(dialog, WM_NOTIFY, 1650, reinterpret_cast<LPARAM>(&nm));
}

// A double click in a cell of the list, the cursor over the cell first.
void BoxOpticalDoubleClickCell(HWND dialog, int row, int column) {
  HWND view = GetDlgItem(dialog, 1650);
  RECT cell = {LVIR_BOUNDS, column, 0, 0};
  SendMessageA(view, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
  POINT at = {cell.left + 5, cell.top + 3};
  ClientToScreen(view, &at);
  SetCursorPos(at.x, at.y);
  NotifyFromList(dialog, NM_DBLCLK);
}

// A double click acts on the column under the cursor of the current row: the role column turns
// the role of a fibre point and beeps where the name fixes it or there is neither fibre nor role;
// the fibre and jack columns open their pickers.
TEST_F(BoxOpticalTest, ADoubleClickActsOnTheColumnUnderTheCursor) {
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  hubrix_double::SetResult("IsOpticalFiber", 1);
  ond->edit_permission = 1;
  const uint8_t fibre[datora::kBoxFibreBytes] = {1, 0, 2, 0, 3, 0};
  datora::SetBoxPointsFibre({0, 2}, fibre);
  // roleAfter: the stored role byte after the double click.
  struct Case { int row, column, fibre, roleAfter; bool beep; const char* picker; };
  const Case cases[] = {
      {0, 7, 1, 1, false, nullptr},                       // a fibre point: its role turns on
      {2, 7, 1, 0, true, nullptr},                        // "RX1": the name fixes it
      {4, 7, 0, 0, true, nullptr},                        // neither fibre nor role
      {0, 3, 1, 0, false, "OpticalNetworksFiberBox"},     // a fibre column (Cancel put the role back)
      {0, 9, 1, 0, false, "OpticalNetworksJackBox"},      // a jack column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column));
    standin::ClearCallLog();
    standin::ui::ClearEvents();
    int role = -1;
    standin::ui::AnswerNextDialog("BoxOpticalDataSetBox", IDCANCEL, {RunCode([&](HWND d) {
                                    if (c.picker) standin::ui::AnswerNextDialog(c.picker, IDCANCEL);
                                    hubrix_double::SetResult("IsOpticalFiber", c.fibre);
                                    BoxOpticalDoubleClickCell(d, c.row, c.column);
                                    hubrix_double::SetResult("IsOpticalFiber", 1);
                                    role = Bytes(c.row)[datora::kBoxRoleAt];
                                  })});
    datora::EditBoxOpticalProperties(mainWindow, c.row);
    EXPECT_EQ(role, c.roleAfter);
    int beeps = 0;
    for (const std::string& call : standin::CallLog()) beeps += call.rfind("MessageBeep", 0) == 0 ? 1 : 0;
    EXPECT_EQ(beeps > 0, c.beep);
    bool opened = false;
    for (const standin::ui::Event& e : standin::ui::Events()) opened = opened || (c.picker && e.name == c.picker);
    EXPECT_EQ(opened, c.picker != nullptr);
  }
}

// The right button's menu offers the role only for a selected fibre point whose name leaves it
// open and the delete only where there is something to delete; a chosen item runs as its button.
TEST_F(BoxOpticalTest, TheMenuOffersTheRoleAndTheDeleteOnlyWhereTheyChangeSomething) {
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  ond->edit_permission = 1;
  auto choose = [](int answer) {
    standin::ui::Step step;
    step.kind = standin::ui::StepKind::Menu;
    step.answer = answer;
    standin::ui::Queue(step);
  };
  struct Case { int fibre, row, command; bool taken; };
  const Case cases[] = {
      {1, 0, 1516, true},   // a fibre point: the role turns
      {1, 2, 1516, false},  // "RX1": greyed
      {0, 0, 1513, false},  // nothing to delete: greyed
      {1, 0, 1513, true},   // the fibre deleted
  };
  for (const Case& c : cases) {
    hubrix_double::SetResult("IsOpticalFiber", c.fibre);
    const uint8_t fibre[datora::kBoxFibreBytes] = {1, 0, 2, 0, 3, 0};
    datora::SetBoxPointsFibre({0, 2}, fibre);
    standin::ui::ClearEvents();
    standin::ui::AnswerNextDialog("BoxOpticalDataSetBox", IDCANCEL, {RunCode([&](HWND d) {
                                    choose(c.command);
                                    NotifyFromList(d, NM_RCLICK);
                                  })});
    datora::EditBoxOpticalProperties(mainWindow, c.row);
    INT_PTR answer = -1;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Menu) answer = e.answer;
    EXPECT_EQ(answer, c.taken ? c.command : 0) << "command " << c.command << " on row " << c.row;
  }
}

// The dialog keeps its place and size in [OpticalBox] of User.ini; its cells show the changed
// values with the red corner and the open role of a fibre point in its colours.
TEST_F(BoxOpticalTest, TheDialogKeepsItsPlaceAndMarksItsCells) {
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  hubrix_double::SetResult("IsOpticalFiber", 1);
  ond->edit_permission = 1;
  datora::ForgetBoxOpticalPlace();
  const char* ini = common::UserIniPath();
  WritePrivateProfileStringA("OpticalBox", "Point.X", "50", ini);
  WritePrivateProfileStringA("OpticalBox", "Point.Y", "40", ini);
  WritePrivateProfileStringA("OpticalBox", "Size.X", "700", ini);
  WritePrivateProfileStringA("OpticalBox", "Size.Y", "420", ini);
  const uint8_t fibre[datora::kBoxFibreBytes] = {1, 0, 2, 0, 3, 0};
  datora::SetBoxPointsFibre({0, 1}, fibre);
  Bytes(1)[datora::kBoxRoleAt] = 2;
  RECT opened{};
  datora::BoxPointCell before, after, openRole, setRole;
  standin::ui::AnswerNextDialog("BoxOpticalDataSetBox", IDCANCEL, {RunCode([&](HWND d) {
                                  GetWindowRect(d, &opened);
                                  before = datora::BoxOpticalCell(0, 7, false);
                                  setRole = datora::BoxOpticalCell(1, 7, false);
                                  datora::ToggleBoxPointsRole({0});
                                  after = datora::BoxOpticalCell(0, 7, false);
                                  MoveWindow(d, 60, 45, 710, 430, TRUE);
                                })});
  datora::EditBoxOpticalProperties(mainWindow, 0);
  datora::ForgetBoxOpticalPlace();
  EXPECT_EQ(std::vector<LONG>({opened.left, opened.top, opened.right - opened.left, opened.bottom - opened.top}),
            std::vector<LONG>({50, 40, 700, 420}));
  EXPECT_EQ(GetPrivateProfileIntA("OpticalBox", "Point.X", 0, ini), 60);
  EXPECT_EQ(GetPrivateProfileIntA("OpticalBox", "Size.Y", 0, ini), 430);
  EXPECT_EQ(before.text, "??");
  EXPECT_EQ(before.background, datora::kBoxCellChanged) << "no role yet";
  EXPECT_FALSE(before.changedCorner);
  EXPECT_EQ(setRole.background, datora::kBoxCellAdded) << "a role set";
  EXPECT_EQ(after.text, "Rx");
  EXPECT_TRUE(after.changedCorner) << "changed since opening";
}

TEST(BoxOpticalTexts, MenuTextsFallBackToTheirDefaults) {
  const std::vector<std::string>& texts = datora::LoadOpticalMenuTexts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[3], "Opikai tulajdons\xe1gok t\xf6rl\xe9se");
  EXPECT_EQ(texts[4], "Dupla...");
}

}  // namespace
}  // namespace datoratest
