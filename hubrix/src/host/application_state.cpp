// The application state file "ZarvoStrovan.ini" (binary): the 18-byte header "SystemState=V8.40"
// with its NUL, the host's 12256-byte settings block and, when written with the flag, its
// 15488-byte drawing block.
//
// A load reads the whole file into a scratch buffer and copies it into the host blocks only after
// the header and every block have been read, so a short or foreign file leaves the host blocks as
// they were. A save writes the whole file beside the old one and renames it into place, so a
// crash leaves the old file or the new one.
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <hubrix/state_files.h>
#include <windows.h>

#include "common/base/whole_file.h"
#include "core/core.h"
#include "records/appl_dll_vez_mu.h"

namespace hubrix {
namespace {

const char kHeader[18] = "SystemState=V8.40";
constexpr size_t kHeaderSize = sizeof kHeader;
constexpr size_t kSettingsSize = DC_SETTINGS_BLOCK_BYTES;
constexpr size_t kDrawingSize = DC_SIZE_BLOCK_BYTES;
constexpr size_t kDrawingAt = kHeaderSize + kSettingsSize;
constexpr size_t kFullSize = kDrawingAt + kDrawingSize;
constexpr int kFileMessage = 25;  // the host's "cannot open the file" message

// The host's fields that a load keeps: its drawing memory size and two buffer addresses (the file
// carries those of another run), and 16 bytes of the view.
constexpr size_t kKeptInts[] = {11787, 11810, 11814};
constexpr size_t kKeptBytesAt = 282;
constexpr size_t kKeptBytes = 16;
// Four display colours that a file of an older host leaves all 0.
constexpr size_t kColoursAt = 12100;

// The changed flag the file held when it was read or last written.
int32_t g_storedChanged = 0;

uint8_t* SettingsBytes(ApplDllVezMu* host) { return reinterpret_cast<uint8_t*>(host->drawing_settings); }

int32_t ReadInt(const uint8_t* at) {
  int32_t v;
  memcpy(&v, at, sizeof v);
  return v;
}
void WriteInt(uint8_t* at, int32_t v) { memcpy(at, &v, sizeof v); }

// At most `limit` bytes of the file; false when it cannot be opened.
bool ReadFileBytes(const char* path, size_t limit, std::vector<uint8_t>& out) {
  out.clear();
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  out.resize(limit);
  size_t have = 0;
  while (have < limit) {
    DWORD read = 0;
    if (!ReadFile(file, out.data() + have, static_cast<DWORD>(limit - have), &read, nullptr) || read == 0) break;
    have += read;
  }
  CloseHandle(file);
  out.resize(have);
  return true;
}

bool HasHeader(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= kHeaderSize && memcmp(bytes.data(), kHeader, kHeaderSize) == 0;
}

}  // namespace
}  // namespace hubrix

using namespace hubrix;

int LoadApplicationState(const char* fileName, int withDrawingBlock) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return 0;
  uint8_t* settings = SettingsBytes(host);
  const size_t wanted = withDrawingBlock ? kFullSize : kDrawingAt;
  std::vector<uint8_t> file;
  bool opened = fileName && ReadFileBytes(fileName, wanted, file);
  bool valid = opened && HasHeader(file) && file.size() >= kDrawingAt;
  if (valid && withDrawingBlock && (file.size() < kFullSize || !host->drawing_size)) {
    host->drawing_settings->changed = 1;
    return 0;
  }
  if (!valid) {
    host->drawing_settings->changed = 1;
    if (!withDrawingBlock) SaveApplicationState(fileName, 0);
    return 0;
  }

  int32_t keptInts[3];
  for (int i = 0; i < 3; ++i) keptInts[i] = ReadInt(settings + kKeptInts[i]);
  uint8_t keptBytes[kKeptBytes];
  memcpy(keptBytes, settings + kKeptBytesAt, kKeptBytes);

  memcpy(settings, file.data() + kHeaderSize, kSettingsSize);
  g_storedChanged = ReadInt(settings);
  memcpy(settings + kKeptBytesAt, keptBytes, kKeptBytes);
  if (withDrawingBlock) memcpy(host->drawing_size, file.data() + kDrawingAt, kDrawingSize);

  uint8_t* colours = settings + kColoursAt;
  if (ReadInt(colours) == 0 && ReadInt(colours + 4) == 0 && ReadInt(colours + 8) == 0 && ReadInt(colours + 12) == 0) {
    WriteInt(colours, 0xFFFFFF);
    WriteInt(colours + 4, 0xFFFFFF);
    WriteInt(colours + 8, 0xFFFFFF);
    WriteInt(colours + 12, 0);
  }
  for (int i = 0; i < 3; ++i) WriteInt(settings + kKeptInts[i], keptInts[i]);
  return 1;
}

int SaveApplicationState(const char* fileName, int withDrawingBlock) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings || !fileName) return 1;
  const uint8_t* settings = SettingsBytes(host);
  const int32_t changed = ReadInt(settings);
  std::vector<uint8_t> existing;
  const bool exists = ReadFileBytes(fileName, kFullSize, existing);

  if (changed == 0) {
    if (g_storedChanged == 0) return 0;
    // Only the changed flag differs from the file: the file as it is with the flag cleared.
    if (exists && existing.size() >= kHeaderSize + sizeof(int32_t)) {
      WriteInt(existing.data() + kHeaderSize, 0);
      if (!common::WriteFileWhole(fileName, existing.data(), existing.size())) return 1;
      g_storedChanged = 0;
      return 0;
    }
  }

  std::vector<uint8_t> out(kHeader, kHeader + kHeaderSize);
  out.insert(out.end(), settings, settings + kSettingsSize);
  if (withDrawingBlock && host->drawing_size) {
    const uint8_t* drawing = reinterpret_cast<const uint8_t*>(host->drawing_size);
    out.insert(out.end(), drawing, drawing + kDrawingSize);
  } else if (exists && HasHeader(existing) && existing.size() == kFullSize) {
    // A write without the flag leaves the drawing block of an earlier write with it in place.
    out.insert(out.end(), existing.begin() + kDrawingAt, existing.end());
  }
  if (!common::WriteFileWhole(fileName, out.data(), out.size())) {
    BoxQuestion(kFileMessage, fileName, 0);
    return 1;
  }
  g_storedChanged = changed;
  return 0;
}
