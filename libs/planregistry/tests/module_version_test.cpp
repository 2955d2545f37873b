// The version text cut to the buffer the caller gives.
#include <gtest/gtest.h>

#include <string.h>

#include "libs/planregistry/module_version.h"

namespace {

TEST(ModuleVersionText, IsCutToTheBufferLength) {
  struct Case { int length; const char* expected; const char* why; };
  const Case kCases[] = {
      {64, "V10.1.240212", "room for all of it"},
      {13, "V10.1.240212", "exactly the text and its zero"},
      {5, "V10.", "four characters and the zero"},
      {1, "", "only the zero"},
  };
  for (const Case& c : kCases) {
    char buffer[64];
    memset(buffer, 'x', sizeof buffer);
    planregistry::GetModuleVersionText(buffer, c.length);
    EXPECT_STREQ(buffer, c.expected) << c.why;
  }
}

TEST(ModuleVersionText, NoLengthLeavesTheBufferUntouched) {
  // The reader of "V10.1.240212" with length 0 gives "": the caller's empty buffer stays empty, and
  // nothing is written past a buffer that has no room at all.
  for (int length : {0, -3}) {
    char buffer[4] = {0, 'y', 'y', 0};
    planregistry::GetModuleVersionText(buffer, length);
    EXPECT_STREQ(buffer, "") << length;
    EXPECT_EQ(buffer[1], 'y') << length;
  }
  planregistry::GetModuleVersionText(nullptr, 10);
}

TEST(ModuleVersionText, TheCarryingModuleNamesItsOwn) {
  char buffer[32];
  planregistry::SetModuleVersionText("V10.1.230822");
  planregistry::GetModuleVersionText(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "V10.1.230822");
  planregistry::SetModuleVersionText(nullptr);
  planregistry::GetModuleVersionText(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "V10.1.240212") << "the documentation module's again";
}

}  // namespace
