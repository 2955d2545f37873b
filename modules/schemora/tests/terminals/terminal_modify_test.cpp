// The terminal modification: the designation layer, the name box with its trackbars, the
// designation text records, the area settings written into a cell, the edited-strip marks, and
// the modification dialog's number, OK check and apply.
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <drawcore/testing.h>
#include <gtest/gtest.h>
#include <tabulon.h>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "pageconnect/connect_texts.h"
#include "terminal_fixture.h"
#include "terminals/connect_points.h"
#include "terminals/example_pictures.h"
#include "terminals/links_box.h"
#include "terminals/terminal_modify.h"
#include "terminals/terminal_name_layer.h"
#include "terminals/terminal_state.h"
#include "terminals/terminal_texts.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::PickRow;
using standin::ui::TypeText;

// A text record copied out of the drawing, so that it stays valid after the record walk moves on.
struct TextRecord {
  std::string text;
  int layer = 0;
  DrawPoint at{};
};

// Fixture for the modification tests: mounting place 1 with number offset 10 for strip 1, entries
// 0 and 1 in use, and a layer table without names.
class TerminalModifyTest : public TerminalFixture {
 protected:
  // The order matters: the base clears the strip list, the entries are then put in use, and the
  // strip order is rebuilt last from those entries.
  void SetUp() override {
    TerminalFixture::SetUp();
    UsePlaceOne();
    ResetEditedStripMemory();
    memset(sizes().layerNames, 0, sizeof sizes().layerNames);
    UseEntry(0, 1);
    UseEntry(1, 2);
    RebuildTerminalStripOrder();
  }
  // The memory of edited strips outlives a dialog or command, so it is reset on both sides of a
  // test; a remembered bit would keep a later test from writing its mark.
  void TearDown() override {
    ResetEditedStripMemory();
    TerminalFixture::TearDown();
  }
  DrawingSizeBlock& sizes() { return *host->drawing_size; }
  // Layer numbers are 1-based and the table is 0-based. At most 31 characters are copied, so the
  // last byte of the 32-byte slot stays the zero that SetUp put there.
  void NameLayer(int n, const char* name) { strncpy(sizes().layerNames[n - 1], name, 31); }

  // Puts a text record straight into the drawing. Graphic type and layer are settings that stay in
  // force for later writes, so both go back to 0 afterwards.
  void WriteText(const char* text, double x, double y, int graphic = kTerminalTextGraphic, int layer = 5) {
    TextStyleData style{};
    style.TextHeigth = style.TextWidht = 2.5;
    const DrawPoint at{x, y};
    SetText(&style, static_cast<int>(strlen(text)), &at, text);
    SetWriteGrafikType(graphic);
    SetWriteLayer(layer);
    ASSERT_EQ(record_write(DC_REC_TEXT), 1);
    SetWriteGrafikType(0);
    SetWriteLayer(0);
  }
  // Collects the text records of one graphic type in drawing order. The type is asked only after
  // the record's data was read, and strnlen cuts the text at a zero byte or at its stored length,
  // whichever comes first.
  std::vector<TextRecord> Texts(int graphic = kTerminalTextGraphic) {
    std::vector<TextRecord> out;
    rewind_record();
    while (int type = next_record(DC_WALK_ALL, 1)) {
      if (type != DC_REC_TEXT || !record_data_read(DC_REC_TEXT) || GetGrafikType() != graphic) continue;
      const DrawingSettingsBlock* e = host->drawing_settings;
      out.push_back({std::string(e->elementText, strnlen(e->elementText, e->elementTextLength)), get_record_layer(),
                     e->elementTextPoint});
    }
    return out;
  }
  void MakeConectionUnit() { MakeFieldListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V8.4"); }
  // The first word of edited-strip marks, one bit per strip. A list that cannot be opened gives
  // all ones, so an expected mask of 0 also proves that the list was readable. The unit is closed
  // again for the code under test.
  uint32_t EditedMask() {
    uint32_t masks[4] = {};
    if (OpenConectionFile(0, 0) != -1) return 0xFFFFFFFFu;
    ReadTerminalStripFlagWords(1, masks);
    DataBaseUnitClose(13);
    return masks[0];
  }
};

// With 199 names given, the first free slot is layer 200 at index 199. The second call must find
// that layer by its name, leave the changed flag at 0 and not use slot 201.
TEST_F(TerminalModifyTest, TheNameLayerIsMadeOnceInTheFirstFreeSlot) {
  for (int n = 1; n <= 199; ++n) NameLayer(n, ("L" + std::to_string(n)).c_str());
  sizes().changed = 0;
  int layer = 0;
  EXPECT_EQ(FindTerminalNameLayer(&layer), 0);
  EXPECT_EQ(EnsureTerminalNameLayer(&layer), 1);
  EXPECT_EQ(layer, 200);
  EXPECT_STREQ(sizes().layerNames[199], "Sorkapocs nevek...");
  EXPECT_EQ(sizes().layerStates[199], 1);
  EXPECT_EQ(sizes().changed, 1);
  sizes().changed = 0;
  layer = 0;
  EXPECT_EQ(EnsureTerminalNameLayer(&layer), 1);
  EXPECT_EQ(layer, 200);
  EXPECT_EQ(sizes().changed, 0) << "found, not made again";
  EXPECT_EQ(sizes().layerNames[200][0], 0);

  // A remembered layer without a name falls back to the named one, then to the current layer.
  layer = 150;
  // Layer 150 has a name and is kept. Layer 230 has none, so the result is layer 200 by its name;
  // once that name is wiped as well, the current layer 7 is taken.
  ResolveTerminalNameLayer(&layer);
  EXPECT_EQ(layer, 150);
  layer = 230;
  ResolveTerminalNameLayer(&layer);
  EXPECT_EQ(layer, 200);
  memset(sizes().layerNames[199], 0, 32);
  sizes().currentLayer = 7;
  layer = 230;
  ResolveTerminalNameLayer(&layer);
  EXPECT_EQ(layer, 7);

  // A full table beeps and leaves the caller's value.
  for (int n = 1; n <= 255; ++n) NameLayer(n, ("L" + std::to_string(n)).c_str());
  // 42 is a value that no branch would produce, so finding it again shows that the failed call did
  // not write to the argument.
  layer = 42;
  EXPECT_EQ(EnsureTerminalNameLayer(&layer), 0);
  EXPECT_EQ(layer, 42);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(TerminalModifyTest, TrackbarPositionsFollowTheOffset) {
  const struct {
    double offset;
    int horizontal, vertical;
  } cases[] = {{0, 8, 8}, {-2, 0, 16}, {2, 16, 0}, {-3, 0, 16}, {3, 16, 0}, {-1, 4, 12}, {0.3, 9, 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(HorizontalTrackPosition(c.offset, 2), c.horizontal) << c.offset;
    EXPECT_EQ(VerticalTrackPosition(c.offset, 2), c.vertical) << c.offset;
  }
}

TEST_F(TerminalModifyTest, TheNameBoxTakesTheBarsTheAngleAndTheLayerModeOnlyOnOk) {
  NameLayer(3, "Sorkapocs nevek...");
  NameLayer(4, "Other");
  TerminalModifyState& m = TerminalModify();
  // The modification state is shared between calls, so it is reset before the test sets the layer
  // it starts from.
  m = TerminalModifyState();
  m.layer = 4;
  // -1 is neither enabled nor disabled, so a step that did not run cannot pass for a result.
  int modeEnabled = -1, namedEnabled = -1;
  std::string angleText;
  // The bars are dragged as a script drags them, by their control ids.
  AnswerNextDialog("SorkapocsNevMegadBox", IDOK, {PickRow(kOffsetTrackbarX, 4), PickRow(kOffsetTrackbarY, 12), RunCode([&](HWND d) {
                     modeEnabled = IsWindowEnabled(GetDlgItem(d, kLayerModeCombo)) ? 1 : 0;
                     // SendMessage returns only after the dialog has handled the command, so the
                     // button's new text can be read at once.
                     SendMessageA(d, WM_COMMAND, 353, 0);
                     char text[64] = {};
                     GetDlgItemTextA(d, 353, text, sizeof text);
                     angleText = text;
                     // The chooser's answer and layer must be set before command 32015 opens it.
                     // The answer goes back to 0 afterwards so that no later chooser takes it.
                     DrawcoreSetChooserAnswer(1);
                     DrawcoreSetChooserLayer(3);
                     SendMessageA(d, WM_COMMAND, 32015, 0);
                     namedEnabled = IsWindowEnabled(GetDlgItem(d, kLayerModeCombo)) ? 1 : 0;
                     DrawcoreSetChooserAnswer(0);
                   })});
  EXPECT_EQ(TerminalNameBox(MainWindow()), 1);
  EXPECT_EQ(modeEnabled, 0) << "another layer's mode is not offered";
  EXPECT_EQ(namedEnabled, 1);
  // With the centre at 8 and 4 steps to a unit, horizontal row 4 gives (4 - 8) / 4 = -1 and
  // vertical row 12, counted the other way, gives (8 - 12) / 4 = -1.
  EXPECT_DOUBLE_EQ(m.dx, -1.0);
  EXPECT_DOUBLE_EQ(m.dy, -1.0);
  EXPECT_DOUBLE_EQ(m.attributes.TextDirection, 90.0);
  EXPECT_EQ(angleText, "Függőleges irányú..");
  EXPECT_EQ(m.layer, 3);
  EXPECT_EQ(m.attributesChanged, 1);

  // Confirming without a change leaves the flag as it was; Cancel takes nothing.
  m.attributesChanged = 0;
  AnswerNextDialog("SorkapocsNevMegadBox", IDOK);
  EXPECT_EQ(TerminalNameBox(MainWindow()), 1);
  EXPECT_EQ(m.attributesChanged, 0);
  // The angle button is pressed again but the box is cancelled, so the direction must still be the
  // 90 degrees confirmed earlier.
  AnswerNextDialog("SorkapocsNevMegadBox", IDCANCEL, {ClickOn(353)});
  EXPECT_EQ(TerminalNameBox(MainWindow()), 0);
  EXPECT_DOUBLE_EQ(m.attributes.TextDirection, 90.0);
}

// The reach is 2.5 on each axis, limit included: the text at (2.5, 2.5) goes although it is about
// 3.5 away in a straight line, while 2.6 on one axis is out of reach. A record of another graphic
// type stays. An empty text deletes without writing a new record.
TEST_F(TerminalModifyTest, TextRecordsWithinReachAreReplaced) {
  const double x = X(10), y = Y(9);
  WriteText("old", x + 2.5, y + 2.5);
  WriteText("far", x + 2.6, y);
  WriteText("other", x, y, 20004);
  EXPECT_EQ(WriteTerminalTextRecord(10, 9, "", kTerminalTextGraphic, 0, 0, 3, nullptr), 1);
  std::vector<TextRecord> left = Texts();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].text, "far");
  EXPECT_EQ(Texts(20004).size(), 1u);

  // Layer 9 is set beforehand so that the test can see the write put it back, although the record
  // itself goes to layer 3.
  SetWriteLayer(9);
  TextStyleData style{};
  style.TextHeigth = style.TextWidht = 2.0;
  // The result is 0 here, where no older text lay within reach, and was 1 above, where one was
  // deleted.
  EXPECT_EQ(WriteTerminalTextRecord(20, 9, "K1", kTerminalTextGraphic, 1.0, -1.5, 3, &style), 0);
  std::vector<TextRecord> all = Texts();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].text, "K1");
  EXPECT_EQ(all[1].layer, 3);
  EXPECT_DOUBLE_EQ(all[1].at.x, X(20) + 1.0);
  EXPECT_DOUBLE_EQ(all[1].at.y, Y(9) - 1.5);
  EXPECT_EQ(host->drawing_settings->writeGraphicType, 0);
  EXPECT_EQ(GetWriteLayer(), 9);
  EXPECT_EQ(RedrawCellTextRecords(20, 9, kTerminalTextGraphic, 0), 1);
}

// Type 0 turns a terminal into a plain connection point: its data and terminal words become 0,
// while bit 16 of the first plane stays. A cell with a rail or jumper is refused whole with one
// beep, since its link would otherwise lose an end.
TEST_F(TerminalModifyTest, AreaSettingsRefuseLinkedCellsAndLevelsTheTypeHasNot) {
  // Three terminals with numbers, block 3 and a text; the first carries a rail.
  for (int c = 10; c <= 12; ++c) {
    Terminal(c, 9, c == 10 ? 0x1u : 0);
    Leir(c, 9) |= (5u << 8) | (3u << 18) | 1u;
    Term(c, 9) = 0x3141;
  }
  TerminalArea() = TerminalAreaState();
  TerminalArea().typeChange = 1;
  TerminalArea().type = 0;
  for (int c = 10; c <= 12; ++c) ApplyAreaSettingsToCell(c, 9);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Leir(10, 9), (2u << 3) | (5u << 8) | (3u << 18) | 1u) << "the linked cell is whole";
  EXPECT_EQ(Term(10, 9), 0x3141u);
  for (int c = 11; c <= 12; ++c) {
    EXPECT_EQ(Leir(c, 9), 0u) << c;
    EXPECT_EQ(Term(c, 9), 0u) << c;
    EXPECT_EQ(Halo(c, 9), 1u << 16) << c;
  }

  // Entry 0 with two levels, level 2 (0-based) chosen: level 0 stays, level 3 becomes 1.
  common::PlanData().strips.level_data[0][0] = 2;
  Terminal(20, 9);
  Terminal(21, 9);
  // Bits 20 to 22 hold the level. Entry 0 has two levels, so 0 and 1 are valid: the chosen level 2
  // is refused with a beep, and the cell's own level 3, also out of range, is brought down to 1.
  Halo(21, 9) |= 3u << 20;
  TerminalArea() = TerminalAreaState();
  TerminalArea().levelChange = 1;
  TerminalArea().level = 2;
  const int before = Beeps();
  ApplyAreaSettingsToCell(20, 9);
  EXPECT_EQ(Beeps(), before);
  EXPECT_EQ((Halo(20, 9) >> 20) & 7u, 0u);
  ApplyAreaSettingsToCell(21, 9);
  EXPECT_EQ(Beeps(), before + 1);
  EXPECT_EQ((Halo(21, 9) >> 20) & 7u, 1u);

  // The return value tells whether the cell is a terminal at all, and match whether it belongs to
  // the entry asked for. Entry 1 therefore returns 1 with match 0.
  int match = -1;
  EXPECT_EQ(IsCellTerminalOfEntry(21, 9, 0, &match), 1);
  EXPECT_EQ(match, 1);
  EXPECT_EQ(IsCellTerminalOfEntry(21, 9, 1, &match), 1);
  EXPECT_EQ(match, 0);
  EXPECT_EQ(IsCellTerminalOfEntry(30, 30, 0, &match), 0);
}

// Starting from an empty state, just the settings whose change flag is set are written. The
// priority reset clears bit 0, block 34 goes into bits 18 to 23, and side 2 with direction 3 gives
// 1011 binary in bits 24 to 27. The type in bits 3 to 7 is untouched.
TEST_F(TerminalModifyTest, AreaDirectionBlockAndPriorityAreWrittenAsTicked) {
  Terminal(10, 9);
  Leir(10, 9) |= 1u | (1u << 25);
  TerminalArea() = TerminalAreaState();
  TerminalAreaState& a = TerminalArea();
  a.priorityReset = a.blockChange = a.directionChange = a.signChange = a.constructionChange = 1;
  a.block = 34;
  a.side = 2;
  a.direction = 3;
  a.shown = 1;
  a.construction = 4;
  ApplyAreaSettingsToCell(10, 9);
  EXPECT_EQ(Leir(10, 9), (2u << 3) | (34u << 18) | (1u << 2) | (1u << 24) | (1u << 25) | (1u << 27));
  EXPECT_EQ(Wire(10, 9), 1u << 31);
}

TEST_F(TerminalModifyTest, StripsSharingABitAreMarkedOnceAndAFailedOpenStopsTheMarks) {
  MakeConectionUnit();
  // Strips 2 and 34 fall on the same bit of the 32-bit word, 34 - 32 = 2, so the pair gives a
  // single mark.
  MarkStripsEdited(0, 2, 34);
  EXPECT_EQ(EditedMask(), 1u << 2);
  // The memory knows the bit: the list is not opened again (its marks cleared by the analysis stay
  // cleared).
  DeleteFileA((FieldFolder(1) + "\\Conection.Inf").c_str());
  // With the list deleted, an attempt to open it here would fail. Bit 2 is already remembered, so
  // it is the next call, with the new strip 5, that fails and ends the marking; strip 6 then
  // leaves no mark even though the list exists again.
  MarkStripsEdited(0, 34, 2);
  MarkStripsEdited(0, 5, 5);
  MakeConectionUnit();
  MarkStripsEdited(0, 6, 6);
  EXPECT_EQ(EditedMask(), 0u) << "given up after the failed open";
}

// The number field is ten bits wide, so 1023 is its largest value and the one that gets flagged.
// Control 10315 shows the stored number, without the strip's offset of 10.
TEST_F(TerminalModifyTest, ANumberOf1022IsNotFlagged) {
  const struct {
    uint32_t number;
    const char* text;
  } cases[] = {{1022, "1022"}, {1023, "1023 -!!!"}, {0, "0"}};
  for (const auto& c : cases) {
    // Terminal() writes the whole data word again, so the number of the previous pass is not mixed
    // into the next one by the OR.
    Terminal(10, 9);
    Leir(10, 9) |= c.number << 8;
    std::string shown;
    AnswerNextDialog("SorkapocsModositBox", IDCANCEL, {RunCode([&](HWND d) {
                       char text[32] = {};
                       GetDlgItemTextA(d, 10315, text, sizeof text);
                       shown = text;
                     })});
    EXPECT_EQ(ModifyCellTerminal(10, 9, 0), 0);
    EXPECT_EQ(shown, c.text);
  }
}

// Adds a terminal with stored number 1 and the priority bit set. With the strip's offset of 10 it
// is displayed as 11.
class TerminalModifyDialog : public TerminalModifyTest {
 protected:
  void SetUp() override {
    TerminalModifyTest::SetUp();
    Terminal(10, 9);
    Leir(10, 9) |= (1u << 8) | 1u;
  }
};

// The typed value is a displayed number: 12 minus the offset 10 stores 2. A typed 0 would store
// -10, so the stored 2 is kept although the dialog still ends with OK.
TEST_F(TerminalModifyDialog, TypingADisplayedNumberSetsTheNumberWithPriority) {
  AnswerNextDialog("SorkapocsModositBox", IDOK, {TypeText(10308, "12")});
  EXPECT_EQ(ModifyCellTerminal(10, 9, 1), 1);
  EXPECT_EQ((Leir(10, 9) >> 8) & 0x3FFu, 2u);
  EXPECT_EQ(Leir(10, 9) & 1u, 1u);
  // Below 1 keeps the number.
  AnswerNextDialog("SorkapocsModositBox", IDOK, {TypeText(10308, "0")});
  EXPECT_EQ(ModifyCellTerminal(10, 9, 0), 1);
  EXPECT_EQ((Leir(10, 9) >> 8) & 0x3FFu, 2u);
}

// 1033 minus the offset 10 is 1023, one above the limit. The question names the typed number and
// the valid displayed range, 1 + 10 = 11 to 1022 + 10 = 1032, and the stored number stays 1.
TEST_F(TerminalModifyDialog, ANumberAbove1022AsksQuestion119) {
  AnswerNextDialog("SorkapocsModositBox", IDOK, {TypeText(10308, "1033")});
  standin::ui::AnswerNextBox(2);
  EXPECT_EQ(ModifyCellTerminal(10, 9, 0), 0) << "answered other than 1: closed as cancelled";
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().numbers[2], 119);
  ASSERT_FALSE(asked.back().texts.empty());
  const std::string text = asked.back().texts[0];
  EXPECT_NE(text.find("1033"), std::string::npos) << text;
  EXPECT_NE(text.find("11"), std::string::npos) << text;
  EXPECT_NE(text.find("1032"), std::string::npos) << text;
  EXPECT_EQ((Leir(10, 9) >> 8) & 0x3FFu, 1u);
}

// Side and direction only affect how the designation is drawn, so no strip counts as edited.
// Moving the terminal from block 0 to block 3 changes the contents of both strips, so both bits
// are set.
TEST_F(TerminalModifyDialog, TheDesignationDisplayAloneMarksNoStrip) {
  MakeConectionUnit();
  AnswerNextDialog("SorkapocsModositBox", IDOK, {ClickOn(32102), ClickOn(32106)});
  EXPECT_EQ(ModifyCellTerminal(10, 9, 0), 1);
  EXPECT_EQ((Leir(10, 9) >> 24) & 0xFu, 0xBu) << "side 2, direction 3";
  EXPECT_EQ(EditedMask(), 0u);
  AnswerNextDialog("SorkapocsModositBox", IDOK, {standin::ui::PickRow(10207, 3)});
  EXPECT_EQ(ModifyCellTerminal(10, 9, 0), 1);
  EXPECT_EQ((Leir(10, 9) >> 18) & 0x3Fu, 3u);
  EXPECT_EQ(EditedMask(), (1u << 0) | (1u << 3)) << "the old and the new strip";
}

// The refused type change is not a cancel: the dialog still returns 1, with a beep and type 0
// kept. A cell without a connection point also beeps and returns 1, and no dialog is scripted for
// it.
TEST_F(TerminalModifyDialog, AScrewPointOffABusWireStaysAJunction) {
  Leir(20, 9) = 0;
  Halo(20, 9) = 1u << 16;
  AnswerNextDialog("SorkapocsModositBox", IDOK, {ClickOn(10302)});
  EXPECT_EQ(ModifyCellTerminal(20, 9, 0), 1);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ((Leir(20, 9) >> 3) & 0x1Fu, 0u);
  EXPECT_EQ(ModifyCellTerminal(30, 30, 0), 1) << "no connection point";
  EXPECT_EQ(Beeps(), 2);
}

TEST_F(TerminalModifyDialog, TheSwapPicturesFollowTheLinksAndTheSwapAskedFor) {
  Wire(10, 9) = 3u << 7;  // jumper 3 at the first side, no rail
  // The rail handle starts as a non-null dummy, so the null expected at the end can only come from
  // reading the control.
  HANDLE before = nullptr, after = nullptr, rail = reinterpret_cast<HANDLE>(1);
  const auto image = [](HWND d, int id) {
    return reinterpret_cast<HANDLE>(SendDlgItemMessageA(d, id, STM_GETIMAGE, IMAGE_BITMAP, 0));
  };
  // The jumper picture is read before and after the press on 10334, within one run of the dialog,
  // so the swap request is the only change between the two readings.
  AnswerNextDialog("SorkapocsModositBox", IDCANCEL, {RunCode([&](HWND d) {
                                                      before = image(d, 32110);
                                                      rail = image(d, 32120);
                                                    }),
                                                    ClickOn(10334), RunCode([&](HWND d) { after = image(d, 32110); })});
  ModifyCellTerminal(10, 9, 0);
  EXPECT_NE(before, nullptr) << "a jumper: the not-swapped picture";
  EXPECT_NE(after, nullptr);
  EXPECT_NE(before, after) << "the swap asked for shows the other picture";
  EXPECT_EQ(rail, nullptr) << "no rail, no picture";
}

// In a pair both cells carry bit 29 of the data word and the side-by-side bit 18 of the first
// plane, while bit 30 is set in one cell only, here the left one.
TEST_F(TerminalModifyDialog, TheExampleShowsTheNumberAndThePartnerOfAPair) {
  UseEntry(0, 1, true);
  for (int c : {10, 11}) {
    Terminal(c, 9);
    Halo(c, 9) |= 1u << 18;  // side by side
    Leir(c, 9) |= (7u << 8) | (1u << 29);
  }
  Leir(10, 9) |= 1u << 30;
  std::vector<drawcore::DisplayItem> items;
  AnswerNextDialog("SorkapocsModositBox", IDCANCEL, {RunCode([&](HWND d) {
                     // The display list is emptied right before painting and copied right after,
                     // while the dialog is still open, so it holds the items of the example alone.
                     drawcore::ClearDisplayList();
                     PaintTerminalExample(d, 1616);
                     items = drawcore::DisplayList();
                   })});
  ModifyCellTerminal(10, 9, 0);
  bool number = false, partner = false;
  for (const drawcore::DisplayItem& i : items) {
    if (i.op == drawcore::DisplayOp::Text && i.text.find("17") != std::string::npos) number = true;
    // A highlighted item whose first point lies beyond x = 3 is taken as the partner, which is
    // expected at 5.
    if (i.light == 1 && !i.points.empty() && i.points[0].x > 3.0) partner = true;
  }
  EXPECT_TRUE(number) << "the shown number: the strip's offset 10 + 7";
  EXPECT_TRUE(partner) << "the partner drawn highlighted 5 units to the right";
}

// The pair bits 29 and 30 of the data word, bit 30 of the wire word and bits 18 and 19 of the
// first plane must go from both cells. Type 2, number 7 and block 2 stay the same in each, as the
// exact comparison of the data word shows.
TEST_F(TerminalModifyDialog, SplittingAPairLeavesTwoEqualPoints) {
  UseEntry(0, 1, true);
  for (int c : {10, 11}) {
    Terminal(c, 9, 1u << 30);
    Halo(c, 9) |= (1u << 18) | (1u << 19);
    Leir(c, 9) |= (7u << 8) | (2u << 18) | (1u << 29);
  }
  Leir(10, 9) |= 1u << 30;
  AnswerNextDialog("SorkapocsModositBox", IDOK, {ClickOn(10326)});
  EXPECT_EQ(ModifyCellTerminal(10, 9, 0), 1);
  for (int c : {10, 11}) {
    EXPECT_EQ(Leir(c, 9) & (3u << 29), 0u) << c;
    EXPECT_EQ(Wire(c, 9) & (1u << 30), 0u) << c;
    EXPECT_EQ(Halo(c, 9) & (3u << 18), 0u) << c;
    EXPECT_EQ(Leir(c, 9), (2u << 3) | (7u << 8) | (2u << 18)) << c;
  }
}

TEST_F(TerminalModifyDialog, CancelAfterTheNameBoxChangesNothingAndAnEmptyTextDeletes) {
  // The text lies 1 unit from the cell on each axis, inside the 2.5 reach, so it counts as this
  // terminal's designation.
  WriteText("X7", X(10) + 1, Y(9) + 1, kTerminalTextGraphic, 3);
  // Copies of the two planes, taken to show that the cancelled dialog changed no cell of the page,
  // not just the one being edited.
  const std::vector<uint32_t> before[2] = {planes[1], planes[2]};
  // The press on 10204 opens the name box inside this dialog, so its script is queued second. Its
  // OK hands K9 to the outer dialog only, whose Cancel then drops it.
  AnswerNextDialog("SorkapocsModositBox", IDCANCEL, {ClickOn(10204), ClickOn(32101)});
  AnswerNextDialog("SorkapocsNevMegadBox", IDOK, {TypeText(1656, "K9")});
  EXPECT_EQ(ModifyCellTerminal(10, 9, 1), 0);
  EXPECT_EQ(planes[1], before[0]);
  EXPECT_EQ(planes[2], before[1]);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, "X7");

  // Confirming an empty designation deletes the record. The next run finds no text, writes K1 as a
  // new record and keeps it as the last designation text.
  AnswerNextDialog("SorkapocsModositBox", IDOK, {TypeText(1656, "")});
  EXPECT_EQ(ModifyCellTerminal(10, 9, 0), 1);
  EXPECT_TRUE(Texts().empty());

  AnswerNextDialog("SorkapocsModositBox", IDOK, {TypeText(1656, "K1")});
  EXPECT_EQ(ModifyCellTerminal(10, 9, 0), 1);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, "K1");
  EXPECT_STREQ(LastDesignationText(), "K1");
}

}  // namespace
}  // namespace schemoratest
