#include "testsupport/kill_rounds.h"

#include <signal.h>
#include <sys/wait.h>

namespace testsupport {

int KillWhileWriting(const std::function<bool(int)>& round, int killAfter, useconds_t pause, int first) {
  int progress[2];
  if (pipe(progress) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) {
    close(progress[0]);
    close(progress[1]);
    return -1;
  }
  if (child == 0) {
    close(progress[0]);
    for (int n = first;; ++n) {
      const char started = 1;
      if (write(progress[1], &started, 1) != 1 || !round(n)) _exit(2);
    }
  }
  close(progress[1]);
  int started = 0;
  char byte;
  while (started < killAfter && read(progress[0], &byte, 1) == 1) ++started;
  if (pause > 0) usleep(pause);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // The child may have started more rounds during the pause: count them too, so that the caller
  // knows the last round that may have left its marks.
  while (read(progress[0], &byte, 1) == 1) ++started;
  close(progress[0]);
  return WIFSIGNALED(status) ? started : -1;
}

}  // namespace testsupport
