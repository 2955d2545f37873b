// The single-line module's symbol graphics: which store and element a symbol number reads, the
// refused drawings, the symbol group built in the paste store (its head fields, the box, the
// mirrors and the single-line colour), and the [SymbolLine] settings.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/qualified.h>
#include <tabulon.h>
#include <testsupport/single_line_symbols.h>

#include "common/base/user_ini.h"
#include "frame/frame_fixture.h"
#include "head_bytes.h"
#include "symbol_stores.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "libs/singleline/symbols/symbol_graphics.h"

namespace linovatest {
namespace {

using linova::CurrentSymbol;
using linova::SymbolLines;

// The local stores are written through units 5, 6 and 7 and closed again at once. The certified
// store stays open while a test runs, so it needs a unit of its own, which TearDown closes.
constexpr int kCertifiedUnit = 40;

// A line from (tag, 0) to (tag, 1): which store and element was read.
std::string TaggedDrawing(double tag) {
  // The tag comes back as the x of the record's first point, so one comparison shows which element
  // was loaded. Tags differ from store to store: -1 stands for element 1 of the certified store
  // and 6049 for element 2049 of the arrangement store.
  return testsupport::PasteImage([tag] {
    const LineStyleData style{0, 1, 1};
    const DrawPoint points[2] = {{tag, 0}, {tag, 1}};  // the tag names the store and element
    SetLine(&style, 2, points);
    record_write(DC_REC_LINE);
  });
}

std::string TextOnly() {
  return testsupport::PasteImage([] {
    TextStyleData text{};
    text.TextHeigth = 2.5;
    // The point lies off both axes, so a mirror in either one shows: flags 3 must turn (4, 1) into
    // (-4, -1).
    const DrawPoint at{4, 1};
    SetText(&text, 1, &at, "X");  // only a text: no box
    record_write(DC_REC_TEXT);
  });
}

// A test writes its stores, picks a symbol with Choose, loads its drawing into the paste store
// and, where the group matters, calls BuildSymbolPasteBlock before reading the records back. The
// symbol and line states outlive a single test, so they are reset both before and after each one.
class SymbolGraphics : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    table = std::make_unique<QualifiedDataBaseTable>();
    memset(table.get(), 0, sizeof *table);
    // Only a bare pointer is handed over here. The unique_ptr member keeps the table alive until
    // the fixture is destroyed, which happens after TearDown.
    ond->qualified_databases = table.get();
    CurrentSymbol() = linova::CurrentSymbolState();
    SymbolLines() = linova::SymbolLineState();
    // The working line values are derived from the stored ones, so the reset is followed by a
    // refresh. A test that changes the stored settings itself has to refresh again before it
    // builds.
    linova::RefreshWorkingSymbolLine();
  }
  void TearDown() override {
    // This runs after every test, also after those that never opened the certified store.
    DataBaseUnitClose(kCertifiedUnit);
    CurrentSymbol() = linova::CurrentSymbolState();
    SymbolLines() = linova::SymbolLineState();
    FrameFixture::TearDown();
  }

  static void Store(int unit, const std::string& path, const char* signature,
                    const std::vector<std::pair<int, std::string>>& symbols, bool keepOpen = false) {
    // WriteSymbolStore deletes the file before creating it, so a second call with the same path
    // replaces the store and leaves none of its earlier symbols.
    WriteSymbolStore(unit, path, signature, symbols, keepOpen);
  }
  static void SingleLineStore(const std::vector<std::pair<int, std::string>>& symbols,
                              const char* signature = "SingleSymbolData for Brinvexo STROVAN V8.4") {
    WriteSingleLineSymbolStore(symbols, signature);
  }
  // The certified single-line store open on its unit, as the central library keeps it.
  void CertifiedSingleLineStore(const std::vector<std::pair<int, std::string>>& symbols) {
    // The last argument leaves the unit open after writing, because the table entry below refers
    // to an open unit and not to a path.
    Store(kCertifiedUnit, "C:\\Cert-Egyvonal.Msf", "SingleSymbolData for Brinvexo STROVAN V8.4", symbols, true);
    // Slot 1 is the single-line slot, the same index the loader passes when it asks for the store
    // to be opened.
    table->slots[1].unit = kCertifiedUnit;
  }
  static void Choose(int kind, int number, const char* name = "") {
    CurrentSymbol().kind = kind;
    CurrentSymbol().number = number;
    // strncpy fills the rest of the range with zeros, so a shorter name leaves nothing of a longer
    // one behind. The last byte is not written here; it is the terminator that the state reset put
    // there.
    strncpy(CurrentSymbol().name, name, sizeof CurrentSymbol().name - 1);
  }

  // The element block is held by value, since reading the next record overwrites the one buffer
  // that the host points to.
  struct Record {
    int type;
    DrawingSettingsBlock element;
  };
  // The paste store's records, each as the element buffer holds it after reading it.
  std::vector<Record> PasteRecords() {
    std::vector<Record> out;
    // Address 0 selects the paste store and 1 the sheet. The selection is global, so each helper
    // that switches to 0 must switch back before it returns, or later drawing calls would work on
    // the wrong store.
    DrawingDataAdress(0);
    rewind_record();
    for (int t; (t = next_record(DC_WALK_ALL, 1)) != 0;) {
      record_data_read(t);
      out.push_back({t, *host->drawing_settings});
    }
    DrawingDataAdress(1);
    return out;
  }
  std::vector<int> PasteTypes() {
    std::vector<int> types;
    for (const Record& r : PasteRecords()) types.push_back(r.type);
    return types;
  }
  // The head of the group in the paste store.
  std::vector<uint8_t> Head() {
    DrawingDataAdress(0);
    rewind_record();
    // The vector stays empty when the first record is not a group head. HeadValueAt answers 0 for
    // an empty vector, so a comparison with 0 alone can't tell a missing head from a zero field.
    std::vector<uint8_t> head;
    if (next_record(DC_WALK_ALL, 1) == DC_REC_GROUP_HEAD && record_data_read(DC_REC_GROUP_HEAD))
      head.assign(host->drawing_settings->groupHead, host->drawing_settings->groupHead + DC_GROUP_HEAD_BYTES);
    DrawingDataAdress(1);
    return head;
  }
  // The record types the mirror calls of the central library were given, with their flags.
  static std::vector<std::string> MirrorCalls() {
    // Calls are collected name by name, so the result is grouped by mirror function and does not
    // show the order between different functions. An arc call is listed before the point-list
    // calls even if it was made after them. Cutting 11 characters drops "MirrorPaste": flags 1 on
    // a type 3 record give "ArcRecord 1 type 3".
    std::vector<std::string> calls;
    for (const char* name :
         {"MirrorPasteArcRecord", "MirrorPastePointListRecord", "MirrorPasteSymbolRecord", "MirrorPasteTextRecord"})
      for (const hubrix_double::Call& c : hubrix_double::CallsOf(name))
        calls.push_back(std::string(name).substr(11) + " " + std::to_string(c.numbers[0]) + " type " +
                        std::to_string(c.numbers[1]));
    return calls;
  }

  std::unique_ptr<QualifiedDataBaseTable> table;
};

// For kind 5 a number above 2048 means the certified store, at the number less 2048: 2049 reads
// element 1 and 2060 reads element 12. Kind 6 has no such split, so the same 2049 is an element of
// its local store.
TEST_F(SymbolGraphics, TheNumberChoosesTheStoreAndTheElement) {
  SingleLineStore({{7, TaggedDrawing(7)}, {2048, TaggedDrawing(2048)}});
  CertifiedSingleLineStore({{1, TaggedDrawing(-1)}, {12, TaggedDrawing(-12)}});
  Store(6, std::string(kProjectFolder) + "Elrendez.Msf", "PlaceSymbolData for Brinvexo STROVAN V8.4",
        {{2049, TaggedDrawing(6049)}});
  struct Case {
    int kind, number;
    double tag;
    const char* why;
  };
  const Case kCases[] = {
      {5, 7, 7, "a local single-line symbol"},
      {5, 2048, 2048, "2048 is the last local number"},
      {5, 2049, -1, "2049: the certified store's element 1"},
      {5, 2060, -12, "2060: its element 12"},
      {6, 2049, 6049, "arrangement symbols have no certified store: local element 2049"},
  };
  for (const Case& c : kCases) {
    Choose(c.kind, c.number);
    ASSERT_TRUE(linova::LoadCurrentSymbolGraphics()) << c.why;
    const std::vector<Record> records = PasteRecords();
    // Nothing clears the paste store between the cases, so a single record also shows that each
    // load replaces the drawing of the one before.
    ASSERT_EQ(records.size(), 1u) << c.why;
    EXPECT_EQ(records[0].element.elementPoints[0].x, c.tag) << c.why;
  }
  Choose(5, 9);
  EXPECT_FALSE(linova::LoadCurrentSymbolGraphics()) << "an element without a drawing";
  Choose(3, 7);
  EXPECT_FALSE(linova::LoadCurrentSymbolGraphics()) << "no kind 3";
  Choose(5, 0);
  EXPECT_FALSE(linova::LoadCurrentSymbolGraphics()) << "no symbol";
}

TEST_F(SymbolGraphics, AStoreOfAnotherSignatureOrAClosedCertifiedStoreLoadsNothing) {
  // The file has the single-line store's name and a drawing under 7, but carries the signature
  // that the arrangement store uses. The signature alone has to stop the load.
  SingleLineStore({{7, TaggedDrawing(7)}}, "PlaceSymbolData for Brinvexo STROVAN V8.4");
  DrawingDataAdress(0);
  const std::string kept = TaggedDrawing(99);
  DrawingDataAdress(0);
  // A line at x 99 is written straight into the paste store, so that the refused load has
  // something it could destroy.
  const LineStyleData style{0, 1, 1};
  const DrawPoint points[2] = {{99, 0}, {99, 1}};
  SetLine(&style, 2, points);
  record_write(DC_REC_LINE);
  DrawingDataAdress(1);
  Choose(5, 7);
  EXPECT_FALSE(linova::LoadCurrentSymbolGraphics());
  std::vector<Record> records = PasteRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].element.elementPoints[0].x, 99) << "the paste store keeps what it had";

  Choose(5, 2049);
  // This test never fills slot 1 of the table, so the loader has to ask for the certified store to
  // be opened, and the double answers with a failure.
  hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", -1);
  EXPECT_FALSE(linova::LoadCurrentSymbolGraphics()) << "the certified store does not open";
  EXPECT_EQ(hubrix_double::CallsOf("OpenQualifiedDataBase_Symbol").size(), 1u) << "asked to open it once";
  EXPECT_EQ(hubrix_double::CallsOf("OpenQualifiedDataBase_Symbol")[0].numbers[1], 1) << "the single-line slot";
}

TEST_F(SymbolGraphics, ADrawingLongerThanTheBufferIsRefusedNotCut) {
  std::string image = TaggedDrawing(7);
  // One byte over the limit is the smallest length that must be refused. The added zeros follow a
  // complete drawing, so a loader that cut the image to the limit would still find the line and
  // wrongly succeed.
  image.resize(linova::kMostSymbolDrawingBytes + 1, '\0');
  SingleLineStore({{7, image}, {8, TaggedDrawing(8)}});
  Choose(5, 7);
  EXPECT_FALSE(linova::LoadCurrentSymbolGraphics());
  EXPECT_TRUE(PasteRecords().empty()) << "nothing loaded";
  const std::vector<hubrix_double::Call> log = hubrix_double::CallsOf("SystemLogMap");
  ASSERT_EQ(log.size(), 1u) << "reported once";
  // rfind with position 0 matches only at the start of the text, so the wording after the symbol
  // number is left open.
  EXPECT_EQ(log[0].texts[0].rfind("File refused: C:\\Projects\\Proj.All\\Egyvonal.Msf (symbol 7", 0), 0u)
      << log[0].texts[0];
  Choose(5, 8);
  EXPECT_TRUE(linova::LoadCurrentSymbolGraphics()) << "the store's other symbols load";

  std::string damaged = TaggedDrawing(9);
  // Three missing bytes leave the last record shorter than its header says, while the size is far
  // from the limit; this reaches the check of the record chain and not the one for length.
  damaged.resize(damaged.size() - 3);
  SingleLineStore({{9, damaged}});
  Choose(5, 9);
  EXPECT_FALSE(linova::LoadCurrentSymbolGraphics()) << "a record cut short";
  EXPECT_TRUE(PasteRecords().empty());
  // The log is not cleared within a test, so the oversized drawing's entry is still first and the
  // damaged one is at index 1.
  ASSERT_EQ(hubrix_double::CallsOf("SystemLogMap").size(), 2u);
  const std::string refused = hubrix_double::CallsOf("SystemLogMap")[1].texts[0];
  EXPECT_NE(refused.find("(symbol 9: a damaged drawing)"), std::string::npos) << refused;
}

// A record of the end type inside the drawing would end every walk there, and a group built from
// it would lose its head: the drawing is refused like one that does not chain to its end.
TEST_F(SymbolGraphics, ADrawingWithARecordOfTheEndTypeIsRefused) {
  std::string image = testsupport::BreakerSymbolImage();
  ASSERT_GT(image.size(), 40u);
  // The second record's type byte.
  int16_t first = 0;
  // A record starts with its own length as a 16-bit number, so the second record begins that many
  // bytes after the first. With a first record of 50 bytes it would lie at the store prefix plus
  // 50. memcpy is used because the string's bytes have no promised alignment for an int16_t.
  memcpy(&first, image.data() + DC_STORE_PREFIX_BYTES, sizeof first);
  const size_t second = DC_STORE_PREFIX_BYTES + static_cast<size_t>(first);
  ASSERT_LT(second + DC_RECORD_HEADER_BYTES, image.size());
  // Only the type byte changes and the lengths still chain to the end of the drawing, so a check
  // that follows lengths alone would accept this image.
  image[second + offsetof(DrawRecordHeader, type)] = DC_REC_END;
  SingleLineStore({{7, image}, {8, testsupport::BreakerSymbolImage()}});
  Choose(5, 7);
  EXPECT_FALSE(linova::LoadCurrentSymbolGraphics());
  EXPECT_TRUE(PasteRecords().empty()) << "nothing loaded";
  ASSERT_EQ(hubrix_double::CallsOf("SystemLogMap").size(), 1u);
  EXPECT_NE(hubrix_double::CallsOf("SystemLogMap")[0].texts[0].find("(symbol 7: a damaged drawing)"), std::string::npos);
  Choose(5, 8);
  EXPECT_TRUE(linova::LoadCurrentSymbolGraphics()) << "the whole breaker loads";
}

// The stored style 3 and width 2 are chosen to differ from the 0 and 4 expected in the head, which
// shows that only the colour and the line set are taken over from the settings.
TEST_F(SymbolGraphics, TheBreakerMirroredInXInTheSingleLineColour) {
  SingleLineStore({{7, testsupport::BreakerSymbolImage()}});
  Choose(5, 7, "QF");
  CurrentSymbol().mirror = 1;
  SymbolLines().stored.lineSet = 1;
  SymbolLines().stored.colour = 6;
  SymbolLines().stored.style = 3;
  SymbolLines().stored.width = 2;
  // Without this call the colour would stay in the stored settings, and the build would still use
  // the working values from SetUp.
  linova::RefreshWorkingSymbolLine();
  ASSERT_TRUE(linova::LoadCurrentSymbolGraphics());
  linova::BuildSymbolPasteBlock(CurrentSymbol().mirror);

  EXPECT_EQ(PasteTypes(), (std::vector<int>{DC_REC_GROUP_HEAD, DC_REC_LINE, DC_REC_LINE, DC_REC_ARC, DC_REC_TEXT,
                                            DC_REC_GROUP_TAIL}));
  const std::vector<uint8_t> head = Head();
  // The bytes below are indexed directly, which is undefined on an empty vector, so the test has
  // to stop here if there is no head.
  ASSERT_FALSE(head.empty());
  EXPECT_EQ(Int32At(head, 128), 0) << "a plain symbol";
  EXPECT_EQ(head[136], 1) << "mirror flags";
  EXPECT_EQ(head[137], 1) << "line set";
  EXPECT_EQ(head[138], 0) << "style 0";
  EXPECT_EQ(head[139], 6) << "the colour";
  EXPECT_EQ(head[140], 4) << "width 4";
  // The name is read up to its zero byte. The number at 178 and the kind at 187 are not aligned
  // for an int32_t, which is why they go through Int32At.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(head.data()) + 142), "QF");
  EXPECT_EQ(Int32At(head, 178), 7);
  EXPECT_EQ(Int32At(head, 187), 5);

  for (const Record& r : PasteRecords()) {
    if (r.type == DC_REC_LINE || r.type == DC_REC_ARC) {
      EXPECT_EQ(r.element.elementLineStyle.LineColor, 6) << r.type;
      EXPECT_EQ(r.element.elementLineStyle.LineWidht, 1) << "the width as drawn, not the head's 4";
    }
    if (r.type == DC_REC_TEXT) {
      EXPECT_EQ(r.element.elementTextStyle.TextColor, 6);
      EXPECT_DOUBLE_EQ(r.element.elementTextPoint.x, -4) << "the letters go to the other side";
    }
  }
  // Each record through the central library's mirror of its kind (the recording double leaves
  // the points alone): the box lines and arc first, then every record written again.
  EXPECT_EQ(MirrorCalls(), (std::vector<std::string>{"ArcRecord 1 type 3", "PointListRecord 1 type 2",
                                                     "PointListRecord 1 type 2", "PointListRecord 1 type 3",
                                                     "PointListRecord 1 type 2", "PointListRecord 1 type 2",
                                                     "TextRecord 1 type 5"}));
}

TEST_F(SymbolGraphics, TheBoxAndTheLengthWord) {
  SingleLineStore({{7, testsupport::BreakerSymbolImage()}, {9, TextOnly()}});
  Choose(5, 7, "QF");
  ASSERT_TRUE(linova::LoadCurrentSymbolGraphics());
  std::vector<Record> before = PasteRecords();
  int sum = 0;
  // The lengths are summed before the build, because the build puts a head and a tail into the
  // same store and a later walk would count those as well.
  DrawingDataAdress(0);
  rewind_record();
  for (int t; (t = next_record(DC_WALK_ALL, 1)) != 0;) {
    record_data_read(t);
    sum += get_record_bytes(t);
  }
  DrawingDataAdress(1);
  linova::BuildSymbolPasteBlock(0);
  std::vector<uint8_t> head = Head();
  EXPECT_EQ(Int32At(head, 0), sum + 13 * 4 + DC_GROUP_HEAD_BYTES + 30);
  // The box is four doubles from byte 8: xmin, ymin, xmax, ymax, here (0, -10) to (3, 10).
  EXPECT_NEAR(DoubleAt(head, 8), 0, 1e-9) << "the leads";
  EXPECT_NEAR(DoubleAt(head, 16), -10, 1e-9);
  EXPECT_NEAR(DoubleAt(head, 24), 3, 1e-9) << "the arc, counter-clockwise from its start below, widens the box";
  EXPECT_NEAR(DoubleAt(head, 32), 10, 1e-9);
  // The corner points start at byte 64 with two doubles each, so the second corner has its x at 80
  // and its y at 88.
  EXPECT_NEAR(DoubleAt(head, 64 + 16), 3, 1e-9) << "second corner (xmax, ymin)";
  EXPECT_NEAR(DoubleAt(head, 64 + 24), -10, 1e-9);
  EXPECT_TRUE(MirrorCalls().empty()) << "flags 0 touch nothing";
  for (const Record& r : PasteRecords())
    if (r.type == DC_REC_LINE) { EXPECT_EQ(r.element.elementLineStyle.LineColor, 1) << "LineSet 0: own colours"; }

  Choose(5, 9);
  ASSERT_TRUE(linova::LoadCurrentSymbolGraphics());
  linova::BuildSymbolPasteBlock(3);
  head = Head();
  // A text does not widen the box, so its starting values remain: the minimum at 1e10 and the
  // maximum at -1e10, which the first real point would replace. Code that reads the box must
  // expect a minimum above the maximum.
  EXPECT_EQ(DoubleAt(head, 8), 1e10) << "texts only: the empty box as it is";
  EXPECT_EQ(DoubleAt(head, 24), -1e10);
  EXPECT_EQ(MirrorCalls(), std::vector<std::string>{"TextRecord 3 type 5"}) << "both axes";
  const std::vector<Record> after = PasteRecords();
  // The three records are head, text and tail, so the text is at index 1.
  ASSERT_EQ(after.size(), 3u);
  EXPECT_DOUBLE_EQ(after[1].element.elementTextPoint.x, -4);
  EXPECT_DOUBLE_EQ(after[1].element.elementTextPoint.y, -1);
}

TEST_F(SymbolGraphics, BuildingAgainFromTheStoreGivesOneGroup) {
  SingleLineStore({{7, testsupport::BreakerSymbolImage()}});
  Choose(5, 7, "QF");
  ASSERT_TRUE(linova::LoadCurrentSymbolGraphics());
  linova::BuildSymbolPasteBlock(0);
  // There is no load between the two builds, so this one starts from a store that already has a
  // head and a tail. It must still end with six records, not eight.
  linova::BuildSymbolPasteBlock(0);
  EXPECT_EQ(PasteTypes(), (std::vector<int>{DC_REC_GROUP_HEAD, DC_REC_LINE, DC_REC_LINE, DC_REC_ARC, DC_REC_TEXT,
                                            DC_REC_GROUP_TAIL}))
      << "the old brackets dropped";
}

TEST_F(SymbolGraphics, TheCabinetFlagAndTheDesignation) {
  Store(7, std::string(kProjectFolder) + "Szekreny.Msf", "FieldSymbolData for Brinvexo STROVAN V9.3", {{3, TaggedDrawing(3)}});
  Choose(7, 3, "Box");
  // The flag lands in byte 136 of the head, the byte that holds the mirror flags for a single-line
  // symbol.
  CurrentSymbol().cabinetFlag = 9;
  CurrentSymbol().apparatus = 12;
  CurrentSymbol().designationOn = true;
  // The designation has 18 characters and would have 19 with the sign in front. The text record
  // keeps 15 of them, the sign included.
  strcpy(CurrentSymbol().designation, "Q12345678901234567");
  CurrentSymbol().designationAt = {5, 6};
  ASSERT_TRUE(linova::LoadCurrentSymbolGraphics());
  linova::BuildSymbolPasteBlock(0);
  const std::vector<Record> records = PasteRecords();
  // The four records are the head, the drawing's line, the designation and the tail.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[2].type, DC_REC_TEXT) << "the designation inside the group";
  // The text is built from its stored length, so the check does not depend on a zero byte after
  // it.
  const std::string text(records[2].element.elementText, records[2].element.elementTextLength);
  EXPECT_EQ(text.size(), 15u) << text;
  EXPECT_EQ(text.substr(0, 2), "-Q") << "the device sign first";
  const std::vector<uint8_t> head = Head();
  EXPECT_EQ(head[136], 9);
  EXPECT_EQ(head[137], 0) << "no line set outside kind 5";
  EXPECT_EQ(Int32At(head, 128), 12);
  EXPECT_EQ(Int32At(head, 187), 7);
}

TEST_F(SymbolGraphics, TheLineSettingsAreReadOnceAndOnlyChangedKeysWritten) {
  WriteUserIniInt("SymbolLine", "Color", -1, 5);
  WriteUserIniInt("SymbolLine", "Widht", -1, 3);
  // 9 is out of range and is read as 1. The width 3 is kept as the stored value, although the
  // working width is 4 whatever the key says.
  WriteUserIniInt("SymbolLine", "LineSet", -1, 9);
  linova::ReadSymbolLineSettings();
  EXPECT_EQ(SymbolLines().stored.colour, 5);
  EXPECT_EQ(SymbolLines().stored.lineSet, 1) << "clamped";
  EXPECT_EQ(SymbolLines().workingStyle.LineColor, 5);
  EXPECT_EQ(SymbolLines().workingStyle.LineWidht, 4) << "the working width is 4";
  EXPECT_EQ(SymbolLines().workingStyle.LineStyle, 0);
  // The state in memory still holds width 3 while the file now says 6. Only the colour is changed
  // before writing, so a writer that saved every key would put the 3 back.
  WriteUserIniInt("SymbolLine", "Widht", -1, 6);  // another writer meanwhile
  SymbolLines().stored.colour = 2;
  linova::WriteSymbolLineSettings();
  // Dropping the state makes sure that the values checked below come from the file and not from
  // memory.
  SymbolLines() = linova::SymbolLineState();
  linova::ReadSymbolLineSettings();
  EXPECT_EQ(SymbolLines().stored.colour, 2);
  EXPECT_EQ(SymbolLines().stored.width, 6) << "an unchanged key is not written";
}

}  // namespace
}  // namespace linovatest
