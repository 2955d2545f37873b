// The one-page print settings: read from the printer's section into the record and the working
// values (clamped, "*" and a missing key keeping the value), and saved with the record put back as
// it came and only the differing working values written.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "common/base/user_ini.h"
#include "entry/one_page_settings.h"
#include "printel_fixture.h"

namespace printeltest {
namespace {

// Checks load and save as a pair across the drawing record, the working values in the library's
// state and the printer's section of the user's ini file. A load fills the record and the working
// values from the section. A save puts the record back to what it held before the load and writes
// the working values that differ from it. A save therefore depends on a load earlier in the same
// call.
class OnePageSettingsTest : public PrintelFixture {
 protected:
  void SetUp() override {
    PrintelFixture::SetUp();
    // The printer's name is the section's name in the ini file, so it has to be set before any
    // load or save.
    strcpy(pageoutput::Printer().name, "Office Laser");
    printel::OnePrintValues v;
    v.copies = 2;
    v.paperX = 3;
    v.paperY = 4;
    v.rateX = 0.5;
    v.rateY = 0.7;
    v.blackText = 0;
    printel::SetRecordValues(v);
    // Kept for the comparison after the save, since the load changes the record.
    entry = v;
  }
  std::string Key(const char* key) const {
    char value[64] = {0};
    GetPrivateProfileStringA("Office Laser", key, "(none)", value, sizeof value, common::UserIniPath());
    return value;
  }
  printel::OnePrintValues entry;
};

TEST_F(OnePageSettingsTest, ValuesAreClampedAStarKeepsTheRecordAndTheRecordLeavesAsItCame) {
  ASSERT_TRUE(common::EnsureUserSettingsFolder());
  // The scale 500 is cut to the upper limit 100 and the offset -2000 to the lower limit -1000.
  // One-Paper.X and One-PaperRate.Y are left out on purpose, to keep 3 and 0.7.
  root->WriteFile("ZarvoWin32/UserSettings/User.ini",
                  "[Office Laser]\nOne-PrintCopyNumber=*\nOne-PaperRate.X=500\nOne-Paper.Y=-2000\n"
                  "One-PrintBlackText=1\n");
  printel::LoadOnePrintSettings();
  const printel::OnePrintValues read = printel::RecordValues();
  EXPECT_EQ(read.copies, 2) << "\"*\" keeps the record's value";
  EXPECT_EQ(read.paperX, 3) << "a missing key keeps it";
  EXPECT_EQ(read.paperY, -1000);
  EXPECT_DOUBLE_EQ(read.rateX, 100);
  EXPECT_DOUBLE_EQ(read.rateY, 0.7);
  EXPECT_EQ(read.blackText, 1);
  // A reference, so that the change to copies below reaches the values the save reads.
  printel::OnePrintValues& w = printel::State().workingValues;
  EXPECT_EQ(w.paperY, -1000) << "the value read is the working value";
  EXPECT_DOUBLE_EQ(w.rateX, 100);
  w.copies = 3;  // as the settings dialog changes it

  printel::SaveOnePrintSettings();
  const printel::OnePrintValues back = printel::RecordValues();
  EXPECT_EQ(back.copies, entry.copies);
  EXPECT_EQ(back.paperY, entry.paperY);
  EXPECT_DOUBLE_EQ(back.rateX, entry.rateX);
  EXPECT_EQ(back.blackText, entry.blackText);
  EXPECT_EQ(Key("One-PrintCopyNumber"), "3");
  // Compared with the entry value 4, not with the -1000 that the load put into the record;
  // otherwise nothing would differ and the key would be missing.
  EXPECT_EQ(Key("One-Paper.Y"), "-1000");
  EXPECT_EQ(Key("One-PaperRate.X"), "100.000000");
  EXPECT_EQ(Key("One-PrintBlackText"), "1");
  EXPECT_EQ(Key("One-Paper.X"), "(none)") << "a working value equal to the record's is not written";
  EXPECT_EQ(Key("One-PaperRate.Y"), "(none)");
}

TEST_F(OnePageSettingsTest, WriteAllModeWritesEveryKeyAndNothingIsSavedWithoutALoad) {
  printel::SaveOnePrintSettings();
  EXPECT_EQ(Key("One-PrintCopyNumber"), "(none)") << "not loaded in this call: nothing saved";
  EXPECT_EQ(printel::RecordValues().copies, 2);

  printel::LoadOnePrintSettings();
  ASSERT_TRUE(common::EnsureUserSettingsFolder());
  // With another ini file set, values equal to the record's are written too: the offset 3 and the
  // scale 0.7 have not changed since the load.
  SetUserIniFile("C:\\ZarvoWin32\\UserSettings\\Other.ini");
  printel::SaveOnePrintSettings();
  char value[64] = {0};
  GetPrivateProfileStringA("Office Laser", "One-Paper.X", "(none)", value, sizeof value,
                           "C:\\ZarvoWin32\\UserSettings\\Other.ini");
  EXPECT_STREQ(value, "3");
  GetPrivateProfileStringA("Office Laser", "One-PaperRate.Y", "(none)", value, sizeof value,
                           "C:\\ZarvoWin32\\UserSettings\\Other.ini");
  EXPECT_STREQ(value, "0.700000");
  // The setting outlives the test, so it is taken back for those that follow.
  SetUserIniFile(nullptr);
}

}  // namespace
}  // namespace printeltest
