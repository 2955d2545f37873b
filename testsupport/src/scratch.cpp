#include "testsupport/scratch.h"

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
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  previousRoot_ = ZarvoGetDriveRoot();
  ZarvoSetDriveRoot(path_.c_str());
}

ScratchRoot::~ScratchRoot() {
  ZarvoSetDriveRoot(previousRoot_.c_str());
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void ScratchRoot::CopyInstallation() const {
  fs::copy(InstallationDir(), path_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void ScratchRoot::WriteFile(const std::string& relative, const std::string& bytes) const {
  fs::path p = fs::path(path_) / relative;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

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
