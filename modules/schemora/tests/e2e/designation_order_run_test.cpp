// Designations and device materials in the stand-in host. On the new-device page the user places
// M1's coil at sheet point (100, 125) (cell (20, 24)) and the third typed device M3's coil at
// (250, 125) (cell (50, 24)); the designation list (22029) takes code "M" and renumbers it in one
// sequence ("PlanSignOrderBox": 32101 unticked, 1 with the question answered OK, 7), then renames
// the code to "Q" ("TervModositBox"). The modify dialog of M1 (10106) then gives the device a
// label plate with the free text "PUMP 1" ("Felirati_Tabla_Box": 32101, 32105, 10409).
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

// The start of the runs: M1's coil at `m1`, M3's at `m3` (sheet points).
std::string PlaceTwoCoils(const char* m1, const char* m3) {
  return std::string(
             FacilityRun({"SchemoraMakeNewDevicePage", "SchemoraAddThirdTypedDevice"}) +
             "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 1\n"
             "command 13027\n"
             "click ") +
         m1 +
         "\n"
         "dialog SzimbolPozicioBox click 1\n"
         "dialog NewKeszulekMegadBox click 2\n"
         "click " +
         m1 +
         "\n"
         "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 1 click 1\n"
         "command 13027\n"
         "click " +
         m3 +
         "\n"
         "dialog SzimbolPozicioBox click 1\n"
         "dialog NewKeszulekMegadBox click 2\n"
         "click " +
         m3 + "\n";
}

// M3 sits in element 2 of the field's devices: the new-device page has M1 alone.
const int kM3 = 2;

const char kRenumberAndRename[] =
    "dialog TervListaModBox select 10402 \"M\" click 1828 click 10404 click 1\n"
    "dialog PlanSignOrderBox click 32101 click 1 click 7\n"
    "dialog PlanSignOrderQuestionBox click 1\n"
    "dialog TervModositBox text 1511 \"Q\" click 1\n"
    "command 22029\n";

const char kLabelPlate[] =
    "command 10106\n"
    "click 100 125\n"
    "dialog KeszulekModositBox click 10505 click 1\n"
    "dialog Felirati_Tabla_Box click 32101 click 32105 text 10409 \"PUMP 1\" click 1\n"
    "click 100 125\n"
    "escape\n";

const char kSaveAndDump[] =
    "command 1003\n"
    "command 31999\n"
    "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
    "call SchemoraFacility.Dll SchemoraDumpDevice 2 = 0\n"
    "call SchemoraFacility.Dll SchemoraDumpDeviceParts 1 = 0\n"
    "call SchemoraFacility.Dll SchemoraDumpPartGraphic 1 0 = 0\n"
    "call SchemoraFacility.Dll SchemoraDumpPartGraphic 2 0 = 0\n"
    "dialog StrovanBox answer ok\n";

const size_t kRecordBytes = 14609;

double DoubleAt(const std::string& record, size_t offset) {
  double v = 0;
  if (offset + sizeof v <= record.size()) memcpy(&v, record.data() + offset, sizeof v);
  return v;
}
// The "item" lines of a device dump: the code group's items as the store holds them.
std::vector<std::string> Items(const std::string& dump) {
  std::vector<std::string> out;
  for (const std::string& line : Lines(dump.substr(std::min(dump.size(), kRecordBytes))))
    if (line.rfind("item ", 0) == 0) out.push_back(line);
  return out;
}
std::string IniValue(const std::string& ini, const std::string& section, const std::string& key) {
  std::istringstream in(ini);
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      current = line.substr(1, line.find(']') - 1);
    } else if (current == section && line.compare(0, key.size() + 1, key + "=") == 0) {
      return line.substr(key.size() + 1);
    }
  }
  return "<none>";
}

class DesignationOrderInTheHost : public HostRun {};

TEST_F(DesignationOrderInTheHost, TheCodeIsRenumberedInSheetOrderRenamedAndM1GetsItsLabelPlate) {
  const int result = Run(PlaceTwoCoils("100 125", "250 125") + "call Schemora.Dll SchemoraCellWord 1 50 24 = 0x402\n" +
                         kRenumberAndRename + kLabelPlate +
                         "svg C:\\ZarvoWin32\\Tmp\\Designations.svg display\n" + kSaveAndDump);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();

  const std::string m1 = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  const std::string m3 = ReadAll(root.Host("ZarvoWin32/Tmp/Device2.dump"));
  ASSERT_GE(m1.size(), kRecordBytes);
  ASSERT_GE(m3.size(), kRecordBytes);
  // M1 stands left of M3 in the same row: it keeps number 1, M3 becomes 2, both under "Q".
  EXPECT_EQ(TextAt(m1, 6), "Q1");
  EXPECT_EQ(TextAt(m1, 23), "Q");
  EXPECT_EQ(TextAt(m3, 6), "Q2");
  EXPECT_EQ(TextAt(m3, 23), "Q");
  // The group lists the devices in sheet order with the designations their records carry.
  const std::vector<std::string> items = {"item 1 1 0 Q1", "item 2 1 0 Q2"};
  EXPECT_EQ(Items(m1), items) << m1.substr(kRecordBytes);
  EXPECT_EQ(Items(m3), items) << m3.substr(kRecordBytes);
  const std::string parts = ReadAll(root.Host("ZarvoWin32/Tmp/DeviceParts1.txt"));
  EXPECT_EQ(Count(Lines(parts), "code Q 1"), 1u) << parts;
  EXPECT_EQ(Count(Lines(parts), "code M 1"), 0u) << parts;

  // The stored drawings of both coils were made again with the new designations.
  for (const auto& [device, text] : {std::pair<int, std::string>{1, "-Q1"}, {kM3, "-Q2"}}) {
    const std::string graphic = ReadAll(root.Host("ZarvoWin32/Tmp/PartGraphic" + std::to_string(device) + "_0.bin"));
    EXPECT_NE(graphic.find(text), std::string::npos) << "device " << device;
    EXPECT_EQ(graphic.find("-M"), std::string::npos) << "device " << device;
  }
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Designations.svg"));
  EXPECT_EQ(Count(SvgTexts(svg), "-Q1"), 1u);
  EXPECT_EQ(Count(SvgTexts(svg), "-Q2"), 1u);
  EXPECT_EQ(Count(SvgTexts(svg), "-M3"), 0u);

  // One sequence (32101 unticked) was kept with 7.
  const std::string user = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  EXPECT_EQ(IniValue(user, "DevicePlanSignOrder", "PlaceRepeat"), "+") << user;

  // M1's label plate: on, free text first line, "PUMP 1", the default 100 x 20 mm.
  EXPECT_EQ(static_cast<uint8_t>(m1[13498]) & 1, 1);
  EXPECT_EQ(static_cast<uint8_t>(m1[13499]), 0x10);
  EXPECT_EQ(TextAt(m1, 13498 + 2), "PUMP 1");
  EXPECT_EQ(DoubleAt(m1, 13498 + 33), 100.0);
  EXPECT_EQ(DoubleAt(m1, 13498 + 41), 20.0);
  EXPECT_EQ(static_cast<uint8_t>(m3[13498]) & 1, 0) << "M3 has no plate";
}

// The order is the sheet's, not the list's: with M1 at (250, 125) (row 24, column 50) and M3 at
// (300, 200) (row 9, column 60), rows counted first, M3 takes number 1 and M1 number 2, and the
// list is stored in that order. Nothing is renamed; the code stays "M".
TEST_F(DesignationOrderInTheHost, AnEarlierRowComesFirstWhateverItsColumnAndTheListOrder) {
  const int result = Run(PlaceTwoCoils("250 125", "300 200") +
                         "dialog TervListaModBox select 10402 \"M\" click 1828 click 1\n"
                         "dialog PlanSignOrderBox click 32101 click 1 click 7\n"
                         "dialog PlanSignOrderQuestionBox click 1\n"
                         "command 22029\n"
                         "svg C:\\ZarvoWin32\\Tmp\\Rows.svg display\n" +
                         kSaveAndDump);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string m1 = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  const std::string m3 = ReadAll(root.Host("ZarvoWin32/Tmp/Device2.dump"));
  ASSERT_GE(m1.size(), kRecordBytes);
  ASSERT_GE(m3.size(), kRecordBytes);
  EXPECT_EQ(TextAt(m3, 6), "M1");
  EXPECT_EQ(TextAt(m1, 6), "M2");
  const std::vector<std::string> items = {"item 2 1 0 M1", "item 1 1 0 M2"};
  EXPECT_EQ(Items(m1), items) << m1.substr(kRecordBytes);
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Rows.svg"));
  EXPECT_EQ(Count(SvgTexts(svg), "-M1"), 1u);
  EXPECT_EQ(Count(SvgTexts(svg), "-M2"), 1u);
  EXPECT_EQ(Count(SvgTexts(svg), "-M3"), 0u);
  const std::string graphic = ReadAll(root.Host("ZarvoWin32/Tmp/PartGraphic1_0.bin"));
  EXPECT_NE(graphic.find("-M2"), std::string::npos) << "M1's coil drawn again with its new designation";
}

// A material of the device: in the label plate dialog the new-row button (1315) opens
// "KapcsoltMegadasBox", where the article code of the project's material store, a name and the
// quantity 2 are typed; OK, OK, OK. M1's material table holds the row with the store's material
// number, and nothing behind it.
TEST_F(DesignationOrderInTheHost, AMaterialRowTypedWithAStoredArticleCodeKeepsItsMaterialNumber) {
  const int result = Run(PlaceTwoCoils("100 125", "250 125") +
                         "call SchemoraFacility.Dll SchemoraMakeMaterialStore = 0\n"
                         "command 10106\n"
                         "click 100 125\n"
                         "dialog KeszulekModositBox click 10505 click 1\n"
                         "dialog Felirati_Tabla_Box click 1315 click 1\n"
                         "dialog KapcsoltMegadasBox text 1221 \"1234-567\" text 1315 \"KS 10\" text 1907 \"2\" click 1\n"
                         "click 100 125\n"
                         "escape\n" +
                         kSaveAndDump);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string m1 = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  ASSERT_GE(m1.size(), kRecordBytes);
  const size_t table = 12070;
  EXPECT_EQ(DoubleAt(m1, table), 2.0);
  EXPECT_EQ(TextAt(m1, table + 96), "1234-567");
  EXPECT_EQ(TextAt(m1, table + 276), "KS 10");
  int32_t number = 0;
  memcpy(&number, m1.data() + table + 768, sizeof number);
  EXPECT_EQ(number, 1) << "the material number of the stored code";
  EXPECT_EQ(DoubleAt(m1, table + 8), 0.0) << "no second row";
  EXPECT_EQ(static_cast<uint8_t>(m1[13498]) & 1, 0) << "the plate stays off";
}

}  // namespace
