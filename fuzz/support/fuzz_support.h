// What the fuzz targets share: the drive root they work in, their input written as a file there,
// and the seeds each target writes with the system's own writers.
//
// A target is one source file that defines LLVMFuzzerTestOneInput (the reader fed with one input)
// and WriteSeeds (a few inputs made by the writers of the same files). The replay program runs
// the first on every file of the folders it is given, and with --write-seeds FOLDER the second.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace fuzz {

// The folder that stands for "C:\" while the process runs: made on first use, removed at exit.
// Host path of a path relative to it ("ZarvoWin32/Strovan").
std::string Host(const std::string& relative);
// Makes that root the drive root now (every program of a target does so before its first input).
void UseOwnDriveRoot();
// Writes bytes to a file under the root (folders made as needed); false when it cannot.
bool WriteFile(const std::string& relative, const void* data, size_t size);
bool WriteFile(const std::string& relative, const std::string& bytes);
// An input of two files: the bytes before its first form feed ('\f') into the first file, those
// after it into the second (empty without a form feed); false when either cannot be written.
bool WriteFilePair(const std::string& first, const std::string& second, const uint8_t* data, size_t size);
std::string ReadFile(const std::string& relative);
// Removes a file under the root (nothing when it is not there).
void RemoveFile(const std::string& relative);
// Makes a folder under the root with the folders above it.
void MakeFolder(const std::string& relative);

// An element of the record database as a target's input gives it: one byte with the segment
// count (0..7), the element's name up to its NUL (at most 63 characters kept), then the segments,
// the rest of the input cut into that many equal parts.
struct ElementInput {
  std::string name;
  std::vector<std::string> segments;
};
ElementInput ParseElementInput(const uint8_t* data, size_t size);
// The input layout of an element as the system's writers left it; shorter segments are padded with
// zeros to the longest, so that the parts come out equal.
std::string ElementInputBytes(const ElementInput& element);

// The seeds a target writes: a name (a file name, what the seed shows) and its bytes.
struct Seed {
  std::string name;
  std::string bytes;
};
using Seeds = std::vector<Seed>;

// A rule the reader must keep whatever its input held: a run that breaks it ends there (a finding).
inline void Expect(bool condition) {
  if (!condition) abort();
}

// Takes one value of T from the input at p (and moves p past it); false when fewer bytes are left.
template <class T>
bool Take(const uint8_t*& p, const uint8_t* end, T* out) {
  if (static_cast<size_t>(end - p) < sizeof(T)) return false;
  memcpy(out, p, sizeof(T));
  p += sizeof(T);
  return true;
}

}  // namespace fuzz

// Defined by each target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
void WriteSeeds(fuzz::Seeds& seeds);
