// The list kinds of the lists main dialog and the availability rule of their groups.
#include "store/data_list_kinds.h"

#include "libs/listmakers/data_list_makers.h"

namespace listora {
namespace {

constexpr int kUsableUnitAbove = 16;

const DataListKind kDataListKindTable[] = {
    {1, 0, 0, 1623, 0, nullptr, 0, 0, kGroupNone},
    {2, 26, 16301, 16303, 16302, "KeretBeallit", 0, 0, kGroupSymbols},
    {3, 30, 16304, 16306, 16305, "SzimbolBeallit", 0, 0, kGroupSymbols},
    {4, 34, 16307, 16309, 16308, "EgyvonalBeallit", 0, 0, kGroupSymbols},
    {5, 38, 16310, 16312, 16311, "ElrendezBeallit", 0, 0, kGroupArrangement},
    {6, 42, 16313, 16315, 16314, "SzekrenyBeallit", 0, 0, kGroupCabinets},
    {7, 46, 1723, 1722, 16317, "KeszulekBeallit", 0, 0, kGroupDevices},
    {8, 50, 16331, 16333, 16332, nullptr, 82, 627, kGroupDevices},
    {9, 58, 16341, 16343, 16342, nullptr, 90, 635, kGroupCables},
    {10, 66, 16351, 16353, 16352, nullptr, 98, 643, kGroupTerminals},
    {11, 74, 16361, 16363, 16362, nullptr, 106, 651, kGroupMaterials},
    {12, 54, 16334, 16336, 16335, nullptr, 86, 631, kGroupDevices},
    {13, 62, 16344, 16346, 16345, nullptr, 94, 639, kGroupCables},
    {14, 70, 16354, 16356, 16355, nullptr, 102, 647, kGroupTerminals},
    {15, 78, 16364, 16366, 16365, nullptr, 110, 655, kGroupMaterials},
    {16, 663, 16501, 16502, 0, nullptr, 0, 0, kGroupDevices},
    {17, 667, 16511, 16512, 0, nullptr, 0, 0, kGroupCables},
    {18, 671, 16521, 16522, 0, nullptr, 0, 0, kGroupTerminals},
    {19, 675, 16531, 16532, 0, nullptr, 0, 0, kGroupMaterials},
    {20, 679, 32201, 32401, 32301, nullptr, 683, 687, kGroupCabinets},
    {21, 691, 32202, 32402, 0, nullptr, 0, 0, kGroupCabinets},
};
static_assert(sizeof kDataListKindTable / sizeof kDataListKindTable[0] == kLastDataListKind, "kinds");

}  // namespace

const DataListKind* DataListKinds() { return kDataListKindTable; }

const DataListKind* FindDataListKind(int kind) {
  if (kind < kRunAllKind || kind > kLastDataListKind) return nullptr;
  return &kDataListKindTable[kind - 1];
}

const DataListKind* DataListKindOfControl(int control) {
  if (control == 0) return nullptr;
  for (const DataListKind& k : kDataListKindTable)
    if (k.checkBox == control || k.runButton == control || k.settingsButton == control) return &k;
  return nullptr;
}

bool DataListGroupAvailable(int scope, DataListGroup group, const int values[kDataListGroups]) {
  if (scope != kManufacturerScope || group == kGroupNone) return true;
  if (group < 0 || group >= kDataListGroups || !values) return false;
  return group == kGroupSymbols ? values[group] > 0 : values[group] > kUsableUnitAbove;
}

int DataListKindSwitch(const ListState& state, int kind) {
  const DataListKind* k = FindDataListKind(kind);
  if (!k || k->switchOffset == 0) return 0;
  return ListStateIntAt(state, k->switchOffset);
}

void SetDataListKindSwitch(ListState& state, int kind, int on) {
  const DataListKind* k = FindDataListKind(kind);
  if (!k || k->switchOffset == 0) return;
  SetListStateIntAt(state, k->switchOffset, on ? 1 : 0);
}

void ScopeAvailability(int values[kDataListGroups]) {
  const listmakers::DataListMakerState& m = listmakers::DataListMakers();
  for (int i = 0; i < kDataListGroups; ++i) values[i] = m.units[i];
}

}  // namespace listora
