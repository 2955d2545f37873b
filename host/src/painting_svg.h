// A window's painting as a picture, so that a person can look at what a dialog's control or a
// module's window draws: the GDI calls of its latest painting and the drawing library's items that
// the painting had drawn into it (a symbol picture in a list row), each at the pixels where they
// fell, as one SVG.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "drawcore/testing.h"
#include "standin/display_list.h"

namespace host {

// One painted window: what it drew and where its client area lies in the picture.
struct PaintedWindow {
  standin::gdi::DisplayList painting;
  std::vector<drawcore::DisplayItem> items;  // the drawing library's items of this painting
  POINT origin{};                            // the client area's top-left corner in the picture
  SIZE size{};                               // the client area
};

// The SVG of the windows (pixels, y down), the first window's client area at the picture's origin
// unless the windows say otherwise.
std::string PaintingSvg(const std::vector<PaintedWindow>& windows);

// A printed page (1-based) of the document as an SVG of the page's pixel size; "" for a page the
// document does not have.
std::string PrintedPageSvg(const standin::gdi::PrintedDocument& document, int page);

}  // namespace host
