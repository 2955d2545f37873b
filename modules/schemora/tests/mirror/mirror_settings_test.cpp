// The contact mirror's settings in User.ini: the defaults, values clamped or kept at their
// default when they are missing or "*", and a save that writes only the keys that changed.
#include <gtest/gtest.h>

#include <testsupport/sheet_fixture.h>

#include "common/base/user_ini.h"
#include "mirror/contact_mirror.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Drives the settings through the same ini file that the load and save work on: Put plants raw
// strings at UserIniPath, LoadContactMirrorSettings fills Mirror().settings from them, and Stored
// reads back what a save left. Each test starts from a fresh Mirror() state, so a load or save
// never builds on settings from an earlier test. Stored returns "" for a missing key, which is how
// the save test tells that a key was not written.
class MirrorSettings : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    // CreateDirectoryA makes one level at a time, so the parent comes first. The results go
    // unchecked because a directory that already exists makes the call return zero too.
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    Mirror() = ContactMirrorState();
  }
  void Put(const char* section, const char* key, const char* value) {
    // A fatal assertion ends only this helper; the calling test runs on after a failed write.
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, common::UserIniPath()));
  }
  std::string Stored(const char* section, const char* key) {
    char value[64] = "";
    GetPrivateProfileStringA(section, key, "", value, sizeof value, common::UserIniPath());
    return value;
  }
};

TEST_F(MirrorSettings, DefaultsOfTheTable) {
  ContactMirrorSettings s;
  SetContactMirrorDefaults(&s);
  EXPECT_TRUE(s.tukorMade && s.tipusMade && s.adatMade && s.grafika && s.uzenet && s.designation);
  EXPECT_EQ(s.hatokor, 0);
  EXPECT_EQ(s.vegrehajtas, 0);
  EXPECT_EQ(s.muveletX, 180);
  EXPECT_EQ(s.muveletY, 40);
  EXPECT_EQ(s.typeStyle.TextColor, 2);
  EXPECT_EQ(s.typeStyle.TextBold, 1);
  EXPECT_EQ(s.typeStyle.TextHeigth, 4.0);
  EXPECT_EQ(s.dataStyle.TextColor, 5);
  EXPECT_EQ(s.dataStyle.TextWidht, 1.75);
  for (const TextStyleData* t : {&s.typeStyle, &s.dataStyle, &s.contactStyle, &s.referenceStyle}) {
    EXPECT_EQ(t->TextPosition, 3);
    EXPECT_EQ(t->TextMeret, 1);
  }
  // Compared byte for byte, so a contact style that differs from the data style in a field not
  // checked above fails too.
  EXPECT_EQ(memcmp(&s.contactStyle, &s.dataStyle, sizeof s.dataStyle), 0);
  EXPECT_EQ(s.tipusY, 6.5);
  EXPECT_EQ(s.refTextX, 4.0);
  EXPECT_EQ(s.refPoz, 0.0);
}

TEST_F(MirrorSettings, ValuesAreClampedAndMissingOrStarredKeysKeepTheirDefaults) {
  Put("TukorBeallitas", "TukorMade", "5");
  Put("TukorBeallitas", "Hatokor", "*");
  Put("TukorBeallitas", "Vegrehajtas", "1");
  Put("ReferenciaBeallitas", "RefPoz", "-900");
  Put("AdatBeallitas", "Adat_Y", "2.5");
  Put("TipusBeallitas", "TextColor", "7");
  LoadContactMirrorSettings();
  const ContactMirrorSettings& s = Mirror().settings;
  EXPECT_EQ(s.tukorMade, 1);
  EXPECT_EQ(s.hatokor, 0);
  EXPECT_EQ(s.vegrehajtas, 1);
  // The lower bound is -420, so -900 comes back as the bound and not as the default 0.
  EXPECT_EQ(s.refPoz, -420.0);
  EXPECT_EQ(s.adatY, 2.5);
  EXPECT_EQ(s.typeStyle.TextColor, 7);
  EXPECT_EQ(s.typeStyle.TextHeigth, 4.0) << "a key not in the file keeps the default";
  EXPECT_TRUE(Mirror().loaded);
}

TEST_F(MirrorSettings, SaveWritesTheChangedKeysOnly) {
  LoadContactMirrorSettings();
  ContactMirrorSettings& s = Mirror().settings;
  s.hatokor = 2;
  s.refDelta = 1.5;
  s.referenceStyle.TextItalic = 1;
  SaveContactMirrorSettings();
  EXPECT_EQ(Stored("TukorBeallitas", "Hatokor"), "2");
  // Real values are written with six decimals, so 1.5 becomes "1.500000".
  EXPECT_EQ(Stored("ReferenciaBeallitas", "RefDelta"), "1.500000");
  EXPECT_EQ(Stored("ReferenciaBeallitas", "TextItalic"), "1");
  EXPECT_EQ(Stored("TukorBeallitas", "TukorMade"), "");
  EXPECT_EQ(Stored("ReferenciaBeallitas", "TextColor"), "");

  // What was stored is the new reference: saving again writes nothing more.
  Put("TukorBeallitas", "Hatokor", "0");
  // The file now says 0 while memory still holds the 2 saved before. A save that compared with the
  // file, or with the values first loaded, would write 2 again.
  SaveContactMirrorSettings();
  EXPECT_EQ(Stored("TukorBeallitas", "Hatokor"), "0");
}

}  // namespace
}  // namespace schemoratest
