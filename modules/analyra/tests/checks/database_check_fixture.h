// The setting of the database check tests: the search tests' field with its places, the
// installation copied in and the module's resource library loaded for the report's texts.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "../search/search_fixture.h"
#include "common/base/module_state.h"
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
  HMODULE resources = nullptr;
};

}  // namespace analyratest
