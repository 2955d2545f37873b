#include "testsupport/kill_rounds.h"

#include <signal.h>
#include <sys/wait.h>

namespace testsupport {

int KillWhileWriting(const std::function<bool(int)>& round, int killAfter, useconds_t pause, int first,
                     RoundReport report) {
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
    const char mark = 1;
    for (int n = first;; ++n) {
      if (report == RoundReport::Started && write(progress[1], &mark, 1) != 1) _exit(2);
      if (!round(n)) _exit(2);
      if (report == RoundReport::Finished && write(progress[1], &mark, 1) != 1) _exit(2);
    }
  }
  close(progress[1]);
  int reported = 0;
  char byte;
  while (reported < killAfter && read(progress[0], &byte, 1) == 1) ++reported;
  if (pause > 0) usleep(pause);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // The child may have reported more rounds during the pause: count them too, so that the caller
  // knows the last round that may have left its marks.
  while (read(progress[0], &byte, 1) == 1) ++reported;
  close(progress[0]);
  return WIFSIGNALED(status) ? reported : -1;
}

}  // namespace testsupport
