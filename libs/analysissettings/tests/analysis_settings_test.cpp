// The analysis settings on the live record without a window: the merge levels and their refusal
// of an index outside 0..4, the switches and option bits, the defaults that keep the option words,
// the user's default copy written unchanged and read back (a newer or short copy refused, the
// record as it was), and the cable sign word's rules, defaults and preview texts.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <testsupport/dialog_module_fixture.h>

#include "common/base/whole_file.h"
#include "libs/analysissettings/analysis_settings.h"
#include "libs/analysissettings/cable_sign_mode.h"
#include "records/project_settings_record.h"

namespace analysissettings {
namespace {

// The same file is written directly by these tests and read by LoadAnalysisUserDefaults, so this
// text must match the path the library builds for the user's copy.
constexpr char kUserCopy[] = "C:\\ZarvoWin32\\UserSettings\\Project.Sta";

class AnalysisSettingsTest : public testsupport::DialogModuleFixture {
 protected:
  // The base fixture comes first because the record is prepared on top of it. CreateDirectoryA
  // makes one level at a time, so the parent folder has to exist before UserSettings.
  void SetUp() override {
    DialogModuleFixture::SetUp();
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    // Six bytes are five characters and the closing null, so the version reads as a finished
    // string.
    memcpy(settings.version, "V10.0", 6);
    settings.change_marker = kSettingsUnchanged;
  }
  void WriteUserCopy(const ProjectSettingsRecord& record, size_t size) {
    ASSERT_TRUE(common::WriteFileWhole(kUserCopy, &record, size));
  }
};

TEST_F(AnalysisSettingsTest, AMergeLevelOutsideItsRangeBeepsAndKeepsTheValue) {
  // The pointer to member lets one loop check a different byte of the record per row. A mix-up
  // between 6002 and 6003, whose bytes lie in the opposite order, would show at once.
  struct Case { int combo; int index; bool stored; uint8_t ProjectSettingsRecord::*byte; const char* why; };
  const Case kCases[] = {
      {6001, 3, true, &ProjectSettingsRecord::merge_level_kind2, "6001 is kind 2 at +266"},
      {6002, 4, true, &ProjectSettingsRecord::merge_level_kind3, "6002 is kind 3 at +268"},
      {6003, 1, true, &ProjectSettingsRecord::merge_level_kind4, "6003 is kind 4 at +267"},
      {6004, 0, true, &ProjectSettingsRecord::merge_level_kind5, "6004 is kind 5 at +269"},
      {6001, 5, false, &ProjectSettingsRecord::merge_level_kind2, "above 4"},
      {6002, -1, false, &ProjectSettingsRecord::merge_level_kind3, "no selection"},
  };
  for (const Case& c : kCases) {
    // The start value 2 is the index of no row. An accepted index 3, 4, 1 or 0 therefore proves a
    // write, and a 2 after index 5 or -1 proves that nothing was stored.
    settings.*c.byte = 2;
    settings.change_marker = kSettingsUnchanged;
    // Beeps() is a running count, so each row compares against its own starting point: plus 0 when
    // stored, plus 1 when refused.
    const int beeps = Beeps();
    EXPECT_EQ(SetMergeLevel(c.combo, c.index), c.stored) << c.why;
    EXPECT_EQ(settings.*c.byte, c.stored ? c.index : 2) << c.why;
    EXPECT_EQ(settings.change_marker, c.stored ? kSettingsChanged : kSettingsUnchanged) << c.why;
    EXPECT_EQ(Beeps(), beeps + (c.stored ? 0 : 1)) << c.why;
  }
}

TEST_F(AnalysisSettingsTest, TheSwitchesAndOptionBitsFlipAndTheDefaultsKeepTheOptionWords) {
  ASSERT_TRUE(ToggleAnalysisOption(6006));
  EXPECT_EQ(settings.terminal_analysis_switch_2, 1);
  ASSERT_TRUE(ToggleAnalysisOption(32102));
  // Control 32102 flips the bit of value 2 and 32103 the bit of value 1, each in its own word.
  // Both start at 0 here, so the words read 2 and 1 afterwards.
  EXPECT_EQ(settings.terminal_numbering_options, 2);
  ASSERT_TRUE(ToggleAnalysisOption(32103));
  EXPECT_EQ(settings.terminal_strip_analysis_options, 1);
  EXPECT_FALSE(ToggleAnalysisOption(32105)) << "the cable sign button is no option";
  // The levels 4, 3, 2 and 1 all differ from the defaults 2, 0, 0 and 0, so a default that was not
  // written would be noticed.
  settings.merge_level_kind2 = 4;
  settings.merge_level_kind3 = 3;
  settings.merge_level_kind4 = 2;
  settings.merge_level_kind5 = 1;
  // The mark is cleared again after the switches, so the last check of the test can only be met by
  // SetAnalysisDefaults itself.
  settings.change_marker = kSettingsUnchanged;
  SetAnalysisDefaults();
  // Raw offsets are read instead of the named fields, which also pins the layout. By offset the
  // order is kind 2, kind 4, kind 3, kind 5, not the order of the kinds.
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&settings);
  EXPECT_EQ(bytes[266], 2);
  EXPECT_EQ(bytes[267], 0);
  EXPECT_EQ(bytes[268], 0);
  EXPECT_EQ(bytes[269], 0);
  for (int32_t v : {settings.terminal_analysis_switch_1, settings.terminal_analysis_switch_2,
                    settings.terminal_analysis_switch_3})
    EXPECT_EQ(v, 1);
  EXPECT_EQ(settings.terminal_numbering_options, 2) << "+6482 kept";
  EXPECT_EQ(settings.terminal_strip_analysis_options, 1) << "+6486 kept";
  EXPECT_EQ(settings.change_marker, kSettingsChanged);
}

TEST_F(AnalysisSettingsTest, TheUserCopyIsWrittenUnchangedAndReadBackWithTheFieldKept) {
  settings.merge_level_kind2 = 3;
  // The copy is saved with field 4 and the live record then moves to 2. After the load a 4 would
  // mean that the copy's field had overwritten the open project's.
  settings.current_field = 4;
  EXPECT_EQ(SaveAnalysisUserDefaults(), 1) << "written although the record is marked unchanged";
  EXPECT_EQ(settings.change_marker, kSettingsUnchanged) << "the mark put back";
  settings.merge_level_kind2 = 0;
  settings.current_field = 2;
  // The 7 is set only after the save. The 0 expected after the load therefore cannot be a live
  // value left standing.
  settings.cable_type_check_state = 7;
  EXPECT_EQ(LoadAnalysisUserDefaults(), 1);
  EXPECT_EQ(settings.merge_level_kind2, 3);
  EXPECT_EQ(settings.current_field, 2) << "the field of the open project, not the copy's";
  EXPECT_EQ(settings.cable_type_check_state, 0);
  EXPECT_EQ(settings.change_marker, kSettingsChanged);
}

TEST_F(AnalysisSettingsTest, ANewerOrShortUserCopyIsRefusedAndTheRecordStays) {
  // The file's record differs from the live one in the merge level, 4 against 1, so the result
  // shows which of the two is in force after a load.
  ProjectSettingsRecord stored = settings;
  stored.merge_level_kind2 = 4;
  struct Case { const char* version; size_t size; int result; const char* why; };
  const Case kCases[] = {
      {"V11.0", sizeof stored, -1, "a newer version"},
      {"V10.0", sizeof stored - 1, -1, "shorter than the record"},
      {"V10.0", sizeof stored + 20, 1, "longer: the record's bytes are taken"},
  };
  for (const Case& c : kCases) {
    // The record is put back for every row, so the outcome of one load cannot carry over into the
    // next row.
    settings.merge_level_kind2 = 1;
    settings.change_marker = kSettingsUnchanged;
    memcpy(stored.version, c.version, 6);
    // The buffer has the row's size and starts as zeros. One byte less than the record drops its
    // last byte; 20 bytes more leaves a tail of 20 zeros behind a complete record.
    std::vector<char> bytes(c.size, 0);
    memcpy(bytes.data(), &stored, std::min(c.size, sizeof stored));
    ASSERT_TRUE(common::WriteFileWhole(kUserCopy, bytes.data(), bytes.size()));
    // The snapshot is taken after the mark was cleared. A refused load must therefore leave the
    // change marker alone too, not just the settings.
    const ProjectSettingsRecord before = settings;
    EXPECT_EQ(LoadAnalysisUserDefaults(), c.result) << c.why;
    if (c.result < 0)
      EXPECT_EQ(memcmp(&settings, &before, sizeof before), 0) << c.why << ": byte for byte";
    else
      EXPECT_EQ(settings.merge_level_kind2, 4) << c.why;
  }
  // No copy at all: the record as it was but marked changed.
  DeleteFileA(kUserCopy);
  // The last row of the loop left the record marked as changed, so the mark is cleared before the
  // load without a file is tried.
  settings.change_marker = kSettingsUnchanged;
  EXPECT_EQ(LoadAnalysisUserDefaults(), 0);
  EXPECT_EQ(settings.change_marker, kSettingsChanged);
}

TEST_F(AnalysisSettingsTest, TheCableSignChecksFollowTheirRules) {
  struct Case { int32_t word; int control; int32_t expected; const char* why; };
  // Each row gives the word before the click, the control and the word after it. In the first, 1 +
  // 4 + 16 = 21 becomes exactly 2048, so the three text bits go as the new one comes.
  const Case kCases[] = {
      {kDesignation | kCoreColours | kTypeAndSection, kNoTextsCheck, kNoTexts, "2048 clears 1, 4 and 16"},
      {kNoTexts, kDesignationCheck, kDesignation, "1 clears 2048"},
      {kNoTexts, kColoursCheck, kCoreColours, "4 clears 2048"},
      {kNoTexts, kTypeCheck, kTypeAndSection, "16 clears 2048"},
      {kDesignation | kShortNumberToo, kDesignationCheck, kShortNumberToo, "clearing 1 keeps 2"},
      {kDesignation | kPositionB, kPositionFirst, kDesignation | kPositionA, "one position only"},
      {kDesignation | kPositionC, kPositionNone, kDesignation, "the none position"},
      {kDesignation, kSideSet, kDesignation | kSideMark, "32117 sets 16384"},
      {kDesignation | kSideMark, kSideClear, kDesignation, "32118 clears it"},
      {0x3000 | kDesignation, kNoTextsCheck, 0x3000 | kNoTexts, "the circuit module's bits stay"},
      {kDesignation, 1120, kDesignation, "no control of the word"},
  };
  // CableSignClick returns the new word and the live record takes no part, so the rows are
  // independent of each other and of their order.
  for (const Case& c : kCases) EXPECT_EQ(CableSignClick(c.word, c.control), c.expected) << c.why;

  EXPECT_FALSE(CableSignControlEnabled(kNoTexts, kPositionFirst)) << "positions need one of 1, 4, 16";
  EXPECT_FALSE(CableSignControlEnabled(kNoTexts, kLeaderCheck));
  EXPECT_FALSE(CableSignControlEnabled(kCoreColours, kShortNumberCheck)) << "2 only with 1";
  EXPECT_TRUE(CableSignControlEnabled(kCoreColours, kCoreNumbersCheck));
  EXPECT_FALSE(CableSignControlEnabled(kDesignation, kTextStyleButton)) << "the text style with 16";
  EXPECT_TRUE(CableSignControlEnabled(kTypeAndSection, kSideSet));
}

TEST_F(AnalysisSettingsTest, TheCableSignDefaultsKeepTheCircuitModulesBits) {
  // Of the word passed in, only 0x1000 and 0x2000 survive. The bits 2048, 16384 and the leader
  // lines are dropped and 1 is set, giving 0x3001.
  EXPECT_EQ(CableSignDefaults(0x1000 | 0x2000 | kNoTexts | kSideMark | kLeaderLines), 0x1000 | 0x2000 | kDesignation);
  EXPECT_EQ(CableSignDefaults(0), kDesignation);
}

TEST_F(AnalysisSettingsTest, ThePreviewShowsTheTextsOfTheWord) {
  auto texts = [](int32_t word) {
    std::vector<std::string> out;
    for (const PreviewText& t : CableSignPreviewTexts(word)) out.push_back(t.text);
    return out;
  };
  // The count compares whole strings, so "28" is not found inside "E120V028", nor "2" inside
  // "3x16/16mm2".
  auto has = [](const std::vector<std::string>& v, const char* t) { return std::count(v.begin(), v.end(), t); };
  const std::vector<std::string> designation = texts(kDesignation);
  EXPECT_EQ(has(designation, "E120V028"), 1);
  EXPECT_EQ(has(designation, "28"), 0) << "1 without 2: no short number";
  EXPECT_EQ(has(designation, "1"), 1);
  EXPECT_EQ(has(texts(kDesignation | kShortNumberToo), "28"), 3);
  const std::vector<std::string> none = texts(kNoTexts);
  EXPECT_EQ(has(none, "E120V028"), 0) << "only while 1 is set";
  EXPECT_EQ(has(none, "28"), 3);
  const std::vector<std::string> colours = texts(kCoreColours | kTypeAndSection);
  // A hex escape takes in every hex digit that follows it. The letters l and r are none, so \xf6
  // and \xe1 each stay a single byte here.
  EXPECT_EQ(has(colours, "Z\xf6ld....."), 1);
  EXPECT_EQ(has(colours, "Piros....."), 1);
  EXPECT_EQ(has(colours, "S\xe1rga....."), 1);
  EXPECT_EQ(has(colours, "2"), 0) << "4 without 8: no core numbers";
  EXPECT_EQ(has(colours, "SZAMKAtVM"), 1);
  EXPECT_EQ(has(colours, "3x16/16mm2"), 1);
  EXPECT_EQ(has(texts(kCoreColours | kCoreNumbersToo), "2"), 1);
}

}  // namespace
}  // namespace analysissettings
