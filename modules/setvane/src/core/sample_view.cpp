// The samples' view (see sample_view.h).
#include "core/sample_view.h"

#include <hubrix/messages.h>

#include "common/base/drawing_records.h"
#include "core/setvane_state.h"

namespace setvane {

DrawingSettingsBlock* HostDrawing() { return Host() ? Host()->drawing_settings : nullptr; }

SampleView::SampleView(double x1, double y1, double x2, double y2) : d(HostDrawing()) {
  store = DrawingDataAdress(0);
  grafik_layers_clear();
  if (Host()) callback = Host()->point_input_callback;
  if (d) {
    min = d->viewWindowMin;
    max = d->viewWindowMax;
    d->viewWindowMin = {x1, y1};
    d->viewWindowMax = {x2, y2};
  }
}

SampleView::~SampleView() {
  Sort_grafik_layers_clear();
  grafik_layers_clear();
  if (Host()) Host()->point_input_callback = callback;
  if (d) {
    d->viewWindowMin = min;
    d->viewWindowMax = max;
  }
  DrawingDataAdress(store);
}

void SampleLine(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  const DrawPoint points[2] = {{x1, y1}, {x2, y2}};
  SetLine(&style, 2, points);
  record_write(DC_REC_LINE);
}

void SampleFilledRectangle(const FillStyleData& fill, double x, double y, double width, double height) {
  const DrawPoint corners[5] = {{x, y}, {x, y + height}, {x + width, y + height}, {x + width, y}, {x, y}};
  const LineStyleData none{};
  SetLine(&none, 5, corners);
  SetBrush(&fill);
  record_write(DC_REC_FILLED);
}

}  // namespace setvane
