// Symbol graphics, frames and arrangement records: certified symbol numbers, frame numbers and
// designations, the frame comparison, arrangement references, the view taken over by an
// arrangement record and the arrangement drawing.
#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"

namespace {

// Fields of the packed records are compared by value (a unary plus), never bound to a reference.

constexpr int kMasterdataSymbolsUnit = 4;
// SetUp opens this unit for every test, but the code under test reaches it only once the number
// stands in the qualified table (see OpenCertified) or a test double returns it.
constexpr int kCertifiedUnit = 20;

// Each test gets two empty stores of the same layout, one for own symbols and one for certified
// symbols. Symbol numbers above 2048 belong to the certified store with 2048 taken off, so 2049 is
// its element 1 and 2051 its element 3. Drawings, frame numbers, designations and frames all
// follow this split, and the tests check it reader by reader.
class MasterDataSymbolsTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Md", nullptr);
    // Places per level, starting with level 0. Level 1 holds the symbols, and its 2048 places
    // match the offset that separates own from certified numbers. The array is passed without a
    // length, so the closing 0 has to stay last.
    const short levels[] = {256, 2048, 255, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kMasterdataSymbolsUnit, "C:\\Md\\Radadevo.Msf", levels), 0);
    ASSERT_EQ(DataBaseUnitNewOpen(kCertifiedUnit, "C:\\Md\\Certified.Msf", levels), 0);
    // An all-zero table stands for "no certified store open", the state in which every test
    // begins. The table pointer leads into this fixture object, so it is valid only as long as the
    // test runs.
    memset(qualified, 0, sizeof qualified);
    ond->qualified_databases = reinterpret_cast<QualifiedDataBaseTable*>(qualified);
    // Both records are global and outlive a test. Without the reset, a size code or a text set by
    // one test would reach the next.
    common::MasterData() = common::MasterDataState();
    memset(&common::DataSystemState(), 0, sizeof(DataSystemStateRecord));
  }
  void TearDown() override {
    DataBaseUnitClose(kMasterdataSymbolsUnit);
    DataBaseUnitClose(kCertifiedUnit);
    ModuleFixture::TearDown();
  }
  // Puts the certified unit number into bytes 32 to 35 of the qualified table. No store is opened
  // here: SetUp did that, and this step only makes the unit visible to the readers. Tests call it
  // midway to compare the behaviour before and after.
  void OpenCertified() {
    int32_t unit = kCertifiedUnit;
    memcpy(qualified + 32, &unit, sizeof unit);
  }
  // The ASSERT leaves only this helper. A failed write is reported, but the calling test goes on
  // with its next line.
  void Store(int unit, int level, int element, int segment, const void* bytes, int size) {
    ASSERT_EQ(DataBaseSegmensWrite(unit, level, element, segment, bytes, size), 0);
  }
  void StoreInt16(int unit, int level, int element, int segment, int16_t value) {
    Store(unit, level, element, segment, &value, 2);
  }
  // Joins the two texts of each logged call as "source|message", in call order, so that a test can
  // compare a whole entry or search it for its bracketed code.
  std::vector<std::string> LogMessages() {
    std::vector<std::string> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("SystemLogMap")) out.push_back(c.texts[0] + "|" + c.texts[1]);
    return out;
  }
  uint8_t qualified[64];
};

// The accented letters are single-byte codes written as hex escapes. Such an escape runs on over
// every hex digit behind it, so the next character must not be 0-9 or a-f. Here letters such as s,
// t, l, z, g and m follow. When the text changes, split the literal where this would no longer
// hold.
const char kUnitError[] = "'Min\xf5s\xedtett' szimb\xf3lum adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!";

TEST_F(MasterDataSymbolsTest, CertifiedSymbolNumbersReadTheCertifiedStore) {
  // The drawings are stored without a terminator: 11 and 17 are the bare character counts. The
  // buffer is zero-filled to its full size, which ends the string after each read.
  Store(kMasterdataSymbolsUnit, 1, 1, 1, "own drawing", 11);
  Store(kCertifiedUnit, 1, 1, 1, "certified drawing", 17);
  std::vector<char> buffer(SYMBOL_GRAPHICS_BYTES, 0);
  EXPECT_EQ(LoadSymbolGraphics(kMasterdataSymbolsUnit, 1, buffer.data()), 11);
  EXPECT_EQ(std::string(buffer.data()), "own drawing");
  // 2049 falls to the certified store, which is not yet in the table. The call returns 0, the same
  // as for a missing drawing, so only the log entry tells the two apart.
  EXPECT_EQ(LoadSymbolGraphics(kMasterdataSymbolsUnit, 2049, buffer.data()), 0) << "no certified store open";
  ASSERT_EQ(LogMessages().size(), 1u);
  EXPECT_EQ(LogMessages()[0], std::string("\xc1ramutas szimb\xf3lum bet\xf6lt\xe9s: [2001]|") + kUnitError);
  OpenCertified();
  EXPECT_EQ(LoadSymbolGraphics(kMasterdataSymbolsUnit, 2049, buffer.data()), 17);
  EXPECT_EQ(std::string(buffer.data()), "certified drawing");
  // Three loads have run by now, and the refused one in the middle did not clear the layers. The
  // count is therefore 2, and this check has to come before the two loads below.
  EXPECT_EQ(hubrix_double::CountOf("Sort_grafik_layers_clear"), 2) << "before every read";
  EXPECT_EQ(LoadSymbolGraphics(kMasterdataSymbolsUnit, 0, buffer.data()), 0);
  EXPECT_EQ(LoadSymbolGraphics(kMasterdataSymbolsUnit, 3, buffer.data()), 0) << "no drawing stored";
}

TEST_F(MasterDataSymbolsTest, FrameNumbersAndDesignations) {
  int16_t seven = 7, zero = 0;
  // The frame number is kept as an attribute of the symbol's element on level 1, not in a segment.
  DataBaseJellemzoWrite(kMasterdataSymbolsUnit, 1, 1, &seven, 1);
  DataBaseJellemzoWrite(kMasterdataSymbolsUnit, 1, 2, &zero, 1);
  int frame = 0;
  EXPECT_EQ(GetSymbolFrameNumber(kMasterdataSymbolsUnit, 1, &frame), 0);
  EXPECT_EQ(frame, 7);
  // Status 0 with frame -1 means that the symbol was reached but has no frame. Status 1 with frame
  // -1, as for 2050 below, means that its store could not be reached. Callers need both values.
  EXPECT_EQ(GetSymbolFrameNumber(kMasterdataSymbolsUnit, 2, &frame), 0);
  EXPECT_EQ(frame, -1) << "a frame attribute of 0 is no frame";
  EXPECT_EQ(GetSymbolFrameNumber(kMasterdataSymbolsUnit, 2050, &frame), 1);
  EXPECT_EQ(frame, -1);
  ASSERT_EQ(LogMessages().size(), 1u);
  EXPECT_NE(LogMessages()[0].find("[2002]"), std::string::npos);

  char designation[50];
  // Segment 2 holds the designation. The 7 bytes are six characters and the terminator.
  Store(kMasterdataSymbolsUnit, 1, 3, 2, "=A1-K1", 7);
  EXPECT_EQ(ReadSymbolDesignation(kMasterdataSymbolsUnit, 1, 3, designation), 0);
  EXPECT_STREQ(designation, "=A1-K1");
  // The array starts uninitialised, so the zero in its last byte has to come from the reader,
  // which fills all 50 bytes. A caller must provide that much room even for a short designation.
  EXPECT_EQ(designation[49], 0);
  EXPECT_EQ(ReadSymbolDesignation(kMasterdataSymbolsUnit, 1, 2051, designation), -1);
  EXPECT_EQ(designation[0], 0) << "zero-filled when the certified store is not open";
  EXPECT_NE(LogMessages().back().find("[2003]"), std::string::npos);
  OpenCertified();
  Store(kCertifiedUnit, 1, 3, 2, "=Q", 3);
  EXPECT_EQ(ReadSymbolDesignation(kMasterdataSymbolsUnit, 1, 2051, designation), 0);
  EXPECT_STREQ(designation, "=Q");
}

TEST_F(MasterDataSymbolsTest, CertifiedLinkRecords) {
  CertifiedLinkRecord link;
  memset(&link, 0, sizeof link);
  memcpy(link.tag, "V10.0", 6);
  link.linkedSymbol = 2055;
  link.value10 = 3;
  Store(kMasterdataSymbolsUnit, 1, 5, 4, &link, sizeof link);
  // The same record is stored once more with only the tag changed. The reader then still reports
  // success but gives 0 for the values, so status 0 alone does not prove a link.
  memcpy(link.tag, "V9.00", 6);
  Store(kMasterdataSymbolsUnit, 2, 5, 4, &link, sizeof link);
  int32_t linked = -1;
  int16_t value = -1;
  EXPECT_EQ(ReadSymbolValuePair(kMasterdataSymbolsUnit, 1, 5, &linked, &value), 0);
  EXPECT_EQ(linked, 2055);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(ReadSymbolValuePair(kMasterdataSymbolsUnit, 2, 5, &linked, &value), 0);
  EXPECT_EQ(linked, 0) << "untagged: values 0";
  EXPECT_EQ(ReadSymbolValuePair(kMasterdataSymbolsUnit, 3, 5, &linked, &value), 1);
  EXPECT_EQ(ReadSymbolValuePair(kMasterdataSymbolsUnit, 1, 6, &linked, &value), 1) << "no record";
  // An assignment written by the symbol qualification: a 16-bit number, its flags behind it.
  uint8_t assigned[28] = {'V', '1', '0', '.', '0', 0};
  const int16_t number = 2048 + 17;
  // The flags begin directly behind the 16-bit number, at byte 8. Read as 32 bits from byte 6, the
  // value would take in the low half of the flags and become 65536 + 2065 = 67601 instead of 2065.
  const int32_t flags = 0x00030001;
  memcpy(assigned + 6, &number, 2);
  memcpy(assigned + 8, &flags, 4);
  Store(kMasterdataSymbolsUnit, 1, 7, 4, assigned, sizeof assigned);
  EXPECT_EQ(ReadSymbolValuePair(kMasterdataSymbolsUnit, 1, 7, &linked, &value), 0);
  EXPECT_EQ(linked, 2048 + 17) << "the flags are not part of the number";
  EXPECT_EQ(ReadSymbolValuePair(kMasterdataSymbolsUnit, 1, 0, &linked, &value), 1);
}

TEST_F(MasterDataSymbolsTest, CertifiedLinksAreReadOncePerSymbol) {
  // The link cache is global and SetUp does not clear it, so the test has to start by emptying it.
  common::ClearCertifiedSymbolLinks();
  CertifiedLinkRecord link;
  memset(&link, 0, sizeof link);
  memcpy(link.tag, "V10.0", 6);
  link.linkedSymbol = 2048 + 17;
  Store(kMasterdataSymbolsUnit, 1, 3, 4, &link, sizeof link);
  link.linkedSymbol = 9;
  Store(kMasterdataSymbolsUnit, 2, 4, 4, &link, sizeof link);
  EXPECT_EQ(common::LinkCertifiedSymbol(kMasterdataSymbolsUnit, 1, 3), 17) << "2048 taken off";
  // A linked number that is not above 2048 comes back unchanged, here 9.
  EXPECT_EQ(common::LinkCertifiedSymbol(kMasterdataSymbolsUnit, 2, 4), 9);
  // The stored record now differs from the cached one. The answer stays 17 until the cache is
  // cleared at the end of the test, after which the new record gives 2078 - 2048 = 30.
  link.linkedSymbol = 2048 + 30;
  Store(kMasterdataSymbolsUnit, 1, 3, 4, &link, sizeof link);
  EXPECT_EQ(common::LinkCertifiedSymbol(kMasterdataSymbolsUnit, 1, 3), 17) << "a visited symbol is not read again";
  EXPECT_TRUE(common::CertifiedLinkOf(3).visited);
  // A symbol without a record is marked as visited too, so the empty answer is remembered. 2049 is
  // outside the own symbols and leaves no mark.
  EXPECT_EQ(common::LinkCertifiedSymbol(kMasterdataSymbolsUnit, 1, 5), 0) << "no link record";
  EXPECT_TRUE(common::CertifiedLinkOf(5).visited);
  EXPECT_EQ(common::LinkCertifiedSymbol(kMasterdataSymbolsUnit, 1, 2049), 0);
  EXPECT_FALSE(common::CertifiedLinkOf(2049).visited);
  common::ClearCertifiedSymbolLinks();
  EXPECT_EQ(common::LinkCertifiedSymbol(kMasterdataSymbolsUnit, 1, 3), 30);
}

// A frame of two connection points, the same in every variant.
SymbolFrameRecord TwoPointFrame() {
  SymbolFrameRecord f;
  // The record is zeroed first, so that names, page references and free texts are equal in all
  // copies and a comparison differs only in what a case changes.
  memset(&f, 0, sizeof f);
  f.connectPointCount = 2;
  for (int v = 0; v < 4; ++v) {
    f.frame.left[v] = -5;
    f.frame.lower[v] = -5;
    f.frame.right[v] = 5;
    f.frame.upper[v] = 5;
    f.connectPoints[0].position[v][0] = 0;
    f.connectPoints[0].position[v][1] = 5;
    f.connectPoints[1].position[v][0] = 0;
    f.connectPoints[1].position[v][1] = -5;
    // Position x and y, angle and size code, in that order.
    f.deviceSign[v] = {-7, 0, 90, 3};
  }
  return f;
}

// The result is a bit sum built in stages. 0x4000 stands for equal frame edges, 0x8000 for an
// equal point count, 0x20000 for the same points in any order and 0x10000 for the same order. The
// text bits are added only when the points match: 0x1000 point names, 0x800 device sign, 0x400
// page references, 0x200 free texts. A point elsewhere thus leaves 0x4000 + 0x8000 = 0xc000.
TEST_F(MasterDataSymbolsTest, FrameComparisonBits) {
  const int kAllTexts = 0x1000 + 0x800 + 0x400 + 0x200;
  SymbolFrameRecord a = TwoPointFrame();
  struct Case {
    const char* what;
    void (*change)(SymbolFrameRecord&);
    int expected;
  };
  // Coordinates are compared by their integer part: an edge of 5.9 equals one of 5, while 6.0 does
  // not. Other frame edges end the comparison at once with 0, whatever else is equal.
  const Case cases[] = {
      {"same frame", [](SymbolFrameRecord&) {}, 0x3c000 + kAllTexts},
      {"coordinates within the same integer", [](SymbolFrameRecord& b) { b.frame.right[2] = 5.9f; },
       0x3c000 + kAllTexts},
      {"other coordinates", [](SymbolFrameRecord& b) { b.frame.upper[1] = 6.0f; }, 0},
      {"other point count", [](SymbolFrameRecord& b) { b.connectPointCount = 3; }, 0x4000},
      {"points in the other order",
       [](SymbolFrameRecord& b) { std::swap(b.connectPoints[0], b.connectPoints[1]); }, 0x2c000 + kAllTexts},
      {"a point elsewhere", [](SymbolFrameRecord& b) { b.connectPoints[1].position[3][0] = 10; }, 0xc000},
      {"a point name placed elsewhere", [](SymbolFrameRecord& b) { b.connectPoints[1].name[0].y = 2; },
       0x3c000 + kAllTexts - 0x1000},
      {"a device sign of another size", [](SymbolFrameRecord& b) { b.deviceSign[3].sizeCode = 4; },
       0x3c000 + kAllTexts - 0x800},
      {"a page reference turned", [](SymbolFrameRecord& b) { b.pageReference[0].angle = 90; },
       0x3c000 + kAllTexts - 0x400},
      {"a free text moved by less than 1", [](SymbolFrameRecord& b) { b.freeText[0].x = 0.5f; }, 0x3c000 + kAllTexts},
  };
  for (const Case& c : cases) {
    // Every case changes a fresh copy, so that the changes do not add up.
    SymbolFrameRecord b = a;
    c.change(b);
    EXPECT_EQ(CompareDeviceSymbolLayouts(a, b), c.expected) << c.what;
  }
  // Own and certified frames match only while the certified store is open.
  SymbolFrameRecord other = a;
  std::swap(other.connectPoints[0], other.connectPoints[1]);
  EXPECT_FALSE(common::CertifiedFramesMatch(a, a)) << "no certified store";
  // The frame match asks this function for the certified unit, so here the double's result, not
  // the qualified table, decides whether the store counts as open.
  hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", kCertifiedUnit);
  EXPECT_TRUE(common::CertifiedFramesMatch(a, a));
  EXPECT_TRUE(common::CertifiedFramesMatch(a, other)) << "0x2c000 is above 0x20000";
  // With another point count only 0x4000 is left, which is below the 0x20000 needed for a match.
  other.connectPointCount = 1;
  EXPECT_FALSE(common::CertifiedFramesMatch(a, other));
  TextPlacement p = {1.2f, 3.0f, 0.0f, 2}, q = {1.9f, 3.0f, 0.0f, 2};
  // The sense is the reverse of the frame comparison: 0 means equal. 1.2 and 1.9 share the integer
  // part 1, while size codes have to be identical.
  EXPECT_EQ(IsTextGeometryDifferent(&p, &q), 0);
  q.sizeCode = 1;
  EXPECT_EQ(IsTextGeometryDifferent(&p, &q), 1);
}

TEST_F(MasterDataSymbolsTest, ArrangementReferences) {
  struct Case {
    int16_t nominal;  // 0: none stored
    int16_t type;     // 0: none stored
    int device;
    int nominalOwn;
  };
  // A nominal value of 12 becomes 12 + 5000 = 5012 for the device and 12 + 10000 = 10012 for the
  // nominal reader, while 5003 and 10000 pass unchanged. 9000 hands the device over to the type's
  // value and gives the nominal reader -1. A stored -1 stays -1 and does not fall back to the
  // type.
  const Case cases[] = {
      {12, 0, 5012, 10012},      {10000, 5000, 10000, 10000}, {5003, 0, 5003, 5003},
      {9000, 5000, 5000, -1},    {0, 7, 7, -1},               {-1, 3000, -1, -1},
  };
  int element = 0;
  for (const Case& c : cases) {
    ++element;
    // A 0 in the table is not written, so the readers meet a missing segment and not a stored
    // zero.
    if (c.nominal) StoreInt16(kMasterdataSymbolsUnit, 4, element, 6, c.nominal);
    if (c.type) StoreInt16(kMasterdataSymbolsUnit, 3, element, 6, c.type);
    int16_t out = 0;
    EXPECT_EQ(ReadDeviceArrangementRef(kMasterdataSymbolsUnit, element, element, &out), c.device) << c.nominal << "/" << c.type;
    EXPECT_EQ(out, c.device);
    EXPECT_EQ(ReadNominalArrangementRef(kMasterdataSymbolsUnit, element), c.nominalOwn) << c.nominal;
  }
  int16_t out = 0;
  // The first number is the type and the second the nominal element. Without a type the answer is
  // -1, although nominal element 1 holds 12.
  EXPECT_EQ(ReadDeviceArrangementRef(kMasterdataSymbolsUnit, 0, 1, &out), -1);
  EXPECT_EQ(ReadDeviceArrangementRef(kMasterdataSymbolsUnit, 5, 0, &out), 7) << "without a nominal value the type's";
  EXPECT_EQ(ReadNominalArrangementRef(kMasterdataSymbolsUnit, 0), -1);
}

TEST_F(MasterDataSymbolsTest, ArrangementRecordsAndTheHostView) {
  common::SetTextStyleSizeCode(&common::DataSystemState().arrangementTextStyle, 6);
  ArrangementRecord stored;
  memset(&stored, 0, sizeof stored);
  // The extents are stored as left, right, lower, upper, not as two corner points. Index 1 is
  // therefore the right edge and goes to the maximum x of the view.
  stored.extents[0] = 10;
  stored.extents[1] = 110;
  stored.extents[2] = 20;
  stored.extents[3] = 70;
  stored.textSizeCode = 2;
  Store(kMasterdataSymbolsUnit, 3, 1, 7, &stored, sizeof stored);
  Store(kMasterdataSymbolsUnit, 3, 2, 7, &stored, 20);  // a short record: the size code keeps its preset

  DrawingSettingsBlock& ds = *host->drawing_settings;
  ReadArrangementRecordSyncView(kMasterdataSymbolsUnit, 3, 1, 7);
  EXPECT_DOUBLE_EQ(ds.viewWindowMin.x, 10);
  EXPECT_DOUBLE_EQ(ds.viewWindowMax.y, 70);
  EXPECT_DOUBLE_EQ(ds.extentsMax.x, 110);
  EXPECT_EQ(+common::CurrentArrangement().textSizeCode, 2);
  EXPECT_EQ(memcmp(&common::LastReadArrangement(), &common::CurrentArrangement(), sizeof(ArrangementRecord)), 0);

  ReadArrangementRecordSyncView(kMasterdataSymbolsUnit, 3, 2, 7);
  // A reference to the global record: the reads below change what it shows without fetching it
  // again.
  const ArrangementRecord& r = common::CurrentArrangement();
  EXPECT_FLOAT_EQ(r.extents[0], 10) << "the short record's extents are whole";
  // Element 9 has no record, so its extents are empty and the direction turns round: the view
  // window fills the record, and the drawing extents follow.
  ds.viewWindowMin = {-1, -2};
  ds.viewWindowMax = {300, 200};
  ReadArrangementRecordSyncView(kMasterdataSymbolsUnit, 3, 9, 7);
  EXPECT_FLOAT_EQ(r.extents[0], -1) << "no extents: the view window is taken";
  EXPECT_FLOAT_EQ(r.extents[1], 300);
  EXPECT_FLOAT_EQ(r.extents[2], -2);
  EXPECT_FLOAT_EQ(r.extents[3], 200);
  EXPECT_DOUBLE_EQ(ds.extentsMin.y, -2);
  EXPECT_EQ(+r.textSizeCode, 6) << "preset from the data-system state record";
  ReadArrangementRecord(kMasterdataSymbolsUnit, 3, 2, 7);
  EXPECT_EQ(+common::CurrentArrangement().textSizeCode, 6);
}

TEST_F(MasterDataSymbolsTest, ArrangementDrawing) {
  DataSystemStateRecord& state = common::DataSystemState();
  strcpy(state.arrangementText, "Panel");
  state.arrangementTextStyle.TextHeigth = 2.0;
  ArrangementRecord& r = common::CurrentArrangement();
  memset(&r, 0, sizeof r);
  r.outlineCount = 3;
  DrawPoint outline[3] = {{0, 0}, {40, 0}, {40, 20}};
  // The points are copied as bytes because the record is packed.
  memcpy(r.outline, outline, sizeof outline);
  r.textX = 5;
  r.textY = 6;
  r.textAngle = 90.0f;
  r.textSizeCode = 4;
  r.symbolCount = 12;  // more than the record holds
  for (int i = 0; i < 8; ++i) {
    r.symbolX[i] = static_cast<float>(i * 10);
    r.symbolY[i] = 1;
  }
  drawcore::ClearDisplayList();
  // The result is the number of symbols drawn. The count of 12 is limited to the record's 8
  // places, so nothing behind the arrays is read.
  EXPECT_EQ(ElrendezesFeluletRajz(), 8);
  int lines = 0, fills = 0, texts = 0, symbols = 0;
  for (const drawcore::DisplayItem& item : drawcore::DisplayList()) {
    if (item.op == drawcore::DisplayOp::Line) ++lines;
    if (item.op == drawcore::DisplayOp::FilledPolygon) ++fills;
    if (item.op == drawcore::DisplayOp::Text) {
      ++texts;
      EXPECT_EQ(item.text, "Panel");
      EXPECT_DOUBLE_EQ(item.height, 2.0) << "the style's height";
      EXPECT_DOUBLE_EQ(item.angle, 90.0) << "the record's angle";
      EXPECT_EQ(item.textPosition, 4);
      ASSERT_FALSE(item.points.empty());
      EXPECT_DOUBLE_EQ(item.points[0].x, 5);
    }
    if (item.op == drawcore::DisplayOp::Symbol) ++symbols;
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(symbols, 8);
  EXPECT_DOUBLE_EQ(common::ArrangementTextStyle().TextDirection, 90.0);

  // Without an outline neither line nor fill is drawn. The text does not depend on it and is the
  // only kind of item allowed to remain.
  r.outlineCount = 0;
  r.symbolCount = 0;
  drawcore::ClearDisplayList();
  EXPECT_EQ(ElrendezesFeluletRajz(), 0);
  for (const drawcore::DisplayItem& item : drawcore::DisplayList()) EXPECT_EQ(item.op, drawcore::DisplayOp::Text);
}

TEST_F(MasterDataSymbolsTest, FrameRecordsAreReadWithDefaultsAndNormalised) {
  common::SetTextStyleSizeCode(&common::DataSystemState().freeTextStyle, 9);
  SymbolFrameRecord stored;
  common::FillDefaultSymbolFrame(&stored);
  stored.connectPointCount = 1;
  stored.frame.right[0] = 9.7f;  // snaps to 10
  stored.frame.lower[1] = -12.2f;  // snaps to -10
  // This placement is meant to be lost: the reader puts free texts relative to the frame, so
  // neither the 50 nor size code 1 comes back.
  stored.freeText[0] = {50, 50, 0, 1};
  memset(stored.pageReference, 0, sizeof stored.pageReference);
  Store(kMasterdataSymbolsUnit, 2, 3, 1, &stored, sizeof stored);
  // An older, shorter frame: everything from the free-text placements on is missing.
  stored.deviceSign[2] = {1, 2, 45, 7};
  Store(kMasterdataSymbolsUnit, 2, 4, 1, &stored, 1586);

  SymbolFrameRecord r;
  // The fill pattern shows any byte the reader touches when it should refuse the number.
  memset(&r, 0x77, sizeof r);
  SymbolFrameRecord untouched = r;
  EXPECT_EQ(ReadSymbolFrameRecord(kMasterdataSymbolsUnit, 0, &r), 0);
  EXPECT_EQ(memcmp(&r, &untouched, sizeof r), 0) << "a number below 1 leaves the record alone";

  EXPECT_EQ(ReadSymbolFrameRecord(kMasterdataSymbolsUnit, 3, &r), SYMBOL_FRAME_BYTES);
  EXPECT_EQ(+r.connectPointCount, 1);
  EXPECT_FLOAT_EQ(+r.frame.right[0], 10);
  EXPECT_FLOAT_EQ(+r.frame.lower[1], -10);
  // The stored right edge of 9.7 plus 4 gives 13.7; from the snapped edge it would be 14. In the
  // same way -12.2 - 4 gives -16.2, and the page reference stands at 9.7 + 1.5 = 11.2.
  EXPECT_FLOAT_EQ(+r.freeText[0].x, 13.7f) << "free texts follow the frame as read, before the snap";
  EXPECT_EQ(+r.freeText[0].sizeCode, 9);
  EXPECT_FLOAT_EQ(+r.freeText[1].y, -16.2f);
  EXPECT_FLOAT_EQ(+r.pageReference[0].x, 11.2f) << "unset page references are placed";

  // The result is the stored length, not the record size, although the record is complete
  // afterwards.
  EXPECT_EQ(ReadSymbolFrameRecord(kMasterdataSymbolsUnit, 4, &r), 1586);
  EXPECT_FLOAT_EQ(+r.deviceSign[2].angle, 45);
  EXPECT_EQ(+r.freeText[3].sizeCode, 9) << "the missing tail gets the defaults";

  EXPECT_EQ(ReadSymbolFrameRecord(kMasterdataSymbolsUnit, 5, &r), 0);
  SymbolFrameRecord defaults;
  common::FillDefaultSymbolFrame(&defaults);
  EXPECT_EQ(memcmp(&r, &defaults, sizeof r), 0) << "no frame stored: the default frame";

  stored.connectPointCount = 300;
  Store(kMasterdataSymbolsUnit, 2, 6, 1, &stored, sizeof stored);
  ReadSymbolFrameRecord(kMasterdataSymbolsUnit, 6, &r);
  EXPECT_EQ(+r.connectPointCount, FRAME_CONNECT_POINTS) << "a damaged count is limited to the table";
}

TEST_F(MasterDataSymbolsTest, SymbolFramesAreLoadedIntoTheWorkRecord) {
  SymbolFrameRecord stored;
  common::FillDefaultSymbolFrame(&stored);
  stored.connectPointCount = 4;
  Store(kMasterdataSymbolsUnit, 2, 8, 1, &stored, sizeof stored);
  Store(kCertifiedUnit, 2, 8, 1, &stored, sizeof stored);
  int16_t eight = 8, none = 0;
  DataBaseJellemzoWrite(kMasterdataSymbolsUnit, 1, 1, &eight, 1);
  DataBaseJellemzoWrite(kMasterdataSymbolsUnit, 1, 2, &none, 1);
  DataBaseJellemzoWrite(kCertifiedUnit, 1, 1, &eight, 1);

  SymbolFrameRecord& work = common::FrameWorkRecord();
  EXPECT_EQ(LoadSymbolFrame(kMasterdataSymbolsUnit, 1), 0);
  EXPECT_EQ(+work.connectPointCount, 4);
  EXPECT_EQ(LoadSymbolFrame(kMasterdataSymbolsUnit, 2), 0);
  EXPECT_EQ(+work.connectPointCount, 2) << "a frame attribute of 0: the default frame";

  // The default frame has 2 points, so the 4 set here makes it visible that the failed load really
  // replaces the work record.
  work.connectPointCount = 4;
  EXPECT_EQ(LoadSymbolFrame(kMasterdataSymbolsUnit, 2049), 1) << "no certified store open";
  EXPECT_EQ(+work.connectPointCount, 2);
  OpenCertified();
  hubrix_double::SetResult("UnitNumber_From_SymbolNumber", kCertifiedUnit);
  EXPECT_EQ(LoadSymbolFrame(kMasterdataSymbolsUnit, 2049), 0);
  EXPECT_EQ(+work.connectPointCount, 4);
  ASSERT_FALSE(hubrix_double::CallsOf("UnitNumber_From_SymbolNumber").empty());
  // The lookup receives the caller's own unit and the full number 2049. The 2048 is not taken off
  // before this call.
  EXPECT_EQ(hubrix_double::CallsOf("UnitNumber_From_SymbolNumber").back().numbers,
            (std::vector<long long>{kMasterdataSymbolsUnit, 2049, 0}));
}

}  // namespace
