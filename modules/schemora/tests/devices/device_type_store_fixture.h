// The device tests that pick a type in the selection library: the library's stand-in installed
// (it answers from its answers file), the local device store written with the types a test names
// and left open as the picker leaves it, and the device's records and messages to compare.
#pragma once

#include <stdio.h>
#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "device_store_fixture.h"

namespace schemoratest {

struct TypeSpec {
  int element;
  const char* name;
  std::vector<int> symbols;  // one symbol part per number, connections "A<i>", "B<i>"
  int points;                // box connection points "X1" ...
  bool dual;                 // the option record offers both kinds
};

class DeviceTypeStoreFixture : public DeviceStoreFixture {
 protected:
  static constexpr int kPickedStoreUnit = 12;

  static std::string BuiltFile(const std::string& path) {
    std::ifstream in(testsupport::InstallationDir() + "/" + path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    std::remove(root->Host("ZarvoWin32/Strovan/Pickora.Dll").c_str());
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", BuiltFile("../lib/libPickoraDouble.so"));
  }
  void TearDown() override {
    DataBaseUnitClose(kPickedStoreUnit);
    DeviceStoreFixture::TearDown();
  }
  // The type picker chooses `type` (no choice for 0); the nominal-data picker `nominal` with
  // `text` (no choice for 0 or less).
  void Pick(int type, int nominal = -1, const char* text = "230V\\t10A") {
    char answers[256];
    snprintf(answers, sizeof answers,
             "[SetKeszulekTipus]\nChosen=%i\nType=%i\nNominal=-1\n[KeszulekAdatKivalaszt]\nChosen=%i\n"
             "Nominal=%i\nText=%s\n",
             type > 0 ? 1 : 0, type, nominal > 0 ? 1 : 0, nominal, text);
    root->WriteFile("PickoraAnswer.ini", answers);
  }
  // The local device store with the types, left open as the picker leaves it.
  void Store(const std::vector<TypeSpec>& types) {
    const short levels[] = {8, 16, 16, 32, 16, 0};
    DataBaseUnitClose(kPickedStoreUnit);
    DeleteFileA((std::string(common::MasterDataFolder()) + "Keszulek.Msf").c_str());
    ASSERT_GE(CreateMasterDataFile(kPickedStoreUnit, nullptr, "Keszulek", levels, common::kDeviceSignature), 0);
    for (const TypeSpec& t : types) {
      DataBaseNameWrite(kPickedStoreUnit, 3, t.element, t.name);
      ::DeviceConnectPointList& list = common::DeviceConnectPoints();
      memset(&list, 0, sizeof list);
      list.count = static_cast<int16_t>(t.symbols.size());
      for (size_t i = 0; i < t.symbols.size(); ++i) {
        DeviceConnectPoint& item = list.items[i];
        snprintf(item.name, sizeof item.name, "%s part %zu", t.name, i + 1);
        item.symbol_number = static_cast<int16_t>(t.symbols[i]);
        item.pointCount = 2;
        snprintf(item.points[0].name, sizeof item.points[0].name, "A%hu", static_cast<unsigned short>(i + 1));
        snprintf(item.points[1].name, sizeof item.points[1].name, "B%hu", static_cast<unsigned short>(i + 1));
      }
      ASSERT_GE(WriteDeviceSymbolConnectPoints(kPickedStoreUnit, t.element, 0), 0);
      BoxConnectPointList& boxes = common::BoxConnectPoints();
      memset(&boxes, 0, sizeof boxes);
      boxes.count = static_cast<int16_t>(t.points);
      for (int j = 0; j < t.points; ++j) snprintf(boxes.items[j].name, sizeof boxes.items[j].name, "X%hu", static_cast<unsigned short>(j + 1));
      ASSERT_GE(WriteDeviceBoxConnectPoints(kPickedStoreUnit, t.element, 0), 0);
      uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {};
      options[6] = t.dual ? 1 : 0;
      ASSERT_GE(WriteDeviceTypeOptions(kPickedStoreUnit, 3, t.element, 12, options), 0);
    }
    DataBaseUnitCloseOpen(kPickedStoreUnit);
  }
  std::vector<int> Messages() {
    std::vector<int> ids;
    for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(c.numbers[2]);
    return ids;
  }
};

}  // namespace schemoratest
