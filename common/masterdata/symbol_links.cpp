// The certified links of the module's own symbols and the frame check between an own symbol and
// a certified one.
#include <hubrix/qualified.h>

#include "common/masterdata/symbol_graphics.h"

namespace common {
namespace {

constexpr int kOwnSymbols = 2048;

// Slot 0 stays unused so that symbol numbers index directly. Entries are keyed by number alone, so
// unit and level matter only on the first visit, until ClearCertifiedSymbolLinks empties the
// table.
CertifiedSymbolLink* Links() {
  static CertifiedSymbolLink links[kOwnSymbols + 1];
  return links;
}

}  // namespace

bool CertifiedFramesMatch(const SymbolFrameRecord& own, const SymbolFrameRecord& certified) {
  int unit = OpenQualifiedDataBase_Symbol(nullptr, 0);
  if (unit < 17 || unit > 127) return false;
  // Only FRAME_POINTS_OTHER_ORDER and FRAME_POINTS_SAME_ORDER reach this limit; 0xc000 with all
  // four equality bits added is just 0xde00.
  return CompareDeviceSymbolLayouts(own, certified) >= 0x20000;
}

int LinkCertifiedSymbol(int unit, int level, int symbolNumber) {
  if (symbolNumber < 1 || symbolNumber > kOwnSymbols || (level != 1 && level != 2)) return 0;
  CertifiedSymbolLink& link = Links()[symbolNumber];
  if (link.visited) return link.linked;
  // Set before the read, so a failed read or a missing link is also remembered, as 0.
  link.visited = true;
  int32_t linked = 0;
  int16_t value = 0;
  if (ReadSymbolValuePair(unit, level, symbolNumber, &linked, &value) == 0 && linked > 0) {
    // A stored 2053 is kept as 5.
    if (linked > kOwnSymbols) linked -= kOwnSymbols;
    link.linked = static_cast<int16_t>(linked);
  }
  return link.linked;
}

const CertifiedSymbolLink& CertifiedLinkOf(int symbolNumber) {
  static const CertifiedSymbolLink none;
  if (symbolNumber < 1 || symbolNumber > kOwnSymbols) return none;
  return Links()[symbolNumber];
}

void ClearCertifiedSymbolLinks() {
  for (int i = 0; i <= kOwnSymbols; ++i) Links()[i] = CertifiedSymbolLink();
}

}  // namespace common
