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
