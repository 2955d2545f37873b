// A module set up with the host's resource library (the element tool's template "ElemToolDlg")
// and the element tool's frame as a fresh load leaves it; an open tool is closed at the end.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <testsupport/module_fixture.h>
#include <testsupport/scratch.h>

#include "libs/elementtool/element_tool_frame.h"
#include "records/appl_dll_vez_mu.h"

namespace elementtooltest {

class ToolWindowFixture : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    testsupport::ModuleFixture::SetUp();
    elementtool::ResetElemToolFrame();
    std::ifstream in(testsupport::InstallationDir() + "/ZarvoWin32/HostHunRc.dll", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/HostHunRc.dll", bytes.str());
    resources = LoadLibraryA("C:\\ZarvoWin32\\HostHunRc.dll");
    host->resource_instance = resources;
  }
  void TearDown() override {
    if (host->element_tool_window) DestroyWindow(host->element_tool_window);
    host->resource_instance = nullptr;
    if (resources) FreeLibrary(resources);
    elementtool::ResetElemToolFrame();
    testsupport::ModuleFixture::TearDown();
  }
  HMODULE resources = nullptr;
};

}  // namespace elementtooltest
