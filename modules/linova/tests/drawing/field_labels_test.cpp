// Field frames (13612) and field borders (13613) with their labels "=" + the field's name: the mode
// from the keys held at the start (Space frames only, Shift or Ctrl the label only), the field
// dialog before each element, the rectangle of two corners, the border polyline ended by a double
// click, the finish or result 104, and the frame style reaching its slot only with a record.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>
#include <standin/user_internal.h>
#include <windows.h>

#include "libs/singleline/drawing/drawing_commands.h"
#include "libs/singleline/drawing/page_records.h"
#include "frame/frame_fixture.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace linovatest {
namespace {

class FieldLabels : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    host->drawing_size->currentLayer = 4;
    linova::LastLabelField() = 0;
    linova::FieldLabelMode() = 0;
  }
  void TearDown() override {
    for (int key : {VK_SPACE, VK_SHIFT, VK_CONTROL}) standin::user::SetKeyDown(key, false);
    FrameFixture::TearDown();
  }
  static void Clicks(std::initializer_list<DrawPoint> points) {
    for (const DrawPoint& p : points) DrawcoreQueueClick(p.x, p.y);
    DrawcoreRunScript();
  }
  static void Key(int code) {
    DrawcoreQueueKey(code);
    DrawcoreRunScript();
  }
  static int FieldDialogs() {
    int n = 0;
    for (const standin::ui::Event& e : standin::ui::Events())
      n += e.kind == standin::ui::StepKind::Dialog && e.name == "MezoKijelolBox";
    return n;
  }
  static std::string Summary(const linova::PageRecord& r) {
    std::string out = std::to_string(r.type) + " " + std::to_string(r.graphicType) + " " + std::to_string(r.layer);
    for (const DrawPoint& p : r.points) out += " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    if (!r.text.empty()) out += " " + r.text;
    return out;
  }
  static std::vector<std::string> Records() {
    std::vector<std::string> out;
    for (const linova::PageRecord& r : linova::ReadPageRecords()) out.push_back(Summary(r));
    return out;
  }
  static std::string Prompt() {
    const std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
    return log.empty() ? std::string() : std::to_string(log.back().id);
  }
};

// Each mode by the key held at the start: the records written by two frames' clicks (a label
// click after each frame in mode 0), and how often the field dialog opened until the third
// element's dialog was cancelled (frames only: once).
TEST_F(FieldLabels, TheKeyHeldAtTheStartChoosesFrameAndLabelFramesOnlyOrTheLabelOnly) {
  const char* const frame1 = "2 0 4 10,10 50,10 50,30 10,30 10,10";
  const char* const frame2 = "2 0 4 60,10 90,10 90,30 60,30 60,10";
  struct Case {
    int key;
    std::vector<DrawPoint> clicks;
    std::vector<std::string> records;
    int dialogs;  // the last one cancelled, unless Escape ends the command
    bool escape;
    const char* why;
  };
  const Case cases[] = {
      {0, {{10, 10}, {50, 30}, {20, 35}, {60, 10}, {90, 30}, {70, 35}},
       {frame1, "5 0 4 20,35 =ME001", frame2, "5 0 4 70,35 =ME001"}, 3, false, "none: frame and label"},
      {VK_SPACE, {{10, 10}, {50, 30}, {60, 10}, {90, 30}}, {frame1, frame2}, 1, true,
       "Space: frames only, the field kept for the next"},
      {VK_SHIFT, {{20, 35}, {70, 35}}, {"5 0 4 20,35 =ME001", "5 0 4 70,35 =ME001"}, 3, false, "Shift: labels only"},
      {VK_CONTROL, {{20, 35}}, {"5 0 4 20,35 =ME001"}, 2, false, "Ctrl: labels only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    DrawingDataAdress(1);
    grafik_layers_clear();
    const int dialogsBefore = FieldDialogs();
    for (int i = 0; i < c.dialogs; ++i)
      standin::ui::AnswerNextDialog("MezoKijelolBox", i + 1 < c.dialogs || c.escape ? IDOK : IDCANCEL, {});
    if (c.key) standin::user::SetKeyDown(c.key, true);
    EXPECT_EQ(Command(13612), 0);
    if (c.key) standin::user::SetKeyDown(c.key, false);
    for (const DrawPoint& p : c.clicks) Clicks({p});
    if (c.escape) {
      DrawcoreQueueEscape();
      DrawcoreRunScript();
    }
    EXPECT_EQ(Records(), c.records);
    EXPECT_EQ(FieldDialogs() - dialogsBefore, c.dialogs);
    EXPECT_FALSE(DrawcoreIsCommandRunning());
  }
}

// F1 in this module's field selection does nothing: no help opens, the dialog stays.
TEST_F(FieldLabels, F1InTheFieldSelectionOpensNoHelp) {
  standin::ClearCallLog();
  bool open = false;
  standin::ui::AnswerNextDialog("MezoKijelolBox", IDCANCEL, {standin::ui::RunCode([&open](HWND d) {
                                  SendMessageA(d, WM_HELP, 0, 0);
                                  open = IsWindow(d) != FALSE;
                                })});
  EXPECT_EQ(Command(13612), 0);
  EXPECT_TRUE(open);
  EXPECT_EQ(FieldDialogs(), 1);
  for (const std::string& call : standin::CallLog()) EXPECT_NE(call.rfind("HtmlHelp ", 0), 0u) << call;
}

// A style changed during the command reaches the frame slot (and marks the project settings
// changed) only when a record is written; Escape leaves the slot as it was and gives the host its
// line style back.
TEST_F(FieldLabels, TheFrameStyleReachesItsSlotOnlyWithARecord) {
  const LineStyleData hostStyle{1, 2, 3};
  host->drawing_settings->currentLineStyle = hostStyle;
  settings.field_frame_line_style = LineStyleData{0, 5, 1};
  settings.change_marker = 255;
  standin::ui::AnswerNextDialog("MezoKijelolBox", IDOK, {});
  EXPECT_EQ(Command(13612), 0);
  EXPECT_EQ(host->drawing_settings->currentLineStyle.LineColor, 5) << "the frame style current";
  host->drawing_settings->currentLineStyle.LineColor = 9;
  Clicks({{10, 10}});
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_EQ(settings.field_frame_line_style.LineColor, 5) << "cancelled";
  EXPECT_EQ(settings.change_marker, 255);
  EXPECT_EQ(host->drawing_settings->currentLineStyle.LineColor, hostStyle.LineColor);

  standin::ui::AnswerNextDialog("MezoKijelolBox", IDOK, {});
  EXPECT_EQ(Command(13612), 0);
  host->drawing_settings->currentLineStyle.LineColor = 9;
  Clicks({{10, 10}, {50, 30}});
  EXPECT_EQ(settings.field_frame_line_style.LineColor, 9);
  EXPECT_EQ(settings.change_marker, 1);
  EXPECT_EQ(Prompt(), "593") << "the label follows";
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_EQ(Records().size(), 1u);
}

// 13613: a border polyline ended by a double click, then its label; result 104 closes the border
// at its first point, writes it and starts the next one without a label.
TEST_F(FieldLabels, ABorderIsAPolylineEndedByADoubleClickOrByResult104) {
  standin::ui::AnswerNextDialog("MezoKijelolBox", IDOK, {});
  standin::ui::AnswerNextDialog("MezoKijelolBox", IDOK, {});
  EXPECT_EQ(Command(13613), 0);
  EXPECT_EQ(Prompt(), "594");
  Clicks({{0, 0}, {40, 0}});
  EXPECT_EQ(Prompt(), "595");
  Clicks({{40, 20}, {40, 20}});
  EXPECT_EQ(Prompt(), "593") << "the label after the double click";
  Clicks({{20, 25}});
  EXPECT_EQ(Records(), (std::vector<std::string>{"2 0 4 0,0 40,0 40,20", "5 0 4 20,25 =ME001"}));
  EXPECT_EQ(FieldDialogs(), 2) << "the next border's field";
  Clicks({{100, 0}, {110, 0}});
  Key(104);
  EXPECT_EQ(Records().back(), "2 0 4 100,0 110,0 100,0");
  EXPECT_EQ(host->drawing_settings->inputPointCount, 0);
  EXPECT_EQ(Prompt(), "594") << "a new border, no label";
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_EQ(Records().size(), 3u);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

}  // namespace
}  // namespace linovatest
