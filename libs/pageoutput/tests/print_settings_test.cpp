// The print settings of a printer in User.ini and the print dialog's field rules.
#include <gtest/gtest.h>

#include <string.h>

#include <testsupport/module_fixture.h>

#include "common/base/user_ini.h"
#include "libs/pageoutput/print_settings.h"

namespace {

using pageoutput::PrintSettingValues;

TEST(PrintDialogRules, CopiesAndRatesTyped) {
  struct Copies { const char* text; int current, expected; const char* why; };
  // The old count differs from the typed number in each row, so a fallback to it cannot be
  // mistaken for a parsed value.
  const Copies kCopies[] = {
      {"3", 1, 3, "a count"},
      {"12 pld", 1, 12, "the leading number"},
      {"0", 4, 4, "0 keeps the old count"},
      {"-2", 4, 4, "a negative count keeps it"},
      {"many", 4, 4, "no number keeps it"},
  };
  for (const Copies& c : kCopies) EXPECT_EQ(pageoutput::TypedCopies(c.text, c.current), c.expected) << c.why;

  struct Rate { const char* text; double current, expected; const char* why; };
  // Accepted rates reach from 0.001 to 100. Anything outside is dropped in favour of the current
  // rate, not clamped to the nearest limit: "250" gives 2, not 100.
  const Rate kRates[] = {
      {"0.5", 1, 0.5, "a rate"},
      {"0.001", 1, 0.001, "the smallest rate"},
      {"0.0005", 1, 1, "below the smallest: ignored"},
      {"0", 0.2, 0.2, "0 is ignored"},
      {"250", 2, 2, "above 100: ignored"},
      {"", 2, 2, "nothing typed"},
  };
  for (const Rate& c : kRates) EXPECT_DOUBLE_EQ(pageoutput::TypedRate(c.text, c.current), c.expected) << c.why;
}

TEST(PrintDialogRules, RateStepsStopAtTheSmallestRate) {
  EXPECT_DOUBLE_EQ(pageoutput::SteppedRate(0.001, -1), 0.001) << "cannot be lowered further";
  // One step is 0.05, so 0.04 would become -0.01. The rate then stays as it was instead of landing
  // on 0.001.
  EXPECT_DOUBLE_EQ(pageoutput::SteppedRate(0.04, -1), 0.04) << "a step would go below 0.001";
  // Compared in single precision, so a step that is only exact to float accuracy passes too.
  EXPECT_FLOAT_EQ(static_cast<float>(pageoutput::SteppedRate(1.0, -1)), 0.95f);
  EXPECT_FLOAT_EQ(static_cast<float>(pageoutput::SteppedRate(1.0, 1)), 1.05f);
}

TEST(PrintDialogRules, FitTakesThePaperOverTheDrawing) {
  PrintSettingValues v;
  v.equalRates = 1;
  // The width gives 420 / 840 = 0.5, while the height alone would give 297 / 297 = 1. A rateY of
  // 0.5 thus shows that the width's rate was used for both.
  pageoutput::FitRates(v, 420, 297, 840, 297);
  EXPECT_DOUBLE_EQ(v.rateX, 0.5);
  EXPECT_DOUBLE_EQ(v.rateY, 0.5) << "equal rates: both HORZSIZE over the drawing's width";
  v.equalRates = 0;
  // With separate rates the height counts for itself: 297 / 594 = 0.5.
  pageoutput::FitRates(v, 420, 297, 840, 594);
  EXPECT_DOUBLE_EQ(v.rateY, 0.5);
  // A size of 0 cannot be divided by, so the rates found before are kept.
  pageoutput::FitRates(v, 420, 297, 0, 0);
  EXPECT_DOUBLE_EQ(v.rateX, 0.5) << "a drawing of no size leaves the rates";
}

class PrintSettingsFile : public testsupport::ModuleFixture {};

TEST_F(PrintSettingsFile, ReadClampsAndWriteTakesOnlyTheChangedKeys) {
  // CreateDirectoryA makes one level at a time, so the parent has to come first.
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  const char ini[] = "C:\\ZarvoWin32\\UserSettings\\User.ini";
  // Three of the four stored values are out of range and come back at a limit: the rate 200 as
  // 100, 500 copies as 100, the offset -4000 as -1000. The rate 0.002 is inside the range.
  WritePrivateProfileStringA("Test PDF", "PaperRate.X", "200", ini);
  WritePrivateProfileStringA("Test PDF", "PaperRate.Y", "0.002", ini);
  WritePrivateProfileStringA("Test PDF", "PrintCopyNumber", "500", ini);
  WritePrivateProfileStringA("Test PDF", "Paper.X", "-4000", ini);
  PrintSettingValues v;
  // The file has no key for this offset, so the value set before the read has to survive it.
  v.offsetY = 7;
  pageoutput::ReadPrintSettings("Test PDF", v);
  EXPECT_DOUBLE_EQ(v.rateX, 100) << "a stored 200 reads back as 100";
  EXPECT_DOUBLE_EQ(v.rateY, 0.002) << "a rate the dialog takes is kept, not raised to 0.01";
  EXPECT_EQ(v.copies, 100);
  EXPECT_EQ(v.offsetX, -1000);
  EXPECT_EQ(v.offsetY, 7) << "a missing key keeps the value";

  // Old and new values differ in the copies alone. The file is deleted before the write, so a key
  // found afterwards was written by this call.
  PrintSettingValues now = v;
  now.copies = 2;
  DeleteFileA(ini);
  pageoutput::WritePrintSettings("Test PDF", v, now);
  char text[32] = {0};
  GetPrivateProfileStringA("Test PDF", "PrintCopyNumber", "", text, sizeof text, ini);
  EXPECT_STREQ(text, "2");
  // The default "none" comes back only when the key is missing, which tells an unwritten key from
  // an empty one.
  GetPrivateProfileStringA("Test PDF", "PaperRate.X", "none", text, sizeof text, ini);
  EXPECT_STREQ(text, "none") << "an unchanged key is not written";
}

}  // namespace
