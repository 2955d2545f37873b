// The rows of the device and symbol redirection dialogs: which cells get a drawing, how the parts
// of a device are laid out and where the row is cut, the placeholders, box parts and terminal
// names drawn, the symbol outline in its colours, the icons of the redirection column, and the
// device type picker's answer refused when it came from a certified maker's database.
#include <string.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <gtest/gtest.h>
#include <hubrix/qualified.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "block_fixture.h"
#include "blocks/auto_redirect.h"
#include "blocks/block_data.h"
#include "blocks/redirect_catalog.h"
#include "blocks/redirect_dialogs.h"
#include "blocks/redirect_row_previews.h"
#include "common/devices/device_model.h"
#include "frame/circuit_state.h"
#include "records/ond.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using schemora::Catalog;
using drawcore::DisplayItem;
using drawcore::DisplayOp;

// The ratio limit bites on tall, narrow cells: a cell 1 pixel wide may be 15 high but not 16,
// while 2000 by 1 still gets its drawing. A width or height of 0 is refused before any ratio
// matters.
TEST(RedirectRowPreview, OnlyCellsOfAtLeastOnePixelAndNotFlatterThanOneToFifteenGetADrawing) {
  struct Case {
    int width, height;
    bool drawn;
  } cases[] = {{0, 10, false}, {10, 0, false}, {1, 15, true}, {1, 16, false}, {120, 124, true}, {2000, 1, true}};
  for (const Case& c : cases)
    EXPECT_EQ(schemora::PreviewCellDrawable(c.width, c.height), c.drawn) << c.width << "x" << c.height;
  // 30 * 128 / 64 = 60, so one unit covers the same number of pixels across and down.
  EXPECT_DOUBLE_EQ(schemora::PreviewWorldWidth(128, 64), 60.0) << "30 units high, as wide as the cell allows";
}

// Parts are set side by side from 0, and a part is placed when its end is not beyond the right
// edge less 2. With widths 4, 6 and 4 the ends lie at 4, 10 and 14. An edge of 15.9 leaves room up
// to 13.9, so the third part is cut and the end mark stands at 10, where that part would have
// begun. A first part that is too wide leaves an empty row with the mark at 0.
TEST(RedirectRowPreview, PartsEndingLessThanTwoUnitsBeforeTheEdgeStopTheRowWithAnEndMark) {
  struct Case {
    std::vector<double> widths;
    double right;
    std::vector<double> left;
    bool cut;
    double at;  // end mark when cut, else where the next item starts
  } cases[] = {
      {{4, 6, 4}, 20, {0, 4, 10}, false, 14},
      {{4, 6, 4}, 16, {0, 4, 10}, false, 14},  // the last one ends exactly 2 units before the edge
      {{4, 6, 4}, 15.9, {0, 4}, true, 10},
      {{8}, 9, {}, true, 0},
      {{}, 5, {}, false, 0},
  };
  for (const Case& c : cases) {
    const schemora::PreviewLayout l = schemora::LayOutPreviewParts(c.widths, c.right);
    EXPECT_EQ(l.left, c.left) << c.right;
    EXPECT_EQ(l.cut, c.cut) << c.right;
    // The end mark has a meaning for a cut row and the next position for an uncut one, so each
    // case compares just the one that applies.
    EXPECT_DOUBLE_EQ(c.cut ? l.endMark : l.next, c.at) << c.right;
  }
}

// The arguments are the name, the room and the width of one character, and the text must stay
// strictly below the room. With 35 of room "X12..." would need 6 * 6 = 36, so one more character
// goes and "X1..." needs 30. With 30 of room that no longer passes and "X..." with 24 is left. The
// limit of 8 characters works differently: it cuts without dots even where there is plenty of
// room.
TEST(RedirectRowPreview, ATerminalNameIsShortenedBehindThreeDotsUntilItFits) {
  EXPECT_EQ(schemora::FitPreviewName("X12345", 100, 6), "X12345");
  EXPECT_EQ(schemora::FitPreviewName("X12345", 35, 6), "X1...") << "30, below the 35 of room";
  EXPECT_EQ(schemora::FitPreviewName("X12345", 30, 6), "X...") << "30 is not below 30";
  EXPECT_EQ(schemora::FitPreviewName("ABCDEFGHIJ", 1000, 6), "ABCDEFGH") << "a name has at most 8 characters";
}

// The setting for the drawings and texts of one row: a catalog whose row 0 stands for the one
// appended device, and a screen DC to draw with. What the preview functions draw is read back from
// the display list of the drawing library, which goes on collecting until it is cleared. A test
// that draws twice therefore clears it in between.
class RedirectRowDrawings : public BlockFixture {
 protected:
  // The order matters: the block data records are allocated before a device is appended to them,
  // and the catalog is emptied before its row is added, so that the row has index 0. The display
  // list is cleared last, so a test starts with no drawings.
  void SetUp() override {
    BlockFixture::SetUp();
    Catalog() = schemora::RedirectCatalog();
    ASSERT_EQ(schemora::AllocateBlockDataRecords(), 0);
    entry = schemora::AppendBlockDevice();
    ASSERT_NE(entry, nullptr);
    strcpy(entry->work[0].designation, "K1");
    schemora::BlockDeviceRow r;
    Catalog().rows.push_back(r);
    dc = GetDC(nullptr);
    drawcore::ClearDisplayList();
  }
  // The catalog outlives the test, so it is put back to its initial state here for whichever test
  // runs next. The base fixture is torn down last, the reverse of the order in SetUp.
  void TearDown() override {
    ReleaseDC(nullptr, dc);
    Catalog() = schemora::RedirectCatalog();
    BlockFixture::TearDown();
  }
  // Three parts without symbols and one box part owning two terminal points.
  void ThreePartsAndABox() {
    // The parts get no symbol number, which is why the preview falls back to a bracketed number
    // for each of them. Both points name box 1 as their owner, so they end up in the same box.
    entry->work[0].symbolPartCount = 3;
    entry->work[0].terminalPointCount = 2;
    for (int k = 0; k < 2; ++k) entry->boxes.points[k].ownerBox = 1;
    strcpy(entry->boxes.points[0].name, "X1");
    strcpy(entry->boxes.points[1].name, "X2");
  }
  // Returns the drawn texts in drawing order, so comparing the result checks the sequence along
  // the row as well as the words.
  static std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const DisplayItem& d : drawcore::DisplayList())
      if (d.op == DisplayOp::Text) out.push_back(d.text);
    return out;
  }
  // Points into the block data and is not freed by the fixture. work[0] holds the stored device
  // and work[1] the one it is redirected to.
  schemora::BlockDeviceEntry* entry = nullptr;
  HDC dc = nullptr;
};

TEST_F(RedirectRowDrawings, PartsWithoutSymbolsShowTheirNumbersAndTheBoxFollowsWithItsTerminalNames) {
  ThreePartsAndABox();
  // 30 * 400 / 120 = 100 units, far more than the parts and the box need, so nothing is cut here.
  const RECT cell = {0, 0, 400, 120};  // 100 units wide
  schemora::DrawDeviceRowPreview(dc, cell, 0, false, true, RGB(255, 255, 255));
  const std::vector<std::string> texts = Texts();
  EXPECT_EQ(texts, (std::vector<std::string>{"[1]", "[2]", "[3]", "X1", "X2"}));
  const std::vector<DisplayItem> items = drawcore::DisplayList();
  // Without this an empty list would let the colour loop below pass without checking anything.
  ASSERT_FALSE(items.empty());
  // The fifth argument decides this colour: with true the row is drawn in 250, 250, 188, and the
  // narrow-cell test, which passes false, finds 254, 234, 188.
  for (const DisplayItem& d : items) EXPECT_EQ(d.colour, static_cast<unsigned>(RGB(250, 250, 188))) << d.text;
  bool boxFrame = false;
  for (const DisplayItem& d : items)
    if (d.op == DisplayOp::Line && d.points.size() == 5 && d.points[0].x >= 12) boxFrame = true;
  EXPECT_TRUE(boxFrame) << "the box part's frame after the three parts of 4 units";
}

TEST_F(RedirectRowDrawings, ASymbolPartIsDrawnFromItsStoredDrawingWithItsPointsNamedAndFramedWhenPlaced) {
  // Symbol 1 of the circuit symbol store: one vertical line through its placing point.
  const short levels[] = {4, 2048, 1024, 0};
  // A store left by an earlier run is removed first, so the test reads back the drawing it writes
  // here.
  DeleteFileA("C:\\PreviewSymbols.Msf");
  ASSERT_GE(DataBaseUnitNewOpen(common::kCircuitSymbolUnit, "C:\\PreviewSymbols.Msf", levels), 0);
  ASSERT_GE(DataBaseSetSegmens(common::kCircuitSymbolUnit, 1, 1, 4), 0);
  DrawingDataAdress(0);
  grafik_layers_clear();
  const DrawPoint line[2] = {{0, -5}, {0, 5}};
  LineStyleData style{};
  SetLine(&style, 2, line);
  ASSERT_EQ(record_write(DC_REC_LINE), 1);
  int32_t used = 0;
  // The used length is copied out of the raw bytes at its offset in the header. It doesn't count
  // the prefix, so the write below adds DC_STORE_PREFIX_BYTES to it.
  memcpy(&used, GetPasteDataAdress() + offsetof(DrawStoreHeader, usedLength), sizeof used);
  ASSERT_GE(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 1, 1, 1, GetPasteDataAdress(), used + DC_STORE_PREFIX_BYTES),
            0);
  DrawingDataAdress(1);
  // Two parts, of which only the first gets a symbol. The second keeps its placeholder and so
  // shows where the first one ended.
  entry->work[0].symbolPartCount = 2;
  DevicePartRecord& p = entry->parts[0].parts[0];
  p.symbolNumber = 1;
  p.state = 2;
  // The order is left, lower, right, upper. The outline is 4 wide and starts at -2, so the preview
  // has to move the part by 2 to begin at 0, which brings the symbol's line from x = 0 to x = 2.
  const float rect[4] = {-2, -5, 2, 5};
  memcpy(p.rect, rect, sizeof rect);
  p.terminalCount = 2;
  strcpy(p.terminals[0].name, "A1");
  strcpy(p.terminals[1].name, "A2");
  p.terminals[0].y = 5, p.terminals[1].y = -5;
  drawcore::ClearDisplayList();
  schemora::DrawDeviceRowPreview(dc, RECT{0, 0, 400, 120}, 0, false, false, RGB(255, 255, 255));
  DataBaseUnitClose(common::kCircuitSymbolUnit);
  bool symbolLine = false, frame = false;
  // Stays at -1 when "[2]" is not drawn, which makes the comparison at the end fail.
  double placeholder = -1;
  for (const DisplayItem& d : drawcore::DisplayList()) {
    if (d.op == DisplayOp::Line && d.points.size() == 2 && d.points[0].x == 2 && d.points[1].x == 2) symbolLine = true;
    if (d.op == DisplayOp::Line && d.points.size() == 5) frame = true;
    if (d.op == DisplayOp::Text && d.text == "[2]") placeholder = d.points[0].x;
  }
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A1", "A2", "[2]"}));
  EXPECT_TRUE(symbolLine) << "the symbol's line moved so that its outline starts at 0";
  EXPECT_TRUE(frame) << "a placed part is framed";
  // The next part starts where the part ends: its outline is 4 wide, the names may reach beyond.
  EXPECT_GE(placeholder, 4 + 2);
  // The first part ends at 4 and the number is expected between 2 and 3 units further on, so from
  // 6 to below 7. Had the terminal names widened the part, the number would lie further right.
  EXPECT_LT(placeholder, 4 + 2 + 1);
}

// 30 * 40 / 120 gives 10 units, and a part may end at 8 at the latest. The second part ends
// exactly there and is kept, the third is cut, and the mark takes its place at 8. Once the row is
// cut the box is not tried either, so "X1" and "X2" don't appear.
TEST_F(RedirectRowDrawings, ANarrowCellEndsTheRowWithAnEndMarkAndLeavesTheBoxOut) {
  ThreePartsAndABox();
  const RECT cell = {0, 0, 40, 120};  // 10 units: the second part would end at 8, the third at 12
  schemora::DrawDeviceRowPreview(dc, cell, 0, false, false, RGB(255, 255, 255));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"[1]", "[2]"}));
  int endMarks = 0;
  for (const DisplayItem& d : drawcore::DisplayList()) {
    EXPECT_EQ(d.colour, static_cast<unsigned>(RGB(254, 234, 188)));
    // The end mark is told apart from frames and single lines by its three points.
    if (d.op == DisplayOp::Line && d.points.size() == 3 && d.points[0].x == 8) ++endMarks;
  }
  EXPECT_EQ(endMarks, 1);
}

TEST_F(RedirectRowDrawings, TheRedirectedDeviceAndAContainedDeviceDrawTheirOwnParts) {
  entry->work[1].symbolPartCount = 1;
  entry->work[0].subTypeReferences[0] = 3;
  entry->work[0].subTypeReferences[1] = 4;
  // The two slots have different part counts on purpose: the contained row asks for index 1 and
  // must show "[1]" alone, while index 0 would show "[1]" and "[2]".
  entry->work[0].subPartCounts[0] = 2;
  entry->work[0].subPartCounts[1] = 1;
  schemora::BlockDeviceRow contained;
  contained.contained = 1;
  Catalog().rows.push_back(contained);
  const RECT cell = {0, 0, 400, 120};
  // The fourth argument selects the redirected device, so the count comes from work[1].
  schemora::DrawDeviceRowPreview(dc, cell, 0, true, false, RGB(255, 255, 255));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"[1]"}));
  drawcore::ClearDisplayList();
  schemora::DrawDeviceRowPreview(dc, cell, 1, false, false, RGB(255, 255, 255));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"[1]"})) << "the second slot's one part";
  drawcore::ClearDisplayList();
  // Two calls that must leave the list empty: a cell of height 0 can't be drawn in, and row 7
  // doesn't exist in a catalog of two rows.
  schemora::DrawDeviceRowPreview(dc, RECT{0, 0, 400, 0}, 0, false, false, 0);
  schemora::DrawDeviceRowPreview(dc, cell, 7, false, false, 0);
  EXPECT_TRUE(drawcore::DisplayList().empty()) << "no cell, no row: nothing drawn";
}

TEST_F(RedirectRowDrawings, TheBlockSymbolShowsItsOutlineAndPointsInTheBlockColours) {
  schemora::BlockSymbolEntry& s = schemora::BlockData().symbols->entries[3];
  s.inUse = 1;
  // Only rotation 1 is marked as used and filled in, so the outline and the points below can come
  // from no other rotation. The points are indexed by rotation, point and coordinate.
  s.rotationUsed[1] = 1;
  const float frame[4] = {-5, -4, 5, 4};
  memcpy(s.frame[1], frame, sizeof frame);
  s.pointCount = 2;
  s.points[1][0][0] = -5;
  s.points[1][1][0] = 5;
  schemora::DrawSymbolRowPreview(dc, RECT{0, 0, 120, 114}, 3, false, false, RGB(255, 255, 255));
  int outlines = 0, points = 0;
  for (const DisplayItem& d : drawcore::DisplayList()) {
    // Lines in the outline colour are counted as outlines and other items in the point colour as
    // points, so the way a point is drawn is left open.
    if (d.op == DisplayOp::Line && d.colour == static_cast<unsigned>(RGB(255, 255, 170))) ++outlines;
    if (d.op != DisplayOp::Line && d.colour == static_cast<unsigned>(RGB(192, 192, 192))) ++points;
  }
  EXPECT_EQ(outlines, 1);
  EXPECT_EQ(points, 2);
  drawcore::ClearDisplayList();
  schemora::DrawSymbolRowPreview(dc, RECT{0, 0, 120, 114}, 3, true, false, RGB(255, 255, 255));
  EXPECT_TRUE(drawcore::DisplayList().empty()) << "a symbol without a target has no target drawing";

  // A target whose frame has three points, in the target's colours in the same rotation.
  Catalog().symbols.assign(10, schemora::RedirectSymbolEntry{});
  Catalog().frames.assign(2, schemora::RedirectFrameEntry{});
  Catalog().symbols[6].valid = 1;
  // Targets and frames are numbered from 1, with 0 for none: the manual target 7 set below is
  // symbols[6], and its frame 2 is frames[1].
  Catalog().symbols[6].frame = 2;
  schemora::RedirectFrameEntry& f = Catalog().frames[1];
  f.used = 1;
  f.frame.connectPointCount = 3;
  f.frame.frame.left[1] = -6, f.frame.frame.lower[1] = -4, f.frame.frame.right[1] = 6, f.frame.frame.upper[1] = 4;
  s.manualTarget = 7;
  s.manualFlags = schemora::kFitFull;
  drawcore::ClearDisplayList();
  schemora::DrawSymbolRowPreview(dc, RECT{0, 0, 120, 114}, 3, true, false, RGB(255, 255, 255));
  outlines = points = 0;
  double left = 0;
  for (const DisplayItem& d : drawcore::DisplayList()) {
    if (d.op == DisplayOp::Line && d.colour == static_cast<unsigned>(RGB(255, 255, 130))) {
      ++outlines;
      left = d.points[0].x;
    }
    if (d.op != DisplayOp::Line && d.colour == static_cast<unsigned>(RGB(142, 142, 142))) ++points;
  }
  EXPECT_EQ(outlines, 1);
  EXPECT_EQ(points, 3);
  // The cell is 30 * 120 / 114 = 31.579 units wide, so its middle is at 15.789. The frame reaches
  // 6 to the left of its own centre and must therefore start at 9.789.
  EXPECT_NEAR(left, 30.0 * 120 / 114 / 2 - 6, 1e-4) << "the frame centred in the cell";
}

TEST_F(RedirectRowDrawings, TheValuesColumnsStartWithTheMakerOfTheType) {
  strcpy(entry->work[0].typeSource, "ACME");
  strcpy(entry->work[0].typeName, "CT-12");
  strcpy(entry->work[1].typeSource, "OTHER");
  // Forgets the calls made so far, so the count below covers this one DeviceRowTexts call.
  hubrix_double::Reset();
  char columns[8][512];
  schemora::DeviceRowTexts(0, columns);
  const std::string stored(columns[2]);
  EXPECT_EQ(stored.compare(stored.find('\n') + 1, 5, "CT-12"), 0) << "the type name below the maker line: " << stored;
  const std::vector<hubrix_double::Call> makers = hubrix_double::CallsOf("GetManufacturerNameText");
  // Fatal, because the next two lines index the list. The calls come in the order stored device,
  // redirected device.
  ASSERT_EQ(makers.size(), 2u);
  EXPECT_EQ(makers[0].texts[0], "ACME") << "the stored device's maker";
  EXPECT_EQ(makers[1].texts[0], "OTHER") << "the redirected device's own";
}

TEST_F(RedirectRowDrawings, TheRedirectionColumnShowsTheIconsOfTheAutomaticAndTheUserChoice) {
  struct Case {
    int kind, automaticType, automaticFlags, manualType, manualState;
    int automaticIcon, manualIcon, manualLine;
  } cases[] = {
      {0x80, 0, 0, 0, 0, 4, -1, 0},  // keeps its own type
      {0, 3, 0, 5, 3, 4, 2, 2},      // a type found, a manual one switched off
      {0, 0, 8, 5, 5, 5, 5, 4},      // nothing found, a usable manual type below the flag lines
      {0, 0, 0, 5, 1, 5, 3, 2},
  };
  for (const Case& c : cases) {
    // The same row serves all the cases, so each one sets all five fields and nothing carries
    // over.
    schemora::BlockDeviceRow& r = Catalog().rows[0];
    r.kind = static_cast<uint8_t>(c.kind);
    r.automaticType = static_cast<int16_t>(c.automaticType);
    r.automaticFlags = static_cast<uint8_t>(c.automaticFlags);
    r.manualType = static_cast<int16_t>(c.manualType);
    r.manualState = static_cast<uint8_t>(c.manualState);
    char columns[8][512];
    schemora::RedirectRowIcons icons;
    schemora::DeviceRowTexts(0, columns, &icons);
    EXPECT_EQ(icons.automatic.icon, c.automaticIcon) << c.manualState;
    EXPECT_EQ(icons.automatic.line, 1);
    EXPECT_EQ(icons.manual.icon, c.manualIcon) << c.manualState;
    if (c.manualIcon < 0) continue;
    EXPECT_EQ(icons.manual.line, c.manualLine);
    // The manual choice's label is the line the icon stands beside.
    std::string column(columns[4]);
    size_t at = 0;
    // Each pass moves behind the next line break. Lines count from 0, so a manual line of 2 ends
    // up at the start of the third line, where the label's opening bracket must be.
    for (int k = 0; k < c.manualLine; ++k) at = column.find('\n', at) + 1;
    EXPECT_EQ(column.compare(at, 1, "["), 0) << column;
  }
}

// A target of 0 means none, which gives icon 5 for the automatic choice and -1 for the manual one.
// The lowest bit of the manual flags switches the target off even though its frame fits fully.
// kCertifiedKept counts as an answer, so it shows icon 4 without any target.
TEST_F(RedirectRowDrawings, ASymbolRowsUserTargetShowsWhetherItIsInEffectSwitchedOffOrUnusable) {
  struct Case {
    int automaticTarget, automaticFlags, manualTarget, manualFlags;
    int automaticIcon, manualIcon;
  } cases[] = {
      {0, 0, 0, 0, 5, -1},
      {3, schemora::kFitFull, 0, 0, 4, -1},
      {3, schemora::kFitFull, 4, schemora::kFitFull, 4, 2},      // in effect
      {0, 0, 4, schemora::kFitFull | 1, 5, 3},                   // switched off
      {0, 0, 4, schemora::kFitNone, 5, 5},                       // its frame does not fit
      {0, schemora::kCertifiedKept, 0, 0, 4, -1},                // certified: keeps itself
  };
  schemora::BlockSymbolEntry& e = schemora::BlockData().symbols->entries[5];
  e.inUse = 1;
  for (const Case& c : cases) {
    e.automaticTarget = static_cast<int16_t>(c.automaticTarget);
    e.automaticFlags = static_cast<uint8_t>(c.automaticFlags);
    e.manualTarget = static_cast<int16_t>(c.manualTarget);
    e.manualFlags = static_cast<uint8_t>(c.manualFlags);
    char columns[7][512];
    schemora::RedirectRowIcons icons;
    schemora::SymbolRowTexts(5, columns, &icons);
    EXPECT_EQ(icons.automatic.icon, c.automaticIcon) << c.manualFlags;
    EXPECT_EQ(icons.manual.icon, c.manualIcon) << c.manualFlags;
  }
}

// Reads a whole file as bytes, with the path taken relative to the installation directory. A file
// that can't be opened gives an empty string and no error.
std::string BuiltFile(const std::string& path) {
  std::ifstream in(testsupport::InstallationDir() + "/" + path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(RedirectRowDrawings, ATypePickedFromACertifiedMakersDatabaseIsNotTaken) {
  root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", BuiltFile("../lib/libPickoraDouble.so"));
  // The picker double takes its answer from here: type 3 is chosen.
  root->WriteFile("PickoraAnswer.ini", "[SetKeszulekTipus]\nChosen=1\nType=3\nNominal=-1\n");
  Catalog().types.assign(10, schemora::RedirectTypeEntry{});
  Catalog().datas.assign(10, schemora::RedirectDataEntry{});
  Catalog().rows[0].storedType = 2;
  auto table = std::make_unique<QualifiedDataBaseTable>();
  memset(table.get(), 0, sizeof *table);
  Ond* ond = schemora::TheOnd();
  // Checked before the pointer is swapped. No fatal check follows the swap, so the line that puts
  // the old table back is reached.
  ASSERT_NE(ond, nullptr);
  QualifiedDataBaseTable* kept = ond->qualified_databases;
  ond->qualified_databases = table.get();
  // The same answer is given twice with just the flag changed. With 1 the manual type stays 0,
  // with 0 it becomes 3, which shows that the flag causes the refusal and not the picker.
  for (int certified : {1, 0}) {
    table->kinds[5].qualified = certified;
    Catalog().rows[0].manualType = 0;
    // The answer is queued before the box is opened, since the call that shows it returns only
    // when the box is closed. SendMessage returns after the command has been handled, so the row
    // can be checked in the very next statement.
    standin::ui::AnswerNextDialog("DeviceBlockControlBox", IDCANCEL, {standin::ui::RunCode([&](HWND d) {
                                    SendMessageA(d, WM_COMMAND, 1616, 0);
                                    EXPECT_EQ(Catalog().rows[0].manualType, certified ? 0 : 3) << certified;
                                  })});
    EXPECT_EQ(schemora::ShowDeviceRedirectBox(nullptr), IDCANCEL);
  }
  // The table belongs to this test and is freed at its end, so the shared record must not keep
  // pointing to it.
  ond->qualified_databases = kept;
}

}  // namespace
}  // namespace schemoratest
