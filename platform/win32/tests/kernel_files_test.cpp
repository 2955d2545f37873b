#include <windows.h>
#include <shellapi.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standin/codepage.h"
#include "testsupport/scratch.h"

namespace {

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override { root.WriteFile("Projects/Alpha.All/Mezo.Dat", "field"); }
  // Names a FindFirstFile pattern lists, in order.
  static std::vector<std::string> Find(const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA(pattern, &data);
    if (h == INVALID_HANDLE_VALUE) return names;
    do names.push_back(data.cFileName);
    while (FindNextFileA(h, &data));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(h));
    return names;
  }
  testsupport::ScratchRoot root;
};

TEST_F(FileTest, CreateWriteReadAndFindInAnyCase) {
  HANDLE h = CreateFileA("c:\\PROJECTS\\alpha.all\\Lista.Txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  ASSERT_TRUE(WriteFile(h, "0123456789", 10, &n, nullptr));
  EXPECT_EQ(n, 10u);
  EXPECT_EQ(SetFilePointer(h, 4, nullptr, FILE_BEGIN), 4u);
  ASSERT_TRUE(SetEndOfFile(h));
  EXPECT_EQ(GetFileSize(h, nullptr), 4u);
  EXPECT_FALSE(ReadFile(h, nullptr, 0, &n, nullptr)) << "a write-only handle does not read";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  ASSERT_TRUE(CloseHandle(h));
  EXPECT_EQ(root.ReadFile("Projects/Alpha.All/Lista.Txt"), "0123") << "existing folders keep their spelling";

  h = CreateFileA("C:\\Projects\\ALPHA.ALL\\LISTA.TXT", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  char buf[16] = {};
  ASSERT_TRUE(ReadFile(h, buf, sizeof buf, &n, nullptr));
  EXPECT_EQ(std::string(buf, n), "0123");
  ASSERT_TRUE(ReadFile(h, buf, sizeof buf, &n, nullptr));
  EXPECT_EQ(n, 0u) << "end of file: success with nothing read";
  EXPECT_EQ(SetFilePointer(h, -2, nullptr, FILE_END), 2u);
  EXPECT_EQ(SetFilePointer(h, -5, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
  FILETIME written{};
  EXPECT_TRUE(GetFileTime(h, nullptr, nullptr, &written));
  EXPECT_NE(written.dwHighDateTime, 0u);
  CloseHandle(h);
  EXPECT_FALSE(CloseHandle(h));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

  EXPECT_THAT(Find("C:\\projects\\ALPHA.ALL\\*.*"), testing::ElementsAre(".", "..", "Lista.Txt", "Mezo.Dat"));
  EXPECT_THAT(Find("C:\\Projects\\Alpha.All\\m?ZO.*"), testing::ElementsAre("Mezo.Dat"));
  EXPECT_THAT(Find("C:\\Projects\\Alpha.All\\mezo.dat"), testing::ElementsAre("Mezo.Dat")) << "the name on disk";
  EXPECT_THAT(Find("C:\\Projects\\*"), testing::ElementsAre(".", "..", "Alpha.All"));
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA("C:\\Projects\\Alpha.All\\Mezo.Dat", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_EQ(data.nFileSizeLow, 5u);
  EXPECT_EQ(data.dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  FindClose(find);
  EXPECT_EQ(FindFirstFileA("C:\\Projects\\Alpha.All\\*.xyz", &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(FindFirstFileA("C:\\Nowhere\\*", &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

// Reads and writes refuse alike: a handle that is no file, a file not open for the call, a missing
// buffer; with an OVERLAPPED both start at its offset and leave the file pointer where it was.
TEST_F(FileTest, ReadsAndWritesRefuseAlikeAndStartAtTheOverlappedOffset) {
  const char* file = "C:\\Projects\\Alpha.All\\Mezo.Dat";
  HANDLE reader = CreateFileA(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  HANDLE writer = CreateFileA(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  char buf[8] = {};
  DWORD n = 7;
  struct Case {
    bool write;
    HANDLE handle;
    void* buffer;
    DWORD error;
    const char* why;
  };
  const Case kCases[] = {
      {false, nullptr, buf, ERROR_INVALID_HANDLE, "a read of no file"},
      {true, nullptr, buf, ERROR_INVALID_HANDLE, "a write to no file"},
      {false, writer, buf, ERROR_ACCESS_DENIED, "a read of a write-only handle"},
      {true, reader, buf, ERROR_ACCESS_DENIED, "a write to a read-only handle"},
      {false, reader, nullptr, ERROR_NOACCESS, "a read without a buffer"},
      {true, writer, nullptr, ERROR_NOACCESS, "a write without a buffer"},
  };
  for (const Case& c : kCases) {
    n = 7;
    const BOOL done = c.write ? WriteFile(c.handle, c.buffer, 2, &n, nullptr) : ReadFile(c.handle, c.buffer, 2, &n, nullptr);
    EXPECT_FALSE(done) << c.why;
    EXPECT_EQ(GetLastError(), c.error) << c.why;
    EXPECT_EQ(n, 0u) << c.why;
  }

  OVERLAPPED at{};
  at.Offset = 3;
  ASSERT_TRUE(WriteFile(writer, "LD", 2, &n, &at));
  EXPECT_EQ(n, 2u);
  EXPECT_EQ(at.InternalHigh, 2u);
  EXPECT_EQ(SetFilePointer(writer, 0, nullptr, FILE_CURRENT), 0u) << "the pointer stays";
  at = OVERLAPPED{};
  at.Offset = 2;
  ASSERT_TRUE(ReadFile(reader, buf, 3, &n, &at));
  EXPECT_EQ(std::string(buf, n), "eLD");
  EXPECT_EQ(SetFilePointer(reader, 0, nullptr, FILE_CURRENT), 0u) << "the pointer stays";
  at.Offset = 5;
  EXPECT_FALSE(ReadFile(reader, buf, 3, &n, &at)) << "an overlapped read at the end";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_HANDLE_EOF));
  CloseHandle(reader);
  CloseHandle(writer);
  EXPECT_EQ(root.ReadFile("Projects/Alpha.All/Mezo.Dat"), "fieLD");
}

TEST_F(FileTest, DispositionsAndTheirErrors) {
  struct Case { const char* path; DWORD disposition; DWORD access; bool opens; DWORD error; const char* why; };
  const Case kCases[] = {
      {"C:\\Projects\\Alpha.All\\Mezo.Dat", CREATE_NEW, GENERIC_WRITE, false, ERROR_FILE_EXISTS, "create new on a file"},
      {"C:\\Projects\\Alpha.All\\Mezo.Dat", OPEN_ALWAYS, GENERIC_READ, true, ERROR_ALREADY_EXISTS, "opened, and said so"},
      {"C:\\Projects\\Alpha.All\\New.Dat", OPEN_ALWAYS, GENERIC_READ, true, NO_ERROR, "created"},
      {"C:\\Projects\\Alpha.All\\Gone.Dat", OPEN_EXISTING, GENERIC_READ, false, ERROR_FILE_NOT_FOUND, "missing file"},
      {"C:\\Projects\\Beta.All\\Gone.Dat", OPEN_EXISTING, GENERIC_READ, false, ERROR_PATH_NOT_FOUND, "missing folder"},
      {"C:\\Projects\\Beta.All\\New.Dat", CREATE_ALWAYS, GENERIC_WRITE, false, ERROR_PATH_NOT_FOUND, "no folder to create in"},
      {"C:\\Projects\\Alpha.All\\Gone.Dat", TRUNCATE_EXISTING, GENERIC_WRITE, false, ERROR_FILE_NOT_FOUND, "nothing to truncate"},
      {"C:\\Projects\\Alpha.All", OPEN_EXISTING, GENERIC_READ, false, ERROR_ACCESS_DENIED, "a folder"},
      {"C:\\Projects\\Alpha.All\\a?b", CREATE_ALWAYS, GENERIC_WRITE, false, ERROR_INVALID_NAME, "a name Windows refuses"},
  };
  for (const Case& c : kCases) {
    HANDLE h = CreateFileA(c.path, c.access, 0, nullptr, c.disposition, 0, nullptr);
    EXPECT_EQ(GetLastError(), c.error) << c.why;
    EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.opens) << c.why;
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  HANDLE h = CreateFileA("C:\\Projects\\Alpha.All\\Mezo.Dat", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  CloseHandle(h);
  EXPECT_EQ(root.ReadFile("Projects/Alpha.All/Mezo.Dat"), "") << "replaced";
}

TEST_F(FileTest, ReadOnlyFilesRefuseWritesAndDeletion) {
  const char* file = "C:\\Projects\\Alpha.All\\Mezo.Dat";
  ASSERT_TRUE(SetFileAttributesA(file, FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(GetFileAttributesA(file), static_cast<DWORD>(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(CreateFileA(file, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(DeleteFileA(file));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  HANDLE h = CreateFileA(file, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(h, INVALID_HANDLE_VALUE) << "reading is allowed";
  CloseHandle(h);
  ASSERT_TRUE(SetFileAttributesA(file, FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(DeleteFileA(file));
  EXPECT_EQ(GetFileAttributesA(file), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileTest, MoveCopyAndFolders) {
  ASSERT_TRUE(CreateDirectoryA("C:\\Projects\\Beta.All", nullptr));
  EXPECT_FALSE(CreateDirectoryA("C:\\projects\\beta.all", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  ASSERT_TRUE(CopyFileA("C:\\Projects\\Alpha.All\\Mezo.Dat", "C:\\Projects\\Beta.All\\Mezo.Dat", TRUE));
  EXPECT_FALSE(CopyFileA("C:\\Projects\\Alpha.All\\Mezo.Dat", "C:\\Projects\\Beta.All\\MEZO.DAT", TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
  EXPECT_FALSE(CopyFileA("C:\\Projects\\Alpha.All\\Mezo.Dat", "C:\\projects\\alpha.all\\MEZO.DAT", FALSE))
      << "a file copied onto itself would be emptied";
  EXPECT_EQ(root.ReadFile("Projects/Alpha.All/Mezo.Dat"), "field");

  EXPECT_FALSE(MoveFileA("C:\\Projects\\Alpha.All\\Mezo.Dat", "C:\\Projects\\Beta.All\\Mezo.Dat"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  ASSERT_TRUE(MoveFileExA("C:\\Projects\\Alpha.All\\Mezo.Dat", "C:\\Projects\\Beta.All\\Mezo.Dat",
                          MOVEFILE_REPLACE_EXISTING));
  ASSERT_TRUE(MoveFileA("C:\\Projects\\Beta.All\\Mezo.Dat", "C:\\Projects\\Beta.All\\MEZO.DAT"));
  EXPECT_TRUE(root.Exists("Projects/Beta.All/MEZO.DAT")) << "a rename of the letter case";
  EXPECT_FALSE(RemoveDirectoryA("C:\\Projects\\Beta.All"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
  ASSERT_TRUE(DeleteFileA("C:\\Projects\\Beta.All\\mezo.dat"));
  EXPECT_TRUE(RemoveDirectoryA("C:\\Projects\\Beta.All"));
  EXPECT_FALSE(root.Exists("Projects/Beta.All"));
}

TEST_F(FileTest, ShellOperationsCopyMoveRenameAndRecycle) {
  root.WriteFile("Projects/Alpha.All/Lap/1.Grf", "page");
  SHFILEOPSTRUCTA op{};
  op.wFunc = FO_COPY;
  op.pFrom = "C:\\Projects\\Alpha.All\0";
  op.pTo = "C:\\Projects\\Copy.All\0";
  op.fFlags = FOF_SILENT | FOF_NOCONFIRMATION;
  ASSERT_EQ(SHFileOperationA(&op), 0);
  EXPECT_EQ(root.ReadFile("Projects/Copy.All/Lap/1.Grf"), "page");

  op.wFunc = FO_RENAME;
  op.pFrom = "C:\\Projects\\Copy.All\\Lap\\1.Grf\0";
  op.pTo = "2.Grf\0";
  ASSERT_EQ(SHFileOperationA(&op), 0);
  EXPECT_TRUE(root.Exists("Projects/Copy.All/Lap/2.Grf"));

  op.wFunc = FO_MOVE;
  op.pFrom = "C:\\Projects\\Copy.All\\Lap\\*.grf\0C:\\Projects\\Copy.All\\Mezo.Dat\0";
  op.pTo = "C:\\Projects\\Moved\0";
  ASSERT_EQ(SHFileOperationA(&op), 0) << "several items go into a folder made for them";
  EXPECT_TRUE(root.Exists("Projects/Moved/2.Grf"));
  EXPECT_TRUE(root.Exists("Projects/Moved/Mezo.Dat"));
  EXPECT_FALSE(root.Exists("Projects/Copy.All/Mezo.Dat"));

  // The way the system deletes a facility file by file: to the recycle bin, silently.
  op.wFunc = FO_DELETE;
  op.pFrom = "C:\\Projects\\Moved\\Mezo.Dat\0";
  op.pTo = nullptr;
  op.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_ALLOWUNDO | FOF_NORECURSION;
  ASSERT_EQ(SHFileOperationA(&op), 0);
  EXPECT_FALSE(root.Exists("Projects/Moved/Mezo.Dat"));
  EXPECT_EQ(root.ReadFile("ZarvoWin32/RecycleBin/1/Mezo.Dat"), "field") << "kept, to be restored";
  EXPECT_EQ(root.ReadFile("ZarvoWin32/RecycleBin/1.Original"), "C:\\Projects\\Moved\\Mezo.Dat\r\n");

  op.pFrom = "C:\\Projects\\Copy.All\0";
  op.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NORECURSION;
  EXPECT_EQ(SHFileOperationA(&op), static_cast<int>(ERROR_DIR_NOT_EMPTY)) << "no recursion into a full folder";
  op.fFlags = FOF_SILENT | FOF_NOCONFIRMATION;
  EXPECT_EQ(SHFileOperationA(&op), 0);
  EXPECT_FALSE(root.Exists("Projects/Copy.All"));
  op.pFrom = "C:\\Projects\\Nothing.All\0";
  EXPECT_NE(SHFileOperationA(&op), 0) << "a missing item is an error";
  op.pFrom = "C:\\\0";
  EXPECT_EQ(SHFileOperationA(&op), static_cast<int>(ERROR_ACCESS_DENIED)) << "never the drive root";
}

TEST_F(FileTest, FolderNamesOfTheSystem) {
  char buf[MAX_PATH];
  EXPECT_EQ(GetTempPathA(sizeof buf, buf), 18u);
  EXPECT_STREQ(buf, "C:\\ZarvoWin32\\Tmp\\");
  EXPECT_TRUE(root.Exists("ZarvoWin32/Tmp"));
  EXPECT_EQ(GetTempPathA(4, buf), 19u) << "the size needed, with the zero";
  UINT unique = GetTempFileNameA("C:\\ZarvoWin32\\Tmp", "Zrv", 0, buf);
  ASSERT_NE(unique, 0u);
  EXPECT_EQ(GetFileAttributesA(buf), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE)) << "the file is made";
  EXPECT_EQ(GetTempFileNameA("C:\\ZarvoWin32\\Tmp\\", "Zrv", 0x1A2B, buf), 0x1A2Bu);
  EXPECT_STREQ(buf, "C:\\ZarvoWin32\\Tmp\\Zrv1A2B.TMP");

  EXPECT_EQ(GetWindowsDirectoryA(buf, sizeof buf), 10u);
  EXPECT_STREQ(buf, "C:\\Windows");
  ASSERT_TRUE(SetCurrentDirectoryA("c:\\projects\\alpha.all"));
  EXPECT_EQ(GetCurrentDirectoryA(sizeof buf, buf), 21u);
  EXPECT_STREQ(buf, "C:\\projects\\alpha.all");
  EXPECT_EQ(GetFileAttributesA("Mezo.Dat"), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE)) << "relative to it";
  LPSTR part = nullptr;
  EXPECT_EQ(GetFullPathNameA("..\\Beta.All\\x.txt", sizeof buf, buf, &part), 26u);
  EXPECT_STREQ(buf, "C:\\projects\\Beta.All\\x.txt");
  EXPECT_STREQ(part, "x.txt");
  EXPECT_FALSE(SetCurrentDirectoryA("C:\\Missing"));
  ULARGE_INTEGER free{}, total{};
  EXPECT_TRUE(GetDiskFreeSpaceExA("C:\\", &free, &total, nullptr));
  EXPECT_GT(total.QuadPart, 0u);
}

}  // namespace
