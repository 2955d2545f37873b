// The grid drawings of a circuit page behind the test of their tables: each one draws through the
// installed hooks while the caller's tables are there and draws nothing while one it needs is
// missing; and the one-page test of the entry.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/project/plan_data_records.h"
#include "core/printel_state.h"
#include "core/sheet_output.h"
#include "libs/pageoutput/sheet_output.h"
#include "libs/sheet/logical_page.h"
#include "printel_fixture.h"
#include "records/appl_dll_vez_mu.h"

namespace printeltest {
namespace {

int& Lines() {
  static int lines = 0;
  return lines;
}

class SheetOutputTest : public PrintelFixture {
 protected:
  void SetUp() override {
    PrintelFixture::SetUp();
    for (auto* plane : {&haloPlane, &kiegPlane, &leirPlane, &wirePlane, &termPlane}) plane->assign(kGridCells, 0);
    // A wire along row 20 from column 10 to 30.
    for (int c = 10; c < 30; ++c) kiegPlane[20 * kGridColumns + c] = 2;
    LogicalGridPlanes& p = sheet::Planes();
    p.halo = haloPlane.data();
    p.kieg = kiegPlane.data();
    p.leir = leirPlane.data();
    p.wire = wirePlane.data();
    p.term = termPlane.data();
    memset(&stripTable, 0, sizeof stripTable);
    memset(&busTable, 0, sizeof busTable);
    Lines() = 0;
    pageoutput::SheetOutputHooks hooks{};
    hooks.line = [] { ++Lines(); };
    pageoutput::InstallSheetHooks(hooks);
  }
  void TearDown() override {
    sheet::Planes() = LogicalGridPlanes();
    PrintelFixture::TearDown();
  }
  std::vector<uint32_t> haloPlane, kiegPlane, leirPlane, wirePlane, termPlane;
  TerminalStripList stripTable;
  BusWireTable busTable;
};

TEST_F(SheetOutputTest, TheWiresAreDrawnOnlyWithTheStripsAndTheBusWiresOfTheCaller) {
  struct Case {
    bool strips, busWires, planes;
    bool drawn;
  };
  const Case cases[] = {{true, true, true, true},
                        {false, true, true, false},
                        {true, false, true, false},
                        {true, true, false, false}};
  for (const Case& c : cases) {
    printel::PageData& page = printel::State().page;
    page.strips = c.strips ? &stripTable : nullptr;
    page.busWires = c.busWires ? &busTable : nullptr;
    if (!c.planes) sheet::Planes().kieg = nullptr;
    Lines() = 0;
    printel::DrawSheetWiresIfPresent(0);
    printel::DrawAllCellSymbolsIfPresent(0);
    printel::DrawPlaceAreaBordersIfPresent(0, 1);
    EXPECT_EQ(Lines() > 0, c.drawn) << c.strips << c.busWires << c.planes;
    sheet::Planes().kieg = kiegPlane.data();
  }
}

// A printed sheet shows the potential signs of its wires as the screen does, while the project's
// potential model is in use; a cell whose sign names no potential row shows "???".
TEST_F(SheetOutputTest, ThePotentialSignsOfThePrintedSheetAreDrawnWhileTheModelIsInUse) {
  static std::vector<std::string> texts;
  pageoutput::SheetOutputHooks hooks{};
  hooks.line = [] { ++Lines(); };
  hooks.text = [] {
    const DrawingSettingsBlock* d = static_cast<ApplDllVezMu*>(common::Module().host)->drawing_settings;
    texts.emplace_back(d->elementText, static_cast<size_t>(d->elementTextLength));
  };
  pageoutput::InstallSheetHooks(hooks);
  printel::PageData& page = printel::State().page;
  page.strips = &stripTable;
  page.busWires = &busTable;
  kiegPlane[20 * kGridColumns + 15] |= 1u << 5;  // a sign on the wire, without a potential row
  for (const bool inUse : {true, false}) {
    settings.mode_word = inUse ? 0x1 : 0;
    texts.clear();
    printel::DrawSheetWiresIfPresent(0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "???"), inUse ? 1 : 0) << "model in use: " << inUse;
  }
}

class OnePagePrintTest : public PrintelFixture {};

TEST_F(OnePagePrintTest, PlanKind12AndTheCommonPlansSingleLinePagesTheHostMarks) {
  int32_t marked = 0;
  host->page_drawing_descriptor = &marked;
  struct Case {
    int kind, field;
    int32_t mark;
    bool onePage;
  };
  const Case cases[] = {{12, 1, 0, true},  {6, 255, 1, true}, {6, 255, 0, false},
                        {6, 1, 1, false},  {2, 255, 1, false}, {1, 255, 1, false}};
  for (const Case& c : cases) {
    plan.plan_kind = static_cast<uint8_t>(c.kind);
    settings.current_field = static_cast<uint8_t>(c.field);
    marked = c.mark;
    printel::State().page.planState = &plan;
    printel::State().page.settings = &settings;
    EXPECT_EQ(printel::IsOnePagePrint(), c.onePage) << c.kind << " " << c.field << " " << c.mark;
  }
  host->page_drawing_descriptor = nullptr;
}

}  // namespace
}  // namespace printeltest
