// The optical properties of box terminal points: a jack or fibre given to many points at once, the
// delete of a fibre with its role, the role a point's name fixes, and the dialog's Cancel and its
// refusal without the optical name lists.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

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

TEST(BoxOpticalTexts, MenuTextsFallBackToTheirDefaults) {
  const std::vector<std::string>& texts = datora::LoadOpticalMenuTexts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[3], "Opikai tulajdons\xe1gok t\xf6rl\xe9se");
  EXPECT_EQ(texts[4], "Dupla...");
}

}  // namespace
}  // namespace datoratest
