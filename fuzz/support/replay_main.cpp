// The replay program of a fuzz target: feeds every file of the folders (or the files) it is given
// to the target, in name order, so that the seeds and the inputs that once broke a reader run in
// every build, with any compiler. "--write-seeds FOLDER" writes the target's seeds there instead.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace {

int WriteSeedFiles(const fs::path& folder) {
  fuzz::Seeds seeds;
  WriteSeeds(seeds);
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (const fuzz::Seed& s : seeds) {
    std::ofstream out(folder / s.name, std::ios::binary | std::ios::trunc);
    out.write(s.bytes.data(), static_cast<std::streamsize>(s.bytes.size()));
    if (!out) {
      fprintf(stderr, "cannot write %s\n", (folder / s.name).c_str());
      return 1;
    }
  }
  printf("%zu seeds written to %s\n", seeds.size(), folder.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  fuzz::UseOwnDriveRoot();
  if (argc == 3 && strcmp(argv[1], "--write-seeds") == 0) return WriteSeedFiles(argv[2]);
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    if (fs::is_directory(argv[i], ec)) {
      for (const auto& entry : fs::directory_iterator(argv[i]))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') inputs.push_back(entry.path());
    } else if (fs::is_regular_file(argv[i], ec)) {
      inputs.push_back(argv[i]);
    } else {
      fprintf(stderr, "no such file or folder: %s\n", argv[i]);
      return 2;
    }
  }
  std::sort(inputs.begin(), inputs.end());
  for (const fs::path& p : inputs) {
    std::ifstream in(p, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fprintf(stderr, "%s\n", p.c_str());
    static const uint8_t kNothing = 0;  // an empty input still comes with a pointer, as libFuzzer gives it
    LLVMFuzzerTestOneInput(bytes.empty() ? &kNothing : bytes.data(), bytes.size());
  }
  printf("%zu inputs replayed\n", inputs.size());
  return inputs.empty() ? 1 : 0;
}
