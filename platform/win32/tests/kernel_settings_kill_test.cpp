// A settings file written round after round by a child that is killed (SIGKILL) in the middle of a
// write: the file is one round's whole file, and what a killed write left beside it is gone after the
// next write, however many writes were killed.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/kill_rounds.h"
#include "testsupport/scratch.h"

namespace {

const char* kIni = "C:\\ZarvoWin32\\UserSettings\\User.ini";
constexpr size_t kValueBytes = 60000;

// A value long enough that a kill often lands while its file is being written.
std::string RoundValue(int round) { return std::to_string(round) + std::string(kValueBytes, static_cast<char>('a' + round % 26)); }

bool WriteRound(int round) {
  return WritePrivateProfileStringA("Round", "Value", RoundValue(round).c_str(), kIni) &&
         WritePrivateProfileStringA("Round", "Number", std::to_string(round).c_str(), kIni);
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

TEST(SettingsKillTest, KilledWritesLeaveTheFileWholeAndNothingBesideItAfterTheNextWrite) {
  testsupport::ScratchRoot root;
  const std::string folder = root.Host("ZarvoWin32/UserSettings");
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(WriteRound(0));
  int next = 1;
  for (int i = 0; i < 20; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 3000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    ASSERT_GE(testsupport::KillWhileWriting(WriteRound, 1 + i % 3, pause, next), 1 + i % 3);
    next += 1000;
    // The settings are read afresh, as another process finds them.
    char value[kValueBytes + 16] = {0};
    const DWORD length = GetPrivateProfileStringA("Round", "Value", "", value, sizeof value, kIni);
    const int round = atoi(value);
    EXPECT_EQ(std::string(value, length), RoundValue(round)) << "one round's whole value";
    ASSERT_TRUE(WriteRound(next++));
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"User.ini"}) << "nothing left beside the settings file";
  }
}

}  // namespace
