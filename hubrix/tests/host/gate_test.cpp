// The command gate before and after the sign-in.
#include <drawcore/testing.h>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

class GateTest : public HubrixFixture {};

void MainGraphics() {}

TEST_F(GateTest, BeforeSignInOnlyTheFixedCommandsPass) {
  QueueSplash();
  ASSERT_EQ(SubSystemMain(host), 1);
  struct Case {
    int id;
    int answer;
    int beeps;
  };
  const Case cases[] = {{101, 0, 0}, {103, 0, 0}, {32121, 0, 0}, {8802, 1, 0}, {8804, 1, 0},
                        {32106, 1, 1}, {13027, 1, 1}, {300, 1, 1}};
  for (const Case& c : cases) {
    int before = Beeps();
    EXPECT_EQ(SubsSystemOk(c.id, 0), c.answer) << c.id;
    EXPECT_EQ(Beeps() - before, c.beeps) << c.id;
  }
  HostIni("User", "Password", "No");
  SubSystemDestroy();
  EXPECT_EQ(SubsSystemOk(32106, 0), 0) << "passes once the sign-in is over";
}

TEST_F(GateTest, AfterSignInOtherCommandsNeedAModuleFunction) {
  StartWithoutDialog();
  drawcore::ClearDisplayList();
  int before = Beeps();
  EXPECT_EQ(SubsSystemOk(13027, 0), 1);
  EXPECT_EQ(Beeps() - before, 1);
  std::vector<drawcore::MessageLineEntry> line = drawcore::MessageLog();
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.back().id, 1004);

  struct Case {
    int id;
    int answer;
    const char* why;
  };
  const Case fixed[] = {{32005, 0, "in the fixed list"}, {8802, 1, "page tree, consumed"},
                        {1002, 1, "refused"},          {1004, 1, "refused"},
                        {29010, 0, "passes without a module function"}, {2049, 1, "navigator text, taken by the navigator link"},
                        {32008, 1, "falls through to the last rule"}};
  for (const Case& c : fixed) EXPECT_EQ(SubsSystemOk(c.id, 0), c.answer) << c.id << ": " << c.why;

  EXPECT_EQ(SetMainGrafikFunkction(reinterpret_cast<void*>(&MainGraphics)), reinterpret_cast<void*>(&MainGraphics));
  EXPECT_EQ(SubsSystemOk(13027, 0), 0);
  EXPECT_EQ(SubsSystemOk(32008, 0), 0);
  EXPECT_EQ(SubsSystemOk(1002, 0), 1) << "refused even with a module function";
  SetMainGrafikFunkction(nullptr);
  EXPECT_EQ(SubsSystemOk(13027, 0), 1);
}

TEST_F(GateTest, MasterDataModuleRefusesSomeCommandsSilently) {
  StartWithoutDialog();
  SetMainGrafikFunkction(reinterpret_cast<void*>(&MainGraphics));
  AnswerStrovanBox(IDOK, nullptr);  // no such library here: message 1003
  SubSystemFukction(32117);
  int before = Beeps();
  EXPECT_EQ(SubsSystemOk(1001, 0), 1);
  EXPECT_EQ(SubsSystemOk(613, 0), 1);
  EXPECT_EQ(Beeps(), before) << "without beep";
  SubSystemFukction(31999);
  EXPECT_EQ(SubsSystemOk(1001, 0), 0);
}

}  // namespace
}  // namespace hubrixtest
