// The device type window's drawing defaults on the host's drawing-size block.
#include <string.h>

#include <gtest/gtest.h>

#include "datora_fixture.h"
#include "devices/type_window_defaults.h"
#include "records/appl_dll_vez_mu.h"

namespace datoratest {
namespace {

class TypeWindowDefaultsTest : public DatoraFixture {};

TEST_F(TypeWindowDefaultsTest, TheSheetFollowsThePreviousScaleAndTheLayersAreNumbered) {
  Enter();
  DrawingSizeBlock& z = *host->drawing_size;
  z.drawingScale = 0.1;
  memset(z.layerNames, 'x', sizeof z.layerNames);
  datora::SetTypeWindowDrawingDefaults();
  EXPECT_EQ(z.sheetWidth, 60);
  EXPECT_EQ(z.sheetHeight, 120);
  EXPECT_STREQ(z.scaleText, "M=1:10  ");
  EXPECT_EQ(z.scaleValue59, 1.0);
  EXPECT_EQ(z.gridSpacing76, 0.1);
  EXPECT_EQ(z.drawingScale, 0.1);
  EXPECT_EQ(z.textModeWord, 2);
  EXPECT_EQ(z.originX, -25.0);
  EXPECT_EQ(z.originY, -25.0);
  EXPECT_STREQ(z.layerNames[0], "Rajz");
  EXPECT_STREQ(z.layerNames[1], "Sz\xf6veg");
  EXPECT_STREQ(z.layerNames[2], "R\xe9teg 1");
  EXPECT_STREQ(z.layerNames[17], "R\xe9teg 16");
  EXPECT_EQ(z.layerNames[18][0], 0) << "the other names are cleared";
  EXPECT_EQ(z.layerNames[254][31], 0);
  // A second run takes the scale the first one left: 0.2 gives 120 x 240.
  z.drawingScale = 0.2;
  datora::SetTypeWindowDrawingDefaults();
  EXPECT_EQ(z.sheetWidth, 120);
  EXPECT_EQ(z.sheetHeight, 240);
}

}  // namespace
}  // namespace datoratest
