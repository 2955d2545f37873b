// Moving a part into another device: the remembered mode and "Delete" option of the host's
// settings INI, the modes the move dialog offers by the device's structure, the dialog's refusal
// to change anything while no target is named, and the box part's terminal points given to the
// target's points (the free-point warning and the pairing by name).
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "devices/box_device_dialog.h"
#include "devices/box_device_geometry.h"
#include "devices/box_terminal_sequence.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_move.h"
#include "libs/devicedialogs/sub_device_structure.h"
#include "device_store_fixture.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "records/appl_dll_vez_mu.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;

// Drives the moving of parts between devices, from the remembered settings to the cells and
// records left in the store. The PartMove tests settle which modes the dialog offers,
// BoxPartTerminals pairs terminal points directly, WholeDeviceMove runs whole moves, mostly
// through scripted dialogs, and MoveTarget checks the target dialog. They share the current device
// records, the registered move source, the dialog state and the settings, so fixtures set these up
// and put them back. Dialog answers are queued before the call that opens the dialogs.
// ApplyDevicePartMove releases the move source it is given, so tests hand it a heap copy.
class PartMove : public DeviceStoreFixture {
 protected:
  // StoreDevice leaves device 5 as the current record, and the type and nominal texts are then
  // added to that record only. The nominal text is separated by tabs, with "?" as an unknown
  // value.
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    strcpy(Host()->settings_ini_path, "C:\\ZarvoWin32\\Zarvo.ini");
    PartMoveSettings() = DevicePartMoveSettings();
    StoreDevice(5, "K", "K3", 4);
    DeviceWorkRecord& w = common::CurrentDevice();
    snprintf(w.typeName, sizeof w.typeName, "%s", "TYPE-B");
    snprintf(w.nominalText, sizeof w.nominalText, "%s", "10A\t?\t230V");
  }
  void TearDown() override {
    PartMoveSettings() = DevicePartMoveSettings();
    Host()->settings_ini_path[0] = 0;
    DeviceStoreFixture::TearDown();
  }
  // A missing key and an empty value both come back as "", because the default is empty. The
  // buffer holds seven characters, enough for the one-character settings.
  static std::string Ini(const char* key) {
    char text[8] = {};
    GetPrivateProfileStringA("DevicePartMove", key, "", text, sizeof text, Host()->settings_ini_path);
    return text;
  }
  // Parts 0..1 the base device, 2 sub-device 0 ("S1"), 3 sub-device 1 ("S2"); terminal points
  // 0..1 the base device's, 2 sub-device 0's, 3 sub-device 1's.
  static void WithSubDevices() {
    // The base device owns the first two parts and points; each sub-device then takes one of each
    // in order, so index 2 belongs to sub-device 0 and index 3 to sub-device 1. That uses up the
    // four parts stored by SetUp.
    DeviceWorkRecord& w = common::CurrentDevice();
    w.subFirstPart = 2, w.subFirstPoint = 2;
    w.terminalPointCount = 4;
    for (int s = 0; s < 2; ++s) {
      w.subTypeReferences[s] = static_cast<int16_t>(20 + s);
      w.subPartCounts[s] = 1, w.subPointCounts[s] = 1;
      snprintf(w.subPrefixes[s], sizeof w.subPrefixes[s], "S%i", s + 1);
      snprintf(w.subTypeNames[s], sizeof w.subTypeNames[s], "SUB-%i", s + 1);
      snprintf(w.subNominalTexts[s], sizeof w.subNominalTexts[s], "%s", "5A");
    }
    DeviceBoxTable& b = common::CurrentBoxes();
    for (int j = 0; j < 4; ++j) snprintf(b.points[j].name, sizeof b.points[j].name, "P%i", j + 1);
  }
  // Box part k placed, holding the listed terminal points.
  static void BoxPart(int k, const std::vector<int>& points) {
    // State 2 is a placed box part. The points get k + 1 as owner, because 0 is kept for a point
    // without a box.
    DeviceBoxTable& b = common::CurrentBoxes();
    b.boxes[k].state = 2;
    for (int j : points) b.points[j].ownerBox = static_cast<int16_t>(k + 1);
  }
};

// Argument 1 reads the settings and 0 writes them. Text that is no known mode or switch must leave
// the value set beforehand: "7" keeps mode 1, an empty mode keeps 2 and "x" keeps the option on.
TEST_F(PartMove, TheSettingsKeepWhatTheyCannotReadAndWriteOnlyChanges) {
  struct Case {
    const char* mode;
    const char* del;
    int startMode, startDelete;
    int mode_, delete_;
  } cases[] = {
      {"2", "+", 0, 0, 2, 1},
      {"7", "-", 1, 1, 1, 0},  // "7" keeps the mode; "-" switches the option off
      {"", "x", 2, 1, 2, 1},
  };
  for (const Case& c : cases) {
    WritePrivateProfileStringA("DevicePartMove", "Mode", c.mode, Host()->settings_ini_path);
    WritePrivateProfileStringA("DevicePartMove", "Delete", c.del, Host()->settings_ini_path);
    DevicePartMoveSettings& s = PartMoveSettings();
    // Starts from default settings so that nothing remembered from the previous case takes part in
    // the comparison.
    s = DevicePartMoveSettings();
    s.mode = c.startMode, s.deleteMoved = c.startDelete;
    ExchangeDevicePartMoveSettings(1);
    EXPECT_EQ(s.mode, c.mode_) << c.mode;
    EXPECT_EQ(s.deleteMoved, c.delete_) << c.del;
  }
  // The last case left mode 2 in memory and an empty mode in the INI. Still nothing is written, so
  // a change is measured against what was read and not against the stored text.
  ExchangeDevicePartMoveSettings(0);
  EXPECT_EQ(Ini("Mode"), "") << "nothing changed, nothing written";
  EXPECT_EQ(Ini("Delete"), "x");
  PartMoveSettings().mode = 1;
  ExchangeDevicePartMoveSettings(0);
  EXPECT_EQ(Ini("Mode"), "1");
  EXPECT_EQ(Ini("Delete"), "x") << "the unchanged option stays as stored";
}

// The three flags stand for the part alone, the base device and the sub-device. A source of -2 is
// the base device, 0 and up a sub-device. A box part whose points belong to the source and to
// another owner blocks the move, since it cannot be divided; a mixed box that holds no point of
// the source does not matter.
TEST_F(PartMove, TheModesOfferedFollowTheDevicesStructure) {
  struct Case {
    int kind, index, remembered;
    std::vector<std::vector<int>> boxes;  // the terminal points of box parts 0, 1, ...
    std::vector<bool> possible;
    int mode, source;
    const char* why;
  } cases[] = {
      {kSymbolPart, 0, 2, {{0, 1}, {2}}, {true, true, false}, 1, -2, "a base part, homogeneous boxes: a mode 2 opens as 1"},
      {kSymbolPart, 0, 0, {{0, 1}}, {true, true, false}, 0, -2, "mode 0 stays"},
      {kSymbolPart, 2, 1, {{0, 1}, {2}}, {true, false, true}, 2, 0, "a sub-device's part"},
      {kSymbolPart, 2, 1, {{2, 3}}, {false, false, false}, 2, 0, "a box part mixing its sub-device with another"},
      {kSymbolPart, 0, 1, {{2, 3}}, {true, true, false}, 1, -2, "a mixed box part without the source"},
      {kBoxPart, 0, 1, {{2, 3}}, {false, false, false}, 1, 0, "a box part of sub-devices 1 and 2"},
      {kBoxPart, 1, 1, {{0}, {3}}, {true, false, true}, 2, 1, "a box part of one sub-device"},
      {kBoxPart, 0, 2, {{0, 1}}, {true, true, false}, 1, -2, "a box part of the base device"},
  };
  for (const Case& c : cases) {
    // The device is stored anew before its structure is laid out, so each case starts from the
    // same four parts.
    StoreDevice(5, "K", "K3", 4);
    WithSubDevices();
    for (size_t k = 0; k < c.boxes.size(); ++k) BoxPart(static_cast<int>(k), c.boxes[k]);
    // The remembered mode is only a wish. With a base part a remembered 2 becomes 1, and with a
    // sub-device's part a remembered 1 becomes 2.
    const PartMoveOffer offer = SettleDevicePartMove(c.index, c.kind, c.remembered);
    // Turns the plain array into a vector, so a failure prints all three flags together.
    EXPECT_EQ(std::vector<bool>(offer.possible, offer.possible + 3), c.possible) << c.why;
    EXPECT_EQ(offer.mode, c.mode) << c.why;
    EXPECT_EQ(offer.sourceSubDevice, c.source) << c.why;
  }
}

// No box part can stand in the way here, so the part alone and the whole base device are possible;
// mode 2 is not, as there is no sub-device.
TEST_F(PartMove, ADeviceWithoutTerminalPointsOffersThePartAlone) {
  const PartMoveOffer offer = SettleDevicePartMove(1, kSymbolPart, 1);
  EXPECT_EQ(std::vector<bool>(offer.possible, offer.possible + 3), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(offer.deviceText, "TYPE-B; 10A; 230V") << "the unknown value left out";
  // Settling the move also works on the current record: the first sub-device part must lie after
  // all four parts.
  EXPECT_EQ(common::CurrentDevice().subFirstPart, 4) << "the base counts are the whole counts";
}

// Part index 3 is the only part of sub-device 1, so the texts must come from the second slot,
// "SUB-2" and "S2", and not from the base device's "TYPE-B".
TEST_F(PartMove, TheSubDevicesTextsAndPrefixedTerminalNames) {
  WithSubDevices();
  DevicePartRecord& p = common::CurrentParts().parts[3];
  p.terminalCount = 2;
  snprintf(p.terminals[0].name, sizeof p.terminals[0].name, "%s", "A1");
  snprintf(p.terminals[1].name, sizeof p.terminals[1].name, "%s", "A2");
  const PartMoveOffer offer = SettleDevicePartMove(3, kSymbolPart, 0);
  EXPECT_EQ(offer.subDeviceText, "SUB-2; 5A");
  EXPECT_EQ(offer.prefix, "S2");
  EXPECT_NE(offer.terminals.find("S2"), std::string::npos) << offer.terminals;
  EXPECT_NE(offer.terminals.find("; "), std::string::npos) << offer.terminals;
}

TEST_F(PartMove, WithoutATargetTheMoveLeavesEverythingAsBefore) {
  // The index counts from 0 and the part number from 1, so both name the second part.
  DeviceDialog().partIndex = 1, DeviceDialog().part = 2, DeviceDialog().partKind = kSymbolPart;
  const common::DeviceModelState before = common::Devices();
  // Starts with the opposite of the expected value, so a dialog action that never runs fails the
  // test.
  bool okEnabled = false;
  AnswerNextDialog("DevicePartMove", IDOK,
                   {RunCode([&](HWND d) { okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE; }),
                    standin::ui::ClickOn(32102)});
  EXPECT_EQ(ShowDevicePartMoveBox(MainWindow()), 0);
  EXPECT_TRUE(okEnabled);
  // Compared byte by byte with the copy taken before the dialog, so a change in any field of the
  // record shows up.
  EXPECT_EQ(memcmp(&common::Devices().work, &before.work, sizeof before.work), 0);
  EXPECT_EQ(memcmp(&common::Devices().parts, &before.parts, sizeof before.parts), 0);
  EXPECT_EQ(CurrentMoveSource(), nullptr) << "the source copy freed";
  EXPECT_EQ(DeviceDialog().partIndex, 1);
  EXPECT_EQ(PartMoveSettings().mode, 1) << "the chosen mode remembered";
}

// Box part 0 holds one point of each sub-device, the structure for which the offer has no possible
// mode. The dialog still opens, but it can only be cancelled.
TEST_F(PartMove, NoModeMeansNoOk) {
  WithSubDevices();
  BoxPart(0, {2, 3});
  DeviceDialog().partIndex = 0, DeviceDialog().partKind = kBoxPart;
  bool okEnabled = true;
  AnswerNextDialog("DevicePartMove", IDCANCEL,
                   {RunCode([&](HWND d) { okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE; })});
  EXPECT_EQ(ShowDevicePartMoveBox(MainWindow()), 0);
  EXPECT_FALSE(okEnabled);
}

// Works on the pairing of points without a dialog: the source is filled in memory and the target
// is the current device. The fixture owns the source and only registers it as the move source.
class BoxPartTerminals : public PartMove {
 protected:
  void SetUp() override {
    PartMove::SetUp();
    source.reset(new MoveSource());
    SetMoveSource(source.get());
  }
  // Unregistered before the fixture and its source are destroyed, so no pointer to freed memory
  // stays behind.
  void TearDown() override {
    SetMoveSource(nullptr);
    PartMove::TearDown();
  }
  // The source's box part 1 with these points; the target's points with their owners.
  void Points(const std::vector<const char*>& sourceNames, const std::vector<std::pair<const char*, int>>& target) {
    source->record.terminalPointCount = static_cast<int16_t>(sourceNames.size());
    for (size_t k = 0; k < sourceNames.size(); ++k) {
      DeviceTerminalPoint& p = source->boxes.points[k];
      snprintf(p.name, sizeof p.name, "%s", sourceNames[k]);
      p.ownerBox = 1;
      p.side = -1;
      // The position serves as a label: 10, 20 and 30 tell the first, second and third source
      // point apart after they were given to target points.
      p.position = static_cast<int16_t>(10 * (k + 1));
    }
    common::CurrentDevice().terminalPointCount = static_cast<int16_t>(target.size());
    for (size_t j = 0; j < target.size(); ++j) {
      DeviceTerminalPoint& p = common::CurrentBoxes().points[j];
      snprintf(p.name, sizeof p.name, "%s", target[j].first);
      // In the target -1 marks a point waiting for the box part, 0 a free one, and a positive
      // number the box part that already has it.
      p.ownerBox = static_cast<int16_t>(target[j].second);
    }
  }
  std::unique_ptr<MoveSource> source;
};

TEST_F(BoxPartTerminals, WaitingPointsAreMatchedByNameFirst) {
  Points({"1", "2", "3"}, {{"3", -1}, {"2", -1}, {"1", -1}, {"9", 0}});
  // The source box part is given as a number from 1 and the target as an index from 0, so index 4
  // shows up as owner 5 below.
  AssignBoxPartTerminals(1, 4);
  const DeviceTerminalPoint* t = common::CurrentBoxes().points;
  // The target's names run the other way round, so a pairing by index would give 10 here and not
  // 30.
  EXPECT_EQ(t[0].position, 30) << "\"3\" took source point \"3\"";
  EXPECT_EQ(t[1].position, 20);
  EXPECT_EQ(t[2].position, 10);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(t[j].ownerBox, 5);
  EXPECT_EQ(t[3].ownerBox, 0) << "the free point was not needed";
  // The marks that note which source points are used must be cleared again, so that the next
  // pairing starts with all of them.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(TakenMark(source->boxes.points[k]), 0);
}

TEST_F(BoxPartTerminals, ThenByIndexInOrderAndFreePoints) {
  // No name matches. A goes to X at its own index 0. B finds the free Y at index 1, which is not
  // waiting, and goes on to Z. C then finds index 2 already given and ends at W.
  Points({"A", "B", "C"}, {{"X", -1}, {"Y", 0}, {"Z", -1}, {"W", -1}});
  AssignBoxPartTerminals(1, 0);
  const DeviceTerminalPoint* t = common::CurrentBoxes().points;
  EXPECT_EQ(t[0].position, 10) << "the same index";
  EXPECT_EQ(t[2].position, 20) << "then in order";
  EXPECT_EQ(t[3].position, 30);
  EXPECT_EQ(t[1].ownerBox, 0) << "no free point needed";
  // Refills the same arrays, so t stays valid. Now one point waits for two source points: A takes
  // X, and B takes Y, the first free one, so Z stays free.
  Points({"A", "B"}, {{"X", -1}, {"Y", 0}, {"Z", 0}});
  common::CurrentBoxes().points[0].position = 0;
  AssignBoxPartTerminals(1, 0);
  EXPECT_EQ(t[0].ownerBox, 1);
  EXPECT_EQ(t[1].ownerBox, 1) << "a free point takes the rest";
  EXPECT_EQ(t[1].position, 20);
  EXPECT_EQ(t[2].ownerBox, 0);
}

// Four terminals are needed each time. Two marked points bring question 397 with "(2/4)", and four
// marked ones bring none and give 1. With no marked point message 396 appears, where OK gives 7
// and cancel gives 2.
TEST_F(BoxPartTerminals, TooFewOrUnmarkedPointsAreQuestioned) {
  struct Case {
    std::vector<std::pair<const char*, int>> target;
    int answer, result, message;
    std::string text;
  } cases[] = {
      {{{"a", -2}, {"b", -2}, {"c", 0}, {"d", 0}}, IDYES, IDYES, 397, "(2/4)"},
      {{{"a", -2}, {"b", -2}, {"c", -2}, {"d", -2}}, IDYES, 1, 0, ""},
      {{{"a", 0}, {"b", 3}}, IDOK, 7, 396, ""},
      {{{"a", 0}, {"b", 3}}, IDCANCEL, 2, 396, ""},
  };
  for (const Case& c : cases) {
    Points({"1", "2", "3", "4"}, c.target);
    // The record of calls is emptied before the answer is set, so the call count below belongs to
    // this case alone.
    hubrix_double::Reset();
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    EXPECT_EQ(CheckFreeTerminalsForBoxPart(MainWindow(), 1), c.result) << c.message;
    const auto calls = hubrix_double::CallsOf("StrovanBoxQuestion");
    if (!c.message) {
      // Without a message there must be no question at all, and there is no call whose numbers
      // could be looked at.
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].numbers[2], c.message);
    EXPECT_EQ(calls[0].texts[0], c.text);
  }
}

// Runs complete moves of device 5 and then looks at the sheet cells and at the stored records,
// since a move has to change both in step.
class WholeDeviceMove : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    PartMoveSettings() = DevicePartMoveSettings();
    system.confirm_questions = 0;
    StoreDevice(5, "K", "K3", 2);
    for (int i = 0; i < 2; ++i) {
      // Every part covers two neighbouring cells: part 1 the columns 10 and 11, part 2 the columns
      // 20 and 21, all in row 5. The second cell shows whether a move renumbers the whole element
      // or only the cell it was started from.
      MarkSymbolCell(5, i + 1, 1, 0, 0, 0, 10 + 10 * i, 5);
      MarkSymbolCell(5, i + 1, 0, 0, 0, 0, 11 + 10 * i, 5);
    }
  }
  // The modify dialog keeps its memory between openings, so it is cleared before the next test.
  void TearDown() override {
    ModifyMemory() = ModifyDialogMemory();
    PartMoveSettings() = DevicePartMoveSettings();
    DeviceStoreFixture::TearDown();
  }
  // Device n picked from the designation code's device list 10408.
  static standin::ui::ControlAction PickListedDevice(int device) {
    // The search runs inside the dialog because the list is filled only then. A row leads through
    // rowSlots to an entry of deviceList; a slot that is negative or past the count is an empty
    // row and is passed over.
    return RunCode([device](HWND d) {
      const DeviceDialogState& s = DeviceDialog();
      for (int row = 0; row < DESIGNATION_GROUP_ITEMS; ++row) {
        const int e = s.rowSlots[row];
        if (e >= 0 && e < s.deviceListCount && s.deviceList[e].device == device)
          standin::ui::Play(d, {standin::ui::PickRow(10408, row)});
      }
    });
  }
  // 10106 on the first part, 1627, the whole device, the target named by its number (or the
  // target dialog cancelled, and then the modify dialog).
  void Move(bool confirm, const char* number = "9") {
    using standin::ui::ClickOn;
    // After a cancelled target the modify dialog is still open, so its answer has to be a cancel
    // too. After a confirmed one the clicks alone end the dialogs.
    AnswerNextDialog("KeszulekModositBox", confirm ? 0 : IDCANCEL, {ClickOn(1627)});
    AnswerNextDialog("DevicePartMove", 0, {ClickOn(32102), ClickOn(IDOK)});
    if (confirm) {
      AnswerNextDialog("SubDevicePartMovePart", 0, {ClickOn(10404), ClickOn(IDOK)});
      AnswerNextDialog("TervjelSorszamBox", IDOK, {standin::ui::TypeText(10404, number)});
    } else {
      AnswerNextDialog("SubDevicePartMovePart", IDCANCEL);
    }
    // Starts at the cell of the first part: column 10, row 5, device 5, part 1.
    ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  }
};

// The target gets number 9, so K9 must be the only device left in group K, and it takes over both
// parts with their numbers unchanged.
TEST_F(WholeDeviceMove, TheDevicesPartsGoToTheNewDeviceAndTheSourceIsGone) {
  Move(true);
  const std::vector<int> group = GroupDevices("K");
  ASSERT_EQ(group.size(), 1u);
  const int moved = group[0];
  EXPECT_NE(moved, 5);
  EXPECT_FALSE(ElementExists(5)) << "nothing of K3 stays placed";
  for (int c : {10, 11, 20, 21}) EXPECT_EQ(CellDevice(c, 5), moved) << c;
  EXPECT_EQ(CellPart(10, 5), 1);
  EXPECT_EQ(CellPart(20, 5), 2);
  // The current records are emptied first, so the values checked below can only come from the
  // store.
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), moved, 1, 1), 0);
  EXPECT_STREQ(common::CurrentDevice().designation, "K9");
  EXPECT_EQ(common::CurrentParts().parts[1].state, 2);
  EXPECT_EQ(common::CurrentParts().parts[1].column, 20);
  EXPECT_EQ(CurrentMoveSource(), nullptr);
}

// K6 has one part of its own, so the two moved parts become 2 and 3 and its part count rises to 3.
// The source's type goes into the first sub-device slot.
TEST_F(WholeDeviceMove, IntoAnExistingDeviceTheMovedPartsFollowItsOwn) {
  StoreDevice(6, "K", "K6", 1);
  using standin::ui::ClickOn;
  AnswerNextDialog("KeszulekModositBox", 0, {ClickOn(1627)});
  AnswerNextDialog("DevicePartMove", 0, {ClickOn(32102), ClickOn(IDOK)});
  // K6 picked from the code's device list.
  AnswerNextDialog("SubDevicePartMovePart", 0, {PickListedDevice(6),
                                                ClickOn(IDOK)});
  ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  EXPECT_EQ(GroupDevices("K"), std::vector<int>{6});
  EXPECT_FALSE(ElementExists(5));
  EXPECT_EQ(CellDevice(10, 5), 6);
  EXPECT_EQ(CellPart(10, 5), 2) << "the first moved part after the target's own part";
  // Column 21 is the second cell of the second part, which shows that the renumbering reaches the
  // whole element.
  EXPECT_EQ(CellDevice(21, 5), 6);
  EXPECT_EQ(CellPart(21, 5), 3);
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 6, 1, 1), 0);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.symbolPartCount, 3);
  EXPECT_EQ(w.subTypeReferences[0], 12) << "the source's type as the sub-device's";
  EXPECT_EQ(common::CurrentParts().parts[2].column, 20);
  EXPECT_EQ(common::CurrentParts().parts[2].state, 2);
  EXPECT_EQ(CurrentMoveSource(), nullptr);
}

// Button 32103 moves a sub-device only. Its single part, number 3 of the source, has to become
// number 1 of the new device, while parts 1 and 2 stay in K3.
TEST_F(WholeDeviceMove, ASubDeviceMovesIntoANewDeviceAndLeavesTheRest) {
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
  DeviceWorkRecord& w = common::CurrentDevice();
  DevicePartRecord* parts = common::CurrentParts().parts;
  // The sub-device's part is a copy of part 2 with its own column and placed index. With
  // subFirstPart at 2, indexes 0 and 1 stay with the base device and index 2 falls to sub-device
  // 0.
  parts[2] = parts[1];
  parts[2].column = 30;
  parts[2].placedIndex = 3;
  w.symbolPartCount = 3;
  w.subFirstPart = 2;
  w.subTypeReferences[0] = 20;
  w.subPartCounts[0] = 1;
  snprintf(w.subTypeNames[0], sizeof w.subTypeNames[0], "%s", "SUB-1");
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 1, 1), 0);
  MarkSymbolCell(5, 3, 1, 0, 0, 0, 30, 5);
  using standin::ui::ClickOn;
  AnswerNextDialog("KeszulekModositBox", 0, {ClickOn(1627)});
  AnswerNextDialog("DevicePartMove", 0, {ClickOn(32103), ClickOn(IDOK)});
  AnswerNextDialog("SubDevicePartMovePart", 0,
                   {ClickOn(10404), ClickOn(IDOK)});
  AnswerNextDialog("TervjelSorszamBox", IDOK, {standin::ui::TypeText(10404, "9")});
  ModifyDeviceAtCell(30, 5, 5, 3, 0, 0);
  const int moved = CellDevice(30, 5);
  EXPECT_NE(moved, 5);
  EXPECT_TRUE(ElementExists(moved)) << "the new device stored";
  EXPECT_TRUE(ElementExists(5)) << "the source keeps its own parts";
  EXPECT_EQ(CellPart(30, 5), 1) << "the sub-device's part is the new device's first";
  EXPECT_EQ(CellDevice(10, 5), 5) << "the own parts stay";
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
  EXPECT_EQ(common::CurrentParts().parts[0].state, 2);
  // The part keeps its slot in the source and only loses its placed state, so the numbers of the
  // other parts do not shift.
  EXPECT_EQ(common::CurrentParts().parts[2].state, 0) << "the moved part taken off the source";
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), moved, 1, 1), 0);
  EXPECT_STREQ(common::CurrentDevice().typeName, "SUB-1");
  EXPECT_EQ(common::CurrentDevice().symbolPartCount, 1);
  EXPECT_EQ(common::CurrentParts().parts[0].column, 30);
}

// The target dialog is left by cancel after the move source was made, so the test also checks that
// the source does not stay registered.
TEST_F(WholeDeviceMove, ACancelledTargetLeavesTheDeviceWhereItWas) {
  Move(false);
  EXPECT_EQ(GroupDevices("K"), std::vector<int>{5});
  EXPECT_TRUE(ElementExists(5));
  for (int c : {10, 11, 20, 21}) EXPECT_EQ(CellDevice(c, 5), 5) << c;
  EXPECT_EQ(CurrentMoveSource(), nullptr);
}

// A part moved alone: the device entry dialog names the target device, whose free part takes
// the moved symbol at its cell; the source device loses that one part.
TEST_F(WholeDeviceMove, ASymbolPartAloneGoesToTheFreePartOfTheDeviceNamed) {
  // K6 is prepared with a placed first part and an unplaced second one that carries the same
  // symbol as the moved part. The number 2 expected later is this free part.
  StoreDevice(6, "K", "K6", 2);
  common::CurrentParts().parts[1].state = 0;
  common::CurrentParts().parts[1].symbolNumber = 3;  // the moved part's symbol
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 6, 1, 1, 1), 0);
  // Device 5 is stored last, which makes its records the current ones again after K6 was worked
  // on.
  StoreDevice(5, "K", "K3", 2);
  using standin::ui::ClickOn;
  AnswerNextDialog("KeszulekModositBox", 0, {ClickOn(1627)});
  AnswerNextDialog("DevicePartMove", 0, {ClickOn(32101), ClickOn(IDOK)});
  AnswerNextDialog("KeszulekMegadBox", 0, {PickListedDevice(6),
                                          ClickOn(IDOK)});
  ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  EXPECT_EQ(CurrentMoveSource(), nullptr);
  EXPECT_EQ(CellDevice(10, 5), 6);
  EXPECT_EQ(CellPart(10, 5), 2) << "the target's free part";
  EXPECT_EQ(CellDevice(11, 5), 6) << "every cell of the element";
  EXPECT_EQ(CellDevice(20, 5), 5) << "the source's other part stays";
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 6, 1, 1), 0);
  EXPECT_EQ(common::CurrentParts().parts[1].state, 2);
  EXPECT_EQ(common::CurrentParts().parts[1].column, 10);
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
  EXPECT_EQ(common::CurrentParts().parts[0].state, 0) << "the moved part taken off the source";
  EXPECT_EQ(common::CurrentParts().parts[1].state, 2);
}

// Put back onto its own device and ordinal, the part must not be taken off its source afterwards.
TEST_F(WholeDeviceMove, ASymbolPartAloneOntoItsOwnPlaceChangesNothing) {
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
  // Not deleted here, because the move releases the source; the check for a null source below
  // confirms that it is no longer registered.
  MoveSource* source = new MoveSource;
  source->mode = kMovePartAlone;
  source->record = common::CurrentDevice();
  source->parts = common::CurrentParts();
  SetMoveSource(source);
  // Target device 5 with part index 0 is exactly the place the part comes from, ordinal 1 on
  // device 5.
  DeviceDialog().device = 5;
  DeviceDialog().partIndex = 0;
  DeviceDialog().partKind = kSymbolPart;
  ApplyDevicePartMove(10, 5, 5, 1);
  EXPECT_EQ(CurrentMoveSource(), nullptr);
  EXPECT_EQ(CellDevice(10, 5), 5);
  EXPECT_EQ(CellPart(10, 5), 1);
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
  // Had the part been taken off its source after being placed again, the state read from the store
  // would no longer be 2.
  EXPECT_EQ(common::CurrentParts().parts[0].state, 2);
}

// A box part moved alone: the box dialog named the target's box part. Confirmed, the target's
// waiting points take the moved terminals by name, the target is stored with its box part at the
// cell and the cell names it; placed as an untyped box, the cell belongs to no device. Either way
// the source loses its box part and its own records come back as the current ones.
struct SavedBoxPart {
  int calls = 0, column = 0, row = 0, symbolFlag = -1, boxFlag = -1, fullFlag = -1;
  int16_t owners[2] = {}, positions[2] = {};
};
// The save replacement is a plain function and cannot reach the test's local variables, so the
// record lives in a static object.
SavedBoxPart& Saved() {
  static SavedBoxPart saved;
  return saved;
}
// Takes the place of the real save: notes its arguments and the first two points as they stand,
// writes nothing to the store and reports 1.
int SaveBoxPartTarget(int column, int row, int symbolFlag, int boxFlag, int fullFlag) {
  SavedBoxPart& s = Saved();
  ++s.calls;
  s.column = column, s.row = row, s.symbolFlag = symbolFlag, s.boxFlag = boxFlag, s.fullFlag = fullFlag;
  for (int j = 0; j < 2; ++j) {
    s.owners[j] = common::CurrentBoxes().points[j].ownerBox;
    s.positions[j] = common::CurrentBoxes().points[j].position;
  }
  return 1;
}

TEST_F(WholeDeviceMove, ABoxPartAloneGoesToTheBoxPartTheBoxDialogNamed) {
  // The services are shared with other tests, so the replaced save function is put back at the
  // end.
  const BoxStoreServices keptStore = BoxStore();
  // A confirmed box leads to one save, and the cell names device 6, part 2. An untyped box must
  // not be saved, and its cell names no device.
  struct Case {
    int outcome, cellDevice, cellPart, saves;
  } cases[] = {{kBoxOutcomeConfirmed, 6, 2, 1}, {kBoxOutcomeUntyped, 0, 0, 0}};
  // Each round sets up the source's box part again, because the round before took it off.
  for (const Case& c : cases) {
    // Source 5: box part 1 at (30, 8) holding points "1" (10 up) and "2" (20 up).
    common::Devices() = common::DeviceModelState();
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
    DeviceBoxPart& box = common::CurrentBoxes().boxes[0];
    box.state = 2, box.pageNumber = 1, box.column = 30, box.row = 8, box.width = 10, box.height = 10;
    common::CurrentDevice().terminalPointCount = 2;
    for (int k = 0; k < 2; ++k) {
      DeviceTerminalPoint& p = common::CurrentBoxes().points[k];
      snprintf(p.name, sizeof p.name, "%i", k + 1);
      p.ownerBox = 1, p.side = -1, p.position = static_cast<int16_t>(10 * (k + 1));
    }
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 1, 1), 0);
    MarkSymbolCell(5, 1, 1, 0, 1, 0, 30, 8);
    MoveSource* source = new MoveSource;
    source->mode = kMovePartAlone;
    source->record = common::CurrentDevice();
    source->parts = common::CurrentParts();
    source->boxes = common::CurrentBoxes();
    // The source is complete before the current records are emptied for the target; from here on
    // the move source is the only copy of device 5 in memory.
    SetMoveSource(source);
    // The target 6 as the box dialog leaves it: two points waiting, named the other way round.
    common::Devices() = common::DeviceModelState();
    common::CurrentDevice().terminalPointCount = 2;
    for (int j = 0; j < 2; ++j) {
      DeviceTerminalPoint& p = common::CurrentBoxes().points[j];
      // Gives the names "2" and "1", so a pairing by index and one by name lead to different
      // positions.
      snprintf(p.name, sizeof p.name, "%i", 2 - j);
      p.ownerBox = -1;
    }
    DeviceDialog().device = 6;
    DeviceDialog().partKind = kBoxPart;
    // The box part is numbered from 1, so 2 is also the owner number expected on both points.
    BoxCommand().part = 2;
    BoxCommand().outcome = c.outcome;
    Saved() = SavedBoxPart();
    BoxStore().saveDeviceRecordAndParts = SaveBoxPartTarget;

    ApplyDevicePartMove(30, 8, 5, 1);
    EXPECT_EQ(CurrentMoveSource(), nullptr) << c.outcome;
    ASSERT_EQ(Saved().calls, c.saves) << c.outcome;
    // The saved values mean something only after a save; for the untyped box they would still be
    // the initial ones.
    if (c.saves) {
      EXPECT_EQ(Saved().column, 30);
      EXPECT_EQ(Saved().row, 8);
      EXPECT_EQ(Saved().symbolFlag, 0);
      EXPECT_EQ(Saved().boxFlag, 1);
      EXPECT_EQ(Saved().fullFlag, 0);
      EXPECT_EQ(Saved().owners[0], 2) << "the waiting points belong to the named box part";
      EXPECT_EQ(Saved().owners[1], 2);
      EXPECT_EQ(Saved().positions[0], 20) << "\"2\" took the source's \"2\"";
      EXPECT_EQ(Saved().positions[1], 10);
    }
    EXPECT_EQ(CellDevice(30, 8), c.cellDevice) << c.outcome;
    EXPECT_EQ(CellPart(30, 8), c.cellPart) << c.outcome;
    // The target's first point is named "2", so "1" here can only be the source's record.
    EXPECT_STREQ(common::CurrentBoxes().points[0].name, "1") << c.outcome << ": the source's records are current again";
    common::Devices() = common::DeviceModelState();
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
    EXPECT_LT(common::CurrentBoxes().boxes[0].state, 2) << c.outcome << ": the box part taken off the source";
  }
  BoxStore() = keptStore;
  BoxCommand() = BoxCommandState();
}

// Tests the dialog that asks for the target. The target device is set by the test directly, and a
// source with one symbol part is registered for the dialog to work on.
class MoveTarget : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    PartMoveSettings() = DevicePartMoveSettings();
    kept = BoxDesignation();
    // With empty services the dialog cannot fill in a designation of its own and overwrite the
    // target; the kept ones return in TearDown.
    BoxDesignation() = BoxDesignationServices();  // the target stays as the test sets it
    source.reset(new MoveSource());
    source->record.symbolPartCount = 1;
    source->parts.parts[0].symbolNumber = 3;
    SetMoveSource(source.get());
  }
  void TearDown() override {
    SetMoveSource(nullptr);
    BoxDesignation() = kept;
    PartMoveSettings() = DevicePartMoveSettings();
    DeviceStoreFixture::TearDown();
  }
  // Collects the message numbers in the order of the questions, so an empty list means that
  // nothing was asked.
  std::vector<int> Messages() {
    std::vector<int> ids;
    for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(static_cast<int>(c.numbers[2]));
    return ids;
  }
  BoxDesignationServices kept;
  std::unique_ptr<MoveSource> source;
};

// The checks apply to a sub-device going into an existing device. All 48 slots in use give message
// 290, and a prefix already present gives 458. The same full device passes while it is still being
// entered.
TEST_F(MoveTarget, OkChecksAnExistingTargetOnly) {
  using standin::ui::ClickOn;
  struct Case {
    int mode, device, usedSlots;
    const char* targetPrefix;
    const char* typedPrefix;
    int result;
    std::vector<int> messages;
    const char* why;
  } cases[] = {
      {1, kDeviceBeingEntered, 0, "", "", 1, {}, "a new device ends at once"},
      {2, kDeviceBeingEntered, 48, "S1", "S1", 1, {}, "a new device: no checks"},
      {2, 7, 0, "", "P1", 1, {}, "an existing device with room and a free prefix"},
      {2, 7, 48, "", "P1", 0, {290}, "no free slot: OK stays, then Cancel"},
      {2, 7, 1, "S1", "S1", 0, {458}, "a used prefix: OK stays, then Cancel"},
      {2, 7, 1, "S1", "", 1, {}, "an empty prefix is never used"},
  };
  for (const Case& c : cases) {
    source->mode = c.mode;
    common::Devices() = common::DeviceModelState();
    DeviceWorkRecord& w = common::CurrentDevice();
    // A type reference other than 0 makes a slot used; 48 of them leave no room for a further
    // sub-device.
    for (int s = 0; s < c.usedSlots; ++s) w.subTypeReferences[s] = 30;
    if (c.usedSlots) snprintf(w.subPrefixes[0], sizeof w.subPrefixes[0], "%s", c.targetPrefix);
    DeviceDialog().device = c.device;
    PartMoveSettings().deleteMoved = 1;
    hubrix_double::Reset();
    std::vector<standin::ui::ControlAction> actions = {standin::ui::TypeText(1614, c.typedPrefix), ClickOn(IDOK)};
    // A refused OK leaves the dialog open, so a cancel is queued to end it, and the result is then
    // 0.
    if (c.result == 0) actions.push_back(ClickOn(IDCANCEL));
    AnswerNextDialog("SubDevicePartMovePart", 0, actions);
    EXPECT_EQ(ShowSubDevicePartMovePart(MainWindow()), c.result) << c.why;
    EXPECT_EQ(Messages(), c.messages) << c.why;
    EXPECT_EQ(PartMoveSettings().deleteMoved, 1) << c.why;
  }
}

// The option starts at 0 and is toggled once. For the whole device the command has no effect; for
// a sub-device OK keeps the 1, while cancel restores the value from before the dialog.
TEST_F(MoveTarget, TheDeleteOptionTogglesOnlyForASubDeviceAndCancelPutsItBack) {
  struct Case {
    int mode, button, after;
  } cases[] = {{1, IDOK, 0}, {2, IDOK, 1}, {2, IDCANCEL, 0}};
  for (const Case& c : cases) {
    source->mode = c.mode;
    DeviceDialog().device = kDeviceBeingEntered;
    PartMoveSettings().deleteMoved = 0;
    AnswerNextDialog("SubDevicePartMovePart", c.button,
                     {RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, 1615, 0); })});
    ShowSubDevicePartMovePart(MainWindow());
    EXPECT_EQ(PartMoveSettings().deleteMoved, c.after) << c.mode << " " << c.button;
  }
}

// Source and target are both device 5, so moving would append the device's parts to itself. The
// move has to stop with one beep and still release its source.
TEST_F(MoveTarget, AMoveIntoTheSourceDeviceItselfBeepsAndChangesNothing) {
  StoreDevice(5, "K", "K3", 2);
  source->mode = kMoveBaseDevice;
  source->record = common::CurrentDevice();
  source->parts = common::CurrentParts();
  DeviceDialog().device = 5;
  // Beeps are counted from here, so earlier ones do not disturb the comparison.
  const int beeps = Beeps();
  // The move releases the source it finds registered, and the fixture's own one belongs to a
  // unique_ptr. A copy on the heap keeps it from being freed twice.
  SetMoveSource(new MoveSource(*source));
  ApplyDevicePartMove(10, 5, 5, 1);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(CurrentMoveSource(), nullptr) << "the source freed";
  EXPECT_EQ(GroupDevices("K"), std::vector<int>{5});
  // Read again from the store, to see that neither the part count nor the placed state was changed
  // there.
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
  EXPECT_EQ(common::CurrentDevice().symbolPartCount, 2);
  EXPECT_EQ(common::CurrentParts().parts[1].state, 2);
}

}  // namespace
}  // namespace schemoratest
