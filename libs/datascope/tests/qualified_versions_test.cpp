// The identity's version list without a window: the version numbers, the cells of a list and the
// placeholders without one, texts that fill their fields, the buffer with room for one more entry
// (count * 252 + 504 bytes), and the rule of a new version (12 characters, one a day).
#include <string.h>

#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "libs/datascope/qualified_versions.h"

namespace {

using datascope::VersionEntry;

class QualifiedVersionsTest : public testsupport::ModuleFixture {};

TEST_F(QualifiedVersionsTest, TheCellsShowTheNumberedVersionsOrThePlaceholders) {
  std::vector<VersionEntry> versions(4);
  memset(versions.data(), 0, versions.size() * sizeof(VersionEntry));
  strcpy(versions[3].dateText, "2024.02.12.");
  memset(versions[3].description, 'd', sizeof versions[3].description);  // no terminator in the field
  strcpy(versions[3].service, "Service");
  EXPECT_EQ(datascope::VersionCellText(&versions, 3, 0), "V-0003");
  EXPECT_EQ(datascope::VersionCellText(&versions, 3, 1), "2024.02.12.");
  EXPECT_EQ(datascope::VersionCellText(&versions, 3, 2), std::string(72, 'd')) << "cut at its field";
  EXPECT_EQ(datascope::VersionCellText(&versions, 3, 3), "Service");
  const char* const kPlaceholders[] = {"V-0000", "<Date>", "<Context>", "<Service>"};
  for (int column = 0; column < 4; ++column)
    EXPECT_EQ(datascope::VersionCellText(nullptr, 0, column), kPlaceholders[column]) << "without a list";
  EXPECT_EQ(datascope::VersionNumberText(0), "V-0000");
  EXPECT_EQ(datascope::VersionNumberText(12345), "V-12345");
}

TEST_F(QualifiedVersionsTest, TheListIsReadIntoABufferWithRoomForOneMore) {
  hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData_Versions", 0);
  std::vector<VersionEntry> versions;
  ASSERT_TRUE(datascope::LoadIdentityVersions(20, 3, &versions));
  EXPECT_EQ(versions.size(), 3u);
  const std::vector<hubrix_double::Call> reads = hubrix_double::CallsOf("LoadQualifiedDataBase_ManufacturerData_Versions");
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].numbers[1], 3) << "the record's count";
  // A negative count is no versions, read without the central library.
  ASSERT_TRUE(datascope::LoadIdentityVersions(20, -7, &versions));
  EXPECT_TRUE(versions.empty());
  EXPECT_EQ(hubrix_double::CountOf("LoadQualifiedDataBase_ManufacturerData_Versions"), 1);
  // A list that does not read, or a count the central library would not read: no list.
  hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData_Versions", 1);
  EXPECT_FALSE(datascope::LoadIdentityVersions(20, 2, &versions));
  EXPECT_FALSE(datascope::LoadIdentityVersions(20, 1 << 20, &versions));
  EXPECT_TRUE(versions.empty());
}

TEST_F(QualifiedVersionsTest, ANewVersionNeedsTwelveCharactersAndADayOfItsOwn) {
  struct Case { const char* description; const char* last; const char* shown; datascope::NewVersionCheck expected; const char* why; };
  const Case kCases[] = {
      {"twelve chars", "2024.01.01.", "2024.01.02.", datascope::kNewVersionAccepted, "exactly 12 characters"},
      {"eleven char", "2024.01.01.", "2024.01.02.", datascope::kDescriptionTooShort, "11 characters"},
      {"a long description", "2024.02.12.", "2024.01.02.", datascope::kReleasedToday, "the last version is today's"},
      {"a long description", nullptr, "2024.02.12.", datascope::kReleasedToday, "the shown date is today's"},
      {"a long description", nullptr, "2024.02.12. 10:00", datascope::kReleasedToday, "compared over today's length"},
      {"a long description", nullptr, "2024.02.1", datascope::kNewVersionAccepted, "shorter than today's text"},
  };
  for (const Case& c : kCases) {
    char description[72] = {0}, last[20] = {0}, shown[20] = {0};
    strncpy(description, c.description, sizeof description);
    if (c.last) strncpy(last, c.last, sizeof last);
    strncpy(shown, c.shown, sizeof shown);
    EXPECT_EQ(datascope::CheckNewVersion(description, sizeof description, "2024.02.12.", c.last ? last : nullptr,
                                         sizeof last, shown, sizeof shown),
              c.expected)
        << c.why;
  }
  EXPECT_NE(std::string(datascope::NewVersionRefusalText(datascope::kDescriptionTooShort)).find("legal\xe1" "bb 12 karakter"),
            std::string::npos);
  EXPECT_NE(std::string(datascope::NewVersionRefusalText(datascope::kReleasedToday)).find("napja a mai!"),
            std::string::npos);
}

}  // namespace
