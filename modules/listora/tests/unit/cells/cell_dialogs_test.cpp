// The cell settings dialogs of the graphic lists: OK copies the working values back and marks the
// block changed, Cancel leaves it alone; the column choice follows the options; the scale combo,
// the mode switch and the size and margin checks of the scaled kinds; the device sheets' sections.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/ui_script.h>

#include "cells/cell_dialogs.h"
#include "cells/cell_layout.h"
#include "hubrix_double.h"
#include "listora_fixture.h"
#include "store/list_state.h"

namespace listoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

std::string CellTextOf(HWND dialog, int control) {
  char text[128] = {0};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}
int CellSelected(HWND dialog, int control) {
  return static_cast<int>(SendDlgItemMessageA(dialog, control, CB_GETCURSEL, 0, 0));
}
int CellRows(HWND dialog, int control) {
  return static_cast<int>(SendDlgItemMessageA(dialog, control, CB_GETCOUNT, 0, 0));
}
bool CellEnabled(HWND dialog, int control) { return IsWindowEnabled(GetDlgItem(dialog, control)) != 0; }

class CellDialogs : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    WriteScopeChoice(0);
    Enter();
    listora::ResetListState();
  }
};

TEST_F(CellDialogs, OkCopiesTheRecordBackAndCancelLeavesTheBlockAlone) {
  AnswerNextDialog("SzimbolBeallit", IDCANCEL, {ClickOn(16208), PickRow(16011, 10)});
  EXPECT_EQ(SzimbolBeallitDlg(nullptr), 0);
  EXPECT_EQ(listora::State().szimbolCells.turnedViews[1], 1);
  EXPECT_EQ(listora::State().szimbolCells.nameLength, 5);
  EXPECT_EQ(listora::State().marker, listora::kStateUnchanged);

  AnswerNextDialog("SzimbolBeallit", IDOK, {ClickOn(16208), PickRow(16011, 10), PickRow(16023, 31)});
  EXPECT_EQ(SzimbolBeallitDlg(nullptr), 1);
  EXPECT_EQ(listora::State().szimbolCells.turnedViews[1], 0) << "the 180-degree view";
  EXPECT_EQ(listora::State().szimbolCells.turnedViews[0], 1);
  EXPECT_EQ(listora::State().szimbolCells.nameLength, 15);
  EXPECT_EQ(listora::State().szimbolCells.frameNameLength, 36);
  EXPECT_EQ(listora::State().marker, listora::kStateChanged);
  EXPECT_EQ(listora::State().keretCells.turnedViews[1], 1) << "the frame list has its own views";
}

TEST_F(CellDialogs, TheColumnChoiceFollowsTheOptionsAndItsArrowsStopAtTheLimit) {
  std::string before, after;
  int rows = 0;
  AnswerNextDialog("KeretBeallit", IDOK,
                   {RunCode([&](HWND d) { before = CellTextOf(d, listora::kColumnsText); }), ClickOn(16207),
                    ClickOn(16208), ClickOn(16209), RunCode([&](HWND d) {
                      after = CellTextOf(d, listora::kColumnsText);
                      rows = CellRows(d, listora::kCellsPerRowCombo);
                    }),
                    ClickOn(listora::kCellsPerRowUp), ClickOn(listora::kCellsPerRowUp), ClickOn(listora::kCellsPerRowUp),
                    ClickOn(listora::kCellsPerRowUp)});
  EXPECT_EQ(KeretBeallitDlg(nullptr), 1);
  EXPECT_EQ(before, "[ 1 - 1]");
  EXPECT_EQ(after, "[ 1 - 4]");
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(listora::State().keretCells.cellsPerRow, 4) << "the fourth step beeps and stays at the limit";
  EXPECT_TRUE(Logged("MessageBeep"));

  // Turning a view back on lowers the count to the new limit.
  AnswerNextDialog("KeretBeallit", IDOK, {ClickOn(16207)});
  EXPECT_EQ(KeretBeallitDlg(nullptr), 1);
  EXPECT_EQ(listora::State().keretCells.cellsPerRow, 2) << "97 + 97 = 194 per cell";
}

TEST_F(CellDialogs, TheScaleComboSelectsOnlyAnExactFactor) {
  struct Case {
    double stored;
    int row;
  } cases[] = {{0.066666, 6}, {0.0666667, 0}, {0.2, 4}, {0.0002, 21}};
  for (const Case& c : cases) {
    listora::State().elrendezCells.picture.scale = c.stored;
    int row = -1;
    std::string name;
    AnswerNextDialog("ElrendezBeallit", IDCANCEL, {RunCode([&](HWND d) {
                       row = CellSelected(d, listora::kScaleCombo);
                       name = CellTextOf(d, listora::kScaleCombo);
                     })});
    ElrendezBeallitDlg(nullptr);
    EXPECT_EQ(row, c.row) << c.stored;
  }
  listora::State().elrendezCells.picture.scale = 0.066666;
  std::string name;
  AnswerNextDialog("ElrendezBeallit", IDCANCEL, {RunCode([&](HWND d) { name = CellTextOf(d, listora::kScaleCombo); })});
  ElrendezBeallitDlg(nullptr);
  EXPECT_EQ(name, "M=1:15  ");

  // A chosen scale is stored and shown in the sizes at once.
  listora::ResetListState();
  AnswerNextDialog("ElrendezBeallit", IDOK, {PickRow(listora::kScaleCombo, 5)});
  EXPECT_EQ(ElrendezBeallitDlg(nullptr), 1);
  EXPECT_DOUBLE_EQ(listora::State().elrendezCells.picture.scale, 0.1);
}

TEST_F(CellDialogs, TheModeSwitchTakesTheTypedSizesOverClampedFirst) {
  std::string label, width;
  bool scaleShown = true;
  AnswerNextDialog("ElrendezBeallit", IDOK,
                   {TypeText(listora::kWidthEdit, "50"), ClickOn(listora::kScaledModeBox), RunCode([&](HWND d) {
                      label = CellTextOf(d, 16056);
                      width = CellTextOf(d, listora::kWidthEdit);
                      scaleShown = IsWindowVisible(GetDlgItem(d, listora::kScaleCombo)) != 0;
                    })});
  EXPECT_EQ(ElrendezBeallitDlg(nullptr), 1);
  const ElrendezListSettings a = listora::State().elrendezCells;
  EXPECT_DOUBLE_EQ(a.picture.realWidth, 100) << "50 is below the scaled range";
  EXPECT_EQ(a.scaledMode, 0);
  EXPECT_EQ(width, " 40.0[mm]") << "the fixed width shown";
  EXPECT_NE(label.find("[10-210]:"), std::string::npos) << label;
  EXPECT_FALSE(scaleShown);
}

TEST_F(CellDialogs, TheOkChecksAskAboutMarginsAndSizes) {
  // Margin A of 25: message 115; the second button leaves as cancelled, nothing stored.
  AnswerNextDialog("ElrendezBeallit", 0, {TypeText(listora::kMarginAEdit, "25"), ClickOn(16014), ClickOn(IDOK)});
  standin::ui::AnswerNextBox(IDCANCEL, "#115");
  EXPECT_EQ(ElrendezBeallitDlg(nullptr), 0);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1);
  EXPECT_EQ(listora::State().elrendezCells.identifierText, 1);
  EXPECT_DOUBLE_EQ(listora::State().elrendezCells.picture.marginA, 5);
  EXPECT_EQ(listora::State().marker, listora::kStateUnchanged);

  // A real width above the limit: message 119 with the limit; the first button keeps the dialog
  // open with the typed value, which a fix then replaces.
  hubrix_double::Reset();
  bool open = false;
  AnswerNextDialog("ElrendezBeallit", IDOK,
                   {TypeText(listora::kWidthEdit, "1300"), ClickOn(IDOK), RunCode([&](HWND d) { open = IsWindow(d) != 0; }),
                    TypeText(listora::kWidthEdit, "1000")});
  standin::ui::AnswerNextBox(IDOK, "#119");
  EXPECT_EQ(ElrendezBeallitDlg(nullptr), 1);
  EXPECT_TRUE(open);
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 119);
  EXPECT_EQ(boxes[0].numbers[3], 64) << "hand icon";
  EXPECT_EQ(boxes[0].texts[0], "1200.0");
  EXPECT_DOUBLE_EQ(listora::State().elrendezCells.picture.realWidth, 1000);

  // The cabinet dialog checks only the sizes, offsets up to half of its 2400.
  hubrix_double::Reset();
  AnswerNextDialog("SzekrenyBeallit", IDOK, {TypeText(listora::kOffsetAEdit, "1150")});
  EXPECT_EQ(SzekrenyBeallitDlg(nullptr), 1);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0);
  EXPECT_DOUBLE_EQ(listora::State().szekrenyCells.picture.realOffsetA, 1150);
}

TEST_F(CellDialogs, TheMarginArrowsStepByHalfAMillimetreWithinTheirRange) {
  listora::State().elrendezCells.picture.marginB = 19.5;
  std::string shown;
  AnswerNextDialog("ElrendezBeallit", IDOK,
                   {ClickOn(16042), ClickOn(16042), RunCode([&](HWND d) { shown = CellTextOf(d, listora::kMarginBEdit); }),
                    ClickOn(listora::kDimensionLinesBox), RunCode([&](HWND d) {
                      EXPECT_FALSE(CellEnabled(d, listora::kMarginAEdit));
                      EXPECT_FALSE(CellEnabled(d, 16043));
                    })});
  EXPECT_EQ(ElrendezBeallitDlg(nullptr), 1);
  EXPECT_EQ(shown, " 20.0[mm]");
  EXPECT_DOUBLE_EQ(listora::State().elrendezCells.picture.marginB, 20);
  EXPECT_EQ(listora::State().elrendezCells.dimensionLines, 0);
}

TEST_F(CellDialogs, TheDeviceSheetSectionsEnableTheirControls) {
  struct Seen {
    bool symbolNumber, symbolNameCombo, frameNameCombo, singleLineName, scaleCombo, margin;
  };
  Seen before{}, after{};
  const auto look = [](Seen& seen) {
    return RunCode([&seen](HWND d) {
      seen = {CellEnabled(d, 16014), CellEnabled(d, 16011), CellEnabled(d, 16023), CellEnabled(d, 16066), CellEnabled(d, listora::kScaleCombo),
              CellEnabled(d, listora::kMarginAEdit)};
    });
  };
  AnswerNextDialog("KeszulekBeallit", IDOK,
                   {look(before), ClickOn(16064), ClickOn(1103), ClickOn(listora::kDimensionLinesBox), look(after)});
  EXPECT_EQ(KeszulekBeallitDlg(nullptr), 1);
  EXPECT_TRUE(before.symbolNumber && before.symbolNameCombo && before.frameNameCombo && before.singleLineName &&
              before.scaleCombo && before.margin);
  EXPECT_TRUE(after.symbolNumber);
  EXPECT_FALSE(after.symbolNameCombo) << "its own switch is off";
  EXPECT_TRUE(after.frameNameCombo);
  EXPECT_FALSE(after.singleLineName) << "the single-line section is off";
  EXPECT_TRUE(after.scaleCombo);
  EXPECT_FALSE(after.margin) << "no dimension lines";
  const KeszulekListSettings d = listora::State().keszulekCells;
  EXPECT_EQ(d.symbolName, 0);
  EXPECT_EQ(d.singleLineSection, 0);
  EXPECT_EQ(d.dimensionLines, 0);
  EXPECT_EQ(d.reserved_447, 20);
}

}  // namespace
}  // namespace listoratest
