// The setting of the bus-wire dialogs' tests: the module framework's fixture with the carrying
// module's state pointed at its host records and at a resource library that takes the dialogs'
// script in (the single-line module's), an empty bus-wire table, and the caller's current bus wire.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <hubrix_double.h>
#include <testsupport/module_fixture.h>
#include <testsupport/scratch.h>

#include "bus_wire_table.h"
#include "common/base/module_state.h"
#include "records/ond.h"

namespace buswirestest {

class BusWireTableFixture : public testsupport::ModuleFixture, public BusWireTableHelpers {
 protected:
  void SetUp() override {
    testsupport::ModuleFixture::SetUp();
    std::ifstream in(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/LinovaHunRc.dll", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/Strovan/LinovaHunRc.dll", bytes.str());
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);  // User.ini's folder
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\LinovaHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::ModuleState& m = common::Module();
    kept = m;
    m.host = host;
    m.ond = ond;
    m.settings = &settings;
    m.planState = &plan;
    m.resources = resources;
    system.system_messages = 1;
    ond->field_store_writable = 1;  // the list drags need a writable field store
    Clear();
  }
  void TearDown() override {
    buswires::BusWireSelection() = buswires::BusWireSelectionState();
    common::Module() = kept;
    if (resources) FreeLibrary(resources);
    testsupport::ModuleFixture::TearDown();
  }
  // An empty table, a fresh selection and no calls recorded.
  void Clear() {
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    chosen = 0;
    ClearTable();
  }
  // The message ids the central library's boxes showed.
  std::vector<int> Messages() {
    std::vector<int> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      out.push_back(static_cast<int>(c.numbers[2]));
    return out;
  }

  int chosen = 0;  // the caller's current bus wire
  HMODULE resources = nullptr;
  common::ModuleState kept;
};

}  // namespace buswirestest
