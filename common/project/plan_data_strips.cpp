// The terminal strip list of a field (element 3, segment 2 of the field store): loading with the
// conversion of the older layouts, the terminal maker names derived after an upgrade, saving, the
// order index and the order check.
#include <string.h>

#include <vector>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>

#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/project/plan_data_internal.h"
#include "common/project/plan_data_segments.h"
#include "records/appl_dll_vez_mu.h"

namespace common {
namespace {

using plan_data::CopySlotText;

// Where an older layout keeps its fields (offsets of arrays of `entries` items each).
struct OldStripLayout {
  int entries;  // entries converted
  int ordersAt, functionsAt;
  int namesAt;                           // 21-byte slots
  int partCodesAt, partChars;            // 11-byte slots
  int makersAt, typesAt;                 // int32 each
  int firstStylesAt, secondStylesAt;     // 36-byte blocks
  int entries12At, entries9At;           // -1: the layout has none
};

constexpr int kOldPartSlot = 11;
// "V9.00" and "V8.40" share the offsets of 30 entries; "V8.40" converts its first 16 and takes
// the part codes as long as their slots hold them.
const OldStripLayout kV900 = {30, 6, 36, 66, 696, 10, 1026, 1146, 1266, 2346, 3426, 3786};
const OldStripLayout kV840 = {16, 6, 36, 66, 696, 20, 1026, 1146, 1266, 2346, -1, -1};
const OldStripLayout kUntagged = {16, 0, 16, 32, 368, 10, 544, 608, 672, 1248, -1, -1};

const int kFunctionNameIds[5] = {174, 175, 176, 177, 517};

void DefaultStrips(TerminalStripList& t) {
  memset(&t, 0, sizeof t);
  SetSlot(t.version, "V10.0");
  for (int i = 0; i < kTerminalStrips; ++i) t.type_numbers[i] = t.part_numbers[i] = -1;
  for (int i = 0; i < 5; ++i) {
    t.order[i] = static_cast<int8_t>(i + 1);
    t.function[i] = static_cast<uint8_t>(i + 2);
  }
}

int32_t ReadInt32(const uint8_t* at) {
  int32_t value;
  memcpy(&value, at, sizeof value);
  return value;
}

void ConvertOldLayout(const uint8_t* old, const OldStripLayout& layout, TerminalStripList& t) {
  DefaultStrips(t);
  const char* text = reinterpret_cast<const char*>(old);
  for (int i = 0; i < layout.entries; ++i) {
    t.order[i] = static_cast<int8_t>(old[layout.ordersAt + i]);
    t.function[i] = old[layout.functionsAt + i];
    CopySlotText(t.names[i], sizeof t.names[i], text + layout.namesAt + i * 21, 21, 20);
    // A part code never reads past its own slot.
    CopySlotText(t.part_codes[i], sizeof t.part_codes[i], text + layout.partCodesAt + i * kOldPartSlot, kOldPartSlot,
                 static_cast<size_t>(layout.partChars));
    t.type_numbers[i] = ReadInt32(old + layout.makersAt + i * 4);
    t.part_numbers[i] = ReadInt32(old + layout.typesAt + i * 4);
    memcpy(&t.first_styles[i], old + layout.firstStylesAt + i * 36, 36);
    memcpy(&t.second_styles[i], old + layout.secondStylesAt + i * 36, 36);
    if (layout.entries12At >= 0) memcpy(t.optical_jack_codes[i], old + layout.entries12At + i * 12, 12);
    if (layout.entries9At >= 0) memcpy(t.level_data[i], old + layout.entries9At + i * 9, 9);
  }
}

// After an upgrade: the maker names of the entries with a terminal code, from the terminal
// catalogue. True when the catalogue gave at least one.
bool DeriveManufacturers(TerminalStripList& t) {
  memset(t.maker_references, 0, sizeof t.maker_references);
  memset(t.cleared_5346, 0, sizeof t.cleared_5346);
  bool changed = false;
  for (int i = 0; i < kTerminalStrips; ++i) {
    int maker = t.type_numbers[i];
    int type = t.part_numbers[i];
    if (maker <= 0 || type <= 0) continue;
    ManufacturerRef found;
    memcpy(&found, &t.maker_references[i], sizeof found);
    if (!GetTerminalManufacturerFrom_V910(&maker, &type, t.names[i], t.part_codes[i], &found, 1)) continue;
    t.type_numbers[i] = maker;
    t.part_numbers[i] = type;
    found.name[sizeof found.name - 1] = 0;
    memcpy(&t.maker_references[i], &found, sizeof found);
    t.names[i][sizeof t.names[i] - 1] = 0;
    t.part_codes[i][sizeof t.part_codes[i] - 1] = 0;
    changed = true;
    plan_data::ExtendMakerPartCode(found.name, t.part_codes[i]);
  }
  return changed;
}

void LoadFunctionNames() {
  PlanDataState& s = PlanData();
  if (s.functionNamesLoaded) return;
  for (int i = 0; i < 5; ++i) {
    memset(s.functionNames[i], 0, sizeof s.functionNames[i]);
    VrSysString(kFunctionNameIds[i], s.functionNames[i], 20);
  }
  s.functionNamesLoaded = true;
}

}  // namespace

void plan_data::ExtendMakerPartCode(const char* maker, char (&partCode)[21]) {
  partCode[sizeof partCode - 1] = 0;
  if (maker && strcmp(maker, "Weidmuller") == 0 && strlen(partCode) < 10) strcat(partCode, "0000");
}

}  // namespace common

using common::PlanData;
using common::PlanDataState;

// The name stays within its text slot whatever the central texts held.
const char* TerminalFunctionName(int code) {
  const int i = code - 2;
  if (i < 0 || i >= 5) return "";
  PlanDataState& s = PlanData();
  s.functionNames[i][sizeof s.functionNames[i] - 1] = 0;
  return s.functionNames[i];
}

int LoadTerminalStripList(void) {
  common::LoadFunctionNames();
  PlanDataState& s = PlanData();
  TerminalStripList& t = s.strips;
  common::DefaultStrips(t);
  std::vector<uint8_t> raw(sizeof t, 0);
  const int length =
      common::plan_data::ReadSegment(common::plan_data::kBusWireElement, 2, raw.data(), static_cast<int>(raw.size()));
  if (length <= 0) return -1;
  const char* version = reinterpret_cast<const char*>(raw.data());
  if (common::SlotIs(version, 6, "V10.0")) {
    memcpy(&t, raw.data(), static_cast<size_t>(length));
    return 0;
  }
  if (common::SlotIs(version, 6, "V9.10")) {
    memcpy(&t, raw.data(), static_cast<size_t>(length));
  } else if (common::SlotIs(version, 6, "V9.00")) {
    common::ConvertOldLayout(raw.data(), common::kV900, t);
  } else if (common::SlotIs(version, 6, "V8.40")) {
    common::ConvertOldLayout(raw.data(), common::kV840, t);
  } else if (common::plan_data::RefuseNewerVersion(version, "V10.0")) {
    return -1;
  } else {
    common::ConvertOldLayout(raw.data(), common::kUntagged, t);
  }
  const bool changed = common::DeriveManufacturers(t);
  common::SetSlot(t.version, "V10.0");
  const ApplDllVezMu* host = common::Module().host;
  if (changed && common::plan_data::FieldStoreWritable() && host && host->plan_writable) SaveTerminalStripList();
  return 0;
}

int SaveTerminalStripList(void) {
  int result = common::plan_data::WriteSegment(common::plan_data::kBusWireElement, 2, &PlanData().strips,
                                               sizeof(TerminalStripList));
  if (result >= 0) common::plan_data::FinishWrite();
  return result;
}

// The index of the orders 1..30 (a later entry of the same order takes its slot); the count is the
// number of orders that have an entry.
int IndexTerminalStripOrder(void) {
  PlanDataState& s = PlanData();
  for (int& slot : s.stripIndex) slot = -1;
  for (int e = 0; e < kTerminalStrips; ++e) {
    const int o = s.strips.order[e];
    if (o >= 1 && o <= kTerminalStrips) s.stripIndex[o] = e;
  }
  int ordered = 0;
  for (int o = 1; o <= kTerminalStrips; ++o)
    if (s.stripIndex[o] >= 0) ++ordered;
  s.orderedStrips = ordered;
  return ordered;
}

// Two entries sharing an order, or an order above the number of orders in the index.
int IsTerminalStripOrderInconsistent(void) {
  const int ordered = IndexTerminalStripOrder();
  const TerminalStripList& t = PlanData().strips;
  int highest = 0;
  for (int e = 0; e < kTerminalStrips; ++e) {
    if (t.order[e] <= 0) continue;
    for (int other = e + 1; other < kTerminalStrips; ++other)
      if (t.order[other] == t.order[e]) return 1;
    if (t.order[e] > highest) highest = t.order[e];
  }
  return highest > ordered ? 1 : 0;
}
