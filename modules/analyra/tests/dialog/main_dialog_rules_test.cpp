// The main dialog's rules on the settings record: the report name that stays a file name of the
// field folder, the field's cable identifier, the current core's steps and label, the options the
// check boxes flip and the controls of a field without write rights.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "dialog/main_dialog_rules.h"
#include "run/analysis_report.h"

namespace analyra {
namespace {

// Checks the functions behind the main dialog directly on a ProjectSettingsRecord, without opening
// a window. Each test starts from a record of zeros and sets the few fields its rule reads. Where
// a rule both answers and writes the record, the tests look at both, above all that a refused
// change leaves the old value in place.
class MainDialogRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { memset(&s, 0, sizeof s); }
  ProjectSettingsRecord s;
};

// Too long a name is cut and taken, while a name with a path part, a drive, two dots in a row or
// nothing but blanks is refused and leaves Old in place. A single dot passes, as in v1.2.
TEST_F(MainDialogRulesTest, AReportNameIsAPlainFileNameCutAtTwentyCharacters) {
  struct Case {
    const char* typed;
    bool taken;
    const char* stored;
  } cases[] = {
      {"Demo", true, "Demo"},
      {"Elemzes jelentes 2024 maj", true, "Elemzes jelentes 202"},
      {"..\\x", false, "Old"},
      {"a/b", false, "Old"},
      {"C:x", false, "Old"},
      {"a..b", false, "Old"},
      {"   ", false, "Old"},
      {"", false, "Old"},
      {"v1.2", true, "v1.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    memset(s.report_name, 0, sizeof s.report_name);
    strcpy(s.report_name, "Old");
    EXPECT_EQ(StoreReportName(s, c.typed), c.taken);
    EXPECT_STREQ(s.report_name, c.stored);
  }
}

// The part after the last separator counts, and leading dots are dropped from it: a/b/..c gives c.
// When nothing remains, as for two dots alone or a name ending in a separator, the name falls back
// to Elemzes.
TEST_F(MainDialogRulesTest, AStoredReportNameOutsideTheFolderGivesItsLastPart) {
  const char* cases[][2] = {
      {"Demo", "Demo"},       {"..\\..\\x", "x"},       {"C:\\Temp\\Run", "Run"},
      {"a/b/..c", "c"},       {"..", "Elemzes"},          {"sub\\", "Elemzes"},
      {"", "Elemzes"},
  };
  for (const auto& c : cases) {
    memset(s.report_name, 0, sizeof s.report_name);
    memcpy(s.report_name, c[0], strlen(c[0]));
    EXPECT_EQ(ReportFileBaseName(s.report_name, sizeof s.report_name), c[1]) << c[0];
  }
  // A name that fills the field has no terminating zero.
  memset(s.report_name, 'r', sizeof s.report_name);
  EXPECT_EQ(ReportFileBaseName(s.report_name, sizeof s.report_name), std::string(21, 'r'));
}

TEST_F(MainDialogRulesTest, TheCableIdentifierGoesToTheCurrentFieldsEntryToo) {
  // Fields count from 1, so field 3 owns cable_identifiers[2].
  s.current_field = 3;
  strcpy(s.cable_identifiers[2], "OLD-IDENTIFIER-XX");
  StoreFieldCableIdentifier(s, "K-");
  EXPECT_STREQ(s.current_field_cable_identifier, "K-");
  const char* entry = reinterpret_cast<const char*>(&s) + 9327 + 3 * 17;
  // All 17 bytes are compared, so a tail of the longer old identifier left behind K- would fail
  // the test.
  EXPECT_EQ(std::string(entry, 17), std::string("K-") + std::string(15, '\0'));

  memset(&s, 0, sizeof s);
  StoreFieldCableIdentifier(s, "K-12345678901234567");
  EXPECT_EQ(std::string(s.current_field_cable_identifier), "K-12345678901234") << "cut at 16";
  for (const auto& e : s.cable_identifiers) EXPECT_EQ(e[0], 0) << "no field: no entry changes";
}

TEST_F(MainDialogRulesTest, TheCurrentCoreStaysBetweenZeroAndTheLastCore) {
  s.cable_core_count = 5;
  s.cable_current_core = 0;
  EXPECT_FALSE(StepCurrentCore(s, -1));
  EXPECT_EQ(s.cable_current_core, 0);
  EXPECT_TRUE(StepCurrentCore(s, 1));
  EXPECT_EQ(s.cable_current_core, 1);
  // Cores count from 0, so with five of them 4 is the last and a step up is refused.
  s.cable_current_core = 4;
  EXPECT_FALSE(StepCurrentCore(s, 1));
  EXPECT_EQ(s.cable_current_core, 4);
  s.cable_core_count = 0;
  s.cable_current_core = 0;
  EXPECT_FALSE(StepCurrentCore(s, 1)) << "a type without cores keeps core 0";
  EXPECT_EQ(s.cable_current_core, 0);

  char label[32];
  FormatCoreLabel(3, label, sizeof label);
  EXPECT_STREQ(label, "  3.\xe9r.......");
}

// The strip is stored from 0 and shown from 1, padded to two places, and a number takes four:
// strip 9 with position 17 shows 10 for the strip and two blanks before 17. Positions of 0 or
// below read as the start, 9999 as the end.
TEST_F(MainDialogRulesTest, TheDefaultTerminalPositionReadsAsStripAndPlace) {
  struct Case {
    int strip, position;
    const char* shown;
  } cases[] = {
      {0, 0, "1 .l\xe9" "c...../eleje........"},
      {2, -5, "3 .l\xe9" "c...../eleje........"},
      {61, 9999, "62.l\xe9" "c...../v\xe9ge........."},
      {9, 17, "10.l\xe9" "c...../  17."},
      {0, 1022, "1 .l\xe9" "c...../1022."},
  };
  for (const Case& c : cases) {
    s.default_terminal_strip = static_cast<uint8_t>(c.strip);
    s.default_terminal_position = c.position;
    char text[64];
    FormatDefaultTerminalPosition(s, text, sizeof text);
    EXPECT_STREQ(text, c.shown) << c.strip << " " << c.position;
  }
}

TEST_F(MainDialogRulesTest, TheCheckBoxesFlipTheirOwnOptions) {
  struct Case {
    int control;
    size_t offset;
  } cases[] = {{1709, 14}, {1711, 18}, {1713, 22}, {1715, 26}, {1717, 30}, {1719, 34}, {1721, 38},
               {1723, 42}, {1725, 46}, {1726, 50}, {1810, 54}, {1811, 58}, {1704, 62}, {1703, 70},
               {1706, 74}, {1729, 3933}, {1731, 9250}, {1732, 15075}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    int32_t* option = FullRunOption(s, c.control);
    ASSERT_NE(option, nullptr);
    // The byte distance from the start of the record identifies the option, so a control tied to a
    // neighbouring option is caught, and so is a shift in the record's layout.
    EXPECT_EQ(reinterpret_cast<char*>(option) - reinterpret_cast<char*>(&s), static_cast<ptrdiff_t>(c.offset));
  }
  EXPECT_EQ(FullRunOption(s, 1705), nullptr) << "the report switch has its own command";
  EXPECT_EQ(FullRunOption(s, 1708), nullptr);
  const int steps[][2] = {{1708, 1}, {1710, 2}, {1712, 3}, {1728, 4}, {1714, 5}, {1716, 6}, {1718, 7},
                          {1720, 8}, {1722, 9}, {1724, 10}, {1727, 12}, {1730, 13}, {1734, 22}, {1709, 0}};
  for (const auto& st : steps) EXPECT_EQ(SingleStepOfButton(st[0]), st[1]) << st[0];
}

TEST_F(MainDialogRulesTest, AFieldWithoutWriteRightsDisablesTheStepTwentyTwoButtonsToo) {
  const int* begin = std::begin(kFieldWritingControls);
  const int* end = std::end(kFieldWritingControls);
  for (int c : {1818, 1819, 1820, 1822, 1708, 1730, 1734, 1732})
    EXPECT_NE(std::find(begin, end, c), end) << c;
  // These must stay out of the list, or a field without write rights would lose OK and Cancel (1
  // and 2) too.
  for (int c : {1821, 1733, 21006, 1, 2}) EXPECT_EQ(std::find(begin, end, c), end) << c;
}

// One of the bits 0x1, 0x4, 0x10 or 0x800 is enough; 0x2 and 0x2000 are nonzero modes too, but do
// not allow the step.
TEST_F(MainDialogRulesTest, TheCableSignStepNeedsAWriteMode) {
  for (int32_t mode : {0x1, 0x4, 0x10, 0x800}) {
    s.cable_sign_mode = mode;
    EXPECT_TRUE(CableSignStepAllowed(s)) << mode;
  }
  for (int32_t mode : {0, 0x2, 0x2000}) {
    s.cable_sign_mode = mode;
    EXPECT_FALSE(CableSignStepAllowed(s)) << mode;
  }
}

}  // namespace
}  // namespace analyra
