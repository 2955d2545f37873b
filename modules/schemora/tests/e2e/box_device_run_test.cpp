// Box devices in the stand-in host: command 13020 on the facility's new-device page, corners
// (50, 200) and (80, 180) (columns 10..16, rows 9..13), then "DobozMegadBox".
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

// The box of a new device A1 with its first point on the left side at (50, 190).
const std::string kBoxA1Placed =
    "command 13020\n"
    "click 50 200\n"
    "dialog DobozMegadBox click 1511 select 10412 0 text 10409 \"Control box\" click 1\n"
    "dialog TervjelMegadBox text 1511 A click 1\n"
    "click 80 180\n"
    "click 50 190\n";

class BoxDeviceInTheHost : public HostRun {};

TEST_F(BoxDeviceInTheHost, AnUntypedBoxIsMarkedOnTheGridAndDrawn) {
  const int result = Run(std::string(kNewDevicePageRun) +
                         "command 13020\n"
                         "click 50 200\n"
                         "dialog DobozMegadBox click 10411\n"
                         "click 80 180\n"
                         // The origin cell: an element cell with the origin flag, a border box cell of
                         // no device; an inner cell without the border flag; none beside the box.
                         "call Schemora.Dll SchemoraCellWord 0 10 13 = 0x20001\n"
                         "call Schemora.Dll SchemoraCellWord 1 10 13 = 0xC00000\n"
                         "call Schemora.Dll SchemoraCellWord 0 13 11 = 0x1\n"
                         "call Schemora.Dll SchemoraCellWord 1 13 11 = 0x400000\n"
                         "call Schemora.Dll SchemoraCellWord 1 16 9 = 0xC00000\n"
                         "call Schemora.Dll SchemoraCellWord 1 17 11 = 0\n"
                         "svg C:\\ZarvoWin32\\Tmp\\Box1.svg display\n"
                         "command 31999\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Box1.svg"));
  EXPECT_NE(svg.find("points=\"50,80 50,60 80,60 80,80 50,80\""), std::string::npos) << "the box frame is drawn";
}

// A box of a new device: code "A" entered in the box dialog gives "A1", its first terminal point
// goes onto the box and a click on the left side places it; the last point placed stores the
// device with its box part and marks the box on the grid with the device's stored number.
TEST_F(BoxDeviceInTheHost, ABoxOfTheNewDeviceA1IsPlacedStoredAndMarked) {
  const int result = Run(std::string(kNewDevicePageRun) +
                         kBoxA1Placed +
                         // The origin cell carries device 2 (the stored number, not the one being
                         // entered) and box part 1; the point's cell on the left side is a
                         // connection point, the border cell below it is not.
                         "call Schemora.Dll SchemoraCellWord 0 10 13 = 0x20001\n"
                         "call Schemora.Dll SchemoraCellWord 1 10 13 = 0xC00402\n"
                         "call Schemora.Dll SchemoraCellWord 0 10 11 = 0x10001\n"
                         "call Schemora.Dll SchemoraCellWord 0 10 12 = 0x1\n"
                         "command 31999\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevice 2 = 0\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string dump = ReadAll(root.Host("ZarvoWin32/Tmp/Device2.dump"));
  ASSERT_GE(dump.size(), 200u);
  EXPECT_EQ(std::string(dump.c_str() + 6), "A1");
  EXPECT_EQ(std::string(dump.c_str() + 140), "Control box");
}

// Command 13021 on the box of A1: "DobozKapocsBox" lists the device's points with the first free
// one chosen, OK starts the placing sequence and a click on the right side places it; the box's
// cells are marked again and the command starts over.
TEST_F(BoxDeviceInTheHost, PointsAddedToABoxDeviceThroughItsTerminalList) {
  const int result = Run(std::string(kNewDevicePageRun) +
                         kBoxA1Placed +
                         "escape\n"
                         "command 13021\n"
                         "click 65 190\n"
                         "dialog DobozKapocsBox click 1\n"
                         "click 65 190\n"
                         "click 80 190\n"
                         // The new point's cell on the right side is a connection point, the old one
                         // on the left stays; the command waits for the next box.
                         "call Schemora.Dll SchemoraCellWord 0 16 11 = 0x10001\n"
                         "call Schemora.Dll SchemoraCellWord 0 10 11 = 0x10001\n"
                         "call Schemora.Dll SchemoraCellWord 1 16 11 = 0xC00402\n"
                         "escape\n"
                         "command 31999\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
}

// With box connection on (the default), A1's first point clicked from a junction three cells left
// of the box gets a wire stub: the finished box leaves the wire entered from the junction to the
// point's cell.
TEST_F(BoxDeviceInTheHost, APointClickedFromAJunctionIsJoinedToItByAWire) {
  std::string placed = kBoxA1Placed;
  placed.replace(placed.find("click 50 190\n"), std::string("click 50 190\n").size(), "move 35 190\nclick 35 190\n");
  const int result = Run(std::string(kNewDevicePageRun) +
                         "call Schemora.Dll SchemoraSetCellWord 0 7 11 0x10000 = 1\n" +  // a junction at (35, 190)
                         placed +
                         "call Schemora.Dll SchemoraCellWord 0 10 11 = 0x10001\n"
                         "call Schemora.Dll SchemoraCellWord 3 7 11 = 0x2\n"
                         "call Schemora.Dll SchemoraCellWord 3 8 11 = 0x2\n"
                         "call Schemora.Dll SchemoraCellWord 3 9 11 = 0x2\n"
                         "call Schemora.Dll SchemoraCellWord 3 10 11 = 0\n"
                         "command 31999\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
}

}  // namespace

namespace {

using namespace schemora_e2e;

// The box table of a device as the field store holds it (segment 3, a dump of
// SchemoraDumpDeviceSegment): the tag, 248 box parts of 123 bytes, then the terminal points of 234.
struct StoredBox {
  std::string bytes;
  int Part(int index, size_t field) const { return Int16At(bytes, 6 + index * 123 + field); }
  int Byte(int index, size_t field) const {
    const size_t at = 6 + index * 123 + field;
    return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : -1;
  }
  int Point(int index, size_t field) const { return Int16At(bytes, 30510 + index * 234 + field); }
};

// The run of the box device A1 as a user plays it: code "A" and the name "Box1" in "DobozMegadBox",
// its first two points chosen in CTRL mode, the corners (50, 200) and (80, 180) (columns 10..16,
// rows 9..13), the first point clicked just left of the left side at (48, 190), the second inside
// the upper half at (65, 199); the module is unloaded after the page is saved and loaded again.
// (The host takes queued dialogs in the order they open, during the next step only: the box dialog
// and then the code dialog that its 1511 opens come before the second corner, which opens them.)
const char kBoxA1TwoPoints[] =
    "command 13020\n"
    "click 50 200\n"
    "dialog DobozMegadBox click 1511 text 10409 Box1 check 32103 1 select 10412 0 select 10412 1 click 1\n"
    "dialog TervjelMegadBox text 1511 A click 1\n"
    "click 80 180\n"
    "click 48 190\n"
    "click 65 199\n"
    "escape\n"
    "svg C:\\ZarvoWin32\\Tmp\\Box.svg display\n"
    "command 1003\n"
    "command 31999\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n"
    "call Schemora.Dll SchemoraCellWord 0 10 11 = 0x10001\n"
    "call Schemora.Dll SchemoraCellWord 0 13 9 = 0x10001\n";

class BoxDeviceStoredInTheHost : public HostRun {
 protected:
  StoredBox Dump(const std::string& name) {
    return StoredBox{ReadAll(root.Host("ZarvoWin32/Tmp/" + name))};
  }
  // Box part 0 with its origin at (10, 13), `width` wide and 20 high; point 0 on the left side 10
  // above the bottom, point 1 on the top edge `topX` from the left, both on part 1.
  static void ExpectBoxWithTwoPoints(const StoredBox& box, int width, int topX) {
    ASSERT_GE(box.bytes.size(), 30510u + 2 * 234u);
    EXPECT_EQ(box.Part(0, 6), width);
    EXPECT_EQ(box.Part(0, 8), 20);
    EXPECT_EQ(box.Part(0, 30), 10);
    EXPECT_EQ(box.Part(0, 32), 13);
    const int points[2][3] = {{1, -1, 10}, {1, topX, 20}};  // owner, x, y
    for (int k = 0; k < 2; ++k)
      for (int f = 0; f < 3; ++f) EXPECT_EQ(box.Point(k, 2 * f), points[k][f]) << "point " << k << ", field " << f;
  }
};

TEST_F(BoxDeviceStoredInTheHost, TwoPointsChosenInCtrlModeArePlacedAndTheFieldStoreHoldsTheBox) {
  const int result = Run(std::string(kNewDevicePageRun) + kBoxA1TwoPoints +
                         "command 31999\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevice 2 = 0\n"
                         "call SchemoraFacility.Dll SchemoraDumpDeviceSegment 2 3 = 0\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const StoredBox box = Dump("Device2Segment3.bin");
  // Box part 0: 30 x 20 on page 1; the designation shown, nothing else. The other points unplaced.
  ExpectBoxWithTwoPoints(box, 30, 15);
  EXPECT_EQ(box.Part(0, 28), 1);
  EXPECT_EQ(box.Byte(0, 5), 1);
  EXPECT_EQ(box.Byte(0, 12), 0);
  EXPECT_EQ(box.Byte(0, 13), 0);
  EXPECT_EQ(box.Byte(0, 122), 0);
  ASSERT_GE(box.bytes.size(), 30510u + 3 * 234u);
  for (int k = 2; 30510 + (k + 1) * 234 <= static_cast<int>(box.bytes.size()); ++k)
    ASSERT_EQ(box.Point(k, 0), 0) << "point " << k << " stays unplaced";
  // Code "A" holds the device in its group.
  const std::string dump = ReadAll(root.Host("ZarvoWin32/Tmp/Device2.dump"));
  ASSERT_GE(dump.size(), 200u);
  EXPECT_EQ(std::string(dump.c_str() + 6), "A1");
  EXPECT_EQ(std::string(dump.c_str() + 140), "Box1");
  bool filed = false;
  for (const std::string& line : Lines(dump)) filed = filed || line.rfind("item 2 ", 0) == 0;
  EXPECT_TRUE(filed) << "the device is an item of code A's group";
  // The sheet: the frame, the two points' names and the designation.
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Box.svg"));
  const std::vector<std::string> texts = SvgTexts(svg);
  EXPECT_EQ(Count(Polylines(svg), "50,80 50,60 80,60 80,80 50,80"), 1u) << svg;
  EXPECT_EQ(Count(texts, ":1"), 1u);
  EXPECT_EQ(Count(texts, ":2"), 1u);
  EXPECT_EQ(Count(texts, "-A1"), 1u);
}

// The same box, then 13043 moves point 1 along the top edge to (75, 199) and 13032 drags the right
// side from column 16 to column 18: the points keep their sheet places in the wider box. The second
// run goes on with the installation the first one left.
TEST_F(BoxDeviceStoredInTheHost, APointMovedAndTheRightSideDraggedKeepTheStoreAndTheGridInStep) {
  ASSERT_EQ(Run(std::string(kNewDevicePageRun) + kBoxA1TwoPoints +
                "command 31999\n"
                "call SchemoraFacility.Dll SchemoraDumpDeviceSegment 2 252 = 0\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string placed = ReadAll(root.Host("ZarvoWin32/Tmp/Device2Segment252.bin"));
  ASSERT_FALSE(placed.empty());
  const int result = Run("clock 2024-02-12 10:00:00\n"
                         "strict on\n"
                         "start\n"
                         "command 32106\n"
                         "call Schemora.Dll SchemoraModuleReady = 1\n"
                         // The host's point input takes the first click, the pick step the second.
                         "command 13043\n"
                         "click 65 200\n"
                         "click 65 200\n"
                         "click 75 199\n"
                         "escape\n"
                         // The old cell loses the terminal flag, the new one on the top edge has it.
                         "call Schemora.Dll SchemoraCellWord 0 13 9 = 0x1\n"
                         "call Schemora.Dll SchemoraCellWord 0 15 9 = 0x10001\n"
                         "call SchemoraFacility.Dll SchemoraDumpDeviceSegment 2 252 = 0\n"
                         "command 13032\n"
                         "click 80 190\n"
                         "click 80 190\n"
                         "click 90 190\n"
                         "escape\n"
                         // The right side stands on column 18; both points' cells are where they were.
                         "call Schemora.Dll SchemoraCellWord 0 18 11 = 0x1\n"
                         "call Schemora.Dll SchemoraCellWord 1 18 9 = 0xC00402\n"
                         "call Schemora.Dll SchemoraCellWord 1 16 11 = 0x400402\n"
                         "call Schemora.Dll SchemoraCellWord 0 10 11 = 0x10001\n"
                         "call Schemora.Dll SchemoraCellWord 0 15 9 = 0x10001\n"
                         "svg C:\\ZarvoWin32\\Tmp\\BoxResized.svg display\n"
                         "command 31999\n"
                         "call SchemoraFacility.Dll SchemoraDumpDeviceSegment 2 3 = 0\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string moved = ReadAll(root.Host("ZarvoWin32/Tmp/Device2Segment252.bin"));
  EXPECT_FALSE(moved.empty());
  EXPECT_NE(moved, placed) << "the box part's graphic is stored again after the move";
  ExpectBoxWithTwoPoints(Dump("Device2Segment3.bin"), 40, 25);
}

}  // namespace
