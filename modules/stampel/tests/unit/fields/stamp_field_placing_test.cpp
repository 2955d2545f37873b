// The stamp field combo by page kind (the related plan fields of the mounting and layout plans and
// the stored index settled for the kind) and the placing of a field at a scripted point: one text
// record of graphic type 660000 + code with the placeholder, nothing on a break-off.
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "base/stampel_module.h"
#include "fields/stamp_field_placing.h"
#include "fields/stamp_field_texts.h"
#include "stampel_fixture.h"

namespace stampeltest {
namespace {

// Checks first, without opening the module, how a combo position and a stored index become a field
// index for a page kind, then places fields through scripted input. Ready opens the module and
// sets the field index in the shared editor state, PlaceStampField starts a command, a queued
// click or escape run by DrawcoreRunScript ends it, and TextRecords walks the drawing for the
// result. Tests that place more than once close the module and clear the layers between rounds, so
// that old records are not counted again.
TEST(StampFieldCombo, PositionsAndStoredIndexesFollowThePageKind) {
  struct Case {
    int kind, position, index;
  };
  // Kinds 7 and 8 leave out indexes 99 to 101: on kind 8 position 98 is index 98, but 99 is 102
  // and 101 is 104. Kind 10 counts straight on to 101, kind 1 ends at 95, and a position outside
  // the list gives -1.
  const Case positions[] = {
      {1, 0, 0},    {1, 95, 95},   {1, 96, -1},  {8, 98, 98},  {8, 99, 102}, {8, 101, 104},
      {8, 102, -1}, {7, 100, 103}, {10, 99, 99}, {10, 101, 101}, {9, 102, -1}, {3, -1, -1},
  };
  for (const Case& c : positions)
    EXPECT_EQ(stampel::StampFieldIndexAt(c.kind, c.position), c.index) << c.kind << "/" << c.position;
  // The position member holds the stored index here. An index from the other plan's group moves by
  // three to its counterpart: 103 becomes 100 on kind 10, and 100 becomes 103 on kind 8. Others
  // are brought to the nearest end: -4 to 0, and 300 to 95 on kind 5 or 101 on kind 10.
  const Case stored[] = {
      {1, 100, 95}, {1, 95, 95},  {10, 103, 100}, {10, 101, 101}, {9, 104, 101}, {8, 100, 103},
      {8, 102, 102}, {8, 98, 98}, {5, -4, 0},      {5, 300, 95},   {10, 300, 101},
  };
  for (const Case& c : stored)
    EXPECT_EQ(stampel::SettleStoredStampField(c.kind, c.position), c.index) << c.kind << "/" << c.position;
}

class StampFieldPlacing : public StampelFixture {
 protected:
  void Ready(int fieldIndex) {
    WriteScopeChoice(0, 1);
    Enter();
    ASSERT_TRUE(Loaded());
    // Set after Enter, because the opening loads and settles the stored state. Set this way, a
    // value past the table such as 250 reaches PlaceStampField unsettled.
    stampel::Editor().state.fieldIndex = fieldIndex;
    DrawingDataAdress(1);
  }
  // With several text records the count covers them all, while the other members describe the last
  // one met. With none they keep their zero values.
  struct Placed {
    int count = 0;
    int graphicType = 0;
    std::string text;
    double x = 0, y = 0;
    TextStyleData style{};
  };
  Placed TextRecords() {
    Placed out;
    rewind_record();
    for (int type; (type = next_record(DC_WALK_ALL, 1)) != 0;) {
      if (type != DC_REC_TEXT) continue;
      ++out.count;
      // The read fills the drawing settings block from the current record, so it has to come
      // before the text, point and style are taken from there.
      record_data_read(DC_REC_TEXT);
      out.graphicType = GetGrafikType();
      const DrawingSettingsBlock* s = host->drawing_settings;
      out.text.assign(s->elementText, strnlen(s->elementText, sizeof s->elementText));
      out.x = s->elementTextPoint.x;
      out.y = s->elementTextPoint.y;
      out.style = s->elementTextStyle;
    }
    return out;
  }
};

TEST_F(StampFieldPlacing, APointWritesOneTextRecordOfTheFieldsGraphicType) {
  struct Case {
    int index, graphicType;
    const char* placeholder;
  };
  // A null placeholder means that the expected text is taken from the loaded field table instead
  // of being spelled out.
  const Case cases[] = {{29, 660014, "<x>"}, {30, 660015, "<M x:y>"}, {42, 660023, "<1>"}, {3, 660104, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Ready(c.index);
    PlaceStampField();
    // The command is still waiting for its point here; the queued click takes effect when the
    // script runs.
    ASSERT_TRUE(DrawcoreIsCommandRunning());
    DrawcoreQueueClick(50, 20);
    DrawcoreRunScript();
    const Placed placed = TextRecords();
    EXPECT_EQ(placed.count, 1);
    EXPECT_EQ(placed.graphicType, c.graphicType);
    EXPECT_EQ(placed.text, c.placeholder ? std::string(c.placeholder) : std::string(stampel::FieldTexts().placeholder[c.index]));
    EXPECT_DOUBLE_EQ(placed.x, 50);
    EXPECT_DOUBLE_EQ(placed.y, 20);
    EXPECT_EQ(host->drawing_settings->writeGraphicType, 0) << "the graphic type is put back";
    EXPECT_FALSE(DrawcoreIsCommandRunning());
    Command(21002);
    all_grafik_layers_clear();
  }
}

// A field is written in the host's pending text style: the style a fresh host starts with (a field
// placed before any text style was picked must not be written 0 high, which prints as a speck), or
// the one picked last in the text chooser.
TEST_F(StampFieldPlacing, AFieldIsWrittenInTheHostsPendingTextStyle) {
  Ready(0);
  PlaceStampField();
  DrawcoreQueueClick(224, -10);
  DrawcoreRunScript();
  Placed placed = TextRecords();
  ASSERT_EQ(placed.count, 1);
  EXPECT_DOUBLE_EQ(placed.style.TextHeigth, 3.0) << "the fresh host's text style";
  EXPECT_DOUBLE_EQ(placed.style.TextWidht, 1.0);
  EXPECT_EQ(placed.style.TextPosition, 3);
  EXPECT_EQ(placed.style.TextColor, 1);
  Command(21002);
  all_grafik_layers_clear();

  Ready(32);
  TextStyleData picked = host->drawing_settings->currentTextStyle;
  // Height, width and position all differ from the fresh host's 3.0, 1.0 and 3, so a field written
  // in that first style would be noticed.
  picked.TextHeigth = 4.5;
  picked.TextWidht = 2.0;
  picked.TextPosition = 0;
  host->drawing_settings->currentTextStyle = picked;
  PlaceStampField();
  DrawcoreQueueClick(224, -20);
  DrawcoreRunScript();
  placed = TextRecords();
  ASSERT_EQ(placed.count, 1);
  EXPECT_DOUBLE_EQ(placed.style.TextHeigth, 4.5);
  EXPECT_DOUBLE_EQ(placed.style.TextWidht, 2.0);
  EXPECT_EQ(placed.style.TextPosition, 0);
}

TEST_F(StampFieldPlacing, TheDialogIsHiddenWhilePlacingAndBackAfterAPointOrABreakOff) {
  for (bool breakOff : {false, true}) {
    SCOPED_TRACE(breakOff ? "break-off" : "point");
    Ready(27);
    // A plain STATIC window plays the dialog. It starts visible, since otherwise the check that it
    // is hidden would hold without any work by PlaceStampField.
    HWND dialog = CreateWindowExA(0, "STATIC", "", WS_VISIBLE, 0, 0, 100, 100, mainWindow, nullptr, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    stampel::Editor().dialog = dialog;
    stampel::Editor().dialogOpen = true;
    stampel::Editor().state.hideWhilePlacing = 1;
    PlaceStampField();
    EXPECT_FALSE(IsWindowEnabled(dialog));
    EXPECT_FALSE(IsWindowVisible(dialog));
    if (breakOff) DrawcoreQueueEscape();
    else DrawcoreQueueClick(250, 20);
    DrawcoreRunScript();
    EXPECT_TRUE(IsWindowEnabled(dialog));
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(TextRecords().count, breakOff ? 0 : 1);
    EXPECT_EQ(host->drawing_settings->writeGraphicType, 0);
    EXPECT_FALSE(DrawcoreIsCommandRunning());
    // The editor state lets go of the window before it is destroyed, so that the close command
    // below does not meet a dead handle.
    stampel::Editor().dialogOpen = false;
    stampel::Editor().dialog = nullptr;
    DestroyWindow(dialog);
    Command(21002);
    all_grafik_layers_clear();
  }
}

TEST_F(StampFieldPlacing, AStoredIndexPastTheTablePlacesTheLastField) {
  Ready(250);
  PlaceStampField();
  DrawcoreQueueClick(10, 10);
  DrawcoreRunScript();
  // Index 104 carries code 102, so 660102 is right for the last field; type 660104 belongs to
  // index 3.
  EXPECT_EQ(TextRecords().graphicType, 660102);
  EXPECT_EQ(stampel::Editor().state.fieldIndex, 104);
}

}  // namespace
}  // namespace stampeltest
