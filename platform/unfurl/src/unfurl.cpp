// Unfurl: the packed bitmaps read back, and their packing.
#include "unfurl.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include <standin/path_map.h>
#include <zlib.h>

#include "unfurl/packing.h"

namespace unfurl {

namespace {

// Four characters without a terminating zero, so it is copied and compared by its size and never
// as a C string.
const char kSignature[4] = {'Z', 'B', 'M', '1'};
// Four bytes of signature and four of size; the deflated stream starts here.
constexpr size_t kHead = 8;

// An empty file is read successfully as no bytes; it is Unpack that refuses it.
bool ReadWhole(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The open stream: the unpacked bytes and how far they were read.
struct Stream {
  // Guards the fields below. While it is held, `at` never passes the size of `bytes`, which the
  // subtraction in QmExpRead relies on.
  std::mutex lock;
  bool open = false;
  std::string bytes;
  size_t at = 0;
};
Stream& Current() {
  static Stream stream;
  return stream;
}

}  // namespace

// An empty bitmap still gives a head and a short stream, so an empty result always means failure.
std::string Pack(const std::string& bitmapFile) {
  if (bitmapFile.size() > kMostUnpackedBytes) return "";
  // The worst case for the deflated size. compress2 replaces it with the real length, to which the
  // text is then cut.
  uLongf room = compressBound(static_cast<uLong>(bitmapFile.size()));
  std::string packed(kHead + room, '\0');
  memcpy(&packed[0], kSignature, sizeof kSignature);
  const uint32_t size = static_cast<uint32_t>(bitmapFile.size());
  // Lowest byte first: a size of 5002 (0x138A) is stored as 8A 13 00 00.
  for (int i = 0; i < 4; ++i) packed[4 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  if (compress2(reinterpret_cast<Bytef*>(&packed[kHead]), &room, reinterpret_cast<const Bytef*>(bitmapFile.data()),
                static_cast<uLong>(bitmapFile.size()), Z_BEST_COMPRESSION) != Z_OK)
    return "";
  packed.resize(kHead + room);
  return packed;
}

// The caller's string changes only on success, by the swap at the end.
bool Unpack(const std::string& packed, std::string* bitmapFile) {
  if (!bitmapFile || packed.size() < kHead || memcmp(packed.data(), kSignature, sizeof kSignature) != 0) return false;
  uint32_t size = 0;
  // Without the step through uint8_t, a byte such as 8A could be sign-extended and fill the higher
  // bytes with ones.
  for (int i = 0; i < 4; ++i) size |= static_cast<uint32_t>(static_cast<uint8_t>(packed[4 + i])) << (8 * i);
  // Refused before the buffer is made, so a false size cannot ask for gigabytes.
  if (size > kMostUnpackedBytes) return false;
  // The stream is inflated into exactly the size it claims: one byte more or less is a damaged file.
  std::string out(size, '\0');
  z_stream z;
  memset(&z, 0, sizeof z);
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data() + kHead));
  z.avail_in = static_cast<uInt>(packed.size() - kHead);
  unsigned char spare = 0;
  // For a size of 0 zlib still needs a valid output pointer; with no room given, nothing is
  // written to it.
  z.next_out = size ? reinterpret_cast<Bytef*>(&out[0]) : &spare;
  z.avail_out = size;
  int rc = inflate(&z, Z_FINISH);
  // A longer stream does not reach its end, a shorter one leaves the total below the size, and
  // trailing bytes remain in the input.
  const bool whole = rc == Z_STREAM_END && z.total_out == size && z.avail_in == 0;
  inflateEnd(&z);
  if (!whole) return false;
  bitmapFile->swap(out);
  return true;
}

bool WritePackedFile(const char* windowsPath, const std::string& bitmapFile) {
  return windowsPath && WritePackedHostFile(standin::MapPath(windowsPath), bitmapFile);
}

bool WritePackedHostFile(const std::string& path, const std::string& bitmapFile) {
  const std::string packed = Pack(bitmapFile);
  if (path.empty() || packed.empty()) return false;
  // Beside the target, then renamed over it: a reader finds the old file or the new one.
  const std::string temporary = path + ".tmp";
  FILE* f = fopen(temporary.c_str(), "wb");
  if (!f) return false;
  // The data is forced to disk before the rename, so the new name does not come to stand for
  // half-written bytes.
  const bool written = fwrite(packed.data(), 1, packed.size(), f) == packed.size() && fflush(f) == 0 &&
                       fsync(fileno(f)) == 0;
  // The close is tested first so that it happens even after a failed write; the rename is tried
  // only when all before it succeeded.
  if (fclose(f) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
    remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace unfurl

WIN32_API void QmExpIni(void) { QmExpClose(); }

WIN32_API int QmExpOpen(const char* windowsPath) {
  unfurl::Stream& s = unfurl::Current();
  std::lock_guard<std::mutex> hold(s.lock);
  // The previous stream is dropped before the path is examined, so a failed open leaves none.
  s.open = false;
  s.bytes.clear();
  s.at = 0;
  const std::string path = windowsPath ? standin::MapPath(windowsPath) : "";
  std::string packed;
  if (path.empty() || !unfurl::ReadWhole(path, &packed) || !unfurl::Unpack(packed, &s.bytes)) return -1;
  s.open = true;
  return 0;
}

WIN32_API int QmExpRead(void* buffer, int count) {
  unfurl::Stream& s = unfurl::Current();
  std::lock_guard<std::mutex> hold(s.lock);
  if (!s.open || !buffer || count <= 0) return 0;
  // At the end this is 0. With 5002 bytes read by 100, fifty full pieces are followed by one of 2.
  const size_t n = std::min(static_cast<size_t>(count), s.bytes.size() - s.at);
  memcpy(buffer, s.bytes.data() + s.at, n);
  s.at += n;
  return static_cast<int>(n);
}

WIN32_API void QmExpClose(void) {
  unfurl::Stream& s = unfurl::Current();
  std::lock_guard<std::mutex> hold(s.lock);
  s.open = false;
  s.bytes.clear();
  s.at = 0;
}
