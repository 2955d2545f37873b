// Arrangement (mounting-surface) graphics: the current arrangement record, the host view brought in
// line with it, the arrangement references of device types and nominal values, and the drawing.
#include <string.h>

#include <functional>

#include <drawcore.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_graphics.h"
#include "records/appl_dll_vez_mu.h"

namespace common {

ArrangementRecord& CurrentArrangement() {
  static ArrangementRecord record;
  return record;
}

// Holds the copy that SyncViewWithArrangement makes at its end, after missing extents have been
// filled in. ReadArrangementRecord alone does not update it.
ArrangementRecord& LastReadArrangement() {
  static ArrangementRecord record;
  return record;
}

TextStyleData& ArrangementTextStyle() {
  static TextStyleData style;
  return style;
}

SharedTransformValues& SharedTransform() {
  static SharedTransformValues values;
  return values;
}

}  // namespace common

namespace {

constexpr int kNominalLevel = 4;
constexpr int kDeviceTypeLevel = 3;
constexpr int kReferenceSegment = 6;
constexpr int kMaxOutlinePoints = 256;  // what Drawcore's SetLine takes; 4096 of the 4100 outline bytes

// Accepts only a segment of exactly two bytes, and leaves *value untouched on failure.
bool ReadReference(int unit, int level, int element, int16_t* value) {
  int16_t stored[2] = {0, 0};
  int length = 0;
  if (DataBaseSegmensRead(unit, level, element, kReferenceSegment, stored, sizeof stored, &length) < 0 || length != 2)
    return false;
  *value = stored[0];
  return true;
}

bool IsSymbolNumber(int v) { return v >= 1 && v <= 2048; }
// The same 2048 numbers as IsSymbolNumber, shifted by 5000: 5012 stands for number 12.
bool IsStoredSymbolRef(int v) { return v >= 5001 && v <= 7048; }

}  // namespace

void ReadArrangementRecord(int unit, int level, int element, int segment) {
  ArrangementRecord& r = common::CurrentArrangement();
  memset(&r, 0, sizeof r);
  // Set before the element check and the read, so the default size code holds for an element below
  // 1, a failed read, or a segment too short to reach this field.
  r.textSizeCode = common::TextStyleSizeCode(common::DataSystemState().arrangementTextStyle);
  if (element < 1) return;
  // Reading into a separate buffer keeps a failed read from leaving partial data in the current
  // record. Only the bytes actually read are copied over the defaults.
  static ArrangementRecord stored;
  memset(&stored, 0, sizeof stored);
  int length = 0;
  if (DataBaseSegmensRead(unit, level, element, segment, &stored, sizeof stored, &length) >= 0)
    memcpy(&r, &stored, static_cast<size_t>(length));
}

void ReadArrangementRecordSyncView(int unit, int level, int element, int segment) {
  ReadArrangementRecord(unit, level, element, segment);
  SyncViewWithArrangement();
}

void SyncViewWithArrangement() {
  const ApplDllVezMu* host = common::Module().host;
  if (!host || !host->drawing_settings) return;
  DrawingSettingsBlock& ds = *host->drawing_settings;
  ArrangementRecord& r = common::CurrentArrangement();
  // The extents are stored as lowest x, highest x, lowest y, highest y. One axis without width is
  // enough to replace both, and a freshly cleared record, all zeros, always takes this branch.
  if (r.extents[0] == r.extents[1] || r.extents[2] == r.extents[3]) {
    // No extents of its own: the record takes the host's current view window.
    ds.extentsMin = ds.viewWindowMin;
    ds.extentsMax = ds.viewWindowMax;
    r.extents[0] = static_cast<float>(ds.viewWindowMin.x);
    r.extents[1] = static_cast<float>(ds.viewWindowMax.x);
    r.extents[2] = static_cast<float>(ds.viewWindowMin.y);
    r.extents[3] = static_cast<float>(ds.viewWindowMax.y);
  } else {
    DrawPoint lowest = {r.extents[0], r.extents[2]};
    DrawPoint highest = {r.extents[1], r.extents[3]};
    ds.extentsMin = ds.viewWindowMin = lowest;
    ds.extentsMax = ds.viewWindowMax = highest;
  }
  // Copied last so that it includes extents taken from the view window. Without a host or its
  // drawing settings the function has already returned and the earlier copy remains.
  common::LastReadArrangement() = r;
}

// The nominal value's own reference wins; the device type's is read only when the nominal one is
// missing or out of range. A stored 12 on the nominal value gives ARRANGEMENT_TYPE_OWN + 12, a
// stored 5012 is returned as it is, and a 12 on the device type stays 12. With no usable reference
// both the result and *reference are -1.
int ReadDeviceArrangementRef(int unit, int deviceType, int nominalElement, int16_t* reference) {
  int result = -1;
  if (deviceType >= 1) {
    int16_t v = 0;
    if (nominalElement >= 1 && ReadReference(unit, kNominalLevel, nominalElement, &v)) {
      if (v == ARRANGEMENT_NOMINAL_OWN || IsStoredSymbolRef(v)) result = v;
      else if (IsSymbolNumber(v)) result = ARRANGEMENT_TYPE_OWN + v;
    }
    if (result == -1 && ReadReference(unit, kDeviceTypeLevel, deviceType, &v) &&
        (v == ARRANGEMENT_TYPE_OWN || IsSymbolNumber(v)))
      result = v;
  }
  if (reference) *reference = static_cast<int16_t>(result);
  return result;
}

int ReadNominalArrangementRef(int unit, int nominalElement) {
  int16_t v = 0;
  if (nominalElement < 1 || !ReadReference(unit, kNominalLevel, nominalElement, &v)) return -1;
  if (v == ARRANGEMENT_NOMINAL_OWN || IsStoredSymbolRef(v)) return v;
  // The offset differs from ReadDeviceArrangementRef: a stored 12 becomes ARRANGEMENT_NOMINAL_OWN
  // + 12 here. There is no fallback to a device type.
  if (IsSymbolNumber(v)) return ARRANGEMENT_NOMINAL_OWN + v;
  return -1;
}

// Sets up one piece at a time and calls back before preparing the next, in the order outline,
// text, symbols. The callback therefore has to use each piece during its call. The result counts
// the symbols, not the pieces.
int common::ForEachArrangementPiece(const ArrangementRecord& r, const std::function<void(int type)>& piece) {
  const DataSystemStateRecord& state = common::DataSystemState();
  if (r.outlineCount != 0) {
    int count = r.outlineCount < 0 ? 0 : r.outlineCount > kMaxOutlinePoints ? kMaxOutlinePoints : r.outlineCount;
    static DrawPoint points[kMaxOutlinePoints];
    memcpy(points, r.outline, static_cast<size_t>(count) * sizeof(DrawPoint));
    SetLine(&state.arrangementOutline, count, points);
    SetBrush(&state.arrangementBrush);
    piece(DC_REC_LINE);
  }
  TextStyleData& style = common::ArrangementTextStyle();
  // The style starts as a copy of the state's style, so the record's angle and size code never
  // alter the shared setting.
  style = state.arrangementTextStyle;
  style.TextDirection = r.textAngle;
  common::SetTextStyleSizeCode(&style, r.textSizeCode);
  // The extra byte guarantees a terminator for strlen even when the stored text fills its whole
  // field.
  char text[sizeof state.arrangementText + 1] = {0};
  memcpy(text, state.arrangementText, sizeof state.arrangementText);
  DrawPoint at = {r.textX, r.textY};
  SetText(&style, static_cast<int>(strlen(text)), &at, text);
  piece(DC_REC_TEXT);
  // Limits the count to the coordinate arrays, so a damaged record cannot make the loop read past
  // them.
  int symbols = r.symbolCount < 0 ? 0 : r.symbolCount > ARRANGEMENT_SYMBOLS ? ARRANGEMENT_SYMBOLS : r.symbolCount;
  for (int i = 0; i < symbols; ++i) {
    DrawPoint p = {r.symbolX[i], r.symbolY[i]};
    SetSymbol(&state.arrangementSymbol, &p, 1.0);
    piece(DC_REC_SYMBOL);
  }
  return symbols;
}

int ElrendezesFeluletRajz(void) {
  return common::ForEachArrangementPiece(common::CurrentArrangement(), [](int type) {
    switch (type) {
      case DC_REC_LINE:
        // The fill comes first so that the outline is drawn over it.
        FillLineDraw(0);
        LineDraw(0);
        break;
      case DC_REC_TEXT: {
        TextDraw(0);
        // The mounting points are placed with the shared transform, which stays set afterwards.
        common::SharedTransformValues& t = common::SharedTransform();
        // This works because the text piece is always reported, and before any symbol.
        SetTranszform(0, &t.x, &t.y, &t.angle);
        break;
      }
      // Only DC_REC_SYMBOL gets here, as ForEachArrangementPiece reports no other type.
      default: SymDraw(0); break;
    }
  });
}
