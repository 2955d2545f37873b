// A check script of the tests (scripts/*.py) run with its arguments: what it printed, and its exit code.
#pragma once

#include <stdio.h>
#include <stdlib.h>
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

// The Python interpreter that can import the module (the system's first, where Debian installs the
// readers), or "" when none can.
inline std::string PythonWithModule(const char* module) {
  for (const char* python : {"/usr/bin/python3", "python3"}) {
    const std::string probe = std::string(python) + " -c 'import " + module + "' >/dev/null 2>&1";
    if (system(probe.c_str()) == 0) return python;
  }
  return "";
}

}  // namespace testsupport
