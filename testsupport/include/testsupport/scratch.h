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
  // Copies the built installation tree (ZARVO_INSTALL) into the root.
  void CopyInstallation() const;
  // Writes a file (folders created as needed).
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
