// Stores, the record walk and its filters, the delete mark, layers and undo buffers.

#include <stdlib.h>
#include <string.h>

#include <string>
#include <thread>
#include <vector>

#include "fixture.h"

namespace {

using dctest::DrawcoreTest;
using dctest::Walk;
using dctest::WriteLine;
using dctest::WriteText;

TEST_F(DrawcoreTest, WrittenRecordsComeBackInOrderAndDeletedOnesDoNot) {
  ASSERT_TRUE(WriteLine({{0, 0}, {10, 0}}, 1, 800005));
  ASSERT_TRUE(WriteText("K1", {5, 5}, 7, 10001));
  ASSERT_TRUE(WriteLine({{0, 5}, {10, 5}, {10, 10}}, 3));
  const DrawPoint centre[4] = {{-1, -1}, {1, 1}, {1, 1}, {1, 1}};
  SetArc(nullptr, centre);
  ASSERT_EQ(record_write(DC_REC_ARC), 1);

  EXPECT_EQ(Walk(DC_WALK_ALL), (std::vector<int>{2, 5, 2, 3}));

  // Delete the text through its address; the walk passes over it from then on.
  rewind_record();
  next_record(DC_WALK_ALL, 1);
  next_record(DC_WALK_ALL, 1);
  ASSERT_EQ(set_record_sign(0, get_record_adress(DC_ADDRESS_CURRENT)), 1);
  EXPECT_EQ(Walk(DC_WALK_ALL), (std::vector<int>{2, 2, 3}));

  // What each record carries comes back through the element buffer.
  rewind_record();
  ASSERT_EQ(next_record(DC_WALK_ALL, 1), DC_REC_LINE);
  EXPECT_EQ(GetGrafikType(), 800005);
  EXPECT_EQ(get_record_layer(), 1);
  ASSERT_EQ(next_record(DC_WALK_ALL, 1), DC_REC_LINE);
  ASSERT_EQ(record_data_read(DC_REC_LINE), 1);
  EXPECT_EQ(+settings().elementPointCount, 3);
  EXPECT_EQ(+settings().elementPoints[2].y, 10);
  EXPECT_EQ(get_record_layer(), 3);
  EXPECT_EQ(next_record(DC_WALK_ALL, 1), DC_REC_ARC);
  EXPECT_EQ(next_record(DC_WALK_ALL, 1), 0);
  EXPECT_EQ(next_record(DC_WALK_ALL, 1), 0) << "the end stays the end";
}

TEST_F(DrawcoreTest, EveryRecordBeginsWithItsLengthInACallerOwnedStore) {
  static char data[4096];
  DrawStoreHeader header{};
  DrawingStoreDescriptor store;
  DrawingStoreDescriptor* previous = dctest::InstallCallerStore(store, data, sizeof data, &header);
  ASSERT_NE(previous, nullptr);
  ASSERT_TRUE(WriteText("A", {1, 1}));
  ASSERT_TRUE(WriteLine({{0, 0}, {1, 1}}));

  // The records lie behind the 13-byte prefix, each starting with its int16 length (13 or more),
  // and the header's second int32 is the used length.
  int32_t used = 0;
  memcpy(&used, reinterpret_cast<char*>(&header) + 4, 4);
  ASSERT_GT(used, 0);
  int count = 0;
  for (int32_t off = 0; off < used; ++count) {
    int16_t len = 0;
    memcpy(&len, data + DC_STORE_PREFIX_BYTES + off, 2);
    ASSERT_GE(len, 13);
    off += len;
    ASSERT_LE(off, used);
  }
  EXPECT_EQ(count, 2);
  EXPECT_EQ(header.changed, 1);
  // The host's current drawing record is the installed store's header.
  EXPECT_EQ(*host->current_drawing_record, &header);

  EXPECT_EQ(DrawingDataAdressExt(previous, 1), &store);
  EXPECT_TRUE(Walk(DC_WALK_ALL).empty()) << "the sheet store is back, without the caller's records";

  DrawingStoreDescriptor broken = store;
  broken.header = nullptr;
  EXPECT_EQ(DrawingDataAdressExt(&broken, 1), nullptr) << "a descriptor without header is refused";
}

TEST_F(DrawcoreTest, WalkFiltersFollowLayerStatesAndRecordKinds) {
  sizes().layerStates[2 - 1] = 2;  // layer 2: background
  sizes().layerStates[4 - 1] = 0;  // layer 4: hidden
  WriteLine({{0, 0}, {1, 0}}, 1);
  WriteLine({{0, 0}, {1, 0}}, 2);
  memset(host->drawing_settings->groupHead, 0, DC_GROUP_HEAD_BYTES);
  SetWriteLayer(4);
  record_write(DC_REC_GROUP_HEAD);
  int16_t size = 60;  // a free attribute record: size, 50-byte name, 8 bytes of data
  memcpy(host->drawing_settings->attributeRecord, &size, 2);
  record_write(DC_REC_ATTRIBUTE);
  WriteText("T", {0, 0}, 4);
  record_write(DC_REC_GROUP_TAIL);

  struct Case {
    int filter;
    std::vector<int> types;
    const char* why;
  };
  const Case cases[] = {
      {DC_WALK_BACKGROUND, {2}, "background layers only"},
      {DC_WALK_OTHER_LAYERS, {2, 248, 247, 5, 249}, "every other layer, hidden ones included"},
      {DC_WALK_ALL, {2, 2, 248, 5, 249}, "all but the free attribute records"},
      {DC_WALK_GROUP_HEADS, {248}, "group heads"},
      {DC_WALK_GENERAL, {2, 2, 248, 247, 5, 249}, "everything"},
  };
  for (const Case& c : cases) EXPECT_EQ(Walk(c.filter), c.types) << c.why;
}

TEST_F(DrawcoreTest, AWalkRemembersItsEndAndSkipsWhatItAppends) {
  WriteLine({{0, 0}, {1, 0}});
  WriteLine({{0, 1}, {1, 1}});
  char* end = get_record_adress(DC_ADDRESS_END);
  int visited = 0;
  rewind_record();
  while (next_record(DC_WALK_ALL, 1) && get_record_adress(DC_ADDRESS_CURRENT) < end) {
    ++visited;
    // An in-place rewrite: mark the record, write the changed copy behind the end.
    char* here = get_record_adress(DC_ADDRESS_CURRENT);
    record_data_read(DC_REC_LINE);
    settings().elementPoints[0].x = 5;
    ASSERT_EQ(DeleteNextRecord(), 1);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    ASSERT_EQ(set_record_adress(here), 1);
  }
  EXPECT_EQ(visited, 2);
  EXPECT_EQ(Walk(DC_WALK_ALL).size(), 2u);

  static char elsewhere[64];
  EXPECT_EQ(set_record_adress(elsewhere), 0) << "an address outside the store";
  EXPECT_EQ(set_record_sign(0, end + 1), 0) << "an address that is no record";
  EXPECT_EQ(set_record_adress(get_record_adress(DC_ADDRESS_END)), 1);
  EXPECT_EQ(next_record(DC_WALK_ALL, 1), 0) << "positioned on the end, the walk is over";
}

TEST_F(DrawcoreTest, LayerOrderClearEmptiesTheStoreThroughTheCurrentDrawingRecord) {
  WriteLine({{0, 0}, {1, 0}});
  WriteText("x", {0, 0});
  // What the central library's layer-order clear does: zero the current drawing record's two int32,
  // set the byte behind them, write a layer-order record.
  uint8_t* current = static_cast<uint8_t*>(*host->current_drawing_record);
  memset(current, 0, 8);
  current[8] = 1;
  ASSERT_EQ(record_write(DC_REC_LAYER_ORDER), 1);
  EXPECT_EQ(Walk(DC_WALK_ALL), std::vector<int>{250});
  EXPECT_EQ(current[8], 1) << "the page reports a change";
}

TEST_F(DrawcoreTest, GroupsAreDeletedWholeAndPackingDropsDeletedRecords) {
  WriteLine({{0, 0}, {1, 0}});
  record_write(DC_REC_GROUP_HEAD);
  WriteText("in", {0, 0});
  record_write(DC_REC_GROUP_HEAD);  // a nested group
  WriteText("deeper", {0, 0});
  record_write(DC_REC_GROUP_TAIL);
  record_write(DC_REC_GROUP_TAIL);
  WriteText("after", {0, 0});
  rewind_record();
  next_record(DC_WALK_GROUP_HEADS, 1);
  ASSERT_EQ(DbEDelFromDraw(252), 1);
  EXPECT_EQ(Walk(DC_WALK_GENERAL), (std::vector<int>{2, 5}));

  char* endBefore = get_record_adress(DC_ADDRESS_END);
  ASSERT_EQ(grafik_data_order(), 1);
  EXPECT_LT(get_record_adress(DC_ADDRESS_END), endBefore);
  EXPECT_EQ(Walk(DC_WALK_GENERAL), (std::vector<int>{2, 5}));

  EXPECT_EQ(grafik_layer_clear(1, 0), 2);
  EXPECT_TRUE(Walk(DC_WALK_GENERAL).empty());
}

TEST_F(DrawcoreTest, AFullStoreRefusesTheWriteAndKeepsWhatItHas) {
  DrawingStoreDescriptor page{};
  ASSERT_EQ(LockPageMemoryAll(&page, "PlanPage", 1, 200, 0), 0);
  EXPECT_NE(page.data, nullptr) << "a locked page memory block reports itself in its first field";
  DrawingStoreDescriptor* previous = DrawingDataAdressExt(&page, 1);
  DrawingDataAdress(1);
  int written = 0;
  while (WriteLine({{0, 0}, {1, 1}, {2, 2}})) ++written;
  EXPECT_GT(written, 0);
  EXPECT_EQ((int)Walk(DC_WALK_ALL).size(), written);
  EXPECT_LE(+page.header->usedLength, 200 - DC_STORE_PREFIX_BYTES);
  DrawingDataAdressExt(previous, 1);
  UnLockPageMemoryAll(&page);
  EXPECT_EQ(page.data, nullptr);
  EXPECT_NE(LockPageMemoryAll(&page, "x", 1, 5, 0), 0) << "too small for a store";
}

TEST_F(DrawcoreTest, UndoBuffersAreValidAndTakeAStepBack) {
  int32_t* buffer = static_cast<int32_t*>(CreateUndoBuffer());
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer[0], 700);
  ReleaseUndoBuffer(buffer);

  WriteLine({{0, 0}, {1, 0}});
  EXPECT_EQ(Is_Undo_Command(1), 0);
  CommandTypeChange();
  WriteText("a", {0, 0});
  WriteText("b", {0, 0});
  set_command_arrow();
  ASSERT_EQ(Is_Undo_Command(1), 1);
  ASSERT_EQ(CommandUndo(1), 1);
  EXPECT_EQ(Walk(DC_WALK_ALL), std::vector<int>{2});
  ASSERT_EQ(Is_Undo_Command(2), 1);
  ASSERT_EQ(CommandUndo(2), 1);
  EXPECT_EQ(Walk(DC_WALK_ALL), (std::vector<int>{2, 5, 5}));
  all_command_arrow_clear();
  EXPECT_EQ(Is_Undo_Command(1), 0);
}

TEST_F(DrawcoreTest, TextsAreCutAt127CharactersAndStoresAreSeparate) {
  const std::string longText(200, 'x');
  ASSERT_TRUE(WriteText(longText, {0, 0}));
  rewind_record();
  next_record(DC_WALK_ALL, 1);
  record_data_read(DC_REC_TEXT);
  EXPECT_EQ(+settings().elementTextLength, 127);
  EXPECT_EQ(std::string(settings().elementText), std::string(127, 'x'));

  EXPECT_EQ(DrawingDataAdress(0), 1);
  EXPECT_TRUE(Walk(DC_WALK_ALL).empty()) << "the paste store has its own records";
  WriteLine({{0, 0}, {1, 0}});
  DrawingDataAdress(1);
  EXPECT_EQ(Walk(DC_WALK_ALL), std::vector<int>{5});
  EXPECT_EQ(all_grafik_layers_clear(), 1);
  EXPECT_TRUE(Walk(DC_WALK_ALL).empty());
}

TEST_F(DrawcoreTest, WriteLayerAndGraphicTypeStayForTheNextRecords) {
  SetWriteLayer(16);
  EXPECT_EQ(+sizes().currentLayer, 16) << "the drawing-size block keeps the write layer";
  SetWriteGrafikType(28001);
  EXPECT_EQ(+settings().writeGraphicType, 28001);
  LineStyleData style{};
  const DrawPoint pts[2] = {{0, 0}, {5, 0}};
  SetLine(&style, 2, pts);
  record_write(DC_REC_LINE);
  // A read record rewritten on another layer keeps its own graphic type.
  SetWriteGrafikType(0);
  rewind_record();
  next_record(DC_WALK_ALL, 1);
  record_data_read(DC_REC_LINE);
  SetWriteLayer_KeepGType(17);
  record_write(DC_REC_LINE);
  next_record(DC_WALK_ALL, 1);
  EXPECT_EQ(get_record_layer(), 17);
  EXPECT_EQ(GetGrafikType(), 28001);
}

TEST_F(DrawcoreTest, SearchFindsTheRecordUnderTheCurrentPointAndExtentsCoverTheStore) {
  WriteLine({{0, 0}, {20, 0}}, 1, 800001);
  WriteText("K1", {30, 30});
  settings().currentPoint = {10, 0.4};
  EXPECT_EQ(SearchExistItem(DC_REC_LINE), DC_REC_LINE);
  EXPECT_EQ(GetGrafikType(), 800001);
  EXPECT_EQ(SearchExistItem(DC_REC_TEXT), 0) << "no text there";
  settings().currentPoint = {31, 31};
  EXPECT_EQ(IdSearchExistItem(), DC_REC_TEXT);
  EXPECT_STREQ(settings().elementText, "K1");

  DrawPoint lo{1, 1}, hi{-1, -1};  // an inverted box asks for the records' extents only
  ASSERT_EQ(RajzHatarKeres(&lo, &hi, 0, 0), 1);
  EXPECT_EQ(lo.x, 0);
  EXPECT_EQ(lo.y, 0);
  EXPECT_GE(hi.x, 30);
  EXPECT_GE(hi.y, 33);
  DrawPoint a{-15, -15}, b{15, 15};
  RajzHatarKeres(&a, &b, 0, 0);
  EXPECT_EQ(a.x, -15) << "a starting box widens the extents";
}

// A turned text's box turns with it about its insertion point: "AB" (3.5 mm high, 2.1 mm a
// character) at (10, 10), anchored bottom left, upright (90) covers x 6.5 .. 10 and y 10 .. 14.2;
// centred (anchor 4) it keeps its middle at the point whichever way it reads.
TEST_F(DrawcoreTest, ExtentsOfATurnedTextTurnWithIt) {
  struct Case { int anchor; double angle; DrawPoint lo, hi; const char* why; };
  const Case kCases[] = {
      {0, 0, {10, 10}, {14.2, 13.5}, "unturned"},
      {0, 90, {6.5, 10}, {10, 14.2}, "upright: the height lies left of the point"},
      {4, 180, {7.9, 8.25}, {12.1, 11.75}, "centred: the same box whichever way it reads"},
      {3, 270, {8.25, 5.8}, {11.75, 10}, "left-middle, downwards"},
  };
  for (const Case& c : kCases) {
    grafik_layers_clear();
    TextStyleData style{};
    style.TextHeigth = 3.5;
    style.TextPosition = c.anchor;
    style.TextDirection = c.angle;
    const DrawPoint at{10, 10};
    SetText(&style, 2, &at, "AB");
    ASSERT_EQ(record_write(DC_REC_TEXT), 1);
    DrawPoint lo{1, 1}, hi{-1, -1};
    ASSERT_EQ(RajzHatarKeres(&lo, &hi, 0, 0), 1) << c.why;
    EXPECT_NEAR(lo.x, c.lo.x, 1e-9) << c.why;
    EXPECT_NEAR(lo.y, c.lo.y, 1e-9) << c.why;
    EXPECT_NEAR(hi.x, c.hi.x, 1e-9) << c.why;
    EXPECT_NEAR(hi.y, c.hi.y, 1e-9) << c.why;
  }
}

}  // namespace

namespace {

// The walk guard: a walk of a second thread while one walks is recorded; one after the first
// walk's end, or after its thread ended in the middle of it, is not.
TEST_F(DrawcoreTest, TheWalkGuardRecordsASecondWalkWhileOneRuns) {
  const LineStyleData line = {0, 1, 0};
  const DrawPoint points[2] = {{0, 0}, {10, 0}};
  for (int i = 0; i < 3; ++i) {
    SetLine(&line, 2, points);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
  }
  auto walkAll = [] {
    rewind_record();
    while (next_record(252, 1) != 0) record_data_read(DC_REC_LINE);
  };
  // The main thread is half way through its walk.
  rewind_record();
  ASSERT_NE(next_record(252, 1), 0);
  std::thread other(walkAll);
  other.join();
  ASSERT_EQ(drawcore::WalkOverlaps().size(), 1u) << "once for the thread, not once per call";
  EXPECT_NE(drawcore::WalkOverlaps()[0].find("rewind_record of thread"), std::string::npos);
  // The main walk ends; another thread's walk is no overlap.
  while (next_record(252, 1) != 0) {
  }
  std::thread after(walkAll);
  after.join();
  EXPECT_EQ(drawcore::WalkOverlaps().size(), 1u);
  // A thread that ends in the middle of its walk gives it back.
  std::thread broken([] {
    rewind_record();
    next_record(252, 1);
  });
  broken.join();
  walkAll();
  EXPECT_EQ(drawcore::WalkOverlaps().size(), 1u);
}

// SetIndentJel, DeleteNextRecord and record_write rewrite a record where it stands; a longer
// record moves the ones behind it. Without the indent mark, or after another walk step, the
// written record goes to the end.
TEST_F(DrawcoreTest, TheIndentMarkRewritesARecordInPlace) {
  ASSERT_TRUE(WriteText("A1", {0, 0}));
  ASSERT_TRUE(WriteText("B2", {0, 5}));
  auto texts = [this]() {
    std::vector<std::string> out;
    rewind_record();
    while (next_record(DC_WALK_ALL, 1))
      if (record_data_read(DC_REC_TEXT)) out.push_back(settings().elementText);
    return out;
  };
  rewind_record();
  next_record(DC_WALK_ALL, 1);
  char* first = get_record_adress(DC_ADDRESS_CURRENT);
  next_record(DC_WALK_ALL, 1);
  char* second = get_record_adress(DC_ADDRESS_CURRENT);

  ASSERT_EQ(SetIndentJel(first), 1);
  ASSERT_EQ(record_data_read(DC_REC_TEXT), 1);
  ASSERT_EQ(DeleteNextRecord(), 1);
  strcpy(settings().elementText, "A1-longer");
  settings().elementTextLength = 9;
  ASSERT_EQ(record_write(DC_REC_TEXT), 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"A1-longer", "B2"}));
  EXPECT_FALSE(set_record_adress(second) && record_data_read(DC_REC_TEXT) &&
               std::string(settings().elementText) == "B2")
      << "the record behind moved";

  // An indent mark followed by another walk step is forgotten.
  ASSERT_EQ(SetIndentJel(first), 1);
  ASSERT_EQ(record_data_read(DC_REC_TEXT), 1);
  ASSERT_EQ(DeleteNextRecord(), 1);
  rewind_record();
  ASSERT_EQ(record_write(DC_REC_TEXT), 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"B2", "A1-longer"}));
}

}  // namespace

namespace {

TEST_F(DrawcoreTest, AnEllipticArcKeepsItsAnglesAndFillModeAndAWholeEllipseStaysWhole) {
  const LineStyleData style{0, 2, 1};
  const DrawPoint centre{10, 20}, radii{8, 4};
  SetEllipse(&style, &centre, &radii, 30);
  ASSERT_EQ(record_write(DC_REC_ELLIPSE), 1);
  SetEllipse(&style, &centre, &radii, 30);
  settings().elementEllipseFlags = 1;
  settings().elementEllipseArcStart = -1.25;
  settings().elementEllipseArcEnd = 2.5;
  settings().elementArcFillMode = 1;
  ASSERT_EQ(record_write(DC_REC_ELLIPSE), 1);
  SetEllipse(&style, &centre, &radii, 30);
  EXPECT_EQ(+settings().elementEllipseFlags, 0) << "a new ellipse is whole";

  rewind_record();
  ASSERT_EQ(next_record(DC_WALK_ALL, 1), DC_REC_ELLIPSE);
  settings().elementEllipseFlags = 1;
  ASSERT_EQ(record_data_read(DC_REC_ELLIPSE), 1);
  EXPECT_EQ(+settings().elementEllipseFlags, 0) << "the whole ellipse read back";
  ASSERT_EQ(next_record(DC_WALK_ALL, 1), DC_REC_ELLIPSE);
  ASSERT_EQ(record_data_read(DC_REC_ELLIPSE), 1);
  EXPECT_EQ(+settings().elementEllipseFlags, 1);
  EXPECT_EQ(+settings().elementEllipseArcStart, -1.25);
  EXPECT_EQ(+settings().elementEllipseArcEnd, 2.5);
  EXPECT_EQ(+settings().elementArcFillMode, 1);
  EXPECT_EQ(+settings().elementEllipseAngle, 30);
}

}  // namespace
