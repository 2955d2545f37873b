// The project page tree window's rules that do not need the window: the split the sizing bar
// gives, which pages a tree item lists, and where an opened page goes.
#include <stdint.h>
#include <string.h>

#include "page_tree.h"
#include "records/plan_state_record.h"

namespace hubrix {
namespace {

constexpr int kMinSplit = 10000, kMaxSplit = 90000;
// The plan kind of each list kind code.
constexpr int kKindOfCode[11] = {16, 1, 2, 3, 4, 10, 8, 6, 12, 18, 20};

}  // namespace

int ComputePageTreeSplit(const RECT& tree, const RECT& list, int cursorX, int* dragging) {
  int64_t width = static_cast<int64_t>(tree.right - tree.left) + (list.right - list.left);
  if (width <= 0) {  // nothing to share: end the drag rather than divide by zero
    if (dragging) *dragging = 0;
    return kMinSplit;
  }
  int64_t split = (static_cast<int64_t>(cursorX) - tree.left) * 100000 / width;
  if (split <= 8999) {
    if (dragging) *dragging = 0;
    return kMinSplit;
  }
  if (split >= 91001) {
    if (dragging) *dragging = 0;
    return kMaxSplit;
  }
  if (split < kMinSplit) return kMinSplit;
  if (split > kMaxSplit) return kMaxSplit;
  return static_cast<int>(split);
}

bool PageEntryPassesBranch(int code, int sub, int branch, int subIndex) {
  if (branch == 0) return true;
  bool passes = branch == code + 1 || (branch == 12 && code >= 1 && code <= 4) ||
                ((branch == 13 || branch == 14) && (code == 5 || code == 6)) || (branch == 15 && code == 8);
  if (passes && subIndex != 0) passes = sub + 1 == subIndex;
  return passes;
}

int ModuleCommandOfKind(int code) {
  static const int kCommands[11] = {32104, 32105, 32106, 32107, 32107, 32108, 32109, 32110, 32111, 32112, 32113};
  return code >= 0 && code < 11 ? kCommands[code] : 0;
}

void PutPageIntoPlanState(const ProjectPageEntry& entry, uint8_t* record) {
  PlanStateRecord s;
  memcpy(&s, record, sizeof s);
  int16_t page = static_cast<int16_t>(entry.page);
  switch (entry.kind_code) {
    case 0: s.page_of_kind_16 = page; break;
    case 1: s.page_of_kind_1 = page; break;
    case 2: s.page_of_kind_2 = page; break;
    case 3: s.page_of_kind_3 = page; s.chart_kind = 3; break;
    case 4: s.page_of_kind_4 = page; s.chart_kind = 4; break;
    case 5:
      s.page_of_kind_10 = page;
      s.place_number = static_cast<int16_t>(entry.sub_index + 1);
      s.place_panel = 0;
      break;
    case 6:
      s.page_of_kind_8 = page;
      s.place_number = static_cast<int16_t>(entry.sub_index + 1);
      s.place_panel = 0;
      break;
    case 7: s.page_of_kind_6 = page; break;
    case 8:
      s.page_of_kind_12 = page;
      s.technical_plan_number = entry.sub_index;
      s.place_panel = 0;
      break;
    case 9: s.page_of_kind_18 = page; break;
    case 10: s.page_of_kind_20 = page; break;
    default: return;
  }
  memcpy(record, &s, sizeof s);
}

int RunningModulePageParam(const ProjectPageEntry& entry, int currentKind) {
  if (entry.kind_code > 10) return -1;
  int kind = kKindOfCode[entry.kind_code];
  int low;
  if (kind == currentKind)
    low = kind == 10 || kind == 8 ? entry.sub_index + 1 : kind == 12 ? entry.sub_index : 0;
  else if ((kind == 3 && currentKind == 4) || (kind == 4 && currentKind == 3))
    low = kind;
  else
    return -1;
  return (entry.page << 16) + low;
}

}  // namespace hubrix
