// A symbol part's picture built from a record given by the caller: the terminal names of a
// sub-device's part, the designation of a sign placed far round the part and the label only while
// the caller's switch is on.
#include <string.h>

#include <string>
#include <vector>

#include "common/base/drawing_records.h"
#include "common/devices/device_graphics.h"
#include "common/devices/device_model.h"
#include "common/masterdata/data_system_state.h"
#include "common/pages/page_manager.h"
#include "devices_fixture.h"

namespace {

using devicetest::DeviceFixture;
using devicetest::Drawn;

class SymbolPartPictureTest : public DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    memset(&common::DataSystemState(), 0, sizeof(DataSystemStateRecord));
    common::DataSystemState().deviceSignStyle.TextHeigth = 2.5;
    common::DataSystemState().terminalNameStyle.TextHeigth = 2;
    common::DataSystemState().freeTextStyle.TextHeigth = 2;
    common::Pages() = common::PageNumbering();
    settings.connection_mark_radius = 0.75;
    settings.text_block_main_style.TextHeigth = 3;
    strcpy(common::CurrentDevice().designation, "K1");
    memset(&part, 0, sizeof part);
    part.symbolNumber = 3;
    part.optionA = 1;
    part.terminalCount = 2;
    strcpy(part.terminals[0].name, "A1");
    strcpy(part.terminals[1].name, "A2");
    part.terminals[1].nameX = 4;
    part.rect[2] = 10;
    part.rect[3] = 10;
  }
  std::vector<Drawn> Built(int index, int drawLabel) {
    DrawingDataAdress(0);
    grafik_layers_clear();
    BuildSymbolPartGraphic(&part, index, drawLabel);
    std::vector<Drawn> out = Walk();
    DrawingDataAdress(1);
    return out;
  }
  DevicePartRecord part;
};

TEST_F(SymbolPartPictureTest, SubDevicePartShowsItsNamesWithThePrefix) {
  DeviceWorkRecord& w = common::CurrentDevice();
  w.subTypeReferences[0] = 7;
  w.subFirstPart = 2;
  w.subPartCounts[0] = 3;
  strcpy(w.subPrefixes[0], "Q1");
  settings.terminal_sign = ':';
  const std::vector<Drawn> own = Built(1, 0);
  EXPECT_NE(FindText(own, ":A1"), nullptr) << "a part before the sub-device keeps its names";
  const std::vector<Drawn> sub = Built(3, 0);
  const Drawn* a2 = FindText(sub, ":Q1/A2");
  ASSERT_NE(a2, nullptr);
  EXPECT_EQ(a2->layer, 6);
  EXPECT_EQ(CountOf(sub, DC_REC_FILLED_ARC, 4), 2) << "one marker per connection";
}

TEST_F(SymbolPartPictureTest, DesignationAtAnyPlaceAndTheLabelByTheCallersSwitch) {
  part.textBlock.flags = DEVICE_TEXT_BLOCK_DRAW;
  strcpy(part.textBlock.text, "Motor");
  const std::vector<Drawn> shown = Built(0, 1);
  const Drawn* sign = FindText(shown, "K1");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->layer, 7);
  bool label = false;
  for (const Drawn& d : shown) label |= d.type == DC_REC_TEXT && d.text.find("Motor") != std::string::npos;
  EXPECT_TRUE(label);

  part.optionA = 0x81;  // shown at place 16
  EXPECT_NE(FindText(Built(0, 1), "K1"), nullptr);
  part.optionA = 0;
  const std::vector<Drawn> hidden = Built(0, 0);
  EXPECT_EQ(FindText(hidden, "K1"), nullptr);
  for (const Drawn& d : hidden)
    EXPECT_EQ(d.text.find("Motor"), std::string::npos) << "the caller's switch off hides the part's own label";
}

TEST_F(SymbolPartPictureTest, ACaptionOfThe32CharactersItsFieldHoldsIsWritten) {
  memset(part.freeText, 'x', sizeof part.freeText);
  const std::vector<Drawn> records = Built(0, 0);
  EXPECT_NE(FindText(records, std::string(32, 'x')), nullptr);
}

}  // namespace
