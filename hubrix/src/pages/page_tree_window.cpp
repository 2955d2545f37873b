// The project page tree window's rules that do not need the window: the split the sizing bar
// gives, which pages a tree item lists, and where an opened page goes.
#include <stdint.h>
#include <string.h>

#include "common/lists/sizing_bar.h"
#include "common/pages/external_page_entries.h"
#include "page_tree.h"
#include "records/plan_state_record.h"

namespace hubrix {
namespace {

// The plan kind of each list kind code.
constexpr int kKindOfCode[11] = {16, 1, 2, 3, 4, 10, 8, 6, 12, 18, 20};

}  // namespace

int ComputePageTreeSplit(const RECT& tree, const RECT& list, int cursorX, int* dragging) {
  const int64_t width = static_cast<int64_t>(tree.right - tree.left) + (list.right - list.left);
  // Nothing to share: end the drag rather than divide by zero.
  return common::TrackSizingSplit(cursorX, tree.left, width > INT32_MAX ? INT32_MAX : static_cast<int>(width),
                                  dragging);
}

bool PageEntryPassesBranch(int code, int sub, int branch, int subIndex) {
  return common::ListKindPassesNode(code, sub, branch, subIndex);
}

int ModuleCommandOfKind(int code) {
  return code >= 0 && code < common::kExternalListKindCount ? common::kExternalListKinds[code].command : 0;
}

void PutPageIntoPlanState(const ProjectPageEntry& entry, uint8_t* record) {
  common::StorePageInPlanState(entry.kind_code, entry.sub_index, entry.page, record);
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
