// zarvohost: the stand-in host program.

#include <iostream>

#include "host_program.h"
#include "runner.h"

int main(int argc, char** argv) {
  host::HostOptions options;
  std::string error;
  if (!host::ParseHostArguments(argc, argv, options, error)) {
    std::cerr << "zarvohost: " << error << "\n"
              << "usage: zarvohost [--scratch] [--verbose] [--root <drive-root folder>] <script>" << std::endl;
    return host::kExitUsage;
  }
  return host::RunHost(options, std::cout, std::cerr);
}
