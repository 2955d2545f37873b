// The extended nominal values (tagged rows of segment 4 of a nominal datum) and the equipment
// class of a device name (segment 6), as stored and as the class combo shows them.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>
#include <testsupport/module_fixture.h>

#include "common/masterdata/device_name_data.h"
#include "libs/masterdialogs/device_attribute_use.h"
#include "libs/masterdialogs/device_records.h"

namespace {

constexpr int kStoreUnit = 14;

class ExtendedDataTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    testsupport::ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Md", nullptr);
    const short levels[] = {4, 4, 4, 4, 4, 0};
    ASSERT_GE(DataBaseUnitNewOpen(kStoreUnit, "C:\\Md\\Devices.Msf", levels), 0);
    DataBaseNameWrite(kStoreUnit, datora::kNominals, 1, "16A");
    DataBaseSetSegmens(kStoreUnit, datora::kNominals, 1, 1);
    DataBaseNameWrite(kStoreUnit, datora::kDeviceNames, 2, "Breaker");
    DataBaseSetSegmens(kStoreUnit, datora::kDeviceNames, 2, 1);
  }
  void TearDown() override {
    DataBaseUnitClose(kStoreUnit);
    testsupport::ModuleFixture::TearDown();
  }
  int Segments(int level, int element) {
    int count = 0;
    DataBaseGetSegmens(kStoreUnit, level, element, &count, nullptr, 0);
    return count;
  }
  std::string Segment(int level, int element, int segment) {
    char text[6000] = {};
    int length = 0;
    if (DataBaseSegmensRead(kStoreUnit, level, element, segment, text, sizeof text, &length) < 0) return "(unread)";
    return std::string(text, static_cast<size_t>(length));
  }
  void Store(int level, int element, int segment, const std::string& text) {
    if (Segments(level, element) < segment) DataBaseSetSegmens(kStoreUnit, level, element, segment);
    DataBaseSegmensWrite(kStoreUnit, level, element, segment, text.data(), static_cast<int>(text.size()));
  }
  char values[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES] = {};
};

TEST_F(ExtendedDataTest, OneValueIsWrittenBetweenTheTagsAndReadBack) {
  strcpy(values[5], "X");
  ASSERT_GE(WriteExtendedNominalData(kStoreUnit, 1, values), 0);
  EXPECT_GE(Segments(datora::kNominals, 1), 4) << "the element was given its fourth segment";
  EXPECT_EQ(Segment(datora::kNominals, 1, 4), "<Datas><Data5>X</Data5></Datas>") << "no terminating zero";
  memset(values, 'z', sizeof values);
  ASSERT_EQ(ReadNominalExtendedData(kStoreUnit, 1, values), 0);
  for (int i = 0; i < DEVICE_DATA_ROWS; ++i) EXPECT_STREQ(values[i], i == 5 ? "X" : "") << i;
}

TEST_F(ExtendedDataTest, StoredTextsAreReadRowByRow) {
  const std::string seventy(70, 'v');
  struct Case {
    std::string text;
    std::vector<std::pair<int, std::string>> rows;  // every other row empty
    const char* why;
  } cases[] = {
      {"<Datas><Data1>a</Data1><Data3>b<Data4>c</Data4></Datas>", {{1, "a"}, {4, "c"}},
       "a row without its closing tag stays empty, the rows behind it are read"},
      {"<Datas><Data2>" + seventy + "</Data2></Datas>", {{2, std::string(63, 'v')}}, "cut to 63 characters"},
      {"x<Datas><Data0>a</Data0></Datas>", {}, "not beginning with the opening tag"},
      {"<Datas><Data0>a</Data0></Datas><Data1>b</Data1>", {{0, "a"}}, "nothing behind the closing tag"},
      {"<Datas><Data2>b</Data2><Data1>a</Data1></Datas>", {{1, "a"}},
       "the walk goes on behind a lower row stored later, passing over the rows before it"},
      {"<Datas><Data63>last</Data63></Datas>", {{63, "last"}}, "the last row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Store(datora::kNominals, 1, 4, c.text);
    ASSERT_EQ(ReadNominalExtendedData(kStoreUnit, 1, values), 0);
    for (int i = 0; i < DEVICE_DATA_ROWS; ++i) {
      std::string want;
      for (const auto& r : c.rows)
        if (r.first == i) want = r.second;
      EXPECT_EQ(std::string(values[i]), want) << i;
    }
  }
  strcpy(values[0], "kept?");
  EXPECT_EQ(ReadNominalExtendedData(kStoreUnit, 0, values), -1);
  EXPECT_STREQ(values[0], "") << "cleared for an element below 1";
}

// The 29 classes in their stored order: a stored code's position is what the combo selects and
// what a record written by another program reads back as.
TEST(EquipmentClasses, TheCodesAndTheirLinesInTheirOrder) {
  const char* const lines[datora::kIecTypeCodes] = {
      "CBR  -Circuit Breaker", "DIS  -Disconnector or earthing switch", "VTR  -Voltage Transformer",
      "CTR  -Current Transformer", "PTW  -Power Transformer Winding", "PTR  -Power Transformer Implicits",
      "LTC  -Load Tap Changer Part of winding", "GEN  -Generator", "CAP  -Capacitor bank", "REA  -Reactor",
      "CON  -Converter", "MOT  -Motor", "FAN  -Fan", "EFN  -Earth Fault Neutralizer", "PSH  -Power Shunt",
      "AXN  -Auxiliary Network", "BAT  -Battery", "BSH  -Bushing ", "CAB  -Power cable",
      "GIL  -Gas Insulated Line", "LIN  -Power overhead line", "RES  -Neutral resistor",
      "RRC  -Rotating reactive component", "SAR  -Surge arrestor", "SCR  -Semiconductor controlled rectifier",
      "SMC  -Synchronous Machine", "TCF  -Thyristor controlled frequency converter",
      "TCR  -Thyristor controlled reactive component", "IFL  -Infeeding line"};
  for (int i = 1; i <= datora::kIecTypeCodes; ++i) {
    EXPECT_EQ(datora::IecTypeEntry(i), lines[i - 1]) << i;
    EXPECT_EQ(std::string(datora::IecTypeCode(i)), std::string(lines[i - 1], 3)) << i;
  }
  EXPECT_EQ(datora::IecTypeEntry(0), "");
  EXPECT_EQ(datora::IecTypeEntry(30), "");
}

TEST_F(ExtendedDataTest, TheClassIsStoredTaggedAndShownInTheCombo) {
  HWND dialog = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 300, 200, mainWindow, nullptr, nullptr, nullptr);
  constexpr int kCombo = 32110;
  CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 200, 100, dialog,
                  reinterpret_cast<HMENU>(static_cast<intptr_t>(kCombo)), nullptr, nullptr);
  auto entry = [&](int index) {
    char text[96] = {};
    SendDlgItemMessageA(dialog, kCombo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return std::string(text);
  };
  auto selected = [&] { return static_cast<int>(SendDlgItemMessageA(dialog, kCombo, CB_GETCURSEL, 0, 0)); };

  ASSERT_GE(datora::WriteNameIecType(kStoreUnit, 2, 1), 0);
  EXPECT_GE(Segments(datora::kDeviceNames, 2), 6);
  EXPECT_EQ(Segment(datora::kDeviceNames, 2, 6), "<Type>CBR</Type>");
  EXPECT_EQ(datora::FillNameIecTypeCombo(dialog, kCombo, kStoreUnit, 2, 1), 1);
  EXPECT_EQ(entry(1), "CBR  -Circuit Breaker");
  EXPECT_EQ(selected(), 1);
  EXPECT_EQ(SendDlgItemMessageA(dialog, kCombo, CB_GETCOUNT, 0, 0), 1 + datora::kIecTypeCodes);
  // A record that names the load tap changer selects its line, the seventh.
  Store(datora::kDeviceNames, 2, 6, "<Type>LTC</Type>");
  EXPECT_EQ(datora::FillNameIecTypeCombo(dialog, kCombo, kStoreUnit, 2, 0), 7);
  EXPECT_EQ(entry(selected()), "LTC  -Load Tap Changer Part of winding");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kCombo)));

  for (int index : {0, 30}) {
    SCOPED_TRACE(index);
    ASSERT_GE(datora::WriteNameIecType(kStoreUnit, 2, index), 0);
    EXPECT_EQ(Segment(datora::kDeviceNames, 2, 6), "");
    EXPECT_EQ(datora::ReadNameIecType(kStoreUnit, 2), 0);
    EXPECT_EQ(datora::FillNameIecTypeCombo(dialog, kCombo, kStoreUnit, 2, 1), 0);
    EXPECT_EQ(selected(), 0) << "the no-class entry";
  }
  Store(datora::kDeviceNames, 2, 6, "<Type>cbr</Type>");
  EXPECT_EQ(datora::ReadNameIecType(kStoreUnit, 2), 0) << "codes are compared exactly";
  DestroyWindow(dialog);
}

}  // namespace
