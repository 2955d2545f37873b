// Settings texts changed in memory: keys replaced in their sections, added after a section's last
// line, new sections at the end, every other line as it was; the writes of the typed writers
// captured instead of written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "common/base/ini_text.h"
#include "common/base/user_ini.h"

namespace {

// Checks in-memory edits of settings text and the capture of user settings writes. The first test
// passes a text and a list of values to SetIniValues and compares the whole result, in which line
// ends become CRLF and a replaced line takes the new key's spelling without spaces round the
// equals sign. The second collects changed values in a vector, stops the capture, then writes to
// the file.
TEST(IniText, ValuesAreSetIntoTheirSectionsAndTheRestStays) {
  struct Case {
    const char* text;
    std::vector<common::IniValue> values;
    const char* expected;
    const char* why;
  };
  const Case kCases[] = {
      {"[A]\r\nx=1\r\ny=2\r\n", {{"A", "y", "3"}}, "[A]\r\nx=1\r\ny=3\r\n", "a key replaced"},
      {"[a]\nX = 1\n", {{"A", "x", "2"}}, "[a]\r\nx=2\r\n", "names compared without regard to case"},
      {"[A]\nx=1\n\n[B]\nz=9\n", {{"A", "y", "2"}}, "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=9\r\n",
       "a new key after the section's last line"},
      {"; note\n[B]\nz=9\n", {{"C", "k", "v"}}, "; note\r\n[B]\r\nz=9\r\n\r\n[C]\r\nk=v\r\n",
       "a new section at the end, the comment kept"},
      {"", {{"C", "k", "v"}, {"C", "l", ""}}, "[C]\r\nk=v\r\nl=\r\n", "an empty text"},
      {"[A]\nx=1\nx=5\n", {{"A", "x", "2"}}, "[A]\r\nx=2\r\nx=5\r\n", "the first of a repeated key"},
  };
  for (const Case& c : kCases) EXPECT_EQ(common::SetIniValues(c.text, c.values), c.expected) << c.why;
}

class IniCapture : public testsupport::ModuleFixture {};

TEST_F(IniCapture, CapturedWritesLeaveTheFileAlone) {
  // The folders must exist before the last write, because the profile functions create a missing
  // file but not its directories.
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  std::vector<common::IniValue> values;
  common::CaptureUserIniWrites(&values);
  WriteUserIniInt("S", "Count", 1, 2);
  WriteUserIniInt("S", "Same", 4, 4);
  char stored[8] = "old";
  WriteUserIniString("S", "Name", stored, "new");
  // The capture was given a pointer to values, so it is ended before the vector goes out of scope;
  // null sends later writes to the file.
  common::CaptureUserIniWrites(nullptr);
  ASSERT_EQ(values.size(), 2u) << "an unchanged value is not written";
  EXPECT_EQ(values[0].key, "Count");
  EXPECT_EQ(values[0].value, "2");
  EXPECT_EQ(values[1].value, "new");
  EXPECT_EQ(GetFileAttributesA(common::UserIniPath()), INVALID_FILE_ATTRIBUTES) << "nothing written";
  WriteUserIniInt("S", "Count", 1, 3);
  char text[8] = {0};
  GetPrivateProfileStringA("S", "Count", "", text, sizeof text, common::UserIniPath());
  EXPECT_STREQ(text, "3") << "the file again";
}

}  // namespace
