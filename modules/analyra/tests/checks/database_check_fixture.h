// The setting of the database check tests: the search tests' field with its places, the
// installation copied in and the module's resource library loaded for the report's texts.
#pragma once

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <windows.h>

#include "../search/search_fixture.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "search/search_work.h"

namespace analyratest {

class DatabaseCheckFixture : public SearchFixture {
 protected:
  void SetUpChecks(const std::vector<int>& places) {
    SearchFixture::SetUp();
    Places(places);
    root->CopyInstallation();
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\AnalyraHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
  }
  void TearDown() override {
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    SearchFixture::TearDown();
  }
  // A fresh report and error count for the next case of a table.
  void Restart() {
    CloseErrorReport();
    analyra::OpenTestReport(settings);
    ond->error_count = 0;
  }
  static std::string Text(int id) { return analyra::SearchModuleText(id, ""); }
  // The lines that hold the text.
  static int CountLines(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& l : lines) n += !text.empty() && l.find(text) != std::string::npos;
    return n;
  }
  // The module's current device emptied and named "-K<device>" with the code "K", at place 1.
  static DeviceWorkRecord& NewDevice(int device) {
    common::DeviceModelState& s = common::Devices();
    s.work = DeviceWorkRecord();
    memset(&s.parts, 0, sizeof s.parts);
    memset(&s.boxes, 0, sizeof s.boxes);
    snprintf(s.work.designation, sizeof s.work.designation, "-K%i", device);
    strcpy(s.work.designationCode, "K");
    s.work.placeNumber = 1;
    return s.work;
  }
  // The module's current device written as device `device` with its parts and box table, and
  // filed in the group of code "K" (group element 1, made when new) unless it is there already.
  void StoreCurrentDevice(int device) {
    common::DeviceModelState& s = common::Devices();
    const int unit = common::Stores().fieldUnit;
    ASSERT_GE(WriteDeviceWorkRecord(unit, device, 1, 1, 1), 0);
    const DeviceWorkRecord work = s.work;
    ReadGroupIndexTable(unit);
    if (s.codeCount == 0) {
      s.codes[0] = DesignationCodeEntry();
      s.codes[0].groupElement = 1;
      strcpy(s.codes[0].code, "K");
      s.codeCount = 1;
      ASSERT_GE(WriteGroupIndexTable(unit), 0);
    }
    ReadDeviceGroupItems(unit, 1);
    for (int i = 0; i < s.groupCount; ++i)
      if (s.group[i].device == device) return;
    DesignationGroupItem& item = s.group[s.groupCount++];
    item = DesignationGroupItem();
    item.device = device;
    item.place = work.placeNumber;
    memcpy(item.designation, work.designation, sizeof item.designation);
    ASSERT_GE(WriteDeviceGroupItems(unit, 1), 0);
  }
  HMODULE resources = nullptr;
};

}  // namespace analyratest
