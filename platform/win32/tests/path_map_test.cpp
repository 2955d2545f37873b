#include "standin/path_map.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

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

// The folder's listing is kept across the stand-in's own creates, renames and deletes: each lookup
// after one sees the folder exactly as a fresh read of it would, and a change made beside the
// stand-in is still seen.
TEST(PathMap, OwnCreatesRenamesAndDeletesAreSeenByTheNextLookup) {
  testsupport::ScratchRoot root;
  root.WriteFile("Work/keep", "");
  auto create = [](const char* path) {
    HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
  };
  EXPECT_EQ(standin::MapPath("C:\\WORK\\First.Wrk"), root.Host("Work/First.Wrk")) << "listed, not there yet";
  for (int i = 0; i < 20; ++i) {
    const std::string name = "C:\\Work\\Page" + std::to_string(i) + ".Wrk";
    ASSERT_TRUE(create(name.c_str())) << name;
    const std::string other = "c:\\work\\PAGE" + std::to_string(i) + ".wrk";
    EXPECT_EQ(standin::MapPath(other.c_str()), root.Host("Work/Page" + std::to_string(i) + ".Wrk"));
  }
  EXPECT_FALSE(create("c:\\work\\PAGE3.WRK")) << "a new file in another case is the same file";

  ASSERT_TRUE(MoveFileA("C:\\Work\\Page3.Wrk", "C:\\Work\\Moved.Wrk"));
  EXPECT_EQ(standin::MapPath("C:\\Work\\MOVED.WRK"), root.Host("Work/Moved.Wrk"));
  EXPECT_EQ(standin::MapPath("C:\\Work\\PAGE3.WRK"), root.Host("Work/PAGE3.WRK")) << "the old name is gone";

  ASSERT_TRUE(DeleteFileA("c:\\work\\page4.wrk"));
  EXPECT_EQ(standin::MapPath("C:\\Work\\PAGE4.WRK"), root.Host("Work/PAGE4.WRK")) << "a deleted name is gone";
  EXPECT_EQ(GetFileAttributesA("C:\\Work\\Page4.Wrk"), INVALID_FILE_ATTRIBUTES);

  HANDLE h = CreateFileA("C:\\Work\\Passing.Wrk", GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(standin::MapPath("C:\\Work\\PASSING.WRK"), root.Host("Work/Passing.Wrk"));
  CloseHandle(h);
  EXPECT_EQ(standin::MapPath("C:\\Work\\PASSING.WRK"), root.Host("Work/PASSING.WRK")) << "deleted on close";

  // Written beside the stand-in after its own changes: the folder moved, so it is read again.
  root.WriteFile("Work/Outside.Dat", "");
  EXPECT_EQ(standin::MapPath("C:\\Work\\OUTSIDE.DAT"), root.Host("Work/Outside.Dat"));
  ASSERT_TRUE(create("C:\\Work\\After.Wrk"));
  EXPECT_EQ(standin::MapPath("C:\\Work\\AFTER.WRK"), root.Host("Work/After.Wrk"));
  EXPECT_EQ(standin::MapPath("C:\\Work\\outside.dat"), root.Host("Work/Outside.Dat"));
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
