// Dimension chains and the paste-block transform: a straight dimension line through a series of
// points with extension lines, arrows and the measured values, in any place and angle; and the move,
// turn and mirror of every record of the current store, which puts a block drawn in its own local
// frame into place.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <exception>
#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/page_services.h>

#include "core/core.h"
#include "plate_cutouts.h"
#include "records/appl_dll_vez_mu.h"

namespace hubrix {
namespace {

// A two-point line record through the current transform.
void WriteLine(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  const DrawPoint points[2] = {{x1, y1}, {x2, y2}};
  SetLine(&style, 2, points);
  LineTranszformacio();
  record_write(DC_REC_LINE);
}

void WriteSymbol(const SymbolStyleData& style, double x, double y, double angle) {
  const DrawPoint at = {x, y};
  SetSymbol(&style, &at, 1.0);
  if (DrawingSettingsBlock* s = DrawingSettings()) s->elementSymbolAngle = angle;
  SymbolTranszformacio();
  record_write(DC_REC_SYMBOL);
}

void WriteValue(const TextStyleData& style, const std::string& text, double x, double y) {
  const DrawPoint at = {x, y};
  SetText(&style, static_cast<int>(text.size()), &at, text.c_str());
  TextTranszformacio();
  record_write(DC_REC_TEXT);
}

// The chain of n (2..256) points with the current transform set to its start and angle.
void DrawChain(const DimensionChainCall& c, int n) {
  const DimensionStyleData& st = c.style;
  const double s = PlateDrawingScale();
  const double* len = c.lengths;
  const double* wit = c.witnesses;
  const int m = n - 1;
  const int decimals = st.decimals < 0 ? 0 : st.decimals;

  std::vector<double> v(m), tw(m);
  std::vector<std::string> texts(m);
  for (int j = 0; j < m; ++j) {
    v[j] = RoundToDecimals(len[j + 1], decimals);
    char text[64];
    DimensionValueText(v[j], c.valueFactor, decimals, text, sizeof text);
    texts[j] = text;
    tw[j] = TxtBefHosszUserKiszamol(text, &st.text) + 0.5 / s;
  }
  const double td = st.textDistance / s;
  const double gapT = td > 2.0 / s ? td : 2.0 / s;
  double e0 = st.lineExtension / s, e1 = e0;
  SymbolStyleData arrow = st.arrow;
  arrow.width /= s;
  arrow.height /= s;
  const double a = arrow.width;
  const double thr = 1.25 * a;
  const double w = st.overshoot / s;

  // Extension lines, one per point.
  double pos = 0;
  for (int k = 0; k < n; ++k) {
    pos += len[k];
    const double direction = wit[2 * k], witness = wit[2 * k + 1];
    if (st.extensionLines && direction > 0 && direction <= 180)
      WriteLine(st.extensionLine, pos, -w, pos, witness - w);
    else if (st.extensionLines)
      WriteLine(st.extensionLine, pos, w, pos, w - witness);
    else
      WriteLine(st.extensionLine, pos, -w, pos, w);
  }

  // Arrows: oriented ones inside the segments, or outside a segment too short for two; any other
  // symbol at every point.
  pos = 0;
  if (st.arrow.symbol_set == 0 && st.arrow.symbol_number == 3) {
    if (n == 2) {
      const double seg = len[1];
      pos = len[0];
      if (seg >= thr) {
        WriteSymbol(arrow, pos, 0, 180.0);
        WriteSymbol(arrow, pos + seg, 0, 0.0);
      } else {
        WriteSymbol(arrow, pos, 0, 0.0);
        WriteSymbol(arrow, pos + seg, 0, 180.0);
        e0 += a / 2;
        e1 += a / 2;
      }
    } else {
      for (int j = 0; j < m; ++j) {
        pos += len[j];
        const double seg = len[j + 1];
        if (seg >= thr) {
          WriteSymbol(arrow, pos, 0, 180.0);
          WriteSymbol(arrow, pos + seg, 0, 0.0);
        } else if (j == 0) {
          WriteSymbol(arrow, pos, 0, 0.0);
          e0 += a / 2;
        } else if (j == m - 1) {
          WriteSymbol(arrow, pos + seg, 0, 180.0);
          e1 += a / 2;
        }
      }
    }
  } else {
    for (int k = 0; k < n; ++k) {
      pos += len[k];
      WriteSymbol(arrow, pos, 0, 0.0);
    }
  }

  // Values: in the middle of their segment, or moved out of a segment too short for them.
  double posT = 0;
  bool raised = false;
  const double h = st.text.TextMeret ? st.text.TextHeigth / s : st.text.TextHeigth;
  for (int j = 0; j < m; ++j) {
    posT += len[j];
    if (v[j] == 0) continue;
    const double seg = len[j + 1];
    double x = posT + seg / 2, y = td;
    bool alternate = false;
    if (tw[j] > seg) {
      if (j == 0 && n > 2) {
        x = -(tw[j] / 2 + td);
        e0 = tw[j] + td;
      } else if (j == n - 2) {
        x = posT + seg + td + tw[j] / 2;
        e1 = tw[j] + td;
      } else if (len[j + 2] > 2 * (tw[j] + td + gapT) + tw[j + 1]) {
        x = posT + seg + td + tw[j] / 2;
      } else if (len[j] > 2 * (tw[j] + td + gapT) + tw[j - 1]) {
        x = posT - (td + tw[j] / 2);
      } else {
        alternate = true;
        if (raised) {
          y = -h - 2 * td;
          raised = false;
        } else {
          y = td + h;
          raised = true;
        }
      }
    }
    if (!alternate) raised = false;
    WriteValue(st.text, texts[j], x, y);
  }

  // The dimension line over the whole chain and both extensions.
  WriteLine(st.dimensionLine, -e0, 0, posT + len[n - 1] + e1, 0);
}

}  // namespace

double RoundToDecimals(double x, int n) {
  if (n <= 0) return floor(x + 0.5);
  double p = 1.0;
  for (int i = 0; i < n && i < 15; ++i) p *= 10.0;
  return floor(p * x + 0.5) / p;
}

void ResetTransform() {
  const double zero = 0.0;
  SetTranszform(0, &zero, &zero, &zero);
}

void DimensionValueText(double x, double factor, int decimals, char* out, int size) {
  if (!out || size <= 0) return;
  char text[400];
  snprintf(text, sizeof text, "%-20.5f", x * factor);
  if (char* point = strchr(text, '.')) {
    const int keep = decimals <= 0 ? 0 : decimals + 1;
    if (static_cast<int>(strlen(point)) > keep) point[keep] = 0;
  }
  size_t length = strlen(text);
  while (length > 0 && text[length - 1] == ' ') text[--length] = 0;
  snprintf(out, static_cast<size_t>(size), "%s", text);
}

void TransformUserPoint(double* x, double* y, int mirror) {
  if (!x || !y) return;
  if (mirror & PASTE_MIRROR_X) *x = -*x;
  if (mirror & PASTE_MIRROR_Y) *y = -*y;
  UserPointTransz(x, y);
}

}  // namespace hubrix

using namespace hubrix;

WIN32_API void MirrorPasteArcRecord(int mirror) {
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s || (mirror & 0xFF) == 0) return;
  for (DrawPoint& p : s->elementArc) {
    if (mirror & PASTE_MIRROR_X) p.x = -p.x;
    if (mirror & PASTE_MIRROR_Y) p.y = -p.y;
  }
  // One mirror turns the sense of rotation: start and end change places so that the arc, drawn
  // counter-clockwise, covers the same part of the circle.
  if ((mirror & 3) != 3) {
    const DrawPoint start = s->elementArc[2];
    s->elementArc[2] = s->elementArc[3];
    s->elementArc[3] = start;
  }
}


namespace hubrix {
namespace {

// Factors and angle of a mirrored symbol or text.
void MirrorFactorsAndAngle(int mirror, double* xFactor, double* yFactor, double* angle) {
  if (mirror & PASTE_MIRROR_X) {
    if (xFactor) *xFactor = -*xFactor;
    *angle = fmod(180.0 - *angle, 360.0);
  }
  if (mirror & PASTE_MIRROR_Y) {
    if (yFactor) *yFactor = -*yFactor;
    *angle = fmod(360.0 - *angle, 360.0);
  }
}

// Ellipses keep a centre, radii and an angle rather than points in Drawcore's buffer.
void MirrorEllipse(int mirror) {
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s || (mirror & 0xFF) == 0) return;
  if (mirror & PASTE_MIRROR_X) {
    s->elementEllipseCentre.x = -s->elementEllipseCentre.x;
    s->elementEllipseAngle = -s->elementEllipseAngle;
  }
  if (mirror & PASTE_MIRROR_Y) {
    s->elementEllipseCentre.y = -s->elementEllipseCentre.y;
    s->elementEllipseAngle = -s->elementEllipseAngle;
  }
}

}  // namespace
}  // namespace hubrix

WIN32_API void MirrorPastePointListRecord(int mirror) {
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s || (mirror & 0xFF) == 0) return;
  int count = s->elementPointCount;
  if (count < 0) count = 0;
  if (count > DC_MAX_LINE_POINTS) count = DC_MAX_LINE_POINTS;
  for (int i = 0; i < count; ++i) {
    if (mirror & PASTE_MIRROR_X) s->elementPoints[i].x = -s->elementPoints[i].x;
    if (mirror & PASTE_MIRROR_Y) s->elementPoints[i].y = -s->elementPoints[i].y;
  }
  // An ellipse read into the buffer keeps its centre and angle beside the points.
  if (s->elementType == DC_REC_ELLIPSE || s->elementType == DC_REC_FILLED_ELLIPSE) MirrorEllipse(mirror);
}

WIN32_API void MirrorPasteSymbolRecord(int mirror) {
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s || (mirror & 0xFF) == 0) return;
  MirrorFactorsAndAngle(mirror, &s->elementSymbolFactors.x, &s->elementSymbolFactors.y, &s->elementSymbolAngle);
}

WIN32_API void MirrorPasteTextRecord(int mirror) {
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s || (mirror & 0xFF) == 0) return;
  // Drawcore's text records carry no factors of their own: the angle and the alignment mirror.
  MirrorFactorsAndAngle(mirror, nullptr, nullptr, &s->elementTextStyle.TextDirection);
  static const int kRowsSwapped[9] = {6, 7, 8, 3, 4, 5, 0, 1, 2};
  int32_t& position = s->elementTextStyle.TextPosition;
  for (int bit : {PASTE_MIRROR_X, PASTE_MIRROR_Y})
    if ((mirror & bit) && position >= 0 && position <= 8) position = kRowsSwapped[position];
}

int LineMeretHaloGeneralTransz(DimensionChainCall chain) {
  SetTranszform(0, &chain.startX, &chain.startY, &chain.angle);
  const int n = chain.count > kChainRoom ? kChainRoom : chain.count;
  // A chain needs two points; fewer draw nothing.
  if (n >= 2 && chain.lengths && chain.witnesses) {
    try {
      DrawChain(chain, n);
    } catch (const std::exception&) {
      // No memory for the values: the chain is left out, nothing crosses the export.
    }
  }
  ResetTransform();
  return 1;
}

void PasteBlockkTranszformacio(double dx, double dy, double angle, int mirror) {
  DrawingSettingsBlock* s = DrawingSettings();
  SetTranszform(0, &dx, &dy, &angle);
  const bool mirrored = (mirror & (PASTE_MIRROR_X | PASTE_MIRROR_Y)) != 0;
  const int keptLayer = GetWriteLayer();
  const int keptGraphicType = s ? s->writeGraphicType : 0;
  char* end = get_record_adress(DC_ADDRESS_END);
  rewind_record();
  int type = next_record(DC_WALK_ALL, 1);
  char* address = get_record_adress(DC_ADDRESS_CURRENT);
  // New records go behind the end of the store as it was, so every record that was there is
  // taken exactly once.
  while (type != 0 && address && end && address < end) {
    record_data_read(type);
    switch (type) {
      case DC_REC_POINT:
      case DC_REC_SYMBOL:
        if (mirrored) MirrorPasteSymbolRecord(mirror);
        SymbolTranszformacio();
        break;
      case DC_REC_LINE:
      case DC_REC_FILLED:
        if (mirrored) MirrorPastePointListRecord(mirror);
        LineTranszformacio();
        break;
      case DC_REC_ARC:
      case DC_REC_FILLED_ARC:
        if (mirrored) MirrorPasteArcRecord(mirror);
        ArcTranszformacio();
        break;
      case DC_REC_TEXT:
        if (mirrored) MirrorPasteTextRecord(mirror);
        TextTranszformacio();
        break;
      case DC_REC_ELLIPSE:
      case DC_REC_FILLED_ELLIPSE:
        if (mirrored) MirrorPastePointListRecord(mirror);
        EllipseTranszformacio();
        break;
      case DC_REC_BITMAP:
      case 9:
        if (s) UserPointTransz(&s->elementBitmapCorner.x, &s->elementBitmapCorner.y);
        break;
      default:
        break;
    }
    // The copy keeps the record's layer and graphic type; the old record is marked deleted only
    // once its copy is written, so a record the store cannot take again stays as it was.
    if (s) {
      SetWriteLayer(s->elementLayer);
      s->writeGraphicType = s->elementGraphicType;
    }
    if (record_write(type)) set_record_sign(0, address);
    set_record_adress(address);
    type = next_record(DC_WALK_ALL, 1);
    address = get_record_adress(DC_ADDRESS_CURRENT);
  }
  SetWriteLayer(keptLayer);
  if (s) s->writeGraphicType = keptGraphicType;
  grafik_data_order();
}
