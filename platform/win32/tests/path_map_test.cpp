#include "standin/path_map.h"

#include <gtest/gtest.h>

#include "standin/codepage.h"
#include "testsupport/scratch.h"

namespace {

TEST(PathMap, WindowsSpellingsReachTheSameFile) {
  testsupport::ScratchRoot root;
  root.WriteFile("ZarvoWin32/Strovan/Hubrix.Dll", "x");
  const std::string expected = root.Host("ZarvoWin32/Strovan/Hubrix.Dll");
  for (const char* p : {"C:\\ZarvoWin32\\Strovan\\Hubrix.Dll", "c:\\ZARVOWIN32\\strovan\\HUBRIX.DLL",
                        "\\ZarvoWin32\\Strovan\\Hubrix.Dll", "C:\\ZarvoWin32\\\\Strovan\\Hubrix.Dll", "zarvowin32/strovan/hubrix.dll",
                        "D:/ZarvoWin32/./Tmp/../Strovan/Hubrix.Dll"})
    EXPECT_EQ(standin::MapPath(p), expected) << p;
}

TEST(PathMap, NewNamesKeepTheirSpellingInsideExistingFolders) {
  testsupport::ScratchRoot root;
  root.WriteFile("ZarvoWin32/Data/keep", "");
  EXPECT_EQ(standin::MapPath("C:\\zarvowin32\\DATA\\NewFile.Sta"), root.Host("ZarvoWin32/Data/NewFile.Sta"));
  // A file created after the folder was listed is found in any case too.
  root.WriteFile("ZarvoWin32/Data/Later.Ini", "");
  EXPECT_EQ(standin::MapPath("C:\\ZarvoWin32\\Data\\LATER.INI"), root.Host("ZarvoWin32/Data/Later.Ini"));
}

TEST(PathMap, AccentedNamesAreUtf8OnDiskAndMatchInAnyCase) {
  testsupport::ScratchRoot root;
  root.WriteFile(standin::ToUtf8("Projektek/\xC1rv\xEDz.All/x", CP_1250), "");  // "Árvíz.All"
  EXPECT_EQ(standin::MapPath("C:\\Projektek\\\xE1RV\xCDZ.all\\x"),  // "áRVÍZ.all"
            root.Host(standin::ToUtf8("Projektek/\xC1rv\xEDz.All/x", CP_1250)));
}

TEST(PathMap, RelativePathsFollowTheCurrentFolder) {
  testsupport::ScratchRoot root;
  root.WriteFile("ZarvoWin32/Strovan/a", "");
  ASSERT_TRUE(standin::SetCurrentWindowsFolder("C:\\zarvowin32\\STROVAN"));
  EXPECT_EQ(standin::MapPath("a"), root.Host("ZarvoWin32/Strovan/a"));
  EXPECT_EQ(standin::MapPath("..\\..\\..\\x"), root.Host("x")) << ".. stops at the drive root";
  EXPECT_FALSE(standin::SetCurrentWindowsFolder("C:\\Missing"));
}

TEST(PathMap, UncPathsAndEmptyInputAreRefused) {
  EXPECT_EQ(standin::MapPath("\\\\server\\share\\x"), "");
  EXPECT_EQ(standin::MapPath(""), "");
  EXPECT_EQ(standin::MapPath(nullptr), "");
}

TEST(PathMap, WindowsPathOfInvertsTheMapping) {
  testsupport::ScratchRoot root;
  EXPECT_EQ(standin::WindowsPathOf(root.Host("ZarvoWin32/Tmp")), "C:\\ZarvoWin32\\Tmp");
  EXPECT_EQ(standin::WindowsPathOf("/elsewhere"), "");
}

TEST(PathChecks, PlainNamesAndEscapes) {
  struct Case { const char* name; bool plain; };
  const Case kNames[] = {{"Alállomás 1", true}, {"..", false}, {".", false}, {"a\\b", false},
                         {"a/b", false},         {"C:x", false}, {"", false},  {"a*b", false}};
  for (const Case& c : kNames) EXPECT_EQ(standin::IsPlainName(c.name), c.plain) << c.name;

  struct Inside { const char* folder; const char* path; bool inside; };
  const Inside kPaths[] = {
      {"C:\\Projects", "C:\\Projects\\A.All\\Mezo.Dat", true},
      {"C:\\Projects", "c:\\PROJECTS\\a", true},
      {"C:\\Projects", "C:\\Projects\\..\\ZarvoWin32\\x", false},
      {"C:\\Projects", "C:\\ProjectsOther\\x", false},
      {"C:\\Projects\\", "C:\\Projects", true},
  };
  for (const Inside& c : kPaths) EXPECT_EQ(standin::PathStaysInside(c.folder, c.path), c.inside) << c.path;
}

}  // namespace
