// The description of a drawing record in the check report: a heading with the record's kind and
// graphic type, its layer, and its attributes and geometry as the host read them into the element
// buffer. The line of the record's reference point carries a locator, so that the log viewer can
// jump to the element on its page.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <hubrix/messages.h>

#include "checks/element_descriptions.h"
#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/pages/page_manager.h"
#include "common/report/error_report.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace analyra {

namespace {

// The degree factor and the full turn come from pi in single precision, as the angles of the
// system's drawings always had them.
constexpr double kDescriptionDegrees = 57.29578226691561;
constexpr double kDescriptionFullTurn = 6.283185005187988;
constexpr double kDescriptionSmall = 1.1920928955078125e-7;
constexpr int kDescriptionNameBytes = 50;

const DrawingSizeBlock* DescriptionSizes() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_size : nullptr;
}

std::string DescriptionUnit() {
  const DrawingSizeBlock* sizes = DescriptionSizes();
  return sizes ? std::string(sizes->unitText, strnlen(sizes->unitText, sizeof sizes->unitText)) : std::string();
}

std::string DescLabel(int role) { return common::HostText(kDescriptionLabelBase + role); }

// One number in a printf format, through the report's number formatting.
std::string DescNumber(const char* format, double value) {
  char text[96] = {};
  qm_sprintf(text, format, value);
  return text;
}

std::string DescInt(int value) { return std::to_string(value); }
// A 0-based number of a record shown from 1 (any stored value).
std::string DescOrdinal(int32_t value) { return std::to_string(static_cast<long long>(value) + 1); }

void DescriptionLine(const std::string& text) { WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, text.c_str()); }

void DescriptionPointLine(const std::string& text, double x, double y) {
  const ProjectSettingsRecord* s = common::Module().settings;
  WriteErrorReportPointRef(text.c_str(), 1, s ? s->current_field : 0, 0, common::CurrentPlanPage(), x, y);
}

// "...X: <x> [unit]" and "...Y: <y> [unit]", the second with the locator when asked.
void PositionLines(const std::string& label, double x, double y, bool locator) {
  const std::string unit = DescriptionUnit();
  DescriptionLine("      -" + label + " X: " + DescNumber("%.2f", x) + " [" + unit + "]");
  const std::string second = "      -" + label + " Y: " + DescNumber("%.2f", y) + " [" + unit + "]";
  if (locator)
    DescriptionPointLine(second, x, y);
  else
    DescriptionLine(second);
}

std::string AngleText(const char* separator, double degrees) {
  return separator + DescNumber("%.2f", degrees) + " [" + DescLabel(kLabelAngleUnit) + "]";
}

int WidthIndex(int w) { return w < 0 || w >= kDescriptionLineWidths ? 0 : w; }

double LineWidthMm(int w) {
  const DrawingSizeBlock* sizes = DescriptionSizes();
  return sizes ? sizes->lineWidths[WidthIndex(w)] : 0.0;
}

// The name of a line type with its trailing blanks removed (never its first character).
std::string LineTypeName(int lineType) {
  char name[257] = {};
  SpecVonalNevOlv(lineType, name, 256);
  name[256] = 0;
  size_t n = strlen(name);
  while (n > 1 && name[n - 1] == ' ') --n;
  return std::string(name, n);
}

void WriteElementLayerLine(int layer) {
  const DrawingSizeBlock* sizes = DescriptionSizes();
  std::string name;
  if (sizes && layer >= 1 && layer <= DC_LAYER_COUNT)
    name.assign(sizes->layerNames[layer - 1], strnlen(sizes->layerNames[layer - 1], 32));
  DescriptionLine("    -" + DescLabel(kLabelLayer) + " '" + name + "' (" + DescInt(layer) + ".)");
}

void WriteLineAttributeLines(const DrawingSettingsBlock& s) {
  const LineStyleData& line = s.elementLineStyle;
  DescriptionLine("    -" + DescLabel(kLabelColour) + " (" + DescOrdinal(line.LineColor) + ".)");
  const int w = WidthIndex(line.LineWidht);
  DescriptionLine("    -" + DescLabel(kLabelLineWidth) + " " + DescNumber("%.2f", LineWidthMm(w)) + " [mm] (" + DescInt(w) + ".)");
  DescriptionLine("    -" + DescLabel(kLabelLineType) + " '" + LineTypeName(line.LineStyle) + "' (" + DescInt(line.LineStyle) +
                  ".)");
}

void WriteLinePointLines(const DrawingSettingsBlock& s) {
  int n = s.elementPointCount;
  if (n < 0) n = 0;
  if (n > DC_MAX_LINE_POINTS) n = DC_MAX_LINE_POINTS;
  for (int i = 0; i < n; ++i) {
    const DrawPoint p = s.elementPoints[i];
    char x[48], y[48], line[128];
    snprintf(x, sizeof x, "X=%7.2f [mm]", p.x);
    snprintf(y, sizeof y, "Y=%7.2f [mm]", p.y);
    snprintf(line, sizeof line, "      %i. %s %s", i + 1, x, y);
    DescriptionPointLine(line, p.x, p.y);
  }
}

void WriteFillAttributeLines(const DrawingSettingsBlock& s) {
  const BrushStyleData& brush = s.elementFillStyle.brush;
  DescriptionLine("      -" + DescLabel(kLabelColour) + " - (" + DescOrdinal(brush.BrushColor) + ".)");
  const int pattern = brush.BrushStyle >= 0 && brush.BrushStyle <= 2 ? brush.BrushStyle : 3;
  DescriptionLine("      -" + DescLabel(kLabelLineType) + " " + DescLabel(kLabelFillPatterns + pattern));
}

void WriteSymbolAttributeLines(const DrawingSettingsBlock& s) {
  const SymbolStyleData& symbol = s.elementSymbolStyle;
  DescriptionLine("      -" + DescLabel(kLabelNumber1) + " " + DescOrdinal(symbol.symbol_set) + ".");
  DescriptionLine("      -" + DescLabel(kLabelNumber2) + " " + DescOrdinal(symbol.symbol_number) + ".");
  DescriptionLine("      -" + DescLabel(kLabelColour) + " - (" + DescOrdinal(symbol.attributes[0]) + ".)");
  const int w = WidthIndex(symbol.attributes[1]);
  DescriptionLine("      -" + DescLabel(kLabelLineWidth) + " " + DescNumber(" %.2f [mm]", LineWidthMm(w)) + " (" +
                  DescInt(w) + ".)");
  const int lineType = symbol.attributes[2];
  DescriptionLine("      -" + DescLabel(kLabelLineType) + " '" + LineTypeName(lineType) + "' (" + DescInt(lineType) + ".)");
}

// The geometry lines of a placed symbol or element: its point, its angle and its two sizes.
void WritePlacedGeometryLines(DrawPoint at, double angle, double size1, double size2) {
  const std::string unit = DescriptionUnit();
  PositionLines(DescLabel(kLabelPosition), at.x, at.y, true);
  DescriptionLine("      -" + DescLabel(kLabelAngle) + AngleText(": ", 0.0 - angle));
  DescriptionLine("      -" + DescLabel(kLabelSize1) + " " + DescNumber("%5.2f", size1) + " [" + unit + "]");
  DescriptionLine("      -" + DescLabel(kLabelSize2) + " " + DescNumber("%5.2f", size2) + " [" + unit + "]");
}

void WriteSymbolGeometryLines(const DrawingSettingsBlock& s) {
  WritePlacedGeometryLines(s.elementSymbolPoint, s.elementSymbolAngle, s.elementSymbolStyle.width,
                           s.elementSymbolStyle.height);
}

void WritePlacedElementGeometryLines(const DrawingSettingsBlock& s) {
  WritePlacedGeometryLines(s.elementBitmapCorner, 0.0, s.elementBitmapWidth, s.elementBitmapHeight);
}

void WriteTextElementLines(DrawingSettingsBlock& s) {
  int length = s.elementTextLength;
  if (length < 0) length = 0;
  if (length > DC_MAX_TEXT_LENGTH) length = DC_MAX_TEXT_LENGTH;
  s.elementText[length] = 0;
  DescriptionLine(DescLabel(kLabelText) + " " + s.elementText);
  PositionLines(DescLabel(kLabelPosition), s.elementTextPoint.x, s.elementTextPoint.y, true);
  const TextStyleData& t = s.elementTextStyle;
  DescriptionLine("      -" + DescLabel(kLabelColour) + " - (" + DescOrdinal(t.TextColor) + ".)");
  DescriptionLine("      -" + DescLabel(kLabelTextSize1) + " " + DescNumber("%.2f", t.TextWidht));
  DescriptionLine("      -" + DescLabel(kLabelTextSize2) + " " + DescNumber("%.2f", t.TextHeigth));
  DescriptionLine("      -" + DescLabel(kLabelTextAngle) + " " + DescNumber("%.2f", t.TextDirection) + "[" +
                  DescLabel(kLabelAngleUnit) + "]");
  const bool styles[6] = {t.TextItalic != 0, t.TextBold != 0, t.TextUnderline != 0,
                          t.TextMeret != 0,  t.TextAtlatszo == 0, t.Atfordul != 0};
  for (int i = 0; i < 6; ++i)
    DescriptionLine("      -" + DescLabel(kLabelTextStyles + i) +
                    (styles[i] ? " + " + DescLabel(kLabelTextStylesOn + i) : std::string(" -")));
  const int anchor = t.TextPosition >= 0 && t.TextPosition <= 8 ? t.TextPosition : 0;
  DescriptionLine("      -" + DescLabel(kLabelAnchor) + DescLabel(kLabelAnchorNames + anchor));
}

// The sweep of an arc from a1: a2 raised by the full turn when it is not beyond a1, and once more
// when it then equals a1.
double RaisedEndAngle(double a1, double a2) {
  if (a1 >= a2) {
    a2 += kDescriptionFullTurn;
    if (a2 == a1) a2 += kDescriptionFullTurn;
  }
  return a2;
}

void WriteArcAngleLines(double a1, double a2) {
  DescriptionLine("      -" + DescLabel(kLabelStartAngle) + AngleText(": ", a1 * kDescriptionDegrees));
  DescriptionLine("      -" + DescLabel(kLabelEndAngle) + AngleText(": ", a2 * kDescriptionDegrees));
}

void WriteCircleGeometryLines(const DrawingSettingsBlock& s, int kind) {
  const DrawPoint* arc = s.elementArc;
  const double rx = fabs(arc[0].x - arc[1].x) / 2, ry = fabs(arc[0].y - arc[1].y) / 2;
  const double cx = (arc[0].x + arc[1].x) / 2, cy = (arc[0].y + arc[1].y) / 2;
  const double k = fabs(ry / rx);
  const double a1 = atan2((arc[2].y - cy) / k, arc[2].x - cx);
  const double a2 = RaisedEndAngle(a1, atan2((arc[3].y - cy) / k, arc[3].x - cx));
  const bool circle = fabs(k - 1) < kDescriptionSmall;
  const bool closed = a2 == a1 || a2 == a1 + kDescriptionFullTurn;
  const std::string unit = DescriptionUnit();
  PositionLines(DescLabel(kLabelCentre), cx, cy, true);
  const int fill = s.elementArcFillMode ? 1 : 0;
  int shape;
  if (closed)
    shape = circle ? kLabelWholeCircle : kLabelWholeEllipse;
  else if (kind == DC_REC_FILLED_ARC)
    shape = (circle ? kLabelFilledCircleArc : kLabelFilledEllipticArc) + fill;
  else
    shape = circle ? kLabelCircleArc : kLabelEllipticArc;
  DescriptionLine(" " + DescLabel(shape));
  const auto sizeLine = [&unit](int label, double value) {
    DescriptionLine("      -" + DescLabel(label) + " " + DescNumber("%.2f", value) + " [" + unit + "]");
  };
  if (circle) {
    sizeLine(kLabelRadius, rx);
    sizeLine(kLabelDiameter, 2 * rx);
  } else {
    sizeLine(kLabelWidth, 2 * rx);
    sizeLine(kLabelHeight, 2 * ry);
  }
  if (closed) return;
  WriteArcAngleLines(a1, a2);
  DescriptionLine("      -" + DescLabel(kLabelSweep) + AngleText(" ", (a2 - a1) * kDescriptionDegrees));
  PositionLines(DescLabel(kLabelStartPoint), cx + rx * cos(a1), cy + ry * sin(a1), false);
  PositionLines(DescLabel(kLabelEndPoint), cx + rx * cos(a2), cy + ry * sin(a2), false);
}

// The parameter angle of an ellipse's point at angle t, in [0, full turn).
double EllipseParameter(double t, double ratio) {
  double u = atan2(sin(t) / ratio, cos(t));
  if (u < 0) u += kDescriptionFullTurn;
  return u;
}

void WriteEllipseGeometryLines(const DrawingSettingsBlock& s, int kind) {
  const double a = s.elementEllipseRadii.x;
  if (a < kDescriptionSmall) return;
  const double ratio = s.elementEllipseRadii.y / a;
  // The element buffer keeps the ellipse's rotation in degrees.
  const double theta = s.elementEllipseAngle / kDescriptionDegrees;
  const double cx = s.elementEllipseCentre.x, cy = s.elementEllipseCentre.y;
  const std::string unit = DescriptionUnit();
  PositionLines(DescLabel(kLabelCentre), cx, cy, true);
  DescriptionLine("      -'X' " + DescLabel(kLabelSemiAxis) + ": " + DescNumber("%.2f", a) + " [" + unit + "]");
  DescriptionLine("      -'Y' " + DescLabel(kLabelSemiAxis) + ": " + DescNumber("%.2f", a * ratio) + " [" + unit + "]");
  DescriptionLine("      -" + DescLabel(kLabelRotation) + AngleText(" ", (0.0 - theta) * kDescriptionDegrees));
  DescriptionLine("      -" + DescLabel(kLabelRatio) + " " + DescNumber("%.2f", ratio));
  const bool isArc = (s.elementEllipseFlags & 1) != 0;
  int shape = kLabelWholeEllipse;
  if (isArc) shape = kind == DC_REC_ELLIPSE ? kLabelEllipticArc : kLabelFilledEllipticArc + (s.elementArcFillMode ? 1 : 0);
  DescriptionLine("      -" + DescLabel(kLabelKindNames + DC_REC_ELLIPSE) + " " + DescLabel(shape));
  if (!isArc) return;
  const double u1 = EllipseParameter(s.elementEllipseArcStart, ratio);
  const double u2 = RaisedEndAngle(u1, EllipseParameter(s.elementEllipseArcEnd, ratio));
  WriteArcAngleLines(u1, u2);
  DescriptionLine("      -" + DescLabel(kLabelSweep) + AngleText(": ", (u2 - u1) * kDescriptionDegrees));
  const auto pointOf = [&](double u) {
    return DrawPoint{cx + a * cos(u) * cos(theta) + a * ratio * sin(u) * sin(theta),
                     cy + a * ratio * sin(u) * cos(theta) - a * cos(u) * sin(theta)};
  };
  const DrawPoint start = pointOf(u1), end = pointOf(u2);
  PositionLines(DescLabel(kLabelStartPoint), start.x, start.y, false);
  PositionLines(DescLabel(kLabelEndPoint), end.x, end.y, false);
}

const GroupHeadRecord* DescriptionBlock(const DrawingSettingsBlock& s) {
  return s.groupHead ? reinterpret_cast<const GroupHeadRecord*>(s.groupHead) : nullptr;
}

std::string BlockKindText(const GroupHeadRecord& head) {
  char name[kDescriptionNameBytes + 1] = {};
  memcpy(name, head.callerData, kDescriptionNameBytes);
  if (static_cast<int8_t>(name[0]) <= 32) return DescLabel(kLabelBlockUnnamed);
  static const char* const kNamedBlocks[] = {"DimensionBlokk-Line", "DimensionBlokk-Circ", "DimensionBlokk-Angle",
                                             "TextBlokk"};
  for (int i = 0; i < 4; ++i)
    if (strcmp(name, kNamedBlocks[i]) == 0) return DescLabel(kLabelBlockDimensionLine + i);
  return name;
}

void WriteBlockGeometryLines(const GroupHeadRecord& head) {
  const std::string unit = DescriptionUnit();
  PositionLines(DescLabel(kLabelPosition), head.insertion.x, head.insertion.y, true);
  double rotation = 0.0 - head.angle;
  if (rotation < 0) rotation += 360;
  DescriptionLine("      -" + DescLabel(kLabelAngle) + AngleText(": ", rotation));
  const struct {
    int name;
    DrawPoint at;
  } kCorners[] = {{kLabelAnchorNames + 0, head.boxMin}, {kLabelAnchorNames + 8, head.boxMax}};
  for (const auto& corner : kCorners) {
    DescriptionLine("      -" + DescLabel(corner.name) + " 'X':: " + DescNumber("%5.2f", corner.at.x) + " [" + unit + "]");
    DescriptionLine("      -" + DescLabel(corner.name) + " 'Y':: " + DescNumber("%5.2f", corner.at.y) + " [" + unit + "]");
  }
}

}  // namespace

std::string GraphicTypeText(int32_t code) {
  const auto shared = [](int id) {
    char text[128] = {};
    VrSysString(id, text, sizeof text);
    return std::string(text);
  };
  if (code == 0) return std::string();
  if (code >= 800000 && code <= 800127) return shared(339);
  if (code >= 28000 && code <= 28064) return shared(340);
  if (code >= 30000 && code <= 30064) return shared(341);
  switch (code) {
    case 10000: return shared(337);
    case 10010: return shared(338);
    case 10001: return shared(308);
    case 32001: return shared(342);
    case 20001:
    case 20002: return shared(366) + shared(364);
    case 20003: return shared(366) + shared(365);
    default: return shared(344);
  }
}

void WriteCheckElementDescription(int kind, int layer, int32_t graphicType) {
  DrawingSettingsBlock* settings = common::Module().host ? common::Module().host->drawing_settings : nullptr;
  if (!settings) return;
  DrawingSettingsBlock& s = *settings;
  switch (kind) {
    case DC_REC_POINT: case DC_REC_LINE: case DC_REC_ARC: case DC_REC_SYMBOL: case DC_REC_TEXT:
    case DC_REC_FILLED: case DC_REC_FILLED_ARC: case DC_REC_BITMAP: case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      DescriptionLine("   " + DescLabel(kLabelKindNames + kind) + " " + GraphicTypeText(graphicType));
      break;
    case DC_REC_GROUP_HEAD: {
      const GroupHeadRecord* head = DescriptionBlock(s);
      if (!head) return;
      DescriptionLine("   " + DescLabel(kLabelBlock) + " " + BlockKindText(*head));
      WriteElementLayerLine(layer);
      WriteBlockGeometryLines(*head);
      return;
    }
    default:
      return;
  }
  WriteElementLayerLine(layer);
  switch (kind) {
    case DC_REC_POINT:
    case DC_REC_SYMBOL:
      WriteSymbolAttributeLines(s);
      WriteSymbolGeometryLines(s);
      break;
    case DC_REC_LINE:
      WriteLineAttributeLines(s);
      WriteLinePointLines(s);
      break;
    case DC_REC_ARC:
      WriteLineAttributeLines(s);
      WriteCircleGeometryLines(s, kind);
      break;
    case DC_REC_TEXT:
      WriteTextElementLines(s);
      break;
    case DC_REC_FILLED:
      WriteFillAttributeLines(s);
      WriteLinePointLines(s);
      break;
    case DC_REC_FILLED_ARC:
      WriteFillAttributeLines(s);
      WriteCircleGeometryLines(s, kind);
      break;
    case DC_REC_BITMAP:
      WritePlacedElementGeometryLines(s);
      break;
    case DC_REC_ELLIPSE:
      WriteLineAttributeLines(s);
      WriteEllipseGeometryLines(s, kind);
      break;
    case DC_REC_FILLED_ELLIPSE:
      WriteFillAttributeLines(s);
      WriteEllipseGeometryLines(s, kind);
      break;
    default:
      break;
  }
}

}  // namespace analyra
