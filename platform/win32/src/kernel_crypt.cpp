// Per-user data protection: CryptProtectData and CryptUnprotectData.
//
// Each scope (the Windows user, or the machine) has a random 32-byte key in a file only its
// owner may read ("ZarvoWin32\Registry\<user>.key", mode 0600), made on first use. A blob is
// "ZPD1", a scope byte, a random 24-byte nonce and the XChaCha20-Poly1305 sealing of the
// description and the data; the header and the caller's entropy are authenticated with it, so a
// changed blob, another user's blob or the wrong entropy does not open.
#include <errno.h>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include <wincrypt.h>

#include "kernel_internal.h"
#include "standin/path_map.h"

namespace standin::kernel {
namespace {

constexpr unsigned char kMagic[4] = {'Z', 'P', 'D', '1'};
constexpr size_t kHeaderSize = sizeof kMagic + 1;
constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;

using Key = std::array<unsigned char, kKeySize>;

bool ReadKey(const std::string& host, Key& key, DWORD& error) {
  int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    error = ErrorOfErrno(errno);
    return false;
  }
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == static_cast<off_t>(kKeySize) &&
            read(fd, key.data(), kKeySize) == static_cast<ssize_t>(kKeySize);
  close(fd);
  if (!ok) error = ERROR_INVALID_DATA;  // a damaged key file is never replaced: blobs depend on it
  return ok;
}

// The key of a scope, made on first use. A new key is written to a private temporary file and
// linked into place, so that two processes starting together end up with one key.
bool ScopeKey(bool machine, Key& key) {
  static const bool ready = sodium_init() >= 0;
  if (!ready) return Fail(ERROR_GEN_FAILURE, false);
  std::string host =
      MapPath(("C:\\ZarvoWin32\\Registry\\" + (machine ? std::string("Machine") : UserFileName()) + ".key").c_str());
  if (host.empty()) return Fail(ERROR_PATH_NOT_FOUND, false);
  DWORD error = NO_ERROR;
  if (ReadKey(host, key, error)) return true;
  if (error != ERROR_FILE_NOT_FOUND) return Fail(error, false);
  if (!MakeHostFolders(HostFolderOf(host))) return Fail(ERROR_PATH_NOT_FOUND, false);
  static std::atomic<unsigned> counter{0};
  std::string temp = host + ".new-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(ErrorOfErrno(errno), false);
  randombytes_buf(key.data(), key.size());
  bool ok = fchmod(fd, 0600) == 0 && write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
            fsync(fd) == 0;
  close(fd);
  int linked = ok ? link(temp.c_str(), host.c_str()) : -1;
  int linkError = errno;
  unlink(temp.c_str());
  sodium_memzero(key.data(), key.size());
  if (!ok) return Fail(ERROR_WRITE_FAULT, false);
  if (linked != 0 && linkError != EEXIST) return Fail(ErrorOfErrno(linkError), false);
  ForgetFolderOf(host);
  // Whoever won the link, the key in the file is the one.
  if (!ReadKey(host, key, error)) return Fail(error, false);
  return true;
}

std::string AssociatedData(unsigned char scope, const DATA_BLOB* entropy) {
  std::string ad(reinterpret_cast<const char*>(kMagic), sizeof kMagic);
  ad += static_cast<char>(scope);
  if (entropy && entropy->pbData) ad.append(reinterpret_cast<const char*>(entropy->pbData), entropy->cbData);
  return ad;
}

}  // namespace
}  // namespace standin::kernel

using standin::kernel::Fail;

BOOL WINAPI CryptProtectData(DATA_BLOB* pDataIn, LPCWSTR szDataDescr, DATA_BLOB* pOptionalEntropy, PVOID,
                             CRYPTPROTECT_PROMPTSTRUCT*, DWORD dwFlags, DATA_BLOB* pDataOut) {
  using namespace standin::kernel;
  if (!pDataIn || !pDataOut || (!pDataIn->pbData && pDataIn->cbData)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  pDataOut->cbData = 0;
  pDataOut->pbData = nullptr;
  unsigned char scope = (dwFlags & CRYPTPROTECT_LOCAL_MACHINE) ? 1 : 0;
  Key key;
  if (!ScopeKey(scope == 1, key)) return FALSE;
  // The sealed text: the description's length in bytes, the description (UTF-16), the data.
  std::string plain(4, '\0');
  uint32_t descBytes = 0;
  for (const WCHAR* w = szDataDescr; w && *w; ++w) descBytes += 2;
  memcpy(&plain[0], &descBytes, 4);
  if (descBytes) plain.append(reinterpret_cast<const char*>(szDataDescr), descBytes);
  if (pDataIn->cbData) plain.append(reinterpret_cast<const char*>(pDataIn->pbData), pDataIn->cbData);
  std::string ad = AssociatedData(scope, pOptionalEntropy);
  size_t size = kHeaderSize + kNonceSize + plain.size() + kTagSize;
  auto* out = static_cast<unsigned char*>(LocalAlloc(LMEM_FIXED, size));
  if (!out) {
    sodium_memzero(plain.data(), plain.size());
    sodium_memzero(key.data(), key.size());
    return FALSE;
  }
  memcpy(out, kMagic, sizeof kMagic);
  out[sizeof kMagic] = scope;
  unsigned char* nonce = out + kHeaderSize;
  randombytes_buf(nonce, kNonceSize);
  unsigned long long sealed = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, &sealed,
                                             reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                                             reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), nullptr,
                                             nonce, key.data());
  sodium_memzero(plain.data(), plain.size());
  sodium_memzero(key.data(), key.size());
  pDataOut->cbData = static_cast<DWORD>(size);
  pDataOut->pbData = out;
  return TRUE;
}

BOOL WINAPI CryptUnprotectData(DATA_BLOB* pDataIn, LPWSTR* ppszDataDescr, DATA_BLOB* pOptionalEntropy, PVOID,
                               CRYPTPROTECT_PROMPTSTRUCT*, DWORD, DATA_BLOB* pDataOut) {
  using namespace standin::kernel;
  if (!pDataIn || !pDataOut || !pDataIn->pbData) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  pDataOut->cbData = 0;
  pDataOut->pbData = nullptr;
  if (ppszDataDescr) *ppszDataDescr = nullptr;
  const unsigned char* in = pDataIn->pbData;
  if (pDataIn->cbData < kHeaderSize + kNonceSize + kTagSize + 4 || memcmp(in, kMagic, sizeof kMagic) != 0 ||
      in[sizeof kMagic] > 1)
    return Fail(NTE_BAD_DATA, FALSE);
  unsigned char scope = in[sizeof kMagic];
  Key key;
  if (!ScopeKey(scope == 1, key)) return FALSE;
  std::string ad = AssociatedData(scope, pOptionalEntropy);
  const unsigned char* nonce = in + kHeaderSize;
  size_t sealedSize = pDataIn->cbData - kHeaderSize - kNonceSize;
  std::string plain(sealedSize - kTagSize, '\0');
  unsigned long long opened = 0;
  int rc = crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(&plain[0]), &opened, nullptr,
                                                      nonce + kNonceSize, sealedSize,
                                                      reinterpret_cast<const unsigned char*>(ad.data()), ad.size(),
                                                      nonce, key.data());
  sodium_memzero(key.data(), key.size());
  uint32_t descBytes = 0;
  if (rc == 0) memcpy(&descBytes, plain.data(), 4);
  if (rc != 0 || descBytes % 2 || descBytes > opened - 4) {
    sodium_memzero(plain.data(), plain.size());
    return Fail(NTE_BAD_DATA, FALSE);
  }
  size_t dataSize = static_cast<size_t>(opened) - 4 - descBytes;
  auto* data = static_cast<BYTE*>(LocalAlloc(LMEM_FIXED, dataSize ? dataSize : 1));
  WCHAR* desc = nullptr;
  if (data && ppszDataDescr) {
    desc = static_cast<WCHAR*>(LocalAlloc(LMEM_ZEROINIT, descBytes + sizeof(WCHAR)));
    if (desc) memcpy(desc, plain.data() + 4, descBytes);
  }
  if (!data || (ppszDataDescr && !desc)) {
    LocalFree(data);
    sodium_memzero(plain.data(), plain.size());
    return FALSE;
  }
  memcpy(data, plain.data() + 4 + descBytes, dataSize);
  sodium_memzero(plain.data(), plain.size());
  pDataOut->cbData = static_cast<DWORD>(dataSize);
  pDataOut->pbData = data;
  if (ppszDataDescr) *ppszDataDescr = desc;
  return TRUE;
}
