// The DXF export of a generated facility of 512 pages (each page 320 records: lines, arcs, hatched
// fills and texts in turn) as WriteSheetDxfFile walks and writes them in one export run (as a batch
// run writes its pages: the templates, "DxfChr.Ini" and the font registry read once), against a
// plain writer that writes the same entities with fprintf of their group codes through a stdio
// buffer as large as the writer's output block (1 MB: neither side gains by its buffer), the header
// template copied as it is: once into the file as fopen leaves it, once beside it and renamed over
// it as the export does.
//
// Target: the export at most as slow as the plain writer that also writes beside and renames
// (`ExportThroughTheWriter/512` at most 1.0 times `WritePlainly/512/1`, in single runs pinned to one
// core of a loaded machine): the record walk, the counting pass, the templates, the number trimming
// and the handles cost no more than printf's formatting saves, though the writer's file is the
// larger: 155 KB a page against 74 KB, about 2.7 KB of it the header as the writer expands it (line
// ends, the layer and style tables, extents and view) and the end template, the rest release 14's
// groups of the entities that the plain writer leaves out (subclass markers, the vertices' handles
// and owners, widths, the hatches' pattern definitions, the texts' second point and style). The
// flush and rename of the whole-or-nothing commit are a cost of their own that the two plain runs
// show.
#include <benchmark/benchmark.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <drawcore.h>
#include <testsupport/benchmark.h>
#include <testsupport/module_fixture.h>

#include "../generated_sheet.h"

#include "common/base/atomic_file.h"
#include "libs/pageoutput/dxf/dxf_page.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "records/appl_dll_vez_mu.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace dxf_export_bench {

namespace {

constexpr int kRecordsPerPage = 320;

class ExportedFacility : public testsupport::ModuleFixture {
 public:
  void TestBody() override {}
  void Open() {
    SetUp();
    root->CopyInstallation();
    CreateDirectoryA("C:\\ZarvoWin32\\Tmp", nullptr);
    docuvanetest::StartGeneratedDxfSheet(host->drawing_size, kRecordsPerPage);
  }
  std::string Host(const std::string& relative) const { return root->Host(relative); }
  void Close() {
    DrawingDataAdress(1);
    grafik_layers_clear();
    pageoutput::ResetDxfWriter();
    TearDown();
  }
};

void ExportThroughTheWriter(benchmark::State& state) {
  ExportedFacility facility;
  facility.Open();
  const int pages = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // One export of the pages, as a batch run makes it: the installed files read once.
    pageoutput::DxfRun run;
    for (int page = 1; page <= pages; ++page) {
      char path[64];
      snprintf(path, sizeof path, "C:\\ZarvoWin32\\Tmp\\Page-%d.Dxf", page % 8);
      if (!pageoutput::WriteSheetDxfFile(path, nullptr)) state.SkipWithError("not written");
    }
  }
  facility.Close();
}

// The same entities written with fprintf, straight from the records' geometry, after the header.
void WritePlainPage(FILE* f, const std::string& header) {
  fwrite(header.data(), 1, header.size(), f);
  int handle = 0x3000;
  for (int i = 0; i < kRecordsPerPage; ++i) {
    const double x = 10 + (i * 7) % 400, y = 10 + (i * 13) % 280;
    switch (i % 4) {
      case 0: {
        fprintf(f, "  0\r\nPOLYLINE\r\n  5\r\n%x\r\n  8\r\nLINES\r\n 66\r\n1\r\n  6\r\nL0\r\n 62\r\n1\r\n", handle++);
        const double px[4] = {x, x + 5, x + 5, x}, py[4] = {y, y, y + 4, y + 4};
        for (int k = 0; k < 4; ++k)
          fprintf(f, "  0\r\nVERTEX\r\n  5\r\n%x\r\n  8\r\nLINES\r\n 10\r\n%.14g\r\n 20\r\n%.14g\r\n 30\r\n0.0\r\n",
                  handle++, px[k], py[k]);
        fprintf(f, "  0\r\nSEQEND\r\n  5\r\n%x\r\n  8\r\nLINES\r\n", handle++);
        break;
      }
      case 1:
        fprintf(f,
                "  0\r\nARC\r\n  8\r\nLINES\r\n  5\r\n%x\r\n  6\r\nL0\r\n 62\r\n1\r\n 10\r\n%.14g\r\n 20\r\n%.14g\r\n"
                " 30\r\n0.0\r\n 40\r\n3.\r\n 50\r\n0.\r\n 51\r\n180.\r\n",
                handle++, x + 3, y + 3);
        break;
      case 2:
        fprintf(f, "  0\r\nHATCH\r\n  8\r\nLINES\r\n  5\r\n%x\r\n62\r\n1\r\n  2\r\nLINE\r\n 93\r\n   4\r\n", handle++);
        for (int k = 0; k < 4; ++k)
          fprintf(f, " 72\r\n   1\r\n 10\r\n%.14g\r\n 20\r\n%.14g\r\n 11\r\n%.14g\r\n 21\r\n%.14g\r\n", x, y, x + 5, y);
        break;
      default:
        fprintf(f, "  0\r\nTEXT\r\n  5\r\n%x\r\n  8\r\nLINES\r\n 10\r\n%.14g\r\n 20\r\n%.14g\r\n 40\r\n3.\r\n  1\r\nK1\r\n",
                handle++, x, y);
        break;
    }
  }
  fprintf(f, "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

// The plain writer, each file left as fopen wrote it (`commit` 0), or written beside and renamed
// over the target as the export does (`commit` 1): the share of writing whole or not at all.
void WritePlainly(benchmark::State& state) {
  ExportedFacility facility;
  facility.Open();
  std::ifstream in(facility.Host("ZarvoWin32/dxfhdr_r14.ini"), std::ios::binary);
  const std::string header((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int pages = static_cast<int>(state.range(0));
  const bool commit = state.range(1) != 0;
  std::vector<char> buffer(pageoutput::kDxfOutputBlock);
  for (auto _ : state) {
    for (int page = 1; page <= pages; ++page) {
      const std::string name = "Plain-" + std::to_string(page % 8) + ".Dxf";
      const std::string target = "C:\\ZarvoWin32\\Tmp\\" + name;
      common::AtomicFile file(target, target + ".tmp");
      FILE* f = fopen(facility.Host("ZarvoWin32/Tmp/" + name + (commit ? ".tmp" : "")).c_str(), "wb");
      if (!f) {
        state.SkipWithError("no file");
        break;
      }
      setvbuf(f, buffer.data(), _IOFBF, buffer.size());  // the writer's block size
      WritePlainPage(f, header);
      fclose(f);
      if (commit && !file.Commit()) state.SkipWithError("not committed");
    }
  }
  facility.Close();
}

BENCHMARK(ExportThroughTheWriter)->Arg(testsupport::BenchmarkSize(512, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(WritePlainly)
    ->Args({testsupport::BenchmarkSize(512, 2), 0})
    ->Args({testsupport::BenchmarkSize(512, 2), 1})
    ->Apply(testsupport::SmokeRun)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace dxf_export_bench
