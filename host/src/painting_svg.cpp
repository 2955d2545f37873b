#include "painting_svg.h"

#include <math.h>
#include <stdio.h>

#include <algorithm>

#include "standin/codepage.h"

namespace host {

namespace {

using standin::gdi::Call;
using standin::gdi::DrawOp;

std::string Colour(COLORREF c) {
  char b[8];
  snprintf(b, sizeof b, "#%02x%02x%02x", static_cast<unsigned>(c & 0xFF), static_cast<unsigned>((c >> 8) & 0xFF),
           static_cast<unsigned>((c >> 16) & 0xFF));
  return b;
}

std::string Num(double v) {
  char b[32];
  snprintf(b, sizeof b, "%.1f", v);
  std::string s(b);
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

// Windows-1250 text as XML character data.
std::string XmlText(const std::string& text) {
  std::string out;
  for (char ch : standin::ToUtf8(text, CP_1250)) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t') out.push_back(ch);
    }
  }
  return out;
}

struct Offset {
  int x, y;
};

std::string At(const Offset& o, LONG x, LONG y) { return Num(x + o.x) + "," + Num(y + o.y); }

std::string RectElement(const Offset& o, const RECT& r, const std::string& fill, const std::string& stroke) {
  return "<rect x=\"" + Num(r.left + o.x) + "\" y=\"" + Num(r.top + o.y) + "\" width=\"" + Num(r.right - r.left) +
         "\" height=\"" + Num(r.bottom - r.top) + "\" fill=\"" + fill + "\" stroke=\"" + stroke + "\"/>";
}

std::string Fill(const DrawOp& op) { return op.brush.style == BS_NULL ? "none" : Colour(op.brush.color); }

// A hatched brush as an SVG pattern of its lines, 8 pixels apart as the GDI hatches are, defined
// in place; "" for any other brush.
std::string HatchPattern(const DrawOp& op, std::string* fill) {
  if (op.brush.style != BS_HATCHED) return "";
  static const char* const kLines[6] = {"M0,4 H8", "M4,0 V8", "M0,0 L8,8", "M0,8 L8,0", "M0,4 H8 M4,0 V8",
                                        "M0,0 L8,8 M0,8 L8,0"};
  const unsigned kind = op.brush.hatch < 6 ? static_cast<unsigned>(op.brush.hatch) : 3;
  static unsigned serial = 0;
  const std::string id = "hatch" + std::to_string(++serial);
  *fill = "url(#" + id + ")";
  return "<defs><pattern id=\"" + id + "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\"><path d=\"" +
         kLines[kind] + "\" stroke=\"" + Colour(op.brush.color) + "\" stroke-width=\"1\"/></pattern></defs>";
}
// A pattern brush of a monochrome bitmap as an SVG pattern of its 8 x 8 pixels: the clear bits in
// the text colour, the set ones left open (the printer output draws its patterns over what is
// below); "" for any other brush.
std::string BitmapPattern(const DrawOp& op, std::string* fill) {
  if (op.brush.style != BS_PATTERN || !op.brush.patternKnown) return "";
  std::string path;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (!(op.brush.pattern[y] & (0x80 >> x))) path += "M" + Num(x) + "," + Num(y) + "h1v1h-1z";
  static unsigned serial = 0;
  const std::string id = "pattern" + std::to_string(++serial);
  *fill = "url(#" + id + ")";
  return "<defs><pattern id=\"" + id + "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\"><path d=\"" + path +
         "\" fill=\"" + Colour(op.textColor) + "\"/></pattern></defs>";
}
std::string Stroke(const DrawOp& op) { return op.pen.style == PS_NULL ? "none" : Colour(op.pen.color); }

// The ends and corners of a wide pen's line as GDI draws them: a pen wider than one pixel is
// geometric, round at its ends and corners unless ExtCreatePen asked for others. (A line drawn as
// many short pieces, an arc's outline, stays one smooth line so.)
std::string PenEnds(const DrawOp& op) {
  if (op.pen.width <= 1) return "";
  const UINT cap = op.pen.style & PS_ENDCAP_MASK, join = op.pen.style & PS_JOIN_MASK;
  const char* ends = cap == PS_ENDCAP_FLAT ? "butt" : cap == PS_ENDCAP_SQUARE ? "square" : "round";
  const char* corners = join == PS_JOIN_BEVEL ? "bevel" : join == PS_JOIN_MITER ? "miter" : "round";
  return std::string(" stroke-linecap=\"") + ends + "\" stroke-linejoin=\"" + corners + "\"";
}

std::string Points(const Offset& o, const std::vector<POINT>& points) {
  std::string s;
  for (const POINT& p : points) s += (s.empty() ? "" : " ") + At(o, p.x, p.y);
  return s;
}

std::string Base64(const std::string& bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t n = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16 |
                       (i + 1 < bytes.size() ? static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8 : 0) |
                       (i + 2 < bytes.size() ? static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 2])) : 0);
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

// The source rows of a StretchDIBits as an image stretched into its target rectangle: the rows'
// bitmap file embedded, its columns from the source rectangle's left.
std::string DibImage(const Offset& o, const DrawOp& op) {
  const LONG width = op.rect.right - op.rect.left, height = op.rect.bottom - op.rect.top;
  const LONG columns = op.source.right - op.source.left, rows = op.source.bottom - op.source.top;
  if (width <= 0 || height <= 0 || columns <= 0 || rows <= 0 || op.size.cx <= 0) return "";
  return "<svg x=\"" + Num(op.rect.left + o.x) + "\" y=\"" + Num(op.rect.top + o.y) + "\" width=\"" + Num(width) +
         "\" height=\"" + Num(height) + "\" viewBox=\"" + Num(op.source.left) + " 0 " + Num(columns) + " " + Num(rows) +
         "\" preserveAspectRatio=\"none\"><image width=\"" + Num(op.size.cx) + "\" height=\"" + Num(rows) +
         "\" preserveAspectRatio=\"none\" href=\"data:image/bmp;base64," + Base64(op.image) + "\"/></svg>";
}

// A GDI call as SVG (calls that leave no mark of their own give nothing).
std::string GdiElement(const Offset& o, const DrawOp& op) {
  switch (op.call) {
    case Call::FillRect: return RectElement(o, op.rect, Colour(op.brush.color), "none");
    case Call::FrameRect: return RectElement(o, op.rect, "none", Colour(op.brush.color));
    case Call::Rectangle:
    case Call::RoundRect: return RectElement(o, op.rect, Fill(op), Stroke(op));
    case Call::DrawFrameControl:
    case Call::DrawEdge: return RectElement(o, op.rect, op.call == Call::DrawFrameControl ? "#d4d0c8" : "none", "#808080");
    case Call::Ellipse:
      return "<ellipse cx=\"" + Num((op.rect.left + op.rect.right) / 2.0 + o.x) + "\" cy=\"" +
             Num((op.rect.top + op.rect.bottom) / 2.0 + o.y) + "\" rx=\"" + Num((op.rect.right - op.rect.left) / 2.0) +
             "\" ry=\"" + Num((op.rect.bottom - op.rect.top) / 2.0) + "\" fill=\"" + Fill(op) + "\" stroke=\"" + Stroke(op) +
             "\"/>";
    case Call::LineTo:
    case Call::Polyline:
      if (op.points.size() < 2) return "";
      return "<polyline points=\"" + Points(o, op.points) + "\" fill=\"none\" stroke=\"" + Stroke(op) + "\" stroke-width=\"" +
             Num(std::max(1, op.pen.width)) + "\"" + PenEnds(op) + "/>";
    case Call::Polygon: {
      if (op.points.size() < 3) return "";
      std::string fill = Fill(op);
      const std::string pattern = HatchPattern(op, &fill) + BitmapPattern(op, &fill);
      return pattern + "<polygon points=\"" + Points(o, op.points) + "\" fill=\"" + fill + "\" stroke=\"" + Stroke(op) + "\"/>";
    }
    case Call::SetPixel:
      if (op.points.empty()) return "";
      return RectElement(o, RECT{op.points[0].x, op.points[0].y, op.points[0].x + 1, op.points[0].y + 1}, Colour(op.color), "none");
    case Call::TextOut:
    case Call::ExtTextOut:
    case Call::DrawText: {
      if (op.text.empty() || op.points.empty()) return "";
      // The point is the line's top-left corner; the baseline lies four fifths of the cell below.
      const int cell = op.font.height > 0 ? static_cast<int>(op.font.height) : op.font.height < 0 ? static_cast<int>(-op.font.height * 5 / 4) : 16;
      std::string out;
      if (op.call == Call::ExtTextOut && (op.flags & ETO_OPAQUE)) out = RectElement(o, op.rect, Colour(op.bkColor), "none");
      // A font's escapement (tenths of a degree, counterclockwise on the device) turns the line
      // about its reference point, the baseline with it.
      const LONG x = op.points[0].x + o.x, y = op.points[0].y + o.y;
      std::string turn;
      if (op.font.escapement % 3600 != 0)
        turn = " transform=\"rotate(" + Num(-op.font.escapement / 10.0) + " " + Num(x) + " " + Num(y) + ")\"";
      const int size = cell * 4 / 5;
      if (op.font.width <= 0 || size <= 0)
        return out + "<text x=\"" + Num(x) + "\" y=\"" + Num(y + size) + "\" font-size=\"" + Num(size) + "\"" + turn +
               " fill=\"" + Colour(op.textColor) + "\">" + XmlText(op.text) + "</text>";
      // A font asked for its character width (lfWidth, the average width GDI gives its characters):
      // the line is as wide as GDI measures it, so that an aligned text stands where it was aligned
      // and a frame drawn round it holds it. It is set in a monospaced face (0.602 of the size per
      // character, as wide as textLength gives it) and scaled along the line to that width.
      constexpr double kMonospaceAdvance = 0.602;
      const double natural = kMonospaceAdvance * size * static_cast<double>(op.text.size());
      const double scale = op.font.width / (kMonospaceAdvance * size);
      std::string along = " transform=\"";
      if (op.font.escapement % 3600 != 0) along += "rotate(" + Num(-op.font.escapement / 10.0) + " " + Num(x) + " " + Num(y) + ") ";
      char factor[32];
      snprintf(factor, sizeof factor, "%.4f", scale);  // finer than a pixel over a long line
      along += "translate(" + Num(x) + "," + Num(y) + ") scale(" + factor + ",1) translate(" + Num(-x) + "," + Num(-y) + ")\"";
      return out + "<text x=\"" + Num(x) + "\" y=\"" + Num(y + size) + "\" font-size=\"" + Num(size) +
             "\" font-family=\"monospace\" textLength=\"" + Num(natural) + "\" lengthAdjust=\"spacingAndGlyphs\"" + along +
             " fill=\"" + Colour(op.textColor) + "\">" + XmlText(op.text) + "</text>";
    }
    case Call::StretchDIBits:
      if (!op.image.empty()) return DibImage(o, op);
      return RectElement(o, op.rect, "none", "#a0a0a0");
    case Call::BitBlt:
    case Call::StretchBlt:
    case Call::DrawIcon:
    case Call::DrawImage: return RectElement(o, op.rect, "none", "#a0a0a0");
    default: return "";
  }
}

// An item of the drawing library at the pixels it fell on.
std::string ItemElement(const Offset& o, const drawcore::DisplayItem& d) {
  using drawcore::DisplayOp;
  if (d.mask == 0 || d.screen.empty()) return "";
  const std::string colour = Colour(d.colour);
  const double upp = d.unitsPerPixel > 0 ? d.unitsPerPixel : 1.0;
  switch (d.op) {
    case DisplayOp::Line:
      if (d.screen.size() < 2) return "";
      return "<polyline points=\"" + Points(o, d.screen) + "\" fill=\"none\" stroke=\"" + colour + "\"/>";
    case DisplayOp::FilledPolygon:
      if (d.screen.size() < 3) return "";
      return "<polygon points=\"" + Points(o, d.screen) + "\" fill=\"" + colour + "\" stroke=\"none\"/>";
    case DisplayOp::Arc:
    case DisplayOp::FilledArc:
    case DisplayOp::Ellipse:
    case DisplayOp::FilledEllipse: {
      if (d.screen.size() < 2) return "";
      // Arcs by their box corners, ellipses by their centre and radii; both shown whole.
      const bool arc = d.op == DisplayOp::Arc || d.op == DisplayOp::FilledArc;
      const double cx = arc ? (d.screen[0].x + d.screen[1].x) / 2.0 : d.screen[0].x;
      const double cy = arc ? (d.screen[0].y + d.screen[1].y) / 2.0 : d.screen[0].y;
      const double rx = arc ? fabs(d.screen[1].x - d.screen[0].x) / 2.0 : fabs(d.points[1].x) / upp;
      const double ry = arc ? fabs(d.screen[1].y - d.screen[0].y) / 2.0 : fabs(d.points[1].y) / upp;
      const bool filled = d.op == DisplayOp::FilledArc || d.op == DisplayOp::FilledEllipse;
      return "<ellipse cx=\"" + Num(cx + o.x) + "\" cy=\"" + Num(cy + o.y) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) +
             "\" fill=\"" + (filled ? colour : "none") + "\" stroke=\"" + colour + "\"/>";
    }
    case DisplayOp::Text: {
      if (d.text.empty()) return "";
      const double size = std::max(4.0, (d.height > 0 ? d.height : 2.5) / upp);
      const std::string at = At(o, d.screen[0].x, d.screen[0].y);
      return "<text x=\"" + Num(d.screen[0].x + o.x) + "\" y=\"" + Num(d.screen[0].y + o.y) + "\" font-size=\"" + Num(size) +
             "\" transform=\"rotate(" + Num(-d.angle) + " " + at + ")\" fill=\"" + colour + "\">" + XmlText(d.text) + "</text>";
    }
    case DisplayOp::Symbol:
    case DisplayOp::Cross: {
      const double r = std::max(1.0, (d.height > 0 ? d.height / 2 : 1.0) / upp);
      return "<circle cx=\"" + Num(d.screen[0].x + o.x) + "\" cy=\"" + Num(d.screen[0].y + o.y) + "\" r=\"" + Num(r) +
             "\" fill=\"none\" stroke=\"" + colour + "\"/>";
    }
    default: return "";
  }
}

}  // namespace

std::string PaintingSvg(const std::vector<PaintedWindow>& windows) {
  LONG width = 1, height = 1;
  for (const PaintedWindow& w : windows) {
    width = std::max(width, w.origin.x + w.size.cx);
    height = std::max(height, w.origin.y + w.size.cy);
  }
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) + "\" height=\"" + Num(height) +
         "\" viewBox=\"0 0 " + Num(width) + " " + Num(height) + "\" font-family=\"sans-serif\">\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  for (const PaintedWindow& w : windows) {
    const Offset o{static_cast<int>(w.origin.x), static_cast<int>(w.origin.y)};
    out += "<g>\n";
    for (const DrawOp& op : w.painting.ops) {
      const std::string e = GdiElement(o, op);
      if (!e.empty()) out += e + "\n";
    }
    for (const drawcore::DisplayItem& d : w.items) {
      const std::string e = ItemElement(o, d);
      if (!e.empty()) out += e + "\n";
    }
    out += "</g>\n";
  }
  out += "</svg>\n";
  return out;
}

std::string PrintedPageSvg(const standin::gdi::PrintedDocument& document, int page) {
  if (page < 1 || static_cast<size_t>(page) > document.pages.size()) return std::string();
  PaintedWindow sheet;
  sheet.painting = document.pages[static_cast<size_t>(page - 1)];
  sheet.size = document.pageSize;
  return PaintingSvg({sheet});
}

}  // namespace host
