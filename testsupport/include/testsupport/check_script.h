// A check script of the tests (scripts/*.py) run with its arguments: what it printed, and its exit code.
#pragma once

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <string>

namespace testsupport {

// The command's output (stdout and stderr) into *output; its exit code, -1 when it did not run.
inline int RunCheckScript(const std::string& command, std::string* output) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[1024];
  output->clear();
  while (fgets(buffer, sizeof buffer, pipe)) *output += buffer;
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether a reader wrote the file (a regular file at the host path).
inline bool CheckScriptFileExists(const std::string& hostPath) {
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace testsupport
