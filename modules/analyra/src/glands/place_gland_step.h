// Step 22 of the analysis: for every active mounting place the cables that end there (from the
// cable tables of every field the places use, and through field links from other fields) get a
// gland each, and the place's material list gets its cabinet and gland rows.
#pragma once

#include <stdint.h>

#include <vector>

#include "glands/place_gland_records.h"
#include "libs/analysissettings/gland_selection.h"

namespace analyra {

constexpr char kGlandStepMessage[] = "T\xF6mszelenc\xE9k \xE9s szekr\xE9nyek szerel\xE9shelyre gy\xFBjt\xE9se";

// The step: the placed-device unit opened, the general selection read (once per loading of the
// module), every active place processed, the gland materials released.
void CollectPlaceGlandsAndCabinets();

// True (as loaded): a place's cables are found in the cable table first and only their records
// read. False: every record of every table is read for each place, as the benchmark's reference
// does.
bool& GlandCablesByTable();

// The selection record of the place's element (segment 13 of the field database): the step's
// default record with the segment read over it, reset for the place's class when the segment is
// short or has not the tag.
analysissettings::PlaceCableSelectRecord LoadPlaceCableSelectRecord(int element, int placeClass);

// A cable reached through a field link: the field of the link's far end, the cable's field (its
// cable table there) and its cable number.
struct LinkedCableKey {
  uint8_t field;
  uint8_t cableField;
  uint16_t cable;
};
constexpr int kLinkedCableRoom = 511;
// Adds the key unless it is there or the table is full.
void AddLinkedCableKey(std::vector<LinkedCableKey>& keys, int field, int cableField, int cable);

}  // namespace analyra
