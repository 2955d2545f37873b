#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/scratch.h"

namespace {

const char* kIni = "C:\\ZarvoWin32\\UserSettings\\User.ini";

class IniTest : public ::testing::Test {
 protected:
  void SetUp() override { root.WriteFile("ZarvoWin32/UserSettings/keep", ""); }
  std::string Get(const char* section, const char* key, const char* def = "", DWORD size = 256,
                  DWORD* result = nullptr) {
    std::vector<char> buf(size ? size : 1, 'X');
    DWORD n = GetPrivateProfileStringA(section, key, def, buf.data(), size, kIni);
    if (result) *result = n;
    return std::string(buf.data(), n);
  }
  // A double-zero-terminated list as a vector of its names.
  static std::vector<std::string> Split(const char* list) {
    std::vector<std::string> out;
    for (const char* p = list; *p; p += strlen(p) + 1) out.push_back(p);
    return out;
  }
  std::string File() const { return root.ReadFile("ZarvoWin32/UserSettings/User.ini"); }
  testsupport::ScratchRoot root;
};

TEST_F(IniTest, ReadingFollowsWindowsRules) {
  root.WriteFile("ZarvoWin32/UserSettings/User.ini",
                 "top=ignored\r\n"
                 "[Dialog]\r\n"
                 "  Point.X =  120  \r\n"
                 "; Point.Y=comment\r\n"
                 "Name=\"  quoted  \"\r\n"
                 "Single='x'\r\n"
                 "Half=\"open\r\n"
                 "Empty=\r\n"
                 "Flag\r\n"
                 "Text=\xE1rv\xEDzt\xFBr\xF5\r\n"
                 "[ Other ]\n"
                 "a=1\n");
  struct Case { const char* section; const char* key; const char* def; const char* expected; const char* why; };
  const Case kCases[] = {
      {"Dialog", "Point.X", "d", "120", "blanks around key and value are trimmed"},
      {"DIALOG", "point.x", "d", "120", "sections and keys match in any case"},
      {"Dialog", "Point.Y", "d", "d", "a comment is no key"},
      {"Dialog", "Name", "d", "  quoted  ", "quotes are stripped, the blanks inside kept"},
      {"Dialog", "Single", "d", "x", "single quotes too"},
      {"Dialog", "Half", "d", "\"open", "an unmatched quote stays"},
      {"Dialog", "Empty", "d", "", "an empty value is a value"},
      {"Dialog", "Flag", "d", "d", "a key without '=' has no value"},
      {"Dialog", "Text", "d", "\xE1rv\xEDzt\xFBr\xF5", "Windows-1250 bytes come back as they are"},
      {"Other", "a", "d", "1", "blanks inside the brackets and LF line ends"},
      {"Dialog", "Missing", "def  ", "def", "the default loses its trailing blanks"},
      {"Dialog", "Missing", nullptr, "", "a NULL default is empty"},
      {"Nowhere", "top", "d", "d", "lines before the first section are no keys"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Get(c.section, c.key, c.def), c.expected) << c.why;
  EXPECT_EQ(GetPrivateProfileIntA("Dialog", "Point.X", 7, kIni), 120u);
  EXPECT_EQ(GetPrivateProfileIntA("Dialog", "Missing", 7, kIni), 7u);
  EXPECT_EQ(GetPrivateProfileIntA("Dialog", "Empty", 7, kIni), 7u) << "an empty value reads as the default";
  EXPECT_EQ(GetPrivateProfileIntA("Dialog", "Text", 7, kIni), 0u) << "no digits read as 0";
}

TEST_F(IniTest, MissingFileGivesTheDefaultCutToTheBuffer) {
  DWORD n = 0;
  EXPECT_EQ(Get("S", "K", "abcdefgh", 5, &n), "abcd");
  EXPECT_EQ(n, 4u) << "nSize - 1 when cut";
  EXPECT_EQ(Get("S", "K", "abc", 256, &n), "abc");
  EXPECT_EQ(n, 3u);
  char list[8] = "XXXXXXX";
  EXPECT_EQ(GetPrivateProfileStringA(nullptr, nullptr, "d", list, sizeof list, kIni), 0u);
  EXPECT_EQ(list[0], 0);
  EXPECT_EQ(list[1], 0) << "an empty list is two zeros";
  EXPECT_FALSE(root.Exists("ZarvoWin32/UserSettings/User.ini")) << "reading creates nothing";
}

TEST_F(IniTest, ValuesAndListsCutToTheBuffer) {
  root.WriteFile("ZarvoWin32/UserSettings/User.ini", "[Alpha]\r\nk1=0123456789\r\nk2=x\r\n[Beta]\r\n[Gamma]\r\n");
  DWORD n = 0;
  EXPECT_EQ(Get("Alpha", "k1", "", 5, &n), "0123");
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(Get("Alpha", "k1", "", 11, &n), "0123456789") << "exactly fits with its zero";
  EXPECT_EQ(n, 10u);

  char names[32];
  n = GetPrivateProfileSectionNamesA(names, sizeof names, kIni);
  EXPECT_EQ(n, 17u) << "Alpha\\0Beta\\0Gamma\\0";
  EXPECT_EQ(Split(names), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  char small[9];
  n = GetPrivateProfileStringA(nullptr, nullptr, "", small, sizeof small, kIni);
  EXPECT_EQ(n, 7u) << "nSize - 2 for a list that does not fit";
  EXPECT_EQ(std::string(small, 9), std::string("Alpha\0B\0\0", 9)) << "the last name cut, two zeros behind";

  char keys[32];
  n = GetPrivateProfileStringA("alpha", nullptr, "", keys, sizeof keys, kIni);
  EXPECT_EQ(Split(keys), (std::vector<std::string>{"k1", "k2"}));
  EXPECT_EQ(n, 6u);
  char section[64];
  n = GetPrivateProfileSectionA("ALPHA", section, sizeof section, kIni);
  EXPECT_EQ(Split(section), (std::vector<std::string>{"k1=0123456789", "k2=x"}));
  EXPECT_EQ(n, 19u);
}

TEST_F(IniTest, WritesCreateReplaceAndDelete) {
  ASSERT_TRUE(WritePrivateProfileStringA("Dialog", "Point.X", " 10 ", kIni)) << "file and section created";
  ASSERT_TRUE(WritePrivateProfileStringA("Dialog", "Point.Y", "20", kIni));
  ASSERT_TRUE(WritePrivateProfileStringA("Other", "Name", "\xC1rv\xEDz", kIni));
  EXPECT_EQ(File(), "[Dialog]\r\nPoint.X=10\r\nPoint.Y=20\r\n[Other]\r\nName=\xC1rv\xEDz\r\n");
  ASSERT_TRUE(WritePrivateProfileStringA("DIALOG", "POINT.X", "11", kIni));
  EXPECT_EQ(Get("Dialog", "Point.X"), "11");
  EXPECT_NE(File().find("Point.X=11"), std::string::npos) << "the key keeps its spelling";

  ASSERT_TRUE(WritePrivateProfileStringA("Dialog", "Point.Y", nullptr, kIni)) << "NULL value deletes the key";
  EXPECT_EQ(Get("Dialog", "Point.Y", "gone"), "gone");
  ASSERT_TRUE(WritePrivateProfileStringA("dialog", nullptr, nullptr, kIni)) << "NULL key deletes the section";
  EXPECT_EQ(File(), "[Other]\r\nName=\xC1rv\xEDz\r\n");
  EXPECT_TRUE(WritePrivateProfileStringA("Nowhere", "x", nullptr, kIni)) << "deleting what is not there succeeds";
  EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "V", "C:\\NoSuchFolder\\x.ini"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(IniTest, WritesKeepCommentsAndOtherLines) {
  root.WriteFile("ZarvoWin32/UserSettings/User.ini",
                 "; settings of the user\n[A]\n; about x\nx=1\n\n[B]\ny=2\n");
  ASSERT_TRUE(WritePrivateProfileStringA("A", "z", "3", kIni));
  ASSERT_TRUE(WritePrivateProfileStringA("C", "w", "4", kIni));
  EXPECT_EQ(File(), "; settings of the user\r\n[A]\r\n; about x\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=4\r\n");

  const char entries[] = "p=1\0q = 2\0";
  ASSERT_TRUE(WritePrivateProfileSectionA("A", entries, kIni));
  EXPECT_EQ(File(), "; settings of the user\r\n[A]\r\n; about x\r\np=1\r\nq=2\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=4\r\n")
      << "the keys are replaced, the comment stays";
}

TEST_F(IniTest, ChangesMadeBehindTheCacheAreSeen) {
  root.WriteFile("ZarvoWin32/UserSettings/User.ini", "[S]\nk=old\n");
  EXPECT_EQ(Get("S", "k"), "old");
  root.WriteFile("ZarvoWin32/UserSettings/User.ini", "[S]\nk=newer value\n");
  EXPECT_EQ(Get("S", "k"), "newer value");
}

TEST_F(IniTest, AMissingFileIsFoundOnceItAppearsInAnySpelling) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Get("S", "k", "default"), "default");
  root.WriteFile("ZarvoWin32/UserSettings/USER.INI", "[S]\nk=made later\n");
  EXPECT_EQ(Get("S", "k", "default"), "made later") << "the folder changed: the name is mapped again";
  std::filesystem::remove(root.Host("ZarvoWin32/UserSettings/USER.INI"));
  EXPECT_EQ(Get("S", "k", "default"), "default");
  root.WriteFile("ZarvoWin32/UserSettings/user.ini", "[S]\nk=again\n");
  EXPECT_EQ(Get("S", "k", "default"), "again");

  // A file in a folder that does not exist yet.
  const char* later = "C:\\Later\\Settings\\Late.ini";
  char value[32];
  for (int i = 0; i < 2; ++i) {
    GetPrivateProfileStringA("S", "k", "default", value, sizeof value, later);
    EXPECT_STREQ(value, "default");
  }
  root.WriteFile("LATER/settings/LATE.INI", "[S]\nk=found\n");
  GetPrivateProfileStringA("S", "k", "default", value, sizeof value, later);
  EXPECT_STREQ(value, "found") << "its folders appeared in other spellings";
}

TEST_F(IniTest, BareNamesAndTheWindowsIniLiveInTheWindowsFolder) {
  root.WriteFile("Windows/keep", "");
  ASSERT_TRUE(WriteProfileStringA("Editor", "Editor", "C:\\Windows\\NotePad.exe"));
  EXPECT_NE(root.ReadFile("Windows/WIN.INI").find("Editor=C:\\Windows\\NotePad.exe"), std::string::npos);
  char buf[64];
  EXPECT_EQ(GetProfileStringA("editor", "EDITOR", "", buf, sizeof buf), 22u);
  EXPECT_EQ(GetPrivateProfileStringA("Editor", "Editor", "", buf, sizeof buf, "win.ini"), 22u);
}

}  // namespace
