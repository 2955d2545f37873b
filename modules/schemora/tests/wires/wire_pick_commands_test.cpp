// The cable mark and wire delete picks (10105, 10119, 10117) on a sheet with two mounting places.
#include <gtest/gtest.h>

#include <tabulon.h>
#include <windows.h>

#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/potential_seam.h"
#include "wire_command_fixture.h"
#include "wires/cable_marks.h"
#include "wires/wire_pick_commands.h"

namespace {

using schemoratest::WireCommandFixture;

constexpr int kYes = 6, kNo = 7;

class WirePicks : public WireCommandFixture {
 protected:
  void SetUp() override {
    WireCommandFixture::SetUp();
    PlaceArea(1, 5, 15, 15, 25);
    PlaceArea(2, 25, 15, 35, 25);
    Terminal(10, 20);
    Terminal(30, 20);
    LayRun(10, 20, 2, 20);
  }
  void Confirmations(long long answer) {
    system.confirm_questions = 1;
    hubrix_double::SetResult("StrovanBoxQuestion", answer);
  }
  void Pick(void (*start)(), int c, int r) {
    start();
    Click(c, r);
    DrawcoreQueueEscape();
    DrawcoreRunScript();
  }
};

TEST_F(WirePicks, AMarkBetweenTwoPlacesLandsOnThePlaceAreaNextToEndANotOnThePickedCell) {
  Pick(schemora::StartCableMarkPlace, 20, 20);
  // The trace from the picked cell runs right to end A (30, 20); from there the first cell of a
  // place area is the edge of place 2.
  ASSERT_EQ(CableMarks(), (std::vector<std::pair<int, int>>{{25, 20}}));
  EXPECT_EQ(Wire(25, 20), 12u << 25) << "the field of place 2";
}

TEST_F(WirePicks, AMarkPickedAgainIsDeletedAfterTheQuestion) {
  Pick(schemora::StartCableMarkPlace, 20, 20);
  ASSERT_EQ(CableMarks().size(), 1u);
  Halo(25, 20) |= 1u << 20;  // its signs hidden
  Confirmations(kYes);
  Pick(schemora::StartCableMarkPlace, 12, 20);
  EXPECT_EQ(Messages(), std::vector<int>{365});
  EXPECT_TRUE(CableMarks().empty());
  EXPECT_EQ(Halo(25, 20) & 0x1F0001u, 0u);
  EXPECT_EQ(Leir(25, 20) & 0x1FFFFEu, 0u);
  EXPECT_EQ(Wire(25, 20), 0u);
  EXPECT_EQ(Kieg(25, 20) & 2u, 2u) << "the wire stays";
}

TEST_F(WirePicks, ADeclinedQuestionKeepsTheMark) {
  Pick(schemora::StartCableMarkPlace, 20, 20);
  Confirmations(kNo);
  Pick(schemora::StartCableMarkPlace, 20, 20);
  EXPECT_EQ(CableMarks().size(), 1u);
}

TEST_F(WirePicks, WithinOnePlaceAMarkIsPlacedOnThePickedCellWhileTheSettingAllowsIt) {
  Terminal(7, 17);
  Terminal(13, 17);
  LayRun(7, 17, 2, 6);
  Pick(schemora::StartCableMarkPlace, 10, 17);
  EXPECT_EQ(CableMarks(), (std::vector<std::pair<int, int>>{{10, 17}}));
}

TEST_F(WirePicks, WithinOnePlaceWithTheSettingOffOnlyOpticalJacksOfOneKindGetAMark) {
  SetUserIni("LogicalWireCable", "CableSignWithinPlace", "0");
  Terminal(7, 17);
  Terminal(13, 17);
  LayRun(7, 17, 2, 6);
  hubrix_double::SetResult("IsOpticalJack", 0);
  Pick(schemora::StartCableMarkPlace, 10, 17);
  EXPECT_TRUE(CableMarks().empty());
  EXPECT_EQ(Messages(), std::vector<int>{112});
  hubrix_double::SetResult("IsOpticalJack", 1);
  Pick(schemora::StartCableMarkPlace, 10, 17);
  EXPECT_EQ(CableMarks(), (std::vector<std::pair<int, int>>{{10, 17}}));
}

TEST_F(WirePicks, DeletingAMarkWithADeviceNumberOnlyBeeps) {
  Element(20, 20, 252, 5);
  Pick(schemora::StartCableMarkDelete, 20, 20);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Leir(20, 20), (5u << 9) | (252u << 1));
  Element(22, 20, 252);
  Element(23, 20, 251);
  schemora::StartCableMarkDelete();
  Click(22, 20);
  Click(23, 20);
  EXPECT_EQ(Halo(22, 20) & 1u, 0u) << "deleted";
  EXPECT_EQ(Halo(23, 20) & 1u, 0u) << "the next pick deletes again";
  EXPECT_EQ(DrawcoreIsCommandRunning(), 1);
}

TEST_F(WirePicks, AWireRunIsDeletedAfterTheQuestion) {
  struct Case {
    long long answer;
    bool deleted;
  };
  for (const Case k : {Case{kNo, false}, Case{kYes, true}}) {
    Confirmations(k.answer);
    Pick(schemora::StartWireDelete, 20, 20);
    for (int c = 10; c < 30; ++c) EXPECT_EQ((Kieg(c, 20) & 2u) == 0, k.deleted) << c;
  }
  EXPECT_EQ(Messages(), (std::vector<int>{365, 365}));
}

TEST_F(WirePicks, ADrawnWireLineIsDeletedWhereTheGridHasNoWire) {
  DrawingDataAdress(1);
  grafik_layers_clear();
  LineStyleData style{0, 1, 0};
  DrawPoint points[2] = {{X(40), Y(40)}, {X(60), Y(40)}};
  SetLine(&style, 2, points);
  SetWriteGrafikType(800000);
  ASSERT_EQ(record_write(DC_REC_LINE), 1);
  SetWriteGrafikType(0);
  Pick(schemora::StartWireDelete, 50, 40);
  int left = 0;
  rewind_record();
  while (next_record(DC_WALK_ALL, 1)) ++left;
  EXPECT_EQ(left, 0);
}

// A code 502 mark where 10105 puts its mark: the user's answer decides; the cable mode pass of a
// new wire takes it off without asking, with its potential.
TEST_F(WirePicks, ACodeFiveHundredTwoMarkIsReplacedOnlyAsTheUserSays) {
  Element(25, 20, 251);
  Confirmations(kNo);
  Pick(schemora::StartCableMarkPlace, 20, 20);
  EXPECT_EQ(Messages(), std::vector<int>{365});
  EXPECT_EQ(Leir(25, 20) & 0x1FEu, 502u) << "declined: the cell as it was";
  EXPECT_EQ(Halo(25, 20) & 0x30001u, 0x20001u);
  Confirmations(kYes);
  Pick(schemora::StartCableMarkPlace, 20, 20);
  EXPECT_EQ(Leir(25, 20) & 0x1FEu, 504u);
}

int deletedPotentials = 0;
void CountDelete(int, int) { ++deletedPotentials; }
int HasSign(int, int) { return 1; }
int SetSign(int, int, int, int) { return 0; }

TEST_F(WirePicks, TheCableModePassClearsACodeFiveHundredTwoMarkWithoutAQuestion) {
  Element(25, 20, 251);
  Confirmations(kNo);
  settings.mode_word = 0x201;
  // The potential model's services as doubles (the real ones read the project database, which a
  // module run before this case may have left in another state), put back afterwards.
  const schemora::PotentialServices kept = schemora::Potentials();
  schemora::Potentials().deleteCellPotencial = CountDelete;
  schemora::Potentials().hasSign = HasSign;
  schemora::Potentials().setSign = SetSign;
  schemora::ExamineCableModeStep(25, 20, 2);
  schemora::Potentials() = kept;
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Leir(25, 20) & 0x1FEu, 504u);
  EXPECT_EQ(deletedPotentials, 1);
}

// A terminal of a device symbol: its jack code comes from the device's part table in the field
// store, found by the terminal's offset from the part's origin.
class DeviceTerminalJack : public WireCommandFixture {
 protected:
  void SetUp() override {
    WireCommandFixture::SetUp();
    common::Devices() = common::DeviceModelState();
    MakeProject(nullptr);
    settings.current_field = 1;
    ond->project_version_code = 39;
    ASSERT_EQ(OpenFieldDataFile(nullptr, 0), 0);
  }
  void TearDown() override {
    if (common::Stores().fieldOpen) DataBaseUnitClose(common::Stores().fieldUnit);
    common::Stores().fieldOpen = false;
    common::Devices() = common::DeviceModelState();
    WireCommandFixture::TearDown();
  }
};

TEST_F(DeviceTerminalJack, TheJackOfTheTerminalAtTheCellDecides) {
  constexpr int kJack = 3 | (4 << 16);
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  memcpy(w.version, "V10.0", 6);
  w.symbolPartCount = 1;
  DevicePartTable& t = common::CurrentParts();
  memcpy(t.version, "V10.0", 6);
  DevicePartRecord& part = t.parts[0];
  part.symbolNumber = 1;
  part.state = 2;
  part.terminalCount = 2;
  part.terminals[0].x = -5;
  part.terminals[1].x = 5;
  part.descriptions[1].jack.jackCode = kJack;
  ASSERT_GE(WriteDeviceWorkRecord(common::Stores().fieldUnit, 5, 1, 1, 0), 0);
  common::Devices() = common::DeviceModelState();  // the lookup reads the device itself
  // Symbol part 1 of device 5 from (19, 20) to (21, 20), its origin in the middle, terminals at both ends.
  schemora::MarkSymbolCell(5, 1, 1, 0, 0, 0, 20, 20);
  schemora::MarkSymbolCell(5, 1, 0, 1, 0, 0, 19, 20);
  schemora::MarkSymbolCell(5, 1, 0, 1, 0, 0, 21, 20);
  schemora::SetConnectPointFlag(19, 20);
  schemora::SetConnectPointFlag(21, 20);

  hubrix_double::SetResult("IsOpticalJack", 1);
  EXPECT_EQ(schemora::GetCellOpticalJackKind(21, 20), 1);
  const auto calls = hubrix_double::CallsOf("IsOpticalJack");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].numbers, std::vector<long long>{kJack}) << "the jack of terminal 2";
  hubrix_double::SetResult("IsOpticalJack", 0);
  EXPECT_EQ(schemora::GetCellOpticalJackKind(19, 20), 0);
  EXPECT_EQ(hubrix_double::CallsOf("IsOpticalJack").back().numbers, std::vector<long long>{0})
      << "terminal 1 has no jack";
  const size_t asked = hubrix_double::CallsOf("IsOpticalJack").size();
  hubrix_double::SetResult("IsOpticalJack", 1);
  Halo(20, 20) |= 1u << 16;  // a connection point flag where the part has no terminal
  EXPECT_EQ(schemora::GetCellOpticalJackKind(20, 20), 0);
  EXPECT_EQ(hubrix_double::CallsOf("IsOpticalJack").size(), asked);
}

}  // namespace
