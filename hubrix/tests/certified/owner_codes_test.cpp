// The owner codes of the certified databases as host settings, and the rights they give the
// installation (its code begins "ZRV001" in the fixture).
#include <hubrix/qualified_owner.h>

#include "qualified_fixture.h"

namespace hubrixtest {
namespace {

class OwnerCodesTest : public QualifiedFixture {};

TEST_F(OwnerCodesTest, TheRightsFollowTheInstallationCode) {
  struct Case {
    const char* first;   // "Qualified"/"OwnerCode", null: not set
    const char* second;  // "Qualified"/"SecondOwnerCode"
    const char* stored;  // the database's owner code
    int rights;
    int ownerInstallation;
    const char* why;
  };
  const Case cases[] = {
      {nullptr, nullptr, "MKR001", QUALIFIED_RIGHT_VIEWER, 0, "the default codes are not this installation's"},
      {"ZRV001", nullptr, "MKR001", QUALIFIED_RIGHT_OWNER, 1, "the first code: owner"},
      {nullptr, "ZRV001", "MKR001", QUALIFIED_RIGHT_VIEWER, 1, "the second code: may create, no owner rights"},
      {nullptr, nullptr, "ZRV001", QUALIFIED_RIGHT_EDITOR, 0, "the database's code: editor"},
      {nullptr, nullptr, "", QUALIFIED_RIGHT_VIEWER, 0, "an empty code matches nothing"},
      {"", "", "", QUALIFIED_RIGHT_VIEWER, 0, "empty settings match nothing"},
  };
  for (const Case& c : cases) {
    WritePrivateProfileStringA("Qualified", "OwnerCode", c.first, host->settings_ini_path);
    WritePrivateProfileStringA("Qualified", "SecondOwnerCode", c.second, host->settings_ini_path);
    EXPECT_EQ(GetQualifiedOwnerRights(c.stored), c.rights) << c.why;
    EXPECT_EQ(IsQualifiedOwnerInstallation(), c.ownerInstallation) << c.why;
  }
  EXPECT_EQ(GetQualifiedOwnerRights(nullptr), QUALIFIED_RIGHT_VIEWER);
}

TEST_F(OwnerCodesTest, TheCodesAreReadFromTheHostSettings) {
  char code[16] = "x";
  EXPECT_EQ(GetQualifiedOwnerCode(0, code, sizeof code), 1);
  EXPECT_STREQ(code, "BRX000");
  EXPECT_EQ(GetQualifiedOwnerCode(1, code, sizeof code), 1);
  EXPECT_STREQ(code, "BRX001");
  HostIni("Qualified", "OwnerCode", "ABC123XYZ");
  EXPECT_EQ(GetQualifiedOwnerCode(0, code, sizeof code), 1);
  EXPECT_STREQ(code, "ABC123") << "six characters";
  EXPECT_EQ(GetQualifiedOwnerCode(2, code, sizeof code), 0);
  EXPECT_STREQ(code, "");
}

}  // namespace
}  // namespace hubrixtest
