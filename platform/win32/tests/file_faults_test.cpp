// The file fault hook: each of ReadFile, WriteFile, FlushFileBuffers and MoveFileExA fails exactly
// its n-th call from the moment it is set, doing nothing and reporting its error.
#include <gtest/gtest.h>

#include <standin/fault.h>
#include <testsupport/scratch.h>
#include <windows.h>

namespace {

TEST(FileFaults, EachFunctionFailsItsNthCallAndNothingElse) {
  testsupport::ScratchRoot root;
  root.WriteFile("a.txt", "abc");
  auto open = [](DWORD access, DWORD disposition) {
    return CreateFileA("C:\\a.txt", access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  struct Case { standin::FileCall call; DWORD error; };
  const Case kCases[] = {{standin::FileCall::Read, ERROR_READ_FAULT},
                         {standin::FileCall::Write, ERROR_WRITE_FAULT},
                         {standin::FileCall::Flush, ERROR_WRITE_FAULT},
                         {standin::FileCall::Move, ERROR_ACCESS_DENIED}};
  for (const Case& c : kCases) {
    standin::FailNthFileCall(c.call, 2);
    for (int attempt = 1; attempt <= 3; ++attempt) {
      BOOL ok = FALSE;
      DWORD done = 99;
      char buffer[8] = {0};
      if (c.call == standin::FileCall::Move) {
        // One call each: there, back (the failing one, so the file stays there), back.
        const char* from = attempt == 1 ? "C:\\a.txt" : "C:\\b.txt";
        const char* to = attempt == 1 ? "C:\\b.txt" : "C:\\a.txt";
        ok = MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        const DWORD error = GetLastError();
        if (attempt == 2) {
          EXPECT_TRUE(root.Exists("b.txt")) << "nothing moved by the failed call";
        }
        SetLastError(error);
      } else {
        HANDLE h = open(GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        if (c.call == standin::FileCall::Read) ok = ReadFile(h, buffer, 3, &done, nullptr);
        if (c.call == standin::FileCall::Write) ok = WriteFile(h, "xyz", 3, &done, nullptr);
        if (c.call == standin::FileCall::Flush) ok = FlushFileBuffers(h);
        const DWORD error = GetLastError();
        CloseHandle(h);
        SetLastError(error);
      }
      if (attempt == 2) {
        EXPECT_FALSE(ok) << static_cast<int>(c.call);
        EXPECT_EQ(GetLastError(), c.error);
        if (c.call == standin::FileCall::Read || c.call == standin::FileCall::Write) {
          EXPECT_EQ(done, 0u);
        }
      } else {
        EXPECT_TRUE(ok) << static_cast<int>(c.call) << " attempt " << attempt;
      }
    }
    EXPECT_EQ(root.ReadFile("a.txt").size(), 3u) << "nothing written by the failed call";
  }
  standin::ResetFileFaults();
  EXPECT_EQ(standin::FileCallCount(standin::FileCall::Read), 0u);
}

}  // namespace
