// zarvohost: the stand-in host program.

#include <iostream>

#include "host_program.h"
#include "runner.h"

// A parse error goes to stderr with the usage and its own exit code. Help and version print to
// stdout and end before anything runs, help first if both are set. Otherwise RunHost's result is
// the exit code.
int main(int argc, char** argv) {
  host::HostOptions options;
  std::string error;
  if (!host::ParseHostArguments(argc, argv, options, error)) {
    std::cerr << "zarvohost: " << error << "\n"
              << "usage: zarvohost [--scratch] [--verbose] [--root <drive-root folder>] <script>\n"
              << "(zarvohost --help says more)" << std::endl;
    return host::kExitUsage;
  }
  if (options.help) {
    std::cout << host::HostUsage();
    return host::kExitOk;
  }
  if (options.version) {
    std::cout << host::HostVersion() << std::endl;
    return host::kExitOk;
  }
  return host::RunHost(options, std::cout, std::cerr);
}
