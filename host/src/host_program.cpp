// The host program: options, the drive root, the script file and the run.

#include "host_program.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runner.h"
#include "script.h"
#include "standin/path_map.h"

namespace host {

namespace fs = std::filesystem;

bool ParseHostArguments(int argc, const char* const* argv, HostOptions& options, std::string& error) {
  options = HostOptions{};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--root") {
      if (i + 1 >= argc) {
        error = "--root needs a folder";
        return false;
      }
      options.root = argv[++i];
    } else if (arg == "--scratch") {
      options.scratch = true;
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else if (options.scriptPath.empty()) {
      options.scriptPath = arg;
    } else {
      error = "only one script";
      return false;
    }
  }
  if (options.scriptPath.empty()) {
    error = "no script given";
    return false;
  }
  if (options.scratch && options.root.empty()) {
    error = "--scratch copies the tree that --root names: give --root";
    return false;
  }
  return true;
}

std::string CopyToScratch(const std::string& tree, std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(tree, ec)) {
    error = "the installation tree " + tree + " is not a folder";
    return std::string();
  }
  const char* tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zarvohost-XXXXXX";
  if (!mkdtemp(&pattern[0])) {
    error = "cannot make a temporary folder " + pattern;
    return std::string();
  }
  fs::copy(tree, pattern, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
  if (ec) {
    error = "cannot copy " + tree + " to " + pattern + ": " + ec.message();
    return std::string();
  }
  return pattern;
}

int RunHost(const HostOptions& options, std::ostream& out, std::ostream& err) {
  std::ifstream in(options.scriptPath, std::ios::binary);
  if (!in) {
    err << "error: cannot read the script " << options.scriptPath << std::endl;
    return kExitUsage;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const Script script = ParseScript(text.str());

  std::string root = options.root;
  if (!root.empty()) {
    std::error_code ec;
    root = fs::absolute(root, ec).lexically_normal().string();
    if (!root.empty() && root.size() > 1 && root.back() == '/') root.pop_back();
    if (!fs::is_directory(root, ec)) {
      err << "error: the drive root " << options.root << " is not a folder" << std::endl;
      return kExitUsage;
    }
    if (options.scratch) {
      std::string error;
      const std::string copy = CopyToScratch(root, error);
      if (copy.empty()) {
        err << "error: " << error << std::endl;
        return kExitUsage;
      }
      out << "scratch copy of " << root << ": " << copy << std::endl;
      root = copy;
    }
    ZarvoSetDriveRoot(root.c_str());
  }

  ScriptRunner runner(out, err);
  const int code = runner.Run(script);
  out << "drive root (C:\\): " << ZarvoGetDriveRoot() << std::endl;
  for (const std::string& output : runner.Outputs()) out << "output: " << output << std::endl;
  out << "exit code " << code << std::endl;
  return code;
}

}  // namespace host
