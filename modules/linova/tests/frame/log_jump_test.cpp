// The log viewer's jump (2051) of the single-line module: the marks of its pages carry the
// module's code in the log, 3, not the plan kind of the pages (6).
#include <gtest/gtest.h>

#include <vector>

#include <windows.h>

#include "frame_fixture.h"
#include "records/plan_state_record.h"

namespace linovatest {
namespace {

class LogJump : public FrameFixture {};

TEST_F(LogJump, TheMarksOfTheSingleLinePagesCarryModuleCodeThree) {
  EnterForCommands();
  ASSERT_EQ(plan.plan_kind, 6);
  hubrix_double::SetResult("LogViewerGetPosition", 0);
  static char text[] = "Viewer B";
  EXPECT_EQ(Command(2051, reinterpret_cast<LPARAM>(text)), 1) << "2051 answers 1";
  const std::vector<hubrix_double::Call> marks = hubrix_double::CallsOf("ViewerAddSerchElem");
  ASSERT_EQ(marks.size(), 1u);
  ASSERT_EQ(marks[0].numbers.size(), 5u);
  EXPECT_EQ(marks[0].numbers[0], 'B');
  EXPECT_EQ(marks[0].numbers[1], 3);
  EXPECT_EQ(marks[0].numbers[4], plan.current_page);
}

}  // namespace
}  // namespace linovatest
