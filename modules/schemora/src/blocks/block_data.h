// The block data set: what a logical block file carries besides its cells, as the block commands
// hold it in memory. Three tables, each a zero-filled global block taken on first use and freed
// before the next block: the raster table (the anchor points of the block's symbols and device
// parts), the device table (the block's devices with snapshots of their records) and the symbol
// table (the circuit symbols the block uses, with their frames). The tables are large (a device
// entry alone holds 1.4 MB of records) but allocated zero-filled, and the device entries one by
// one as they come, so the pages nobody touches cost nothing.
//
// The "Raster" section of the block file's XML text is read into and written from the raster
// table here; the save collects the block's anchor points into it (PrepareBlockCellsForSave).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

constexpr int kBlockRasterPoints = 256;
constexpr int kBlockDevices = 128;
constexpr int kBlockSymbols = 4096;
constexpr int kBlockSymbolPoints = 16;

#pragma pack(push, 1)
// One anchor point of the block: a plain symbol (part 0, number = symbol number), a device symbol
// part (part 1..248 with the part's symbol) or a box part (box flag).
struct BlockRasterPoint {
  int32_t column;
  int32_t row;
  int32_t number;  // device number, or the symbol number of a plain symbol
  int32_t part;    // 0 a plain symbol
  int32_t partCopy;
  int32_t symbol;  // the symbol of a device symbol part
  uint8_t box;
  uint8_t reserved[39];
};
struct BlockRasterTable {
  int32_t count;
  BlockRasterPoint points[kBlockRasterPoints];
};
// One device of the block: its number in the source plan, the 16-bit value that follows the
// record's counts, the device it became in the plan while a placement takes it, and its records
// (the work record and part table twice: as read and as redirected; the box table once).
struct BlockDeviceEntry {
  int32_t device;
  int16_t value;
  uint8_t numbered;  // bit 0: given a designation of the target plan in this run
  int32_t element;   // the plan's device element of the placement under way, 0 before
  uint8_t reserved[2];
  DeviceWorkRecord work[2];
  DevicePartTable parts[2];
  DeviceBoxTable boxes;
};
// The device table: the count and the entries, each a zero-filled global block of its own taken
// when the entry is added, so that a block of few devices holds only those.
struct BlockDeviceTable {
  int32_t count;
  HGLOBAL memory[kBlockDevices];
  BlockDeviceEntry* entries[kBlockDevices];
};
// One circuit symbol of the block with its frame per rotation (corners Xa, Ya, Xf, Yf, then the
// connection points).
struct BlockSymbolEntry {
  uint8_t inUse;
  uint8_t rotationUsed[4];
  char name[36];
  int16_t frameNumber;
  int16_t pointCount;
  char frameName[36];
  float frame[4][4];
  float points[4][kBlockSymbolPoints][2];
  // The symbol's redirection: the target chosen by the user (or remembered) and the one found by
  // the fit tests, with their fit flags.
  int16_t manualTarget;
  int16_t manualTargetAtOpening;
  uint8_t manualFlags;
  uint8_t manualFlagsAtOpening;
  int16_t automaticTarget;
  uint8_t automaticFlags;
  uint8_t reserved[1064];
};
struct BlockSymbolTable {
  uint8_t used;
  BlockSymbolEntry entries[kBlockSymbols];
};
// The descriptor of the three tables: their handles and locked addresses.
struct BlockDataRecords {
  HGLOBAL rasterMemory;
  HGLOBAL deviceMemory;
  HGLOBAL symbolMemory;
  BlockRasterTable* raster;
  BlockDeviceTable* devices;
  BlockSymbolTable* symbols;
  int32_t allocated;
};
#pragma pack(pop)
static_assert(sizeof(BlockRasterPoint) == 64, "BlockRasterPoint");
static_assert(sizeof(BlockRasterTable) == 4 + 256 * 64, "BlockRasterTable");
static_assert(sizeof(BlockDeviceEntry) == 1441909, "BlockDeviceEntry");
static_assert(sizeof(BlockSymbolEntry) == 1730, "BlockSymbolEntry");
static_assert(sizeof(BlockSymbolTable) == 4096 * 1730 + 1, "BlockSymbolTable");
#if defined(__i386__)
static_assert(sizeof(BlockDataRecords) == 28, "BlockDataRecords");
#endif

// A zero-filled global block of `size` bytes, locked: true with both set, false with both null.
template <class T>
bool TakeBlockTable(HGLOBAL* memory, T** table, size_t size = sizeof(T)) {
  *memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  *table = *memory ? static_cast<T*>(GlobalLock(*memory)) : nullptr;
  if (!*table && *memory) {
    GlobalFree(*memory);
    *memory = nullptr;
  }
  return *table != nullptr;
}
// Unlocks and frees such a block; harmless on null.
template <class T>
void DropBlockTable(HGLOBAL* memory, T** table) {
  if (*memory) {
    GlobalUnlock(*memory);
    GlobalFree(*memory);
  }
  *memory = nullptr;
  *table = nullptr;
}

// The block data set of the module (all null while none is held).
BlockDataRecords& BlockData();
// All three tables or none: 0 done (also when they are there already), 1 failed with nothing kept.
int AllocateBlockDataRecords();
// Frees what is held; harmless when nothing is.
void FreeBlockDataRecords();
// A new device entry at the end of the table (zero-filled); null when the table is full or the
// memory is missing.
BlockDeviceEntry* AppendBlockDevice();

// Appends an anchor point (nothing when the table is full); a device part takes its symbol from
// the current part table. A part number of 0 (a plain symbol) adds no device.
void CollectBlockSymbol(int column, int row, int number, int part, int box);
// Adds the device of a part or box anchor once (nothing when the table is full): its records as
// a copy (a part device's read by the caller with its parts, a box device's read here), the
// placements of its parts and boxes cleared, the terminal points taken from the box table.
void CollectBlockDevice(int number, int box);
// The anchor points and devices a save of the block planes (current planes) would collect: the
// block is refused when they exceed the tables (checked before anything is written).
struct BlockSaveCounts {
  int points = 0, devices = 0;
};
BlockSaveCounts CountBlockSaveEntries(int lastColumn, int lastRow);
// Collects the block's anchor points into a fresh raster table and normalises the cells a stored
// block does not keep: a device cable mark goes, a page or field connection loses its target, a
// connection point its terminal number. 1 when the data set cannot be allocated.
int PrepareBlockCellsForSave(int lastColumn, int lastRow);

// The "Raster" section: the writer (nothing without points; 1 on a write failure) and the reader
// called behind the section's start tag (0, 1 when the data set cannot be allocated).
int WriteBlockRaster();
int ReadBlockRaster(int lastColumn, int lastRow);

// The "Devices" section (block_device_section.cpp): one "Physical" per device entry with its
// data, sub-devices, materials, parts, boxes and terminal functions; the reader builds an entry of
// each device read to its end (nothing beyond 128), taking part names and function texts only as
// the block settings "PartName" and "Function" say.
int WriteBlockDevices();
int ReadBlockDevices();

// The "Symbols" section (block_symbols.cpp): the plain symbols the block planes (the current
// ones) anchor, written with their names and frames; the reader marks each symbol read to its end
// in use, with the frame number it carries (0 without a frame, which fails the load).
int WriteBlockSymbols(int lastColumn, int lastRow);
int ReadBlockSymbols();

// The next tag of the block XML text: its name, its entity-decoded attributes and whether it is a
// closing or an empty element. 1 at the end of the text.
int NextBlockElement(char* name, int nameSize, char* attributes, int attributeSize, int* closing, int* empty);

}  // namespace schemora
