// The "Symbols" section of the block file: the plain circuit symbols the block's cells anchor,
// each with its name and, per rotation used, its frame's corners and connection points, so that a
// plan without the symbol can tell whether one of its own fits (see block_data.h).
#include <stdio.h>
#include <string.h>

#include <tabulon.h>

#include "blocks/block_data.h"
#include "blocks/block_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/xml/xml_file.h"
#include "libs/sheet/cell_bits.h"

namespace schemora {
namespace {

constexpr int kLastOwnSymbol = 2048;
constexpr int kCertifiedFrameOffset = 1024;

void AppendInt(char* attributes, int size, const char* name, int value) {
  char number[16];
  snprintf(number, sizeof number, "%i", value);
  xml::AddAttrib(attributes, name, number, size);
}

int WriteText(const char* element, const char* text) {
  if (xml::Begin(element, "") != 0 || xml::WriteStatment(text, 0) != 0) return 1;
  return xml::End(element, 0);
}

// The unit and element of a symbol: the circuit symbol store up to 2048, the certified one above.
bool SymbolSource(int symbol, int* unit, int* element) {
  if (symbol <= kLastOwnSymbol) {
    *unit = common::kCircuitSymbolUnit;
    *element = symbol;
    return true;
  }
  *unit = common::CertifiedSymbolUnit();
  *element = symbol - kLastOwnSymbol;
  return *unit >= 0;
}

// Marks the plain symbols anchored in the block and the rotations they are used in.
bool MarkAnchoredSymbols(BlockSymbolTable& t, int lastColumn, int lastRow) {
  for (BlockSymbolEntry& e : t.entries) {
    e.inUse = 0;
    memset(e.rotationUsed, 0, sizeof e.rotationUsed);
  }
  bool any = false;
  for (int r = 0; r <= lastRow && r < kGridRows; ++r)
    for (int c = 0; c <= lastColumn && c < kGridColumns; ++c) {
      if ((HaloOf(c, r) & (kHaloElement | kHaloOrigin)) != (kHaloElement | kHaloOrigin)) continue;
      const int symbol = CellDevice(c, r);
      if (symbol <= 0 || symbol > kBlockSymbols || CellPart(c, r) != 0 || (LeirOf(c, r) & kLeirBox)) continue;
      t.entries[symbol - 1].inUse = 1;
      t.entries[symbol - 1].rotationUsed[CellRotation(c, r)] = 1;
      any = true;
    }
  return any;
}

int WriteSymbol(int symbol, const BlockSymbolEntry& e) {
  char attributes[128] = {0};
  AppendInt(attributes, sizeof attributes, "N", symbol);
  if (xml::Begin("Symbol", attributes) != 0) return 1;
  int unit = 0, element = 0;
  char name[36] = "";
  const bool source = SymbolSource(symbol, &unit, &element);
  if (source) DataBaseNameRead(unit, 1, element, name, sizeof name);
  name[35] = 0;
  if (WriteText("Name", name) != 0) return 1;
  int frame = -1;
  if (source && GetSymbolFrameNumber(common::kCircuitSymbolUnit, symbol, &frame) == 0 && frame > 0) {
    SymbolFrameRecord record;
    memset(&record, 0, sizeof record);
    ReadSymbolFrameRecord(unit, frame, &record);
    const int count = record.connectPointCount < 0 ? 0 : record.connectPointCount > 16 ? 16 : record.connectPointCount;
    attributes[0] = 0;
    AppendInt(attributes, sizeof attributes, "N", symbol > kLastOwnSymbol ? frame + kCertifiedFrameOffset : frame);
    AppendInt(attributes, sizeof attributes, "C", count);
    if (xml::Begin("Frame", attributes) != 0) return 1;
    char frameName[36] = "";
    DataBaseNameRead(unit, 2, frame, frameName, sizeof frameName);
    frameName[35] = 0;
    if (WriteText("Name", frameName) != 0) return 1;
    for (int r = 0; r < 4; ++r) {
      if (!e.rotationUsed[r]) continue;
      attributes[0] = 0;
      AppendInt(attributes, sizeof attributes, "R", r);
      AppendInt(attributes, sizeof attributes, "Xa", static_cast<int>(record.frame.left[r]));
      AppendInt(attributes, sizeof attributes, "Ya", static_cast<int>(record.frame.lower[r]));
      AppendInt(attributes, sizeof attributes, "Xf", static_cast<int>(record.frame.right[r]));
      AppendInt(attributes, sizeof attributes, "Yf", static_cast<int>(record.frame.upper[r]));
      if (xml::Begin("Data", attributes) != 0) return 1;
      for (int k = 0; k < count; ++k) {
        attributes[0] = 0;
        AppendInt(attributes, sizeof attributes, "N", k);
        AppendInt(attributes, sizeof attributes, "X", static_cast<int>(record.connectPoints[k].position[r][0]));
        AppendInt(attributes, sizeof attributes, "Y", static_cast<int>(record.connectPoints[k].position[r][1]));
        if (xml::BeginEmpty("Value", attributes) != 0) return 1;
      }
      if (xml::End("Data", 1) != 0) return 1;
    }
    if (xml::End("Frame", 1) != 0) return 1;
  }
  return xml::End("Symbol", 1);
}

float Coordinate(const char* attributes, const char* name) {
  int32_t v = 0;
  xml::GetXmlIntAttribute(attributes, name, &v, 0, -80, 80);
  return static_cast<float>(v);
}

}  // namespace

int WriteBlockSymbols(int lastColumn, int lastRow) {
  BlockDataRecords& d = BlockData();
  if (!d.raster || !d.devices || !d.symbols) return 0;
  if (!MarkAnchoredSymbols(*d.symbols, lastColumn, lastRow)) return 0;
  if (xml::Begin("Symbols", "") != 0) return 1;
  for (int n = 1; n <= kBlockSymbols; ++n)
    if (d.symbols->entries[n - 1].inUse && WriteSymbol(n, d.symbols->entries[n - 1]) != 0) return 1;
  return xml::End("Symbols", 1);
}

int ReadBlockSymbols() {
  if (AllocateBlockDataRecords() != 0) return 1;
  BlockSymbolTable& t = *BlockData().symbols;
  BlockSymbolEntry* entry = nullptr;
  bool inFrame = false;
  int rotation = -1;
  char name[32], attributes[xml::kRawSize];
  int closing = 0, empty = 0;
  while (NextBlockElement(name, sizeof name, attributes, sizeof attributes, &closing, &empty) == 0) {
    if (closing) {
      if (strcmp(name, "Symbols") == 0) return 0;
      if (strcmp(name, "Symbol") == 0 && entry) {
        // A symbol read to its end counts, with or without its frame.
        entry->inUse = 1;
        t.used = 1;
        entry = nullptr;
      } else if (strcmp(name, "Frame") == 0) {
        inFrame = false;
      } else if (strcmp(name, "Data") == 0) {
        rotation = -1;
      }
      continue;
    }
    if (strcmp(name, "Symbol") == 0) {
      int32_t n = 0;
      xml::GetXmlIntAttribute(attributes, "N", &n, 1, 1, kBlockSymbols);
      entry = &t.entries[n - 1];
      inFrame = false;
      continue;
    }
    if (!entry) continue;
    if (strcmp(name, "Name") == 0 && !empty) {
      char text[xml::kRawSize];
      int present = 0;
      xml::ReadXmlText(text, &present, sizeof text);
      char* target = inFrame ? entry->frameName : entry->name;
      memset(target, 0, 36);
      CopyTextToField(target, text, 35);
    } else if (strcmp(name, "Frame") == 0) {
      int32_t v = 0;
      if (xml::GetXmlIntAttribute(attributes, "N", &v, 0, 1, kBlockSymbols)) entry->frameNumber = static_cast<int16_t>(v);
      xml::GetXmlIntAttribute(attributes, "C", &v, 0, 0, kBlockSymbolPoints);
      entry->pointCount = static_cast<int16_t>(v);
      inFrame = !empty;
    } else if (strcmp(name, "Data") == 0 && inFrame) {
      int32_t r = 0;
      rotation = xml::GetXmlIntAttribute(attributes, "R", &r, 0, 0, 3) ? r : -1;
      if (rotation < 0) continue;
      entry->rotationUsed[rotation] = 1;
      entry->frame[rotation][0] = Coordinate(attributes, "Xa");
      entry->frame[rotation][1] = Coordinate(attributes, "Ya");
      entry->frame[rotation][2] = Coordinate(attributes, "Xf");
      entry->frame[rotation][3] = Coordinate(attributes, "Yf");
      if (empty) rotation = -1;
    } else if (strcmp(name, "Value") == 0 && rotation >= 0) {
      int32_t k = 0;
      xml::GetXmlIntAttribute(attributes, "N", &k, 0, 0, kBlockSymbolPoints - 1);
      if (k >= entry->pointCount) continue;
      entry->points[rotation][k][0] = Coordinate(attributes, "X");
      entry->points[rotation][k][1] = Coordinate(attributes, "Y");
    }
  }
  return 0;
}

}  // namespace schemora
