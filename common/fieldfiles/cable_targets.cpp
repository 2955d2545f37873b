// The ends of a cable: their order by mounting place, the optical flags, the common targets that
// the cores name, and the target texts shown at the cable ends.
#include <string.h>

#include <algorithm>
#include <string>

#include <hubrix/optical_terminals.h>

#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/cable_internal.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"

namespace common {
namespace {

// The optical test of the central library on the record's type data: the fibre code and the wave
// index at its head.
bool TypeDataOptical(const CableTypeData& data) {
  int32_t fibre = 0;
  int16_t wave = 0;
  memcpy(&fibre, data.groups[0], sizeof fibre);
  memcpy(&wave, data.groups[0] + 4, sizeof wave);
  return IsThisCableOptical(fibre, wave) != 0;
}

// One side of a cable as the collectors and the text builders see it.
struct CableSide {
  char* text;
  int16_t* number;
  uint8_t* common;
  uint8_t* state;
};

CableSide Side(CableRecord& r, bool end) {
  if (end) return {r.end_target, &r.end_target_number, &r.end_common, &r.end_state};
  return {r.start_target, &r.start_target_number, &r.start_common, &r.start_state};
}

// The common target of one side: the cores that go to it (mark -3) give its text and number;
// cores with differing texts make the state 2.
void CollectTarget(bool end) {
  CableFileState& s = CableFile();
  CableRecord& r = s.record.record;
  CableSide side = Side(r, end);
  *side.state = 0;
  *side.number = 0;
  memset(side.text, 0, 17);
  if (!*side.common) return;
  const int cores = std::min<int>(r.core_count, kCableCores);
  for (int i = 0; i < cores; ++i) {
    const CableCoreRecord& core = s.record.cores[i];
    if (!core.used || (end ? core.end_mark : core.start_mark) != -3) continue;
    const char* text = end ? core.end_target : core.start_target;
    s.changed = true;
    if (*side.state == 0) {
      memcpy(side.text, text, 17);
      side.text[16] = 0;
      *side.number = end ? core.end_target_number : core.start_target_number;
      *side.state = 1;
    } else if (strncmp(side.text, text, 16) != 0) {
      *side.state = 2;
    }
  }
}

// The target text of one end (see BuildCableStartTargetText).
int BuildTargetText(const CableRecord* record, bool end, int withDesignation, int currentField, int place,
                    int panel, int otherSide, char* out) {
  if (!out) return 1;
  out[0] = 0;
  if (!record) return 1;
  place = std::max(place, 1);
  const MountingPlaceRecord* p = PlaceAt(place);
  int d = p ? p->field_number : 1;
  if (d == 0) d = 1;
  char text[128] = {0};
  if (currentField != d && currentField != -1) {
    AppendFieldSign(text);
    strncat(text, cables::FieldId(d).c_str(), sizeof text - strlen(text) - 1);
  }
  char designation[64] = {0};
  MakePlacePanelName(1, place, panel, designation);
  // The side whose switch decides: this end, or the other one with the other-side flag.
  const bool useEnd = end != (otherSide != 0);
  const uint8_t switched = useEnd ? record->end_common : record->start_common;
  const char* commonText = useEnd ? record->end_target : record->start_target;
  const uint8_t state = useEnd ? record->end_state : record->start_state;
  auto append = [&text](const char* part) { strncat(text, part, sizeof text - strlen(text) - 1); };
  int result = 1;
  if (switched) {
    if (withDesignation) append(designation);
    char common[17] = {0};
    memcpy(common, commonText, 16);
    if (common[0]) {
      AppendDeviceSign(text);
      append(common);
    }
    if (state == 0) append("-(?)!");
    else if (state == 2) append("-(?!)");
    result = state;
  } else {
    append(designation);
  }
  memcpy(out, text, strlen(text) + 1);
  return result;
}

}  // namespace
}  // namespace common

using common::CableFile;

int GetCableEndPlaces(int cableIndex, int* startPlace, int* startPosition, int* endPlace, int* endPosition) {
  if (!startPlace || !startPosition || !endPlace || !endPosition) return 0;
  if (cableIndex >= 0 && cableIndex < kCableEntries) {
    const CableTableEntry& e = CableFile().table.entries[cableIndex];
    *startPlace = e.start_place;
    *startPosition = e.start_position;
    *endPlace = e.end_place;
    *endPosition = e.end_position;
  }
  const int places = common::PlanData().placeCount;
  auto normalise = [places](int* place, int* position) {
    if (*place > places) *place = 1, *position = 0;
    *place = std::max(*place, 1);
    *position = std::max(*position, 0);
  };
  normalise(startPlace, startPosition);
  normalise(endPlace, endPosition);
  const MountingPlaceRecord* start = common::PlaceAt(*startPlace);
  const MountingPlaceRecord* end = common::PlaceAt(*endPlace);
  const int startOrder = start ? start->place_number : 0;
  const int endOrder = end ? end->place_number : 0;
  if (endOrder >= startOrder) return 0;
  std::swap(*startPlace, *endPlace);
  std::swap(*startPosition, *endPosition);
  return 1;
}

namespace common {
uint8_t OpticalFlagsFor(const CableRecord& r, bool onePlace) {
  if (!TypeDataOptical(r.type_data)) return 0;
  uint8_t flags = static_cast<uint8_t>(r.flags | 0x01);
  if (r.core_count <= 2 && onePlace) {
    flags |= 0x02;
    if (r.core_count < 2) flags &= ~0x08;
  } else if (r.core_count <= 2 && (flags & 0x02)) {
    if (r.core_count < 2) flags &= ~0x08;
  } else {
    flags &= ~(0x02 | 0x04 | 0x08);
  }
  return flags;
}
}  // namespace common

void UpdateCableOpticalFlags(int cableIndex, int flag) {
  CableRecord& r = CableFile().record.record;
  if (cableIndex < 0 || cableIndex >= kCableEntries || !flag) {
    r.flags = 0;
    return;
  }
  const CableTableEntry& e = CableFile().table.entries[cableIndex];
  r.flags = common::OpticalFlagsFor(r, e.start_place == e.end_place);
}

void CollectCableStartTarget(void) { common::CollectTarget(false); }
void CollectCableEndTarget(void) { common::CollectTarget(true); }

int BuildCableStartTargetText(const CableRecord* record, int withDesignation, int currentField, int place,
                              int panel, int otherSide, char* out) {
  return common::BuildTargetText(record, false, withDesignation, currentField, place, panel, otherSide, out);
}

int BuildCableEndTargetText(const CableRecord* record, int withDesignation, int currentField, int place,
                            int panel, int otherSide, char* out) {
  return common::BuildTargetText(record, true, withDesignation, currentField, place, panel, otherSide, out);
}
