// The "Devices" section of the block file: every device of the block with its type, nominal
// data, designation prefix and name, its sub-devices and materials, and of its symbol parts,
// boxes and terminal points what the plan needs to draw them again (see block_data.h). The
// symbols of the parts travel in the raster points.
#include <stdio.h>
#include <string.h>

#include <memory>

#include "blocks/block_data.h"
#include "blocks/block_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/xml/xml_file.h"

namespace schemora {
namespace {

// Writes the block's devices as XML and rebuilds the device entries from it. The writer goes
// through the device table, takes each device's records as read and uses the raster table to
// decide which symbol parts and boxes to write, so that table has to be filled first. The reader
// passes each tag to one DeviceReader, which starts from default records and remembers which
// sub-device, part or box is open, because the same element names occur at several levels. At the
// end of a device its counts are settled and the records are copied into a new table entry.
constexpr int kMaterials = DEVICE_COST_ENTRIES;
constexpr int kPartFunctions = DEVICE_PART_TERMINALS;
constexpr size_t kNominalBytes = 21;
// The only-flags: bit 0 set, then bit 1 symbol parts only, bit 2 the box only.
constexpr uint8_t kOnlySymbol = 3, kOnlyBox = 5;

// The maker of a type is the name of its maker reference (the first 24 bytes of the 33).
constexpr size_t kMakerName = 24;
// "Opposite": bit 0 of the terminal-type device's panel options.
constexpr uint8_t kOppositeBit = 1;

// The maker's name of a reference field, as a text.
void MakerName(const char* reference, char* out25) {
  // The name may fill all 24 bytes without a terminating zero, so the length is bounded and the
  // target needs 25 bytes.
  const size_t n = strnlen(reference, kMakerName);
  memcpy(out25, reference, n);
  out25[n] = 0;
}
void SetMakerName(char* reference, size_t size, const char* name) {
  // The whole field is cleared, not only the name, so nothing of an earlier reference stays behind
  // a shorter name.
  memset(reference, 0, size);
  memcpy(reference, name, strnlen(name, kMakerName - 1));
}

void AppendInt(char* attributes, int size, const char* name, int value) {
  char number[16];
  snprintf(number, sizeof number, "%i", value);
  xml::AddAttrib(attributes, name, number, size);
}
void AppendFlag(char* attributes, int size, const char* name, bool on) {
  // A flag that is off leaves no attribute, and Flag takes a missing attribute as off when
  // reading.
  if (on) xml::AddAttrib(attributes, name, "y", size);
}
void AppendOnly(char* attributes, int size, uint8_t flags) {
  // Without bit 0 there is no restriction and nothing is written. 3 gives "Symbol" and 5 gives
  // "Box", the same values Only returns for these words.
  if (flags & 1) xml::AddAttrib(attributes, "Only", (flags & 2) ? "Symbol" : "Box", size);
}

int WriteText(const char* element, const char* attributes, const char* text) {
  if (xml::Begin(element, attributes) != 0 || xml::WriteStatment(text, 0) != 0) return 1;
  // The 0 goes with an element that holds text; the elements of this section that hold other
  // elements are ended with 1.
  return xml::End(element, 0);
}

// The type texts of a typed device or sub-device: maker, type and the nominal values, each value
// only after the one before it and only when it is neither empty nor unknown ("?...").
int WriteTypeTexts(int type, int nominal, const char* maker, const char* typeName, const char* nominalText) {
  // An untyped device is a success with nothing written. For a typed one the maker is left out
  // when empty, while the type name is written even then.
  if (type <= 0) return 0;
  if (maker && maker[0] && WriteText("Manufacturer", "", maker) != 0) return 1;
  char name[37] = {0};
  // The copy stops at 36 characters and the last byte stays zero, so a name that fills its field
  // is still terminated.
  strncpy(name, typeName, sizeof name - 1);
  if (WriteText("Type", "", name) != 0) return 1;
  if (nominal <= 0) return 0;
  char values[3][kNominalBytes];
  memset(values, 0, sizeof values);
  SplitNominalValues(nominalText, values[0], values[1], values[2]);
  for (int n = 0; n < 3; ++n) {
    // Values split into "10", "" and "30" are written as N=1 only. ComposeNominal also stops at
    // the first gap when reading, so a later value would be lost there anyway.
    if (!values[n][0] || values[n][0] == '?') break;
    char attributes[32] = {0};
    AppendInt(attributes, sizeof attributes, "N", n + 1);
    if (WriteText("Nominal", attributes, values[n]) != 0) return 1;
  }
  return 0;
}

int WritePartSet(const DeviceTextBlock& t) {
  char attributes[96] = {0};
  AppendInt(attributes, sizeof attributes, "K", t.positionCode);
  AppendFlag(attributes, sizeof attributes, "V", t.flags & DEVICE_TEXT_BLOCK_DRAW);
  // The angle is kept only as turned or not: any angle above 0 comes back as 90 degrees.
  AppendFlag(attributes, sizeof attributes, "D", t.angle > 0);
  // T and N are written on their own, but ReadPartSet takes T only together with V, and N only
  // together with T.
  AppendFlag(attributes, sizeof attributes, "T", t.flags & DEVICE_TEXT_BLOCK_TYPE_TEXTS);
  AppendFlag(attributes, sizeof attributes, "N", t.flags & DEVICE_TEXT_BLOCK_ATTRIBUTES);
  return xml::BeginEmpty("PartSet", attributes);
}

int WriteFlags(const char* names, uint8_t flags) {
  if (!flags) return 0;
  char attributes[64] = {0};
  // The position of a letter in the string is its bit: with "VUCD", flags of 5 give V and C.
  // ReadFlags needs the same string in the same order to get the same bits back.
  for (int bit = 0; names[bit]; ++bit) {
    const char name[2] = {names[bit], 0};
    AppendFlag(attributes, sizeof attributes, name, flags & (1u << bit));
  }
  return xml::BeginEmpty("FunctionSet", attributes);
}

int WritePart(int j, const DevicePartRecord& p) {
  bool functions = false;
  for (const DeviceTerminalDescription& d : p.descriptions) functions = functions || d.text[0];
  // A part that is not drawn and has neither a name nor a function text leaves no "Part" element.
  // That it exists at all is told by its "Symbol" element.
  if (!(p.textBlock.flags & DEVICE_TEXT_BLOCK_DRAW) && !p.textBlock.text[0] && !functions) return 0;
  char attributes[32] = {0};
  AppendInt(attributes, sizeof attributes, "P", j);
  if (xml::Begin("Part", attributes) != 0 || WritePartSet(p.textBlock) != 0) return 1;
  if (p.textBlock.text[0] && WriteText("PartName", "", p.textBlock.text) != 0) return 1;
  for (int n = 0; n < kPartFunctions; ++n) {
    if (!p.descriptions[n].text[0]) continue;
    attributes[0] = 0;
    // Function texts are numbered from 0, unlike the nominal values, which start at 1.
    AppendInt(attributes, sizeof attributes, "N", n);
    if (WriteText("Function", attributes, p.descriptions[n].text) != 0) return 1;
  }
  // The function options are kept only along with at least one function text; without any text
  // they are dropped.
  if (functions && WriteFlags("VUCD", p.optionE) != 0) return 1;
  return xml::End("Part", 1);
}

int WriteBox(int j, const DeviceWorkRecord& w, const DeviceBoxTable& t) {
  const DeviceBoxPart& b = t.boxes[j];
  char attributes[128] = {0};
  AppendInt(attributes, sizeof attributes, "P", j);
  AppendInt(attributes, sizeof attributes, "H", b.height);
  AppendInt(attributes, sizeof attributes, "W", b.width);
  // The three options are left out when 0, which is what the reader assumes for a missing
  // attribute.
  if (b.optionA) AppendInt(attributes, sizeof attributes, "S", b.optionA);
  if (b.optionB) AppendInt(attributes, sizeof attributes, "T", b.optionB);
  if (b.optionC) AppendInt(attributes, sizeof attributes, "D", b.optionC);
  if (xml::Begin("Box", attributes) != 0) return 1;
  bool functions = false;
  const int points = w.terminalPointCount > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : w.terminalPointCount;
  for (int k = 0; k < points; ++k) {
    const DeviceTerminalPoint& p = t.points[k];
    // Owners are counted from 1 and boxes from 0, so box 2 takes the points whose owner is 3.
    if (p.ownerBox != j + 1) continue;
    // The point texts are only noticed here, to decide on the box's function flags. WriteDevice
    // writes the texts themselves in the "Functions" element.
    functions = functions || p.secondText[0];
    attributes[0] = 0;
    AppendInt(attributes, sizeof attributes, "B", k);
    if (p.position > 0) AppendInt(attributes, sizeof attributes, "H", p.position);
    AppendInt(attributes, sizeof attributes, "D", p.side);
    if (xml::BeginEmpty("Value", attributes) != 0) return 1;
  }
  if (WritePartSet(b.textBlock) != 0) return 1;
  if (b.textBlock.text[0] && WriteText("PartName", "", b.textBlock.text) != 0) return 1;
  if (functions && WriteFlags("VTIOD", b.optionD) != 0) return 1;
  return xml::End("Box", 1);
}

int WriteSubDevice(int k, const DeviceWorkRecord& w) {
  char attributes[128] = {0};
  AppendInt(attributes, sizeof attributes, "P", k);
  // The start tag has to come before "Data": the reader notes the open sub-device at "Device" and
  // by that tells this "Data" from the device's own.
  if (xml::Begin("Device", attributes) != 0) return 1;
  attributes[0] = 0;
  AppendInt(attributes, sizeof attributes, "T", w.subTypeReferences[k]);
  AppendInt(attributes, sizeof attributes, "N", w.subSecondReferences[k]);
  if (w.subPartCounts[k] > 0) AppendInt(attributes, sizeof attributes, "S", w.subPartCounts[k]);
  if (w.subPointCounts[k] > 0) AppendInt(attributes, sizeof attributes, "B", w.subPointCounts[k]);
  AppendOnly(attributes, sizeof attributes, w.subUseModes[k]);
  if (xml::BeginEmpty("Data", attributes) != 0) return 1;
  char sign[7] = {0};
  strncpy(sign, w.subPrefixes[k], sizeof sign - 1);
  if (sign[0] && WriteText("Sign", "", sign) != 0) return 1;
  char nominal[64] = {0};
  // The field is copied whole into a larger zeroed buffer, so it ends with a zero even when it is
  // full.
  memcpy(nominal, w.subNominalTexts[k], sizeof w.subNominalTexts[k]);
  char maker[kMakerName + 1];
  MakerName(w.subTypeSources[k], maker);
  if (WriteTypeTexts(w.subTypeReferences[k], w.subSecondReferences[k], maker, w.subTypeNames[k], nominal) != 0)
    return 1;
  return xml::End("Device", 1);
}

int WriteDevice(const BlockDeviceEntry& e) {
  // The record as read is taken, not the redirected one, so a redirection made for one plan does
  // not get into the block file.
  DeviceWorkRecord w = e.work[0];
  if (xml::Begin("Physical", "") != 0) return 1;
  char attributes[256] = {0};
  AppendInt(attributes, sizeof attributes, "I", e.device);
  AppendInt(attributes, sizeof attributes, "T", w.typeReference);
  AppendInt(attributes, sizeof attributes, "N", w.nominalReference);
  // A device of sub-devices counts as its first one does.
  const bool subs = w.subTypeReferences[0] > 0;
  const int parts = subs ? w.subPartCounts[0] : w.symbolPartCount;
  const int points = subs ? w.subPointCounts[0] : w.terminalPointCount;
  if (parts > 0) AppendInt(attributes, sizeof attributes, "S", parts);
  if (subs ? points > 0 : points != 0) AppendInt(attributes, sizeof attributes, "B", points);
  AppendFlag(attributes, sizeof attributes, "C", w.flags[0]);
  AppendFlag(attributes, sizeof attributes, "E", w.flags[1]);
  AppendFlag(attributes, sizeof attributes, "F", w.flags[2]);
  // Written only when the flag behind "E" is set as well; the reader ties the two together in the
  // same way.
  AppendFlag(attributes, sizeof attributes, "Opposite", w.flags[1] && (w.value_14269 & kOppositeBit));
  AppendOnly(attributes, sizeof attributes, w.useMode);
  if (xml::BeginEmpty("Data", attributes) != 0) return 1;
  char text[64] = {0};
  // At most three characters of the code are taken. Unlike the sign of a sub-device, this element
  // is written even when the code is empty.
  CopyTextToField(text, w.designationCode, 3);
  if (WriteText("Sign", "", text) != 0) return 1;
  MakerName(w.typeSource, text);
  char nominal[64] = {0};
  memcpy(nominal, w.nominalText, sizeof w.nominalText - 1);
  if (WriteTypeTexts(w.typeReference, w.nominalReference, text, w.typeName, nominal) != 0) return 1;
  // The buffer still holds the maker's name and has to be cleared before the device name is copied
  // in.
  memset(text, 0, sizeof text);
  memcpy(text, w.deviceName, sizeof w.deviceName - 1);
  if (text[0] && WriteText("Name", "", text) != 0) return 1;
  // The list ends at the first sub-device without a type; one behind such a gap is not written.
  for (int k = 0; k < DEVICE_SUB_DEVICES && w.subTypeReferences[k] > 0; ++k)
    if (WriteSubDevice(k, w) != 0) return 1;
  // A quantity of 0 or less ends the list. Quantities keep three decimals, so 2.5 is written as
  // 2.500.
  for (int i = 0; i < kMaterials && w.costAmounts[i] > 0; ++i) {
    attributes[0] = 0;
    AppendInt(attributes, sizeof attributes, "P", i);
    AppendInt(attributes, sizeof attributes, "T", w.costNumbers[i]);
    char quantity[40];
    snprintf(quantity, sizeof quantity, "%.3f", w.costAmounts[i]);
    xml::AddAttrib(attributes, "Q", quantity, sizeof attributes);
    if (xml::BeginEmpty("Material", attributes) != 0) return 1;
  }
  // The parts and boxes that the block anchors, in raster order.
  const BlockRasterTable* raster = BlockData().raster;
  // The count is limited to the size of the table, and without a raster table no "Symbol" and no
  // "Box" is written.
  const int anchors = raster ? (raster->count < kBlockRasterPoints ? raster->count : kBlockRasterPoints) : 0;
  for (int k = 0; k < anchors; ++k) {
    const BlockRasterPoint& r = raster->points[k];
    // The number of a plain symbol can equal the number of a device; its part 0 keeps it out here.
    // A plain symbol 7 is thus not taken for a part of device 7.
    if (r.number != e.device || r.box || r.part < 1 || r.part > DEVICE_SYMBOL_PARTS) continue;
    const DevicePartRecord& p = e.parts[0].parts[r.part - 1];
    attributes[0] = 0;
    AppendInt(attributes, sizeof attributes, "P", r.part - 1);
    if (p.optionA) AppendInt(attributes, sizeof attributes, "S", p.optionA);
    if (p.optionB) AppendInt(attributes, sizeof attributes, "T", p.optionB);
    // The element is written even without options, since the reader counts the device's parts by
    // it.
    if (xml::BeginEmpty("Symbol", attributes) != 0) return 1;
  }
  const int partCount = w.symbolPartCount < 0 ? 0 : w.symbolPartCount > DEVICE_SYMBOL_PARTS ? DEVICE_SYMBOL_PARTS
                                                                                          : w.symbolPartCount;
  // All parts within the device's count are looked at, not only those the block anchors, so names
  // and function texts of the others are kept too.
  for (int j = 0; j < partCount; ++j)
    if (WritePart(j, e.parts[0].parts[j]) != 0) return 1;
  for (int k = 0; k < anchors; ++k) {
    const BlockRasterPoint& r = raster->points[k];
    if (r.number != e.device || !r.box || r.part < 1 || r.part > DEVICE_BOX_PARTS) continue;
    if (WriteBox(r.part - 1, w, e.boxes) != 0) return 1;
  }
  const int pointCount = w.terminalPointCount > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : w.terminalPointCount;
  bool any = false;
  for (int k = 0; k < pointCount && !any; ++k) any = e.boxes.points[k].secondText[0] != 0;
  if (any) {
    // The surrounding element matters to the reader: a "Function" inside it is the text of a
    // terminal point, one inside a "Part" belongs to that part.
    if (xml::Begin("Functions", "") != 0) return 1;
    for (int k = 0; k < pointCount; ++k) {
      if (!e.boxes.points[k].secondText[0]) continue;
      char point[73] = {0};
      strncpy(point, e.boxes.points[k].secondText, sizeof point - 1);
      attributes[0] = 0;
      AppendInt(attributes, sizeof attributes, "N", k);
      if (WriteText("Function", attributes, point) != 0) return 1;
    }
    if (xml::End("Functions", 1) != 0) return 1;
  }
  return xml::End("Physical", 1);
}

// The device being read, with the defaults of a new device to start each one from.
struct DeviceRecords {
  DeviceWorkRecord work;
  DevicePartTable parts;
  DeviceBoxTable boxes;
};

bool Flag(const char* attributes, const char* name) {
  char value[4];
  xml::GetXmlStringAttribute(attributes, name, value, sizeof value, "");
  // Only the first letter counts, so "yes" is on as well; a missing attribute is off.
  return value[0] == 'y' || value[0] == 'Y';
}
int Int(const char* attributes, const char* name, int fallback, int lowest, int highest) {
  // The variable starts with the fallback, so it has a defined value even if the call leaves it
  // alone.
  int32_t v = fallback;
  xml::GetXmlIntAttribute(attributes, name, &v, fallback, lowest, highest);
  return v;
}
uint8_t Only(const char* attributes) {
  char value[8];
  xml::GetXmlStringAttribute(attributes, "Only", value, sizeof value, "");
  return strcmp(value, "Symbol") == 0 ? kOnlySymbol : strcmp(value, "Box") == 0 ? kOnlyBox : 0;
}
void ReadText(char* target, size_t size) {
  char text[xml::kRawSize];
  int present = 0;
  xml::ReadXmlText(text, &present, sizeof text);
  // The target is cleared over its full size and gets at most size - 1 characters. Callers rely on
  // this when they copy such a buffer whole.
  memset(target, 0, size);
  CopyTextToField(target, text, size - 1);
}
void ReadPartSet(const char* attributes, DeviceTextBlock& t) {
  // A missing position code becomes 20.
  t.positionCode = static_cast<int16_t>(Int(attributes, "K", 20, 0, 24));
  t.angle = Flag(attributes, "D") ? 90.0f : 0.0f;
  t.flags = 0;
  // Each flag only counts under the one before it.
  if (Flag(attributes, "V")) {
    t.flags |= DEVICE_TEXT_BLOCK_DRAW;
    if (Flag(attributes, "T")) {
      t.flags |= DEVICE_TEXT_BLOCK_TYPE_TEXTS;
      if (Flag(attributes, "N")) t.flags |= DEVICE_TEXT_BLOCK_ATTRIBUTES;
    }
  }
}
uint8_t ReadFlags(const char* attributes, const char* names) {
  uint8_t flags = 0;
  for (int bit = 0; names[bit]; ++bit) {
    const char name[2] = {names[bit], 0};
    if (Flag(attributes, name)) flags |= static_cast<uint8_t>(1u << bit);
  }
  return flags;
}

// Reading one "Physical" into the device records.
class DeviceReader {
 public:
  // Both record sets are held by reference and must outlive the reader. The first is overwritten
  // by every Start, the second only read.
  DeviceReader(DeviceRecords& device, const DeviceRecords& defaults) : d_(device), defaults_(defaults) {}

  void Start() {
    // Every device starts as a full copy of the defaults, so what a device does not state cannot
    // come from the one before it.
    d_ = defaults_;
    // The counts must start at 0 because the sub-devices add to them.
    d_.work.symbolPartCount = d_.work.terminalPointCount = 0;
    memset(nominal_, 0, sizeof nominal_);
    memset(partUsed_, 0, sizeof partUsed_);
    device_ = 0;
    partsTouched_ = pointsTouched_ = 0;
    sub_ = part_ = box_ = -1;
    functions_ = false;
  }

  // An element start (or an empty element) inside the "Physical".
  void Element(const char* name, const char* a, int empty) {
    const BlockState& b = Blocks();
    const BlockSettings& s = b.settings;
    DeviceWorkRecord& w = d_.work;
    // "Data" is written as an empty element, but it is handled before the test for empty ones
    // because it means the device or the open sub-device depending on the state.
    if (strcmp(name, "Data") == 0) {
      if (sub_ >= 0) {
        w.subTypeReferences[sub_] = static_cast<int16_t>(Int(a, "T", 1, 1, 8192));
        w.subSecondReferences[sub_] = static_cast<int16_t>(Int(a, "N", 1, 1, 16000));
        const int parts = Int(a, "S", 0, 0, DEVICE_SYMBOL_PARTS), points = Int(a, "B", 0, 0, DEVICE_TERMINAL_POINTS);
        w.subPartCounts[sub_] = static_cast<int16_t>(parts);
        w.subPointCounts[sub_] = static_cast<int16_t>(points);
        // These are running totals only. Finish replaces them with counts taken from the parts and
        // points in use.
        w.symbolPartCount = static_cast<int16_t>(w.symbolPartCount + parts);
        w.terminalPointCount = static_cast<int16_t>(w.terminalPointCount + points);
        w.subUseModes[sub_] = Only(a);
        return;
      }
      // The raster points refer to the device by this number, which is how InsertBlockDevices
      // finds the entry of an anchor cell.
      device_ = Int(a, "I", 1, 1, 4090);
      w.typeReference = static_cast<int16_t>(Int(a, "T", w.typeReference, -1, 8192));
      w.nominalReference = static_cast<int16_t>(Int(a, "N", w.nominalReference, -1, 16000));
      w.symbolPartCount = static_cast<int16_t>(Int(a, "S", w.symbolPartCount, 1, DEVICE_SYMBOL_PARTS));
      w.terminalPointCount = static_cast<int16_t>(Int(a, "B", w.terminalPointCount, 1, DEVICE_TERMINAL_POINTS));
      w.flags[0] = Flag(a, "C");
      w.flags[1] = Flag(a, "E");
      w.flags[2] = Flag(a, "F");
      // Only bit 0 is changed; the other bits keep the value from the defaults.
      w.value_14269 = static_cast<uint8_t>(w.flags[1] && Flag(a, "Opposite") ? w.value_14269 | kOppositeBit
                                                                            : w.value_14269 & ~kOppositeBit);
      w.useMode = Only(a);
    } else if (empty) {
      // Empty elements end here, so the branches below always have a text or children to read. An
      // empty "Part" or "Box" therefore opens nothing that would wait for a closing tag.
      EmptyElement(name, a, s);
    } else if (strcmp(name, "Sign") == 0) {
      if (sub_ >= 0) {
        ReadText(w.subPrefixes[sub_], sizeof w.subPrefixes[sub_]);
      } else {
        ReadText(w.designationCode, sizeof w.designationCode);
        memset(w.designation, 0, sizeof w.designation);
        // The number is left open: a code of K gives the designation K-?.
        snprintf(w.designation, sizeof w.designation, "%s-?", w.designationCode);
      }
    } else if (strcmp(name, "Manufacturer") == 0) {
      char maker[kMakerName];
      ReadText(maker, sizeof maker);
      if (sub_ >= 0)
        SetMakerName(w.subTypeSources[sub_], sizeof w.subTypeSources[sub_], maker);
      else
        SetMakerName(w.typeSource, sizeof w.typeSource, maker);
    } else if (strcmp(name, "Type") == 0) {
      if (sub_ >= 0)
        ReadText(w.subTypeNames[sub_], sizeof w.subTypeNames[sub_]);
      else
        ReadText(w.typeName, sizeof w.typeName);
    } else if (strcmp(name, "Nominal") == 0) {
      // The limits reach one beyond the three values on either side, so that 0 or 4 can be told
      // from a real value and is dropped by the test below.
      const int n = Int(a, "N", 0, -1, 4);
      char text[kNominalBytes];
      ReadText(text, sizeof text);
      if (n >= 1 && n <= 3) memcpy(nominal_[sub_ >= 0 ? 1 : 0][n - 1], text, sizeof text);
    } else if (strcmp(name, "Name") == 0) {
      ReadText(w.deviceName, sizeof w.deviceName);
    } else if (strcmp(name, "Device") == 0) {
      sub_ = Int(a, "P", 0, 0, DEVICE_SUB_DEVICES - 1);
      // The values of the sub-device before would otherwise stay where this one gives fewer.
      memset(nominal_[1], 0, sizeof nominal_[1]);
    } else if (strcmp(name, "Part") == 0) {
      part_ = Int(a, "P", 0, 0, DEVICE_SYMBOL_PARTS - 1);
      // A part may have texts without being anchored. Marking it makes sure that its record is
      // copied into the entry although it does not count as in use.
      TouchPart(part_);
    } else if (strcmp(name, "Box") == 0) {
      box_ = Int(a, "P", 0, 0, DEVICE_BOX_PARTS - 1);
      DeviceBoxPart& p = d_.boxes.boxes[box_];
      // The upper limits follow from the block's size at 5 units per cell: a block of 10 rows
      // allows a height of up to 50. The block's last column and row must therefore be set before
      // this section is read.
      p.height = static_cast<int16_t>(Int(a, "H", 15, 15, (b.lastRow + 1) * 5));
      p.width = static_cast<int16_t>(Int(a, "W", 15, 15, (b.lastColumn + 1) * 5));
      p.optionA = static_cast<uint8_t>(Int(a, "S", 0, 0, 255));
      p.optionB = static_cast<uint8_t>(Int(a, "T", 0, 0, 255));
      p.optionC = static_cast<uint8_t>(Int(a, "D", 0, 0, 255));
    } else if (strcmp(name, "PartName") == 0) {
      char text[73];
      // The text is read before the setting is looked at, so it is taken from the file even when
      // it is not wanted.
      ReadText(text, sizeof text);
      DeviceTextBlock* t = TextBlock();
      if (t && s.partName) {
        memset(t->text, 0, sizeof t->text);
        memcpy(t->text, text, sizeof text);
      }
    } else if (strcmp(name, "Function") == 0) {
      char text[73];
      ReadText(text, sizeof text);
      if (!s.function) return;
      // The terminal point case is tested first. Outside "Functions" a text needs an open part,
      // and otherwise it is dropped.
      if (functions_) {
        const int k = Int(a, "N", 0, 0, DEVICE_TERMINAL_POINTS - 1);
        TouchPoint(k);
        memset(d_.boxes.points[k].secondText, 0, sizeof d_.boxes.points[k].secondText);
        memcpy(d_.boxes.points[k].secondText, text, sizeof text);
      } else if (part_ >= 0) {
        const int n = Int(a, "N", 0, 0, kPartFunctions - 1);
        memcpy(d_.parts.parts[part_].descriptions[n].text, text, sizeof text);
      }
    } else if (strcmp(name, "Functions") == 0) {
      functions_ = true;
    }
  }

  void Closing(const char* name) {
    if (strcmp(name, "Device") == 0 && sub_ >= 0) {
      // The values arrive one element at a time, so they can be joined only at the closing tag,
      // while the index of the sub-device is still known.
      ComposeNominal(nominal_[1], d_.work.subNominalTexts[sub_]);
      sub_ = -1;
    } else if (strcmp(name, "Part") == 0) {
      // Once reset, a later name or option can no longer land in a part that is finished.
      part_ = -1;
    } else if (strcmp(name, "Box") == 0) {
      box_ = -1;
    } else if (strcmp(name, "Functions") == 0) {
      functions_ = false;
    }
  }

  // The "Physical" read to its end: its counts from what is in use, its nominal text.
  void Finish() {
    DeviceWorkRecord& w = d_.work;
    ComposeNominal(nominal_[0], w.nominalText);
    // The count is the highest index in use plus 1, with gaps included: symbols at 0 and 3 give 4
    // parts. Parts with only a text do not raise it.
    int parts = 0, points = 0;
    for (int j = 0; j < DEVICE_SYMBOL_PARTS; ++j)
      if (partUsed_[j]) parts = j + 1;
    for (int k = 0; k < DEVICE_TERMINAL_POINTS; ++k)
      if (d_.boxes.points[k].ownerBox > 0) points = k + 1;
    w.symbolPartCount = static_cast<int16_t>(parts);
    w.terminalPointCount = static_cast<int16_t>(points);
  }
  int device() const { return device_; }
  // The parts and points that the file gave anything to (the counts and texts beyond them).
  int partsTouched() const { return partsTouched_ > d_.work.symbolPartCount ? partsTouched_ : d_.work.symbolPartCount; }
  // Meaningful only after Finish has set the counts. The larger of the two numbers is used, so
  // that a text beyond the last point in use is copied as well.
  int pointsTouched() const {
    return pointsTouched_ > d_.work.terminalPointCount ? pointsTouched_ : d_.work.terminalPointCount;
  }

 private:
  void EmptyElement(const char* name, const char* a, const BlockSettings& s) {
    const BlockState& b = Blocks();
    DeviceWorkRecord& w = d_.work;
    if (strcmp(name, "Material") == 0) {
      const int i = Int(a, "P", 0, 0, kMaterials - 1);
      w.costNumbers[i] = Int(a, "T", 1, 1, 8192);
      double q = 0;
      xml::GetXmlDoubleAttribute(a, "Q", &q, 0.0, 0.0, 32000.0);
      w.costAmounts[i] = q;
    } else if (strcmp(name, "Symbol") == 0) {
      const int j = Int(a, "P", 0, 0, DEVICE_SYMBOL_PARTS - 1);
      // This mark, not the "S" attribute of the device, is what Finish counts the symbol parts by.
      partUsed_[j] = true;
      TouchPart(j);
      DevicePartRecord& p = d_.parts.parts[j];
      p.optionA = static_cast<uint8_t>(Int(a, "S", 0, 0, 255));
      p.optionB = static_cast<uint8_t>(Int(a, "T", 0, 0, 255));
    } else if (strcmp(name, "PartSet") == 0) {
      DeviceTextBlock* t = TextBlock();
      if (t && s.partName) ReadPartSet(a, *t);
    } else if (strcmp(name, "FunctionSet") == 0) {
      if (!s.function) return;
      // The open part or box decides which letters apply: the same element name carries different
      // flags for the two.
      if (part_ >= 0) d_.parts.parts[part_].optionE = ReadFlags(a, "VUCD");
      else if (box_ >= 0) d_.boxes.boxes[box_].optionD = ReadFlags(a, "VTIOD");
    } else if (strcmp(name, "Value") == 0 && box_ >= 0) {
      const int k = Int(a, "B", 0, 0, DEVICE_TERMINAL_POINTS - 1);
      TouchPoint(k);
      DeviceTerminalPoint& p = d_.boxes.points[k];
      // Stored counting from 1, as WriteBox and Finish expect it; 0 means that no box owns the
      // point.
      p.ownerBox = static_cast<int16_t>(box_ + 1);
      p.position = static_cast<int16_t>(Int(a, "H", 0, 0, (b.lastRow + 1) * 5));
      p.side = static_cast<int16_t>(Int(a, "D", 0, -1, 32000));
      // A box that has a point is raised to at least state 1, and a higher state is left alone.
      if (d_.boxes.boxes[box_].state <= 0) d_.boxes.boxes[box_].state = 1;
    }
  }
  void TouchPart(int j) { partsTouched_ = j + 1 > partsTouched_ ? j + 1 : partsTouched_; }
  void TouchPoint(int k) { pointsTouched_ = k + 1 > pointsTouched_ ? k + 1 : pointsTouched_; }
  DeviceTextBlock* TextBlock() {
    // The pointer leads into the records being read. It is null outside a part or box, and the
    // callers then ignore the name or its settings.
    if (part_ >= 0) return &d_.parts.parts[part_].textBlock;
    if (box_ >= 0) return &d_.boxes.boxes[box_].textBlock;
    return nullptr;
  }
  static void ComposeNominal(char values[3][kNominalBytes], char* text63) {
    int count = 0;
    while (count < 3 && values[count][0]) ++count;
    // The target field has to hold 63 bytes. It is cleared first, so a device without values ends
    // with an empty text.
    memset(text63, 0, 63);
    // Only the unbroken run from the start is joined: with the first and third value given, the
    // count is 1 and the third is left out.
    if (count > 0) JoinNominalValues(text63, values[0], values[1], values[2], count);
  }

  DeviceRecords& d_;
  const DeviceRecords& defaults_;
  // The first index is 0 for the device and 1 for the sub-device that is open, so the two sets do
  // not mix.
  char nominal_[2][3][kNominalBytes];
  bool partUsed_[DEVICE_SYMBOL_PARTS];
  int device_ = 0, partsTouched_ = 0, pointsTouched_ = 0, sub_ = -1, part_ = -1, box_ = -1;
  bool functions_ = false;
};

}  // namespace

int WriteBlockDevices() {
  const BlockDataRecords& d = BlockData();
  // A block without devices gets no section at all, and that counts as success.
  if (!d.devices || d.devices->count <= 0) return 0;
  if (xml::Begin("Devices", "") != 0) return 1;
  for (int i = 0; i < d.devices->count && i < kBlockDevices; ++i)
    if (d.devices->entries[i] && WriteDevice(*d.devices->entries[i]) != 0) return 1;
  return xml::End("Devices", 1);
}

int ReadBlockDevices() {
  // Tables that are already there are kept, so raster points read earlier in the file survive.
  if (AllocateBlockDataRecords() != 0) return 1;
  std::unique_ptr<DeviceRecords> device, defaults, kept;
  try {
    device.reset(new DeviceRecords);
    defaults.reset(new DeviceRecords);
    kept.reset(new DeviceRecords{common::CurrentDevice(), common::CurrentParts(), common::CurrentBoxes()});
  } catch (...) {
    // Nothing of the plan's current device has been changed up to here, so giving up needs no
    // restoring.
    return 1;
  }
  // The defaults of a new device, taken without disturbing the plan's current device: a cleared
  // record (nothing of the device last read comes along) with the defaults of the reset.
  memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
  // The reset works on the current device, so that is cleared, reset, copied as the defaults and
  // then put back from the kept copy. All this happens before the first tag is read; the loop
  // below no longer touches the current device.
  ResetDeviceWorkRecords(1, 1, 1);
  defaults->work = common::CurrentDevice();
  defaults->parts = common::CurrentParts();
  defaults->boxes = common::CurrentBoxes();
  common::CurrentDevice() = kept->work;
  common::CurrentParts() = kept->parts;
  common::CurrentBoxes() = kept->boxes;
  kept.reset();

  DeviceReader reader(*device, *defaults);
  bool inDevice = false;
  char name[32], attributes[xml::kRawSize];
  int closing = 0, empty = 0;
  while (NextBlockElement(name, sizeof name, attributes, sizeof attributes, &closing, &empty) == 0) {
    if (closing) {
      // The normal end, with the reading position behind the section. A text that ends without
      // this tag also returns 0, with the devices completed so far.
      if (strcmp(name, "Devices") == 0) return 0;
      if (strcmp(name, "Physical") == 0 && inDevice) {
        inDevice = false;
        // Has to come before the copies below, which take their sizes from the counts it sets.
        reader.Finish();
        BlockDeviceEntry* e = AppendBlockDevice();
        // When no entry can be had the device is dropped, but reading goes on so that the rest of
        // the section is still consumed.
        if (!e) continue;
        // Only what was read is copied: the rest of the entry stays untouched zero pages.
        e->device = reader.device();
        // The redirected record starts as a copy of the one read and differs only once a
        // redirection changes it.
        e->work[0] = e->work[1] = device->work;
        // With symbols up to index 1 and a text at index 5 the count is 2 but 6 records are
        // copied, so the text is not lost.
        const size_t parts = static_cast<size_t>(reader.partsTouched()) * sizeof(DevicePartRecord);
        for (DevicePartTable& t : e->parts) {
          memcpy(t.version, device->parts.version, sizeof t.version);
          memcpy(t.parts, device->parts.parts, parts);
        }
        // One copy takes the head of the table and the points used, which relies on the points
        // following directly behind the head.
        memcpy(&e->boxes, &device->boxes,
               DEVICE_BOX_TABLE_HEAD_BYTES + static_cast<size_t>(reader.pointsTouched()) * sizeof(DeviceTerminalPoint));
      } else if (inDevice) {
        reader.Closing(name);
      }
      continue;
    }
    if (strcmp(name, "Physical") == 0) {
      reader.Start();
      // An empty "Physical" has no closing tag to wait for and makes no entry.
      inDevice = !empty;
      continue;
    }
    // Tags between the devices are passed over, since the reader has no started device to put them
    // in.
    if (inDevice) reader.Element(name, attributes, empty);
  }
  return 0;
}

}  // namespace schemora
