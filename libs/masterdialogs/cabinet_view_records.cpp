#include "libs/masterdialogs/cabinet_view_records.h"

#include <string.h>

#include <algorithm>

#include <tabulon.h>

namespace datora {

bool ReadCabinetViewList(int unit, int level, int element, CabinetViewList& list) {
  memset(&list, 0, sizeof list);
  if (element < 1) return false;
  int length = 0;
  const int result = DataBaseSegmensRead(unit, level, element, kViewListSegment, &list, sizeof list, &length);
  if (result < 0 || length != static_cast<int>(sizeof list) || memcmp(list.tag, "V10.0", 6) != 0) {
    memset(&list, 0, sizeof list);
    return false;
  }
  list.viewCount = std::clamp(static_cast<int>(list.viewCount), 0, kMostNamedViews);
  for (int i = list.viewCount; i < kMostNamedViews; ++i) memset(&list.views[i], 0, sizeof list.views[i]);
  for (CabinetViewEntry& entry : list.views) entry.name[kViewNameBytes - 1] = 0;
  if (list.plateView == 1 || list.plateView > list.viewCount + 1) list.plateView = 0;
  return true;
}

}  // namespace datora
