// Sheet files (signature, settings block, damaged files, atomic writes), block files and the SVG
// picture of a sheet.

#include <string.h>
#include <stdio.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "fixture.h"
#include "testsupport/scratch.h"

namespace {

using dctest::DrawcoreTest;
using dctest::Walk;
using dctest::WriteLine;
using dctest::WriteText;

// Saving writes this text at the head of the file and loading must be given the same text,
// otherwise nothing is read.
const char kSignature[] = "Brinvexo STROVAN Grafikai Tervlap: V 8.00.----";

class DrawcoreFiles : public DrawcoreTest {
 protected:
  // The base class has to run first because it sets host, which the settings() and sizes() helpers
  // dereference. The placeholder file then creates the folder that the tests address as
  // C:\ZarvoWin32\Mezo.
  void SetUp() override {
    DrawcoreTest::SetUp();
    root.WriteFile("ZarvoWin32/Mezo/keep", "");
  }
  testsupport::ScratchRoot root;
};

TEST_F(DrawcoreFiles, ASheetComesBackOnlyUnderItsOwnSignature) {
  ASSERT_TRUE(WriteLine({{0, 0}, {10, 0}}, 1, 800003));
  ASSERT_TRUE(WriteText("-K1", {2, 2}, 7));
  // The rewind and one step make the line the current record, which is the one DC_ADDRESS_CURRENT
  // refers to when it is marked as deleted below.
  rewind_record();
  next_record(DC_WALK_ALL, 1);
  set_record_sign(0, get_record_adress(DC_ADDRESS_CURRENT));  // deleted records are not saved
  static DrawingSizeBlock pageSettings;
  pageSettings.sheetWidth = 594;
  ASSERT_EQ(SaveStrovanTervlap("A", "C:\\ZarvoWin32\\Mezo", "Aram_3.Grf", &pageSettings), 1);
  EXPECT_EQ(static_cast<DrawStoreHeader*>(*host->current_drawing_record)->changed, 0) << "saved: unchanged";

  // Static storage starts out zeroed, so a width still at 0 after the refused load shows that the
  // caller's block was not written.
  static DrawingSizeBlock loaded;
  EXPECT_EQ(LoadStrovanTervlap(0, "B", "C:\\ZarvoWin32\\Mezo\\", "Aram_3.Grf", &loaded, sizeof loaded), 0);
  EXPECT_TRUE(Walk(DC_WALK_ALL).empty()) << "nothing read leaves an empty sheet";
  // The unary plus hands the macro a copy of the value, so no reference is bound to the field
  // itself.
  EXPECT_EQ(+loaded.sheetWidth, 0);

  // Folder and file name differ in case from the save, and the refused load above ended its folder
  // with a backslash: a path must be found in each of these spellings.
  ASSERT_EQ(LoadStrovanTervlap(0, "A", "c:\\zarvowin32\\MEZO", "aram_3.grf", &loaded, sizeof loaded), 1);
  // Two records were written but only the text comes back, as the line was marked deleted before
  // the save.
  EXPECT_EQ(Walk(DC_WALK_ALL), std::vector<int>{5});
  EXPECT_EQ(get_record_layer(), 0) << "the walk ended";
  EXPECT_EQ(+loaded.sheetWidth, 594);
  EXPECT_FALSE(root.Exists("ZarvoWin32/Mezo/Aram_3.Grf.dctmp")) << "no temporary file stays behind";
}

TEST_F(DrawcoreFiles, DamagedOrMissingFilesReadNothing) {
  WriteLine({{0, 0}, {10, 0}});
  ASSERT_EQ(SaveStrovanTervlap(kSignature, "C:\\ZarvoWin32\\Mezo", "p.Grf", nullptr), 1);
  const std::string good = root.ReadFile("ZarvoWin32/Mezo/p.Grf");
  ASSERT_EQ(good.compare(0, strlen(kSignature), kSignature), 0) << "the signature heads the file";

  struct Case {
    std::string bytes;
    const char* why;
  };
  std::string flipped = good;
  // XOR with a nonzero value always changes the byte, so this copy differs from the good file in
  // exactly one place while its length stays the same.
  flipped[flipped.size() - 3] ^= 0x5A;
  // Each case starts from a file that was saved correctly or is empty, so the stated reason is the
  // only cause for the refusal. Both too few and too many bytes must be noticed.
  const Case cases[] = {
      {good.substr(0, good.size() - 4), "cut short"},
      {flipped, "a changed byte"},
      {good + "x", "a byte too many"},
      {"", "empty"},
  };
  for (const Case& c : cases) {
    root.WriteFile("ZarvoWin32/Mezo/p.Grf", c.bytes);
    EXPECT_EQ(LoadStrovanTervlap(0, kSignature, "C:\\ZarvoWin32\\Mezo", "p.Grf", nullptr, 0), 0) << c.why;
    // The line written at the top is still in memory when the first case loads, so this also shows
    // that a failed load drops the old records instead of leaving them under the new name.
    EXPECT_TRUE(Walk(DC_WALK_ALL).empty()) << c.why;
  }
  EXPECT_EQ(LoadStrovanTervlap(0, kSignature, "C:\\ZarvoWin32\\Mezo", "none.Grf", nullptr, 0), 0);
  // A save into a folder that doesn't exist reports 0; the folder is not created on the way.
  EXPECT_EQ(SaveStrovanTervlap(kSignature, "C:\\ZarvoWin32\\NoFolder", "p.Grf", nullptr), 0);
}

TEST_F(DrawcoreFiles, ASmallNumberInPlaceOfTheBlockSavesTheHostsDrawingSizeBlock) {
  sizes().sheetWidth = 841;
  // The value 1 is a marker and not an address, so it must not be dereferenced. It selects the
  // host's own block, whose width is 841 at this moment.
  ASSERT_EQ(SaveStrovanTervlap(kSignature, "C:\\ZarvoWin32\\Mezo", "e.Emb", reinterpret_cast<void*>(1)), 1);
  // The width is overwritten between save and load so that 841 can only come from the file. The
  // load takes a real buffer and its size, not the marker.
  sizes().sheetWidth = 1;
  ASSERT_EQ(LoadStrovanTervlap(0, kSignature, "C:\\ZarvoWin32\\Mezo", "e.Emb", &sizes(), sizeof(DrawingSizeBlock)), 1);
  EXPECT_EQ(+sizes().sheetWidth, 841);
}

TEST_F(DrawcoreFiles, BlockDrawingsKeepThePasteStoreAndTheFrame) {
  // The line goes into store 0 and the frame is set with store 1 selected, so the save has to
  // collect the drawing from store 0 although that is not the selected one.
  DrawingDataAdress(0);
  WriteLine({{0, 0}, {5, 5}});
  DrawingDataAdress(1);
  SetBlokkNyujtStruct(0, 0, 25, 40, nullptr);
  ASSERT_EQ(SaveBlokkData("C:\\ZarvoWin32\\Mezo\\b.Blk"), 1);
  // Both stores and the header are wiped before loading, the selected store 1 first and then store
  // 0. Store 0 stays selected, so the later walk looks where the block's line must reappear.
  grafik_layers_clear();
  DrawingDataAdress(0);
  grafik_layers_clear();
  memset(settings().blockHeader, 0, sizeof settings().blockHeader);
  ASSERT_EQ(LoadBlokkData("C:\\ZarvoWin32\\Mezo\\b.Blk"), 1);
  EXPECT_EQ(Walk(DC_WALK_ALL), std::vector<int>{2});
  double frame[4];
  // The frame is four doubles starting at byte 63, which is no multiple of 8. Copying them out
  // avoids reading misaligned doubles in place; the last one is the 40 passed to
  // SetBlokkNyujtStruct.
  memcpy(frame, settings().blockHeader + 63, sizeof frame);
  EXPECT_EQ(frame[3], 40);
  EXPECT_EQ(LoadStrovanTervlap(0, kSignature, "C:\\ZarvoWin32\\Mezo", "b.Blk", nullptr, 0), 0) << "another signature";
}

// Raw records laid into a caller-owned store, saved as a sheet file the way any page is saved.
class DamagedRecords : public DrawcoreFiles {
 protected:
  // Appends one record whose length field counts header and payload together, so the walk can step
  // over it even if the payload is wrong for its type. An empty payload gives a record of just the
  // header. The total has to fit the 16-bit length.
  void Add(int type, const std::string& payload) {
    DrawRecordHeader h{};
    h.length = static_cast<int16_t>(DC_RECORD_HEADER_BYTES + payload.size());
    h.type = static_cast<uint8_t>(type);
    h.layer = 1;
    records.append(reinterpret_cast<const char*>(&h), DC_RECORD_HEADER_BYTES);
    records += payload;
  }
  // Gives the object's bytes in memory order, so it suits plain data without pointers, such as the
  // styles, points and counts used here.
  template <class T>
  static std::string Bytes(const T& v) {
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
  }
  void SaveAs(const char* file) {
    // The installed descriptor points to these two, so they are static, and each call reuses them.
    // Prefix and records together have to fit the 8192 bytes.
    static char data[8192];
    static DrawStoreHeader header;
    // Records start behind the store's prefix, and the header's second field tells how many bytes
    // of them are in use.
    memcpy(data + DC_STORE_PREFIX_BYTES, records.data(), records.size());
    header = DrawStoreHeader{0, static_cast<int32_t>(records.size()), 0};
    DrawingStoreDescriptor store;
    DrawingStoreDescriptor* sheet = dctest::InstallCallerStore(store, data, sizeof data, &header);
    ASSERT_EQ(SaveStrovanTervlap(kSignature, "C:\\ZarvoWin32\\Mezo", file, nullptr), 1);
    // Puts the former sheet store back before the local descriptor goes out of scope; otherwise
    // the store table would point at a dead object.
    DrawingDataAdressExt(sheet, 1);
  }
  std::string records;
};

TEST_F(DamagedRecords, AreNotReadDrawnNorMeasuredAndLeaveTheBuffersAlone) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const LineStyleData line{0, 1, 0};
  Add(DC_REC_GROUP_HEAD, "");  // a group head without its body
  // Ten payload bytes stand for an attribute record that ends too early.
  Add(DC_REC_ATTRIBUTE, std::string(10, '\x01'));
  const DrawPoint nanArc[4] = {{0, 0}, {10, 10}, {nan, 5}, {10, nan}};
  Add(DC_REC_ARC, Bytes(line) + Bytes(nanArc) + Bytes(int32_t{0}));
  const DrawPoint farLine[2] = {{0, 0}, {inf, 1}};
  // The counts and lengths of this line are right; only an infinite coordinate makes it unusable,
  // so a check of sizes alone would let it through.
  Add(DC_REC_LINE, Bytes(line) + Bytes(int32_t{2}) + Bytes(farLine));
  TextStyleData style{};
  style.TextHeigth = nan;
  Add(DC_REC_TEXT, Bytes(style) + Bytes(DrawPoint{1, 1}) + Bytes(int32_t{1}) + "x");
  // The only whole record comes last, so it is reached only if the walk gets past the five damaged
  // ones.
  const DrawPoint goodLine[2] = {{2, 3}, {40, 30}};
  Add(DC_REC_LINE, Bytes(line) + Bytes(int32_t{2}) + Bytes(goodLine));
  SaveAs("damaged.Grf");
  // Keeps the file's bytes for the comparison at the end, since loading, reading and drawing must
  // not write to it.
  const std::string file = root.ReadFile("ZarvoWin32/Mezo/damaged.Grf");

  ASSERT_EQ(LoadStrovanTervlap(0, kSignature, "C:\\ZarvoWin32\\Mezo", "damaged.Grf", nullptr, 0), 1);
  const DrawPoint before[4] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
  // Fills the arc buffer with known points. A read that copies first and checks afterwards would
  // leave its traces here, and the 0x5A pattern does the same service for the group head.
  SetArc(nullptr, before);
  uint8_t* head = settings().groupHead;
  memset(head, 0x5A, DC_GROUP_BUFFER_BYTES);
  rewind_record();
  std::vector<int> read;
  // A refused record is noted with its type negated, which shows both that the walk visits it and
  // that reading it fails.
  for (int type; (type = next_record(DC_WALK_GENERAL, 1)) != 0;) read.push_back(record_data_read(type) ? type : -type);
  EXPECT_EQ(read, (std::vector<int>{-DC_REC_GROUP_HEAD, -DC_REC_ATTRIBUTE, -DC_REC_ARC, -DC_REC_LINE, -DC_REC_TEXT,
                                    DC_REC_LINE}))
      << "only the whole record is read";
  EXPECT_EQ(memcmp(settings().elementArc, before, sizeof before), 0) << "the element buffer keeps its arc";
  EXPECT_EQ(std::count(head, head + DC_GROUP_BUFFER_BYTES, 0x5A), DC_GROUP_BUFFER_BYTES) << "and the group head";

  // The starting values differ from the expected 2 and 30, so the results can't simply be left
  // over. They are the smallest x and largest y of the line from (2, 3) to (40, 30).
  DrawPoint lo{1, 1}, hi{0, 0};
  ASSERT_EQ(RajzHatarKeres(&lo, &hi, 0, 0), 1);
  EXPECT_EQ(lo.x, 2);
  EXPECT_EQ(hi.y, 30) << "the extents are those of the whole line";
  drawcore::ClearDisplayList();
  WindowRedraw();
  int lines = 0;
  // Frame entries belong to the redraw itself and not to a record, so they are left out of the
  // count.
  for (const drawcore::DisplayItem& d : drawcore::DisplayList()) lines += d.op != drawcore::DisplayOp::Frame;
  EXPECT_EQ(lines, 1) << "only the whole line is drawn";
  const std::string svg = drawcore::SvgText(DC_SVG_SHEET);
  EXPECT_EQ(svg.find("nan"), std::string::npos) << svg;
  EXPECT_EQ(svg.find("inf"), std::string::npos) << svg;
  EXPECT_EQ(root.ReadFile("ZarvoWin32/Mezo/damaged.Grf"), file) << "the file is left as it was";
}

// An arc of the caller's buffer whose points are no numbers, or a resolution too fine to count,
// still gives a line within the point limit.
TEST_F(DrawcoreTest, ArcsTurnIntoLinesWithinThePointLimitWhateverTheirNumbers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const DrawPoint nanArc[4] = {{0, 0}, {10, 10}, {nan, 5}, {10, nan}};
  SetArc(nullptr, nanArc);
  // With no usable angles the arc falls back to a single segment, and a line of one segment has
  // two points.
  EXPECT_EQ(MadeLineFromArc(5, 0, 0), 2) << "one segment";
  const DrawPoint arc[4] = {{0, 0}, {10, 10}, {10, 5}, {5, 10}};
  SetArc(nullptr, arc);
  // So fine a resolution asks for far more segments than an integer can hold, so the number has to
  // be limited before it is converted and used as a count.
  EXPECT_EQ(MadeLineFromArc(1e-300, 0, 0), DC_MAX_LINE_POINTS);
  // A line has one point more than segments, so 72 segments give 73 points.
  EXPECT_EQ(MadeLineFromArc(nan, 0, 0), 73) << "no resolution: 72 segments";
}

// A small XML well-formedness check: one root, nested tags that close in order, quoted attributes,
// known entities, no stray markup characters.
bool WellFormed(const std::string& x, std::string& why) {
  // The cursor is shared by the lambdas below, which read from it and move it on; the stack holds
  // the names of the elements still open, innermost last.
  size_t i = 0;
  std::vector<std::string> open;
  bool rootSeen = false;
  // Returns false in every case, so a check can record its reason and position and leave in one
  // statement.
  auto fail = [&](const std::string& w) {
    why = w + " at " + std::to_string(i);
    return false;
  };
  // Moves the cursor past the name and returns it. An empty result means that no name starts here,
  // and the cursor then stays where it was.
  auto name = [&]() {
    size_t s = i;
    while (i < x.size() && (isalnum((unsigned char)x[i]) || x[i] == '-' || x[i] == ':' || x[i] == '_')) ++i;
    return x.substr(s, i - s);
  };
  // Accepts the five predefined entities and moves past the semicolon. On failure the cursor stays
  // on the ampersand, so the reported position is that of the bad entity.
  auto entity = [&]() {
    size_t semi = x.find(';', i);
    if (semi == std::string::npos) return false;
    const std::string e = x.substr(i, semi - i + 1);
    if (e != "&amp;" && e != "&lt;" && e != "&gt;" && e != "&quot;" && e != "&apos;") return false;
    i = semi + 1;
    return true;
  };
  if (x.compare(0, 5, "<?xml") == 0) i = x.find("?>") + 2;
  while (i < x.size()) {
    if (x[i] == '<') {
      ++i;
      // Reading at i equal to the length is allowed, as a const std::string yields a null
      // character there. That matches none of the expected characters, so text that breaks off
      // inside a tag ends in a failure.
      if (x[i] == '/') {
        ++i;
        const std::string n = name();
        // The name must equal the innermost open element, so for <a><b></a> the stack top is b and
        // the check fails.
        if (open.empty() || open.back() != n || x[i] != '>') return fail("bad end tag " + n);
        open.pop_back();
        ++i;
        continue;
      }
      // An empty stack after an element has been seen means that the root is closed, or was
      // self-closing, so another start tag would be a second root.
      if (open.empty() && rootSeen) return fail("a second root");
      const std::string n = name();
      if (n.empty()) return fail("no tag name");
      for (;;) {
        while (isspace((unsigned char)x[i])) ++i;
        // A self-closing tag is complete at once and is never put on the stack.
        if (x[i] == '/' && x[i + 1] == '>') {
          i += 2;
          break;
        }
        if (x[i] == '>') {
          ++i;
          open.push_back(n);
          break;
        }
        // The order matters: the name is consumed first, then the equals sign is stepped over, and
        // only then is the opening quote tested, still without moving past it.
        if (name().empty() || x[i++] != '=' || x[i] != '"') return fail("bad attribute in " + n);
        ++i;
        while (i < x.size() && x[i] != '"') {
          if (x[i] == '<') return fail("'<' in an attribute");
          if (x[i] == '&' && !entity()) return fail("bad entity");
          else if (x[i] != '&') ++i;
        }
        if (i >= x.size()) return fail("open attribute");
        ++i;
      }
      rootSeen = true;
    } else if (x[i] == '&') {
      if (!entity()) return fail("bad entity in text");
    } else {
      // Only white space may stand before or after the root, such as the line break behind the XML
      // declaration.
      if (open.empty() && !isspace((unsigned char)x[i])) return fail("text outside the root");
      ++i;
    }
  }
  if (!open.empty()) return fail("unclosed " + open.back());
  return rootSeen || fail("no root");
}

TEST_F(DrawcoreFiles, ASheetWithALineAndATextIsAValidSvg) {
  // Layers are numbered from 1 but their names are stored from index 0, so the name of layer 7
  // sits at index 6.
  strcpy(sizes().layerNames[7 - 1], "Designations");
  ASSERT_TRUE(WriteLine({{0, 0}, {100, 0}, {100, 50}}, 1, 0, 1));
  ASSERT_TRUE(WriteText("-K1 <\xE1ram & \"f\xE9ny\">", {10, 20}, 7));  // "áram", "fény" in Windows-1250
  ASSERT_EQ(DrawcoreWriteSvg("C:\\ZarvoWin32\\Mezo\\sheet.svg", DC_SVG_SHEET), 1);
  const std::string svg = root.ReadFile("ZarvoWin32/Mezo/sheet.svg");
  std::string why;
  ASSERT_TRUE(WellFormed(svg, why)) << why << "\n" << svg;
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  EXPECT_NE(svg.find("<g id=\"layer-1\""), std::string::npos);
  EXPECT_NE(svg.find("<g id=\"layer-7\" data-layer=\"7\" data-name=\"Designations\""), std::string::npos);
  // The sheet here is 260 high and SVG counts y downwards, so a drawing y becomes 260 - y: 0 gives
  // 260 and 50 gives 210.
  EXPECT_NE(svg.find("<polyline points=\"0,260 100,260 100,210\""), std::string::npos) << "y turned down from the sheet's top";
  EXPECT_NE(svg.find(">-K1 &lt;\xC3\xA1ram &amp; &quot;f\xC3\xA9ny&quot;&gt;</text>"), std::string::npos)
      << "the text as UTF-8 character data";
  EXPECT_NE(svg.find("stroke=\"#ff0000\""), std::string::npos) << "pen colour 1 of the colour table";

  // The display list renders the same way.
  WindowRedraw();
  EXPECT_TRUE(WellFormed(drawcore::SvgText(DC_SVG_DISPLAY), why)) << why;
  EXPECT_NE(drawcore::SvgText(DC_SVG_DISPLAY).find("</text>"), std::string::npos);

  // A screen cross marker is drawn into the display list only, as large as the symbol style says.
  settings().elementSymbolStyle.width = 2;
  DrawScreenCrossMarker(10, 20);
  const std::string display = drawcore::SvgText(DC_SVG_DISPLAY);
  EXPECT_TRUE(WellFormed(display, why)) << why;
  EXPECT_NE(display.find("<path d=\"M9,240 L11,240 M10,241 L10,239\""), std::string::npos) << display;
  EXPECT_EQ(drawcore::SvgText(DC_SVG_SHEET).find("<path"), std::string::npos) << "not a record of the sheet";
}

// A text's blanks at its ends and side by side count in its width as the host measures it: the
// picture keeps them, so that its other characters are not stretched over their room.
TEST_F(DrawcoreFiles, ATextsBlanksAreKeptInThePicture) {
  struct Case { const char* text; bool kept; };
  const Case kCases[] = {{"1   ", true}, {"  A", true}, {"A  B", true}, {"A B", false}, {"AB", false}};
  double y = 10;
  // The ordinate grows inside the initializer, so the texts stand at 20, 30 and so on, each on a
  // row of its own.
  for (const Case& c : kCases) ASSERT_TRUE(WriteText(c.text, {10, y += 10}, 7)) << c.text;
  const std::string svg = drawcore::SvgText(DC_SVG_SHEET);
  for (const Case& c : kCases) {
    // Including the bracket before the text and the end tag after it matches the whole content, so
    // "AB" can't be found inside another text.
    const size_t end = svg.find(std::string(">") + c.text + "</text>");
    ASSERT_NE(end, std::string::npos) << c.text << "\n" << svg;
    // Searching backwards from the content finds the start of its own tag, which limits the
    // attribute check to this one text. A single inner blank, as in "A B", must not set the
    // attribute.
    const size_t start = svg.rfind("<text", end);
    EXPECT_EQ(svg.substr(start, end - start).find("xml:space=\"preserve\"") != std::string::npos, c.kept) << c.text;
  }
}

// The same bytes read in the code page of the font slot their style names: the slot's character
// set 204 is Cyrillic, 161 Greek, 238 (and any other) the installation's Windows-1250; a style
// naming a slot without a face is drawn in slot 0.
TEST_F(DrawcoreFiles, ATextReadsInTheCharacterSetOfItsFontSlot) {
  struct Slot {
    const char* face;
    int characterSet;
  };
  const Slot kSlots[4] = {{"Arial", 238}, {"Arial", 204}, {"Arial", 161}, {"", 204}};
  for (int i = 0; i < 4; ++i) {
    strcpy(sizes().fonts[i], kSlots[i].face);
    // Byte 41 of a font slot holds the character set. Sets above 127 don't fit a signed char as a
    // positive number, but the cast keeps their bits.
    sizes().fonts[i][41] = static_cast<char>(kSlots[i].characterSet);
  }
  struct Case {
    int slot;
    const char* utf8;
    const char* why;
  };
  const Case kCases[] = {
      {0, "\xC4\x8E\xC3\xAE\xC3\xA7.", "set 238: Windows-1250 as before"},
      {1, "\xD0\x9F\xD0\xBE\xD0\xB7.", "set 204: Windows-1251, the Cyrillic letters"},
      {2, "\xCE\x9F\xCE\xBE\xCE\xB7.", "set 161: Windows-1253, the Greek letters"},
      {3, "\xC4\x8E\xC3\xAE\xC3\xA7.", "a slot without a face: slot 0's set"},
      {9, "\xC4\x8E\xC3\xAE\xC3\xA7.", "no such slot: slot 0's set"},
  };
  const char kBytes[] = "\xCF\xEE\xE7.";  // one byte string, four readings
  for (const Case& c : kCases) {
    TextStyleData style{};
    style.TextHeigth = 3.5;
    style.font_number = static_cast<uint8_t>(c.slot);
    // The slot number also places the text, so each case can be found again by its height: slot 3
    // lies at y 30 and slot 9 at y 90.
    const DrawPoint at{10, 10.0 * c.slot};
    SetText(&style, (int)strlen(kBytes), &at, kBytes);
    ASSERT_EQ(record_write(DC_REC_TEXT), 1);
  }
  // The display list holds only what has been drawn, so the redraw has to come before the display
  // picture is read.
  WindowRedraw();
  for (const char* which : {"sheet", "display"}) {
    const std::string svg = drawcore::SvgText(strcmp(which, "sheet") == 0 ? DC_SVG_SHEET : DC_SVG_DISPLAY);
    for (const Case& c : kCases) {
      // Turned down from 260, slot 3 is looked up at 230 and slot 9 at 170. The leading blank
      // keeps the search from matching an attribute whose name merely ends in y.
      const std::string y = " y=\"" + std::to_string(260 - 10 * c.slot) + "\"";
      const size_t at = svg.find(y);
      ASSERT_NE(at, std::string::npos) << which << ": " << c.why << "\n" << svg;
      const size_t end = svg.find("</text>", at);
      ASSERT_NE(end, std::string::npos) << which << ": " << c.why;
      const std::string shown = ">" + std::string(c.utf8);
      // Compares the characters just before the end tag, including the closing bracket of the
      // start tag, so extra characters in front of the expected ones would fail.
      EXPECT_EQ(svg.compare(end - shown.size(), shown.size(), shown), 0)
          << which << ": " << c.why << "\n" << svg.substr(at, end - at);
    }
  }
}

TEST_F(DrawcoreFiles, ThePageDescriptorTakesTheDrawingSize) {
  // Width, height and scale all differ, so a mix-up between the fields would show.
  sizes().sheetWidth = 594;
  sizes().sheetHeight = 420;
  sizes().drawingScale = 0.5;
  DrawingPageDescriptor d{};
  ASSERT_EQ(SetOriginalDrawingSTROVANDataPage(&d), 1);
  EXPECT_EQ(+d.sheetWidth, 594);
  EXPECT_EQ(+d.sheetHeight, 420);
  EXPECT_EQ(+d.drawingScale, 0.5);
}

}  // namespace

namespace {

// A group head whose caller bytes (128..195) and attribute items are all set, byte by byte.
std::vector<uint8_t> WriteGroupHeadWithItems(DrawingSettingsBlock& s) {
  uint8_t* head = s.groupHead;
  // The extra 200 bytes cover the two items, which take 92 + 59 = 151 bytes behind the head.
  memset(head, 0, DC_GROUP_HEAD_BYTES + 200);
  GroupHeadRecord g{};
  g.length = 1234;
  g.itemCount = 2;
  g.itemBytes = 52 + 40 + 52 + 7;
  g.insertion = {100, 50};
  g.angle = 270;
  memcpy(head, &g, sizeof g);
  // Runs after the record was copied in, so the pattern isn't overwritten. Byte 128 becomes 128 *
  // 7 + 1 = 897, which is cut to 129; neighbouring bytes differ, so a shift by one is noticed.
  for (int i = 128; i < DC_GROUP_HEAD_BYTES; ++i) head[i] = static_cast<uint8_t>(i * 7 + 1);
  int at = DC_GROUP_HEAD_BYTES;
  const int sizes[2] = {40, 7};
  for (int item = 0; item < 2; ++item) {
    // An item's size includes its own 52 bytes of head, 2 for the size and 50 for the name, so 40
    // and 7 data bytes give 92 and 59. The next item starts that many bytes further on.
    const int16_t size = static_cast<int16_t>(sizes[item] + 52);
    memcpy(head + at, &size, 2);
    snprintf(reinterpret_cast<char*>(head) + at + 2, 50, "Item%d", item);
    for (int b = 0; b < sizes[item]; ++b) head[at + 52 + b] = static_cast<uint8_t>(0xA0 + b + item);
    at += size;
  }
  return std::vector<uint8_t>(head, head + at);
}

TEST_F(DrawcoreFiles, AGroupHeadKeepsEveryCallerByteAndItsItemsThroughASaveAndLoad) {
  const std::vector<uint8_t> written = WriteGroupHeadWithItems(settings());
  EXPECT_EQ(get_record_bytes(DC_REC_GROUP_HEAD), static_cast<int>(written.size())) << "the items count";
  // The graphic type is taken over by the next write, so it must be set before the head is
  // written; WriteLine below sets it to 0 for its own record.
  SetWriteGrafikType(200000);
  ASSERT_EQ(record_write(DC_REC_GROUP_HEAD), 1);
  ASSERT_TRUE(WriteLine({{0, 0}, {10, 0}}));
  ASSERT_EQ(record_write(DC_REC_GROUP_TAIL), 1);
  ASSERT_EQ(SaveStrovanTervlap(kSignature, "C:\\ZarvoWin32\\Mezo", "g.Grf", nullptr), 1);
  grafik_layers_clear();
  // Wiping the buffer makes sure that the bytes compared at the end were read from the file and
  // are not left over from the setup.
  memset(settings().groupHead, 0, written.size());

  ASSERT_EQ(LoadStrovanTervlap(0, kSignature, "C:\\ZarvoWin32\\Mezo\\", "g.Grf", nullptr, 0), 1);
  rewind_record();
  // The filter skips the line and the tail. The head has to be the current record before its
  // graphic type and data can be read.
  ASSERT_EQ(next_record(DC_WALK_GROUP_HEADS, 1), DC_REC_GROUP_HEAD);
  EXPECT_EQ(GetGrafikType(), 200000);
  ASSERT_EQ(record_data_read(DC_REC_GROUP_HEAD), 1);
  const std::vector<uint8_t> read(settings().groupHead, settings().groupHead + written.size());
  EXPECT_EQ(read, written) << "head, caller bytes and items verbatim";
}

}  // namespace
