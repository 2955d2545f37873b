// The pictures the tests leave for a developer to look at, under <build>/test-results/ (beside the
// installation tree; the pictures tests of CTest turn some of them into PNGs).
#pragma once

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <testsupport/scratch.h>

namespace testsupport {

// Writes the picture under its name there, beside and then renamed over it: another process
// writing or reading the same picture at the same time (a case and the pictures test that runs
// it, both through CTest) meets the one or the other whole file, never half of one.
inline void KeepPicture(const std::string& name, const std::string& bytes) {
  const std::string folder = InstallationDir() + "/../test-results";
  mkdir(folder.c_str(), 0777);
  const std::string path = folder + "/" + name;
  const std::string beside = path + ".new-" + std::to_string(getpid());
  {
    std::ofstream out(beside, std::ios::binary);
    out << bytes;
    if (!out.flush()) {
      remove(beside.c_str());
      return;
    }
  }
  if (rename(beside.c_str(), path.c_str()) != 0) remove(beside.c_str());
}

}  // namespace testsupport
