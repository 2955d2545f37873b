/*
 * Runs an outside program that turns a DXF file into an SVG picture and puts any failure into
 * words. DrawDxfPicture takes the command from DxfDrawerCommand, appends the two paths, spawns the
 * program with its output sent to a log beside the SVG, waits, and judges the result by the exit
 * status alone. The log lasts no longer than the call: on failure its end goes into the error text
 * before it is deleted.
 */
#include "dxf_picture.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace host {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The last lines of what the drawer printed (its own explanation of a failure).
std::string Tail(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr size_t kKeep = 1500;
  // A log of 2000 bytes gives "..." and its last 1500; a log that cannot be opened gives an empty
  // text.
  if (text.size() > kKeep) text = "..." + text.substr(text.size() - kKeep);
  return text;
}

}  // namespace

std::vector<std::string> DxfDrawerCommand() {
  const char* given = getenv("ZARVO_DXF_DRAWER");
  if (given && *given) return Words(given);
  return {"/usr/bin/python3", ZARVO_DXF_DRAWER_SCRIPT};
}

bool DrawDxfPicture(const std::string& dxfPath, const std::string& svgPath, std::string& error) {
  std::vector<std::string> words = DxfDrawerCommand();
  if (words.empty()) {
    error = "ZARVO_DXF_DRAWER names no program";
    return false;
  }
  // The drawer as the messages name it: its program, and its script where it has one.
  const std::string drawer = words.size() > 1 ? words[0] + " " + words[1] : words[0];
  words.push_back(dxfPath);
  words.push_back(svgPath);
  std::vector<char*> argv;
  // The pointers lead into the strings of words, so words must not change between here and the
  // spawn.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  // What the drawer prints goes to a log beside the picture, read back only when it fails.
  const std::string log = svgPath + ".log";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // This must follow the redirection of stdout: stderr becomes a copy of the log's descriptor, so
  // both write through one file offset.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (started != 0) {
    error = "the DXF drawer " + drawer + " cannot start (set ZARVO_DXF_DRAWER to another)";
    unlink(log.c_str());
    return false;
  }
  int status = 0;
  // A wait cut short by a signal is repeated; otherwise status would still be 0 and read as
  // success.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    unlink(log.c_str());
    return true;
  }
  error = "the DXF drawer " + drawer + " failed (" +
          (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status)) : std::string("killed")) +
          "): " + Tail(log);
  unlink(log.c_str());
  return false;
}

}  // namespace host
