// The host program's command line: zarvohost [--scratch] [--root <drive-root folder>] <script>.
//
// --root names the folder that stands for the drive root "C:\" (the installation tree); without
// it the path layer's default holds (ZARVO_ROOT, else the working folder). The host copies
// nothing into the root. --scratch copies the installation tree to a fresh temporary folder and
// runs there, so that a run leaves the tree it came from as it was.
#pragma once

#include <ostream>
#include <string>

namespace host {

struct HostOptions {
  std::string root;
  bool scratch = false;
  std::string scriptPath;
};

// False with a message for bad arguments.
bool ParseHostArguments(int argc, const char* const* argv, HostOptions& options, std::string& error);

// Runs the host on its script; the exit code (runner.h).
int RunHost(const HostOptions& options, std::ostream& out, std::ostream& err);

// Copies a folder tree into a fresh folder under the temporary folder; its path, or "" (with the
// reason in error).
std::string CopyToScratch(const std::string& tree, std::string& error);

}  // namespace host
