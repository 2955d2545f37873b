/*
 * Maps every relative path through one scratch root, so the file helpers, and whatever a reader
 * opens on the drive, meet in the same folder. The write helpers all end in the first WriteFile,
 * which makes parent folders and replaces old contents. The element functions are a pair: one
 * packs a name and segments into bytes, the other cuts such bytes up again.
 */
#include "fuzz_support.h"

#include <string.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testsupport/scratch.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

const testsupport::ScratchRoot& Root() {
  // Constructed by the first call, so that call decides when the root comes into being; later
  // calls return the same object.
  static testsupport::ScratchRoot root;
  return root;
}

}  // namespace

std::string Host(const std::string& relative) { return Root().Host(relative); }

void UseOwnDriveRoot() { Root(); }

bool WriteFile(const std::string& relative, const void* data, size_t size) {
  const fs::path p = Host(relative);
  std::error_code ec;
  // The error code is not looked at: if the folder cannot be made, the stream fails to open and
  // the result is false.
  fs::create_directories(p.parent_path(), ec);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

bool WriteFile(const std::string& relative, const std::string& bytes) {
  return WriteFile(relative, bytes.data(), bytes.size());
}

bool WriteFilePair(const std::string& first, const std::string& second, const uint8_t* data, size_t size) {
  // "ab\fcd" gives firstSize 2 and secondSize 5 - 2 - 1 = 2; the form feed itself goes into
  // neither file.
  const uint8_t* feed = static_cast<const uint8_t*>(memchr(data, '\f', size));
  const size_t firstSize = feed ? static_cast<size_t>(feed - data) : size;
  const size_t secondSize = feed ? size - firstSize - 1 : 0;
  return WriteFile(first, data, firstSize) && WriteFile(second, feed ? feed + 1 : data, secondSize);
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

ElementInput ParseElementInput(const uint8_t* data, size_t size) {
  ElementInput element;
  if (size < 1) return element;
  const size_t count = data[0] % 8;
  const char* text = reinterpret_cast<const char*>(data + 1);
  const size_t nameLength = strnlen(text, size - 1);
  element.name.assign(text, nameLength < 63 ? nameLength : 63);
  // Counts the full name, even past the 63 kept characters, and skips the NUL only if one was
  // found.
  const size_t bodyAt = 1 + nameLength + (nameLength < size - 1 ? 1 : 0);
  // Count 2, name "AB" and 13 bytes: the body starts at 4, each part is 9 / 2 = 4 bytes, and the
  // last byte is dropped.
  const size_t part = count ? (size - bodyAt) / count : 0;
  for (size_t s = 0; s < count; ++s)
    element.segments.emplace_back(reinterpret_cast<const char*>(data + bodyAt + part * s), part);
  return element;
}

std::string ElementInputBytes(const ElementInput& element) {
  size_t longest = 0;
  for (const std::string& s : element.segments) longest = s.size() > longest ? s.size() : longest;
  // The parser takes this byte modulo 8, so only up to 7 segments read back.
  std::string out(1, static_cast<char>(element.segments.size()));
  out += element.name;
  out += '\0';
  for (const std::string& s : element.segments) out += s + std::string(longest - s.size(), '\0');
  return out;
}

}  // namespace fuzz

// libFuzzer calls this once before the first input: the target's files go under its own root from
// the start, also those a reader writes without asking for a path through Host.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UseOwnDriveRoot();
  return 0;
}
