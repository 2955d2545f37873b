// The symbol table of a data folder, copied from the common table where it is missing or not whole:
// which tables are kept and which replaced, and a copy killed (SIGKILL) at any moment, after which
// the table is absent or a whole copy, and the next call makes it whole.
#include <gtest/gtest.h>

#include <string>

#include "libs/datascope/data_scope.h"
#include "new_facility_fixture.h"
#include "testsupport/kill_rounds.h"

namespace projexatest {
namespace {

const char* kCommon = "C:\\ZarvoWin32\\QmSymbl.dat";
const char* kTable = "C:\\Data\\GrfSymbol.Dat";
const std::string kStoreMark("SQLite format 3", 16);

class SymbolTableCopyTest : public NewFacilityFixture {};

TEST_F(SymbolTableCopyTest, ATableThatIsNotWholeIsReplacedAndAWholeOneKept) {
  const std::string common = kStoreMark + std::string(5000, 'c');
  struct Case {
    const char* why;
    bool commonThere;
    const std::string* table;  // nullptr: none
    bool replaced;
  };
  const std::string longer = kStoreMark + std::string(6000, 'u');
  const std::string shorter = common.substr(0, 4000);
  const std::string foreign = std::string(8000, 'x');
  const std::string empty;
  const Case kCases[] = {
      {"no table: copied", true, nullptr, true},
      {"a copy cut short: replaced", true, &shorter, true},
      {"an empty table: replaced", true, &empty, true},
      {"no record store where the common table is one: replaced", true, &foreign, true},
      {"a table grown by the user's symbols: kept", true, &longer, false},
      {"without a common table what is there stays", false, &shorter, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    DeleteFileA(kTable);
    DeleteFileA(kCommon);
    if (c.commonThere) WriteBytes(kCommon, common);
    if (c.table) WriteBytes(kTable, *c.table);
    const std::string before = ReadBytes(kTable);
    EnsureSymbolFile(kTable);
    EXPECT_EQ(ReadBytes(kTable), c.replaced ? common : before);
    EXPECT_FALSE(Exists(std::string(kTable) + ".~tmp"));
  }
}

constexpr size_t kBytes = 300000;

// Each round's common table is longer than the one before, so that every round copies it.
std::string RoundTable(int round) {
  const std::string head = kStoreMark + "Round " + std::to_string(round) + "\n";
  return head + std::string(kBytes + static_cast<size_t>(round) * 16 - head.size(), static_cast<char>('a' + round % 26));
}

class SymbolTableKillTest : public NewFacilityFixture {
 protected:
  // The common table is put in place whole (written beside and renamed), then copied.
  static bool CopyRound(int round) {
    const std::string next = std::string(kCommon) + ".next";
    WriteBytes(next, RoundTable(round));
    if (!MoveFileExA(next.c_str(), kCommon, MOVEFILE_REPLACE_EXISTING)) return false;
    EnsureSymbolFile(kTable);
    return true;
  }
};

TEST_F(SymbolTableKillTest, AKilledCopyLeavesNoPartAndTheNextCallMakesTheTableWhole) {
  DeleteFileA(kTable);
  int next = 1;
  for (int i = 0; i < 12; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 7001) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    ASSERT_GE(testsupport::KillWhileWriting(CopyRound, 1 + i % 3, pause, next), 1 + i % 3);
    next += 1000;
    const std::string table = ReadBytes(kTable);
    if (table != "<missing>") {
      ASSERT_GT(table.size(), kStoreMark.size() + 6) << "a copy cut short";
      EXPECT_EQ(table, RoundTable(atoi(table.c_str() + kStoreMark.size() + 6))) << "one round's whole table";
    }
    EnsureSymbolFile(kTable);
    EXPECT_EQ(ReadBytes(kTable), ReadBytes(kCommon)) << "the next call copies the common table whole";
  }
}

}  // namespace
}  // namespace projexatest
