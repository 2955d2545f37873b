// The setting of the title-block dialog tests: the page fixture's project, field store and circuit
// plan, the framework's resource script loaded as the module's resource library (the dialog
// templates and texts come from there), the per-user settings folder, and the staff of the
// application record.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <commctrl.h>
#include <standin/call_log.h>

#include "lists_fixture.h"
#include "page_fixture.h"

namespace commontest {

class TitleBlockFixture : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    InitCommonControls();
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Strovan", nullptr);
    std::ifstream in(liststest::FrameworkResourceScript(), std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream script;
    script << in.rdbuf();
    root->WriteFile("ZarvoWin32/Strovan/TitleTestHunRc.dll", script.str());
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\TitleTestHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
    strcpy(ond->user_name, "Designer");
    strcpy(ond->boss, "Boss");
    strcpy(ond->first_designer, "Lead");
    strcpy(ond->controller, "Checker");
    strcpy(ond->editor, "Editor");
    ond->project_writable = 1;
    standin::ui::SetDialogIdleLimit(200);
  }

  void TearDown() override {
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    PageFixture::TearDown();
  }

  HINSTANCE resources = nullptr;
};

}  // namespace commontest
