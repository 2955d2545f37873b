// The printer output of one drawing record.
#include "libs/pageoutput/record_output.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "libs/pageoutput/dash_patterns.h"
#include "libs/pageoutput/device_mapping.h"
#include "libs/pageoutput/printer_settings.h"
#include "libs/pageoutput/symbol_walk.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

namespace {

DrawingSettingsBlock* Settings() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}
DrawingSizeBlock* SizeBlock() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_size : nullptr;
}

int PixelWidth(int widthNumber) { return Factors().lineWidths[widthNumber & 7]; }

// The dash walker of the printer output: its phase runs on from one segment of a record into the
// next joined one.
DashWalker& Dashes() {
  static DashWalker walker([](int x, int y) { MoveToEx(Printer().dc, x, y, nullptr); },
                           [](int x, int y) { LineTo(Printer().dc, x, y); });
  return walker;
}

int Round(double v) { return static_cast<int>(floor(v + 0.5)); }

// The element buffer's polyline on the printer in its line style, colour and width.
void DrawElementPolyline() {
  DrawingSettingsBlock* s = Settings();
  HDC dc = Printer().dc;
  if (!s || !dc) return;
  const int count = std::min<int>(s->elementPointCount, DC_MAX_LINE_POINTS);
  if (count < 2) return;
  const LineStyleData& style = s->elementLineStyle;
  const int width = PixelWidth(style.LineWidht);
  const COLORREF colour = OutputColour(style.LineColor);
  int patternLength = 0;
  const bool dashed = DashPattern(style.LineStyle, &patternLength) != nullptr;
  HPEN pen = dashed ? CreatePen(PS_SOLID, width, colour)
                    : CreatePen(GetLineStylePen(style.LineStyle), width, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  SetROP2(dc, R2_COPYPEN);
  DashWalker& dashes = Dashes();
  dashes.Restart();
  const double unit = std::max({static_cast<double>(width), 1.0, Factors().lineWidthFactor});
  for (int i = 0; i + 1 < count; ++i) {
    double x1, y1, x2, y2;
    DrawingToDevicePointExact(s->elementPoints[i].x, s->elementPoints[i].y, &x1, &y1);
    DrawingToDevicePointExact(s->elementPoints[i + 1].x, s->elementPoints[i + 1].y, &x2, &y2);
    if (!ClipSegment(&x1, &y1, &x2, &y2, Factors().clip)) {
      dashes.Restart();
      continue;
    }
    if (dashed) {
      dashes.Segment(x1, y1, x2, y2, style.LineStyle, unit);
    } else {
      MoveToEx(dc, Round(x1), Round(y1), nullptr);
      LineTo(dc, Round(x2), Round(y2));
    }
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

// Drops the points within 0.01 mm of the segment between their neighbours, then merges
// consecutive points closer than 0.01 mm in both coordinates.
int SimplifiedPolygon(const DrawPoint* in, int count, DrawPoint* out) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && i + 1 < count) {
      const DrawPoint segment[2] = {out[n - 1], in[i + 1]};
      DrawPoint foot{};
      if (PontVetiteseSzakaszra(&in[i], segment, &foot) && fabs(foot.x - in[i].x) < 0.01 &&
          fabs(foot.y - in[i].y) < 0.01)
        continue;
    }
    out[n++] = in[i];
  }
  int m = 0;
  for (int i = 0; i < n; ++i) {
    if (m > 0 && fabs(out[i].x - out[m - 1].x) < 0.01 && fabs(out[i].y - out[m - 1].y) < 0.01) continue;
    out[m++] = out[i];
  }
  return m;
}

// The element buffer's polygon filled with the element's brush.
void FillElementPolygon() {
  DrawingSettingsBlock* s = Settings();
  HDC dc = Printer().dc;
  if (!s || !dc) return;
  DrawPoint points[DC_MAX_LINE_POINTS];
  const int count = SimplifiedPolygon(s->elementPoints, std::min<int>(s->elementPointCount, DC_MAX_LINE_POINTS), points);
  if (count < 3) return;
  if (count == 3 && points[0].x == points[2].x && points[0].y == points[2].y) return;
  POINT device[DC_MAX_LINE_POINTS];
  LONG minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0;
    DrawingToDevicePoint(points[i].x, points[i].y, &x, &y);
    device[i] = POINT{x, y};
    minX = i ? std::min<LONG>(minX, x) : x;
    maxX = i ? std::max<LONG>(maxX, x) : x;
    minY = i ? std::min<LONG>(minY, y) : y;
    maxY = i ? std::max<LONG>(maxY, y) : y;
  }
  const RECT& page = Factors().clip;
  if (maxX < 0 || minX > page.right || maxY < 0 || minY > page.bottom) return;
  const BrushStyleData& fill = s->elementFillStyle.brush;
  const COLORREF colour = OutputColour(fill.BrushColor);
  HBRUSH brush = nullptr;
  int rop = R2_COPYPEN;
  // The brush style is the fill kind, the brush type its hatch or pattern number.
  switch (fill.BrushStyle) {
    case 0: brush = CreateSolidBrush(colour); break;
    case 1:
      brush = CreateHatchBrush(GetHatchStyle(fill.BrushType), colour);
      rop = R2_MASKPEN;
      break;
    case 2: {
      // Pattern bitmaps 0..111 of the host; a higher number draws nothing.
      if (fill.BrushType < 0 || fill.BrushType > 111) return;
      LOGBRUSH pattern{BS_HATCHED, colour, static_cast<ULONG_PTR>(GetHatchStyle(fill.BrushType))};
      brush = CreateBrushIndirect(&pattern);
      SetBrushOrgEx(dc, 0, 0, nullptr);
      SetTextColor(dc, colour);
      rop = R2_MASKPEN;
      break;
    }
    default: brush = CreateSolidBrush(RGB(255, 255, 255)); break;
  }
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  SetBkMode(dc, TRANSPARENT);
  SetROP2(dc, rop);
  Polygon(dc, device, count);
  SetROP2(dc, R2_COPYPEN);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
}

double Normalised(double angle) {
  double a = fmod(angle, 360.0);
  return a < 0 ? a + 360.0 : a;
}

}  // namespace

double ResolutionOf(int widthNumber) {
  // Degrees per segment of an arc by line width: finer for the wider lines.
  static const double kResolution[8] = {5, 5, 4, 4, 3, 3, 2, 2};
  return kResolution[widthNumber & 7];
}

COLORREF OutputColour(int colourNumber) {
  const DrawingSettingsBlock* s = Settings();
  if (!s || s->printBlackText == 1) return RGB(0, 0, 0);
  return static_cast<COLORREF>(s->colourTable[colourNumber & 31]);
}

bool TurnedUpright(double angle) { return angle >= 120 && angle <= 300; }

void OutputLine() { DrawElementPolyline(); }

void OutputArc() {
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  if (MadeLineFromArc(ResolutionOf(s->elementLineStyle.LineWidht), 0, 1) > 0) DrawElementPolyline();
}

void OutputEllipse() {
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  if (MadeLineFromEllipse(ResolutionOf(s->elementLineStyle.LineWidht), 0) > 0) DrawElementPolyline();
}

void OutputFilledPolygon() { FillElementPolygon(); }

void OutputFilledArc() {
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  if (MadeLineFromArc(1, s->elementArcFillMode, 0) > 0) FillElementPolygon();
}

void OutputFilledEllipse() {
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  if (MadeLineFromEllipse(1, s->elementArcFillMode) > 0) FillElementPolygon();
}

void OutputSymbol() {
  // The shape's figures go to the printer's own figure outputs.
  class PrinterShapes : public SymbolShapeSink {
    void Polyline() override { DrawElementPolyline(); }
    void FilledPolygon() override { FillElementPolygon(); }
    void Arc() override { OutputArc(); }
    void FilledArc() override { OutputFilledArc(); }
  } printer;
  DrawSymbolShape(printer, OutsideSymbol::FirstOfSetZero);
}

void OutputText() {
  DrawingSettingsBlock* s = Settings();
  DrawingSizeBlock* z = SizeBlock();
  HDC dc = Printer().dc;
  if (!s || !z || !dc) return;
  const TextStyleData& style = s->elementTextStyle;
  int x = 0, y = 0;
  DrawingToDevicePoint(s->elementTextPoint.x, s->elementTextPoint.y, &x, &y);
  int font = style.font_number;
  if (font >= 8 || !z->fonts[font][0]) font = 0;
  const int length = std::min<int>(std::max<int>(s->elementTextLength, 0), DC_MAX_TEXT_LENGTH);
  SetTextColor(dc, OutputColour(style.TextColor));
  const DeviceFactors& f = Factors();
  const PrinterState& p = Printer();
  const double scale = z->drawingScale;
  const double limit = std::min(z->sheetWidth * p.paperRateX / f.mmPerPixelX, z->sheetHeight * p.paperRateY / f.mmPerPixelY);
  const bool fixed = style.TextMeret != 0;
  double height = style.TextHeigth, width = style.TextWidht;
  if (height < 1.2e-7) height = fixed || scale == 0 ? 1 : 1 / scale;
  if (width < 1.2e-7) width = fixed || scale == 0 ? 1 : 1 / scale;
  const double pixelHeight = (fixed ? height : scale * height) / f.mmPerPixelY * p.paperRateY;
  const double pixelWidth = (fixed ? width : scale * width) / f.mmPerPixelX * p.paperRateX;
  if (pixelHeight > limit || pixelWidth > limit) return;
  const bool keep = style.Atfordul != 0;
  double angle = Normalised(style.TextDirection);
  if (!keep && TurnedUpright(angle)) angle = Normalised(angle + 180);
  DrawTextWithFont(angle, x, y, static_cast<int>(pixelHeight), static_cast<int>(pixelWidth), s->elementText, length,
                   font, style.TextPosition, keep, false);
}

void DrawTextWithFont(double angle, int x, int y, int pixelHeight, int pixelWidth, const char* text, int length,
                      int fontNumber, int alignment, bool keepAsDrawn, bool opaque) {
  DrawingSettingsBlock* s = Settings();
  HDC dc = Printer().dc;
  if (!s || !dc || !text) return;
  LOGFONTA logFont;
  TxtPixMeretKiszamolEsBeallit(&logFont, &s->elementTextStyle, std::max(pixelHeight, 2), std::max(pixelWidth, 2),
                               angle, fontNumber);
  if (logFont.lfHeight < 2) logFont.lfHeight = 2;
  if (logFont.lfWidth < 2) logFont.lfWidth = 2;
  if (logFont.lfEscapement == 900) logFont.lfEscapement = 899;
  if (logFont.lfEscapement == 1800) logFont.lfEscapement = 1799;
  logFont.lfOrientation = logFont.lfEscapement;
  HFONT font = CreateFontIndirectA(&logFont);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE extent{0, 0};
  GetTextExtentPoint32A(dc, text, length, &extent);
  const double cx = extent.cx, cy = extent.cy;
  static const double kStart[9][2] = {{0, -1}, {-0.5, -1}, {-1, -1}, {0, -0.5}, {-0.5, -0.5},
                                      {-1, -0.5}, {0, 0},  {-0.5, 0}, {-1, 0}};
  const int a = alignment >= 0 && alignment <= 8 ? alignment : 0;
  const double sx = kStart[a][0] * cx, sy = kStart[a][1] * cy;
  // The record's own angle: the one before the upright turn.
  const double own = Normalised(s->elementTextStyle.TextDirection);
  const double r = own * 6.2831850 / 360;
  auto turned = [&](double ox, double oy, int* tx, int* ty) {
    *tx = x + static_cast<int>(floor(ox * cos(r) + oy * sin(r)));
    *ty = y + static_cast<int>(floor(oy * cos(r) - ox * sin(r)));
  };
  int startX, startY, oppositeX, oppositeY;
  turned(sx, sy, &startX, &startY);
  turned(sx + cx, sy + cy, &oppositeX, &oppositeY);
  const bool fromOpposite = !keepAsDrawn && TurnedUpright(own);
  SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
  TextOutA(dc, fromOpposite ? oppositeX : startX, fromOpposite ? oppositeY : startY, text, length);
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, old);
  DeleteObject(font);
}

}  // namespace pageoutput
