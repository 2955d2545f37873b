// The host program's command line: zarvohost [--scratch [--keep]] [--verbose] [--root <drive-root
// folder>] <script>, or zarvohost --help | --version.
//
// --root names the folder that stands for the drive root "C:\" (the installation tree); without
// it the path layer's default holds (ZARVO_ROOT, else the working folder). The host copies
// nothing into the root. --scratch copies the installation tree to a fresh temporary folder and
// runs there, so that a run leaves the tree it came from as it was; the copy is removed when the
// run ends unless --keep is given (its path, and the outputs in it, are named then).
//
// The run's trace (every action, what it wrote, the notes) goes to a log file in the host's work
// folder, C:\ZarvoWin32\Tmp\zarvohost-trace.log, and the terminal tells the run's story: one
// line per block of the script, the trace's notes, the start-up times and the outputs. --verbose
// prints the trace on the terminal instead. Either way the pictures the run wrote are shown on
// an index page beside them (index.html), each under the caption of its block.
#pragma once

#include <ostream>
#include <string>

namespace host {

struct HostOptions {
  std::string root;
  bool scratch = false;
  // --keep: the scratch copy, with the run's outputs, stays when the run ends (it is removed
  // otherwise).
  bool keep = false;
  // --help and --version: the program says what it is asked and runs nothing.
  bool help = false;
  bool version = false;
  // The terminal tells the story and the trace goes to its log: the program's default, which
  // --verbose turns off. A caller in code gets the trace on its stream unless it asks for this.
  bool story = false;
  std::string scriptPath;
};

// False with a message for bad arguments.
bool ParseHostArguments(int argc, const char* const* argv, HostOptions& options, std::string& error);

// What --help prints: the usage, the script's actions, where their reference is, the exit codes.
std::string HostUsage();
// What --version prints.
std::string HostVersion();

// Runs the host on its script; the exit code (runner.h).
int RunHost(const HostOptions& options, std::ostream& out, std::ostream& err);

// Copies a folder tree into a fresh folder under the temporary folder; its path, or "" (with the
// reason in error).
std::string CopyToScratch(const std::string& tree, std::string& error);

}  // namespace host
