// The setting of the selection library's unit tests: the module fixture's records with a
// certified-database table, and the boxes the stand-ins showed.
#pragma once

#include <fstream>
#include <memory>
#include <string.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <hubrix/qualified.h>
#include <hubrix_double.h>
#include <tabulon.h>
#include <standin/ui_script.h>
#include <testsupport/module_fixture.h>

#include "common/base/module_state.h"
#include "frame/library_state.h"
#include "libs/masterdialogs/symbol_select.h"

namespace pickoratest {

class PickoraFixture : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    testsupport::ModuleFixture::SetUp();
    // The library and its resource library as the installation lays them out.
    for (const char* file : {"Pickora.Dll", "PickoraHunRc.dll"})
      root->WriteFile(std::string("ZarvoWin32/Strovan/") + file, InstalledFile(file));
    pickora::Library() = pickora::LibraryState();
    datora::Selection() = datora::SymbolSelection();
    table = std::make_unique<QualifiedDataBaseTable>();
    ond->qualified_databases = table.get();
  }
  void TearDown() override {
    pickora::FreeResourceLibrary();
    ond->qualified_databases = nullptr;
    pickora::Library() = pickora::LibraryState();
    testsupport::ModuleFixture::TearDown();
  }
  // The project "Demo" in the projects folder, with its folder made.
  void EnterDemoProject() {
    strcpy(system.projects_folder, "C:\\ZarvoWin32\\Projects\\");
    strcpy(system.project_name, "Demo");
    CreateDirectoryA("C:\\ZarvoWin32\\Projects", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Projects\\Demo.All", nullptr);
  }
  std::vector<standin::ui::Event> Boxes() const {
    std::vector<standin::ui::Event> out;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box) out.push_back(e);
    return out;
  }
  // A symbol store on the unit with `count` symbols named "S1" ... in its list and as their names.
  static void SymbolStore(int unit, const char* file, const char* signature, int count) {
    const short levels[] = {256, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(unit, file, levels), 0);
    if (signature) {
      ASSERT_GE(DataBaseNameWrite(unit, 0, 1, signature), 0);
    }
    std::vector<unsigned char> list(38 * static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
      unsigned char* item = &list[38 * static_cast<size_t>(k)];
      const int16_t number = static_cast<int16_t>(k + 1);
      memcpy(item, &number, sizeof number);
      snprintf(reinterpret_cast<char*>(item + 2), 36, "S%i", k + 1);
      ASSERT_GE(DataBaseNameWrite(unit, 1, k + 1, reinterpret_cast<char*>(item + 2)), 0);
    }
    const int16_t stored = static_cast<int16_t>(count);
    DataBaseSetSegmens(unit, 0, 1, 4);
    ASSERT_GE(DataBaseJellemzoWrite(unit, 0, 1, &stored, 1), 0);
    if (count) {
      ASSERT_GE(DataBaseSegmensWrite(unit, 0, 1, 1, list.data(), static_cast<int>(list.size())), 0);
    }
  }
  // A step of a dialog's script that reads the texts of its controls into the strings.
  static standin::ui::ControlAction ReadTexts(std::vector<std::pair<int, std::string*>> controls) {
    return standin::ui::RunCode([controls](HWND d) {
      for (const auto& [id, text] : controls) {
        char buffer[64] = {0};
        GetDlgItemTextA(d, id, buffer, sizeof buffer);
        *text = buffer;
      }
    });
  }
  static bool UnitOpen(int unit) {
    int16_t count = 0;
    DataBaseSetErrorMapping([](int, const char*) {});
    const bool open = DataBaseJellemzoRead(unit, 0, 1, &count, 1) >= 0;
    DataBaseSetErrorMapping(nullptr);
    return open;
  }
  static std::string InstalledFile(const std::string& name) {
    std::ifstream in(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

// The fixture of a picker's tests on one store of the demo project: the project entered, the
// store built on its unit (BuildStore), the optical database answered as loaded; the unit closed
// after each test.
class DemoStorePickerTest : public PickoraFixture {
 protected:
  explicit DemoStorePickerTest(int unit) : storeUnit(unit) {}
  virtual void BuildStore() = 0;
  void SetUp() override {
    PickoraFixture::SetUp();
    EnterDemoProject();
    BuildStore();
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
  }
  void TearDown() override {
    DataBaseUnitClose(storeUnit);
    PickoraFixture::TearDown();
  }
  const int storeUnit;
};

}  // namespace pickoratest
