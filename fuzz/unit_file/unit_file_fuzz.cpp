// Record-database unit files: the input is a store file opened read-only and read whole: levels
// and their capacities, free elements, every element's name, times, attribute record, segment
// count and lengths and each segment's bytes, the store's times and figures. A copy is then opened
// read-write and changed (a name, a segment, an attribute record, a level cut) and closed.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "cable_project.h"
#include "common/fieldfiles/list_files.h"
#include "devices/device_references.h"
#include "devices/devices_per_place.h"
#include "fuzz_support.h"
#include "tabulon.h"
#include "tabulon_testing.h"

namespace {

constexpr int kUnit = 20;
constexpr int kElementsRead = 64;  // per level: enough for any seed, bounded for the fuzzer's speed
constexpr int kSegmentsRead = 16;

void Quiet(int, const char*) {}

void ReadStore() {
  static char buffer[65536];
  for (int level = 0; level < TABULON_LEVELS; ++level) {
    int capacity = 0, free = 0;
    GetHiearcElems(kUnit, level, &capacity);
    DataBaseFirstEmpty(kUnit, level, 1, &free);
    for (int element = 1; element <= kElementsRead; ++element) {
      if (DataBaseCheck(kUnit, level, element) != 0) continue;
      char name[TABULON_MAX_NAME + 1];
      DataBaseNameRead(kUnit, level, element, name, sizeof name);
      DataBaseNameRead(kUnit, level, element, name, 3);
      SYSTEMTIME created, modified;
      DataBaseGetElemTime(kUnit, level, element, &created, &modified);
      uint16_t words[TABULON_MAX_ATTRIBUTE_WORDS];
      DataBaseJellemzoRead(kUnit, level, element, words, TABULON_MAX_ATTRIBUTE_WORDS);
      int count = 0, sizes[kSegmentsRead] = {};
      DataBaseGetSegmens(kUnit, level, element, &count, sizes, kSegmentsRead);
      for (int segment = 1; segment <= count && segment <= kSegmentsRead; ++segment) {
        int length = 0;
        DataBaseSegmensRead(kUnit, level, element, segment, buffer, sizeof buffer, &length);
        DataBaseSegmensRead(kUnit, level, element, segment, buffer, 1, &length);
      }
    }
  }
  SYSTEMTIME created, modified, compacted;
  DataBaseGetTime(kUnit, &created, &modified, &compacted);
  long lost = 0, size = 0;
  DataBaseGetLostSpace(kUnit, &lost, &size);
}

void ChangeStore() {
  DataBaseNameWrite(kUnit, 1, 1, "Fuzz");
  DataBaseSegmensWrite(kUnit, 1, 1, 2, "segment", 7);
  const uint16_t words[4] = {1, 2, 3, 4};
  DataBaseJellemzoWrite(kUnit, 1, 2, words, 4);
  DataBaseSetSegmens(kUnit, 2, 3, 1);
  ReduceDataHiearc(kUnit, 2, 2);
  DataBaseDeleteElem(kUnit, 1, 2);
  DataBaseUnitCloseOpen(kUnit);
}

void Forget(const std::string& file) {
  for (const char* end : {"", "-wal", "-shm", "-journal"}) fuzz::RemoveFile(file + end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tabulon::testing::Reset();
  DataBaseSetErrorMapping(Quiet);
  for (const char* file : {"ZarvoWin32/Data/Read.Dat", "ZarvoWin32/Data/Write.Dat"}) {
    Forget(file);
    if (!fuzz::WriteFile(file, data, size)) return 0;
  }
  if (DataBaseUnitOpen(kUnit, "C:\\ZarvoWin32\\Data\\Read.Dat", 0) >= 0) {
    ReadStore();
    DataBaseUnitClose(kUnit);
  }
  if (DataBaseUnitOpen(kUnit, "C:\\ZarvoWin32\\Data\\Write.Dat", 1) >= 0) {
    ChangeStore();
    ReadStore();
    DataBaseUnitClose(kUnit);
  }
  return 0;
}

namespace {

// The device lists the plan analysis leaves in a field's folder, as its steps write them:
// "Aparat.Inf" with the entries of a device of two symbol parts and three terminal points, and
// "PlaceAparat.Inf" with a place's list, current and in the older "V6.0" form the step brings up.
void WriteAnalysisUnitSeeds(fuzz::Seeds& seeds) {
  fuzzcables::Project& project = fuzzcables::CableProject();
  project.ond->field_store_writable = 1;
  project.ond->OperationRunFlag = 1;
  project.places[0].list_element = 1;
  analyra::ResetDeviceReferences();
  common::ListFilesState& s = common::ListFiles();
  s.referenceGroupCount = 2;
  s.referenceItemCount = 3;
  LoadDeviceReferenceLists(0, 1, 1);
  s.referenceGroups->items[0][1].data[0] = 3;
  s.references->items[2].data[0] = 2;
  analyra::SaveDeviceConnectionTable(7, 1, 1);
  DataBaseUnitClose(14);
  seeds.push_back({"aparat.inf", fuzz::ReadFile("Projects/Proj.All/MEZO_1/Aparat.Inf")});

  const char* place = "C:\\Projects\\Proj.All\\MEZO_1\\PlaceAparat.Inf";
  const short levels[] = {1, 255, 0};
  for (const char* signature : {analyra::kPlaceAparatSignature, analyra::kPlaceAparatOldSignature}) {
    DeleteFileA(place);
    if (DataBaseUnitNewOpen(15, place, levels) < 0) return;
    DataBaseNameWrite(15, 0, 1, signature);
    LoadPlacedDevices(1, 1, 1);
    PlacedDeviceBuffer& list = common::PlacedDevices();
    list.items[1].device = 7;
    list.items[1].state = 255;
    list.items[1].terminalPosition = -1;
    list.count = 2;
    common::ListFiles().placedChanged = true;
    SavePlacedDevices(1, 1);
    DataBaseUnitClose(15);
    seeds.push_back({signature == analyra::kPlaceAparatSignature ? "place_aparat.inf" : "place_aparat_v60.inf",
                     fuzz::ReadFile("Projects/Proj.All/MEZO_1/PlaceAparat.Inf")});
  }
}

}  // namespace

// Stores as Tabulon writes them: created with their level capacities, then named elements with
// segments and attribute records written, elements deleted and a level cut.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("ZarvoWin32/Data");
  tabulon::testing::Reset();
  DataBaseSetErrorMapping(Quiet);
  auto make = [&](const char* name, const short* levels, auto fill) {
    Forget("ZarvoWin32/Data/Seed.Dat");
    if (DataBaseUnitNewOpen(kUnit, "C:\\ZarvoWin32\\Data\\Seed.Dat", levels) < 0) return;
    fill();
    DataBaseUnitClose(kUnit);
    seeds.push_back({name, fuzz::ReadFile("ZarvoWin32/Data/Seed.Dat")});
  };
  const short small[] = {4, 8, 0};
  make("signature_only.dat", small, [] { DataBaseNameWrite(kUnit, 0, 1, "Brinvexo STROVAN Mezo V1.00"); });
  const short levels[] = {16, 32, 32, 8, 0};
  make("elements_and_segments.dat", levels, [] {
    DataBaseNameWrite(kUnit, 0, 1, "Brinvexo STROVAN Tervezo V1.00");
    for (int element = 1; element <= 6; ++element) {
      const std::string name = "-K" + std::to_string(element) + " \xe1ram";  // Windows-1250 bytes
      DataBaseNameWrite(kUnit, 1, element, name.c_str());
      DataBaseSetSegmens(kUnit, 1, element, element % 4);
      for (int segment = 1; segment <= element % 4; ++segment) {
        const std::string bytes(static_cast<size_t>(segment * 40), static_cast<char>('a' + segment));
        DataBaseSegmensWrite(kUnit, 1, element, segment, bytes.data(), static_cast<int>(bytes.size()));
      }
      const uint16_t words[6] = {uint16_t(element), 0, 0xFFFF, 7, 0, 1};
      DataBaseJellemzoWrite(kUnit, 1, element, words, 6);
    }
    DataBaseDeleteElem(kUnit, 1, 3);
    SetDataNewHiearc(kUnit, 4, 100);
    DataBaseSegmensWrite(kUnit, 4, 99, 5, "x", 1);
    ReduceDataHiearc(kUnit, 2, 1);
  });
  // A terminal wire list as the recording's deletion of the connection-state data leaves it: the
  // list levels, a place's level-1 element deleted and its attribute {0, 0}, the level-3 attributes
  // of the places {0, 1} (former places kept) and {0, 0} (adjusted to the data).
  const short listLevels[] = {256, 255, 255, 255, 255, 0};
  make("connection_states.dat", listLevels, [] {
    DataBaseNameWrite(kUnit, 0, 1, "Conection wire for Brinvexo STROVAN V8.4");
    for (int place = 1; place <= 3; ++place) {
      DataBaseSetSegmens(kUnit, 1, place, 2);
      DataBaseSegmensWrite(kUnit, 1, place, 1, "wires", 5);
    }
    const uint8_t cleared[2] = {0, 0}, kept[2] = {0, 1};
    DataBaseDeleteElem(kUnit, 1, 2);
    DataBaseJellemzoWrite(kUnit, 1, 2, cleared, 1);
    DataBaseJellemzoWrite(kUnit, 3, 1, kept, 1);
    DataBaseJellemzoWrite(kUnit, 3, 2, cleared, 1);
  });
  WriteAnalysisUnitSeeds(seeds);
  // The terminal step's two lists in their layouts: "Conection.Inf" with strips of 1, 64 and 1022
  // slots of place element 1 (every third slot a three-level terminal, each segment n x 1162 + 12
  // bytes), and "ConectPoint.Inf" with its place levels and the wire items of the first strip.
  const short conection[] = {1, 255, 0, 0, 0, 0, 0};
  make("conection_strips.dat", conection, [] {
    DataBaseNameWrite(kUnit, 0, 1, "Conection points for Brinvexo STROVAN V8.4");
    DataBaseSetSegmens(kUnit, 1, 1, 3);
    const int counts[3] = {1, 64, 1022};
    for (int segment = 1; segment <= 3; ++segment) {
      const int n = counts[segment - 1];
      std::string bytes(static_cast<size_t>(n) * 1162 + 12, '\0');
      const int16_t count = static_cast<int16_t>(n);
      memcpy(&bytes[0], &count, 2);
      memcpy(&bytes[2], "V10.0", 6);
      for (int i = 0; i < n; ++i) {
        char* r = &bytes[8 + 1162 * static_cast<size_t>(i)];
        r[0] = 2, r[1] = 2, r[2] = 2, r[3] = static_cast<char>(i == 4 ? 2 : 255), r[8] = static_cast<char>(255);
        r[9] = static_cast<char>(i % 3 == 0 ? 3 : 1);
        for (int e = 0; e < 4; ++e) {
          char* entry = r + 14 + 287 * e;
          memset(entry, 0xff, 2);
          memset(entry + 2, 0xff, 4);
          memset(entry + 9, 0xff, 16);
          for (int k = 0; k < 4; ++k) entry[143 + 36 * k] = static_cast<char>(255);
        }
        const int16_t page = static_cast<int16_t>(1 + i / 100);
        memcpy(r + 14 + 9, &page, 2);
        r[14 + 17] = static_cast<char>(i % 80), r[14 + 21] = static_cast<char>(i % 50);
        snprintf(r + 14 + 44, 5, "%i", (i + 1) % 10000);
        r[4] = 1;
      }
      DataBaseSegmensWrite(kUnit, 1, 1, segment, bytes.data(), static_cast<int>(bytes.size()));
    }
  });
  const short conectPoint[] = {1, 255, 255, 255, 0};
  make("conectpoint_wires.dat", conectPoint, [] {
    DataBaseNameWrite(kUnit, 0, 1, "Conection wire for Brinvexo STROVAN V8.4");
    std::string items(10 * 36 + 8, '\0');
    const int16_t count = 10;
    memcpy(&items[0], &count, 2);
    memcpy(&items[2], "V9.00", 6);
    for (int i = 0; i < 10; ++i) {
      char* item = &items[8 + 36 * static_cast<size_t>(i)];
      item[0] = 32, item[2] = 52, item[5] = 0, item[6] = 1, item[7] = 2, item[8] = 3;
    }
    DataBaseSegmensWrite(kUnit, 1, 1, 1, items.data(), static_cast<int>(items.size()));
    DataBaseSegmensWrite(kUnit, 3, 1, 1, "\1\2\3\4", 4);
  });
}
