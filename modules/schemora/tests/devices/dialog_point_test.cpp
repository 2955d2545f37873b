// The device dialogs' remembered screen point: read once from User.ini, unset where it holds none,
// held to the screen, written back where the dialog moved.
#include <gtest/gtest.h>

#include "common/base/user_ini.h"
#include "devices/dialog_point.h"
#include "frame/frame_fixture.h"

namespace schemoratest {
namespace {

using schemora::DialogPoint;

class DialogPointTest : public FrameFixture {};

TEST_F(DialogPointTest, APointIsReadOnceAndWrittenWhereItMoved) {
  DialogPoint fresh;
  fresh.Read("Test.Point.X", "Test.Point.Y");
  EXPECT_EQ(fresh.x, kUnsetWindowPosition) << "User.ini holds none";
  EXPECT_EQ(fresh.y, kUnsetWindowPosition);
  fresh.x = 137;
  fresh.y = 91;
  fresh.Write("Test.Point.X", "Test.Point.Y");
  EXPECT_EQ(fresh.storedX, 137);
  EXPECT_EQ(fresh.storedY, 91);
  fresh.x = 40;
  fresh.Read("Test.Point.X", "Test.Point.Y");
  EXPECT_EQ(fresh.x, 40) << "read once for the load";

  DialogPoint again;
  again.Read("Test.Point.X", "Test.Point.Y");
  EXPECT_EQ(again.x, 137);
  EXPECT_EQ(again.y, 91);
  EXPECT_EQ(again.storedX, 137) << "what User.ini holds";

  WriteUserIniInt("Dialog-Positions", "Test.Point.X", 137, 1000000);
  DialogPoint off;
  off.Read("Test.Point.X", "Test.Point.Y");
  EXPECT_EQ(off.x, GetSystemMetrics(SM_CXMAXTRACK)) << "a value off the screen is held to it";
  EXPECT_EQ(off.y, 91);
}

}  // namespace
}  // namespace schemoratest
