// The chart tables' INI options on the project's "UserSettings.ini" and User.ini: the per-field
// and all-fields cable triples, the field marker, clamping, the keys a save removes and writes,
// the once-per-run guard and "SymbolSize".
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <testsupport/module_fixture.h>
#include <windows.h>

#include "common/base/user_ini.h"
#include "libs/chartsettings/table_settings.h"

namespace chartsettings {
namespace {

// Must be the file the loaders open for the fixture's project, since the tests seed and inspect it
// directly, without going through the code under test.
constexpr char kProjectIni[] = "C:\\Projects\\Proj.All\\UserSettings.ini";

// The edited copy, the stored copy and the read guard outlive a single test, so SetUp puts them
// all back to a known start.
class ChartTableSettingsTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    MakeProject(nullptr, 0);
    // CreateDirectoryA makes one level at a time, so the parent comes first. The profile API
    // creates a missing file but not a missing folder.
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    // The "-4" suffix of the per-field keys in the tests below comes from this number.
    settings.current_field = 4;
    // Both copies start equal, so a difference found later was made by the test or by the call it
    // checks.
    EditedCableTableSettings() = StoredCableTableSettings() = DefaultCableTableSettings();
    DeviceTableSymbolSize() = StoredDeviceTableSymbolSize() = 1;
    ResetCableTableSettingsLoaded(0);
  }
  // A null value deletes the key, which is how the tables below express "no marker" and "missing".
  // The file comes first here but last in the Windows call.
  static void Put(const char* file, const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, file);
  }
  static std::string Get(const char* file, const char* section, const char* key) {
    char text[64] = {0};
    GetPrivateProfileStringA(section, key, "<none>", text, sizeof text, file);
    return text;
  }
  // The value as the readers see it (quotes stripped).
  static std::string Cable(const char* key) { return Get(kProjectIni, kCableTableSection, key); }
};

TEST_F(ChartTableSettingsTest, TheFieldTripleIsReadOnlyWhenItsMarkerNamesTheCurrentField) {
  struct Case { const char* marker; int set; double size; const char* separator; const char* why; };
  const Case kCases[] = {
      {"4", 2, 50.0, "123456789", "own marker: read and clamped (Set 7, Size 60, 12 characters)"},
      {"3", 0, 34.0, " / ", "the marker of another field: the defaults"},
      {nullptr, 0, 34.0, " / ", "no marker: the defaults"},
  };
  for (const Case& c : kCases) {
    // Each case starts without a file, so no key of the previous case can leak into it.
    DeleteFileA(kProjectIni);
    Put(kProjectIni, kCableTableSection, "Valid", "0");
    // With Valid 0 the per-field triple is in force, but it counts only if this marker holds the
    // current field number. Marker 3 under field 4 leaves Set 0, Size 34 and " / ".
    Put(kProjectIni, kCableTableSection, "Valid-4", c.marker);
    Put(kProjectIni, kCableTableSection, "Set-4", "7");
    Put(kProjectIni, kCableTableSection, "Size-4", "60");
    Put(kProjectIni, kCableTableSection, "Separator-4", "123456789012");
    Put(kProjectIni, kCableTableSection, "Size-All", "5");
    ResetCableTableSettingsLoaded(0);
    LoadCableTableSettings(1);
    const CableTableSettings& e = EditedCableTableSettings();
    EXPECT_EQ(e.valid, 0) << c.why;
    EXPECT_EQ(e.set, c.set) << c.why;
    EXPECT_DOUBLE_EQ(e.size, c.size) << c.why;
    EXPECT_STREQ(e.separator, c.separator) << c.why;
    EXPECT_DOUBLE_EQ(e.size_all, 10.0) << c.why << " (Size-All 5 pulled up to 10)";
    // Compares raw bytes, so the load has to fill both copies alike, including the parts not
    // checked one by one.
    EXPECT_EQ(memcmp(&e, &StoredCableTableSettings(), sizeof e), 0) << c.why << ": both copies";
  }
  EXPECT_STREQ(common::UserIniPath(), "C:\\ZarvoWin32\\UserSettings\\User.ini") << "back on User.ini";
}

TEST_F(ChartTableSettingsTest, SavingForAllFieldsRemovesOnlyTheCurrentFieldsKeys) {
  // Each key holds its own field number as its value, so what is left after the save shows whose
  // keys survived.
  for (const char* field : {"4", "5"}) {
    for (const char* word : {"Valid", "Set", "Size", "Separator"}) {
      Put(kProjectIni, kCableTableSection, (std::string(word) + "-" + field).c_str(), field);
    }
  }
  // Valid 1 selects the all-fields form: the save writes the "-All" keys and drops the triple of
  // field 4, while field 5 keeps its own.
  EditedCableTableSettings().valid = 1;
  EditedCableTableSettings().set_all = 2;
  strcpy(EditedCableTableSettings().separator_all, " | ");
  SaveCableTableSettings(1);
  for (const char* word : {"Valid", "Set", "Size", "Separator"}) {
    EXPECT_EQ(Cable((std::string(word) + "-4").c_str()), "<none>") << word;
    EXPECT_EQ(Cable((std::string(word) + "-5").c_str()), "5") << word;
  }
  EXPECT_EQ(Cable("Valid"), "1");
  EXPECT_EQ(Cable("Set-All"), "2");
  EXPECT_EQ(Cable("Size-All"), "34.000000");
  // The profile API trims blanks around an unquoted value, so getting " | " back shows that the
  // save put quotes round it.
  EXPECT_EQ(Cable("Separator-All"), " | ");
  EXPECT_EQ(memcmp(&StoredCableTableSettings(), &EditedCableTableSettings(), sizeof(CableTableSettings)), 0);
  EXPECT_STREQ(common::UserIniPath(), "C:\\ZarvoWin32\\UserSettings\\User.ini");
}

TEST_F(ChartTableSettingsTest, SavingWritesEveryKeyEvenUnchangedAndTheFieldFormReadsBack) {
  // A reference to the live edited copy, so the whole-struct assignments further down change the
  // settings themselves.
  CableTableSettings& e = EditedCableTableSettings();
  e.valid = 0;
  SaveCableTableSettings(1);  // nothing differs from the stored copy
  EXPECT_EQ(Cable("Valid"), "0");
  EXPECT_EQ(Cable("Valid-4"), "4");
  EXPECT_EQ(Cable("Set-4"), "0");
  EXPECT_EQ(Cable("Size-4"), "34.000000");
  EXPECT_EQ(Cable("Separator-4"), " / ");

  e.set = 1;
  e.size = 12.5;
  strcpy(e.separator, "123456789");
  SaveCableTableSettings(1);
  // Wipes both copies, so the 1, 12.5 and "123456789" expected below can come only from the file.
  EditedCableTableSettings() = StoredCableTableSettings() = DefaultCableTableSettings();
  ResetCableTableSettingsLoaded(0);
  LoadCableTableSettings(1);
  EXPECT_EQ(EditedCableTableSettings().valid, 0);
  EXPECT_EQ(EditedCableTableSettings().set, 1);
  EXPECT_DOUBLE_EQ(EditedCableTableSettings().size, 12.5);
  EXPECT_STREQ(EditedCableTableSettings().separator, "123456789") << "nine characters, no blank: unquoted";
  e = DefaultCableTableSettings();
  e.valid = 0;
  SaveCableTableSettings(1);
  ResetCableTableSettingsLoaded(0);
  LoadCableTableSettings(1);
  // Had the separator been written without quotes, the read would return "/" instead.
  EXPECT_STREQ(EditedCableTableSettings().separator, " / ") << "the blanks of the default survive the file";
}

TEST_F(ChartTableSettingsTest, TheProjectFileIsReadOnceUntilTheGuardIsReset) {
  Put(kProjectIni, kCableTableSection, "Set-All", "1");
  LoadCableTableSettings(1);
  EXPECT_EQ(EditedCableTableSettings().set_all, 1);
  // File and memory now both differ from the first read. A guarded load must leave set_all at 1
  // and the edited size_all at 20.
  Put(kProjectIni, kCableTableSection, "Set-All", "2");
  EditedCableTableSettings().size_all = 20.0;
  LoadCableTableSettings(1);
  EXPECT_EQ(EditedCableTableSettings().set_all, 1) << "guarded: not read again";
  EXPECT_DOUBLE_EQ(EditedCableTableSettings().size_all, 20.0);
  ResetCableTableSettingsLoaded(0);
  LoadCableTableSettings(1);
  EXPECT_EQ(EditedCableTableSettings().set_all, 2);
  // Size-All is not in the file, so the second read gives the default 34 and drops the 20 set in
  // memory.
  EXPECT_DOUBLE_EQ(EditedCableTableSettings().size_all, 34.0) << "a fresh read starts from the defaults";
}

TEST_F(ChartTableSettingsTest, TheUserDefaultsGoToUserIniAndReadBackOverTheCurrentValues) {
  constexpr char kUserIni[] = "C:\\ZarvoWin32\\UserSettings\\User.ini";
  CableTableSettings& e = EditedCableTableSettings();
  e.size_all = 40.0;
  SaveCableTableSettings(0);
  EXPECT_EQ(Get(kUserIni, kCableTableSection, "Valid"), "1") << "unchanged, still written";
  EXPECT_EQ(Get(kUserIni, kCableTableSection, "Size-All"), "40.000000");
  EXPECT_EQ(Cable("Valid"), "<none>") << "the project's file is not touched";
  EXPECT_DOUBLE_EQ(StoredCableTableSettings().size_all, 34.0) << "the project's stored copy stays";

  // Removes this one key and leaves the rest of the section, so the load below meets a present and
  // a missing key together.
  WritePrivateProfileStringA(kCableTableSection, "Set-All", nullptr, kUserIni);
  // Both values now differ from the file: 15 has to give way to the saved 40, while 2 has no key
  // to replace it.
  e.size_all = 15.0;
  e.set_all = 2;
  LoadCableTableSettings(0);
  EXPECT_DOUBLE_EQ(e.size_all, 40.0);
  EXPECT_EQ(e.set_all, 2) << "a key missing from User.ini keeps the current value";
}

TEST_F(ChartTableSettingsTest, SymbolSizeFromTheProjectAndTheUserDefaults) {
  constexpr char kUserIni[] = "C:\\ZarvoWin32\\UserSettings\\User.ini";
  struct Case { const char* value; uint8_t expected; const char* why; };
  const Case kCases[] = {{"0", 0, "off"}, {"5", 1, "clamped to 1"}, {nullptr, 1, "missing: the default 1"}};
  for (const Case& c : kCases) {
    // The loader runs on each pass with no guard reset in between, and each pass has to see the
    // new value.
    Put(kProjectIni, kDeviceTableSection, "SymbolSize", c.value);
    // Zeroed so that an expected 1 must come from the load, in the edited as well as the stored
    // copy.
    DeviceTableSymbolSize() = StoredDeviceTableSymbolSize() = 0;
    LoadDeviceTableSettings(1);
    EXPECT_EQ(DeviceTableSymbolSize(), c.expected) << c.why;
    EXPECT_EQ(StoredDeviceTableSymbolSize(), c.expected) << c.why;
  }
  DeviceTableSymbolSize() = 0;
  SaveDeviceTableSettings(1);
  EXPECT_EQ(Get(kProjectIni, kDeviceTableSection, "SymbolSize"), "0");
  EXPECT_EQ(StoredDeviceTableSymbolSize(), 0);
  SaveDeviceTableSettings(0);
  EXPECT_EQ(Get(kUserIni, kDeviceTableSection, "SymbolSize"), "0") << "written although unchanged";
  // Moved away from the saved 0, so the final check fails if the load leaves the value alone.
  DeviceTableSymbolSize() = 1;
  LoadDeviceTableSettings(0);
  EXPECT_EQ(DeviceTableSymbolSize(), 0);
}

TEST_F(ChartTableSettingsTest, WithoutAProjectTheDefaultsHoldAndNothingIsWritten) {
  // An empty project name stands for no open project.
  system.project_name[0] = 0;
  EditedCableTableSettings().set_all = 2;
  LoadCableTableSettings(1);
  EXPECT_EQ(EditedCableTableSettings().set_all, 0);
  SaveCableTableSettings(1);
  SaveDeviceTableSettings(1);
  // The file's absence shows that a project save without a project does not fall back to the
  // user's file.
  EXPECT_EQ(GetFileAttributesA("C:\\ZarvoWin32\\UserSettings\\User.ini"), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace chartsettings
