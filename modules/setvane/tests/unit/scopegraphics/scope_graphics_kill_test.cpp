// The scope's "Tabulon.Ini" written by a child killed (SIGKILL) in the middle of its writes: the
// file is always whole (955 bytes, marker 255) and holds the round before the kill or the round it
// was in.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <iterator>
#include <string>

#include "scopegraphics/scope_graphics.h"
#include "setvane_fixture.h"
#include "testsupport/kill_rounds.h"

namespace setvanetest {
namespace {

class ScopeGraphicsKillTest : public SetvaneFixture {};

TEST_F(ScopeGraphicsKillTest, AKilledWriteLeavesTheOldFileOrTheNewOneWhole) {
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  setvane::ScopeGraphicsState& s = setvane::ScopeGraphics();
  s = setvane::ScopeGraphicsState();
  s.prefix = "C:\\ZarvoWin32\\Data\\";
  auto round = [](int n) {
    setvane::ScopeGraphicsState& g = setvane::ScopeGraphics();
    const double offset = n / 100.0;
    memcpy(&g.record.pageReferenceOffsetX, &offset, sizeof offset);
    memset(g.record.freeTextSample, 'A' + n % 26, sizeof g.record.freeTextSample - 1);
    g.record.unchanged = 1;
    setvane::WriteScopeGraphics();
    return true;
  };
  round(0);
  const std::string file = root->Host("ZarvoWin32/Data/Tabulon.Ini");
  for (int i = 0; i < 8; ++i) {
    const int killAfter = 1 + i % 3;
    const int started = testsupport::KillWhileWriting(round, killAfter, static_cast<useconds_t>((i * 7919) % 3000));
    ASSERT_GE(started, killAfter) << "the child ended before the kill";
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 955u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 255);
    double offset = 0;
    memcpy(&offset, bytes.data() + 382, sizeof offset);
    const int held = static_cast<int>(offset * 100 + 0.5);
    EXPECT_GE(held, i == 0 ? 0 : 1) << "a round's file, not a torn one";
    EXPECT_LE(held, started);
    EXPECT_EQ(bytes[465], static_cast<char>('A' + held % 26)) << "text and offset of one round";
  }
}

}  // namespace
}  // namespace setvanetest
