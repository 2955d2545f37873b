// The bus-wire line (13606): the bus wire chosen in "KorvezetekValasztBox", the second point on the
// first's horizontal or vertical, graphic type 14001 + the bus wire's slot, the label drawn along
// the line at once by its direction; and the change of a line's bus wire (10108), which rewrites
// nothing but the graphic type, and refuses any other record with message 501.
#include <drawcore/testing.h>
#include <hubrix_double.h>
#include <standin/ui_script.h>

#include <string.h>
#include <windows.h>
#include <commctrl.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "common/project/plan_data_segments.h"
#include "libs/singleline/drawing/drawing_commands.h"
#include "libs/singleline/drawing/line_labels.h"
#include "libs/singleline/drawing/page_records.h"
#include "frame/frame_fixture.h"
#include "libs/buswires/bus_wire_selection.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace linovatest {
namespace {

constexpr int kPenSlot = 5;
constexpr double kLabelDistance = 4;

class BusWireLine : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    host->drawing_size->currentLayer = 7;
    BusWireTable& t = common::PlanData().busWires;
    memset(&t, 0, sizeof t);
    memcpy(t.wire_names[0], "L1", 2);
    t.wire_order[0] = 1;
    memcpy(t.wire_names[kPenSlot], "PEN-SIN-001", 11);
    t.wire_order[kPenSlot] = 2;
    buswires::BusWireSelection() = buswires::BusWireSelectionState();
    buswires::InitBusWireGroupSelection();
    linova::ChosenBusWireIndex() = 0;
    settings.bus_wire_label_offset_along = kLabelDistance;
    drawcore::ClearDisplayList();
  }
  void TearDown() override {
    buswires::BusWireSelection() = buswires::BusWireSelectionState();
    FrameFixture::TearDown();
  }
  DrawingSettingsBlock& Drawing() { return *host->drawing_settings; }
  // The choice answered with the bus wire of the row (the order of the view), then the next
  // choice (the one for the following line) cancelled.
  void ChooseRowThenStop(int row) {
    standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDOK, {standin::ui::PickRow(10034, row)});
    standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDCANCEL, {});
  }
  void Clicks(std::initializer_list<DrawPoint> points) {
    for (const DrawPoint& p : points) DrawcoreQueueClick(p.x, p.y);
    DrawcoreRunScript();
  }
  std::vector<drawcore::DisplayItem> Labels() {
    std::vector<drawcore::DisplayItem> out;
    for (const drawcore::DisplayItem& d : drawcore::DisplayList())
      if (d.op == drawcore::DisplayOp::Text) out.push_back(d);
    return out;
  }
  // The line style of the bus-wire line record as stored.
  LineStyleData StoredBusWireLineStyle() {
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1))
      if (type == 2 && record_data_read(type) && GetGrafikType() > 14000) return Drawing().elementLineStyle;
    return LineStyleData{};
  }
  static const linova::PageRecord* Find(const std::vector<linova::PageRecord>& records, bool busWireLine) {
    for (const linova::PageRecord& r : records)
      if ((r.graphicType > 14000) == busWireLine) return &r;
    return nullptr;
  }
};

struct DirectionCase {
  DrawPoint from, cursor;
  DrawPoint end;        // the second point stored
  DrawPoint label;      // where the label stands
  int alignment;
  double angle;
};

TEST_F(BusWireLine, TheSecondPointSnapsAndTheLabelFollowsTheDirection) {
  const DirectionCase cases[] = {
      {{0, 0}, {50, 3}, {50, 0}, {kLabelDistance, 0}, 0, 0},              // to the right
      {{100, 20}, {40, 24}, {40, 20}, {100 - kLabelDistance, 20}, 2, 0},  // to the left
      {{10, 100}, {12, 30}, {10, 30}, {10, 100 - kLabelDistance}, 2, 90}, // downward
      {{10, 30}, {8, 100}, {10, 100}, {10, 30 + kLabelDistance}, 0, 90},  // upward
  };
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.cursor.x);
    grafik_layers_clear();
    drawcore::ClearDisplayList();
    ChooseRowThenStop(1);
    EXPECT_EQ(Command(13606), 0);
    Clicks({c.from, c.cursor});
    const std::vector<linova::PageRecord> records = linova::ReadPageRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, 2);
    EXPECT_EQ(records[0].graphicType, 14001 + kPenSlot);
    EXPECT_EQ(records[0].layer, 7);
    ASSERT_EQ(records[0].points.size(), 2u);
    EXPECT_EQ(records[0].points[0].x, c.from.x);
    EXPECT_EQ(records[0].points[0].y, c.from.y);
    EXPECT_EQ(records[0].points[1].x, c.end.x);
    EXPECT_EQ(records[0].points[1].y, c.end.y);
    EXPECT_EQ(linova::ChosenBusWireIndex(), kPenSlot);
    const std::vector<drawcore::DisplayItem> labels = Labels();
    ASSERT_EQ(labels.size(), 1u) << "the label is drawn with the line";
    EXPECT_EQ(labels[0].text, "PEN-SIN-00") << "cut to 10 characters";
    ASSERT_FALSE(labels[0].points.empty());
    EXPECT_DOUBLE_EQ(labels[0].points[0].x, c.label.x);
    EXPECT_DOUBLE_EQ(labels[0].points[0].y, c.label.y);
    EXPECT_EQ(labels[0].textPosition, c.alignment);
    EXPECT_DOUBLE_EQ(labels[0].angle, c.angle);
    EXPECT_FALSE(DrawcoreIsCommandRunning()) << "the cancelled choice ends the command";
  }
}

TEST_F(BusWireLine, ACancelledChoiceStartsNoLineAndTheNextLineAsksAgain) {
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDCANCEL, {});
  EXPECT_EQ(Command(13606), 0);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  // A line, then a second one with the other bus wire, then the third choice cancelled.
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDOK, {standin::ui::PickRow(10034, 1)});
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDOK, {standin::ui::PickRow(10034, 0)});
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDCANCEL, {});
  EXPECT_EQ(Command(13606), 0);
  Clicks({{0, 0}, {50, 0}, {0, 20}, {0, 80}});
  const std::vector<linova::PageRecord> records = linova::ReadPageRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].graphicType, 14001 + kPenSlot);
  EXPECT_EQ(records[1].graphicType, 14001);
  EXPECT_EQ(Drawing().writeGraphicType, 0) << "the graphic type was the records' alone";
}

TEST_F(BusWireLine, TheStyleReachesItsSlotOnlyWhenALineIsWritten) {
  const LineStyleData before = settings.single_line_bus_wire_line_style;
  settings.change_marker = 0;
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDOK, {standin::ui::PickRow(10034, 0)});
  EXPECT_EQ(Command(13606), 0);
  Drawing().currentLineStyle.LineColor = before.LineColor + 3;
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_EQ(memcmp(&settings.single_line_bus_wire_line_style, &before, sizeof before), 0) << "cancelled";
  EXPECT_EQ(settings.change_marker, 0);
}

TEST_F(BusWireLine, TheChangeRewritesOnlyTheGraphicTypeAndRefusesAPlainLine) {
  // A bus-wire line of L1 and a plain connection line.
  ChooseRowThenStop(0);
  EXPECT_EQ(Command(13606), 0);
  Clicks({{0, 0}, {60, 0}});
  EXPECT_EQ(Command(13605), 0);
  Clicks({{0, 40}, {60, 40}, {60, 40}});
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  const std::vector<linova::PageRecord> before = linova::ReadPageRecords();
  ASSERT_EQ(before.size(), 2u);
  ASSERT_EQ(before[0].graphicType, 14001);
  const LineStyleData style = StoredBusWireLineStyle();

  system.system_messages = 1;
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  hubrix_double::SetResult("StrovanBoxQuestion", IDCANCEL);
  EXPECT_EQ(Command(10108), 0);
  Clicks({{30, 40}});
  std::vector<long long> messages;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) messages.push_back(c.numbers[2]);
  EXPECT_EQ(messages, std::vector<long long>{501});
  EXPECT_FALSE(DrawcoreIsCommandRunning()) << "Cancel of the message ends the command";

  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDOK, {standin::ui::PickRow(10034, 1)});
  EXPECT_EQ(Command(10108), 0);
  Clicks({{30, 0}});
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  // The old record is marked deleted and the changed copy written behind the others.
  const std::vector<linova::PageRecord> after = linova::ReadPageRecords();
  ASSERT_EQ(after.size(), 2u);
  const linova::PageRecord* changedLine = Find(after, true);
  const linova::PageRecord* plainLine = Find(after, false);
  ASSERT_TRUE(changedLine && plainLine);
  EXPECT_EQ(changedLine->graphicType, 14001 + kPenSlot);
  EXPECT_EQ(changedLine->layer, before[0].layer);
  ASSERT_EQ(changedLine->points.size(), before[0].points.size());
  for (size_t i = 0; i < changedLine->points.size(); ++i) {
    EXPECT_EQ(changedLine->points[i].x, before[0].points[i].x);
    EXPECT_EQ(changedLine->points[i].y, before[0].points[i].y);
  }
  const LineStyleData changed = StoredBusWireLineStyle();
  EXPECT_EQ(memcmp(&changed, &style, sizeof style), 0) << "the style byte for byte";
  EXPECT_EQ(plainLine->points.size(), before[1].points.size()) << "the plain line is untouched";
}

// 10034 in this module: the field's bus-wire list with the stamp import; Cancel puts the table back
// byte for byte, a stamp of another head is refused with message 23003.
// This module opens the bus-wire list and the selection without the order check: two bus wires of
// one order in a group give no warning (the circuit module warns with 444 and 442 first).
TEST_F(BusWireLine, TheListAndTheSelectionOpenWithoutTheOrderWarning) {
  BusWireTable& t = common::PlanData().busWires;
  t.group_order[0] = 1;
  memcpy(t.group_names[0], "A", 1);
  t.wire_group[0] = t.wire_group[kPenSlot] = 1;
  t.wire_order[0] = t.wire_order[kPenSlot] = 1;
  ASSERT_EQ(IsBusWireOrderInconsistent(), 1);
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDCANCEL, {});
  EXPECT_EQ(Command(10034), 0);
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDCANCEL, {});
  EXPECT_EQ(Command(13606), 0);
  int dialogs = 0;
  for (const standin::ui::Event& e : standin::ui::Events())
    dialogs += e.kind == standin::ui::StepKind::Dialog && (e.name == "KorvezetekListaBox" || e.name == "KorvezetekValasztBox");
  EXPECT_EQ(dialogs, 2);
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) EXPECT_NE(c.numbers[2], -1);
}

TEST_F(BusWireLine, TheListImportsAStampAndCancelPutsTheTableBack) {
  CreateDirectoryA("C:\\ZarvoWin32\\Template", nullptr);
  const std::string stamp = "C:\\ZarvoWin32\\Template\\Feed.Bus";
  const std::string foreign = "C:\\ZarvoWin32\\Template\\Other.Bus";
  WritePrivateProfileStringA("HeadLine", "BusHead", "Brinvexo_STROVAN Windows'9x/NT/XP V7.12 BusWire Stamp", stamp.c_str());
  WritePrivateProfileStringA("BusName0", "-Number", "3", stamp.c_str());
  WritePrivateProfileStringA("BusName0", "-Bus", "N", stamp.c_str());
  WritePrivateProfileStringA("HeadLine", "BusHead", "Brinvexo_STROVAN Windows'9x/NT/XP V7.12 BusWireGroup", foreign.c_str());
  WritePrivateProfileStringA("BusName0", "-Number", "4", foreign.c_str());
  WritePrivateProfileStringA("BusName0", "-Bus", "PE", foreign.c_str());
  const BusWireTable before = common::PlanData().busWires;

  int rows = -1;
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDCANCEL,
                                {standin::ui::ClickOn(32102), standin::ui::RunCode([&](HWND d) {
                                   rows = ListView_GetItemCount(GetDlgItem(d, 10034));
                                 })});
  standin::ui::AnswerNextCommonDialog(TRUE, stamp);
  EXPECT_EQ(Command(10034), 0);
  EXPECT_EQ(rows, 3) << "the stamp's bus wire joined the two";
  EXPECT_EQ(memcmp(&before, &common::PlanData().busWires, sizeof before), 0) << "Cancel: the 13240 bytes as they were";

  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  standin::ui::AnswerNextDialog("KorvezetekListaBox", IDOK, {standin::ui::ClickOn(32102)});
  standin::ui::AnswerNextCommonDialog(TRUE, foreign);
  EXPECT_EQ(Command(10034), 0);
  std::vector<long long> messages;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) messages.push_back(c.numbers[2]);
  EXPECT_EQ(messages, std::vector<long long>{23003});
  EXPECT_EQ(memcmp(&before, &common::PlanData().busWires, sizeof before), 0) << "nothing read";
}

}  // namespace
}  // namespace linovatest

namespace linovatest {
namespace {

// The difference display: with the difference display on (the central library's IsDiffrent(4))
// and page-state bit 0x20 the labels are those of the compared drawing (the store descriptor at
// +64 of the designation work block), with 0x10 as well in the difference colour (+281); with
// 0x10 or 0x08 the host's 32 colours are put back from the block's saved ones (+149). The sheet
// is the current drawing again afterwards.
TEST_F(BusWireLine, TheDifferenceDisplayLabelsTheComparedDrawing) {
  const LineStyleData style{0, 1, 1};
  const DrawPoint sheetLine[2] = {{0, 0}, {50, 0}}, comparedLine[2] = {{0, 20}, {60, 20}};
  DrawingDataAdress(1);
  SetLine(&style, 2, sheetLine);
  SetWriteGrafikType(14001);
  record_write(DC_REC_LINE);
  std::vector<uint8_t> block(2333, 0);
  DrawingStoreDescriptor* compared = reinterpret_cast<DrawingStoreDescriptor*>(block.data() + 64);
  ASSERT_EQ(LockPageMemoryAll(compared, "Compared", 1, 64000, 0), 0);
  DrawingStoreDescriptor* sheet = DrawingDataAdressExt(compared, 1);
  grafik_layers_clear();
  SetLine(&style, 2, comparedLine);
  SetWriteGrafikType(14001 + kPenSlot);
  record_write(DC_REC_LINE);
  SetWriteGrafikType(0);
  DrawingDataAdressExt(sheet, 1);
  int32_t saved[32];
  for (int i = 0; i < 32; ++i) saved[i] = 0x100 + i;
  memcpy(block.data() + 149, saved, sizeof saved);
  const int32_t differenceColour = 0x00FF00;
  memcpy(block.data() + 281, &differenceColour, sizeof differenceColour);
  void* const keptBlock = ond->designation_work_block;
  ond->designation_work_block = block.data();

  struct Case {
    int differenceOn;
    int32_t pageState;
    const char* label;
    unsigned colour;  // of the label as drawn
    bool coloursBack;
    const char* why;
  };
  const Case cases[] = {
      {0, 0x30, "L1", 0x112233, false, "no difference display: the sheet"},
      {1, 0x20, "PEN-SIN-00", 0x112233, false, "the compared drawing in its own colours"},
      {1, 0x30, "PEN-SIN-00", 0x00FF00, true, "the compared drawing in the difference colour"},
      {1, 0x08, "L1", 0x112233, true, "the sheet; the colours put back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    for (int i = 0; i < 32; ++i) host->drawing_settings->colourTable[i] = host->drawing_size->colours[i] = 0x112233;
    hubrix_double::SetResult("IsDiffrent", c.differenceOn);
    host->page_state_flags = c.pageState;
    drawcore::ClearDisplayList();
    linova::SingleLineRedrawHook(nullptr);
    const std::vector<drawcore::DisplayItem> labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, c.label);
    EXPECT_EQ(labels[0].colour, c.colour);
    EXPECT_EQ(host->drawing_settings->colourTable[1], c.coloursBack ? saved[1] : 0x112233);
    EXPECT_EQ(host->drawing_size->colours[31], c.coloursBack ? saved[31] : 0x112233);
    const std::vector<linova::PageRecord> records = linova::ReadPageRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].graphicType, 14001) << "the sheet is current again";
  }
  ond->designation_work_block = keptBlock;
  host->page_state_flags = 0;
  UnLockPageMemoryAll(compared);
}

}  // namespace
}  // namespace linovatest
