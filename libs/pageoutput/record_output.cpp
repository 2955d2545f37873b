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
#include "libs/pageoutput/special_lines.h"
#include "libs/pageoutput/symbol_walk.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

namespace {

// Draws one record from the host's element buffer on the printer context. Lines and fills have one
// routine each, DrawElementPolyline and FillElementPolygon; arcs and ellipses are first turned
// into points of the buffer and then go through the same two. Text runs from OutputText through
// ForEachTextLine, which adds translated lines, to DrawTextWithFont. The routines share the
// drawing settings, the printer state and the device factors, so the buffer must hold the record,
// and the factors must be prepared, before a call.
DrawingSettingsBlock* Settings() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}
DrawingSizeBlock* SizeBlock() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_size : nullptr;
}

// The mask keeps the index within the eight widths: number 9 uses width 1.
int PixelWidth(int widthNumber) { return Factors().lineWidths[widthNumber & 7]; }

// The dash walker of the printer output: its phase runs on from one segment of a record into the
// next joined one.
DashWalker& Dashes() {
  // The walker is made once but asks for the printer context at each move, so it also works after
  // the context has changed.
  static DashWalker walker([](int x, int y) { MoveToEx(Printer().dc, x, y, nullptr); },
                           [](int x, int y) { LineTo(Printer().dc, x, y); });
  return walker;
}

// The colour of the line being drawn, for the decorations of a special line.
COLORREF& LineColour() {
  // Must be set before a special line is walked, since the decoration callback reads it;
  // DrawElementPolyline does so for each record.
  static COLORREF colour = 0;
  return colour;
}

// The special line walker of the printer output: its phase runs on from one segment of a record
// into the next joined one; each decoration is drawn with a solid pen of its own.
SpecialLineWalker& SpecialLines() {
  static SpecialLineWalker walker(
      [](int x, int y) { MoveToEx(Printer().dc, x, y, nullptr); }, [](int x, int y) { LineTo(Printer().dc, x, y); },
      [](int penWidth, const std::vector<std::vector<POINT>>& strokes) {
        HDC dc = Printer().dc;
        HPEN pen = CreatePen(PS_SOLID, penWidth, LineColour());
        HGDIOBJ old = SelectObject(dc, pen);
        for (const std::vector<POINT>& stroke : strokes) Polyline(dc, stroke.data(), static_cast<int>(stroke.size()));
        // GDI does not delete a pen that is still selected, so the line's own pen goes back first;
        // the walker then carries on with it.
        SelectObject(dc, old);
        DeleteObject(pen);
      });
  return walker;
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int Round(double v) { return static_cast<int>(floor(v + 0.5)); }

// The element buffer's polyline on the printer in its line style, colour and width.
void DrawElementPolyline() {
  DrawingSettingsBlock* s = Settings();
  HDC dc = Printer().dc;
  if (!s || !dc) return;
  // The stored count is cut to the size of the point array.
  const int count = std::min<int>(s->elementPointCount, DC_MAX_LINE_POINTS);
  if (count < 2) return;
  const LineStyleData& style = s->elementLineStyle;
  const int width = PixelWidth(style.LineWidht);
  const COLORREF colour = OutputColour(style.LineColor);
  int patternLength = 0;
  const bool special = style.LineStyle >= 32;
  const bool dashed = DashPattern(style.LineStyle, &patternLength) != nullptr;
  // Dashed and special lines are broken up by their walkers, so their pen is solid; a pen style on
  // top would break the pieces again. Other styles are left to the GDI pen.
  HPEN pen = dashed || special ? CreatePen(PS_SOLID, width, colour)
                               : CreatePen(GetLineStylePen(style.LineStyle), width, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  SetROP2(dc, R2_COPYPEN);
  DashWalker& dashes = Dashes();
  // The walkers outlive the record, so the phase left by the one before must be cleared here.
  dashes.Restart();
  SpecialLineWalker& specials = SpecialLines();
  specials.Restart();
  LineColour() = colour;
  // The dash unit is the largest of the pen width, one pixel and the line width factor: width 0
  // with factor 0.5 gives 1, width 3 with factor 1.5 gives 3.
  const double unit = std::max({static_cast<double>(width), 1.0, Factors().lineWidthFactor});
  for (int i = 0; i + 1 < count; ++i) {
    double x1, y1, x2, y2;
    DrawingToDevicePointExact(s->elementPoints[i].x, s->elementPoints[i].y, &x1, &y1);
    DrawingToDevicePointExact(s->elementPoints[i + 1].x, s->elementPoints[i + 1].y, &x2, &y2);
    // The ends are changed in place to the clipped ones. After a refused segment the next one is
    // no longer joined to the line drawn so far, so the pattern starts anew.
    if (!ClipSegment(&x1, &y1, &x2, &y2, Factors().clip)) {
      dashes.Restart();
      specials.Restart();
      continue;
    }
    if (special) {
      specials.Segment(x1, y1, x2, y2, style.LineStyle, Factors().mmPerPixelX);
    } else if (dashed) {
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
    // The first pass keeps the first and the last point, as they lack a neighbour on one side.
    if (i > 0 && i + 1 < count) {
      // The segment starts at the last kept point, not at the previous input point. For (0,0),
      // (5,0.005), (10,0) the foot is (5,0), 0.005 away, so the middle point goes.
      const DrawPoint segment[2] = {out[n - 1], in[i + 1]};
      DrawPoint foot{};
      if (PontVetiteseSzakaszra(&in[i], segment, &foot) && fabs(foot.x - in[i].x) < 0.01 &&
          fabs(foot.y - in[i].y) < 0.01)
        continue;
    }
    out[n++] = in[i];
  }
  // The second pass works in place: m does not run ahead of i, so no point is overwritten before
  // it is read.
  int m = 0;
  for (int i = 0; i < n; ++i) {
    if (m > 0 && fabs(out[i].x - out[m - 1].x) < 0.01 && fabs(out[i].y - out[m - 1].y) < 0.01) continue;
    out[m++] = out[i];
  }
  return m;
}

bool& FillCleaningSwitch() {
  static bool on = true;
  return on;
}

// The element buffer's polygon filled with the element's brush.
void FillElementPolygon() {
  DrawingSettingsBlock* s = Settings();
  HDC dc = Printer().dc;
  if (!s || !dc) return;
  DrawPoint points[DC_MAX_LINE_POINTS];
  const int stored = std::max(0, std::min<int>(s->elementPointCount, DC_MAX_LINE_POINTS));
  int count = stored;
  if (AreaFillCleaning()) {
    count = SimplifiedPolygon(s->elementPoints, stored, points);
    if (count < 3) return;
    // Three points that end where they began are a line there and back, with no area to fill.
    if (count == 3 && points[0].x == points[2].x && points[0].y == points[2].y) return;
  } else {
    // Every point as it comes, repeated ones and all.
    if (count < 1) return;
    std::copy(s->elementPoints, s->elementPoints + count, points);
  }
  POINT device[DC_MAX_LINE_POINTS];
  LONG minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0;
    DrawingToDevicePoint(points[i].x, points[i].y, &x, &y);
    device[i] = POINT{x, y};
    // The first point sets the bounds; starting from 0 would stretch them to the page corner.
    minX = i ? std::min<LONG>(minX, x) : x;
    maxX = i ? std::max<LONG>(maxX, x) : x;
    minY = i ? std::min<LONG>(minY, y) : y;
    maxY = i ? std::max<LONG>(maxY, y) : y;
  }
  const RECT& page = Factors().clip;
  // A polygon wholly beside the page is skipped; one that is partly on it goes to GDI uncut.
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
      // R2_MASKPEN combines the brush with the paper by AND, so white parts of the brush leave
      // what was drawn before.
      rop = R2_MASKPEN;
      break;
    case 2: {
      // Pattern bitmaps 0..111 of the host; a higher number draws nothing.
      if (fill.BrushType < 0 || fill.BrushType > 111) return;
      LOGBRUSH pattern{BS_PATTERN, colour, reinterpret_cast<ULONG_PTR>(GetPatternBitmap(fill.BrushType))};
      brush = CreateBrushIndirect(&pattern);
      // The origin takes effect when the brush is next selected, so it is set before SelectObject;
      // patterns of neighbouring areas then line up on the page.
      SetBrushOrgEx(dc, 0, 0, nullptr);
      // GDI ignores the colour in a BS_PATTERN brush; a monochrome pattern takes it from the
      // context's text colour.
      SetTextColor(dc, colour);
      rop = R2_MASKPEN;
      break;
    }
    default: brush = CreateSolidBrush(RGB(255, 255, 255)); break;
  }
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  // The null pen leaves out the outline. It is a stock object and is not deleted.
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
  // fmod keeps the sign of its first argument: -90 stays -90 and becomes 270 below, while 450
  // gives 90.
  double a = fmod(angle, 360.0);
  return a < 0 ? a + 360.0 : a;
}

}  // namespace

void SetAreaFillCleaning(bool on) { FillCleaningSwitch() = on; }
bool AreaFillCleaning() { return FillCleaningSwitch(); }

double ResolutionOf(int widthNumber) {
  // Degrees per segment of an arc by line width: finer for the wider lines.
  static const double kResolution[8] = {5, 5, 4, 4, 3, 3, 2, 2};
  return kResolution[widthNumber & 7];
}

COLORREF OutputColour(int colourNumber) {
  const DrawingSettingsBlock* s = Settings();
  // Without settings, or with black printing on, lines, texts and fills that ask here come out
  // black. Otherwise the number is masked to the 32 table entries, so 33 uses entry 1.
  if (!s || s->printBlackText == 1) return RGB(0, 0, 0);
  return static_cast<COLORREF>(s->colourTable[colourNumber & 31]);
}

// Expects an angle from 0 to below 360, as Normalised gives it. Both ends count: 120 and 300 are
// turned, 90 and 301 are not.
bool TurnedUpright(double angle) { return angle >= 120 && angle <= 300; }

void OutputLine() { DrawElementPolyline(); }

void OutputArc() {
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  // The conversion fills the element buffer's points, which the polyline then reads; a result of 0
  // or less means nothing to draw.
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
  // Filled arcs use a step of 1 regardless of line width, finer than the 2 to 5 that ResolutionOf
  // gives for outlines.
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
  // An undefined font is font 0.
  const int font = style.font_number;
  const int length = std::min<int>(std::max<int>(s->elementTextLength, 0), DC_MAX_TEXT_LENGTH);
  SetTextColor(dc, OutputColour(style.TextColor));
  const DeviceFactors& f = Factors();
  const PrinterState& p = Printer();
  const double scale = z->drawingScale;
  // The shorter side of the sheet in pixels: 420 by 297 mm at 0.1 mm per pixel and rate 1 gives
  // 2970. Text higher or wider than that is dropped below.
  const double limit = std::min(z->sheetWidth * p.paperRateX / f.mmPerPixelX, z->sheetHeight * p.paperRateY / f.mmPerPixelY);
  const bool fixed = style.TextMeret != 0;
  double height = style.TextHeigth, width = style.TextWidht;
  // A size of practically zero counts as 1 mm on paper: for scaled text 1/scale is multiplied by
  // the scale again below. The test for scale 0 avoids the division.
  if (height < 1.2e-7) height = fixed || scale == 0 ? 1 : 1 / scale;
  if (width < 1.2e-7) width = fixed || scale == 0 ? 1 : 1 / scale;
  // Scaled text of height 2.5 at scale 2, with 0.1 mm per pixel and rate 1, becomes 50 pixels;
  // fixed text ignores the drawing scale and becomes 25.
  const double pixelHeight = (fixed ? height : scale * height) / f.mmPerPixelY * p.paperRateY;
  const double pixelWidth = (fixed ? width : scale * width) / f.mmPerPixelX * p.paperRateX;
  if (pixelHeight > limit || pixelWidth > limit) return;
  const bool keep = style.Atfordul != 0;
  double angle = Normalised(style.TextDirection);
  // Text that would stand on its head is turned by half a circle: 180 becomes 0 and 270 becomes
  // 90. DrawTextWithFont moves the starting corner to match.
  if (!keep && TurnedUpright(angle)) angle = Normalised(angle + 180);
  auto draw = [&](const DrawPoint& at, const char* text, int textLength, int fontNumber) {
    int px = 0, py = 0;
    DrawingToDevicePoint(at.x, at.y, &px, &py);
    // A number outside 0 to 7, or a font without a name in the size block, falls back to font 0.
    if (fontNumber < 0 || fontNumber >= 8 || !z->fonts[fontNumber][0]) fontNumber = 0;
    DrawTextWithFont(angle, px, py, static_cast<int>(pixelHeight), static_cast<int>(pixelWidth), text, textLength,
                     fontNumber, style.TextPosition, keep, false);
  };
  ForEachTextLine(style, s->elementTextPoint, angle, s->elementText, length,
                  [&](const DrawPoint& at, const char* text, int textLength, int fontNumber) {
                    draw(at, text, textLength, fontNumber < 0 ? font : fontNumber);
                  });
}

// Hands the text and its translations to the callback one by one, with the position of each. Font
// -1 stands for the record's own font.
void ForEachTextLine(const TextStyleData& style, const DrawPoint& at, double angle, const char* text, int length,
                     const TextLine& line) {
  TranslationSettings translation;
  GetTranslationSettings(&translation);
  if (!translation.enabled || !style.translation_flag) {
    line(at, text, length, -1);
    return;
  }
  const bool fixed = style.TextMeret != 0;
  const int options = translation.options;
  DrawPoint next = at;
  // The original is left out just when translations are shown and set to stand alone. The position
  // moves on after a line is given, so the first translation then takes the original's place.
  if (!((options & DC_TRANSLATE_SHOWN) && (options & DC_TRANSLATE_ONLY))) {
    line(next, text, length, -1);
    TranslateTranszfom(fixed, style.TextHeigth, angle, translation.lineDistance, &next);
  }
  if (!(options & DC_TRANSLATE_SHOWN)) return;
  // Both translations use this buffer, so the callback must be done with the text when it returns.
  char translated[DC_TEXT_FIELD];
  int32_t translatedLength = 0;
  if (options & DC_TRANSLATE_FIRST) {
    TranslateText(text, length, translated, &translatedLength, 1);
    line(next, translated, translatedLength, translation.firstFont);
    TranslateTranszfom(fixed, style.TextHeigth, angle, translation.lineDistance, &next);
  }
  // Compared with the whole mask: each bit of DC_TRANSLATE_SECOND must be set, whereas one
  // matching bit is enough for the first translation.
  if ((options & DC_TRANSLATE_SECOND) == DC_TRANSLATE_SECOND) {
    TranslateText(text, length, translated, &translatedLength, 2);
    line(next, translated, translatedLength, translation.secondFont);
  }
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
  // Escapement counts tenths of a degree; exactly 90 and 180 degrees are shifted by one tenth.
  if (logFont.lfEscapement == 900) logFont.lfEscapement = 899;
  if (logFont.lfEscapement == 1800) logFont.lfEscapement = 1799;
  // In GDI's compatible mode the characters turn with the line, so both angles are kept equal.
  logFont.lfOrientation = logFont.lfEscapement;
  HFONT font = CreateFontIndirectA(&logFont);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE extent{0, 0};
  // Measured after the font is selected, or the extent would be that of the former font. It is the
  // size of the unturned text.
  GetTextExtentPoint32A(dc, text, length, &extent);
  const double cx = extent.cx, cy = extent.cy;
  // Start of the text box relative to the record's point, in box widths and heights, y downwards:
  // entry 0 puts the point at the lower left corner, 4 at the centre, 8 at the upper right.
  // Numbers outside 0 to 8 use entry 0.
  static const double kStart[9][2] = {{0, -1}, {-0.5, -1}, {-1, -1}, {0, -0.5}, {-0.5, -0.5},
                                      {-1, -0.5}, {0, 0},  {-0.5, 0}, {-1, 0}};
  const int a = alignment >= 0 && alignment <= 8 ? alignment : 0;
  const double sx = kStart[a][0] * cx, sy = kStart[a][1] * cy;
  // The record's own angle: the one before the upright turn.
  const double own = Normalised(s->elementTextStyle.TextDirection);
  const double r = own * 6.2831850 / 360;
  // Turns an offset anticlockwise about the record's point, with y downwards on the device: at 90
  // degrees the offset (10, 0) ends up 10 pixels above the point.
  auto turned = [&](double ox, double oy, int* tx, int* ty) {
    *tx = x + static_cast<int>(floor(ox * cos(r) + oy * sin(r)));
    *ty = y + static_cast<int>(floor(oy * cos(r) - ox * sin(r)));
  };
  int startX, startY, oppositeX, oppositeY;
  turned(sx, sy, &startX, &startY);
  turned(sx + cx, sy + cy, &oppositeX, &oppositeY);
  // Text turned by 180 degrees must start from the opposite corner of its box to cover the same
  // place on the paper.
  const bool fromOpposite = !keepAsDrawn && TurnedUpright(own);
  SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
  TextOutA(dc, fromOpposite ? oppositeX : startX, fromOpposite ? oppositeY : startY, text, length);
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, old);
  DeleteObject(font);
}

}  // namespace pageoutput
