// Connection names: the offsets of the trackbars, the defaults kept for the unrotated element,
// the name text written, replaced and deleted, the dialog of command 16006 and its preview.
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <drawcore/testing.h>

#include "../pageconnect/page_connect_fixture.h"
#include "libs/sheet/cell_bits.h"
#include "pointing/connect_names.h"
#include "terminals/example_pictures.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Starts each test from an empty name dialog state and known project defaults. The tests then call
// the name functions directly or run the command through scripted dialogs, and read the result
// back from the drawing's texts.
class ConnectNamesTest : public PageConnectTest {
 protected:
  void SetUp() override {
    PageConnectTest::SetUp();
    // The work state is shared by the dialog, the preview and the tests, so neighbours or paint
    // counts left by an earlier test would be counted again.
    ConnectNames() = ConnectNameWork();
    // The offset (2, -1) is meant for rotation 0. Its two parts differ in size and sign, so a
    // swapped axis or a lost minus shows up in the placed text.
    settings.page_connection_name_offset_x = 2.0;
    settings.page_connection_name_offset_y = -1.0;
    settings.page_connection_name_layer = 12;
    settings.page_connection_name_text_style.TextHeigth = 2.5;
    settings.page_connection_name_text_style.TextWidht = 2.0;
    settings.page_connection_name_text_style.TextPosition = 0;
  }
  std::vector<TextRecord> Names() {
    std::vector<TextRecord> out;
    // Other texts of the sheet, such as the connection texts of a cell, are left out by their
    // graphic type, so the size of the result is the number of names.
    for (const TextRecord& t : Texts())
      if (t.graphic == kConnectNameText) out.push_back(t);
    return out;
  }
};

// Positions run from 0 to 16 with zero offset at 8, so one step is 4.75 / 8 = 0.59375. Position 4
// gives -4.75 + 4 * 0.59375 = -2.375. The vertical bar is reversed: its position 0 is the largest
// offset, +4.75.
TEST_F(ConnectNamesTest, TheTrackbarsSpanTheOffsetsFromMinusToPlusFourPointSevenFive) {
  struct Case { int position; double x, y; };
  const Case kCases[] = {{0, -4.75, 4.75}, {8, 0, 0}, {16, 4.75, -4.75}, {4, -2.375, 2.375}};
  for (const Case& k : kCases) {
    EXPECT_DOUBLE_EQ(OffsetFromTrackbar(k.position, kNameOffsetLimit, false), k.x) << k.position;
    EXPECT_DOUBLE_EQ(OffsetFromTrackbar(k.position, kNameOffsetLimit, true), k.y) << k.position;
    // The way back must hit the same position, or the trackbar would jump when a stored offset is
    // shown again.
    EXPECT_EQ(OffsetTrackbarPosition(k.x, kNameOffsetLimit, false), k.position);
    EXPECT_EQ(OffsetTrackbarPosition(k.y, kNameOffsetLimit, true), k.position);
  }
  // An offset beyond the limit goes to the end of the bar that stands for the positive limit: 16
  // on the horizontal bar, 0 on the reversed vertical one.
  EXPECT_EQ(OffsetTrackbarPosition(9.0, kNameOffsetLimit, false), 16) << "clamped";
  EXPECT_EQ(OffsetTrackbarPosition(9.0, kNameOffsetLimit, true), 0) << "clamped";
}

// Store turns the placement back to rotation 0 before keeping it, and load turns it to the
// rotation of the element at hand. One default therefore serves elements of all four rotations.
TEST_F(ConnectNamesTest, TheDefaultsAreKeptUnrotatedAndStoreThenLoadLeavesThePlacementAsItWas) {
  // Stored on an element of rotation 1, loaded on one of rotation 0: the unrotated offsets.
  ConnectNameWork w;
  // A quarter turn takes (x, y) to (-y, x), so the store has to take (-1, 2) back to (2, 1). The
  // alignment turns along with it, from 8 to 0.
  w.rotation = 1;
  w.dx = -1.0;  // rotation 1 of (2, 1) is (-1, 2)
  w.dy = 2.0;
  w.attributes.TextPosition = 8;
  StoreConnectNameDefaults(w);
  EXPECT_DOUBLE_EQ(settings.page_connection_name_offset_x, 2.0);
  EXPECT_DOUBLE_EQ(settings.page_connection_name_offset_y, 1.0);
  EXPECT_EQ(settings.page_connection_name_text_style.TextPosition, 0);
  // The store also marks the settings as changed.
  EXPECT_EQ(settings.change_marker, 1);
  ConnectNameWork other;
  other.rotation = 0;
  LoadConnectNameDefaults(other);
  EXPECT_DOUBLE_EQ(other.dx, 2.0);
  EXPECT_DOUBLE_EQ(other.dy, 1.0);
  EXPECT_EQ(other.attributes.TextPosition, 0);
  EXPECT_DOUBLE_EQ(other.attributes.TextDirection, 90.0);

  // All 36 pairs of rotation and alignment make the round trip; an error in the turning of one
  // alignment would not show in the single example above.
  for (int rotation = 0; rotation < 4; ++rotation)
    for (int alignment = 0; alignment < 9; ++alignment) {
      ConnectNameWork e;
      e.rotation = rotation;
      e.dx = 1.25;
      e.dy = -3.5;
      e.attributes.TextPosition = alignment;
      // The direction is set as it belongs to the rotation: 90 degrees for rotations 0 and 2, 0
      // degrees for 1 and 3.
      e.attributes.TextDirection = rotation % 2 == 0 ? 90.0 : 0.0;
      e.layer = 4;
      StoreConnectNameDefaults(e);
      ConnectNameWork loaded;
      // The rotation has to be set before the load, which turns the defaults by it.
      loaded.rotation = rotation;
      LoadConnectNameDefaults(loaded);
      EXPECT_DOUBLE_EQ(loaded.dx, 1.25) << rotation;
      EXPECT_DOUBLE_EQ(loaded.dy, -3.5) << rotation;
      EXPECT_EQ(loaded.attributes.TextPosition, alignment) << rotation;
      EXPECT_DOUBLE_EQ(loaded.attributes.TextDirection, e.attributes.TextDirection) << rotation;
      EXPECT_EQ(loaded.layer, 4);
      // The store works on the caller's own state, which the dialog goes on using, so the offset
      // must read 1.25 again afterwards.
      EXPECT_DOUBLE_EQ(e.dx, 1.25) << "the work state is turned back after the store";
    }
}

TEST_F(ConnectNamesTest, ANameReplacesTheOldTextAndAnEmptyNameOnlyDeletesIt) {
  Element(20, 20, 0);  // point (100, 145)
  TextStyleData style = settings.page_connection_name_text_style;
  // The text goes to the element's point plus the offset: (100, 145) and (2, -1) give (102, 144).
  PlaceConnectNameText(20, 20, "X1", 12, 2, -1, &style);
  std::vector<TextRecord> names = Names();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].text, "X1");
  EXPECT_EQ(names[0].layer, 12);
  EXPECT_DOUBLE_EQ(names[0].at.x, 102);
  EXPECT_DOUBLE_EQ(names[0].at.y, 144);
  // The write layer is shared by all drawing. Left on 12, it would send whatever is drawn next to
  // the layer of the names.
  EXPECT_EQ(GetWriteLayer(), host->drawing_size->currentLayer) << "the write layer back on the current layer";

  // The offset differs from the first call's, so the old text has to be found although the new one
  // goes to another spot.
  PlaceConnectNameText(20, 20, "X2", 12, 1, 1, &style);
  names = Names();
  ASSERT_EQ(names.size(), 1u) << "replaced, not added";
  EXPECT_EQ(names[0].text, "X2");

  // An empty name still removes the old text but writes no new one, which is how a name is taken
  // off an element.
  PlaceConnectNameText(20, 20, "", 12, 1, 1, &style);
  EXPECT_TRUE(Names().empty());
}

// The preview looks 5 columns to the left, 4 to the right, 4 rows up and 3 down from the edited
// element, and stops at six neighbours.
TEST_F(ConnectNamesTest, ThePreviewTakesAtMostSixNeighbours) {
  Element(20, 20, 0);
  // Seven elements within columns 15..24 and rows 16..23 of the edited one.
  const int kAround[7][2] = {{15, 16}, {17, 16}, {19, 18}, {24, 20}, {22, 23}, {16, 23}, {23, 17}};
  for (const auto& a : kAround) Element(a[0], a[1], 0);
  // Six columns to the right, two beyond the edge of the window at column 24.
  Element(26, 20, 0);  // outside the window
  CollectPreviewNeighbours(20, 20);
  EXPECT_EQ(ConnectNames().neighbours.size(), 6u);
  for (const PreviewNeighbour& n : ConnectNames().neighbours) EXPECT_NE(n.column, 26);
}

// The preview is checked in two steps: first what is collected for the element and for its
// neighbour, then what is drawn from it, with the element at the origin and the neighbours in
// grey.
TEST_F(ConnectNamesTest, ThePreviewDrawsTheWireLinesAndConnectionTextsOfTheElementAndItsNeighbours) {
  settings.connection_mark_radius = 1.0;
  auto texts = [&](int c, int r, const char* first, const char* second) {
    Kieg(c, r) |= kKiegNamedConnection;
    char a[kConnectTextBytes] = {}, b[kConnectTextBytes] = {};
    DrawCellConnectTexts(c, r, a, b, 0, 0, 0, 0, 3);
    // The names go into the buffers after the call with 0 and before the call with 1, so it is the
    // second call that carries them.
    strcpy(a, first);
    strcpy(b, second);
    DrawCellConnectTexts(c, r, a, b, 1, 0, 0, 0, 3);
  };
  auto wireLine = [&](int c1, int r1, int c2, int r2) {
    DrawPoint points[2] = {{X(c1), Y(r1)}, {X(c2), Y(r2)}};
    LineStyleData style{0, 7, 0};
    SetLine(&style, 2, points);
    // The graphic type is what makes the record a wire line. It has to be set before the write and
    // put back to 0 after it, or later records would count as wire lines too.
    SetWriteGrafikType(800000);
    SetWriteLayer(1);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    SetWriteGrafikType(0);
  };
  Element(20, 20, 0);
  Element(22, 20, 0);
  texts(20, 20, "ME002", "");
  texts(22, 20, "N2", "");
  wireLine(20, 20, 20, 25);  // ends at the element
  wireLine(22, 20, 22, 15);  // ends at the neighbour
  // PaintNamePreview is handed no cell, so the edited one has to stand in the shared state as well
  // as in the call below.
  ConnectNames().column = 20;
  ConnectNames().row = 20;
  CollectPreviewNeighbours(20, 20);
  ASSERT_EQ(ConnectNames().neighbours.size(), 1u);
  // Each line has only one end at an element, so one line for the edited element and one for the
  // neighbour means that neither was taken twice.
  EXPECT_EQ(ConnectNames().wireLines.size(), 1u);
  EXPECT_EQ(ConnectNames().neighbours[0].wireLines.size(), 1u);

  // Empties the list of what was drawn so far, so that the loop below sees only the preview.
  drawcore::ClearDisplayList();
  PaintNamePreview(nullptr, 1616, 1);  // the callback's drawing reaches the display list
  const unsigned grey = RGB(180, 180, 180);
  bool ownLine = false, neighbourLine = false, ownText = false, neighbourText = false;
  for (const drawcore::DisplayItem& d : drawcore::DisplayList()) {
    if (d.op == drawcore::DisplayOp::Line && d.points.size() == 2) {
      // A cell is 5 units wide and high, with y growing upwards. The element's line runs five rows
      // down, from (0, 0) to y = -25; the neighbour two columns to the right starts at x = 10 and
      // its line goes five rows up, to y = 25.
      if (d.points[0].x == 0 && d.points[0].y == 0 && d.points[1].y == -25) ownLine = d.colour != grey;
      if (d.points[0].x == 10 && d.points[0].y == 0 && d.points[1].y == 25) neighbourLine = d.colour == grey;
    }
    if (d.op == drawcore::DisplayOp::Text && d.text == "ME002") ownText = d.colour != grey;
    // The neighbour lies at x = 10, so a text beyond 5 is nearer to it than to the element.
    if (d.op == drawcore::DisplayOp::Text && d.text == "N2") neighbourText = d.colour == grey && d.points[0].x > 5;
  }
  EXPECT_TRUE(ownLine) << "the element's own wire line, in its colour";
  EXPECT_TRUE(neighbourLine) << "the neighbour's wire line, in grey, relative to the element";
  EXPECT_TRUE(ownText);
  EXPECT_TRUE(neighbourText) << "the neighbour's connection text, in grey, beside the neighbour";
}

TEST_F(ConnectNamesTest, TheCommandWritesTheTypedNameAndBeepsBesideAnElement) {
  Element(20, 20, 1);
  // Layer n has its name at index n - 1. EnsureConnectNameLayer swaps an unnamed layer for the
  // connection name layer, and this test counts on 12 staying.
  snprintf(host->drawing_size->layerNames[11], 32, "Names");  // the default layer 12 exists
  Command(16006);
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  const int beeps = Beeps();
  Click(40, 40);
  EXPECT_EQ(Beeps(), beeps + 1);
  ASSERT_TRUE(DrawcoreIsCommandRunning()) << "the command goes on";

  int paintsBefore = 0, paintsAfterSame = 0, paintsAfterNew = 0;
  bool modeEnabled = true;
  // The answers must be queued before the click, which opens the dialog and comes back when it is
  // closed. The paint counts are taken between the typing steps, because only there can one step's
  // repaint be told from the next.
  standin::ui::AnswerNextDialog("ConnectNameBox", IDOK,
                                {RunCode([&](HWND dialog) {
                                   // Control 32020 is the layer mode. It is disabled because layer
                                   // 12 is called "Names" and is not the connection name layer.
                                   modeEnabled = IsWindowEnabled(GetDlgItem(dialog, 32020)) != 0;
                                   paintsBefore = ConnectNames().previewPaints;
                                 }),
                                 TypeText(1656, ""),
                                 RunCode([&](HWND) { paintsAfterSame = ConnectNames().previewPaints; }),
                                 TypeText(1656, "X1"),
                                 RunCode([&](HWND) { paintsAfterNew = ConnectNames().previewPaints; })});
  Click(20, 20);
  // The element has no name yet, so typing an empty text changes nothing and must not repaint;
  // "X1" then repaints once.
  EXPECT_EQ(paintsAfterSame, paintsBefore) << "the name as it was: no repaint";
  EXPECT_EQ(paintsAfterNew, paintsBefore + 1);
  EXPECT_FALSE(modeEnabled) << "the layer mode only for the connection name layer";
  const std::vector<TextRecord> names = Names();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].text, "X1");
  EXPECT_EQ(names[0].layer, 12) << "the project's default layer";
  // Rotation 1 turns the default (2, -1) to (1, 2).
  EXPECT_DOUBLE_EQ(names[0].at.x, X(20) + 1);
  EXPECT_DOUBLE_EQ(names[0].at.y, Y(20) + 2);
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the next element is asked for";
}

TEST_F(ConnectNamesTest, TheHostsLayerChoiceGivesTheNameItsLayer) {
  Element(20, 20, 0);
  snprintf(host->drawing_size->layerNames[8], 32, "Nine");
  // The layer chooser is answered in advance with layer 9; the click on 32015 in the script opens
  // it.
  DrawcoreSetChooserAnswer(1);
  DrawcoreSetChooserLayer(9);
  std::string shown;
  standin::ui::AnswerNextDialog("ConnectNameBox", IDOK,
                                {TypeText(1656, "Z"), ClickOn(32015), RunCode([&](HWND dialog) {
                                   // The label is read while the dialog is open, as its controls
                                   // are gone once the call returns.
                                   char text[64] = {};
                                   GetDlgItemTextA(dialog, 32017, text, sizeof text);
                                   shown = text;
                                 })});
  EXPECT_EQ(EditConnectNameOfElement(20, 20, 0), 1);
  EXPECT_EQ(shown, "9: Nine");
  EXPECT_EQ(DrawcoreDrawingMod(), 7);
  const std::vector<TextRecord> names = Names();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].layer, 9);

  // Cancelled: nothing written, the old name stays.
  standin::ui::AnswerNextDialog("ConnectNameBox", IDCANCEL, {TypeText(1656, "other")});
  // The result tells the two ways out apart: 1 when the name was written, 0 when the dialog was
  // cancelled.
  EXPECT_EQ(EditConnectNameOfElement(20, 20, 0), 0);
  ASSERT_EQ(Names().size(), 1u);
  EXPECT_EQ(Names()[0].text, "Z");
}

// Finding goes by the layer's name and creating takes the first layer without one. Ensure joins
// the two: it leaves a named layer alone and replaces an unnamed one by the connection name layer.
TEST_F(ConnectNamesTest, TheConnectionNameLayerIsFoundOrCreatedAndItsModeStored) {
  DrawingSizeBlock* size = host->drawing_size;
  // Layers 1 to 5 get names, so the first free one is layer 6, at index 5.
  for (int n = 0; n < 5; ++n) snprintf(size->layerNames[n], 32, "L%i", n + 1);
  int layer = 3;
  EXPECT_EQ(FindConnectNameLayer(&layer), 0);
  CreateConnectNameLayer(&layer);
  EXPECT_EQ(layer, 6) << "the first layer without name";
  // The o with double acute is the single byte f5. The hex escape ends there because the k after
  // it is no hex digit; a letter from a to f in that place would be read as part of the number.
  EXPECT_STREQ(size->layerNames[5], "Lap,-mez\xf5kapcsolat nevek...");
  EXPECT_EQ(size->layerStates[5], 1);
  int again = 0;
  EXPECT_EQ(FindConnectNameLayer(&again), 1);
  EXPECT_EQ(again, 6);
  // Layer 40 has no name. The layer found is the 6 made above, so no second one is created.
  int unnamed = 40;
  EnsureConnectNameLayer(&unnamed);
  EXPECT_EQ(unnamed, 6) << "a layer without name: the connection name layer";
  int named = 2;
  EnsureConnectNameLayer(&named);
  EXPECT_EQ(named, 2);

  // This also overwrites the name of layer 6, so there is neither a connection name layer nor a
  // free one left.
  for (int n = 0; n < DC_LAYER_COUNT; ++n) snprintf(size->layerNames[n], 32, "L%i", n + 1);
  int full = 3;
  const int beeps = Beeps();
  CreateConnectNameLayer(&full);
  EXPECT_EQ(full, 3) << "no free layer: unchanged";
  EXPECT_EQ(Beeps(), beeps + 1);
}

}  // namespace
}  // namespace schemoratest
