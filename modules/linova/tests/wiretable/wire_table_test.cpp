// The single-line wire table (10554): the table drawn from the plan's wire types, its settings in
// User.ini [SinglWireTable] (read once, each key on its own, only changed keys written back), the
// dialog's bounds and the placement with the table's top-left corner at the click.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <hubrix_double.h>
#include <standin/ui_script.h>

#include <tabulon.h>

#include "common/base/user_ini.h"
#include "common/project/project_store.h"
#include "libs/singleline/drawing/page_records.h"
#include "frame/frame_fixture.h"
#include "libs/sheet/plan_wire_table.h"
#include "libs/singleline/wiretable/wire_table.h"

namespace linovatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::FocusOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

class WireTable : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    snprintf(host->drawing_size->unitText, sizeof host->drawing_size->unitText, "mm");
    linova::WireTableWork() = linova::WireTableState();
    buffer.assign(sheet::kPlanWireTableBytes, 0);
    sheet::WireTypes() = sheet::PlanWireTypes();
    sheet::WireTypes().buffer = buffer.data();
    hubrix_double::SetPlanString(186, "Wires:");
  }
  void TearDown() override {
    sheet::WireTypes() = sheet::PlanWireTypes();
    linova::WireTableWork() = linova::WireTableState();
    FrameFixture::TearDown();
  }

  // The wire types at positions 0.., numbered 1..; type p drawn in line style p + 1, colour 5.
  void Types(const std::vector<std::string>& names) {
    sheet::ResetPlanWireTable();
    for (size_t p = 0; p < names.size(); ++p) {
      sheet::InitWireTypeRecord(static_cast<int>(p));
      sheet::WireTypeRecord* r = sheet::WireTypeAt(static_cast<int>(p));
      memset(r->name, 0, sizeof r->name);
      strncpy(r->name, names[p].c_str(), 32);
      const LineStyleData line{static_cast<int32_t>(p + 1), 5, 2};
      memcpy(&r->line_style, &line, sizeof line);
    }
    sheet::SetWireTableCount(static_cast<int>(names.size()));
  }

  // The plan wire table written into the field store, as the command reads it.
  void StoreTypes(const std::vector<std::string>& names) {
    Types(names);
    ASSERT_GE(DataBaseSegmensWrite(common::Stores().fieldUnit, sheet::kPlanWireTableLevel, sheet::kPlanWireTableElement,
                                 sheet::kPlanWireTableSegment, buffer.data(), sheet::kPlanWireTableBytes),
              0);
  }

  // A key of User.ini as written ("-" when missing).
  static std::string Key(const char* section, const char* key) {
    char value[64] = {0};
    GetPrivateProfileStringA(section, key, "-", value, sizeof value, common::UserIniPath());
    return value;
  }

  static std::vector<linova::PageRecord> Lines(const std::vector<linova::PageRecord>& records) {
    std::vector<linova::PageRecord> out;
    for (const linova::PageRecord& r : records)
      if (r.type == 2) out.push_back(r);
    return out;
  }

  std::vector<uint8_t> buffer;
};

// Without wire types the table is the header alone: the frame as high as the header, the header's
// line on its bottom edge, the automatic name column 3.0 wide.
TEST_F(WireTable, NoWireTypesGiveTheHeaderAlone) {
  Types({});
  const linova::WireTableGeometry g = linova::DrawWireTable();
  EXPECT_EQ(g.rows, 0);
  EXPECT_DOUBLE_EQ(g.nameWidth, 3.0);
  EXPECT_DOUBLE_EQ(g.width, 3.0 + 80.0);
  EXPECT_DOUBLE_EQ(g.height, 5.0);
  const std::vector<linova::PageRecord> lines = Lines(linova::ReadPageRecords(0));
  ASSERT_GE(lines.size(), 2u);
  double lowest = 0;
  for (const DrawPoint& p : lines[0].points) lowest = std::min(lowest, p.y);
  EXPECT_DOUBLE_EQ(lowest, -5.0) << "the frame is the header's height";
  EXPECT_DOUBLE_EQ(lines[1].points.front().y, -5.0) << "the header line on the bottom edge";
  std::vector<std::string> texts;
  for (const linova::PageRecord& r : linova::ReadPageRecords(0)) if (r.type == 5) texts.push_back(r.text);
  EXPECT_EQ(texts, std::vector<std::string>{"Vezet\xE9" "kek:......"}) << "the title before the settings are read";
}

// Row i: the name at x 1.5 and a sample line from a + 5 to a + sample width - 5 on the row's middle,
// in the type's own line style; a type without a name still gets its row and line.
TEST_F(WireTable, EachTypeGetsItsRowWithASampleInItsOwnStyle) {
  Types({"NYY 3x2.5", "", "Cu 1.5"});
  linova::WireTableWork().current.autoWidth = 0;
  const linova::WireTableGeometry g = linova::DrawWireTable();
  ASSERT_EQ(g.rows, 3);
  const double a = 50.0, c = 5.0, d = 5.0;
  std::vector<linova::PageRecord> samples;
  for (const linova::PageRecord& r : Lines(linova::ReadPageRecords(0)))
    if (r.lineStyle.LineColor == 5) samples.push_back(r);
  ASSERT_EQ(samples.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double y = -d - c / 2 - i * c;
    ASSERT_EQ(samples[i].points.size(), 2u);
    EXPECT_DOUBLE_EQ(samples[i].points[0].x, a + 5);
    EXPECT_DOUBLE_EQ(samples[i].points[1].x, a + 80 - 5);
    EXPECT_DOUBLE_EQ(samples[i].points[0].y, y);
    EXPECT_EQ(samples[i].lineStyle.LineStyle, i + 1) << "the type's own style";
  }
  std::vector<linova::PageRecord> names;
  for (const linova::PageRecord& r : linova::ReadPageRecords(0))
    if (r.type == 5 && r.points[0].x == 1.5) names.push_back(r);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1].text, "Cu 1.5");
  EXPECT_DOUBLE_EQ(names[1].points[0].y, -d - c / 2 - 2 * c) << "the third row, after the nameless one";
}

// Each position key is restored on its own; a key of "*" or a value out of bounds keeps the default
// or its bound.
TEST_F(WireTable, SettingsAreReadKeyByKeyWithinTheirBounds) {
  const char* ini = common::UserIniPath();
  WritePrivateProfileStringA("SinglWireTable", "WireDlgY", "300", ini);
  WritePrivateProfileStringA("SinglWireTable", "WireSignWidht", "250", ini);
  WritePrivateProfileStringA("SinglWireTable", "HeaderHeight", "*", ini);
  linova::ReadWireTableSettings();
  const linova::WireTableSettings& s = linova::WireTableWork().current;
  EXPECT_EQ(s.dialogX, 76);
  EXPECT_EQ(s.dialogY, 300);
  EXPECT_DOUBLE_EQ(s.sampleWidth, 200.0);
  EXPECT_DOUBLE_EQ(s.headerHeight, 5.0);
  EXPECT_STREQ(linova::WireTableWork().title, "Wires:");
}

// Typed values are clamped to 1..200; automatic width greys the fixed width and its spins; after
// OK only the keys that changed are written, and the table follows the pointer until the click
// places its top-left corner there.
TEST_F(WireTable, TheDialogClampsWritesOnlyChangesAndTheClickPlacesTheCorner) {
  StoreTypes({"NYY 3x2.5", "Cu 1.5"});
  bool greyed = false;
  standin::ui::AnswerNextDialog("VezetekBelyegBox", IDOK,
                                {ClickOn(12015), TypeText(12016, "250"), TypeText(12024, "0.5"), ClickOn(12014),
                                 RunCode([&](HWND d) {
                                   greyed = !IsWindowEnabled(GetDlgItem(d, 12041)) &&
                                            !IsWindowEnabled(GetDlgItem(d, 12042)) &&
                                            !IsWindowEnabled(GetDlgItem(d, 12043));
                                 })});
  EXPECT_EQ(Command(10554), 0);
  EXPECT_TRUE(greyed);
  const linova::WireTableSettings& s = linova::WireTableWork().current;
  EXPECT_DOUBLE_EQ(s.sampleWidth, 200.0);
  EXPECT_DOUBLE_EQ(s.headerHeight, 1.0);
  EXPECT_NE(Key("SinglWireTable", "WireSignWidht"), "-");
  EXPECT_NE(Key("SinglWireTable", "HeaderHeight"), "-");
  EXPECT_EQ(Key("SinglWireTable", "DataHeight"), "-") << "unchanged keys are not written";
  EXPECT_EQ(Key("SinglWireTable", "AutColumnWidht"), "-") << "set back to automatic: unchanged";
  EXPECT_EQ(Key("SinglWireTableDataTxt", "TextColor"), "-");
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  DrawcoreQueueClick(40, 150);
  DrawcoreQueueClick(40, 150);
  DrawcoreRunScript();
  const std::vector<linova::PageRecord> lines = Lines(linova::ReadPageRecords());
  ASSERT_FALSE(lines.empty());
  double left = 1e9, top = -1e9;
  for (const DrawPoint& p : lines[0].points) {
    left = std::min(left, p.x);
    top = std::max(top, p.y);
  }
  EXPECT_DOUBLE_EQ(left, 40);
  EXPECT_DOUBLE_EQ(top, 150);
  EXPECT_FALSE(DrawcoreIsCommandRunning()) << "placed once";
}

TEST_F(WireTable, CancelWritesNothingAndPlacesNothing) {
  StoreTypes({"Cu 1.5"});
  standin::ui::AnswerNextDialog("VezetekBelyegBox", IDCANCEL, {TypeText(12016, "120")});
  EXPECT_EQ(Command(10554), 0);
  EXPECT_EQ(Key("SinglWireTable", "WireSignWidht"), "-");
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_TRUE(Lines(linova::ReadPageRecords()).empty());
}

}  // namespace
}  // namespace linovatest
