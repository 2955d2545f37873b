// The symbol editor's sheet: the sheet size, origin, scale and layer names of each kind, the layer
// states of arrangement work and the view fitted to the drawing at the view's aspect ratio.
#include <gtest/gtest.h>

#include <string.h>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "datora_fixture.h"
#include "symbols/symbol_sheet.h"

namespace datoratest {
namespace {

class SymbolSheetTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
  }
  DrawingSizeBlock& z() { return *host->drawing_size; }
  DrawingSettingsBlock& s() { return *host->drawing_settings; }
  std::string Layer(int n) { return std::string(z().layerNames[n - 1], strnlen(z().layerNames[n - 1], 32)); }
};

TEST_F(SymbolSheetTest, EachKindGetsItsSheetOriginScaleAndLayerNames) {
  struct Case {
    int kind;
    double scale;
    int width, height;
    double origin;
    int firstNumbered;  // the layer named "Réteg 1"
  };
  const Case cases[] = {
      {1, 1.0, 30, 30, -15, 2}, {2, 0.5, 30, 30, -15, 2}, {3, 1.0, 30, 30, -15, 2},
      {4, 0.5, 300, 600, -25, 3}, {4, 0.1, 60, 120, -25, 3}, {5, 0.1, 240, 240, -50, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    z().drawingScale = c.scale;
    memset(z().scaleText, 0, sizeof z().scaleText);
    strcpy(z().layerNames[99], "Old");
    for (int i = 0; i < 4; ++i) z().layerStates[i] = 1;
    z().textModeWord = 0;
    datora::SetUpSymbolSheet(c.kind);
    EXPECT_EQ(z().sheetWidth, c.width);
    EXPECT_EQ(z().sheetHeight, c.height);
    EXPECT_EQ(z().originX, c.origin);
    EXPECT_EQ(z().originY, c.origin);
    EXPECT_EQ(z().textModeWord, 2);
    EXPECT_EQ(Layer(100), "") << "every other name is cleared";
    EXPECT_EQ(Layer(c.firstNumbered), "R\xe9teg 1");
    EXPECT_EQ(Layer(c.firstNumbered + 15), "R\xe9teg 16");
    EXPECT_EQ(Layer(c.firstNumbered + 16), "");
    if (c.kind >= 4) {
      EXPECT_EQ(Layer(1), "Rajz");
      EXPECT_EQ(Layer(2), "Sz\xf6veg");
      EXPECT_EQ(memcmp(z().scaleText, "M=1:10  ", 9), 0);
      EXPECT_EQ(z().scaleValue59, 1.0);
      EXPECT_EQ(z().gridSpacing76, 0.1);
      EXPECT_EQ(z().drawingScale, 0.1);
      EXPECT_EQ(z().layerStates[1], 1);
    } else {
      EXPECT_EQ(Layer(1), "Kapcsol\xf3\x64\xe1si pontok");
      EXPECT_EQ(z().layerStates[1], 0) << "layer 2 is switched off";
      EXPECT_EQ(z().drawingScale, c.scale) << "the scale stays";
      EXPECT_EQ(z().scaleText[0], 0);
    }
  }
}

TEST_F(SymbolSheetTest, ArrangementLayersPutTheOtherLayerInTheBackground) {
  struct Case {
    int setting, writeLayer, state1, state2;
  };
  const Case cases[] = {{1, 1, 1, 2}, {1, 0, 1, 2}, {1, 2, 2, 1}, {1, 5, 2, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.setting << " " << c.writeLayer);
    s().displayColours[2] = c.setting;
    z().layerStates[0] = z().layerStates[1] = 0;
    SetWriteLayer(c.writeLayer);
    datora::SetArrangementLayers();
    EXPECT_EQ(z().layerStates[0], c.state1);
    EXPECT_EQ(z().layerStates[1], c.state2);
  }
}

TEST_F(SymbolSheetTest, TheViewFitsTheDrawingCentredAtTheWindowsAspect) {
  DrawingDataAdress(1);
  s().viewWindowMin = {1, 2};
  s().viewWindowMax = {3, 4};
  s().viewRect[0] = s().viewRect[1] = 0;
  s().viewRect[2] = 200;
  s().viewRect[3] = 100;
  EXPECT_FALSE(datora::FitViewToDrawing(2.5, 2.5)) << "an empty drawing";
  EXPECT_EQ(s().viewWindowMin.x, 1);
  EXPECT_EQ(s().viewWindowMax.y, 4);

  DrawPoint points[2] = {{0, 0}, {10, 10}};
  LineStyleData style = {};
  SetLine(&style, 2, points);
  ASSERT_EQ(record_write(DC_REC_LINE), 1);
  // A wide window widens x around the centre.
  ASSERT_TRUE(datora::FitViewToDrawing(2.5, 2.5));
  EXPECT_DOUBLE_EQ(s().viewWindowMin.x, -10);
  EXPECT_DOUBLE_EQ(s().viewWindowMax.x, 20);
  EXPECT_DOUBLE_EQ(s().viewWindowMin.y, -2.5);
  EXPECT_DOUBLE_EQ(s().viewWindowMax.y, 12.5);
  EXPECT_DOUBLE_EQ(s().unitsPerPixel, 30.0 / 200);
  // A tall one widens y.
  s().viewRect[2] = 100;
  s().viewRect[3] = 300;
  ASSERT_TRUE(datora::FitViewToDrawing(1, 0));
  EXPECT_DOUBLE_EQ(s().viewWindowMin.x, -1);
  EXPECT_DOUBLE_EQ(s().viewWindowMax.x, 11);
  EXPECT_DOUBLE_EQ(s().viewWindowMin.y, 5 - 18);
  EXPECT_DOUBLE_EQ(s().viewWindowMax.y, 5 + 18);
}

}  // namespace
}  // namespace datoratest
