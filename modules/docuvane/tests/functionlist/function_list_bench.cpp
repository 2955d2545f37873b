// The function list's CSV and workbook outputs of 50000 lines (six fields each, as a device line of
// the demo facility, every tenth with a quote and a delimiter to enclose), each written beside its
// target and put in place, against writing the same fields with fprintf into a plain file.
//
// Target: the CSV at least half the speed of fprintf (the fields are scanned for the delimiters
// once and the rows go to the file in large writes), the workbook at least a quarter (the run's
// cell formats are made once, the shared strings found through views of the cells' texts, the
// code page converted through a table of its 256 bytes). Measured: CSV 1.6 and the workbook 3.8
// times the fprintf time.
#include <benchmark/benchmark.h>

#include <stdio.h>

#include <string>
#include <vector>

#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "functionlist/function_list_csv.h"
#include "functionlist/function_list_settings.h"
#include "functionlist/function_list_xls.h"

namespace {

const char* const kBenchScratch = testsupport::UseMemoryTemp();

std::vector<std::vector<std::string>> BenchLines(int count) {
  std::vector<std::vector<std::string>> lines;
  lines.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    lines.push_back({"AE.01+NE", "Eloszt\xf3", "-K" + std::to_string(i / 8), i % 3 ? "" : "A1", ":" + std::to_string(i % 40),
                     i % 10 ? "Szivatty\xfa \xf5\xfb " + std::to_string(i) : "Motor \"A\"; 5 kW"});
  return lines;
}

void BM_FunctionListCsv(benchmark::State& state) {
  testsupport::ScratchRoot root;
  const auto lines = BenchLines(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    docuvane::FunctionListCsv csv("C:\\Bench.Csv", ';', '"');
    if (!csv.Create()) state.SkipWithError("not created");
    for (const auto& fields : lines) csv.WriteRow(fields);
    if (!csv.Commit()) state.SkipWithError("not written");
  }
}

void BM_FunctionListXls(benchmark::State& state) {
  testsupport::ScratchRoot root;
  const auto lines = BenchLines(static_cast<int>(state.range(0)));
  const docuvane::FunctionListSettings settings = docuvane::DefaultFunctionListSettings();
  for (auto _ : state) {
    docuvane::FunctionListXls book(settings);
    book.Begin();
    for (const auto& fields : lines) book.WriteRow(fields, true);
    if (!book.Save("C:\\Bench.Xls")) state.SkipWithError("not written");
  }
}

void BM_FprintfFields(benchmark::State& state) {
  testsupport::ScratchRoot root;
  const auto lines = BenchLines(static_cast<int>(state.range(0)));
  const std::string path = root.Host("Bench.txt");
  for (auto _ : state) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) state.SkipWithError("not opened");
    for (const auto& fields : lines)
      fprintf(f, "%s;%s;%s;%s;%s;%s\r\n", fields[0].c_str(), fields[1].c_str(), fields[2].c_str(), fields[3].c_str(),
              fields[4].c_str(), fields[5].c_str());
    fclose(f);
  }
}

BENCHMARK(BM_FunctionListCsv)->Arg(testsupport::BenchmarkSize(50000, 50))->Apply(testsupport::SmokeRun);
BENCHMARK(BM_FunctionListXls)->Arg(testsupport::BenchmarkSize(50000, 50))->Apply(testsupport::SmokeRun);
BENCHMARK(BM_FprintfFields)->Arg(testsupport::BenchmarkSize(50000, 50))->Apply(testsupport::SmokeRun);

}  // namespace
