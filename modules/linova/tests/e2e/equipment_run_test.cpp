// Single-line equipment in the stand-in host with the real central library, on the facility the
// facility library makes: 13601 with the selection library's double choosing "QF", a click at
// (100, 50), the position box's 1106 opening "EgyvonalasMegadBox", the code "Q" entered, the name
// and the state chosen, OK; the page saved and loaded again holds one equipment group; the field
// store holds the device as the device model reads it back; a second entry of device Q1 is
// refused by the placement check.
#include <gtest/gtest.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <tabulon.h>

#include "common/devices/device_records.h"

#include "linova_host_fixture.h"

namespace {

using linova_e2e::ReadStoredDevice1;
const auto& EquipmentReadAll = linova_e2e::ReadWholeFile;

int16_t EquipmentShortAt(const uint8_t* bytes, size_t at) {
  int16_t v = 0;
  memcpy(&v, bytes + at, sizeof v);
  return v;
}

double EquipmentDoubleAt(const uint8_t* bytes, size_t at) {
  double v = 0;
  memcpy(&v, bytes + at, sizeof v);
  return v;
}

class EquipmentInTheHost : public linova_e2e::EquipmentHostRun {};

constexpr const char* kEntry = linova_e2e::kEquipmentQ1Entry;

// The page's records listed, the module and the system closed.
const char kListAndClose[] =
    "call Linova.Dll LinovaPageRecords C:\\ZarvoWin32\\Tmp\\Equipment.txt\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

// A plain symbol placed with 13014 at (100, 50) (the position box's clicks given), then picked
// with 13602 at the point given and entered as the equipment "Q"; the page saved and listed.
std::string PlainSymbolMadeEquipment(const char* positionClicks, const char* pickAt) {
  return std::string(linova_e2e::kFacilityAndModule) + "command 13014\ndialog SzimbolPozicioBox " + positionClicks +
         "\nclick 100 50\nescape\ncommand 13602\n"
         "dialog EgyvonalasMegadBox click 1511 answer ok\n"
         "dialog TervjelMegadBox text 1511 Q answer ok\n"
         "click " + pickAt + "\nescape\ncommand 1003\n" + kListAndClose;
}

TEST_F(EquipmentInTheHost, AnEnteredEquipmentIsOneGroupOnThePageAndItsDeviceInTheFieldStore) {
  ASSERT_EQ(Run(std::string(linova_e2e::kFacilityAndModule) + kEntry +
                "command 1003\n"
                "command 31999\n"
                "command 32110\n" +
                kListAndClose),
            host::kExitOk)
      << err.str() << out.str();
  const std::string records = EquipmentReadAll(root.Host("ZarvoWin32/Tmp/Equipment.txt"));
  EXPECT_NE(records.find("248 640000 "), std::string::npos) << records << out.str();
  EXPECT_NE(records.find("symbol 7 kind 5 device 1 QF"), std::string::npos) << records;
  EXPECT_NE(records.find("-Q1"), std::string::npos) << "the designation text" << records;

  // The field store as the device model wrote it.
  ASSERT_GE(DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0), 0);
  int segments = 0;
  EXPECT_GE(DataBaseGetSegmens(31, DEVICE_LEVEL, 1, &segments, nullptr, 0), 0);
  EXPECT_EQ(segments, 499);
  DeviceWorkRecord w;
  memset(&w, 0, sizeof w);
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(31, DEVICE_LEVEL, 1, 1, &w, sizeof w, &length), 0);
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&w);
  EXPECT_STREQ(w.version, "V10.0");
  EXPECT_EQ(EquipmentShortAt(bytes, 35), 7) << "the single-line symbol";
  EXPECT_EQ(bytes[40], 1) << "the state chosen: existing";
  EXPECT_EQ(EquipmentShortAt(bytes, 45), 1) << "the page";
  EXPECT_DOUBLE_EQ(EquipmentDoubleAt(bytes, 47), 100.0);
  EXPECT_DOUBLE_EQ(EquipmentDoubleAt(bytes, 55), 50.0);
  EXPECT_DOUBLE_EQ(EquipmentDoubleAt(bytes, 63), 0.0);
  EXPECT_EQ(bytes[139], 6) << "the plan kind of the page";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 140)), "Main breaker");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 13391), 2), "QF");
  // The code table (level 0, element 4) with "Q", and the code's list with the device.
  int32_t count = 0;
  ASSERT_GE(DataBaseSegmensRead(31, 0, 4, 1, &count, sizeof count, &length), 0);
  ASSERT_EQ(count, 1);
  DesignationCodeEntry code{};
  ASSERT_GE(DataBaseSegmensRead(31, 0, 4, 2, &code, sizeof code, &length), 0);
  EXPECT_STREQ(code.code, "Q");
  ASSERT_GE(DataBaseSegmensRead(31, 2, code.groupElement, 1, &count, sizeof count, &length), 0);
  ASSERT_EQ(count, 1);
  DesignationGroupItem item{};
  ASSERT_GE(DataBaseSegmensRead(31, 2, code.groupElement, 2, &item, sizeof item, &length), 0);
  EXPECT_EQ(item.device, 1);
  EXPECT_EQ(item.place, w.placeNumber);
  EXPECT_EQ(item.panel, w.panelNumber);
  EXPECT_STREQ(item.designation, "Q1");
  DataBaseUnitClose(31);
}

// The device Q1 entered again: its symbol and page make message 401 name them; the dialog's
// Cancel stores nothing, and the page keeps its one equipment.
TEST_F(EquipmentInTheHost, ADeviceAlreadyOnAPageIsRefusedByThePlacementCheck) {
  ASSERT_EQ(Run(std::string(linova_e2e::kFacilityAndModule) + kEntry +
                "command 13601\n"
                "dialog SzimbolPozicioBox click 1106\n"
                "dialog EgyvonalasMegadBox click 1511 select 10408 0 answer cancel\n"
                "dialog TervjelMegadBox text 1511 Q answer ok\n"
                "dialog StrovanBox answer ok\n"
                "click 140 50\n"
                "expect-box \"Q1 -Egyvonalas- .... :1.lap..  (100.00, 50.00)\"\n"
                "escape\n"
                "command 1003\n" +
                kListAndClose),
            host::kExitOk)
      << err.str() << out.str();
  const std::string records = EquipmentReadAll(root.Host("ZarvoWin32/Tmp/Equipment.txt"));
  size_t groups = 0;
  for (size_t at = records.find("248 640000 "); at != std::string::npos; at = records.find("248 640000 ", at + 1)) ++groups;
  EXPECT_EQ(groups, 1u) << records;
}

// 13603 on a line of the equipment (the installation asks no questions before deleting): the group goes,
// and its device, placed nowhere else, with it; Escape ends the command.
TEST_F(EquipmentInTheHost, TheDeleteCommandTakesTheEquipmentAndItsDeviceOffThePage) {
  ASSERT_EQ(Run(std::string(linova_e2e::kFacilityAndModule) + kEntry +
                "command 13603\n"
                "click 100 44\n"
                "escape\n"
                "command 1003\n" +
                kListAndClose),
            host::kExitOk)
      << err.str() << out.str();
  const std::string records = EquipmentReadAll(root.Host("ZarvoWin32/Tmp/Equipment.txt"));
  EXPECT_EQ(records.find("640000"), std::string::npos) << records;
  ASSERT_GE(DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0), 0);
  int segments = -1;
  DataBaseGetSegmens(31, DEVICE_LEVEL, 1, &segments, nullptr, 0);
  DataBaseUnitClose(31);
  EXPECT_LE(segments, 0) << "a device with nothing else placed goes with its equipment";
}

// A plain symbol placed with 13014 and picked with 13602 becomes equipment: the entry stores its
// device, and the page holds an equipment group at the symbol's point instead of the symbol.
TEST_F(EquipmentInTheHost, APlainSymbolPickedForModificationBecomesEquipmentInItsPlace) {
  ASSERT_EQ(Run(PlainSymbolMadeEquipment("click 1", "100 44")), host::kExitOk)
      << err.str() << out.str();
  const std::string records = EquipmentReadAll(root.Host("ZarvoWin32/Tmp/Equipment.txt"));
  EXPECT_EQ(records.find("248 200000 "), std::string::npos) << records;
  EXPECT_NE(records.find("248 640000 1 100,50 angle 0 symbol 7 kind 5 device 1 QF"), std::string::npos) << records;
}

// A plain symbol turned to 270 keeps its turn as equipment: its device stores 270, and the group
// turns as the symbol did.
TEST_F(EquipmentInTheHost, APlainSymbolMadeEquipmentKeepsItsAngle) {
  ASSERT_EQ(Run(PlainSymbolMadeEquipment("click 20011 click 1", "106 50")), host::kExitOk)
      << err.str() << out.str();
  const std::string records = EquipmentReadAll(root.Host("ZarvoWin32/Tmp/Equipment.txt"));
  EXPECT_NE(records.find("248 640000 1 100,50 angle -270 symbol 7 kind 5 device 1 QF"), std::string::npos) << records;
  DeviceWorkRecord w;
  ASSERT_TRUE(ReadStoredDevice1(&w));
  EXPECT_DOUBLE_EQ(EquipmentDoubleAt(reinterpret_cast<const uint8_t*>(&w), 63), 270.0);
}

// Equipment Q1 picked with 13602: "EgyvonalasModositBox" with the angle 90 typed (270 stored) and
// the label offset X 3; OK writes the record and draws the equipment anew at its point.
TEST_F(EquipmentInTheHost, AModifiedEquipmentIsStoredAndDrawnAnew) {
  ASSERT_EQ(Run(std::string(linova_e2e::kFacilityAndModule) + kEntry +
                "command 13602\n"
                "dialog EgyvonalasModositBox text 10324 90 text 12041 3 answer ok\n"
                "click 100 44\n"
                "escape\n"
                "command 1003\n" +
                kListAndClose),
            host::kExitOk)
      << err.str() << out.str();
  const std::string records = EquipmentReadAll(root.Host("ZarvoWin32/Tmp/Equipment.txt"));
  EXPECT_NE(records.find("248 640000 1 100,50 angle -270 symbol 7 kind 5 device 1 QF"), std::string::npos)
      << "stored 270, the transform turns by its negative\n"
      << records;
  DeviceWorkRecord w;
  ASSERT_TRUE(ReadStoredDevice1(&w));
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&w);
  EXPECT_DOUBLE_EQ(EquipmentDoubleAt(bytes, 63), 270.0) << "the angle";
  EXPECT_DOUBLE_EQ(EquipmentDoubleAt(bytes, 71), 3.0) << "the label offset X";
  EXPECT_EQ(EquipmentShortAt(bytes, 45), 1) << "the page it was picked on";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 140)), "Main breaker");
}

}  // namespace

namespace {

bool WriteStoredDevice1(const DeviceWorkRecord& w) {
  if (DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 1) < 0) return false;
  const bool written = DataBaseSegmensWrite(31, DEVICE_LEVEL, 1, 1, &w, sizeof w) >= 0;
  DataBaseUnitClose(31);
  return written;
}

// The refresh run from the equipment list (13604, 1623): a device record whose angle no longer
// matches its drawing takes the drawing's angle, the finding 307 goes into "Refresh.txt" of field
// 1 with a locator line of module code 3, and a second run finds nothing more.
TEST_F(EquipmentInTheHost, TheListsRefreshRunBringsTheRecordInStepWithItsDrawing) {
  ASSERT_EQ(Run(std::string(linova_e2e::kFacilityAndModule) + kEntry +
                "command 1003\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            0)
      << out.str() << err.str();
  DeviceWorkRecord w;
  ASSERT_TRUE(ReadStoredDevice1(&w));
  w.equipmentPlacement[2] = 90;
  ASSERT_TRUE(WriteStoredDevice1(w));
  const std::string refresh =
      "clock 2024-02-12 11:00:00\n"
      "start\n"
      "command 32110\n"
      "dialog EgyvonalasListaBox click 1623 answer ok\n"
      "command 13604\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n";
  ASSERT_EQ(Run(refresh), 0) << out.str() << err.str();
  const std::string report = EquipmentReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Refresh.txt"));
  EXPECT_NE(report.find(":[ 307]: "), std::string::npos) << report;
  EXPECT_NE(report.find(";307;3;1;0;1;100.0000;50.0000"), std::string::npos) << "the locator of module 3" << report;
  EXPECT_EQ(report.find(":[ 306]: "), std::string::npos) << report;
  ASSERT_TRUE(ReadStoredDevice1(&w));
  EXPECT_DOUBLE_EQ(w.equipmentPlacement[2], 0.0) << "the drawing's angle";
  ASSERT_EQ(Run(refresh), 0) << out.str() << err.str();
  const std::string again = EquipmentReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Refresh.txt"));
  EXPECT_EQ(again.find(":[ 307]: "), std::string::npos) << again;
}

}  // namespace
