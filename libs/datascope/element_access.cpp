// Single segments of master-data elements (see element_access.h).
#include "libs/datascope/element_access.h"

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/project_folder.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace datascope {

namespace {

constexpr int kLevel4 = 4;
constexpr int kMaxSegments = 64;
// The certified-database table's entry of the circuit symbols.
constexpr int kCertifiedCircuitSymbols = 0;
constexpr char kV10Tag[] = "V10.0";

void CopyCut(char* buffer, int size, const std::string& text) {
  if (!buffer || size <= 0) return;
  const size_t n = text.size() < static_cast<size_t>(size - 1) ? text.size() : static_cast<size_t>(size - 1);
  memcpy(buffer, text.data(), n);
  buffer[n] = 0;
}

// The stored size of the segment, -1 when the element or segment is not there.
int SegmentSize(int unit, int level, int element, int segment) {
  int count = 0;
  int sizes[kMaxSegments] = {0};
  if (DataBaseGetSegmens(unit, level, element, &count, sizes, kMaxSegments) < 0) return -1;
  if (segment < 1 || segment > count || segment > kMaxSegments) return -1;
  return sizes[segment - 1];
}

int CertifiedSymbolUnit() {
  const Ond* ond = common::Module().ond;
  const QualifiedDataBaseTable* table = ond ? ond->qualified_databases : nullptr;
  return table ? table->slots[kCertifiedCircuitSymbols].unit : -1;
}

}  // namespace

int EnsureLevel4Segments(int unit, int element, int count) {
  int have = 0;
  const int read = DataBaseGetSegmens(unit, kLevel4, element, &have, nullptr, 0);
  if (read < 0) return read;
  if (have >= count) return read;
  return DataBaseSetSegmens(unit, kLevel4, element, count) < 0 ? 1 : 0;
}

int ReadSymbolGraphicSegment(int unit, int level, int element, int segment, void* record) {
  Sort_grafik_layers_clear();
  if (element < 1 || !record) return 0;
  // A segment larger than the record is not a drawing this system wrote; its first part would be
  // a drawing cut in the middle of a record.
  if (SegmentSize(unit, level, element, segment) > kDrawingRecordBytes) return -1;
  int length = 0;
  const int result = DataBaseSegmensRead(unit, level, element, segment, record, kDrawingRecordBytes, &length);
  // The length is what was read, never what the stored prefix claims: a prefix alone (or a
  // shorter segment) holds no records.
  if (result >= 0)
    reinterpret_cast<DrawStoreHeader*>(record)->usedLength = length > kDrawingPrefixBytes ? length - kDrawingPrefixBytes : 0;
  return result;
}

int WriteSymbolGraphicSegment(int unit, int level, int element, int segment, const void* record) {
  if (element < 1 || !record) return 0;
  const int32_t used = reinterpret_cast<const DrawStoreHeader*>(record)->usedLength;
  if (used < 0 || used > kDrawingRecordBytes - kDrawingPrefixBytes) return -1;
  return DataBaseSegmensWrite(unit, level, element, segment, record, used + kDrawingPrefixBytes);
}

int ReadElementV10Record(int unit, int level, int element, void* buffer) {
  if (!buffer) return 0;
  memset(buffer, 0, kElementV10Bytes);
  if (element < 1) return 0;
  int length = 0;
  const int result = DataBaseSegmensRead(unit, level, element, kElementV10Segment, buffer, kElementV10Bytes, &length);
  if (memcmp(buffer, kV10Tag, sizeof kV10Tag) != 0) memset(buffer, 0, kElementV10Bytes);
  return result;
}

int LoadSymbolDrawing(int symbol, void* buffer) {
  Sort_grafik_layers_clear();
  if (symbol < 1 || !buffer) return -1;
  if (symbol <= kOwnSymbolNumbers) return ReadSymbolGraphicSegment(kOwnSymbolUnit, 1, symbol, 1, buffer);
  const int unit = CertifiedSymbolUnit();
  if (unit < kFirstCertifiedUnit || unit > kLastCertifiedUnit) {
    SystemLogMap("Szimb\xf3lum elem bet\xf6lt\xe9s: [1001]",
                 "'Min\xf5s\xedtett' szimb\xf3lum adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!");
    return -1;
  }
  return ReadSymbolGraphicSegment(unit, 1, symbol - kOwnSymbolNumbers, 1, buffer);
}

int GetProjectAllFolder(char* buffer, int size) {
  const Ond* ond = common::Module().ond;
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  CopyCut(buffer, size, common::GetProjectAllFolder());
  if (!system) return 1;
  const char first = system->project_name[0];
  return first == 0 || first == '.' ? 1 : 0;
}

void SetFacilityPlaceholder(char* buffer, int size) { CopyCut(buffer, size, "<L\xe9tes\xedtm\xe9ny>"); }

}  // namespace datascope
