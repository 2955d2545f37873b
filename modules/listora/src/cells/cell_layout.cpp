// The working cell values and the layouts of the graphic list cells.
#include "cells/cell_layout.h"

#include <math.h>
#include <string.h>

namespace listora {
namespace {

constexpr double kPlainCellWidth = 50;
constexpr double kTextColumnWidth = 47;
constexpr double kSymbolCellHeight = 50;
constexpr double kScaledCellFoot = 10.5;

const ScaledCellFields kArrangementFields = {181, 182, 190, 198, 206, 210, 214, 302, kArrangementWidthLimit};
const ScaledCellFields kCabinetFields = {303, 304, 0, 0, 316, 320, 324, 412, kCabinetWidthLimit};
const ScaledCellFields kDeviceFields = {469, 470, 478, 486, 494, 498, 502, 0, kArrangementWidthLimit};

struct CellRecordPlace {
  size_t offset, size;
};
const CellRecordPlace kCellRecords[] = {
    {0, 0},
    {offsetof(ListState, keretCells), sizeof(KeretListSettings)},
    {offsetof(ListState, szimbolCells), sizeof(SzimbolListSettings)},
    {offsetof(ListState, egyvonalCells), sizeof(EgyvonalListSettings)},
    {offsetof(ListState, elrendezCells), sizeof(ElrendezListSettings)},
    {offsetof(ListState, szekrenyCells), sizeof(SzekrenyListSettings)},
    {offsetof(ListState, keszulekCells), sizeof(KeszulekListSettings)},
};

uint8_t* WorkBytes() { return reinterpret_cast<uint8_t*>(&Cells().values); }

// The limit from the cell width and the name length, the stored count lowered to it.
int FinishCell(double usableWidth, int nameLength, size_t cellsPerRowOffset) {
  CellLayout& c = Cells();
  const double smallest = fmax(3.0 * nameLength, c.cellWidth);
  const double fit = smallest > 0 ? floor(usableWidth / smallest) : 1;
  c.limit = fit >= 1 && fit < 256 ? static_cast<int>(fit) : fit >= 256 ? 255 : 1;
  int count = 1;
  if (cellsPerRowOffset) {
    count = CellByteAt(cellsPerRowOffset);
    if (count > c.limit) {
      count = c.limit;
      SetCellByteAt(cellsPerRowOffset, count);
    }
  }
  c.columnWidth = usableWidth / (count > 1 ? count : 1);
  return c.limit;
}

void Load(int kind) {
  CellLayout& c = Cells();
  if (kind < kCellFrames || kind > kCellDevices) return;
  const CellRecordPlace& p = kCellRecords[kind];
  memcpy(WorkBytes() + p.offset, reinterpret_cast<const uint8_t*>(&State()) + p.offset, p.size);
  c.kind = kind;
  if (const ScaledCellFields* f = ScaledFieldsOf(kind)) c.widthLimit = f->widthLimit;
}

}  // namespace

const ScaledCellFields* ScaledFieldsOf(int kind) {
  switch (kind) {
    case kCellArrangement: return &kArrangementFields;
    case kCellCabinets: return &kCabinetFields;
    case kCellDevices: return &kDeviceFields;
    default: return nullptr;
  }
}

CellLayout& Cells() {
  static CellLayout layout;
  return layout;
}

int CellByteAt(size_t offset) { return offset && offset < sizeof(ListState) ? WorkBytes()[offset] : 0; }
void SetCellByteAt(size_t offset, int value) {
  if (offset && offset < sizeof(ListState)) WorkBytes()[offset] = static_cast<uint8_t>(value);
}
int CellIntAt(size_t offset) { return offset ? ListStateIntAt(Cells().values, offset) : 0; }
void SetCellIntAt(size_t offset, int value) {
  if (offset) SetListStateIntAt(Cells().values, offset, value);
}
double CellDoubleAt(size_t offset) {
  double value = 0;
  if (offset && offset + sizeof value <= sizeof(ListState)) memcpy(&value, WorkBytes() + offset, sizeof value);
  return value;
}
void SetCellDoubleAt(size_t offset, double value) {
  if (offset && offset + sizeof value <= sizeof(ListState)) memcpy(WorkBytes() + offset, &value, sizeof value);
}

size_t CellRecordOffset(int kind) { return kind >= kCellFrames && kind <= kCellDevices ? kCellRecords[kind].offset : 0; }
size_t CellRecordSize(int kind) { return kind >= kCellFrames && kind <= kCellDevices ? kCellRecords[kind].size : 0; }

void LoadKeretCell() { Load(kCellFrames); }
void LoadSzimbolCell() { Load(kCellSymbols); }
void LoadEgyvonalCell() { Load(kCellSingleLine); }
void LoadElrendezCell() { Load(kCellArrangement); }
void LoadSzekrenyCell() { Load(kCellCabinets); }
void LoadKeszulekCell() { Load(kCellDevices); }
void LoadCell(int kind) { Load(kind); }

void StoreCellValues() {
  const int kind = Cells().kind;
  if (kind < kCellFrames || kind > kCellDevices) return;
  const CellRecordPlace& p = kCellRecords[kind];
  memcpy(reinterpret_cast<uint8_t*>(&State()) + p.offset, WorkBytes() + p.offset, p.size);
  State().marker = kStateChanged;
}

// Frames: a plain cell of 50, a text column of 47 with any of the three texts; each turned view
// adds a cell of 50, and a text column more when the texts are on.
int CalcKeretCell(double usableWidth) {
  CellLayout& c = Cells();
  const KeretListSettings k = c.values.keretCells;
  const bool texts = k.identifierTexts || k.areaText || k.connectionText;
  c.cellWidth = kPlainCellWidth + (texts ? kTextColumnWidth : 0);
  for (int view = 0; view < 3; ++view)
    if (k.turnedViews[view]) c.cellWidth += kPlainCellWidth + (texts ? kTextColumnWidth : 0);
  c.cellHeight = kSymbolCellHeight;
  return FinishCell(usableWidth, k.nameLength, (offsetof(ListState, keretCells) + offsetof(KeretListSettings, cellsPerRow)));
}

// Circuit symbols: as the frames, the text column with the frame name on as wide as two
// characters per letter of it, at least 47.
int CalcSzimbolCell(double usableWidth) {
  CellLayout& c = Cells();
  const SzimbolListSettings s = c.values.szimbolCells;
  const bool texts = s.identifierTexts || s.frameNameText || s.designationsText;
  const double column = s.frameNameText ? fmax(kTextColumnWidth, 2.0 * s.frameNameLength) : kTextColumnWidth;
  c.cellWidth = kPlainCellWidth + (texts ? column : 0);
  for (int view = 0; view < 3; ++view)
    if (s.turnedViews[view]) c.cellWidth += kPlainCellWidth + (texts ? kTextColumnWidth : 0);
  c.cellHeight = kSymbolCellHeight;
  return FinishCell(usableWidth, s.nameLength,
                    (offsetof(ListState, szimbolCells) + offsetof(SzimbolListSettings, cellsPerRow)));
}

int CalcEgyvonalCell(double usableWidth) {
  CellLayout& c = Cells();
  const EgyvonalListSettings e = c.values.egyvonalCells;
  c.cellWidth = e.identifierText ? kPlainCellWidth + kTextColumnWidth : kPlainCellWidth;
  c.cellHeight = kSymbolCellHeight;
  return FinishCell(usableWidth, e.nameLength,
                    (offsetof(ListState, egyvonalCells) + offsetof(EgyvonalListSettings, cellsPerRow)));
}

// Scaled cells: the picture is the real size times the scale (or the fixed area), the margin A
// beside it with dimension lines, a text column of 47 with the identifier, fixing point list or
// size texts; the height is the picture less offset B, the margin B with dimension lines, and the
// foot of 10.5.
int CalcScaledCell(double usableWidth) {
  CellLayout& c = Cells();
  const ScaledCellFields* f = ScaledFieldsOf(c.kind);
  if (!f) return c.limit = 1;
  const size_t pic = f->picture;
  const bool scaled = CellIntAt(f->scaledMode) != 0;
  const double scale = CellDoubleAt(pic + offsetof(ScaledPictureSettings, scale));
  const auto field = [pic](size_t member) { return CellDoubleAt(pic + member); };
  if (scaled) {
    c.pictureWidth = field(offsetof(ScaledPictureSettings, realWidth)) * scale;
    c.pictureHeight = field(offsetof(ScaledPictureSettings, realHeight)) * scale;
    c.offsetA = field(offsetof(ScaledPictureSettings, realOffsetA)) * scale;
    c.offsetB = field(offsetof(ScaledPictureSettings, realOffsetB)) * scale;
  } else {
    c.pictureWidth = field(offsetof(ScaledPictureSettings, fixedWidth));
    c.pictureHeight = field(offsetof(ScaledPictureSettings, fixedHeight));
    c.offsetA = field(offsetof(ScaledPictureSettings, fixedOffsetA));
    c.offsetB = field(offsetof(ScaledPictureSettings, fixedOffsetB));
  }
  const bool dimensions = CellIntAt(f->dimensionLines) != 0;
  const bool texts = CellIntAt(f->identifier) || CellIntAt(f->fixingPointList) || CellIntAt(f->sizeTexts);
  c.cellWidth = c.pictureWidth + (dimensions ? field(offsetof(ScaledPictureSettings, marginA)) : 0) +
                (texts ? kTextColumnWidth : 0);
  c.cellHeight = c.pictureHeight - c.offsetB + (dimensions ? field(offsetof(ScaledPictureSettings, marginB)) : 0) +
                 kScaledCellFoot;
  return FinishCell(usableWidth, CellByteAt(f->nameLength), f->cellsPerRow);
}

int CalcCell(double usableWidth) {
  switch (Cells().kind) {
    case kCellFrames: return CalcKeretCell(usableWidth);
    case kCellSymbols: return CalcSzimbolCell(usableWidth);
    case kCellSingleLine: return CalcEgyvonalCell(usableWidth);
    case kCellArrangement:
    case kCellCabinets:
    case kCellDevices: return CalcScaledCell(usableWidth);
    default: return Cells().limit = 1;
  }
}

}  // namespace listora
