// The function lists of a terminal maker's database as the terminal list's third manufacturer
// section reads and prints them: the input is segment 1 of every function store (level 0, elements
// 3 to 12) of a fresh maker's store, in any layout and with any count; the ten lists are collected
// and printed into a text list. A list holding more entries than a store may hold (3830), or of
// another entry size than its kind's, is a fault.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/masterdata/function_catalogues.h"
#include "fuzz_support.h"
#include "makers/function_lists.h"
#include "textlists/text_list_pages.h"

namespace {

constexpr int kMakerListUnit = 21;
const short kMakerListLevels[] = {12, 0, 0, 0};

bool NewMakerStore(const uint8_t* data, size_t size) {
  fuzz::MakeFolder("ZarvoWin32/Gyarto");
  fuzz::MakeFolder("ZarvoWin32/Data/List");
  DataBaseUnitClose(kMakerListUnit);
  fuzz::RemoveFile("ZarvoWin32/Gyarto/Maker.Msf");
  if (DataBaseUnitNewOpen(kMakerListUnit, "C:\\ZarvoWin32\\Gyarto\\Maker.Msf", kMakerListLevels) < 0) return false;
  for (int element = 3; element <= 12; ++element)
    DataBaseSegmensWrite(kMakerListUnit, 0, element, 1, data, static_cast<int>(size));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!NewMakerStore(data, size)) return 0;
  listora::ClearFunctionLists();
  listora::CollectFunctionLists(kMakerListUnit);
  for (int i = 0; i < listora::kFunctionListKinds; ++i) {
    const listora::FunctionListCollection& c = listora::FunctionListOf(i);
    if (c.Count() > common::kFunctionCatalogueMaxRecords) abort();
    const int expected = listora::kFunctionListKindTable[i].entryKind == 1 ? common::kTerminalFunctionRecordBytes
                                                                          : common::kAccessoryFunctionRecordBytes;
    if (c.Count() > 0 && c.entryBytes != expected) abort();
  }
  if (listora::OpenTextListFile("C:\\ZarvoWin32\\Data\\List\\Funkciok.Txt")) {
    listora::TextList().kind = listora::kFunctions;
    SetAccessoryFunctionListWidth();
    listora::WriteFunctionLists(1);
    listora::CloseTextListFile();
  }
  listora::ClearFunctionLists();
  DataBaseUnitClose(kMakerListUnit);
  return 0;
}

// Stores as the catalogue's loaders wrote them: two terminal functions with linked places in the
// current layout, two accessory functions in the older one, and both claiming more entries than
// they hold.
void WriteSeeds(fuzz::Seeds& seeds) {
  auto store = [](int kind, int count, int claimed, bool old) {
    std::string b(old ? 4 : 10, '\0');
    const int16_t k = static_cast<int16_t>(kind), n = static_cast<int16_t>(claimed);
    memcpy(&b[0], &k, 2);
    memcpy(&b[2], &n, 2);
    if (!old) memcpy(&b[4], common::kFunctionCatalogueVersion, sizeof common::kFunctionCatalogueVersion);
    const int bytes = old ? (kind == 1 ? common::kOldTerminalFunctionRecordBytes : common::kOldAccessoryFunctionRecordBytes)
                          : common::FunctionRecordBytesOf(kind);
    for (int i = 0; i < count; ++i) {
      std::string r(static_cast<size_t>(bytes), '\0');
      snprintf(&r[0], 21, "Group %i", i / 2);
      r[21] = static_cast<char>(1 + i / 2);
      snprintf(&r[23], 21, "Type %i", i);
      r[44] = static_cast<char>(1 + i);
      snprintf(&r[46], 11, "Item %hu", static_cast<unsigned short>(i));
      r[old ? 57 : 67] = static_cast<char>(1 + i);
      const int item = kind == 1 ? (old ? 177 : 207) : (old ? 59 : 69);
      const int counted = kind == 1 ? (old ? 198 : 228) : (old ? 80 : 90);
      snprintf(&r[static_cast<size_t>(item)], 21, "Part %i", i);
      r[static_cast<size_t>(counted)] = 2;
      b += r;
    }
    return b;
  };
  seeds.push_back({"terminal_functions.seg", store(1, 2, 2, false)});
  seeds.push_back({"older_accessories.seg", store(2, 2, 2, true)});
  seeds.push_back({"claims_5000.seg", store(3, 2, 5000, false)});
  seeds.push_back({"older_claims_more.seg", store(1, 3, 40, true)});
}
