// The compare settings: the tolerance steps and clamp of the settings dialog, the kind's keys read
// once per module life from the certified state file (none for frames), and what the save hands
// to the central library.
#include <gtest/gtest.h>

#include "qualification_fixture.h"

namespace datoratest {
namespace {

using hubrix_double::CallsOf;

// Follows the compare settings from the arithmetic of the tolerance to the calls that reach the
// central library, which a double records with their texts and numbers. The first load of a symbol
// kind asks the library for each key; later loads of that kind take the values kept in memory. The
// double's results have to be set before that first load.
class CompareSettingsTest : public QualificationFixture {};

TEST_F(CompareSettingsTest, TheToleranceStepsAndIsClampedWithTheButtonAtAnEndDisabled) {
  struct Case {
    double start;
    int step;  // 1 up, -1 down, 0 typed
    const char* shown;
    bool up, down;
    const char* why;
  };
  // The range runs from 0.001 to 5 in steps of 0.05. The bottom is not a multiple of the step, so
  // going up from it lands on 0.050.
  const Case cases[] = {
      {0.001, 1, "0.050", true, true, "0.001 goes to the first step, not 0.051"},
      {0.5, 1, "0.550", true, true, "a step up"},
      {5.0, 1, "5.000", false, true, "the top stays with up disabled"},
      {5.0, -1, "4.950", true, true, "down from the top"},
      {0.03, -1, "0.001", true, false, "below the bottom"},
      {0.0, 0, "0.001", true, false, "text that is no number reads 0"},
      {7.5, 0, "5.000", false, true, "typed above the top"},
  };
  for (const Case& c : cases) {
    // The stepped value still goes through ClampDelta, which also decides the two buttons: 0.03
    // less a step is below the range, so it ends as 0.001 with down disabled.
    const double v = c.step > 0 ? datora::DeltaStepUp(c.start) : c.step < 0 ? datora::DeltaStepDown(c.start) : c.start;
    const datora::DeltaClamp clamp = datora::ClampDelta(v);
    char text[16];
    datora::FormatDelta(clamp.value, text, sizeof text);
    EXPECT_STREQ(text, c.shown) << c.why;
    EXPECT_EQ(clamp.upEnabled, c.up) << c.why;
    EXPECT_EQ(clamp.downEnabled, c.down) << c.why;
  }
  EXPECT_EQ(datora::ParseDelta("abc"), 0.0);
  // The first five characters are "1.234": the text is cut, where rounding to three decimals would
  // give 1.235.
  EXPECT_DOUBLE_EQ(datora::ParseDelta("1.2345678"), 1.234) << "the box holds five characters";
}

TEST_F(CompareSettingsTest, FramesUseNoSettingsAndEachSymbolKindIsReadOnceAndSavedToItsOwnSection) {
  hubrix_double::SetResult("GetFromModul_Manufacturer", 1);
  // Each state key now reads as 1, which is how the colour below comes to be 1.
  hubrix_double::SetResult("LoadQualifiedDataBaseState_Property_State", 1);
  // Kind 1 stands for frames: neither the load nor the save may reach the library.
  datora::LoadSymbolCompareSettings(nullptr, 1);
  datora::SaveSymbolCompareSettings(nullptr, 1);
  EXPECT_EQ(hubrix_double::CountOf("LoadQualifiedDataBaseState_Property_State"), 0);
  EXPECT_EQ(hubrix_double::CountOf("SaveQualifiedDataBaseState_Property_State"), 0);
  EXPECT_EQ(hubrix_double::CountOf("SaveQualifiedDataBaseState_Property_Double"), 0);

  datora::LoadSymbolCompareSettings(nullptr, 3);
  const std::vector<hubrix_double::Call> keys = CallsOf("LoadQualifiedDataBaseState_Property_State");
  ASSERT_EQ(keys.size(), 7u);
  // Names are compared letter for letter and in this order, LineWidht included; the save uses the
  // same order, so Color is at index 1 there too.
  const char* names[] = {"CompareABCabc", "Color", "LineWidht", "LineStyle", "FillStyle", "TextStyle", "TextSize"};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(keys[i].texts[0], names[i]);
    EXPECT_EQ(keys[i].numbers[0], 1) << "the single-line section";
  }
  EXPECT_EQ(datora::CompareSettings().current.color, 1);
  EXPECT_EQ(datora::CompareSettings().current.delta, 0.5) << "an absent tolerance keeps 0.5";
  // Changed from the loaded 1, so that the save has a new value to hand over.
  datora::CompareSettings().current.color = 0;
  datora::SaveSymbolCompareSettings(nullptr, 3);
  const std::vector<hubrix_double::Call> saved = CallsOf("SaveQualifiedDataBaseState_Property_State");
  ASSERT_EQ(saved.size(), 7u);
  EXPECT_EQ(saved[1].texts[0], "Color");
  // The first number of a call is the section, the second the value.
  EXPECT_EQ(saved[1].numbers[1], 0);
  EXPECT_EQ(CallsOf("SaveQualifiedDataBaseState_Property_Double").at(0).texts[0], "Delta");

  // The next qualification of the kind takes the saved values without reading the file.
  datora::LoadSymbolCompareSettings(nullptr, 3);
  // Still the seven calls of the first load.
  EXPECT_EQ(hubrix_double::CountOf("LoadQualifiedDataBaseState_Property_State"), 7);
  EXPECT_EQ(datora::CompareSettings().current.color, 0);
  EXPECT_EQ(datora::CompareSettings().loaded.color, 0) << "only later changes are written again";
}

TEST_F(CompareSettingsTest, SettingsDifferOnlyByTheirValuesAndTheTolerance) {
  datora::SymbolCompareSettings a = datora::DefaultCompareSettings(), b = a;
  EXPECT_TRUE(datora::SameCompareSettings(a, b));
  b.textSize = 1;
  EXPECT_FALSE(datora::SameCompareSettings(a, b));
  // Back to the default, so the tolerance is the only difference left for the last check.
  b.textSize = 0;
  b.delta = 0.55;
  EXPECT_FALSE(datora::SameCompareSettings(a, b));
}

}  // namespace
}  // namespace datoratest
