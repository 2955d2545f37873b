/*
 * Builds the two type images that a type change compares, and the list of devices it may apply to.
 * The source image comes from the module's current device, the target image from the device
 * database, and both end in FillImageFrames, which settles symbol and frame numbers so that the
 * two sides can be compared. The collection then walks the designation codes, their groups and
 * devices, and makes an entry for each main device or sub-device that agrees with the source
 * image, which must therefore be filled first. The readers leave their results in shared module
 * state, so each result has to be used before the next read.
 */
#include "typechange/type_change_images.h"

#include <string.h>

#include <memory>

#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_type_change.h"
#include "libs/devicedialogs/device_work_state.h"

namespace schemora {
namespace {

constexpr int kSymbolLevel = 1;

int Clamp(int value, int high) { return value < 0 ? 0 : value > high ? high : value; }

// Takes at most 8 characters from a name that may lack a terminator, and zero-fills the rest of
// the 9 bytes so that the result always ends.
void CopyName(char* out, const char* name) {
  memset(out, 0, 9);
  memcpy(out, name, strnlen(name, 8));
}

bool SameMaker(const char* a, const char* b) { return strncmp(a, b, sizeof(ManufacturerRef::name)) == 0; }

// The placed parts (positions from..from+count-1 of the device's tables) into the entry.
void TakeParts(TypeChangeListEntry& e, const DeviceTypeImage& source, int partFrom, int parts, int boxFrom, int boxes,
               bool sequence) {
  // Sets marks but clears none, so the entry must arrive zeroed, as NewEntry delivers it. The part
  // and box tables must still be those of the device the entry stands for.
  const DevicePartTable& table = common::CurrentParts();
  const DeviceBoxTable& box = common::CurrentBoxes();
  for (int l = 0; l < kTypeChangeParts; ++l) e.sourceSymbol[l] = -1;
  for (int l = 0; l < parts && l < kTypeChangeParts && partFrom + l < DEVICE_SYMBOL_PARTS; ++l) {
    const DevicePartRecord& part = table.parts[partFrom + l];
    if (part.state <= 0) continue;
    e.placedParts[l] = 1;
    // The image's symbols have already been through QualifiedSymbolNumber; the device's own number
    // serves only for positions beyond the image.
    e.sourceSymbol[l] = static_cast<int16_t>(l < source.symbolPartCount ? source.symbols[l] : part.symbolNumber);
  }
  for (int b = 0; b < boxes && b < kTypeChangeBoxes && boxFrom + b < DEVICE_TERMINAL_POINTS; ++b)
    if (box.points[boxFrom + b].ownerBox > 0) e.placedBoxes[b] = 1;
  // In sequence mode the used count is the number of placed parts, otherwise the highest placed
  // position plus one, because positions are then kept and gaps count. Parts at 0, 1 and 4 give 3
  // in the first case and 5 in the second.
  int used = 0, usedBoxes = 0;
  for (int l = 0; l < kTypeChangeParts; ++l)
    if (e.placedParts[l]) used = sequence ? used + 1 : l + 1;
  for (int b = 0; b < kTypeChangeBoxes; ++b)
    if (e.placedBoxes[b]) usedBoxes = sequence ? usedBoxes + 1 : b + 1;
  e.usedSymbolParts = static_cast<int16_t>(used);
  e.usedBoxElements = static_cast<int16_t>(usedBoxes);
}

// Starts from zeroed memory and copies one byte less than each text field holds, so every text is
// terminated. The subDevice value -1 stands for the main device; the caller overwrites it for a
// sub-device.
TypeChangeListEntry NewEntry(const DeviceWorkRecord& w, int device) {
  TypeChangeListEntry e;
  memset(&e, 0, sizeof e);
  e.marked = 1;
  e.subDevice = -1;
  e.deviceNumber = static_cast<int16_t>(device);
  memcpy(e.designationCode, w.designationCode, sizeof e.designationCode - 1);
  memcpy(e.designation, w.designation, sizeof e.designation - 1);
  e.place = w.placeNumber;
  e.panel = w.panelNumber;
  e.cableFlag = w.flags[0];
  e.terminalFlag = w.flags[1];
  e.constructionState = w.flags[3];
  memcpy(e.description, w.deviceName, sizeof e.description - 1);
  return e;
}

// The module's current device kept aside while other devices are read.
struct KeptDevice {
  // The copies are taken on construction and put back by the destructor, so an object of this type
  // must exist before the first device read and then covers every way out of the function.
  std::unique_ptr<DeviceWorkRecord> work{new DeviceWorkRecord(common::CurrentDevice())};
  std::unique_ptr<DevicePartTable> parts{new DevicePartTable(common::CurrentParts())};
  std::unique_ptr<DeviceBoxTable> boxes{new DeviceBoxTable(common::CurrentBoxes())};
  ~KeptDevice() {
    common::CurrentDevice() = *work;
    common::CurrentParts() = *parts;
    common::CurrentBoxes() = *boxes;
  }
};

// The nominal text cut to as many values as the names given (the device dialogs' fitting, with
// their own names put back afterwards).
void FitNominalTextToNames(char* text, const char names[3][21]) {
  // FitNominalDataToType works with the names in the shared dialog state, so the given names are
  // swapped in around the call. As a parameter, names is only a pointer, which is why the copy
  // takes its size from the state's own array.
  DeviceDialogState& d = DeviceDialog();
  char own[3][21];
  memcpy(own, d.nominalNames, sizeof own);
  memcpy(d.nominalNames, names, sizeof d.nominalNames);
  FitNominalDataToType(text);
  memcpy(d.nominalNames, own, sizeof own);
}

}  // namespace

int QualifiedSymbolNumber(int symbol) {
  // Numbers above the offset are already qualified and pass through, so a second call on the same
  // image changes nothing.
  if (symbol < 1 || symbol > kQualifiedSymbolOffset) return symbol;
  PartMatchMaps& m = PartMatches();
  if (!m.symbolEquivalenceRead[symbol - 1]) {
    int32_t linked = 0;
    int16_t value = 0;
    // A failed read is not entered in the cache, so the next call tries again. A successful read
    // without a link is kept as 0 and not repeated.
    if (ReadSymbolValuePair(common::kCircuitSymbolUnit, kSymbolLevel, symbol, &linked, &value) != 0) return symbol;
    m.symbolEquivalenceRead[symbol - 1] = 1;
    m.symbolEquivalence[symbol - 1] = static_cast<int16_t>(linked > 0 ? linked : 0);
  }
  const int linked = m.symbolEquivalence[symbol - 1];
  // With the offset of 2048, symbol 12 linked to 40 becomes 2088.
  return linked > 0 ? linked + kQualifiedSymbolOffset : symbol;
}

void FillImageFrames(DeviceTypeImage& image) {
  const int parts = Clamp(image.symbolPartCount, kTypeChangeParts);
  for (int p = 0; p < parts; ++p) {
    // The number is replaced in the image itself, so the matching compares qualified numbers on
    // both sides.
    image.symbols[p] = static_cast<int16_t>(QualifiedSymbolNumber(image.symbols[p]));
    const int symbol = image.symbols[p];
    // Frame number 0 and a default record are set first and remain if the part has no symbol, no
    // frame or no open unit; the frame number test then never matches such a part.
    image.frameNumbers[p] = 0;
    common::FillDefaultSymbolFrame(&image.frames[p]);
    if (symbol <= 0) continue;
    const bool qualified = symbol > kQualifiedSymbolOffset;
    const int unit = qualified ? common::CertifiedSymbolUnit() : common::kCircuitSymbolUnit;
    int frame = -1;
    // The frame number is looked up in the circuit symbol unit for both sorts of symbol; only the
    // record below comes from the certified unit when the symbol is qualified.
    if (GetSymbolFrameNumber(common::kCircuitSymbolUnit, symbol, &frame) != 0 || frame <= 0 || unit <= 0) continue;
    ReadSymbolFrameRecord(unit, frame, &image.frames[p]);
    // The offset keeps a qualified frame 15, stored as 2063, apart from circuit frame 15.
    image.frameNumbers[p] = static_cast<int16_t>(qualified ? frame + kQualifiedSymbolOffset : frame);
    // Names beyond the frame's connection points are not compared.
    const int points = Clamp(image.frames[p].connectPointCount, kTypeChangeConnections);
    for (int k = points; k < kTypeChangeConnections; ++k) memset(image.connectionNames[p][k], 0, 9);
  }
}

void FillSourceImageFromDevice(DeviceTypeImage& image, int subDevice) {
  memset(&image, 0, sizeof image);
  const DeviceWorkRecord& w = common::CurrentDevice();
  const bool hasSubDevices = w.subTypeReferences[0] > 0;
  int partFrom = 0, parts = 0, boxes = 0;
  if (subDevice < 0) {
    image.typeNumber = w.typeReference;
    image.nominalNumber = w.nominalReference;
    memcpy(image.typeName, w.typeName, sizeof image.typeName - 1);
    SplitNominalValues(w.nominalText, image.nominalValues[0], image.nominalValues[1], image.nominalValues[2]);
    memcpy(image.nominalNames, w.attributeTexts, sizeof image.nominalNames);
    memcpy(&image.maker, w.typeSource, sizeof image.maker);
    // The parts of the main device come first in the tables, so with sub-devices present the first
    // sub-device's start is also the main device's count: subFirstPart 4 means parts 0 to 3.
    parts = hasSubDevices ? w.subFirstPart : w.symbolPartCount;
    boxes = hasSubDevices ? w.subFirstPoint : w.terminalPointCount;
  } else if (subDevice < DEVICE_SUB_DEVICES) {
    image.typeNumber = w.subTypeReferences[subDevice];
    image.nominalNumber = w.subSecondReferences[subDevice];
    memcpy(image.typeName, w.subTypeNames[subDevice], sizeof image.typeName - 1);
    SplitNominalValues(w.subNominalTexts[subDevice], image.nominalValues[0], image.nominalValues[1],
                       image.nominalValues[2]);
    memcpy(&image.maker, w.subTypeSources[subDevice], sizeof image.maker);
    partFrom = w.subFirstPart;
    // Sub-device parts lie one after another: with subFirstPart 4 and counts 2 and 3, sub-device 2
    // starts at 4 + 2 + 3 = 9.
    for (int i = 0; i < subDevice; ++i) partFrom += w.subPartCounts[i];
    parts = w.subPartCounts[subDevice];
    boxes = w.subPointCounts[subDevice];
  }
  image.maker.name[sizeof image.maker.name - 1] = 0;
  memset(image.nominalText, 0, sizeof image.nominalText);
  image.symbolPartCount = static_cast<int16_t>(Clamp(parts, kTypeChangeParts));
  image.boxElementCount = static_cast<int16_t>(Clamp(boxes, kTypeChangeBoxes));
  const DevicePartTable& table = common::CurrentParts();
  int count = 0;
  for (int p = 0; p < image.symbolPartCount && partFrom + p < DEVICE_SYMBOL_PARTS; ++p) {
    const DevicePartRecord& part = table.parts[partFrom + p];
    if (part.symbolNumber <= 0) continue;
    image.symbols[count] = part.symbolNumber;
    for (int k = 0; k < kTypeChangeConnections; ++k) CopyName(image.connectionNames[count][k], part.terminals[k].name);
    ++count;
  }
  // The count of parts that have a symbol replaces the table count before FillImageFrames runs,
  // since that function works through exactly this many parts.
  image.symbolPartCount = static_cast<int16_t>(count);
  FillImageFrames(image);
}

void FillTargetImageFromPointLists(DeviceTypeImage& image) {
  const DeviceConnectPointList& symbols = common::DeviceConnectPoints();
  const BoxConnectPointList& box = common::BoxConnectPoints();
  // The counts are cut to the image's tables before the loop, and all positions are kept,
  // including those without a symbol.
  image.symbolPartCount = static_cast<int16_t>(Clamp(symbols.count, kTypeChangeParts));
  image.boxElementCount = static_cast<int16_t>(Clamp(box.count, kTypeChangeBoxes));
  for (int p = 0; p < image.symbolPartCount; ++p) {
    const DeviceConnectPoint& item = symbols.items[p];
    image.symbols[p] = item.symbol_number;
    for (int k = 0; k < kTypeChangeConnections; ++k) CopyName(image.connectionNames[p][k], item.points[k].name);
  }
  FillImageFrames(image);
}

void LoadTargetImageFromUnit(DeviceTypeImage& image, int unit) {
  constexpr int kTypeLevel = 3, kNominalLevel = 4, kGroupSegment = 2, kOptionsSegment = 12, kOptionsFlags = 6;
  memset(image.typeName, 0, sizeof image.typeName);
  DataBaseNameRead(unit, kTypeLevel, image.typeNumber, image.typeName, sizeof image.typeName);
  image.typeName[sizeof image.typeName - 1] = 0;
  memset(image.nominalText, 0, sizeof image.nominalText);
  if (image.nominalNumber > 0) DataBaseNameRead(unit, kNominalLevel, image.nominalNumber, image.nominalText, 63);
  image.nominalText[sizeof image.nominalText - 1] = 0;
  // The shared texts are cleared first, so that a type without a readable group gets empty names
  // and not those of an earlier read.
  ClearAttributeTexts();
  int16_t group = 0;
  int length = 0;
  if (DataBaseSegmensRead(unit, kTypeLevel, image.typeNumber, kGroupSegment, &group, sizeof group, &length) >= 0 &&
      group > 0)
    ReadAttributeTexts(unit, group);
  memcpy(image.nominalNames, common::ElementRecords().attributes.texts, sizeof image.nominalNames);
  // The order matters: the names must be known before the text can be fitted to them, and the text
  // must be fitted before it is split into values.
  FitNominalTextToNames(image.nominalText, image.nominalNames);
  SplitNominalValues(image.nominalText, image.nominalValues[0], image.nominalValues[1], image.nominalValues[2]);
  ReadDeviceSymbolConnectPoints(unit, image.typeNumber);
  ReadDeviceBoxConnectPoints(unit, image.typeNumber);
  image.alternativeOption = 0;
  // The option is read only for a type with both symbol parts and box elements, so the two point
  // lists have to be read before this test. For other types it stays 0.
  if (common::DeviceConnectPoints().count > 0 && common::BoxConnectPoints().count > 0) {
    uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {};
    ReadDeviceTypeOptions(unit, kTypeLevel, image.typeNumber, kOptionsSegment, options);
    image.alternativeOption = options[kOptionsFlags] & 1;
  }
  FillTargetImageFromPointLists(image);
}

bool CollectTypeChangeDevices(TypeChangeSession& s, int unit) {
  s.list.clear();
  s.collected = true;
  KeptDevice kept;
  if (ReadGroupIndexTable(unit) > 0) return false;
  const int codes = Clamp(common::Devices().codeCount, DESIGNATION_CODES);
  // The codes, and below them the device numbers of a group, are copied out of the shared state,
  // so the loops do not depend on what the reads inside them leave there.
  std::vector<DesignationCodeEntry> table(common::Devices().codes, common::Devices().codes + codes);
  const DeviceTypeImage& src = s.source;
  const bool sequence = s.symbolSequence != 0;
  for (const DesignationCodeEntry& code : table) {
    // A group that cannot be read is passed over, whereas an unreadable device ends the whole
    // collection with the entries found so far.
    if (ReadDeviceGroupItems(unit, code.groupElement) < 0) continue;
    const int items = Clamp(common::Devices().groupCount, DESIGNATION_GROUP_ITEMS);
    std::vector<int> devices;
    for (int i = 0; i < items; ++i)
      if (common::Devices().group[i].device > 0) devices.push_back(common::Devices().group[i].device);
    for (int device : devices) {
      if (ReadDeviceWorkRecord(unit, device, 1, 1) < 0) return true;
      const DeviceWorkRecord& w = common::CurrentDevice();
      const bool hasSubDevices = w.subTypeReferences[0] > 0;
      // The main device and its sub-devices are tested independently, so one device can give
      // several entries.
      if (w.typeReference == src.typeNumber && w.nominalReference == src.nominalNumber &&
          SameMaker(w.typeSource, src.maker.name)) {
        TypeChangeListEntry e = NewEntry(w, device);
        TakeParts(e, src, 0, hasSubDevices ? w.subFirstPart : w.symbolPartCount, 0,
                  hasSubDevices ? w.subFirstPoint : w.terminalPointCount, sequence);
        s.list.push_back(e);
      }
      int partFrom = w.subFirstPart, boxFrom = w.subFirstPoint;
      for (int i = 0; i < DEVICE_SUB_DEVICES && w.subTypeReferences[i] > 0; ++i) {
        if (w.subTypeReferences[i] == src.typeNumber && w.subSecondReferences[i] == src.nominalNumber &&
            SameMaker(w.subTypeSources[i], src.maker.name)) {
          TypeChangeListEntry e = NewEntry(w, device);
          e.subDevice = static_cast<int16_t>(i);
          memcpy(e.subSuffix, w.subPrefixes[i], sizeof e.subSuffix - 1);
          e.deviceState = w.subUseModes[i];
          TakeParts(e, src, partFrom, w.subPartCounts[i], boxFrom, w.subPointCounts[i], sequence);
          s.list.push_back(e);
        }
        // The start positions move on for sub-devices of other types too; otherwise a later match
        // would take its parts from the wrong place.
        partFrom += w.subPartCounts[i];
        boxFrom += w.subPointCounts[i];
      }
    }
  }
  return true;
}

}  // namespace schemora
