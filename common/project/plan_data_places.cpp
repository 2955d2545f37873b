// The mounting places of a field (element 2 of the field store): loading with the conversion of
// every older record layout, the template place of an empty field, the current place, saving and
// the place index.
#include <stdio.h>
#include <string.h>

#include <vector>

#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/project/plan_data_internal.h"
#include "common/project/plan_data_segments.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace common {
namespace {

using plan_data::CopySlotText;

constexpr int kMaxPlaces = 127;      // a stored count of 128 or more is cut to this
constexpr int kMaxRoom = 255;        // records the place block holds at most
constexpr int kSpareRecords = 4;     // room for places added while editing

// Where an older place layout keeps its fields. All layouts share the first 14 bytes (list
// element, field number, protection flag, place number, panel kind).
struct OldPlaceLayout {
  const char* tag;   // version text of the header; null for the untagged layout
  int size;          // bytes per record
  int designationChars;  // the designation starts at 14
  int nameAt, nameChars;
  int rails;
  int panelNamesAt, panelSlot, panelChars;
  int signsAt, signSlot, signChars;
  int typesAt, typeWidth;  // int16 or int32 (of which the low 16 bits are kept)
  int keptAt;              // the two bytes kept at 2296/2297; -1: none (zero)
  int carriedAt;           // the 64-byte block that goes to 4658; -1: none
};

const OldPlaceLayout kV900 = {"V9.00", 2362, 16, 31, 32, 62, 64, 17, 16, 1118, 17, 16, 2172, 2, 2296, 2298};
const OldPlaceLayout kV841 = {"V8.41", 1210, 16, 31, 32, 30, 64, 17, 16, 574, 17, 16, 1084, 2, 1144, -1};
const OldPlaceLayout kV840 = {"V8.40", 722, 8, 23, 32, 30, 56, 9, 8, 326, 9, 8, 596, 2, 656, -1};
const OldPlaceLayout kV800 = {"V8.00", 722, 8, 23, 32, 30, 56, 9, 8, 326, 9, 8, 596, 2, 656, -1};
const OldPlaceLayout kUntagged = {nullptr, 584, 8, 23, 32, 15, 56, 9, 8, 272, 9, 8, 488, 4, -1, -1};

const OldPlaceLayout* const kTaggedLayouts[] = {&kV900, &kV841, &kV840, &kV800};

// The default panel name of rail slot k: "./" and the column letters A..Z, AA..AZ, BA..BJ.
void DefaultPanelName(int k, char (&slot)[17]) {
  memset(slot, 0, sizeof slot);
  if (k < 26) {
    snprintf(slot, sizeof slot, "./%c", 'A' + k);
  } else {
    snprintf(slot, sizeof slot, "./%c%c", k < 52 ? 'A' : 'B', 'A' + (k - 26) % 26);
  }
}

void DefaultRailSign(int k, char (&slot)[17]) {
  memset(slot, 0, sizeof slot);
  snprintf(slot, sizeof slot, "X%2i", k + 1);
}

void DefaultRail(MountingPlaceRecord& place, int k) {
  DefaultPanelName(k, place.panel_names[k]);
  DefaultRailSign(k, place.rail_signs[k]);
  place.strip_number_offsets[k] = 0;
}

// A place with the default texts and rails; everything else zero.
void DefaultPlace(MountingPlaceRecord& place) {
  memset(&place, 0, sizeof place);
  SetSlot(place.designation, "?????");
  SetSlot(place.name, PlanData().defaultPlaceName);
  for (int k = 0; k < kMountingPlaceRails; ++k) DefaultRail(place, k);
}

int16_t ReadType(const uint8_t* at, int width) {
  if (width == 4) {
    int32_t value;
    memcpy(&value, at, sizeof value);
    return static_cast<int16_t>(value & 0xFFFF);
  }
  int16_t value;
  memcpy(&value, at, sizeof value);
  return value;
}

// One stored record of an older layout into the current one; rails the layout does not have keep
// their defaults.
void ConvertPlace(const uint8_t* old, const OldPlaceLayout& layout, MountingPlaceRecord& place) {
  DefaultPlace(place);
  memcpy(&place, old, 14);
  const char* text = reinterpret_cast<const char*>(old);
  // The designation follows the panel kind byte at 13; it is taken as a text of its own, so that a
  // place without a panel kind keeps its designation.
  CopySlotText(place.designation, sizeof place.designation, text + 14,
               static_cast<size_t>(layout.designationChars + 1), static_cast<size_t>(layout.designationChars));
  CopySlotText(place.name, sizeof place.name, text + layout.nameAt, static_cast<size_t>(layout.nameChars + 1),
               static_cast<size_t>(layout.nameChars));
  for (int k = 0; k < layout.rails; ++k) {
    CopySlotText(place.panel_names[k], sizeof place.panel_names[k], text + layout.panelNamesAt + k * layout.panelSlot,
                 static_cast<size_t>(layout.panelSlot), static_cast<size_t>(layout.panelChars));
    CopySlotText(place.rail_signs[k], sizeof place.rail_signs[k], text + layout.signsAt + k * layout.signSlot,
                 static_cast<size_t>(layout.signSlot), static_cast<size_t>(layout.signChars));
    place.strip_number_offsets[k] = ReadType(old + layout.typesAt + k * layout.typeWidth, layout.typeWidth);
  }
  if (layout.keptAt >= 0) {
    place.kept_2296 = old[layout.keptAt];
    place.kept_2297 = old[layout.keptAt + 1];
  }
  if (layout.carriedAt >= 0) memcpy(place.carried_v900, old + layout.carriedAt, sizeof place.carried_v900);
}

enum class HeaderKind { Current, Old, Newer, Unknown };

HeaderKind ClassifyHeader(const MountingPlaceHeader& header, int headerBytes, const OldPlaceLayout** old) {
  *old = nullptr;
  if (headerBytes == 4) {
    *old = &kUntagged;
    return HeaderKind::Old;
  }
  if (headerBytes != static_cast<int>(sizeof header)) return HeaderKind::Unknown;
  if (SlotIs(header.version, "V10.0")) return HeaderKind::Current;
  // "V9.01" was written by a newer program than its number says; any version above the current
  // one is newer too.
  if (SlotIs(header.version, "V9.01") || CompareVersionText(header.version, sizeof header.version, "V10.0") ==
                                             VersionOrder::Newer)
    return HeaderKind::Newer;
  for (const OldPlaceLayout* layout : kTaggedLayouts)
    if (SlotIs(header.version, layout->tag)) {
      *old = layout;
      return HeaderKind::Old;
    }
  return HeaderKind::Unknown;
}

// Reads count records of the layout into the place block; false (count to be cut to 0) when the
// segment holds fewer bytes.
bool ReadPlaces(int count, const OldPlaceLayout* old) {
  PlanDataState& s = PlanData();
  if (!old) {
    const int bytes = count * static_cast<int>(sizeof(MountingPlaceRecord));
    return plan_data::ReadSegment(plan_data::kPlacesElement, 2, s.places, bytes) == bytes;
  }
  std::vector<uint8_t> scratch(static_cast<size_t>(count) * static_cast<size_t>(old->size));
  const int bytes = static_cast<int>(scratch.size());
  if (plan_data::ReadSegment(plan_data::kPlacesElement, 2, scratch.data(), bytes) != bytes) return false;
  for (int i = 0; i < count; ++i) ConvertPlace(&scratch[static_cast<size_t>(i) * old->size], *old, s.places[i]);
  return true;
}

// The current place from the plan state: its remembered position, else the first place in use.
void ChooseCurrentPlace() {
  PlanDataState& s = PlanData();
  PlanStateRecord* plan = Module().planState;
  if (!plan) return;
  const int p = plan->place_number;
  if (p >= 1 && p <= s.placeCount) {
    s.currentPlacePosition = p;
    const uint8_t kind = s.places[p - 1].panel_kind;
    if ((kind == 2 || kind == 4) && plan->place_panel == 0) {
      plan->place_panel = 1;
      plan->change_marker = 1;
    }
    s.panelMode = plan->place_panel;
    return;
  }
  for (int i = 0; i < s.placeCount; ++i)
    if (s.places[i].place_number >= 1) {
      s.currentPlacePosition = i + 1;
      plan->place_number = static_cast<int16_t>(i + 1);
      plan->place_panel = 0;
      plan->change_marker = 1;
      s.panelMode = 0;
      return;
    }
}

}  // namespace
}  // namespace common

using common::PlanData;
using common::PlanDataState;

int LoadSzerhelyRecords(void) {
  PlanDataState& s = PlanData();
  s.placeCount = 0;
  s.currentPlacePosition = 1;
  s.panelMode = 0;
  int result = 2;

  MountingPlaceHeader header;
  memset(&header, 0, sizeof header);
  const int headerBytes = common::plan_data::ReadSegment(common::plan_data::kPlacesElement, 1, &header, sizeof header);
  int count = headerBytes >= 4 && header.count > 0 ? header.count : 0;

  const common::OldPlaceLayout* old = nullptr;
  if (count > 0) {
    switch (common::ClassifyHeader(header, headerBytes, &old)) {
      case common::HeaderKind::Current:
      case common::HeaderKind::Old:
        break;
      case common::HeaderKind::Newer:
        // Places of a newer program: nothing is read, and the field store is not written for the
        // rest of the run, so that the newer data stays as it is.
        common::plan_data::RefuseNewerData();
        count = 0;
        result = -1;
        break;
      case common::HeaderKind::Unknown:
        common::plan_data::ShowPlanDataError(520);
        count = 0;
        result = -1;
        break;
    }
  }
  // The limit applies before anything is read, so that the block is never read past its room.
  if (count > common::kMaxPlaces) {
    common::plan_data::ShowPlanDataError(134);
    count = common::kMaxPlaces;
    result = -1;
  }

  int room = count + common::kSpareRecords;
  if (room > common::kMaxRoom) room = common::kMaxRoom;
  common::MemFree(&s.places);
  s.placeRoom = 0;
  if (!common::MemLock(&s.places, static_cast<DWORD>(room) * sizeof(MountingPlaceRecord))) return -1;
  s.placeRoom = room;

  if (count > 0 && !common::ReadPlaces(count, old)) count = 0;
  s.placeCount = count;

  if (count == 0) {
    // An empty field offers a template for its first place.
    common::DefaultPlace(s.places[0]);
    const ProjectSettingsRecord* settings = common::Module().settings;
    s.places[0].field_number = settings ? settings->current_field : 0;
  }
  common::ChooseCurrentPlace();
  return result;
}

int SaveSzerhelyRecords(int mode) {
  PlanDataState& s = PlanData();
  // Without a loaded block there is nothing to save; writing would empty the stored places.
  if (!s.places) return -1;
  MountingPlaceHeader header;
  memset(&header, 0, sizeof header);
  header.count = s.placeCount;
  common::SetSlot(header.version, "V10.0");
  int result = common::plan_data::WriteSegment(common::plan_data::kPlacesElement, 1, &header, sizeof header);
  if (result >= 0)
    result = common::plan_data::WriteSegment(common::plan_data::kPlacesElement, 2, s.places,
                                             s.placeCount * static_cast<int>(sizeof(MountingPlaceRecord)));
  if (mode == 2) FreeSzerhelyRecords();
  if (result >= 0) common::plan_data::FinishWrite();
  return result;
}

void FreeSzerhelyRecords(void) {
  PlanDataState& s = PlanData();
  common::MemFree(&s.places);
  s.placeCount = 0;
  s.placeRoom = 0;
}

namespace common {

bool SetDefaultPanelName(MountingPlaceRecord* place, int panel) {
  if (PlanData().placeCount < 1 || !place || panel < 1 || panel > kMountingPlaceRails || place->panel_kind == 0)
    return false;
  char* name = place->panel_names[panel - 1];
  if (name[0] != '.') return false;
  char fresh[sizeof place->panel_names[0]];
  DefaultPanelName(panel - 1, fresh);
  // The default letters follow the full stop and slash of the placeholder.
  memset(name, 0, sizeof place->panel_names[0]);
  memcpy(name, fresh + 2, strlen(fresh + 2));
  SaveSzerhelyRecords(-1);
  return true;
}

}  // namespace common

void BuildSzerhelyIndex(void) {
  PlanDataState& s = PlanData();
  for (int& slot : s.placeIndex) slot = -1;
  s.numberedPlaces = 0;
  s.currentPlaceIndexPosition = -1;
  for (int i = 0; i < s.placeCount; ++i) {
    const int p = s.places[i].place_number;
    if (p < 1 || p > 255) continue;
    s.placeIndex[p] = i + 1;
    ++s.numberedPlaces;
    if (p == s.currentPlaceNumber) s.currentPlaceIndexPosition = i + 1;
  }
}
