// The where-used search of a device store: the input gives the store's elements piece by piece,
// each piece a level byte, an element byte, a segment byte (0: the element's attribute value, the
// count of its child list) and a two-byte length before its bytes. The search of every symbol kind
// must read each element once, however its lists name the elements: at most one row per device
// type and per nominal datum, each with no more symbols than a structure holds.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "symbols/symbol_usage.h"

namespace {

constexpr int kUnit = 22;
constexpr int kElements = 8;
constexpr int kLevels = 5;
constexpr int kSegments = 7;
const char kStore[] = "C:\\ZarvoWin32\\Data\\Keszulek.Msf";
const short kLevelSizes[] = {kElements, kElements, kElements, kElements, kElements, 0};

bool NewStore() {
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Keszulek.Msf");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  if (DataBaseUnitNewOpen(kUnit, kStore, kLevelSizes) < 0) return false;
  for (int level = 0; level < kLevels; ++level)
    for (int element = 1; element <= kElements; ++element)
      if (DataBaseSetSegmens(kUnit, level, element, kSegments - 1) < 0) return false;
  return true;
}

std::string Piece(int level, int element, int segment, const std::string& bytes) {
  std::string out;
  out += static_cast<char>(level);
  out += static_cast<char>(element);
  out += static_cast<char>(segment);
  out += static_cast<char>(bytes.size() & 0xFF);
  out += static_cast<char>(bytes.size() >> 8);
  return out + bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200000 || !NewStore()) return 0;
  for (size_t at = 0; at + 5 <= size;) {
    const int level = data[at] % kLevels;
    const int element = data[at + 1] % kElements + 1;
    const int segment = data[at + 2] % kSegments;
    const size_t length = data[at + 3] | static_cast<size_t>(data[at + 4]) << 8;
    at += 5;
    const size_t take = length < size - at ? length : size - at;
    if (segment == 0) {
      int16_t value = 0;
      memcpy(&value, data + at, take < sizeof value ? take : sizeof value);
      DataBaseJellemzoWrite(kUnit, level, element, &value, 1);
    } else {
      DataBaseSegmensWrite(kUnit, level, element, segment, data + at, static_cast<int>(take));
    }
    at += take;
  }
  for (int kind = 1; kind <= 4; ++kind) {
    std::vector<datora::TypeUserRow> rows;
    datora::SearchDeviceStore(kUnit, kind, "Fuzz", rows);
    // Each type and nominal element gives at most one row.
    if (rows.size() > static_cast<size_t>(2 * kElements)) abort();
    for (const datora::TypeUserRow& row : rows)
      if (row.symbols.size() > static_cast<size_t>(DEVICE_CONNECT_POINTS_MAX)) abort();
  }
  DataBaseUnitClose(kUnit);
  return 0;
}

// A store as the editors write it: main group 2 / group 1 / name 1 with the types 1 (circuit
// symbols 1 and 2055) and 2 (arrangement symbol 12 on its nominal datum 1), read back piece by
// piece; and one whose group list names its main group twice.
void WriteSeeds(fuzz::Seeds& seeds) {
  if (!NewStore()) return;
  const auto list = [](int level, int parent, const std::vector<std::pair<int, std::string>>& children, int itemBytes,
                       const char* tag, int tagBytes) {
    std::vector<char> buffer(static_cast<size_t>(tagBytes + itemBytes * 8), 0);
    for (size_t i = 0; i < children.size(); ++i) {
      char* item = buffer.data() + tagBytes + i * static_cast<size_t>(itemBytes);
      const int16_t number = static_cast<int16_t>(children[i].first);
      memcpy(item, &number, 2);
      memcpy(item + 2, children[i].second.c_str(), children[i].second.size());
    }
    DataNameListKI_Version(kUnit, level, itemBytes, buffer.data(), parent, static_cast<int>(children.size()), tag, tagBytes);
  };
  list(0, 1, {{2, "M1"}}, 39, "NameList_V10.0", 15);
  list(0, 2, {{1, "G1"}}, 39, "NameList_V10.0", 15);
  list(1, 1, {{1, "N1"}}, 39, "NameList_V10.0", 15);
  list(2, 1, {{1, "T1"}, {2, "T2"}}, 43, "TypeList_V10.0", 15);
  list(3, 2, {{1, "16A 230V"}}, 69, "NominalList_V10.0", 18);
  DeviceConnectPointList& points = common::DeviceConnectPoints();
  memset(&points, 0, sizeof points);
  points.count = 2;
  points.items[0].symbol_number = 1;
  points.items[1].symbol_number = 2055;
  WriteDeviceSymbolConnectPoints(kUnit, 1, 1);
  const int16_t reference[2] = {5012, 0};
  DataBaseSegmensWrite(kUnit, 4, 1, 6, reference, 2);
  std::string store;
  for (int level = 0; level < kLevels; ++level)
    for (int element = 1; element <= kElements; ++element) {
      int16_t value = 0;
      if (DataBaseJellemzoRead(kUnit, level, element, &value, 1) >= 0 && value != 0)
        store += Piece(level, element - 1, 0, std::string(reinterpret_cast<const char*>(&value), sizeof value));
      for (int segment = 1; segment < kSegments; ++segment) {
        static char bytes[65535];
        int length = 0;
        if (DataBaseSegmensRead(kUnit, level, element, segment, bytes, sizeof bytes, &length) >= 0 && length > 0)
          store += Piece(level, element - 1, segment, std::string(bytes, static_cast<size_t>(length)));
      }
    }
  DataBaseUnitClose(kUnit);
  seeds.push_back({"device_store.bin", store});
  std::string twice(15, '\0');
  memcpy(&twice[0], "NameList_V10.0", 15);
  for (int i = 0; i < 2; ++i) {
    std::string item(39, '\0');
    item[0] = 2;
    memcpy(&item[2], "M1", 2);
    twice += item;
  }
  const int16_t two = 2;
  seeds.push_back({"group_named_twice.bin", store + Piece(0, 0, 0, std::string(reinterpret_cast<const char*>(&two), 2)) +
                                               Piece(0, 0, 1, twice)});
}
