// Typeless and composed devices in the stand-in host. The facility library's typeless device "N1"
// (code "N", one part of symbol 12, not placed) is placed with the new-device command at sheet
// point (300, 125); 10106 on it opens the modify dialog, where its settings (10304) get a type
// name, an attribute name and a value, its part structure (1662) a part name and, in the
// connections box (1516), the connection names "A1" and "A2"; made a strip device (1108), its
// panel position (1503) puts it at place 5 of strip 3. The field store then holds all of it, and the sheet shows the part with its
// names. A typed device composed of a sub-device through the append dialog follows.
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

const std::string kTypelessDeviceRun = std::string(kTypelessN1PlacedRun) +
    "command 10106\n"
    "click 300 125\n"
    "dialog KeszulekModositBox click 10304 click 1108 click 1503 click 1\n"
    "dialog WithoutTypeDeviceSetBox text 1633 \"Relay\" text 1628 \"Coil voltage\" text 1665 \"24 V\" click 1662 click 1\n"
    "dialog SzimbolFelepitBox text 32102 \"Coil\" click 1516 click 1\n"
    "dialog SzimbolCsatlakozBox text 32000 \"A1\" text 32001 \"A2\" click 1\n"
    "dialog SzerelesSorkapocsKeszBox select 10207 2 click 502 text 503 \"5\" click 1\n"
    "click 300 125\n"
    "escape\n";

const size_t kTypelessDeviceRunRecordBytes = 14609;

class TypelessDeviceInTheHost : public HostRun {};

TEST_F(TypelessDeviceInTheHost, ItsSettingsPartStructureAndPanelPositionAreStored) {
  const int result = Run(kTypelessDeviceRun +
                         "svg C:\\ZarvoWin32\\Tmp\\Typeless.svg display\n"
                         "command 1003\n"
                         "command 31999\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevice 3 = 0\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevicePartNames 3 = 0\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string record = ReadAll(root.Host("ZarvoWin32/Tmp/Device3.dump")).substr(0, kTypelessDeviceRunRecordBytes);
  ASSERT_EQ(record.size(), kTypelessDeviceRunRecordBytes);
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
// row's first connection "Coil A1/A2", and the sheet shows it at the connection, as does the
// part's stored drawing.
TEST_F(TypelessDeviceInTheHost, ItsPartsConnectionGetsAFunctionTextShownOnTheSheet) {
  const int result = Run(kTypelessDeviceRun +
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
                         "call SchemoraFacility.Dll SchemoraDumpDeviceSegment 3 4 = 0\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string names = ReadAll(root.Host("ZarvoWin32/Tmp/DevicePartNames3.txt"));
  const std::vector<std::string> lines = Lines(names);
  EXPECT_EQ(Count(lines, "part 0 740 Coil A1/A2"), 1u) << names;
  EXPECT_NE(ReadAll(root.Host("ZarvoWin32/Tmp/Device3Segment4.bin")).find("Coil A1/A2"), std::string::npos)
      << "the part's stored drawing was written again with the function text";
  int optionE = -1;
  for (const std::string& line : lines)
    if (line.rfind("part 0 2508 ", 0) == 0) optionE = atoi(line.c_str() + 12);
  EXPECT_EQ(optionE & 1, 1) << names;
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Functions.svg"));
  EXPECT_EQ(Count(SvgTexts(svg), "Coil A1/A2"), 1u) << "the function text is drawn at the connection";
}

// A composed device: M1 (type "Relay") gets its coil placed at (100, 125); the new-device dialog
// then opens again on M1 with the steps <opened>, in which its type button 1690 opens the append
// dialog: 1614 appends a sub-device of the type the selection library answers (TYPE-F, two
// contacts), and <close> closes it. The steps <then> follow; the field store and the sheet are
// read at the end.
const std::string kComposedStart =
    FacilityRun({"SchemoraMakeNewDevicePage", "SchemoraAddSubDeviceType"}) +
    "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 1\n"
    "command 13027\n"
    "click 100 125\n"
    "dialog SzimbolPozicioBox click 1\n";
const char kComposedEnd[] =
    "svg C:\\ZarvoWin32\\Tmp\\Composed.svg display\n"
    "command 1003\n"
    "command 31999\n"
    "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
    "call SchemoraFacility.Dll SchemoraDumpDeviceParts 1 = 0\n"
    "call SchemoraFacility.Dll SchemoraDumpDevicePartNames 1 = 0\n"
    "dialog StrovanBox answer ok\n";
std::string ComposedDeviceRun(const std::string& opened, const char* close, const std::string& then) {
  return std::string(kComposedStart) + "dialog NewKeszulekMegadBox select 10408 0 click 1690 " + opened + "\n" +
         "dialog KeszulekHozzafuzBox click 1614 click " + close + "\n" + "click 100 125\n" + then + kComposedEnd;
}
// The part chosen last placed at (<x>, 125), the new-device dialog then cancelled.
std::string PlaceAt(int x) {
  const std::string at = "click " + std::to_string(x) + " 125\n";
  return at + "dialog SzimbolPozicioBox click 1\ndialog NewKeszulekMegadBox click 2\n" + at;
}

class ComposedDeviceInTheHost : public HostRun {
 protected:
  void SetUp() override {
    HostRun::SetUp();
    root.WriteFile("ZarvoWin32/Strovan/Pickora.dll",
                   ReadAll(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so"));
    root.WriteFile("PickoraAnswer.ini", "[SetKeszulekTipus]\nChosen=1\nType=6\n"
                                        "Store=C:\\ZarvoWin32\\Projects\\Demo.All\\Keszulek.Msf\n");
  }
  std::string Record() { return ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump")).substr(0, kTypelessDeviceRunRecordBytes); }
  std::vector<std::string> Parts() { return Lines(ReadAll(root.Host("ZarvoWin32/Tmp/DeviceParts1.txt"))); }
  std::vector<std::string> Names() { return Lines(ReadAll(root.Host("ZarvoWin32/Tmp/DevicePartNames1.txt"))); }
};

std::string PartLine(int part, int symbol, int column) {
  char line[120];
  if (column > 0)
    snprintf(line, sizeof line, "part %i state 2 symbol %i page 1 at %i 24 turn 0 graphic 864 sign 1", part, symbol,
             column);
  else
    snprintf(line, sizeof line, "part %i state 0 symbol %i page 0 at 0 0 turn 0 graphic 776 sign 0", part, symbol);
  return line;
}

// OK: slot 0 holds TYPE-F with its two parts behind M1's own two, the sub-device's first contact
// (the grid's third cell) is placed with its own connection names, and M1's own counts stay 2 and 0.
TEST_F(ComposedDeviceInTheHost, AnAppendedSubDeviceIsStoredWithItsSlotAndTheDevicesOwnCounts) {
  const int result = Run(ComposedDeviceRun("click 31002 click 1", "1", PlaceAt(150)));
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string record = Record();
  ASSERT_EQ(record.size(), kTypelessDeviceRunRecordBytes);
  const struct {
    size_t offset;
    int value;
    const char* what;
  } counts[] = {{289, 6, "slot 0's type"},      {291, 0, "no second slot"},
                {485, 2, "slot 0's parts"},     {581, 0, "slot 0's terminal points"},
                {481, 2, "M1's own parts"},     {483, 0, "M1's own terminal points"},
                {27, 4, "all symbol parts"},    {29, 0, "all terminal points"}};
  for (const auto& c : counts) EXPECT_EQ(Int16At(record, c.offset), c.value) << c.what;
  EXPECT_EQ(TextAt(record, 677), "TYPE-F");
  EXPECT_EQ(TextAt(record, 677 + 37), "");
  const std::vector<std::string> parts = Parts();
  for (const std::string& line : {PartLine(1, 12, 20), PartLine(2, 30, 0), PartLine(3, 30, 30), PartLine(4, 30, 0)})
    EXPECT_EQ(Count(parts, line), 1u) << line;
  const std::vector<std::string> names = Names();
  for (const char* line : {"part 2 107 13", "part 2 138 14", "part 3 107 23", "part 3 138 24"})
    EXPECT_EQ(Count(names, line), 1u) << line;
  const std::vector<std::string> texts = SvgTexts(ReadAll(root.Host("ZarvoWin32/Tmp/Composed.svg")));
  EXPECT_EQ(Count(texts, "-M1"), 2u) << "the coil and the sub-device's contact";
  EXPECT_EQ(Count(texts, ":13"), 1u);
  EXPECT_EQ(Count(texts, ":14"), 1u);
}

// A sub-device appended while the first one has a placed part: the rebuilt part records keep that
// part where it was, and the second TYPE-F's parts follow it. Its connection names repeat the
// first's, so the append dialog's OK and the new-device dialog's OK each ask; both go on.
TEST_F(ComposedDeviceInTheHost, ASecondSubDeviceKeepsThePlacedPartOfTheFirst) {
  const std::string second = "click 150 125\n"
                             "dialog SzimbolPozicioBox click 1\n"
                             "dialog NewKeszulekMegadBox select 10408 0 click 1690 click 31004 click 1\n"
                             "dialog KeszulekHozzafuzBox click 1614 click 1\n"
                             "dialog QuestionForDeviceErrorBox click 2\n"
                             "dialog QuestionForDeviceErrorBox click 2\n"
                             "click 150 125\n" +
                             PlaceAt(200);
  const int result = Run(ComposedDeviceRun("click 31002 click 1", "1", second));
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string record = Record();
  ASSERT_EQ(record.size(), kTypelessDeviceRunRecordBytes);
  EXPECT_EQ(Int16At(record, 289), 6);
  EXPECT_EQ(Int16At(record, 291), 6);
  EXPECT_EQ(Int16At(record, 487), 2);
  EXPECT_EQ(Int16At(record, 481), 2);
  EXPECT_EQ(Int16At(record, 27), 6);
  const std::vector<std::string> parts = Parts();
  for (const std::string& line : {PartLine(1, 12, 20), PartLine(3, 30, 30), PartLine(4, 30, 0), PartLine(5, 30, 40),
                                  PartLine(6, 30, 0)})
    EXPECT_EQ(Count(parts, line), 1u) << line;
  const std::vector<std::string> names = Names();
  for (const char* line : {"part 4 107 13", "part 5 138 24"}) EXPECT_EQ(Count(names, line), 1u) << line;
}

// Cancel, of the append dialog or of the new-device dialog after it: M1 is stored without a
// sub-device, with its two own parts; after the append's Cancel the grid's second cell, M1's own
// contact, is placed.
class ComposedDeviceCancelled : public ComposedDeviceInTheHost,
                                public ::testing::WithParamInterface<std::tuple<const char*, const char*, bool>> {};

TEST_P(ComposedDeviceCancelled, StoresNoSubDevice) {
  const bool placed = std::get<2>(GetParam());
  const int result = Run(ComposedDeviceRun(std::get<0>(GetParam()), std::get<1>(GetParam()), placed ? PlaceAt(150) : ""));
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string record = Record();
  ASSERT_EQ(record.size(), kTypelessDeviceRunRecordBytes);
  EXPECT_EQ(Int16At(record, 289), 0);
  EXPECT_EQ(Int16At(record, 485), 0);
  EXPECT_EQ(TextAt(record, 677), "");
  EXPECT_EQ(Int16At(record, 27), 2);
  const std::vector<std::string> parts = Parts();
  EXPECT_EQ(parts.size(), 4u) << "the segment count, two parts and the code";
  EXPECT_EQ(Count(parts, PartLine(1, 12, 20)), 1u);
  EXPECT_EQ(Count(parts, PartLine(2, 30, 30)), placed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(AppendOrDeviceDialog, ComposedDeviceCancelled,
                         ::testing::Values(std::make_tuple("click 31001 click 1", "2", true),
                                           std::make_tuple("click 31002 click 2", "1", false)));


// The modify dialog composes too: 10106 on M1's coil, its sub-device button 10305 opens the append
// dialog, where 1614 appends TYPE-F and 1106, on at once for the first sub-device, picks its
// nominal data in the selection library; OK and OK store the slot with its nominal reference and
// text.
TEST_F(ComposedDeviceInTheHost, TheModifyDialogsFirstSubDeviceGetsItsNominalData) {
  root.WriteFile("PickoraAnswer.ini", "[SetKeszulekTipus]\nChosen=1\nType=6\n"
                                      "Store=C:\\ZarvoWin32\\Projects\\Demo.All\\Keszulek.Msf\n"
                                      "[KeszulekAdatKivalaszt]\nChosen=1\nNominal=2\nText=24V\\t16A\n");
  const int result = Run(std::string(kComposedStart) +
                         "dialog NewKeszulekMegadBox click 2\n"
                         "click 100 125\n"
                         "command 10106\n"
                         "click 100 125\n"
                         "dialog KeszulekModositBox click 10305 click 1\n"
                         "dialog KeszulekHozzafuzBox click 1614 click 1106 click 1\n"
                         "click 100 125\n"
                         "escape\n" +
                         kComposedEnd);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string record = Record();
  ASSERT_EQ(record.size(), kTypelessDeviceRunRecordBytes);
  EXPECT_EQ(Int16At(record, 289), 6);
  EXPECT_EQ(Int16At(record, 385), 2) << "the nominal reference";
  EXPECT_EQ(TextAt(record, 2453), "24V\t16A");
  EXPECT_EQ(TextAt(record, 677), "TYPE-F");
  EXPECT_EQ(Int16At(record, 481), 2);
  EXPECT_EQ(Int16At(record, 27), 4);
  const std::vector<std::string> parts = Parts();
  for (const std::string& line : {PartLine(1, 12, 20), PartLine(3, 30, 0), PartLine(4, 30, 0)})
    EXPECT_EQ(Count(parts, line), 1u) << line;
}

}  // namespace
