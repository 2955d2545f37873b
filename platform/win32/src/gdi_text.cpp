// Text: the deterministic metric (see win32/gdi.h), text output and DrawText's layout.

#include <algorithm>
#include <cstring>

#include "gdi_internal.h"

namespace standin::gdi {

Metric FontMetric(const LOGFONTA& font, LONG deviceHeight, LONG deviceWidth) {
  Metric m;
  int cell, character;
  if (deviceHeight > 0) {
    cell = static_cast<int>(deviceHeight);
    character = cell - (cell + 2) / 5;
  } else if (deviceHeight < 0) {
    character = static_cast<int>(-deviceHeight);
    cell = character + (character + 2) / 4;
  } else {
    cell = 16;
    character = cell - (cell + 2) / 5;
  }
  m.height = cell;
  m.internalLeading = cell - character;
  m.ascent = (4 * cell + 2) / 5;
  m.descent = cell - m.ascent;
  m.averageWidth = deviceWidth > 0 ? static_cast<int>(deviceWidth) : std::max(1, (2 * cell + 2) / 5);
  m.maxWidth = 2 * m.averageWidth;
  m.weight = font.lfWeight ? static_cast<int>(font.lfWeight) : FW_NORMAL;
  return m;
}

namespace {
LOGFONTA FontOf(const Dc& dc) {
  auto o = FindObject(dc.state.font);
  if (o && o->kind == ObjKind::Font) return o->font;
  return LOGFONTA{};
}
}  // namespace

Metric DeviceMetric(const Dc& dc) {
  LOGFONTA lf = FontOf(dc);
  LONG h = DeviceLengthY(dc, std::labs(lf.lfHeight));
  if (lf.lfHeight < 0) h = -h;
  LONG w = lf.lfWidth > 0 ? DeviceLengthX(dc, lf.lfWidth) : 0;
  return FontMetric(lf, h, w);
}

int DeviceTextWidth(const Dc& dc, int count) {
  if (count <= 0) return 0;
  int extra = static_cast<int>(DeviceLengthX(dc, dc.state.charExtra));
  return count * (DeviceMetric(dc).averageWidth + extra);
}

FontState FontStateOf(const Dc& dc) {
  LOGFONTA lf = FontOf(dc);
  FontState f;
  f.height = lf.lfHeight;
  f.width = lf.lfWidth;
  f.escapement = lf.lfEscapement;
  f.weight = lf.lfWeight;
  f.italic = lf.lfItalic;
  f.underline = lf.lfUnderline;
  f.strikeOut = lf.lfStrikeOut;
  f.charSet = lf.lfCharSet;
  f.face = lf.lfFaceName;
  return f;
}

}  // namespace standin::gdi

using namespace standin::gdi;

namespace {

// The box of a text drawn at a device reference point under the DC's text alignment.
RECT TextBox(const Dc& dc, POINT p, int width) {
  Metric m = DeviceMetric(dc);
  UINT a = dc.state.textAlign;
  LONG left = p.x;
  if ((a & TA_CENTER) == TA_CENTER)
    left = p.x - width / 2;
  else if (a & TA_RIGHT)
    left = p.x - width;
  LONG top = p.y;
  if ((a & TA_BASELINE) == TA_BASELINE)
    top = p.y - m.ascent;
  else if (a & TA_BOTTOM)
    top = p.y - m.height;
  return RECT{left, top, left + width, top + m.height};
}

// The reference point of a text call: the current position with TA_UPDATECP, which then
// moves on by the text's width.
POINT Reference(Dc& dc, int x, int y, int deviceWidth) {
  if (!(dc.state.textAlign & TA_UPDATECP)) return ToDevice(dc, x, y);
  POINT p = ToDevice(dc, dc.state.position.x, dc.state.position.y);
  LONG w = LogicalLengthX(dc, deviceWidth);
  if (dc.state.windowExt.cx * dc.state.viewportExt.cx < 0) w = -w;
  UINT a = dc.state.textAlign;
  if ((a & TA_CENTER) == TA_CENTER)
    w = 0;
  else if (a & TA_RIGHT)
    w = -w;
  dc.state.position.x += w;
  return p;
}

bool TextCall(HDC hdc, Call call, int x, int y, UINT options, const RECT* rect, LPCSTR text, int count, const INT* dx) {
  if (count < 0 || (count > 0 && !text)) return false;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dcp = FindDc(hdc);
  if (!dcp) return false;
  Dc& dc = *dcp;
  int width = DeviceTextWidth(dc, count);
  if (dx) {
    LONG sum = 0;
    for (int i = 0; i < count; ++i) sum += dx[i];
    width = static_cast<int>(DeviceLengthX(dc, sum));
  }
  DrawOp op;
  op.call = call;
  POINT p = Reference(dc, x, y, width);
  op.points = {p};
  op.rect = (rect && (options & (ETO_OPAQUE | ETO_CLIPPED))) ? ToDeviceRect(dc, *rect) : TextBox(dc, p, width);
  op.text.assign(text ? text : "", static_cast<size_t>(count));
  op.flags = options;
  op.font = FontStateOf(dc);
  RECT opaque = op.rect;
  if (!Record(dc, std::move(op))) return false;
  if (rect && (options & ETO_OPAQUE)) FillPixels(dc, opaque, dc.state.bkColor);
  return true;
}

// ---- DrawText layout ----

// A line with its prefix characters taken out: "&&" is one '&', "&x" is x underlined.
std::string WithoutPrefixes(const std::string& line) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '&') {
      if (i + 1 < line.size()) out += line[++i];
      continue;
    }
    out += line[i];
  }
  return out;
}

std::string ExpandTabs(const std::string& line, int tabChars) {
  std::string out;
  for (char c : line) {
    if (c == '\t') {
      size_t next = (out.size() / static_cast<size_t>(tabChars) + 1) * static_cast<size_t>(tabChars);
      out.append(next - out.size(), ' ');
    } else {
      out += c;
    }
  }
  return out;
}

// Greedy word wrap: words are separated by blanks; a word wider than the room stays whole on
// a line of its own.
std::vector<std::string> Wrap(const std::string& line, size_t roomChars) {
  std::vector<std::string> out;
  std::string current;
  size_t i = 0;
  while (i < line.size()) {
    size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    std::string word = line.substr(start, i - start);
    size_t blanks = 0;
    while (i < line.size() && line[i] == ' ') ++i, ++blanks;
    if (current.empty()) {
      current = word;
    } else if (current.size() + 1 + word.size() <= roomChars) {
      current += ' ' + word;
    } else {
      out.push_back(current);
      current = word;
    }
    if (i >= line.size() && blanks && current.size() + blanks <= roomChars) current.append(blanks, ' ');
  }
  out.push_back(current);
  return out;
}

// Shortens a line that is wider than the room to fit with "..." at its end, or, for a path, in
// its middle (the last part of the path kept).
std::string Ellipsis(const std::string& line, size_t roomChars, bool path) {
  if (line.size() <= roomChars) return line;
  const std::string dots = "...";
  if (path) {
    size_t slash = line.find_last_of('\\');
    if (slash != std::string::npos && slash > 0) {
      std::string tail = line.substr(slash);
      if (tail.size() + dots.size() <= roomChars)
        return line.substr(0, roomChars - tail.size() - dots.size()) + dots + tail;
      return dots + tail;
    }
  }
  if (roomChars <= dots.size()) return dots;
  return line.substr(0, roomChars - dots.size()) + dots;
}

}  // namespace

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count) {
  return TextCall(hdc, Call::TextOut, x, y, 0, nullptr, text, count, nullptr);
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx) {
  return TextCall(hdc, Call::ExtTextOut, x, y, options, rect, text, static_cast<int>(count), dx);
}

int DrawTextA(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format) {
  if (!text || !rect) return 0;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dcp = FindDc(hdc);
  if (!dcp) return 0;
  Dc& dc = *dcp;
  size_t n = count < 0 ? strlen(text) : static_cast<size_t>(count);
  std::string all(text, n);
  int tabChars = 8;
  if (format & DT_TABSTOP) {
    tabChars = std::max(1, static_cast<int>((format >> 8) & 0xFF));
    format &= ~0xFF00u;  // the tab size shares those bits
  }
  Metric m = DeviceMetric(dc);
  int charWidth = DeviceTextWidth(dc, 1);
  RECT box = ToDeviceRect(dc, *rect);
  LONG room = box.right - box.left;
  size_t roomChars = charWidth > 0 && room > 0 ? static_cast<size_t>(room / charWidth) : 0;

  std::vector<std::string> lines;
  if (format & DT_SINGLELINE) {
    lines.push_back(all);
  } else {
    std::string current;
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i] == '\r' || all[i] == '\n') {
        lines.push_back(current);
        current.clear();
        if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
      } else {
        current += all[i];
      }
    }
    lines.push_back(current);
  }
  std::vector<std::string> laid;
  for (std::string& line : lines) {
    if (!(format & DT_NOPREFIX)) line = WithoutPrefixes(line);
    if (format & DT_EXPANDTABS) line = ExpandTabs(line, tabChars);
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
      for (std::string& part : Wrap(line, roomChars)) laid.push_back(part);
    } else {
      laid.push_back(line);
    }
  }
  if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS))
    for (std::string& line : laid) line = Ellipsis(line, roomChars, (format & DT_PATH_ELLIPSIS) != 0);

  int lineHeight = m.height;
  int total = lineHeight * static_cast<int>(laid.size());
  LONG widest = 0;
  for (const std::string& line : laid)
    widest = std::max<LONG>(widest, DeviceTextWidth(dc, static_cast<int>(line.size())));

  if (format & DT_CALCRECT) {
    rect->right = rect->left + LogicalLengthX(dc, widest);
    rect->bottom = rect->top + LogicalLengthY(dc, total);
    return static_cast<int>(LogicalLengthY(dc, total));
  }
  LONG top = box.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      top = box.top + (box.bottom - box.top - lineHeight) / 2;
    else if (format & DT_BOTTOM)
      top = box.bottom - lineHeight;
  }
  LONG y = top;
  for (const std::string& line : laid) {
    LONG w = DeviceTextWidth(dc, static_cast<int>(line.size()));
    LONG x = box.left;
    if (format & DT_CENTER)
      x = box.left + (room - w) / 2;
    else if (format & DT_RIGHT)
      x = box.right - w;
    if (!line.empty()) {
      DrawOp op;
      op.call = Call::DrawText;
      op.points = {POINT{x, y}};
      op.rect = box;
      op.text = line;
      op.flags = format;
      op.font = FontStateOf(dc);
      if (!Record(dc, std::move(op))) return 0;
    }
    y += lineHeight;
  }
  if (format & (DT_VCENTER | DT_BOTTOM)) return static_cast<int>(LogicalLengthY(dc, top - box.top + total));
  return static_cast<int>(LogicalLengthY(dc, total));
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size) {
  if (!size || count < 0 || (count > 0 && !text)) return FALSE;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return FALSE;
  size->cx = LogicalLengthX(*dc, DeviceTextWidth(*dc, count));
  size->cy = LogicalLengthY(*dc, DeviceMetric(*dc).height);
  return TRUE;
}

BOOL GetTextExtentPointA(HDC hdc, LPCSTR text, int count, LPSIZE size) {
  return GetTextExtentPoint32A(hdc, text, count, size);
}

BOOL GetTextExtentExPointA(HDC hdc, LPCSTR text, int count, int maxExtent, LPINT fit, LPINT dx, LPSIZE size) {
  if (!size || count < 0 || (count > 0 && !text)) return FALSE;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return FALSE;
  int fitting = 0;
  for (int i = 0; i < count; ++i) {
    LONG extent = LogicalLengthX(*dc, DeviceTextWidth(*dc, i + 1));
    if (dx) dx[i] = static_cast<int>(extent);
    if (extent <= maxExtent) fitting = i + 1;
  }
  if (fit) *fit = fitting;
  size->cx = LogicalLengthX(*dc, DeviceTextWidth(*dc, count));
  size->cy = LogicalLengthY(*dc, DeviceMetric(*dc).height);
  return TRUE;
}

BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA tm) {
  if (!tm) return FALSE;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return FALSE;
  Metric m = DeviceMetric(*dc);
  auto font = FindObject(dc->state.font);
  LOGFONTA lf = font ? font->font : LOGFONTA{};
  *tm = TEXTMETRICA{};
  tm->tmHeight = LogicalLengthY(*dc, m.height);
  tm->tmAscent = LogicalLengthY(*dc, m.ascent);
  tm->tmDescent = tm->tmHeight - tm->tmAscent;
  tm->tmInternalLeading = LogicalLengthY(*dc, m.internalLeading);
  tm->tmExternalLeading = 0;
  tm->tmAveCharWidth = LogicalLengthX(*dc, m.averageWidth);
  tm->tmMaxCharWidth = LogicalLengthX(*dc, m.maxWidth);
  tm->tmWeight = m.weight;
  tm->tmDigitizedAspectX = dc->device.dpi;
  tm->tmDigitizedAspectY = dc->device.dpi;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFF;
  tm->tmDefaultChar = '?';
  tm->tmBreakChar = ' ';
  tm->tmItalic = lf.lfItalic;
  tm->tmUnderlined = lf.lfUnderline;
  tm->tmStruckOut = lf.lfStrikeOut;
  // The low bit set means a variable pitch, as Windows reports it.
  tm->tmPitchAndFamily = static_cast<BYTE>((lf.lfPitchAndFamily & 0xF0) | TMPF_TRUETYPE | TMPF_VECTOR |
                                           ((lf.lfPitchAndFamily & 3) == FIXED_PITCH ? 0 : TMPF_FIXED_PITCH));
  tm->tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? EASTEUROPE_CHARSET : lf.lfCharSet;
  return TRUE;
}

BOOL GetCharWidth32A(HDC hdc, UINT first, UINT last, LPINT widths) {
  if (!widths || last < first) return FALSE;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return FALSE;
  int w = static_cast<int>(LogicalLengthX(*dc, DeviceMetric(*dc).averageWidth));
  for (UINT c = first; c <= last; ++c) widths[c - first] = w;
  return TRUE;
}

int GetTextFaceA(HDC hdc, int size, LPSTR face) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return 0;
  std::string name = FontStateOf(*dc).face;
  if (!face) return static_cast<int>(name.size()) + 1;
  if (size <= 0) return 0;
  size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
  memcpy(face, name.data(), n);
  face[n] = 0;
  return static_cast<int>(n) + 1;
}
