// A page on the printer, against the printed page's calls: the output of lines, fills and texts,
// the walks of the title block and the page's layers, and the order of a printed page.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/display_list.h>
#include <testsupport/module_fixture.h>

#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/title_block_texts.h"
#include "libs/pageoutput/device_mapping.h"
#include "libs/pageoutput/page_walk.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/print_page.h"
#include "libs/pageoutput/printer_settings.h"
#include "libs/pageoutput/record_output.h"
#include "libs/pageoutput/sheet_output.h"
#include "libs/sheet/sheet_drawing.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/sheet_drawing.h"
#include "page_print_fixture.h"
#include "posts_line.h"

namespace {

using pageoutput_test::PagePrintTest;
using standin::gdi::Call;
using standin::gdi::DrawOp;

// A symbol record prints its built-in shape: the square (set 0, symbol 3) as lines and the
// triangle (symbol 4) as a solid fill, both in the symbol's colour.
TEST_F(PagePrintTest, ASymbolRecordPrintsItsShape) {
  // Makes the symbol the current element without going through a store, which is why elementType
  // is set by hand. Colour number 5 sits in attributes[1] and gives 0x050505 by the fixture's
  // table.
  auto place = [this](int number) {
    SymbolStyleData style;
    memset(&style, 0, sizeof style);
    style.symbol_number = number;
    style.attributes[1] = 5;
    style.width = style.height = 10;
    const DrawPoint at = {100, 50};
    SetSymbol(&style, &at, 1.0);
    host->drawing_settings->elementType = DC_REC_SYMBOL;
  };
  // Both symbols go on one page. They can be told apart afterwards by their calls: the square
  // gives LineTo, the triangle Polygon.
  const std::vector<DrawOp> ops = Printed([&] {
    place(3);
    pageoutput::OutputRecord(DC_REC_SYMBOL);
    place(4);
    pageoutput::OutputRecord(DC_REC_SYMBOL);
  });
  const std::vector<DrawOp> lines = Only(ops, Call::LineTo);
  ASSERT_EQ(lines.size(), 4u) << "the square's four sides";
  int x = 0, y = 0;
  // The symbol is 10 mm wide and high around (100, 50), so it reaches 5 mm to each side: the
  // square has a corner at (105, 45), the triangle its top at (100, 55). The expected pixels come
  // from the page's own mapping.
  pageoutput::DrawingToDevicePoint(105, 45, &x, &y);
  EXPECT_EQ(lines[0].points.back().x, x) << "5 mm right of the insertion point";
  EXPECT_EQ(lines[0].points.back().y, y);
  EXPECT_EQ(lines[0].pen.color, static_cast<COLORREF>(0x050505)) << "the symbol's colour";
  const std::vector<DrawOp> polygons = Only(ops, Call::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].rop2, R2_COPYPEN) << "a solid fill";
  EXPECT_EQ(polygons[0].brush.color, static_cast<COLORREF>(0x050505));
  pageoutput::DrawingToDevicePoint(100, 55, &x, &y);
  EXPECT_EQ(polygons[0].points[0].x, x) << "the triangle's top";
  EXPECT_EQ(polygons[0].points[0].y, y);
}

// Each part sets a current polyline, prints it on a page of its own and looks at the calls. The
// table further down holds the outlines too small or too far off to draw, with one counterexample
// at its end.
TEST_F(PagePrintTest, LineStylesPensAndFiguresThatDrawNothing) {
  // Style 5 keeps the host's pen style: one move and one line per segment.
  SetPolyline({{10, 10}, {50, 10}, {50, 40}}, 5, 1, 0);
  std::vector<DrawOp> ops = Printed([] { pageoutput::OutputLine(); });
  std::vector<DrawOp> lines = Only(ops, Call::LineTo);
  ASSERT_EQ(lines.size(), 2u);
  // The low four bits of a GDI pen style hold the dash style; the mask drops the bits for pen
  // type, end caps and joins.
  EXPECT_EQ(lines[0].pen.style & 0xF, static_cast<UINT>(GetLineStylePen(5)));
  // 0.35 mm / (420 / 4960) is 4.13, which gives 4 whole pixels.
  EXPECT_EQ(lines[0].pen.width, 4) << "0.35 mm on 420 mm / 4960 pixels";
  EXPECT_EQ(lines[0].rop2, R2_COPYPEN);
  // Style 3 is dashed with a solid pen: more lines than segments.
  SetPolyline({{10, 10}, {50, 10}}, 3, 1, 0);
  lines = Only(Printed([] { pageoutput::OutputLine(); }), Call::LineTo);
  EXPECT_GT(lines.size(), 2u);
  for (const DrawOp& op : lines) EXPECT_EQ(op.pen.style & 0xF, static_cast<UINT>(PS_SOLID));

  struct Case { std::vector<DrawPoint> points; bool fill; const char* why; };
  // The text in `why` also holds the expectation: a case that begins with "not nothing" must draw,
  // the others must not. In that last case the second point lies 0.004 mm from the first, far less
  // than a pixel, and enough different corners remain without it.
  const Case kNothing[] = {
      {{{10, 10}}, false, "a polyline of one point"},
      {{{10, 10}, {20, 10}, {10, 10}}, true, "a triangle whose first and last points coincide"},
      {{{10, 10}, {20, 10}}, true, "a figure of two points"},
      {{{-500, 10}, {-400, 10}, {-400, 50}}, true, "a figure wholly left of the page"},
      {{{10, 10}, {10.004, 10.004}, {20, 10}, {20, 20}, {10, 10}}, true, "not nothing: a square once merged"},
  };
  for (const Case& c : kNothing) {
    if (c.fill) SetFill(0, 0, c.points);
    else SetPolyline(c.points);
    // The same page is used for both kinds; `fill` picks the output function here and the call to
    // look for in the next line.
    ops = Printed([&] { c.fill ? pageoutput::OutputFilledPolygon() : pageoutput::OutputLine(); });
    const bool drew = !Only(ops, c.fill ? Call::Polygon : Call::LineTo).empty();
    EXPECT_EQ(drew, strncmp(c.why, "not nothing", 11) == 0) << c.why;
  }
}

// The kinds 0 to 3 go into BrushStyle. The number 37 is given to all four, but it is checked just
// for the hatch and the pattern, where it picks the style or the bitmap.
TEST_F(PagePrintTest, FillsTakeTheirBrushAndRasterOperation) {
  struct Case { int kind; UINT brush; int rop; const char* why; };
  // R2_MASKPEN combines the brush with the page by AND, so white gaps leave the page as it was.
  // R2_COPYPEN overwrites it, which the white fill needs to cover anything.
  const Case kCases[] = {
      {0, BS_SOLID, R2_COPYPEN, "solid"},
      {1, BS_HATCHED, R2_MASKPEN, "hatched: lines drawn before it stay visible"},
      {2, BS_PATTERN, R2_MASKPEN, "a pattern brush of the host's bitmap"},
      {3, BS_SOLID, R2_COPYPEN, "white: covers what is below"},
  };
  for (const Case& c : kCases) {
    SetFill(c.kind, 37, {{10, 10}, {60, 10}, {60, 40}, {10, 40}, {10, 10}});
    const std::vector<DrawOp> polygons = Only(Printed([] { pageoutput::OutputFilledPolygon(); }), Call::Polygon);
    ASSERT_EQ(polygons.size(), 1u) << c.why;
    EXPECT_EQ(polygons[0].brush.style, c.brush) << c.why;
    EXPECT_EQ(polygons[0].rop2, c.rop) << c.why;
    // Polygon would also draw the outline with the current pen; the null pen keeps the fill
    // without a border.
    EXPECT_EQ(polygons[0].pen.style & 0xF, static_cast<UINT>(PS_NULL)) << c.why;
    if (c.kind == 3) { EXPECT_EQ(polygons[0].brush.color, RGB(255, 255, 255)); }
    if (c.kind == 1) { EXPECT_EQ(polygons[0].brush.hatch, static_cast<ULONG_PTR>(GetHatchStyle(37))); }
    if (c.kind == 2) {
      // For BS_PATTERN the hatch member of a LOGBRUSH holds the bitmap's handle, so comparing it
      // shows which bitmap was chosen.
      EXPECT_EQ(polygons[0].brush.hatch, reinterpret_cast<ULONG_PTR>(GetPatternBitmap(37))) << c.why;
      // GDI colours a monochrome pattern from the DC's text and background colours and not from
      // the brush, so the fill colour has to arrive as the text colour.
      EXPECT_EQ(polygons[0].textColor, static_cast<COLORREF>(0x020202)) << "the pattern's ink is the fill colour";
    }
  }
  // Pattern numbers above 111 draw nothing.
  SetFill(2, 112, {{10, 10}, {60, 10}, {60, 40}, {10, 40}});
  EXPECT_TRUE(Only(Printed([] { pageoutput::OutputFilledPolygon(); }), Call::Polygon).empty());
  // Black printing: the fill colour becomes black.
  host->drawing_settings->printBlackText = 1;
  // Colour number 2 would give 0x020202 here; the black below therefore comes from the switch and
  // not from the colour table.
  SetFill(0, 0, {{10, 10}, {60, 10}, {60, 40}, {10, 10}});
  const std::vector<DrawOp> black = Only(Printed([] { pageoutput::OutputFilledPolygon(); }), Call::Polygon);
  ASSERT_EQ(black.size(), 1u);
  EXPECT_EQ(black[0].brush.color, RGB(0, 0, 0));
}

// With the cleaning switched off an outline is filled with every point it has: repeated points and
// points on a straight run stay, a degenerate figure is still filled; only a figure wholly off the
// device is skipped. The switch on (the default) cleans the same outlines first.
TEST_F(PagePrintTest, WithoutCleaningEveryOutlineIsFilledAsItComes) {
  // `cleaned` and `asItComes` are the points that reach Polygon with the switch on and off; 0
  // means no Polygon call at all. The repeated (60, 10) makes five points into four, and dropping
  // (35, 10), halfway between (10, 10) and (60, 10), makes four into three.
  struct Case { std::vector<DrawPoint> points; size_t cleaned; size_t asItComes; const char* why; };
  const Case kCases[] = {
      {{{10, 10}, {60, 10}, {60, 10}, {60, 40}, {10, 40}}, 4, 5, "a repeated point"},
      {{{10, 10}, {35, 10}, {60, 10}, {60, 40}}, 3, 4, "a point on the straight run between its neighbours"},
      {{{10, 10}, {20, 10}, {10, 10}}, 0, 3, "a degenerate three-point outline"},
      {{{-500, 10}, {-400, 10}, {-400, 50}}, 0, 0, "wholly left of the device"},
  };
  // The switch stays as the last round leaves it. The order true, false matters: the circle below
  // relies on the cleaning being off.
  for (bool cleaning : {true, false}) {
    pageoutput::SetAreaFillCleaning(cleaning);
    for (const Case& c : kCases) {
      SetFill(1, 3, c.points);
      const std::vector<DrawOp> polygons = Only(Printed([] { pageoutput::OutputFilledPolygon(); }), Call::Polygon);
      const size_t expected = cleaning ? c.cleaned : c.asItComes;
      ASSERT_EQ(polygons.size(), expected ? 1u : 0u) << c.why << (cleaning ? " (cleaned)" : "");
      if (expected) { EXPECT_EQ(polygons[0].points.size(), expected) << c.why << (cleaning ? " (cleaned)" : ""); }
    }
  }

  // A filled circle reaches Polygon with every point of its outline, closing point and all; a line
  // drawn after a hatch fill is drawn with R2_COPYPEN again.
  const LineStyleData line = {0, 1, 0};
  // The first two points are the corners of the box around the circle, the last two its start and
  // end. With both at (120, 100) the arc runs all the way round, centred on (100, 100) with a
  // radius of 20 mm.
  const DrawPoint circle[4] = {{80, 80}, {120, 120}, {120, 100}, {120, 100}};
  SetArc(&line, circle);
  host->drawing_settings->elementArcFillMode = 1;
  // The conversion gives the number of outline points to expect, so the test need not know how
  // finely a circle is divided.
  const int outline = MadeLineFromArc(1, 1, 0);
  ASSERT_GT(outline, 3);
  // The arc is set again after the conversion, so that OutputFilledArc starts from the arc
  // whatever the conversion left as the current element.
  SetArc(&line, circle);
  FillStyleData hatch;
  memset(&hatch, 0, sizeof hatch);
  hatch.brush.BrushStyle = 1;
  SetBrush(&hatch);
  // Fill and line share one page and so one DC. On separate pages a raster operation left over
  // from the hatch might not show.
  const std::vector<DrawOp> ops = Printed([this] {
    pageoutput::OutputFilledArc();
    SetPolyline({{10, 10}, {50, 10}});
    pageoutput::OutputLine();
  });
  const std::vector<DrawOp> filled = Only(ops, Call::Polygon);
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0].points.size(), static_cast<size_t>(outline));
  EXPECT_EQ(filled[0].rop2, R2_MASKPEN);
  const std::vector<DrawOp> after = Only(ops, Call::LineTo);
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after[0].rop2, R2_COPYPEN);
  // The default is put back by hand, because neither SetUp nor TearDown touches this switch.
  pageoutput::SetAreaFillCleaning(true);
}

// The texts have the same content, size and insertion point (100, 100), so a difference in the
// calls comes from the angle and the keep flag. Escapements are in tenths of a degree: 180 degrees
// would be 1800.
TEST_F(PagePrintTest, TextsReadUprightAndTooTallTextsAreSkipped) {
  SetTextRecord("AB", 0, false);
  std::vector<DrawOp> texts = Only(Printed([] { pageoutput::OutputText(); }), Call::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  // The start point of the unturned text, kept to compare with the turned one below.
  const POINT upright = texts[0].points[0];
  EXPECT_EQ(texts[0].font.escapement, 0);

  // At 180 degrees: drawn at 0 degrees, from the opposite corner of the text's box.
  SetTextRecord("AB", 180, false);
  texts = Only(Printed([] { pageoutput::OutputText(); }), Call::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.escapement, 0);
  EXPECT_NE(texts[0].points[0].x, upright.x) << "started from the other corner";

  // Kept as drawn: upside down, its escapement 1800 given as 1799.
  SetTextRecord("AB", 180, true);
  texts = Only(Printed([] { pageoutput::OutputText(); }), Call::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.escapement, 1799);
  // The step of one tenth is not special to 180 degrees: a kept text at 90 degrees gets 899 and
  // not 900.
  SetTextRecord("AB", 90, true);
  texts = Only(Printed([] { pageoutput::OutputText(); }), Call::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.escapement, 899);

  // Taller than the printable page: not drawn.
  SetTextRecord("AB", 0, false, 400);
  // The text is 400 mm high and the page 297 mm.
  EXPECT_TRUE(Only(Printed([] { pageoutput::OutputText(); }), Call::TextOut).empty());
}

// A special line: its dashes with the line's pen, its decorations as polylines with their own
// pens; a style the host does not hold is drawn as the unknown line.
TEST_F(PagePrintTest, SpecialLinesDrawTheirDefinitionWithDecorations) {
  // The post runs from 1 mm on one side of the line to 1 mm on the other, 2 mm in all.
  const SpecialLineDefinition fence = pageoutput_test::PostsLine({0, -1}, {0, 1});
  DrawcoreSetSpecialLines(&fence, 1);
  // The definitions are numbered from style 32, so the single one set above is 32.
  SetPolyline({{10, 100}, {40, 100}}, 32, 1, 0);
  const std::vector<DrawOp> ops = Printed([] { pageoutput::OutputLine(); });
  // Dashes and posts are told apart by their calls: the dashes come as LineTo, the decorations as
  // Polyline.
  const std::vector<DrawOp> dashes = Only(ops, Call::LineTo);
  const std::vector<DrawOp> posts = Only(ops, Call::Polyline);
  EXPECT_EQ(dashes.size(), 4u) << "three dashes of 6 mm in 30 mm and the rest";
  ASSERT_EQ(posts.size(), 3u) << "a post in each whole element";
  // 0.5 mm / (420 / 4960) is 5.9, rounded to 6; the dashes keep the line's own 0.35 mm and so 4
  // pixels.
  EXPECT_EQ(posts[0].pen.width, 6) << "0.5 mm on 420 mm / 4960 pixels";
  EXPECT_EQ(dashes[0].pen.width, 4);
  int x = 0, y = 0;
  // The line starts at x = 10, and 8 mm further on is 18. The check allows one pixel for rounding.
  pageoutput::DrawingToDevicePoint(18, 100, &x, &y);
  EXPECT_NEAR(posts[0].points[0].x, x, 1) << "8 mm into the first element";
  // Across the page a pixel is 297 / 3508 mm, so 2 mm are 23.6 pixels, rounded to 24.
  EXPECT_EQ(std::abs(posts[0].points[1].y - posts[0].points[0].y), 24) << "2 mm across the line";

  // The host holds one definition: style 33 is the unknown line.
  SetPolyline({{10, 100}, {40, 100}}, 33, 1, 0);
  EXPECT_FALSE(Only(Printed([] { pageoutput::OutputLine(); }), Call::Polyline).empty());
  // The definition is taken out of the host again, or a later test would find style 32 known.
  DrawcoreSetSpecialLines(nullptr, 0);
}

// Translatable texts with the host's translations on: by the option bits the text itself, its
// first and its second translation, each on the next line below.
TEST_F(PagePrintTest, TranslatedTextsFollowTheOptionBits) {
  int32_t* translationOn = static_cast<int32_t*>(host->display_translation_settings);
  ASSERT_NE(translationOn, nullptr);
  struct Case { int on; int flag; int options; std::vector<std::string> texts; const char* why; };
  // The cases differ by single bits. From 5 to 7 the bit of value 2 is added and the text itself
  // goes; from 7 to 3 the bit of value 4 is taken away and the first translation goes too. From 5
  // to 29 the values 8 and 16 are added and the second translation comes in.
  const Case kCases[] = {
      {0, 1, 5, {"Kapocs"}, "translation off"},
      {1, 0, 5, {"Kapocs"}, "a text not marked for translation"},
      {1, 1, 5, {"Kapocs", "Terminal"}, "the text and its first translation"},
      {1, 1, 7, {"Terminal"}, "only the first translation"},
      {1, 1, 29, {"Kapocs", "Terminal", "Klemme"}, "the text and both translations"},
      {1, 1, 3, {}, "neither the text nor a language"},
  };
  for (const Case& c : kCases) {
    *translationOn = c.on;
    TranslationSettings t;
    memset(&t, 0, sizeof t);
    t.options = c.options;
    t.lineDistance = 2;
    DrawcoreSetTranslationSettings(&t);
    SetTextRecord("Kapocs", 0, false);
    // The flag is set after SetTextRecord, which sets a whole style with its unnamed fields zero
    // and would wipe it out.
    host->drawing_settings->elementTextStyle.translation_flag = static_cast<uint8_t>(c.flag);
    const std::vector<DrawOp> texts = Only(Printed([] { pageoutput::OutputText(); }), Call::TextOut);
    // Must be an ASSERT: the loop below reads c.texts with the indices of the printed texts.
    ASSERT_EQ(texts.size(), c.texts.size()) << c.why;
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, c.texts[i]) << c.why;
      // Each line two text heights (10 mm) below the one before.
      if (i > 0) { EXPECT_NEAR(texts[i].points[0].y - texts[i - 1].points[0].y, 10 / (297.0 / 3508), 2) << c.why; }
    }
  }
  *translationOn = 0;
  DrawcoreSetTranslationSettings(nullptr);
}

// `g` is the graphic type of a pattern fill. Every type listed is drawn in at least one pass:
// 10121, 10124 and 10125 in both, 10122, 10275 and 0 in the fill pass alone, the rest in the main
// pass alone.
TEST_F(PagePrintTest, TheFillsFirstPassTable) {
  struct Case { int g; bool fillPass, mainPass; };
  const Case kCases[] = {{10102, false, true}, {10116, false, true}, {10122, true, false}, {10123, false, true},
                         {10121, true, true},  {10124, true, true},  {10125, true, true},  {10275, true, false},
                         {0, true, false}};
  for (const Case& c : kCases) {
    EXPECT_EQ(pageoutput::PatternFillInFillPass(c.g), c.fillPass) << c.g;
    EXPECT_EQ(pageoutput::PatternFillInMainPass(c.g), c.mainPass) << c.g;
  }
}

// The store gets a line first and then a pattern fill of graphic type 0, which belongs to the fill
// pass alone. The order of the calls therefore shows which walk was used.
TEST_F(PagePrintTest, LayeredRecordsWithPatternFillsFirstOnAPdfPrinter) {
  DrawingDataAdress(1);
  grafik_layers_clear();
  SetPolyline({{10, 10}, {100, 10}});
  Write(DC_REC_LINE);
  SetFill(2, 5, {{10, 10}, {60, 10}, {60, 40}, {10, 10}});
  Write(DC_REC_FILLED, 0);
  for (int fillsFirst : {0, 1}) {
    const std::vector<DrawOp> ops = Printed([&] {
      // Set once the document has been started, so the value in force is the one the walk sees.
      pageoutput::Output().fillsFirst = fillsFirst;
      pageoutput::OutputLayeredRecords();
      if (fillsFirst) {
        // The same store again, the fills first.
        pageoutput::OutputLayeredRecordsFillsFirst();
      }
    });
    std::vector<Call> order;
    for (const DrawOp& op : ops)
      if (op.call == Call::Polygon || op.call == Call::LineTo) order.push_back(op.call);
    if (!fillsFirst) {
      EXPECT_EQ(order, (std::vector<Call>{Call::LineTo, Call::Polygon})) << "the store's order";
    } else {
      // Both walks print on the same page and give two calls each. The first two belong to
      // OutputLayeredRecords, so the fills-first walk begins at index 2.
      ASSERT_EQ(order.size(), 4u);
      EXPECT_EQ(order[2], Call::Polygon) << "the pattern fill before the line of its layer pass";
      EXPECT_EQ(order[3], Call::LineTo);
    }
  }
}

TEST_F(PagePrintTest, TheStoreWalkOfTheSheetDrawingTakesItsRecordsThroughTheTransformation) {
  DrawingDataAdress(0);
  grafik_layers_clear();
  // The line starts at the origin, so its first printed point is the shift itself: (0, 0) becomes
  // (100, 50).
  SetPolyline({{0, 0}, {10, 0}});
  Write(DC_REC_LINE);
  const double dx = 100, dy = 50;
  // Prints the store once, with the abort flag set before the walk. The transformation is on just
  // for the walk and is taken off before the page ends, so that nothing later is moved by it.
  auto firstLine = [&](bool aborted) {
    std::vector<DrawOp> lines = Only(Printed([&] {
      pageoutput::Output().PrintAbortFlag = aborted ? 1 : 0;
      SetTranszform(1, &dx, &dy, nullptr);
      pageoutput::OutputStoreRecords(0, 0, DC_WALK_ALL);
      SetTranszform(0, nullptr, nullptr, nullptr);
    }), Call::LineTo);
    return lines;
  };
  const std::vector<DrawOp> lines = firstLine(false);
  ASSERT_EQ(lines.size(), 1u);
  int x = 0, y = 0;
  pageoutput::DrawingToDevicePoint(100, 50, &x, &y);
  EXPECT_EQ(lines[0].points[0].x, x) << "the record moved by the transformation";
  EXPECT_EQ(lines[0].points[0].y, y);
  EXPECT_TRUE(firstLine(true).empty()) << "a stopped job walks no further";
  // Leaves store 0 empty and selects store 1 again, so that the line does not turn up in a later
  // walk.
  DrawingDataAdress(0);
  grafik_layers_clear();
  DrawingDataAdress(1);
}

TEST_F(PagePrintTest, TheTitleBlockFillsItsStampTextsAndGivesEverythingBack) {
  ASSERT_EQ(AllocEmblemMemory(2), 1);
  const int previous = DrawingDataAdress(1);
  // Store 1 is pointed at the title block's descriptor, and the one it had is kept. Until it is
  // put back, the records written below land in the title block and not in the page's drawing.
  DrawingStoreDescriptor* kept = DrawingDataAdressExt(&common::Emblem().descriptor, 1);
  grafik_layers_clear();
  SetTextRecord("x", 0, false);
  const int number = common::StampFieldCode(common::kSfDrawingNumber);
  const int total = common::StampFieldCode(common::kSfPageTotal);
  // The base number plus the field's code marks the text as a stamp field. Its own text "x" is a
  // mere placeholder that the slot's text replaces; a record of type 0 such as "plain" keeps its
  // text.
  Write(DC_REC_TEXT, common::kTitleBlockGraphicType + number);
  SetTextRecord("y", 0, false);
  Write(DC_REC_TEXT, common::kTitleBlockGraphicType + total);
  SetTextRecord("plain", 0, false);
  Write(DC_REC_TEXT);
  // Undone in the opposite order: first the descriptor of store 1, then the choice of store.
  DrawingDataAdressExt(kept, 1);
  DrawingDataAdress(previous);
  common::TitleBlockSlots().field[number] = "E 101";
  common::TitleBlockSlots().field[total] = "";

  // Static because the callback below is a lambda without a capture and can reach no local
  // variable. For the same reason it goes through common::Module() and not through the fixture's
  // host.
  static std::vector<std::string> seen;
  seen.clear();
  DrawingSettingsBlock* s = host->drawing_settings;
  s->singleColourSwitch = 1;
  s->singleColour = 0x123456;
  // Colour table and view window are noted before the walk, which changes the colours while it
  // runs and must put them back.
  const int32_t colour5 = s->colourTable[5];
  const DrawPoint view = s->viewWindowMin;
  pageoutput::OutputEmblemRecords(0, host->drawing_size, nullptr, [](int type) {
    // The text is read while the record is being output, since the slot's text stands in the
    // current element just then.
    if (type == DC_REC_TEXT) seen.push_back(common::Module().host->drawing_settings->elementText);
    EXPECT_EQ(common::Module().host->drawing_settings->colourTable[5], 0x123456) << "one colour";
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"E 101", "plain"})) << "an empty slot prints nothing";
  EXPECT_EQ(s->colourTable[5], colour5);
  EXPECT_EQ(s->viewWindowMin.x, view.x);
  // The call that reads the descriptor also swaps in a null, so the next line has to put the kept
  // one back.
  EXPECT_EQ(DrawingDataAdressExt(nullptr, 1), kept) << "the store given back";
  DrawingDataAdressExt(kept, 1);

  // A user break ends the walk early; everything is given back all the same.
  seen.clear();
  DrawcoreSetUserBreak(1);
  const double originX = host->drawing_size->originX;
  // Any call of the callback would leave a "?", so an empty list shows that the walk stopped
  // before its first record.
  pageoutput::OutputEmblemRecords(0, host->drawing_size, nullptr, [](int) { seen.push_back("?"); });
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(host->drawing_size->originX, originX);
  EXPECT_EQ(s->colourTable[5], colour5);
  s->singleColourSwitch = 0;
}

// The title block holds one text and the page one line, so the kind of call tells where it came
// from. The sheet functions are replaced by ones that draw nothing and note their names.
TEST_F(PagePrintTest, APageIsTitleBlockThenRecordsThenEndPageAndAnAbortEndsTheJob) {
  ASSERT_EQ(AllocEmblemMemory(2), 1);
  plan.plan_kind = 2;
  const int previous = DrawingDataAdress(1);
  DrawingStoreDescriptor* kept = DrawingDataAdressExt(&common::Emblem().descriptor, 1);
  grafik_layers_clear();
  SetTextRecord("stamp", 0, false);
  Write(DC_REC_TEXT);
  DrawingDataAdressExt(kept, 1);
  // With its own descriptor back, store 1 is the page's drawing again; the stamp text written
  // above is not touched by this clearing.
  grafik_layers_clear();
  SetPolyline({{10, 10}, {100, 10}});
  Write(DC_REC_LINE);
  DrawingDataAdress(previous);
  static std::vector<std::string> steps;
  steps.clear();
  pageoutput::Sheet().placeAreaBorders = [](int, int) { steps.push_back("borders"); };
  pageoutput::Sheet().sheetWires = [](int) { steps.push_back("wires"); };
  pageoutput::Sheet().allCellSymbols = [](int) { steps.push_back("symbols"); };

  host->drawing_settings->backgroundColour = 0x202020;
  // The full stop in the title is there on purpose: the document's name is expected with a hyphen
  // in its place.
  char title[] = "Plan 1.2";
  EXPECT_GT(pageoutput::PrintDocumentPages(mainWindow, title), 0);
  std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_FALSE(docs.empty());
  EXPECT_EQ(docs.back().name, "Plan 1-2");
  EXPECT_EQ(docs.back().state, standin::gdi::PrintedDocument::Ended);
  ASSERT_EQ(docs.back().pages.size(), 1u);
  const std::vector<DrawOp>& ops = docs.back().pages[0].ops;
  ASSERT_GE(ops.size(), 2u);
  EXPECT_EQ(ops.front().call, Call::TextOut) << "the title block first";
  EXPECT_EQ(ops.back().call, Call::LineTo) << "then the page's records";
  EXPECT_EQ(steps, (std::vector<std::string>{"borders", "wires", "symbols"}));
  EXPECT_EQ(host->drawing_settings->backgroundColour, 0x202020) << "the background colour given back";

  // Aborted during the page: AbortDoc, no sheet drawing, result 0.
  steps.clear();
  // The abort comes from inside the first sheet function, in the middle of the page. The other two
  // still note their names, so an empty list proves that they were not called after it.
  pageoutput::Sheet().placeAreaBorders = [](int, int) { pageoutput::Output().PrintAbortFlag = 1; };
  char again[] = "Plan";
  EXPECT_EQ(pageoutput::PrintDocumentPages(mainWindow, again), 0);
  // The list is a copy taken at the time of the call, so it is fetched again to see the second
  // document.
  docs = standin::gdi::PrintedDocuments();
  EXPECT_EQ(docs.back().state, standin::gdi::PrintedDocument::Aborted);
  EXPECT_TRUE(steps.empty());
  // The fixture does not reset these functions, so the test takes its own away.
  pageoutput::Sheet() = pageoutput::SheetDrawing();
}

// A printed single-line page shows the bus-wire labels as the module's repaint draws them: the
// bus wire's name along its line.
TEST_F(PagePrintTest, ASingleLinePageShowsTheBusWireLabelsOfItsLines) {
  plan.plan_kind = 6;
  BusWireTable& table = common::PlanData().busWires;
  memset(&table, 0, sizeof table);
  // The first name of the table belongs to the line written below with graphic type 14001.
  strcpy(table.wire_names[0], "L1");
  settings.bus_wire_label_offset_along = 2;
  settings.bus_wire_label_text_style.TextHeigth = 2.5;
  settings.bus_wire_label_text_style.TextWidht = 2;
  const int previous = DrawingDataAdress(1);
  grafik_layers_clear();
  SetPolyline({{10, 10}, {100, 10}});
  Write(DC_REC_LINE, 14001);
  DrawingDataAdress(previous);
  // Every hook but the text is left null. The label reaches the page through OutputText and so
  // appears as a TextOut call.
  pageoutput::SheetOutputHooks hooks = {};
  hooks.text = pageoutput::OutputText;
  pageoutput::InstallSheetHooks(hooks);
  char title[] = "Single line";
  EXPECT_GT(pageoutput::PrintDocumentPages(mainWindow, title), 0);
  schemora::ResetDrawingCallbacks(7);
  pageoutput::InstallSheetHooks(pageoutput::SheetOutputHooks());
  // LastPage is used here and not Printed, because PrintDocumentPages opens and ends a document of
  // its own. The store holds no text record, so the one text found must be the label.
  const std::vector<DrawOp> texts = Only(LastPage(), Call::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "L1");
}

}  // namespace
