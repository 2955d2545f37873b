// The list kinds of the lists main dialog: the code a run button hands to the list run, the kind's
// switch in the list state, its dialog controls and the group of master data it lists; and the one
// rule that tells whether a group is available in the chosen data scope (used alike by the dialogs
// and the run).
#pragma once

#include <stddef.h>

#include "store/list_state.h"

namespace listora {

// The availability groups, in the order of the scope's seven availability values.
enum DataListGroup : int {
  kGroupNone = -1,
  kGroupSymbols = 0,
  kGroupArrangement = 1,
  kGroupCabinets = 2,
  kGroupDevices = 3,
  kGroupCables = 4,
  kGroupTerminals = 5,
  kGroupMaterials = 6,
};
constexpr int kDataListGroups = 7;
constexpr int kRunAllKind = 1;
constexpr int kFirstDataListKind = 2;
constexpr int kLastDataListKind = 21;
constexpr int kManufacturerScope = 3;

struct DataListKind {
  int kind;
  size_t switchOffset;    // 0: none (run all)
  int checkBox;           // 0: none
  int runButton;
  int settingsButton;     // the cell settings or line settings button, 0: none
  const char* settingsTemplate;  // the cell settings dialog of a graphic list, else nullptr
  size_t linesOffset;     // lines per page of a text list, 0: none
  size_t formFeedOffset;
  DataListGroup group;
};

// The 21 kinds, index = kind - 1.
const DataListKind* DataListKinds();
// The kind 1..21, or nullptr.
const DataListKind* FindDataListKind(int kind);
// The kind whose check box, run button or settings button is `control`, or nullptr.
const DataListKind* DataListKindOfControl(int control);

// A group is available outside the manufacturer scope; in it, when the manufacturer's usable unit
// of the group is above 16 (the symbols group: its value above 0).
bool DataListGroupAvailable(int scope, DataListGroup group, const int values[kDataListGroups]);

// The switch of a kind 2..21 in a block (0 for any other kind), and its setting.
int DataListKindSwitch(const ListState& state, int kind);
void SetDataListKindSwitch(ListState& state, int kind, int on);

// The seven availability values of the scope, in the order of the groups: in the manufacturer scope
// the units the chosen maker's databases opened as (without a maker the symbols 1, the others 0).
void ScopeAvailability(int values[kDataListGroups]);

}  // namespace listora
