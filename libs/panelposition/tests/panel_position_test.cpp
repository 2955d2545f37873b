// The panel position's arrow steps between the start, the numbered positions and the end.
#include <gtest/gtest.h>

#include "libs/panelposition/panel_position.h"

namespace panelposition {
namespace {

// Walks a table of single arrow steps, among them both ends, the borders 1 and 1022 and a negative
// position, through PanelPositionUp or PanelPositionDown and compares the new position and the
// beep flag.
TEST(PanelPosition, ArrowsStepBetweenTheStartTheNumbersAndTheEnd) {
  struct Case {
    int position;
    bool up;
    int result;
    bool beep;
    const char* why;
  } cases[] = {
      {kPanelStart, true, 1, false, "up from the start"},       {1, false, kPanelStart, false, "down from 1"},
      {kPanelStart, false, kPanelStart, true, "down at the start"}, {500, true, 501, false, "up by one"},
      {1022, true, kPanelEnd, false, "up past the last number"}, {kPanelEnd, true, kPanelEnd, true, "up at the end"},
      {kPanelEnd, false, 1022, false, "down from the end"},     {2, false, 1, false, "down by one"},
      {-3, true, 1, false, "a stored position below 0 is the start"},
  };
  for (const Case& c : cases) {
    // The flag starts as the opposite of the expected value, so a step that leaves it unwritten
    // fails.
    bool beep = !c.beep;
    EXPECT_EQ(c.up ? PanelPositionUp(c.position, &beep) : PanelPositionDown(c.position, &beep), c.result) << c.why;
    EXPECT_EQ(beep, c.beep) << c.why;
  }
}

}  // namespace
}  // namespace panelposition
