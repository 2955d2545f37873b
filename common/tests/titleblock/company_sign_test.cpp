// The company sign file "Cegjel.dat": made when missing (63 zero bytes and empty lines), a short
// file overlaying only the bytes it has, a full field a 21-character text, the save whole or not
// at all (every file call failed in turn, a writer killed in the middle).
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <standin/fault.h>
#include <testsupport/kill_rounds.h>
#include <testsupport/module_fixture.h>

#include "common/titleblock/company_sign.h"

namespace {

constexpr char kFolder[] = "C:\\Projects\\Demo.All";

// Every test works on one folder of the fixture's own file root. The defaults and the held sign
// are global to the process, so they are emptied both before and after a test, or its texts would
// show up in the next one.
class CompanySignTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA(kFolder, nullptr);
    common::SetCompanySignDefaults("", "", "");
    common::ResetCompanySign();
  }
  void TearDown() override {
    common::SetCompanySignDefaults("", "", "");
    common::ResetCompanySign();
    ModuleFixture::TearDown();
  }
  std::string File() const { return root->ReadFile("Projects/Demo.All/Cegjel.dat"); }
  void Put(const std::string& bytes) const { root->WriteFile("Projects/Demo.All/Cegjel.dat", bytes); }
  // The defaults are set first and the reset follows, so that the held sign starts from these
  // three texts and not from what an earlier load or save left.
  static void Hold(const char* company, const char* town, const char* street) {
    common::SetCompanySignDefaults(company, town, street);
    common::ResetCompanySign();
  }
};

TEST_F(CompanySignTest, AMissingFileIsMadeWithTheHeldTexts) {
  common::LoadCompanySignFile(kFolder);
  EXPECT_EQ(File(), std::string(63, '\0'));
  EXPECT_STREQ(common::CompanySign().company, "");
  EXPECT_STREQ(common::CompanySign().street, "");

  // With defaults set, the new file holds them; the folder may end with its backslash.
  DeleteFileA("C:\\Projects\\Demo.All\\Cegjel.dat");
  // The space after \xF5 ends the hex escape, so the street is 10 characters and its zero. Fields
  // are 21 bytes each, which puts the company at 0, the town at 21 and the street at 42.
  Hold("Brinvexo Kft.", "1111 Budapest", "F\xF5 utca 1.");
  common::LoadCompanySignFile("C:\\Projects\\Demo.All\\");
  const std::string file = File();
  ASSERT_EQ(file.size(), 63u);
  EXPECT_EQ(file.substr(0, 14), std::string("Brinvexo Kft.\0", 14));
  EXPECT_EQ(file.substr(42, 11), std::string("F\xF5 utca 1.\0", 11));
}

TEST_F(CompanySignTest, TheFilesBytesGoOverTheHeldTexts) {
  struct Case {
    std::string file;
    const char* company;
    const char* town;
    const char* street;
    const char* why;
  };
  // Such a field has no zero in the file. The loaded text needs its own zero behind character 21,
  // or the comparison would run on into the next field.
  const std::string full21(21, 'X');
  // In the short file, bytes 21 to 29 replace "Held town" and the rest of the held text stays,
  // which gives "Szeged 67 line".
  const Case kCases[] = {
      {std::string("Alpha\0", 6) + std::string(15, '\0') + std::string("Beta\0", 5) + std::string(16, '\0') +
           std::string("Gamma") + std::string(16, '\0'),
       "Alpha", "Beta", "Gamma", "a whole file"},
      // 30 bytes: the company whole, 9 bytes of the town over the held one, the street kept.
      {std::string("Nova\0", 5) + std::string(16, '\0') + "Szeged 67", "Nova", "Szeged 67 line", "Held street",
       "a short file overlays only its bytes"},
      {full21 + full21 + full21, "XXXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXXX",
       "a full field is a 21-character text"},
      {"", "Held company", "Held town line", "Held street", "an empty file changes nothing"},
      {full21 + full21 + full21 + "more", "XXXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXXX",
       "bytes after the 63 are not read"},
  };
  for (const Case& c : kCases) {
    Hold("Held company", "Held town line", "Held street");
    Put(c.file);
    common::LoadCompanySignFile(kFolder);
    EXPECT_STREQ(common::CompanySign().company, c.company) << c.why;
    EXPECT_STREQ(common::CompanySign().town, c.town) << c.why;
    EXPECT_STREQ(common::CompanySign().street, c.street) << c.why;
    EXPECT_EQ(File(), c.file) << c.why << ": a file that is there is only read";
  }
}

TEST_F(CompanySignTest, TheSaveIsWholeOrNotAtAll) {
  Hold("Old", "Old town", "Old street");
  ASSERT_TRUE(common::SaveCompanySignFile(kFolder));
  const std::string older = File();
  Hold("New", "New town", "New street");
  // The reset also restarts the call counters, so the counts read below belong to this one
  // successful save.
  standin::ResetFileFaults();
  ASSERT_TRUE(common::SaveCompanySignFile(kFolder));
  const std::string newer = File();
  // If both signs had the same bytes, finding the older one after a failed save would prove
  // nothing.
  ASSERT_NE(older, newer);
  const standin::FileCall kCalls[] = {standin::FileCall::Write, standin::FileCall::Flush, standin::FileCall::Move};
  unsigned counts[3];
  for (int k = 0; k < 3; ++k) ASSERT_GE(counts[k] = standin::FileCallCount(kCalls[k]), 1u);
  for (int k = 0; k < 3; ++k) {
    const standin::FileCall call = kCalls[k];
    const unsigned calls = counts[k];
    // Calls are numbered from 1, and the old sign is saved again in each round, so each failure
    // meets a whole older file.
    for (unsigned n = 1; n <= calls; ++n) {
      Hold("Old", "Old town", "Old street");
      ASSERT_TRUE(common::SaveCompanySignFile(kFolder));
      Hold("New", "New town", "New street");
      // Reset after the preparing save, whose own calls would otherwise be counted towards the
      // n-th.
      standin::ResetFileFaults();
      standin::FailNthFileCall(call, n);
      EXPECT_FALSE(common::SaveCompanySignFile(kFolder));
      standin::ResetFileFaults();
      EXPECT_EQ(File(), older);
      EXPECT_FALSE(root->Exists("Projects/Demo.All/Cegjel.dat.~tmp"));
    }
  }
}

TEST_F(CompanySignTest, AKilledSaveLeavesTheOldOrTheNewSign) {
  Hold("Old", "Old town", "Old street");
  ASSERT_TRUE(common::SaveCompanySignFile(kFolder));
  const std::string older = File();
  Hold("New", "New town", "New street");
  ASSERT_TRUE(common::SaveCompanySignFile(kFolder));
  const std::string newer = File();
  for (int round = 0; round < 3; ++round) {
    // The lambda captures nothing, which works because Hold is static and kFolder is a constant.
    // Odd rounds write the new sign and even rounds the old one, so a kill can fall on a change in
    // either direction.
    const int done = testsupport::KillWhileWriting(
        [](int r) {
          if (r % 2) Hold("New", "New town", "New street");
          else Hold("Old", "Old town", "Old street");
          return common::SaveCompanySignFile(kFolder);
        },
        20, static_cast<useconds_t>(200 * round));
    ASSERT_GE(done, 1);
    const std::string now = File();
    // Where the kill falls is not fixed, so either sign is right; a mixture or a cut file is not.
    EXPECT_TRUE(now == older || now == newer) << "a sign of " << now.size() << " bytes";
  }
}

}  // namespace
