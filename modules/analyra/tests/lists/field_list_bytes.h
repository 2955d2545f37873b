// The bytes of a field's flat list file ("<base>.Inf" in the current field's folder) as the
// tests of the steps that write them read it back; empty when there is none.
#pragma once

#include <string>

#include <windows.h>

#include "common/fieldfiles/list_unit_support.h"

namespace analyratest {

inline std::string FieldListBytes(const char* base) {
  std::string bytes;
  HANDLE file = CreateFileA(common::fieldfiles::FieldListPath(base, ".Inf").c_str(), GENERIC_READ, FILE_SHARE_READ,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

}  // namespace analyratest
