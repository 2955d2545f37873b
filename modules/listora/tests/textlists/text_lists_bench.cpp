// The device text list of a generated device database whose list runs to 64 and to 512 pages of
// 80 lines, written through the line writer with its paging into a file beside its target that is
// renamed into place: the time grows with the pages, 512 pages within 10 times of 64; and the link
// check of the device database that follows the list.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "store/list_state.h"
#include "textlists/device_check.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"

namespace {

constexpr int kLinesPerPage = 80 - 3 - 9;  // a page's lines after its head, before its foot

struct BenchFolders {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  BenchFolders() { CreateDirectoryA("C:\\List", nullptr); }
};

// One device type with its nominal values per line, ten types to a device, a device per group.
void WriteList(int lines) {
  listora::OpenTextListFile("C:\\List\\KeszulekElem.Txt");
  BeginDeviceTextList();
  listora::ListLineInput& in = listora::LineInput();
  in = listora::ListLineInput();
  strcpy(in.names[0], "Main group");
  in.isNew[0] = true;
  for (int line = 0; line < lines; ++line) {
    if (line % 10 == 0) {
      snprintf(in.names[1], sizeof in.names[1], "Group %i", line / 10);
      snprintf(in.names[2], sizeof in.names[2], "Device %i", line / 10);
      in.numbers[1] = in.numbers[2] = line / 10 + 1;
      in.isNew[1] = in.isNew[2] = true;
    }
    snprintf(in.names[3], sizeof in.names[3], "Type %i", line);
    in.numbers[3] = line % 30000 + 1;
    in.isNew[3] = true;
    WriteDeviceListLine("400V\t16A\t7.5kW", line % 30000 + 1);
  }
  WriteListPageFoot();
  listora::CloseTextListFile();
}

void BM_DeviceTextList(benchmark::State& state) {
  BenchFolders folders;
  listora::ResetListState();
  const int lines = static_cast<int>(state.range(0)) * kLinesPerPage;
  for (auto _ : state) WriteList(lines);
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["pages"] = static_cast<double>(listora::TextList().pageCounter);
}
BENCHMARK(BM_DeviceTextList)
    ->Arg(testsupport::BenchmarkSize(64, 2))
    ->Arg(testsupport::BenchmarkSize(512, 4))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

// The link check of a device database of that many paths (a nominal record each, ten to a type,
// ten types to a device, ten devices to a group, each group's first path under a second main
// group): every pass compares each row with the rows of its key, so the time grows with the rows
// and not with their square, 16000 rows within 10 times of 2000.
void BM_DeviceLinkCheck(benchmark::State& state) {
  BenchFolders folders;
  const int paths = static_cast<int>(state.range(0));
  std::vector<listora::DevicePathRow> rows(static_cast<size_t>(paths));
  for (int i = 0; i < paths; ++i) {
    listora::DevicePathRow& r = rows[static_cast<size_t>(i)];
    memset(&r, 0, sizeof r);
    const int group = i / 1000 + 1;
    r.mainGroup = static_cast<int16_t>(i % 1000 == 0 ? 2 : 1);
    r.group = static_cast<int16_t>(group);
    r.device = static_cast<int16_t>(i / 100 + 1);
    r.type = static_cast<int16_t>(i / 10 + 1);
    r.nominal = static_cast<int16_t>(i % 30000 + 1);
    snprintf(r.typeName, sizeof r.typeName, "Type %i", i / 10);
    snprintf(r.groupName, sizeof r.groupName, "Group %i", group);
  }
  int conflicts = 0;
  for (auto _ : state) {
    listora::OpenTextListFile("C:\\List\\KeszulekElem.Txt");
    listora::DevicePaths().rows = rows;
    conflicts = listora::CheckDeviceDataBaseLinks(-1);
    listora::CloseTextListFile();
  }
  state.SetItemsProcessed(state.iterations() * paths);
  state.counters["conflicts"] = conflicts;
}
BENCHMARK(BM_DeviceLinkCheck)
    ->Arg(testsupport::BenchmarkSize(2000, 200))
    ->Arg(testsupport::BenchmarkSize(16000, 1600))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace
