// The shared texts: each row starts with its default and takes the text its source has, cut to the
// row's size; the opening's rows and LoadAnalysisTexts' rows come from their own sources.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <testsupport/module_fixture.h>

#include "shell/analysis_texts.h"

namespace analyra {
namespace {

class AnalysisTextsTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    root->CopyInstallation();
  }
  void TearDown() override {
    common::Module().resources = nullptr;
    if (library) FreeLibrary(library);
    hubrix_double::Reset();
    LoadOpeningTexts();  // the defaults back for the next case
    ModuleFixture::TearDown();
  }
  HMODULE library = nullptr;
};

TEST_F(AnalysisTextsTest, EachRowTakesItsSourcesTextOrKeepsItsDefault) {
  LoadOpeningTexts();
  EXPECT_STREQ(AnalysisText('H', 121), "Nincs.......");
  EXPECT_STREQ(AnalysisText('P', 124), "mez\xf5.....");
  EXPECT_STREQ(AnalysisText('M', 1720), "Ford\xedtott........");
  EXPECT_STREQ(AnalysisText('M', 25), "");
  EXPECT_STREQ(AnalysisText('H', 999), "") << "no such row";

  hubrix_double::SetSharedString(121, "None");
  hubrix_double::SetSharedString(232, "core word that is far too long");
  LoadOpeningTexts();
  EXPECT_STREQ(AnalysisText('H', 121), "None");
  EXPECT_STREQ(AnalysisText('H', 232), "core word") << "cut to the row's 10 bytes";
}

TEST_F(AnalysisTextsTest, TheModulesRowsComeFromItsResourceLibrary) {
  library = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\AnalyraHunRc.dll");
  ASSERT_NE(library, nullptr);
  common::Module().resources = library;
  LoadAnalysisTexts();
  // The resource library has no text 168: the default stays.
  EXPECT_STREQ(AnalysisText('M', 168), "Hely...");
}

}  // namespace
}  // namespace analyra
