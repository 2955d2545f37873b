// The DXF conversion of a page: the sheet's records through both passes, its layers and widths,
// the figures of the element buffer, texts with their translations, and the store walk.
#include "dxf_test_kit.h"

#include <drawcore/testing.h>

#include "libs/pageoutput/dxf/dxf_page.h"

namespace {

using dxftest::CountOf;
using dxftest::Entities;
using namespace pageoutput;

class DxfPageTest : public dxftest::DxfFixture {
 protected:
  void SetUp() override {
    DxfFixture::SetUp();
    DrawingDataAdress(1);
    grafik_layers_clear();
  }
  void Record(int type, int layer = 0) {
    SetWriteLayer(layer);
    ASSERT_EQ(record_write(type), 1);
    SetWriteLayer(0);
  }
  void SetPolyline(std::vector<DrawPoint> points, int width = 0) {
    const LineStyleData line = {0, 1, width};
    SetLine(&line, static_cast<int>(points.size()), points.data());
  }
  void SetTextRecord(const char* text, bool translated) {
    TextStyleData style;
    memset(&style, 0, sizeof style);
    style.TextHeigth = 5;
    style.TextWidht = 3;
    style.translation_flag = translated ? 1 : 0;
    const DrawPoint at = {10, 10};
    SetText(&style, static_cast<int>(strlen(text)), &at, text);
  }
  std::string WritePage(DxfPageCallback callback = nullptr) {
    EXPECT_EQ(WriteSheetDxfFile(dxftest::kTarget, callback), 1);
    return root->ReadFile("ZarvoWin32/Tmp/Test.Dxf");
  }
};

TEST_F(DxfPageTest, ThePageWithItsLayersWidthsAndBothPasses) {
  DrawingSizeBlock* z = host->drawing_size;
  z->drawingScale = 2;
  for (int i = 0; i < 8; ++i) z->lineWidths[i] = 0.2 * (i + 1);
  strcpy(z->layerNames[2], "wire 1");
  strcpy(z->layerNames[4], "hidden one");
  z->layerStates[2] = 1;
  z->layerStates[4] = 0;
  SetPolyline({{0, 0}, {100, 0}}, 1);
  Record(DC_REC_LINE, 3);
  SetPolyline({{0, 10}, {100, 10}, {100, 50}});
  Record(DC_REC_LINE, 5);  // a hidden layer's record is written too
  const LineStyleData line = {0, 1, 0};
  const DrawPoint ellipse[4] = {{0, 0}, {100, 60}, {100, 30}, {100, 30}};
  SetArc(&line, ellipse);
  Record(DC_REC_ARC, 3);
  static double valueFactor = 0;
  const std::string file = WritePage([] { valueFactor = Dxf().valueFactor; });
  EXPECT_EQ(valueFactor, 0.5) << "the page's value factor: 1 / the scale divisor";
  EXPECT_DOUBLE_EQ(Dxf().widths[1], 0.2) << "0.5 x the sheet's 0.4";
  EXPECT_EQ(Dxf().DxfCountedObjects, 3) << "two polylines and the ellipse";
  const std::string e = Entities(file);
  EXPECT_EQ(CountOf(e, "  0\r\nPOLYLINE\r\n"), 3);
  EXPECT_NE(e.find(" 40\r\n0.2\r\n 41\r\n0.2\r\n"), std::string::npos) << "width index 1";
  EXPECT_NE(e.find("  8\r\nHIDDEN_ONE\r\n"), std::string::npos);
  EXPECT_NE(file.find("  2\r\nHIDDEN_ONE\r\n 70\r\n  0\r\n 62\r\n -1\r\n"), std::string::npos) << "switched off";
  EXPECT_NE(e.find(" 10\r\n100.\r\n 20\r\n50.\r\n"), std::string::npos) << "the page's own records at scale 1";
  std::string output;
  const int rc = dxftest::CheckWithReader(TargetHostPath(), dxftest::CountsJson(Dxf().counts), "", &output);
  if (rc != 2) { EXPECT_EQ(rc, 0) << output; }
}

TEST_F(DxfPageTest, AFilledArcIsClosedOnlyWhereItComesBackOpen) {
  const LineStyleData line = {0, 1, 0};
  const DrawPoint half[4] = {{0, 0}, {20, 20}, {20, 10}, {0, 10}};
  DrawingSettingsBlock* s = host->drawing_settings;
  struct Case { int closing; bool appended; const char* why; };
  for (const Case& c : {Case{0, true, "open: the first point appended"}, Case{1, false, "closed within 0.1"}}) {
    BeginDxfOutput("\\ZarvoWin32\\", dxftest::kTarget, 1);  // no file open: nothing is written
    SetArc(&line, half);
    s->elementArcFillMode = c.closing;
    ASSERT_GT(MadeLineFromArc(1, c.closing, 0), 0);
    const int made = s->elementPointCount;
    SetArc(&line, half);
    s->elementArcFillMode = c.closing;
    WriteDxfFilledArcRecord();
    EXPECT_EQ(s->elementPointCount, made + (c.appended ? 1 : 0)) << c.why;
    const DrawPoint first = s->elementPoints[0], last = s->elementPoints[s->elementPointCount - 1];
    EXPECT_NEAR(first.x, last.x, 0.1) << c.why;
    EXPECT_NEAR(first.y, last.y, 0.1) << c.why;
  }
}

// The translation option bits: 5 the text and its first translation, 7 the first translation
// alone, 29 the text and both, 3 nothing.
TEST_F(DxfPageTest, TextsWithTheirTranslations) {
  DrawcoreAddTranslation("Rotor", "Engine", "Moteur");
  // The host's switch of the translations, the first word of its display and translation settings.
  int32_t* translationOn = static_cast<int32_t*>(host->display_translation_settings);
  ASSERT_NE(translationOn, nullptr);
  *translationOn = 1;
  struct Case { int options; std::vector<std::string> texts; };
  const Case kCases[] = {{5, {"Rotor", "Engine"}}, {7, {"Engine"}}, {29, {"Rotor", "Engine", "Moteur"}}, {3, {}}};
  for (const Case& c : kCases) {
    ResetDxfWriter();
    TranslationSettings t{};
    t.enabled = 1;
    t.options = c.options;
    t.lineDistance = 1;
    DrawcoreSetTranslationSettings(&t);
    const std::string e = Entities(Write([&] {
      SetTextRecord("Rotor", true);
      WriteDxfTextRecord();
    }));
    std::vector<std::string> texts;
    for (size_t at = e.find("  1\r\n"); at != std::string::npos; at = e.find("  1\r\n", at + 1))
      texts.push_back(e.substr(at + 5, e.find("\r\n", at + 5) - at - 5));
    EXPECT_EQ(texts, c.texts) << "options " << c.options;
  }
  *translationOn = 0;
  DrawcoreSetTranslationSettings(nullptr);
  DrawcoreAddTranslation(nullptr, nullptr, nullptr);
  // A text not marked for translation is written once.
  ResetDxfWriter();
  const std::string e = Entities(Write([&] {
    SetTextRecord("Rotor", false);
    WriteDxfTextRecord();
  }));
  EXPECT_EQ(CountOf(e, "  0\r\nTEXT\r\n"), 1);
}

TEST_F(DxfPageTest, TheStoreWalkTakesEachRecordIntoTheSheet) {
  SetPolyline({{0, 0}, {10, 0}});
  Record(DC_REC_LINE, 0);
  const double dx = 100, dy = 50, angle = 0;
  SetTranszform(1, &dx, &dy, &angle);
  const std::string e = Entities(Write([&] { DxfPasteRedraw(0, 0, DC_WALK_ALL); }));
  SetTranszform(0, nullptr, nullptr, nullptr);
  EXPECT_NE(e.find(" 10\r\n110.\r\n 20\r\n50.\r\n"), std::string::npos) << e;
}

// A filled dot (a connection point's circle, a sheet record's full filled arc) is one compact
// entity, not its outline's polygon of 255 edges (or, in release 12, 254 triangles): in release 14
// a HATCH whose boundary is a single circular edge, in release 12 a closed polyline of two half
// circles as wide as the radius. A filled arc that is no full circle keeps its polygon.
TEST_F(DxfPageTest, AFilledDotIsOneCompactEntityInBothReleases) {
  const LineStyleData line = {0, 1, 0};
  DrawingSettingsBlock* s = host->drawing_settings;
  s->elementFillStyle.brush.BrushStyle = 0;
  s->elementFillStyle.brush.BrushColor = 1;
  struct Case { DrawPoint arc[4]; bool dot; const char* why; };
  const Case kCases[] = {
      {{{99.25, 50.75}, {100.75, 49.25}, {100.75, 50}, {100.75, 50}}, true, "a dot of 0.75 mm"},
      {{{90, 60}, {110, 40}, {110, 50}, {110, 50}}, true, "a filled circle of 10 mm"},
      {{{90, 60}, {110, 40}, {110, 50}, {90, 50}}, false, "a half circle: its outline"},
  };
  for (bool r14 : {true, false}) {
    for (const Case& c : kCases) {
      const std::string why = std::string(r14 ? "R14, " : "R12, ") + c.why;
      ResetDxfWriter();
      auto draw = [&] {
        SetArc(&line, c.arc);
        s->elementArcFillMode = 1;
        WriteDxfFilledArcRecord();
      };
      const std::string e = Entities(Write(draw, r14, [] { RegisterDxfLayer(1, "points", 0, 1); }));
      std::string counts;
      if (r14) {
        EXPECT_EQ(CountOf(e, "  0\r\nHATCH\r\n"), 1) << why;
        EXPECT_EQ(e.find(" 93\r\n   1\r\n 72\r\n   2\r\n 10\r\n") != std::string::npos, c.dot) << why << "\n" << e;
        if (c.dot) {
          EXPECT_NE(e.find(" 50\r\n0.0\r\n 51\r\n360.0\r\n 73\r\n   1\r\n"), std::string::npos) << why;
        }
        counts = "{\"HATCH\": 1}";
      } else if (c.dot) {
        EXPECT_EQ(CountOf(e, "  0\r\nPOLYLINE\r\n"), 1) << why;
        EXPECT_EQ(CountOf(e, " 42\r\n1.0\r\n"), 2) << why << "\n" << e;
        EXPECT_EQ(CountOf(e, "  0\r\nSOLID\r\n"), 0) << why;
        counts = "{\"POLYLINE\": 1, \"SOLID\": 0}";
      } else {
        EXPECT_GT(CountOf(e, "  0\r\nSOLID\r\n"), 2) << why;
        counts = "{\"POLYLINE\": 0}";
      }
      if (c.dot) {
        EXPECT_LT(e.size(), 2000u) << why;
      }
      if (&c != &kCases[0]) continue;  // the reader reads the dot of each release
      std::string output;
      const int rc = dxftest::CheckWithReader(TargetHostPath(), counts, "", &output);
      if (rc == 2) GTEST_SKIP() << "the DXF reader (python3-ezdxf) is not installed";
      EXPECT_EQ(rc, 0) << why << ": " << output;
    }
  }
}

// A symbol placement written through the shape walk: its polyline, filled circle and arc as DXF
// entities placed at the symbol (size 10 x 10 at (100, 50)), counted alike in both passes; a symbol
// without a shape writes nothing; the element's fill style and the transform level come back.
TEST_F(DxfPageTest, SymbolsAsTheirShapes) {
  std::vector<int16_t> table(DC_SYMBOL_SHAPE_STARTS + DC_SYMBOL_SHAPE_COMMANDS, -1);
  const std::vector<int16_t> shape = {DC_SHAPE_POLYLINE + 2, 0, 0, 20000, 0,   // (0,0)-(10,0)
                                      DC_SHAPE_FILLED_CIRCLE, 0, 0, 4000,      // r = 2 mm
                                      DC_SHAPE_ARC, 0, 0, 10000, 10000, 0, 0, 10000,
                                      12345, DC_SHAPE_POLYLINE + 2, 0, 0, 0, 20000};  // an unlisted code ends it
  table[0 * DC_SYMBOLS_PER_SET + 3] = 0;
  std::copy(shape.begin(), shape.end(), table.begin() + DC_SYMBOL_SHAPE_STARTS);
  DrawcoreSetSymbolShapes(table.data(), static_cast<int>(table.size()));
  DrawingSettingsBlock* s = host->drawing_settings;
  auto place = [&](int number) {
    SymbolStyleData symbol;
    memset(&symbol, 0, sizeof symbol);
    symbol.symbol_set = 0;
    symbol.symbol_number = number;
    symbol.attributes[1] = 2;
    symbol.width = symbol.height = 10;
    s->elementSymbolStyle = symbol;
    s->elementSymbolPoint = {100, 50};
    s->elementSymbolAngle = 0;
    s->elementSymbolFactors = {0, 0};
    s->elementFillStyle.brush.BrushStyle = 2;
    s->elementFillStyle.brush.BrushType = 77;
  };
  const int level = s->transformLevel;
  const std::string e = Entities(Write([&] {
    place(3);
    WriteDxfSymbolRecord();
  }));
  EXPECT_EQ(Dxf().DxfCountedObjects, 1) << "the symbol's one polyline";
  EXPECT_EQ(CountOf(e, "  0\r\nPOLYLINE\r\n"), 1) << "the second polyline is behind the unlisted code";
  // The shape's units are single precision: 20000 of them are 0.99999997 of the symbol's size.
  EXPECT_NE(e.find(" 10\r\n109.9999997"), std::string::npos) << "the line's end at the symbol\n" << e;
  EXPECT_EQ(CountOf(e, "  0\r\nHATCH\r\n"), 1) << "the filled circle";
  EXPECT_EQ(CountOf(e, "  0\r\nARC\r\n"), 1);
  EXPECT_EQ(s->elementFillStyle.brush.BrushStyle, 2) << "the fill style given back";
  EXPECT_EQ(s->elementFillStyle.brush.BrushType, 77);
  EXPECT_EQ(s->transformLevel, level);
  ResetDxfWriter();
  const std::string none = Entities(Write([&] {
    place(4);
    WriteDxfSymbolRecord();
  }));
  DrawcoreSetSymbolShapes(nullptr, 0);
  EXPECT_EQ(none, "") << "a symbol without a shape";
}

TEST(DxfRotation, ClockwiseAsTheHostPlaces) {
  double x = 10, y = 0;
  RotatePointDegrees(&x, &y, 1, 2, 90);
  EXPECT_NEAR(x, 1, 1e-6);
  EXPECT_NEAR(y, -8, 1e-6);
}

}  // namespace
