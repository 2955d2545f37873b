// A master-data element's cost record as the cost list and the dBase table read it: the input is
// segment 3 of a material (any bytes: the comment without a zero, counts beyond the twelve linked
// items, any numbers). The cost block's lines stay within their 70 columns and four-space indent,
// the comment within its 39 slots, and the table's record keeps its length with no byte below 32.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/element_records.h"
#include "costlists/cost_lists.h"
#include "dbase/dbase_element_lists.h"
#include "fuzz_support.h"
#include "store/list_page_store.h"
#include "textlists/text_list_pages.h"

namespace {

const char kStore[] = "C:\\ZarvoWin32\\Data\\Anyagok.Msf";
const char kList[] = "ZarvoWin32/Data/List/EgyebKoltseg.Txt";
constexpr int kUnit = 40;

void Bind() {
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  listora::Store() = listora::ListStore();
  strcpy(listora::Store().listFolder, "C:\\ZarvoWin32\\Data\\");
  fuzz::MakeFolder("ZarvoWin32/Data/List");
}

// The record stored as segment 3 of material 5 and read back as the lists read it.
void Store(const void* data, size_t size) {
  fuzz::RemoveFile("ZarvoWin32/Data/Anyagok.Msf");
  const short levels[] = {1, 8, 8, 8, 0, 0};
  if (DataBaseUnitNewOpen(kUnit, kStore, levels) < 0) abort();
  DataBaseSegmensWrite(kUnit, 3, 5, 3, data, static_cast<int>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bind();
  Store(data, size);
  ReadCostData(kUnit, 3, 5, 3);
  // The cost block.
  if (!listora::OpenTextListFile(std::string(listora::Store().listFolder) + "List\\EgyebKoltseg.Txt")) abort();
  listora::CostList() = listora::CostListRun();
  listora::CostList().pageLength = 20;
  WriteCostItem("CODE-5");
  for (const auto& slot : listora::CostList().comment)
    if (strnlen(slot, sizeof slot) > 41) abort();
  WriteCostPageFoot();
  if (!listora::CloseTextListFile()) abort();
  const std::string list = fuzz::ReadFile(kList);
  for (size_t at = 0, next; at < list.size(); at = next + 2) {
    next = list.find("\r\n", at);
    if (next == std::string::npos) next = list.size();
    std::string line = list.substr(at, next - at);
    if (!line.empty() && line[0] == '\x0c') line.erase(0, 1);
    if (line.size() > 4 + listora::kCostLineChars) abort();
  }
  // The dBase record of the same cost data.
  if (!listora::OpenDbfTable("EgyebElem.Dbf", listora::DeviceDbfFields(), nullptr, "open")) abort();
  listora::CurrentDbfTable()->BeginRecord();
  listora::FillDbfCostFields(true, kUnit, 3, 5, 3);
  const std::string record = listora::CurrentDbfTable()->record();
  if (static_cast<int>(record.size()) != listora::CurrentDbfTable()->recordLength()) abort();
  listora::CurrentDbfTable()->WriteRecord();
  listora::CloseDbfTable();
  const std::string table = fuzz::ReadFile("ZarvoWin32/Data/List/EgyebElem.Dbf");
  if (table.size() != 2913u + 1612u + 1u) abort();
  for (size_t i = 2913; i + 1 < table.size(); ++i)
    if (static_cast<unsigned char>(table[i]) < 32) abort();
  DataBaseUnitClose(kUnit);
  return 0;
}

// Records as the cost entry writes them: an empty one, and one with a broken comment, prices and
// three linked items.
void WriteSeeds(fuzz::Seeds& seeds) {
  Bind();
  CostDataRecord& c = common::ElementRecords().cost;
  memset(&c, 0, sizeof c);
  strcpy(c.tag, "CostData_V10.0");
  Store(&c, sizeof c);
  WriteCostData(kUnit, 3, 5, 3);
  DataBaseUnitClose(kUnit);
  Store(&c, sizeof c);
  std::vector<char> bytes(sizeof c);
  int length = 0;
  DataBaseSegmensRead(kUnit, 3, 5, 3, bytes.data(), static_cast<int>(bytes.size()), &length);
  DataBaseUnitClose(kUnit);
  seeds.push_back({"empty.seg", std::string(bytes.data(), static_cast<size_t>(length))});
  strcpy(c.text, "\r\nA comment of more than forty-one characters, broken at its spaces.\r\nEnd");
  c.values[0] = 12.75;
  c.values[1] = 0.5;
  strcpy(c.quantityUnit, "db");
  strcpy(c.text798, "Brava Kft");
  c.flag = 1;
  for (int i = 0; i < 3; ++i) {
    c.lineValues[i] = i + 1;
    snprintf(c.lineCodes[i], sizeof c.lineCodes[i], "C-%i", i);
    snprintf(c.lineTexts[i], sizeof c.lineTexts[i], "Item %i", i);
    c.lineNumbers[i] = i;
  }
  seeds.push_back({"comment_and_items.seg", std::string(reinterpret_cast<const char*>(&c), sizeof c)});
}
