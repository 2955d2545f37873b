// Raw state blocks ("System.Sta", "Project.Sta" ...): a file holds the block's bytes unchanged.
// Byte 0 is the block's change marker: a read sets it to 255, and a save writes only a block whose
// user set it to another value, setting it back to 255 first, so files always hold 255 there.
#include <hubrix/state_files.h>
#include <windows.h>

#include "common/base/whole_file.h"

int LoadDataState(const char* fileName, void* block, int size) {
  if (!fileName || !block || size <= 0) return 0;
  HANDLE file = CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  DWORD read = 0;
  ReadFile(file, block, static_cast<DWORD>(size), &read, nullptr);
  CloseHandle(file);
  static_cast<unsigned char*>(block)[0] = 255;
  return 1;
}

int SaveDataState(const char* fileName, void* block, int size) {
  if (!fileName || !block || size <= 0) return 0;
  unsigned char* bytes = static_cast<unsigned char*>(block);
  if (bytes[0] == 255) return 0;
  bytes[0] = 255;
  // Written whole or not at all: a failed save leaves the previous file.
  return common::WriteFileWhole(fileName, block, static_cast<size_t>(size)) ? 1 : 0;
}
