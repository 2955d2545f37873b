// The copy of an appended page's signs killed (SIGKILL) in the middle of its work: a child copies
// a page of 20 sign cells round after round into the project database file; whenever the kill
// lands, the database opens whole and holds the copies of finished pages only (the rows of one
// page are committed together), never a page copied in part.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/sqlite/project_database.h"
#include "common/sqlite/sqlite_layer.h"
#include <testsupport/potential_fixture.h>
#include "potentials/potential_commands.h"

namespace {

using namespace schemora;
using testsupport::PotentialFixture;

constexpr int kSigns = 20;

class PotentialCopyKill : public PotentialFixture {
 protected:
  // Rounds of the copy in a child, killed `pause` microseconds after round `killAfter` began; the
  // number of rounds the child began, -1 when the kill did not end it.
  int KillWhileCopying(int source, int killAfter, useconds_t pause) {
    CloseSqliteDatabase();
    int progress[2];
    if (pipe(progress) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      close(progress[0]);
      if (OpenProjectSqliteDatabase() != 0) _exit(3);
      for (int round = 1;; ++round) {
        for (int i = 0; i < kSigns; ++i) Sign(5 + i, 20, source);
        const char tick = 1;
        if (write(progress[1], &tick, 1) != 1) _exit(4);
        CopyPagePotencials(nullptr, 2);
      }
    }
    close(progress[1]);
    int started = 0;
    char tick = 0;
    while (started < killAfter && read(progress[0], &tick, 1) == 1) ++started;
    usleep(pause);
    kill(child, SIGKILL);
    while (read(progress[0], &tick, 1) == 1) ++started;
    close(progress[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(OpenProjectSqliteDatabase(), 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? started : -1;
  }
};

TEST_F(PotentialCopyKill, AKilledCopyLeavesOnlyWholePages) {
  const int source = AddPotencial("L1");
  int rounds = 0;
  for (useconds_t pause : {0u, 2000u, 15000u, 60000u}) {
    const int started = KillWhileCopying(source, 2, pause);
    ASSERT_GT(started, 0) << pause;
    rounds += started;
    EXPECT_EQ(Text("PRAGMA integrity_check"), "ok") << pause;
    const int copies = Count("POT_POTENTIAL") - 1;
    EXPECT_EQ(copies % kSigns, 0) << "a page copied in part after a kill " << pause << " us into round " << rounds;
    EXPECT_LE(copies / kSigns, rounds) << pause;
  }
}

}  // namespace
