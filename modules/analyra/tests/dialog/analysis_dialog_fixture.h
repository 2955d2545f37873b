// The fixture of the tests of the module's dialogs on their templates: the dialog module's
// records, the installation copied and the module's resource library loaded as the module's
// own, the module state fresh.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <testsupport/dialog_module_fixture.h>

#include "common/base/module_state.h"
#include "shell/analysis_module.h"

namespace analyra {

class AnalysisDialogFixture : public testsupport::DialogModuleFixture {
 protected:
  void SetUp() override {
    DialogModuleFixture::SetUp();
    root->CopyInstallation();
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\AnalyraHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
    ond->project_writable = 1;
    ond->field_store_writable = 1;
    settings.change_marker = 255;
    Module() = AnalysisModule();
  }
  void TearDown() override {
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    DialogModuleFixture::TearDown();
  }

  HMODULE resources = nullptr;
};

}  // namespace analyra
