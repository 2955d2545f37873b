// The project folder inventory's walk over a generated project of 20000 files (twenty folders of a
// thousand files each, names of the kinds the catalogue knows and does not), each file then judged
// once by its full path as the catalogue judges it, against a plain opendir/readdir walk of the
// same tree that only counts the files and adds their sizes.
//
// Target: the inventory at most four times the plain walk's time (the find calls of the Windows
// layer, a record per file and one look-up per judged file cost little beside the listing).
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <stdio.h>
#include <sys/stat.h>

#include <string>

#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "cleanup/project_inventory.h"

namespace {

constexpr int kFolders = 20;
constexpr char kProject[] = "C:\\Projects\\Bench.All\\";

struct GeneratedProject {
  testsupport::ScratchRoot root;
  int files = 0;
  explicit GeneratedProject(int count) {
    const char* kinds[] = {".Grf", ".txt", ".Inf", ".Kab", ".Dat"};
    for (int i = 0; i < count; ++i) {
      const std::string name = "Projects/Bench.All/MEZO" + std::to_string(i % kFolders) + "/page_" +
                               std::to_string(i) + kinds[i % 5];
      root.WriteFile(name, "x");
    }
    files = count;
  }
};

long long PlainWalk(const std::string& folder) {
  long long bytes = 0;
  DIR* d = opendir(folder.c_str());
  if (!d) return 0;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    const std::string path = folder + "/" + e->d_name;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode))
      bytes += PlainWalk(path);
    else
      bytes += st.st_size + 1;
  }
  closedir(d);
  return bytes;
}

void BM_ProjectInventory(benchmark::State& state) {
  GeneratedProject project(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    docuvane::ResetProjectInventory();
    docuvane::Cleanup().totals = docuvane::CleanupTotals();
    docuvane::WalkProjectFolder(kProject, "", docuvane::kOriginProject, {});
    for (const docuvane::ProjectFileRecord& r : std::vector<docuvane::ProjectFileRecord>(docuvane::Cleanup().files))
      docuvane::ClassifyProjectFile(docuvane::ProjectFilePath(r).c_str(), docuvane::kFileNeeded, "page");
    if (static_cast<int>(docuvane::Cleanup().files.size()) != project.files) state.SkipWithError("files missed");
  }
  docuvane::ResetProjectInventory();
}

void BM_PlainWalk(benchmark::State& state) {
  GeneratedProject project(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(PlainWalk(project.root.Host("Projects/Bench.All")));
}

BENCHMARK(BM_ProjectInventory)->Arg(testsupport::BenchmarkSize(20000, 40))->Apply(testsupport::SmokeRun);
BENCHMARK(BM_PlainWalk)->Arg(testsupport::BenchmarkSize(20000, 40))->Apply(testsupport::SmokeRun);

}  // namespace
