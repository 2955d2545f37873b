// The bus-wire connection: the direction modes and their settings, runs written between the
// mounting-place borders (or not at all), the command's points and labels, and the selection
// dialog of a plan without groups.
#include <string.h>

#include <string>

#include "../connect_command_fixture.h"
#include "buswires/bus_wire_connect.h"
#include "libs/buswires/bus_wire_dialogs.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/project/plan_data_segments.h"
#include "records/project_settings_record.h"

// After <windows.h>, whose DrawText macro names the painting call too.
#include <standin/display_list.h>

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Writes bus-wire runs into the grid and follows the connection command through its points, its
// label and its selection dialog. Each test starts with a fresh connection state and two named
// wires, slot 0 first and slot 7 second by order, and then the group selection is set up. A run
// ends at the cell it leads to, so that cell gets no mark. The command asks for a first point, a
// second point and a label, and then for the next run. Refusals are seen through the recorded
// messages and beeps.
class BusWires : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    BusWireConnect() = BusWireConnectState();
    BusWireTable& t = common::PlanData().busWires;
    // An order of 0 means an unused slot, so clearing the orders removes wires left by other
    // tests.
    memset(t.wire_order, 0, sizeof t.wire_order);
    memset(t.group_order, 0, sizeof t.group_order);
    memset(t.wire_group, 0, sizeof t.wire_group);
    // Two bus wires, in slots 0 and 7, "L1" first and "N" second.
    Name(0, "L1", 1);
    Name(7, "N", 2);
    buswires::InitBusWireGroupSelection();
  }
  void Name(int slot, const char* name, int order) {
    BusWireTable& t = common::PlanData().busWires;
    // Clears the old name, so that a shorter new one leaves no tail behind.
    memset(t.wire_names[slot], 0, 11);
    strcpy(t.wire_names[slot], name);
    t.wire_order[slot] = static_cast<uint8_t>(order);
  }
  void Border(int c, int r) { Halo(c, r) |= 1u << 1; }
  // The bits are added to what the cell already holds, so this is meant for a cell without a bus
  // wire; two slot numbers would run together.
  void Bus(int c, int r, int slot) { Kieg(c, r) |= 2u | 16u | (static_cast<uint32_t>(slot + 1) << 8); }
  bool Running() { return DrawcoreIsCommandRunning() != 0; }
};

// With both modes on the larger offset wins, compared without its sign: 2 across and -5 down gives
// a vertical run. With one mode on, the offsets don't matter.
TEST_F(BusWires, TheDirectionModesDecideTheRunAndAreNeverBothOff) {
  BusWireConnectState& b = BusWireConnect();
  struct Case { int vertical, horizontal, dc, dr; bool wantVertical; const char* why; };
  const Case kCases[] = {
      {1, 0, 1, 9, false, "Vertical alone: horizontal runs"},
      {0, 1, 9, 1, true, "Horizontal alone: vertical runs"},
      {1, 1, 5, 2, false, "both: the larger offset, here the columns"},
      {1, 1, 2, -5, true, "both: the rows"},
      {1, 1, 3, 3, true, "both, equal offsets: vertical"},
  };
  for (const Case& c : kCases) {
    b.vertical = c.vertical;
    b.horizontal = c.horizontal;
    EXPECT_EQ(BusRunIsVertical(c.dc, c.dr), c.wantVertical) << c.why;
  }
  b.vertical = 1;
  b.horizontal = 0;
  // The first argument chooses the flag, 1 for Vertical and 0 for Horizontal, and the second is
  // its new state.
  SetBusWireDirectionMode(1, 0);
  EXPECT_EQ(b.horizontal, 1) << "Vertical off with Horizontal off turns Horizontal on";
  // 0x4000 stands for Vertical and 0x8000 for Horizontal, so the menu follows the flag that was
  // turned on by itself.
  EXPECT_EQ(host->menu_state_bits & 0xC000, 0x8000);
  SetBusWireDirectionMode(0, 0);
  EXPECT_EQ(b.vertical, 1) << "Horizontal off with Vertical off turns Vertical on";
  SetBusWireDirectionMode(0, 1);
  EXPECT_EQ(b.vertical, 1);
  EXPECT_EQ(host->menu_state_bits & 0xC000, 0xC000);

  // 31720-31723 only while 13023 runs.
  host->menu_state_bits = 0x80;
  host->plan_writable = 1;
  host->running_command_id = 13022;
  Command(31722);
  EXPECT_EQ(b.horizontal, 1) << "another command runs: nothing changes";
  host->running_command_id = 13023;
  // Both are on here, so Horizontal can go off alone. The next command then takes Vertical off,
  // and that brings Horizontal back.
  Command(31722);
  EXPECT_EQ(b.horizontal, 0);
  Command(31720);
  EXPECT_EQ(b.vertical, 0);
  EXPECT_EQ(b.horizontal, 1);
}

TEST_F(BusWires, TheDirectionsAreLoadedAndOnlyChangedOnesStored) {
  const std::string ini = "C:\\ZarvoWin32\\Host.ini";
  strcpy(host->settings_ini_path, ini.c_str());
  WritePrivateProfileStringA("BusWire", "Vertical", "-", ini.c_str());
  WritePrivateProfileStringA("BusWire", "Horizontal", "+", ini.c_str());
  // 1 loads and 0 saves; "+" is on and "-" is off.
  LoadOrSaveBusWireDirections(1);
  EXPECT_EQ(BusWireConnect().vertical, 0);
  EXPECT_EQ(BusWireConnect().horizontal, 1);
  // The file is changed behind the program's back. Had the save written the unchanged flag, this
  // text would have been replaced by "+".
  WritePrivateProfileStringA("BusWire", "Horizontal", "kept", ini.c_str());
  SetBusWireDirectionMode(1, 1);  // Vertical on, Horizontal stays on
  LoadOrSaveBusWireDirections(0);
  char text[8] = {};
  GetPrivateProfileStringA("BusWire", "Vertical", "", text, sizeof text, ini.c_str());
  EXPECT_STREQ(text, "+");
  GetPrivateProfileStringA("BusWire", "Horizontal", "", text, sizeof text, ini.c_str());
  EXPECT_STREQ(text, "kept") << "an unchanged flag is not written";
}

// The borders at 15 and 22 split the run into 10 to 14, 16 to 21 and 23 to 30. A cell's line
// reaches to the next cell, so the last cell of a piece stays unmarked: 14 and 21, and 30 for the
// whole run.
TEST_F(BusWires, ARunIsWrittenBetweenTheBordersOrNotAtAll) {
  Border(15, 20);
  Border(22, 20);
  ASSERT_EQ(WriteBusWireRun(10, 20, 30, 20), 0);
  for (int c = 10; c < 30; ++c) {
    if (c == 15 || c == 22) {
      EXPECT_EQ(Kieg(c, 20) & 16u, 0u) << "border cell " << c;
    } else if (c == 14 || c == 21) {
      EXPECT_EQ(Kieg(c, 20) & 0x10u, 0u) << "a piece's last cell " << c;
    } else {
      // 2 for going right, 16 for a bus wire and 0x100 for slot 0.
      EXPECT_EQ(Kieg(c, 20), 0x112u) << "cell " << c;
    }
  }
  ASSERT_EQ(WriteBusWireRun(40, 10, 40, 20), 0);
  // Going down sets bits 0 and 7 in place of bit 1: 1 + 0x80 + 0x10 + 0x100.
  EXPECT_EQ(Kieg(40, 10), 0x191u);
  EXPECT_EQ(Kieg(40, 19), 0x191u);

  // A symbol across the last piece: nothing of the run is written, not even its first piece.
  Border(55, 30);
  // The border at 55 makes two pieces and the symbol lies in the second. The first could be
  // written, so an unchanged plane shows that the pieces are checked before any is laid.
  Halo(62, 30) = Halo(63, 30) = 1u;
  Leir(62, 30) = Leir(63, 30) = (3u << 9) | (5u << 1);
  const std::vector<uint32_t> before = planes[3];
  EXPECT_EQ(WriteBusWireRun(50, 30, 70, 30), 1);
  EXPECT_EQ(planes[3], before);
  EXPECT_EQ(Messages(), (std::vector<int>{383}));
}

TEST_F(BusWires, TheCommandTakesItsPointsAndTheLabel) {
  Bus(5, 5, 7);
  // OK without picking a row takes the row already selected, the first by order.
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDOK);
  StartBusWireConnectCommand();
  ASSERT_TRUE(Running());
  EXPECT_EQ(BusWireConnect().slot, 0) << "the first bus wire by order is chosen";
  Click(5, 5);
  EXPECT_EQ(BusWireConnect().slot, 7) << "a first point on a bus-wire cell continues its bus wire";
  // The row of this click is dropped: the run goes from column 5 to 30 on row 5 and marks columns
  // 5 to 29.
  Click(30, 9);  // Vertical on: a horizontal run, the point bent onto row 5
  EXPECT_EQ(Kieg(29, 5) & 0xFFFFu, 0x812u) << "slot 7 + 1 in bits 8-15";
  // The label range of a run from column 5 to 30 ends at column 29; a point beyond is held there.
  Click(60, 5);
  EXPECT_EQ(Leir(29, 5), 510u);
  // The mask takes the element bit and the two rotation bits, 18 and 19.
  EXPECT_EQ(Halo(29, 5) & 0xC0001u, 1u) << "element bit, not turned";
  ASSERT_TRUE(Running()) << "the next run";

  // A second point on another bus wire is refused and asked for again; a label on a connection
  // point too.
  Bus(40, 10, 3);
  Click(30, 10);
  Click(40, 10);
  EXPECT_EQ(Messages(), (std::vector<int>{383}));
  ASSERT_TRUE(Running());
  Click(31, 10);  // a run two cells long: columns 30 and 31
  // Set after the run has been written, so that only the label meets the connection point. The
  // click at column 31 is held at column 30 and refused there with message 370.
  Halo(30, 10) |= 1u << 16;
  Click(31, 10);
  EXPECT_EQ(Messages(), (std::vector<int>{383, 370}));
  Halo(30, 10) &= ~(1u << 16);
  // The same click succeeds once the point is gone, so the command was still asking for the label.
  Click(31, 10);
  EXPECT_EQ(Leir(30, 10), 510u) << "the label of a two-cell run sits on its first cell";
}

TEST_F(BusWires, ALabelOnARunGoingDownIsTurned) {
  BusWireConnect().vertical = 0;
  BusWireConnect().horizontal = 1;
  ASSERT_EQ(WriteBusWireRun(10, 10, 10, 20), 0);
  PlaceBusWireLabel(12 * 80, 10, 12);
  EXPECT_EQ(Leir(10, 12), 510u);
  // Compared as a whole: the element bit and a rotation of 1, a turn by 90 degrees, with no other
  // bit set.
  EXPECT_EQ(Halo(10, 12), 1u | (1u << 18));
  const int beeps = Beeps();
  PlaceBusWireLabel(12 * 80, 11, 12);
  EXPECT_EQ(Beeps(), beeps + 1) << "no bus wire there";
  RemoveBusWireLabel(12 * 80, 10, 12);
  EXPECT_EQ(Leir(10, 12), 0u);
  EXPECT_EQ(Halo(10, 12) & 1u, 0u);
}

TEST_F(BusWires, WithoutGroupsTheSelectionListsEveryBusWireByOrder) {
  std::string groupRow;
  // The starting values differ from the expected ones, so the checks fail if the code inside the
  // dialog doesn't run.
  int groupRows = -1, wireRows = -1;
  bool groupListEnabled = true;
  std::string second;
  // The lists exist only while the dialog is open, so their contents are copied out there. The row
  // is picked after that.
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDOK, {RunCode([&](HWND dialog) {
                                  HWND groups = GetDlgItem(dialog, 1651), wires = GetDlgItem(dialog, 10034);
                                  groupRows = ListView_GetItemCount(groups);
                                  groupListEnabled = IsWindowEnabled(groups) != 0;
                                  wireRows = ListView_GetItemCount(wires);
                                  char text[64] = {};
                                  ListView_GetItemText(wires, 1, 0, text, sizeof text);
                                  second = text;
                                }),
                                PickRow(10034, 1)});
  ASSERT_EQ(ShowKorvezetekValasztBox(mainWindow), 1);
  EXPECT_EQ(groupRows, 1);
  EXPECT_FALSE(groupListEnabled) << "the one row: no groups in the field";
  EXPECT_EQ(wireRows, 2);
  EXPECT_EQ(second, "N");
  EXPECT_EQ(BusWireConnect().slot, 7) << "OK takes the picked bus wire";

  // The first row is picked and then cancelled, so a choice that leaked through would show as slot
  // 0.
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDCANCEL, {PickRow(10034, 0)});
  EXPECT_EQ(ShowKorvezetekValasztBox(mainWindow), 0);
  EXPECT_EQ(BusWireConnect().slot, 7) << "Cancel keeps the bus wire";
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

using namespace schemora;

TEST_F(BusWires, TheCurrentBusWireStaysAUsedSlotAndMovesWithinTheOrder) {
  Name(3, "PE", 3);
  buswires::BusWireSelectionState& b = buswires::BusWireSelection();
  b.currentBusWire = 3;
  common::PlanData().busWires.wire_order[3] = 0;  // deleted
  // The deleted slot can't stay current. Order 3 is looked for, and since no slot has it the one
  // with order 2 is taken, slot 7.
  buswires::GetCurrentBusWireIndex(3);
  EXPECT_EQ(b.currentBusWire, 7) << "no slot has order 3 now: the one with the highest order";
  b.currentBusWire = -1;
  buswires::GetCurrentBusWireIndex(-1);
  EXPECT_EQ(b.currentBusWire, 0) << "none and no order: order 1";

  // Counts the wires in use, slots 0 and 7, and builds the list that the move below works on.
  ASSERT_EQ(buswires::RebuildBusWireOrder(), 2);
  b.currentBusWire = 0;
  EXPECT_EQ(buswires::MoveCurrentBusWireInOrder(5), 0) << "beyond the list";
  EXPECT_EQ(b.orderChanged, 0);
  // The return value is 0 for the refused move as well, so success shows in the positions and in
  // orderChanged.
  EXPECT_EQ(buswires::MoveCurrentBusWireInOrder(1), 0);
  EXPECT_EQ(buswires::BusWireAtPosition(0), 7);
  EXPECT_EQ(buswires::BusWireAtPosition(1), 0);
  EXPECT_EQ(b.orderChanged, 1);
  // The move changes the dialog's own list; slot 0 keeps order 1 in the table although it now
  // stands second.
  EXPECT_EQ(common::PlanData().busWires.wire_order[0], 1) << "the table's order bytes are not touched";
}

TEST_F(BusWires, RubberBandsReportAnUnknownPhase) {
  KorVezetekRubber(0);
  KorVezetekNevRubber(1);
  const std::vector<std::string> errors = drawcore::RubberErrors();
  // The errors are read from the end, since earlier ones may be in the list, and at least two are
  // needed for that.
  ASSERT_GE(errors.size(), 2u);
  EXPECT_EQ(errors[errors.size() - 2], "030.011");
  EXPECT_EQ(errors.back(), "030.012");
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

using namespace schemora;

TEST_F(BusWires, TheSpecialRowsOfTheGroupListAreNamedAndColoured) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen DC, because a new memory DC holds a monochrome bitmap of one pixel and
  // would give a monochrome one.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 600, 20);
  SelectObject(dc, bitmap);
  ListControlDesc desc{};
  desc.control_id = 1651;
  desc.column_count = 5;
  struct Case { bool groups; LPARAM data; UINT state; const char* text; COLORREF colour; const char* why; };
  // The text is split before "ben" because a hex escape takes in all the hex digits that follow
  // it, and b and e are such digits. Colours are written with red in the lowest byte, so 255 is
  // red and 0xff0000 blue.
  const Case kCases[] = {
      {false, 0, 0, "Nincsenek k\xf6rvezet\xe9kcsoportok megadva a mez\xf5" "ben!!!", 255, "no groups: the one row, red"},
      {false, 0, ODS_SELECTED, "Nincsenek k\xf6rvezet\xe9kcsoportok megadva a mez\xf5" "ben!!!", 255, "selected"},
      {true, 0, 0, "A mez\xf5 minden k\xf6rvezet\xe9kcsoportja", 0xff0000, "with groups: the all-groups row"},
      {true, 33, 0, "K\xf6rvezet\xe9kek, amelyek nincsenek csoporthoz rendelve!!!", 255, "the ungrouped row"},
  };
  for (const Case& c : kCases) {
    // The group is added when the first case that needs one comes up and stays from then on, so
    // the cases without groups must stand before it. Row value 0 then changes from the no-groups
    // row to the all-groups row.
    if (c.groups && buswires::OrderedBusWireGroups() == 0) {
      BusWireTable& t = common::PlanData().busWires;
      strcpy(t.group_names[2], "Power");
      t.group_order[2] = 1;
      buswires::RebuildBusWireOrder();
    }
    // The painting record of the bitmap grows with each case, so only the operations added after
    // this point are looked at.
    const size_t before = standin::gdi::BitmapPainting(bitmap).ops.size();
    DRAWITEMSTRUCT item{};
    item.CtlID = 1651;
    item.itemData = static_cast<ULONG_PTR>(c.data);
    item.itemState = c.state;
    item.hDC = dc;
    item.rcItem = RECT{0, 0, 600, 18};
    buswires::DrawBusWireGroupItem(&item, nullptr, &desc, nullptr, SIZE{48, 16}, nullptr);
    std::string text;
    COLORREF colour = 0;
    const std::vector<standin::gdi::DrawOp> ops = standin::gdi::BitmapPainting(bitmap).ops;
    for (size_t i = before; i < ops.size(); ++i)
      if (ops[i].call == standin::gdi::Call::DrawText) {
        text = ops[i].text;
        colour = ops[i].textColor;
      }
    EXPECT_EQ(text, c.text) << c.why;
    EXPECT_EQ(colour, c.colour) << c.why;
  }
  // The DC goes first, because a bitmap can't be deleted while it is selected into one.
  DeleteDC(dc);
  DeleteObject(bitmap);
  ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace schemoratest
