// A frame and an arrangement record handed over by value: written as records (the frame one
// millimetre beyond its edges, the arrangement on layer 1 without its fill, each keeping the write
// layer), drawn on the screen (the frame in the picture colours), and a card's picture turned
// into the frame's view.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "datora_fixture.h"
#include "libs/masterdialogs/symbol_cards.h"
#include "libs/masterdialogs/symbol_record_drawing.h"

namespace datoratest {
namespace {

using drawcore::DisplayItem;
using drawcore::DisplayOp;

// One record as read back from the paste store, copied out of the shared drawing settings so that
// it outlives the next read. Points is filled for line records and text for text records; for
// other types both stay empty and just type and layer count.
struct StoredRecord {
  int type;
  int layer;
  std::vector<DrawPoint> points;  // a line's points
  std::string text;               // a text's text
};

// The records of the paste store in their order.
std::vector<StoredRecord> PasteRecords(const ApplDllVezMu* host) {
  std::vector<StoredRecord> out;
  // Store 0 is read from here on. The function ends by selecting store 1, whatever was selected
  // before, so a caller that needs another store has to select it again.
  DrawingDataAdress(0);
  rewind_record();
  // The walk starts from the rewound store; the first call stands in the loop's head, so an empty
  // store gives DC_REC_END at once and an empty vector.
  for (int type = next_record(DC_WALK_GENERAL, 1); type != DC_REC_END; type = next_record(DC_WALK_GENERAL, 1)) {
    // The settings block holds one record at a time, so it is filled for this record before its
    // points or text are copied.
    record_data_read(type);
    StoredRecord r{type, get_record_layer(), {}, {}};
    const DrawingSettingsBlock& s = *host->drawing_settings;
    if (type == DC_REC_LINE) r.points.assign(s.elementPoints, s.elementPoints + s.elementPointCount);
    // The text is taken by its stored length and not up to a terminator.
    if (type == DC_REC_TEXT) r.text.assign(s.elementText, static_cast<size_t>(s.elementTextLength));
    out.push_back(r);
  }
  DrawingDataAdress(1);
  return out;
}

// Reduces the records to their types, so that one comparison checks both their count and their
// order.
std::vector<int> TypesOf(const std::vector<StoredRecord>& records) {
  std::vector<int> types;
  for (const StoredRecord& r : records) types.push_back(r.type);
  return types;
}

// Fixture with known captions, colours and frame edges. It changes the process-wide data system
// state, which is therefore saved whole and put back after each test.
class SymbolRecordDrawingTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    DataSystemStateRecord& state = common::DataSystemState();
    // The copy is taken before the first change below; taken later, TearDown would restore the
    // test's own values.
    kept_ = state;
    state.frameLine.LineColor = 3;
    state.frameBrush.brush.BrushColor = 5;
    strcpy(state.deviceSignSample, "-K1");
    // Prefix and suffix enclose the page number: the second caption is expected as "/24.3".
    strcpy(state.pageReferencePrefix, "/");
    strcpy(state.pageReferenceSuffix, ".3");
    strcpy(state.freeTextSample, "Szabad");
    strcpy(state.terminalSuffix, "");
    strcpy(state.arrangementText, "Lemez");
    // The defaults come first, as they would overwrite the edges set for variant 1.
    common::FillDefaultSymbolFrame(&frame);
    // A frame whose variant 1 differs from the others, so that the view chosen shows.
    frame.frame.left[1] = -10;
    frame.frame.lower[1] = -20;
    frame.frame.right[1] = 10;
    frame.frame.upper[1] = 20;
    // Each test starts with an empty store 0 and an empty display list, and with store 1 selected.
    DrawingDataAdress(0);
    grafik_layers_clear();
    DrawingDataAdress(1);
    drawcore::ClearDisplayList();
  }
  void TearDown() override {
    common::DataSystemState() = kept_;
    DatoraFixture::TearDown();
  }

  SymbolFrameRecord frame = {};

 private:
  DataSystemStateRecord kept_ = {};
};

TEST_F(SymbolRecordDrawingTest, TheFrameIsWrittenAsRecordsBeyondItsEdgesOnTheClearedLayerAndTheLayerComesBack) {
  // Layer 7 differs from layer 0, on which the records are expected, so a write layer that was not
  // put back would show.
  SetWriteLayer(7);
  DrawingDataAdress(0);
  datora::WriteSymbolFrameRecords(frame, 1);
  DrawingDataAdress(1);
  EXPECT_EQ(GetWriteLayer(), 7);
  EXPECT_TRUE(drawcore::DisplayList().empty()) << "records only, nothing on the screen";
  const std::vector<StoredRecord> records = PasteRecords(host);
  // The outline, the three captions, then per connection point its name and its circle.
  EXPECT_EQ(TypesOf(records), (std::vector<int>{DC_REC_LINE, DC_REC_TEXT, DC_REC_TEXT, DC_REC_TEXT, DC_REC_TEXT, DC_REC_ARC,
                                                DC_REC_TEXT, DC_REC_ARC}));
  for (const StoredRecord& r : records) EXPECT_EQ(r.layer, 0);
  // Stops the test here if the outline is too short, since the loop below indexes five points.
  ASSERT_EQ(records[0].points.size(), 5u);
  // Only y is widened: the edges -20 and 20 become -21 and 21, while x stays at -10 and 10. The
  // first corner is repeated to close the outline.
  const DrawPoint want[5] = {{-10, -21}, {-10, 21}, {10, 21}, {10, -21}, {-10, -21}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(records[0].points[i].x, want[i].x) << i;
    EXPECT_EQ(records[0].points[i].y, want[i].y) << i;
  }
  // Index 0 is the outline, 1 to 3 are the captions, 4 and 6 the names of the connection points; 5
  // and 7 are their circles.
  EXPECT_EQ(records[1].text, "-K1");
  EXPECT_EQ(records[2].text, "/24.3");
  EXPECT_EQ(records[3].text, "Szabad");
  EXPECT_EQ(records[4].text, ":1");
  EXPECT_EQ(records[6].text, ":2");
}

TEST_F(SymbolRecordDrawingTest, OnTheScreenTheFrameTakesThePictureColoursAndEverythingIsPutBack) {
  SymbolFrameRecord work;
  common::FillDefaultSymbolFrame(&work);
  // The count 5 and the variant 2 are markers: the call draws another record in variant 1, and
  // both must still be there afterwards.
  work.connectPointCount = 5;
  common::FrameWorkRecord() = work;
  common::CurrentFrameVariant() = 2;
  struct Case {
    int32_t background;
    unsigned line, fill;
  };
  // The line and fill colours depend on the background: one pair for white, one for black.
  const Case cases[] = {{0xFFFFFF, 0xC0C0C0, 0xAAFFFF}, {0x000000, 0x8C8C8C, 0x646464}};
  for (const Case& c : cases) {
    host->drawing_settings->backgroundColour = c.background;
    drawcore::ClearDisplayList();
    datora::DrawSymbolFrameOnScreen(frame, 1);
    bool line = false, fill = false;
    for (const DisplayItem& d : drawcore::DisplayList()) {
      // Five points pick out the closed outline among the lines drawn.
      if (d.op == DisplayOp::Line && d.points.size() == 5) {
        line = true;
        EXPECT_EQ(d.colour, c.line);
        // The upper edge is 20 here, against 21 in the written records.
        EXPECT_EQ(d.points[1].y, 20.0) << "the frame's own edge on the screen, in the view given";
      }
      if (d.op == DisplayOp::FilledPolygon) {
        fill = true;
        EXPECT_EQ(d.colour, c.fill);
      }
    }
    EXPECT_TRUE(line && fill) << c.background;
    EXPECT_EQ(common::DataSystemState().frameLine.LineColor, 3);
    EXPECT_EQ(common::DataSystemState().frameBrush.brush.BrushColor, 5);
    EXPECT_EQ(common::FrameWorkRecord().connectPointCount, 5) << "the work record is not drawn on";
    EXPECT_EQ(common::CurrentFrameVariant(), 2);
  }
}

TEST_F(SymbolRecordDrawingTest, TheArrangementIsWrittenOnLayerOneWithoutItsFillAndDrawnFilledOnTheScreen) {
  ArrangementRecord record = {};
  const double corners[5][2] = {{0, 0}, {0, 50}, {30, 50}, {30, 0}, {0, 0}};
  // A closed outline 30 wide and 50 high, whose fifth point repeats the first.
  for (int i = 0; i < 5; ++i) record.outline[i] = {corners[i][0], corners[i][1]};
  record.outlineCount = 5;
  record.textX = 5;
  record.textY = 60;
  record.symbolCount = 2;
  record.symbolX[0] = 10, record.symbolY[0] = 10;
  record.symbolX[1] = 20, record.symbolY[1] = 40;
  ArrangementRecord work = {};
  // The marker 7 differs from the record's own 2 symbols, so drawing through the work record would
  // show.
  work.symbolCount = 7;
  common::CurrentArrangement() = work;

  SetWriteLayer(4);
  DrawingDataAdress(0);
  datora::WriteArrangementRecordDrawing(record);
  DrawingDataAdress(1);
  EXPECT_EQ(GetWriteLayer(), 4);
  const std::vector<StoredRecord> records = PasteRecords(host);
  EXPECT_EQ(TypesOf(records), (std::vector<int>{DC_REC_LINE, DC_REC_TEXT, DC_REC_SYMBOL, DC_REC_SYMBOL})) << "no filled figure";
  for (const StoredRecord& r : records) EXPECT_EQ(r.layer, 1);
  EXPECT_EQ(records[1].text, "Lemez");

  datora::DrawArrangementRecordOnScreen(record);
  std::vector<DisplayOp> ops;
  for (const DisplayItem& d : drawcore::DisplayList()) ops.push_back(d.op);
  // The fill comes before the line, so it does not cover the outline. The exact list also shows
  // that writing the records before had put nothing on the display.
  EXPECT_EQ(ops, (std::vector<DisplayOp>{DisplayOp::FilledPolygon, DisplayOp::Line, DisplayOp::Text, DisplayOp::Symbol,
                                         DisplayOp::Symbol}));
  EXPECT_EQ(common::CurrentArrangement().symbolCount, 7) << "the work record is not drawn on";
}

TEST(SymbolCardPicture, TheFrameViewTurnsFramesCircuitAndSingleLineSymbolsOnly) {
  struct Case {
    int kind, view, want;
  };
  // Kinds 1 to 3 take over the views 1 to 3 tried here, kinds 4 and 5 give 0, and so do the views
  // 4 and -1 for a kind that can turn.
  const Case cases[] = {{1, 3, 3}, {2, 1, 1}, {3, 2, 2}, {4, 1, 0}, {5, 3, 0}, {2, 4, 0}, {2, -1, 0}};
  for (const Case& c : cases) EXPECT_EQ(datora::CardPictureView(c.kind, c.view), c.want) << c.kind << " " << c.view;
}

TEST_F(SymbolRecordDrawingTest, ACircuitCardsDrawingIsTurnedIntoTheFrameViewAndTheTransformIsResetAfterwards) {
  // A symbol drawing of one line from the origin along x.
  DrawingDataAdress(0);
  grafik_layers_clear();
  const DrawPoint line[2] = {{0, 0}, {40, 0}};
  SetLine(&common::DataSystemState().frameLine, 2, line);
  // SetLine only prepares the line; record_write stores it, and the card's bytes are copied after
  // that.
  ASSERT_EQ(record_write(DC_REC_LINE), 1);
  DrawStoreHeader header;
  memcpy(&header, GetPasteDataAdress(), sizeof header);
  datora::SymbolCard card;
  // The card gets the prefix plus the used length, so the unused rest of the store is left out.
  card.drawing.assign(GetPasteDataAdress(), GetPasteDataAdress() + DC_STORE_PREFIX_BYTES + header.usedLength);
  DrawingDataAdress(1);
  datora::ResetSymbolCardCache(2, 0);

  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  datora::SymbolCardSettings settings;
  settings.view = 1;
  drawcore::ClearDisplayList();
  datora::DrawSymbolCardPicture(dc, RGB(255, 255, 255), RECT{0, 0, 200, 100}, card, frame, ArrangementRecord{}, settings);
  bool turned = false;
  for (const DisplayItem& d : drawcore::DisplayList())
    if (d.op == DisplayOp::Line && d.points.size() == 2) {
      turned = true;
      // A quarter turn takes (40, 0) to (0, 40). The tolerance absorbs the rounding of the turned
      // coordinates.
      EXPECT_NEAR(d.points[1].x, 0.0, 1e-9);
      EXPECT_NEAR(d.points[1].y, 40.0, 1e-9) << "a quarter counter-clockwise for view 1";
    }
  EXPECT_TRUE(turned);
  EXPECT_EQ(host->drawing_settings->transform[0][2], 0.0) << "the picture's turn does not stay for the next drawing";
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  datora::ResetSymbolCardCache(2, 0);
}

}  // namespace
}  // namespace datoratest
