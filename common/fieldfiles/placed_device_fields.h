// The fields of a placed-device item (PlacedDeviceItem, 388 bytes, list_file_records.h) that the
// modules read and change, by their byte offsets in the stored item, and the 16-bit accessors.
#pragma once

#include <stdint.h>
#include <string.h>

#include "common/fieldfiles/list_file_records.h"

namespace common {

namespace placed {
constexpr int kDevice = 0;        // int16: the device number
constexpr int kType = 2;          // int16: the device type
constexpr int kFlag7 = 7;         // byte, cleared when the device goes onto a strip
constexpr int kPosition = 8;      // int16: terminal position in the strip (<0 on a panel, 0 start, 9999 end)
constexpr int kStrip = 10;        // int8: strip number 1..62, or the panel number
constexpr int kDesignation = 11;  // text, 17 bytes
constexpr int kMaker = 28;        // 33 bytes: the type's maker
constexpr int kTypeText = 61;     // text, 37 bytes
constexpr int kNominal = 98;      // 63 bytes: the nominal data text
// int16: the arrangement graphic of the item: 1..2048 a symbol chosen for it from the arrangement
// symbol database named at 234 (for the place's own item 0, its cabinet symbol 1..1024 of the
// cabinet database); 5000, 5001..7048 and 10000 graphics of the type or nominal; 0 none.
constexpr int kSymbol = 187;
constexpr int kMark = 200;        // byte, bit 0 a mark
constexpr int kName = 201;        // text, 31 bytes
constexpr int kCableable = 232;   // byte
constexpr int kState = 233;       // byte, construction state 0..4
}  // namespace placed

inline int16_t PlacedInt16(const PlacedDeviceItem& item, int offset) {
  int16_t value = 0;
  memcpy(&value, reinterpret_cast<const uint8_t*>(&item) + offset, sizeof value);
  return value;
}

inline void SetPlacedInt16(PlacedDeviceItem& item, int offset, int16_t value) {
  memcpy(reinterpret_cast<uint8_t*>(&item) + offset, &value, sizeof value);
}

}  // namespace common
