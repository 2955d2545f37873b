// Symbol drawings, frame numbers, designation and link records of the symbol stores, with the
// certified numbers resolved; and the comparison of two frame records.
#include "common/masterdata/symbol_graphics.h"

#include <math.h>
#include <string.h>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/masterdata_files.h"
#include "records/ond.h"

namespace common {

SymbolFrameRecord& FrameWorkRecord() {
  static SymbolFrameRecord record;
  return record;
}

int CertifiedSymbolUnit() {
  const Ond* ond = Module().ond;
  if (!ond || !ond->qualified_databases) return -1;
  int32_t unit = 0;
  // The certified-database table keeps the unit of the open certified circuit-symbol store at byte 32.
  memcpy(&unit, reinterpret_cast<const uint8_t*>(ond->qualified_databases) + 32, sizeof unit);
  return unit >= 17 && unit <= 127 ? unit : -1;
}

}  // namespace common

namespace {

constexpr int kLastOwnSymbol = 2048;
const char kCertifiedUnitError[] = "'Min\xf5s\xedtett' szimb\xf3lum adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!";
const char kVersionTag[] = "V10.0";

// A symbol number above 2048 is taken to the certified store: its unit and the number less 2048.
// When that store is not open the operation's message goes to the system log and false is returned.
bool ResolveCertified(int* unit, int* number, const char* message) {
  if (*number <= kLastOwnSymbol) return true;
  int certified = common::CertifiedSymbolUnit();
  if (certified < 0) {
    SystemLogMap(message, kCertifiedUnitError);
    return false;
  }
  *unit = certified;
  *number -= kLastOwnSymbol;
  return true;
}

bool SameTruncated(float a, float b) { return trunc(static_cast<double>(a)) == trunc(static_cast<double>(b)); }

bool SamePlacements(const TextPlacement (&a)[4], const TextPlacement (&b)[4]) {
  for (int v = 0; v < 4; ++v)
    if (IsTextGeometryDifferent(&a[v], &b[v])) return false;
  return true;
}

bool SamePoint(const FrameConnectPoint& a, const FrameConnectPoint& b, int slot) {
  return SameTruncated(a.position[slot][0], b.position[slot][0]) && SameTruncated(a.position[slot][1], b.position[slot][1]);
}

}  // namespace

int LoadSymbolGraphics(int unit, int symbolNumber, void* buffer) {
  if (symbolNumber < 1 || !buffer) return 0;
  if (!ResolveCertified(&unit, &symbolNumber, "\xc1ramutas szimb\xf3lum bet\xf6lt\xe9s: [2001]")) return 0;
  Sort_grafik_layers_clear();
  int length = 0;
  if (DataBaseSegmensRead(unit, common::MasterData().symbolLevel, symbolNumber, 1, buffer, SYMBOL_GRAPHICS_BYTES,
                          &length) < 0)
    return 0;
  return length;
}

int GetSymbolFrameNumber(int unit, int symbolNumber, int* frameNumber) {
  if (frameNumber) *frameNumber = -1;
  if (symbolNumber < 1) return 0;
  if (!ResolveCertified(&unit, &symbolNumber, "\xc1ramutas szimb\xf3lum keret\xe9nek bet\xf6lt\xe9se: [2002]")) return 1;
  int16_t value = 0;
  if (DataBaseJellemzoRead(unit, 1, symbolNumber, &value, 1) >= 0 && value > 0 && frameNumber) *frameNumber = value;
  return 0;
}

int ReadSymbolDesignation(int unit, int level, int element, void* record50) {
  if (!record50) return -1;
  memset(record50, 0, SYMBOL_DESIGNATION_BYTES);
  if (element < 1) return -1;
  if (!ResolveCertified(&unit, &element, "\xc1ramutas szimb\xf3lum tervjel bet\xf6lt\xe9s: [2003]")) return -1;
  uint8_t stored[SYMBOL_DESIGNATION_BYTES] = {0};
  int length = 0;
  int result = DataBaseSegmensRead(unit, level, element, 2, stored, sizeof stored, &length);
  if (result >= 0) memcpy(record50, stored, static_cast<size_t>(length));
  return result;
}

int ReadSymbolValuePair(int unit, int level, int element, int32_t* linkedSymbol, int16_t* value) {
  if (linkedSymbol) *linkedSymbol = 0;
  if (value) *value = 0;
  if ((level != 1 && level != 2) || element < 1 || !linkedSymbol || !value) return 1;
  CertifiedLinkRecord link;
  memset(&link, 0, sizeof link);
  int length = 0;
  if (DataBaseSegmensRead(unit, level, element, 4, &link, sizeof link, &length) < 0) return 1;
  if (memcmp(link.tag, kVersionTag, sizeof kVersionTag) == 0) {
    // The symbol qualification stores a 16-bit number here with its 32-bit flags behind it:
    // only the low half is the linked symbol.
    *linkedSymbol = static_cast<int16_t>(link.linkedSymbol & 0xFFFF);
    *value = link.value10;
  } else if (common::IsNewerVersionTag(link.tag, sizeof link.tag, kVersionTag)) {
    common::RefuseNewerMasterData(unit);
  }
  return 0;
}

int IsTextGeometryDifferent(const TextPlacement* a, const TextPlacement* b) {
  if (!a || !b) return 1;
  return SameTruncated(a->x, b->x) && SameTruncated(a->y, b->y) && SameTruncated(a->angle, b->angle) &&
                 a->sizeCode == b->sizeCode
             ? 0
             : 1;
}

int CompareDeviceSymbolLayouts(SymbolFrameRecord a, SymbolFrameRecord b) {
  for (int v = 0; v < 4; ++v)
    if (!SameTruncated(a.frame.left[v], b.frame.left[v]) || !SameTruncated(a.frame.lower[v], b.frame.lower[v]) ||
        !SameTruncated(a.frame.right[v], b.frame.right[v]) || !SameTruncated(a.frame.upper[v], b.frame.upper[v]))
      return 0;
  if (a.connectPointCount != b.connectPointCount) return FRAME_POINT_COUNT_DIFFERS;
  int count = a.connectPointCount;
  if (count < 0) count = 0;
  if (count > FRAME_CONNECT_POINTS) count = FRAME_CONNECT_POINTS;
  // Every point of A must have a point of B at the same place in each of the four variants.
  bool sameOrder = true;
  for (int slot = 0; slot < 4; ++slot) {
    for (int i = 0; i < count; ++i) {
      int found = -1;
      for (int j = 0; j < count && found < 0; ++j)
        if (SamePoint(a.connectPoints[i], b.connectPoints[j], slot)) found = j;
      if (found < 0) return FRAME_POINTS_MISSING;
      if (found != i) sameOrder = false;
    }
  }
  int mask = sameOrder ? FRAME_POINTS_SAME_ORDER : FRAME_POINTS_OTHER_ORDER;
  bool names = true;
  for (int i = 0; i < count && names; ++i) names = SamePlacements(a.connectPoints[i].name, b.connectPoints[i].name);
  if (names) mask += FRAME_POINT_NAMES_EQUAL;
  if (SamePlacements(a.deviceSign, b.deviceSign)) mask += FRAME_DEVICE_SIGNS_EQUAL;
  if (SamePlacements(a.pageReference, b.pageReference)) mask += FRAME_PAGE_REFERENCES_EQUAL;
  if (SamePlacements(a.freeText, b.freeText)) mask += FRAME_FREE_TEXTS_EQUAL;
  return mask;
}
