// The equipment entry dialog "EgyvonalasMegadBox" on the frame's field store: the label offsets'
// edits, steps and trackbars; the placement check of a device already on a page; a Cancel that
// leaves the store as it was; a plain symbol that stays when its device cannot be stored; the own
// line attributes and mirrors stored with the device; the sample's angle switch, the maker's
// properties, the tooltips and the current panel's default name.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <drawcore/testing.h>
#include <testsupport/single_line_symbols.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/singleline/drawing/page_records.h"
#include "libs/singleline/equipment/equipment_entry.h"
#include "libs/singleline/equipment/single_line_devices.h"
#include "equipment/equipment_dialog_fixture.h"
#include "equipment/stored_devices.h"
#include "frame/frame_fixture.h"
#include "frame/page_groups.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/device_work_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "libs/singleline/symbols/symbol_graphics.h"
#include "libs/singleline/symbols/symbol_placement.h"
#include "symbols/symbol_stores.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace linovatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

class EquipmentEntryDialog : public EquipmentDialogFixture {
 protected:
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
  static std::vector<long long> MessageIds() {
    std::vector<long long> ids;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      ids.push_back(c.numbers.size() > 2 ? c.numbers[2] : 0);
    return ids;
  }
  // Device Q1 stored and shown by its equipment on page 1 at (100, 50); "Q" the last code used.
  static void StoreShownQ1() { ASSERT_GT(StoreSingleLineDevice(1, 1, 100, 50), 0); }
  // A new device of code "Q" entered with the dialog's actions and OK; its record read back.
  static DeviceWorkRecord EnterNewQ(std::vector<standin::ui::ControlAction> actions) {
    snprintf(schemora::DeviceDialog().entry.lastCode, sizeof schemora::DeviceDialog().entry.lastCode, "Q");
    standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDOK, actions);
    EXPECT_EQ(linova::OpenEquipmentEntryDialog(1, 0, 7, 0, 100, 50), 0) << "stored";
    const int device = schemora::DeviceDialog().device;
    EXPECT_GT(device, 0);
    EXPECT_GE(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0);
    return common::CurrentDevice();
  }
  static int Groups(int graphicType) {
    int n = 0;
    for (const linova::PageRecord& r : linova::ReadPageRecords())
      n += r.type == DC_REC_GROUP_HEAD && r.graphicType == graphicType;
    return n;
  }
};

TEST_F(EquipmentEntryDialog, TheLabelOffsetsStayWithinFifteenMillimetres) {
  bool checked = false;
  standin::ui::AnswerNextDialog(
      "EgyvonalasMegadBox", IDCANCEL,
      {TypeText(12041, "15"), RunCode([&](HWND dialog) {
         EXPECT_DOUBLE_EQ(linova::EquipmentEntry().offsetX, 15);
         EXPECT_FALSE(Enabled(dialog, 12042)) << "offset 15 disables the plus button";
         EXPECT_TRUE(Enabled(dialog, 12043));
         const int beeps = Beeps();
         SetDlgItemTextA(dialog, 12041, "15.01");
         EXPECT_EQ(Beeps(), beeps + 1) << "15.01 beeps";
         EXPECT_DOUBLE_EQ(linova::EquipmentEntry().offsetX, 15) << "and keeps the old value";
         // The Y trackbar's top (position 0) stands for +15 mm.
         HWND vertical = linova::EquipmentEntry().vertical;
         ASSERT_NE(vertical, nullptr);
         SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 0), reinterpret_cast<LPARAM>(vertical));
         EXPECT_DOUBLE_EQ(linova::EquipmentEntry().offsetY, 15);
         EXPECT_FALSE(Enabled(dialog, 12017));
         checked = true;
       })});
  EXPECT_EQ(linova::OpenEquipmentEntryDialog(1, 0, 7, 0, 100, 50), 1) << "cancelled";
  EXPECT_TRUE(checked);
}

TEST_F(EquipmentEntryDialog, ADeviceOnAPageIsNamedByMessage401AndCannotBeStoredAgain) {
  StoreShownQ1();
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  bool okEnabled = true;
  standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDCANCEL,
                                {PickRow(10408, 0), RunCode([&](HWND dialog) { okEnabled = Enabled(dialog, IDOK); })});
  EXPECT_EQ(linova::OpenEquipmentEntryDialog(1, 0, 7, 0, 140, 50), 1);
  EXPECT_FALSE(okEnabled) << "OK disabled";
  ASSERT_EQ(MessageIds(), std::vector<long long>{401});
  const hubrix_double::Call shown = hubrix_double::CallsOf("StrovanBoxQuestion")[0];
  ASSERT_FALSE(shown.texts.empty());
  EXPECT_EQ(shown.texts[0], "Q1 -Egyvonalas- .... :1.lap..  (100.00, 50.00) ");
}

TEST_F(EquipmentEntryDialog, CancelLeavesTheFieldStoreAsItWas) {
  tabulon::testing::SetCallLogging(true);
  tabulon::testing::ClearCallLog();
  standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDCANCEL, {TypeText(10409, "Main breaker")});
  EXPECT_EQ(linova::OpenEquipmentEntryDialog(1, 0, 7, 0, 100, 50), 1);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite"), 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSetSegmens"), 0);
  tabulon::testing::SetCallLogging(false);
}

// A plain symbol made equipment keeps its group until its device is stored: with the code table
// full the store fails and the symbol stays as it was.
TEST_F(EquipmentEntryDialog, APlainSymbolStaysWhenItsDeviceCannotBeStored) {
  PlaceTestGroup(linova::kPlainSymbolGraphicType, 0, 5, {100, 50});
  common::DeviceModelState& m = common::Devices();
  m.codeCount = DESIGNATION_CODES;
  for (int i = 0; i < DESIGNATION_CODES; ++i) {
    m.codes[i].groupElement = static_cast<int16_t>(i + 1);
    snprintf(m.codes[i].code, sizeof m.codes[i].code, "%c%c", 'A' + i / 26, 'A' + i % 26);
  }
  ASSERT_GE(WriteGroupIndexTable(Unit()), 0);
  standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDOK, {});
  EXPECT_EQ(linova::OpenEquipmentEntryDialog(1, 1, 7, 0, 100, 50), 1) << "a failed store answers as a cancel";
  EXPECT_EQ(Groups(linova::kPlainSymbolGraphicType), 1) << "the plain symbol is still there";
  EXPECT_EQ(Groups(linova::kEquipmentGraphicType), 0);
}

}  // namespace
}  // namespace linovatest

namespace linovatest {
namespace {

// The own line attributes and the mirrors chosen in the dialog go into the device record: the
// flags (1 own line, 2 mirror in X, 4 mirror in Y), the colour, 4 and 0. The line dialog works on
// the host's line style and gives it back as it was.
TEST_F(EquipmentEntryDialog, TheOwnLineAndTheMirrorsAreStoredWithTheDevice) {
  const LineStyleData hostStyle{2, 9, 1};
  host->drawing_settings->currentLineStyle = hostStyle;
  const LineStyleData chosen{3, 5, 2};
  DrawcoreSetChooserLineStyle(&chosen);
  struct Case {
    int chooserAnswer;
    std::vector<standin::ui::ControlAction> actions;
    uint8_t flags, colour;
    const char* why;
  };
  const Case cases[] = {
      {1, {ClickOn(10330), ClickOn(10332)}, 1 | 4, 5, "the line button switches own lines on; mirror in Y"},
      {1, {ClickOn(10328), ClickOn(10329), ClickOn(10333)}, 2, 5, "the line sample too; own lines off again; mirror in X"},
      {0, {ClickOn(10330)}, 0, 0, "a refused line dialog changes nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    linova::SymbolLines() = linova::SymbolLineState();
    linova::CurrentSymbol() = linova::CurrentSymbolState();
    DrawcoreSetChooserAnswer(c.chooserAnswer);
    const DeviceWorkRecord w = EnterNewQ(c.actions);
    EXPECT_EQ(w.singleLineSymbol, 7);
    EXPECT_EQ(w.ownLineAttributes[0], c.flags);
    EXPECT_EQ(w.ownLineAttributes[1], c.colour);
    EXPECT_EQ(w.ownLineAttributes[2], 4);
    EXPECT_EQ(w.ownLineAttributes[3], 0);
    const LineStyleData after = host->drawing_settings->currentLineStyle;
    EXPECT_EQ(after.LineStyle, hostStyle.LineStyle);
    EXPECT_EQ(after.LineColor, hostStyle.LineColor);
    EXPECT_EQ(after.LineWidht, hostStyle.LineWidht);
  }
}

// 1501 is the switch of the sample following the equipment's angle: the next entry shows it as
// left, and it goes to the user settings with the module's other symbol line keys.
TEST_F(EquipmentEntryDialog, TheSampleFollowsTheAngleWhileItsSwitchIsOn) {
  for (const int expected : {1, 0}) {
    bool shown = false;
    standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDCANCEL,
                                  {ClickOn(1501), RunCode([&](HWND dialog) {
                                     shown = IsDlgButtonChecked(dialog, 1501) == BST_CHECKED;
                                   })});
    linova::OpenEquipmentEntryDialog(1, 0, 7, 90, 100, 50);
    EXPECT_EQ(linova::SymbolLines().stored.exampleRotate, expected);
    EXPECT_EQ(shown, expected == 1);
  }
}

// 4103 shows the properties of the type's certified database (kind 5, list 4103) for the maker
// of the current device's type; the tooltips are registered from the module's texts and go with
// the dialog.
TEST_F(EquipmentEntryDialog, TheMakersPropertiesAndTheTooltips) {
  standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDCANCEL, {RunCode([](HWND dialog) {
                                  DeviceWorkRecord& w = common::Devices().work;
                                  ManufacturerRef maker{};
                                  snprintf(maker.name, sizeof maker.name, "Brinvexo");
                                  maker.version = 17;
                                  memcpy(w.typeSource, &maker, sizeof maker);
                                  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(4103, BN_CLICKED), 0);
                                })});
  linova::OpenEquipmentEntryDialog(1, 0, 7, 0, 100, 50);
  const std::vector<hubrix_double::Call> shown = hubrix_double::CallsOf("GetQualifiedDataBase_Property");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].numbers, (std::vector<long long>{5, 4103, 17}));

  std::vector<std::pair<long long, long long>> tips;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SetToolTipWindow")) {
    ASSERT_GE(c.numbers.size(), 5u);
    EXPECT_EQ(c.numbers[4], TOOLTIP_SOURCE_MODULE);
    tips.emplace_back(c.numbers[2], c.numbers[3]);
  }
  const std::vector<std::pair<long long, long long>> expected = {
      {2072, 15002}, {2071, 15001}, {10329, 4506}, {10328, 4507}, {10330, 4507}, {10209, 4601}, {1511, 4602},
      {10404, 4603}, {302, 4701},   {10332, 4508}, {10333, 4509}, {4007, 597},   {4006, 598},   {4103, 1673}};
  EXPECT_EQ(tips, expected);
  EXPECT_EQ(hubrix_double::CallsOf("DestroyToolTipWindow").size(), 1u) << "given back with the dialog";
}

// Once the equipment is stored, the current panel (the plan state's place and panel) is named by
// its default letters when it still has its placeholder; a Cancel leaves it as it was.
TEST_F(EquipmentEntryDialog, TheCurrentPanelGetsItsDefaultNameWhenTheEquipmentIsStored) {
  FreeSzerhelyRecords();
  std::vector<uint8_t> record(sizeof(MountingPlaceRecord), 0);
  const int32_t number = 4;
  memcpy(&record[9], &number, sizeof number);
  record[13] = 3;  // a panel place
  memcpy(&record[64 + 17], "./B", 3);
  MountingPlaceHeader header{};
  header.count = 1;
  memcpy(header.version, "V10.0", 5);
  ASSERT_GE(DataBaseSegmensWrite(Unit(), 0, 2, 1, &header, sizeof header), 0);
  ASSERT_GE(DataBaseSegmensWrite(Unit(), 0, 2, 2, record.data(), static_cast<int>(record.size())), 0);
  plan.place_number = 1;
  plan.place_panel = 2;
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  ASSERT_NE(common::PlaceAt(1), nullptr);

  standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDCANCEL, {});
  linova::OpenEquipmentEntryDialog(1, 0, 7, 0, 100, 50);
  EXPECT_STREQ(common::PlaceAt(1)->panel_names[1], "./B") << "cancelled: not named";

  EnterNewQ({});
  EXPECT_STREQ(common::PlaceAt(1)->panel_names[1], "B");
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  EXPECT_STREQ(common::PlaceAt(1)->panel_names[1], "B") << "and saved";
}

// 10209: the chosen place is where the new device is filed and the module's current place; a
// cancelled choice leaves the device where it would have been and the current place as it was.
TEST_F(EquipmentEntryDialog, TheChosenMountingPlaceIsTheDevicesPlace) {
  StoreTwoPlaces(Unit());
  plan.place_number = 1;
  plan.place_panel = 0;
  struct Case {
    INT_PTR choice;
    int place, current;
    const char* why;
  } cases[] = {
      {IDOK, 2, 2, "the second place chosen"},
      {IDCANCEL, 0, 1, "the choice cancelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    common::PlanData().currentPlacePosition = 1;
    plan.place_number = 1;
    const DeviceWorkRecord w = EnterNewQ(
        {RunCode([&](HWND) { standin::ui::AnswerNextDialog("SzerhelyKivBox", c.choice, {PickRow(10201, 1)}); }),
         ClickOn(10209)});
    EXPECT_EQ(standin::ui::Pending(), 0u) << "the place choice was opened";
    EXPECT_EQ(w.placeNumber, c.place);
    EXPECT_EQ(common::PlanData().currentPlacePosition, c.current);
    EXPECT_EQ(plan.place_number, c.current);
    const int item = schemora::FindDeviceInTypeList(schemora::DeviceDialog().device);
    ASSERT_GE(item, 0);
    EXPECT_EQ(common::Devices().group[item].place, c.place) << "the code's list files the device there";
  }
}

}  // namespace
}  // namespace linovatest

namespace linovatest {
namespace {

// The placed symbol is shown highlighted at its point while the entry is open, drawn again around
// each change of its drawing, and taken back when the entry ends; a plain symbol's own drawing is
// shown again on a Cancel. Each run is one drawing of the paste store (the screen and the virtual
// screen) as the drawing list holds it: draw or erase, highlighted or not, and where the breaker's
// letters stood (at +4 of the symbol's point, at -4 once mirrored in X).
TEST_F(EquipmentEntryDialog, ThePlacedSymbolIsPreviewedUntilTheEntryEnds) {
  WriteSingleLineSymbolStore({{7, testsupport::BreakerSymbolImage()}});
  struct Run {
    int mask, light;
    double letterX;
    bool operator==(const Run& o) const { return mask == o.mask && light == o.light && letterX == o.letterX; }
  };
  struct Case {
    int plain, answer;
    std::vector<standin::ui::ControlAction> actions;
    std::vector<Run> expected;
    const char* why;
  };
  const Case cases[] = {
      {0, IDCANCEL, {ClickOn(10333), ClickOn(10333)},
       {{1, 1, 104}, {0, 1, 104}, {1, 1, 96}, {0, 1, 96}, {1, 1, 104}, {0, 1, 104}},
       "a mirror toggled twice: erased and drawn around each, the symbol read again each time; Cancel erases"},
      {1, IDCANCEL, {}, {{1, 1, 104}, {0, 1, 104}, {1, 0, 104}}, "a plain symbol is shown plainly again"},
      {0, IDOK, {}, {{1, 1, 104}, {0, 1, 104}, {1, 0, 104}}, "OK: the preview goes, the equipment is drawn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    linova::CurrentSymbol() = linova::CurrentSymbolState();
    linova::CurrentSymbol().kind = 5;
    linova::CurrentSymbol().number = 7;
    ASSERT_TRUE(linova::LoadCurrentSymbolGraphics());
    linova::BuildSymbolPasteBlock(0);
    snprintf(schemora::DeviceDialog().entry.lastCode, sizeof schemora::DeviceDialog().entry.lastCode, "Q");
    drawcore::ClearDisplayList();
    standin::ui::AnswerNextDialog("EgyvonalasMegadBox", c.answer, c.actions);
    EXPECT_EQ(linova::OpenEquipmentEntryDialog(1, c.plain, 7, 0, 100, 50), c.answer == IDOK ? 0 : 1);
    // The runs of the sheet's drawing (the dialog's samples are drawn into their controls).
    std::vector<Run> runs;
    int letters = 0;
    for (const drawcore::DisplayItem& d : drawcore::DisplayList()) {
      if (d.control != 0 || d.op != drawcore::DisplayOp::Text || d.points.empty()) continue;
      if (d.text != "QF") continue;
      ++letters;
      const Run r{d.mask, d.light, d.points[0].x};
      if (letters % 2 == 1) {
        runs.push_back(r);
      } else {
        EXPECT_TRUE(runs.back() == r) << "the virtual screen as the screen";
      }
      EXPECT_DOUBLE_EQ(d.points[0].y, 50);
    }
    ASSERT_EQ(runs.size(), c.expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].mask, c.expected[i].mask) << "run " << i;
      EXPECT_EQ(runs[i].light, c.expected[i].light) << "run " << i;
      EXPECT_DOUBLE_EQ(runs[i].letterX, c.expected[i].letterX) << "run " << i;
    }
  }
}

}  // namespace
}  // namespace linovatest
