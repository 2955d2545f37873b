#include "libs/masterdialogs/symbol_record_drawing.h"

#include <drawcore.h>

#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"

namespace datora {

namespace {

// The write layer for the records written meanwhile, the old one back at the end.
class WriteLayerScope {
 public:
  explicit WriteLayerScope(int layer, bool keepGraphicType) : kept_(GetWriteLayer()) {
    if (keepGraphicType) SetWriteLayer_KeepGType(layer);
    else SetWriteLayer(layer);
  }
  ~WriteLayerScope() { SetWriteLayer(kept_); }
  WriteLayerScope(const WriteLayerScope&) = delete;
  WriteLayerScope& operator=(const WriteLayerScope&) = delete;

 private:
  int kept_;
};

constexpr int kArrangementLayer = 1;

}  // namespace

SymbolFrameColours SymbolFrameScreenColours(bool darkScheme) {
  return darkScheme ? SymbolFrameColours{0x8C8C8C, 0x646464} : SymbolFrameColours{0xC0C0C0, 0xAAFFFF};
}

void DrawSymbolFrameOnScreen(SymbolFrameRecord record, int view) {
  // The frame preview draws the work record's current variant with the frame styles of the
  // data-system state: for this picture they are the copy and the picture's colours (RGB values
  // above the 32 colour numbers stand for themselves).
  DataSystemStateRecord& state = common::DataSystemState();
  const LineStyleData keptLine = state.frameLine;
  const FillStyleData keptBrush = state.frameBrush;
  const SymbolFrameRecord keptFrame = common::FrameWorkRecord();
  const int keptView = common::CurrentFrameVariant();
  const SymbolFrameColours colours = SymbolFrameScreenColours(IsWorkColorLow() != 0);
  state.frameLine.LineColor = static_cast<int32_t>(colours.line);
  state.frameBrush.brush.BrushColor = static_cast<int32_t>(colours.fill);
  common::FrameWorkRecord() = record;
  common::CurrentFrameVariant() = view;
  KeretRajz();
  common::CurrentFrameVariant() = keptView;
  common::FrameWorkRecord() = keptFrame;
  state.frameBrush = keptBrush;
  state.frameLine = keptLine;
}

void WriteSymbolFrameRecords(SymbolFrameRecord record, int view) {
  WriteLayerScope layer(0, false);
  common::ForEachSymbolFramePiece(record, view, 1.0, [](int type) { record_write(type); });
}

void DrawArrangementRecordOnScreen(ArrangementRecord record) {
  common::ForEachArrangementPiece(record, [](int type) {
    if (type == DC_REC_LINE) {
      FillLineDraw(0);
      LineDraw(0);
    } else if (type == DC_REC_TEXT) {
      TextDraw(0);
    } else {
      SymDraw(0);
    }
  });
}

void WriteArrangementRecordDrawing(ArrangementRecord record) {
  WriteLayerScope layer(kArrangementLayer, true);
  common::ForEachArrangementPiece(record, [](int type) { record_write(type); });
}

bool StoreRecordExtents(double box[4]) {
  DrawPoint lowest = {1, 1}, highest = {0, 0};
  if (!RajzHatarKeres(&lowest, &highest, 0, 0)) return false;
  box[0] = lowest.x;
  box[1] = lowest.y;
  box[2] = highest.x;
  box[3] = highest.y;
  return true;
}

}  // namespace datora
