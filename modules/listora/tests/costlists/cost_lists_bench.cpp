// The device cost list and the device dBase table of generated devices whose lists run to 64 and
// to 512 pages of 80 lines (the table: as many records as the list has blocks), each written
// beside its target and renamed into place: the time grows with the pages, 512 pages within 10
// times of 64.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/masterdata/element_records.h"
#include "costlists/cost_lists.h"
#include "dbase/dbase_element_lists.h"
#include "store/list_page_store.h"
#include "store/list_state.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"

namespace {

constexpr int kBlocksPerPage = (80 - 3 - 2) / 10;  // blocks of 10 lines after a page head of 2

struct CostBenchFolders {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  CostBenchFolders() {
    CreateDirectoryA("C:\\Data", nullptr);
    CreateDirectoryA("C:\\Data\\List", nullptr);
    strcpy(listora::Store().listFolder, "C:\\Data\\");
  }
};

// A cost record with a comment of two lines, prices and two linked items.
void FillCost() {
  CostDataRecord& c = common::ElementRecords().cost;
  memset(&c, 0, sizeof c);
  strcpy(c.text, "A comment that runs over more than one line of forty-one characters.");
  c.values[0] = 12.5;
  c.values[1] = 0.25;
  strcpy(c.text798, "Brava Kft");
  for (int i = 0; i < 2; ++i) {
    c.lineValues[i] = i + 1;
    snprintf(c.lineCodes[i], sizeof c.lineCodes[i], "C-%i", i);
    snprintf(c.lineTexts[i], sizeof c.lineTexts[i], "Item %i", i);
  }
}

void WriteCostList(int blocks) {
  listora::OpenTextListFile("C:\\Data\\List\\KeszulekKoltseg.Txt");
  listora::CostList() = listora::CostListRun();
  listora::CostList().title1 = "Cost list";
  listora::CostList().database = "C:\\Data\\Keszulek.Msf";
  BeginCostList();
  for (int block = 0; block < blocks; ++block) {
    FillCost();
    char code[16];
    snprintf(code, sizeof code, "ART-%i", block);
    WriteCostItem(code);
  }
  WriteCostPageFoot();
  listora::CloseTextListFile();
}

void BM_DeviceCostList(benchmark::State& state) {
  CostBenchFolders folders;
  listora::ResetListState();
  const int blocks = static_cast<int>(state.range(0)) * kBlocksPerPage;
  for (auto _ : state) WriteCostList(blocks);
  state.SetItemsProcessed(state.iterations() * blocks);
  state.counters["pages"] = static_cast<double>(listora::CostList().pageCounter);
}
BENCHMARK(BM_DeviceCostList)
    ->Arg(testsupport::BenchmarkSize(64, 2))
    ->Arg(testsupport::BenchmarkSize(512, 4))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

// The device records of the same devices (no open database: the cost fields of a default record).
void WriteDeviceTable(int records) {
  listora::OpenDbfTable("KeszulekElem.Dbf", listora::DeviceDbfFields(), nullptr, "open");
  listora::ListLineInput& in = listora::LineInput();
  in = listora::ListLineInput();
  strcpy(in.names[0], "Main group");
  in.isNew[0] = true;
  for (int record = 0; record < records; ++record) {
    if (record % 10 == 0) {
      snprintf(in.names[1], sizeof in.names[1], "Group %i", record / 10);
      snprintf(in.names[2], sizeof in.names[2], "Device %i", record / 10);
      in.numbers[1] = in.numbers[2] = -1;
      in.isNew[1] = in.isNew[2] = true;
    }
    snprintf(in.names[3], sizeof in.names[3], "Type %i", record);
    in.numbers[3] = -1;
    FillDeviceDbfRecord(0);
  }
  listora::CloseDbfTable();
}

void BM_DeviceDbaseTable(benchmark::State& state) {
  CostBenchFolders folders;
  const int records = static_cast<int>(state.range(0)) * kBlocksPerPage;
  for (auto _ : state) WriteDeviceTable(records);
  state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_DeviceDbaseTable)
    ->Arg(testsupport::BenchmarkSize(64, 2))
    ->Arg(testsupport::BenchmarkSize(512, 4))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace
