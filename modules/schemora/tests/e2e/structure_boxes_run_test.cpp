// The part structure boxes of typeless devices in the stand-in host. On the typeless device N1 (its
// part placed at (300, 125) with the connections "A1" and "A2", as in typeless_device_run_test.cpp)
// the settings (10304) open the symbol structure (1662, "SzimbolFelepitBox"), where the connection
// name edit 32104 renames the connection of the line under the mouse: the mouse stands below the
// list, so that is the last line, "A2". On the box device A1 (new-device page, box over columns
// 10..16, its point 0 on the left side at (50, 190)), made typeless by its settings, the box structure
// (1663, "DobozFelepitBox") opens on the box part's first point, which gets a new name and connection
// name. While a box is open its list rows show the working names; the field store then holds what OK
// kept and nothing of what Cancel took back, and the sheet shows the names the parts were drawn with
// again, as do the parts' stored drawings (segment 4 of N1's part, 252 of A1's box part).
#include <algorithm>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

std::vector<std::string> Sorted(std::vector<std::string> list) {
  std::sort(list.begin(), list.end());
  return list;
}

// One run of the symbol structure: its answer, the type name the settings dialog is confirmed
// with, and the second connection's name the store then holds.
struct SymbolCase {
  const char* answer;
  const char* typeName;
  const char* second;
};
// One run of the box structure: its answer, the one point on the box as the store holds it and its
// name as the sheet shows it.
struct BoxCase {
  const char* answer;
  const char* point;
  const char* shown;
};

class StructureBoxesInTheHost : public HostRun {
 protected:
  void RunSymbolStructure(const SymbolCase& c);
  void RunBoxStructure(const BoxCase& c);
};

void StructureBoxesInTheHost::RunSymbolStructure(const SymbolCase& c) {
  {
    const int result = Run(kTypelessN1NamedRun +
                           "command 10106\n"
                           "click 300 125\n"
                           "dialog KeszulekModositBox click 10304 click 1\n"
                           "dialog WithoutTypeDeviceSetBox text 1633 \"" + c.typeName + "\" click 1662 click 1\n"
                           "dialog SzimbolFelepitBox text 32104 \"K1\" paint 1663 C:\\ZarvoWin32\\Tmp\\Rows.txt click " +
                           c.answer + "\n"
                           "click 300 125\n"
                           "escape\n"
                           "svg C:\\ZarvoWin32\\Tmp\\Names.svg display\n"
                           "command 1003\n"
                           "command 31999\n"
                           "call SchemoraFacility.Dll SchemoraDumpDevice 3 = 0\n"
                           "call SchemoraFacility.Dll SchemoraDumpDevicePartNames 3 = 0\n"
                           "call SchemoraFacility.Dll SchemoraDumpDeviceSegment 3 4 = 0\n"
                           "dialog StrovanBox answer ok\n");
    ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
    const std::string record = ReadAll(root.Host("ZarvoWin32/Tmp/Device3.dump"));
    ASSERT_GT(record.size(), 171u);
    EXPECT_STREQ(record.c_str() + 171, c.typeName) << "the settings dialog was confirmed";
    const std::string names = ReadAll(root.Host("ZarvoWin32/Tmp/DevicePartNames3.txt"));
    const std::vector<std::string> lines = Lines(names);
    EXPECT_EQ(Count(lines, "part 0 107 A1"), 1u) << names;
    EXPECT_EQ(Count(lines, std::string("part 0 138 ") + c.second), 1u) << names;
    const std::string drawing = ReadAll(root.Host("ZarvoWin32/Tmp/Device3Segment4.bin"));
    EXPECT_NE(drawing.find(std::string(":") + c.second), std::string::npos) << "the part's stored drawing has the name";
    EXPECT_EQ(drawing.find(std::string(":") + (c.answer[0] == '1' ? "A2" : "K1")), std::string::npos);
    // Before the answer, the part's row shows the working names, in its texts and in its picture.
    const std::vector<std::string> row = Lines(ReadAll(root.Host("ZarvoWin32/Tmp/Rows.txt")));
    EXPECT_EQ(Count(row, "A1"), 1u) << ReadAll(root.Host("ZarvoWin32/Tmp/Rows.txt"));
    EXPECT_EQ(Count(row, "K1"), 1u);
    EXPECT_EQ(Count(row, "A2"), 0u);
    ASSERT_GE(row.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(row.end() - 4, row.end()), (std::vector<std::string>{"-N1", "Coil", ":A1", ":K1"}))
        << "the picture";
    const std::vector<std::string> texts = SvgTexts(ReadAll(root.Host("ZarvoWin32/Tmp/Names.svg")));
    EXPECT_EQ(Count(texts, ":A1"), 1u);
    EXPECT_EQ(Count(texts, std::string(":") + c.second), 1u) << "the part is drawn with its stored names";
  }
}

void StructureBoxesInTheHost::RunBoxStructure(const BoxCase& c) {
  {
    const int result = Run(
        FacilityRun({"SchemoraMakeNewDevicePage"}) +
        "command 13020\n"
        "click 50 200\n"
        "dialog DobozMegadBox click 1511 select 10412 0 text 10409 \"Control box\" click 1\n"
        "dialog TervjelMegadBox text 1511 A click 1\n"
        "click 80 180\n"
        "click 50 190\n"
        "escape\n"
        "command 10106\n"
        "click 65 190\n"
        "dialog KeszulekModositBox click 10304 click 1\n"
        "dialog WithoutTypeDeviceSetBox text 1633 \"Control\" click 1663 click 1\n"
        "dialog DobozFelepitBox text 32000 \"X1\" text 32001 \"Supply in\" width 1663 5 200 width 1663 6 200 paint 1663 "
        "C:\\ZarvoWin32\\Tmp\\Rows.txt click " + std::string(c.answer) + "\n"
        "click 65 190\n"
        "escape\n"
        "svg C:\\ZarvoWin32\\Tmp\\BoxNames.svg display\n"
        "command 1003\n"
        "command 31999\n"
        "call SchemoraFacility.Dll SchemoraDumpDeviceTerminalPoints 2 = 0\n"
        "call SchemoraFacility.Dll SchemoraDumpDeviceSegment 2 252 = 0\n"
        "dialog StrovanBox answer ok\n");
    ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
    const std::string points = ReadAll(root.Host("ZarvoWin32/Tmp/DevicePoints2.txt"));
    EXPECT_EQ(Lines(points), std::vector<std::string>{c.point}) << points;
    const std::string drawing = ReadAll(root.Host("ZarvoWin32/Tmp/Device2Segment252.bin"));
    EXPECT_NE(drawing.find(c.shown), std::string::npos) << "the box part's stored drawing has the point's name";
    EXPECT_EQ(drawing.find(c.answer[0] == '1' ? ":1" : ":X1"), std::string::npos);
    // Before the answer, the point's row shows the working names, the box part and the point's place:
    // page 2, column 10 (zone 3 at its start), row 11 (zone C, one before its middle).
    const std::vector<std::string> rows = Lines(ReadAll(root.Host("ZarvoWin32/Tmp/Rows.txt")));
    ASSERT_GE(rows.size(), 4u) << ReadAll(root.Host("ZarvoWin32/Tmp/Rows.txt"));
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4),
              (std::vector<std::string>{"X1", "Supply in", "( 1): ", "  2/-- 3  / -C  "}));
    const std::vector<std::string> texts = Sorted(SvgTexts(ReadAll(root.Host("ZarvoWin32/Tmp/BoxNames.svg"))));
    EXPECT_EQ(texts, Sorted({c.shown, "-A1"})) << "the box is drawn with its point's stored name";
  }
}

// OK keeps the renamed connection.
TEST_F(StructureBoxesInTheHost, ASymbolPartsConnectionIsRenamedInTheSymbolStructure) {
  RunSymbolStructure({"1", "Relay", "K1"});
}
// Cancel puts the name back, although the settings dialog around it is confirmed with another type
// name, which the store then holds.
TEST_F(StructureBoxesInTheHost, CancelInTheSymbolStructureKeepsTheConnectionNames) {
  RunSymbolStructure({"2", "Relay 2", "A2"});
}
// The box's first point gets "X1" with the connection name "Supply in"; it is the only point on the
// box.
TEST_F(StructureBoxesInTheHost, ABoxPointIsRenamedInTheBoxStructure) {
  RunBoxStructure({"1", "point 0 1 X1|Supply in", ":X1"});
}
// Cancel keeps the point's name "1" and its default connection name although the settings dialog
// around it is confirmed.
TEST_F(StructureBoxesInTheHost, CancelInTheBoxStructureKeepsThePointsNames) {
  RunBoxStructure({"2", "point 0 1 1|1    :Kapocspont", ":1"});
}

}  // namespace
