// The data cards of the page view: a symbol read into the cache once, the lines laid out in the
// row's height, the frame a card shows and the row colours.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tabulon.h>

#include <drawcore/testing.h>
#include <standin/display_list.h>
#include <standin/fault.h>

#include "common/lists/list_control.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_frames.h"
#include "datora_fixture.h"
#include "libs/masterdialogs/cabinet_view_records.h"
#include "libs/masterdialogs/symbol_cards.h"

namespace datoratest {
namespace {

using datora::CardLine;
using datora::SymbolCard;

constexpr int kSymbolCardsUnit = 4;

std::vector<int> LinesOf(const std::vector<CardLine>& lines) {
  std::vector<int> out;
  for (const CardLine& l : lines) out.push_back(l.line);
  return out;
}

SymbolFrameRecord DefaultFrame() {
  SymbolFrameRecord frame;
  common::FillDefaultSymbolFrame(&frame);
  return frame;
}

TEST(SymbolCardLayout, TheRowHeightCutsTheCardOrCentresItsBlock) {
  SymbolCard card;
  card.number = 7;
  strcpy(card.name, "K1");
  card.frameNumber = 3;
  const SymbolFrameRecord frame = DefaultFrame();
  const datora::CardLabels& l = datora::SymbolCardLabels();
  // Row height 4: name, number, frame name and frame number on the four lines, the gaps dropped.
  const std::vector<CardLine> short4 = datora::SymbolCardLines(card, 2, 4, frame, "F", 0);
  ASSERT_EQ(LinesOf(short4), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(short4[0].label, l.name + ":");
  EXPECT_EQ(short4[0].value, "K1");
  EXPECT_EQ(short4[1].value, "7.");
  EXPECT_EQ(short4[2].value, "F");
  EXPECT_EQ(short4[3].value, "3.");
  // Row height 20: the ten-line block (gap, name .. frame number, gap, four frame lines) from line 5.
  EXPECT_EQ(LinesOf(datora::SymbolCardLines(card, 2, 20, frame, "F", 0)), (std::vector<int>{6, 7, 8, 9, 11, 12, 13, 14}));
  // Row height 10 gives the whole block from the top.
  EXPECT_EQ(LinesOf(datora::SymbolCardLines(card, 2, 10, frame, "F", 0)), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
  // A single-line card starts four lines down at row height 10, and keeps its lines when short.
  EXPECT_EQ(LinesOf(datora::SymbolCardLines(card, 3, 10, frame, "", 0)), (std::vector<int>{4, 5}));
  EXPECT_EQ(LinesOf(datora::SymbolCardLines(card, 3, 4, frame, "", 0)), (std::vector<int>{1, 2}));
  EXPECT_EQ(LinesOf(datora::SymbolCardLines(card, 3, 2, frame, "", 0)), (std::vector<int>{0, 1}));
}

TEST(SymbolCardLayout, GapsShrinkToWhatTheRowSpares) {
  // count is the gap asked for and needed the lines the content takes. With rowHeight 5 the spare
  // is 5 - 2 = 3 lines, too few for a gap of 4, so half of it, rounded down to 1, is used: line
  // ends at 1 and left at 4.
  struct Case { int rowHeight, count, needed, line, left; } const cases[] = {
      {10, 4, 2, 4, 6},   // room: the whole gap
      {6, 4, 2, 4, 2},    // just room
      {5, 4, 2, 1, 4},    // (5 - 2) / 2
      {3, 4, 2, 0, 3},    // (3 - 2) / 2 is below 1: no gap
      {2, 4, 2, 0, 2},    // nothing to spare
      {20, 4, 2, 9, 11},  // from the moved block start (5, 15 left)
  };
  for (const Case& c : cases) {
    datora::CardLineLayout layout;
    layout.rowHeight = c.rowHeight;
    // The first call, marked as the start, works out needed and where the block begins; the second
    // asks for the gap. False means the row still has lines left.
    EXPECT_FALSE(datora::AdvanceCardLine(layout, 3, true, false, 0));
    EXPECT_EQ(layout.needed, c.needed);
    EXPECT_FALSE(datora::AdvanceCardLine(layout, 3, false, true, c.count));
    EXPECT_EQ(layout.line, c.line) << c.rowHeight;
    EXPECT_EQ(layout.left, c.left) << c.rowHeight;
  }
  datora::CardLineLayout layout;
  // With one line only, a step of 0 stays on it, while a step of 1 runs off the row and returns
  // true, and so does a further call for a gap.
  layout.rowHeight = 1;
  datora::AdvanceCardLine(layout, 4, true, false, 0);
  EXPECT_FALSE(datora::AdvanceCardLine(layout, 4, false, false, 0));
  EXPECT_EQ(layout.line, 0) << "count 0 stays on the line";
  EXPECT_TRUE(datora::AdvanceCardLine(layout, 4, false, false, 1)) << "no line left";
  EXPECT_TRUE(datora::AdvanceCardLine(layout, 4, false, true, 1));
}

TEST(SymbolCardLayout, FrameNumbersAboveTheMasterLimitAndTheFrameWithoutName) {
  SymbolCard frameCard;
  frameCard.number = 1030;
  // 1030 lies above 1024 and is shown as its distance from it, 1030 - 1024 = 6, behind "M:". 1024
  // itself still prints as a plain number, so the limit belongs to the lower range.
  frameCard.frameNumber = 1030;
  const SymbolFrameRecord frame = DefaultFrame();
  const std::vector<CardLine> lines = datora::SymbolCardLines(frameCard, 1, 10, frame, "Keret", 0);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1].value, "M:6.");
  frameCard.frameNumber = 1024;
  EXPECT_EQ(datora::SymbolCardLines(frameCard, 1, 10, frame, "Keret", 0)[1].value, "1024.");
  // A circuit symbol with frame number 0: the default 10 x 10 frame, no name.
  datora::ResetSymbolCardCache(2, kSymbolCardsUnit);
  SymbolCard circuit;
  circuit.number = 5;
  circuit.frameNumber = 0;
  SymbolFrameRecord shown;
  std::string name;
  datora::CardFrame(circuit, frame, shown, name);
  EXPECT_EQ(name, "Nincs elnevezve...");
  const std::vector<CardLine> all = datora::SymbolCardLines(circuit, 2, 10, shown, name, 0);
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all[4].value, "2.") << "connection points of the default frame";
  EXPECT_EQ(all[6].value, "X=-5[mm], Y=-5[mm]");
  EXPECT_EQ(all[7].value, "X=5[mm], Y=5[mm]");
  const datora::CardLabels& l = datora::SymbolCardLabels();
  EXPECT_EQ(all[5].value, "0" + l.degree);
  // The last argument picks the view: 0 gives 0 degrees, 1 gives 90, and a number outside the
  // views, such as 7, gives question marks.
  EXPECT_EQ(datora::SymbolCardLines(circuit, 2, 10, shown, name, 1)[5].value, "90" + l.degree);
  EXPECT_EQ(datora::SymbolCardLines(circuit, 2, 10, shown, name, 7)[5].value, "???" + l.degree);
  // A frame card of another number.
  datora::FrameCard other;
  other.number = 9;
  datora::Cards().frames.push_back(other);
  circuit.frameNumber = 4;
  // frameCard is an index into the cached frames. Entry 0 holds frame 9 and not the wanted 4, and
  // CardFrame notices the difference, so a wrong link shows an error text with the default frame,
  // whose right side is 5, instead of another frame's picture.
  circuit.frameCard = 0;
  datora::CardFrame(circuit, frame, shown, name);
  EXPECT_EQ(name, "Hib\xe1s hozz\xe1rendel\xe9s!!!");
  EXPECT_EQ(shown.frame.right[0], 5.0f);
}

// Colours are COLORREF values, 0x00BBGGRR, so 0x0000FF is red. The first case has selected,
// focused and outdated all set and shows that selection wins. 0xFFFFFE and 0x123456 are marker
// inputs for the row and picture backgrounds; where they come back, the state left that colour
// alone.
TEST(SymbolCardLayout, RowColoursByState) {
  struct Case { bool selected, focused, placeholder, outdated, dark; datora::CardRowColours want; } const cases[] = {
      {true, true, false, true, false, {0xD77800, 0xFFFFFF, 0xD8FFFF}},
      {true, false, false, false, true, {0xD77800, 0xFFFFFF, 0x280000}},
      {false, true, false, false, false, {0xA7A7A7, 0x000000, 0x123456}},
      {false, false, true, false, false, {0xC0C0C0, 0x0000FF, 0x123456}},
      {false, false, false, false, false, {0xFFFFFE, 0x000000, 0x123456}},
      {false, false, false, true, false, {0xA8D4FF, 0x000000, 0x123456}},
  };
  for (const Case& c : cases) {
    const datora::CardRowColours got =
        datora::SymbolCardRowColours(c.selected, c.focused, c.placeholder, c.outdated, 0xFFFFFE, 0x123456, c.dark);
    EXPECT_EQ(got.back, c.want.back);
    EXPECT_EQ(got.text, c.want.text);
    EXPECT_EQ(got.picture, c.want.picture);
  }
}

// Gives each test a fresh cabinet store, kind 5, under one unit number. The card cache is global,
// so the tests reset it for this unit once their symbols are written and before they read cards.
class SymbolCardStoreTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    common::MasterData().currentKind = 5;
    const short levels[] = {1, 1024, 0};
    ASSERT_GE(CreateMasterDataFile(kSymbolCardsUnit, "C:\\ZarvoWin32\\Data\\", "Szekreny", levels, common::kCabinetSymbolSignature), 0);
  }
  void TearDown() override {
    DataBaseUnitClose(kSymbolCardsUnit);
    // The cache outlives the fixture; the reset to unit 0 drops the cards read from the store just
    // closed, before the next test can look them up.
    datora::ResetSymbolCardCache(2, 0);
    DatoraFixture::TearDown();
  }
};

TEST_F(SymbolCardStoreTest, ACabinetIsReadOnceWithItsDataAndBadItemsSaySo) {
  ASSERT_GE(DataBaseNameWrite(kSymbolCardsUnit, 1, 1, "Szekr A"), 0);
  ArrangementRecord a = {};
  a.dimensions[0] = 600;
  a.dimensions[1] = 2000;
  a.dimensions[2] = 400;
  ASSERT_GE(DataBaseSegmensWrite(kSymbolCardsUnit, 1, 1, 2, &a, sizeof a), 0);
  // Nine letters and the terminator fill the 10 bytes exactly; sizeof counts the terminator, and
  // that is the length expected back.
  const char drawing[10] = "abcdefghi";
  ASSERT_GE(DataBaseSegmensWrite(kSymbolCardsUnit, 1, 1, 1, drawing, sizeof drawing), 0);
  uint8_t time[58] = {0};
  const int32_t flags = 2;
  // The flags start at byte 6 of the 58-byte block, an offset not aligned for an int32_t, hence
  // memcpy. The card returns them as lifecycle, here 2.
  memcpy(time + 6, &flags, 4);
  ASSERT_GE(DataBaseSegmensWrite(kSymbolCardsUnit, 1, 1, 6, time, sizeof time), 0);
  // The second cabinet gets a name and a view list only. Its absent segments must leave defaults,
  // such as lifecycle 0, and not values carried over from the first.
  ASSERT_GE(DataBaseNameWrite(kSymbolCardsUnit, 1, 2, "Szekr B"), 0);
  datora::CabinetViewList list;
  memset(&list, 0, sizeof list);
  strcpy(list.tag, "V10.0");
  list.viewCount = 3;
  ASSERT_GE(DataBaseSegmensWrite(kSymbolCardsUnit, 1, 2, datora::kViewListSegment, &list, sizeof list), 0);

  datora::ResetSymbolCardCache(5, kSymbolCardsUnit);
  std::string error;
  const SymbolCard* card = datora::SymbolCardOfItem(1, error);
  ASSERT_NE(card, nullptr) << error;
  EXPECT_STREQ(card->name, "Szekr A");
  EXPECT_EQ(card->drawing.size(), sizeof drawing) << "the drawing is kept at the length read";
  EXPECT_EQ(card->arrangement.dimensions[1], 2000.0f);
  EXPECT_EQ(card->lifecycle, 2);
  EXPECT_EQ(card->viewCount, 0);
  EXPECT_STREQ(card->material, "?");
  const std::vector<CardLine> lines = datora::SymbolCardLines(*card, 5, 10, SymbolFrameRecord{}, "", 0);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[2].label, "Sz\xe9less\xe9g:");
  // The number is padded to six characters with one decimal, so 600.0 gets a leading blank and
  // lines up with 2000.0.
  EXPECT_EQ(lines[2].value, " 600.0 [mm]");
  EXPECT_EQ(lines[3].value, "2000.0 [mm]");
  EXPECT_EQ(lines[6].label, "Anyagsz\xe1m:");
  EXPECT_EQ(lines[7].value, "-") << "no views";
  EXPECT_EQ(LinesOf(lines), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9}));
  const SymbolCard* second = datora::SymbolCardOfItem(2, error);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->viewCount, 3);
  EXPECT_EQ(second->lifecycle, 0);
  EXPECT_EQ(datora::SymbolCardLines(*second, 5, 10, SymbolFrameRecord{}, "", 0)[7].value, "3");
  // Painting again reads nothing from the store.
  EXPECT_EQ(datora::Cards().storeReads, 2);
  // This is the same pointer as before the second cabinet was read: adding a card must not move
  // those already handed out.
  EXPECT_EQ(datora::SymbolCardOfItem(1, error), card);
  EXPECT_EQ(datora::Cards().storeReads, 2);
  // Both sides of the range are tried: 0 and a negative number below it, 2049 just past 2048, and
  // a number far beyond. Each must give no card and the error text.
  for (int bad : {0, -3, 2049, 32000}) {
    EXPECT_EQ(datora::SymbolCardOfItem(bad, error), nullptr);
    EXPECT_EQ(error, "Hib\xe1s adat!!!") << bad;
  }
  // position maps a symbol number to its place in the card list. 40 points past the two cards
  // held, so the lookup has to check it before use, and it reports this case with a text of its
  // own.
  datora::Cards().position[1] = 40;
  EXPECT_EQ(datora::SymbolCardOfItem(1, error), nullptr);
  EXPECT_EQ(error, "Hib\xe1s index adat!!!");
  // A reset empties the cache: the symbol is read again.
  datora::ResetSymbolCardCache(5, kSymbolCardsUnit);
  EXPECT_NE(datora::SymbolCardOfItem(1, error), nullptr);
  // The count is 1 and not 3 because the reset sets the read counter back as well.
  EXPECT_EQ(datora::Cards().storeReads, 1);
}

// A page view over a full store: every card keeps its drawing in a block of the length read, so
// 2048 symbols with small drawings hold a few hundred kilobytes, not 2048 whole stores' room.
TEST_F(SymbolCardStoreTest, TwoThousandCardsHoldOnlyTheirDrawingsLengths) {
  // The fixture's store was created with 1024 entries, too few for this test, so it is closed and
  // the unit reused for one with 2048.
  DataBaseUnitClose(kSymbolCardsUnit);
  const short levels[] = {1, 2048, 0};
  ASSERT_GE(CreateMasterDataFile(kSymbolCardsUnit, "C:\\ZarvoWin32\\Data\\", "Szekreny2048", levels, common::kCabinetSymbolSignature), 0);
  std::vector<char> drawing(300, 7);
  for (int n = 1; n <= 2048; ++n) {
    ASSERT_GE(DataBaseNameWrite(kSymbolCardsUnit, 1, n, "Sz"), 0);
    ASSERT_GE(DataBaseSegmensWrite(kSymbolCardsUnit, 1, n, 1, drawing.data(), static_cast<int>(drawing.size())), 0);
  }
  datora::ResetSymbolCardCache(5, kSymbolCardsUnit);
  std::string error;
  size_t held = 0;
  for (int n = 1; n <= 2048; ++n) {
    const SymbolCard* card = datora::SymbolCardOfItem(n, error);
    ASSERT_NE(card, nullptr) << n << ": " << error;
    held += card->drawing.size();
  }
  // 2048 drawings of 300 bytes make 614,400 bytes; drawings padded to a fixed size would show a
  // larger sum.
  EXPECT_EQ(held, 2048u * drawing.size());
  EXPECT_EQ(datora::Cards().cards.size(), 2048u);
}

// A card whose drawing cannot be had: its row says so, the next card is read as usual, and the
// next paint reads the failed one again.
TEST_F(SymbolCardStoreTest, ACardWithoutMemoryForItsDrawingSaysSoAndTheOthersGoOn) {
  const char drawing[64] = "drawing";
  for (int n = 1; n <= 2; ++n) {
    ASSERT_GE(DataBaseNameWrite(kSymbolCardsUnit, 1, n, "Sz"), 0);
    ASSERT_GE(DataBaseSegmensWrite(kSymbolCardsUnit, 1, n, 1, drawing, sizeof drawing), 0);
  }
  datora::ResetSymbolCardCache(5, kSymbolCardsUnit);
  std::string error;
  // The drawing's block is the first heap allocation of the card's reading.
  standin::FailNthAllocation(1);
  EXPECT_EQ(datora::SymbolCardOfItem(1, error), nullptr);
  standin::ResetAllocationFaults();
  EXPECT_EQ(error, "Hib\xe1s adat!!!");
  const SymbolCard* second = datora::SymbolCardOfItem(2, error);
  ASSERT_NE(second, nullptr) << error;
  EXPECT_EQ(second->drawing.size(), sizeof drawing);
  // The failed reading must not have left a half-filled card in the cache, or this call would
  // return it instead of reading the store again.
  const SymbolCard* first = datora::SymbolCardOfItem(1, error);
  ASSERT_NE(first, nullptr) << "read again on the next paint: " << error;
  EXPECT_EQ(first->drawing.size(), sizeof drawing);
}

TEST_F(SymbolCardStoreTest, RowsArePaintedInTheirStateColoursWithTheViewsMarkerOnlyForCabinetsWithViews) {
  ASSERT_GE(DataBaseNameWrite(kSymbolCardsUnit, 1, 1, "Szekr A"), 0);
  uint8_t time[58] = {0};
  const int32_t flags = 1;
  memcpy(time + 6, &flags, 4);
  ASSERT_GE(DataBaseSegmensWrite(kSymbolCardsUnit, 1, 1, 6, time, sizeof time), 0);
  ASSERT_GE(DataBaseNameWrite(kSymbolCardsUnit, 1, 2, "Szekr B"), 0);
  datora::CabinetViewList list;
  memset(&list, 0, sizeof list);
  strcpy(list.tag, "V10.0");
  list.viewCount = 1;
  ASSERT_GE(DataBaseSegmensWrite(kSymbolCardsUnit, 1, 2, datora::kViewListSegment, &list, sizeof list), 0);
  datora::ResetSymbolCardCache(5, kSymbolCardsUnit);

  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // The row is painted into a bitmap in memory, so that its pixels can be read back with GetPixel.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 600, 140);
  HGDIOBJ kept = SelectObject(dc, bitmap);
  ListControlDesc desc = {};
  desc.column_count = 4;
  const int32_t widths[4] = {150, 150, 200, 40};
  memcpy(desc.current_widths, widths, sizeof widths);
  datora::SymbolCardSettings settings;
  settings.listId = 4321;
  settings.rowHeight = 10;
  common::FillDefaultSymbolFrame(&settings.defaultFrame);
  DRAWITEMSTRUCT item = {};
  item.CtlType = ODT_LISTVIEW;
  item.CtlID = 4321;
  item.itemAction = ODA_DRAWENTIRE;
  item.hDC = dc;
  item.rcItem = {0, 0, 600, 140};
  // Clears the recorded drawing before each paint, so that the searches below see just the latest
  // row. The item is captured by reference, so later changes to CtlID and itemAction take effect
  // here.
  auto paint = [&](LPARAM data, UINT state) {
    standin::gdi::ClearPaintings();
    drawcore::ClearDisplayList();
    item.itemData = static_cast<ULONG_PTR>(data);
    item.itemState = state;
    return datora::DrawSymbolCardRow(&item, nullptr, settings);
  };
  // The cabinet marked outdated: its unselected row in the lifecycle colour, no marker.
  ASSERT_TRUE(paint(1, 0));
  EXPECT_EQ(GetPixel(dc, 149, 0), static_cast<COLORREF>(0xA8D4FF));
  bool bottomLine = false;
  for (const standin::gdi::DrawOp& op : standin::gdi::BitmapPainting(bitmap).ops)
    bottomLine = bottomLine || standin::gdi::Describe(op).find("FillRect [0,138,600,140] brush 0/#A4A4A4") == 0;
  EXPECT_TRUE(bottomLine) << "the 2-pixel line along the bottom";
  // The marker is a triangle pointing right that the drawing library paints from its records.
  auto polygons = [&] {
    int triangles = 0;
    for (const drawcore::DisplayItem& d : drawcore::DisplayList())
      if (d.op == drawcore::DisplayOp::FilledPolygon && d.points.size() == 4 && d.points[2].x == 2.5 && d.points[2].y == 0)
        ++triangles;
    return triangles;
  };
  auto printed = [&](const std::string& text) {
    const std::vector<std::string> texts = standin::gdi::Texts(standin::gdi::BitmapPainting(bitmap));
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_TRUE(printed("Szekr A"));
  EXPECT_TRUE(printed(datora::SymbolCardLabels().name + ":")) << "the labels beside the values";
  EXPECT_TRUE(printed("N\xe9zetek:"));
  EXPECT_TRUE(printed("-"));
  EXPECT_EQ(polygons(), 0);
  // Selected, it takes the selection colour.
  ASSERT_TRUE(paint(1, ODS_SELECTED));
  // The cabinet is still outdated, so this also shows that selection comes first.
  EXPECT_EQ(GetPixel(dc, 149, 0), static_cast<COLORREF>(0xD77800));
  // The cabinet with a view gets the marker.
  ASSERT_TRUE(paint(2, 0));
  EXPECT_EQ(polygons(), 1) << "the views marker";
  EXPECT_TRUE(printed("1"));
  // A bad item is filled and says so; another control or a focus change is not painted.
  ASSERT_TRUE(paint(0, ODS_FOCUS));
  // Item 0 has no card, yet the row is filled in the focus colour out to its last pixel, x = 599,
  // and the text from the failed lookup is printed.
  EXPECT_EQ(GetPixel(dc, 599, 0), static_cast<COLORREF>(0xA7A7A7));
  EXPECT_TRUE(printed("Hib\xe1s adat!!!"));
  item.CtlID = 99;
  // The id no longer matches settings.listId, so the row is declined. It is put back afterwards so
  // that the next refusal can come from the action alone.
  EXPECT_FALSE(paint(1, 0));
  item.CtlID = 4321;
  item.itemAction = ODA_FOCUS;
  EXPECT_FALSE(paint(1, 0));
  EXPECT_EQ(datora::Cards().storeReads, 2) << "each cabinet read once for all the paints";
  // The order matters: a bitmap still selected in a device context cannot be deleted, so the old
  // one goes back in first.
  SelectObject(dc, kept);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace datoratest
