// Plate cut-out plans: the built-in record, the packing of the cut-outs and its chain lists, the
// warning crosses and their beep, the room of the chain lists, the size and margin dimensions, the
// dimension chains' values and their places, the side chains and labels, the paste transform and
// the view dialog.
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/page_services.h>
#include <hubrix/plate_cutouts.h>
#include <standin/ui_script.h>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

using standin::ui::ClickOn;
using standin::ui::FocusOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

#pragma pack(push, 1)
struct Entry {
  double position, halfHole;
  int32_t item;
};
struct List {
  int32_t count;
  Entry entries[256];
};
struct Lists {
  List topRow, rightEnds, bottomRow, leftStarts;
};
#pragma pack(pop)
static_assert(sizeof(Lists) == 20496, "chain lists");

struct Rec {
  int type = 0;
  int layer = 0;
  LineStyleData line{};
  std::vector<DrawPoint> points;
  DrawPoint arc[4]{};
  std::string text;
  DrawPoint at{};
  TextStyleData textStyle{};
  DrawPoint factors{};
  double angle = 0;
  DrawPoint centre() const { return {(arc[0].x + arc[1].x) / 2, (arc[0].y + arc[1].y) / 2}; }
  double radius() const { return (arc[1].x - arc[0].x) / 2; }
};

bool SameLine(const LineStyleData& a, const LineStyleData& b) { return memcmp(&a, &b, sizeof a) == 0; }

class PlateCutOutTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    StartWithoutDialog();
    host->drawing_size->drawingScale = 1.0;
  }

  static PlateCutOutRecord Default() {
    PlateCutOutRecord p;
    HubrixDefaultPlateRecord(&p);
    return p;
  }
  // Items of (hole, outer) diameters; ids 0, 1, ..., numbers 100, 101, ...
  static PlateCutOutLayout Layout(const std::vector<std::pair<double, double>>& items) {
    PlateCutOutLayout l;
    memset(&l, 0, sizeof l);
    l.count = static_cast<uint16_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i)
      l.items[i] = {static_cast<int32_t>(i), static_cast<int32_t>(100 + i), items[i].first, items[i].second};
    return l;
  }
  std::vector<Rec> Records(int store) {
    const int previous = DrawingDataAdress(store);
    std::vector<Rec> out;
    DrawingSettingsBlock* s = host->drawing_settings;
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
      record_data_read(type);
      Rec r;
      r.type = type;
      r.layer = s->elementLayer;
      r.line = s->elementLineStyle;
      if (type == DC_REC_LINE || type == DC_REC_FILLED)
        r.points.assign(s->elementPoints, s->elementPoints + s->elementPointCount);
      memcpy(r.arc, s->elementArc, sizeof r.arc);
      if (type == DC_REC_TEXT) {
        r.text.assign(s->elementText, strnlen(s->elementText, s->elementTextLength));
        r.at = s->elementTextPoint;
        r.textStyle = s->elementTextStyle;
        r.angle = s->elementTextStyle.TextDirection;
      }
      if (type == DC_REC_SYMBOL) {
        r.at = s->elementSymbolPoint;
        r.factors = s->elementSymbolFactors;
        r.angle = s->elementSymbolAngle;
      }
      out.push_back(r);
    }
    DrawingDataAdress(previous);
    return out;
  }
  std::vector<Rec> Paste(int type) {
    std::vector<Rec> out;
    for (const Rec& r : Records(0))
      if (r.type == type) out.push_back(r);
    return out;
  }
  std::vector<Rec> Circles(const LineStyleData& style) {
    std::vector<Rec> out;
    for (const Rec& r : Paste(DC_REC_ARC))
      if (SameLine(r.line, style)) out.push_back(r);
    return out;
  }
  void EmptyPaste() {
    const int previous = DrawingDataAdress(0);
    grafik_layers_clear();
    DrawingDataAdress(previous);
  }
  // A chain of the default dimension style straight into the emptied paste store.
  void Chain(const std::vector<double>& lengths, int decimals = 0) {
    EmptyPaste();
    DrawingDataAdress(0);
    std::vector<double> witnesses;
    for (size_t i = 0; i < lengths.size(); ++i) witnesses.insert(witnesses.end(), {-10.0, 5.0});
    DimensionChainCall c;
    memset(&c, 0, sizeof c);
    c.style = Default().dimension;
    c.style.decimals = decimals;
    c.count = static_cast<int32_t>(lengths.size());
    c.lengths = lengths.data();
    c.witnesses = witnesses.data();
    c.valueFactor = 1.0;
    LineMeretHaloGeneralTransz(c);
    DrawingDataAdress(1);
  }
};

TEST_F(PlateCutOutTest, TheBuiltInRecordHasItsFieldsAtTheirOffsets) {
  const PlateCutOutRecord p = Default();
  const unsigned char* b = reinterpret_cast<const unsigned char*>(&p);
  auto d = [&](int at) {
    double v;
    memcpy(&v, b + at, 8);
    return v;
  };
  auto i = [&](int at) {
    int32_t v;
    memcpy(&v, b + at, 4);
    return v;
  };
  EXPECT_EQ(sizeof p, 458u);
  EXPECT_STREQ(reinterpret_cast<const char*>(b), "V10.0");
  EXPECT_EQ(d(338), 600.0);
  EXPECT_EQ(d(346), 400.0);
  EXPECT_EQ(d(354), 50.0);
  EXPECT_EQ(d(362), 60.0);
  EXPECT_EQ(d(370), 70.0);
  EXPECT_EQ(d(378), 80.0);
  EXPECT_EQ(d(386), 6.0);
  EXPECT_EQ(i(314), 0x5);
  EXPECT_EQ(i(318), 1);
  EXPECT_EQ(i(322), 0xA56);
  EXPECT_EQ(i(326), 0x1A66);
  EXPECT_EQ(i(330), 1);
  EXPECT_EQ(d(154), 10.0);
  EXPECT_EQ(d(286), 5.0);
  EXPECT_EQ(d(294), 1.5);
  // The label text block: 2, 0, 1, 0, 4, 1, 256, then 1.5 and 4.0.
  const int32_t words[7] = {2, 0, 1, 0, 4, 1, 256};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(i(90 + 4 * k), words[k]) << k;
  EXPECT_EQ(d(90 + 36), 4.0);
  EXPECT_EQ(b[162 + 150], 1) << "extension lines reach the points";
}

TEST_F(PlateCutOutTest, ThreeCutOutsShareOneRowWithSubBandsUnderTheTallest) {
  PlateCutOutRecord p = Default();
  PlateCutOutLayout l = Layout({{42, 66}, {24, 44}, {12, 22}});
  EmptyPaste();
  DrawingDataAdress(0);
  Lists lists;
  memset(&lists, 0, sizeof lists);
  EXPECT_DOUBLE_EQ(HubrixLayOutPlateCutOuts(&p, &l, &lists, 0), 66.0);
  DrawingDataAdress(1);
  const std::vector<Rec> outer = Circles(p.outerCircleLine);
  ASSERT_EQ(outer.size(), 3u);
  const double x[3] = {119, 180, 219}, y[3] = {-33, -22, -11};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(outer[k].centre().x, x[k], 1e-9) << k;
    EXPECT_NEAR(outer[k].centre().y, y[k], 1e-9) << k;
  }
  ASSERT_EQ(lists.topRow.count, 3);
  EXPECT_EQ(lists.topRow.entries[2].item, 2);
  EXPECT_DOUBLE_EQ(lists.topRow.entries[1].position, 180);
  ASSERT_EQ(lists.leftStarts.count, 1);
  EXPECT_DOUBLE_EQ(lists.leftStarts.entries[0].position, -33);
  ASSERT_EQ(lists.rightEnds.count, 1);
  EXPECT_EQ(lists.rightEnds.entries[0].item, 2);
  EXPECT_DOUBLE_EQ(lists.rightEnds.entries[0].position, -11);

  // Placed on the plate: centred between the margins, the row's top line at 238; rows from the
  // right mirror the block about its middle.
  struct Case {
    int orientation;
    double x[3];
  } cases[] = {{0x5, {119, 180, 219}}, {0x6, {491, 430, 391}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orientation);
    p.orientation = c.orientation;
    LemezKivagasGraphfic(&p, &l, 0, 1.0);
    const std::vector<Rec> placed = Circles(p.outerCircleLine);
    ASSERT_EQ(placed.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(placed[k].centre().x, c.x[k], 1e-9);
      EXPECT_NEAR(placed[k].centre().y + placed[k].radius(), 238, 1e-9);
    }
  }
}

TEST_F(PlateCutOutTest, MirroredBlocksSwapTheirChainLists) {
  PlateCutOutRecord p = Default();
  // Two rows: items 0 and 1, then item 2.
  PlateCutOutLayout l = Layout({{100, 200}, {100, 200}, {100, 200}});
  EmptyPaste();
  DrawingDataAdress(0);
  Lists lists;
  memset(&lists, 0, sizeof lists);
  HubrixLayOutPlateCutOuts(&p, &l, &lists, 0);
  DrawingDataAdress(1);
  ASSERT_EQ(lists.leftStarts.count, 2);
  ASSERT_EQ(lists.rightEnds.count, 2);
  EXPECT_EQ(lists.leftStarts.entries[1].item, 2);
  EXPECT_EQ(lists.rightEnds.entries[0].item, 1);
  ASSERT_EQ(lists.topRow.count, 2);
  ASSERT_EQ(lists.bottomRow.count, 1);

  Lists x = lists;
  p.orientation = 0x6;
  HubrixTransformCutOutChainLists(&p, 610, 238, &x, 1);
  EXPECT_EQ(x.leftStarts.entries[0].item, 1) << "the right ends are now the left starts";
  EXPECT_EQ(x.rightEnds.entries[0].item, 0);
  EXPECT_DOUBLE_EQ(x.leftStarts.entries[0].position, 238 + lists.rightEnds.entries[0].position);
  EXPECT_DOUBLE_EQ(x.topRow.entries[0].position, 610 - lists.topRow.entries[0].position);

  Lists y = lists;
  p.orientation = 0x9;
  HubrixTransformCutOutChainLists(&p, 0, 100, &y, 2);
  EXPECT_EQ(y.topRow.count, 1) << "the bottom row is now the top row";
  EXPECT_EQ(y.bottomRow.count, 2);
  EXPECT_DOUBLE_EQ(y.leftStarts.entries[1].position, 100 - lists.leftStarts.entries[1].position);
}

TEST_F(PlateCutOutTest, CutOutsThatDoNotFitGetACrossAndOneBeepWhenAsked) {
  const PlateCutOutRecord p = Default();
  // Deeper than the usable 278 mm: none of the three fits.
  PlateCutOutLayout l = Layout({{200, 300}, {200, 300}, {200, 300}});
  for (int beep : {1, 0}) {
    SCOPED_TRACE(beep);
    const int before = Beeps();
    LemezKivagasGraphfic(const_cast<PlateCutOutRecord*>(&p), &l, beep, 1.0);
    EXPECT_EQ(Beeps() - before, beep);
    int crosses = 0;
    for (const Rec& r : Paste(DC_REC_LINE))
      if (SameLine(r.line, p.overflowLine) && r.points.size() == 2 && r.points[0].x != r.points[1].x &&
          r.points[0].y != r.points[1].y)
        ++crosses;
    EXPECT_EQ(crosses, 2 * 3) << "two diagonals on each of the three that overflow";
  }
}

TEST_F(PlateCutOutTest, ARowBeyondTheChainRoomIsDrawnWholeAndItsChainsEndAt256Points) {
  PlateCutOutRecord p = Default();
  p.width = 1000, p.leftMargin = p.rightMargin = 10, p.gap = 1;
  p.placement = 0;
  std::vector<std::pair<double, double>> items(257, {1.0, 2.0});
  PlateCutOutLayout l = Layout(items);
  EmptyPaste();
  DrawingDataAdress(0);
  Lists lists;
  memset(&lists, 0, sizeof lists);
  HubrixLayOutPlateCutOuts(&p, &l, &lists, 0);
  DrawingDataAdress(1);
  EXPECT_EQ(lists.topRow.count, 256) << "one row of 257, the list full at 256";
  EXPECT_EQ(lists.rightEnds.count, 1);

  // A count above the room every caller allocates reads 257 items.
  for (uint16_t count : {uint16_t(257), uint16_t(65535)}) {
    SCOPED_TRACE(count);
    l.count = count;
    LemezKivagasGraphfic(&p, &l, 0, 1.0);
    EXPECT_EQ(Circles(p.outerCircleLine).size(), 257u);
  }

  // A chain of more points than its room: the first 256 get their extension lines.
  std::vector<double> lengths(300, 3.0);
  lengths[0] = 0;
  Chain(lengths);
  int extensions = 0;
  for (const Rec& r : Paste(DC_REC_LINE))
    if (r.points.size() == 2 && r.points[0].x == r.points[1].x) ++extensions;
  EXPECT_EQ(extensions, 256);
}

TEST_F(PlateCutOutTest, MarginsOfATenthOrLessGetNoDimension) {
  PlateCutOutRecord p = Default();
  p.chainOptions = 0;
  auto lines = [&](double margin, int placement) {
    p.leftMargin = margin;
    p.placement = placement;
    LemezKivagasGraphfic(&p, nullptr, 0, 1.0);
    return Paste(DC_REC_LINE).size();
  };
  const size_t none = lines(0.1, 0);
  struct Case {
    double margin;
    int placement;
    bool drawn;
  } cases[] = {{0.1, 0x800, false}, {0.1, 0x400, false}, {0.05, 0xC00, false}, {0.2, 0x800, true}, {5, 0x400, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.margin);
    if (c.drawn)
      EXPECT_GT(lines(c.margin, c.placement), none);
    else
      EXPECT_EQ(lines(c.margin, c.placement), none);
  }
}

TEST_F(PlateCutOutTest, DimensionValuesAreRoundedToTheirDecimals) {
  struct Case {
    double value;
    int decimals;
    double factor;
    const char* text;
  } cases[] = {
      {12.345, 1, 1.0, "12.3"}, {12.9, 0, 1.0, "13"},  {12.4, 0, 1.0, "12"},   {12.5, 0, 1.0, "13"},
      {12.9, -2, 1.0, "13"},    {12.34, 1, 2.0, "24.6"}, {7.0, 2, 1.0, "7.00"}, {-2.6, 0, 1.0, "-3"},
  };
  for (const Case& c : cases) {
    char text[64];
    HubrixDimensionValueText(c.value, c.factor, c.decimals, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.value << " with " << c.decimals;
  }
}

TEST_F(PlateCutOutTest, ChainValuesKeepTheirPlacesOrMoveOutOfShortSegments) {
  struct Case {
    const char* name;
    std::vector<double> lengths;
    std::vector<DrawPoint> texts;  // where each value text goes
  } cases[] = {
      // The middle value rounds to 0: no text, the others where they were.
      {"zero", {0, 20, 0.3, 20}, {{10, 0}, {30.3, 0}}},
      // A short middle segment with roomy neighbours: its text over the next segment.
      {"roomy", {0, 40, 1.6, 40}, {{20, 0}, {42.6, 0}, {61.6, 0}}},
      // Tight neighbours: before the start, then above, below and above the line, after the end.
      {"tight", {0, 1, 1, 1, 1, 1}, {{-1, 0}, {1.5, 3}, {2.5, -3}, {3.5, 3}, {6, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chain(c.lengths);
    const std::vector<Rec> texts = Paste(DC_REC_TEXT);
    ASSERT_EQ(texts.size(), c.texts.size());
    for (size_t k = 0; k < texts.size(); ++k) {
      EXPECT_NEAR(texts[k].at.x, c.texts[k].x, 1e-9) << k;
      EXPECT_NEAR(texts[k].at.y, c.texts[k].y, 1e-9) << k;
    }
  }
  // The dimension line runs over the whole chain and its extensions, zero segment included.
  Chain({0, 20, 0.3, 20});
  const Rec line = Paste(DC_REC_LINE).back();
  EXPECT_DOUBLE_EQ(line.points[0].x, -1.0);
  EXPECT_DOUBLE_EQ(line.points[1].x, 41.3);
  Chain({0});
  EXPECT_TRUE(Records(0).empty()) << "one point is no chain";
}

TEST_F(PlateCutOutTest, ASideGetsLabelsOnlyWithOneOfItsChains) {
  PlateCutOutRecord p = Default();
  p.placement = 0;
  PlateCutOutLayout l = Layout({{42, 66}, {24, 44}, {12, 22}});
  struct Case {
    int options;
    size_t labels;
  } cases[] = {{0x200, 0}, {0xA00, 0}, {0x240, 3}, {0x204, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    p.chainOptions = c.options;
    LemezKivagasGraphfic(&p, &l, 0, 1.0);
    size_t labels = 0;
    for (const Rec& r : Paste(DC_REC_TEXT))
      if (r.text == "100" || r.text == "101" || r.text == "102") ++labels;
    EXPECT_EQ(labels, c.labels);
  }
}

TEST_F(PlateCutOutTest, TheTopCentreChainsMarginLineHasItsWitness) {
  PlateCutOutRecord p = Default();
  p.placement = 0;
  p.chainOptions = PLATE_CENTRE_TOP | PLATE_LABELS;
  PlateCutOutLayout l = Layout({{42, 66}, {24, 44}, {12, 22}});
  // Chain line at 400 + 10 + 4 (the label row), extension lines from 1.5 above it.
  const double top = 400 + 10 + 4 + 1.5, base = 10 + 50, extra = 4;
  struct Case {
    int orientation;
    double x, witness;
  } cases[] = {{0x5, 80, base}, {0x6, 530, extra + base}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orientation);
    p.orientation = c.orientation;
    LemezKivagasGraphfic(&p, &l, 0, 1.0);
    int found = 0;
    for (const Rec& r : Paste(DC_REC_LINE)) {
      if (r.points.size() != 2 || fabs(r.points[0].x - c.x) > 1e-9 || fabs(r.points[1].x - c.x) > 1e-9) continue;
      if (fabs(r.points[0].y - top) > 1e-9) continue;
      ++found;
      EXPECT_NEAR(r.points[0].y - r.points[1].y, c.witness, 1e-9);
    }
    EXPECT_EQ(found, 1);
  }
}

TEST_F(PlateCutOutTest, ThePasteTransformMirrorsEveryRecordOnce) {
  auto fill = [&]() {
    EmptyPaste();
    DrawingDataAdress(0);
    TextStyleData text = Default().labelText;
    text.TextMeret = 0;
    text.TextPosition = 1;
    text.TextDirection = 30;
    const DrawPoint at = {5, 6};
    SetText(&text, 2, &at, "T1");
    record_write(DC_REC_TEXT);
    SymbolStyleData symbol{};
    SetSymbol(&symbol, &at, 1.0);
    host->drawing_settings->elementSymbolAngle = 30;
    record_write(DC_REC_SYMBOL);
    const LineStyleData line = {0, 1, 1};
    const DrawPoint arc[4] = {{0, 0}, {2, 2}, {2, 1}, {1, 2}};
    SetArc(&line, arc);
    record_write(DC_REC_ARC);
    for (int k = 0; k < 300; ++k) {
      const DrawPoint points[2] = {{double(k), 1}, {double(k), 2}};
      SetLine(&line, 2, points);
      record_write(DC_REC_LINE);
    }
  };
  struct Case {
    int mirror;
    int position;
    double angle;
    DrawPoint start;  // the arc's start point afterwards
  } cases[] = {{3, 1, 210, {8, -1}}, {1, 7, 150, {9, 2}}, {0, 1, 30, {12, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mirror);
    fill();
    PasteBlockkTranszformacio(10, 0, 0, c.mirror);
    const double zero = 0;
    SetTranszform(0, &zero, &zero, &zero);
    DrawingDataAdress(1);
    const std::vector<Rec> all = Records(0);
    ASSERT_EQ(all.size(), 303u) << "each record once";
    const Rec& text = all[0];
    EXPECT_EQ(text.textStyle.TextPosition, c.position);
    EXPECT_NEAR(text.angle, c.angle, 1e-9);
    EXPECT_NEAR(all[1].angle, c.angle, 1e-9);
    EXPECT_EQ(all[1].factors.x, (c.mirror & 1) ? -1.0 : 1.0);
    EXPECT_EQ(all[1].factors.y, (c.mirror & 2) ? -1.0 : 1.0);
    EXPECT_NEAR(all[2].arc[2].x, c.start.x, 1e-9);
    EXPECT_NEAR(all[2].arc[2].y, c.start.y, 1e-9);
    for (int k = 0; k < 300; ++k) {
      const double x = (c.mirror & 1) ? 10 - k : 10 + k;
      ASSERT_NEAR(all[3 + k].points[0].x, x, 1e-9) << k;
    }
  }
}

// ---- The view ----

class PlateViewTest : public PlateCutOutTest {
 protected:
  // The view on the plate with the steps, ended with the button.
  int View(PlateCutOutRecord* p, const std::vector<standin::ui::ControlAction>& steps, INT_PTR button = IDOK,
           PlateCutOutLayout* layout = nullptr) {
    standin::ui::AnswerNextDialog("Lemez_KivagasTerv_Box", button, steps);
    return SetPlateCutOutWiew(mainWindow, p, layout);
  }
  static standin::ui::ControlAction Read(int control, std::string* text) {
    return RunCode([control, text](HWND dialog) {
      char buffer[64] = {0};
      GetDlgItemTextA(dialog, control, buffer, sizeof buffer);
      *text = buffer;
    });
  }
};

TEST_F(PlateViewTest, OnlyAConfirmedRealChangeComesBack) {
  const PlateCutOutRecord original = Default();
  struct Case {
    const char* name;
    std::vector<standin::ui::ControlAction> steps;
    INT_PTR button;
    int result;
    double topMargin;
  } cases[] = {
      {"nothing changed", {}, IDOK, 0, 50},
      {"changed back", {TypeText(32101, "55"), TypeText(32101, "50")}, IDOK, 0, 50},
      {"cancelled", {TypeText(32101, "55")}, IDCANCEL, 0, 50},
      {"changed", {TypeText(32101, "55")}, IDOK, 1, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlateCutOutRecord p = original;
    EXPECT_EQ(View(&p, c.steps, c.button), c.result);
    EXPECT_EQ(p.topMargin, c.topMargin);
    p.topMargin = original.topMargin;
    EXPECT_EQ(memcmp(&p, &original, sizeof p), 0) << "nothing else changed";
  }
}

TEST_F(PlateViewTest, TheHostsScaleAndStylesComeBackAfterTheDialog) {
  host->drawing_size->drawingScale = 0.5;
  DrawingSettingsBlock* s = host->drawing_settings;
  const LineStyleData line = {1, 2, 3};
  s->currentLineStyle = line;
  memset(s->currentDimensionStyle, 0x5A, sizeof s->currentDimensionStyle);
  DrawcoreSetChooserAnswer(1);
  double scaleInside = 0;
  PlateCutOutRecord p = Default();
  EXPECT_EQ(View(&p,
                 {RunCode([&](HWND) { scaleInside = host->drawing_size->drawingScale; }), ClickOn(32421),
                  ClickOn(32428)},
                 IDCANCEL),
            0);
  DrawcoreSetChooserAnswer(0);
  EXPECT_EQ(scaleInside, 0.2);
  EXPECT_EQ(host->drawing_size->drawingScale, 0.5);
  EXPECT_TRUE(SameLine(s->currentLineStyle, line));
  for (uint8_t b : s->currentDimensionStyle) ASSERT_EQ(b, 0x5A);
}

TEST_F(PlateViewTest, APlateWithoutLayoutShowsTheExampleCutOuts) {
  struct Case {
    double width, depth, top;
    int count;
  } cases[] = {{500, 400, 50, 31}, {600, 400, 50, 28}, {200, 400, 50, 1}, {600, 160, 50, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    PlateCutOutRecord p = Default();
    p.width = c.width, p.depth = c.depth, p.topMargin = c.top;
    PlateCutOutLayout l;
    HubrixFillExamplePlateLayout(&p, &l);
    EXPECT_EQ(l.count, c.count);
  }
  PlateCutOutLayout l;
  PlateCutOutRecord p = Default();
  HubrixFillExamplePlateLayout(&p, &l);
  EXPECT_EQ(l.items[3].number, 4);
  EXPECT_EQ(l.items[4].outerDiameter, 56);
  EXPECT_EQ(l.items[27].number, 328);
  EXPECT_EQ(l.items[27].id, 27);

  // The view's preview draws it: a 500 x 400 plate shows 31 cut-outs.
  p.width = 500;
  size_t shown = 0;
  View(&p, {ClickOn(32425), RunCode([&](HWND) { shown = Circles(Default().outerCircleLine).size(); })});
  EXPECT_EQ(shown, 31u);
}

TEST_F(PlateViewTest, NumbersOutOfRangeAreCorrectedWhenTheFocusLeaves) {
  struct Case {
    const char* typed;
    const char* shown;
    bool beep;
    double stored;
  } cases[] = {{"-5", "50.00mm", false, 50}, {"500", "327.00mm", true, 327}, {"120", "120.00mm", false, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PlateCutOutRecord p = Default();
    std::string shown;
    int beepsBefore = 0, beepsAfter = 0;
    View(&p, {TypeText(32101, c.typed), RunCode([&](HWND) { beepsBefore = Beeps(); }), FocusOn(32102),
              RunCode([&](HWND) { beepsAfter = Beeps(); }), Read(32101, &shown)});
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(beepsAfter > beepsBefore, c.beep);
    EXPECT_EQ(p.topMargin, c.stored);
  }
}

TEST_F(PlateViewTest, SpinsStepTheirFieldWithinItsRange) {
  PlateCutOutRecord p = Default();
  EXPECT_EQ(View(&p, {ClickOn(32201), ClickOn(32201), ClickOn(32304)}), 1);
  EXPECT_EQ(p.topMargin, 51.0);
  EXPECT_EQ(p.rightMargin, 69.5);
  p = Default();
  p.gap = 199.5;
  p.width = p.depth = 5000;
  std::string gap;
  bool upEnabled = true;
  EXPECT_EQ(View(&p, {ClickOn(1853), Read(1851, &gap),
                      RunCode([&](HWND dialog) { upEnabled = IsWindowEnabled(GetDlgItem(dialog, 1853)) != 0; })}),
            1);
  EXPECT_EQ(p.gap, 200.0);
  EXPECT_EQ(gap, "200.00mm");
  EXPECT_FALSE(upEnabled) << "at the top of its range";
}

TEST_F(PlateViewTest, LockedFieldsKeepTheirValues) {
  PlateCutOutRecord p = Default();
  p.lockFlags = PLATE_LOCK_MARGINS | PLATE_LOCK_SIZE;
  p.width = 700;
  p.gap = 8;
  int beeps = 0;
  EXPECT_EQ(View(&p, {RunCode([&](HWND dialog) {
                        const int before = Beeps();
                        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(32201, BN_CLICKED), 0);
                        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(32205, BN_CLICKED), 0);
                        beeps = Beeps() - before;
                      }),
                      ClickOn(1120)}),
            1);
  EXPECT_EQ(beeps, 2) << "a locked field's spin only beeps";
  EXPECT_EQ(p.topMargin, 50);
  EXPECT_EQ(p.width, 700) << "Default keeps the locked size";
  EXPECT_EQ(p.gap, 6) << "and resets the rest";
  EXPECT_EQ(p.lockFlags, PLATE_LOCK_MARGINS | PLATE_LOCK_SIZE);
}

TEST_F(PlateCutOutTest, TheExportedMirrorsTurnTheRecordInTheElementBuffer) {
  DrawingSettingsBlock& s = *host->drawing_settings;
  const DrawPoint arc[4] = {{-3, -3}, {3, 3}, {0, -3}, {0, 3}};
  struct Case {
    int mirror;
    DrawPoint start, end, centre;
    double ellipseAngle;
    const char* why;
  };
  const Case cases[] = {
      {1, {0, 3}, {0, -3}, {-2, 1}, -30, "X: x negated, start and end swapped, the ellipse's centre and angle"},
      {2, {0, -3}, {0, 3}, {2, -1}, -30, "Y: y negated, then swapped back into counter-clockwise order"},
      {3, {0, 3}, {0, -3}, {-2, -1}, 30, "both: no swap, the angle turned twice"},
      {0, {0, -3}, {0, 3}, {2, 1}, 30, "none: nothing touched"},
  };
  for (const Case& c : cases) {
    memcpy(s.elementArc, arc, sizeof arc);
    MirrorPasteArcRecord(c.mirror);
    EXPECT_DOUBLE_EQ(s.elementArc[2].x, c.start.x) << c.why;
    EXPECT_DOUBLE_EQ(s.elementArc[2].y, c.start.y) << c.why;
    EXPECT_DOUBLE_EQ(s.elementArc[3].y, c.end.y) << c.why;
    s.elementType = DC_REC_ELLIPSE;
    s.elementEllipseCentre = {2, 1};
    s.elementEllipseAngle = 30;
    s.elementPointCount = 0;
    MirrorPastePointListRecord(c.mirror);
    EXPECT_DOUBLE_EQ(s.elementEllipseCentre.x, c.centre.x) << c.why;
    EXPECT_DOUBLE_EQ(s.elementEllipseCentre.y, c.centre.y) << c.why;
    EXPECT_DOUBLE_EQ(s.elementEllipseAngle, c.ellipseAngle) << c.why;
  }
}

}  // namespace
}  // namespace hubrixtest

