// The defaults and the range check of the graphic lists' cell settings.
#include "store/cell_settings.h"

#include <math.h>
#include <string.h>

#include "store/scale_table.h"

namespace listora {
namespace {

ScaledPictureSettings ArrangementPictureDefaults() { return {0.2, 600, 600, 100, 100, 40, 40, 10, 10, 5, 5}; }
ScaledPictureSettings CabinetPictureDefaults() { return {0.1, 1400, 2400, 300, 0, 80, 80, 10, 10, 5, 5}; }

// The 0/1 switches of the six records (block offsets).
constexpr size_t kCellSwitchOffsets[] = {
    115, 119, 123, 127, 131, 135,                          // frames
    141, 145, 149, 154, 158, 162, 166, 170,                // circuit symbols
    176,                                                   // single-line symbols
    182, 186, 190, 194, 198, 202, 206, 210,                // arrangement symbols
    304, 308, 312, 316, 320,                               // cabinets
    413, 417, 421, 425, 430, 434, 439, 443, 448, 452, 457, 461, 465, 470, 474, 478, 482, 486, 490, 494, 498,
    590, 594,                                              // device sheets
};
constexpr size_t kCellNameLengthOffsets[] = {114, 140, 153, 175, 181, 303, 429, 438, 456, 469};
constexpr size_t kCellsPerRowOffsets[] = {139, 174, 180, 302, 412};

// The pictures of the scaled kinds: where they lie, their defaults and the width limit.
struct CellPictureBlock {
  size_t offset;
  ScaledPictureSettings defaults;
  double widthLimit;
};

struct CellBlockCheck {
  uint8_t* block;
  size_t size;
  bool changed = false;

  template <typename T>
  T Get(size_t offset) const {
    T value{};
    memcpy(&value, block + offset, sizeof value);
    return value;
  }
  template <typename T>
  void Put(size_t offset, T value) {
    memcpy(block + offset, &value, sizeof value);
    changed = true;
  }
  void Range(size_t offset, double low, double high, double fallback) {
    const double value = Get<double>(offset);
    if (isnan(value)) Put(offset, fallback);
    else if (value < low) Put(offset, low);
    else if (value > high) Put(offset, high);
  }
  void Picture(const CellPictureBlock& p) {
    const size_t at = p.offset;
    const double scale = Get<double>(at);
    if (ScaleTable()[ScaleRowOfFactor(scale)].factor != scale) Put(at, p.defaults.scale);
    const ScaledPictureSettings& d = p.defaults;
    const double limit = p.widthLimit;
    Range(at + offsetof(ScaledPictureSettings, realWidth), 100, limit, d.realWidth);
    Range(at + offsetof(ScaledPictureSettings, realHeight), 100, limit, d.realHeight);
    Range(at + offsetof(ScaledPictureSettings, realOffsetA), 0, limit / 2, d.realOffsetA);
    Range(at + offsetof(ScaledPictureSettings, realOffsetB), 0, limit / 2, d.realOffsetB);
    Range(at + offsetof(ScaledPictureSettings, fixedWidth), 10, 210, d.fixedWidth);
    Range(at + offsetof(ScaledPictureSettings, fixedHeight), 10, 210, d.fixedHeight);
    Range(at + offsetof(ScaledPictureSettings, fixedOffsetA), 0, 105, d.fixedOffsetA);
    Range(at + offsetof(ScaledPictureSettings, fixedOffsetB), 0, 105, d.fixedOffsetB);
    Range(at + offsetof(ScaledPictureSettings, marginA), 0, kMaxMargin, d.marginA);
    Range(at + offsetof(ScaledPictureSettings, marginB), 0, kMaxMargin, d.marginB);
  }
};

}  // namespace

void SetCellSettingsDefaults(KeretListSettings& k, SzimbolListSettings& s, EgyvonalListSettings& e,
                             ElrendezListSettings& a, SzekrenyListSettings& c, KeszulekListSettings& d) {
  k = {kMinNameLength, 1, 1, 1, {1, 1, 1}, 1};
  s = {kMinNameLength, 1, 1, 1, kMinNameLength, 1, 1, {1, 1, 1}, 1};
  e = {kMinNameLength, 1, 4};
  a = {kMinNameLength, 1, 1, 1, 1, 1, 1, 1, 1, ArrangementPictureDefaults(), 2};
  c = {kMinNameLength, 1, 1, 1, 1, 1, CabinetPictureDefaults(), 1};
  d = {1, 1, 1, 1, kMinNameLength, 1, 1, kMinNameLength, 1, 1, 20, 1, 1, kMinNameLength, 1, 1, 1, kMinNameLength,
       1, 1, 1, 1, 1, 1, 1, 1, ArrangementPictureDefaults(), 1, 1};
}

bool CheckCellSettings(uint8_t* block, size_t size) {
  if (!block || size < 598) return false;
  CellBlockCheck check{block, size};
  for (size_t offset : kCellSwitchOffsets) {
    const int32_t value = check.Get<int32_t>(offset);
    if (value != 0 && value != 1) check.Put<int32_t>(offset, 1);
  }
  for (size_t offset : kCellNameLengthOffsets) {
    const uint8_t value = block[offset];
    if (value < kMinNameLength) check.Put<uint8_t>(offset, kMinNameLength);
    else if (value > kMaxNameLength) check.Put<uint8_t>(offset, kMaxNameLength);
  }
  for (size_t offset : kCellsPerRowOffsets)
    if (block[offset] < 1) check.Put<uint8_t>(offset, 1);
  const CellPictureBlock pictures[] = {{214, ArrangementPictureDefaults(), kArrangementWidthLimit},
                                       {324, CabinetPictureDefaults(), kCabinetWidthLimit},
                                       {502, ArrangementPictureDefaults(), kArrangementWidthLimit}};
  for (const CellPictureBlock& p : pictures) check.Picture(p);
  return check.changed;
}

}  // namespace listora
