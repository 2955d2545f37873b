// The SVG writer: a store's records or the display list as a picture, one group per layer, texts as
// SVG text, so that a person can look at a sheet and a test can compare one. Drawing y points up,
// SVG y down: a point (x, y) is drawn at (x, top - y).

#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <map>

#include "internal.h"
#include "standin/codepage.h"
#include "standin/path_map.h"

namespace drawcore {
namespace {

// The advance of a monospaced face's characters, in its height (the common sans monospace faces).
constexpr double kMonospaceAdvance = 0.602;


struct Frame {
  double left, top, width, height;
};

std::string Num(double v) {
  char b[32];
  snprintf(b, sizeof b, "%.3f", fabs(v) < 5e-4 ? 0.0 : v);
  std::string s(b);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string Colour(unsigned c) {
  char b[8];
  snprintf(b, sizeof b, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return b;
}

// The code page a text of a host font slot is in: the slot's character-set byte names it (Cyrillic
// Windows-1251, Greek Windows-1253); every other set, and a slot without a face (drawn in slot 0, as
// the printer does), is the installation's Windows-1250.
UINT SvgSlotCodePage(int slot) {
  const DrawingSizeBlock& z = Sizes();
  if (slot < 0 || slot >= 8 || !z.fonts[slot][0]) slot = 0;
  switch ((unsigned char)z.fonts[slot][41]) {
    case RUSSIAN_CHARSET: return CP_1251;
    case GREEK_CHARSET: return CP_1253;
    default: return CP_1250;
  }
}

// Single-byte text as XML character data: UTF-8, markup characters escaped, control characters
// (not allowed in XML) left out.
std::string XmlText(const std::string& text, UINT codePage = CP_1250) {
  std::string clean;
  for (unsigned char ch : text)
    if (ch >= 0x20 || ch == '\t') clean.push_back((char)ch);
  std::string out;
  for (char ch : standin::ToUtf8(clean, codePage)) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(ch);
    }
  }
  return out;
}

std::string Pt(const Frame& f, DrawPoint p) { return Num(p.x) + "," + Num(f.top - p.y); }

std::string PointList(const Frame& f, const std::vector<DrawPoint>& pts) {
  std::string s;
  for (const DrawPoint& p : pts) s += (s.empty() ? "" : " ") + Pt(f, p);
  return s;
}

std::string SvgElement(const Frame& f, const DisplayItem& d) {
  const std::string stroke = "stroke=\"" + Colour(d.colour) + "\"";
  const std::string fill = "fill=\"" + Colour(d.colour) + "\"";
  switch (d.op) {
    case DisplayOp::Line:
      if (d.points.size() < 2) return "";
      return "<polyline points=\"" + PointList(f, d.points) + "\" fill=\"none\" " + stroke + "/>";
    case DisplayOp::FilledPolygon:
      if (d.points.size() < 3) return "";
      return "<polygon points=\"" + PointList(f, d.points) + "\" " + fill + " " + stroke + "/>";
    case DisplayOp::Arc:
    case DisplayOp::FilledArc: {
      if (d.points.size() < 4) return "";
      const DrawPoint arc[4] = {d.points[0], d.points[1], d.points[2], d.points[3]};
      std::vector<DrawPoint> pts = ArcPolyline(arc, 5, d.op == DisplayOp::FilledArc);
      return d.op == DisplayOp::Arc ? "<polyline points=\"" + PointList(f, pts) + "\" fill=\"none\" " + stroke + "/>"
                                    : "<polygon points=\"" + PointList(f, pts) + "\" " + fill + " " + stroke + "/>";
    }
    case DisplayOp::Ellipse:
    case DisplayOp::FilledEllipse: {
      if (d.points.size() < 2) return "";
      const DrawPoint c = d.points[0];
      return "<ellipse cx=\"" + Num(c.x) + "\" cy=\"" + Num(f.top - c.y) + "\" rx=\"" + Num(fabs(d.points[1].x)) +
             "\" ry=\"" + Num(fabs(d.points[1].y)) + "\" transform=\"rotate(" + Num(-d.angle) + " " + Pt(f, c) +
             ")\" " + (d.op == DisplayOp::Ellipse ? std::string("fill=\"none\"") : fill) + " " + stroke + "/>";
    }
    case DisplayOp::Text: {
      if (d.points.empty() || d.text.empty()) return "";
      static const char* kAnchor[3] = {"start", "middle", "end"};
      const DrawPoint p = d.points[0];
      const double h = d.height > 0 ? d.height : 2.5;
      const int pos = d.textPosition < 0 ? 0 : d.textPosition;
      // The vertical alignment as a shift of the baseline (every renderer honours dy). The text is
      // as wide as the host measures it (its character width times its length, data-width): it is
      // set in a monospaced face whose characters are 0.602 of the height wide, scaled along the
      // text's own direction to the host's character width, so that a renderer draws it as wide
      // whether or not it honours textLength (given as the face's own width, which the scale takes
      // to the host's).
      const char* baseline = pos / 3 % 3 == 0 ? "" : (pos / 3 % 3 == 1 ? " dy=\"0.35em\"" : " dy=\"0.8em\"");
      const double n = (double)d.text.size();
      const double scale = d.width > 0 ? d.width / (kMonospaceAdvance * h) : 1.0;
      const std::string length = d.width > 0 ? " data-width=\"" + Num(d.width * n) + "\" textLength=\"" +
                                                   Num(kMonospaceAdvance * h * n) +
                                                   "\" lengthAdjust=\"spacingAndGlyphs\" font-family=\"monospace\""
                                             : "";
      // Blanks at either end or side by side are kept: they are part of the width the host
      // measures, and a renderer that dropped them would stretch the other characters over it.
      const bool blanks = d.text.front() == ' ' || d.text.back() == ' ' || d.text.find("  ") != std::string::npos;
      const std::string at = Pt(f, p);
      const std::string text = std::string("<text") + (blanks ? " xml:space=\"preserve\"" : "") + " x=\"" + Num(p.x) +
                               "\" y=\"" + Num(f.top - p.y) + "\" font-size=\"" + Num(h) + "\" text-anchor=\"" +
                               kAnchor[pos % 3] + "\"" + baseline + length + " transform=\"rotate(" + Num(-d.angle) + " " +
                               at + ")\" " + fill + ">" + XmlText(d.text, SvgSlotCodePage(d.font)) + "</text>";
      if (d.width <= 0) return text;
      // The scale along the text's direction: turned back, scaled about the anchor, turned again.
      const std::string anchor = Num(p.x) + "," + Num(f.top - p.y);
      return "<g transform=\"rotate(" + Num(-d.angle) + " " + at + ") translate(" + anchor + ") scale(" + Num(scale) +
             ",1) translate(" + Num(-p.x) + "," + Num(-(f.top - p.y)) + ") rotate(" + Num(d.angle) + " " + at + ")\">" +
             text + "</g>";
    }
    case DisplayOp::Symbol: {
      if (d.points.empty()) return "";
      const double r = d.height > 0 ? d.height / 2 : 1.0;
      return "<circle cx=\"" + Num(d.points[0].x) + "\" cy=\"" + Num(f.top - d.points[0].y) + "\" r=\"" + Num(r) +
             "\" fill=\"none\" " + stroke + "/>";
    }
    case DisplayOp::Bitmap: {
      if (d.points.size() < 2) return "";
      const DrawPoint c = d.points[0], size = d.points[1];
      return "<rect x=\"" + Num(c.x) + "\" y=\"" + Num(f.top - c.y - size.y) + "\" width=\"" + Num(size.x) +
             "\" height=\"" + Num(size.y) + "\" fill=\"none\" " + stroke + "><title>" + XmlText(d.text) + "</title></rect>";
    }
    case DisplayOp::Cross: {
      if (d.points.empty()) return "";
      const DrawPoint c = d.points[0];
      const double a = d.height / 2;
      return "<path d=\"M" + Pt(f, {c.x - a, c.y}) + " L" + Pt(f, {c.x + a, c.y}) + " M" + Pt(f, {c.x, c.y - a}) + " L" +
             Pt(f, {c.x, c.y + a}) + "\" fill=\"none\" " + stroke + "/>";
    }
    default:
      return "";
  }
}

// The sheet when the drawing-size block has one, else the items' extents with a margin.
Frame FrameOf(const std::vector<DisplayItem>& items) {
  const DrawingSizeBlock& z = Sizes();
  if (z.sheetWidth > 0 && z.sheetHeight > 0)
    return {z.originX, z.originY + z.sheetHeight, (double)z.sheetWidth, (double)z.sheetHeight};
  double lx = 1e300, ly = 1e300, hx = -1e300, hy = -1e300;
  for (const DisplayItem& d : items)
    for (const DrawPoint& p : d.points) {
      lx = fmin(lx, p.x);
      ly = fmin(ly, p.y);
      hx = fmax(hx, p.x);
      hy = fmax(hy, p.y);
    }
  if (lx > hx) return {0, 100, 100, 100};
  return {lx - 5, hy + 5, hx - lx + 10, hy - ly + 10};
}

std::string Render(const std::vector<DisplayItem>& items) {
  const Frame f = FrameOf(items);
  std::map<int, std::vector<const DisplayItem*>> layers;
  for (const DisplayItem& d : items)
    if (d.op != DisplayOp::Frame && d.mask != 0) layers[d.layer].push_back(&d);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(f.width) + "mm\" height=\"" + Num(f.height) +
         "mm\" viewBox=\"" + Num(f.left) + " 0 " + Num(f.width) + " " + Num(f.height) + "\">\n";
  out += "<g stroke-width=\"0.25\" font-family=\"sans-serif\">\n";
  const DrawingSizeBlock& z = Sizes();
  for (const auto& [layer, list] : layers) {
    std::string name = layer >= 1 && layer <= DC_LAYER_COUNT
                           ? std::string(z.layerNames[layer - 1], strnlen(z.layerNames[layer - 1], 32))
                           : std::string();
    out += "<g id=\"layer-" + std::to_string(layer) + "\" data-layer=\"" + std::to_string(layer) + "\"";
    if (!name.empty()) out += " data-name=\"" + XmlText(name) + "\"";
    out += ">\n";
    for (const DisplayItem* d : list) {
      const std::string e = SvgElement(f, *d);
      if (!e.empty()) out += e + "\n";
    }
    out += "</g>\n";
  }
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace

std::string SvgText(int which) {
  if (which == DC_SVG_DISPLAY) return Render(DisplayList());
  return Render(StoreDisplayItems(SlotStore(which == DC_SVG_PASTE ? 0 : 1), true));
}

}  // namespace drawcore

using namespace drawcore;

WIN32_API int DrawcoreWriteSvg(const char* windowsPath, int which) {
  if (!windowsPath) return 0;
  return WriteFileAtomic(standin::MapPath(windowsPath), SvgText(which)) ? 1 : 0;
}
