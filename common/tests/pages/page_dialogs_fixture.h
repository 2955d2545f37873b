// The page tests with the framework's own resources: the page fixture, the common controls, the
// user settings folder, and the framework's resource script loaded as the module's resource
// library (with the extra script a test adds), the page dialogs of that library in place of the
// test module's canned answers.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <commctrl.h>
#include <standin/ui_script.h>
#include <testsupport/scratch.h>

#include "common/pages/page_dialogs.h"
#include "page_fixture.h"

namespace commontest {

inline std::string FrameworkResources() {
  std::string source = testsupport::SourceDir();
  if (source.empty()) {
    std::string here = __FILE__;
    size_t at = here.rfind("/common/tests/");
    if (at != std::string::npos) source = here.substr(0, at);
  }
  std::ifstream in(source + "/common/res/Common.rc", std::ios::binary);
  std::stringstream script;
  script << in.rdbuf();
  return script.str();
}

class PageDialogsFixture : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    InitCommonControls();
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Strovan", nullptr);
    const std::string script = FrameworkResources();
    ASSERT_FALSE(script.empty());
    root->WriteFile("ZarvoWin32/Strovan/PagesTestHunRc.dll", script + "\n" + ExtraResources());
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PagesTestHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
    common::PageDialogs() = common::DefaultPageDialogHooks();
    // A run's modal dialog gets no message while its worker is busy with a page, which takes
    // seconds where the tests run through an emulator on a loaded machine: such a wait must not
    // count as a dialog left open by its script (and end the dialog under a running worker).
    standin::ui::SetDialogIdleLimit(30000);
  }

  void TearDown() override {
    standin::ui::SetDialogIdleLimit(3000);
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    PageFixture::TearDown();
  }

  // Resources a test adds to the framework's (templates of the callers' own dialogs).
  virtual std::string ExtraResources() { return std::string(); }

  HINSTANCE resources = nullptr;
};

}  // namespace commontest
