// Frame records of the symbol stores: read with their missing tail defaulted and normalised, and
// the frame of a symbol loaded into the module's frame work record.
#include <string.h>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"

namespace {

constexpr int kFrameLevel = 2;
constexpr int kFrameSegment = 1;

}  // namespace

int ReadSymbolFrameRecord(int unit, int frameNumber, SymbolFrameRecord* record) {
  if (!record || frameNumber < 1) return 0;
  // Frames written by older programs are shorter: what they lack keeps the default frame.
  SymbolFrameRecord frame;
  common::FillDefaultSymbolFrame(&frame);
  uint8_t stored[SYMBOL_FRAME_BYTES];
  int length = 0;
  if (DataBaseSegmensRead(unit, kFrameLevel, frameNumber, kFrameSegment, stored, sizeof stored, &length) < 0) length = 0;
  if (length < 0) length = 0;
  if (length > SYMBOL_FRAME_BYTES) length = SYMBOL_FRAME_BYTES;
  memcpy(&frame, stored, static_cast<size_t>(length));
  // The connection point table holds 16 points; a damaged count must not lead past it.
  if (frame.connectPointCount < 0) frame.connectPointCount = 0;
  if (frame.connectPointCount > FRAME_CONNECT_POINTS) frame.connectPointCount = FRAME_CONNECT_POINTS;
  SetDefaultSymbolTextPositions(&frame);
  SetSymbolTextPositionsFromFrame(&frame);
  SnapSymbolFramePointsToGrid(&frame);
  *record = frame;
  return length;
}

int LoadSymbolFrame(int unit, int symbolNumber) {
  InitDefaultSymbolFrame();
  int frameNumber = -1;
  if (GetSymbolFrameNumber(unit, symbolNumber, &frameNumber) != 0) return 1;
  if (frameNumber < 1) return 0;
  const int frameUnit = UnitNumber_From_SymbolNumber(unit, symbolNumber, 0);
  ReadSymbolFrameRecord(frameUnit, frameNumber, &common::FrameWorkRecord());
  return 0;
}
