// The symbol catalogue sheets built from the scope's symbol databases: the frame cells with their
// connection points, the circuit symbol cells with frame names, designations and groups (a bit of
// the high half of the mask included), the single-line cells with their phases, the arrangement
// cells with their scale, fixing points and the layer of the symbol's own parts; and the geometry
// rules of the cells.
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cells/cell_layout.h"
#include "common/masterdata/data_system_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_titles.h"
#include "graphic_list_fixture.h"
#include "graphiclists/graphic_lists.h"
#include "records/ond.h"
#include "store/list_state.h"
#include "symbolsheets/symbol_sheets.h"

namespace listoratest {
namespace {

// In fixed mode the scale is the smaller of areaW / x2 and areaH / y2: 100 / 400 = 0.25 wins over
// 100 / 200 = 0.5. A width or height that is zero, negative or not a number cannot be divided by,
// so the chosen factor is taken instead, and 1.0 when that is not a number either.
TEST(SymbolCellGeometry, ScaleTextColumnAndPageFillingCells) {
  struct Scale { bool scaled; double factor, areaW, areaH, x2, y2, expected; const char* why; };
  const Scale kScales[] = {
      {true, 0.5, 100, 100, 400, 200, 0.5, "scaled mode: the chosen factor"},
      {false, 0.5, 100, 100, 400, 200, 0.25, "fixed mode: fitted by the wider side"},
      {false, 0.5, 100, 100, 100, 400, 0.25, "fitted by the taller side"},
      {false, 0.5, 100, 100, 0, 200, 0.5, "an outline without width: the chosen factor"},
      {false, 0.5, 100, 100, 200, -3, 0.5, "a negative height"},
      {false, 0.5, 100, 100, NAN, 200, 0.5, "a size that is no number"},
      {false, NAN, 100, 100, 0, 0, 1.0, "no usable factor either"},
  };
  for (const Scale& c : kScales)
    EXPECT_DOUBLE_EQ(listora::ArrangementScale(c.scaled, c.factor, c.areaW, c.areaH, c.x2, c.y2), c.expected) << c.why;

  EXPECT_EQ(listora::CircuitTextColumnMove(0, true, false, false, 20), 47);
  EXPECT_EQ(listora::CircuitTextColumnMove(0, false, true, false, 20), 52) << "2 x 20 + 12";
  // The name length counts only where it needs more than the basic move of 47: 2 x 10 + 12 = 32
  // stays at 47, while 20 characters give 52. The turned view keeps 47 even with the long name,
  // and with no flag set the column does not move.
  EXPECT_EQ(listora::CircuitTextColumnMove(0, false, true, false, 10), 47);
  EXPECT_EQ(listora::CircuitTextColumnMove(1, false, true, false, 20), 47) << "a turned view";
  EXPECT_EQ(listora::CircuitTextColumnMove(0, false, false, false, 20), 0);

  // The three cases differ in whether two cells would fit beside or above each other: 2 x 140 =
  // 280 is more than 266 and 2 x 210 = 420 more than 410, so one cell takes the page. With a
  // height of 200 (400 of 410) or a width of 130 (260 of 266) a second one still fits.
  EXPECT_TRUE(listora::CellFillsPage(140, 210, 266, 410));
  EXPECT_FALSE(listora::CellFillsPage(140, 200, 266, 410));
  EXPECT_FALSE(listora::CellFillsPage(130, 210, 266, 410));
}

// The tests change the cell settings of one list kind in the shared list state, build the sheets
// and compare the texts, lines, arcs and symbols found on page 1. A set of page records describes
// the list as it was when read, so it is taken anew after each rebuild.
class SymbolSheets : public GraphicListFixture {
 protected:
  void SetUp() override {
    GraphicListFixture::SetUp();
    // The suffix becomes part of the connection texts: points 1 and 2 appear as ":1a" and ":2a".
    strcpy(common::DataSystemState().terminalSuffix, "a");
  }
  ListState& S() { return listora::State(); }
};

TEST_F(SymbolSheets, FrameCellsShowTheirConnectionPointsAndGroups) {
  KeretListSettings& k = S().keretCells;
  // With the turned views off, just the 0-degree view is left, which is what the check for the
  // missing "Forgatott" text below relies on.
  k.turnedViews[0] = k.turnedViews[1] = k.turnedViews[2] = 0;
  k.nameLength = 20;
  MakeFrameList();
  EXPECT_EQ(common::Pages().pageCount, 1);
  const ListPageRecords r = PageRecords(1);
  EXPECT_TRUE(r.Has("Keret ketto"));
  EXPECT_TRUE(r.Has("Keret ures"));
  EXPECT_TRUE(r.Has(":1a"));
  EXPECT_TRUE(r.Has(":2a"));
  // The number is asserted before the radii are compared, since a loop over an empty list would
  // pass without checking anything.
  ASSERT_EQ(r.arcRadii.size(), 2u) << "a circle per connection point";
  for (double radius : r.arcRadii) EXPECT_NEAR(radius, 0.75, 1e-6);
  EXPECT_TRUE(r.Has("Nincs")) << "the frame without points";
  EXPECT_TRUE(r.Has("(2.)"));
  EXPECT_TRUE(r.Has("Keretek")) << "frame 1's group";
  EXPECT_TRUE(r.HasPrefix("Azonos\xedt\xf3"));
  EXPECT_FALSE(r.HasPrefix("Forgatott")) << "no turned view";

  // No texts and only the 0-degree view: a cell of 50.
  k.identifierTexts = k.areaText = k.connectionText = 0;
  // LoadCell has to come first: it brings the changed settings into the cell, and CalcCell then
  // works out the width from them.
  listora::LoadCell(listora::kCellFrames);
  listora::CalcCell(410);
  EXPECT_EQ(listora::Cells().cellWidth, 50);
  // Every view: the turned ones are named.
  k.identifierTexts = 1;
  k.turnedViews[0] = k.turnedViews[1] = k.turnedViews[2] = 1;
  MakeFrameList();
  EXPECT_TRUE(PageRecords(1).HasPrefix("Forgatott"));
}

TEST_F(SymbolSheets, CircuitSymbolCellsNameTheirFrameDesignationsAndGroups) {
  SzimbolListSettings& k = S().szimbolCells;
  k.turnedViews[0] = k.turnedViews[1] = k.turnedViews[2] = 0;
  k.nameLength = 20;
  // "Keret ketto" has 11 characters, so a length of 12 leaves room for the whole name that is
  // looked for below.
  k.frameNameLength = 12;
  MakeSymbolList();
  const ListPageRecords r = PageRecords(1);
  // The names in walk order.
  std::vector<std::string> names;
  // The filter keeps the order on the page and also repeated names, so a symbol drawn twice or out
  // of turn fails the comparison.
  for (const std::string& t : r.texts)
    if (t == "Kapcsolo" || t == "Lampa" || t == "Rele") names.push_back(t);
  EXPECT_EQ(names, (std::vector<std::string>{"Kapcsolo", "Lampa", "Rele"}));
  EXPECT_TRUE(r.Has("Keret ketto")) << "the frame name of symbol 1";
  EXPECT_TRUE(r.Has("Nincs...  ")) << "symbol 2 has no frame";
  EXPECT_TRUE(r.Has("K"));
  EXPECT_TRUE(r.Has("Q"));
  EXPECT_TRUE(r.Has("Csoport 1"));
  // Groups are numbered from 1 and bits from 0, so bit 40 is group 41. The bit lies above the low
  // 32, so a mask cut to 32 bits would lose this text.
  EXPECT_TRUE(r.Has("Csoport 41")) << "bit 40 of the mask";
  EXPECT_TRUE(r.Has("Csoport 2")) << "symbol 2's group";
  EXPECT_FALSE(r.Has("Csoport 3"));
  EXPECT_GE(r.lines, 3) << "cell frames and the pictures' lines";
  EXPECT_TRUE(r.Has("QF")) << "the picture's own text";
  // The page title names the cells.
  const std::string titles(ond->page_titles, strnlen(ond->page_titles, sizeof ond->page_titles));
  EXPECT_NE(titles.find("Kapcsolo"), std::string::npos) << titles;
}

TEST_F(SymbolSheets, SingleLineCellsShowThePhasesOnlyWhenThereAreAny) {
  S().egyvonalCells.nameLength = 20;
  MakeSingleLineSymbolList();
  const ListPageRecords r = PageRecords(1);
  EXPECT_TRUE(r.Has("Megszakito"));
  EXPECT_TRUE(r.Has("Trafo"));
  EXPECT_TRUE(r.Has("3 f\xe1zisban"));
  int installed = 0;
  // The text is counted and not just looked for, since two symbols are drawn and one of them must
  // go without it. Each comparison adds 0 or 1.
  for (const std::string& t : r.texts) installed += t == "Be\xe9p\xedtve:";
  EXPECT_EQ(installed, 1) << "the symbol of phase count 0 has no such line";
  EXPECT_TRUE(r.Has("Vedelem"));
  EXPECT_TRUE(r.Has("Atalakitok"));
}

TEST_F(SymbolSheets, ArrangementCellsDropTheOwnPartsLayerUnlessKept) {
  ElrendezListSettings& k = S().elrendezCells;
  k.nameLength = 20;
  k.keepLayer2 = 0;
  MakeArrangementSymbolList();
  // The first run's records are kept as the measure for the second one, which replaces the list.
  const ListPageRecords dropped = PageRecords(1);
  EXPECT_TRUE(dropped.Has("Doboz"));
  EXPECT_EQ(dropped.symbols, 2) << "a fixing-point symbol at each point";
  EXPECT_TRUE(dropped.Has("40.0")) << "the width on its dimension line";
  EXPECT_TRUE(dropped.Has("30.0"));
  EXPECT_TRUE(dropped.Has("  20.0 [mm]")) << "the depth";
  EXPECT_TRUE(dropped.Has("M\xe9ly\xe9g:"));
  EXPECT_TRUE(dropped.HasPrefix("IP"));
  k.keepLayer2 = 1;
  MakeArrangementSymbolList();
  const ListPageRecords kept = PageRecords(1);
  // Comparing with the first run makes the test independent of how many lines frames and
  // dimensions take: keeping the layer may add exactly one.
  EXPECT_EQ(kept.lines, dropped.lines + 1) << "the layer-2 line of the drawing";
}

}  // namespace
}  // namespace listoratest
