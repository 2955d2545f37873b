// The device types of a loaded block (see block_device_types.h).
#include "block_device_types.h"

#include <string.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <hubrix/qualified.h>

#include "blocks/auto_redirect.h"
#include "blocks/block_data.h"
#include "blocks/block_state.h"
#include "blocks/redirect_catalog.h"
#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"

namespace schemora {
namespace {

const char kNoTypeName[] = "T\xedpus n\xe9lk\xfcl";
// The certified databases of device types, and the type options in the device store.
constexpr int kMakerDeviceKind = 5;
constexpr int kTypeOptionsSegment = 12;
constexpr int kTypeOptionsFlags = 6;

int DeviceOfNumber(int number) {
  const BlockDataRecords& d = BlockData();
  for (int i = 0; d.devices && i < d.devices->count; ++i)
    if (d.devices->entries[i] && d.devices->entries[i]->device == number) return i;
  return -1;
}

}  // namespace

void AttachBlockSymbolCell(int column, int row) {
  const BlockDataRecords& d = BlockData();
  if (!d.raster) return;
  for (int k = 0; k < d.raster->count && k < kBlockRasterPoints; ++k) {
    const BlockRasterPoint& p = d.raster->points[k];
    if (p.column != column || p.row != row || p.box) continue;
    const int device = DeviceOfNumber(p.number);
    if (device >= 0 && p.part >= 1 && p.part <= DEVICE_SYMBOL_PARTS)
      SetPartSymbol(device, p.part - 1, CellDevice(column, row), CellRotation(column, row));
    return;
  }
}

void AttachBlockSymbolCells() {
  const BlockState& b = Blocks();
  for (int r = 0; r <= b.lastRow && r < kGridRows; ++r)
    for (int c = 0; c <= b.lastColumn && c < kGridColumns; ++c) {
      const uint32_t halo = HaloOf(c, r), leir = LeirOf(c, r);
      if ((halo & kHaloElement) && (halo & kHaloOrigin) && CellPart(c, r) == 0 && CellDevice(c, r) && !(leir & kLeirBox))
        AttachBlockSymbolCell(c, r);
    }
}

namespace {

// The plan's current device records, which the resolution works in, kept for its duration.
class KeptCurrentDevice {
 public:
  KeptCurrentDevice() : ok_(true) {
    try {
      kept_.reset(new Kept{common::CurrentDevice(), common::CurrentParts(), common::CurrentBoxes()});
    } catch (...) {
      ok_ = false;
    }
  }
  ~KeptCurrentDevice() {
    if (!kept_) return;
    common::CurrentDevice() = kept_->work;
    common::CurrentParts() = kept_->parts;
    common::CurrentBoxes() = kept_->boxes;
  }
  bool ok() const { return ok_; }

 private:
  struct Kept {
    DeviceWorkRecord work;
    DevicePartTable parts;
    DeviceBoxTable boxes;
  };
  std::unique_ptr<Kept> kept_;
  bool ok_;
};

// A device of sub-devices: each sub-device resolved on its own parts and points (its slice of the
// device's tables, in sub-device order). A sub-device's result is taken only while the device's
// totals stay within its tables; the tables are then rebuilt from the sub-devices and copied back
// into the block device when anything changed. 1 when a look-up fails.
int ResolveSubDevices(int device, BlockDeviceEntry& e) {
  DeviceWorkRecord& work = common::CurrentDevice();
  DevicePartTable& partTable = common::CurrentParts();
  DeviceBoxTable& boxTable = common::CurrentBoxes();
  std::vector<DevicePartRecord> parts, newParts;
  std::vector<DeviceTerminalPoint> points, newPoints;
  std::unique_ptr<DeviceWorkRecord[]> records;
  try {
    parts.assign(partTable.parts, partTable.parts + DEVICE_SYMBOL_PARTS);
    points.assign(boxTable.points, boxTable.points + DEVICE_TERMINAL_POINTS);
    newParts.reserve(DEVICE_SYMBOL_PARTS);
    newPoints.reserve(DEVICE_TERMINAL_POINTS);
    records.reset(new DeviceWorkRecord[2]);
  } catch (...) {
    // Without the backups the sub-devices stay as they are.
    return 0;
  }
  DeviceWorkRecord& kept = records[0];
  DeviceWorkRecord& result = records[1];
  kept = result = work;
  bool changed = false;
  int firstPart = 0, firstPoint = 0;
  for (int k = 0; k < DEVICE_SUB_DEVICES && kept.subTypeReferences[k] > 0; ++k) {
    const int n = std::max(0, std::min<int>(kept.subPartCounts[k], DEVICE_SYMBOL_PARTS - firstPart));
    const int m = std::max(0, std::min<int>(kept.subPointCounts[k], DEVICE_TERMINAL_POINTS - firstPoint));
    memset(partTable.parts, 0, sizeof partTable.parts);
    std::copy(parts.begin() + firstPart, parts.begin() + firstPart + n, partTable.parts);
    memset(boxTable.points, 0, sizeof boxTable.points);
    std::copy(points.begin() + firstPoint, points.begin() + firstPoint + m, boxTable.points);
    work = kept;
    work.symbolPartCount = static_cast<int16_t>(n);
    work.terminalPointCount = static_cast<int16_t>(m);
    int type = kept.subTypeReferences[k], data = kept.subSecondReferences[k];
    // A sub-device of its own data is looked up by its data-only name and keeps its texts.
    const bool dataOnly = kept.subTexts[k][0] != 0;
    char name[sizeof kept.subTexts[k] + 1] = {0}, values[sizeof kept.subNominalTexts[k] + 1] = {0};
    if (dataOnly)
      memcpy(name, kept.subTexts[k], sizeof kept.subTexts[k]);
    else
      memcpy(name, kept.subTypeNames[k], sizeof kept.subTypeNames[k]);
    memcpy(values, kept.subNominalTexts[k], sizeof kept.subNominalTexts[k]);
    if (ResolveDeviceRedirection(device, k, &type, &data, name, values) != 0) return 1;
    const size_t outParts = static_cast<size_t>(std::max<int>(0, work.symbolPartCount));
    const size_t outPoints = static_cast<size_t>(std::max<int>(0, work.terminalPointCount));
    if (type > 0 && newParts.size() + outParts <= DEVICE_SYMBOL_PARTS &&
        newPoints.size() + outPoints <= DEVICE_TERMINAL_POINTS) {
      newParts.insert(newParts.end(), partTable.parts, partTable.parts + outParts);
      newPoints.insert(newPoints.end(), boxTable.points, boxTable.points + outPoints);
      result.subTypeReferences[k] = static_cast<int16_t>(type);
      result.subSecondReferences[k] = static_cast<int16_t>(data > 0 ? data : 0);
      result.subPartCounts[k] = static_cast<int16_t>(outParts);
      result.subPointCounts[k] = static_cast<int16_t>(outPoints);
      if (!dataOnly) {
        memset(result.subTypeNames[k], 0, sizeof result.subTypeNames[k]);
        GetDeviceTypeName(type, result.subTypeNames[k]);
        memset(result.subNominalTexts[k], 0, sizeof result.subNominalTexts[k]);
        if (data > 0) GetDeviceDataName(data, result.subNominalTexts[k]);
      }
      changed = true;
    } else {
      // The sub-device keeps its former data.
      newParts.insert(newParts.end(), parts.begin() + firstPart, parts.begin() + firstPart + n);
      newPoints.insert(newPoints.end(), points.begin() + firstPoint, points.begin() + firstPoint + m);
    }
    firstPart += n;
    firstPoint += m;
  }
  work = result;
  memset(partTable.parts, 0, sizeof partTable.parts);
  std::copy(newParts.begin(), newParts.end(), partTable.parts);
  memset(boxTable.points, 0, sizeof boxTable.points);
  std::copy(newPoints.begin(), newPoints.end(), boxTable.points);
  work.symbolPartCount = static_cast<int16_t>(newParts.size());
  work.terminalPointCount = static_cast<int16_t>(newPoints.size());
  if (changed) {
    e.work[1] = work;
    e.parts[1] = partTable;
    e.boxes = boxTable;
  }
  return 0;
}

}  // namespace

int ResolveBlockDeviceTypes() {
  BlockDataRecords& d = BlockData();
  if (!d.devices) return 0;
  KeptCurrentDevice kept;
  if (!kept.ok()) return 1;
  for (int i = 0; i < d.devices->count && i < kBlockDevices; ++i) {
    BlockDeviceEntry* e = d.devices->entries[i];
    if (!e) continue;
    // Every run starts from the block's data as read.
    e->work[1] = e->work[0];
    e->parts[1] = e->parts[0];
    for (DevicePartRecord& p : e->parts[1].parts)
      if (p.symbolNumber > 0) {
        int symbol = p.symbolNumber;
        RedirectPartSymbol(&symbol);
        p.symbolNumber = static_cast<int16_t>(symbol);
      }
    common::CurrentDevice() = e->work[1];
    common::CurrentParts() = e->parts[1];
    common::CurrentBoxes() = e->boxes;
    for (int j = 0; j < DEVICE_SYMBOL_PARTS; ++j) {
      DevicePartRecord& p = common::CurrentParts().parts[j];
      if (p.symbolNumber <= 0) continue;
      p.placedIndex = static_cast<uint8_t>(j + 1);
      p.state = 2;
    }
    DeviceWorkRecord& work = common::CurrentDevice();
    int type = work.typeReference, data = work.nominalReference;
    // A typed device of its own data is looked up by its data-only name and keeps its texts.
    char dataOnlyName[sizeof work.dataOnlyName + 1] = {0};
    memcpy(dataOnlyName, work.dataOnlyName, sizeof work.dataOnlyName);
    const bool dataOnly = type > 0 && dataOnlyName[0];
    // A device of a certified maker's type keeps its type and data (its row says so); its parts and
    // points come from the maker's database, or stay as read while that cannot be opened.
    char maker[sizeof work.typeSource + 1] = {0};
    memcpy(maker, work.typeSource, strnlen(work.typeSource, 24));
    if (maker[0]) {
      if (type > 0 && work.subTypeReferences[0] <= 0 && LoadDeviceTypePointsFromMaker(maker, type) == 0) {
        e->work[1] = common::CurrentDevice();
        e->parts[1] = common::CurrentParts();
        e->boxes = common::CurrentBoxes();
      }
      continue;
    }
    if (work.subTypeReferences[0] <= 0) {
      if (ResolveDeviceRedirection(i, -1, &type, &data, dataOnly ? dataOnlyName : work.typeName, work.nominalText) != 0)
        return 1;
      if (type > 0) {
        e->work[1] = common::CurrentDevice();
        e->parts[1] = common::CurrentParts();
        e->boxes = common::CurrentBoxes();
      }
    } else if (ResolveSubDevices(i, *e) != 0) {
      return 1;
    }
    DeviceWorkRecord& out = e->work[1];
    if (type > 0 && dataOnly) {
      out.typeReference = static_cast<int16_t>(type);
      out.nominalReference = static_cast<int16_t>(data > 0 ? data : 0);
    } else if (type > 0) {
      out.typeReference = static_cast<int16_t>(type);
      out.nominalReference = static_cast<int16_t>(data > 0 ? data : 0);
      memset(out.typeName, 0, sizeof out.typeName);
      GetDeviceTypeName(type, out.typeName);
      memset(out.nominalText, 0, sizeof out.nominalText);
      if (data > 0) GetDeviceDataName(data, out.nominalText);
    } else if (out.typeReference <= 0) {
      memset(out.typeName, 0, sizeof out.typeName);
      memcpy(out.typeName, kNoTypeName, sizeof kNoTypeName);
    }
    // The raster points follow the parts that moved.
    for (int j = 0; j < DEVICE_SYMBOL_PARTS && d.raster; ++j) {
      const DevicePartRecord& p = e->parts[1].parts[j];
      if (p.symbolNumber <= 0 || p.state != 2 || p.placedIndex == 0 || p.placedIndex == j + 1) continue;
      for (int k = 0; k < d.raster->count && k < kBlockRasterPoints; ++k) {
        BlockRasterPoint& r = d.raster->points[k];
        if (r.number == e->device && r.partCopy == p.placedIndex && !r.box) {
          r.part = j + 1;
          break;
        }
      }
    }
  }
  return 0;
}

int ResolveBlockDevices() {
  const BlockDataRecords& d = BlockData();
  if (!d.raster || d.raster->count <= 0 || !d.devices || d.devices->count <= 0) return 0;
  PlanesOn on(Blocks().blockPlanes);
  AttachBlockSymbolCells();
  return ResolveBlockDeviceTypes();
}

int LoadDeviceTypePointsFromMaker(const char* maker, int deviceType) {
  if (!maker || !maker[0]) return 0;
  const int unit = OpenQualifiedDataBase_Manufacturer(MainWindow(), kMakerDeviceKind, maker, 1);
  if (unit < 17 || unit > 127) return 1;
  ReadDeviceSymbolConnectPoints(unit, deviceType);
  ReadDeviceBoxConnectPoints(unit, deviceType);
  const DeviceConnectPointList& symbols = common::DeviceConnectPoints();
  const BoxConnectPointList& boxes = common::BoxConnectPoints();
  int parts = symbols.count < 0 ? 0 : symbols.count > DEVICE_SYMBOL_PARTS ? DEVICE_SYMBOL_PARTS : symbols.count;
  int points = boxes.count < 0 ? 0 : boxes.count > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : boxes.count;
  DeviceWorkRecord& work = common::CurrentDevice();
  uint8_t& only = work.useMode;
  if (parts == 0 || points == 0) {
    only = 0;
  } else {
    uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {0};
    ReadDeviceTypeOptions(unit, DEVICE_LEVEL, deviceType, kTypeOptionsSegment, options);
    // A type of both lists that the device uses one of (the first flag byte behind the tag).
    if (options[kTypeOptionsFlags] & 1) {
      if (only & 1) {
        if (only & 2) {
          points = 0;
        } else {
          parts = 0;
          if (!(only & 4)) points = 0;
        }
      } else if (work.symbolPartCount > 0) {
        points = 0;
        only = 3;
      } else if (work.terminalPointCount > 0) {
        parts = 0;
        only = 5;
      } else {
        only = 0;
      }
    }
  }
  work.symbolPartCount = static_cast<int16_t>(parts);
  work.terminalPointCount = static_cast<int16_t>(points);
  DeviceBoxTable& table = common::CurrentBoxes();
  for (int k = 0; k < points; ++k) {
    DeviceTerminalPoint& p = table.points[k];
    memcpy(p.name, boxes.items[k].name, sizeof p.name);
    p.name[sizeof p.name - 1] = 0;
    memcpy(p.description, boxes.items[k].text, sizeof p.description);
    p.description[sizeof p.description - 1] = 0;
  }
  DevicePartTable& partTable = common::CurrentParts();
  for (int j = 0; j < parts; ++j) {
    const DeviceConnectPoint& item = symbols.items[j];
    DevicePartRecord& p = partTable.parts[j];
    p.symbolNumber = item.symbol_number;
    p.terminalCount = item.pointCount;
    memset(p.connectionList, 0, sizeof p.connectionList);
    memcpy(p.connectionList, item.name, sizeof p.connectionList - 1);
    memset(p.freeText, 0, sizeof p.freeText);
    memcpy(p.freeText, item.text, sizeof p.freeText - 1);
    for (int k = 0; k < DEVICE_PART_TERMINALS; ++k) {
      memset(p.terminals[k].name, 0, sizeof p.terminals[k].name);
      memcpy(p.terminals[k].name, item.points[k].name, sizeof p.terminals[k].name - 1);
    }
  }
  return 0;
}

}  // namespace schemora
