// The copy through the fixed buffer: what it copies, which failures it asks about, and what each
// answer makes of the creation (0 go on, 1 stop).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <standin/fault.h>

#include "newfacility/file_services.h"
#include "new_facility_fixture.h"

namespace projexatest {
namespace {

class FileCopyTest : public NewFacilityFixture {};

std::vector<DWORD>& ReadSizes() {
  static std::vector<DWORD> sizes;
  return sizes;
}
BOOL CountingRead(HANDLE file, void* buffer, DWORD size, DWORD* got) {
  const BOOL ok = projexa::SystemFileLayer().read(file, buffer, size, got);
  ReadSizes().push_back(*got);
  return ok;
}
// A disk that takes only half of each block.
BOOL HalfWrite(HANDLE file, const void* data, DWORD size, DWORD* written) {
  return projexa::SystemFileLayer().write(file, data, size / 2, written);
}

TEST_F(FileCopyTest, CopiesWholeFilesThroughTheBuffer) {
  Enter();
  projexa::FileLayer counting = projexa::SystemFileLayer();
  counting.read = CountingRead;
  projexa::SetFileLayer(&counting);
  std::string big(70001, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  WriteBytes("C:\\Data\\Big.bin", big);
  WriteBytes("C:\\Data\\Empty.bin", "");
  ReadSizes().clear();
  EXPECT_EQ(projexa::CopyFileWithBuffer(mainWindow, "C:\\Data\\Big.bin", "C:\\Data\\Big.out", 1), 0);
  EXPECT_EQ(ReadBytes("C:\\Data\\Big.out"), big);
  EXPECT_EQ(ReadSizes(), (std::vector<DWORD>{32000, 32000, 6001}));
  EXPECT_EQ(projexa::CopyFileWithBuffer(mainWindow, "C:\\Data\\Empty.bin", "C:\\Data\\Empty.out", 1), 0);
  EXPECT_EQ(ReadBytes("C:\\Data\\Empty.out"), "");
  projexa::SetFileLayer(nullptr);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(FileCopyTest, FailuresAreAskedAboutOnlyWithTheFlagAndAnOwner) {
  struct Case {
    const char* why;
    const char* source;
    const char* target;
    bool halfWrites, noMemory, withOwner;
    int ask;
    int answer;   // the queued answer; 0 none
    int message;  // 0 none
    int result;
  };
  const Case kCases[] = {
      {"missing source, not asked", "C:\\Data\\None.bin", "C:\\Data\\None.out", false, false, true, 0, 0, 0, 0},
      {"missing source, passed over", "C:\\Data\\None.bin", "C:\\Data\\None.out", false, false, true, 1, IDOK, 76, 0},
      {"missing source, stop", "C:\\Data\\None.bin", "C:\\Data\\None.out", false, false, true, 1, IDCANCEL, 76, 1},
      {"missing source, no owner", "C:\\Data\\None.bin", "C:\\Data\\None.out", false, false, false, 1, 0, 0, 0},
      {"target folder missing, stop", "C:\\Data\\Src.bin", "C:\\Nowhere\\Src.out", false, false, true, 1, IDCANCEL, 77,
       1},
      {"short write, passed over", "C:\\Data\\Src.bin", "C:\\Data\\Short.out", true, false, true, 1, IDOK, 78, 0},
      {"short write, stop", "C:\\Data\\Src.bin", "C:\\Data\\Short.out", true, false, true, 1, IDCANCEL, 78, 1},
      {"no buffer, answered", "C:\\Data\\Src.bin", "C:\\Data\\Mem.out", false, true, true, 0, IDOK, 75, 0},
      {"no buffer, no owner", "C:\\Data\\Src.bin", "C:\\Data\\Mem.out", false, true, false, 0, 0, 0, 1},
  };
  Enter();
  WriteBytes("C:\\Data\\Src.bin", std::string(1000, 'x'));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    hubrix_double::Reset();
    DeleteFileA(c.target);
    projexa::FileLayer layer = projexa::SystemFileLayer();
    if (c.halfWrites) layer.write = HalfWrite;
    projexa::SetFileLayer(&layer);
    if (c.answer) standin::ui::AnswerNextBox(c.answer, "#" + std::to_string(c.message));
    if (c.noMemory) standin::FailNthAllocation(1);
    EXPECT_EQ(projexa::CopyFileWithBuffer(c.withOwner ? mainWindow : nullptr, c.source, c.target, c.ask), c.result);
    standin::ResetAllocationFaults();
    projexa::SetFileLayer(nullptr);
    EXPECT_EQ(Messages(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
    if (c.message == 76 || c.message == 0) {
      EXPECT_FALSE(Exists(c.target)) << "no target without a source";
    }
    if (c.halfWrites) {
      EXPECT_EQ(ReadBytes(c.target), std::string(500, 'x')) << "a partial target stays";
    }
  }
}

}  // namespace
}  // namespace projexatest
