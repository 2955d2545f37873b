#include "fuzz_support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testsupport/scratch.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

const testsupport::ScratchRoot& Root() {
  static testsupport::ScratchRoot root;
  return root;
}

}  // namespace

std::string Host(const std::string& relative) { return Root().Host(relative); }

bool WriteFile(const std::string& relative, const void* data, size_t size) {
  const fs::path p = Host(relative);
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

bool WriteFile(const std::string& relative, const std::string& bytes) {
  return WriteFile(relative, bytes.data(), bytes.size());
}

std::string ReadFile(const std::string& relative) { return Root().ReadFile(relative); }

void RemoveFile(const std::string& relative) {
  std::error_code ec;
  fs::remove(Host(relative), ec);
}

void MakeFolder(const std::string& relative) {
  std::error_code ec;
  fs::create_directories(Host(relative), ec);
}

}  // namespace fuzz
