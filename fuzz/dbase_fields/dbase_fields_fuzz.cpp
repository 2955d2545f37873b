// The records the material dBase table is filled from: the input is the child list of the
// material store's first group (segment 1 of its element: any tag, count and items, names without
// a zero and numbers beyond the store), walked as the table's run walks it. The table either keeps
// its frame (head, whole records of 285 bytes with no byte below 32, the end byte) or is not put in
// place; a number too wide for its field never reaches it cut.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <listora/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "store/list_page_store.h"

namespace {

const char kStore[] = "C:\\ZarvoWin32\\Data\\Anyagok.Msf";
const char kTable[] = "ZarvoWin32/Data/List/EgyebElem.Dbf";
constexpr int kUnit = 41;
const char kTag[] = "Material_V10.0";

void Bind() {
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  listora::Store() = listora::ListStore();
  strcpy(listora::Store().listFolder, "C:\\ZarvoWin32\\Data\\");
  fuzz::MakeFolder("ZarvoWin32/Data/List");
}

// A store with one group (element 1 of level 1) whose material list is the input.
void MakeStore(const void* data, size_t size) {
  fuzz::RemoveFile("ZarvoWin32/Data/Anyagok.Msf");
  const short levels[] = {1, 8, 8, 8, 0, 0};
  if (DataBaseUnitNewOpen(kUnit, kStore, levels) < 0) abort();
  std::string top(sizeof kTag + 2 * 47, '\0');
  memcpy(&top[0], kTag, sizeof kTag);
  const int16_t one = 1;
  memcpy(&top[sizeof kTag], &one, sizeof one);
  memcpy(&top[sizeof kTag + 2], "Group", 5);
  DataBaseJellemzoWrite(kUnit, 0, 1, &one, 1);
  DataBaseSegmensWrite(kUnit, 0, 1, 1, top.data(), static_cast<int>(top.size()));
  DataBaseNameWrite(kUnit, 1, 1, "Group");
  int16_t count = 0;
  if (size >= 2) memcpy(&count, data, 2);
  DataBaseJellemzoWrite(kUnit, 1, 1, &count, 1);
  if (size > 2) DataBaseSegmensWrite(kUnit, 1, 1, 1, static_cast<const char*>(data) + 2, static_cast<int>(size - 2));
  DataBaseNameWrite(kUnit, 2, 3, "Material with a name of more than forty-one characters in it");
  DataBaseUnitClose(kUnit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bind();
  fuzz::RemoveFile(kTable);
  MakeStore(data, size);
  const int result = ListoraWriteDbf(kUnit, 0, "Anyagok");
  const std::string table = fuzz::ReadFile(kTable);
  if (result != 0) {
    if (!table.empty()) abort();
    return 0;
  }
  if (table.size() < 514 || (table.size() - 514) % 285 != 0 || static_cast<unsigned char>(table.back()) != 0x1A) abort();
  uint32_t records = 0;
  memcpy(&records, table.data() + 4, sizeof records);
  if (513u + records * 285u + 1u != table.size()) abort();
  for (size_t i = 513; i + 1 < table.size(); ++i)
    if (static_cast<unsigned char>(table[i]) < 32) abort();
  return 0;
}

// Lists as the master-database module stores them: two materials, and one with a long name.
void WriteSeeds(fuzz::Seeds& seeds) {
  std::string list(2, '\0');
  const int16_t two = 2;
  memcpy(&list[0], &two, 2);
  list += std::string(kTag, sizeof kTag);
  std::string item(47, '\0');
  const int16_t three = 3, four = 4;
  memcpy(&item[0], &three, 2);
  memcpy(&item[2], "Duct 40", 7);
  list += item;
  memcpy(&item[0], &four, 2);
  memcpy(&item[2], "Duct 60 with a name of forty-four characters", 44);
  list += item;
  seeds.push_back({"two_materials.lst", list});
  std::string one = list.substr(0, 2 + sizeof kTag + 47);
  const int16_t count = 1;
  memcpy(&one[0], &count, 2);
  seeds.push_back({"one_material.lst", one});
}
