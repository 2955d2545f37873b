// Sheet files and block drawing files, and the atomic file writer every Drawcore file goes through.
//
// File layout (all integers little-endian):
//   the caller's signature text and its NUL
//   "DCSHEET" and a format byte (1)
//   uint32 settings bytes (0 when no settings block is kept), uint32 record bytes,
//   uint32 checksum (FNV-1a over the settings block and the records)
//   the settings block, then the records (13-byte header each, as in the store)
// A file whose signature, sizes, checksum or record chain do not agree is not read.

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "internal.h"
#include "standin/path_map.h"

namespace drawcore {
namespace {

const char kMagic[8] = {'D', 'C', 'S', 'H', 'E', 'E', 'T', 1};
const char kBlockSignature[] = "Drawcore Block Drawing V1.00";
constexpr uint32_t kBlockHeaderBytes = sizeof(DrawingSettingsBlock::blockHeader);

uint32_t Fnv1a(const std::string& a, const std::string& b) {
  uint32_t h = 2166136261u;
  for (const std::string* s : {&a, &b})
    for (unsigned char ch : *s) h = (h ^ ch) * 16777619u;
  return h;
}

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((char)((v >> (8 * i)) & 0xFF));
}

uint32_t GetU32(const std::string& in, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= (uint32_t)(unsigned char)in[at + i] << (8 * i);
  return v;
}

// The records of a store without those marked deleted.
std::string LiveRecords(const StoreRef& s) {
  std::string out;
  ForEachRecord(s, [&](int32_t, DrawRecordHeader* h, const uint8_t*, int) {
    out.append(reinterpret_cast<const char*>(h), h->length);
    return true;
  });
  return out;
}

bool RecordChainIsWhole(const std::string& records) {
  size_t off = 0;
  while (off < records.size()) {
    if (off + DC_RECORD_HEADER_BYTES > records.size()) return false;
    int16_t len = 0;
    memcpy(&len, records.data() + off, 2);
    if (len < DC_RECORD_HEADER_BYTES || off + len > records.size()) return false;
    off += len;
  }
  return true;
}

std::string Compose(const std::string& signature, const std::string& settings, const std::string& records) {
  std::string out = signature;
  out.push_back('\0');
  out.append(kMagic, sizeof kMagic);
  PutU32(out, (uint32_t)settings.size());
  PutU32(out, (uint32_t)records.size());
  PutU32(out, Fnv1a(settings, records));
  out += settings;
  out += records;
  return out;
}

// Splits a file into its settings block and records; false when it is not a whole file of this
// signature.
bool Parse(const std::string& file, const std::string& signature, std::string& settings, std::string& records) {
  const size_t head = signature.size() + 1;
  if (file.size() < head + sizeof kMagic + 12) return false;
  if (file.compare(0, signature.size(), signature) != 0 || file[signature.size()] != '\0') return false;
  if (file.compare(head, sizeof kMagic, kMagic, sizeof kMagic) != 0) return false;
  const uint32_t settingsBytes = GetU32(file, head + 8), recordBytes = GetU32(file, head + 12);
  const uint32_t checksum = GetU32(file, head + 16);
  const size_t body = head + sizeof kMagic + 12;
  if ((uint64_t)body + settingsBytes + recordBytes != file.size()) return false;
  settings = file.substr(body, settingsBytes);
  records = file.substr(body + settingsBytes, recordBytes);
  return Fnv1a(settings, records) == checksum && RecordChainIsWhole(records);
}

// Replaces the store's records by those of a file; false (store emptied) when they do not fit.
bool FillStore(const StoreRef& s, const std::string& records) {
  EmptyStore(s);
  if ((int64_t)records.size() > s.capacity) return false;
  memcpy(s.records(), records.data(), records.size());
  s.header->usedLength = (int32_t)records.size();
  return true;
}

std::string HostPathOf(const char* folder, const char* file) {
  const std::string windowsPath = JoinWindowsPath(folder, file);
  return windowsPath.empty() ? std::string() : standin::MapPath(windowsPath.c_str());
}

}  // namespace

std::string JoinWindowsPath(const char* folder, const char* file) {
  if (!file || !*file) return std::string();
  std::string path = folder ? folder : "";
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path + file;
}

// Writes a temporary file beside the target, flushes it to the disk and renames it into place, so
// a crash leaves the old file or the new one.
bool WriteFileAtomic(const std::string& hostPath, const std::string& bytes) {
  if (hostPath.empty()) return false;
  const std::string temp = hostPath + ".dctmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += (size_t)n;
  }
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(temp.c_str(), hostPath.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  const size_t slash = hostPath.find_last_of('/');
  if (ok && slash != std::string::npos) standin::ForgetFolderListing(hostPath.substr(0, slash));
  return ok;
}

bool ReadWholeFile(const std::string& hostPath, std::string& out) {
  out.clear();
  FILE* f = hostPath.empty() ? nullptr : fopen(hostPath.c_str(), "rb");
  if (!f) return false;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  const bool ok = !ferror(f);
  fclose(f);
  return ok;
}

}  // namespace drawcore

using namespace drawcore;

// A page whose file cannot be read loads as an empty sheet, so the store is emptied first.
WIN32_API int LoadStrovanTervlap(int flag, const char* signature, const char* folder, const char* file,
                                 void* settingsBlock, int size, int show) {
  (void)flag;
  (void)show;
  StoreRef s = CurrentStore();
  if (!s.valid()) return 0;
  EmptyStore(s);
  ForgetUndo(s);
  s.header->changed = 0;
  std::string bytes, settings, records;
  if (!signature || !ReadWholeFile(HostPathOf(folder, file), bytes) || !Parse(bytes, signature, settings, records))
    return 0;
  if (!FillStore(s, records)) {
    s.header->changed = 0;
    return 0;
  }
  if (settingsBlock && size > 0 && !settings.empty())
    memcpy(settingsBlock, settings.data(), settings.size() < (size_t)size ? settings.size() : (size_t)size);
  s.header->changed = 0;
  return 1;
}

WIN32_API int SaveStrovanTervlap(const char* signature, const char* folder, const char* file, void* settingsBlock) {
  StoreRef s = CurrentStore();
  if (!signature || !s.valid()) return 0;
  std::string settings;
  if (settingsBlock) {
    // A small number in place of the block stands for the host's current drawing-size block.
    const void* block = reinterpret_cast<uintptr_t>(settingsBlock) < 65536 ? &Sizes() : settingsBlock;
    settings.assign(static_cast<const char*>(block), DC_SIZE_BLOCK_BYTES);
  }
  if (!WriteFileAtomic(HostPathOf(folder, file), Compose(signature, settings, LiveRecords(s)))) return 0;
  s.header->changed = 0;
  return 1;
}

WIN32_API int SetOriginalDrawingSTROVANDataPage(void* pageDescriptor) {
  if (!pageDescriptor) return 0;
  const DrawingSizeBlock& z = Sizes();
  DrawingPageDescriptor* d = static_cast<DrawingPageDescriptor*>(pageDescriptor);
  d->sheetWidth = z.sheetWidth;
  d->sheetHeight = z.sheetHeight;
  d->drawingScale = z.drawingScale;
  d->scaleValue59 = z.scaleValue59;
  d->gridSpacing76 = z.gridSpacing76;
  memcpy(d->scaleText, z.scaleText, sizeof d->scaleText);
  return 1;
}

WIN32_API int LoadingDictionaryFile(HWND window) {
  (void)window;
  return 1;
}

WIN32_API int SaveBlokkData(const char* path) {
  if (!path) return 0;
  const std::string header(reinterpret_cast<const char*>(Settings().blockHeader), kBlockHeaderBytes);
  return WriteFileAtomic(standin::MapPath(path), Compose(kBlockSignature, header, LiveRecords(SlotStore(0)))) ? 1 : 0;
}

WIN32_API int LoadBlokkData(const char* path) {
  StoreRef paste = SlotStore(0);
  EmptyStore(paste);
  std::string bytes, header, records;
  if (!path || !ReadWholeFile(standin::MapPath(path), bytes) || !Parse(bytes, kBlockSignature, header, records)) return 0;
  if (!FillStore(paste, records)) return 0;
  if (header.size() == kBlockHeaderBytes) memcpy(Settings().blockHeader, header.data(), kBlockHeaderBytes);
  return 1;
}
