// The setting of the sheet drawing tests: a circuit page with its planes, the project's drawing
// settings given distinct values, the whole sheet in view, an empty display list, and readers of
// what was drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include <testsupport/sheet_fixture.h>
#include <testsupport/sheet_settings.h>

#include "common/pages/page_manager.h"
#include "libs/sheet/sheet_drawing.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemoratest {

class DrawingFixture : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    testsupport::GiveSheetDrawingSettings(settings);
    settings.cross_reference_format = 0;
    DrawingSettingsBlock* s = host->drawing_settings;
    s->viewWindowMin = {0, 0};
    s->viewWindowMax = {420, 297};
    schemora::DrawSwitches() = schemora::SheetDrawSwitches();
    // Page numbers as stored: a module started by an earlier test in the same process leaves its
    // plan's page-number offset behind.
    common::Pages().pageOffset = 0;
    schemora::ResetDrawingCallbacks(9);
    DrawcoreSetUserBreak(0);
    drawcore::ClearDisplayList();
  }
  void TearDown() override {
    schemora::ResetDrawingCallbacks(9);
    DrawcoreSetUserBreak(0);
    testsupport::SheetFixture::TearDown();
  }

  static std::vector<drawcore::DisplayItem> Items(drawcore::DisplayOp op) {
    std::vector<drawcore::DisplayItem> out;
    for (const drawcore::DisplayItem& i : drawcore::DisplayList())
      if (i.op == op) out.push_back(i);
    return out;
  }
  // The lines drawn, each as its points x1, y1, x2, y2, ...
  static std::vector<std::vector<double>> Lines() {
    std::vector<std::vector<double>> out;
    for (const drawcore::DisplayItem& i : Items(drawcore::DisplayOp::Line)) {
      std::vector<double> p;
      for (const DrawPoint& q : i.points) {
        p.push_back(q.x);
        p.push_back(q.y);
      }
      out.push_back(p);
    }
    return out;
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const drawcore::DisplayItem& i : Items(drawcore::DisplayOp::Text)) out.push_back(i.text);
    return out;
  }
  // The first text drawn with that text, if any.
  static std::optional<drawcore::DisplayItem> TextItem(const std::string& text) {
    for (const drawcore::DisplayItem& i : Items(drawcore::DisplayOp::Text))
      if (i.text == text) return i;
    return std::nullopt;
  }

  // An element cell that is its element's origin, with part, device and rotation.
  void Element(int c, int r, int part, int device = 0, int rotation = 0) {
    Halo(c, r) = (Halo(c, r) & ~(0x1Fu << 16)) | 1u | (1u << 17) | (static_cast<uint32_t>(rotation) << 18);
    Leir(c, r) = (static_cast<uint32_t>(device) << 9) | (static_cast<uint32_t>(part) << 1);
  }
};

}  // namespace schemoratest
