// A temporary drive root for one test: a fresh folder that stands for "C:\", removed again when
// the test ends. CopyInstallation() fills it with the built installation tree.
#pragma once

#include <string>

namespace testsupport {

class ScratchRoot {
 public:
  ScratchRoot();
  ~ScratchRoot();
  ScratchRoot(const ScratchRoot&) = delete;
  ScratchRoot& operator=(const ScratchRoot&) = delete;

  // Host path of the folder.
  const std::string& path() const { return path_; }
  // Host path of a path relative to the root ("ZarvoWin32/Strovan").
  std::string Host(const std::string& relative) const { return path_ + "/" + relative; }
  // Fills the root with the built installation tree (ZARVO_INSTALL): its code libraries are linked
  // (a test loads them and never changes them; copying them was most of a test's time), every other
  // file is copied, so that a test may change it.
  void CopyInstallation() const;
  // Writes a file (folders created as needed). A file or link already there is removed first, so
  // that a test replacing a linked library never writes into the installation.
  void WriteFile(const std::string& relative, const std::string& bytes) const;
  std::string ReadFile(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  std::string path_;
  std::string previousRoot_;
};

// The built installation tree and the source tree, from the test environment.
std::string InstallationDir();
std::string SourceDir();

}  // namespace testsupport
