// Kill tests of store writers: a child process writes round after round and is killed with SIGKILL
// in the middle of one, so that a test can check what the writer leaves behind.
#pragma once

#include <unistd.h>

#include <functional>

namespace testsupport {

// What the child reports to the parent for each round: that it started, or that it finished.
enum class RoundReport { Started, Finished };

// Forks a child that calls round(first), round(first + 1), ... and tells the parent through a pipe
// each time a round starts (or, with RoundReport::Finished, each time one has finished); the child
// stops with exit code 2 when a round fails. The parent waits for `killAfter` reports, lets `pause`
// microseconds pass and kills the child. Gives back the number of rounds the child reported before
// it died (the pause may let it report more than `killAfter`), or -1 when something other than the
// kill ended it (or the fork failed).
// With RoundReport::Started, n reports say that the rounds first .. first + n - 2 finished and that
// round first + n - 1 was begun (it may have finished too, the kill landing before its successor's
// report). With n == 1 the child finished no round: the store holds what it held before the child,
// which a caller that kills child after child carries over, since the kill before may have taken
// the round before `first` with it.
int KillWhileWriting(const std::function<bool(int)>& round, int killAfter, useconds_t pause = 0, int first = 1,
                     RoundReport report = RoundReport::Started);

}  // namespace testsupport
