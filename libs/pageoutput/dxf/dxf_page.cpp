// The DXF conversion of a page.
#include "libs/pageoutput/dxf/dxf_page.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include "common/base/module_state.h"
#include "libs/pageoutput/dxf/dxf_entities.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "libs/pageoutput/page_walk.h"
#include "libs/pageoutput/record_output.h"
#include "libs/pageoutput/symbol_walk.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

namespace {

// Null while no host is set or the host has no settings block. The callers below test for this and
// then write nothing.
DrawingSettingsBlock* Settings() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}
DrawingSizeBlock* SizeBlock() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_size : nullptr;
}

// The state of a layer (0 hidden, 1 normal, 2 background); layer 0 and those past the table are
// normal.
int LayerState(int layer) {
  const DrawingSizeBlock* z = SizeBlock();
  // A missing size block also gives 1, so without one neither skip switch can leave a layer out.
  if (!z || layer < 1 || layer > 254) return 1;
  return z->layerStates[layer - 1];
}

// Each switch acts on one state only, and both are off by default. Layer 0 returns before the
// table is asked, so no switch can drop it.
bool Skipped(int layer) {
  if (layer == 0) return false;
  const DxfConversion& c = DxfSwitches();
  const int state = LayerState(layer);
  return (c.SkipHiddenLayers && state == 0) || (c.SkipBackgroundLayers && state == 2);
}

// The figure of one record by its type; the geometry is in the element buffer (in sheet
// coordinates already).
void ConvertFigure(int type) {
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  switch (type) {
    case DC_REC_LINE: WriteDxfLineRecord(); break;
    case DC_REC_ARC: WriteDxfArcRecord(); break;
    case DC_REC_TEXT: WriteDxfTextRecord(); break;
    case DC_REC_FILLED: WriteDxfFilledRecord(); break;
    case DC_REC_FILLED_ARC: WriteDxfFilledArcRecord(); break;
    case DC_REC_ELLIPSE:
      // WriteDxfLineRecord takes its points from the element buffer, so the ellipse has to become
      // an outline there first. The filled case below does the same for the fill adapter.
      MadeLineFromEllipse(ResolutionOf(s->elementLineStyle.LineWidht), 0);
      WriteDxfLineRecord();
      break;
    case DC_REC_FILLED_ELLIPSE:
      MadeLineFromEllipse(1, s->elementArcFillMode);
      WriteDxfFilledRecord();
      break;
    default: break;  // bitmaps and the rest are not written
  }
}

// Whether a record of the type can give a polyline: the counting pass converts only these (the
// others count nothing and are converted by the writing pass alone).
bool Counted(int type) {
  switch (type) {
    case DC_REC_LINE:
    case DC_REC_ARC:
    case DC_REC_ELLIPSE:
    case DC_REC_POINT:
    case DC_REC_SYMBOL: return true;
    default: return false;
  }
}

// A walk of the sheet's records (filter 252) into ConvertDxfRecord.
void WalkSheet() {
  // The same walk serves both passes, and DxfCountOnly, set by CountDxfSheetRecords, tells them
  // apart.
  const bool counting = Dxf().DxfCountOnly != 0;
  set_draw_maszk(1);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    // The type is tested first, so the counting pass does not read the data of records that count
    // nothing. A record whose data cannot be read is passed over and the walk goes on.
    if ((!counting || Counted(type)) && record_data_read(type)) ConvertDxfRecord(type);
    ShowDxfProgress();
  }
}

// One text of a record on the current layer.
void WriteElementText(const TextStyleData& style, const DrawPoint& at, const char* text, int length) {
  WriteDxfText(Dxf().currentLayer, style, at, length, text);
}

}  // namespace

// One instance is shared by all conversions, so a switch set for one file stays set for the next.
DxfConversion& DxfSwitches() {
  static DxfConversion switches;
  return switches;
}

// The order of the steps matters. BeginDxfOutput clears the layers and extents, so both are set
// after it. WriteDxfHeader places the first entity handle at its base plus four times the counted
// objects, so counting must be finished by then. The colour map step also loads the font map that
// the header's styles read. The handle seed is patched before WriteDxfEnd, which commits and
// releases the file.
int WriteSheetDxfFile(const char* path, DxfPageCallback pageContent) {
  DrawingSizeBlock* z = SizeBlock();
  DrawingSettingsBlock* s = Settings();
  if (!z || !s || !path || !path[0]) return 0;
  DxfWriterState& w = Dxf();
  // Pen widths are divided by the drawing scale: at scale 50, f is 0.02 and a width of 25 becomes
  // 0.5. A scale of 0 counts as 1. The same factor multiplies the template's scaled values.
  const double f = z->drawingScale != 0 ? 1 / z->drawingScale : 1;
  for (int i = 0; i < 8; ++i) w.widths[i] = f * z->lineWidths[i];
  BeginDxfOutput("\\ZarvoWin32\\", path, f);
  SetDxfExtents(s->extentsMin, s->extentsMax, s->extentsMin, s->extentsMax);
  for (int layer = 1; layer <= 255; ++layer) {
    char name[33];
    memcpy(name, z->layerNames[layer - 1], 32);
    // A name may fill all 32 bytes without a terminator, so one is added in the copy.
    name[32] = 0;
    // An unnamed layer gets no entry of its own; its figures fall to entry 0, which WriteDxfHeader
    // names after the first registered layer.
    if (!name[0]) continue;
    // A negative colour number marks a DXF layer as switched off, so hidden layers are still
    // listed but not shown.
    RegisterDxfLayer(layer, name, 0, LayerState(layer) != 0 ? 1 : -1);
  }
  // This sets the count back to zero, so it has to come before the callback's counting pass.
  CountDxfSheetRecords();
  if (pageContent) {
    w.DxfCountOnly = 1;
    pageContent();
    w.DxfCountOnly = 0;
  }
  BuildDxfColourMap();
  if (!WriteDxfHeader()) return 0;
  if (pageContent) pageContent();
  WriteDxfSheetRecords();
  PatchDxfHandseed();
  return WriteDxfEnd();
}

void CountDxfSheetRecords() {
  DxfWriterState& w = Dxf();
  w.DxfCountedObjects = 0;
  w.DxfCountOnly = 1;
  WalkSheet();
  w.DxfCountOnly = 0;
}

void WriteDxfSheetRecords() { WalkSheet(); }

// The layer is set before the skip test, so the writer's current layer changes even for a record
// that is left out.
void ConvertDxfRecord(int type) {
  const int layer = get_record_layer();
  SetDxfLayer(layer);
  if (Skipped(layer)) return;
  if (type == DC_REC_POINT || type == DC_REC_SYMBOL) {
    SetTranszform(0, nullptr, nullptr, nullptr);
    WriteDxfSymbolRecord();
    return;
  }
  ConvertFigure(type);
}

// Unlike WalkSheet this reads every type while counting too; the fill and text adapters then
// return by themselves.
void DxfPasteRedraw(int, int, int filter) {
  rewind_record();
  ShowDxfProgress();
  for (int type = next_record(filter, 1); type != 0; type = next_record(filter, 1)) {
    if (!record_data_read(type)) continue;
    ConvertDxfPasteRecord(type);
    ShowDxfProgress();
  }
}

// Layer states are not looked at here, so the skip switches have no effect on these records.
// Symbols go on without TransformFigure; any other figure is dropped when that call returns zero.
void ConvertDxfPasteRecord(int type) {
  SetDxfLayer(get_record_layer());
  if (type == DC_REC_POINT || type == DC_REC_SYMBOL) WriteDxfSymbolRecord();
  else if (TransformFigure(type)) ConvertFigure(type);
}

// There is no DxfCountOnly test, because lines must reach the writer in the counting pass as well.
// Fewer than two points give no line.
void WriteDxfLineRecord() {
  DrawingSettingsBlock* s = Settings();
  if (!s || s->elementPointCount <= 1) return;
  WriteDxfPolyline(Dxf().currentLayer, s->elementLineStyle, Dxf().widths,
                   std::min<int>(s->elementPointCount, DC_MAX_LINE_POINTS), s->elementPoints);
}

void WriteDxfArcRecord() {
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  const DxfArcGeometry arc = {s->elementArc[0], s->elementArc[1], s->elementArc[2], s->elementArc[3]};
  WriteDxfArc(Dxf().currentLayer, s->elementLineStyle, Dxf().widths, arc);
}

void WriteDxfFilledRecord() {
  DrawingSettingsBlock* s = Settings();
  if (!s || Dxf().DxfCountOnly) return;
  BrushStyleData& brush = s->elementFillStyle.brush;
  DxfFillStyle fill = {brush.BrushStyle, brush.BrushColor, brush.BrushType};
  WriteDxfFilledArea(Dxf().currentLayer, fill, std::min<int>(s->elementPointCount, DC_MAX_LINE_POINTS),
                     s->elementPoints);
  // The kind and code left in fill go back to the element buffer, where the next figure using this
  // brush finds them; the colour is not copied back.
  brush.BrushStyle = fill.kind;
  brush.BrushType = fill.code;
}

void WriteDxfFilledArcRecord() {
  DrawingSettingsBlock* s = Settings();
  if (!s || Dxf().DxfCountOnly) return;  // a fill counts nothing
  // A dot: its circle as the hatch's one boundary edge.
  BrushStyleData& brush = s->elementFillStyle.brush;
  DxfFillStyle fill = {brush.BrushStyle, brush.BrushColor, brush.BrushType};
  const DxfArcGeometry arc = {s->elementArc[0], s->elementArc[1], s->elementArc[2], s->elementArc[3]};
  // When no circle is written, fill is dropped and the polygon path below starts again from the
  // unchanged brush.
  if (WriteDxfFilledCircle(Dxf().currentLayer, fill, arc)) {
    brush.BrushStyle = fill.kind;
    brush.BrushType = fill.code;
    return;
  }
  if (MadeLineFromArc(1, s->elementArcFillMode, 0) <= 0) return;
  // The outline closed where it came back open.
  const int n = s->elementPointCount;
  // A gap above 0.1 on either axis is closed by repeating the first point: ends at x 10 and 10.2
  // get one, 10 and 10.05 do not. The upper bound on n keeps room for that extra point.
  if (n > 0 && n < DC_MAX_LINE_POINTS &&
      (fabs(s->elementPoints[n - 1].x - s->elementPoints[0].x) > 0.1 ||
       fabs(s->elementPoints[n - 1].y - s->elementPoints[0].y) > 0.1)) {
    s->elementPoints[n] = s->elementPoints[0];
    s->elementPointCount = n + 1;
  }
  WriteDxfFilledRecord();
}

namespace {

// The figures of a symbol's shape into the DXF routines, on the current layer.
class DxfSymbolSink : public SymbolShapeSink {
 public:
  void Polyline() override { WriteDxfLineRecord(); }
  void FilledPolygon() override { WriteDxfFilledRecord(); }
  void Arc() override { WriteDxfArcRecord(); }
  void FilledArc() override { WriteDxfFilledArcRecord(); }
};

}  // namespace

void WriteDxfSymbolRecord() {
  // A symbol outside the shape table, or one without a shape, writes nothing.
  DxfSymbolSink sink;
  DrawSymbolShape(sink, OutsideSymbol::Nothing);
}

void WriteDxfTextRecord() {
  DrawingSettingsBlock* s = Settings();
  if (!s || Dxf().DxfCountOnly) return;  // a text counts nothing
  const TextStyleData style = s->elementTextStyle;
  // A negative length becomes 0 and a long one is cut to the limit.
  const int length = std::min<int>(std::max<int>(s->elementTextLength, 0), DC_MAX_TEXT_LENGTH);
  // The loops bring the angle into 0 up to but not including 360: 725 becomes 5, and -90 becomes
  // 270.
  double angle = style.TextDirection;
  while (angle >= 360) angle -= 360;
  while (angle < 0) angle += 360;
  ForEachTextLine(style, s->elementTextPoint, angle, s->elementText, length,
                  [&](const DrawPoint& at, const char* text, int textLength, int fontNumber) {
                    // Each piece starts from a fresh copy, so a font number given for one does not
                    // carry over to the next. A negative number keeps the style's font.
                    TextStyleData own = style;
                    if (fontNumber >= 0) own.font_number = static_cast<uint8_t>(fontNumber);
                    WriteElementText(own, at, text, textLength);
                  });
}

// Turns the point about the origin, then shifts it. With y upwards a positive angle turns
// clockwise: (1, 0) at 90 degrees with shift (10, 20) lands at about (10, 19).
void RotatePointDegrees(double* x, double* y, double dx, double dy, double angle) {
  const double a = angle * 6.283185005187988 / 360;
  // Both inputs are saved first, since *x is overwritten before *y is worked out.
  const double x0 = *x, y0 = *y;
  *x = x0 * cos(a) + y0 * sin(a) + dx;
  *y = y0 * cos(a) - x0 * sin(a) + dy;
}

}  // namespace pageoutput
