// Kill tests of store writers: a child process writes round after round and is killed with SIGKILL
// in the middle of one, so that a test can check what the writer leaves behind.
#pragma once

#include <unistd.h>

#include <functional>

namespace testsupport {

// Forks a child that calls round(first), round(first + 1), ... and tells the parent through a pipe
// each time a round starts; the child stops with exit code 2 when a round fails. The parent waits
// until round number `killAfter` (counted from 1) has started, lets `pause` microseconds pass and
// kills the child. Gives back the number of rounds the child started before it died (the pause may
// let it start more than `killAfter`), or -1 when something other than the kill ended it (or the
// fork failed).
int KillWhileWriting(const std::function<bool(int)>& round, int killAfter, useconds_t pause = 0, int first = 1);

}  // namespace testsupport
