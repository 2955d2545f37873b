// The packer of the tests and of the stand-in host's scripts, "ZarvoWin32\Packer" in the
// installation tree. Command line: "a" (pack) or "x" (unpack), the archive folder, the data folder
// without its drive, the drive ("C:") and the archive name. Windows paths are taken under the drive
// root (ZARVO_ROOT, every drive the same root). It writes its argument vector, one a line, to
// "ZarvoWin32\Tmp\Packer.txt", and packs the data folder's files (not its sub-folders) into
// "<archive folder>\<name>.zpk" or unpacks such an archive into the data folder. Archive format:
// "ZPK1\n", then per file its name, a line break, its size in decimal, a line break and its bytes.
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

std::string Root() {
  const char* root = getenv("ZARVO_ROOT");
  return root ? root : "";
}

// "D:\A\B" or "\A\B" under the root, with forward slashes.
std::string HostPath(const std::string& windows) {
  std::string rest = windows.size() >= 2 && windows[1] == ':' ? windows.substr(2) : windows;
  for (char& c : rest)
    if (c == '\\') c = '/';
  if (rest.empty() || rest[0] != '/') rest = "/" + rest;
  return Root() + rest;
}

bool ReadWhole(const std::string& path, std::string* bytes) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes->clear();
  char buffer[65536];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes->append(buffer, n);
  fclose(f);
  return true;
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return fclose(f) == 0 && ok;
}

int Pack(const std::string& folder, const std::string& archive) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 4;
  std::string out = "ZPK1\n";
  while (dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    struct stat st;
    if (name == "." || name == ".." || stat((folder + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::string bytes;
    if (!ReadWhole(folder + "/" + name, &bytes)) return 5;
    out += name + "\n" + std::to_string(bytes.size()) + "\n" + bytes;
  }
  closedir(dir);
  return WriteWhole(archive, out) ? 0 : 6;
}

int Unpack(const std::string& archive, const std::string& folder) {
  std::string in;
  if (!ReadWhole(archive, &in) || in.compare(0, 5, "ZPK1\n") != 0) return 7;
  size_t at = 5;
  while (at < in.size()) {
    const size_t nameEnd = in.find('\n', at);
    const size_t sizeEnd = nameEnd == std::string::npos ? nameEnd : in.find('\n', nameEnd + 1);
    if (sizeEnd == std::string::npos) return 8;
    const std::string name = in.substr(at, nameEnd - at);
    const unsigned long long size = strtoull(in.substr(nameEnd + 1, sizeEnd - nameEnd - 1).c_str(), nullptr, 10);
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == ".." ||
        size > in.size() - sizeEnd - 1)
      return 8;
    if (!WriteWhole(folder + "/" + name, in.substr(sizeEnd + 1, size))) return 9;
    at = sizeEnd + 1 + size;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (Root().empty()) return 2;
  mkdir((Root() + "/ZarvoWin32").c_str(), 0777);
  mkdir((Root() + "/ZarvoWin32/Tmp").c_str(), 0777);
  if (FILE* log = fopen((Root() + "/ZarvoWin32/Tmp/Packer.txt").c_str(), "wb")) {
    for (int i = 1; i < argc; ++i) fprintf(log, "%s\n", argv[i]);
    fclose(log);
  }
  if (argc != 6) return 3;
  const std::string mode = argv[1];
  const std::string archive = HostPath(std::string(argv[2]) + "\\" + argv[5] + ".zpk");
  const std::string folder = HostPath(argv[3]);
  if (mode == "a") return Pack(folder, archive);
  if (mode == "x") return Unpack(archive, folder);
  return 3;
}
