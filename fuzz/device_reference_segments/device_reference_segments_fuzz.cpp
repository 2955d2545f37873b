// The analysis' device lists as their shared readers take them: the input is a record-database
// element (fuzz::ElementInput) stored as device 1 of "Aparat.Inf" (its segments 1 and 2, any tag
// and length) and read back for a device of the most parts and points, then as place 1 of
// "PlaceAparat.Inf" (its segment 1) and read as the place's placed-device list. Neither reader
// may copy past its buffer, and a list never holds more items than its room.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "cable_project.h"
#include "common/fieldfiles/list_files.h"
#include "devices/device_references.h"
#include "store_element.h"

namespace {

constexpr int kAparat = 14, kPlaceAparat = 15;
const char kPlacePath[] = "C:\\Projects\\Proj.All\\MEZO_1\\PlaceAparat.Inf";
const short kPlaceLevels[] = {1, 255, 0};

bool Project() {
  static bool ready = [] {
    fuzzcables::Project& project = fuzzcables::CableProject();
    project.ond->field_store_writable = 1;
    project.places[0].list_element = 1;
    return true;
  }();
  return ready;
}

// A new unit 15 with the signature, open for writing.
bool NewPlaceUnit() {
  DataBaseUnitClose(kPlaceAparat);
  DeleteFileA(kPlacePath);
  if (DataBaseUnitNewOpen(kPlaceAparat, kPlacePath, kPlaceLevels) < 0) return false;
  return DataBaseNameWrite(kPlaceAparat, 0, 1, "PlaceAparats for Brinvexo STROVAN V8.4") >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!Project() || size > 1024 * 1024) return 0;
  common::Module().ond->OperationRunFlag = 1;
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);

  analyra::ResetDeviceReferences();
  if (!IsDataBaseWrite(kAparat)) return 0;
  fuzz::WriteStoreElement(kAparat, 3, 1, input);
  common::ListFilesState& s = common::ListFiles();
  s.referenceGroupCount = kDeviceReferenceGroups;
  s.referenceItemCount = kDeviceReferenceItems;
  LoadDeviceReferenceLists(1, 1, 1);
  if (memcmp(s.referenceGroups->version, "V8.50", 6) != 0 || memcmp(s.references->version, "V8.00", 6) != 0)
    abort();
  DataBaseUnitClose(kAparat);

  if (!NewPlaceUnit()) return 0;
  fuzz::WriteStoreElement(kPlaceAparat, 1, 1, input);
  LoadPlacedDevices(1, 0, 1);
  if (common::PlacedDevices().count < 1 || common::PlacedDevices().count > kPlacedDeviceItems - 1) abort();
  DataBaseUnitClose(kPlaceAparat);
  return 0;
}

// The elements as the analysis' writers leave them: a device of two symbol parts and one of three
// terminal points written by step 9's table writer, and a place's list of three devices written
// by the shared saver; and a list whose count claims more items than a list holds.
void WriteSeeds(fuzz::Seeds& seeds) {
  if (!Project()) return;
  common::Module().ond->OperationRunFlag = 1;
  analyra::ResetDeviceReferences();
  common::ListFilesState& s = common::ListFiles();
  s.referenceGroupCount = 2;
  s.referenceItemCount = 3;
  LoadDeviceReferenceLists(0, 1, 1);
  analyra::DeviceConnectionEntry entry;
  memset(&entry, 0, sizeof entry);
  entry.code[0] = 3;
  entry.code[1] = 255;
  entry.a[0] = 1;
  entry.b[0] = 12;
  entry.a[1] = entry.b[1] = entry.connectionIndex[1] = -1;
  strcpy(entry.name[0], "X1");
  strcpy(entry.text[0], "12");
  memcpy(s.referenceGroups->items[1][3].data, &entry, sizeof entry);
  memcpy(s.references->items[2].data, &entry, sizeof entry);
  analyra::SaveDeviceConnectionTable(1, 1, 1);
  seeds.push_back({"device_parts_and_points.element",
                   fuzz::ElementInputBytes(fuzz::ReadStoreElement(kAparat, 3, 1))});
  DataBaseUnitClose(kAparat);

  if (!NewPlaceUnit()) return;
  LoadPlacedDevices(1, 1, 1);
  PlacedDeviceBuffer& list = common::PlacedDevices();
  for (int i = 1; i <= 3; ++i) {
    list.items[i].device = static_cast<int16_t>(i);
    list.items[i].state = 255;
    list.items[i].terminalPosition = -1;
    snprintf(list.items[i].designation, sizeof list.items[i].designation, "-K%i", i);
  }
  list.count = 4;
  common::ListFiles().placedChanged = true;
  SavePlacedDevices(1, 1);
  fuzz::ElementInput placed = fuzz::ReadStoreElement(kPlaceAparat, 1, 1);
  seeds.push_back({"placed_devices.element", fuzz::ElementInputBytes(placed)});
  if (!placed.segments.empty() && placed.segments[0].size() >= 2) {
    placed.segments[0][0] = static_cast<char>(0xB8);  // 3000 items claimed
    placed.segments[0][1] = static_cast<char>(0x0B);
    seeds.push_back({"placed_devices_count_beyond.element", fuzz::ElementInputBytes(placed)});
  }
  DataBaseUnitClose(kPlaceAparat);
}
