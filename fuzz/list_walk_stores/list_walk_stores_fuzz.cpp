// The master stores as the list walkers read them: the input is a kind byte (devices, cables,
// terminals, materials) and the name lists of the store's elements, each its stored count (16 bits),
// a 16-bit length and its bytes (counts beyond the largest count or the bytes, element numbers 0,
// negative or beyond the level, another tag, short lists). The walk with an operation and the count pass end, count alike, hand
// over only indexes of their lists and keep every level name ended within its field.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/name_lists.h"
#include "fuzz_support.h"
#include "records/ond.h"
#include "store/list_page_store.h"
#include "walkers/list_walk_state.h"
#include "walkers/list_walkers.h"

namespace {

const char kStorePath[] = "C:\\ZarvoWin32\\Data\\Walked.Msf";
constexpr int kUnit = 41;
constexpr int kKinds = 4;
// The elements whose segment 1 the input fills, in order: the root, and three of each level.
struct Slot {
  int level, element;
};
const Slot kSlots[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}};
using Walk = void (*)(int, listora::RecordOperation);
const Walk kWalks[kKinds] = {listora::WalkDevices, listora::WalkCables, listora::WalkTerminals, listora::WalkMaterials};

Ond& Application() {
  static Ond ond;
  return ond;
}

int& Handed() {
  static int handed = 0;
  return handed;
}

void CheckHandOver(int index) {
  if (index < -1 || index >= 256) abort();
  const listora::ListLineInput& in = listora::LineInput();
  for (const auto& name : in.names)
    if (strnlen(name, sizeof name) >= sizeof name) abort();
  ++Handed();
}

void Bind() {
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  memset(&Application(), 0, sizeof(Ond));
  Application().OperationRunFlag = 1;
  common::Module().ond = &Application();
  listora::Store() = listora::ListStore();
  strcpy(listora::Store().listFolder, "C:\\ZarvoWin32\\Data\\");
  fuzz::MakeFolder("ZarvoWin32/Data");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bind();
  if (size < 1) return 0;
  const uint8_t* p = data + 1;
  const uint8_t* end = data + size;
  const int kind = data[0] % kKinds;
  fuzz::RemoveFile("ZarvoWin32/Data/Walked.Msf");
  const short levels[] = {8, 8, 8, 8, 8, 0};
  if (DataBaseUnitNewOpen(kUnit, kStorePath, levels) < 0) abort();
  for (const Slot& slot : kSlots) {
    int16_t count = 0;
    uint16_t length = 0;
    if (!fuzz::Take(p, end, &count) || !fuzz::Take(p, end, &length)) break;
    const size_t taken = length < static_cast<size_t>(end - p) ? length : static_cast<size_t>(end - p);
    DataBaseJellemzoWrite(kUnit, slot.level, slot.element, &count, 1);
    DataBaseSegmensWrite(kUnit, slot.level, slot.element, 1, p, static_cast<int>(taken));
    p += taken;
  }
  Handed() = 0;
  kWalks[kind](kUnit, CheckHandOver);
  const int counted = listora::WalkState().recordCount;
  if (Handed() != counted) abort();
  kWalks[kind](kUnit, nullptr);
  if (listora::WalkState().recordCount != counted) abort();
  DataBaseUnitClose(kUnit);
  return 0;
}

// Stores as the system's list writers leave them: a device branch down to two types, cable types
// with their cables, terminal groups with types and codes, materials with an empty group.
void WriteSeeds(fuzz::Seeds& seeds) {
  Bind();
  struct Item {
    int element;
    const char* name;
  };
  // One name list as the writers store it, read back as the segment's bytes.
  const auto list = [](const char* tag, int itemSize, std::vector<Item> items) {
    fuzz::RemoveFile("ZarvoWin32/Data/Walked.Msf");
    const short levels[] = {8, 8, 8, 8, 8, 0};
    if (DataBaseUnitNewOpen(kUnit, kStorePath, levels) < 0) abort();
    const int tagLength = tag ? static_cast<int>(strlen(tag)) + 1 : 0;
    std::vector<char> buffer(static_cast<size_t>(tagLength + (items.size() + 1) * itemSize), 0);
    if (tag) memcpy(buffer.data(), tag, static_cast<size_t>(tagLength));
    for (size_t i = 0; i < items.size(); ++i) {
      const int16_t element = static_cast<int16_t>(items[i].element);
      memcpy(buffer.data() + tagLength + i * itemSize, &element, sizeof element);
      strncpy(buffer.data() + tagLength + i * itemSize + 2, items[i].name, static_cast<size_t>(itemSize - 3));
    }
    const int count = static_cast<int>(items.size());
    if (tag) DataNameListKI_Version(kUnit, 0, itemSize, buffer.data(), 1, count, tag, tagLength);
    else DataNameListKI(kUnit, 0, itemSize, buffer.data(), 1, count);
    char bytes[9000] = {0};
    int length = 0;
    DataBaseSegmensRead(kUnit, 0, 1, 1, bytes, sizeof bytes, &length);
    DataBaseUnitClose(kUnit);
    const int16_t stored = static_cast<int16_t>(count);
    const uint16_t prefix = static_cast<uint16_t>(length);
    return std::string(reinterpret_cast<const char*>(&stored), sizeof stored) +
           std::string(reinterpret_cast<const char*>(&prefix), sizeof prefix) + std::string(bytes, static_cast<size_t>(length));
  };
  const std::string none(4, '\0');
  // Slots: root, level 0 elements 2..4, level 1 elements 1..3, level 2 elements 1..3, level 3 1.
  seeds.push_back({"devices.bin", std::string(1, '\0') + list("NameList_V10.0", 39, {{2, "Main"}}) +
                                      list("NameList_V10.0", 39, {{1, "Group"}}) + none + none +
                                      list("NameList_V10.0", 39, {{1, "Device"}, {2, "Empty"}}) + none + none +
                                      list("TypeList_V10.0", 43, {{1, "T1"}, {0, "Zero"}, {2, "T2"}})});
  seeds.push_back({"cables.bin", std::string(1, '\1') + list("CableType_V10.0", 31, {{1, "NYY"}, {2, "NYM"}}) + none +
                                     none + none + list("CableConstruct_V10.0", 31, {{1, "4x2.5"}, {2, "3x1.5"}})});
  seeds.push_back({"terminals.bin", std::string(1, '\2') + list(nullptr, 23, {{1, "Rail"}, {2, "Empty"}}) + none +
                                        none + none + list(nullptr, 23, {{1, "UK 5"}}) + none + none +
                                        list("Terminal_KOD_V9.10", 23, {{1, "K-1"}, {2, "K-2"}})});
  seeds.push_back({"materials.bin", std::string(1, '\3') + list("Material_V10.0", 47, {{1, "Ducts"}, {2, "Empty"}}) +
                                        none + none + none + list("Material_V10.0", 47, {{1, "Sub"}}) + none + none +
                                        list("Material_V10.0", 47, {{1, "A"}, {-3, "Bad"}, {300, "Far"}})});
  // Each seed walks records, so that the target starts from stores the walkers go through.
  for (const fuzz::Seed& seed : seeds) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.bytes.data()), seed.bytes.size());
    if (Handed() < 2) abort();
  }
}
