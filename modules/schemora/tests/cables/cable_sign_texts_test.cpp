// The sign texts of cable marks: their graphic type and layer, the side the layout chooses (always
// the second side, the grid edge, a run of marks of one cable), the erase by cable, and which
// marks a changed mark lays out again.
#include <set>

#include "cable_fixture.h"
#include "libs/sheet/cable_sign_texts.h"
#include "cables/cable_sign_redraw.h"
#include "common/base/drawing_records.h"

namespace schemoratest {
namespace {

using namespace schemora;

class CableSignTexts : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    CableRecordBuffer& b = WorkCable();
    memset(&b, 0, sizeof b);
    snprintf(b.record.field_id, sizeof b.record.field_id, "W-012");
    b.record.core_count = 8;
    for (int k = 0; k < 8; ++k) snprintf(b.cores[k].name, 16, "BN%i", k + 1);
    ond->PageDrawingOn = 0;
  }
  // A mark of field 3 cable 12 with a vertical wire through it (horizontal texts).
  void MarkOnVerticalWire(int c, int r, int core, int field = 3, int cable = 12) {
    Kieg(c, r - 1) |= 1u;
    Kieg(c, r) |= 1u;
    Mark(c, r, field, cable, core);
  }
  int Leader(int c, int r) { return static_cast<int>((Kieg(c, r) >> 18) & 0x7FF); }
  bool SecondSide(int c, int r) { return (Kieg(c, r) >> 17) & 1; }
};

TEST_F(CableSignTexts, TextsCarryTheCableInTheirGraphicTypeOnLayerNineAndTheSlotIsClearedAfter) {
  EXPECT_EQ(CableSignTextType(3, 12, 5, 0), 67503621);
  EXPECT_EQ(CableSignTextType(3, 12, 5, 1), 0x2060605) << "the other kind";
  MarkOnVerticalWire(30, 20, 5);
  DrawCableMarkTexts(30, 20, 3, 12, 5, 0);
  const std::vector<SignText> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  for (const SignText& t : texts) {
    EXPECT_EQ(t.graphicType, 67503621) << t.text;
    EXPECT_EQ(t.layer, kCableSignLayer) << t.text;
  }
  EXPECT_NE(TextOf("W-012"), nullptr);
  EXPECT_NE(TextOf("BN5"), nullptr);
  EXPECT_EQ(host->drawing_settings->writeGraphicType, 0);
}

TEST_F(CableSignTexts, TheSideOfTheTexts) {
  struct Case {
    int options;
    int column;
    bool second;
    const char* why;
  } cases[] = {
      {0x5, 30, false, "room on both sides: the first side"},
      {0x85, 30, true, "bit 7: always the second side"},
      {0x5, 79, false, "column 79: no room after counts as fitting"},
      {0x45, 30, true, "bit 6: the second side is tried first"},
  };
  for (const Case& c : cases) {
    grafik_layers_clear();
    for (auto& p : planes) p.assign(kGridCells, 0);
    settings.cable_sign_mode = c.options;
    MarkOnVerticalWire(c.column, 20, 5);
    DrawCableMarkTexts(c.column, 20, 3, 12, 5, 0);
    const SignText* cable = TextOf("W-012");
    const SignText* core = TextOf("BN5");
    ASSERT_TRUE(cable && core) << c.why;
    const double x = c.column * 5.0;
    EXPECT_EQ(cable->x < x, c.second) << c.why;
    EXPECT_EQ(core->x < x, c.second) << c.why;
    EXPECT_EQ(cable->position, c.second ? 5 : 3) << c.why;
    EXPECT_EQ(core->position, c.second ? 5 : 3) << c.why;
    EXPECT_GT(Leader(c.column, 20), 0) << c.why;
    EXPECT_EQ(SecondSide(c.column, 20), c.second) << c.why;
  }
}

TEST_F(CableSignTexts, ARunOfMarksWritesTheDesignationAtTheMarkThatHasRoom) {
  // Three marks of one cable on parallel vertical wires two columns apart, a symbol left of the
  // first: only the rightmost has room for the long designation, on its first side.
  snprintf(WorkCable().record.field_id, 17, "LONGCABLE-012");
  Halo(19, 20) |= 1u;
  MarkOnVerticalWire(20, 20, 1);
  MarkOnVerticalWire(22, 20, 2);
  MarkOnVerticalWire(24, 20, 3);
  for (int c : {20, 22, 24}) DrawCableMarkTexts(c, 20, 3, 12, (c - 18) / 2, 0);
  const SignText* designation = TextOf("LONGCABLE-012");
  ASSERT_NE(designation, nullptr);
  EXPECT_GT(designation->x, 24 * 5.0);
  int written = 0;
  for (const SignText& t : Texts()) written += t.text == "LONGCABLE-012";
  EXPECT_EQ(written, 1) << "one designation for the run";
  for (const char* core : {"BN1", "BN2", "BN3"}) EXPECT_NE(TextOf(core), nullptr) << core;
}

TEST_F(CableSignTexts, EraseTakesEveryCoreOfTheCableAndNothingElse) {
  struct Text {
    int field, cable, core, kind;
  } written[] = {{3, 12, 5, 0}, {3, 12, 6, 0}, {3, 13, 5, 0}, {4, 12, 5, 0}, {3, 12, 5, 1}};
  TextStyleData style = settings.cable_sign_text_style;
  for (const Text& t : written) {
    SetWriteGrafikType(CableSignTextType(t.field, t.cable, t.core, t.kind));
    SetWriteLayer(kCableSignLayer);
    char text[32];
    snprintf(text, sizeof text, "%i/%i/%i/%i", t.field, t.cable, t.core, t.kind);
    ASSERT_EQ(WriteTextRecord(style, 10, 10, 0, 0, text), 1);
  }
  SetWriteGrafikType(0);
  EraseCableSignTexts(3, 12, 6, 0);
  EXPECT_EQ(Texts().size(), 4u) << "one core";
  EraseCableSignTexts(3, 12, 0, 1);
  std::set<std::string> left;
  for (const SignText& t : Texts()) left.insert(t.text);
  EXPECT_EQ(left, (std::set<std::string>{"3/13/5/0", "4/12/5/0", "3/12/5/1"}));
}

TEST_F(CableSignTexts, AChangedMarkLaysOutTheMarksItsChangeTouches) {
  // The changed mark (20, 20) with core 1, one more mark of the cable in its row (core 2) and one
  // in its column (core 3); only core names are written.
  struct Case {
    int options, newDirection, oldDirection, oldCable, signMode;
    std::set<std::string> redone;
    const char* why;
  } cases[] = {
      {0x4, 0, 0, 0, 0, {"BN1", "BN2"}, "along the row: the row"},
      {0x4, 1, 1, 0, 0, {"BN1", "BN3"}, "along the column: the column"},
      {0x4, 1, 0, 0, 0, {"BN1", "BN2", "BN3"}, "row to column: both"},
      {0x4, 0, 1, 0, 0, {"BN1", "BN2"}, "column to row: the row only"},
      {0x4, 0, 0, 0, 1, {"BN1", "BN2", "BN3"}, "sign mode 1: every mark of the cable on the page"},
      {0x24, 0, 0, 0, 0, {"BN1"}, "option 0x20: the mark alone"},
      {0x24, 0, 0, 1, 0, {"BN1", "BN2"}, "option 0x20 for the cable left: by direction"},
      {0x0, 0, 0, 0, 1, {}, "no signs drawn"},
  };
  for (const Case& c : cases) {
    grafik_layers_clear();
    for (auto& p : planes) p.assign(kGridCells, 0);
    settings.cable_sign_mode = c.options;
    MarkOnVerticalWire(20, 20, 1);
    MarkOnVerticalWire(30, 20, 2);
    MarkOnVerticalWire(20, 30, 3);
    RedrawCableSigns(20, 20, 3, 12, 1, c.newDirection, c.oldDirection, c.oldCable, c.signMode);
    std::set<std::string> redone;
    for (const SignText& t : Texts()) redone.insert(t.text);
    EXPECT_EQ(redone, c.redone) << c.why;
  }
  // Marks without a cable get no texts (the work copy is no record of theirs).
  grafik_layers_clear();
  for (auto& p : planes) p.assign(kGridCells, 0);
  settings.cable_sign_mode = 0x5;
  MarkOnVerticalWire(20, 20, 1, 3, 0);
  MarkOnVerticalWire(30, 20, 2, 3, 0);
  RedrawCableSigns(20, 20, 3, 0, 1, 0, 0, 0, 1);
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
}  // namespace schemoratest
