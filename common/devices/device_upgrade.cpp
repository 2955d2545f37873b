// Upgrades of the older stored layouts of the device records into the current ones. Each works on
// a copy of the old bytes: a field that lies beyond the bytes that were read reads as zero, so a
// short or damaged segment never makes a copy run past its source.
#include <string.h>

#include <algorithm>

#include "common/devices/device_model.h"
#include "common/masterdata/masterdata_files.h"

namespace common {
namespace {

// The old bytes of one record, zero beyond what was read.
class OldBytes {
 public:
  OldBytes(const uint8_t* data, int length) : data_(data), length_(std::max(length, 0)) {}
  uint8_t Byte(int at) const { return at >= 0 && at < length_ ? data_[at] : 0; }
  int16_t Int16(int at) const {
    int16_t v = 0;
    Copy(&v, at, sizeof v);
    return v;
  }
  float Float(int at) const {
    float v = 0;
    Copy(&v, at, sizeof v);
    return v;
  }
  double Double(int at) const {
    double v = 0;
    Copy(&v, at, sizeof v);
    return v;
  }
  // width bytes from at into target; bytes beyond the source are zero.
  void Copy(void* target, int at, int width) const {
    uint8_t* t = static_cast<uint8_t*>(target);
    for (int i = 0; i < width; ++i) t[i] = Byte(at + i);
  }
  // A text of at most maxChars characters (stopping at its zero) into a cleared field.
  void Text(char* field, size_t width, int at, int maxChars) const {
    char buffer[128] = {0};
    Copy(buffer, at, std::min(maxChars, static_cast<int>(sizeof buffer) - 1));
    CopyFieldText(field, width, buffer, static_cast<size_t>(maxChars));
  }

 private:
  const uint8_t* data_;
  int length_;
};

uint8_t* Bytes(void* p) { return static_cast<uint8_t*>(p); }

// Where the fields of the two older work-record layouts lie.
struct WorkLayout {
  int typeName, nominal, block271, block281;
  int subTypes, subSeconds, subFirstPart, subFirstPoint, subPartCounts, subPointCounts, subTypeNames,
      subNominals;
  int costAmounts, costCodes, costNames, costNumbers;
  int block13391, attributes, block13498, block13498End;
};
constexpr WorkLayout kTaggedWork = {171, 192, 231, 239, 247, 343, 439, 441, 443, 539, 635, 1643,
                                    5195, 5291, 5471, 5723, 5771, 5815, 5848, 6618};
constexpr WorkLayout kUntaggedWork = {165, 186, 225, 233, 241, 251, 261, 262, 263, 268, 273, 378,
                                      573, 669, 849, 1101, 1149, 1193, 1226, 1996};

}  // namespace

void UpgradeWorkRecord(const uint8_t* old, int length, bool tagged, bool withPrefixBytes, DeviceWorkRecord* out) {
  const OldBytes o(old, length);
  const WorkLayout& L = tagged ? kTaggedWork : kUntaggedWork;
  memset(out, 0, sizeof *out);
  uint8_t* n = Bytes(out);
  if (tagged) {
    o.Copy(n + 6, 6, 165);  // designation .. device name keep their offsets
  } else {
    o.Copy(n + 6, 4, 17);    // designation
    o.Copy(n + 23, 0, 4);    // designation code
    o.Copy(n + 27, 21, 144); // counts, place, flags, references, placement values, device name
  }
  o.Text(out->typeName, sizeof out->typeName, L.typeName, 20);
  o.Text(out->nominalText, sizeof out->nominalText, L.nominal, 38);
  o.Copy(n + 271, L.block271, 8);
  o.Copy(n + 281, L.block281, 8);

  // Sub-devices: the tagged layouts list them up to the first type reference of 0; the untagged
  // one always holds 5, with byte-wide indexes and counts.
  const int subDevices = tagged ? DEVICE_SUB_DEVICES : 5;
  for (int i = 0; i < subDevices; ++i) {
    const int16_t type = o.Int16(L.subTypes + 2 * i);
    if (tagged && type == 0) break;
    out->subTypeReferences[i] = type;
    out->subSecondReferences[i] = o.Int16(L.subSeconds + 2 * i);
    if (tagged) {
      out->subPartCounts[i] = o.Int16(L.subPartCounts + 2 * i);
      out->subPointCounts[i] = o.Int16(L.subPointCounts + 2 * i);
      const int prefixWidth = withPrefixBytes ? 7 : 3;
      o.Text(out->subPrefixes[i], sizeof out->subPrefixes[i], 3515 + prefixWidth * i, prefixWidth - 1);
      if (withPrefixBytes) out->subBytes[i] = o.Byte(3851 + i);
    } else {
      out->subPartCounts[i] = o.Byte(L.subPartCounts + i);
      out->subPointCounts[i] = o.Byte(L.subPointCounts + i);
    }
    o.Text(out->subTypeNames[i], sizeof out->subTypeNames[i], L.subTypeNames + 21 * i, 20);
    o.Text(out->subNominalTexts[i], sizeof out->subNominalTexts[i], L.subNominals + 39 * i, 38);
  }
  out->subFirstPart = tagged ? o.Int16(L.subFirstPart) : o.Byte(L.subFirstPart);
  out->subFirstPoint = tagged ? o.Int16(L.subFirstPoint) : o.Byte(L.subFirstPoint);
  if (tagged) out->value_5861 = o.Byte(5147);

  for (int i = 0; i < DEVICE_COST_ENTRIES; ++i) {
    const double amount = o.Double(L.costAmounts + 8 * i);
    if (!(amount > 0)) break;
    out->costAmounts[i] = amount;
    o.Text(out->costCodes[i], sizeof out->costCodes[i], L.costCodes + 15 * i, 14);
    o.Text(out->costNames[i], sizeof out->costNames[i], L.costNames + 21 * i, 20);
    int32_t number = 0;
    o.Copy(&number, L.costNumbers + 4 * i, 4);
    out->costNumbers[i] = number;
  }

  o.Copy(n + 13391, L.block13391, 44);  // the 36-byte block and the four values before the texts
  for (int i = 0; i < 3; ++i)
    o.Text(out->attributeTexts[i], sizeof out->attributeTexts[i], L.attributes + 11 * i, 10);
  o.Copy(n + 13498, L.block13498, L.block13498End - L.block13498);
  if (tagged) out->value_14268 = o.Byte(6618);

  out->panelPosition = -1;
  memcpy(out->version, "V10.0", 6);
}

void UpgradePartTable(const uint8_t* old, int length, int layout, int partCount, DevicePartTable* out) {
  memset(out, 0, sizeof *out);
  const int head = layout == kLayoutUntagged ? 0 : 6;
  const int stride = layout == kLayoutV900 ? 770 : layout == kLayoutV800 ? 522 : 316;
  const int slots = layout == kLayoutV900 ? 16 : 8;
  const bool untagged = layout == kLayoutUntagged;
  const int count = std::min(std::max(partCount, 0), DEVICE_SYMBOL_PARTS);
  for (int p = 0; p < count; ++p) {
    const int base = head + stride * p;
    const OldBytes o(base < length ? old + base : old, base < length ? length - base : 0);
    DevicePartRecord& r = out->parts[p];
    uint8_t* n = Bytes(&r);
    for (int k = 0; k < slots; ++k)
      o.Text(r.terminals[k].name, sizeof r.terminals[k].name, untagged ? 122 + 27 * k : 107 + 31 * k,
             untagged ? 4 : 8);
    if (o.Int16(2) <= 0) continue;
    o.Copy(n, 0, 4);     // symbol number, state
    o.Copy(n + 4, 4, 6); // place, panel, rotation, option byte A
    o.Copy(n + 10, 10, 2);
    o.Text(r.connectionList, sizeof r.connectionList, 28, 35);
    r.optionB = o.Byte(untagged ? 70 : 64);
    o.Copy(r.rect, 12, 16);
    o.Copy(n + 65, untagged ? 80 : 65, 20);  // page, column, row, sign position, angle, justification
    const int terminals = std::min<int>(o.Int16(10), slots);
    for (int k = 0; k < terminals; ++k) o.Copy(&r.terminals[k], untagged ? 100 + 27 * k : 85 + 31 * k, 22);
    if (untagged) {
      // The page-reference text of the oldest layout is derived from its two coordinates (tenths),
      // its vertical flag and its justification; a part without coordinates gets them from the frame.
      uint8_t vertical = o.Byte(64), justification = o.Byte(65);
      int16_t x = o.Int16(66), y = o.Int16(68);
      if (x == 0 && y == 0) {
        vertical = 1;
        justification = 4;
        x = static_cast<int16_t>((o.Float(20) + 1) * 10);
      }
      r.referenceX = x / 10.0f;
      r.referenceY = y / 10.0f;
      r.referenceAngle = vertical >= 1 ? 90.0f : 0.0f;
      r.referenceJustification = justification;
      continue;
    }
    const bool v9 = layout == kLayoutV900;
    o.Copy(n + 581, v9 ? 581 : 333, 28);
    o.Text(r.freeText, sizeof r.freeText, v9 ? 609 : 361, 31);
    r.value_641 = o.Byte(v9 ? 641 : 393);
    if (v9) {
      o.Copy(r.block_642, 642, 96);
      r.value_738 = o.Int16(738);
    }
  }
}

void UpgradeBoxTable(const uint8_t* old, int length, int layout, int pointCount, DeviceBoxTable* out) {
  memset(out, 0, sizeof *out);
  struct BoxLayout {
    int boxStart, boxes, pointStart, pointBytes, size;
  };
  static const BoxLayout kLayouts[] = {{0, 24, 816, 32, 17136}, {6, 48, 1644, 45, 24588}, {6, 248, 8438, 77, 47708}};
  const BoxLayout& L = kLayouts[layout == kLayoutV900 ? 2 : layout == kLayoutV800 ? 1 : 0];
  const OldBytes o(old, std::min(length, L.size));
  for (int b = 0; b < L.boxes; ++b) {
    uint8_t* n = Bytes(&out->boxes[b]);
    o.Copy(n, L.boxStart + 34 * b, 14);
    o.Copy(n + 28, L.boxStart + 34 * b + 28, 6);
  }
  const bool untagged = layout == kLayoutUntagged;
  const int count = std::min(std::max(pointCount, 0), DEVICE_TERMINAL_POINTS);
  for (int k = 0; k < count; ++k) {
    const int at = L.pointStart + L.pointBytes * k;
    if (at + L.pointBytes > L.size) break;  // a point not wholly inside the old layout stays zero
    DeviceTerminalPoint& p = out->points[k];
    o.Copy(&p, at, 6);
    o.Text(p.name, sizeof p.name, at + 6, untagged ? 4 : 8);
    o.Text(p.description, sizeof p.description, at + (untagged ? 11 : 15), 20);
    if (layout == kLayoutV900) {
      o.Copy(&p.fibre, at + 39, 16);
      o.Copy(&p.jack, at + 55, 16);
      o.Copy(&p.value_123, at + 71, 4);
      o.Copy(&p.value_127, at + 75, 2);
    }
  }
}

}  // namespace common
