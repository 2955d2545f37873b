// The copy of a refresh file: whole copies replace the target, a copy that fails halfway leaves
// the old target whole and no temporary behind.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <standin/fault.h>

#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"

namespace datoratest {
namespace {

class RefreshCopyTest : public DatoraFixture {};

TEST_F(RefreshCopyTest, AFailedCopyLeavesTheOldTargetWhole) {
  Enter();
  const std::string fresh(70000, 'n');
  root->WriteFile("ZarvoWin32/Center/Kabelek.Msf", fresh);
  root->WriteFile("ZarvoWin32/Data/Kabelek.Msf", "old store");
  // The second write of the copy fails; the failure is passed over (OK).
  standin::FailNthFileCall(standin::FileCall::Write, 2);
  standin::ui::AnswerNextBox(IDOK, "#78");
  EXPECT_EQ(CopyFileWithBuffer(mainWindow, "C:\\ZarvoWin32\\Center\\Kabelek.Msf", "C:\\ZarvoWin32\\Data\\Kabelek.Msf", 1), 0);
  standin::ResetFileFaults();
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Kabelek.Msf"), "old store");
  EXPECT_FALSE(std::ifstream(root->Host("ZarvoWin32/Data/Kabelek.Msf.~tmp")).good());
  // Without a fault the new store replaces the old one.
  EXPECT_EQ(CopyFileWithBuffer(mainWindow, "C:\\ZarvoWin32\\Center\\Kabelek.Msf", "C:\\ZarvoWin32\\Data\\Kabelek.Msf", 1), 0);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Kabelek.Msf"), fresh);
  EXPECT_FALSE(std::ifstream(root->Host("ZarvoWin32/Data/Kabelek.Msf.~tmp")).good());
}

TEST_F(RefreshCopyTest, AMissingSourceLeavesTheTargetAsItWas) {
  Enter();
  root->WriteFile("ZarvoWin32/Data/Radadevo.Ini", "kept");
  EXPECT_EQ(CopyFileWithBuffer(mainWindow, "C:\\ZarvoWin32\\Center\\Radadevo.Ini", "C:\\ZarvoWin32\\Data\\Radadevo.Ini", 0), 0);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Radadevo.Ini"), "kept");
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0) << "not asked";
}

}  // namespace
}  // namespace datoratest
