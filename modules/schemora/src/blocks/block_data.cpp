// The block data set and its "Raster" section (see block_data.h).
#include "block_data.h"

#include <stdio.h>
#include <string.h>

#include "blocks/block_later_parts.h"
#include "blocks/block_tables.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "common/xml/xml_file.h"
#include "libs/sheet/cell_bits.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"

namespace schemora {
namespace {

// Parts of an origin cell that are no device part.
constexpr int kPartDeviceCableMark = 251;
constexpr int kPartCableMark = 252;
constexpr int kPartConnection = 253;

// An anchor cell the save keeps as a raster point: an element origin with a number whose part is
// a plain symbol (0) or a device part.
bool IsAnchorCell(int c, int r, int* number, int* part, int* box) {
  const uint32_t halo = HaloOf(c, r);
  if ((halo & (kHaloElement | kHaloOrigin)) != (kHaloElement | kHaloOrigin)) return false;
  *part = CellPart(c, r);
  *number = CellDevice(c, r);
  *box = (LeirOf(c, r) & kLeirBox) ? 1 : 0;
  if (*part >= kPartDeviceCableMark || *number <= 0) return false;
  return true;
}

void AppendInt(char* attributes, int size, const char* name, int value) {
  char number[16];
  snprintf(number, sizeof number, "%i", value);
  xml::AddAttrib(attributes, name, number, size);
}

}  // namespace

BlockDataRecords& BlockData() {
  static BlockDataRecords records = {};
  return records;
}

int AllocateBlockDataRecords() {
  BlockDataRecords& d = BlockData();
  if (d.allocated) return 0;
  if (TakeBlockTable(&d.rasterMemory, &d.raster) && TakeBlockTable(&d.deviceMemory, &d.devices) &&
      TakeBlockTable(&d.symbolMemory, &d.symbols)) {
    d.allocated = 1;
    return 0;
  }
  FreeBlockDataRecords();
  return 1;
}

void FreeBlockDataRecords() {
  BlockDataRecords& d = BlockData();
  if (d.devices)
    for (int k = 0; k < kBlockDevices; ++k) DropBlockTable(&d.devices->memory[k], &d.devices->entries[k]);
  DropBlockTable(&d.rasterMemory, &d.raster);
  DropBlockTable(&d.deviceMemory, &d.devices);
  DropBlockTable(&d.symbolMemory, &d.symbols);
  d.allocated = 0;
}

BlockDeviceEntry* AppendBlockDevice() {
  BlockDataRecords& d = BlockData();
  if (!d.devices || d.devices->count < 0 || d.devices->count >= kBlockDevices) return nullptr;
  const int k = d.devices->count;
  if (!TakeBlockTable(&d.devices->memory[k], &d.devices->entries[k])) return nullptr;
  ++d.devices->count;
  return d.devices->entries[k];
}

BlockCarriedData CarriedBlockData() {
  const BlockDataRecords& d = BlockData();
  BlockCarriedData carried;
  carried.symbols = d.symbols && d.symbols->used;
  carried.devices = d.devices && d.devices->count > 0;
  const BlockRedirectState& r = BlockRedirects();
  carried.places = r.placeCount > 0;
  carried.busWires = r.busWireCount > 0;
  carried.strips = r.stripCount > 0;
  carried.wireTypes = r.wireCount > 0;
  return carried;
}

int BlockDeviceRecordCount() {
  const BlockDataRecords& d = BlockData();
  return d.devices ? d.devices->count : 0;
}

void DropBlockData() {
  FreeBlockDataRecords();
  ClearBlockRedirectState();
}

void CollectBlockSymbol(int column, int row, int number, int part, int box) {
  if (AllocateBlockDataRecords() != 0) return;
  BlockRasterTable& t = *BlockData().raster;
  if (t.count >= kBlockRasterPoints) return;
  BlockRasterPoint& p = t.points[t.count++];
  p.column = column;
  p.row = row;
  p.number = number;
  p.part = p.partCopy = part;
  p.box = box ? 1 : 0;
  if (part > 0 && !box && part <= DEVICE_SYMBOL_PARTS) p.symbol = common::CurrentParts().parts[part - 1].symbolNumber;
  if (part == 0) return;
  CollectBlockDevice(number, box);
}

void CollectBlockDevice(int number, int box) {
  BlockDeviceTable* t = BlockData().devices;
  if (!t) return;
  for (int k = 0; k < t->count && k < kBlockDevices; ++k)
    if (t->entries[k] && t->entries[k]->device == number) return;
  if (t->count >= kBlockDevices) return;
  // A part device's records were read by the caller with its parts.
  const int unit = common::kFieldStoreUnit;
  if (box) ReadDeviceWorkRecord(unit, number, 1, 1);
  BlockDeviceEntry* e = AppendBlockDevice();
  if (!e) return;
  DeviceWorkRecord& work = common::CurrentDevice();
  e->device = number;
  e->value = work.placeNumber;
  ResetDeviceRecordForCopy();
  e->work[0] = e->work[1] = work;
  const int parts = work.symbolPartCount < 0 ? 0 : work.symbolPartCount > DEVICE_SYMBOL_PARTS ? DEVICE_SYMBOL_PARTS
                                                                                               : work.symbolPartCount;
  if (parts > 0) {
    DevicePartTable& table = common::CurrentParts();
    // Where the parts stand belongs to the source plan.
    for (int j = 0; j < parts; ++j) {
      DevicePartRecord& r = table.parts[j];
      r.state = 0;
      r.placedIndex = 0;
      r.pageNumber = r.column = r.row = 0;
    }
    memcpy(e->parts[0].version, table.version, sizeof table.version);
    memcpy(e->parts[0].parts, table.parts, static_cast<size_t>(parts) * sizeof(DevicePartRecord));
    e->parts[1] = e->parts[0];
  }
  if (work.terminalPointCount > 0) {
    if (!box) ReadDeviceBoxTable(unit, number);
    DeviceBoxTable& boxes = common::CurrentBoxes();
    for (DeviceBoxPart& b : boxes.boxes) b.pageNumber = b.column = b.row = 0;
    const int points = work.terminalPointCount > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : work.terminalPointCount;
    memcpy(&e->boxes, &boxes, DEVICE_BOX_TABLE_HEAD_BYTES + static_cast<size_t>(points) * sizeof(DeviceTerminalPoint));
  }
}

BlockSaveCounts CountBlockSaveEntries(int lastColumn, int lastRow) {
  BlockSaveCounts counts;
  bool seen[4096] = {};
  for (int r = 0; r <= lastRow && r < kGridRows; ++r)
    for (int c = 0; c <= lastColumn && c < kGridColumns; ++c) {
      int number, part, box;
      if (!IsAnchorCell(c, r, &number, &part, &box)) continue;
      ++counts.points;
      if (part > 0 && !seen[number]) {
        seen[number] = true;
        ++counts.devices;
      }
    }
  return counts;
}

int PrepareBlockCellsForSave(int lastColumn, int lastRow) {
  if (AllocateBlockDataRecords() != 0) return 1;
  BlockData().raster->count = 0;
  LogicalGridPlanes& planes = sheet::Planes();
  for (int r = 0; r <= lastRow && r < kGridRows; ++r)
    for (int c = 0; c <= lastColumn && c < kGridColumns; ++c) {
      const int i = sheet::CellIndex(c, r);
      const uint32_t halo = planes.halo[i];
      if ((halo & (kHaloElement | kHaloOrigin)) == (kHaloElement | kHaloOrigin)) {
        const int part = CellPart(c, r);
        if (part == kPartDeviceCableMark) {
          // A device cable mark belongs to its device's cable, which the block does not carry.
          planes.wire[i] = 0;
          planes.halo[i] &= ~(kHaloElement | (0x1Fu << 16));
          planes.leir[i] &= ~(((1u << 20) - 1) << 1);
        } else if (part == kPartConnection) {
          // A page or field connection keeps its kind but not its target in this plan.
          planes.wire[i] = 0;
          planes.kieg[i] &= ~((((1u << 13) - 1) << 17) | (1u << 31));
        } else if (part != kPartCableMark) {
          int number, cellPart, box;
          if (IsAnchorCell(c, r, &number, &cellPart, &box)) {
            if (cellPart > 0 && !box) {
              // A device the store does not hold reads no part table: it has no symbols, and none
              // of the device read before it are taken for its own.
              memset(&common::CurrentParts(), 0, sizeof common::CurrentParts());
              ReadDeviceWorkRecord(common::kFieldStoreUnit, number, 1, 0);
            }
            CollectBlockSymbol(c, r, number, cellPart, box);
            // The block keeps a device part as its symbol and a box part as an untyped box; its
            // raster point names the device and part, which the plan it goes to gives new numbers.
            if (cellPart > 0 && box) {
              SetSymbolCellsDevice(c, r, number, cellPart, 0, 0, 1);
            } else if (cellPart > 0 && cellPart <= DEVICE_SYMBOL_PARTS) {
              const int symbol = common::CurrentParts().parts[cellPart - 1].symbolNumber;
              if (symbol > 0) SetSymbolCellsDevice(c, r, number, cellPart, symbol, 0, 0);
            }
          }
        }
      } else if ((halo & kHaloElement) == 0 && (halo & kHaloConnectPoint)) {
        // A connection point's terminal number belongs to its device in the source plan.
        planes.leir[i] &= ~(1u | (((1u << 10) - 1) << 8));
      }
    }
  return 0;
}

int WriteBlockRaster() {
  const BlockDataRecords& d = BlockData();
  if (!d.raster || d.raster->count <= 0) return 0;
  if (xml::Begin("Raster", "") != 0) return 1;
  for (int k = 0; k < d.raster->count && k < kBlockRasterPoints; ++k) {
    const BlockRasterPoint& p = d.raster->points[k];
    char attributes[128] = {0};
    AppendInt(attributes, sizeof attributes, "X", p.column);
    AppendInt(attributes, sizeof attributes, "Y", p.row);
    AppendInt(attributes, sizeof attributes, "D", p.number);
    AppendInt(attributes, sizeof attributes, "P", p.part);
    if (p.box) xml::AddAttrib(attributes, "B", "y", sizeof attributes);
    if (xml::BeginEmpty("Point", attributes) != 0) return 1;
  }
  return xml::End("Raster", 1);
}

int ReadBlockRaster(int lastColumn, int lastRow) {
  if (AllocateBlockDataRecords() != 0) return 1;
  BlockRasterTable& t = *BlockData().raster;
  char name[32], attributes[xml::kRawSize];
  int closing = 0, empty = 0;
  while (NextBlockElement(name, sizeof name, attributes, sizeof attributes, &closing, &empty) == 0) {
    if (closing && strcmp(name, "Raster") == 0) return 0;
    if (closing || strcmp(name, "Point") != 0 || t.count >= kBlockRasterPoints) continue;
    // Every point counts; its values are read in order up to the first one missing.
    BlockRasterPoint& p = t.points[t.count++];
    memset(&p, 0, sizeof p);
    int32_t v = 0;
    if (!xml::GetXmlIntAttribute(attributes, "X", &v, 0, 0, lastColumn)) continue;
    p.column = v;
    if (!xml::GetXmlIntAttribute(attributes, "Y", &v, 0, 0, lastRow)) continue;
    p.row = v;
    if (!xml::GetXmlIntAttribute(attributes, "D", &v, 1, 1, 4090)) continue;
    p.number = v;
    // A part number of 0 is a plain symbol and stays one.
    if (!xml::GetXmlIntAttribute(attributes, "P", &v, 1, 0, 248)) {
      p.part = p.partCopy = 1;
      continue;
    }
    p.part = p.partCopy = v;
    char flag[4];
    xml::GetXmlStringAttribute(attributes, "B", flag, sizeof flag, "");
    p.box = (flag[0] == 'y' || flag[0] == 'Y') ? 1 : 0;
  }
  return 0;
}

int NextBlockElement(char* name, int nameSize, char* attributes, int attributeSize, int* closing, int* empty) {
  char text[xml::kRawSize];
  *empty = 0;
  const int end = xml::ReadXmlTagName(text, closing, sizeof text);
  if (nameSize > 0) name[0] = 0;
  if (attributeSize > 0) attributes[0] = 0;
  if (end != 0) return 1;
  size_t length = strlen(text);
  if (length > 0 && text[length - 1] == '/') {
    *empty = 1;
    text[--length] = 0;
  }
  size_t n = 0;
  while (n < length && text[n] != ' ') ++n;
  const size_t keep = n < static_cast<size_t>(nameSize - 1) ? n : static_cast<size_t>(nameSize - 1);
  memcpy(name, text, keep);
  name[keep] = 0;
  if (attributeSize > 0) xml::GetAttributumChars(n < length ? text + n : "", attributes, attributeSize);
  return 0;
}

}  // namespace schemora
