// The setting of the element tool's tests: a circuit sheet with helpers that lay its elements
// (marks, signs, connection points, bus wires, wires, place areas) and read back the host's
// designation.
#pragma once

#include <fstream>
#include <sstream>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include <testsupport/scratch.h>
#include <testsupport/sheet_fixture.h>

#include "elementtool/designation_walkers.h"
#include "elementtool/element_kinds.h"
#include "elementtool/element_tool_window.h"
#include "frame/feature_steps.h"
#include "libs/sheet/wire_trace.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemoratest {

struct Handle {
  double x, y;
  int index;
  bool operator==(const Handle& o) const { return x == o.x && y == o.y && index == o.index; }
};

class ElementToolFixture : public testsupport::SheetFixture {
 public:
  // The view shows the sheet (400 by 250 units) on 800 by 500 pixels.
  void ShowSheetOnView() {
    DrawingSettingsBlock* view = host->drawing_settings;
    view->viewWindowMin = DrawPoint{0, 0};
    view->viewWindowMax = DrawPoint{400, 250};
    view->viewRect[0] = view->viewRect[1] = 0;
    view->viewRect[2] = 800;
    view->viewRect[3] = 500;
    ViewSet();
  }
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    schemora::LastCableMark() = schemora::LastCableMarkMet();
    schemora::ElementTool() = schemora::ElementToolState();
    DesignationElemListaReset();
    drawcore::ClearDisplayList();
    schemora::ResetHighlightMarkerList();
    // The tool's template is the host's: its resource library copied into the scratch root.
    {
      std::ifstream in(testsupport::InstallationDir() + "/ZarvoWin32/HostHunRc.dll", std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      root->WriteFile("ZarvoWin32/HostHunRc.dll", bytes.str());
    }
    hostResources = LoadLibraryA("C:\\ZarvoWin32\\HostHunRc.dll");
    host->resource_instance = hostResources;
  }
  void TearDown() override {
    if (host && host->element_tool_window) DestroyWindow(host->element_tool_window);
    host->resource_instance = nullptr;
    if (hostResources) FreeLibrary(hostResources);
    schemora::ResetHighlightMarkerList();
    schemora::ElementTool() = schemora::ElementToolState();
    testsupport::SheetFixture::TearDown();
  }

  void Potentials(bool on) {
    if (on) settings.mode_word |= 1;
    else settings.mode_word &= ~1;
  }
  // A one-cell element of the part (its own origin): 252 cable mark, 251 field cable mark, 253
  // page connection, 254 place mark, 255 bus-wire name.
  void Mark(int c, int r, int part, int device = 0) {
    Halo(c, r) |= 1u | (1u << 17);
    Leir(c, r) = (static_cast<uint32_t>(device) << 9) | (static_cast<uint32_t>(part) << 1);
  }
  void Sign(int c, int r) { Kieg(c, r) |= 1u << 5; }
  void Junction(int c, int r) { Halo(c, r) |= 1u << 16; }
  void Bus(int c, int r, int numberPlus1) { Kieg(c, r) |= (1u << 4) | (static_cast<uint32_t>(numberPlus1) << 8); }
  // A segment from the cell in the direction, stored where the grid stores it.
  void Lay(int c, int r, int d) {
    if (d < 0) {
      sheet::StepCellInWireDirection(&c, &r, d);
      d = -d;
    }
    Kieg(c, r) |= static_cast<uint32_t>(d);
  }
  void LayRun(int c, int r, int d, int n) {
    for (int i = 0; i < n; ++i) {
      Lay(c, r, d);
      sheet::StepCellInWireDirection(&c, &r, d);
    }
  }
  // Cells of mounting place `place` (panel 0) with the place-area flag.
  void PlaceArea(int left, int top, int right, int bottom, int place) {
    for (int c = left; c <= right; ++c)
      for (int r = top; r <= bottom; ++r) Halo(c, r) |= (1u << 1) | (static_cast<uint32_t>(place) << 2);
  }

  static std::vector<Handle> Handles() {
    std::vector<Handle> out;
    for (int i = 0; i < DrawcoreDesignationPointCount(); ++i) {
      Handle h{};
      DrawcoreDesignationPoint(i, &h.x, &h.y, &h.index);
      out.push_back(h);
    }
    return out;
  }
  static std::vector<std::pair<int, int>> Designated() {
    std::vector<std::pair<int, int>> out;
    int kind = 0, value = 0;
    for (int i = 0; DrawcoreDesignationElement(i, &kind, &value); ++i) out.emplace_back(kind, value);
    return out;
  }
  static Handle At(int c, int r, int index) { return Handle{c * 5.0, (49 - r) * 5.0, index}; }
  static std::vector<DrawPoint> Polyline() {
    std::vector<DrawPoint> out;
    for (int i = 0; i < schemora::LogicalPointCount(); ++i) out.push_back(schemora::LogicalPoint(i));
    return out;
  }
  HMODULE hostResources = nullptr;

  void SetCurrentPoint(double x, double y) { host->drawing_settings->currentPoint = DrawPoint{x, y}; }
  // The selection window of the designation: its first corner and the current point.
  void SetWindow(int c1, int r1, int c2, int r2) {
    host->drawing_settings->inputPoints[0] = DrawPoint{c1 * 5.0, (49 - r1) * 5.0};
    SetCurrentPoint(c2 * 5.0, (49 - r2) * 5.0);
  }
};

}  // namespace schemoratest
