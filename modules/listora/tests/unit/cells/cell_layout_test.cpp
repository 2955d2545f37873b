// The cell layouts of the graphic lists on the usable page width, and the range check of the cell
// settings of a block read from a file.
#include <math.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "cells/cell_layout.h"
#include "store/cell_settings.h"
#include "store/list_state.h"

namespace listoratest {
namespace {

// The layout tests put settings into the shared block, load one kind of cell into the working
// values and check the width, the height and the number of cells per row worked out from them.
// LoadWith has to run before a Calc call, and the results are then read from listora::Cells().
// Block and working values outlive a case, so LoadWith resets the block each time. The last test
// uses neither: it damages a local ListState and lets CheckDataListSettings repair it.
constexpr double kPageWidth = 410;

// The module's block at its defaults, changed by the case, then the kind loaded.
void LoadWith(int kind, const std::function<void(ListState&)>& change) {
  // The change belongs between the reset and the load. Made earlier it would be wiped, made later
  // it would not reach the working values. A nullptr change is an empty std::function and leaves
  // the defaults.
  listora::ResetListState();
  if (change) change(listora::State());
  listora::LoadCell(kind);
}

TEST(CellLayout, CellsAndLimitsOnTheDefaultPageWidth) {
  struct Case {
    const char* what;
    int kind;
    std::function<void(ListState&)> change;
    double width, height;
    // Not always the page width over the cell width: at name length 36 the cell stays 97 wide, but
    // the name needs 108, so 410 holds 3 cells and not 4.
    int limit;
  } cases[] = {
      {"frame, defaults", listora::kCellFrames, nullptr, 388, 50, 1},
      {"frame, no turned views", listora::kCellFrames,
       [](ListState& s) { s.keretCells.turnedViews[0] = s.keretCells.turnedViews[1] = s.keretCells.turnedViews[2] = 0; },
       97, 50, 4},
      {"frame, no texts", listora::kCellFrames,
       [](ListState& s) { s.keretCells.identifierTexts = s.keretCells.areaText = s.keretCells.connectionText = 0; },
       200, 50, 2},
      {"circuit symbol, defaults", listora::kCellSymbols, nullptr, 388, 50, 1},
      {"circuit symbol, a long frame name widens the text column", listora::kCellSymbols,
       [](ListState& s) {
         s.szimbolCells.turnedViews[0] = s.szimbolCells.turnedViews[1] = s.szimbolCells.turnedViews[2] = 0;
         s.szimbolCells.frameNameLength = 30;
       },
       110, 50, 3},
      {"single-line, defaults", listora::kCellSingleLine, nullptr, 97, 50, 4},
      {"single-line, name length 36", listora::kCellSingleLine, [](ListState& s) { s.egyvonalCells.nameLength = 36; },
       97, 50, 3},
      {"single-line, no identifier", listora::kCellSingleLine, [](ListState& s) { s.egyvonalCells.identifierText = 0; },
       50, 50, 8},
      {"arrangement at M=1:5", listora::kCellArrangement, nullptr, 172, 115.5, 2},
      {"arrangement fixed", listora::kCellArrangement, [](ListState& s) { s.elrendezCells.scaledMode = 0; }, 92, 45.5,
       4},
      {"cabinet at M=1:10", listora::kCellCabinets, nullptr, 187, 250.5, 2},
      {"device sheet arrangement", listora::kCellDevices, nullptr, 172, 115.5, 2},
  };
  for (const Case& c : cases) {
    LoadWith(c.kind, c.change);
    // CalcCell must come first, since it sets the width and height read after it. A cell of 97
    // fits four times into 410, one of 110 three times and one of 388 once.
    EXPECT_EQ(listora::CalcCell(kPageWidth), c.limit) << c.what;
    EXPECT_DOUBLE_EQ(listora::Cells().cellWidth, c.width) << c.what;
    EXPECT_DOUBLE_EQ(listora::Cells().cellHeight, c.height) << c.what;
  }
}

TEST(CellLayout, TheStoredCountIsLoweredToTheLimitAndSetsTheColumnWidth) {
  LoadWith(listora::kCellSingleLine, [](ListState& s) {
    s.egyvonalCells.nameLength = 36;
    s.egyvonalCells.cellsPerRow = 4;
  });
  EXPECT_EQ(listora::CalcEgyvonalCell(kPageWidth), 3) << "3 x 36 = 108 per cell";
  EXPECT_EQ(listora::Cells().values.egyvonalCells.cellsPerRow, 3);
  // The row is shared out evenly among the cells that remain: 410 / 3 is about 136.67, more than
  // the 108 one cell needs.
  EXPECT_DOUBLE_EQ(listora::Cells().columnWidth, kPageWidth / 3);
  EXPECT_EQ(listora::State().egyvonalCells.cellsPerRow, 4) << "the block keeps its count until a dialog's OK";

  LoadWith(listora::kCellSymbols, nullptr);
  listora::CalcSzimbolCell(kPageWidth);
  EXPECT_DOUBLE_EQ(listora::Cells().columnWidth, kPageWidth) << "one cell in a row";
}

// The cabinet record has no dimension lines and no fixing point list: what the arrangement list
// left in the working values does not widen its cells.
TEST(CellLayout, TheCabinetIgnoresTheArrangementsDimensionLines) {
  LoadWith(listora::kCellCabinets, nullptr);
  listora::CalcScaledCell(kPageWidth);
  const double alone = listora::Cells().cellWidth;
  LoadWith(listora::kCellArrangement, [](ListState& s) {
    s.elrendezCells.dimensionLines = 1;
    s.elrendezCells.picture.marginA = 20;
    s.elrendezCells.fixingPointList = 1;
  });
  listora::CalcScaledCell(kPageWidth);
  // Set without a reset, so that the working values of the arrangement run are still in place when
  // the cabinet is loaded over them.
  listora::State().szekrenyCells.picture.marginA = 20;
  listora::State().szekrenyCells.sizeTexts = 0;
  listora::State().szekrenyCells.identifierText = 0;
  listora::LoadSzekrenyCell();
  listora::CalcScaledCell(kPageWidth);
  // With the 187 that the table test expects for a default cabinet this comes to 140.
  EXPECT_DOUBLE_EQ(listora::Cells().cellWidth, alone - 47) << "only its own texts count";
  EXPECT_DOUBLE_EQ(listora::Cells().widthLimit, 2400);
}

TEST(CellSettingsCheck, ADamagedRecordIsBroughtIntoItsRanges) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  ListState s;
  listora::SetDataListSettingsDefaults(s);
  // False means that no value had to be changed, true that at least one was.
  EXPECT_FALSE(listora::CheckDataListSettings(s, 2048)) << "the defaults are in range";
  s.keretCells.nameLength = 0;
  s.szimbolCells.frameNameLength = 200;
  s.egyvonalCells.cellsPerRow = 0;
  s.keretCells.turnedViews[1] = 7;
  // About 0.067, a finite positive number, so only the comparison with the table can refuse it. It
  // becomes the default 0.2, not the nearest factor.
  s.elrendezCells.picture.scale = 1.0 / 15;  // not one of the table's factors
  s.elrendezCells.picture.realWidth = nan;
  s.elrendezCells.picture.realHeight = inf;
  s.elrendezCells.picture.marginA = -3;
  s.szekrenyCells.picture.realOffsetA = 5000;
  s.szekrenyCells.picture.scale = nan;
  s.keszulekCells.picture.fixedWidth = 1;
  s.keszulekCells.onePerPage = -1;
  EXPECT_TRUE(listora::CheckDataListSettings(s, 2048));
  EXPECT_EQ(s.keretCells.nameLength, 5);
  EXPECT_EQ(s.szimbolCells.frameNameLength, 36);
  EXPECT_EQ(s.egyvonalCells.cellsPerRow, 1);
  EXPECT_EQ(s.keretCells.turnedViews[1], 1);
  EXPECT_DOUBLE_EQ(s.elrendezCells.picture.scale, 0.2) << "the kind's default scale";
  // EXPECT_DOUBLE_EQ fails when either side is NaN, so this also proves that the NaN is gone.
  EXPECT_DOUBLE_EQ(s.elrendezCells.picture.realWidth, 600) << "no number: the default";
  EXPECT_DOUBLE_EQ(s.elrendezCells.picture.realHeight, 1200);
  EXPECT_DOUBLE_EQ(s.elrendezCells.picture.marginA, 0);
  // The limit is the 2400 seen as widthLimit of the cabinet, and 2400 / 2 = 1200.
  EXPECT_DOUBLE_EQ(s.szekrenyCells.picture.realOffsetA, 1200) << "half the cabinet's limit";
  EXPECT_DOUBLE_EQ(s.szekrenyCells.picture.scale, 0.1);
  EXPECT_DOUBLE_EQ(s.keszulekCells.picture.fixedWidth, 10);
  EXPECT_EQ(s.keszulekCells.onePerPage, 1);
  EXPECT_FALSE(listora::CheckDataListSettings(s, 2048)) << "once in range it stays";
}

}  // namespace
}  // namespace listoratest
