// The label plate's size fields: corrections of a value left in a field, button steps and which
// buttons are enabled, all under the height rule.
#include <gtest/gtest.h>

#include <string.h>

#include <initializer_list>
#include <string>
#include <tuple>

#include "libs/devicedialogs/label_plate_sizes.h"

namespace schemoratest {
namespace {

using namespace schemora;

// A 100 x 20 plate with the frame on (2.0 and 1.5, F = 7), a first line of 13 mm, no second text.
LabelPlateRecord Plate() {
  LabelPlateRecord r{};
  r.plateFlags = 1;
  r.options = kLabelDesignation | kLabelFrame;
  r.width = 100, r.height = 20, r.frameDistance = 2.0, r.frameWidth = 1.5;
  r.charWidth1 = 4, r.textHeight1 = 13, r.charWidth2 = 4, r.textHeight2 = 7;
  return r;
}

TEST(LabelPlateSizes, AValueLeftInAFieldIsCorrectedInTheFieldsOrder) {
  // Each row gives the typed value and the value the field must end with. A frame distance of 3,
  // for example, needs 2 x 3 + 2 x 1.5 + 13 = 22 of the 20, so it is cut to (20 - 3 - 13) / 2 = 2.
  // Fixed limits apply as well, such as 5 to 1000 for the width.
  const struct {
    int field;
    double typed, shown;
    bool frame;
    const char* second;
  } cases[] = {
      {kTextHeight1, 14, 13, true, ""},     // F + 14 > 20
      {kTextHeight1, 14, 14, false, ""},    // without the frame it fits
      {kTextHeight1, 0.5, 1, true, ""},
      {kPlateWidth, 2000, 1000, true, ""},
      {kPlateWidth, 4, 5, true, ""},
      {kPlateHeight, 19, 20, true, ""},     // below F + 13
      {kPlateHeight, 1200, 1000, false, ""},
      {kPlateHeight, 27, 27, true, "B"},    // 7 + 13 + 7 = 27 exactly
      {kPlateHeight, 26, 27, true, "B"},
      {kFrameDistance, 3, 2, true, ""},     // (20 - 3 - 13) / 2
      {kFrameDistance, -1, 0, true, ""},
      {kFrameWidth, 0.05, 0.1, true, ""},
      {kFrameWidth, 2, 1.5, true, ""},      // (20 - 4 - 13) / 2
      {kTextHeight2, 9, 0, true, "B"},      // 20 - 7 - 13 leaves nothing: cut to it
      {kCharWidth2, 1001, 1000, true, "B"},
  };
  for (const auto& c : cases) {
    LabelPlateRecord r = Plate();
    // The frame's distance and width stay in the record; clearing the option alone takes them out
    // of the height sum.
    if (!c.frame) r.options &= ~kLabelFrame;
    strcpy(r.secondText, c.second);
    // The flag has to follow the value exactly: 27 typed where 27 is needed is no correction.
    bool corrected = false;
    EXPECT_DOUBLE_EQ(CorrectLabelPlateSize(r, c.field, c.typed, &corrected), c.shown) << c.field << " " << c.typed;
    EXPECT_EQ(corrected, c.shown != c.typed) << c.field << " " << c.typed;
  }
}

TEST(LabelPlateSizes, StepsThatWouldBreakALimitOrTheRuleAreRefused) {
  // A step changes the value by 1 and is refused, not cut, when the result breaks a limit. Upwards
  // the limit is looser than for typed values: 999.5 may go to 1000.5, but 1000 may not go to
  // 1001. The 0 in refused rows is a filler that is not compared.
  const struct {
    int field;
    double value;
    bool up;
    bool allowed;
    double stepped;
  } cases[] = {
      {kPlateWidth, 5.5, false, false, 0},    // to 4.5
      {kPlateWidth, 6, false, true, 5},
      {kPlateWidth, 999.5, true, true, 1000.5},  // an up step stays below 1001
      {kPlateWidth, 1000, true, false, 0},
      {kTextHeight1, 13, true, false, 0},     // 7 + 14 > 20
      {kTextHeight1, 12, true, true, 13},
      {kPlateHeight, 20, false, false, 0},    // 19 < 7 + 13
      {kPlateHeight, 21, false, true, 20},
      {kFrameDistance, 2, true, false, 0},    // 2 x 3 > 20 - 3 - 13
      {kFrameDistance, 0.5, false, false, 0},
      {kFrameWidth, 1.5, false, true, 0.5},
  };
  for (const auto& c : cases) {
    LabelPlateRecord r = Plate();
    // LabelPlateSizeOf gives a pointer to the record's member, so the field number chooses which
    // size is overwritten.
    r.*LabelPlateSizeOf(c.field).value = c.value;
    double stepped = -1;
    EXPECT_EQ(StepLabelPlateSize(r, c.field, c.up, &stepped), c.allowed) << c.field << " " << c.value;
    if (c.allowed) { EXPECT_DOUBLE_EQ(stepped, c.stepped); }
  }
}

TEST(LabelPlateSizes, ButtonsFollowThePlateTheFrameAndTheSecondText) {
  LabelPlateRecord r = Plate();
  // At 5.5 the down button is enabled although the step to 4.5 is refused above, so an enabled
  // button does not promise that the step succeeds.
  r.width = 5.5;
  EXPECT_TRUE(LabelPlateSpinEnabled(r, kPlateWidth, false));
  EXPECT_FALSE(LabelPlateSpinEnabled(r, kTextHeight1, true)) << "13 = 20 - 7";
  EXPECT_FALSE(LabelPlateSpinEnabled(r, kPlateHeight, false)) << "20 = 7 + 13";
  EXPECT_FALSE(LabelPlateSpinEnabled(r, kCharWidth2, true)) << "no second text";
  strcpy(r.secondText, "B");
  // The height of 40 leaves 40 - 7 - 13 - 7 = 13 free, so the second line may grow once it has a
  // text.
  r.height = 40;
  EXPECT_TRUE(LabelPlateSpinEnabled(r, kCharWidth2, true));
  EXPECT_TRUE(LabelPlateSpinEnabled(r, kTextHeight2, true));
  r.options &= ~kLabelFrame;
  EXPECT_FALSE(LabelPlateSpinEnabled(r, kFrameDistance, true));
  EXPECT_FALSE(LabelPlateSpinEnabled(r, kFrameWidth, false));
  // Without the plate flag every size is locked in both directions, whatever room is left.
  r.plateFlags = 0;
  for (int f = 0; f < kLabelPlateSizes; ++f)
    for (bool up : {true, false}) EXPECT_FALSE(LabelPlateSpinEnabled(r, f, up)) << f;
}

TEST(LabelPlateSizes, NumbersShowWithTheirUnitRightBehind) {
  HWND edit = CreateWindowExA(0, "EDIT", "", 0, 0, 0, 50, 10, nullptr, nullptr, nullptr, nullptr);
  HWND parent = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  // A child window takes its id through the menu parameter; the number is written to the field
  // found by that id.
  HWND child = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 50, 10, parent,
                               reinterpret_cast<HMENU>(static_cast<intptr_t>(32108)), nullptr, nullptr);
  char text[64];
  // The first element names the tuple type, which the braced ones after it then take. 4.25 is
  // exact in binary, so the tie is rounded to the even digit and shows 4.2.
  for (auto [value, unit, shown] : {std::tuple{100.0, "mm", "100.0mm"}, {20.0, "", "20.0"}, {4.25, "mm", "4.2mm"}}) {
    SetDlgItemNumber(parent, 32108, value, "%.1f", unit);
    GetWindowTextA(child, text, sizeof text);
    EXPECT_STREQ(text, shown);
  }
  DestroyWindow(parent);
  DestroyWindow(edit);
}

}  // namespace
}  // namespace schemoratest
