// The material list of a mounting place (segment 15 of its element in the field database): the
// cabinet rows of its two placed-device lists first, the gland rows counted from its gland list
// (segment 14) next, then the rows other means added. Both lists are read and written here.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include "common/fieldfiles/list_file_records.h"
#include "glands/place_gland_records.h"

namespace analyra {

// The lists out of a segment's bytes: a list without the tag, or too short for its header, is
// empty; a count beyond the bytes keeps the whole entries the bytes hold (and at most the room).
PlaceGlandList ParsePlaceGlandList(const void* bytes, size_t length);
PlaceMaterialList ParsePlaceMaterialList(const void* bytes, size_t length);
// The bytes written: the tag, the count and the entries; nothing for an empty list.
std::string PlaceGlandListBytes(const PlaceGlandList& list);
std::string PlaceMaterialListBytes(const PlaceMaterialList& list);

// The segments of the place's element (1..255) on the open unit (level 1); an element outside
// that range, or a segment that does not read, gives an empty list. The changed flags are clear.
PlaceGlandList LoadPlaceGlandList(int unit, int element);
PlaceMaterialList LoadPlaceMaterialList(int unit, int element);
// What a writer has changed on a unit since the unit's last commit: calls -1 while it does not
// know (the next save commits first).
struct PlaceListBatch {
  int calls = -1;
  int64_t bytes = 0;
};
// Writes the lists that changed (their changed flags cleared). The element is given 15 segments
// first when it has fewer; when that fails nothing is written. Both segments fall into one batch
// of the unit, committed together: the unit is flushed first unless the batch (as `batch` knows
// it; none: never known) stays below the unit's bound with the first of the two writes, so that a
// killed run leaves both as they were or both new. 0 on success.
int SavePlaceLists(int unit, int element, PlaceGlandList* glands, PlaceMaterialList* materials,
                   PlaceListBatch* batch = nullptr);

// The cabinet row of a placed-device list (its item 0) for list `kind` (1 or 2).
PlaceMaterialRow MakeCabinetMaterialRow(const PlacedDeviceItem& cabinet, int kind);
// Puts a cabinet row into the list in its place: kind 1 first, kind 2 second, then the rows of
// other kinds; an old row of the same kind goes, and a row without group or material value
// adds nothing (into an empty list it is taken as it is).
void InsertCabinetMaterialRow(PlaceMaterialList& list, const PlaceMaterialRow& row);
// The gland rows of the gland list, equal glands counted into one row, in descending size
// value; none when the place wants no glands.
std::vector<PlaceMaterialRow> BuildGlandMaterialRows(const PlaceGlandList& glands, bool glandsWanted);
// Puts the gland rows into the list after its cabinet rows, the old gland rows dropped and the
// rows of other kinds after them (up to the list's room).
void MergeGlandMaterialRows(PlaceMaterialList& list, const std::vector<PlaceMaterialRow>& rows);

}  // namespace analyra
