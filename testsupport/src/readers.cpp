#include "testsupport/outside_readers.h"

#include <stdlib.h>

#include <fstream>
#include <mutex>

#include "testsupport/check_script.h"
#include "testsupport/scratch.h"

namespace testsupport {

namespace {

std::string Folder() {
  const char* e = getenv("ZARVO_READERS");
  return e && *e ? e : ZARVO_READERS_DEFAULT;
}

}  // namespace

std::string ReadersFolder(std::string* output) {
  // The first call of a process asks the set-up (which returns at once where the run prepared the
  // folder already); later calls take its answer.
  static std::mutex lock;
  static bool ready = false;
  static std::string failure;
  std::lock_guard<std::mutex> hold(lock);
  if (!ready && failure.empty()) {
    std::string printed;
    const int rc = RunCheckScript("python3 '" + SourceDir() + "/scripts/readers.py' ensure '" + Folder() + "'", &printed);
    if (rc == 0) {
      ready = true;
    } else {
      failure = "the outside readers' set-up failed (scripts/readers.py, exit code " + std::to_string(rc) + "):\n" + printed;
    }
  }
  if (!ready) {
    *output = failure;
    return "";
  }
  return Folder();
}

std::string ReaderPython(std::string* output) {
  const std::string folder = ReadersFolder(output);
  if (folder.empty()) return "";
  std::ifstream in(folder + "/python");
  std::string python;
  std::getline(in, python);
  if (python.empty()) *output = "the outside readers' set-up names no Python interpreter in " + folder + "/python";
  return python;
}

}  // namespace testsupport
