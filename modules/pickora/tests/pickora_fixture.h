// The setting of the selection library's unit tests: the module fixture's records with a
// certified-database table, and the boxes the stand-ins showed.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <hubrix/qualified.h>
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
  std::vector<standin::ui::Event> Boxes() const {
    std::vector<standin::ui::Event> out;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box) out.push_back(e);
    return out;
  }
  static std::string InstalledFile(const std::string& name) {
    std::ifstream in(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

}  // namespace pickoratest
