// The samples' view (see sample_view.h).
#include "core/sample_view.h"

#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>

#include "common/base/drawing_records.h"
#include "core/setvane_state.h"

namespace setvane {

// Lends the host's drawing view to a sample for the lifetime of one SampleView. The constructor
// saves the view fields, the point input callback and the value from DrawingDataAdress(0), then
// sets a view of its own; the destructor hands them all back. The shape helpers take no view, so
// they have to be called while such an object lives.
DrawingSettingsBlock* HostDrawing() { return Host() ? Host()->drawing_settings : nullptr; }

SampleView::SampleView(double x1, double y1, double x2, double y2, HWND dialog, int control) : d(HostDrawing()) {
  store = DrawingDataAdress(0);
  grafik_layers_clear();
  if (Host()) callback = Host()->point_input_callback;
  if (!d) return;
  min = d->viewWindowMin;
  max = d->viewWindowMax;
  memcpy(rect, d->viewRect, sizeof rect);
  unitsPerPixel = d->unitsPerPixel;
  magnification = d->magnification;
  background = d->backgroundColour;
  d->backgroundColour = RGB(255, 255, 255);
  RECT client{};
  HWND item = dialog ? GetDlgItem(dialog, control) : nullptr;
  // With no usable control or an empty area, the given corners are used unchanged and the host's
  // viewRect stays.
  if (item && GetClientRect(item, &client) && client.right > 0 && client.bottom > 0 && x2 > x1 && y2 > y1) {
    // The larger scale wins, so the whole area fits and the other axis gains margin around the
    // same centre. An area of 100 by 50 in a 200 by 200 control gives max(0.5, 0.25) = 0.5, and
    // the height grows to 100.
    const double perPixel = std::max((x2 - x1) / client.right, (y2 - y1) / client.bottom);
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    x1 = cx - perPixel * client.right / 2;
    x2 = cx + perPixel * client.right / 2;
    y1 = cy - perPixel * client.bottom / 2;
    y2 = cy + perPixel * client.bottom / 2;
    d->viewRect[0] = 0;
    d->viewRect[1] = 0;
    d->viewRect[2] = client.right;
    d->viewRect[3] = client.bottom;
  }
  d->viewWindowMin = {x1, y1};
  d->viewWindowMax = {x2, y2};
  ViewSet();
}

SampleView::~SampleView() {
  Sort_grafik_layers_clear();
  grafik_layers_clear();
  if (Host()) Host()->point_input_callback = callback;
  if (d) {
    d->viewWindowMin = min;
    d->viewWindowMax = max;
    memcpy(d->viewRect, rect, sizeof rect);
    d->unitsPerPixel = unitsPerPixel;
    d->magnification = magnification;
    d->backgroundColour = background;
  }
  DrawingDataAdress(store);
}

void SampleLine(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  const DrawPoint points[2] = {{x1, y1}, {x2, y2}};
  SetLine(&style, 2, points);
  record_write(DC_REC_LINE);
}

void SampleFilledRectangle(const FillStyleData& fill, double x, double y, double width, double height) {
  // The fifth point repeats the first to close the outline.
  const DrawPoint corners[5] = {{x, y}, {x, y + height}, {x + width, y + height}, {x + width, y}, {x, y}};
  const LineStyleData none{};
  SetLine(&none, 5, corners);
  SetBrush(&fill);
  record_write(DC_REC_FILLED);
}

}  // namespace setvane
