// The function catalogue readers: the input is an element in the layout of fuzz::ElementInput,
// written as elements 3 and 4 of level 0 of a fresh store (its name the tab title, its first
// segment the catalogue block). The catalogue of element 3 is loaded (a block of an older loader
// converted first) and every record it counts is touched; the tab titles are read. A kind outside
// 1 to 4 on success, a count outside 0 to 3830, a block of another size than its count gives, or
// a title without its zero is a fault.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "fuzz_support.h"
#include "store_element.h"
#include "terminals/function_catalogue.h"

namespace {

constexpr int kUnit = 20;
const short kLevelSizes[] = {16, 16, 16, 16, 0};

bool NewStore() {
  fuzz::MakeFolder("ZarvoWin32/Data");
  DataBaseUnitClose(kUnit);
  fuzz::RemoveFile("ZarvoWin32/Data/Katalog.Msf");
  return DataBaseUnitNewOpen(kUnit, "C:\\ZarvoWin32\\Data\\Katalog.Msf", kLevelSizes) >= 0;
}

// A catalogue of groups of two functions each, in the current layout or as an older loader wrote
// it (the 4-byte head and the shorter records).
std::string Catalogue(int kind, int count, bool older = false) {
  datora::FunctionCatalogueHead head = {};
  head.kind = static_cast<int16_t>(kind);
  head.count = static_cast<int16_t>(count);
  memcpy(head.version, common::kFunctionCatalogueVersion, sizeof common::kFunctionCatalogueVersion);
  std::string out(reinterpret_cast<const char*>(&head), older ? common::kOldFunctionCatalogueHeadBytes : sizeof head);
  const int recordBytes = older ? (kind == 1 ? common::kOldTerminalFunctionRecordBytes : common::kOldAccessoryFunctionRecordBytes)
                                : common::FunctionRecordBytesOf(kind);
  for (int i = 0; i < count; ++i) {
    std::string record(static_cast<size_t>(recordBytes), '\0');
    snprintf(&record[0], 21, "Group %i", i / 2);
    record[21] = static_cast<char>(i / 2);
    snprintf(&record[23], 21, "Function %i", i);
    record[44] = static_cast<char>(i);
    snprintf(&record[46], 11, "Item %hu", static_cast<unsigned short>(i));
    out += record;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);
  if (!NewStore()) return 0;
  fuzz::WriteStoreElement(kUnit, 0, 3, input);
  fuzz::WriteStoreElement(kUnit, 0, 4, input);
  const int kind = datora::LoadFunctionCatalogue(kUnit, 3);
  const datora::LoadedCatalogue& c = datora::FunctionCatalogue();
  if (kind > 0) {
    if (kind > 4 || c.count < 0 || c.count > datora::kCatalogueMaxRecords || !c.block) abort();
    if (c.blockBytes != datora::kCatalogueHeadBytes + c.count * c.recordBytes) abort();
    unsigned sum = 0;
    for (int i = 0; i < c.count; ++i) sum += c.Record(i)[c.recordBytes - 1];
    if (sum > static_cast<unsigned>(c.count) * 255u) abort();
  }
  datora::CatalogueNameTable table;
  datora::ReadFunctionCatalogueNames(kUnit, true, &table);
  if (table.count < 0 || table.count > datora::kCatalogueElements) abort();
  for (int i = 0; i < table.count; ++i)
    if (strnlen(table.entries[i].name, sizeof table.entries[i].name) >= sizeof table.entries[i].name) abort();
  datora::FreeFunctionCatalogue();
  DataBaseUnitClose(kUnit);
  return 0;
}

// Catalogues as the loader writes them: one of terminal functions, one of accessory functions.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::ElementInput terminals;
  terminals.name = "Funkciok";
  terminals.segments = {Catalogue(1, 4)};
  seeds.push_back({"terminal_functions.bin", fuzz::ElementInputBytes(terminals)});
  fuzz::ElementInput accessories;
  accessories.name = "Tartozekok";
  accessories.segments = {Catalogue(2, 3)};
  seeds.push_back({"accessory_functions.bin", fuzz::ElementInputBytes(accessories)});
  fuzz::ElementInput old;
  old.name = "Regi";
  old.segments = {Catalogue(1, 3, true)};
  seeds.push_back({"old_terminal_functions.bin", fuzz::ElementInputBytes(old)});
  old.segments = {Catalogue(4, 2, true)};
  seeds.push_back({"old_accessory_functions.bin", fuzz::ElementInputBytes(old)});
}
