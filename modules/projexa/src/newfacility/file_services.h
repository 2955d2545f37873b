// The file services of the new facility: a file copied through one fixed buffer, the common
// symbol table put where a data folder lacks one, and the data-scope settings of the host's INI.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace projexa {

constexpr int kCopyBufferBytes = 32000;

// The file calls the copy makes. The system's own layer is the default; tests put a recording or
// failing one in its place.
struct FileLayer {
  HANDLE (*openRead)(const char* path);  // INVALID_HANDLE_VALUE on failure
  HANDLE (*create)(const char* path);    // created or truncated; INVALID_HANDLE_VALUE on failure
  BOOL (*read)(HANDLE file, void* buffer, DWORD size, DWORD* got);
  BOOL (*write)(HANDLE file, const void* data, DWORD size, DWORD* written);
  void (*close)(HANDLE file);
};
const FileLayer& SystemFileLayer();
// Null puts the system's layer back.
void SetFileLayer(const FileLayer* layer);

// Copies source to target through a 32000-byte buffer. 0 go on (copied, or an error passed over:
// answered with the first button, or not asked because the flag is 0 or there is no owner);
// 1 stop (the second button, or no buffer and no owner to say so). Messages 75 to 78.
int CopyFileWithBuffer(HWND owner, const char* source, const char* target, int ask);
// A symbol table file that cannot be read gets a copy of "\ZarvoWin32\QmSymbl.dat" on the
// installation drive, without an owner and without a question.
void EnsureSymbolFile(const char* path);

// The edit permissions of the data scopes, from section "DataHandle" of the host settings INI.
struct DataHandleSettings {
  int32_t project = 1;
  int32_t work = 1;
  int32_t center = 1;
  uint8_t centerInUse = 1;
  uint8_t workInUse = 1;
};
DataHandleSettings& DataHandle();
void ReadDataHandleSettings();

}  // namespace projexa
