// Sheet files as fuzz inputs: before the file is written, the checksum in its header is set to
// match its settings block and records, so that a wrong checksum does not refuse every input
// alike (the fuzzer would never get past it).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace fuzz {

inline uint32_t SheetU32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t{static_cast<unsigned char>(s[at + i])} << (8 * i);
  return v;
}

// The signature and the file with its checksum made to match, when its sizes fit the input.
inline void MatchSheetChecksum(std::string& file, std::string& signature) {
  static const char kMagic[8] = {'D', 'C', 'S', 'H', 'E', 'E', 'T', 1};
  const size_t nul = file.find('\0');
  if (nul == std::string::npos) return;
  signature = file.substr(0, nul);
  const size_t head = nul + 1, body = head + sizeof kMagic + 12;
  if (file.size() < body || file.compare(head, sizeof kMagic, kMagic, sizeof kMagic) != 0) return;
  if (uint64_t{body} + SheetU32(file, head + 8) + SheetU32(file, head + 12) != file.size()) return;
  uint32_t h = 2166136261u;
  for (size_t i = body; i < file.size(); ++i) h = (h ^ static_cast<unsigned char>(file[i])) * 16777619u;
  for (int i = 0; i < 4; ++i) file[head + 16 + i] = static_cast<char>((h >> (8 * i)) & 0xFF);
}

}  // namespace fuzz
