// The samples of the settings dialogs: each is drawn into the paste store with a view window of
// its own and painted into its owner-drawn control; the store, view and point-input slot are put
// back afterwards.
#pragma once

#include <drawcore.h>
#include <drawcore/host_blocks.h>

#include "records/appl_dll_vez_mu.h"
#include "records/style_records.h"

namespace setvane {

DrawingSettingsBlock* HostDrawing();

// While it lives, drawing goes to the paste store with the view window (x1, y1)-(x2, y2). Given
// the dialog's control, the view is that control's client area, the window widened on one side so
// that the whole rectangle shows undistorted and centred; the drawing's background is the
// control's white, which a figure filled with the background blanks out to.
struct SampleView {
  DrawingSettingsBlock* d;
  DrawPoint min{}, max{};
  int32_t rect[4] = {0};
  double unitsPerPixel = 1, magnification = 1;
  int32_t background = 0;
  HostHookCallback callback = nullptr;
  int store;
  SampleView(double x1, double y1, double x2, double y2, HWND dialog = nullptr, int control = 0);
  ~SampleView();
  SampleView(const SampleView&) = delete;
  SampleView& operator=(const SampleView&) = delete;
};

// One line record (x1, y1)-(x2, y2) in the style.
void SampleLine(const LineStyleData& style, double x1, double y1, double x2, double y2);
// The closed rectangle (x, y, width, height) as a figure filled with the fill.
void SampleFilledRectangle(const FillStyleData& fill, double x, double y, double width, double height);

}  // namespace setvane
