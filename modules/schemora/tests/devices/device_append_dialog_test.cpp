// The device append dialog: sub-devices moved and deleted with their part and terminal images
// (the slots behind moved up, the last cleared), the refusals for a placed part or an assigned
// terminal point with their texts, the state switches, and the buttons the dialog refuses.
#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "devices/device_append_dialog.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/sub_device_append.h"
#include "devices/sub_device_lists.h"
#include "devices/symbol_list_lines.h"
#include "device_store_fixture.h"
#include "device_grid_checks.h"
#include "frame/circuit_state.h"
#include "records/project_settings_record.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// A device of n sub-devices; slot s: type 10 + s, prefix "P<s>", state s % 5, s + 1 parts of
// symbol 100 + s and one terminal point named "T<s>", in the part backups.
class DeviceAppend : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    separator = Settings()->sub_device_terminal_separator;
  }
  void TearDown() override {
    Settings()->sub_device_terminal_separator = separator;
    AppendDialogAllowsProjectTypeChange() = 0;
    DeviceStoreFixture::TearDown();
  }
  void Compose(int n) {
    DeviceWorkRecord& w = common::CurrentDevice();
    w.typeReference = 3;
    ASSERT_EQ(BackupDevicePartRecords(), 0);
    for (int s = 0; s < n; ++s) {
      w.subTypeReferences[s] = static_cast<int16_t>(10 + s);
      w.subPartCounts[s] = static_cast<int16_t>(s + 1);
      w.subPointCounts[s] = 1;
      w.subBytes[s] = static_cast<uint8_t>(s % 5);
      snprintf(w.subPrefixes[s], sizeof w.subPrefixes[s], "P%i", s);
      snprintf(w.subTypeNames[s], sizeof w.subTypeNames[s], "TYPE-%i", s);
      snprintf(w.subTexts[s], sizeof w.subTexts[s], "text %i", s);
      PartBackup()->counts[s] = s + 1;
      BoxBackup()->counts[s] = 1;
      for (int k = 0; k <= s && k < DEVICE_SYMBOL_PARTS; ++k) {
        DevicePartRecord& p = PartBackup()->images[s].parts[k];
        p.symbolNumber = static_cast<int16_t>(100 + s);
        snprintf(p.connectionList, sizeof p.connectionList, "part %i.%i", s, k);
      }
      snprintf(BoxBackup()->images[s].points[0].name, sizeof BoxBackup()->images[s].points[0].name, "T%i", s);
    }
  }
  // What identifies slot s's contents: type, prefix, state, counts and the images' first records.
  static std::string Slot(int s) {
    const DeviceWorkRecord& w = common::CurrentDevice();
    const DevicePartTable& parts = PartBackup()->images[s];
    return std::to_string(w.subTypeReferences[s]) + "|" + w.subPrefixes[s] + "|" + std::to_string(w.subBytes[s]) + "|" +
           std::to_string(w.subPartCounts[s]) + "|" + std::to_string(PartBackup()->counts[s]) + "|" +
           parts.parts[0].connectionList + "|" + parts.parts[w.subPartCounts[s] > 0 ? w.subPartCounts[s] - 1 : 0].connectionList +
           "|" + BoxBackup()->images[s].points[0].name;
  }
  static bool Empty(int s) {
    const DeviceWorkRecord& w = common::CurrentDevice();
    static const DevicePartTable noParts{};
    return w.subTypeReferences[s] == 0 && !w.subPrefixes[s][0] && !w.subTexts[s][0] && PartBackup()->counts[s] == 0 &&
           memcmp(&PartBackup()->images[s], &noParts, sizeof noParts) == 0 && !BoxBackup()->images[s].points[0].name[0];
  }
  uint8_t separator = 0;
};

TEST_F(DeviceAppend, DeletingASubDeviceMovesTheOnesBehindItUp) {
  Compose(5);
  const std::string third = Slot(3), fourth = Slot(4), first = Slot(1);
  DeviceDialog().selectedSubDevice = 2;
  DeleteSubDevice(nullptr);
  EXPECT_EQ(Slot(1), first);
  EXPECT_EQ(Slot(2), third);
  EXPECT_EQ(Slot(3), fourth);
  EXPECT_TRUE(Empty(4));
  EXPECT_STREQ(common::CurrentDevice().subTexts[2], "") << "the per-slot text does not move along";
  EXPECT_EQ(UsedSubDeviceSlots(common::CurrentDevice()), 4);
  EXPECT_EQ(DeviceDialog().subDevicesChanged, 1);
  EXPECT_EQ(DeviceDialog().unchanged, 0);

  // The last of 48: the one before becomes the selection, slot 47 is empty.
  FreeDevicePartBackups();
  common::CurrentDevice() = DeviceWorkRecord();
  Compose(48);
  DeviceDialog().selectedSubDevice = 47;
  DeleteSubDevice(nullptr);
  EXPECT_TRUE(Empty(47));
  EXPECT_EQ(DeviceDialog().selectedSubDevice, 46);
  DeviceDialog().selectedSubDevice = 0;
  const std::string second = Slot(1);
  DeleteSubDevice(nullptr);
  EXPECT_EQ(Slot(0), second);
  EXPECT_TRUE(Empty(46));
}

TEST_F(DeviceAppend, AMovedSubDeviceTakesItsPartsPrefixAndStateAlong) {
  Compose(3);
  const std::string s0 = Slot(0), s1 = Slot(1), s2 = Slot(2);
  DeviceDialog().selectedSubDevice = 0;
  MoveSubDevice(nullptr, 2);
  EXPECT_EQ(Slot(0), s1);
  EXPECT_EQ(Slot(1), s2);
  EXPECT_EQ(Slot(2), s0);
  EXPECT_EQ(DeviceDialog().selectedSubDevice, 2);
  MoveSubDevice(nullptr, 0);
  EXPECT_EQ(Slot(0), s0);
  EXPECT_EQ(Slot(1), s1);

  const int before = Beeps();
  MoveSubDevice(nullptr, 3);
  MoveSubDevice(nullptr, -1);
  EXPECT_EQ(Beeps(), before + 2) << "a position outside the list";
  EXPECT_EQ(Slot(0), s0);
}

TEST_F(DeviceAppend, APlacedPartOrAnAssignedPointKeepsTheSubDevice) {
  Compose(3);
  Settings()->sub_device_terminal_separator = 0;
  const std::string kept = Slot(1);
  PartBackup()->images[1].parts[1].state = 2;
  DeviceDialog().selectedSubDevice = 1;
  DeleteSubDevice(MainWindow());
  BoxBackup()->images[2].points[0].ownerBox = 1;
  snprintf(BoxBackup()->images[2].points[0].description, sizeof BoxBackup()->images[2].points[0].description, "Supply");
  DeviceDialog().selectedSubDevice = 2;
  DeleteSubDevice(MainWindow());
  std::vector<std::string> texts;
  for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
    if (c.numbers[2] == 137 || c.numbers[2] == 138) texts.push_back(c.texts[0]);
  EXPECT_EQ(texts, (std::vector<std::string>{"'P1:part 1.1' [2.]", "'P2:T2' Supply [1.]"}));
  EXPECT_EQ(Slot(1), kept);
  EXPECT_EQ(UsedSubDeviceSlots(common::CurrentDevice()), 3);
}

TEST_F(DeviceAppend, TheStateSwitchesAndTheButtonsTheDialogRefuses) {
  Compose(2);
  DeviceDialog().state = 3;
  std::string column0, column1;
  bool hidden = false;
  int beeps = 0;
  AnswerNextDialog("KeszulekHozzafuzBox", IDCANCEL, {RunCode([&](HWND d) {
                     hidden = !IsWindowVisible(GetDlgItem(d, 1640));
                     const int before = Beeps();
                     SendMessageA(d, WM_COMMAND, MAKEWPARAM(1640, BN_CLICKED), 0);
                     SendDlgItemMessageA(d, 10410, CB_SETCURSEL, 1, 0);
                     SendMessageA(d, WM_COMMAND, MAKEWPARAM(10410, CBN_SELCHANGE), 0);
                     beeps = Beeps() - before;
                   }),
                   ClickOn(32104), RunCode([&](HWND) {
                     column0 = SubDeviceStateColumn(common::CurrentDevice(), 0, DeviceDialog().state);
                     column1 = SubDeviceStateColumn(common::CurrentDevice(), 1, DeviceDialog().state);
                   }),
                   ClickOn(32103), RunCode([&](HWND) {
                     column1 += "," + SubDeviceStateColumn(common::CurrentDevice(), 1, DeviceDialog().state);
                   })});
  EXPECT_EQ(static_cast<int>(DialogBoxParamA(Resources(), "KeszulekHozzafuzBox", MainWindow(), KeszulekHozzafuzBoxProc, 0)), 0);
  EXPECT_TRUE(hidden) << "1640 while the opener does not allow it";
  EXPECT_EQ(beeps, 2) << "1640 not allowed, 10410 while the sub-devices have no states of their own";
  EXPECT_EQ(column0, SubDeviceStateText(3)) << "the first press copies the device's state";
  EXPECT_EQ(column1, std::string(SubDeviceStateText(3)) + "," + kNoStateText);
  EXPECT_EQ(common::CurrentDevice().subBytes[1], 3);
}


TEST_F(DeviceAppend, CancelKeepsTheMaterialRowsAndOkTakesTheEditedOnes) {
  DeviceWorkRecord& w = common::CurrentDevice();
  w.typeReference = 3;
  for (int i = 0; i < 3; ++i) {
    w.costAmounts[i] = i + 1;
    snprintf(w.costCodes[i], sizeof w.costCodes[i], "C%i", i);
  }
  const DeviceMaterialTable before = w.materials;
  AnswerNextDialog("KeszulekHozzafuzBox", IDCANCEL, {PickRow(1906, 0), ClickOn(1318)});
  EXPECT_EQ(ShowKeszulekHozzafuzBox(MainWindow(), 1), 0);
  EXPECT_EQ(memcmp(&common::CurrentDevice().materials, &before, sizeof before), 0);

  AnswerNextDialog("KeszulekHozzafuzBox", IDOK, {PickRow(1906, 0), ClickOn(1318)});
  EXPECT_EQ(ShowKeszulekHozzafuzBox(MainWindow(), 1), 1);
  EXPECT_STREQ(common::CurrentDevice().costCodes[0], "C1") << "the first row deleted, the others moved up";
  EXPECT_EQ(common::CurrentDevice().costAmounts[2], 0);
}

// The dialog's own grid: the selected sub-device's parts from the top with none chosen, rows of 4
// scrolled with a beep at the end, a cell or a line of 31102 choosing a part, the hover caption
// and example; the opener's grid as it was afterwards.
TEST_F(DeviceAppend, TheDialogsOwnGridShowsTheSelectedSubDevicesParts) {
  Compose(20);
  Settings()->sub_device_terminal_separator = 0;
  PartBackup()->images[17].parts[2].symbolNumber = 0;
  DeviceGridState& opener = DevicePartGrid();
  opener.first = 8;
  opener.selectedId = 9;
  DeviceGridEntries().count = 5;
  DeviceDialog().entry.gridHighlight = 9;
  struct Seen {
    bool cells = false, belowCombo = false;
    std::string layout = "?";
    int count0 = -1, count17 = -1, first = -1, selected = 0, code2 = 0, scrolled = -1, beeps = 0;
    int cellPart = -1, highlight = -1, comboPart = -1, emptyCellBeeps = 0, hoverRecord = -1;
    std::string comboCaption, hoverCaption, afterEmpty;
  } seen;
  auto text = [](HWND d) {
    char t[64] = {};
    GetDlgItemTextA(d, 31101, t, sizeof t);
    return std::string(t);
  };
  AnswerNextDialog(
      "KeszulekHozzafuzBox", IDCANCEL,
      {RunCode([&](HWND d) {
         seen.cells = true;
         for (int id = 31000; id < 31016; ++id) seen.cells = seen.cells && GetDlgItem(d, id) != nullptr;
         seen.layout = GridLayoutFaults(d, 578, 330, kDeviceGridLayoutRight);
         seen.belowCombo = ClientRectOf(d, GetDlgItem(d, 1640)).top >= ClientRectOf(d, GetDlgItem(d, 31102)).bottom;
         seen.count0 = DeviceGridEntries().count;
       }),
       PickRow(1652, 17), RunCode([&](HWND d) {
         const DeviceGridState& g = DevicePartGrid();
         seen.count17 = DeviceGridEntries().count;
         seen.first = g.first;
         seen.selected = g.selectedId;
         seen.code2 = DeviceGridEntries().entries[2].id;
         const int before = Beeps();
         SendMessageA(d, WM_VSCROLL, SB_LINEDOWN, 0);
         seen.scrolled = g.first;
         SendMessageA(d, WM_VSCROLL, SB_LINEDOWN, 0);
         seen.beeps = Beeps() - before;
       }),
       ClickOn(31001), RunCode([&](HWND d) {
         seen.cellPart = DeviceDialog().partIndex;
         seen.highlight = DeviceDialog().entry.gridHighlight;
         HWND cell = GetDlgItem(d, 31003);
         SendMessageA(d, WM_SETCURSOR, reinterpret_cast<WPARAM>(cell), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
         seen.hoverCaption = text(d);
         HWND picture = nullptr;
         GetExampleHoverTarget(&picture, &seen.hoverRecord);
         SendDlgItemMessageA(d, 31102, CB_SETCURSEL, 2, 0);
         SendMessageA(d, WM_COMMAND, MAKEWPARAM(31102, CBN_SELCHANGE), 0);
         seen.comboPart = DeviceDialog().partIndex;
         seen.comboCaption = text(d);
       }),
       PickRow(1652, 0), RunCode([&](HWND d) {
         const int before = Beeps();
         SendMessageA(d, WM_COMMAND, MAKEWPARAM(31005, BN_CLICKED), 0);
         seen.emptyCellBeeps = Beeps() - before;
         SendMessageA(d, WM_SETCURSOR, reinterpret_cast<WPARAM>(GetDlgItem(d, 31005)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
         seen.afterEmpty = text(d);
       })});
  EXPECT_EQ(static_cast<int>(DialogBoxParamA(Resources(), "KeszulekHozzafuzBox", MainWindow(), KeszulekHozzafuzBoxProc, 0)), 0);
  EXPECT_TRUE(seen.cells);
  EXPECT_EQ(seen.layout, "") << "the grid's corner at 434/578 of the width and 2/194 of the height";
  EXPECT_TRUE(seen.belowCombo) << "1640 under the part list";
  EXPECT_EQ(seen.count0, 1) << "sub-device 0 has one part";
  EXPECT_EQ(seen.count17, 18);
  EXPECT_EQ(seen.first, 0);
  EXPECT_EQ(seen.selected, -1) << "no part chosen when a sub-device is selected";
  EXPECT_EQ(seen.code2, kNoSymbolEntryBase + 2) << "a part without a symbol";
  EXPECT_EQ(seen.scrolled, 4);
  EXPECT_EQ(seen.beeps, 1) << "18 parts: one row down, then the end";
  EXPECT_EQ(seen.cellPart, 5) << "grid top 4 + cell 1";
  EXPECT_EQ(seen.highlight, 7) << "the cell's code is the chosen grid code";
  EXPECT_EQ(seen.hoverCaption, "P17:part 17.7");
  EXPECT_EQ(seen.hoverRecord, 9) << "the example popup armed with the cell's code";
  EXPECT_EQ(seen.comboPart, 2);
  EXPECT_EQ(seen.comboCaption, "P17:part 17.2");
  EXPECT_EQ(seen.emptyCellBeeps, 1);
  EXPECT_EQ(seen.afterEmpty, "") << "an empty cell clears the caption";
  EXPECT_EQ(DevicePartGrid().first, 8) << "the opener's grid is put back";
  EXPECT_EQ(DevicePartGrid().selectedId, 9);
  EXPECT_EQ(DeviceGridEntries().count, 5);
  EXPECT_EQ(DeviceDialog().entry.gridHighlight, 9);
}

// Combo 31102 is drawn line by line from the selected sub-device's parts: each caption with the
// sub-device's prefix and a placed part's position, the chosen part in the focus colour, a placed
// one grey, an unplaced one on the window colour; the whole device's parts are not what it shows.
TEST_F(DeviceAppend, ThePartListDrawsTheSelectedSubDevicesParts) {
  Compose(3);
  Settings()->sub_device_terminal_separator = 0;
  DevicePartRecord& placed = PartBackup()->images[2].parts[1];
  placed.state = 2;
  placed.pageNumber = 4;
  placed.column = 3;
  placed.row = 2;
  common::CurrentDevice().symbolPartCount = 3;
  for (int k = 0; k < 3; ++k)
    snprintf(common::CurrentParts().parts[k].connectionList, sizeof common::CurrentParts().parts[k].connectionList,
             "whole %i", k);
  std::vector<DrawnPartLine> lines;
  bool ownerDrawn = false;
  AnswerNextDialog(
      "KeszulekHozzafuzBox", IDCANCEL,
      {PickRow(1652, 2), RunCode([&](HWND d) {
         SendDlgItemMessageA(d, 31102, CB_SETCURSEL, 2, 0);
         SendMessageA(d, WM_COMMAND, MAKEWPARAM(31102, CBN_SELCHANGE), 0);
         HWND combo = GetDlgItem(d, 31102);
         ownerDrawn = (GetWindowLongA(combo, GWL_STYLE) & CBS_OWNERDRAWFIXED) != 0;
         for (int line = 0; line < 3; ++line) lines.push_back(DrawPartListLine(d, line));
       })});
  DialogBoxParamA(Resources(), "KeszulekHozzafuzBox", MainWindow(), KeszulekHozzafuzBoxProc, 0);
  EXPECT_TRUE(ownerDrawn) << "31102 is owner-drawn";
  ASSERT_EQ(lines.size(), 3u);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  EXPECT_EQ(lines[0].caption, "P2:part 2.0");
  EXPECT_EQ(lines[0].back, window) << "not placed";
  EXPECT_EQ(lines[0].text, RGB(0, 0, 0));
  EXPECT_EQ(lines[1].caption, "P2:part 2.1");
  EXPECT_EQ(lines[1].back, RGB(192, 192, 192)) << "placed";
  EXPECT_FALSE(lines[1].position.empty()) << "a placed part shows its position";
  EXPECT_EQ(lines[2].caption, "P2:part 2.2");
  EXPECT_EQ(lines[2].back, RGB(0, 120, 215)) << "the chosen part";
  EXPECT_EQ(lines[2].text, RGB(255, 255, 255));
}

// The device check answered with "stay": the dialog stays open with the sub-device count and the
// part counts it had; answered on, the dialog ends with 1.
TEST_F(DeviceAppend, TheCheckAnsweredStayKeepsTheDialogsCounts) {
  Compose(2);
  snprintf(BoxBackup()->images[1].points[0].name, sizeof BoxBackup()->images[1].points[0].name, "T0");
  DeviceDialogState& d = DeviceDialog();
  d.subDevicesChanged = 1;
  d.subDeviceCount = 2;
  common::CurrentDevice().symbolPartCount = 40;
  int stayedCount = -1, stayedParts = -1;
  bool open = false;
  AnswerNextDialog("KeszulekHozzafuzBox", IDCANCEL, {ClickOn(IDOK), RunCode([&](HWND d2) {
                     open = IsWindow(d2) != 0;
                     stayedCount = DeviceDialog().subDeviceCount;
                     stayedParts = common::CurrentDevice().symbolPartCount;
                   }),
                   ClickOn(IDOK)});
  standin::ui::AnswerNextDialog("QuestionForDeviceErrorBox", 1);
  standin::ui::AnswerNextDialog("QuestionForDeviceErrorBox", 2);
  EXPECT_EQ(static_cast<int>(DialogBoxParamA(Resources(), "KeszulekHozzafuzBox", MainWindow(), KeszulekHozzafuzBoxProc, 0)), 1);
  EXPECT_TRUE(open);
  EXPECT_EQ(stayedCount, 2);
  EXPECT_EQ(stayedParts, 40);
}

}  // namespace
}  // namespace schemoratest
