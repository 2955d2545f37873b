// The block files in the stand-in host: on the facility whose page 1 holds library symbol 1 wired
// to two terminals, the user saves the area around the left terminal (25004, two corners) and
// types "Motor.txt" in the file dialog (the host's short file action): the pair "Motor.Lbk" and
// "Motor.Blk" stands in the installation's block folder, the dialog's starting folder. Then the
// block is opened (25003) from "Motor" and placed on a free cell; after the page is saved and the
// module loaded again the placed terminal is the source's moved by the offset, without the source's
// terminal number. (The library symbol itself has no frame in the fixture's symbol store, so a
// block holding it is refused with message 447.)
#include <filesystem>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class BlockFileInTheHost : public HostRun {};

TEST_F(BlockFileInTheHost, ASavedBlockIsOpenedFromItsFileAndPlaced) {
  // Source area columns 8..12, rows 27..33; target cell (40, 45): 32 columns and 12 rows on.
  const int result = Run(std::string(kBlockPageRun) +
      "command 25004\n"
      "click 40 110\n"
      "file ok \"Motor.txt\"\n"
      "click 60 80\n"
      "expect-file C:\\ZarvoWin32\\Data\\LogicalCircuit\\Motor.Lbk\n"
      "expect-file C:\\ZarvoWin32\\Data\\LogicalCircuit\\Motor.Blk\n"
      "file ok Motor\n"
      "command 25003\n"
      "click 200 20\n"
      "dialog BlocksPositionBox answer ok\n"
      "click 200 20\n"
      "command 1003\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      // The placed cells carry their mounting place written out: place 1, which a 0 stood for.
      "call Schemora.Dll SchemoraCellWord 0 42 42 = 0x10004\n"
      // The stored block keeps no terminal numbers of its source plan.
      "call Schemora.Dll SchemoraCellWord 1 42 42 = 0x10\n"
      "call Schemora.Dll SchemoraCellWord 1 10 30 = 0x110\n"
      "call Schemora.Dll SchemoraCellWord 1 15 30 = 0x200\n"
      "svg C:\\ZarvoWin32\\Tmp\\BlockFile.svg display\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  EXPECT_TRUE(Exists(root.Host("ZarvoWin32/Tmp/BlockFile.svg")));
}

// A block of facility A's page (its cells in mounting place "+MOT", a bus-wire run of "L7" in group
// "Power" and a terminal of an "Acme" strip) saved as "Motor" in the installation's block folder.
// Facility A is then set aside and facility B made, whose plan has none of them (its places "+B0"
// and "+B1", bus wire "N" and a strip of "Other"). In B the block is opened and placed twice: B gets
// the place, the group, the bus wire and the strip once, with A's identifiers, and both placed
// copies carry B's numbers.
TEST_F(BlockFileInTheHost, ABlockOfOneFacilityBringsItsPlaceBusWireAndStripIntoAnotherOnce) {
  int result = Run(
      FacilityRun({"SchemoraMakeBlockTablesPage"}) +
      // The block: columns 10..14, rows 20..24.
      "command 25004\n"
      "click 50 145\n"
      "file ok Motor\n"
      "click 70 125\n"
      "expect-file C:\\ZarvoWin32\\Data\\LogicalCircuit\\Motor.Lbk\n"
      "expect-file C:\\ZarvoWin32\\Data\\LogicalCircuit\\Motor.Blk\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  // Facility A leaves the projects' folder under another name; B is made where it was.
  std::filesystem::rename(root.Host("ZarvoWin32/Projects/Demo.All"), root.Host("ZarvoWin32/Projects/FacilityA.All"));
  out.str("");
  err.str("");
  result = Run(
      "clock 2024-02-12 11:00:00\n"
      "strict on\n"
      "start\n"
      "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
      "call SchemoraFacility.Dll SchemoraMakeBlockTablesPlanB = 0\n"
      "stop\n"
      "start\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "call Schemora.Dll SchemoraLogPlanTables = 201\n"
      "expect-log Place 2: +B1\n"
      "file ok Motor\n"
      "command 25003\n"
      // Placed at cell (40, 45) and at cell (60, 45): 30 and 50 columns, 21 rows on.
      "click 200 20\n"
      "dialog BlocksPositionBox answer ok\n"
      "click 200 20\n"
      "click 300 20\n"
      "dialog BlocksPositionBox answer ok\n"
      "click 300 20\n"
      "escape\n" +
      kBlockAt4045Checked +
      "call Schemora.Dll SchemoraCellWord 0 60 45 = 0xE\n"
      "call Schemora.Dll SchemoraCellWord 3 62 43 = 0x212\n"
      "call Schemora.Dll SchemoraCellWord 1 61 42 = 0x18\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  EXPECT_TRUE(Exists(root.Host("ZarvoWin32/Projects/FacilityA.All/MEZO_1/Mezo.Dat"))) << "A stays where it was put";
}

// A block of a device part: K1's first part (cell (10, 5)) saved as "Relay" and placed at cell
// (40, 45) with the carry-device-data option, which is on. The placed part belongs to a new device
// of the plan, device 2 "K2" (K1 holds the first number of "K"), filed in the "K" group beside K1,
// its part placed at the cell the block put it on.
TEST_F(BlockFileInTheHost, AFilesDeviceBecomesANewDeviceOfThePlanWhenPlaced) {
  const int result = Run(
      FacilityRun({"SchemoraMakeDevicePage", "SchemoraGiveSymbolFrames"}) +
      // The block: columns 8..13, rows 3..7.
      "command 25004\n"
      "click 40 230\n"
      "file ok Relay\n"
      "click 65 210\n"
      "expect-file C:\\ZarvoWin32\\Data\\LogicalCircuit\\Relay.Lbk\n"
      "file ok Relay\n"
      "command 25003\n"
      "click 200 20\n"
      "dialog BlocksPositionBox answer ok\n"
      "click 200 20\n"
      "escape\n"
      "command 1003\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      // The placed part: device 2, part 1, on both cells of the part.
      "call Schemora.Dll SchemoraCellWord 1 42 43 = 0x402\n"
      "call Schemora.Dll SchemoraCellWord 1 43 43 = 0x402\n"
      "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x202\n"
      "svg C:\\ZarvoWin32\\Tmp\\BlockDevice.svg display\n"
      "command 31999\n"
      "call SchemoraFacility.Dll SchemoraDumpDevice 2 = 0\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string dump = ReadAll(root.Host("ZarvoWin32/Tmp/Device2.dump"));
  EXPECT_EQ(TextAt(dump, 6), "K2");
  EXPECT_EQ(TextAt(dump, 171), "TYPE-B") << "the stored type, found in the plan's device store";
  EXPECT_NE(dump.find("part 1 state 2\n"), std::string::npos);
  EXPECT_NE(dump.find("item 1 "), std::string::npos);
  EXPECT_NE(dump.find(" K2\n"), std::string::npos) << "filed in the K group beside K1";
}

}  // namespace
