// The connection line (13605): clicks gather in the line buffer, a repeated point (a double click)
// or the finish writes one line record of graphic type 0 on the current layer; the 255th point
// writes the line at once; Back removes the last point; the style reaches its slot of the project
// settings with a point or the finish, never with a cancel.
#include <drawcore/testing.h>

#include <string.h>

#include "libs/singleline/drawing/page_records.h"
#include "frame/frame_fixture.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace linovatest {
namespace {

// Feeds clicks to the connection line command and checks three things: the records on the page,
// the points still held in the input buffer, and the style slot in the project settings. The
// buffer's count shows whether a line is still open, since it falls to 0 once the line is written.
// The command stays active after a written line, so tests end it with a right click or an escape.
// A second fixture further down closes and reopens the module to see that a saved line comes back.
class ConnectionLine : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    host->drawing_size->currentLayer = 7;
  }
  DrawingSettingsBlock& Drawing() { return *host->drawing_settings; }
  // Queues all the points before running the script once, so state between two of them can't be
  // checked; use separate calls for that.
  void Clicks(std::initializer_list<DrawPoint> points) {
    for (const DrawPoint& p : points) DrawcoreQueueClick(p.x, p.y);
    DrawcoreRunScript();
  }
  std::vector<linova::PageRecord> Records() { return linova::ReadPageRecords(); }
  // The id of the latest message as text, or "" when nothing was logged.
  std::string Prompt() {
    std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
    return log.empty() ? std::string() : std::to_string(log.back().id);
  }
};

TEST_F(ConnectionLine, ADoubleClickWritesTheLineOfItsPoints) {
  EXPECT_EQ(Command(13605), 0);
  // The fourth click repeats the third and closes the line without being stored, so three points
  // remain.
  Clicks({{10, 10}, {60, 10}, {60, 40}, {60, 40}});
  const std::vector<linova::PageRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].type, 2);
  EXPECT_EQ(records[0].graphicType, 0);
  EXPECT_EQ(records[0].layer, 7);
  ASSERT_EQ(records[0].points.size(), 3u);
  EXPECT_EQ(records[0].points[2].x, 60);
  EXPECT_EQ(records[0].points[2].y, 40);
  EXPECT_EQ(Drawing().inputPointCount, 0) << "a new line starts";
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the command goes on";
  // The finish with one point writes nothing; the command ends.
  Clicks({{5, 5}});
  // The right click is the finish. One point makes no line, so the count stays at 1.
  DrawcoreQueueRightClick();
  DrawcoreRunScript();
  EXPECT_EQ(Records().size(), 1u);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

TEST_F(ConnectionLine, The255thPointWritesTheLineAndTheNextClickStartsANewOne) {
  EXPECT_EQ(Command(13605), 0);
  // x grows with each click, so no point repeats the one before and closes the line early.
  for (int i = 0; i < 255; ++i) DrawcoreQueueClick(i, (i % 2) * 5);
  DrawcoreRunScript();
  std::vector<linova::PageRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].points.size(), 255u);
  EXPECT_EQ(Drawing().inputPointCount, 0);
  Clicks({{300, 300}});
  EXPECT_EQ(Drawing().inputPointCount, 1) << "the new line's first point";
  EXPECT_EQ(Drawing().inputPoints[0].x, 300);
}

TEST_F(ConnectionLine, BackAfterOnePointRestartsWithTheFirstPrompt) {
  EXPECT_EQ(Command(13605), 0);
  Clicks({{10, 10}});
  EXPECT_EQ(Prompt(), "582");
  DrawcoreQueueKey(101);
  DrawcoreRunScript();
  // Back takes the count from 1 to 0, and the prompt returns from 582 to 581 while the command
  // stays active.
  EXPECT_EQ(Drawing().inputPointCount, 0);
  EXPECT_EQ(Prompt(), "581");
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  EXPECT_TRUE(Records().empty());
}

TEST_F(ConnectionLine, AStyleChangedDuringTheCommandReachesItsSlotWithAPointNeverWithACancel) {
  const LineStyleData before = settings.connection_line_style;
  // A start value other than 1, which a stored style sets, so an untouched marker can be told from
  // a written one.
  settings.change_marker = 255;
  EXPECT_EQ(Command(13605), 0);
  // Changed after the command has started, as a user would do it; the slot must not follow until a
  // point arrives.
  Drawing().currentLineStyle.LineColor = before.LineColor + 3;
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_EQ(memcmp(&settings.connection_line_style, &before, sizeof before), 0) << "cancelled";
  EXPECT_EQ(settings.change_marker, 255);

  EXPECT_EQ(Command(13605), 0);
  Drawing().currentLineStyle.LineColor = before.LineColor + 3;
  Clicks({{10, 10}, {20, 10}, {20, 10}});
  EXPECT_EQ(settings.connection_line_style.LineColor, before.LineColor + 3);
  EXPECT_EQ(settings.change_marker, 1);
  EXPECT_EQ(Records().size(), 1u);
}

}  // namespace
}  // namespace linovatest

namespace linovatest {
namespace {

class SavedPage : public FrameFixture {};

TEST_F(SavedPage, ASavedLineIsThereWhenTheModuleOpensAgain) {
  EnterForCommands();
  EXPECT_EQ(Command(13605), 0);
  DrawcoreQueueClick(10, 10);
  DrawcoreQueueClick(60, 10);
  // The repeated point writes the line; the escape after it only ends the command and leaves the
  // record.
  DrawcoreQueueClick(60, 10);
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  ASSERT_EQ(linova::ReadPageRecords().size(), 1u);
  // Has to run before Close(), while the line is still on the open page; the count after Enter()
  // then shows that it was stored.
  EXPECT_EQ(Command(1003), 0);
  Close();
  Enter();
  EXPECT_TRUE(PostedCommands().empty());
  EXPECT_EQ(linova::ReadPageRecords().size(), 1u);
}

}  // namespace
}  // namespace linovatest
