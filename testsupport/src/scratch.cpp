/*
 * Gives a test its own temporary directory and makes it the drive root while the object lives. The
 * constructor saves the earlier root and the destructor puts it back, so nested objects must end
 * in reverse order of creation. The file methods take paths relative to that directory, and
 * CopyInstallation fills it from the installation folder.
 */
#include "testsupport/scratch.h"

#include <ctype.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "standin/path_map.h"

namespace fs = std::filesystem;

namespace testsupport {

ScratchRoot::ScratchRoot() {
  std::string tmpl = (fs::temp_directory_path() / "zarvo-XXXXXX").string();
  // mkdtemp replaces the X's in place, so tmpl then holds the real name.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  previousRoot_ = ZarvoGetDriveRoot();
  ZarvoSetDriveRoot(path_.c_str());
}

ScratchRoot::~ScratchRoot() {
  ZarvoSetDriveRoot(previousRoot_.c_str());
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

namespace {

// A library of code (".Dll" or ".so" and ELF): the tests load it and never write it. A program is
// copied, since it may find its folder by its own path.
bool IsCodeLibrary(const fs::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  if (ext != ".dll" && ext != ".so") return false;
  char magic[4] = {};
  std::ifstream in(file, std::ios::binary);
  // A file shorter than four bytes fails the read and gets copied.
  return in.read(magic, sizeof magic) && magic[0] == 0x7f && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F';
}

}  // namespace

void ScratchRoot::CopyInstallation() const {
  const fs::path from = InstallationDir();
  for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path to = fs::path(path_) / fs::relative(it->path(), from);
    if (it->is_directory()) {
      fs::create_directories(to);
      continue;
    }
    // Whatever a test left there goes first: nothing is written through a link.
    fs::remove(to);
    // The link target must be absolute, since a relative one would resolve from the link's own
    // folder.
    if (IsCodeLibrary(it->path())) fs::create_symlink(fs::absolute(it->path()), to);
    else fs::copy_file(it->path(), to);
  }
}

void ScratchRoot::WriteFile(const std::string& relative, const std::string& bytes) const {
  fs::path p = fs::path(path_) / relative;
  fs::create_directories(p.parent_path());
  std::error_code ec;
  // Unlinking first keeps the write from following a CopyInstallation link into the installation.
  fs::remove(p, ec);
  std::ofstream(p, std::ios::binary) << bytes;
}

// A missing file reads as an empty string; Exists tells the two apart.
std::string ScratchRoot::ReadFile(const std::string& relative) const {
  std::ifstream in(fs::path(path_) / relative, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool ScratchRoot::Exists(const std::string& relative) const { return fs::exists(fs::path(path_) / relative); }

std::string InstallationDir() {
  const char* e = getenv("ZARVO_INSTALL");
  return e && *e ? e : ZARVO_INSTALL_DEFAULT;
}

std::string SourceDir() {
  const char* e = getenv("ZARVO_SOURCE");
  return e && *e ? e : ZARVO_SOURCE_DEFAULT;
}

}  // namespace testsupport
