// The DXF entity records: one drawing primitive each (polyline, arc, circle or ellipse, filled
// area, point, text) into the file the writer (dxf_writer.h) has open, in the writer's transform,
// on the layer entry of the host layer given. While the writer counts (DxfCountOnly) nothing is
// written and the polyline-producing operations count their polylines.
#pragma once

#include <stdint.h>

#include <drawcore.h>

namespace pageoutput {

// Arc geometry: the bounding box's two corners, the start and the end point.
struct DxfArcGeometry {
  DrawPoint corner1, corner2, start, end;
};

// The fill style as the entity records take it: kind (0 solid, 1 hatch, 2 pattern, 3 grey solid),
// pen and pattern code. WriteDxfFilledArea rewrites kind and code when it folds a pattern.
struct DxfFillStyle {
  int32_t kind;
  int32_t pen;
  int32_t code;
};

void WriteDxfPolyline(int hostLayer, const LineStyleData& style, const double* widths, int count,
                      const DrawPoint* points);
void WriteDxfArc(int hostLayer, const LineStyleData& style, const double* widths, const DxfArcGeometry& arc);
void WriteDxfFilledArea(int hostLayer, DxfFillStyle& fill, int count, const DrawPoint* points);
// A filled full circle (a dot: the arc geometry's box round, its start and end alike): in release
// 14 a HATCH whose boundary is one circular arc edge, in release 12 (no HATCH there) a closed
// polyline of two half circles as wide as the radius. False, writing nothing, for any other
// figure: the caller writes the outline's polygon.
bool WriteDxfFilledCircle(int hostLayer, DxfFillStyle& fill, const DxfArcGeometry& arc);
void WriteDxfPoint(int hostLayer, const DrawPoint& point);
void WriteDxfText(int hostLayer, const TextStyleData& style, const DrawPoint& at, int length, const char* text);

// Characters above 127 of a text in the code page of a character set (204 Cyrillic, 161 Greek)
// written as "\U+XXXX" escapes; other character sets copy the bytes. At most `size` - 1
// characters; a character that no longer fits ends the text. The length written.
int EncodeDxfUnicode(int charset, const char* text, int length, char* out, int size);

}  // namespace pageoutput
