// A mounting place's records of step 22 as their readers take them: the input is a record-database
// element (fuzz::ElementInput) whose first three segments become segments 13, 14 and 15 of place
// element 1 of a field database (level 1): the selection record, the gland list and the material
// list, any tag, length and count. The lists are read, their gland rows rebuilt and merged, written back and read again:
// no reader may read past its segment, a list never holds more than its room, and what is written
// reads back as it was.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "cable_project.h"
#include "common/project/project_store.h"
#include "glands/place_gland_step.h"
#include "glands/place_materials.h"

namespace {

constexpr int kFieldUnit = 1;
const char kFieldPath[] = "C:\\Projects\\Proj.All\\MEZO_1\\Places.Dat";
const short kFieldLevels[] = {256, 255, 0};

constexpr int kFirstPlaceSegment = analyra::kPlaceSelectSegment;
constexpr int kPlaceSegments = 3;

void WritePlaceSegments(const fuzz::ElementInput& input) {
  DataBaseSetSegmens(kFieldUnit, 1, 1, 16);
  for (int i = 0; i < kPlaceSegments && i < static_cast<int>(input.segments.size()); ++i)
    DataBaseSegmensWrite(kFieldUnit, 1, 1, kFirstPlaceSegment + i, input.segments[static_cast<size_t>(i)].data(),
                         static_cast<int>(input.segments[static_cast<size_t>(i)].size()));
}

fuzz::ElementInput ReadPlaceSegments() {
  fuzz::ElementInput out;
  std::string buffer(1 << 18, '\0');
  for (int i = 0; i < kPlaceSegments; ++i) {
    int length = 0;
    DataBaseSegmensRead(kFieldUnit, 1, 1, kFirstPlaceSegment + i, &buffer[0], static_cast<int>(buffer.size()), &length);
    out.segments.push_back(buffer.substr(0, static_cast<size_t>(length)));
  }
  return out;
}

bool NewFieldUnit() {
  fuzzcables::CableProject();
  DataBaseUnitClose(kFieldUnit);
  DeleteFileA(kFieldPath);
  return DataBaseUnitNewOpen(kFieldUnit, kFieldPath, kFieldLevels) >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024 * 1024 || !NewFieldUnit()) return 0;
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);
  WritePlaceSegments(input);

  const analysissettings::PlaceCableSelectRecord selection = analyra::LoadPlaceCableSelectRecord(1, 0);
  if (memcmp(selection.tag, "V10.0", 6) != 0 && selection.tag[0] != 0) abort();
  analyra::PlaceGlandList glands = analyra::LoadPlaceGlandList(kFieldUnit, 1);
  analyra::PlaceMaterialList materials = analyra::LoadPlaceMaterialList(kFieldUnit, 1);
  if (glands.entries.size() > analyra::kPlaceGlandRoom || materials.rows.size() > analyra::kPlaceMaterialRoom) abort();
  analyra::MergeGlandMaterialRows(materials, analyra::BuildGlandMaterialRows(glands, selection.glandsWanted != 0));
  if (materials.rows.size() > analyra::kPlaceMaterialRoom) abort();
  glands.changed = true;
  const analyra::PlaceGlandList glandsWritten = glands;
  const analyra::PlaceMaterialList materialsWritten = materials;
  if (analyra::SavePlaceLists(kFieldUnit, 1, &glands, &materials) != 0) abort();
  const analyra::PlaceGlandList glandsBack = analyra::LoadPlaceGlandList(kFieldUnit, 1);
  const analyra::PlaceMaterialList materialsBack = analyra::LoadPlaceMaterialList(kFieldUnit, 1);
  if (analyra::PlaceGlandListBytes(glandsBack) != analyra::PlaceGlandListBytes(glandsWritten)) abort();
  if (analyra::PlaceMaterialListBytes(materialsBack) != analyra::PlaceMaterialListBytes(materialsWritten)) abort();
  DataBaseUnitClose(kFieldUnit);
  return 0;
}

// The element as step 22 leaves it: a selection record, a gland list of three cables (two of them
// with the same gland) and a material list of a cabinet and the gland rows; and the same lists
// with counts that claim more than their segments hold.
void WriteSeeds(fuzz::Seeds& seeds) {
  if (!NewFieldUnit()) return;
  analysissettings::PlaceCableSelectRecord selection = {};
  memcpy(selection.tag, "V10.0", 6);
  selection.glandsWanted = 1;
  DataBaseSetSegmens(kFieldUnit, 1, 1, 16);
  DataBaseSegmensWrite(kFieldUnit, 1, 1, analyra::kPlaceSelectSegment, &selection, sizeof selection);
  analyra::PlaceGlandList glands;
  for (int i = 0; i < 3; ++i) {
    analyra::PlaceGlandEntry e = {};
    e.sideField = 1;
    e.cableTable = 1;
    e.cableIndex = i;
    e.outerDiameter = i == 2 ? 9.5 : 16.0;
    e.subGroup = 3;
    e.material = i == 2 ? 12 : 11;
    e.sizeValue = i == 2 ? 11.0 : 16.0;
    strcpy(e.articleCode, i == 2 ? "G-11" : "G-16");
    glands.entries.push_back(e);
  }
  glands.changed = true;
  analyra::PlaceMaterialList materials;
  analyra::PlaceMaterialRow cabinet = {};
  cabinet.kind = 1;
  cabinet.source = 1;
  cabinet.subGroup = 4;
  cabinet.material = 21;
  cabinet.quantity = 1.0;
  strcpy(cabinet.unit, "db");
  strcpy(cabinet.articleCode, "-");
  analyra::InsertCabinetMaterialRow(materials, cabinet);
  analyra::MergeGlandMaterialRows(materials, analyra::BuildGlandMaterialRows(glands, true));
  analyra::SavePlaceLists(kFieldUnit, 1, &glands, &materials);
  fuzz::ElementInput element = ReadPlaceSegments();
  seeds.push_back({"place_lists.element", fuzz::ElementInputBytes(element)});
  for (size_t s = 1; s < element.segments.size(); ++s)
    if (element.segments[s].size() >= 8) {
      element.segments[s][6] = static_cast<char>(0xFF);  // 65535 entries claimed
      element.segments[s][7] = static_cast<char>(0xFF);
    }
  seeds.push_back({"place_lists_count_beyond.element", fuzz::ElementInputBytes(element)});
  DataBaseUnitClose(kFieldUnit);
}
