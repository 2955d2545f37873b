// The new-device command in the stand-in host, on the facility library's device "M1" (type
// "Relay", parts with the symbols 12 and 30, none placed) filed under code "M": the first run
// places part 1 on page 1 at cell (20, 24), the second part 2 on page 2 at cell (30, 24) turned
// up; the cells, the device's record and its code group are read back after a new load.
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

const std::string kNewDeviceRun =
    std::string(kNewDevicePageRun) + kPlaceM1PartOne +
    "command 1001\n"
    "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 1\n"
    "command 13027\n"
    "click 150 125\n"
    "dialog SzimbolPozicioBox click 20011 click 1\n"
    "dialog NewKeszulekMegadBox click 2\n"
    "click 150 125\n"
    "command 1003\n"
    "command 31999\n"
    "call SchemoraFacility.Dll SchemoraDumpDeviceParts 1 = 0\n";


// The number behind "graphic " of a part line, -1 without one.
int GraphicBytes(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines)
    if (line.rfind(start, 0) == 0) {
      const size_t at = line.find("graphic ");
      return at == std::string::npos ? -1 : atoi(line.c_str() + at + 8);
    }
  return -1;
}

// M2's three contacts chosen in order (31000, then 31001 and 31002 with Control held) and placed
// in row mode as one row at the click (100, 200): parts 1, 2 and 3 from cell (20, 9) to the right.
const char kThreeContactRow[] =
    "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 1 click 31000 hold ctrl click 31001 click 31002 release "
    "click 2102\n"
    "dialog MultiDevicePartPlacingBox click 32102 click 1\n"
    "command 13027\n"
    "click 100 200\n"
    "dialog SzimbolPozicioBox click 1\n"
    "dialog NewKeszulekMegadBox click 2\n"
    "click 100 200\n"
    "call Schemora.Dll SchemoraCellWord 1 20 9 = 0x402\n"
    "call Schemora.Dll SchemoraCellWord 1 22 9 = 0x404\n"
    "call Schemora.Dll SchemoraCellWord 1 24 9 = 0x406\n";

class NewDeviceInTheHost : public HostRun {};

TEST_F(NewDeviceInTheHost, BothPartsOfM1ArePlacedStoredAndMarkedOnTheirPages) {
  const int result = Run(std::string(kNewDeviceRun) +
                         "command 32106\n"
                         "call Schemora.Dll SchemoraModuleReady = 1\n"
                         "call Schemora.Dll SchemoraCurrentPage = 2\n"
                         // Part 2 at its origin, turned up (LOG_Halo bits 18-19 = 1), in the new page's place 1.
                         "call Schemora.Dll SchemoraCellWord 1 30 24 = 0x204\n"
                         "call Schemora.Dll SchemoraCellWord 0 30 24 = 0x60005\n"
                         "command 13004\n"
                         "call Schemora.Dll SchemoraCellWord 1 20 24 = 0x202\n"
                         "call Schemora.Dll SchemoraCellWord 0 20 24 = 0x20001\n"
                         // Its connection cells above and below.
                         "call Schemora.Dll SchemoraCellWord 0 20 23 = 0x10001\n"
                         "call Schemora.Dll SchemoraCellWord 0 20 25 = 0x10001\n"
                         "svg C:\\ZarvoWin32\\Tmp\\NewDevice1.svg display\n"
                         "command 31999\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::vector<std::string> lines = Lines(ReadAll(root.Host("ZarvoWin32/Tmp/DeviceParts1.txt")));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Count(lines, "segments 499"), 1u);
  const std::string part1 = "part 1 state 2 symbol 12 page 1 at 20 24 turn 0 ";
  const std::string part2 = "part 2 state 2 symbol 30 page 2 at 30 24 turn 1 ";
  EXPECT_GT(GraphicBytes(lines, part1), 0) << ReadAll(root.Host("ZarvoWin32/Tmp/DeviceParts1.txt"));
  EXPECT_GT(GraphicBytes(lines, part2), 0) << ReadAll(root.Host("ZarvoWin32/Tmp/DeviceParts1.txt"));
  EXPECT_EQ(Count(lines, "code M 1"), 1u) << "no new code for a device taken from the list";
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/NewDevice1.svg"));
  EXPECT_NE(svg.find("<polyline"), std::string::npos) << "the coil is drawn";
  EXPECT_EQ(Count(SvgTexts(svg), "-M1"), 1u) << "with its designation";
}

// The back-out paths: Cancel in the dialog places nothing; the position box's Cancel ends the
// command with the device as it was.
TEST_F(NewDeviceInTheHost, CancelInTheDialogOrInThePositionBoxStoresNothing) {
  const int result = Run(
      std::string(kNewDevicePageRun) +
      "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 2\n"
      "command 13027\n"
      "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 1\n"
      "command 13027\n"
      "click 100 125\n"
      "dialog SzimbolPozicioBox click 2\n"
      "click 100 125\n"
      "call Schemora.Dll SchemoraCellWord 1 20 24 = 0\n"
      "command 1003\n"
      "command 31999\n"
      "call SchemoraFacility.Dll SchemoraDumpDeviceParts 1 = 0\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::vector<std::string> lines = Lines(ReadAll(root.Host("ZarvoWin32/Tmp/DeviceParts1.txt")));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(GraphicBytes(lines, "part 1 state 0 symbol 12 page 0 at 0 0 "), 0) << ReadAll(root.Host("ZarvoWin32/Tmp/DeviceParts1.txt"));
}

// A symbol from the selection library given a device: 13019 picks symbol 1, a click at (100, 200)
// opens "SzimbolPozicioBox", 1106 the device entry dialog "KeszulekMegadBox", where the user
// enters code "K" and the name "Main contactor": the new device K1 is stored on the next free
// element with the symbol as its first part, filed under the new code "K".
TEST_F(NewDeviceInTheHost, ASymbolPickedInTheSelectionLibraryGetsANewDevice) {
  const int result = Run(
      std::string(kNewDevicePageRun) +
      "dialog SzimbolSelectBox click 31000\n"
      "command 13019\n"
      "click 100 200\n"
      "dialog SzimbolPozicioBox click 1106\n"
      "dialog KeszulekMegadBox click 1511 text 10409 \"Main contactor\" click 1\n"
      "dialog TervjelMegadBox text 1511 K click 1\n"
      "click 100 200\n"
      "escape\n"
      "call Schemora.Dll SchemoraCellWord 1 20 9 = 0x402\n"
      "command 1003\n"
      "command 31999\n"
      "call SchemoraFacility.Dll SchemoraDumpDeviceParts 2 = 0\n"
      "call SchemoraFacility.Dll SchemoraDumpDevice 2 = 0\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string parts = ReadAll(root.Host("ZarvoWin32/Tmp/DeviceParts2.txt"));
  const std::vector<std::string> lines = Lines(parts);
  EXPECT_EQ(Count(lines, "segments 499"), 1u) << parts;
  EXPECT_GT(GraphicBytes(lines, "part 1 state 2 symbol 1 page 1 at 20 9 turn 0 "), 0) << parts;
  EXPECT_EQ(Count(lines, "code M 1"), 1u) << parts;
  bool k = false;
  for (const std::string& line : lines) k |= line.rfind("code K ", 0) == 0;
  EXPECT_TRUE(k) << parts;
  const std::string dump = ReadAll(root.Host("ZarvoWin32/Tmp/Device2.dump"));
  ASSERT_GE(dump.size(), 14609u);
  EXPECT_EQ(std::string(dump.c_str() + 6), "K1");
  EXPECT_EQ(std::string(dump.c_str() + 140), "Main contactor");
  EXPECT_NE(dump.find("item 2 1 0 K1"), std::string::npos) << "K's group holds the device";
}

// Both parts of M1 in one go: cell 31000, then 31001 with Control held, 2102; in
// "MultiDevicePartPlacingBox" row mode (32102) and OK close the new-device dialog and start the
// group placement; a click at (100, 125) and OK store the two parts side by side in one row, the
// coil at the click (cell (20, 24)) and the contact touching it (cell (22, 24), no gap set), with
// the frame line around them.
TEST_F(NewDeviceInTheHost, TwoPartsOfM1ArePlacedInOneRow) {
  const int result = Run(
      std::string(kNewDevicePageRun) +
      "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 31000 hold ctrl click 31001 release click 2102\n"
      "dialog MultiDevicePartPlacingBox click 32102 click 1\n"
      "command 13027\n"
      "click 100 125\n"
      "dialog SzimbolPozicioBox click 1\n"
      "dialog NewKeszulekMegadBox click 2\n"
      "click 100 125\n"
      "call Schemora.Dll SchemoraCellWord 1 20 24 = 0x202\n"
      "svg C:\\ZarvoWin32\\Tmp\\NewDeviceRow.svg display\n"
      "command 1003\n"
      "command 31999\n"
      "call SchemoraFacility.Dll SchemoraDumpDeviceParts 1 = 0\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string parts = ReadAll(root.Host("ZarvoWin32/Tmp/DeviceParts1.txt"));
  const std::vector<std::string> lines = Lines(parts);
  EXPECT_GT(GraphicBytes(lines, "part 1 state 2 symbol 12 page 1 at 20 24 turn 0 "), 0) << parts;
  EXPECT_GT(GraphicBytes(lines, "part 2 state 2 symbol 30 page 1 at 22 24 turn 0 "), 0) << parts;
  // The first part shows the device's sign, the last part does not (the default label records).
  auto sign = [&](const std::string& start) {
    for (const std::string& line : lines)
      if (line.rfind(start, 0) == 0) return atoi(line.c_str() + line.rfind("sign ") + 5);
    return -1;
  };
  EXPECT_EQ(sign("part 1 "), 1) << parts;
  EXPECT_EQ(sign("part 2 "), 0) << parts;
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/NewDeviceRow.svg"));
  EXPECT_EQ(Count(SvgTexts(svg), "-M1"), 1u);
  EXPECT_NE(svg.find("points=\"95,140 95,130 115,130 115,140 95,140\""), std::string::npos) << "the frame around both parts";
}

// Three contacts of M2 placed as one framed row (the frame is on by default), then the first one handed to the third part with
// the exchange by pointing: the two cells swap their part numbers.
TEST_F(NewDeviceInTheHost, ThreeContactsArePlacedInOneFramedRowAndExchangedByPointing) {
  const int result = Run(
      std::string(kThreeContactPageRun) + kThreeContactRow +
      "svg C:\\ZarvoWin32\\Tmp\\ThreeContacts.svg display\n"
      "command 10112\n"
      "click 100 200\n"
      "dialog SzimbolReszCsereBox select 31102 2 click 1\n"
      "click 100 200\n"
      "escape\n"
      "call Schemora.Dll SchemoraCellWord 1 20 9 = 0x406\n"
      "call Schemora.Dll SchemoraCellWord 1 24 9 = 0x402\n"
      "command 1003\n"
      "command 31999\n"
      "call SchemoraFacility.Dll SchemoraDumpDeviceParts 2 = 0\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string parts = ReadAll(root.Host("ZarvoWin32/Tmp/DeviceParts2.txt"));
  const std::vector<std::string> lines = Lines(parts);
  EXPECT_GT(GraphicBytes(lines, "part 1 state 2 symbol 30 page 1 at 24 9 turn 0 "), 0) << parts;
  EXPECT_GT(GraphicBytes(lines, "part 2 state 2 symbol 30 page 1 at 22 9 turn 0 "), 0) << parts;
  EXPECT_GT(GraphicBytes(lines, "part 3 state 2 symbol 30 page 1 at 20 9 turn 0 "), 0) << parts;
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/ThreeContacts.svg"));
  EXPECT_EQ(Count(SvgTexts(svg), "-M2"), 1u) << "the first part's label only";
  EXPECT_NE(svg.find("points=\"95,65 95,55 125,55 125,65 95,65\""), std::string::npos) << "the frame around the row";
}

// The same row after the module was closed and started again while its library stayed loaded
// (the facility library holds a second reference meanwhile, as any second holder would): the new
// start gives the placement turn and part choice of a fresh load, not those the earlier load's last
// placement left (M1's part turned up, which laid the row out upwards from part 3).
TEST_F(NewDeviceInTheHost, TheRowOfAModuleStartedAgainInItsKeptLibraryRunsRightWithPartOneFirst) {
  const int result = Run(std::string(kThreeContactPageRun) +
                         "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 1\n"
                         "command 13027\n"
                         "click 100 125\n"
                         "dialog SzimbolPozicioBox click 20011 click 1\n"
                         "dialog NewKeszulekMegadBox click 2\n"
                         "click 100 125\n"
                         "call Schemora.Dll SchemoraCellWord 1 20 24 = 0x202\n"
                         "call SchemoraFacility.Dll SchemoraHoldModuleLibrary = 0\n"
                         "command 1003\n"
                         "command 31999\n"
                         "command 32106\n"
                         "call Schemora.Dll SchemoraModuleReady = 1\n"
                         "call SchemoraFacility.Dll SchemoraReleaseModuleLibrary = 0\n" +
                         kThreeContactRow +
                         "command 1003\n"
                         "command 31999\n"
                         "dialog StrovanBox answer ok\n");
  EXPECT_EQ(result, host::kExitOk) << err.str() << out.str();
}

// A framed row placed after another keeps the first one's frame: the preview of the second row,
// composed in a store of its own, leaves the sheet's records alone, and both frames are saved with
// the page.
TEST_F(NewDeviceInTheHost, ASecondFramedRowLeavesTheFirstRowsFrameOnTheSheet) {
  const std::string row = "dialog MultiDevicePartPlacingBox click 32102 click 1\n"
                          "command 13027\n";
  const int result = RunAndDrawSheet(
      std::string(kThreeContactPageRun) +
      "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 31000 hold ctrl click 31001 release click 2102\n" +
      row +
      "click 100 125\n"
      "dialog SzimbolPozicioBox click 1\n"
      "dialog NewKeszulekMegadBox click 2\n"
      "click 100 125\n"
      "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 1 click 31000 hold ctrl click 31001 click 31002 release "
      "click 2102\n" +
      row +
      "click 100 200\n"
      "dialog SzimbolPozicioBox click 1\n"
      "dialog NewKeszulekMegadBox click 2\n"
      "click 100 200\n"
      "svg C:\\ZarvoWin32\\Tmp\\TwoRows.svg display\n"
      "command 1003\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n", "TwoRowsReloaded");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  for (const char* file : {"ZarvoWin32/Tmp/TwoRows.svg", "ZarvoWin32/Tmp/TwoRowsReloaded.svg"}) {
    const std::string svg = ReadAll(root.Host(file));
    EXPECT_NE(svg.find("points=\"95,140 95,130 115,130 115,140 95,140\""), std::string::npos) << file << ": M1's frame";
    EXPECT_NE(svg.find("points=\"95,65 95,55 125,55 125,65 95,65\""), std::string::npos) << file << ": M2's frame";
  }
}

}  // namespace
