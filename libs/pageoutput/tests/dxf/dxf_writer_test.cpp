// The DXF writer and its entity records, against the files they write: numbers, templates,
// handles, layers, colours, the records of every figure, texts, the file written whole, and the
// DXF reader's view of what was written.
#include "dxf_test_kit.h"

#include <math.h>

#include <functional>

#include <standin/fault.h>
#include <testsupport/kill_rounds.h>

#include "common/base/small_routines.h"

namespace {

using dxftest::CountOf;
using dxftest::Entities;
using dxftest::Groups;
using namespace pageoutput;

// The tests share one pattern. The kit's Write runs a drawing lambda between the writer's header
// and end and returns the finished file as text, and Entities cuts out the part the figures wrote.
// The writer's state sits behind Dxf() and outlives a file, so a test that writes several figures
// to compare calls ResetDxfWriter between them; otherwise layers, pen colours and counters of the
// earlier file would still be there.
class DxfWriterTest : public dxftest::DxfFixture {};

// The expected texts hold a whole group, code line and value line, because FormatDxfNumber formats
// both at once. Zeros go from the right up to the point: 2.00000000000000 becomes "2." and
// 0.50000000000000 becomes "0.5". A value too large for the format gives "1****" as its value
// line, with the group code kept.
TEST(DxfNumbers, TrailingZerosGoThePointStays) {
  struct Case { double value; const char* written; };
  const Case kCases[] = {{2, " 10\r\n2.\r\n"}, {0.5, " 10\r\n0.5\r\n"}, {1.25, " 10\r\n1.25\r\n"},
                         {-3.25, " 10\r\n-3.25\r\n"}, {100, " 10\r\n100.\r\n"}, {1e21, " 10\r\n1****\r\n"}};
  for (const Case& c : kCases) {
    char out[512];
    FormatDxfNumber(out, " 10\r\n%16.14f\r\n", c.value);
    EXPECT_STREQ(out, c.written) << c.value;
  }
}

// The number lines are formatted without printf: families of values against printf's own text,
// trimmed. Ties at the 14th decimal (odd multiples of 2^-15 and below) must round to the even digit
// as printf does; values from a random bit pattern reach every exponent.
TEST(DxfNumbers, TheQuickFormatWritesWhatPrintfWrites) {
  // A fixed seed makes a failing value come back on the next run. The product wraps modulo 2^32,
  // and dividing by 4294967296 gives a value from 0 up to but not including 1.
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  auto uniform = [&] { return static_cast<double>(next()) / 4294967296.0; };
  struct Family { const char* name; std::function<double()> value; };
  // An odd multiple of 2^-15 has exactly 15 decimals and the last is a 5, so it lies exactly
  // between two 14-decimal numbers. 2^-15 itself is 0.000030517578125 and must become
  // 0.00003051757812, as the 2 before the 5 is even.
  const Family kFamilies[] = {
      {"spread over 1e-4 .. 1e4", [&] { return (uniform() - 0.5) * pow(10.0, static_cast<int>(next() % 9) - 4); }},
      {"exact eighths", [&] { return static_cast<int>(next() % 20000) / 8.0 - 1000; }},
      {"ties: odd multiples of 2^-15 .. 2^-20",
       [&] { return ldexp(static_cast<double>((next() % 100000) * 2 + 1), -15 - static_cast<int>(next() % 6)); }},
      {"sheet millimetres", [&] { return static_cast<int>(next() % 420000) / 1000.0; }},
      {"near a half of the last decimal", [&] { return (static_cast<int>(next() % 100000) + 0.5) * 1e-14; }},
      {"large, up to 1e20", [&] { return (uniform() + 0.01) * pow(10.0, static_cast<int>(next() % 21)); }},
      {"any bit pattern of a magnitude 2^-70 .. 2^66", [&] {
         uint64_t bits = (static_cast<uint64_t>(next()) << 32) | next();
         // The mask keeps the sign and the 52 fraction bits and clears the exponent; next() % 137
         // then puts in an exponent from -70 to 66. So this family holds no infinity, NaN or
         // denormal number; such values are in the list at the end of the test.
         bits = (bits & 0x800FFFFFFFFFFFFFull) | (static_cast<uint64_t>(1023 - 70 + next() % 137) << 52);
         double v;
         // Copying the bytes turns the pattern into a double without reading one type through a
         // pointer to another, which the language does not allow.
         memcpy(&v, &bits, sizeof v);
         return v;
       }},
  };
  for (const Family& family : kFamilies) {
    // 100000 values from each of the seven families. The comparison inside is an ASSERT, so the
    // first difference ends the test instead of reporting thousands of lines.
    for (int i = 0; i < 100000; ++i) {
      const double value = family.value();
      char quick[512], slow[512];
      FormatDxfNumber(quick, " 10\r\n%16.14f\r\n", value);
      qm_sprintf(slow, " 10\r\n%16.14f\r\n", value);
      // For a value that is too large the printf text is the bare "1****", without group code or
      // line end. The quick format keeps both, so they are put back here before the two texts are
      // compared.
      if (strcmp(slow, "1****") == 0) strcpy(slow, " 10\r\n1****\r\n");
      TrimDxfNumber(slow);
      ASSERT_STREQ(quick, slow) << family.name << ": " << value;
    }
  }
  // Single values at the borders: both zeros, numbers far below the last decimal, exactly half of
  // it, integer parts on both sides of 2^31 and above 2^32, the largest magnitudes, infinity and
  // NaN. The sign of a negative value that rounds to zero has to match printf's too.
  for (double value : {0.0, -0.0, 1e-300, -5e-324, 0.5e-14, 2147483647.9999999, 2147483648.0, 4294967296.5,
                       99999999999999.99, 1e20, -1e20, HUGE_VAL, static_cast<double>(NAN)}) {
    char quick[512], slow[512];
    FormatDxfNumber(quick, "%16.14f\r\n", value);
    qm_sprintf(slow, "%16.14f\r\n", value);
    if (strcmp(slow, "1****") == 0) strcpy(slow, "1****\r\n");
    TrimDxfNumber(slow);
    EXPECT_STREQ(quick, slow) << value;
  }
}

// The blank at the end of a keyword decides the rule. Without it the line must be equal to the
// keyword, so "#EXT_LIM " with a blank and "#LAYER_LIST2" fail. With it the line must begin with
// the keyword, blank included, and what follows is the argument; "#NYUJT" alone has no blank and
// fails.
TEST(DxfTemplates, KeywordsMatchWholeLinesOrUpToTheirBlank) {
  struct Case { const char* line; const char* keyword; bool match; };
  const Case kCases[] = {{"#EXT_LIM", "#EXT_LIM", true},          {"#EXT_LIM ", "#EXT_LIM", false},
                         {"#NYUJT 297", "#NYUJT ", true},         {"#NYUJT", "#NYUJT ", false},
                         {"#VIEWPORTSET x", "#VIEWPORTSET ", true}, {"#LAYER_LIST2", "#LAYER_LIST", false}};
  for (const Case& c : kCases) EXPECT_EQ(MatchTemplateKeyword(c.line, c.keyword), c.match) << c.line;
}

TEST_F(DxfWriterTest, ATemplateOfOurOwnIsExpandedLineByLine) {
  CreateDirectoryA("C:\\Tpl", nullptr);
  // The template mixes \r\n and \n line ends, while the output has \r\n throughout the compared
  // parts. The long #HANDSEED line reserves room: the seed is known after the entities are written
  // and is then put over this line in place, without moving what follows.
  root->WriteFile("Tpl/dxfhdr_r14.ini",
                  "  0\r\nSECTION\n#NYUJT 297\n#EXT_LIM\n#VIEWPORTSET \n\f#HANDSEED_________________________________\n"
                  "#HEADER_CLOSE\nnot read\n");
  root->WriteFile("Tpl/dxfEnd_r14.ini", "  0\nEOF\n");
  // The last argument is the scale. It turns the template's "#NYUJT 297" into 297 x 0.5 = 148.5.
  BeginDxfOutput("\\Tpl\\", dxftest::kTarget, 0.5);
  SetDxfExtents({1, 2}, {3, 4}, {5, 6}, {7, 8});
  ASSERT_EQ(WriteDxfHeader(), 1);
  // The order counts: the header must have written the placeholder before the seed can go over it,
  // and WriteDxfEnd comes last because it completes the file under its final name.
  PatchDxfHandseed();
  ASSERT_EQ(WriteDxfEnd(), 1);
  const std::string file = root->ReadFile("ZarvoWin32/Tmp/Test.Dxf");
  // 33 is the length of the expected text, so this compares the very start of the file. The
  // keyword line itself is gone, and the value stands in its place.
  EXPECT_EQ(file.substr(0, 33), "  0\r\nSECTION\r\n148.5\r\n  9\r\n$EXTMIN") << "the scaled value line and the extents";
  EXPECT_NE(file.find("$LIMMAX\r\n 10\r\n7.\r\n 20\r\n8.\r\n"), std::string::npos);
  // 210 and 148.5 are the middle of a 420 x 297 sheet; neither the extents given above nor the
  // scale of 0.5 change them.
  EXPECT_NE(file.find(" 12\r\n210.\r\n 22\r\n148.5\r\n 40\r\n300.\r\n 41\r\n1.33333333333333\r\n"), std::string::npos)
      << "the view centre of the sheet, the view height and its aspect";
  EXPECT_NE(file.find("2065\r\n 999\r\n______________________________\r\n  0\r\nEOF\r\n"), std::string::npos)
      << "the seed over the placeholder, its rest a comment (no handle was given out: 2064 + 1)";
  // Reading of the header template stops at #HEADER_CLOSE, so the line after it must not reach the
  // output.
  EXPECT_EQ(file.find("not read"), std::string::npos);
}

TEST_F(DxfWriterTest, TemplatesThatCannotBeOpenedWriteNothing) {
  root->WriteFile("ZarvoWin32/Tmp/Test.Dxf", "older");
  // The failure brings up a message box. Its answer has to be queued before the call that shows
  // it, since the call does not return until the box is closed.
  standin::ui::AnswerNextDialog("#32770", IDOK);
  BeginDxfOutput("\\Missing\\", dxftest::kTarget, 1);
  EXPECT_EQ(WriteDxfHeader(), 0);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Tmp/Test.Dxf"), "older");
  // An end template missing: the file has no end, so none is kept.
  CreateDirectoryA("C:\\Tpl", nullptr);
  // This time the header template exists and the header succeeds, so the output is already under
  // way when the end fails. It goes to Test.Dxf.tmp until it is complete; on failure that
  // temporary is removed and the older target stays untouched.
  root->WriteFile("Tpl/dxfhdr_r14.ini", "  0\nSECTION\n");
  standin::ui::AnswerNextDialog("#32770", IDOK);
  BeginDxfOutput("\\Tpl\\", dxftest::kTarget, 1);
  ASSERT_EQ(WriteDxfHeader(), 1);
  EXPECT_EQ(WriteDxfEnd(), 0);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Tmp/Test.Dxf"), "older");
  EXPECT_EQ(GetFileAttributesA("C:\\ZarvoWin32\\Tmp\\Test.Dxf.tmp"), INVALID_FILE_ATTRIBUTES);
}

// A polyline takes its handle from a range of its own that starts at hex 2000 and steps by 4. The
// other handles start at hex 2064 plus 4 for each counted polyline, here 2064 + C = 2070, so the
// two ranges cannot meet however many polylines there are. DxfCountedObjects must therefore agree
// with the polylines really written.
TEST_F(DxfWriterTest, PolylineHandlesAreReservedBelowTheOthers) {
  const DrawPoint points[2] = {{0, 0}, {10, 0}};
  const std::string file = Write([&] {
    for (int i = 0; i < 3; ++i) WriteDxfPolyline(1, Line(), Dxf().widths, 2, points);
    WriteDxfPoint(1, {5, 5});
  });
  EXPECT_EQ(Dxf().DxfCountedObjects, 3);
  std::vector<std::string> polylines, others;
  const std::vector<dxftest::Group> groups = Groups(file);
  std::string entity, previous;
  for (const dxftest::Group& g : groups) {
    // The group 5 after $HANDSEED holds the seed, not the handle of a record, and would spoil both
    // the largest handle and the check for duplicates. previous is updated before the skip, so one
    // group is passed over and no more.
    const bool seedValue = previous == "$HANDSEED";
    previous = g.value;
    if (seedValue) continue;
    // A group 0 opens a new record, and a handle belongs to the record opened last. Handles of the
    // vertices thus land in others, because their record is VERTEX and not POLYLINE. Group 105 is
    // the handle of a dimension style, which does not use group 5.
    if (g.code == "  0") entity = g.value;
    if (g.code == "  5" && entity == "POLYLINE") polylines.push_back(g.value);
    else if (g.code == "  5" || g.code == "105") others.push_back(g.value);
  }
  EXPECT_EQ(polylines, (std::vector<std::string>{"2000", "2004", "2008"}));
  // Handles are hexadecimal text. Those below 2000 are left out here, as they lie under both
  // ranges the test is about.
  std::vector<long> general;
  for (const std::string& h : others)
    if (strtol(h.c_str(), nullptr, 16) >= 0x2000) general.push_back(strtol(h.c_str(), nullptr, 16));
  ASSERT_FALSE(general.empty());
  EXPECT_EQ(*std::min_element(general.begin(), general.end()), 0x2070) << "2064 + 4 x 3";
  const long last = *std::max_element(general.begin(), general.end());
  char seed[64];
  // The writer's counter holds the next free handle and the seed is one above it, hence last + 2.
  // In a file without any handle the counter is still at 2064 and the seed is 2065, as the
  // template test expects. The group 999 turns the rest of the placeholder into a comment.
  snprintf(seed, sizeof seed, "$HANDSEED\r\n  5\r\n%lx\r\n 999\r\n____", last + 2);
  EXPECT_NE(file.find(seed), std::string::npos) << "the seed is the last handle + 2: " << seed << "\n"
                                                << file.substr(file.find("$HANDSEED"), 60);
  // A reader takes a handle as the identity of a record, so a duplicate among tables, vertices and
  // entities would be an error.
  for (const std::string& h : others) EXPECT_EQ(std::count(others.begin(), others.end(), h), 1) << h;
}

TEST_F(DxfWriterTest, LayerNamesAndTheirTable) {
  const DrawPoint points[2] = {{0, 0}, {10, 0}};
  const std::string file = Write(
      [&] {
        WriteDxfPolyline(7, Line(), Dxf().widths, 2, points);   // not registered
        WriteDxfPolyline(2, Line(), Dxf().widths, 2, points);
      },
      true,
      [] {
        // Names lose their blanks at the end, go to upper case, and get an underscore for a blank
        // or a hyphen inside. "wire 1  " and "wire-1" thus both become WIRE_1 and share one table
        // entry, while a name of blanks alone becomes LAYER_ and its number.
        RegisterDxfLayer(1, "wire 1  ", 0, 1);
        RegisterDxfLayer(2, "0", 0, -1);
        RegisterDxfLayer(3, "wire-1", 0, 1);  // the same name after the rules
        RegisterDxfLayer(4, "   ", 0, 1);
      });
  EXPECT_EQ(Dxf().layers[1].name, std::string("WIRE_1"));
  EXPECT_EQ(Dxf().layers[4].name, std::string("LAYER_4"));
  // The search starts at the table's own name and then goes to the first LAYER record, so a layer
  // name elsewhere in the file is not taken for a table entry.
  const size_t table = file.find("  2\r\nLAYER\r\n");
  const size_t first = file.find("  0\r\nLAYER\r\n", table);
  ASSERT_NE(first, std::string::npos);
  // A negative colour in group 62 marks a layer as switched off. The registered "0" brings its own
  // colour and replaces the default entry; a second entry for "0" would be a duplicate name in the
  // table.
  EXPECT_NE(file.find("  2\r\n0\r\n 70\r\n  0\r\n 62\r\n -1\r\n", first), std::string::npos)
      << "the registered layer 0 (hidden: colour -1) first";
  EXPECT_EQ(CountOf(file, "  2\r\n0\r\n 70"), 1) << "layer 0 once";
  EXPECT_EQ(CountOf(file, "  2\r\nWIRE_1\r\n"), 1);
  const std::string entities = Entities(file);
  // An entity on a number that was not registered falls back to the first named layer, WIRE_1. An
  // unknown name would refer to a layer the table does not have.
  EXPECT_EQ(entities.find("  8\r\nWIRE_1\r\n 66\r\n1\r\n"), entities.find("  8\r\n")) << "the unregistered layer 7";

  // No named layer at all: everything on "0".
  pageoutput::ResetDxfWriter();
  const std::string plain = Write([&] { WriteDxfPolyline(5, Line(), Dxf().widths, 2, points); });
  EXPECT_NE(Entities(plain).find("  8\r\n0\r\n 66\r\n1\r\n"), std::string::npos);
  EXPECT_EQ(Entities(plain).find("  8\r\n\r\n"), std::string::npos) << "an empty layer name";
}

// The distance between two colours is the largest of the three channel differences: (254, 2, 1)
// differs from red by 1, 2 and 1, so by 2. Where several indexes hold the same colour the lowest
// one wins. Black is taken out before the search and gets 7, which a viewer shows in black or
// white to suit its background.
TEST(DxfColours, NearestIndexBlackIsWhite) {
  struct Case { int r, g, b, index; const char* why; };
  const Case kCases[] = {{0, 0, 0, 7, "black: index 0 would read as by block"},
                         {255, 0, 0, 1, "the first exact match"},
                         {255, 255, 255, 7, "white"},
                         {51, 51, 51, 250, "the darkest grey"},
                         {254, 2, 1, 1, "the nearest by the largest difference"}};
  for (const Case& c : kCases) EXPECT_EQ(DxfColourIndex(c.r, c.g, c.b), c.index) << c.why;
  // Palette values have red in the highest byte, 0xRRGGBB, the reverse of a Windows COLORREF.
  EXPECT_EQ(DxfPaletteColour(11), 0xFFAAAA);
  EXPECT_EQ(DxfPaletteColour(13), 0xBD7E7E);
  EXPECT_EQ(DxfPaletteColour(249), 0x4F353B);
}

TEST_F(DxfWriterTest, PensTakeTheColoursOfThePage) {
  const DrawPoint points[2] = {{0, 0}, {10, 0}};
  const std::string e = Entities(Write([&] {
    WriteDxfPolyline(1, Line(0, 1), Dxf().widths, 2, points);
    WriteDxfPolyline(1, Line(0, 2), Dxf().widths, 2, points);
    WriteDxfPolyline(1, Line(0, 3), Dxf().widths, 2, points);
  }));
  // penMap turns a pen number of the page into a colour index, by the same rule as DxfColourIndex:
  // pen 3 is black and so becomes 7.
  EXPECT_EQ(Dxf().penMap[1], 1) << "red";
  EXPECT_EQ(Dxf().penMap[2], 3) << "green";
  EXPECT_EQ(Dxf().penMap[3], 7) << "black";
  // The linetype and the colour stand together in the entity, so the pen's colour is written there
  // and not left to the layer.
  EXPECT_NE(e.find("  6\r\nL0\r\n 62\r\n1\r\n"), std::string::npos);
  EXPECT_NE(e.find("  6\r\nL0\r\n 62\r\n3\r\n"), std::string::npos);
}

TEST_F(DxfWriterTest, ArcsCirclesAndEllipses) {
  struct Case { double w, h; DrawPoint start, end; const char* entity; int counted; const char* why; };
  // The box decides the entity. A height of 100.4 on a width of 100 still counts as round, while
  // 102 does not and is drawn as a polyline. Angles are taken from the middle of the box: (100,
  // 50.2) is 0 degrees and (50, 100.4) is 90. Equal start and end points mean a full turn, not an
  // empty arc. Polylines alone raise the counter that reserves handles.
  const Case kCases[] = {
      {100, 100.4, {100, 50}, {100, 50}, "CIRCLE", 0, "a full circle: start and end alike"},
      {100, 100.4, {100, 50.2}, {50, 100.4}, "ARC", 0, "a quarter"},
      {100, 102, {100, 51}, {0, 51}, "POLYLINE", 1, "an ellipse half"},
      {0, 100, {0, 50}, {0, 50}, nullptr, 0, "a box of no width"},
  };
  for (const Case& c : kCases) {
    pageoutput::ResetDxfWriter();
    const DxfArcGeometry arc = {{0, 0}, {c.w, c.h}, c.start, c.end};
    const std::string entities = Entities(Write([&] { WriteDxfArc(1, Line(), Dxf().widths, arc); }));
    EXPECT_EQ(Dxf().DxfCountedObjects, c.counted) << c.why;
    if (!c.entity) {
      EXPECT_EQ(entities, "") << c.why;
      continue;
    }
    EXPECT_EQ(entities.find(std::string("  0\r\n") + c.entity + "\r\n"), 0u) << c.why << "\n" << entities.substr(0, 80);
    if (!strcmp(c.entity, "ARC")) {
      EXPECT_NE(entities.find(" 50\r\n0.\r\n"), std::string::npos) << entities;
      // The search text ends after four decimals, which leaves the rest of the angle open to
      // rounding.
      EXPECT_NE(entities.find(" 51\r\n90.0000"), std::string::npos) << entities;
    }
    if (!strcmp(c.entity, "POLYLINE")) {
      // One vertex per 2 degrees (a step a little short of them) from 0 while below 180, and the
      // last exactly at the end.
      EXPECT_EQ(CountOf(entities, "VERTEX"), 92) << c.why;
      const size_t last = entities.rfind("  0\r\nVERTEX");
      EXPECT_NE(entities.find(" 10\r\n0.\r\n 20\r\n51.", last), std::string::npos) << entities.substr(last);
    }
  }
}

TEST_F(DxfWriterTest, FilledAreasAsSolidsAndHatches) {
  const DrawPoint quad[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const DrawPoint pentagon[5] = {{0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}};
  struct Case { int kind, code; std::vector<std::string> present; const char* why; };
  // The scale and the pattern lines are fixed texts: "8.0" and "0.0000000000000002" could not come
  // from FormatDxfNumber, which trims zeros and stops at 14 decimals. In the dots pattern a dash
  // of length 0 is a dot and the negative number after it is the gap.
  const Case kCases[] = {
      {2, 37, {"  2\r\nANSI31\r\n", " 41\r\n12\r\n", " 45\r\n-0.88\r\n 46\r\n0.88\r\n"}, "folded to hatch 2"},
      {2, 24, {"  2\r\nDOTS\r\n", " 41\r\n24\r\n", " 49\r\n0.0\r\n 49\r\n-1.375\r\n"}, "dots"},
      {2, 120, {"  2\r\nAR-HBONE\r\n", " 41\r\n0.4444\r\n", " 78\r\n     2\r\n"}, "herringbone"},
      {2, -1, {"  2\r\nSOLID\r\n 70\r\n   1\r\n"}, "a solid hatch"},
      {2, 85, {"  2\r\nBRICK\r\n", " 41\r\n8.0\r\n", " 46\r\n0.0000000000000002\r\n"}, "bricks"},
  };
  for (const Case& c : kCases) {
    pageoutput::ResetDxfWriter();
    DxfFillStyle fill = {c.kind, 1, c.code};
    const std::string e = Entities(Write([&] {
      DxfFillStyle f = fill;
      WriteDxfFilledArea(1, f, 4, quad);
    }));
    for (const std::string& text : c.present) EXPECT_NE(e.find(text), std::string::npos) << c.why << "\n" << e;
    // Group 93 counts the edges of the boundary. The four points do not repeat the first one, so
    // the edge from (0, 10) back to (0, 0) has to be added by the writer.
    EXPECT_NE(e.find(" 93\r\n   4\r\n"), std::string::npos) << "the open boundary closed by a fourth edge";
  }
  pageoutput::ResetDxfWriter();
  std::string e = Entities(Write([&] {
    // Fill kind 0 with four corners becomes a SOLID. That entity joins its corners in a zigzag, so
    // the third and fourth point change places; in the order of the outline the square would come
    // out as a bow tie.
    DxfFillStyle f = {0, 1, 0};
    WriteDxfFilledArea(1, f, 4, quad);
  }));
  EXPECT_NE(e.find(" 10\r\n0.\r\n 20\r\n0.\r\n 30\r\n0.0\r\n 11\r\n10.\r\n 21\r\n0.\r\n 31\r\n0.0\r\n 12\r\n0.\r\n 22\r\n10.\r\n"
                   " 32\r\n0.0\r\n 13\r\n10.\r\n 23\r\n10."),
            std::string::npos)
      << "the SOLID in the order 1, 2, 4, 3\n" << e;
  pageoutput::ResetDxfWriter();
  e = Entities(Write([&] {
    // The same fill with five corners cannot be a SOLID, which holds four at most, and becomes a
    // HATCH with five edges instead.
    DxfFillStyle f = {0, 1, 0};
    WriteDxfFilledArea(1, f, 5, pentagon);
  }));
  EXPECT_NE(e.find("HATCH"), std::string::npos) << "a pentagon keeps its five corners";
  EXPECT_NE(e.find(" 93\r\n   5\r\n"), std::string::npos);
  // Release 12 has no HATCH: the hatched rectangle becomes triangles.
  pageoutput::ResetDxfWriter();
  e = Entities(Write(
      [&] {
        DxfFillStyle f = {1, 1, 0};
        WriteDxfFilledArea(1, f, 4, quad);
      },
      false));
  EXPECT_EQ(e.find("HATCH"), std::string::npos);
  // Four corners give two triangles, both from the first corner's outline, and each is a SOLID of
  // its own.
  EXPECT_EQ(CountOf(e, "  0\r\nSOLID\r\n"), 2);
}

TEST_F(DxfWriterTest, TextsTurnedPlacedAndEscaped) {
  // The record is cleared first, so fields not set here are 0: font slot 0 and no direction until
  // it is set below.
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextHeigth = 10;
  style.TextWidht = 6;
  style.TextDirection = 180;
  const char text[] = "AB";
  // The text is 2 characters x 6 = 12 long and 10 high. Turned from 180 to 0 degrees it must cover
  // the same place, so its corner moves from (100, 100) to (100 - 12, 100 - 10) = (88, 90).
  std::string e = Entities(Write([&] { WriteDxfText(1, style, {100, 100}, 2, text); }));
  // Turned upright: angle 0, the corner of alignment 8 (left by the length, down by the height).
  EXPECT_NE(e.find(" 10\r\n88.\r\n 20\r\n90."), std::string::npos) << e;
  EXPECT_NE(e.find(" 50\r\n0.\r\n"), std::string::npos);
  EXPECT_NE(e.find("  7\r\nZarvoTextStyle-0\r\n"), std::string::npos);

  // Release 12 with its descender share: height 8.5, the corner raised by 1.5.
  pageoutput::ResetDxfWriter();
  style.TextDirection = 0;
  // 8.5 is 0.85 of the height of 10. The 1.5 taken off is added to the y of the corner, 100 + 1.5,
  // so the top of the letters stays where it was.
  e = Entities(Write([&] { WriteDxfText(1, style, {100, 100}, 2, text); }, false));
  EXPECT_NE(e.find(" 10\r\n100.\r\n 20\r\n101.5\r\n"), std::string::npos) << e;
  EXPECT_NE(e.find(" 40\r\n8.5\r\n"), std::string::npos) << e;

  // A slot without a face names slot 0's style.
  pageoutput::ResetDxfWriter();
  // Slot 5 has no face in the host's table and gets no style of its own. A text naming a missing
  // style would refer to nothing, hence the fallback to slot 0.
  style.font_number = 5;
  e = Entities(Write([&] { WriteDxfText(1, style, {0, 0}, 2, text); }));
  EXPECT_NE(e.find("  7\r\nZarvoTextStyle-0\r\n"), std::string::npos);
}

TEST(DxfEscapes, CyrillicAndGreekByTheirCodePages) {
  char out[1024];
  std::string all;
  // Bytes C0 to FF are the 64 letters that Windows-1251 keeps in the order of Unicode, U+0410 to
  // U+044F. An escape is 7 characters, so the whole text needs 448 and a terminator, which the
  // buffer holds.
  for (int b = 0xC0; b <= 0xFF; ++b) all += static_cast<char>(b);
  EncodeDxfUnicode(204, all.c_str(), static_cast<int>(all.size()), out, sizeof out);
  EXPECT_EQ(std::string(out).substr(0, 14), "\\U+0410\\U+0411");
  EXPECT_EQ(std::string(out).substr(strlen(out) - 7), "\\U+044F");
  // 0xA8 lies outside that block and needs a mapping of its own. The z after it shows that plain
  // ASCII is copied as it is.
  const char yo[] = "\xA8z";
  EncodeDxfUnicode(204, yo, 2, out, sizeof out);
  EXPECT_STREQ(out, "\\U+0401z") << "Windows-1251 0xA8";
  // The same byte is read by three rules according to the character set: 161 is Greek and makes it
  // U+0391, while 238, the Central European set, leaves it alone.
  const char alpha[] = "\xC1";
  EncodeDxfUnicode(161, alpha, 1, out, sizeof out);
  EXPECT_STREQ(out, "\\U+0391");
  EncodeDxfUnicode(238, alpha, 1, out, sizeof out);
  EXPECT_STREQ(out, "\xC1") << "other character sets copy the bytes";
  // One escape of 7 fits into 10 bytes, a second would need 14. It is dropped whole, so no half
  // escape is left at the end, and the result is the length written.
  EXPECT_EQ(EncodeDxfUnicode(204, all.c_str(), 64, out, 10), 7) << "what no longer fits ends the text";
}

TEST_F(DxfWriterTest, CyrillicSlotsGetEscapesInRelease14) {
  strcpy(host->drawing_size->fonts[1], "Arial");
  // Byte 41 of a font slot holds the character set behind the face name; 204 is the Russian set.
  // This byte, not the text, is what switches the escapes on.
  host->drawing_size->fonts[1][41] = static_cast<char>(204);
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextHeigth = 5;
  style.font_number = 1;
  const char text[] = "\xC0\xFF";
  const std::string file = Write([&] { WriteDxfText(1, style, {0, 0}, 2, text); });
  EXPECT_NE(file.find("  1\r\n\\U+0410\\U+044F\r\n"), std::string::npos);
  EXPECT_NE(file.find("  2\r\nZarvoTextStyle-1\r\n"), std::string::npos);
  EXPECT_NE(file.find("  3\r\narial.ttf\r\n"), std::string::npos) << "the installed font's file";
}

// "DxfChr.Ini" maps the slots' faces: a new character set and face, a font file of its own, escapes
// for a character set, a width distortion; a face that is not installed gets "Arial.ttf".
TEST_F(DxfWriterTest, TheFontMapShapesTheStylesAndTheirTexts) {
  // Entry numbers and slot numbers agree in this map, with [Font] and [Code] repeating the face
  // and character set of the slot. Slot 0 gets escapes and a distortion, slot 1 a shape font file,
  // slot 2 a new face with character set 0. Slot 3 has no entry, and its face is not installed.
  root->WriteFile("ZarvoWin32/FontMap.Ini",
                  "[DxfChr_R14]\r\nXArany=0.8\r\nYArany=1.0\r\n"
                  "[Font]\r\nFont0=Times New Roman\r\nFont1=Courier New\r\nFont2=Arial\r\n"
                  "[Code]\r\nCode0=161\r\nCode1=238\r\nCode2=204\r\n[UTF]\r\nUTF0=Yes\r\n"
                  "[NewFont]\r\nNewFont1=Courier.shx\r\nNewFont2=Times New Roman\r\n[NewCode]\r\nNewCode2=0\r\n"
                  "[Distortion_X]\r\nDistortion_X0=0.5\r\n");
  DrawingSizeBlock* z = host->drawing_size;
  const char* const kFaces[4] = {"Times New Roman", "Courier New", "Arial", "Unknown Face"};
  const int kSets[4] = {161, 238, 204, 0};
  for (int i = 0; i < 4; ++i) {
    strcpy(z->fonts[i], kFaces[i]);
    z->fonts[i][41] = static_cast<char>(kSets[i]);
  }
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextHeigth = 5;
  style.TextWidht = 3;
  // The literal is split after \xC1 because a hexadecimal escape takes in every hex digit that
  // follows, and "a" is one.
  const std::string file = Write([&] { WriteDxfText(1, style, {0, 0}, 2, "\xC1" "a"); }, true,
                                 [] { strcpy(Dxf().charMapPath, "C:\\ZarvoWin32\\FontMap.Ini"); });
  EXPECT_NE(file.find("  3\r\ntimes.ttf\r\n  4\r\n\r\n1001\r\nACAD\r\n1000\r\nTimes New Roman\r\n1071\r\n      161\r\n"),
            std::string::npos);
  // A shape font has no extended data with face and character set: the next record follows the
  // empty group 4 at once. The TrueType styles carry the 1001 and 1000 groups there.
  EXPECT_NE(file.find("  3\r\nCourier.shx\r\n  4\r\n\r\n  0\r\n"), std::string::npos) << "a font file of its own";
  EXPECT_NE(file.find("  2\r\nZarvoTextStyle-2\r\n"), std::string::npos);
  EXPECT_NE(file.find("1000\r\nTimes New Roman\r\n1071\r\n        0\r\n"), std::string::npos)
      << "the new face and character set";
  EXPECT_NE(file.find("  3\r\nArial.ttf\r\n  4\r\n\r\n1001\r\nACAD\r\n1000\r\nUnknown Face\r\n"), std::string::npos)
      << "a face that is not installed";
  // Slot 2 was set up with 204, but the map's new character set 0 replaces it before the escapes
  // are decided.
  EXPECT_FALSE(Dxf().fontSlots[2].escape) << "no longer Cyrillic";
  const std::string e = Entities(file);
  EXPECT_NE(e.find("  1\r\n\\U+0391a\r\n"), std::string::npos) << "Greek escapes of the slot\n" << e;
  // The slot's 0.5 takes the place of the general XArany of 0.8. Multiplied together they would
  // have given 0.8 x 0.5 x 3 / 5 = 0.24.
  EXPECT_NE(e.find(" 41\r\n0.3\r\n"), std::string::npos) << "the slot's width distortion 0.5: 0.5 x 3 / 5";
}

// Within an export run the installed files are read by its first file alone: the run's later
// files are written from what it read, whatever changed under them, byte for byte as a file written
// outside a run; the first file after the run reads the changed files.
TEST_F(DxfWriterTest, ARunReadsTheInstalledFilesOnce) {
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextHeigth = 5;
  style.TextWidht = 3;
  const auto text = [&] { WriteDxfText(1, style, {0, 0}, 2, "K1"); };
  // Written outside a run and before anything changes, this file is the measure for the two files
  // of the run.
  const std::string alone = Write(text);
  ASSERT_NE(alone.find(" 41\r\n0.6\r\n"), std::string::npos) << "the text's width factor: 1.0 x 3 / 5";
  ASSERT_NE(alone.find("  3\r\narial.ttf\r\n"), std::string::npos);
  const auto changeTheInstalledFiles = [&] {
    // The changes go in as group 999, a comment in DXF, ahead of the old template text. They can
    // be found in the output while the file keeps its structure.
    root->WriteFile("ZarvoWin32/dxfhdr_r14.ini", "999\nchanged header\n" + root->ReadFile("ZarvoWin32/dxfhdr_r14.ini"));
    root->WriteFile("ZarvoWin32/dxfEnd_r14.ini", "999\nchanged end\n" + root->ReadFile("ZarvoWin32/dxfEnd_r14.ini"));
    root->WriteFile("ZarvoWin32/DxfChr.Ini", "[DxfChr_R14]\r\nXArany=0.5\r\nYArany=1.0\r\n");
    HKEY fonts = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0,
                            KEY_SET_VALUE, &fonts),
              ERROR_SUCCESS);
    const char file[] = "changed.ttf";
    // The value belongs to the face name, so the Arial of the slots now leads to another file.
    // sizeof counts the terminating zero, which a REG_SZ value should include.
    ASSERT_EQ(RegSetValueExA(fonts, "Arial (TrueType)", 0, REG_SZ, reinterpret_cast<const BYTE*>(file), sizeof file),
              ERROR_SUCCESS);
    RegCloseKey(fonts);
  };
  {
    // The run lasts as long as this object: its scope ends at the closing brace, and the file
    // after it reads the templates, the map and the registry again.
    const DxfRun run;
    // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both files in
    // full.
    EXPECT_TRUE(Write(text) == alone) << "the run's first file";
    changeTheInstalledFiles();
    EXPECT_TRUE(Write(text) == alone) << "a later file of the run: what the first file read";
  }
  const std::string after = Write(text);
  EXPECT_EQ(after.find("999\r\nchanged header\r\n"), 0u) << after.substr(0, 40);
  EXPECT_NE(after.find("999\r\nchanged end\r\n"), std::string::npos);
  // XArany is now 0.5, so the factor falls from 0.6 to 0.5 x 3 / 5 = 0.3.
  EXPECT_NE(after.find(" 41\r\n0.3\r\n"), std::string::npos) << "the new width factor";
  EXPECT_NE(after.find("  3\r\nchanged.ttf\r\n"), std::string::npos) << "the face's new font file";
}

TEST_F(DxfWriterTest, TheFileNameDialogAndTheVersionText) {
  standin::ui::AnswerNextCommonDialog(TRUE, "C:\\Out\\Plan", "GetOpenFileName");
  EXPECT_EQ(ChooseDxfFileName(mainWindow), 1);
  // The chosen path is split after its last backslash, which stays with the folder, so folder and
  // file name can simply be joined again.
  EXPECT_STREQ(Dxf().folder, "C:\\Out\\");
  EXPECT_STREQ(Dxf().fileName, "Plan.DXF") << "the default extension";
  standin::ui::AnswerNextCommonDialog(FALSE, "", "GetOpenFileName");
  EXPECT_EQ(ChooseDxfFileName(mainWindow), 0);
  EXPECT_STREQ(Dxf().fileName, "Plan.DXF") << "kept when cancelled";
  // Eight bytes hold seven characters and the terminator, exactly "V10.1.2"; a longer version text
  // is cut and still ends properly.
  char version[8];
  GetDxfVersionText(version, sizeof version);
  EXPECT_STREQ(version, "V10.1.2") << "cut at the buffer";
}

// The page's lines, arcs, fills and texts of both releases, each read back by the DXF reader:
// loaded, audited without an error, the counts as written, the text decoded from Windows-1250.
TEST_F(DxfWriterTest, DxfReaderReadsEveryKindInBothReleases) {
  const DrawPoint line[3] = {{0, 0}, {50, 0}, {50, 30}};
  const DrawPoint quad[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  auto draw = [&] {
    WriteDxfPolyline(1, Line(3, 1, 2), Dxf().widths, 3, line);
    WriteDxfArc(1, Line(), Dxf().widths, {{0, 0}, {20, 20}, {20, 10}, {20, 10}});
    WriteDxfArc(1, Line(), Dxf().widths, {{0, 0}, {20, 20}, {20, 10}, {10, 20}});
    WriteDxfArc(2, Line(), Dxf().widths, {{0, 0}, {40, 20}, {40, 10}, {0, 10}});
    // Ten hatch codes, among them one that is folded to another and -1 for a solid fill, so the
    // reader has to parse the pattern lines of each.
    for (int code : {0, 37, 24, 120, 66, 72, 85, 96, 98, -1}) {
      DxfFillStyle f = {2, 1, code};
      WriteDxfFilledArea(1, f, 4, quad);
    }
    DxfFillStyle solid = {3, 1, 0};
    // Three of the four corners are passed, which makes this area a triangle.
    WriteDxfFilledArea(2, solid, 3, quad);
    WriteDxfPoint(1, {3, 3});
    TextStyleData style;
    memset(&style, 0, sizeof style);
    style.TextHeigth = 5;
    style.TextWidht = 3;
    // 14 is the count of Windows-1250 bytes, one for each letter. The reader's text is given in
    // UTF-8, where the three accented letters take two bytes each.
    WriteDxfText(1, style, {10, 10}, 14, "Tervjegyz\xE9k \xF5\xFB");
  };
  for (bool r14 : {true, false}) {
    // The reset also clears the counts, so the reader compares with the figures of this release
    // and not with the sum of both.
    pageoutput::ResetDxfWriter();
    int written = 0;
    Write(draw, r14, [] { RegisterDxfLayer(1, "wire 1", 0, 1); RegisterDxfLayer(2, "hidden", 0, -1); }, &written);
    ASSERT_EQ(written, 1);
    std::string output;
    const int rc = dxftest::CheckWithReader(TargetHostPath(), dxftest::CountsJson(Dxf().counts),
                                            "--text 'Tervjegyz\xC3\xA9k \xC5\x91\xC5\xB1'", &output);
    // A return of 2 means the reader could not be run at all, which says nothing about the file;
    // the test is skipped rather than failed.
    if (rc == 2) GTEST_SKIP() << "the DXF reader (python3-ezdxf) is not installed";
    EXPECT_EQ(rc, 0) << (r14 ? "R14: " : "R12: ") << output;
  }
}

// Every write, flush and rename of the file failed in turn: the target is the older file or the
// whole new one, and no temporary stays.
TEST_F(DxfWriterTest, AFailedStepLeavesTheOlderFile) {
  const DrawPoint line[2] = {{0, 0}, {50, 0}};
  auto draw = [&] { WriteDxfPolyline(1, Line(), Dxf().widths, 2, line); };
  const std::string whole = Write(draw);
  ASSERT_FALSE(whole.empty());
  for (standin::FileCall call : {standin::FileCall::Write, standin::FileCall::Flush, standin::FileCall::Move}) {
    standin::ResetFileFaults();
    pageoutput::ResetDxfWriter();
    root->WriteFile("ZarvoWin32/Tmp/Test.Dxf", "older");
    // A run without faults counts how many calls of this kind one file takes. That number is the
    // limit of the loop below, so a change in the writer's buffering needs no change here.
    Write(draw);
    const unsigned calls = standin::FileCallCount(call);
    ASSERT_GT(calls, 0u);
    for (unsigned n = 1; n <= calls; ++n) {
      pageoutput::ResetDxfWriter();
      root->WriteFile("ZarvoWin32/Tmp/Test.Dxf", "older");
      // The count starts anew after the older file is in place, so n is counted from the start of
      // this write.
      standin::ResetFileFaults();
      standin::FailNthFileCall(call, n);
      // -1 is neither success nor failure, so a result that was not set cannot pass for a written
      // file.
      int written = -1;
      const std::string file = Write(draw, true, nullptr, &written);
      EXPECT_TRUE(file == "older" || file == whole) << "call " << static_cast<int>(call) << " #" << n;
      // Success must be reported exactly when the new file is in place. A caller told of success
      // over the older file, or of failure over the new one, would act on the wrong content.
      EXPECT_EQ(written == 1, file == whole) << "the result says what is there";
      EXPECT_EQ(GetFileAttributesA("C:\\ZarvoWin32\\Tmp\\Test.Dxf.tmp"), INVALID_FILE_ATTRIBUTES);
    }
  }
  standin::ResetFileFaults();
}

TEST_F(DxfWriterTest, AWriterKilledWhileWritingLeavesWholeFiles) {
  const DrawPoint line[2] = {{0, 0}, {50, 0}};
  auto draw = [&] {
    // 200 polylines make the file long enough for a writer to be stopped in the middle of it.
    for (int i = 0; i < 200; ++i) WriteDxfPolyline(1, Line(), Dxf().widths, 2, line);
  };
  // This first file is also the older file of the rounds below. Whether a round ends before or
  // after the rename, the target must therefore hold these same bytes, and a torn file would
  // differ.
  const std::string whole = Write(draw);
  const int rounds = testsupport::KillWhileWriting(
      [&](int) {
        pageoutput::ResetDxfWriter();
        int written = 0;
        Write(draw, true, nullptr, &written);
        // The lambda reports whether its file was completed; the round number is not used, as the
        // rounds write the same content.
        return written == 1;
      },
      20);
  ASSERT_GE(rounds, 20);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Tmp/Test.Dxf"), whole);
}

}  // namespace
