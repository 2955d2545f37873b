// The accessory catalogue of a terminal maker's database as the terminal list's second
// manufacturer section reads it: the input is an article's data record (level 3, segment 4, its
// first 415 bytes, the code count at 100 among them) followed by its code segment (segment 5, the
// rest), under one group and type; the catalogue is loaded and written as text lines and as cost
// items. An article with more codes than an entry holds (512), or than its segment holds, is a
// fault.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/masterdata/name_lists.h"
#include "costlists/cost_lists.h"
#include "fuzz_support.h"
#include "makers/terminal_details.h"
#include "textlists/text_list_pages.h"

namespace {

constexpr int kAccessoryFuzzUnit = 22;
const short kAccessoryFuzzLevels[] = {4, 4, 4, 8, 0};
const char kCodeTag[] = "Terminal_KOD_V9.10";

std::string NameEntry(int16_t number, const char* name) {
  std::string item(23, '\0');
  memcpy(&item[0], &number, 2);
  memcpy(&item[2], name, strlen(name));
  return item;
}

bool NewAccessoryStore(const uint8_t* data, size_t size) {
  fuzz::MakeFolder("ZarvoWin32/Gyarto");
  fuzz::MakeFolder("ZarvoWin32/Data/List");
  DataBaseUnitClose(kAccessoryFuzzUnit);
  fuzz::RemoveFile("ZarvoWin32/Gyarto/Tartozek.Msf");
  if (DataBaseUnitNewOpen(kAccessoryFuzzUnit, "C:\\ZarvoWin32\\Gyarto\\Tartozek.Msf", kAccessoryFuzzLevels) < 0)
    return false;
  std::string groups = NameEntry(1, "Hidak"), types = NameEntry(2, "FBS");
  std::string articles = std::string(kCodeTag, sizeof kCodeTag) + NameEntry(3, "FBS 2-5");
  DataNameListKI(kAccessoryFuzzUnit, 0, 23, &groups[0], 2, 1);
  DataNameListKI(kAccessoryFuzzUnit, 1, 23, &types[0], 1, 1);
  DataNameListKI_Version(kAccessoryFuzzUnit, 2, 23, &articles[0], 2, 1, kCodeTag, sizeof kCodeTag);
  const size_t record = size < static_cast<size_t>(listora::kAccessoryRecordBytes) ? size : listora::kAccessoryRecordBytes;
  DataBaseSegmensWrite(kAccessoryFuzzUnit, 3, 3, 4, data, static_cast<int>(record));
  DataBaseSegmensWrite(kAccessoryFuzzUnit, 3, 3, 5, data + record, static_cast<int>(size - record));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!NewAccessoryStore(data, size)) return 0;
  listora::ClearAccessoryCatalogue();
  listora::LoadAccessoryCatalogue(kAccessoryFuzzUnit, 2);
  const size_t segment = size > static_cast<size_t>(listora::kAccessoryRecordBytes) ? size - listora::kAccessoryRecordBytes : 0;
  for (const listora::AccessoryGroup& g : listora::AccessoryCatalogue())
    for (const listora::AccessoryType& t : g.types)
      for (const listora::AccessoryArticle& a : t.articles) {
        if (a.codes.size() > static_cast<size_t>(listora::kArticleCodeLimit)) abort();
        if (a.codes.size() > segment / listora::kArticleCodeBytes) abort();
      }
  if (listora::OpenTextListFile("C:\\ZarvoWin32\\Data\\List\\Tartozek.Txt")) {
    listora::TextList().kind = listora::kAccessories;
    SetAccessoryListWidth();
    listora::WriteAccessoryCatalogue(1, kAccessoryFuzzUnit);
    listora::CloseTextListFile();
  }
  if (listora::OpenTextListFile("C:\\ZarvoWin32\\Data\\List\\SorkapocsKoltseg.Txt")) {
    listora::CostList() = listora::CostListRun();
    BeginCostList();
    listora::WriteAccessoryCatalogue(2, kAccessoryFuzzUnit);
    listora::CloseTextListFile();
  }
  listora::ClearAccessoryCatalogue();
  DataBaseUnitClose(kAccessoryFuzzUnit);
  return 0;
}

// Articles as the maker's catalogue stores them: three codes, 600 claimed over 600 stored, and 40
// claimed over two stored.
void WriteSeeds(fuzz::Seeds& seeds) {
  auto article = [](int32_t claimed, int stored) {
    std::string b(static_cast<size_t>(listora::kAccessoryRecordBytes), '\0');
    memcpy(&b[0], "Phoenix", 7);
    memcpy(&b[24], "3030161", 7);
    const double price = 2.5;
    memcpy(&b[72], &price, sizeof price);
    const int32_t number = 17;
    memcpy(&b[96], &number, 4);
    memcpy(&b[100], &claimed, 4);
    for (int i = 0; i < stored; ++i) {
      std::string code(static_cast<size_t>(listora::kArticleCodeBytes), '\0');
      snprintf(&code[0], 20, "KOD-%i", i + 1);
      b += code;
    }
    return b;
  };
  seeds.push_back({"three_codes.art", article(3, 3)});
  seeds.push_back({"claims_600.art", article(600, 600)});
  seeds.push_back({"claims_more_than_stored.art", article(40, 2)});
}
