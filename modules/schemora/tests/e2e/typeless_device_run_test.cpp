// Typeless and composed devices in the stand-in host. The facility library's typeless device "N1"
// (code "N", one part of symbol 12, not placed) is placed with the new-device command at sheet
// point (300, 125); 10106 on it opens the modify dialog, where its settings (10304) get a type
// name, an attribute name and a value, its part structure (1662) a part name and, in the
// connections box (1516), the connection names "A1" and "A2"; made a strip device (1108), its
// panel position (1503) puts it at place 5 of strip 3. The field store then holds all of it, and the sheet shows the part with its
// names.
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

const char kTypelessDeviceRun[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
    "call SchemoraFacility.Dll SchemoraMakeNewDevicePage = 0\n"
    "call SchemoraFacility.Dll SchemoraAddTypelessDevice = 0\n"
    "stop\n"
    "start\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n"
    "dialog NewKeszulekMegadBox select 10402 \"N\" select 10408 0 click 1\n"
    "command 13027\n"
    "click 300 125\n"
    "dialog SzimbolPozicioBox click 1\n"
    "dialog NewKeszulekMegadBox click 2\n"
    "click 300 125\n"
    "command 10106\n"
    "click 300 125\n"
    "dialog KeszulekModositBox click 10304 click 1108 click 1503 click 1\n"
    "dialog WithoutTypeDeviceSetBox text 1633 \"Relay\" text 1628 \"Coil voltage\" text 1665 \"24 V\" click 1662 click 1\n"
    "dialog SzimbolFelepitBox text 32102 \"Coil\" click 1516 click 1\n"
    "dialog SzimbolCsatlakozBox text 32000 \"A1\" text 32001 \"A2\" click 1\n"
    "dialog SzerelesSorkapocsKeszBox select 10207 2 click 502 text 503 \"5\" click 1\n"
    "click 300 125\n"
    "escape\n";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}
std::string TextAt(const std::string& record, size_t offset) {
  return offset < record.size() ? std::string(record.c_str() + offset) : std::string();
}
int Int16At(const std::string& record, size_t offset) {
  int16_t v = 0;
  if (offset + sizeof v <= record.size()) memcpy(&v, record.data() + offset, sizeof v);
  return v;
}
const size_t kRecordBytes = 14609;

class TypelessDeviceInTheHost : public HostRun {};

TEST_F(TypelessDeviceInTheHost, ItsSettingsPartStructureAndPanelPositionAreStored) {
  const int result = Run(std::string(kTypelessDeviceRun) +
                         "svg C:\\ZarvoWin32\\Tmp\\Typeless.svg display\n"
                         "command 1003\n"
                         "command 31999\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevice 3 = 0\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevicePartNames 3 = 0\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string record = ReadAll(root.Host("ZarvoWin32/Tmp/Device3.dump")).substr(0, kRecordBytes);
  ASSERT_EQ(record.size(), kRecordBytes);
  EXPECT_EQ(TextAt(record, 171), "Relay");
  EXPECT_EQ(TextAt(record, 13435), "Coil voltage");
  EXPECT_EQ(TextAt(record, 208), "24 V");
  EXPECT_EQ(Int16At(record, 14278), 5);
  EXPECT_EQ(static_cast<uint8_t>(record[14280]), 3);
  const std::string names = ReadAll(root.Host("ZarvoWin32/Tmp/DevicePartNames3.txt"));
  const std::vector<std::string> lines = Lines(names);
  EXPECT_EQ(Count(lines, "part 0 609 Coil"), 1u) << names;
  EXPECT_EQ(Count(lines, "part 0 107 A1"), 1u) << names;
  EXPECT_EQ(Count(lines, "part 0 138 A2"), 1u) << names;
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Typeless.svg"));
  EXPECT_EQ(Count(SvgTexts(svg), "-N1"), 1u) << "the part is drawn with its designation";
  EXPECT_EQ(Count(SvgTexts(svg), "Coil"), 1u) << "its part name";
  EXPECT_EQ(Count(SvgTexts(svg), ":A1"), 1u) << "and its connection names";
  EXPECT_EQ(Count(SvgTexts(svg), ":A2"), 1u);
}

// N1's part, given its connections above, then gets a function text: the picture settings (31000)
// tick the shown switch (32101, option byte E bit 0), the symbol functions (32101) give the first
// row's first connection "Coil A1/A2", and the sheet shows it at the connection.
TEST_F(TypelessDeviceInTheHost, ItsPartsConnectionGetsAFunctionTextShownOnTheSheet) {
  const int result = Run(std::string(kTypelessDeviceRun) +
                         "command 10106\n"
                         "click 300 125\n"
                         "dialog KeszulekModositBox click 31000 click 32101 click 1\n"
                         "dialog SymbolPictureSet click 32101 click 1\n"
                         "dialog SetSymbolDeviceFunctionsBox select 1663 0 text 32105 \"Coil A1/A2\" click 1\n"
                         "click 300 125\n"
                         "escape\n"
                         "svg C:\\ZarvoWin32\\Tmp\\Functions.svg display\n"
                         "command 1003\n"
                         "command 31999\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevicePartNames 3 = 0\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string names = ReadAll(root.Host("ZarvoWin32/Tmp/DevicePartNames3.txt"));
  const std::vector<std::string> lines = Lines(names);
  EXPECT_EQ(Count(lines, "part 0 740 Coil A1/A2"), 1u) << names;
  int optionE = -1;
  for (const std::string& line : lines)
    if (line.rfind("part 0 2508 ", 0) == 0) optionE = atoi(line.c_str() + 12);
  EXPECT_EQ(optionE & 1, 1) << names;
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Functions.svg"));
  EXPECT_EQ(Count(SvgTexts(svg), "Coil A1/A2"), 1u) << "the function text is drawn at the connection";
}

}  // namespace
