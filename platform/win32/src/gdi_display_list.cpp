// The surfaces of windows and the screen, and what tests read of display lists.

#include <cstdio>

#include "gdi_internal.h"

namespace standin::gdi {
namespace {

struct Paintings {
  std::map<HWND, std::shared_ptr<Surface>> windows;
  std::shared_ptr<Surface> screen;
};

Paintings& AllPaintings() {
  static Paintings p;
  return p;
}

std::shared_ptr<Surface> FreshWindowSurface(HWND hwnd) {
  auto s = std::make_shared<Surface>();
  s->capped = true;
  RECT client{};
  GetClientRect(hwnd, &client);
  s->width = client.right;
  s->height = client.bottom;
  COLORREF background;
  if (BrushColor(reinterpret_cast<HBRUSH>(GetClassLongA(hwnd, GCL_HBRBACKGROUND)), &background))
    s->background = background;
  return s;
}

// Drops the paintings of windows that are gone once there are many of them.
void Prune(Paintings& p) {
  if (p.windows.size() < 512) return;
  for (auto it = p.windows.begin(); it != p.windows.end();) {
    if (!IsWindow(it->first))
      it = p.windows.erase(it);
    else
      ++it;
  }
}

std::string Color(COLORREF c) {
  char b[16];
  snprintf(b, sizeof b, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return b;
}

}  // namespace

std::shared_ptr<Surface> WindowSurface(HWND hwnd) {
  // Called without the GDI lock held: the window queries below take the window tables' lock.
  {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    auto it = AllPaintings().windows.find(hwnd);
    if (it != AllPaintings().windows.end()) return it->second;
  }
  auto fresh = FreshWindowSurface(hwnd);
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto& slot = AllPaintings().windows[hwnd];
  if (!slot) slot = fresh;
  return slot;
}

std::shared_ptr<Surface> NewWindowPainting(HWND hwnd, const RECT& paintRect) {
  auto fresh = FreshWindowSurface(hwnd);
  fresh->painted = true;
  fresh->paintRect = paintRect;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Paintings& p = AllPaintings();
  Prune(p);
  p.windows[hwnd] = fresh;
  return fresh;
}

std::shared_ptr<Surface> ScreenSurface() {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto& s = AllPaintings().screen;
  if (!s) {
    s = std::make_shared<Surface>();
    s->capped = true;
    s->width = ScreenDevice().width;
    s->height = ScreenDevice().height;
  }
  return s;
}

DisplayList ListOf(const Surface& surface) {
  DisplayList list;
  list.ops.assign(surface.ops.begin(), surface.ops.end());
  list.painted = surface.painted;
  list.paintRect = surface.paintRect;
  list.dropped = surface.dropped;
  return list;
}

DisplayList WindowPainting(HWND hwnd) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto& windows = AllPaintings().windows;
  auto it = windows.find(hwnd);
  return it == windows.end() ? DisplayList{} : ListOf(*it->second);
}

DisplayList BitmapPainting(HBITMAP bitmap) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto o = FindObject(bitmap);
  if (!o || o->kind != ObjKind::Bitmap || !o->surface) return DisplayList{};
  return ListOf(*o->surface);
}

DisplayList ScreenPainting() {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  return ListOf(*ScreenSurface());
}

void ClearPaintings() {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Paintings& p = AllPaintings();
  // DCs that are still out keep drawing on their surfaces; only the record is forgotten.
  p.windows.clear();
  p.screen.reset();
}

std::vector<PrintedDocument> PrintedDocuments() {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  std::vector<PrintedDocument> out;
  for (auto& job : PrintJobs()) out.push_back(job->doc);
  return out;
}

void ClearPrintedDocuments() {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto& jobs = PrintJobs();
  // Open jobs stay: their printer DCs still write to them.
  std::vector<std::shared_ptr<PrintJob>> open;
  for (auto& job : jobs)
    if (job->doc.state == PrintedDocument::Open) open.push_back(job);
  jobs = open;
}

const char* CallName(Call call) {
  switch (call) {
    case Call::LineTo:
      return "LineTo";
    case Call::Polyline:
      return "Polyline";
    case Call::Polygon:
      return "Polygon";
    case Call::PolyPolygon:
      return "PolyPolygon";
    case Call::Rectangle:
      return "Rectangle";
    case Call::RoundRect:
      return "RoundRect";
    case Call::Ellipse:
      return "Ellipse";
    case Call::Arc:
      return "Arc";
    case Call::Pie:
      return "Pie";
    case Call::Chord:
      return "Chord";
    case Call::FillRect:
      return "FillRect";
    case Call::FrameRect:
      return "FrameRect";
    case Call::InvertRect:
      return "InvertRect";
    case Call::DrawFocusRect:
      return "DrawFocusRect";
    case Call::DrawEdge:
      return "DrawEdge";
    case Call::DrawFrameControl:
      return "DrawFrameControl";
    case Call::DrawIcon:
      return "DrawIcon";
    case Call::SetPixel:
      return "SetPixel";
    case Call::PatBlt:
      return "PatBlt";
    case Call::BitBlt:
      return "BitBlt";
    case Call::StretchBlt:
      return "StretchBlt";
    case Call::StretchDIBits:
      return "StretchDIBits";
    case Call::ScrollDC:
      return "ScrollDC";
    case Call::TextOut:
      return "TextOut";
    case Call::ExtTextOut:
      return "ExtTextOut";
    case Call::DrawText:
      return "DrawText";
    case Call::DrawImage:
      return "DrawImage";
  }
  return "?";
}

std::string Describe(const DrawOp& op) {
  std::string s = CallName(op.call);
  char b[96];
  if (!op.points.empty()) {
    s += ' ';
    for (size_t i = 0; i < op.points.size(); ++i) {
      snprintf(b, sizeof b, "%s(%ld,%ld)", i ? "-" : "", op.points[i].x, op.points[i].y);
      s += b;
    }
  }
  const RECT& r = op.rect;
  if (r.left || r.top || r.right || r.bottom) {
    snprintf(b, sizeof b, " [%ld,%ld,%ld,%ld]", r.left, r.top, r.right, r.bottom);
    s += b;
  }
  if (!op.text.empty()) s += " \"" + op.text + "\"";
  switch (op.call) {
    case Call::LineTo:
    case Call::Polyline:
    case Call::Arc:
      snprintf(b, sizeof b, " pen %u/%d/%s", op.pen.style, op.pen.width, Color(op.pen.color).c_str());
      s += b;
      break;
    case Call::TextOut:
    case Call::ExtTextOut:
    case Call::DrawText:
      snprintf(b, sizeof b, " font %ld/%s color %s", op.font.height, op.font.face.c_str(), Color(op.textColor).c_str());
      s += b;
      break;
    case Call::SetPixel:
      s += " " + Color(op.color);
      break;
    case Call::FillRect:
    case Call::FrameRect:
    case Call::PatBlt:
      snprintf(b, sizeof b, " brush %u/%s", op.brush.style, Color(op.brush.color).c_str());
      s += b;
      break;
    case Call::Rectangle:
    case Call::RoundRect:
    case Call::Ellipse:
    case Call::Pie:
    case Call::Chord:
    case Call::Polygon:
    case Call::PolyPolygon:
      snprintf(b, sizeof b, " pen %u/%d/%s brush %u/%s", op.pen.style, op.pen.width, Color(op.pen.color).c_str(),
               op.brush.style, Color(op.brush.color).c_str());
      s += b;
      break;
    default:
      break;
  }
  return s;
}

std::vector<std::string> CallNames(const DisplayList& list) {
  std::vector<std::string> out;
  for (const DrawOp& op : list.ops) out.push_back(CallName(op.call));
  return out;
}

std::vector<std::string> Texts(const DisplayList& list) {
  std::vector<std::string> out;
  for (const DrawOp& op : list.ops)
    if (op.call == Call::TextOut || op.call == Call::ExtTextOut || op.call == Call::DrawText) out.push_back(op.text);
  return out;
}

}  // namespace standin::gdi
