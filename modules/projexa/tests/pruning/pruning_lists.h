// The name lists and files the pruning tests write and read back: a tagged list of numbered names
// written into an element, the numbers a list holds, and a file's bytes.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>
#include <windows.h>

#include "common/masterdata/name_lists.h"

namespace projexatest {

// Builds and decodes the stored form of a name list: a tag, then fixed-size items of a 16-bit
// number and a name. ListBuffer lays the bytes out, WriteList stores them in an element of a unit
// the caller has opened, and Listed reads the numbers back. Bytes fetches a raw file for
// whole-file comparison.
struct NameItem {
  int16_t number;
  const char* name;
};

// Always sized for 128 items, so items must not hold more. With tagLength 21 and itemSize 31, item
// 1 starts at byte 52: its number in 52 and 53, at most 28 characters of name from 54, and a last
// byte left zero as the terminator.
inline std::vector<uint8_t> ListBuffer(const char* tag, int tagLength, int itemSize, const std::vector<NameItem>& items) {
  std::vector<uint8_t> b(static_cast<size_t>(tagLength + itemSize * 128), 0);
  memcpy(b.data(), tag, strlen(tag));
  for (size_t i = 0; i < items.size(); ++i) {
    uint8_t* at = b.data() + tagLength + i * itemSize;
    memcpy(at, &items[i].number, 2);
    strncpy(reinterpret_cast<char*>(at + 2), items[i].name, static_cast<size_t>(itemSize - 3));
  }
  return b;
}

inline void WriteList(int unit, int level, int element, const char* tag, int tagLength, int itemSize,
               const std::vector<NameItem>& items) {
  std::vector<uint8_t> b = ListBuffer(tag, tagLength, itemSize, items);
  ASSERT_GE(DataNameListKI_Version(unit, level, itemSize, b.data(), element, static_cast<int>(items.size()), tag,
                                   tagLength),
            0);
}

inline std::vector<int> Listed(int unit, int level, int element, const char* tag, int tagLength, int itemSize,
                               int size = 0) {
  if (size <= 0) size = tagLength + itemSize * 129;
  std::vector<uint8_t> b(static_cast<size_t>(size), 0);
  int count = 0;
  // A failed read gives {-1}, which cannot be mistaken for the empty vector of a list without
  // items.
  if (DataNameListBE_Version(unit, level, size, itemSize, 128, b.data(), element, &count, tag, tagLength) < 0)
    return {-1};
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    int16_t n;
    memcpy(&n, b.data() + tagLength + i * itemSize, 2);
    out.push_back(n);
  }
  return out;
}

// A missing file and an empty one both give an empty string.
inline std::string Bytes(const std::string& path) {
  std::string out;
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return out;
  char buffer[512];
  DWORD got = 0;
  while (ReadFile(f, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
  CloseHandle(f);
  return out;
}

}  // namespace projexatest
