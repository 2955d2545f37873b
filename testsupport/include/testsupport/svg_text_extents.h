// The texts of a sheet picture (the stand-in's SVG) that cross a line of the picture or reach
// beyond the sheet, found by their extents: a text is the box its visible characters take (the
// text's width as the host measures it (data-width), its blanks at either end left out, from the baseline to
// the capital height), turned about its anchor as drawn. A line crosses a text when it passes
// through that box shrunk by a tolerance, so that a rule that only touches a text does not count.
#pragma once

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace testsupport {

struct SvgTextBox {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;  // unturned, picture coordinates (y downwards)
  double angle = 0, cx = 0, cy = 0;                 // turned by angle (degrees, as SVG) about (cx, cy)
};

struct SvgSegment {
  double x1, y1, x2, y2;
};

struct SvgSheet {
  double left = 0, top = 0, width = 0, height = 0;  // the view box
  std::vector<SvgTextBox> texts;
  std::vector<SvgSegment> lines;
};

inline std::string SvgUnescape(std::string s) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& e : kEntities)
    for (size_t at = s.find(e.first); at != std::string::npos; at = s.find(e.first, at + 1)) s.replace(at, strlen(e.first), e.second);
  return s;
}

// The characters of a text as drawn: a multi-byte UTF-8 character counts once.
inline size_t SvgCharacters(const std::string& s, size_t from, size_t to) {
  size_t n = 0;
  for (size_t i = from; i < to; ++i) n += (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
  return n;
}

inline SvgSheet ReadSvgSheet(const std::string& svg) {
  SvgSheet sheet;
  std::smatch m;
  if (std::regex_search(svg, m, std::regex("viewBox=\"([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+)\""))) {
    sheet.left = atof(m[1].str().c_str());
    sheet.top = atof(m[2].str().c_str());
    sheet.width = atof(m[3].str().c_str());
    sheet.height = atof(m[4].str().c_str());
  }
  const std::regex attribute("([a-zA-Z:-]+)=\"([^\"]*)\"");
  const std::regex textElement("<text ([^>]*)>([^<]*)</text>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), textElement); it != std::sregex_iterator(); ++it) {
    std::map<std::string, std::string> a;
    const std::string attributes = (*it)[1].str();
    for (auto at = std::sregex_iterator(attributes.begin(), attributes.end(), attribute); at != std::sregex_iterator(); ++at)
      a[(*at)[1].str()] = (*at)[2].str();
    const std::string text = SvgUnescape((*it)[2].str());
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const size_t last = text.find_last_not_of(' ') + 1;
    const double n = static_cast<double>(SvgCharacters(text, 0, text.size()));
    const double x = atof(a["x"].c_str()), y = atof(a["y"].c_str());
    const double size = a.count("font-size") ? atof(a["font-size"].c_str()) : 2.5;
    // The host's width where the picture gives it (data-width), else the drawn length.
    const double length = a.count("data-width")   ? atof(a["data-width"].c_str())
                          : a.count("textLength") ? atof(a["textLength"].c_str())
                                                  : 0.6 * size * n;
    const std::string anchor = a["text-anchor"];
    const double start = anchor == "middle" ? x - length / 2 : anchor == "end" ? x - length : x;
    SvgTextBox box;
    box.text = text;
    box.left = start + length * static_cast<double>(SvgCharacters(text, 0, first)) / n;
    box.right = start + length * static_cast<double>(SvgCharacters(text, 0, last)) / n;
    const std::string dy = a["dy"];
    const double shift = dy.size() > 2 && dy.compare(dy.size() - 2, 2, "em") == 0 ? atof(dy.c_str()) * size : atof(dy.c_str());
    box.bottom = y + shift;
    box.top = box.bottom - 0.7 * size;
    box.cx = x;
    box.cy = y;
    std::smatch r;
    const std::string transform = a["transform"];
    if (std::regex_search(transform, r, std::regex("rotate\\(([-0-9.e]+)(?: ([-0-9.e]+),([-0-9.e]+))?\\)"))) {
      box.angle = atof(r[1].str().c_str());
      if (r[2].matched) {
        box.cx = atof(r[2].str().c_str());
        box.cy = atof(r[3].str().c_str());
      }
    }
    sheet.texts.push_back(box);
  }
  const std::regex shape("<(polyline|polygon) points=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), shape); it != std::sregex_iterator(); ++it) {
    std::vector<std::pair<double, double>> points;
    const std::string list = (*it)[2].str();
    for (size_t at = 0; at < list.size();) {
      char* end = nullptr;
      const double px = strtod(list.c_str() + at, &end);
      if (!end || *end != ',') break;
      const double py = strtod(end + 1, &end);
      points.push_back({px, py});
      at = static_cast<size_t>(end - list.c_str());
      while (at < list.size() && list[at] == ' ') ++at;
    }
    if ((*it)[1].str() == "polygon" && !points.empty()) points.push_back(points.front());
    for (size_t i = 1; i < points.size(); ++i)
      sheet.lines.push_back({points[i - 1].first, points[i - 1].second, points[i].first, points[i].second});
  }
  return sheet;
}

// The box's corners, turned as drawn.
inline std::vector<std::pair<double, double>> SvgTextCorners(const SvgTextBox& b) {
  const double t = b.angle * M_PI / 180, c = cos(t), s = sin(t);
  std::vector<std::pair<double, double>> corners;
  for (const auto& p : {std::make_pair(b.left, b.top), std::make_pair(b.right, b.top), std::make_pair(b.right, b.bottom),
                        std::make_pair(b.left, b.bottom)}) {
    const double dx = p.first - b.cx, dy = p.second - b.cy;
    corners.push_back({b.cx + dx * c - dy * s, b.cy + dx * s + dy * c});
  }
  return corners;
}

// Whether the segment passes through the box shrunk by `tolerance` on every side: the segment is
// turned back into the box's frame and clipped against it.
inline bool SvgSegmentCrossesText(const SvgSegment& g, const SvgTextBox& b, double tolerance) {
  const double t = -b.angle * M_PI / 180, c = cos(t), s = sin(t);
  auto back = [&](double x, double y) {
    const double dx = x - b.cx, dy = y - b.cy;
    return std::make_pair(b.cx + dx * c - dy * s, b.cy + dx * s + dy * c);
  };
  const auto p = back(g.x1, g.y1), q = back(g.x2, g.y2);
  const double x0 = b.left + tolerance, x1 = b.right - tolerance, y0 = b.top + tolerance, y1 = b.bottom - tolerance;
  if (x0 >= x1 || y0 >= y1) return false;
  double t0 = 0, t1 = 1;
  const double dx = q.first - p.first, dy = q.second - p.second;
  const double edges[4][2] = {{-dx, p.first - x0}, {dx, x1 - p.first}, {-dy, p.second - y0}, {dy, y1 - p.second}};
  for (const auto& e : edges) {
    if (e[0] == 0) {
      if (e[1] < 0) return false;
      continue;
    }
    const double at = e[1] / e[0];
    if (e[0] < 0) t0 = std::max(t0, at);
    else t1 = std::min(t1, at);
  }
  return t0 <= t1;
}

// Every text of the picture that a line crosses or that reaches beyond the view box, one line of
// description each; empty when the picture is clean.
inline std::vector<std::string> SvgTextsCrossingLines(const std::string& svg, double tolerance = 0.15) {
  const SvgSheet sheet = ReadSvgSheet(svg);
  std::vector<std::string> found;
  auto point = [](double x, double y) {
    char text[64];
    snprintf(text, sizeof text, "(%.2f, %.2f)", x, y);
    return std::string(text);
  };
  for (const SvgTextBox& b : sheet.texts) {
    for (const SvgSegment& g : sheet.lines) {
      if (SvgSegmentCrossesText(g, b, tolerance)) {
        found.push_back("\"" + b.text + "\" crossed by the line " + point(g.x1, g.y1) + " - " + point(g.x2, g.y2));
        break;
      }
    }
    for (const auto& corner : SvgTextCorners(b)) {
      if (corner.first < sheet.left - 1e-6 || corner.first > sheet.left + sheet.width + 1e-6 ||
          corner.second < sheet.top - 1e-6 || corner.second > sheet.top + sheet.height + 1e-6) {
        found.push_back("\"" + b.text + "\" beyond the sheet at " + point(corner.first, corner.second));
        break;
      }
    }
  }
  return found;
}

}  // namespace testsupport
